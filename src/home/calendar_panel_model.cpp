/*
 * Builds the calendar panel's rows from Game::calendar, composes a day's details from the player's
 * promotion record, and handles clicks on rows. The calendar is read in blocks of cal::kStride
 * entries per day. CalendarClick maps a row back to its block through CalendarIndex. It then
 * either offers a house show on a free day or shows CalendarDayDetails followed by
 * HowManyIndieBookings.
 */
#include "home/calendar_panel_model.h"

#include "calendar/calendar.h"
#include "data/promotion.h"
#include "data/text.h"
#include "people/indie_bookings.h"
#include "data/maindata.h"

namespace tb {

namespace {
const char* const kGap = "\r\n\r\n";
}

std::vector<CalendarRow> CalendarRows(const Game& g) {
  std::vector<CalendarRow> rows;
  // The i + kStride bound leaves out a trailing partial block, so every index read below lies
  // inside the list.
  for (std::size_t i = 0; i + cal::kStride <= g.calendar.size(); i += cal::kStride) {
    const std::string& date = g.calendar[i + cal::DayDate];
    rows.push_back({date, g.calendar[i + cal::FirstShow]});
    if (!g.calendar[i + cal::SecondShow].empty()) rows.push_back({date, g.calendar[i + cal::SecondShow]});
  }
  return rows;
}

std::string CalendarDayDetails(const Game& g, std::size_t b, const std::string& date, const std::string& first,
                               const std::string& second) {
  const bool ppv = At(g.promotions, b + prom::PPVDeal) == "Yes";
  const std::string kGapS = kGap;
  // With no first show the day holds only the Big Show, and its kind depends on the PPV deal
  // alone.
  if (first.empty()) return second + kGapS + date + kGapS + (ppv ? "Pay-Per-View" : "Untelevised Big Show");

  std::string text;
  bool slotFound = false;
  for (std::size_t k = 1; k <= prom::kWeeklySlots && !slotFound; ++k) {
    const std::string& name = At(g.promotions, b + prom::SlotName(k));
    const std::string& day = At(g.promotions, b + prom::SlotDay(k));
    // A weekly slot matches when its weekday appears anywhere in the date; slotFound ends the loop
    // at the first filled matching slot.
    if (name.empty() || !Like(date, "*" + day + "*")) continue;
    slotFound = true;
    const std::string& type = At(g.promotions, b + prom::SlotType(k));
    const std::string kind = type == "TV" ? "TV Show" : type == "House" ? kHouseShow : type == "PPV" ? "Shown on Pay-Per-View" : type;
    text = first + kGapS + date + kGapS + kind;
    if (At(g.promotions, b + prom::RosterSplit) != "No") {
      const std::string& brand = At(g.promotions, b + prom::SlotBrand(k));
      std::string line;
      if (brand == "Brand 1") line = "Featuring superstars from the " + At(g.promotions, b + prom::Brand1Name) + " Brand";
      else if (brand == "Brand 2") line = "Featuring superstars from the " + At(g.promotions, b + prom::Brand2Name) + " Brand";
      else if (brand == "All") line = "Featuring superstars from both Brands";
      if (!line.empty()) text += kGapS + line;
    }
  }
  // A first show that no weekly slot covers is described as an untelevised house show.
  if (!slotFound) text = kHouseShow + kGapS + date + kGapS + "Untelevised Show";

  if (second.empty()) return text;
  if (ppv) return text + kGapS + "-- Plus --" + kGapS + second + kGapS + "Pay-Per-View";
  return second + kGapS + "Untelevised Big Show";
}

void CalendarClick(Game& g, std::vector<CalendarRow>& rows, std::size_t row, Prompter& prompter) {
  if (row >= rows.size()) return;
  auto b = PlayerRecord(g);
  if (!b) return;
  const std::size_t day = CalendarIndex(g, rows[row].date);
  if (day >= cal::kDays) return;
  const std::size_t base = day * cal::kStride;
  // Guards the reads of DayDate, FirstShow and SecondShow when the calendar is shorter than this
  // day's block needs.
  if (base + cal::SecondShow >= g.calendar.size()) return;
  const std::string date = g.calendar[base + cal::DayDate];

  if (rows[row].event.empty()) {
    if (!CanBookHouseShow(g, day) || !prompter.Ask("Book a house show for " + date + "?", BoxIcon::None)) return;
    // The row is relabelled only when BookHouseShow reports success, so a refused booking leaves
    // the panel unchanged.
    if (BookHouseShow(g, day)) rows[row].event = kHouseShow;
    return;
  }
  const std::string details =
      CalendarDayDetails(g, *b, date, g.calendar[base + cal::FirstShow], g.calendar[base + cal::SecondShow]);
  prompter.Message(details + "\r\n\r\n\r\n" + HowManyIndieBookings(g, date), BoxIcon::None);
}

}  // namespace tb
