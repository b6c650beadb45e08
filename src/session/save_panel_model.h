#pragma once
// The save panel of the home screen: the slot list, the chosen slot's header, and "Save",
// "New", "Delete" and "X". The Qt panel shows this model and forwards the clicks.
#include <optional>
#include <string>
#include <vector>

#include "data/game.h"
#include "data/ports.h"
#include "session/save.h"

namespace tb {

// The save name box takes 30 characters, like the other name boxes.
inline constexpr std::size_t kSaveNameLimit = 30;
inline constexpr char kSaveNameTooLong[] = "Save name must be 30 characters or less.";

class SavePanelModel {
 public:
  SavePanelModel(Game& game, const GameFolder& folder, Prompter& prompter, Clock& clock,
                 SaveFileSystem& files = DefaultSaveFiles())
      : game_(game), folder_(folder), prompter_(prompter), clock_(clock), files_(files) {}

  // The home screen's "Save" button.
  void Open();
  // A click on a slot of the list.
  void Select(std::size_t index);
  // "Save": saves into the chosen slot and closes the panel (it stays open when the save failed).
  void Save();
  // "New": asks for a name, creates the slot and saves into it.
  void New();
  // "Delete": removes the highlighted slot after a question; the panel stays open.
  void Delete();
  // "X".
  void Close() { open_ = false; }

  bool IsOpen() const { return open_; }
  const std::vector<std::string>& Slots() const { return slots_; }
  std::optional<std::size_t> Highlighted() const { return highlighted_; }
  const std::string& MessageText() const { return message_; }
  const std::string& CurrentSaveLine() const { return currentSave_; }
  bool SaveEnabled() const { return saveEnabled_; }
  bool DeleteEnabled() const { return deleteEnabled_; }

 private:
  void Finish(const SaveOutcome& outcome);

  Game& game_;
  const GameFolder& folder_;
  Prompter& prompter_;
  Clock& clock_;
  SaveFileSystem& files_;

  bool open_ = false;
  std::vector<std::string> slots_;
  std::optional<std::size_t> highlighted_;
  std::string message_, currentSave_;
  bool saveEnabled_ = false, deleteEnabled_ = false;
};

}  // namespace tb
