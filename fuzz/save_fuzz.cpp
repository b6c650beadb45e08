// Any bytes as a saved game: the input is cut at NUL bytes into the slot's header and its files,
// in the order of save_slot_files.h (files past the last piece are absent), and the slot is
// loaded into a game folder holding the shipped Data folder. The loader, its upgrades and its
// checks must never crash or hang, whatever the slot holds.
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <unistd.h>

#include "data/game.h"
#include "data/listfile.h"
#include "session/load.h"
#include "session/save.h"
#include "save_slot_files.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  namespace fs = std::filesystem;
  static const fs::path root = [] {
    const fs::path r = fs::temp_directory_path() / ("tb-fuzz-save-" + std::to_string(::getpid()));
    fs::remove_all(r);
    fs::create_directories(r / "Data");
    fs::create_directories(r / "Data Packs" / "Fuzz");
    tb::WriteListFile(r / "Data" / "stipulations.tb1", {"Singles", "Normal", "0"});
    return r;
  }();
  tb::GameFolder folder(root);
  fs::remove_all(folder.SavedGames());
  const fs::path slot = tb::SlotFolder(folder, tb::fuzzslot::kSlot);
  fs::create_directories(slot);
  std::string_view rest(reinterpret_cast<const char*>(data), size);
  for (const char* name : tb::fuzzslot::kFiles) {
    const std::size_t cut = rest.find('\0');
    tb::WriteWholeFile(slot / name, rest.substr(0, cut));
    if (cut == std::string_view::npos) break;
    rest.remove_prefix(cut + 1);
  }
  tb::Game game;
  tb::LoadGame(game, folder, tb::fuzzslot::kSlot);
  return 0;
}
