#pragma once
// "Next Day": the game's only clock. One call moves the world one day by running an ordered
// table of named steps, each on its own trigger. A subsystem plugs its daily, weekly or monthly
// routine in by filling the `run` of its row in DaySteps(); rows whose routine is not built yet
// keep their place and do nothing.
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "data/ports.h"

namespace tb {

struct Game;

// What the steps of one day may use of the outside world.
struct DayPorts {
  Rng& rng;
  const GameFolder* folder = nullptr;  // pictures and files; null in headless runs without a folder
};

// Scratch of one click, shared by the steps of that click only.
struct DayContext {
  Game& g;
  DayPorts& ports;
  // The player's promotion level read when the click began (a change later in the click does
  // not affect the steps that use it).
  std::string level;
  // Set by the Sunday step when the weekly charts have only just started, so no charts are built.
  bool chartsStartedToday = false;
  Rng& rng() { return ports.rng; }
};

using StepFn = void (*)(DayContext&);
using ConditionFn = bool (*)(const DayContext&);

// When a step runs. Every set part must hold; the date parts compare the date labels as they
// stand when the step's turn comes (the day that ends for the steps before the date moves).
struct Trigger {
  std::vector<std::string> weekdays{};  // any of these; empty: any weekday
  std::vector<std::string> days{};      // day of the month, any of these; empty: any day
  std::string month{};                  // "" for any
  std::string year{};                   // "" for any
  ConditionFn also = nullptr;         // a further condition on the game's state
  int oneIn = 0;                      // a chance of 1 in N, drawn only when the rest holds

  // Tests the trigger, drawing the chance when there is one.
  bool Holds(DayContext& ctx) const;
};

struct DayStep {
  const char* name;
  Trigger when;
  StepFn run = nullptr;  // nullptr: the routine is not built yet, the step does nothing
};

// The day's steps in their fixed order.
const std::vector<DayStep>& DaySteps();

// How the day ended, for the screens.
struct DayEnd {
  bool advanced = false;    // false: refused, the day's shows are still to be run
  bool newsQueued = false;  // true: show the news screen; false: back to the home screen
  bool showDay = false;     // the new day has shows: "Go To Show" is the active button
  bool restartTicker = false;  // back home with the ticker option "On": rebuild and restart it
};

// True while "Next Day" may be clicked: no show of today is left to run, that is
// maindata.DayButtonCaption is neither "Go To Show" nor "Go To Shows" (any other text, even a
// damaged one, lets the day advance).
bool CanAdvanceDay(const Game& g);

// Runs one day. `trace`, when given, receives the name of every step whose trigger held, in order.
DayEnd NextDay(Game& g, DayPorts& ports, std::span<const DayStep> steps, std::vector<std::string>* trace = nullptr);
inline DayEnd NextDay(Game& g, DayPorts& ports) { return NextDay(g, ports, DaySteps()); }

}  // namespace tb
