#pragma once
// The picture of a person, as a file name in the data pack's "People" picture folder.
#include <string>
#include <string_view>

#include "data/ports.h"

namespace tb {

struct Game;

// The worker's own picture entry when it names an existing file; failing that, while automatic
// pictures are "On", a picture named after the worker (".jpg", ".gif", ".bmp"); otherwise "".
std::string FindProfilePic(const Game& g, const GameFolder& folder, std::string_view name);

}  // namespace tb
