// The finishes the shipped scripts tell, played by the game's own finish machinery on the sample
// pack and shown by the highlights: for each kind of finisher a singles win, a title change, a tag
// win and a Submission Match, then a handicap match won by its single wrestler, a battle royal and
// a Ladder Match, a Last Man Standing match and a win by disqualification. TB_SHOW_FINISHES=N prints
// the first N different finishes of each (three at least) as the highlights show them;
// TB_CHECK_SCRIPTS names another generator source to read the matches' endings from.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "data/battle_royal_slot.h"
#include "data/card.h"
#include "data/maindata.h"
#include "data/text.h"
#include "match/battle_royal.h"
#include "match/finishes.h"
#include "shows/highlights_model.h"
#include "support/finish_scripts.h"
#include "support/sample_game.h"
#include "support/shipped_pack.h"
#include "world/championship.h"

namespace tb {
namespace {

namespace fs = std::filesystem;

struct Played {
  std::vector<std::string> shown;  // what the highlights show, a line each
  std::vector<std::string> text;   // the finish's own lines, its names put back as placeholders
  FinishContext c;
};

class FinishHighlights : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(sample.game);
    base = *sample.game;
    // Ordinary finishes only: no planned turn and no feud takes the match.
    base.turns.clear();
    for (std::size_t k = 1; k <= md::kFeudSlots; ++k) Set(base.maindata, md::FeudType(k), "");
    const char* scripts = std::getenv("TB_CHECK_SCRIPTS");
    std::vector<std::string> problems;
    endings = test::ReadFinishEndings(scripts ? fs::path(scripts) : test::ScriptsSource(), problems);
  }

  // The men who wrestle, with a finisher of this kind first.
  std::vector<std::string> Men(char kind) const {
    const Roster& r = base.roster;
    std::vector<std::string> first, rest;
    for (std::size_t i = 0; i < r.size(); ++i) {
      if (!test::IsActiveWrestler(r, i) || r.gender[i] != "Male" || r.injury[i] != "0" || OneOf(r.finisher[i], {"", "None"})) continue;
      (r.FinisherType[i] == std::string(1, kind) ? first : rest).push_back(r.names[i]);
    }
    first.insert(first.end(), rest.begin(), rest.end());
    return first;
  }
  // A men's singles title and its holder.
  std::pair<std::string, std::string> MensTitle() const {
    using namespace championships;
    for (std::size_t t = 0; t + kStride <= base.Championships.size(); t += kStride)
      if (Contains(base.Championships[t + Tags], "<TYP=SING>") && Contains(base.Championships[t + Tags], "<GEN=M>") &&
          base.roster.Find(base.Championships[t + Holder]))
        return {base.Championships[t + Name], base.Championships[t + Holder]};
    return {};
  }

  // Match 1 booked as `e`, its finish told and played through the highlights.
  Played Play(const MatchEntry& e, std::uint64_t seed, const std::vector<std::string>& royal = {}) {
    Game g = base;
    StdRng rng(seed);
    ResetCard(g);
    WriteMatch(g.matches, 1, e);
    g.show.numofmatches = 1;
    g.show.thismatchnum = 1;
    g.show.nextshowtype = "";
    g.run.titlechecks.assign(10, "N");
    g.run.intchecks.assign(10, "N");
    g.commentary.clear();
    if (!royal.empty()) {
      g.show.BattleRoyalNum1 = "0";
      g.show.BattleRoyalGender1 = "Male";
      BattleRoyalSlot& s = g.battleroyals.royals[0];
      for (const std::string& w : royal) s.entrants.push_back({w, "Male", "Technical", "50", "Yes", "Yes", "No", "0", "0", "50"});
      s.numberchosen = static_cast<int>(royal.size());
      RunBattleRoyals(g, rng);
    }
    createending(g, rng, sample.dir.folder().Data());
    Played p;
    p.c = g.run.finish;
    const std::size_t told = g.battleroyals.royals[0].commentary.size();
    for (std::size_t k = 2 + (royal.empty() ? 0 : told); k + 1 < g.commentary.size(); ++k) {
      std::string line = g.commentary[k];
      const std::pair<const std::string*, const char*> back[] = {
          {&p.c.WinnerFinisher, "<attfinisher>"}, {&p.c.TitleHolderTitle, "<titleholder>"}, {&p.c.TitleName, "<titlename>"},
          {&p.c.Winner1, "<att1fullname>"},       {&p.c.Winner2, "<att2fullname>"},         {&p.c.Loser1, "<recfullname>"},
          {&p.c.Winner1ShortName, "<att1shortname>"}, {&p.c.Winner2ShortName, "<att2shortname>"}, {&p.c.Loser1ShortName, "<recshortname>"}};
      for (const auto& [name, token] : back)
        if (!name->empty()) line = ReplaceAll(std::move(line), *name, token);
      p.text.push_back(line);
    }
    HighlightsModel h;
    h.Start(g);
    const GameFolder folder = sample.dir.folder();
    std::string last;
    for (int tick = 0; tick < 1000 && h.Tick(g, rng, folder) == HighlightsNext::Stay;) {
      ++tick;
      const HighlightsView& v = h.View();
      std::string now;
      if (h.Timer() == HighlightsTimer::Card) now = v.matchnumber + ": " + v.matchheader + " -- " + v.matchdetails;
      else if (v.bigParticipantsVisible) now = ReplaceAll(ReplaceAll(v.BigParticipants, "\r\n\r\n", " / "), "\r\n", " / ");
      else now = v.commentary;
      if (!Trim(now).empty() && now != last) {
        // The reveal grows step by step: its last step stands for it.
        if (v.bigParticipantsVisible && !p.shown.empty() && now.starts_with(p.shown.back())) p.shown.pop_back();
        p.shown.push_back(now);
      }
      last = now;
    }
    return p;
  }

