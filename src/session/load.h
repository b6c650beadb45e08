#pragma once
// Loading a saved game into a copy of the running game, in this order: the slot's files read and
// checked (plain files, size, the entry counts a save of this version wrote); each table parsed
// into whole records; older saves' files brought to this version's layouts and paths; the checks
// every save passes (names inside the game folder, the date, the player's promotion), with the
// slot's name stamped and the game folder's stipulations merged; the roster; the repairs and
// rule changes of older saves; the announced Big Show made one the game can hold; the values
// kept beside the tables (balance, win/loss rows, momentum). The running game is replaced only
// when everything loaded, otherwise it stays exactly as it was and the player is told which file
// is damaged. Files that the load upgrades in the slot are written only after every check
// passed, and a change of layout is swapped in as a whole slot, so a slot is never left half old
// and half new.
#include <string>
#include <string_view>

#include "data/game.h"
#include "data/ports.h"
#include "session/save.h"
#include "data/text.h"

namespace tb {

struct LoadOutcome {
  bool loaded = false;
  std::string message;  // why the slot was refused ("" when loaded)
};

LoadOutcome LoadGame(Game& game, const GameFolder& folder, std::string_view slot,
                     SaveFileSystem& files = DefaultSaveFiles());

// ---- the steps of a load, each on the tables it changes, in the order the load runs them --------

// Older saves' files in this version's layouts.
// Multiplies this year's "TV Rating" results by 1,000,000 in saves from 2014 on.
void ConvertWeeklyTop10Ratings(List& weeklytop10, const List& maindata);
// Widens promotion records of 238 entries to 271 (tag-team card levels "L").
List WidenOldPromotionRecords(const List& promotions);
// The championships table held in old 271-entry promotion records.
List ExtractSaveTitles(const List& promotions);
// Rebuilds 271-entry promotion records in the 164-entry layout, dropping keyless records.
List ConvertSaveFedRecords(const List& promotions);

// After the checks of every save.
// Appends the game folder's stipulation rows whose match type and name the save lacks; rows
// of the save keep their values. A partial last row of the game folder's table is ignored.
void MergeStipulations(List& stipulations, const List& gameFolderTable);

// The repairs and rule changes of older saves.
// Removes, whole, every offer record marked as an accepted re-signing still waiting to be
// completed (outcome "5" with the acceptance reply): damage left by older versions.
void RepairNegotiations(List& negotiations);
// Brings the promotion record starting at `start` to the B-Show rules. Returns true when it
// was the player's record (whose game state and calendar were changed with it).
bool UpgradeSaveFedRecord(Game& game, std::size_t start);
void ShowLengthTags(Game& game, std::size_t start);
void ConvertProgressPoints(Game& game, std::size_t start);
void DropTodayFirstShow(List& maindata);
// The weekly-slot rules every older save is brought to. Returns true when the player's calendar lost a
// show of a removed slot (the calendar file is then rewritten).
bool NormaliseFedShowSlots(Game& game);
// Fills the monthly TV money of older saves.
void TvMoneyDefaults(Game& game);

// Every save.
// An announced Big Show the game can still hold. Older versions let a show dated beyond the
// calendar enter it unmarked and pass unheld: a passed one is cleared at no cost, and one whose
// day the calendar holds is marked. True when it changed the game.
bool SettleAnnouncedBigShow(Game& game);

}  // namespace tb
