// The figures' history against the tables over a year of real play: the season harness plays a
// year at two sample promotions and two founded ones with each booking policy, and the probe reads
// the rating, the momentum and every title's value from the tables after every step of each day
// (the player's decisions at home, "Go To Show", each show put on and each "Next Day" step that
// ran). Every value a move shows is within its figure's bounds, each figure's last move ends at
// the value the table holds after each step, the moves of a figure chain, a sum's parts add up to
// it, every move made on the show road names the show that made it, and no title move gives the
// bounds as its cause (their cut is a part of a move with a cause of its own).
#include <gtest/gtest.h>

#include <cstdlib>
#include <iostream>
#include <map>
#include <memory>
#include <set>
#include <string_view>

#include "data/championship.h"
#include "data/figure_history.h"
#include "data/game.h"
#include "data/maindata.h"
#include "data/promotion.h"
#include "people/turns.h"
#include "support/fakes.h"
#include "support/figure_moves.h"
#include "support/sample_game.h"
#include "support/season.h"

namespace tb {
namespace {

namespace fh = figurehistory;
namespace ch = championships;
using test::BookingPolicy;

struct ProbeCounts {
  int runs = 0, readings = 0;
  long long moves = 0, parts = 0, summed = 0;  // summed: moves with parts
  long long titleMoves = 0, titleMovesOnShows = 0, movesOnShows = 0, moveBytes = 0, partBytes = 0;
  long long boilingPoints = 0, turns = 0;  // the moves of the planted feuds and turns
  std::vector<std::string> faults;
};

// The title moves the day's steps make; every other title move is made on the show road.
bool DayStepCause(const std::string& cause) {
  return cause == "Title upkeep" || cause == "Reinstated" || cause == "Made again";
}

// The probe's own look at the start of each day, before the player's decisions.
constexpr std::string_view kDayStart = "the day's start";

// The cause of a move made on `show`: "<show>: ...", or its totals' "<show>" over their parts.
bool Names(const std::string& cause, const std::string& show) {
  return !show.empty() && (cause == show || cause.starts_with(show + ": "));
}

// A year of the shipped world seldom brings a feud to boiling point or a planned turn to a show:
// every tenth day a hot feud of the player's stands a point short of it and one of his workers
// plans a turn, so that the moves they make on the show road are read too.
void PlantFeudAndTurn(Game& g, int day) {
  if (day % 10 != 0) return;
  for (std::size_t k = 1; k <= md::kFeudSlots; ++k)
    if (At(g.maindata, md::FeudState(k)) == "Hot" && !Contains(At(g.maindata, md::FeudTags(k)), "<100>"))
      Set(g.maindata, md::FeudHeat(k), "99");
  const std::string& own = At(g.maindata, md::OwnPromotion);
  for (std::size_t i = 0; i < g.roster.size(); ++i)
    if (At(g.roster.promotion, i) == own && PlanTurn(g, g.roster.names[i])) break;
}

long long Bytes(const List& h, std::size_t b) {
  long long n = 0;
  for (std::size_t f = 0; f < fh::kStride; ++f) n += static_cast<long long>(h[b + f].size()) + 2;  // CR LF
  return n;
}

class Probe {
 public:
  Probe(ProbeCounts& counts, std::string run) : c_(counts), run_(std::move(run)) {}

