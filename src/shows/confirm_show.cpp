/*
 * Plays a booked show: ConfirmShow runs a fixed list of named steps in order over a shared
 * ShowStepContext. Each step reads and writes the Game, mostly the per-show figures in g.run and
 * the show context. The order carries the data: match stats give the card totals, and those give
 * the drawing power. The drawing power feeds the player promotion's crowd, TV and pay-per-view
 * figures, which in turn feed the records, the top ten and the money news item, before winners,
 * commentary, morale and ratings. The free functions at the end turn levels and figures into money
 * and ratings for the steps. A late step marks the run confirmed, so CanConfirmShow refuses to
 * play the same show again.
 */
#include "shows/confirm_show.h"

#include <cmath>
#include <optional>

#include "data/card.h"
#include "data/game.h"
#include "data/maindata.h"
#include "data/news.h"
#include "data/promotion.h"
#include "data/show_run.h"
#include "match/battle_royal.h"
#include "match/finishes.h"
#include "match/match_stats.h"
#include "match/morale.h"
#include "match/winners.h"
#include "shows/after_show.h"
#include "shows/big_shows.h"
#include "shows/show_intro.h"
#include "shows/special_venues.h"
#include "world/big_events.h"

namespace tb {

namespace {

// Field f of the promotion record that starts at b.
const std::string& Prom(const Game& g, std::size_t b, std::size_t f) { return At(g.promotions, b + f); }

void ChangeBalance(Game& g, long long amount) { g.balance += amount; }

// House shows and any other value count as not televised.
bool Televised(const ShowContext& s) { return s.televised == "TV" || s.televised == "PPV"; }
// Rounds toward negative infinity, so -2.5 becomes -3.
long long Floor(double x) { return static_cast<long long>(std::floor(x)); }
// Text stored beside a record: the show's name with its full date in brackets.
std::string Details(const Game& g) { return g.show.nextshowname + " (" + g.fulldate + ")"; }

// A highest record is beaten by a greater figure; +2 promoter rating unless it was never set.
void HighRecord(Game& g, std::size_t value, std::size_t details, double figure, const std::string& text) {
  // Equal figures keep the old record. The value is compared as a number but stored as the
  // caller's text.
  if (!(figure > Val(MdEntry(g, value)))) return;
  if (MdEntry(g, value) != "0") {
    g.show.TotalPromRatingChange += 2;
    g.show.TotalParts.records += 2;
  }
  MdEntry(g, value) = text;
  MdEntry(g, details) = Details(g);
}
// A lowest record is beaten by a smaller figure, and taken by any figure while none is kept.
void LowRecord(Game& g, std::size_t value, std::size_t details, double figure, const std::string& text) {
  const std::string& d = MdEntry(g, details);
  // With a stored value of 800, a figure of 900 keeps the old record unless the details are empty
  // or read "No Record Yet".
  if (!(Val(MdEntry(g, value)) > figure) && !d.empty() && d != "No Record Yet") return;
  MdEntry(g, value) = text;
  MdEntry(g, details) = Details(g);
}

Email FrontOffice(const Game& g, std::string part1, std::string part2 = "") {
  Email mail;
  mail.FromText = "Front Office";
  mail.DateSent = g.fulldate;
  mail.SubjectText = "Venue Size";
  mail.MsgPart1 = std::move(part1);
  mail.MsgPart2 = std::move(part2);
  return mail;
}

// ---- Steps ----------------------------------------------------------------------------------------

void StartValues(ShowStepContext& c) {
  Game& g = c.g;
  // Resets the days since the last show and the show's running rating, momentum and part totals
  // before any step adds to them.
  MdEntry(g, md::DaysSinceShow) = "0";
  g.show.TotalPromRatingChange = 0;
  g.show.TotalMomentumChange = 0;
  g.show.TotalParts = {};
  // Per-match check lists are sized to the match count kept within 5 to 10; the first match starts
  // with its int check set to "Y".
  const int n = Clamp(g.show.numofmatches, 5, 10);
  ShowRun& r = g.run;
  // Replacing the whole run drops every figure left from the previous show.
  r = ShowRun{};
  r.titlechecks.assign(static_cast<std::size_t>(n), "N");
  r.intchecks.assign(static_cast<std::size_t>(n), "N");
  r.intchecks[0] = "Y";
}

void BrandNames(ShowStepContext& c) {
  const ShowContext& s = c.g.show;
  ShowRun& r = c.g.run;
  // Both names stay "N/A" unless the roster is split and the brand is "Brand 1" or "Brand 2".
  r.ShowBrandName = r.OtherBrandName = "N/A";
  if (s.rostersplit != "Yes") return;
  if (s.brand == "Brand 1") r.ShowBrandName = s.nameofbrand1, r.OtherBrandName = s.nameofbrand2;
  else if (s.brand == "Brand 2") r.ShowBrandName = s.nameofbrand2, r.OtherBrandName = s.nameofbrand1;
}

void Costs(ShowStepContext& c) {
  Game& g = c.g;
  ShowRun& r = g.run;
  // Costs leave the balance before any income arrives. The promotion cost applies to Big Shows
  // only and is priced by federation size and the stored promotion level.
  r.ProductionCosts = ProductionCost(g.show.prodvalue);
  ChangeBalance(g, -r.ProductionCosts);
  if (g.show.nextshowtype == kBigShow) {
    r.BigShowPromotionCost = AdvertisingCost(g.show.sizeoffed, MdEntry(g, md::NextBigShowPromotion));
    ChangeBalance(g, -r.BigShowPromotionCost);
  }
  r.VenueHire = IntVal(g.show.hirecost);
  ChangeBalance(g, -r.VenueHire);
}

void AbsentFigures(ShowStepContext& c) {
  Game& g = c.g;
  ShowContext& s = g.show;
  for (std::size_t i = 0; i < g.roster.size(); ++i) {
    const std::string& name = g.roster.names[i];
    // An empty or unreadable count is fit, as the day's count-down reads it.
    if (!(Val(At(g.roster.injury, i)) > 0)) continue;
    // An injured worker loses the power figure roles and the talk show host role; losing the host
    // also sets the talk show segment to "NA".
    if (!s.powerfigure1.empty() && s.powerfigure1 == name) s.powerfigure1.clear();
    if (!s.powerfigure2.empty() && s.powerfigure2 == name) s.powerfigure2.clear();
    if (!s.hostoftalkshow.empty() && s.hostoftalkshow == name) {
      s.talkshowsegment = "NA";
      s.hostoftalkshow.clear();
    }
  }
}

// The totals feed DrawingPower in the next step, so matchstats must run first.
void MatchStats(ShowStepContext& c) { c.g.run.totals = matchstats(c.g, c.rng); }

void DrawingPowerStep(ShowStepContext& c) { c.g.run.drawingPower = DrawingPower(c.g); }

// -- Figures of the player's promotion (one step with its parts in order) --

void TvTargets(Game& g, std::size_t p, long long R) {
  // Only a national deal on a TV show moves the counters. Before 2014 the compared figure is
  // raised by a tenth, so R 1000 compares as 1100. Each level's hit counter goes up above its
  // target, down below it, and stays the same on a tie.
  if (Prom(g, p, prom::TVDeal) == "National" && g.show.televised == "TV") {
    const bool before2014 = IntVal(g.date.year) < 2014;
    const double S = before2014 ? R + R / 10.0 : static_cast<double>(R);
    for (auto [target, count] : {std::pair{md::ViewersTargetLevel5, md::TVTargetHitsLevel5},
                                 std::pair{md::ViewersTargetLevel6, md::TVTargetHitsLevel6}}) {
      const double T = Val(MdEntry(g, target));
      if (S > T) MdEntry(g, count) = Str(IntVal(MdEntry(g, count)) + 1);
      else if (S < T) MdEntry(g, count) = Str(IntVal(MdEntry(g, count)) - 1);
    }
  }
  // Counters are floored at zero on every call, whatever the deal.
  for (std::size_t count : {md::TVTargetHitsLevel5, md::TVTargetHitsLevel6})
    if (Val(MdEntry(g, count)) < 0) MdEntry(g, count) = "0";
}

void WeeklySlots(Game& g, std::size_t p, bool figureMode) {
  const std::string& type = g.show.nextshowtype;
  std::size_t first = 0;
  // Primary shows use slots 1 and 2 and secondary shows slots 3 and 4; other show types touch no
  // slot.
  if (type == kPrimaryShow) first = 1;
  else if (type == kSecondaryShow) first = 3;
  else return;
  ShowRun& r = g.run;
  for (std::size_t k = first; k < first + 2; ++k) {
    // A slot counts only on its own day and when it has a name.
    if (Prom(g, p, prom::SlotDay(k)) != g.date.day || Prom(g, p, prom::SlotName(k)).empty()) continue;
    std::string tv;
    if (figureMode) {
      const double V = Val(Prom(g, p, prom::SlotViewers(k)));
      // R is the slot's viewers scaled by the drawing power percent: 2000000 viewers at D 75 give
      // 1500000. Only slots 1 and 2 move the TV targets. With two matching slots, the second one's
      // figures remain in the run.
      const long long R = Floor(V * (r.drawingPower / 100));
      if (k <= 2) TvTargets(g, p, R);
      tv = SlotTvFigure(V, r.drawingPower, IntVal(g.date.year), g.show.televised, Prom(g, p, prom::TVDeal));
      r.ShowTvFigure = tv;
      r.tvFigureComputed = true;
      r.weeklyPpvRaw = R;
    }
    // Outside figure mode the slot's last TV figure is written empty.
    MdEntry(g, md::WeeklySlotLastTv(k)) = tv;
    MdEntry(g, md::WeeklySlotLastDate(k)) = g.fulldate;
    // Attendance is capped at the capacity before it is stored, and the cap stays in the show
    // context.
    if (Val(g.show.capacity) <= Val(g.show.attendence)) g.show.attendence = g.show.capacity;
    MdEntry(g, md::WeeklySlotLastAttendance(k)) = g.show.attendence;
  }
}

void BigShowAttendance(Game& g, std::size_t p) {
  ShowContext& s = g.show;
  // The base crowd is scaled by drawing power, and a PPV adds a fifth: 10000 at D 80 gives 8000,
  // then 9600.
  long long A = Floor(Val(Prom(g, p, prom::BigShowAttendance)) * (g.run.drawingPower / 100));
  if (s.televised == "PPV") A = Floor(static_cast<double>(A) * 1.2);
  s.attendence = Str(A);

  const std::string& own = MdEntry(g, md::OwnPromotion);
  // Each qualifying big event whose bonus flag is still "N" multiplies the crowd by its attendance
  // factor.
  if (own == kBigEventPromotion && Val(Prom(g, p, prom::BigShowAttendance)) <= kBigEventBaseLimit) {
    for (std::size_t e = 0; e < BigEvents().size(); ++e) {
      const BigEvent& ev = BigEvents()[e];
      if (QualifiesForBigEvent(s.nextshowname, ev) && MdEntry(g, md::BigEventBonus1Used + e) == "N")
        s.attendence = Str(Floor(Val(s.attendence) * ev.attendanceFactor));
    }
  }
  // The special events held in their real venue draw their real crowd.
  static constexpr const char* kDatedCrowd[] = {"51984", "13319"};
  const auto& events = SpecialEvents();
  // Only the first two special events are checked, and each must match the show name, the
  // promotion and every date field. A match replaces the crowd outright, and the first event also
  // sends a mail from the owner.
  for (std::size_t e = 0; e < events.size() && e < 2; ++e) {
    const SpecialEvent& ev = events[e];
    if (s.nextshowname != ev.showName || own != ev.promotion || g.date.year != ev.year || g.date.number != ev.number ||
        g.date.month != ev.month || g.date.day != ev.day)
      continue;
    s.attendence = kDatedCrowd[e];
    if (e == 0) {
      Email mail;
      mail.FromText = "Owner";
      mail.DateSent = g.fulldate;
      mail.SubjectText = "Kingsmere";
      mail.MsgPart1 = "I'm still on a high from the show, I think it will go down as one of the best nights we have ever had.";
      mail.MsgPart2 = "There was a scary moment backstage while I was eating some fish and chips and started to choke on a bone!";
      mail.MsgPart3 = "For a second there I feared for my life, but thankfully I survived the ordeal.";
      CreateEmail(g, mail);
    }
  }
  // Kept before VenueFeedback caps attendance at the capacity, so the sell-out test sees the full
  // demand.
  g.run.UncappedAttendance = s.attendence;
}

void BigShowFigures(Game& g, std::size_t p) {
  ShowRun& r = g.run;
  MdEntry(g, md::LastBigShowName) = g.show.nextshowname;
  // Without a PPV deal the last big show's buys and revenue are blanked, which sends DetailsNews
  // to its layout without a PPV line.
  if (Prom(g, p, prom::PPVDeal) == "No") {
    MdEntry(g, md::LastBigShowPpvBuys) = "";
    MdEntry(g, md::LastBigShowPpvRevenue) = "";
    return;
  }
  // The buy figure is D percent of the promotion's PPV buys, divided by 100 and rounded to three
  // decimals: D 80 and buys 50 give 0.4.
  double figure = Val(ThreeDecimals(r.drawingPower / 100 * Val(Prom(g, p, prom::PPVBuys)) / 100));
  std::string text = ThreeDecimals(figure);
  const std::string& own = MdEntry(g, md::OwnPromotion);
  if (own == kBigEventPromotion && Val(Prom(g, p, prom::BigShowAttendance)) <= kBigEventBaseLimit) {
    // A qualifying event with an unused bonus multiplies the figure and is marked used, so each
    // bonus applies to one show only.
    for (std::size_t e = 0; e < BigEvents().size(); ++e) {
      const BigEvent& ev = BigEvents()[e];
      if (!QualifiesForBigEvent(g.show.nextshowname, ev) || MdEntry(g, md::BigEventBonus1Used + e) != "N") continue;
      figure *= ev.ppvFactor;
      text = StrNum(figure);
      MdEntry(g, md::BigEventBonus1Used + e) = "Y";
    }
  }
  r.ShowTvFigure = text;
  r.tvFigureComputed = true;
  // Buys are the figure times 345000, so 0.4 gives 138000. Revenue is buys times the level's
  // price, so level "3" at 6 gives 828000. Both the high and the low buy records are offered the
  // count.
  const PpvTakings ppv = BigShowPpvOf(Prom(g, p, prom::Level), figure);
  const double buys = ppv.buys;
  MdEntry(g, md::LastBigShowPpvBuys) = Str(Floor(buys));
  r.PpvGross = ppv.revenue;
  ChangeBalance(g, ppv.revenue);
  MdEntry(g, md::LastBigShowPpvRevenue) = MoneyText(static_cast<double>(ppv.revenue));
  HighRecord(g, md::RecordHighPpvBuys, md::RecordHighPpvBuysDetails, buys, StrNum(buys));
  LowRecord(g, md::RecordLowPpvBuys, md::RecordLowPpvBuysDetails, buys, StrNum(buys));
}

void VenueFeedback(Game& g) {
  ShowContext& s = g.show;
  ShowRun& r = g.run;
  const bool big = s.nextshowtype == kBigShow;
  // Attendance is kept for a house show that is not a Big Show; a Big Show resets its own day
  // counter.
  if (s.televised == "House" && !big) MdEntry(g, md::LastHouseShowAttendance) = s.attendence;
  if (big) MdEntry(g, md::DaysSinceBigShow) = "0";

  // Sell-out. A venue without seats sells nothing out and fills no percentage.
  const double capacity = Val(s.capacity);
  const double demand = Val(r.UncappedAttendance);
  // Sold out when demand reaches the capacity; a capacity equal to the show's HighestCapacity
  // never counts as sold out.
  const bool soldOut = capacity > 0 && capacity <= demand && capacity != static_cast<double>(g.show.HighestCapacity);
  if (!soldOut) {
    s.soldout = "No";
    r.introAttendance = Thousands(Val(s.attendence));
  } else {
    // Capacity 3000 against demand 10000 gives 30 percent and costs 2 rating; below 35 percent a
    // front-office letter is also filed. The stored attendance then becomes the capacity.
    r.CapacityPercentOfDemand = static_cast<int>(Floor(capacity / demand * 100));
    const int pc = r.CapacityPercentOfDemand;
    const int small = pc >= 35 ? 0 : pc >= 30 ? 2 : pc >= 25 ? 3 : pc >= 20 ? 4 : pc >= 15 ? 5 : 6;
    s.TotalPromRatingChange -= small;
    s.TotalParts.smallVenue -= small;
    if (pc < 35)
      FileInboxRecord(g, FrontOffice(g, "The venue you booked for " + s.nextshowname +
                                            " was too small, and lost us potential ticket sales."));
    s.soldout = "Yes";
    r.introAttendance = Thousands(capacity) + " (Sell-Out)";
    s.attendence = s.capacity;
  }
  // Share of seats filled, and 0 for a venue without seats.
  r.AttendancePercent = capacity > 0 ? static_cast<int>(Floor(Val(s.attendence) / capacity * 100)) : 0;
  if (big) MdEntry(g, md::LastBigShowAttendance) = s.attendence;

  const int p = r.AttendancePercent;
  const bool tv = Televised(s);
  const bool topShow = s.nextshowtype == kPrimaryShow || big;
  // Venues over 1000 seats that are at most 60 percent full lose rating by band: 51-60, 41-50,
  // 31-40, and 30 or less. A televised primary show at 45 percent loses 4. A show type found in no
  // table loses nothing.
  if (capacity > 1000 && p <= 60) {
    const int band = p > 50 ? 0 : p > 40 ? 1 : p > 30 ? 2 : 3;
    static constexpr int kTvTop[] = {2, 4, 6, 8}, kTvB[] = {1, 2, 3, 4}, kHouseTop[] = {1, 2, 3, 4}, kHouseOther[] = {1, 1, 2, 2};
    const int* table = nullptr;
    if (tv && topShow) table = kTvTop;
    else if (tv && s.nextshowtype == kSecondaryShow) table = kTvB;
    else if (!tv && topShow) table = kHouseTop;
    else if (!tv && (s.nextshowtype == kSecondaryShow || s.nextshowtype == kHouseShow)) table = kHouseOther;
    if (table) {
      s.TotalPromRatingChange -= table[band];
      s.TotalParts.emptySeatsRating -= table[band];
    }
  }
  // A venue over 2000 seats at 30 percent or less always files a letter. Televised primary and Big
  // Shows also lose 6 momentum, and the letter's second part is written only for televised shows.
  if (capacity > 2000 && p <= 30) {
    if (tv && topShow) {
      s.TotalMomentumChange -= 6;
      s.TotalParts.emptySeatsMomentum -= 6;
    }
    FileInboxRecord(g, FrontOffice(g, "The venue you booked for " + s.nextshowname + " was far too big.",
                                   tv ? "The number of empty seats looked very bad on " + s.televised + "." : ""));
  }
  r.introtext = CreateShowIntroText(g);
}

void Takings(Game& g, std::size_t p) {
  ShowContext& s = g.show;
  ShowRun& r = g.run;
  // Ticket and merchandise income go into the balance, and merchandise also goes into the month's
  // total.
  const ShowTakings t = TakingsOf(s.sizeoffed, s.nextshowtype == kBigShow, Televised(s), Val(Prom(g, p, prom::Momentum)),
                                  Val(s.attendence));
  r.TicketSales = t.tickets;
  // A show in the promotion's own office parking lot sells no tickets but still sells merchandise.
  if (s.arenaname == MdEntry(g, md::OwnPromotion) + " Office Parking Lot") r.TicketSales = 0;
  ChangeBalance(g, r.TicketSales);
  r.MerchandiseSales = t.merchandise;
  ChangeBalance(g, r.MerchandiseSales);
  MdEntry(g, md::MonthMerchandise) = Str(IntVal(MdEntry(g, md::MonthMerchandise)) + r.MerchandiseSales);
}

void PlayerFigures(ShowStepContext& c) {
  Game& g = c.g;
  const auto found = PlayerRecord(g);
  // Without a player promotion record, no crowd, takings or PPV money is figured for the show.
  if (!found) return;
  const std::size_t p = *found;
  ShowContext& s = g.show;
  ShowRun& r = g.run;
  const double D = r.drawingPower;
  const bool big = s.nextshowtype == kBigShow;

  // 8.1 The crowd of a show that is not a Big Show.
  if (!big) {
    long long A;
    // House shows use the house crowd and televised ones the TV crowd. A secondary show is scaled
    // again by its percent: 5000 at D 80 and 50 percent gives 2000.
    if (!Televised(s)) {
      A = Floor(Val(Prom(g, p, prom::HouseAttendance)) * (D / 100));
    } else {
      A = Floor(Val(Prom(g, p, prom::TVAttendance)) * (D / 100));
      if (s.nextshowtype == kSecondaryShow) A = Floor(static_cast<double>(A) * (Val(Prom(g, p, prom::BShowPercent)) / 100));
    }
    s.attendence = Str(A);
    r.UncappedAttendance = s.attendence;
  }
  // 8.2-8.3 The weekly slots and a weekly pay-per-view show's money.
  const bool figureMode = Televised(s) && !big && s.sizeoffed >= 4;
  WeeklySlots(g, p, figureMode);
  if (figureMode && s.televised == "PPV") {
    const std::string& level = Prom(g, p, prom::Level);
    // A weekly PPV earns the slot's R times 7, 9 or 12 for levels 4, 5 and 6, and nothing at other
    // levels.
    const long long mult = level == "4" ? 7 : level == "5" ? 9 : level == "6" ? 12 : 0;
    r.PpvGross = r.weeklyPpvRaw * mult;
    ChangeBalance(g, r.PpvGross);
  }
  // 8.4-8.5 A Big Show's crowd, bonuses and pay-per-view.
  if (big) {
    // Crowd before figures: BigShowFigures sets to "Y" the big event flags that BigShowAttendance
    // still needs at "N".
    BigShowAttendance(g, p);
    BigShowFigures(g, p);
  }
  // 8.6 Sell-out and the venue's size; 8.7 the intro text is written with the intro screen.
  VenueFeedback(g);
  // 8.8 The door and the merchandise stand.
  Takings(g, p);
}

void Records(ShowStepContext& c) {
  Game& g = c.g;
  const ShowRun& r = g.run;
  const double att = Val(g.show.attendence);
  // Attendance records are offered every show, using the attendance as PlayerFigures left it.
  HighRecord(g, md::RecordHighAttendance, md::RecordHighAttendanceDetails, att, g.show.attendence);
  LowRecord(g, md::RecordLowAttendance, md::RecordLowAttendanceDetails, att, g.show.attendence);
  // Only a figure this show computed can set a TV record.
  if (g.show.televised != "TV" || !r.tvFigureComputed || r.ShowTvFigure.empty()) return;
  const double tv = Val(r.ShowTvFigure);
  HighRecord(g, md::RecordHighTv, md::RecordHighTvDetails, tv, r.ShowTvFigure);
  // A zero TV figure never becomes the lowest record.
  if (tv != 0) {
    // The lowest TV record has no "none yet" marker of its own: only a smaller figure takes it.
    const std::string& value = MdEntry(g, md::RecordLowTv);
    if (Val(value) > tv) {
      MdEntry(g, md::RecordLowTv) = r.ShowTvFigure;
      MdEntry(g, md::RecordLowTvDetails) = Details(g);
    }
  }
}

void WeeklyTopTen(ShowStepContext& c) {
  Game& g = c.g;
  const ShowContext& s = g.show;
  const std::string label = s.nextshowname + " (" + g.date.day + ", " + MdEntry(g, md::OwnPromotion) + ")";
  // Three entries are appended per show: the kind, the label and the figure. Federations below
  // size 4 list attendance; larger ones list only TV shows, with an empty figure when none was
  // computed.
  if (s.sizeoffed < 4) {
    for (const std::string& e : {std::string("Attendance"), label, s.attendence}) g.weeklytop10.push_back(e);
  } else if (s.televised == "TV") {
    for (const std::string& e : {std::string("TV Rating"), label, g.run.tvFigureComputed ? g.run.ShowTvFigure : std::string()})
      g.weeklytop10.push_back(e);
  }
}

void DetailsNews(ShowStepContext& c) {
  Game& g = c.g;
  const ShowContext& s = g.show;
  ShowRun& r = g.run;
  // Income minus the three costs; the promotion cost is zero outside Big Shows because StartValues
  // reset the run.
  r.NetProfitLoss = r.TicketSales + r.MerchandiseSales + r.PpvGross - r.VenueHire - r.BigShowPromotionCost - r.ProductionCosts;
  const auto F = [](double x) { return Thousands(x); };
  const std::string tickets = "Ticket Sales: $" + F(static_cast<double>(r.TicketSales));
  const std::string merch = "Merchandise Sales: $" + F(static_cast<double>(r.MerchandiseSales));
  const std::string hire = "Venue Hire: $" + F(static_cast<double>(r.VenueHire));
  const std::string prod = "Production Costs: $" + F(static_cast<double>(r.ProductionCosts));
  const std::string promo = "Big Show Promotion: $" + F(static_cast<double>(r.BigShowPromotionCost));
  const std::string net = "Net Profit/Loss: $" + F(static_cast<double>(r.NetProfitLoss)) + (r.NetProfitLoss >= 0 ? " (PROFIT)" : " (LOSS)");
  const bool big = s.nextshowtype == kBigShow;
  const bool high = s.sizeoffed >= 4;

  // The layout follows the show: a Big Show with PPV buys, a weekly TV show with a figure, a
  // weekly PPV, another Big Show, or a plain show. Empty strings are blank lines.
  std::vector<std::string> lines;
  if (big && !MdEntry(g, md::LastBigShowPpvBuys).empty()) {
    // The buy count shown is rebuilt from ShowTvFigure, which BigShowFigures set to the buy
    // figure.
    const std::string ppv = "PPV Gross: $" + F(static_cast<double>(r.PpvGross)) + " (" + F(Val(r.ShowTvFigure) * 345000) + " buys)";
    lines = {ppv, tickets, merch, hire, prod, promo, "", net};
  } else if (s.televised == "TV" && !big && high && !r.ShowTvFigure.empty()) {
    std::string tv;
    // From 2014 the figure is a viewer count; earlier it is a rating, given a leading zero when it
    // starts with a decimal point, so ".8" shows as "0.8".
    if (IntVal(g.date.year) >= 2014) tv = "Viewership: " + ViewersText(Val(r.ShowTvFigure));
    else tv = "TV Rating: " + (r.ShowTvFigure.front() == '.' ? "0" + r.ShowTvFigure : r.ShowTvFigure);
    lines = {tv, tickets, merch, hire, prod, "", net};
  } else if (s.televised == "PPV" && !big && high) {
    const std::string ppv = "PPV Gross: $" + F(static_cast<double>(r.PpvGross)) + " (" + F(static_cast<double>(r.weeklyPpvRaw)) + " buys)";
    lines = {ppv, tickets, merch, hire, prod, "", net};
  } else if (big) {
    lines = {tickets, merch, hire, prod, promo, "", net};
  } else {
    lines = {tickets, merch, hire, prod, net};
  }
  NewsItem item;
  item.Header = s.nextshowname + " Details";
  for (std::size_t i = 0; i < lines.size(); ++i) item.TextLine[i] = lines[i];
  AddToNewsList(g, item);
}

void Winners(ShowStepContext& c) { choosewinner(c.g, c.rng); }

// "OK"; the battle royal run that follows names its details in place of it.
void ResultsButton(ShowStepContext& c) { SetResultsOk(c.g); }

void OpeningCommentary(ShowStepContext& c) {
  // Earlier commentary is cleared before the opening is generated.
  c.g.commentary.clear();
  CreateOpeningCommentary(c.g, c.rng);
}

void FirstFinish(ShowStepContext& c) {
  c.g.show.thismatchnum = 1;
  createending(c.g, c.rng, c.data);
}

void CareerCounters(ShowStepContext& c) {
  Game& g = c.g;
  // Shows and matches booked are added to unless the counter reads "Unknown", which is left as it
  // is.
  for (auto [pos, add] : {std::pair{md::ShowsBooked, 1}, std::pair{md::MatchesBooked, g.show.numofmatches}}) {
    std::string& v = MdEntry(g, pos);
    if (v != "Unknown") v = Str(IntVal(v) + add);
  }
}

void HighlightsHeading(ShowStepContext& c) { c.g.run.highlightsHeading = c.g.show.nextshowname; }

void EndOfShow(ShowStepContext& c) {
  Game& g = c.g;
  // Setting confirmed makes CanConfirmShow false, so the show cannot be played twice.
  if (g.show.nextshowtype == kBigShow) ClearHeldBigShow(g);
  SetEndOfDayState(g.maindata);
  g.run.confirmed = true;
}

// The first show's venue and attendance, kept while it is the first (its date and first result
// follow with the results); a played show is an unsaved change either way.
void FirstShowRecord(ShowStepContext& c) {
  Game& g = c.g;
  if (At(g.maindata, md::FirstShowPending) == "N") {
    Set(g.maindata, md::FirstShowVenue, g.show.livefrom);
    Set(g.maindata, md::FirstShowAttendance, g.show.attendence);
  }
  CountUnsavedChange(g);
}

std::vector<ShowStep> BuildSteps() {
  // The order is the data flow, and moving a step ahead of the ones that fill its inputs changes
  // the figures. The "entry" step has no run function, so ConfirmShow traces its name and runs
  // nothing.
  return {
      {"entry"},  // the button greys itself from the card's state
      {"startvalues", StartValues},
      {"brandnames", BrandNames},
      {"costs", Costs},
      {"absentfigures", AbsentFigures},
      {"matchstats", MatchStats},
      {"drawingpower", DrawingPowerStep},
      {"playerfigures", PlayerFigures},
      {"records", Records},
      {"weeklytop10", WeeklyTopTen},
      {"detailsnews", DetailsNews},
      {"choosewinner", Winners},
      {"resultsbutton", ResultsButton},
      {"createbattleroyal", [](ShowStepContext& c) { RunBattleRoyals(c.g, c.rng); }},
      {"CreateOpeningCommentary", OpeningCommentary},
      {"createending", FirstFinish},
      {"careercounters", CareerCounters},
      {"highlightsheading", HighlightsHeading},
      {"moralewinlose", [](ShowStepContext& c) { moralewinlose(c.g); }},
      {"offcardmorale", [](ShowStepContext& c) { offcardmorale(c.g, c.rng); }},
      {"showrating", [](ShowStepContext& c) { showrating(c.g); }},
      {"promotionstanding", [](ShowStepContext& c) { promotionstanding(c.g); }},
      {"fanfeedback", [](ShowStepContext& c) { fanfeedback(c.g); }},
      {"endofshow", EndOfShow},
      {"firstshowrecord", FirstShowRecord},
  };
}

}  // namespace

const std::vector<ShowStep>& ConfirmShowSteps() {
  // Built once on first use and shared by every later call.
  static const std::vector<ShowStep> steps = BuildSteps();
  return steps;
}

bool CanConfirmShow(const Game& g) {
  const int n = g.show.numofmatches;
  // Refused after a run, for fewer than 5 or more than kMatchCount matches, or while the card is
  // incomplete.
  return !g.run.confirmed && n >= 5 && n <= card::kMatchCount && CardComplete(g);
}

std::string EliminationsHeading(const Game& g) { return BattleRoyalDetailsCaption(g); }

ConfirmShowOutcome ConfirmShow(Game& g, Rng& rng, std::vector<std::string>* trace, const fs::path& data) {
  ConfirmShowOutcome out;
  // A refused call returns the default outcome with played false and runs no step.
  if (!CanConfirmShow(g)) return out;
  out.played = true;
  // The heading is read before any step changes the game, and a non-empty heading means battle
  // royals are on the card.
  out.eliminationsHeading = EliminationsHeading(g);
  out.battleRoyals = !out.eliminationsHeading.empty();
  ShowStepContext ctx{g, rng, data};
  for (const ShowStep& step : ConfirmShowSteps()) {
    // Every step's name is traced, including steps with nothing to run.
    if (trace) trace->push_back(step.name);
    if (step.run) step.run(ctx);
  }
  return out;
}

// ---- Figures -------------------------------------------------------------------------------------

ShowTakings TakingsOf(long long L, bool bigShow, bool televised, double momentum, double att) {
  // Ticket price rises with the federation size L: at L 3 a Big Show charges 35, a televised show
  // 25 and a house show 20. Merchandise is momentum percent times 2L per head, so L 3, momentum 50
  // and 1000 fans give 3000. Any crowd earns at least 10, and an L outside 1 to 6 earns only that
  // minimum.
  const long long price = bigShow ? 5 * (L + 4) : televised ? 5 * (L + 2) : 5 * (L + 1);
  ShowTakings t;
  t.tickets = Floor(static_cast<double>(price) * att);
  const double k = (L >= 1 && L <= 6) ? 2.0 * static_cast<double>(L) : 0;
  t.merchandise = Floor(momentum / 100 * k * att);
  if (t.merchandise < 10 && att > 0) t.merchandise = 10;
  return t;
}

PpvTakings BigShowPpvOf(const std::string& level, double figure) {
  static constexpr int kPrice[] = {2, 4, 6, 8, 12, 15};
  const long long L = IntVal(level);
  // Only the single-character levels "1" to "6" have a price; any other level earns no revenue,
  // though the buys are still counted.
  const int price = (level.size() == 1 && L >= 1 && L <= 6) ? kPrice[L - 1] : 0;
  PpvTakings t;
  t.buys = figure * 345000;
  t.revenue = Floor(t.buys * price);
  return t;
}

long long ProductionCost(const std::string& prodvalue) {
  static constexpr long long kCost[] = {500,    1000,   2500,   5000,   7500,   10000,  15000,
                                        25000,  50000,  75000,  100000, 150000, 200000, 250000,
                                        350000, 500000, 650000, 800000, 1000000, 1250000};
  // Only the exact text "1" to "20" is priced; anything else costs 0.
  for (int v = 1; v <= 20; ++v)
    if (prodvalue == Str(v)) return kCost[v - 1];
  return 0;
}

long long AdvertisingCost(int level, const std::string& advertising) {
  static constexpr long long kCost[6][3] = {{2500, 5000, 10000},   {5000, 10000, 20000},   {10000, 20000, 40000},
                                            {25000, 50000, 100000}, {50000, 100000, 200000}, {100000, 250000, 500000}};
  // Sizes outside 1 to 6 and advertising levels other than "1" to "3" cost nothing.
  if (level < 1 || level > 6) return 0;
  for (int a = 1; a <= 3; ++a)
    if (advertising == Str(a)) return kCost[level - 1][a - 1];
  return 0;
}

ShowClass ClassOfShow(const std::string& type, int level) {
  // A house show is class A at level 1 and class B above it; unknown types are None and draw
  // nothing.
  if (type == kPrimaryShow || (type == kHouseShow && level == 1)) return ShowClass::A;
  if (type == kSecondaryShow || (type == kHouseShow && level >= 2)) return ShowClass::B;
  if (type == kBigShow) return ShowClass::Big;
  return ShowClass::None;
}

double DrawingPower(const Game& g) {
  const CardTotals& t = g.run.totals;
  const ShowClass cls = ClassOfShow(g.show.nextshowtype, g.show.sizeoffed);
  if (cls == ShowClass::None) return 0;
  // A match count of zero or less is treated as one, so the averages never divide by zero.
  const double n = g.show.numofmatches > 0 ? g.show.numofmatches : 1;
  const double P = t.TotalMatchAvgPop / n, S = t.TotalStipDraw / n;
  const int pick = cls == ShowClass::A ? 0 : cls == ShowClass::B ? 1 : 2;
  static constexpr double kCard[] = {39, 49, 34}, kStip[] = {34, 29, 39}, kNoTitle[] = {8, 12, 5};
  // The card part is the average pop over the promotion's minimum draw plus the class offset, kept
  // within 0 to 29. The stipulation part is the average stipulation draw over the class threshold,
  // kept within 0 to 26.
  double D = Clamp(P - t.PromMinDraw + kCard[pick], 0.0, 29.0) + Clamp(S - kStip[pick], 0.0, 26.0);
  if (t.TitleMatchCount != 0) {
    const double T = t.TotalTitleValue / t.TitleMatchCount;
    // Title matches add by their average value: below 50 adds nothing, 62 adds 9, and 90 or more
    // adds the cap of 15. A card without title matches gets the class's fixed amount instead.
    D += T >= 50 ? std::min(15.0, 7 + std::floor((T - 50) / 5)) : 0;
  } else {
    D += kNoTitle[pick];
  }
  const int H = t.TotalFeudHeat;
  // Feud heat adds by band, and negative heat adds nothing to classes A and B. For Big Shows, heat
  // up to 300 adds 4 and over 700 adds 13. Between those it adds 4 plus (H - 251) / 50 in whole
  // numbers, so 400 adds 6.
  if (cls == ShowClass::A) D += H < 0 ? 0 : H == 0 ? 8 : H <= 25 ? 9 : H <= 50 ? 10 : H <= 75 ? 11 : H <= 100 ? 12 : 13;
  else if (cls == ShowClass::B) D += H < 0 ? 0 : H == 0 ? 10 : H <= 25 ? 11 : H <= 50 ? 12 : 13;
  else D += H > 700 ? 13 : H <= 300 ? 4 : 4 + (H - 251) / 50;
  D += t.MainEventDrawBonus;
  if (cls == ShowClass::Big)
    D = D * 0.9 + std::floor(Val(At(g.maindata, md::NextBigShowPromotion)) * Val(At(g.maindata, md::NextBigShowDaysPromoted)) / 6.3);
  return D;
}

std::string SlotTvFigure(double V, double D, long long year, const std::string& televised, const std::string& deal) {
  // Regional and local TV deals give no figure.
  if (televised == "TV" && (deal == "Regional" || deal == "Local")) return "";
  const long long R = Floor(V * (D / 100));
  // From 2014 the figure is a viewer count: V times 10000 times D percent.
  if (year >= 2014) return Str(Floor(V * 10000 * (D / 100)));
  if (televised != "TV") return Str(R);
  // 1.1 x R hundredths, to one decimal, halves away from zero: in whole tenths to stay exact.
  const long long tenths = (R * 11 + (R >= 0 ? 50 : -50)) / 100;
  return OneDecimal(static_cast<double>(tenths) / 10);
}

}  // namespace tb
