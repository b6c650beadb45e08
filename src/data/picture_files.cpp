/*
 * Lists the picture files of a folder and finds the data pack's pictures by name. Both keep only
 * names that GameFolder accepts as plain.
 */
#include "data/picture_files.h"

#include <algorithm>

#include "data/game.h"
#include "data/maindata.h"
#include "data/ports.h"
#include "data/text.h"

namespace tb {

std::vector<std::string> PictureFilesIn(const fs::path& dir) {
  std::vector<std::string> files;
  std::error_code ec;
  // An error ends the walk, and the names gathered so far are still sorted and returned.
  for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
    if (!it->is_regular_file(ec)) continue;
    const std::string file = it->path().filename().string();
    const std::string ext = ToLower(it->path().extension().string());
    if ((ext == ".jpg" || ext == ".gif" || ext == ".bmp") && GameFolder::IsPlainName(file)) files.push_back(file);
  }
  std::sort(files.begin(), files.end(), NameLess);
  return files;
}

std::optional<fs::path> PackPicture(const Game& g, const GameFolder& folder, std::string_view file) {
  // A value of "-" or "NA" means no picture. ImagesFolder is joined to the name with no separator,
  // and Resolve then refuses anything that leaves the game folder.
  if (file.empty() || file == "-" || file == "NA") return std::nullopt;
  auto path = folder.Resolve(At(g.maindata, md::ImagesFolder) + std::string(file));
  std::error_code ec;
  if (!path || !fs::is_regular_file(*path, ec)) return std::nullopt;
  return path;
}

}  // namespace tb
