// The figures' history: its writers record the player's real moves with their cause, a rival's
// none, and a sum's parts add up to the move.
#include "data/figure_history.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "data/championship.h"
#include "data/game.h"
#include "data/maindata.h"
#include "data/promotion.h"

namespace tb {
namespace {

namespace fh = figurehistory;
namespace ch = championships;

struct Line {
  std::string figure, title, before, after, cause;
  bool operator==(const Line&) const = default;
};

void PrintTo(const Line& l, std::ostream* os) {
  *os << l.figure << "|" << l.title << "|" << l.before << "->" << l.after << "|" << l.cause;
}

std::vector<Line> Lines(const Game& g) {
  std::vector<Line> out;
  const List& h = g.figurehistory;
  for (std::size_t b = 0; b + fh::kStride <= h.size(); b += fh::kStride)
    out.push_back({h[b + fh::Figure], h[b + fh::Title], h[b + fh::Before], h[b + fh::After], h[b + fh::Cause]});
  return out;
}

// The player's promotion "OWN" (record 0) beside a rival "RIV" (record 1), a title of each.
Game TwoPromotions() {
  Game g;
  g.fulldate = "Friday 6th January 2023";
  g.maindata.assign(md::kCurrentLength, "");
  g.maindata[md::OwnPromotion] = "OWN";
  g.maindata[md::PromoterRating] = "50";
  g.promotions.assign(2 * kPromotionStride, "");
  g.promotions[prom::Initials] = "OWN";
  g.promotions[kPromotionStride + prom::Initials] = "RIV";
  g.promotions[prom::Momentum] = "50";
  g.promotions[kPromotionStride + prom::Momentum] = "50";
  for (const char* p : {"OWN", "RIV"}) {
    List t(ch::kStride, "");
    t[ch::Promotion] = p;
    t[ch::Name] = std::string(p) + " Title";
    t[ch::Value] = "50";
    g.Championships.insert(g.Championships.end(), t.begin(), t.end());
  }
  return g;
}

constexpr std::size_t kRival = kPromotionStride;
constexpr std::size_t kRivalTitle = ch::kStride;

TEST(FigureHistory, EachWriterRecordsThePlayersMoveWithItsCause) {
  struct Case {
    const char* name;
    const char* start;  // the figure's value before
    std::function<void(Game&)> move;
    std::vector<Line> lines;
  };
  const auto rating = [](Game& g) -> std::string& { return g.maindata[md::PromoterRating]; };
  const auto momentum = [](Game& g) -> std::string& { return g.promotions[prom::Momentum]; };
  const std::vector<Case> cases = {
      {"rating raised", "50", [](Game& g) { ChangePromoterRating(g, 3, "Signed Ace"); }, {{"Rating", "", "50", "53", "Signed Ace"}}},
      {"rating cut at 100", "99", [](Game& g) { ChangePromoterRating(g, 5, "Signed Ace"); }, {{"Rating", "", "99", "100", "Signed Ace"}}},
      {"rating at 100 unmoved", "100", [](Game& g) { ChangePromoterRating(g, 5, "Signed Ace"); }, {}},
      {"rating clamped by 0", "130", [](Game& g) { ChangePromoterRating(g, 0, "Promotion goals: kept within 1-100"); },
       {{"Rating", "", "130", "100", "Promotion goals: kept within 1-100"}}},
      {"rating lowered, no cap", "130", [](Game& g) { LowerPromoterRating(g, 10, "Wages"); }, {{"Rating", "", "130", "120", "Wages"}}},
      {"rating lowered to its floor", "5", [](Game& g) { LowerPromoterRating(g, 10, "Wages"); }, {{"Rating", "", "5", "1", "Wages"}}},
      {"rating set", "50", [](Game& g) { SetPromoterRating(g, "64", "Because"); }, {{"Rating", "", "50", "64", "Because"}}},
      {"momentum changed", "50", [](Game& g) { ChangeMomentum(g, 0, -12, MomentumOf::Player, "Bad publicity"); },
       {{"Momentum", "", "50", "38", "Bad publicity"}}},
      {"momentum kept at 0", "5", [](Game& g) { ChangeMomentum(g, 0, -12, MomentumOf::Player, "Bad publicity"); },
       {{"Momentum", "", "5", "0", "Bad publicity"}}},
      {"momentum set as the caller computed it", "50",
       [](Game& g) { SetMomentum(g, 0, "37.5", MomentumOf::Player, "Shows cancelled"); },
       {{"Momentum", "", "50", "37.5", "Shows cancelled"}}},
      {"momentum by record", "50",
       [](Game& g) { ChangeMomentum(g, 0, 4, MomentumOfRecord(0, PlayerRecord(g)), "Signed Ace"); },
       {{"Momentum", "", "50", "54", "Signed Ace"}}},
      {"own title", "50", [](Game& g) { SetTitleValue(g, 0, "40", "Lost value: the reign was short"); },
       {{"Title", "OWN Title", "50", "40", "Lost value: the reign was short"}}},
      // Rivals go through the same writers and leave no line.
      {"rival momentum changed", "50", [](Game& g) { ChangeMomentum(g, kRival, 7, MomentumOf::Rival); }, {}},
      {"rival momentum set", "50", [](Game& g) { SetMomentum(g, kRival, "100", MomentumOf::Rival); }, {}},
      {"rival momentum by record", "50",
       [](Game& g) { ChangeMomentum(g, kRival, 4, MomentumOfRecord(kRival, PlayerRecord(g)), "Signed Ace"); }, {}},
      {"rival title", "50", [](Game& g) { SetTitleValue(g, kRivalTitle, "52", "Title match: rated 90 or more"); }, {}},
  };
  for (const Case& c : cases) {
    Game g = TwoPromotions();
    rating(g) = c.start;
    momentum(g) = c.start;
    g.Championships[ch::Value] = c.start;
    c.move(g);
    EXPECT_EQ(Lines(g), c.lines) << c.name;
    for (std::size_t b = 0; b + fh::kStride <= g.figurehistory.size(); b += fh::kStride)
      EXPECT_EQ(g.figurehistory[b + fh::Date], "Friday 6th January 2023") << c.name;
  }
  // A rival's figures move all the same.
  Game g = TwoPromotions();
  ChangeMomentum(g, kRival, 7, MomentumOf::Rival);
  SetTitleValue(g, kRivalTitle, "52", "x");
  EXPECT_EQ(g.promotions[kRival + prom::Momentum], "57");
  EXPECT_EQ(g.Championships[kRivalTitle + ch::Value], "52");
}

// A sum applied in one write: 99 with +2 and -3 ends at 98 (97 part by part); the lines run from
// part to part and a bound line takes what the bounds cut, so they add up to the move.
TEST(FigureHistory, ASumRecordsItsPartsAndTheBoundsCut) {
  struct Case {
    const char* name;
    const char* start;
    std::vector<FigurePart> parts;
    const char* end;
    std::vector<std::vector<std::string>> lines;  // before, after, cause
  };
  const std::vector<Case> cases = {
      {"inside the bounds", "99", {{2, "A"}, {0, "none"}, {-3, "B"}}, "98", {{"99", "101", "A"}, {"101", "98", "B"}}},
      {"cut by the cap", "95", {{4, "A"}, {3, "B"}}, "100", {{"95", "99", "A"}, {"99", "102", "B"}, {"102", "100", "kept"}}},
      {"one part cut", "99", {{5, "A"}}, "100", {{"99", "104", "A"}, {"104", "100", "kept"}}},
      {"parts that cancel", "60", {{2, "A"}, {-2, "B"}}, "60", {}},
      {"all cut away", "100", {{3, "A"}}, "100", {}},
      {"only the bound", "0", {{0, "A"}}, "1", {{"0", "1", "kept"}}},
  };
  for (const Case& c : cases) {
    for (int figure = 0; figure < 3; ++figure) {
      Game g = TwoPromotions();
      const FigureParts parts{c.parts, "kept"};
      std::string kind;
      if (figure == 0) {
        g.maindata[md::PromoterRating] = c.start;
        ChangePromoterRating(g, parts);
        EXPECT_EQ(g.maindata[md::PromoterRating], c.end) << c.name;
        kind = "Rating";
      } else if (figure == 1) {
        // The momentum's floor is 0: the last row holds no move there.
        if (std::string(c.name) == "only the bound") continue;
        g.promotions[prom::Momentum] = c.start;
        ChangeMomentum(g, 0, parts, MomentumOf::Player);
        EXPECT_EQ(g.promotions[prom::Momentum], c.end) << c.name;
        kind = "Momentum";
      } else {
        g.Championships[ch::Value] = c.start;
        SetTitleValue(g, 0, c.end, parts);
        kind = "Title";
      }
      const std::vector<Line> lines = Lines(g);
      ASSERT_EQ(lines.size(), c.lines.size()) << c.name << " " << kind;
      for (std::size_t k = 0; k < lines.size(); ++k) {
        EXPECT_EQ(lines[k].figure, kind) << c.name;
        EXPECT_EQ(lines[k].before, c.lines[k][0]) << c.name << " " << kind << " " << k;
        EXPECT_EQ(lines[k].after, c.lines[k][1]) << c.name << " " << kind << " " << k;
        EXPECT_EQ(lines[k].cause, c.lines[k][2]) << c.name << " " << kind << " " << k;
        if (k > 0) {
          EXPECT_EQ(lines[k].before, lines[k - 1].after) << c.name;
        }
      }
      if (!lines.empty()) {
        EXPECT_EQ(lines.front().before, c.start) << c.name;
        EXPECT_EQ(lines.back().after, c.end) << c.name;
      }
    }
  }
  // A rival's sum leaves nothing.
  Game g = TwoPromotions();
  ChangeMomentum(g, kRival, FigureParts{{{5, "A"}, {-1, "B"}}, "kept"}, MomentumOf::Rival);
  EXPECT_EQ(g.promotions[kRival + prom::Momentum], "54");
  EXPECT_TRUE(g.figurehistory.empty());
}

TEST(FigureHistory, KeepsTheNewestLinesUpToItsBound) {
  Game g = TwoPromotions();
  for (std::size_t k = 0; k <= fh::kMostLines + 1; ++k) ChangePromoterRating(g, k % 2 ? 1 : -1, "Step " + Str(static_cast<long long>(k)));
  ASSERT_EQ(FigureChangeCount(g.figurehistory), fh::kMostLines);
  EXPECT_EQ(g.figurehistory[fh::Cause], "Step 2");
  EXPECT_EQ(g.figurehistory[g.figurehistory.size() - 1], "Step " + Str(static_cast<long long>(fh::kMostLines + 1)));
  // A damaged tail goes with the oldest line, so the table stays in whole lines.
  g.figurehistory.push_back("torn");
  ChangePromoterRating(g, 1, "After the tear");
  EXPECT_EQ(g.figurehistory.size(), fh::kMostLines * fh::kStride);
  EXPECT_EQ(g.figurehistory.back(), "After the tear");
}

}  // namespace
}  // namespace tb
