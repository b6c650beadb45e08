#include "session/save_panel_model.h"

#include <algorithm>

#include "data/maindata.h"
#include "data/typed_name.h"

namespace tb {

namespace {
constexpr char kSaveNameSymbols[] =
    "The name for your saved game cannot contain symbols or spaces: use only the letters A to Z and a to z and "
    "the digits 0 to 9.";
}  // namespace

void SavePanelModel::Open() {
  std::error_code ec;
  fs::create_directories(folder_.SavedGames(), ec);
  RecoverInterruptedSaves(folder_, files_);
  slots_ = ListSaveSlots(folder_);
  highlighted_.reset();
  open_ = true;
  message_ = slots_.empty() ? "You have no existing save files. Click on New to create a new one."
                            : "Select an existing save or create a new one.";
  saveEnabled_ = deleteEnabled_ = false;
  const std::string& current = At(game_.maindata, md::SaveName);
  if (current != "-" && !current.empty()) {
    currentSave_ = "Current Save File: " + current;
    for (std::size_t i = 0; i < slots_.size(); ++i)
      if (slots_[i] == current) {
        Select(i);
        break;
      }
  } else {
    currentSave_ = "Current Save File: Unsaved";
  }
}

void SavePanelModel::Select(std::size_t index) {
  if (index >= slots_.size()) return;
  const std::string& slot = slots_[index];
  highlighted_ = index;
  List header;
  if (!ReadSaveHeader(folder_, slot, header)) {
    prompter_.Message("This save file is damaged - cannot find the " + slot + ".sav file.\r\n\r\n"
                      "Please create a new save.", BoxIcon::Warning);
    // The highlighted slot is not the one "Save" would write: saving waits for a good choice.
    saveEnabled_ = false;
    return;
  }
  // A copied slot can keep the header of the slot it came from: the folder chosen is the slot,
  // whatever line 1 of its header says.
  game_.whichsave = slot;
  message_ = At(header, 1) + "\r\nSaved on " + Trim(At(header, 2)) + " at " + Trim(At(header, 3)) + ".";
  saveEnabled_ = deleteEnabled_ = true;
}

void SavePanelModel::Finish(const SaveOutcome& outcome) {
  if (outcome.saved && outcome.error.empty()) {
    prompter_.Message(SaveOutcomeText(outcome), BoxIcon::None);
  } else {
    prompter_.Message(SaveOutcomeText(outcome), BoxIcon::Warning);
  }
  if (outcome.saved) {
    open_ = false;
  } else {
    Open();  // the slots as they are now; nothing else changed
  }
}

void SavePanelModel::Save() {
  if (!open_ || !saveEnabled_ || !highlighted_) return;
  // The header (its line 1 rewritten with the folder's name) and the tables go to the folder
  // highlighted in the list.
  game_.whichsave = slots_[*highlighted_];
  Finish(SaveGame(game_, folder_, game_.whichsave, clock_, files_));
}

void SavePanelModel::New() {
  if (!open_) return;
  const std::optional<std::string> typed =
      prompter_.InputUpTo("Please enter a name for this save.\n\nMax: " + std::to_string(kSaveNameLimit) + " characters", "",
                          kSaveNameLimit);
  if (!typed) return;
  const TypedName checked = CheckTypedName(*typed, {.what = "save name", .allowEmpty = true});
  const std::string& name = checked.text;
  if (name.empty()) return;
  // The name becomes the slot's folder and its files' names: a long one cannot be written.
  if (name.size() > kSaveNameLimit) {
    prompter_.Message(kSaveNameTooLong, BoxIcon::Warning);
    return;
  }
  // The answer is Windows-1252: every byte is a whole character. One box for the whole name.
  if (!std::all_of(name.begin(), name.end(), ValidSaveChar)) {
    prompter_.Message(kSaveNameSymbols, BoxIcon::Warning);
    return;
  }
  if (!checked.ok()) {
    prompter_.Message(checked.refusal, BoxIcon::Warning);
    return;
  }
  // Letter case is ignored: on many disks "Slot1" and "slot1" are the same folder.
  const std::string wanted = ToLower(name);
  bool taken = false;
  for (const std::string& s : slots_) taken = taken || ToLower(s) == wanted;
  for (const std::string& s : ListSaveSlots(folder_)) taken = taken || ToLower(s) == wanted;
  if (taken) {
    prompter_.Message("There is already a saved game with this name.", BoxIcon::Warning);
    return;
  }
  game_.whichsave = name;
  Finish(SaveGame(game_, folder_, name, clock_, files_));
}

void SavePanelModel::Delete() {
  if (!open_ || !highlighted_ || game_.whichsave.empty()) return;
  const std::string slot = slots_[*highlighted_];
  if (slot == At(game_.maindata, md::SaveName)) {
    prompter_.Message("Cannot delete the saved game currently in use!", BoxIcon::Warning);
    return;
  }
  if (!prompter_.Ask("Are you sure you want to delete the saved game '" + slot + "'?", BoxIcon::None)) {
    prompter_.Message("Delete cancelled.", BoxIcon::None);
    return;
  }
  game_.whichsave = slot;
  std::error_code ec;
  if (!IsUsableSlotName(slot) || (fs::remove_all(SlotFolder(folder_, slot), ec), ec)) {
    prompter_.Message("The saved game '" + slot + "' could not be deleted.", BoxIcon::Warning);
    return;
  }
  slots_.erase(slots_.begin() + static_cast<long>(*highlighted_));
  highlighted_.reset();
  prompter_.Message("All data in this save slot has now been erased.", BoxIcon::None);
  if (!slots_.empty()) {
    Select(0);
  } else {
    saveEnabled_ = deleteEnabled_ = false;
    message_ = "There are no existing saves left.";
  }
}

}  // namespace tb
