#include "session/start_load.h"

#include "data/listfile.h"
#include "data/maindata.h"
#include "session/load.h"

namespace tb {

std::optional<std::string> UsableLastSave(const GameFolder& folder) {
  const fs::path file = folder.Data() / "lastsave.tb1";
  if (!PathExists(file)) return std::nullopt;
  const std::string slot = ReadLine(file, 1);
  if (slot == "No Data" || !IsUsableSlotName(slot)) return std::nullopt;
  if (!PathExists(SlotFolder(folder, slot)) || !PathExists(SlotHeaderPath(folder, slot))) return std::nullopt;
  return slot;
}

ContinueBox ShowContinueBox(const GameFolder& folder) {
  ContinueBox box;
  box.slot = ReadLine(folder.Data() / "lastsave.tb1", 1);
  List header;
  ReadSaveHeader(folder, box.slot, header);
  box.savedAt = "Saved at " + At(header, 3) + " on " + At(header, 2);
  box.details = At(header, 1) + "\r\n\r\nSave File: " + box.slot;
  return box;
}

LoadBox ShowLoadGameBox(const GameFolder& folder) {
  RecoverInterruptedSaves(folder);
  LoadBox box;
  box.slotNames = ListSaveSlots(folder);
  box.text = box.slotNames.empty() ? "You don't have any saved games yet." : "Select a saved game from the list above.";
  return box;
}

std::string SaveDetailsText(const GameFolder& folder, const std::string& slot) {
  if (slot.empty()) return "";
  List maindata, header;
  if (IsUsableSlotName(slot)) ReadListFile(SlotFolder(folder, slot) / "maindata.tb1", maindata);
  ReadSaveHeader(folder, slot, header);
  const std::string& pack = At(maindata, md::DataPackName);
  const bool found = GameFolder::IsPlainName(pack) && PathExists(folder.DataPacks() / pack);
  return "Game Info:\r\n" + At(header, 1) + "\r\n- Saved on: " + Trim(At(header, 2)) + " at " +
         Trim(At(header, 3)) + ".\r\n- Uses the image files in Data Pack '" + pack + "'" +
         (found ? " (found OK)." : " (not found).");
}

bool LoadSavedGame(Game& game, const GameFolder& folder, const std::string& slot, Prompter& prompter,
                   SaveFileSystem& files) {
  const LoadOutcome outcome = LoadGame(game, folder, slot, files);
  if (!outcome.loaded) prompter.Message(outcome.message, BoxIcon::Warning);
  return outcome.loaded;
}

bool ContinueGame(Game& game, const GameFolder& folder, Prompter& prompter, SaveFileSystem& files) {
  return LoadSavedGame(game, folder, ReadLine(folder.Data() / "lastsave.tb1", 1), prompter, files);
}

}  // namespace tb