  // After a step: what it recorded, then the figures as the tables hold them.
  void Read(const Game& g, int day, std::string_view step) {
    ++c_.readings;
    const List& h = g.figurehistory;
    // The record is only appended to in a year of play; read anew should its front ever go.
    if (h.size() < seen_) {
      seen_ = 0;
      last_.clear();
    }
    // The day's shows as its start names them, before any step of the show road or of the night.
    if (day != day_) {
      day_ = day;
      todaysShows_.clear();
    }
    if (step == kDayStart || step == "home decisions")
      for (std::size_t k : {md::TodayShow1, md::TodayShow2})
        if (const std::string& show = At(g.maindata, k); !show.empty()) todaysShows_.insert(show);
    // A show's step is named after it, and every move it makes names that show: on a day with two
    // shows each is a step of its own, so a move naming the other show is a fault too.
    const std::string stepName(step);
    const bool showStep = todaysShows_.contains(stepName) || stepName == g.show.nextshowname;
    for (std::size_t b = seen_; b + fh::kStride <= h.size(); b += fh::kStride) {
      if (IsFigurePart(h, b)) {
        ++c_.parts;
        c_.partBytes += Bytes(h, b);
        if (b == seen_ || !IsFigurePart(h, b - fh::kStride)) ++c_.summed;
        continue;
      }
      ++c_.moves;
      c_.moveBytes += Bytes(h, b);
      last_[h[b + fh::Figure] + "|" + h[b + fh::Title]] = h[b + fh::After];
      const std::string& cause = h[b + fh::Cause];
      c_.boilingPoints += Contains(cause, "boiling point");
      c_.turns += Contains(cause, "turn the fans took to");
      if (showStep) {
        if (Names(cause, stepName)) ++c_.movesOnShows;
        else Fault(day, step, "a move made on the show does not name it: " + cause);
      } else if (step == "Go To Show") {
        // A show cancelled names itself, or both of the day's: "<show> and <show>: cancelled, ...".
        bool named = false;
        for (const std::string& show : todaysShows_)
          named = named || Names(cause, show) || cause.starts_with(show + " and ");
        if (named) ++c_.movesOnShows;
        else Fault(day, step, "a move made going to the show names none of the day's shows: " + cause);
      }
      if (h[b + fh::Figure] != fh::kTitle) continue;
      ++c_.titleMoves;
      if (Contains(cause, "kept within")) Fault(day, step, "a title's move gives the bounds as its cause: " + cause);
      if (DayStepCause(cause)) continue;
      bool named = false;
      for (const std::string& show : shows_) named = named || Names(cause, show);
      if (named) ++c_.titleMovesOnShows;
      else Fault(day, step, "a title's move on the show road names no show: " + cause);
    }
    seen_ = h.size() / fh::kStride * fh::kStride;

    const std::string& own = At(g.maindata, md::OwnPromotion);
    Expect(day, step, RatingFigure(), At(g.maindata, md::PromoterRating));
    if (const auto rec = PlayerRecord(g)) {
      Expect(day, step, MomentumFigure(), At(g.promotions, *rec + prom::Momentum));
      for (std::size_t k = 1; k <= prom::kWeeklySlots; ++k) Remember(At(g.promotions, *rec + prom::SlotName(k)));
    }
    Remember(At(g.maindata, md::NextBigShowName));
    for (std::size_t b = 0; b + ch::kStride <= g.Championships.size(); b += ch::kStride)
      if (g.Championships[b + ch::Promotion] == own)
        Expect(day, step, TitleFigure(g.Championships[b + ch::Name]), g.Championships[b + ch::Value]);
  }
  void End(const Game& g) {
    for (const std::string& f : test::FigureHistoryFaults(g.figurehistory)) c_.faults.push_back(run_ + ": " + f);
  }

 private:
  void Remember(const std::string& show) {
    if (!show.empty() && show != "None" && show != "-") shows_.insert(show);
  }
  // The figure's last move ends at the value the table holds.
  void Expect(int day, std::string_view step, WatchedFigure figure, const std::string& value) {
    const auto last = last_.find(std::string(figure.kind) + "|" + std::string(figure.title));
    if (last != last_.end() && last->second != value)
      Fault(day, step,
            std::string(figure.kind) + " " + std::string(figure.title) + " is " + value + ", its last move ended at " + last->second);
  }
  void Fault(int day, std::string_view step, const std::string& what) {
    c_.faults.push_back(run_ + " day " + std::to_string(day) + " after " + std::string(step) + ": " + what);
  }

