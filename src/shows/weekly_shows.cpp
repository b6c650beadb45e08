/*
 * Carries out the player's changes to their weekly shows on the promotions list and on maindata.
 * Most actions come paired with a ...Refusal check that the action calls first. The check returns
 * "" for a silent refusal, a message to show, or nullopt to go ahead, and nothing is written on a
 * refusal. The player's record comes from PlayerRecord, and a slot's fields are reached by slot
 * number 1..kWeeklySlots. A rename also keeps today's show, the calendar days and the talk shows
 * in step with the new name.
 */
#include "shows/weekly_shows.h"

#include <algorithm>
#include <cmath>

#include "data/calendar.h"
#include "data/date.h"
#include "data/game.h"
#include "data/maindata.h"
#include "data/promotion.h"
#include "data/show_run.h"
#include "data/text.h"
#include "data/typed_name.h"
#include "shows/confirm_show.h"
#include "world/show_hours.h"

namespace tb {

namespace {

// Indexed by slot number; entry 0 is unused, so kSlotCodes[k] belongs to slot k.
constexpr std::array<const char*, 5> kSlotCodes{"", "PS1", "PS2", "SS1", "SS2"};

bool IsWeeklySlot(std::size_t k) { return k >= 1 && k <= prom::kWeeklySlots; }

// A slot counts as held when its name field is not empty.
bool SlotHeld(const Game& g, std::size_t r, std::size_t k) {
  return !At(g.promotions, r + prom::SlotName(k)).empty();
}

// A viewer base: one decimal, written "0.0".
std::string OneDecimalBase(double value) {
  // Rounds to tenths once, so the whole and decimal parts come from the same rounded value: 2.96
  // gives 30 tenths and is written "3.0".
  const long long tenths = std::llround(value * 10);
  const long long whole = tenths / 10, part = tenths % 10;
  // Between -1 and 0 the whole part is 0 and would lose its sign, so the minus is added here:
  // -0.34 gives -3 tenths, whole 0 and part -3, written "-0.3".
  return (tenths < 0 && whole == 0 ? "-" : "") + Str(whole) + "." + Str(part < 0 ? -part : part);
}

// The audience a new show in slot k starts with: from the level and the other slots, never from
// this one.
std::string StartingViewers(const Game& g, std::size_t r, std::size_t k) {
  const List& p = g.promotions;
  const std::string& level = At(p, r + prom::Level);
  // Example: with slot 1 at 4.0, slot 2 starts at "3.6", and a B-Show percent of 50 starts slot 3
  // at "2.0".
  switch (k) {
    case 1:
      return At(g.maindata, level == "5"   ? md::NewAShowViewersLevel5
                            : level == "6" ? md::NewAShowViewersLevel6
                                           : md::NewAShowViewersLevel1to4);
    case 2: return OneDecimalBase(0.9 * Val(At(p, r + prom::Slot1Viewers)));
    case 3: return OneDecimalBase(Val(At(p, r + prom::Slot1Viewers)) * Val(At(p, r + prom::BShowPercent)) / 100);
    default: return OneDecimalBase(0.9 * Val(At(p, r + prom::Slot3Viewers)));
  }
}

TypedName CheckedShowName(std::string_view typed) {
  // Empty text passes this check, so RenameRefusal can give its own blank-name message.
  return CheckTypedName(typed, {.what = "show name", .allowEmpty = true});
}

std::string NextBrand(const std::string& now) {
  // Any code outside the three-step cycle returns "", which BrandChangeRefusal treats as a silent
  // refusal.
  return now == "All" ? "Brand 1" : now == "Brand 1" ? "Brand 2" : now == "Brand 2" ? "All" : "";
}

}  // namespace

std::string SlotLengthTag(std::size_t k, int hours) {
  // A slot outside 1..kWeeklySlots gets no code, which gives "<LEN=1>" for one hour.
  return std::string("<") + (IsWeeklySlot(k) ? kSlotCodes[k] : "") + "LEN=" + Str(hours) + ">";
}

std::vector<std::string> FreeWeekdays(const Game& g) {
  // Starts from every weekday and removes the day of each held slot; without a player's record,
  // every day stays free.
  std::vector<std::string> days(kWeekdays.begin(), kWeekdays.end());
  if (const auto r = PlayerRecord(g))
    for (std::size_t k = 1; k <= prom::kWeeklySlots; ++k)
      if (SlotHeld(g, *r, k)) std::erase(days, At(g.promotions, *r + prom::SlotDay(k)));
  return days;
}

std::optional<std::string> NewShowRefusal(const Game& g, std::size_t k) {
  const auto r = PlayerRecord(g);
  if (!r || !IsWeeklySlot(k)) return std::string();
  auto held = [&](std::size_t s) { return SlotHeld(g, *r, s); };
  if (k == 2 && !held(1)) return "You must have an A-Show 1 before you can add an A-Show 2.";
  // Either A-Show slot is enough for a B-Show; slot 1 is not required.
  if (k == 3 && !held(1) && !held(2)) return "You must have an A-Show before you can add a B-Show.";
  if (k == 4 && !held(3)) return "You must have an B-Show 1 before you can add a B-Show 2.";
  return std::nullopt;
}

std::optional<std::string> CreateWeeklyShow(Game& g, std::size_t k, std::string_view weekday) {
  if (auto refusal = NewShowRefusal(g, k)) return refusal;
  const std::size_t r = *PlayerRecord(g);
  const std::vector<std::string> free = FreeWeekdays(g);
  // A second show on a slot or a day would overwrite the first one's record or calendar days.
  if (SlotHeld(g, r, k) || std::find(free.begin(), free.end(), weekday) == free.end()) return std::string();
  List& p = g.promotions;
  bool first = true;
  // True only when no slot, including k itself, was held before this show is written.
  for (std::size_t s = 1; s <= prom::kWeeklySlots; ++s) first = first && !SlotHeld(g, r, s);
  const std::string name = std::string(weekday) + " Night " + At(g.maindata, md::OwnPromotion);
  // StartingViewers runs as an argument, before WriteWeeklyShow, so it reads the other slots as
  // they stood.
  WriteWeeklyShow(p, r, k,
                  {.name = name,
                   .day = std::string(weekday),
                   .logo = "NA",
                   .brand = "All",
                   .type = "TV",
                   .quality = "65",
                   .viewers = StartingViewers(g, r, k)});
  // Only the promotion's first weekly show resets the presentation freshness to 100.
  if (first) Set(g.maindata, md::PresentationFreshness, "100");
  // Each announcer seat of the new slot starts as "-", the stored form of an empty seat.
  for (std::size_t a = 1; a <= prom::kAnnouncersPerSlot; ++a) Set(p, r + prom::SlotAnnouncer(k, a), "-");

  // An A-Show slot of a promotion at level 4 or above gets a two-hour length tag; every other new
  // show gets one hour.
  const bool longShow = prom::IsAShowSlot(k) && IntVal(At(p, r + prom::Level)) >= 4;
  AddTVShowHours(g, SlotLengthTag(k, longShow ? 2 : 1));
  if (k == 1) Set(g.maindata, md::AShowOfferDays, "-");

  SetWeekdayShow(g.calendar, weekday, name);
  return std::nullopt;
}

std::optional<std::string> RenameRefusal(const Game& g, std::size_t k, std::string_view typed) {
  const auto r = PlayerRecord(g);
  if (!r || !IsWeeklySlot(k)) return std::string();
  const TypedName checked = CheckedShowName(typed);
  // Blank is tested before ok(), because the check itself lets an empty name through.
  if (checked.text.empty()) return "Name of show cannot be blank.";
  if (!checked.ok()) return checked.refusal;
  const std::string& old = At(g.promotions, *r + prom::SlotName(k));
  // Keeping the current name is allowed: the loop refuses only a new name that equals some slot's
  // name.
  for (std::size_t s = 1; s <= prom::kWeeklySlots; ++s)
    if (checked.text != old && At(g.promotions, *r + prom::SlotName(s)) == checked.text)
      return "You already have a show with that name, please choose a different name.";
  return std::nullopt;
}

std::optional<std::string> RenameWeeklyShow(Game& g, std::size_t k, std::string_view typed) {
  if (auto refusal = RenameRefusal(g, k, typed)) return refusal;
  const std::size_t r = *PlayerRecord(g);
  // The name is checked again only to get the checked text that is stored; RenameRefusal has
  // already passed it.
  const std::string name = CheckedShowName(typed).text;
  CountUnsavedChange(g);
  // Copied, not referenced, because the slot's name field is overwritten below while the old name
  // is still compared afterwards.
  const std::string old = At(g.promotions, r + prom::SlotName(k));
  const std::string day = At(g.promotions, r + prom::SlotDay(k));
  // Today's show: the home screen's panel and "Go To Show" read these.
  // An empty or marker old name would match fields that hold no show at all.
  const bool follow = IsWorldKey(old);
  // Today's fields are updated only when today's day equals the show's day.
  if (g.date.day == day && follow) {
    List& m = g.maindata;
    // Only the name changes: the day keeps its shows' count, so its button and heading stand.
    if (At(m, md::TodayShow1) == old) SetDayState(m, name, At(m, md::TodayShow2), At(m, md::TodayHeader));
    if (At(m, md::TodayCalendarShow) == old) Set(m, md::TodayCalendarShow, name);
  }
  Set(g.promotions, r + prom::SlotName(k), name);
  // The calendar days of this weekday take the new name.
  SetWeekdayShow(g.calendar, day, name);
  // The talk shows are tied to a weekly show by its name.
  for (std::size_t e : {prom::TalkShow1Show, prom::TalkShow2Show})
    if (follow && At(g.promotions, r + e) == old) Set(g.promotions, r + e, name);
  return std::nullopt;
}

std::optional<std::string> ShowLogoRefusal(const Game& g, std::size_t k) {
  if (!PlayerRecord(g) || !IsWeeklySlot(k)) return std::string();
  return std::nullopt;
}

std::optional<std::string> SetShowLogo(Game& g, std::size_t k, std::string_view logo) {
  if (auto refusal = ShowLogoRefusal(g, k)) return refusal;
  CountUnsavedChange(g);
  // An empty logo is stored as "NA", the same value a new show starts with.
  Set(g.promotions, *PlayerRecord(g) + prom::SlotLogo(k), logo.empty() ? std::string("NA") : std::string(logo));
  return std::nullopt;
}

std::optional<std::string> BrandChangeRefusal(const Game& g, std::size_t k) {
  const auto r = PlayerRecord(g);
  // Brand changes need the roster split to be exactly "Yes"; otherwise the refusal is silent.
  if (!r || !IsWeeklySlot(k) || At(g.promotions, *r + prom::RosterSplit) != "Yes") return std::string();
  if (NextBrand(At(g.promotions, *r + prom::SlotBrand(k))).empty()) return std::string();
  return std::nullopt;
}

BrandChange ChangeShowBrand(Game& g, std::size_t k) {
  if (auto refusal = BrandChangeRefusal(g, k)) return {refusal, ""};
  const std::size_t r = *PlayerRecord(g);
  CountUnsavedChange(g);
  const std::string next = NextBrand(At(g.promotions, r + prom::SlotBrand(k)));
  Set(g.promotions, r + prom::SlotBrand(k), next);

  std::array<std::string, prom::kAnnouncersPerSlot> seats;
  for (std::size_t a = 1; a <= prom::kAnnouncersPerSlot; ++a)
    seats[a - 1] = At(g.promotions, r + prom::SlotAnnouncer(k, a));
  std::string listed;
  // The new brand is set first, so the check below compares each seated announcer against it.
  for (std::size_t i = 0; i < g.roster.size(); ++i) {
    const std::string& name = g.roster.names[i];
    if (name.empty() || name == "-" || std::find(seats.begin(), seats.end(), name) == seats.end()) continue;
    const std::string& brand = At(g.roster.brand, i);
    // An announcer is listed only when both brands are specific and differ. Example: after a move
    // to "Brand 2", an announcer on "Brand 1" is listed, but one on "All" is not.
    if (brand != next && brand != "All" && next != "All") listed += "\r\n" + name;
  }
  // An empty warning means success with nothing to tell.
  if (listed.empty()) return {};
  return {std::nullopt, "The following Announcers for this show are now on a different Brand to the show:" + listed};
}

int AnnounceTeamRating(const Game& g, const AnnounceTeam& team) {
  int n = 0;
  // Only named seats count, so n is 0..4 and indexes kFactor directly.
  for (const auto& a : team) n += a != kNoAnnouncer;
  if (n == 0) return 0;
  double sum = 0;
  for (std::size_t i = 0; i < g.roster.size(); ++i)
    if (std::find(team.begin(), team.end(), g.roster.names[i]) != team.end() && g.roster.names[i] != kNoAnnouncer)
      sum += Val(At(g.roster.micskills, i));
  static constexpr double kFactor[] = {0, 0.9, 1.1, 0.95, 0.8};
  // Both steps truncate. Example: two announcers with skills 70 and 75 sum to 145, average 72, and
  // 72 x 1.1 = 79.2 gives a rating of 79; the result is capped at 100.
  const double average = std::trunc(sum / n);
  return static_cast<int>(std::min(100.0, std::trunc(average * kFactor[n])));
}

std::optional<std::string> EmptyTeamWarning(const AnnounceTeam& team) {
  const auto named = [](const std::string& a) { return a != kNoAnnouncer; };
  // One named seat is enough; only a team that is all "None" is warned about.
  if (std::any_of(team.begin(), team.end(), named)) return std::nullopt;
  return "You've chosen no Announce Team for this show.\r\n\r\nYour Show Quality will be negatively affected by this.";
}

std::optional<std::string> AnnounceTeamRefusal(const Game& g, std::size_t k) {
  if (!PlayerRecord(g) || !IsWeeklySlot(k)) return std::string();
  return std::nullopt;
}

std::optional<std::string> SetAnnounceTeam(Game& g, std::size_t k, const AnnounceTeam& team) {
  if (auto refusal = AnnounceTeamRefusal(g, k)) return refusal;
  const std::size_t r = *PlayerRecord(g);
  for (std::size_t a = 1; a <= prom::kAnnouncersPerSlot; ++a)
    Set(g.promotions, r + prom::SlotAnnouncer(k, a), team[a - 1] == kNoAnnouncer ? std::string("-") : team[a - 1]);
  return std::nullopt;
}

std::optional<std::string> ProductionLevelRefusal(const Game& g, int row, int level) {
  // The row bound keeps the kProductionFields index in range for SetProductionLevel.
  if (!PlayerRecord(g) || row < 0 || row > 3 || level < 1 || level > kProductionLevels) return std::string();
  return std::nullopt;
}

std::optional<std::string> SetProductionLevel(Game& g, int row, int level) {
  if (auto refusal = ProductionLevelRefusal(g, row, level)) return refusal;
  CountUnsavedChange(g);
  Set(g.promotions, *PlayerRecord(g) + kProductionFields[row], Str(level));
  return std::nullopt;
}

void StartHouseShowProduction(Game& g) {
  // The expected values are recomputed first, so a house level filled in below uses current
  // figures.
  ExpectedProdVals(g);
  const auto r = PlayerRecord(g);
  // Only an unset level ("-") is filled; a house level the player has chosen is never overwritten
  // here.
  if (!r || At(g.promotions, *r + prom::HouseShowProduction) != "-") return;
  Set(g.promotions, *r + prom::HouseShowProduction, Str(g.expectedProd.ExpValH));
}

std::optional<std::string> InterviewerRefusal(const Game& g, int which) {
  if (!PlayerRecord(g) || (which != 1 && which != 2)) return std::string();
  return std::nullopt;
}

std::optional<std::string> SetInterviewer(Game& g, int which, std::optional<std::string_view> name) {
  if (auto refusal = InterviewerRefusal(g, which)) return refusal;
  CountUnsavedChange(g);
  if (name)
    Set(g.promotions, *PlayerRecord(g) + (which == 1 ? prom::Interviewer1 : prom::Interviewer2), std::string(*name));
  return std::nullopt;
}

std::optional<std::array<long long, 3>> RefreshPrices(const Game& g) {
  // One row for each level from 2 to 6; the columns are the basic, medium and best packages.
  static constexpr std::array<long long, 3> kPrices[] = {
      {20000, 35000, 65000}, {35000, 65000, 125000}, {65000, 125000, 250000},
      {125000, 250000, 500000}, {250000, 500000, 1000000}};
  const auto r = PlayerRecord(g);
  if (!r) return std::nullopt;
  const std::string& level = At(g.promotions, *r + prom::Level);
  // The level text must be exactly "2".."6"; any other text has no packages.
  for (int l = 2; l <= 6; ++l)
    if (level == Str(l)) return kPrices[l - 2];
  return std::nullopt;
}

std::optional<std::string> RefreshRefusal(const Game& g, int package) {
  const auto prices = RefreshPrices(g);
  if (!prices || package < 0 || package > 2) return std::string();
  // Only a balance strictly below the price is refused; an equal balance can buy.
  if (g.balance < (*prices)[static_cast<std::size_t>(package)]) return "You don't have enough funds for this!";
  return std::nullopt;
}

std::optional<std::string> RefreshPresentation(Game& g, int package) {
  if (auto refusal = RefreshRefusal(g, package)) return refusal;
  // RefreshRefusal has already shown that the prices exist, so the optional is dereferenced
  // without a check.
  g.balance -= (*RefreshPrices(g))[static_cast<std::size_t>(package)];
  const std::size_t blank = g.fulldate.find(' ');
  // Stores the text after the first space of the full date, or the whole text if it has no space.
  Set(g.maindata, md::NewLookOrderDate, blank == std::string::npos ? g.fulldate : g.fulldate.substr(blank + 1));
  Set(g.maindata, md::PresentationPackage, Str(package + 1));
  // Package 0 takes 14 days, package 1 takes 28 and package 2 takes 42.
  Set(g.maindata, md::NewLookDaysLeft, Str(14 * (package + 1)));
  return std::nullopt;
}

std::string ProductionLevelEntry(int level) {
  return "Level " + Str(level) + " - $" + Thousands(static_cast<double>(ProductionCost(Str(level)))) + " Per Show";
}

std::optional<std::string> HomeRefusal(const Game& g) {
  const auto r = PlayerRecord(g);
  if (!r) return std::nullopt;
  // A later class replaces the current one only when its level is strictly higher, so a tie names
  // the earlier class.
  std::string highest = At(g.promotions, *r + prom::AShowProduction);
  const char* shows = "A-Shows";
  const std::pair<std::size_t, const char*> later[] = {{prom::BShowProduction, "B-Shows"},
                                                       {prom::BigShowProduction, "Big Shows"}};
  for (const auto& [f, name] : later)
    if (Val(At(g.promotions, *r + f)) > Val(highest)) highest = At(g.promotions, *r + f), shows = name;
  // Five per cent of the balance must cover one show at the highest level.
  const auto carried = [&g](int level) { return level == 1 || g.balance * 5 >= ProductionCost(Str(level)) * 100; };
  // The test uses whole numbers: a level passes when 5 x balance >= 100 x cost. Example: a cost of
  // 5,000 needs a balance of at least 100,000.
  if (highest == "1" || g.balance * 5 >= ProductionCost(highest) * 100) return std::nullopt;
  // Say which level is too dear and how far the funds reach, so the player knows what to lower.
  int allowed = 1;
  while (allowed < kProductionLevels && carried(allowed + 1)) ++allowed;
  return "The Board of Directors has refused to allow the Production Values you have chosen, with the funds we "
         "currently have.\r\n\r\nYour " + std::string(shows) + " are at " + ProductionLevelEntry(static_cast<int>(IntVal(highest))) +
         "; with a balance of $" + Thousands(static_cast<double>(g.balance)) +
         " the board allows up to " + ProductionLevelEntry(allowed) + " (a show may cost five per cent of the balance).";
}

}  // namespace tb
