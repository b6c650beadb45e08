// Any bytes as a saved game: the input is cut at NUL bytes into the slot's header and its files,
// in the order below (files past the last piece are absent), and the slot is loaded into a game
// folder holding the shipped Data folder. The loader, its upgrades and its checks must never
// crash or hang, whatever the slot holds.
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <unistd.h>

#include "data/game.h"
#include "data/listfile.h"
#include "session/load.h"
#include "session/save.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  namespace fs = std::filesystem;
  namespace sf = tb::slotfile;
  static const fs::path root = [] {
    const fs::path r = fs::temp_directory_path() / ("tb-fuzz-save-" + std::to_string(::getpid()));
    fs::remove_all(r);
    fs::create_directories(r / "Data");
    fs::create_directories(r / "Data Packs" / "Fuzz");
    tb::WriteListFile(r / "Data" / "stipulations.tb1", {"Singles", "Normal", "0"});
    return r;
  }();
  static const char* const names[] = {
      "Fuzz.sav",         sf::kMaindata,  sf::kPromotions,   sf::kChampionships, sf::kWrestlers,
      sf::kCalendar,      sf::kTitleHistory, sf::kInbox,     sf::kNegotiations,  sf::kIndyDates,
      sf::kIndyDates2,    sf::kStipulations, sf::kTurns,     sf::kWeeklyTop10,   sf::kPromRel,
      sf::kWinLoss,       sf::kMomentum,  sf::kHistory,      sf::kCriteria,      sf::kPreGameTitleHistory,
      sf::kNegotiationFix, sf::kEntryCounts};

  tb::GameFolder folder(root);
  fs::remove_all(folder.SavedGames());
  const fs::path slot = tb::SlotFolder(folder, "Fuzz");
  fs::create_directories(slot);
  std::string_view rest(reinterpret_cast<const char*>(data), size);
  for (const char* name : names) {
    const std::size_t cut = rest.find('\0');
    tb::WriteWholeFile(slot / name, rest.substr(0, cut));
    if (cut == std::string_view::npos) break;
    rest.remove_prefix(cut + 1);
  }
  tb::Game game;
  tb::LoadGame(game, folder, "Fuzz");
  return 0;
}
