#include "session/start_load.h"

#include "data/listfile.h"
#include "data/maindata.h"
#include "session/load.h"

namespace tb {

namespace {

// The slot named by Data\lastsave.tb1; "" when that is not a plain file (a pipe there would
// otherwise keep the start screen waiting for a writer).
std::string LastSaveSlot(const GameFolder& folder) {
  List lines;
  ReadRegularLines(folder.Data() / "lastsave.tb1", 1, lines);
  return At(lines, 0);
}

}  // namespace

std::optional<std::string> UsableLastSave(const GameFolder& folder) {
  const std::string slot = LastSaveSlot(folder);
  if (slot == "No Data" || !IsUsableSlotName(slot)) return std::nullopt;
  List header;
  if (!PathExists(SlotFolder(folder, slot)) || !ReadSaveHeader(folder, slot, header)) return std::nullopt;
  return slot;
}

ContinueBox ShowContinueBox(const GameFolder& folder) {
  ContinueBox box;
  box.slot = LastSaveSlot(folder);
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
  if (IsUsableSlotName(slot)) {
    // A slot without these files still shows what is known; one that holds something else in
    // their place (a folder, a link, a pipe) or a file that cannot be read is named as such.
    struct Head { fs::path file; std::size_t lines; List* into; };
    const Head files[] = {{SlotHeaderPath(folder, slot), kSaveHeaderLines, &header},
                          {SlotFolder(folder, slot) / slotfile::kMaindata, md::DataPackName + 1, &maindata}};
    for (const auto& [file, lines, into] : files) {
      const FileRead read = ReadRegularLines(file, lines, *into);
      if (read == FileRead::Ok || read == FileRead::Missing) continue;
      return "Game Info:\r\nThis saved game cannot be read: its file '" + file.filename().string() + "' " +
             FileReadReason(read) + ".";
    }
  }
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
  return LoadSavedGame(game, folder, LastSaveSlot(folder), prompter, files);
}

}  // namespace tb
