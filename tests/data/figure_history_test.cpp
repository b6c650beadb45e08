// The figures' history: its writers record the player's real moves with their cause and a rival's
// none; a sum is one move whose parts add up to it; the bound drops whole moves; a record of the
// older layout reads as moves.
#include "data/figure_history.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "data/championship.h"
#include "data/game.h"
#include "data/maindata.h"
#include "data/promotion.h"
#include "support/figure_moves.h"

namespace tb {
namespace {

namespace fh = figurehistory;
namespace ch = championships;
using test::FigureHistoryFaults;
using test::MovesText;
using Moves = std::vector<std::string>;

// A rival "RIV" (record 0) beside the player's promotion "OWN" (record 1), a title of each; the
// player's second, so that no writer takes the first record for his.
Game TwoPromotions() {
  Game g;
  g.fulldate = "Friday 6th January 2023";
  g.maindata.assign(md::kCurrentLength, "");
  g.maindata[md::OwnPromotion] = "OWN";
  g.maindata[md::PromoterRating] = "50";
  g.promotions.assign(2 * kPromotionStride, "");
  g.promotions[prom::Initials] = "RIV";
  g.promotions[kPromotionStride + prom::Initials] = "OWN";
  g.promotions[prom::Momentum] = "50";
  g.promotions[kPromotionStride + prom::Momentum] = "50";
  for (const char* p : {"RIV", "OWN"}) {
    List t(ch::kStride, "");
    t[ch::Promotion] = p;
    t[ch::Name] = std::string(p) + " Title";
    t[ch::Value] = "50";
    g.Championships.insert(g.Championships.end(), t.begin(), t.end());
  }
  return g;
}

constexpr std::size_t kRival = 0, kOwn = kPromotionStride;
constexpr std::size_t kRivalTitle = 0, kOwnTitle = ch::kStride;

// A sum's cause and the bounds that cut it cannot change places: the bounds are no text.
static_assert(!std::is_constructible_v<FigureParts, std::string, std::string>);

FigureParts Parts(std::vector<FigurePart> parts) {
  FigureParts out("Weekly review");
  for (FigurePart& p : parts) out.Add(p.amount, p.cause);
  return out;
}

// Every writer of the three figures records the player's move with its cause, and a rival's move
// through the same writer leaves no line while it moves the figure all the same.
TEST(FigureHistory, EachWriterRecordsThePlayersMoveAndNoRivals) {
  struct Case {
    const char* name;
    const char* start;  // the figure's value before
    std::function<void(Game&, std::size_t promotion, std::size_t title)> move;
    const char* end;
    Moves moves;  // of the player's move; a rival's leaves none
  };
  const std::vector<Case> cases = {
      {"rating raised", "50", [](Game& g, std::size_t, std::size_t) { ChangePromoterRating(g, 3, "Signed Ace"); }, "53",
       {"Rating 50 -> 53: Signed Ace"}},
      {"rating cut at 100", "99", [](Game& g, std::size_t, std::size_t) { ChangePromoterRating(g, 5, "Signed Ace"); }, "100",
       {"Rating 99 -> 100: Signed Ace"}},
      {"rating at 100 unmoved", "100", [](Game& g, std::size_t, std::size_t) { ChangePromoterRating(g, 5, "Signed Ace"); },
       "100", {}},
      {"rating lowered to its floor", "5", [](Game& g, std::size_t, std::size_t) { LowerPromoterRating(g, 10, "Wages"); },
       "1", {"Rating 5 -> 1: Wages"}},
      {"rating set", "50", [](Game& g, std::size_t, std::size_t) { SetPromoterRating(g, "64", "Because"); }, "64",
       {"Rating 50 -> 64: Because"}},
      {"momentum changed", "50", [](Game& g, std::size_t p, std::size_t) { ChangeMomentum(g, p, -12, "Bad publicity"); },
       "38", {"Momentum 50 -> 38: Bad publicity"}},
      {"momentum kept at 0", "5", [](Game& g, std::size_t p, std::size_t) { ChangeMomentum(g, p, -12, "Bad publicity"); },
       "0", {"Momentum 5 -> 0: Bad publicity"}},
      {"momentum set as the caller computed it", "50",
       [](Game& g, std::size_t p, std::size_t) { SetMomentum(g, p, "37.5", "Shows cancelled"); }, "37.5",
       {"Momentum 50 -> 37.5: Shows cancelled"}},
      {"momentum's sum", "50",
       [](Game& g, std::size_t p, std::size_t) { ChangeMomentum(g, p, Parts({{5, "A"}, {-1, "B"}})); }, "54",
       {"Momentum 50 -> 54: Weekly review | +5 A | -1 B"}},
      {"title set", "50",
       [](Game& g, std::size_t, std::size_t t) { SetTitleValue(g, t, "40", "Lost value: the reign was short"); }, "40",
       {"Title OWN Title 50 -> 40: Lost value: the reign was short"}},
      {"title's sum", "50",
       [](Game& g, std::size_t, std::size_t t) { AddToTitleValue(g, t, 50, Parts({{-4, "A"}})); }, "46",
       {"Title OWN Title 50 -> 46: Weekly review | -4 A"}},
  };
  for (const Case& c : cases) {
    for (const bool player : {true, false}) {
      Game g = TwoPromotions();
      g.maindata[md::PromoterRating] = c.start;
      const std::size_t p = player ? kOwn : kRival, t = player ? kOwnTitle : kRivalTitle;
      g.promotions[p + prom::Momentum] = c.start;
      g.Championships[t + ch::Value] = c.start;
      c.move(g, p, t);
      const bool rating = std::string(c.name).starts_with("rating");
      // The rating is the player's alone: its rows run once.
      if (rating && !player) continue;
      EXPECT_EQ(MovesText(g.figurehistory), player ? c.moves : Moves{}) << c.name << (player ? "" : ", a rival");
      const std::string& after = rating                                    ? g.maindata[md::PromoterRating]
                                 : std::string(c.name).starts_with("title") ? g.Championships[t + ch::Value]
                                                                            : g.promotions[p + prom::Momentum];
      EXPECT_EQ(after, c.end) << c.name << (player ? "" : ", a rival");
      for (std::size_t b = 0; b < g.figurehistory.size(); b += fh::kStride) {
        if (!IsFigurePart(g.figurehistory, b)) {
          EXPECT_EQ(g.figurehistory[b + fh::Date], "Friday 6th January 2023") << c.name;
        }
      }
    }
  }
}

// A sum applied in one write is one move from the value before to the value after, with its
// parts and the bounds' cut as a part: they add up to the move, and no value the figure never
// held is shown. A title may hold 0 (a new champion's reaction) and the upkeep lifts it to 1.
TEST(FigureHistory, ASumIsOneMoveWhosePartsAddUpToIt) {
  struct Case {
    const char* name;
    const char* start;
    std::vector<FigurePart> parts;
    const char* end;
    std::string moves;  // "" for none; the figure's name and the cause go before it, its bounds for "{bounds}"
  };
  const std::vector<Case> cases = {
      {"inside the bounds", "99", {{2, "A"}, {0, "none"}, {-3, "B"}}, "98", "99 -> 98: Weekly review | +2 A | -3 B"},
      {"past the cap", "95", {{4, "A"}, {3, "B"}}, "100", "95 -> 100: Weekly review | +4 A | +3 B | -2 kept within {bounds}"},
      {"one part cut", "99", {{5, "A"}}, "100", "99 -> 100: Weekly review | +5 A | -4 kept within {bounds}"},
      {"parts that cancel", "60", {{2, "A"}, {-2, "B"}}, "60", ""},
      {"all cut away", "100", {{3, "A"}}, "100", ""},
      {"a title from 0", "0", {{-2, "A"}}, "1", "0 -> 1: Weekly review | -2 A | +3 kept within {bounds}"},
      // A value an edited file left with a fraction: the sum counts from its whole number, and what
      // it dropped is a part of its own, apart from the bounds' cut.
      {"a fraction dropped", "50.5", {{2, "A"}}, "52",
       "50.5 -> 52: Weekly review | +2 A | -0.5 a fraction dropped, the sum counts whole points"},
      {"a fraction dropped and the cap", "99.5", {{3, "A"}}, "100",
       "99.5 -> 100: Weekly review | +3 A | -0.5 a fraction dropped, the sum counts whole points | -2 kept within {bounds}"},
  };
  for (const Case& c : cases) {
    for (const std::string kind : {"Rating", "Momentum", "Title"}) {
      // Of the three, only a title holds 0 in play (the momentum's floor, below the rating's).
      if (kind != "Title" && c.start == std::string("0")) continue;
      Game g = TwoPromotions();
      const FigureParts parts = Parts(c.parts);
      std::string after;
      if (kind == "Rating") {
        g.maindata[md::PromoterRating] = c.start;
        ChangePromoterRating(g, parts);
        after = g.maindata[md::PromoterRating];
      } else if (kind == "Momentum") {
        g.promotions[kOwn + prom::Momentum] = c.start;
        ChangeMomentum(g, kOwn, parts);
        after = g.promotions[kOwn + prom::Momentum];
      } else {
        g.Championships[kOwnTitle + ch::Value] = c.start;
        // As the upkeep counts: whole points.
        AddToTitleValue(g, kOwnTitle, static_cast<double>(IntVal(c.start)), parts);
        after = g.Championships[kOwnTitle + ch::Value];
      }
      EXPECT_EQ(after, c.end) << c.name << " " << kind;
      const std::string figure = kind == "Title" ? "Title OWN Title " : kind + " ";
      const std::string moves = ReplaceAll(c.moves, "{bounds}", kind == "Momentum" ? "0-100" : "1-100");
      EXPECT_EQ(MovesText(g.figurehistory), moves.empty() ? Moves{} : Moves{figure + moves}) << c.name << " " << kind;
      EXPECT_EQ(FigureHistoryFaults(g.figurehistory), Moves{}) << c.name << " " << kind;
    }
  }
}

// The bound counts moves: the oldest go with their parts, so the record never starts with a part.
TEST(FigureHistory, KeepsTheNewestMovesUpToItsBoundWithTheirParts) {
  Game g = TwoPromotions();
  for (std::size_t k = 0; k <= fh::kMostMoves + 1; ++k) {
    FigureParts parts("Step " + Str(static_cast<long long>(k)));
    parts.Add(k % 2 ? 2 : -2, "up or down");
    parts.Add(k % 2 ? -1 : 1, "back a little");
    ChangePromoterRating(g, parts);
  }
  const List& h = g.figurehistory;
  ASSERT_EQ(FigureMoveCount(h), fh::kMostMoves);
  EXPECT_EQ(h.size(), 3 * fh::kMostMoves * fh::kStride);
  EXPECT_FALSE(IsFigurePart(h, 0));
  EXPECT_EQ(h[fh::Cause], "Step 2");
  EXPECT_EQ(MovesText(h).back(), "Rating 49 -> 50: Step 3001 | +2 up or down | -1 back a little");
  // A damaged tail goes before the oldest move, so the record stays in whole lines.
  g.figurehistory.push_back("torn");
  ChangePromoterRating(g, 1, "After the tear");
  EXPECT_EQ(FigureMoveCount(h), fh::kMostMoves);
  EXPECT_EQ(h.size() % fh::kStride, 0u);
  EXPECT_FALSE(IsFigurePart(h, 0));
  EXPECT_EQ(h.back(), "After the tear");
}

// A record a load takes: whole lines, and every part after its move holding only its amount and cause.
TEST(FigureHistory, AWholeRecordHasNoPartWithoutItsMove) {
  const List move = {"d", "Rating", "", "50", "51", "", "Weekly review"};
  const List part = {"", "", "", "", "", "+1", "the locker room is happy"};
  const auto join = [](std::initializer_list<List> lines) {
    List out;
    for (const List& l : lines) out.insert(out.end(), l.begin(), l.end());
    return out;
  };
  List dated = part;
  dated[fh::Date] = "d";
  List valued = part;
  valued[fh::After] = "51";
  struct Case {
    const char* name;
    List record;
    bool whole;
  };
  const std::vector<Case> cases = {
      {"empty", {}, true},
      {"a move and its parts", join({move, part, part, move}), true},
      {"a part first", join({part, move}), false},
      {"a part with a date", join({move, dated}), false},
      {"a part with a value", join({move, valued}), false},
      {"an entry short", List(move.begin(), move.end() - 1), false},
  };
  for (const Case& c : cases) EXPECT_EQ(IsWholeFigureHistory(c.record), c.whole) << c.name;
}

// A record of the older layout: the sums it holds part by part, with their bounds' cut as a line,
// become one move each; a lone line stays as it was; lines of other figures or days stay apart.
TEST(FigureHistory, TheOlderLayoutReadsAsMovesWithTheirParts) {
  const List lines = {
      "Mon", "Rating",   "",      "99",  "101", "Weekly review: the locker room is happy",
      "Mon", "Rating",   "",      "101", "103", "Weekly review: a feud at boiling point",
      "Mon", "Rating",   "",      "103", "100", "Weekly review: kept within 1-100",
      "Mon", "Momentum", "",      "50",  "52",  "Weekly review: a feud at boiling point",
      "Mon", "Title",    "Crown", "2",   "-3",  "Title upkeep: the champions do not all wrestle",
      "Mon", "Title",    "Crown", "-3",  "-7",  "Title upkeep: the champion draws less than the title asks",
      "Mon", "Title",    "Crown", "-7",  "1",   "Title upkeep: kept within 1-100",
      "Tue", "Momentum", "",      "52",  "60",  "Goal reached: Become Level 2 Promotion",
      "Tue", "Momentum", "",      "60",  "52",  "Promotion goals: kept within 0-100",
      "Tue", "Rating",   "",      "100", "99",  "Title match: rated under 70",
      "Wed", "Rating",   "",      "99",  "98",  "Weekly review: no feuds running",
      "Wed", "Rating",   "",      "98",  "97",  "Lost value: the reign was short",
  };
  EXPECT_EQ(MovesText(FigureHistoryFromLines(lines)),
            (Moves{"Rating 99 -> 100: Weekly review | +2 the locker room is happy | +2 a feud at boiling point | "
                   "-3 kept within 1-100",
                   "Momentum 50 -> 52: Weekly review: a feud at boiling point",
                   "Title Crown 2 -> 1: Title upkeep | -5 the champions do not all wrestle | "
                   "-4 the champion draws less than the title asks | +8 kept within 1-100",
                   "Rating 100 -> 99: Title match: rated under 70", "Rating 99 -> 98: Weekly review: no feuds running",
                   "Rating 98 -> 97: Lost value: the reign was short"}));
  EXPECT_EQ(FigureHistoryFaults(FigureHistoryFromLines(lines)), Moves{});
  EXPECT_TRUE(IsWholeFigureHistory(FigureHistoryFromLines(lines)));
}

}  // namespace
}  // namespace tb
