#pragma once
// Injuries suffered in a match: what the injury is, how long it keeps the worker out, the head
// trainer's message and the worker's marks on the roster. The daily count-down that brings him
// back lives with wrestler upkeep (people/upkeep.h).
#include <cstddef>
#include <string>

#include "data/date.h"
#include "data/ports.h"

namespace tb {

struct Game;

// The injury selected by a first draw n (1..151): its text and how many values the second draw
// has (2, 3 or 10).
struct InjuryKind {
  const char* text;
  int secondDraw;
};
InjuryKind InjuryOfDraw(int n);
// The days out of the injury of draw n for a second draw s (1..secondDraw).
int InjuryDays(int n, int s);
// "a week", "2 weeks", ..., "10 months"; "" for a number of days no injury has.
std::string TimeOutText(int days);
// "early March", "mid-March" or "late March": the part of the month `days` after `today`.
std::string ReturnPeriod(const GameDate& today, int days);

struct Injury {
  std::string text;    // "a broken nose"
  int days = 0;
  std::string period;  // "mid-February"
};

// Injures worker `w`: draws the injury and its days, files the head trainer's message, and
// marks the worker out (injury days, cond "Inj", status "Out until ...").
Injury createinjury(Game& g, Rng& rng, std::size_t w);

}  // namespace tb
