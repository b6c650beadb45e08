/*
 * Settles the title at stake in a match once its winner is known. titlecheck finds the
 * championship record by name and lets Unify fold a qualifying interim copy into it. It then
 * decides retention by the title's TYP tag: singles titles by the holder's name, tag and trio
 * titles by the members of the winning team that WinningMembers finds. A change records history,
 * may cut the title's value and closes the old reign before writing the new holder. For a U-level
 * singles title it also runs Reaction. SettleRemainingMatches runs titlecheck for each unchecked
 * slot and marks it checked.
 */
#include "match/title_check.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "data/card.h"
#include "data/game.h"
#include "data/maindata.h"
#include "data/news.h"
#include "data/promotion.h"
#include "world/championship.h"

namespace tb {

namespace {

namespace c = championships;

using Members = std::array<std::string, 3>;

bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

void RemoveAll(std::string& text, const std::string& part) {
  // After each erase the search resumes at the same position, since the following text has shifted
  // there.
  for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at)) text.erase(at, part.size());
}

bool OneOnOne(const std::string& type) {
  return type == "Singles" || type == "Women's Match" || type == "Intergender Match";
}

// Folds an interim copy held by the other participant into the full title: the copy's value
// goes over, the full title stops carrying an interim and the copy's record is removed.
void Unify(Game& g, std::size_t title, std::size_t m) {
  List& t = g.Championships;
  const std::string& name = t[title + c::Name];
  // Only a full title tagged <HASINT> looks for an interim copy.
  if (!Contains(t[title + c::Tags], "<HASINT>")) return;
  const std::string& type = At(g.matches, m + card::Type);
  const std::string& p1 = At(g.matches, m + card::Participant(1));
  const std::string& p2 = At(g.matches, m + card::Participant(2));
  const std::string token = "<INTERIM=" + name + ">";
  std::optional<std::size_t> copy;
  // A record carrying <INTERIM=name> qualifies only in a one-on-one match where its holder and the
  // full holder are the two different participants and it is a singles title. Full holder A
  // meeting interim holder B in Singles qualifies; A against C does not.
  for (std::size_t j = 0; j + c::kStride <= t.size(); j += c::kStride) {
    if (!Contains(t[j + c::Tags], token)) continue;
    const std::string& ch = t[j + c::Holder];
    const std::string& fh = t[title + c::Holder];
    if (OneOnOne(type) && (ch == p1 || ch == p2) && (fh == p1 || fh == p2) && ch != fh &&
        Contains(t[j + c::Tags], "<TYP=SING>")) {
      copy = j;
      SetTitleValue(g, title, t[j + c::Value], ShowCause(g.show, "unified with its interim title"));
      RemoveAll(t[title + c::Tags], "<HASINT>");
    }
  }
  // The copy is erased after the scan so the loop's indexes stay valid; the erase shifts every
  // later record back by one stride.
  if (copy) t.erase(t.begin() + static_cast<long>(*copy), t.begin() + static_cast<long>(*copy + c::kStride));
}

// The members of the side whose name is the winner, for the team kinds that carry team titles.
std::optional<Members> WinningMembers(const List& matches, std::size_t m, int perSide) {
  const MatchTypeInfo* info = FindMatchType(At(matches, m + card::Type));
  if (!info || info->sideNames == 0) return std::nullopt;
  const std::string& winner = At(matches, m + card::Winner);
  int first = 1;
  for (int s = 0; s < info->SideCount(); ++s) {
    const int size = info->sides[static_cast<std::size_t>(s)];
    // The side must have exactly perSide wrestlers, and its card team name must equal the winner;
    // unused member slots stay empty.
    if (size == perSide && At(matches, m + card::TeamName(s + 1)) == winner) {
      Members out;
      for (int k = 0; k < perSide; ++k) out[static_cast<std::size_t>(k)] = At(matches, m + card::Participant(first + k));
      return out;
    }
    first += size;
  }
  return std::nullopt;
}

void Reaction(Game& g, const std::string& name, const std::string& holder, int minDraw) {
  const auto p = PlayerRecord(g);
  // Reactions happen only when the player's promotion is above level 3 and the new holder is on
  // the roster; the draw is the holder's popularity.
  if (!p || IntVal(At(g.promotions, *p + prom::Level)) <= 3) return;
  const auto worker = g.roster.Find(holder);
  if (!worker) return;
  const long long draw = IntVal(At(g.roster.pop, *worker));
  const std::string& own = At(g.maindata, md::OwnPromotion);
  const std::string& boss = At(g.maindata, md::PromoterName);
  int band;
  // Bands count down from minDraw. With minDraw 60, a draw of 55 or more gives no reaction, 50-54
  // gives band 0, 40-49 band 1, and anything below 40 band 2.
  if (draw > minDraw - 6) return;
  if (draw >= minDraw - 10) band = 0;
  else if (draw >= minDraw - 20) band = 1;
  else band = 2;
  static constexpr int kMomentum[] = {6, 12, 18}, kRating[] = {3, 6, 9}, kValue[] = {8, 18, 27};
  g.show.TotalMomentumChange -= kMomentum[band];
  g.show.TotalPromRatingChange -= kRating[band];
  g.show.TotalParts.titleChangeMomentum -= kMomentum[band];
  g.show.TotalParts.titleChangeRating -= kRating[band];
  const auto t = FindTitle(g.Championships, name);
  bool ownTitle = false;
  if (t) {
    SetTitleValue(g, *t, Str(std::max(0LL, IntVal(g.Championships[*t + c::Value]) - kValue[band])),
                  ShowCause(g.show, "lost value, the new champion draws too little"));
    ownTitle = g.Championships[*t + c::Promotion] == own;
  }
  std::string text;
  // Band 0 sends mail for any title. Bands 1 and 2 send mail only for the player's own promotion's
  // title; otherwise the function returns with the penalties already applied.
  if (band == 0) {
    text = "The general reaction to the " + name + " change is that " + holder +
           " is not a big enough name at the minute to be the champion.";
  } else if (!ownTitle) {
    return;
  } else if (band == 1) {
    text = "A major internet news site had this to say about the title change: 'Fans will surely have to question whether " +
           boss + " should remain in charge of " + own + " after putting the " + name + " on " + holder +
           ". There is no doubt that " + holder + " is not a big enough name at this point in time to be given the belt.'";
  } else {
    text = "A major internet news site had this to say: 'You have to question the sanity of " + boss + " to put " + own +
           "'s top prize around the waist of " + holder +
           ", who, at this point in their career, should be in opening matches - not main events. If " + own +
           " keep going in this direction, their future is very bleak.'";
  }
  Email mail;
  mail.FromText = "Front Office";
  mail.DateSent = g.fulldate;
  mail.SubjectText = "Reaction To Title Change";
  mail.MsgPart1 = text;
  FileInboxRecord(g, mail);
}

}  // namespace

