#pragma once
// Which heading and background picture each screen shows, and where the pictures come from:
// the "Screens" folder of the active data pack's images folder (maindata.ImagesFolder).
#include <filesystem>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "data/ports.h"
#include "data/text.h"

namespace tb {

struct ScreenPictureSlots {
  std::string_view screen;        // "Form2"
  std::string_view headingLabel;  // the title label over the heading picture, "" = no heading
  bool stretchHeading = false;    // only the choose-promotion screen stretches its heading
  int background = 0;             // background picture 1 or 2; 0 = none
};

// Every screen of the game, in the order the backgrounds are set.
const std::vector<ScreenPictureSlots>& ScreenPictureTable();
const ScreenPictureSlots* FindScreenPictures(std::string_view screen);

// Decides whether a file can serve as a picture. The default only asks that it exists; the
// screens also ask that it loads, so an unreadable file counts as missing.
using PictureUsable = std::function<bool(const fs::path&)>;
bool PictureFileExists(const fs::path& path);

// The picture folder: maindata.ImagesFolder followed by "Screens", under the game folder.
// nullopt when the stored folder is empty or would leave the game folder.
std::optional<fs::path> PictureFolder(const List& maindata, const GameFolder& folder);

// A stored picture name in the picture folder. nullopt for "", for a name that is not a bare
// file name (a stored path never reaches outside the folder), or when the file is not usable.
std::optional<fs::path> ScreenPicturePath(const List& maindata, const GameFolder& folder,
                                          std::string_view name,
                                          const PictureUsable& usable = PictureFileExists);

struct ScreenPictures {
  std::optional<fs::path> heading;
  std::optional<fs::path> background1, background2;
  // The picture for a screen's slot (1 or 2); nullopt for none.
  const std::optional<fs::path>& Background(int slot) const {
    static const std::optional<fs::path> kNone;
    return slot == 1 ? background1 : slot == 2 ? background2 : kNone;
  }
};

// The pictures named in maindata, each looked up once. A missing background takes the other
// one's picture; when neither is there, both are none. A missing heading is none.
ScreenPictures ChooseScreenPictures(const List& maindata, const GameFolder& folder,
                                    const PictureUsable& usable = PictureFileExists);

}  // namespace tb
