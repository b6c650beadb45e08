/*
 * Holds what the options screen's controls show and carries out each click, working only on its
 * own fields until Confirm. ShowOptions fills the fields from the game-state list, turning unknown
 * stored values into defaults. The chooser is opened, clicked and closed to change the picture of
 * the slot shown. While the chooser is open, slot picks, Confirm and Cancel do nothing. Confirm
 * copies the eight option entries into the game after a "Yes" and, when opened from the start
 * screen, rewrites the options file that OptionsFile names.
 */
#include "session/options_model.h"

#include <algorithm>
#include <system_error>

#include "data/listfile.h"
#include "data/maindata.h"
#include "session/screen_pictures.h"

namespace tb {

const std::array<std::string, 10>& CommentarySpeedItems() {
  // Built once, on the first call, and shared by every caller.
  static const std::array<std::string, 10> kItems{"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"};
  return kItems;
}

namespace {

template <typename Items>
bool IsItem(const Items& items, std::string_view text) {
  return std::find(items.begin(), items.end(), text) != items.end();
}

bool IsPictureFile(const std::string& name) {
  // The listing pattern "*.jpg;*.gif;*.bmp" matches extensions in any letter case, as the file
  // system the packs were made on does.
  if (name.size() < 4) return false;
  std::string ext = ToLower(std::string_view(name).substr(name.size() - 4));
  return ext == ".jpg" || ext == ".gif" || ext == ".bmp";
}

}  // namespace

void OptionsModel::ShowOptions(const List& maindata, const GameFolder& folder, ColourRoles& roles) {
  // Any stored value other than "On" shows "Off", and a speed outside "1" to "10", such as "12",
  // shows "1".
  autoPic = At(maindata, md::AutoProfilePicture) == "On" ? "On" : "Off";
  ticker = At(maindata, md::Ticker) == "On" ? "On" : "Off";
  const std::string& speed = At(maindata, md::CommentarySpeed);
  commSpeed = IsItem(CommentarySpeedItems(), speed) ? speed : "1";
  // Only "1" shows the yearly reset; anything else shows "Never".
  resetWL = std::string(At(maindata, md::ResetWinsLosses) == "1" ? kResetItems[0] : kResetItems[1]);
  BGPic1 = At(maindata, md::BackgroundImage1);
  BGPic2 = At(maindata, md::BackgroundImage2);
  HeaderPic = At(maindata, md::HeaderImage);
  // The chooser is closed first, because PickSlot does nothing while it is open.
  choosing = false;
  chooser.clear();
  chooserIndex = -1;
  // The screen always opens on the first background slot.
  PickSlot(kSlotBackground1, maindata, folder);
  const std::string& stored = At(maindata, md::ColourScheme);
  // An unknown stored scheme falls back to the first sorted name.
  PickScheme(IsItem(ColourSchemeNamesSorted(), stored) ? std::string_view(stored)
                                                       : ColourSchemeNamesSorted()[0],
             roles);
  sampleHighlighted = false;
}

std::string& OptionsModel::SlotPicture() {
  // Any slot other than these two maps to BGPic1.
  if (slot == kSlotBackground2) return BGPic2;
  if (slot == kSlotHeading) return HeaderPic;
  return BGPic1;
}

void OptionsModel::ShowPreview(const std::string& name, const List& maindata, const GameFolder& folder) {
  // "None" clears the preview; any other name gets the path ScreenPicturePath finds, or none.
  preview = name == kNoPicture ? std::nullopt : ScreenPicturePath(maindata, folder, name);
}

void OptionsModel::PickSlot(std::string_view slotName, const List& maindata, const GameFolder& folder) {
  // Ignored while the chooser is open or for a name that is not one of the three slots.
  if (choosing || !IsItem(kPictureSlots, slotName)) return;
  slot = std::string(slotName);
  headingPreview = slot == kSlotHeading;
  ShowPreview(SlotPicture(), maindata, folder);
}

void OptionsModel::PickScheme(std::string_view name, ColourRoles& roles) {
  // An unknown name leaves both the shown scheme and the roles unchanged.
  if (!FindColourScheme(name)) return;
  scheme = std::string(name);
  roles.ColourSchemeNames(name);
}

void OptionsModel::OpenChooser(const List& maindata, const GameFolder& folder) {
  if (choosing) return;
  // Item 0 is always "None"; pictures follow from index 1.
  chooser.assign(1, std::string(kNoPicture));
  // The chooser lists the folder the pictures are loaded from, so every name it offers shows.
  if (auto dir = PictureFolder(maindata, folder)) {
    List names = ListSlotPictures(*dir, headingPreview);
    chooser.insert(chooser.end(), names.begin(), names.end());
  }
  const std::string& current = SlotPicture();
  chooserIndex = -1;
  // An empty slot selects "None". A stored name not among the listed pictures leaves nothing
  // selected (-1).
  if (current.empty()) {
    chooserIndex = 0;
  } else {
    auto it = std::find(chooser.begin() + 1, chooser.end(), current);
    if (it != chooser.end()) chooserIndex = static_cast<int>(it - chooser.begin());
  }
  choosing = true;
}

void OptionsModel::PickChooserItem(int index, const List& maindata, const GameFolder& folder) {
  // Clicks outside the list are ignored.
  if (!choosing || index < 0 || index >= static_cast<int>(chooser.size())) return;
  chooserIndex = index;
  ShowPreview(chooser[static_cast<std::size_t>(index)], maindata, folder);
}

void OptionsModel::CloseChooser() {
  if (!choosing) return;
  std::string picked;
  // Index 0 ("None") and no selection both leave `picked` empty, so closing without a pick clears
  // the slot's picture.
  if (chooserIndex > 0 && chooserIndex < static_cast<int>(chooser.size()))
    picked = chooser[static_cast<std::size_t>(chooserIndex)];
  SlotPicture() = picked;
  choosing = false;
}

OptionsConfirmResult OptionsModel::Confirm(Game& game, const GameFolder& folder, Prompter& prompter) {
  OptionsConfirmResult result;
  // While the chooser is open, nothing is asked or written, and `confirmed` stays false.
  if (choosing) return result;
  const bool fromTitle = whereFrom == WhereFrom::StartScreen;
  const std::string question =
      fromTitle ? "Apply these changes to the Data Pack?\r\n\r\nEvery new game started with the "
                  "Data Pack will contain these settings."
                : "Confirm these changes?\r\n\r\nThey will be saved when you next save this game.";
  if (!prompter.Ask(question)) return result;

  List& m = game.maindata;
  Set(m, md::AutoProfilePicture, autoPic);
  Set(m, md::Ticker, ticker);
  Set(m, md::CommentarySpeed, commSpeed);
  // The first reset item writes "1" and anything else writes "2".
  Set(m, md::ResetWinsLosses, resetWL == kResetItems[0] ? "1" : "2");
  Set(m, md::BackgroundImage1, BGPic1);
  Set(m, md::BackgroundImage2, BGPic2);
  Set(m, md::HeaderImage, HeaderPic);
  Set(m, md::ColourScheme, scheme);
  result.confirmed = true;
  result.tickerOn = ticker == "On";

  // Only a start-screen visit writes a file. The entries above are already in the game, so a
  // failed write still leaves the options in use.
  if (fromTitle) {
    auto file = OptionsFile(folder, game.scenario);
    result.fileWritten = file && ReplaceListFile(*file, m);
    if (!result.fileWritten)
      prompter.Message(
          "The options could not be saved to the Data Pack's maindata.tb1 file.\r\n\r\n"
          "They stay in use until the game is closed.",
          BoxIcon::Warning);
  }
  return result;
}

bool OptionsModel::Cancel(const List& maindata, ColourRoles& roles, Prompter& prompter) {
  if (choosing) return false;
  // A "No" keeps the screen open with every edit in place.
  if (!prompter.Ask("Leave without making any changes?")) return false;
  // Back to the scheme the screens are painted with (the default one for an unknown name).
  roles.LookUpStored(At(maindata, md::ColourScheme));
  return true;
}

List ListSlotPictures(const fs::path& pictureFolder, bool headingSlot) {
  List names;
  std::error_code ec;
  fs::directory_iterator it(pictureFolder, ec), end;
  // A folder that cannot be listed, or an error while listing, ends the list with what was found
  // so far.
  for (; !ec && it != end; it.increment(ec)) {
    std::error_code fileEc;
    if (!it->is_regular_file(fileEc)) continue;
    std::string name = it->path().filename().string();
    if (!IsPictureFile(name)) continue;
    if (Like(name, headingSlot ? "header_*" : "bg_*")) names.push_back(std::move(name));
  }
  // Sorted by std::string comparison, so names differing only in letter case are ordered by
  // character code.
  std::sort(names.begin(), names.end());
  return names;
}

std::optional<fs::path> OptionsFile(const GameFolder& folder, std::string_view scenario) {
  // An empty pack name means the Data folder's own file; a name that is not plain gives nullopt.
  if (scenario.empty()) return folder.Data() / "maindata.tb1";
  if (!GameFolder::IsPlainName(scenario)) return std::nullopt;
  return folder.DataPacks() / std::string(scenario) / "maindata.tb1";
}

}  // namespace tb
