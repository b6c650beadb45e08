// Any bytes as a data pack: the input is cut at NUL bytes into the pack's game-state list,
// roster and two promotion files, and the game starts with that pack as the last one used.
// Conversion, the pack check, the roster reader and the upgrade must never crash or hang.
#include <atomic>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <unistd.h>
#include <vector>

#include "data/game.h"
#include "data/listfile.h"
#include "data/roster_file.h"
#include "session/startup.h"

namespace {

class SilentPrompter final : public tb::Prompter {
 public:
  void Message(const std::string&, tb::BoxIcon) override {}
  bool Ask(const std::string&, tb::BoxIcon) override { return false; }
  std::optional<std::string> Input(const std::string&, const std::string&) override { return std::nullopt; }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  namespace fs = std::filesystem;
  static const fs::path root = fs::temp_directory_path() / ("tb-fuzz-" + std::to_string(::getpid()));
  fs::remove_all(root);
  const fs::path pack = root / "Data Packs" / "Fuzz";
  fs::create_directories(pack);
  fs::create_directories(root / "Data");

  std::vector<std::string_view> parts;
  std::string_view rest(reinterpret_cast<const char*>(data), size);
  while (parts.size() < 3) {
    const std::size_t cut = rest.find('\0');
    if (cut == std::string_view::npos) break;
    parts.push_back(rest.substr(0, cut));
    rest.remove_prefix(cut + 1);
  }
  parts.push_back(rest);
  const char* names[] = {"maindata.tb1", "wrestlers.tb1", "one.fed", "1_two.fed"};
  for (std::size_t i = 0; i < parts.size(); ++i) tb::WriteWholeFile(pack / names[i], parts[i]);
  tb::WriteWholeFile(root / "Data" / "maindata.tb1", parts[0]);
  tb::WriteListFile(root / "Data" / "lastdatapack.tb1", {"Fuzz"});

  tb::Game game;
  SilentPrompter prompter;
  tb::GameFolder folder(root);
  tb::RunStartup(game, folder, prompter, root.string());
  for (const char* version : {"1.3", "1.5"}) {
    if (tb::ReadRosterFile(pack / "wrestlers.tb1", version, game.roster) == tb::RosterRead::Ok)
      tb::ConvertBaseTags(game.roster);
  }
  return 0;
}
