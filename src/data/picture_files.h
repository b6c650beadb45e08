#pragma once
// The picture files of a folder, as the game's pickers list them, and the pack's pictures by name.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/ports.h"

namespace tb {

struct Game;

// The picture files (".jpg", ".gif", ".bmp", any case) directly in a folder, by plain name,
// ordered without regard to case; empty when the folder cannot be read.
std::vector<std::string> PictureFilesIn(const std::filesystem::path& dir);

// A picture named relative to the data pack's picture folder (maindata.ImagesFolder), when the
// name is not "", "-" or "NA" and the file exists inside the game folder.
std::optional<std::filesystem::path> PackPicture(const Game& g, const GameFolder& folder, std::string_view file);

}  // namespace tb
