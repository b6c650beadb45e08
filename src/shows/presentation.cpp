/*
 * Ages the TV presentation and counts down an ordered new look. presentationfreshness runs each
 * day: it lowers freshness on the package's decay days, floors it at 0, and decrements the
 * new-look days left. When the count-down runs out, NewLookReady sends the emails and scores the
 * old look's freshness into a reward. It then resets freshness to 100. StartPresentationFreshness
 * only sets the initial 70 when freshness is still "-".
 */
#include "shows/presentation.h"

#include <string>

#include "data/news.h"
#include "data/game.h"
#include "data/maindata.h"
#include "data/promotion.h"

namespace tb {

namespace {

// Package "1" decays three days a month, "2" two days and "3" one day. Any other package value
// never decays.
bool DecayDay(std::string_view package, std::string_view number) {
  if (package == "1") return number == "8" || number == "18" || number == "28";
  if (package == "2") return number == "1" || number == "15";
  if (package == "3") return number == "15";
  return false;
}

struct Reward { int boost[3]; };
// Rows by the old look's freshness: 90+, 80+, 70+, 60+, 50+, 40+, below 40; columns by package.
constexpr int kFloors[] = {90, 80, 70, 60, 50, 40};
// There are seven rows against six floors: the last row is for freshness below 40. A fresher old
// look earns a smaller boost.
constexpr Reward kRewards[] = {{{1, 2, 4}}, {{2, 4, 8}},   {{3, 6, 12}},  {{5, 10, 20}},
                               {{8, 16, 32}}, {{9, 18, 36}}, {{10, 20, 40}}};

// Returns the first row whose floor the freshness reaches. For example, 95 gives row 0, 85 gives
// row 1 (85 < 90 but not < 80), and 35 passes every floor and gives row 6.
std::size_t RewardRow(long long freshness) {
  std::size_t row = 0;
  while (row < std::size(kFloors) && freshness < kFloors[row]) ++row;
  return row;
}

void OwnerMessage(Game& g, const std::string& from, const char* subject, const char* part1, const char* part2) {
  CreateEmail(g, {.FromText = from, .DateSent = g.fulldate, .SubjectText = subject, .MsgPart1 = part1, .MsgPart2 = part2});
}

void NewLookReady(Game& g) {
  Set(g.maindata, md::NewLookDaysLeft, "-");
  CreateEmail(g, {.FromText = "Production Team", .DateSent = g.fulldate, .SubjectText = "The New Look",
                  .MsgPart1 = "The refresh of our television presentation is now ready to be debuted on our next show!"});
  auto b = PlayerRecord(g);
  // Without a player record, or with owner "NA", the emails come from "Front Office".
  std::string owner = b ? g.promotions[*b + prom::Owner] : std::string("NA");
  if (owner == "NA") owner = "Front Office";

  const long long f = IntVal(At(g.maindata, md::PresentationFreshness));
  const std::string package = At(g.maindata, md::PresentationPackage);
  const std::size_t row = RewardRow(f);
  int boost = 0;
  // The column is the package digit minus one. For example, freshness 65 gives row 3 {5, 10, 20};
  // package "2" then gives a boost of 10. That means +2 promoter rating (10 / 5) and +10 momentum.
  // An unknown package leaves the boost at 0.
  if (package == "1" || package == "2" || package == "3") boost = kRewards[row].boost[package[0] - '1'];

  if (row == 0) {
    OwnerMessage(g, owner, "Was that necessary?",
                 "I really don't understand why you would spend money on a complete refresh of our TV presentation "
                 "when our current look was pretty much brand new!",
                 "At least give it a chance to get old before you go through that process again...");
  } else if (row == 1) {
    OwnerMessage(g, owner, "The Redesign", "I think you pulled the trigger a little early on the new look.",
                 "Our existing look was still quite fresh and we didn't need to spend money on changing it just yet.");
  }
  // An old look at 80 or more loses 5 rating, and the boost / 5 is still added afterwards. In row
  // 0 that is 1/5, 2/5 or 4/5, which is 0 in integer division.
  if (row <= 1) ChangePromoterRating(g, -5, "New TV presentation: the old look was still fresh");
  // The praise email goes only to package "3" replacing a look below 50 freshness.
  if (f < 50 && package == "3")
    OwnerMessage(g, owner, "The Redesign", "The new look to our TV presentation is fantastic!",
                 "It's freshened up our product considerably and given us a great momentum boost.");
  ChangePromoterRating(g, boost / 5, "New TV presentation debuted");
  if (b) ChangeMomentum(g, *b, boost, "New TV presentation debuted");
  Set(g.maindata, md::PresentationFreshness, "100");
}

}  // namespace

bool StartPresentationFreshness(Game& g) {
  if (At(g.maindata, md::PresentationFreshness) != "-") return false;
  Set(g.maindata, md::PresentationFreshness, "70");
  return true;
}

void presentationfreshness(Game& g, std::string_view level) {
  long long fresh = IntVal(At(g.maindata, md::PresentationFreshness));
  // The decay comes before the Tuesday check, so the stale test sees today's value.
  if (DecayDay(At(g.maindata, md::PresentationPackage), g.date.number)) --fresh;
  // The rating stays within 1..100 here as everywhere, so a stale look cannot push it below the
  // mark at which the dismissal check fires.
  if (g.date.day == "Tuesday" && level != "1" && fresh < 40) ChangePromoterRating(g, -1, "The TV presentation looks stale");
  if (fresh < 0) fresh = 0;
  Set(g.maindata, md::PresentationFreshness, Str(fresh));

  const std::string& left = At(g.maindata, md::NewLookDaysLeft);
  // "-" means no new look is on order, so there is nothing to count down.
  if (left == "-") return;
  // For example, "3" is stored as "2", and "1" becomes 0, which makes the look ready today.
  // NewLookReady then sets "-" so the count-down stops.
  const long long days = IntVal(left) - 1;
  if (days >= 1) {
    Set(g.maindata, md::NewLookDaysLeft, Str(days));
    return;
  }
  NewLookReady(g);
}

}  // namespace tb
