/*
 * Chooses, records and reads a game's venues file. PackVenuesFile picks the pack's own file or the
 * default, NameVenuesFile stores that choice in maindata, KeepVenuesFileFound resets a stale
 * entry, and ReadVenuesFile loads whichever file resolves.
 */
#include "data/venues_file.h"

#include "data/game.h"
#include "data/listfile.h"
#include "data/maindata.h"

namespace tb {

std::string PackVenuesFile(const GameFolder& folder, std::string_view pack) {
  if (!GameFolder::IsPlainName(pack) || !IsFile(folder.DataPacks() / std::string(pack) / "venues.txt"))
    return kDefaultVenuesFile;
  return "Data Packs\\" + std::string(pack) + "\\venues.txt";
}

void NameVenuesFile(List& maindata, const GameFolder& folder, std::string_view pack) {
  Set(maindata, md::VenuesFile, PackVenuesFile(folder, pack));
}

void KeepVenuesFileFound(Game& g, const GameFolder& folder) {
  const auto file = folder.Resolve(At(g.maindata, md::VenuesFile));
  if (!file || !IsFile(*file)) NameVenuesFile(g.maindata, folder, "");
}

List ReadVenuesFile(const List& maindata, const GameFolder& folder) {
  auto file = folder.Resolve(At(maindata, md::VenuesFile));
  // The fallback leaves the stored entry unchanged, since maindata is const here.
  if (!file || !IsFile(*file)) file = folder.Resolve(kDefaultVenuesFile);
  List lines;
  if (file) ReadListFile(*file, lines);
  return lines;
}

}  // namespace tb
