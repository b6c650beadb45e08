/*
 * Runs one day of the game. NextDay first refuses while today's shows are unplayed, then repairs
 * the calendar and walks an ordered table of named steps. It runs each step whose Trigger holds
 * against the date as it stands at that step's turn. The table is built once by BuildSteps and
 * shared through DaySteps. Steps share one DayContext for the click, which holds the random
 * source, the folder, the player's level and a Sunday chart flag. After the walk, NextDay reports
 * whether news is queued, whether the new day has shows and whether the ticker restarts.
 */
#include "calendar/next_day.h"

#include <algorithm>

#include "calendar/calendar.h"
#include "calendar/daily_upkeep.h"
#include "calendar/dated_events.h"
#include "calendar/day_start.h"
#include "calendar/end_of_day.h"
#include "data/game.h"
#include "data/maindata.h"
#include "data/promotion.h"
#include "data/promrel.h"
#include "people/audience_bases.h"
#include "people/contracts.h"
#include "people/draw_values.h"
#include "people/indie_bookings.h"
#include "people/new_workers.h"
#include "people/offer_replies.h"
#include "people/retirements.h"
#include "people/upkeep.h"
#include "shows/big_shows.h"
#include "shows/presentation.h"
#include "shows/stipulations.h"
#include "shows/weekly_charts.h"
#include "world/ashow_reminder.h"
#include "world/brand_split.h"
#include "world/championship.h"
#include "world/feud.h"
#include "world/fired.h"
#include "world/inbox_upkeep.h"
#include "world/monthly_money.h"
#include "world/owner.h"
#include "world/progression.h"
#include "world/rival_growth.h"
#include "world/rival_shows.h"
#include "world/rival_signings.h"
#include "world/rivals.h"
#include "world/teams.h"
#include "world/title_upkeep.h"

