#pragma once
// The ten feud slots of the player's promotion, kept in maindata (positions in data/maindata.h):
// side names, the display name, and the starting feuds a data pack gives.
#include <array>
#include <cstddef>
#include <string>

#include "data/text.h"

namespace tb {

struct Game;
struct Roster;
class Rng;

bool FeudSlotFree(const List& maindata, std::size_t k);
// Side names: the wrestlers of a singles feud, the team names of a tag team feud.
std::string FeudSide1Name(const List& maindata, std::size_t k);
std::string FeudSide2Name(const List& maindata, std::size_t k);
// "side 1 vs side 2".
std::string FeudDisplayName(const List& maindata, std::size_t k);

// Fills the feud slots from a data pack's starting feuds (12 lines per feud, at most ten used).
// Each feud read gets both win counts "-" (untracked); a feud naming anybody who is not a worker
// of `own` (a "-" in the last two wrestler places is allowed) leaves its slot free. An incomplete
// last feud is ignored. Slots after the last feud read keep what they held.
void LoadStartingFeuds(List& maindata, const List& lines, const Roster& roster, const std::string& own);

// The slot of a listed feud: type ("Singles" or "Tag Team") and display name, compared exactly;
// the first matching slot, 0 when none matches.
std::size_t FindFeudSlot(const List& maindata, const std::string& type, const std::string& displayName);

// A new feud as the player picked it: two wrestlers (singles) or four (tag team: two per side).
struct FeudChoice {
  bool tagTeam = false;
  std::string gender = "Male";           // "Male" or "Female"
  std::array<std::string, 4> picks{};    // ring names, "" when not picked
};
bool FeudPicksComplete(const FeudChoice& c);

// How long a new feud resists cooling: type, average draw against the promotion's minimum,
// the two sides' dispositions (side 1 first) and the feud's gender.
long long FeudLife(const Game& g, const FeudChoice& c);

// Starts the feud in the first free slot and returns that slot; 0 (nothing written) when the
// picks are incomplete or every slot is taken. A new feud is tracked from its first day.
std::size_t StartFeud(Game& g, const FeudChoice& c);

// The review of a tracked feud of slot k, given the two sides' summed draw values: verdict
// lines (each after CR LF) and the Feud Score 0..100. Changes nothing.
struct FeudReviewResult {
  std::string text;
  long long score = 0;
};
FeudReviewResult FeudReview(const List& maindata, std::size_t k, long long draw1, long long draw2);

// Ends the listed feud: review, rewards and records for a tracked feud, the hot-feud record for
// any, then frees the slot. Nothing changes when no slot matches.
struct FeudEnding {
  bool ended = false;
  bool reviewed = false;  // a tracked feud: `review` holds the text shown
  FeudReviewResult review;
};
FeudEnding EndFeud(Game& g, const std::string& type, const std::string& displayName);

// Every day: feuds age, wear, may cool on Tuesdays and Fridays, and lose heat once cold.
void feuddecay(Game& g, Rng& rng);

}  // namespace tb
