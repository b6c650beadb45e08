#include "shows/show_day.h"

#include <array>

#include "data/calendar.h"
#include "data/card.h"
#include "data/maindata.h"
#include "data/promotion.h"
#include "people/indie_bookings.h"
#include "shows/big_shows.h"

namespace tb {

namespace {

constexpr const char* kNoLogo = "default2.jpg";

const std::string& Pr(const Game& g, std::size_t r, std::size_t field) { return At(g.promotions, r + field); }

// Interviewers by the show's brand: during a split each brand has its own.
void FillInterviewers(Game& g, std::size_t r) {
  ShowContext& s = g.show;
  if (s.brand == "All" || s.rostersplit != "Yes") {
    s.interviewer1 = Pr(g, r, prom::Interviewer1);
    s.interviewer2 = Pr(g, r, prom::Interviewer2);
  } else if (s.brand == "Brand 1") {
    s.interviewer1 = Pr(g, r, prom::Interviewer1);
    s.interviewer2 = "";
  } else if (s.brand == "Brand 2") {
    s.interviewer1 = Pr(g, r, prom::Interviewer2);
    s.interviewer2 = "";
  }
}

// Authority figures by split and brand, then their dispositions from the roster.
void FillAuthorityFigures(Game& g, std::size_t r) {
  ShowContext& s = g.show;
  std::size_t first = prom::Brand1PowerFigure1, second = prom::Brand1PowerFigure2;
  if (s.rostersplit == "Yes") {
    if (s.brand == "Brand 2") {
      first = prom::Brand2PowerFigure1;
      second = prom::Brand2PowerFigure2;
    } else if (s.brand == "All") {
      second = prom::Brand2PowerFigure1;  // each brand's first figure
    }
  }
  s.powerfigure1 = Pr(g, r, first);
  s.pf1title = Pr(g, r, first + 1);
  s.powerfigure2 = Pr(g, r, second);
  s.pf2title = Pr(g, r, second + 1);

  const Roster& ro = g.roster;
  for (std::size_t i = 0; i < ro.names.size(); ++i) {
    if (ro.names[i] == s.powerfigure1) s.pf1faceheel = At(ro.faceheel, i);
    if (ro.names[i] == s.powerfigure2) s.pf2faceheel = At(ro.faceheel, i);
  }
}

std::string LogoOrDefault(const std::string& logo) { return logo == "NA" ? kNoLogo : logo; }

}  // namespace

void ResetShowCard(Game& g) { ResetCard(g); }

void CopyPromotionFacts(Game& g, std::size_t r) {
  g.show.sizeoffed = static_cast<int>(IntVal(Pr(g, r, prom::Level)));
  g.show.rostersplit = Pr(g, r, prom::RosterSplit);
  g.show.nameofbrand1 = Pr(g, r, prom::Brand1Name);
  g.show.nameofbrand2 = Pr(g, r, prom::Brand2Name);
}

void FillWeeklyShowContext(Game& g, std::size_t r, std::size_t slot) {
  ShowContext& s = g.show;
  const bool aShow = prom::IsAShowSlotBase(slot);
  s.nextshowtype = aShow ? kPrimaryShow : kSecondaryShow;
  s.prodvalue = Pr(g, r, aShow ? prom::AShowProduction : prom::BShowProduction);
  s.nextshowname = Pr(g, r, slot + prom::slot::Name);
  s.imageforshow = LogoOrDefault(Pr(g, r, slot + prom::slot::Logo));
  s.brand = Pr(g, r, slot + prom::slot::Brand);
  s.televised = Pr(g, r, slot + prom::slot::Type);
  FillInterviewers(g, r);

  s.talkshowsegment = "NA";
  s.hostoftalkshow = "";
  if (aShow) {  // talk-show segments run on A-Shows only; segment 2 wins when both name the show
    if (Pr(g, r, prom::TalkShow1Show) == s.nextshowname) {
      s.talkshowsegment = Pr(g, r, prom::TalkShow1Segment);
      s.hostoftalkshow = Pr(g, r, prom::TalkShow1Host);
    }
    if (Pr(g, r, prom::TalkShow2Show) == s.nextshowname) {
      s.talkshowsegment = Pr(g, r, prom::TalkShow2Segment);
      s.hostoftalkshow = Pr(g, r, prom::TalkShow2Host);
    }
  }
  FillAuthorityFigures(g, r);
}

void FillHouseShowContext(Game& g, std::size_t r) {
  ShowContext& s = g.show;
  s.nextshowtype = kHouseShow;
  s.nextshowname = kHouseShow;
  s.imageforshow = kNoLogo;
  s.brand = "All";
  s.televised = "House";
  s.interviewer1 = s.interviewer2 = s.hostoftalkshow = "";
  s.powerfigure1 = s.pf1faceheel = s.pf1title = "";
  s.powerfigure2 = s.pf2faceheel = s.pf2title = "";
  s.talkshowsegment = "NA";

  s.prodvalue = HouseShowProductionOf(g, r);
}

void FillBigShowContext(Game& g, std::size_t r) {
  ShowContext& s = g.show;
  s.nextshowtype = kBigShow;
  s.nextshowname = Md(g, md::NextBigShowName);
  s.imageforshow = LogoOrDefault(Md(g, md::NextBigShowLogo));
  s.brand = Md(g, md::NextBigShowBrand);
  s.televised = Pr(g, r, prom::PPVDeal) == "Yes" ? "PPV" : "House";
  FillInterviewers(g, r);
  s.talkshowsegment = "NA";
  s.hostoftalkshow = "";
  FillAuthorityFigures(g, r);
  s.prodvalue = Pr(g, r, prom::BigShowProduction);
}

void ChooseTodaysShow(Game& g, std::size_t r) {
  ShowContext& s = g.show;
  s.posinpromslist = 0;

  // After the day's regular show was cancelled the day state names the Big Show as today's
  // only show: it is the day's remaining show, and the cancelled one is not picked again.
  if (!AnnouncedBigShowOn(g, g.fulldate).empty() && Md(g, md::TodayShow1) == Md(g, md::NextBigShowName) &&
      Md(g, md::TodayShow2).empty()) {
    FillBigShowContext(g, r);
    return;
  }

  for (std::size_t k = 1; k <= prom::kWeeklySlots; ++k) {
    const std::size_t slot = prom::SlotBase(k);
    if (Pr(g, r, slot + prom::slot::Day) == g.date.day && !Pr(g, r, slot + prom::slot::Name).empty())
      s.posinpromslist = static_cast<int>(slot);  // the last passing slot wins
  }
  if (s.posinpromslist != 0) FillWeeklyShowContext(g, r, static_cast<std::size_t>(s.posinpromslist));
  if (s.nextshowtype.empty() && !Md(g, md::TodayCalendarShow).empty()) FillHouseShowContext(g, r);
  // A Big Show the calendar named this morning but that no longer falls on today (cancelled
  // in the planner meanwhile) is not run.
  if (s.nextshowtype.empty() && !Md(g, md::TodayCalendarBigShow).empty() && !AnnouncedBigShowOn(g, g.fulldate).empty())
    FillBigShowContext(g, r);
}

AvailableCount CountAvailableWrestlers(const Game& g, std::string_view brand) {
  AvailableCount c;
  const Roster& ro = g.roster;
  const std::string& own = Md(g, md::OwnPromotion);
  for (std::size_t i = 0; i < ro.names.size(); ++i) {
    if (At(ro.promotion, i) != own || At(ro.retire, i) == "R" || At(ro.injury, i) != "0") continue;
    ++c.all;
    const std::string& b = At(ro.brand, i);
    if (b == brand || b == "All") ++c.brand;
  }
  // Every one-off booking for today is one more pair of hands, whatever the brand.
  int booked = 0;
  for (std::size_t i = 0; i + indy::kStride <= g.indydates.size(); i += indy::kStride)
    if (g.indydates[i + indy::Date] == g.fulldate) ++booked;
  c.all += booked;
  c.brand = brand == "All" ? c.all : c.brand + booked;
  return c;
}

void CancelledShowPenalty(Game& g, const CancelFlags& f, std::string_view shows) {
  const auto found = PlayerRecord(g);
  if (!found) return;
  const std::size_t r = *found;
  const std::string& level = Pr(g, r, prom::Level);
  const double count = Val(Md(g, md::CancelledShowCount));

  // Rating loss per cancelled kind, by level: house, A-Show, B-Show, Big Show (0 = none).
  struct Loss { const char* level; int house, primary, secondary, big; };
  static constexpr std::array<Loss, 6> kLosses = {{{"1", 4, 0, 0, 10},
                                                  {"2", 0, 12, 7, 12},
                                                  {"3", 0, 14, 8, 14},
                                                  {"4", 0, 16, 10, 16},
                                                  {"5", 0, 18, 12, 18},
                                                  {"6", 0, 20, 14, 20}}};
  long long loss = 0;
  for (const Loss& l : kLosses) {
    if (level != l.level) continue;
    int house = l.house;
    if (level == "1" && count >= 3) house = 8;  // repeated cancellations cost a small promotion more
    if (f.HouseShowCancelled) loss += house;
    if (f.PrimaryShowCancelled) loss += l.primary;
    if (f.SecondaryShowCancelled) loss += l.secondary;
    if (f.BigShowCancelled) loss += l.big;
  }
  const std::string cause = std::string(shows) + ": cancelled, not enough wrestlers";
  LowerPromoterRating(g, loss, cause);

  double momentum = Val(Pr(g, r, prom::Momentum));
  if (level == "1") {
    momentum -= count >= 4 ? 6 : 3;
  } else {
    const auto hitSlots = [&](std::size_t first, std::size_t last, int momentumLoss, int qualityLoss) {
      for (std::size_t k = first; k <= last; ++k) {
        if (Pr(g, r, prom::SlotDay(k)) != g.date.day) continue;
        momentum -= momentumLoss;
        Set(g.promotions, r + prom::SlotQuality(k), StrNum(Val(Pr(g, r, prom::SlotQuality(k))) - qualityLoss));
      }
    };
    if (f.PrimaryShowCancelled) hitSlots(1, 2, 8, 5);
    if (f.SecondaryShowCancelled) hitSlots(3, 4, 5, 4);
    if (f.BigShowCancelled && Md(g, md::NextBigShowDate) == g.fulldate) momentum -= 12;
  }
  if (momentum < 0) momentum = 0;
  SetMomentum(g, r, StrNum(momentum), cause);

  for (std::size_t k = 1; k <= prom::kWeeklySlots; ++k)
    if (Val(Pr(g, r, prom::SlotQuality(k))) < 1) Set(g.promotions, r + prom::SlotQuality(k), "1");
}

namespace {

enum class Verdict { Pass, Fallback, Cancel };

Verdict Check(const Game& g, int threshold, const std::string& brand) {
  const AvailableCount c = CountAvailableWrestlers(g, brand);
  if (brand == "All") return c.all >= threshold ? Verdict::Pass : Verdict::Cancel;
  if (c.brand >= threshold) return Verdict::Pass;
  return c.all < threshold ? Verdict::Cancel : Verdict::Fallback;
}

// The rating an All-Brand show costs, by kind.
void ChargeFallback(Game& g, const std::string& kind, const std::string& show) {
  int loss = 0;
  if (kind == kPrimaryShow) loss = 4;
  else if (kind == kSecondaryShow) loss = 2;
  else if (kind == kBigShow) loss = 6;
  LowerPromoterRating(g, loss, show + ": held with both brands, too few wrestlers on its own");
}

void SetFlag(CancelFlags& f, const std::string& kind) {
  if (kind == kPrimaryShow) f.PrimaryShowCancelled = true;
  else if (kind == kSecondaryShow) f.SecondaryShowCancelled = true;
  else if (kind == kHouseShow) f.HouseShowCancelled = true;
  else if (kind == kBigShow) f.BigShowCancelled = true;
}

void AddCancelled(Game& g, int n) {
  Set(g.maindata, md::CancelledShowCount, Str(IntVal(Md(g, md::CancelledShowCount)) + n));
}

// One show of the day remains after the other was cancelled: "Go To Show" stays the active
// button and the day state names the remaining show, so that a save and load keeps it.
void SetRemainingShowState(Game& g, std::string show) { SetDayState(g.maindata, std::move(show), ""); }

const char* const kCancelOne =
    "You don't have enough wrestlers available to put on this show, therefore the show has been cancelled.";

// The check of a day with one show (the Big Show alone included). True when it goes on.
bool CheckOneShow(Game& g, Prompter& p, CancelFlags& flags) {
  ShowContext& s = g.show;
  const bool big = s.nextshowtype == kBigShow;
  const std::string designated = s.brand;
  switch (Check(g, big ? kBigShowMinimum : kRegularShowMinimum, s.brand)) {
    case Verdict::Pass:
      return true;
    case Verdict::Fallback:
      s.brand = "All";
      p.Message(big ? "You do not have enough wrestlers to put on this Big Show for its designated Brand, so it "
                      "will need to be an All-Brand Big Show today."
                    : "You do not have enough wrestlers to put on this show for its designated Brand, so it will "
                      "need to be an All-Brand show today.",
                BoxIcon::Information);
      ChargeFallback(g, s.nextshowtype, s.nextshowname);
      return true;
    case Verdict::Cancel:
      break;
  }
  SetFlag(flags, s.nextshowtype);
  AddCancelled(g, 1);
  SetEndOfDayState(g.maindata);
  p.Message(big && designated != "All"
                ? "You don't have enough wrestlers available to put on this Big Show, therefore the show has been "
                  "cancelled."
                : kCancelOne,
            BoxIcon::Warning);
  CancelledShowPenalty(g, flags, s.nextshowname);
  if (big) ClearBigShowCancelledOnTheDay(g);
  return false;
}

std::string TwoShowFallbackText(const std::string& name) {
  return "You do not have enough wrestlers to put on " + name +
         " for its designated Brand, so it will need to be an All-Brand show today.";
}

std::string NotEnoughFor(const std::string& name) {
  return "You don't have enough wrestlers available to put on " + name + " so it has been cancelled." + kCrLf +
         kCrLf;
}

// The check of a day whose regular show is followed by the Big Show. True when both go on.
bool CheckTwoShows(Game& g, std::size_t r, Prompter& p, CancelFlags& flags) {
  ShowContext& s = g.show;
  bool regularOn = true, bigOn = true;

  switch (Check(g, kRegularShowMinimum, s.brand)) {
    case Verdict::Pass: break;
    case Verdict::Fallback:
      s.brand = "All";
      p.Message(TwoShowFallbackText(s.nextshowname), BoxIcon::Information);
      ChargeFallback(g, s.nextshowtype, s.nextshowname);
      break;
    case Verdict::Cancel:
      SetFlag(flags, s.nextshowtype);
      regularOn = false;
      break;
  }
  switch (Check(g, kBigShowMinimum, Md(g, md::NextBigShowBrand))) {
    case Verdict::Pass: break;
    case Verdict::Fallback:
      // The Big Show's context is filled later, from the record: it takes "All" from there.
      Set(g.maindata, md::NextBigShowBrand, "All");
      p.Message(TwoShowFallbackText(Md(g, md::NextBigShowName)), BoxIcon::Information);
      ChargeFallback(g, kBigShow, Md(g, md::NextBigShowName));
      break;
    case Verdict::Cancel:
      flags.BigShowCancelled = true;
      bigOn = false;
      break;
  }

  if (regularOn && bigOn) return true;
  const std::string regular = s.nextshowname, big = Md(g, md::NextBigShowName);
  if (!regularOn && !bigOn) {
    AddCancelled(g, 2);
    SetEndOfDayState(g.maindata);
    p.Message("You don't have enough wrestlers available to put on either of today's shows, therefore both shows "
              "have been cancelled.",
              BoxIcon::Warning);
    CancelledShowPenalty(g, flags, regular + " and " + big);
    ClearBigShowCancelledOnTheDay(g);
  } else if (regularOn) {
    AddCancelled(g, 1);
    SetRemainingShowState(g, s.nextshowname);
    p.Message(NotEnoughFor(big) +
                  "However, you do have enough wrestlers to put on the show before it.",
              BoxIcon::None);
    // Charged like every Big Show cancellation: while the record still says it was today.
    CancelledShowPenalty(g, flags, big);
    ClearBigShowCancelledOnTheDay(g);
  } else {
    AddCancelled(g, 1);
    SetRemainingShowState(g, big);
    p.Message(NotEnoughFor(s.nextshowname) + "However, you do have enough wrestlers to put on " + big + ".",
              BoxIcon::None);
    FillBigShowContext(g, r);
    CancelledShowPenalty(g, flags, regular);
  }
  return false;
}

}  // namespace

GoToShowResult GoToShow(Game& g, Prompter& prompter) {
  GoToShowResult result;
  ResetShowCard(g);
  CountUnsavedChange(g);
  g.show.nextshowtype = "";

  const auto r = PlayerRecord(g);
  if (r) {
    CopyPromotionFacts(g, *r);
    ChooseTodaysShow(g, *r);
  }
  if (!r || g.show.nextshowtype.empty()) {
    // Nothing can be played today (the show was removed during the day): release the day so
    // the player is never left with "Go To Show" active and "Next Day" greyed.
    if (Md(g, md::DayButtonCaption) != "Next Day") SetDayState(g.maindata, "", "");
    result.end = ShowDayEnd::NoShow;
    return result;
  }

  const bool twoShows = !AnnouncedBigShowOn(g, g.fulldate).empty() && g.show.nextshowtype != kBigShow;
  const bool goesOn = twoShows ? CheckTwoShows(g, *r, prompter, result.cancelled)
                               : CheckOneShow(g, prompter, result.cancelled);
  if (goesOn) PrepareVenueHandOver(g);
  result.end = goesOn ? ShowDayEnd::Venue : ShowDayEnd::Home;
  return result;
}

void PrepareVenueHandOver(Game& g) {
  for (std::string& rating : g.show.matchrating) rating.clear();
}

void StartBigShowAfterShow(Game& g) {
  ResetCard(g);
  if (auto r = PlayerRecord(g)) FillBigShowContext(g, *r);
  else g.show.nextshowtype = kBigShow;
  PrepareVenueHandOver(g);
}

VenueHeading VenueScreenHeading(const Game& g) {
  const ShowContext& s = g.show;
  VenueHeading h;
  h.heading = "Choose Venue";
  std::string attendance, empty;
  bool known = true;
  if (s.nextshowtype == kPrimaryShow || s.nextshowtype == kSecondaryShow) {
    h.header2 = "Last Week's Attendance:";
    // The slot the context was filled from, so name and attendance always belong together.
    const std::size_t k = prom::SlotOfBase(static_cast<std::size_t>(s.posinpromslist));
    const auto r = PlayerRecord(g);
    if (k != 0 && r) {
      h.showName = Pr(g, *r, prom::SlotName(k)) + (k <= 2 ? " (A)" : " (B)");
      attendance = Md(g, md::WeeklySlotLastAttendance(k));
    } else {
      known = false;
    }
  } else if (s.nextshowtype == kBigShow) {
    h.header2 = "Last Big Show Attendance:";
    h.showName = Md(g, md::NextBigShowName) + " (BS)";
    attendance = Md(g, md::LastBigShowAttendance);
  } else {
    h.header2 = "Last House Show Attendance:";
    h.showName = s.nextshowname;
    attendance = Md(g, md::LastHouseShowAttendance);
    empty = "-";
  }
  if (known) h.lastAttendance = attendance != empty ? Thousands(Val(attendance)) : "Unknown";
  // "$" then the amount as it stands, a loss with its minus sign after the dollar.
  h.balance = "$" + Thousands(static_cast<double>(g.balance));
  return h;
}

}  // namespace tb
