#include "people/profile_pic.h"

#include <algorithm>
#include <filesystem>
#include <vector>

#include "data/game.h"
#include "data/maindata.h"
#include "data/text.h"

namespace tb {

namespace fs = std::filesystem;

namespace {

// The name as the search spells it: the small e-acute (Windows-1252) read as "e", full stops gone.
std::string CleanName(std::string_view name) {
  std::string out;
  out.reserve(name.size());
  for (char c : name) {
    if (c == '.') continue;
    out.push_back(static_cast<unsigned char>(c) == 0xE9 ? 'e' : c);
  }
  return out;
}

}  // namespace

std::vector<std::string> PeoplePictures(const Game& g, const GameFolder& folder) {
  std::vector<std::string> files;
  auto people = folder.Resolve(At(g.maindata, md::ImagesFolder) + "People");
  std::error_code ec;
  if (!people || !fs::is_directory(*people, ec)) return files;
  // Every information screen of a worker without a picture of his own reads the folder: the
  // names are taken as they come and only the pictures' kinds kept.
  for (fs::directory_iterator it(*people, ec), end; !ec && it != end; it.increment(ec)) {
    std::string name = it->path().filename().string();
    const std::size_t dot = name.rfind('.');
    if (dot == std::string::npos || dot == 0) continue;
    const std::string ext = ToLower(std::string_view(name).substr(dot));
    if (ext != ".jpg" && ext != ".gif" && ext != ".bmp") continue;
    std::error_code fe;
    if (it->is_regular_file(fe)) files.push_back(std::move(name));
  }
  std::sort(files.begin(), files.end(), NameLess);
  return files;
}

namespace {

// `listed`: the People folder's pictures when the caller read them; else the folder is read here
// if the search needs it.
std::string SearchProfilePic(const Game& g, const GameFolder& folder, std::string_view name,
                             const std::vector<std::string>* listed) {
  const std::string& images = At(g.maindata, md::ImagesFolder);
  auto imagesDir = folder.Resolve(images);
  std::error_code ec;
  if (!imagesDir || !fs::is_directory(*imagesDir, ec)) return "";
  const fs::path people = *imagesDir / "People";
  if (!fs::is_directory(people, ec)) fs::create_directory(people, ec);

  std::string result;
  // Every worker of that name is visited, so the last one decides.
  const Roster& r = g.roster;
  for (std::size_t i = 0; i < r.size(); ++i) {
    if (r.names[i] != name) continue;
    const std::string& own = At(r.ProfilePic, i);
    // A picture entry must stay a bare file name inside the folder.
    bool found = !own.empty() && own != "None" && GameFolder::IsPlainName(own) &&
                 fs::is_regular_file(people / own, ec);
    result = found ? own : "";
  }
  if (At(g.maindata, md::AutoProfilePicture) != "On" || !result.empty()) return result;

  const std::vector<std::string> read = listed ? std::vector<std::string>() : PeoplePictures(g, folder);
  const std::vector<std::string>& files = listed ? *listed : read;
  const std::string clean = CleanName(name);
  const std::string passes[] = {
      ReplaceAll(Trim(clean), " ", "_"),
      ReplaceAll(clean, " ", ""),
      clean,
      ReplaceAll(clean, " ", "-"),
  };
  std::vector<std::string> lowered;
  lowered.reserve(files.size());
  for (const std::string& file : files) lowered.push_back(ToLower(file));
  for (const std::string& search : passes) {
    const std::string pattern = ToLower(search) + ".*";
    for (std::size_t k = 0; k < files.size(); ++k)
      if (Like(lowered[k], pattern)) result = files[k];
    if (!result.empty()) return result;
  }
  return result;
}

}  // namespace

std::string FindProfilePic(const Game& g, const GameFolder& folder, std::string_view name) {
  return SearchProfilePic(g, folder, name, nullptr);
}

std::string FindProfilePic(const Game& g, const GameFolder& folder, std::string_view name,
                           const std::vector<std::string>& peoplePictures) {
  return SearchProfilePic(g, folder, name, &peoplePictures);
}

std::string AdoptProfilePic(Game& g, const GameFolder& folder, const std::string& worker) {
  std::string picture = FindProfilePic(g, folder, worker);
  if (picture.empty()) return picture;
  Roster& r = g.roster;
  for (std::size_t i = 0; i < r.size(); ++i)
    if (r.names[i] == worker && At(r.ProfilePic, i) == "None") Set(r.ProfilePic, i, picture);
  return picture;
}

}  // namespace tb
