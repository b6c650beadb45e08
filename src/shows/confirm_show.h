#pragma once
// "Confirm Show": the booked card becomes a played show in one pass of named steps in a fixed
// order: costs, match statistics, drawing power, crowd, TV and pay-per-view figures, money,
// records, the weekly chart, the details news, the winners, the end of the show day and the first
// show's record. Steps whose routine is not built yet keep their place and do nothing.
#include <string>
#include <vector>

#include "data/ports.h"

namespace tb {

struct Game;

struct ShowStepContext {
  Game& g;
  Rng& rng;
  fs::path data;  // the Data folder with the commentary scripts; empty: no script is found
};

struct ShowStep {
  const char* name;
  void (*run)(ShowStepContext&) = nullptr;  // nullptr: not built yet, the step does nothing
};

// The 25 steps in their order.
const std::vector<ShowStep>& ConfirmShowSteps();

// Whether the card can be confirmed: 5 to 10 matches, every one of them booked, and the card not
// played already.
bool CanConfirmShow(const Game& g);

struct ConfirmShowOutcome {
  bool played = false;        // false: refused, nothing changed
  bool battleRoyals = false;  // the card held a battle royal: its eliminations are shown next
  std::string eliminationsHeading;  // BattleRoyalDetailsCaption: "Battle Royal Details", ...
};

// The heading of the eliminations view of the card's battle royals (BattleRoyalDetailsCaption):
// "Battle Royal Details" or "Cascade Royale Details", "Battle Royals Details" or "Cascade Royales
// Details" with two, "" without any.
std::string EliminationsHeading(const Game& g);

// The click of "Confirm Show". `trace` receives the name of every step, in order.
// The commentary scripts are read from `data` (the game folder's Data).
ConfirmShowOutcome ConfirmShow(Game& g, Rng& rng, std::vector<std::string>* trace = nullptr, const fs::path& data = {});

// ---- The figures, each one step's rule ----------------------------------------------------------

// Production cost by production level "1".."20", and a Big Show's advertising cost by promotion
// level 1..6 and advertising level "1".."3"; 0 for a level outside the tables.
long long ProductionCost(const std::string& prodvalue);
long long AdvertisingCost(int level, const std::string& advertising);

// The show's class for the drawing power and the ticket price.
enum class ShowClass { A, B, Big, None };
ShowClass ClassOfShow(const std::string& showType, int level);

// The door and the merchandise stand of a show of `attendance` for a promotion of `level` (1..6)
// at `momentum`: tickets at the price of the show's kind, merchandise of at least $10 once anyone
// came.
struct ShowTakings {
  long long tickets = 0, merchandise = 0;
};
ShowTakings TakingsOf(long long level, bool bigShow, bool televised, double momentum, double attendance);

// A Big Show's pay-per-view buys and gross for a promotion of level "1".."6", from its buy figure
// (the drawing power's share of the buy base, in hundreds of percent).
struct PpvTakings {
  double buys = 0;
  long long revenue = 0;
};
PpvTakings BigShowPpvOf(const std::string& level, double figure);

// The drawing power of the card (percent), from the totals of the match statistics.
double DrawingPower(const Game& g);

// A weekly slot's TV figure text for raw figure R (viewer base x drawing power / 100), in the
// year given: a rating "##.0" on TV before 2014, the raw figure on pay-per-view before 2014, the
// viewer count from 2014, "" on TV under a regional or local deal.
std::string SlotTvFigure(double viewers, double drawingPower, long long year, const std::string& televised,
                         const std::string& tvDeal);

}  // namespace tb
