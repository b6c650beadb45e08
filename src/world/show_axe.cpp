/*
 * Compares the player's national TV shows with the network's viewer floors and axes those below
 * them. growandend tests B-Show slots 4 and 3, then A-Show slots 2 and 1, through AxedSlot, and
 * passes each failing slot to Axe. Axe reports the slot, empties its weekday on the calendar and
 * clears its fields. An axed A-Show also files the board's termination and calls GetFired.
 */
#include "world/show_axe.h"

#include <string>

#include "data/calendar.h"
#include "data/game.h"
#include "data/maindata.h"
#include "data/news.h"
#include "data/promotion.h"
#include "data/text.h"
#include "world/fired.h"

namespace tb {

namespace {

constexpr long long kDaysBeforeAxe = 60;
constexpr const char* kBoardText =
    "The loss of our primary television show from National TV has had a devastating effect on our company, and as a "
    "result we have no option but to terminate your contract.";

// A slot is axed only when it holds a TV show whose weekday is not today's, more than 60 days have
// passed since the last level change, and the promotion is level 5 or 6. Slots 1 and 2 use the
// A-Show floor; slots 3 and 4 use the B-Show floor.
bool AxedSlot(const Game& g, std::size_t b, std::size_t k) {
  const List& p = g.promotions;
  if (p[b + prom::SlotName(k)].empty() || p[b + prom::SlotType(k)] != "TV") return false;
  if (p[b + prom::SlotDay(k)] == g.date.day) return false;
  if (IntVal(At(g.maindata, md::DaysSinceLevelChange)) <= kDaysBeforeAxe) return false;
  const bool aShow = k <= 2;
  const std::string& level = p[b + prom::Level];
  std::size_t floor = 0;
  if (level == "5") floor = aShow ? md::AShowAxeViewersLevel5 : md::BShowAxeViewersLevel5;
  else if (level == "6") floor = aShow ? md::AShowAxeViewersLevel6 : md::BShowAxeViewersLevel6;
  else return false;
  // The floor must exceed the viewers: with a floor of 2.5, viewers of 2.1 are axed and viewers of
  // 2.5 are kept.
  return Val(At(g.maindata, floor)) > Val(p[b + prom::SlotViewers(k)]);
}

// The slot leaves the calendar (every day of its weekday) and the record.
void Axe(Game& g, std::size_t b, std::size_t k, const char* ending) {
  const std::string day = g.promotions[b + prom::SlotDay(k)];
  const std::string name = g.promotions[b + prom::SlotName(k)];
  FrontOfficeMessage(g, name + " Axed", "Our " + day + " show, " + name + ending);
  SetWeekdayShow(g.calendar, day, "");
  for (std::size_t f = 0; f < prom::kSlotStride; ++f) g.promotions[b + prom::SlotBase(k) + f] = "";
}

}  // namespace

void growandend(Game& g) {
  auto b = PlayerRecord(g);
  if (!b) return;
  for (std::size_t k : {4, 3}) {
    if (!AxedSlot(g, *b, k)) continue;
    Axe(g, *b, k, " has been axed due to low ratings. This is not good for the company.");
    ChangePromoterRating(g, -30, "A weekly show axed for low ratings");
  }
  for (std::size_t k : {2, 1}) {
    if (!AxedSlot(g, *b, k)) continue;
    Axe(g, *b, k, " has been axed due to low ratings. This is a major setback for the company.");
    FileInboxRecord(g, {.FromText = "Board Of Directors", .DateSent = g.fulldate, .SubjectText = "Contract Terminated", .MsgPart1 = kBoardText});
    Set(g.maindata, md::EvaluationStatus, "x");
    ChangePromoterRating(g, -50, "The A-Show axed for low ratings");
    GetFired(g, kBoardText);
    break;  // one A-Show a pass
  }
}

}  // namespace tb
