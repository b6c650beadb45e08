/*
 * Grows the rival promotions day by day. OtherFedsGrowth keeps a day counter in maindata; past a
 * threshold, each rival other than the player's gets a one-in-ten draw in table order, and the
 * first winner resets the counter and takes a GrowthStep, so at most one rival grows per cycle.
 * GrowthStep moves a rival with enough momentum one stage along its level's path, and
 * RiseByAudience lifts level 4 or 5 when slot 1's viewers beat the next target.
 */
#include "world/rival_growth.h"

#include <algorithm>
#include <string>

#include "data/game.h"
#include "data/maindata.h"
#include "data/ports.h"
#include "data/promotion.h"
#include "data/text.h"

namespace tb {

namespace {

// The counter must exceed this before draws begin; with the reset below, draws happen on counter
// values 121 to 126.
constexpr long long kDrawAfterDays = 120;
constexpr long long kCycleEndsAfterDays = 125;

// A view over one promotion record; every accessor reads and writes g.promotions in place.
struct Rival {
  Game& g;
  std::size_t b;  // record start
  std::string& F(std::size_t offset) { return g.promotions[b + offset]; }
  void Add(std::size_t offset, long long n) { F(offset) = Str(IntVal(F(offset)) + n); }
  bool IsTvShow(std::size_t k) { return F(prom::SlotType(k)) == "TV" && !F(prom::SlotName(k)).empty(); }

  // A television slot's name: the one it has, or the promotion's "TV" for none or a house show's.
  std::string TvName(std::size_t k) {
    const std::string& name = F(prom::SlotName(k));
    return name.empty() || name == kHouseShow ? F(prom::Initials) + " TV" : name;
  }
  void NameSlot(std::size_t k) { F(prom::SlotName(k)) = TvName(k); }
  // The first weekday that no other named slot holds. With at most three other shows the
  // search always ends among the first four days.
  std::string FreeDay(std::size_t k) {
    static const char* kOrder[] = {"Saturday", "Friday", "Tuesday", "Wednesday", "Thursday", "Monday", "Sunday"};
    for (const char* day : kOrder) {
      bool taken = false;
      for (std::size_t o = 1; o <= prom::kWeeklySlots; ++o)
        if (o != k && !F(prom::SlotName(o)).empty() && F(prom::SlotDay(o)) == day) taken = true;
      if (!taken) return day;
    }
    return "Saturday";
  }
  // Adds 7 momentum, capped at 100: 95 becomes 100.
  void MomentumUp() { SetMomentum(g, b, Str(std::min(IntVal(F(prom::Momentum)) + 7, 100LL)), "The promotion grew"); }
  void RaiseBases(long long house, long long tv, long long bigShow) {
    Add(prom::HouseAttendance, house);
    Add(prom::TVAttendance, tv);
    Add(prom::BigShowAttendance, bigShow);
  }
  // Slot 1 becomes a TV show; one that never had a weekday gets a free one.
  void Slot1OnTv() {
    F(prom::Slot1Type) = "TV";
    if (F(prom::Slot1Day).empty()) F(prom::Slot1Day) = FreeDay(1);
  }
  // A house show keeps the name it was given.
  void NewShow(std::size_t k, std::string type, std::string viewers) {
    std::string name = type == "TV" ? TvName(k) : F(prom::SlotName(k));
    WriteWeeklyShow(g.promotions, b, k,
                    {.name = std::move(name),
                     .day = FreeDay(k),
                     .logo = "NA",
                     .brand = "All",
                     .type = std::move(type),
                     .quality = "70",
                     .viewers = std::move(viewers)});
  }
  void NationalTv() {
    F(prom::TVDeal) = "National";
    Slot1OnTv();
    NameSlot(1);
    F(prom::Slot1Viewers) = At(g.maindata, md::NewAShowViewersLevel1to4);
    F(prom::Level) = "4";
    RaiseBases(150, 150, 200);
    MomentumUp();
  }
  void HouseShow() {
    // Only when slots 3 and 4 are both unnamed; the name is set first so that NewShow keeps it.
    if (!F(prom::Slot4Name).empty() || !F(prom::Slot3Name).empty()) return;
    F(prom::Slot3Name) = kHouseShow;
    NewShow(3, "House", "100");
  }

  void GrowthStep() {
    // Momentum of 90 or less ends the step, though the cycle's draw has already been spent and the
    // counter reset.
    if (IntVal(F(prom::Momentum)) <= 90) return;
    const std::string level = F(prom::Level);
    if (level == "6") {
      for (std::size_t k = 2; k <= 4; ++k)
        if (!IsTvShow(k)) {
          // Fills the first of slots 2 to 4 that is not a named TV show: slot 2 gets level-6
          // A-Show viewers, slots 3 and 4 B-Show viewers.
          NewShow(k, "TV", At(g.maindata, k == 2 ? md::NewAShowViewersLevel6 : md::NewBShowViewers));
          return;
        }
    } else if (level == "5") {
      if (!IsTvShow(2)) NewShow(2, "TV", At(g.maindata, md::NewAShowViewersLevel5));
    } else if (level == "4") {
      // A level-4 rival still without a national deal takes it first, which restates level 4,
      // raises its bases and adds momentum again.
      if (F(prom::TVDeal) != "National") NationalTv();
      HouseShow();
    } else if (level == "3") {
      NationalTv();
      HouseShow();
    } else if (level == "2") {
      F(prom::TVDeal) = "Regional";
      Slot1OnTv();
      NameSlot(1);
      F(prom::Level) = "3";
      RaiseBases(100, 100, 150);
      MomentumUp();
      HouseShow();
    } else if (level == "1") {
      F(prom::TVDeal) = "Local";
      Slot1OnTv();
      // Slot 1's name is overwritten here, not kept as NameSlot would keep it.
      F(prom::Slot1Name) = F(prom::Initials) + " TV";
      F(prom::Level) = "2";
      RaiseBases(100, 150, 200);
      MomentumUp();
    }
  }

  void RiseByAudience() {
    const double viewers = Val(F(prom::Slot1Viewers));
    // The else-if allows one level per day: a level-4 rival above both targets becomes 5 today and
    // 6 at the earliest tomorrow.
    if (F(prom::Level) == "5" && viewers > Val(At(g.maindata, md::ViewersTargetLevel6))) F(prom::Level) = "6";
    else if (F(prom::Level) == "4" && viewers > Val(At(g.maindata, md::ViewersTargetLevel5))) F(prom::Level) = "5";
  }
};

}  // namespace

void OtherFedsGrowth(Game& g, Rng& rng) {
  long long days = IntVal(At(g.maindata, md::RivalGrowthDays)) + 1;
  const std::string& own = At(g.maindata, md::OwnPromotion);
  for (std::size_t b = 0; b + kPromotionStride <= g.promotions.size(); b += kPromotionStride) {
    const std::string& initials = g.promotions[b + prom::Initials];
    if (initials.empty() || initials == own) continue;
    Rival r{g, b};
    if (days > kDrawAfterDays && rng.Draw(10) == 1) {
      days = 0;
      r.GrowthStep();
    }
    r.RiseByAudience();
  }
  // Past 125 the counter restarts even when no rival won a draw.
  if (days > kCycleEndsAfterDays) days = 0;
  Set(g.maindata, md::RivalGrowthDays, Str(days));
}

}  // namespace tb