void titlecheck(Game& g, std::size_t m) {
  const std::string name = At(g.matches, m + card::Title);
  if (name.empty() || name == "None") return;
  auto title = FindTitle(g.Championships, name);
  // A title that an earlier unification removed is no longer at stake.
  if (!title) return;
  // titlechange is reset only once a title is found, so a match without a title leaves the value
  // from the previous check.
  g.show.titlechange = "No";
  Unify(g, *title, m);
  // Unify may erase a record and shift the ones after it, so the title is looked up again.
  title = FindTitle(g.Championships, name);
  if (!title) return;
  List& t = g.Championships;
  const std::size_t b = *title;
  const std::string champion = t[b + c::ChampionTitle];
  const std::string tags = t[b + c::Tags];
  const int minDraw = static_cast<int>(IntVal(t[b + c::MinDraw]));
  const std::string& winner = At(g.matches, m + card::Winner);

  bool retained;
  Members members{};
  // A singles title is retained when the winner is its holder. A title with no known TYP tag
  // returns, leaving titlechange at "No".
  if (Contains(tags, "<TYP=SING>")) {
    retained = winner == t[b + c::Holder];
  } else if (Contains(tags, "<TYP=TAG>") || Contains(tags, "<TYP=TRIO>")) {
    const int size = Contains(tags, "<TYP=TAG>") ? 2 : 3;
    const auto won = WinningMembers(g.matches, m, size);
    // A team winner that names no side of the match settles nothing.
    if (!won) return;
    members = *won;
    const Members old{t[b + c::HolderMember1], t[b + c::HolderMember2], size == 3 ? t[b + c::HolderMember3] : ""};
    if (size == 2) {
      // A pair is retained in either order. A trio is retained when each old member is among the
      // three winners: old {A, B, C} against winners {C, A, B} is retained.
      retained = (members[0] == old[0] && members[1] == old[1]) || (members[0] == old[1] && members[1] == old[0]);
    } else {
      retained = true;
      for (const std::string& o : old)
        if (o != members[0] && o != members[1] && o != members[2]) retained = false;
    }
  } else {
    return;
  }

  const int number = static_cast<int>(IntVal(At(g.matches, m + card::Number)));
  // ChampionText is set only when the number field reads back unchanged through IntVal and Str and
  // lies in 1 to 10.
  const bool numbered = At(g.matches, m + card::Number) == Str(number) && number >= 1 && number <= 10;
  if (retained) {
    if (numbered) g.run.ChampionText[static_cast<std::size_t>(number - 1)] = "And STILL " + champion;
    return;
  }
  g.show.titlechange = "Yes";
  if (numbered) g.run.ChampionText[static_cast<std::size_t>(number - 1)] = "And NEW " + champion;
  AddTitleHistory(g, name, winner);

  const bool singles = Contains(tags, "<TYP=SING>");
  const std::string& level = t[b + c::CardLevel];
  if ((level == "M" || level == "U") && singles) {
    const long long days = IntVal(t[b + c::ReignDays]);
    // Short reigns of M- or U-level singles titles cost value: 10 under 3 days, 6 for 3-6 days, 3
    // for 7-14 days, nothing after that, never going below 1. A value of 50 after a 5-day reign
    // becomes 44.
    const int loss = days < 3 ? 10 : days <= 6 ? 6 : days <= 14 ? 3 : 0;
    SetTitleValue(g, b, Str(std::max(1LL, IntVal(t[b + c::Value]) - loss)), ShowCause(g.show, "lost value, the reign was short"));
  }
  // The old reign is closed before the holder fields change; for a singles title the member fields
  // become empty, since members keeps its defaults.
  CloseReign(t, b);
  t[b + c::Holder] = winner;
  t[b + c::HolderMember1] = members[0];
  t[b + c::HolderMember2] = members[1];
  t[b + c::HolderMember3] = members[2];
  if (level == "U" && singles) Reaction(g, name, winner, minDraw);
}

void SettleRemainingMatches(Game& g) {
  std::vector<std::string>& checks = g.run.titlechecks;
  for (std::size_t i = 0; i < checks.size() && i < static_cast<std::size_t>(card::kMatchCount); ++i) {
    const std::size_t m = i * card::kRecordSize;
    // Marking the slot "Y" keeps a later call from checking it again; DQ slots stay "N".
    if (checks[i] != "N" || At(g.matches, m + card::WinType) == "DQ") continue;
    titlecheck(g, m);
    checks[i] = "Y";
  }
}

}  // namespace tb