  ProbeCounts& c_;
  std::string run_;
  std::size_t seen_ = 0;
  std::map<std::string, std::string> last_;  // "<figure>|<title>": where its last move ended
  std::set<std::string> shows_;  // the player's shows named so far: weekly slots and Big Shows
  int day_ = -1;
  std::set<std::string> todaysShows_;  // the shows the day holds, as its start named them
};

TEST(FigureHistoryProbe, AYearOfPlayRecordsOnlyValuesTheFiguresHeld) {
  const bool sanitized =
#if defined(TB_SANITIZED_BUILD)
      true;
#else
      false;
#endif
  test::ScratchFolder assets;
  assets.CopyAssets();
  struct Start {
    const char* promotion;
    const char* region;
  };
  const std::vector<Start> starts = {{"ARC", "USA"}, {"ZPG", "USA"}, {"", "USA"}, {"", "UK"}};
  const std::vector<std::uint64_t> seeds = sanitized ? std::vector<std::uint64_t>{1} : std::vector<std::uint64_t>{1, 2};
  const int days = sanitized ? 60 : 365;
  ProbeCounts counts;
  for (const Start& s : starts)
    for (const BookingPolicy policy : {BookingPolicy::Sensible, BookingPolicy::Middling, BookingPolicy::Careless})
      for (const std::uint64_t seed : seeds) {
        const std::string run = std::string(*s.promotion ? s.promotion : "founded/") + (*s.promotion ? "" : s.region) + " " +
                                test::PolicyName(policy) + " seed " + std::to_string(seed);
        Probe probe(counts, run);
        // One day more than the year: the last day's first look sees the record the year left.
        const test::SeasonResult r = test::PlaySeason(
            assets.folder(), {.promotion = s.promotion, .region = s.region, .seed = seed, .policy = policy,
                              .playerDays = days + 1, .rivalDays = days + 1,
                              .eachDay = [&](Game& g, int day) {
                                PlantFeudAndTurn(g, day);
                                probe.Read(g, day, kDayStart);
                                if (day == days) probe.End(g);
                              },
                              .eachStep = [&](const Game& g, int day, std::string_view step) { probe.Read(g, day, step); }});
        EXPECT_TRUE(r.stops.empty()) << run << ": " << (r.stops.empty() ? "" : r.stops.front());
        ++counts.runs;
      }
  for (const std::string& f : counts.faults) ADD_FAILURE() << f;
  EXPECT_GT(counts.summed, 0);
  EXPECT_GT(counts.titleMovesOnShows, 0);
  EXPECT_GT(counts.movesOnShows, counts.titleMovesOnShows);
  EXPECT_GT(counts.boilingPoints, 0);
  EXPECT_GT(counts.turns, 0);
  std::cout << counts.runs << " runs, " << counts.readings << " readings: " << counts.moves << " moves (" << counts.summed
            << " with parts), " << counts.parts << " parts; " << counts.titleMoves << " title moves, "
            << counts.titleMovesOnShows << " of them on the show road naming their show; " << counts.movesOnShows
            << " moves on the show road, each naming its show (" << counts.boilingPoints << " feuds at boiling point, "
            << counts.turns << " turns); " << counts.faults.size()
            << " faults; bytes a move " << (counts.moves ? counts.moveBytes / counts.moves : 0) << ", a part "
            << (counts.parts ? counts.partBytes / counts.parts : 0) << "\n";
}

// On a day with two shows each show's step makes only moves naming that show: a move planted in
// one show's step that names the day's other show is a fault, in the first step and the second.
TEST(FigureHistoryProbe, AMoveInAShowsStepThatNamesAnotherShowIsAFault) {
  test::SampleGame sample(1);
  ASSERT_TRUE(sample.game);
  Game& g = *sample.game;
  Set(g.maindata, md::TodayShow1, "Friday Fury");
  Set(g.maindata, md::TodayShow2, "Harvest Brawl");
  struct Case {
    const char* step;
    const char* cause;
    bool fault;
  };
  const Case cases[] = {{"Friday Fury", "Friday Fury: the crowd was on its feet", false},
                        {"Friday Fury", "Harvest Brawl: the crowd was on its feet", true},
                        {"Harvest Brawl", "Friday Fury: the crowd was on its feet", true},
                        {"Harvest Brawl", "Harvest Brawl: the crowd was on its feet", false}};
  for (const Case& c : cases) {
    ProbeCounts counts;
    Probe probe(counts, "planted");
    probe.Read(g, 1, kDayStart);
    // A move that ends where the table stands, so that only its cause can be at fault.
    const std::string rating = At(g.maindata, md::PromoterRating);
    RecordFigureChange(g, RatingFigure(), rating == "50" ? "49" : "50", rating, c.cause);
    probe.Read(g, 1, c.step);
    std::size_t unnamed = 0;
    for (const std::string& f : counts.faults) unnamed += Contains(f, "does not name it");
    EXPECT_EQ(unnamed, c.fault ? 1u : 0u) << c.step << " / " << c.cause;
    EXPECT_EQ(counts.faults.size(), unnamed) << c.step << " / " << c.cause << ": " << counts.faults.front();
  }
}

}  // namespace
}  // namespace tb
