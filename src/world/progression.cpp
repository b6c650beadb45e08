/*
 * Picks the player promotion's next goal from its level, TV deal, PPV deal, slots and tags,
 * reports progress toward it, and, when asked to make changes, applies the reward of a reached
 * goal. ProgressYourPromotion finds the player record and fills a Climb with the values every goal
 * shares, then moves the progress points by momentum. IndependentGoal (levels 1 to 3) or
 * NationalGoal (levels 4 to 6) returns one Goal, and its reach callback runs when the measure
 * meets the requirement. Callbacks write the record, mail and news through Climb and only add to
 * momentumBonus; the tail writes that bonus once, bounds momentum, and recomputes TV money when a
 * callback set recompute.
 */
#include "world/progression.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "data/calendar.h"
#include "data/figure_history.h"
#include "data/game.h"
#include "data/maindata.h"
#include "data/news.h"
#include "data/promotion.h"
#include "world/monthly_money.h"
#include "world/show_hours.h"

namespace tb {

namespace {

// The how-to text of every progress-point goal; only the level 5 and 6 goals and the final "No
// Remaining Goals" use other words.
constexpr char kMomentumWay[] = "Progress by achieving Promotion Momentum of at least 80%";

// One call's shared values and the player's record.
struct Climb {
  Game& g;
  // Index of the record's first entry in g.promotions; P adds a field offset to it.
  std::size_t rec;
  // Chosen once per call in ProgressYourPromotion and used as the sender of every mail.
  std::string sender;
  // From g.date.year: 2015 and later switch the deal texts to streaming, and before 2014 the level
  // targets read as ratings.
  long long year = 0;
  // Target texts made by TargetText, named in the level 5 and 6 how-to text.
  std::string target5, target6;
  // Set by callbacks that change the level or the TV deal; the tail then calls
  // SetWeeklyShowTvMoney.
  bool recompute = false;
  std::string goal;  // the goal being reached, named in the figures' history
  long long momentumBonus = 0;  // the goal's, written by the tail of ProgressYourPromotion

