/*
 * Keeps the player's next Big Show record in maindata and everything that changes it: the daily
 * promotion counter, the announce checks and write, the cancellation price and its consequences,
 * and the three ways the record is emptied. Announcing writes the record, the month's default
 * event in the player's promotion row and the matching calendar day's second show. CancelBigShow
 * prices the cancellation through CancellationOf before ClearCancelledBigShow empties the record
 * that pricing reads. Dates are compared through DayNumber, which turns a game date into a day
 * count so that two dates can be subtracted.
 */
#include "shows/big_shows.h"

#include <algorithm>

#include "data/calendar.h"
#include "data/date.h"
#include "data/game.h"
#include "data/maindata.h"
#include "data/news.h"
#include "data/promotion.h"
#include "shows/confirm_show.h"

namespace tb {

namespace {

// Indexed as [promotion level - 1][advertising level - 1] in CancellationOf. The charge found
// there is then scaled down to the share of the days already promoted.
constexpr long long kCancellationCharge[6][3] = {{5000, 10000, 15000},   {10000, 20000, 40000},   {20000, 40000, 80000},
                                                 {40000, 80000, 160000}, {75000, 150000, 300000}, {125000, 250000, 500000}};

// 1..6 for a promotion level text, 0 otherwise.
int LevelIndex(const std::string& level) { return level.size() == 1 && level[0] >= '1' && level[0] <= '6' ? level[0] - '0' : 0; }

// A logo as the tables store it: "NA" for none.
std::string StoredLogo(const std::string& logo) { return logo.empty() ? "NA" : logo; }

// Days since a fixed origin, for the distance between two game dates.
long long DayNumber(const GameDate& d) {
  const long long year = IntVal(d.year);
  long long days = 0;
  // Counts whole years from 1900 and gives 366 days to each year divisible by four. Only the
  // difference of two day numbers is used, so the origin cancels out.
  for (long long y = 1900; y < year; ++y) days += (y % 4 == 0) ? 366 : 365;
  for (int m = 1; m < MonthIndex(d.month); ++m) days += MonthLength(kMonths[static_cast<std::size_t>(m - 1)], year);
  // The day of the month is added last, so the 2nd and the 1st of one month differ by exactly 1.
  return days + IntVal(d.number);
}

}  // namespace

void bigshowdayspromoted(Game& g) {
  // The counter stays unchanged while maindata's PPVDealBuysLevel5 reads "None". Otherwise the
  // stored count is read, raised by one and written back as text.
  if (At(g.maindata, md::PPVDealBuysLevel5) == "None") return;
  Set(g.maindata, md::NextBigShowDaysPromoted, Str(IntVal(At(g.maindata, md::NextBigShowDaysPromoted)) + 1));
}

bool BigShowAnnounced(const Game& g) {
  const std::string& name = At(g.maindata, md::NextBigShowName);
  // ClearCancelledBigShow and ClearBigShowCancelledOnTheDay leave "None", and ClearHeldBigShow
  // leaves "". Both read as no show.
  return !name.empty() && name != "None";
}

std::array<std::string, 3> AdvertisingLevels(const std::string& promotionLevel) {
  const int l = LevelIndex(promotionLevel);
  // An unknown level gives three empty captions rather than prices.
  if (l == 0) return {};
  // Priced as confirming the show charges them.
  const auto price = [&](const char* advertising) { return MoneyText(static_cast<double>(AdvertisingCost(l, advertising))); };
  return {"Basic (" + price("1") + ")", "Regular (" + price("2") + ")", "Extensive (" + price("3") + ")"};
}

int MonthOfDate(const std::string& date) {
  // Months are tried from January on, and the first name found inside the text wins.
  for (int m = 1; m <= 12; ++m)
    if (date.find(kMonths[static_cast<std::size_t>(m - 1)]) != std::string::npos) return m;
  return 0;
}

bool IsLastBigShowName(const Game& g, const std::string& name) {
  return ToLower(name) == ToLower(At(g.maindata, md::LastBigShowName));
}

std::vector<std::string> AnnounceRefusals(const Game& g, const std::string& name, int dateIndex) {
  std::vector<std::string> refusals;
  const long long sinceLast = IntVal(At(g.maindata, md::DaysSinceBigShow));
  if (name.empty()) refusals.push_back("Name of Big Show cannot be blank!");
  // A repeated name is refused only within 300 days of the last Big Show; after that the old name
  // may be used again.
  if (IsLastBigShowName(g, name) && sinceLast < 300)
    refusals.push_back("Name of Big Show cannot be the same as your previous Big Show name!");
  // dateIndex is added as it stands to the days since the last show. With 10 days since the last
  // show, index 3 gives 13 and is refused, while index 4 gives 14 and passes.
  if (sinceLast + dateIndex < 14) refusals.push_back("This date is too close to your last Big Show!");
  return refusals;
}

void AnnounceBigShow(Game& g, const BigShowAnnouncement& show) {
  List& m = g.maindata;
  CountUnsavedChange(g);
  Set(m, md::NextBigShowMentioned, "No");
  Set(m, md::NextBigShowName, show.name);
  Set(m, md::NextBigShowBrand, show.brand);
  Set(m, md::NextBigShowPromotion, Str(show.advertising));
  // Promotion starts at 0, and bigshowdayspromoted raises it each day.
  Set(m, md::NextBigShowDaysPromoted, "0");
  Set(m, md::NextBigShowDate, show.date);
  const std::string logo = StoredLogo(show.logo);
  Set(m, md::NextBigShowLogo, logo);
  // The month default is written only when the date text names a month and a player record exists.
  // Its logo is the stored form, "NA" for none.
  if (const int month = MonthOfDate(show.date); month > 0)
    if (auto b = PlayerRecord(g)) WriteBigShowMonth(g.promotions, *b, static_cast<std::size_t>(month), {show.name, show.brand, logo});
  // The calendar is a flat list of rows, each kStride long. Every row whose day date equals the
  // show's date gets the show as its second show, and a trailing partial row is never read.
  for (std::size_t c = 0; c + cal::kStride <= g.calendar.size(); c += cal::kStride)
    if (!g.calendar[c + cal::DayDate].empty() && g.calendar[c + cal::DayDate] == show.date)
      g.calendar[c + cal::SecondShow] = show.name;
}

void ScheduleBigShowMonth(Game& g, int month, const BigShowMonth& show) {
  if (month < 1 || month > 12) return;
  if (auto b = PlayerRecord(g))
    WriteBigShowMonth(g.promotions, *b, static_cast<std::size_t>(month), {show.name, show.brand, StoredLogo(show.logo)});
}

std::string CancelRefusal(const Game& g) {
  // Only the show's own day is refused, found by comparing the stored date text with today's full
  // date.
  return At(g.maindata, md::NextBigShowDate) == g.fulldate ? "It's too late to cancel this event now!" : "";
}

Cancellation CancellationOf(const Game& g) {
  const List& m = g.maindata;
  Cancellation c;
  // A date that is not a day ahead (damaged, or already passed) counts as the farthest.
  const GameDate show = FullDateToParts(At(m, md::NextBigShowDate));
  // -1 marks an unreadable date or one already past, so that the next line treats it as the
  // farthest.
  const long long ahead = IsValidDate(show) && IsValidDate(g.date) ? DayNumber(show) - DayNumber(g.date) : -1;
  // Example: a show 2000 days ahead, or an unreadable one, gives 1001; a show 30 days ahead gives
  // 30.
  c.daysToGo = ahead >= 0 && ahead <= 1001 ? ahead : 1001;
  const long long promoted = IntVal(At(m, md::NextBigShowDaysPromoted));
  const long long total = promoted + c.daysToGo;
  const auto b = PlayerRecord(g);
  const int level = b ? LevelIndex(g.promotions[*b + prom::Level]) : 0;
  const std::string& advertising = At(m, md::NextBigShowPromotion);
  const int ad = advertising == "1" ? 1 : advertising == "2" ? 2 : advertising == "3" ? 3 : 0;
  const long long charge = level > 0 && ad > 0 ? kCancellationCharge[level - 1][ad - 1] : 0;
  // The charge is spread over the days promoted plus the days still to go, and the promoted share
  // is paid. Example: level 2 with regular advertising gives 20000. With 10 days promoted and 30
  // to go, the cost is 20000 * 10 / 40 = 5000. Integer division rounds down.
  c.cost = total > 0 ? charge * promoted / total : 0;
  static constexpr long long kPenalty[4][3] = {{3, 4, 5}, {6, 7, 8}, {10, 12, 14}, {16, 18, 20}};
  // Bands are up to 10 days, 11 to 20, 21 to 30, and more. With 10 days and regular advertising,
  // the penalty is kPenalty[0][1] = 4. There is no penalty before any day of promotion or without
  // an advertising level.
  const int band = promoted <= 10 ? 0 : promoted <= 20 ? 1 : promoted <= 30 ? 2 : 3;
  c.penalty = promoted > 0 && ad > 0 ? kPenalty[band][ad - 1] : 0;
  c.question = (c.cost != 0 ? "To cancel this event now will cost us $" + Thousands(static_cast<double>(c.cost)) +
                                  " for the promotion work done so far."
                            : std::string("To cancel this event today will not cost us any money.")) +
               "\r\n\r\nAre you sure you want to cancel?";
  return c;
}

void CancelBigShow(Game& g) {
  List& m = g.maindata;
  // The cancellation is priced and the name copied first, because ClearCancelledBigShow at the end
  // empties the record these read.
  const Cancellation c = CancellationOf(g);
  const std::string name = At(m, md::NextBigShowName);
  const long long promoted = IntVal(At(m, md::NextBigShowDaysPromoted));
  g.balance -= c.cost;
  // The front office writes only after more than 10 days of promotion. For 11 to 20 days it writes
  // the milder text, for 21 to 30 "very unhappy", and beyond 30 "furious".
  if (promoted > 10) {
    Email mail{.FromText = "Front Office", .DateSent = g.fulldate, .SubjectText = name};
    if (promoted <= 20) {
      mail.MsgPart1 = "We are not impressed with your decision to cancel " + name + " after we've started promoting the event.";
      mail.MsgPart2 = "We've now lost money and momentum as a result.";
    } else {
      mail.MsgPart1 = promoted <= 30 ? "We are very unhappy about " + name + " being cancelled after weeks of promotion."
                                     : "We are furious about " + name + " being cancelled after over a month of promotion.";
      mail.MsgPart2 = "This decision has wasted our money and hurt our momentum.";
    }
    FileInboxRecord(g, mail);
  }
  const std::string cause = name + " cancelled after it was promoted";
  LowerPromoterRating(g, c.penalty, cause);
  if (auto b = PlayerRecord(g))
    SetMomentum(g, *b, Str(std::max(0LL, IntVal(g.promotions[*b + prom::Momentum]) - c.penalty)), cause);
  ClearCancelledBigShow(g);
}

bool NextBigShowHasPassed(const Game& g) {
  const GameDate show = FullDateToParts(At(g.maindata, md::NextBigShowDate));
  // An unreadable date on either side gives false, so such a record is never taken as passed.
  return IsValidDate(show) && IsValidDate(g.date) && DayNumber(show) < DayNumber(g.date);
}

void ClearCancelledBigShow(Game& g) {
  List& m = g.maindata;
  Set(m, md::NextBigShowMentioned, "Yes");
  const std::string& date = At(m, md::NextBigShowDate);
  // The calendar is emptied before the date field is cleared below, because `date` refers to that
  // field.
  for (std::size_t k = 0; k + cal::kStride <= g.calendar.size(); k += cal::kStride)
    if (!g.calendar[k + cal::DayDate].empty() && g.calendar[k + cal::DayDate] == date) g.calendar[k + cal::SecondShow] = "";
  Set(m, md::NextBigShowName, "None");
  Set(m, md::NextBigShowBrand, "");
  Set(m, md::NextBigShowPromotion, "");
  Set(m, md::NextBigShowDaysPromoted, "0");
  Set(m, md::NextBigShowDate, "");
  Set(m, md::NextBigShowLogo, "NA");
}

void ClearBigShowCancelledOnTheDay(Game& g) {
  Set(g.maindata, md::NextBigShowName, "None");
  // The loop clears by index every maindata field from NextBigShowBrand to NextBigShowLogo, days
  // promoted and date included, so those fields must stay in that order.
  for (std::size_t i = md::NextBigShowBrand; i <= md::NextBigShowLogo; ++i) Set(g.maindata, i, "");
}

void ClearHeldBigShow(Game& g) {
  // The mentioned flag is left as it was.
  for (std::size_t i : {md::NextBigShowName, md::NextBigShowBrand, md::NextBigShowPromotion, md::NextBigShowDate,
                        md::NextBigShowLogo})
    Set(g.maindata, i, "");
  Set(g.maindata, md::NextBigShowDaysPromoted, "0");
}

void SetNextBigShowLogo(Game& g, const std::string& logo) { Set(g.maindata, md::NextBigShowLogo, logo); }

}  // namespace tb
