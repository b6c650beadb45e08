#include "people/profile_pic.h"

#include <filesystem>

#include "data/game.h"
#include "data/maindata.h"

namespace tb {

namespace fs = std::filesystem;

std::string FindProfilePic(const Game& g, const GameFolder& folder, std::string_view name) {
  auto people = folder.Resolve(At(g.maindata, md::ImagesFolder) + "People");
  std::error_code ec;
  if (!people || !fs::is_directory(people->parent_path(), ec)) return "";
  // A file name must stay a plain name inside the folder.
  auto exists = [&](const std::string& file) {
    return GameFolder::IsPlainName(file) && fs::is_regular_file(*people / file, ec);
  };
  if (auto w = g.roster.Find(name)) {
    const std::string& own = At(g.roster.ProfilePic, *w);
    if (!own.empty() && own != "None" && exists(own)) return own;
  }
  if (At(g.maindata, md::AutoProfilePicture) == "On") {
    for (const char* ext : {".jpg", ".gif", ".bmp"}) {
      std::string file = std::string(name) + ext;
      if (exists(file)) return file;
    }
  }
  return "";
}

}  // namespace tb