  // Cause of every rating and momentum change of the reached goal, e.g. "Goal reached: Gain Local
  // TV Deal".
  std::string Cause() const { return "Goal reached: " + goal; }
  // Returns a reference, so callers write straight into the record's field.
  std::string& P(std::size_t offset) { return g.promotions[rec + offset]; }
  // Numeric add through the stored text: "1200" plus 50 stores "1250".
  void Add(std::size_t offset, long long n) { P(offset) = Str(IntVal(P(offset)) + n); }
  // Unclamped: the tail of ProgressYourPromotion writes it with the momentum's bounds.
  void AddMomentum(long long n) { momentumBonus += n; }
  // Sent from the call's chosen sender with today's full date; the later parts default to empty.
  void Mail(const std::string& subject, std::string part1, std::string part2 = "", std::string part3 = "") {
    CreateEmail(g, {.FromText = sender, .DateSent = g.fulldate, .SubjectText = subject, .MsgPart1 = std::move(part1),
                    .MsgPart2 = std::move(part2), .MsgPart3 = std::move(part3)});
  }
  // Header fixed; lines fill TextLine from index 0 in the order given.
  void News(std::initializer_list<std::string> lines) {
    NewsItem n{.Header = "Congratulations!"};
    std::size_t i = 0;
    for (const std::string& l : lines) n.TextLine[i++] = l;
    AddToNewsList(g, n);
  }
  // Every reached goal: the rating bonus and the measures start again from nothing.
  void Reset(long long ratingBonus) {
    List& m = g.maindata;
    // Kept within 1..100 here rather than by the tail: nothing reads the rating in between.
    ChangePromoterRating(g, ratingBonus, Cause());
    // ProgressPoints and both TV-target hit counters restart at zero, so the next goal is measured
    // from nothing.
    for (std::size_t e : {md::DaysSinceLevelChange, md::ProgressPoints, md::TVTargetHitsLevel5, md::TVTargetHitsLevel6})
      Set(m, e, "0");
  }
  // Adds to the three attendance figures of the record.
  void Attendances(long long house, long long tv, long long big) {
    Add(prom::HouseAttendance, house);
    Add(prom::TVAttendance, tv);
    Add(prom::BigShowAttendance, big);
  }
  // Appends the unlock tag; callers that may already hold it check first, as the level 3 regional
  // deal does.
  void UnlockFirstAShow() {
    P(prom::Tags) += "<UNLPS1>";
    // The reminder counts until the player creates the first A-Show; a promotion whose first
    // slot already holds a weekly show could never create it and would lose momentum every day.
    if (P(prom::SlotName(1)).empty()) Set(g.maindata, md::AShowOfferDays, "0");
  }
};

// nextGoal is shown to the player and becomes Climb::goal when reached; measure is compared with
// required, using > when strictlyMore and >= otherwise.
struct Goal {
  std::string nextGoal, howTo;
  double measure = 0;
  long long required = 0;
  bool strictlyMore = false;
  std::function<void(Climb&)> reach;  // empty: nothing to reach
};

// Subject is the own promotion's name plus the deal; from 2015 both subject and body speak of
// streaming.
void LocalTvMail(Climb& c) {
  const bool streaming = c.year >= 2015;
  c.Mail(At(c.g.maindata, md::OwnPromotion) + (streaming ? " Signs Streaming Deal" : " Signs Local TV Deal"),
         streaming ? "A free-to-view streaming service has been monitoring our product for the past few months, and "
                     "they've been impressed by what they've seen lately. They've agreed to provide us with some funding "
                     "to produce a weekly show which will stream on their service. This is a great move for us as a "
                     "company, and the extra exposure can only do us good."
                   : "A local TV station has been monitoring our product for the past few months, and they've been "
                     "impressed by what they've seen lately. They've agreed to provide us with some funding to produce "
                     "a weekly TV show which will air locally. This is a great move for us as a company, and the extra "
                     "exposure can only do us good.",
         "Go to the Weekly Shows screen to add the show to our schedule.");
}

// The body names slot 1's show; addShow adds the Weekly Shows hint as the second part, otherwise
// it is empty.
void RegionalTvMail(Climb& c, bool addShow) {
  const bool streaming = c.year >= 2015;
  const std::string& show = c.P(prom::Slot1Name);
  c.Mail(At(c.g.maindata, md::OwnPromotion) + (streaming ? " Signs New Streaming Deal" : " Signs Regional TV Deal"),
         streaming ? "We have just agreed a deal which will see our weekly show, " + show +
                         ", streamed on a 3rd party subscription-based service. This is great news for the company, and "
                         "will mean a further increase in our funding through TV money."
                   : "We have just agreed a deal which will see our weekly Local TV Show, " + show +
                         ", aired Regionally. This is great news for the company, and will mean a further increase in "
                         "our funding through TV money.",
         addShow ? "Go to the Weekly Shows screen to add the show to our schedule." : "");
}

// Order per level: level 1 needs 350 points for level 2; level 2 first needs the local deal (250)
// and then 450 for level 3; level 3 runs local deal (250), regional deal (350), from 2015 the PPV
// streaming deal (200), then 600 for the national deal and level 4.
Goal IndependentGoal(Climb& c, const std::string& level) {
  // ProgressPoints, already moved by momentum earlier in this call when makeChanges is set.
  const double points = Val(At(c.g.maindata, md::ProgressPoints));
  const bool streaming = c.year >= 2015;
  const std::string localGoal = streaming ? "Gain Basic 3rd Party Streaming Deal" : "Gain Local TV Deal";
  const std::string& deal = c.P(prom::TVDeal);
  // A deal of "None" or an empty slot 1 both count as lacking the local deal, so a level 3
  // promotion with an empty first slot is sent back to the local-deal goal.
  const bool noLocal = deal == "None" || c.P(prom::Slot1Name).empty();
  // The local deal alone: rating +8, momentum +10, no new level and no TV money recompute.
  const auto localTv = [](Climb& c) {
    c.Reset(8);
    LocalTvMail(c);
    c.P(prom::TVDeal) = "Local";
    c.Attendances(50, 50, 100);
    c.UnlockFirstAShow();
    c.News({"You can now add a weekly A-Show to your schedule.", "Go to the Weekly Shows screen to set it up when you're ready."});
    c.AddMomentum(10);
  };
  // The only level 1 goal; it grants the local deal and level 2 together.
  if (level == "1")
    return {localGoal + " / Become Level 2 Promotion", kMomentumWay, points, 350, false, [](Climb& c) {
              c.Reset(12);
              c.recompute = true;
              LocalTvMail(c);
              c.P(prom::TVDeal) = "Local";
              c.Attendances(50, 50, 100);
              c.P(prom::Level) = "2";
              // Presentation freshness starts again at 100 on reaching level 2.
              Set(c.g.maindata, md::PresentationFreshness, "100");
              AddTVShowHours(c.g, "<PS1LEN=1>");
              c.UnlockFirstAShow();
              c.News({c.P(prom::Name) + " is now a Level 2 promotion - Medium Independent.",
                      "You can now add a weekly A-Show on the Weekly Shows screen.",
                      "In addition, you can open a Training Camp and also sign wrestlers to a 1 year contract.",
                      "We recommend that you get at least 10 wrestlers under contract before starting the weekly show."});
              c.AddMomentum(10);
            }};
  if (level == "2") {
    if (noLocal) return {localGoal, kMomentumWay, points, 250, false, localTv};
    return {(streaming ? "Gain Premium 3rd Party Streaming Deal" : "Gain Regional TV Deal") + std::string(" / Become Level 3 Promotion"),
            kMomentumWay, points, 450, false, [](Climb& c) {
              c.Reset(12);
              c.recompute = true;
              RegionalTvMail(c, false);
              c.P(prom::TVDeal) = "Regional";
              // Every occupied weekly slot becomes a TV show under the regional deal; empty slots
              // keep their type.
              for (std::size_t k = 1; k <= prom::kWeeklySlots; ++k)
                if (!c.P(prom::SlotName(k)).empty()) c.P(prom::SlotType(k)) = "TV";
              c.Attendances(50, 50, 100);
              c.P(prom::Level) = "3";
              c.News({c.P(prom::Name) + " is now a Level 3 promotion - Large Independent.",
                      "You can now offer contracts up to 2 years in length."});
              AddTVShowHours(c.g, "<PS1LEN=1>");
              c.AddMomentum(10);
            }};
  }
  // Level 3.
  if (noLocal) return {localGoal, kMomentumWay, points, 250, false, localTv};
  // Level 3 with a local deal: the regional deal comes next, without a level change.
  if (deal == "Local")
    return {streaming ? "Gain Premium 3rd Party Streaming Deal" : "Gain Regional TV Deal", kMomentumWay, points, 350, false,
            [](Climb& c) {
              c.Reset(8);
              RegionalTvMail(c, true);
              c.P(prom::TVDeal) = "Regional";
              c.Attendances(50, 50, 100);
              // Checks the tag first, so a promotion that unlocked the A-Show earlier gets no
              // second tag and keeps its reminder counter.
              if (!Like(c.P(prom::Tags), "*<UNLPS1>*")) c.UnlockFirstAShow();
              c.AddMomentum(10);
            }};
  // Before 2015 this goal never appears and a level 3 promotion with a regional deal goes straight
  // to the national goal.
  if (streaming && c.P(prom::PPVDeal) == "No")
    return {"Gain Pay-Per-View Streaming Deal For Big Shows", kMomentumWay, points, 200, false, [](Climb& c) {
              c.Reset(8);
              c.Mail(At(c.g.maindata, md::OwnPromotion) + " Signs Pay-Per-View Deal",
                     "In some excellent news for the company, our Big Shows can now be purchased as pay-per-view events "
                     "on a well-known streaming service.",
                     "This will provide a brand-new revenue stream for us, to aid our growth.");
              c.P(prom::PPVDeal) = "Yes";
              // Buys are 40% of the level 4 base, written with one decimal: a base of 5000 gives
              // 2000.
              c.P(prom::PPVBuys) = FixedOneDecimal(Val(At(c.g.maindata, md::PPVDealBuysLevel4)) * 0.4);
              c.AddMomentum(8);
            }};
  return {"Gain National TV Deal / Become Level 4 Promotion", kMomentumWay, points, 600, false, [](Climb& c) {
            c.Mail(At(c.g.maindata, md::OwnPromotion) + " Signs National TV Deal",
                   (c.year >= 2015 ? std::string("After our continued success on a streaming platform, we have agreed a deal "
                                                 "with a National TV station to broadcast ")
                                   : std::string("After the success of our Regional TV show, we have agreed a deal with a "
                                                 "National TV station to broadcast ")) +
                       c.P(prom::Slot1Name) +
                       " on National TV. This is excellent news for our company, but we must be very careful as we could "
                       "lose this deal just as quick as we gained it. If that were to happen, there is a very real chance "
                       "that the company could fold. The next few months will be crucial.");
            // Reset comes after the mail, which reads slot 1's name; the level change follows
            // below.
            c.Reset(15);
            c.recompute = true;
            c.P(prom::TVDeal) = "National";
            // Slots 2 to 4 are given up, and so are the calendar days that still name their shows.
            std::vector<std::string> dropped;
            // Each of slots 2 onward has all kSlotStride fields cleared, its name recorded first
            // when present.
            for (std::size_t k = 2; k <= prom::kWeeklySlots; ++k) {
              if (!c.P(prom::SlotName(k)).empty()) dropped.push_back(c.P(prom::SlotName(k)));
              for (std::size_t f = 0; f < prom::kSlotStride; ++f) c.P(prom::SlotBase(k) + f).clear();
            }
            const std::string& kept = c.P(prom::Slot1Name);
            // Walks the calendar a day at a time in steps of cal::kStride and checks only each
            // day's first show; a day naming slot 1's show is kept even if a dropped slot shared
            // that name.
            for (std::size_t d = 0; d + cal::kStride <= c.g.calendar.size(); d += cal::kStride) {
              std::string& show = c.g.calendar[d + cal::FirstShow];
              if (show != kept && std::find(dropped.begin(), dropped.end(), show) != dropped.end()) show.clear();
            }
            c.P(prom::Slot1Type) = "TV";
            // Slot 1's viewers restart at the new-A-Show base for levels 1 to 4.
            c.P(prom::Slot1Viewers) = At(c.g.maindata, md::NewAShowViewersLevel1to4);
            c.Attendances(100, 150, 200);
            c.P(prom::Level) = "4";
            c.News({c.P(prom::Name) + " is now a Level 4 promotion - Small National.",
                    "You can now offer contracts up to 3 years in length.",
                    "In addition, you now have a National TV deal and will be able to see how many people are watching "
                    "your shows."});
            AddTVShowHours(c.g, "<PS1LEN=1>");
            c.AddMomentum(15);
          }};
}

// Rows of the national levels' goals, per level 4, 5, 6.
struct NationalBonuses {
  // Rating bonus, momentum bonus and point requirement of replacing a weekly PPV with national TV.
  long long switchRating, switchMomentum, switchRequired;
  // maindata entry holding the new A-Show viewers of this level.
  std::size_t aShowBase;
  // Momentum bonus, rating bonus and point requirement of the Big Show PPV deal.
  long long dealMomentum, dealRating, dealRequired;
  // maindata entry holding the starting PPV buys of this level.
  std::size_t buyBase;
  long long bShow1Required, aShow2Required, bShow2Required;  // 0: not a goal of the level
};
// Indexed by level minus 4; e.g. at level 5 the PPV switch needs more than 100 points and gives
// rating +6 and momentum +5.
constexpr NationalBonuses kNational[3] = {
    {8, 7, 300, md::NewAShowViewersLevel1to4, 10, 8, 200, md::PPVDealBuysLevel4, 200, 0, 0},
    {6, 5, 100, md::NewAShowViewersLevel5, 8, 6, 75, md::PPVDealBuysLevel5, 200, 200, 0},
    {5, 5, 100, md::NewAShowViewersLevel6, 5, 5, 50, md::PPVDealBuysLevel6, 100, 150, 200},
};

// Shared reward of the three slot unlocks: rating bonus, a mail with a fixed second part about the
// rights fee, the tag, and a two-line news item; no momentum bonus and no TV money recompute.
void SlotUnlock(Climb& c, long long rating, const std::string& subject, const std::string& part1, const char* tag,
                const std::string& news1) {
  c.Reset(rating);
  c.Mail(subject, part1,
         "Whenever you feel like going ahead with this, the Network has said they'll increase our Television rights fee "
         "accordingly.");
  c.P(prom::Tags) += tag;
  c.News({news1, "Go to the Weekly Shows screen to set it up when you're ready."});
}

// Order: replace any weekly PPV slot, then the Big Show PPV deal, then the first B-Show, the
// second A-Show (levels 5 and 6), the second B-Show (level 6 only), then the level-up goal, or no
// goal at level 6.
Goal NationalGoal(Climb& c, int level) {
  const NationalBonuses& b = kNational[level - 4];
  const double points = Val(At(c.g.maindata, md::ProgressPoints));
  bool weeklyPpv = false;
  // True when any weekly slot has type "PPV".
  for (std::size_t k = 1; k <= prom::kWeeklySlots; ++k) weeklyPpv = weeklyPpv || c.P(prom::SlotType(k)) == "PPV";
  // A slot counts as locked only while it is empty and its unlock tag is absent, so a slot already
  // holding a show is never offered for unlocking.
  const auto locked = [&](std::size_t slot, const char* tag) {
    return c.P(prom::SlotName(slot)).empty() && !Like(c.P(prom::Tags), std::string("*") + tag + "*");
  };
  // Strictly more: level 4 needs 301 points, not 300.
  if (weeklyPpv)
    return {"Replace Weekly PPV With National TV", kMomentumWay, points, b.switchRequired, true, [b](Climb& c) {
              c.P(prom::TVDeal) = "National";
              c.Reset(b.switchRating);
              c.recompute = true;
              c.Attendances(100, 100, 150);
              c.AddMomentum(b.switchMomentum);
              // Indexed by slot number minus one.
              static constexpr const char* kTags[] = {"<PS1LEN=2>", "<PS2LEN=2>", "<SS1LEN=1>", "<SS2LEN=1>"};
              int count = 0;
              std::string show;
              for (std::size_t k = 1; k <= prom::kWeeklySlots; ++k) {
                if (c.P(prom::SlotType(k)) != "PPV") continue;
                ++count;
                show = c.P(prom::SlotName(k));
                c.P(prom::SlotType(k)) = "TV";
                // Slots 1 and 2 take the level's new A-Show base; later slots take slot 1's
                // viewers times BShowPercent, e.g. 500 at 60% gives 300. Slot 1 is handled first,
                // so a converted slot 1 already holds its new viewers here.
                c.P(prom::SlotViewers(k)) =
                    k <= 2 ? At(c.g.maindata, b.aShowBase)
                           : FixedOneDecimal(Val(c.P(prom::Slot1Viewers)) * Val(c.P(prom::BShowPercent)) / 100);
                AddTVShowHours(c.g, kTags[k - 1]);
              }
              const std::string a3 = "This should considerably increase the number of people watching the show and provide "
                                     "us with a consistent income.";
              // One converted show is named in the subject and body; otherwise the subject gives
              // the count.
              if (count == 1)
                c.Mail(show + " Gets TV Deal",
                       "Thanks to the continued quality of our product, we've agreed a deal with a National TV station to "
                       "broadcast " + show + " on National television instead of Pay-Per-View.",
                       a3);
              else
                c.Mail(Str(count) + " Shows Get TV Deal",
                       "Thanks to the continued quality of our shows, we've agreed a deal with a National TV station to "
                       "broadcast them on National television instead of Pay-Per-View.",
                       a3);
            }};
  // The starting buys come from the level's base entry; the third part names the next Big Show
  // unless it is "None" or empty.
  if (c.P(prom::PPVDeal) == "No")
    return {"Gain Pay-Per-View Deal For Big Shows", kMomentumWay, points, b.dealRequired, false, [b](Climb& c) {
              c.AddMomentum(b.dealMomentum);
              c.P(prom::PPVDeal) = "Yes";
              c.P(prom::PPVBuys) = At(c.g.maindata, b.buyBase);
              c.Reset(b.dealRating);
              const std::string& next = At(c.g.maindata, md::NextBigShowName);
              c.Mail(At(c.g.maindata, md::OwnPromotion) + " Agrees Pay-Per-View Deal",
                     "We have reached an agreement with a Pay-Per-View provider to air any Big Shows we promote in the "
                     "future. This is a great deal for us, and an excellent new source of income.",
                     next == "None" || next.empty() ? "" : "Our first event on Pay-Per-View will be " + next + ".");
            }};
  // Offered at every national level with that level's point requirement.
  if (locked(3, "<UNLSS1>"))
    return {"Unlock a B-Show", kMomentumWay, points, b.bShow1Required, false, [](Climb& c) {
              SlotUnlock(c, 5, "Network Interested In B-Show",
                         "Our Television Network has expressed interest in us adding a B-Show to our TV schedule.", "<UNLSS1>",
                         "You can now add a weekly B-Show to your schedule.");
            }};
  if (b.aShow2Required > 0 && locked(2, "<UNLPS2>"))
    return {"Unlock a second A-Show", kMomentumWay, points, b.aShow2Required, false, [](Climb& c) {
              SlotUnlock(c, 7, "Network Interested In Second A-Show",
                         "Our Television Network has expressed interest in us adding another A-Show to our TV schedule.",
                         "<UNLPS2>", "You can now add a second weekly A-Show to your schedule.");
            }};
  if (b.bShow2Required > 0 && locked(4, "<UNLSS2>"))
    return {"Unlock a second B-Show", kMomentumWay, points, b.bShow2Required, false, [](Climb& c) {
              SlotUnlock(c, 7, "Network Interested In Second B-Show",
                         "Our Television Network has expressed interest in us adding another B-Show to our TV schedule.",
                         "<UNLSS2>", "You can now add a weekly B-Show to your schedule.");
            }};
  // Level 6 with every unlock done: measure 0 against 100 and no callback, so the bar stays empty
  // and nothing is reached.
  if (level == 6) return {"No Remaining Goals", "N/A", 0, 100, false, nullptr};
  // From 2014 the target reads as a viewership, before as a rating; level 4 aims at level 5's
  // target, level 5 at level 6's.
  const std::string way = (c.year >= 2014 ? "Progress by achieving an A-Show TV viewership more than "
                                          : "Progress by achieving an A-Show TV rating more than ") +
                          (level == 4 ? c.target5 : c.target6);
  // The measure is the count of TV-target hits for the next level, reached at 10.
  const std::size_t hits = level == 4 ? md::TVTargetHitsLevel5 : md::TVTargetHitsLevel6;
  return {level == 4 ? "Become Level 5 Promotion" : "Become Level 6 Promotion", way, Val(At(c.g.maindata, hits)), 10, false,
          [level](Climb& c) {
            const bool five = level == 4;
            c.P(prom::Level) = five ? "5" : "6";
            c.News({c.P(prom::Name) + (five ? " is now a Level 5 promotion - Medium National."
                                            : " is now a Level 6 promotion - Large National."),
                    five ? "You can now offer contracts up to 4 years in length."
                         : "You can now offer contracts up to 5 years in length."});
            // Level 5 gives momentum +5, level 6 +8, both with rating +12.
            c.Reset(12);
            c.recompute = true;
            c.AddMomentum(five ? 5 : 8);
            c.Mail(At(c.g.maindata, md::OwnPromotion) + " Levels Up",
                   "Thanks to your hard work, " + c.P(prom::Name) + " has now upgraded to a " +
                       (five ? "Medium" : "Large") + "-sized National promotion! Great job.");
          }};
}

// Before 2014 the stored value is divided by 100 (350 reads 3.5); from 2014 it is multiplied by
// 10000 with thousands separators (350 reads 3,500,000).
std::string TargetText(const std::string& stored, long long year) {
  const double v = Val(stored);
  return year < 2014 ? StrNum(v / 100) : Thousands(v * 10000);
}

}  // namespace

// Percentage times 100: 175 of 350 gives 50, returned as 5000; zero current gives 0, and reaching
// the requirement gives 10000.
int UpdateProgressBar(long long current, long long required) {
  long long p = 0;
  if (current == 0) p = 0;
  else if (current >= required) p = 100;
  else p = WholeHalfEven(static_cast<double>(current) / static_cast<double>(required) * 100);
  return static_cast<int>(p * 100);
}

// Returns a view only when a player record exists and its level is 1 to 6; with makeChanges false
// nothing of the record changes.
std::optional<GoalView> ProgressYourPromotion(Game& g, bool makeChanges) {
  std::optional<GoalView> view;
  if (const auto rec = PlayerRecord(g)) {
    const std::string& indie = At(g.maindata, md::IndieStartDay);
    const std::string& owner = g.promotions[*rec + prom::Owner];
    // Member order matters: sender, year and both targets start empty and are filled below.
    Climb c{g, *rec, {}, 0, {}, {}, false, {}, 0};
    // An owner who is not named (none, or an empty entry) is never a sender: the front office writes.
    c.sender = indie != "-" ? "Board Of Directors" : owner.empty() || owner == "NA" || owner == "-" ? "Front Office" : owner;
    // Year is set before the targets, since TargetText formats by it.
    c.year = IntVal(g.date.year);
    c.target5 = TargetText(At(g.maindata, md::ViewersTargetLevel5), c.year);
    c.target6 = TargetText(At(g.maindata, md::ViewersTargetLevel6), c.year);

    // Momentum 80 or more adds a point, 70 to under 80 keeps them, 50 to under 70 takes one, below
    // 50 takes two, never below 0: momentum 65 with 10 points leaves 9.
    if (makeChanges) {
      const double m = Val(c.P(prom::Momentum));
      const long long delta = m >= 80 ? 1 : m >= 70 ? 0 : m >= 50 ? -1 : -2;
      Set(g.maindata, md::ProgressPoints, Str(std::max(0LL, IntVal(At(g.maindata, md::ProgressPoints)) + delta)));
    }
    // Copied, because a reached goal's callback overwrites the record's level.
    const std::string level = c.P(prom::Level);
    std::optional<Goal> goal;
    if (level == "1" || level == "2" || level == "3") goal = IndependentGoal(c, level);
    else if (level == "4" || level == "5" || level == "6") goal = NationalGoal(c, level[0] - '0');
    if (goal) {
      // The shown current is the measure rounded half-even; the view is built before any callback,
      // so it shows the state before the reward.
      GoalView v{goal->nextGoal, goal->howTo, WholeHalfEven(goal->measure), goal->required, 0};
      v.barWidth = UpdateProgressBar(v.current, v.required);
      view = v;
      // Fractional measures compare unrounded: 349.6 points do not reach 350 even though 350 is
      // shown.
      const bool reached = goal->strictlyMore ? goal->measure > goal->required : goal->measure >= goal->required;
      if (makeChanges && goal->reach && reached) {
        // Set before the callback so every Cause names this goal.
        c.goal = goal->nextGoal;
        goal->reach(c);
      }
    }
    // The tail: the goal's bonus, kept within bounds in the same write when it passes them (the
    // figure never holds more than 100); a momentum below 10 counts as none; TV money follows a
    // new level or deal.
    if (c.momentumBonus != 0) {
      // Applies the summed bonus of the callback once.
      const long long bonused = IntVal(c.P(prom::Momentum)) + c.momentumBonus;
      // A total outside 0 to 100 goes through ChangeMomentum with the bonus as a named part;
      // otherwise the sum is stored directly.
      if (bonused < 0 || bonused > 100) {
        FigureParts parts(c.Cause());
        parts.Add(c.momentumBonus, "the goal's bonus");
        ChangeMomentum(g, *rec, parts);
      } else {
        SetMomentum(g, *rec, Str(bonused), c.Cause());
      }
    }
    // Re-read after the bonus; e.g. momentum 9 becomes 0.
    const long long m = IntVal(c.P(prom::Momentum));
    if (m < 10) SetMomentum(g, *rec, "0", "Promotion goals: momentum under 10 counts as none");
    else if (m > 100) SetMomentum(g, *rec, "100", "Promotion goals: kept within 0-100");
    // Runs once even if a callback changed both level and deal.
    if (c.recompute) SetWeeklyShowTvMoney(g, *rec, TvMoneyWhen::Later);
  }
  // A zero change whose cause names the 1 to 100 bounds; it runs even without a player record.
  ChangePromoterRating(g, 0, "Promotion goals: kept within 1-100");
  return view;
}

}  // namespace tb