namespace tb {

namespace {

// All parts are empty, with no condition and oneIn 0, so the trigger holds on every day.
Trigger Every() { return {}; }
Trigger Days(std::vector<std::string> days) { return {.days = std::move(days)}; }
Trigger On(std::vector<std::string> weekdays) { return {.weekdays = std::move(weekdays)}; }
// With no year, the trigger matches that date every year. For example, Date("1", "January") runs
// each 1 January.
Trigger Date(std::string day, std::string month, std::string year = "") {
  return {.days = {std::move(day)}, .month = std::move(month), .year = std::move(year)};
}
// Takes the trigger by value, so the base trigger is copied and the condition is added to the
// copy.
Trigger With(Trigger t, ConditionFn also) {
  t.also = also;
  return t;
}

// The table itself. A subsystem fills `run` of its own row; the order is the game's and does
// not change. Rows 1 to 6 see the day that ends, the rest the day that begins.
std::vector<DayStep> BuildSteps() {
  // Rows above "datechange" compare the date of the day that ends, and rows after it compare the
  // new date. So the Sunday chart rows run as Sunday closes, and the 1 January rows run as that
  // date begins. "filltop10" reads chartsStartedToday, which "weeklycharts" sets earlier in the
  // same click, so that pair must keep its order. "OtherFedsSign" has no date parts and only oneIn
  // 4, so it gets a 1-in-4 draw every day.
  return {
      {"todaysshows", Every(), [](DayContext& c) { todaysshows(c.g); }},
      {"daycounters", Every(), [](DayContext& c) { daycounters(c.g); }},
      {"todaycalendarshows", Every(), [](DayContext& c) { todaycalendarshows(c.g); }},
      {"calendarroll", Every(), [](DayContext& c) { calendarroll(c.g); }},
      {"weeklycharts", On({"Sunday"}), [](DayContext& c) { c.chartsStartedToday = weeklycharts(c.g); }},
      {"filltop10", With(On({"Sunday"}), [](const DayContext& c) { return !c.chartsStartedToday; }),
       [](DayContext& c) { filltop10(c.g); }},
      {"bookingcleanup", Every(), [](DayContext& c) { bookingcleanup(c.g); }},
      {"datechange", Every(), [](DayContext& c) { datestep(c.g); }},
      {"scriptedevents", Every(), [](DayContext& c) { scriptedevents(c.g, c.ports.folder); }},
      {"newweeklabel", On({"Monday"}), [](DayContext& c) { newweeklabel(c.g); }},
      {"streamingnotice", Date("1", "January", "2015"), [](DayContext& c) { streamingnotice(c.g); }},
      {"viewersswitch", Date("1", "January", "2014"), [](DayContext& c) { viewersswitch(c.g); }},
      {"OtherFedsShows", Every(), [](DayContext& c) { OtherFedsShows(c.g, c.rng()); }},
      {"ashowreminder", With(Every(), [](const DayContext& c) { return Md(c.g, md::AShowOfferDays) != "-"; }),
       [](DayContext& c) { ashowreminder(c.g); }},
      {"presentationfreshness", Every(), [](DayContext& c) { presentationfreshness(c.g, c.level); }},
      {"rivalcardpositions", Days({"6"}), [](DayContext& c) { rivalcardpositions(c.g); }},
      {"badpublicity", Days({"9"}), [](DayContext& c) { badpublicity(c.g, c.rng()); }},
      {"changedrawvalues", Days({"17"}), [](DayContext& c) { changedrawvalues(c.g, c.rng()); }},
      {"contractofferreplies", Every(), [](DayContext& c) { contractofferreplies(c.g, c.rng()); }},
      {"effectratings", Every(), [](DayContext& c) { effectratings(c.g); }},
      {"capshowfigures", Every(), [](DayContext& c) { capshowfigures(c.g); }},
      {"generatewrestler", Days({"10", "20"}), [](DayContext& c) { generatewrestler(c.g, c.rng()); }},
      {"expireinboxoffers", Every(), [](DayContext& c) { expireinboxoffers(c.g); }},
      {"monthlyincomes", Days({"1"}), [](DayContext& c) { monthlyincomes(c.g); }},
      {"OtherFedsSign", {.oneIn = 4}, [](DayContext& c) { OtherFedsSign(c.g, c.rng(), c.ports.folder); }},
      {"contractexpire", Days({"1"}), [](DayContext& c) { contractexpire(c.g); }},
      {"beltvalues", On({"Friday"}), [](DayContext& c) { beltvalues(c.g); }},
      {"ProgressYourPromotion", Every(), [](DayContext& c) { ProgressYourPromotion(c.g, true); }},
      {"OtherFedsGrowth", Every(), [](DayContext& c) { OtherFedsGrowth(c.g, c.rng()); }},
      {"UpdateTitleMinDraws", Every(), [](DayContext& c) { UpdateTitleMinDraws(c.g); }},
      {"bankbalancecheck", With(Days({"1", "15"}), [](const DayContext& c) { return Md(c.g, md::EvaluationStatus) != "x"; }),
       [](DayContext& c) { bankbalancecheck(c.g); }},
      {"evaluationcountdown", On({"Saturday"}), [](DayContext& c) { evaluationcountdown(c.g); }},
      {"WeeklyReview", With(On({"Saturday"}), [](const DayContext& c) { return Md(c.g, md::EvaluationStatus) != "x"; }),
       [](DayContext& c) { WeeklyReview(c.g); }},
      {"conditionrecovery", Every(), [](DayContext& c) { conditionrecovery(c.g); }},
      {"injurychange", Every(), [](DayContext& c) { injurychange(c.g); }},
      {"paywages", On({"Friday"}), [](DayContext& c) { paywages(c.g); }},
      {"bigshowdayspromoted", With(Every(), [](const DayContext& c) { return Md(c.g, md::PPVDealBuysLevel5) != "None"; }),
       [](DayContext& c) { bigshowdayspromoted(c.g); }},
      {"trainingcamp", With(On({"Wednesday"}), [](const DayContext& c) { return Md(c.g, md::TrainingCampLevel) != "0"; }),
       [](DayContext& c) {
         // The camp step only reports that a prospect is due. The prospect is filed here, with a
         // second use of the random source.
         if (trainingcamp(c.g, c.rng())) newprospect(c.g, c.rng());
       }},
      {"retirementcountdown", Date("1", "January"), [](DayContext& c) { retirementcountdown(c.g); }},
      {"retirements", Days({"1"}), [](DayContext& c) { retirements(c.g, c.rng()); }},
      {"contractwarning", Days({"7", "14"}), [](DayContext& c) { contractwarning(c.g, c.rng()); }},
      {"recordreignupdate", Every(), [](DayContext& c) { recordreignupdate(c.g); }},
      {"turnfreshnessloss", With(Every(), [](const DayContext& c) { return Val(Md(c.g, md::TurnFreshness)) <= 5; }),
       [](DayContext& c) { turnfreshnessloss(c.g); }},
      {"turnfreshnessregain", On({"Monday", "Wednesday"}), [](DayContext& c) { turnfreshnessregain(c.g); }},
      {"feuddecay", Every(), [](DayContext& c) { feuddecay(c.g, c.rng()); }},
      {"stipulationregain", Every(), [](DayContext& c) { stipulationregain(c.g); }},
      {"releaserequests", On({"Thursday"}), [](DayContext& c) { releaserequests(c.g); }},
      {"anniversarymessages", Every(), [](DayContext& c) { anniversarymessages(c.g); }},
      {"christmasmessage", Date("25", "December"), [](DayContext& c) { christmasmessage(c.g); }},
      {"skilldrift", Days({"2"}), [](DayContext& c) { skilldrift(c.g, c.rng()); }},
      {"CreateOwnerEmail", Every(), [](DayContext& c) { CreateOwnerEmail(c.g); }},
      // The end of the day.
      {"tagteamcleanup", Days({"10"}), [](DayContext& c) { tagteamcleanup(c.g); }},
      {"stablecleanup", Days({"17"}), [](DayContext& c) { stablecleanup(c.g); }},
      {"promrelreset", Days({"1"}), [](DayContext& c) { promrelreset(c.g); }},
      {"brandsplitdays", Every(), [](DayContext& c) { brandsplitdays(c.g); }},
      {"newyearresets", Date("1", "January"), [](DayContext& c) { newyearresets(c.g); }},
      {"MonthlyFinanceReport", With(Days({"1"}), [](const DayContext& c) { return Md(c.g, md::MonthStartBalance) != "-"; }),
       [](DayContext& c) { MonthlyFinanceReport(c.g); }},
      {"monthstartbalance", Days({"1"}), [](DayContext& c) { monthstartbalance(c.g); }},
      {"dismissalcheck", Every(), [](DayContext& c) { dismissalcheck(c.g); }},
  };
}

// A trigger's list of days allows a value in it; an empty list allows every value (unlike OneOf).
bool Allows(const std::vector<std::string>& set, const std::string& value) {
  // Values are compared as text. For example, days {"10", "20"} allow "10" and "20" but not "9" or
  // "010".
  return set.empty() || std::find(set.begin(), set.end(), value) != set.end();
}

}  // namespace

bool Trigger::Holds(DayContext& ctx) const {
  const GameDate& d = ctx.g.date;
  // The date parts are checked first, then the state condition, and the chance comes last. This
  // way a random number is used only on days when everything else holds, and a failed date or
  // condition leaves the random sequence untouched.
  if (!Allows(weekdays, d.day) || !Allows(days, d.number)) return false;
  if (!month.empty() && month != d.month) return false;
  if (!year.empty() && year != d.year) return false;
  if (also && !also(ctx)) return false;
  // An oneIn of 0 or 1 always passes. Otherwise the step runs only when Draw(oneIn) returns 1; for
  // oneIn 4, that is one value of the draw's range.
  return oneIn <= 1 || ctx.rng().Draw(oneIn) == 1;
}

const std::vector<DayStep>& DaySteps() {
  // A function-local static is built on the first call and then returned by reference, so every
  // later call shares the same table.
  static const std::vector<DayStep> steps = BuildSteps();
  return steps;
}

bool CanAdvanceDay(const Game& g) {
  // Any caption but the two show captions leaves "Next Day" active, so a damaged entry can
  // never leave the player without a way forward.
  const std::string& caption = At(g.maindata, md::DayButtonCaption);
  return caption != "Go To Show" && caption != "Go To Shows";
}

DayEnd NextDay(Game& g, DayPorts& ports, std::span<const DayStep> steps, std::vector<std::string>* trace) {
  DayEnd end;
  // A refused click returns every flag false, and the game state is not touched.
  if (!CanAdvanceDay(g)) return end;
  end.advanced = true;
  // The unsaved change is counted before any step runs, once per day that advances.
  CountUnsavedChange(g);

  DayContext ctx{g, ports, {}};
  // With no player record, the level stays empty for the whole click. Otherwise it is read once
  // from the record's base plus the prom::Level offset, so steps that change the level later do
  // not affect earlier readers.
  if (auto b = PlayerRecord(g)) ctx.level = g.promotions[*b + prom::Level];
  // Today's shows are read from the first calendar day, so the window must be sound first.
  RepairCalendar(g);
  for (const DayStep& step : steps) {
    // Each trigger is tested in table order at its own turn, so the date it sees depends on
    // whether "datechange" has already run.
    if (!step.when.Holds(ctx)) continue;
    // The trace lists every row whose trigger held, including rows whose run is still null.
    if (trace) trace->push_back(step.name);
    if (step.run) step.run(ctx);
  }
  end.newsQueued = !g.DailyNewsList.empty();
  // This is read after the steps, because the day's caption is rewritten by "todaysshows" during
  // the walk.
  end.showDay = !CanAdvanceDay(g);
  // With news queued the news screen restarts the ticker after its last item.
  end.restartTicker = !end.newsQueued && At(g.maindata, md::Ticker) == "On";
  return end;
}

}  // namespace tb
