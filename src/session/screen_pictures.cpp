/*
 * Turns the picture names stored in maindata into paths inside the "Screens" folder of the images
 * folder. Each step returns nullopt when the stored folder, the name or the file fails.
 * ChooseScreenPictures then lets the two backgrounds cover for each other. FindScreenPictures
 * searches the static per-screen table in order.
 */
#include "session/screen_pictures.h"

#include <system_error>

#include "data/maindata.h"

namespace tb {

const std::vector<ScreenPictureSlots>& ScreenPictureTable() {
  // The start screen (Form1) is listed first: it takes picture 2 except during start-up, and
  // has no heading, like the home screen and the show intro.
  static const std::vector<ScreenPictureSlots> kTable{
      {"Form1", "", false, 2},           {"Form11", "Label1", false, 1},
      {"Form12", "Label1", false, 2},    {"Form13", "Label1", false, 1},
      {"Form14", "wrestlername", false, 2}, {"Form15", "Label1", false, 1},
      {"Form16", "", false, 2},          {"Form17", "Label1", false, 1},
      {"Form18", "Label1", false, 2},    {"Form19", "Label1", false, 1},
      {"Form2", "Label1", true, 2},      {"Form20", "Label1", false, 1},
      {"Form21", "Label1", false, 2},    {"Form22", "Label1", false, 1},
      {"Form23", "Label1", false, 1},    {"Form24", "Label1", false, 2},
      {"Form25", "Label1", false, 1},    {"Form26", "Label1", false, 2},
      {"Form27", "Label1", false, 1},    {"Form28", "Label1", false, 2},
      {"Form29", "wrestlername", false, 1}, {"Form31", "Label1", false, 2},
      {"Form32", "Label1", false, 1},
      {"Form3", "", false, 2},           {"Form4", "Label1", false, 1},
      {"Form5", "Label1", false, 2},     {"Form6", "Label1", false, 1},
      {"Form7", "wrestlername", false, 2}, {"Form8", "Label1", false, 1},
      {"Form9", "Label1", false, 2},     {"Form10", "Label1", false, 1},
  };
  // FindScreenPictures returns the first entry with a matching name, so a duplicated screen name
  // would hide any later entry.
  return kTable;
}

const ScreenPictureSlots* FindScreenPictures(std::string_view screen) {
  for (const auto& s : ScreenPictureTable())
    if (s.screen == screen) return &s;
  return nullptr;
}

bool PictureFileExists(const fs::path& path) {
  std::error_code ec;
  // The error_code overload makes a failed status check count as "no picture" instead of throwing.
  // A folder or anything else that is not a regular file is also refused.
  return fs::is_regular_file(path, ec);
}

std::optional<fs::path> PictureFolder(const List& maindata, const GameFolder& folder) {
  auto images = folder.Resolve(At(maindata, md::ImagesFolder));
  if (!images) return std::nullopt;
  return *images / "Screens";
}

std::optional<fs::path> ScreenPicturePath(const List& maindata, const GameFolder& folder,
                                          std::string_view name, const PictureUsable& usable) {
  // The name is checked before any disk access, so a stored name that is not a bare file name
  // never reaches `usable`.
  if (!GameFolder::IsPlainName(name)) return std::nullopt;
  auto dir = PictureFolder(maindata, folder);
  if (!dir) return std::nullopt;
  fs::path path = *dir / std::string(name);
  if (!usable(path)) return std::nullopt;
  return path;
}

ScreenPictures ChooseScreenPictures(const List& maindata, const GameFolder& folder,
                                    const PictureUsable& usable) {
  ScreenPictures p;
  // Each stored name is tested once with `usable`, which on the screens may load the picture.
  p.heading = ScreenPicturePath(maindata, folder, At(maindata, md::HeaderImage), usable);
  p.background1 = ScreenPicturePath(maindata, folder, At(maindata, md::BackgroundImage1), usable);
  p.background2 = ScreenPicturePath(maindata, folder, At(maindata, md::BackgroundImage2), usable);
  // The order matters. If only background 1 is usable, background 2 takes it here. If only
  // background 2 is usable, the next line copies it into background 1. If neither is usable, both
  // copies are nullopt, so both stay none.
  if (!p.background2) p.background2 = p.background1;
  if (!p.background1) p.background1 = p.background2;
  return p;
}

}  // namespace tb
