#pragma once
// The picture of a person, as a file name in the data pack's "People" picture folder.
#include <string>
#include <string_view>
#include <vector>

#include "data/ports.h"

namespace tb {

struct Game;

// The picture file (a bare name in the images folder's "People" sub-folder) of a person: the
// worker's own picture entry when it names an existing file; failing that, while automatic
// pictures are "On", the last file of the folder named after the person, tried as
// "first_middle_last", "firstmiddlelast", "first middle last" and "first-middle-last" (full stops
// dropped, the small e-acute read as "e"); otherwise "". Makes the People folder when the images
// folder exists without it. The name need not be a worker's: owners and interviewers are found
// by the search alone.
std::string FindProfilePic(const Game& g, const GameFolder& folder, std::string_view name);
// The same with the People folder's pictures listed before (PeoplePictures): a screen that looks
// up many people reads the folder once as it opens.
std::string FindProfilePic(const Game& g, const GameFolder& folder, std::string_view name,
                           const std::vector<std::string>& peoplePictures);

// The picture files (".jpg", ".gif", ".bmp") directly in the People folder, bare names in
// ascending order of name; none when the folder is missing.
std::vector<std::string> PeoplePictures(const Game& g, const GameFolder& folder);

// The picture a worker's profile shows as it opens (FindProfilePic). A worker whose picture entry
// is "None" adopts a picture found by name as his own, so he keeps it when automatic pictures are
// turned off; any other entry, even a file that is gone, is left as it is.
std::string AdoptProfilePic(Game& g, const GameFolder& folder, const std::string& worker);

}  // namespace tb
