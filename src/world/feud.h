#pragma once
// The ten feud slots of the player's promotion, kept in maindata (positions in data/maindata.h):
// side names, the display name, and the starting feuds a data pack gives.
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

// A feud of slot k that ends or cools while hot: when it ran longer than the longest-feud record
// (strictly), it becomes the record. Returns true when it did.
bool NoteHotFeudRecord(List& maindata, std::size_t k);

// Every day: feuds age, wear, may cool on Tuesdays and Fridays, and lose heat once cold.
void feuddecay(Game& g, Rng& rng);

}  // namespace tb
