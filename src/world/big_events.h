#pragma once
// The three yearly events of the promotion ZPG whose Big Show draws far beyond an ordinary one,
// once per calendar year each: the crowd on the night and the pay-per-view buys.
#include <array>
#include <string_view>

namespace tb {

struct BigEvent {
  const char* name;          // lower case, as show names are compared
  int suffixAllowance;       // characters a name may add after "<name> " (an edition, a year)
  const char* exclusion;     // a pattern that never qualifies; "" for none
  double attendanceFactor;   // the crowd: times this (then the whole part)
  double ppvFactor;          // the pay-per-view figure: times this
};

inline constexpr const char* kBigEventPromotion = "ZPG";
// A Big Show crowd base above this no longer gets the bonuses.
inline constexpr double kBigEventBaseLimit = 80000;

// Event 1, 2, 3 in the order the bonuses are tested; flags maindata.BigEventBonus1Used.. follow it.
const std::array<BigEvent, 3>& BigEvents();

// Whether a show name is one of the event's names: the name alone or after "ZPG ", followed or
// not by a blank and at most the allowance of further characters; case is ignored.
bool QualifiesForBigEvent(std::string_view showName, const BigEvent& event);

// The data pack folder whose scenario carries the scripted items.
inline constexpr std::string_view kScriptedScenarioPack = "Zenthar Summer 2024";
// The scenario's two big events: their own scripted messages stand in for the owner's venue advice.
inline constexpr std::string_view kScriptedScenarioBigEvents[] = {"Return To Greywater", "Clash In Kestrelburg"};

}  // namespace tb
