#pragma once
// The picture files of a folder, as the game's pickers list them.
#include <filesystem>
#include <string>
#include <vector>

namespace tb {

// The picture files (".jpg", ".gif", ".bmp", any case) directly in a folder, by plain name,
// ordered without regard to case; empty when the folder cannot be read.
std::vector<std::string> PictureFilesIn(const std::filesystem::path& dir);

}  // namespace tb