  // Plays the match with several seeds: every finish told holds nothing false of it. When asked, the
  // first different finishes told are printed, with more seeds played until enough are found.
  void Check(const std::string& what, const MatchEntry& e, bool loserAlone, const std::vector<std::string>& royal = {}) {
    SCOPED_TRACE(what);
    const char* show = std::getenv("TB_SHOW_FINISHES");
    const std::size_t wanted = show ? static_cast<std::size_t>(std::max(3LL, IntVal(show))) : 0;
    std::set<std::string> faults;
    std::string example;  // the first finish told with a fault
    std::set<std::vector<std::string>> told;  // the first few finishes told, each printed once when asked
    for (std::uint64_t seed = 1; seed <= 20 || (told.size() < wanted && seed <= 200); ++seed) {
      const Played p = Play(e, seed, royal);
      ASSERT_FALSE(p.text.empty()) << "no finish told";
      test::FinishMatch m;
      m.type = e.type, m.stipulation = e.stipulation;
      m.finisher = p.c.WinnerFinisherType.empty() ? ' ' : p.c.WinnerFinisherType[0];
      m.winners = p.c.Winner2.empty() ? 1 : 2;
      m.loserAlone = loserAlone;
      test::ApplyEnding(endings, m);
      std::vector<std::string> found = test::FinishTextFaults(p.text, m);
      for (const std::string& line : p.text)
        if (Contains(line, "  ")) found.push_back("a name left empty: " + line);
      if (!found.empty() && example.empty()) example = test::Joined(p.shown);
      faults.insert(found.begin(), found.end());
      if (told.size() < wanted && told.insert(p.text).second)
        std::cout << "== " << what << " (the winner's finisher: " << p.c.WinnerFinisher << ", kind " << p.c.WinnerFinisherType << ")\n"
                  << test::Joined(p.shown) << "\n";
    }
    EXPECT_TRUE(faults.empty()) << test::Joined({faults.begin(), faults.end()}) << "for instance:\n" << example;
  }

  static MatchEntry Entry(const std::string& type, const std::string& stipulation, const std::vector<std::string>& who,
                          const std::string& winner, const std::string& title = "None") {
    MatchEntry e;
    e.type = type, e.stipulation = stipulation, e.title = title, e.winner = winner, e.wintype = "Normal";
    for (std::size_t k = 0; k < who.size() && k < e.participants.size(); ++k) e.participants[k] = who[k];
    return e;
  }

  test::SampleGame sample{11};
  Game base;
  std::vector<test::FinishEnding> endings;
};

TEST_F(FinishHighlights, EachKindOfFinisherWinsAsItCan) {
  const auto [title, holder] = MensTitle();
  ASSERT_FALSE(title.empty()) << "the pack has no men's singles title";
  for (const char kind : {'s', 't', 'p'}) {
    std::vector<std::string> men = Men(kind);
    std::erase(men, holder);
    ASSERT_GE(men.size(), 4u);
    const auto i = base.roster.Find(men[0]);
    ASSERT_EQ(base.roster.FinisherType[*i], std::string(1, kind)) << "no man with a finisher of kind " << kind;
    const std::string& w = men[0];
    const std::string of = " won by " + w + " (" + std::string(1, kind) + ")";
    Check("Singles" + of, Entry("Singles", "None", {w, men[1]}, w), true);
    Check("a title change" + of, Entry("Singles", "None", {holder, w}, w, title), true);
    MatchEntry tag = Entry("Tag Team", "None", {w, men[1], men[2], men[3]}, "The Winners");
    tag.sideNames = {"The Winners", "The Losers", "", ""};
    Check("Tag Team" + of, tag, false);
    Check("a Submission Match" + of, Entry("Singles", "Submission Match", {w, men[1]}, w), true);
  }
}

TEST_F(FinishHighlights, HandicapRoyalAndLadder) {
  const auto [title, holder] = MensTitle();
  std::vector<std::string> men = Men('p');
  std::erase(men, holder);
  ASSERT_GE(men.size(), 8u);
  MatchEntry handicap = Entry("2 on 1 Handicap Match", "None", {men[1], men[2], men[0]}, men[0]);
  handicap.sideNames = {"The Pair", "", "", ""};
  Check("a 2 on 1 Handicap Match won by its single wrestler", handicap, false);
  Check("a Battle Royal", Entry("Battle Royal", "None", {}, men[0]), true,
        std::vector<std::string>(men.begin(), men.begin() + 8));
  Check("a Ladder Match for the " + title, Entry("Singles", "Ladder Match", {holder, men[0]}, men[0], title), true);
}

TEST_F(FinishHighlights, LastManStandingAndDisqualification) {
  const auto [title, holder] = MensTitle();
  std::vector<std::string> men = Men('t');
  std::erase(men, holder);
  ASSERT_GE(men.size(), 2u);
  Check("a Last Man Standing match", Entry("Singles", "Last Man Standing", {men[0], men[1]}, men[0]), true);
  MatchEntry dq = Entry("Singles", "None", {men[0], men[1]}, men[0]);
  dq.wintype = "DQ";
  Check("a win by disqualification", dq, true);
}

}  // namespace
}  // namespace tb
