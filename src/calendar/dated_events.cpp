/*
 * Handles dated one-off events and a change of units. scriptedevents runs only in the scripted
 * scenario pack. It compares the game date and the player's promotion initials with a fixed table,
 * and turns each matching row into an owner email or a news item showing the named worker's
 * picture. streamingnotice sends an owner email only for a Local or Regional TV deal.
 * viewersswitch rewrites maindata TV figures and weekly chart TV ratings kept in millions as whole
 * viewer counts. It leaves alone the converted figures that already look like counts, but always
 * converts the benchmarks.
 */
#include "calendar/dated_events.h"

#include <cmath>
#include <string>

#include "data/news.h"
#include "data/game.h"
#include "data/maindata.h"
#include "data/promotion.h"
#include "people/profile_pic.h"

namespace tb {

namespace {

// One row of the table. isNews chooses which fields are used: the subject for inbox rows, the
// worker for news rows.
struct ScriptedItem {
  const char* initials;
  GameDate date;
  bool isNews;
  const char* subject;    // inbox items
  const char* lines[3];   // inbox: the three parts; news: text lines 5 to 7
  const char* worker;     // news items: the worker whose picture is shown
};

// Fixed texts of the scenario; compared with the game's texts as plain text, never as patterns.
const ScriptedItem kItems[] = {
    {"HCW", {"Sunday", "25", "August", "2024"}, false, "Today's the day!",
     {"I am so excited for our return to Greywater Stadium!",
      "This will be our biggest crowd of the year, I know you'll put together a great show.",
      "Let's hope there's no backstage dramas this time!"}, ""},
    {"ZWF", {"Saturday", "31", "August", "2024"}, false, "Clash In Kestrelburg",
     {"Today marks the first time ever that we have held a major event in Kestrelburg.",
      "I don't have to tell you how important this is to our expansion overseas.",
      "Let's make it one to remember."}, ""},
    {"HCW", {"Wednesday", "21", "August", "2024"}, true, "",
     {"Rumours are spreading that Dax Corrigan is nursing an injury ahead of his title defence this Sunday.", "", ""},
     "Dax Corrigan"},
    {"NRW", {"Wednesday", "21", "August", "2024"}, true, "",
     {"An online survey has named Mira Solberg the most underrated wrestler in the business.",
      "Fans are calling for her to be given a bigger role.", ""},
     "Mira Solberg"},
    {"ZWF", {"Wednesday", "21", "August", "2024"}, true, "",
     {"Former star Brock Halvard has given several newspaper interviews this week.",
      "He questioned whether the planned main event can draw the crowd it needs.",
      "Halvard says he would be ready to step in if asked."},
     "Brock Halvard"},
};

// Old ratings (millions of viewers) become viewer counts.
long long Millions(double value) { return std::llround(value * 1000000.0); }

// Empty and "0" texts are skipped. Values at or above the threshold are taken as counts already,
// so a second call leaves them. For example, with a threshold of 100, "2.5" becomes 2500000, while
// "2500000" stays.
void ConvertFigure(Game& g, std::size_t pos, double threshold, bool chartForm) {
  const std::string& text = At(g.maindata, pos);
  if (text.empty() || text == "0") return;
  const double v = Val(text);
  if (v >= threshold) return;
  // Chart entries take the ViewersText form, and other figures a plain whole number.
  Set(g.maindata, pos, chartForm ? ViewersText(static_cast<double>(Millions(v))) : Str(Millions(v)));
}

}  // namespace

void scriptedevents(Game& g, const GameFolder* folder) {
  // Only a game on the scripted scenario pack sees these items.
  if (g.scenario != kScriptedScenarioPack) return;
  const std::string& own = At(g.maindata, md::OwnPromotion);
  for (const auto& item : kItems) {
    // Several rows share a date. A row fires only when both its initials and its date match, and
    // every matching row fires.
    if (own != item.initials || !(g.date == item.date)) continue;
    if (item.isNews) {
      NewsItem n{.Header = "News", .ScreenLayout = "WrestlerPic1Button"};
      // The three texts go to TextLine[4] through [6]. An empty text in the table leaves its line
      // empty.
      for (int i = 0; i < 3; ++i) n.TextLine[4 + i] = item.lines[i];
      // Without a game folder, no picture is looked up and Spare1 keeps its default.
      if (folder) n.Spare1 = FindProfilePic(g, *folder, item.worker);
      AddToNewsList(g, n);
    } else {
      CreateEmail(g, {.FromText = "Owner", .DateSent = g.fulldate, .SubjectText = item.subject,
                      .MsgPart1 = item.lines[0], .MsgPart2 = item.lines[1], .MsgPart3 = item.lines[2]});
    }
  }
}

void streamingnotice(Game& g) {
  auto b = PlayerRecord(g);
  if (!b) return;
  // Only Local and Regional deals get an email. Any other deal returns without sending anything.
  const std::string& deal = g.promotions[*b + prom::TVDeal];
  std::string part1, part2;
  if (deal == "Local") {
    part1 = "As we enter the year 2015, it's been decided to capitalise on evolving technology and replace our Local TV "
            "with a Free-To-Air 3rd Party Streaming Service.";
    part2 = "It's anticipated that streaming is the way forward, and will get our promotion seen by the world instead "
            "of just the local area.";
  } else if (deal == "Regional") {
    part1 = "As we enter the year 2015, it's been decided to capitalise on evolving technology and replace our "
            "Regional TV with a Premium 3rd Party Streaming Service.";
    part2 = "It's anticipated that streaming is the way forward, and will get our promotion seen by the world instead "
            "of just the regional area.";
  } else {
    return;
  }
  CreateEmail(g, {.FromText = "Owner", .DateSent = g.fulldate, .SubjectText = "Moving With the Times",
                  .MsgPart1 = part1, .MsgPart2 = part2});
}

void viewersswitch(Game& g) {
  // Record highs and lows use a threshold of 1000. Slot figures and the top 10 figures use 100.
  ConvertFigure(g, md::RecordHighTv, 1000, false);
  ConvertFigure(g, md::RecordLowTv, 1000, false);
  for (std::size_t k = 1; k <= md::kWeeklySlots; ++k) ConvertFigure(g, md::WeeklySlotLastTv(k), 100, false);
  for (std::size_t n = 1; n <= 10; ++n) ConvertFigure(g, md::TvTopFigure(n), 100, true);
  // The benchmarks are converted with no threshold test, unlike the figures above.
  for (std::size_t pos : {md::TVBenchmarkLevel6, md::TVBenchmarkLevel5, md::TVBenchmarkLevel4})
    Set(g.maindata, pos, Str(Millions(Val(At(g.maindata, pos)))));
  // The chart is read in triples: a label first and the value third. Only "TV Rating" rows below
  // 200 are converted.
  for (std::size_t b = 0; b + 3 <= g.weeklytop10.size(); b += 3) {
    std::string& value = g.weeklytop10[b + 2];
    if (g.weeklytop10[b] == "TV Rating" && Val(value) < 200) value = Str(Millions(Val(value)));
  }
}

}  // namespace tb
