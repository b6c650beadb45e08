#pragma once
// The options screen: what its controls show and what each click does. Nothing is stored while
// the player edits; "Confirm Changes" writes the eight option entries of maindata at once.
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "data/game.h"
#include "data/ports.h"
#include "data/text.h"
#include "session/schemes.h"

namespace tb {

// Who opened the options screen: the start screen's options box or the home screen's button.
enum class WhereFrom { StartScreen, MainMenu };

// The picture slots of `Combo1`.
inline constexpr std::string_view kSlotBackground1 = "Background Image 1";
inline constexpr std::string_view kSlotBackground2 = "Background Image 2";
inline constexpr std::string_view kSlotHeading = "Heading Background Image";
inline constexpr std::array<std::string_view, 3> kPictureSlots{kSlotBackground1, kSlotBackground2,
                                                              kSlotHeading};

inline constexpr std::array<std::string_view, 2> kOnOffItems{"On", "Off"};
inline constexpr std::array<std::string_view, 2> kResetItems{"On the 1st of January each year",
                                                            "Never"};
// "1" to "10".
const std::array<std::string, 10>& CommentarySpeedItems();

inline constexpr std::string_view kChangeImage = "Change Image";
inline constexpr std::string_view kConfirmImage = "Confirm";
inline constexpr std::string_view kNoPicture = "None";

struct OptionsConfirmResult {
  bool confirmed = false;  // "Yes" was answered and the entries were written
  bool tickerOn = false;   // the ticker option as stored
  bool fileWritten = false;  // the pack's maindata.tb1 was rewritten (opened from the start screen)
};

class OptionsModel {
 public:
  // --- what the controls show ---
  WhereFrom whereFrom = WhereFrom::MainMenu;  // set by the opener
  std::string autoPic = "On";   // AutoPicCombo
  std::string ticker = "On";    // TickerCombo
  std::string commSpeed = "1";  // CommSpeedCombo
  std::string resetWL{kResetItems[0]};  // WLCombo
  std::string slot{kSlotBackground1};  // Combo1
  std::string scheme;           // Combo2
  // The pictures being chosen for maindata.BackgroundImage1/2 and HeaderImage.
  std::string BGPic1, BGPic2, HeaderPic;

  // The preview of the slot shown: heading (Image2) or background (Image1), and its file.
  bool headingPreview = false;
  std::optional<fs::path> preview;

  // The picture chooser (List1): open while `choosing`; Label8 reads kConfirmImage then.
  bool choosing = false;
  List chooser;
  int chooserIndex = -1;  // -1 = no item selected

  // The colour sample's "Example Text" shows the highlight colour behind it.
  bool sampleHighlighted = false;

  std::string_view ImageButtonCaption() const { return choosing ? kConfirmImage : kChangeImage; }
  // The option controls and both leaving buttons are disabled while the chooser is open.
  bool EditingEnabled() const { return !choosing; }

  // --- operations ---
  // Fills every control from maindata and previews the stored scheme in `roles`.
  void ShowOptions(const List& maindata, const GameFolder& folder, ColourRoles& roles);
  // A pick in Combo1: shows that slot's picture.
  void PickSlot(std::string_view slotName, const List& maindata, const GameFolder& folder);
  // A pick in Combo2: the live roles take that scheme (nothing is repainted but the sample).
  void PickScheme(std::string_view name, ColourRoles& roles);
  void ToggleSampleHighlight() { sampleHighlighted = !sampleHighlighted; }

  // "Change Image": lists the picture folder's pictures of the slot's kind.
  void OpenChooser(const List& maindata, const GameFolder& folder);
  // A click on a chooser item: the preview shows it.
  void PickChooserItem(int index, const List& maindata, const GameFolder& folder);
  // "Confirm" under the preview: the slot takes the selected picture ("" for "None" or none).
  void CloseChooser();

  // "Confirm Changes": asks, then writes the option entries into game.maindata and, when opened
  // from the start screen, rewrites the current pack's maindata.tb1. The caller then applies the
  // scheme and pictures and goes back. A failed file write is reported; the options stay in use.
  OptionsConfirmResult Confirm(Game& game, const GameFolder& folder, Prompter& prompter);
  // "Cancel Changes": asks; on "Yes" the roles go back to the stored scheme. True when leaving.
  bool Cancel(const List& maindata, ColourRoles& roles, Prompter& prompter);

  // The slot's variable (BGPic1, BGPic2 or HeaderPic).
  std::string& SlotPicture();

 private:
  void ShowPreview(const std::string& name, const List& maindata, const GameFolder& folder);
};

// The pictures of the picture folder that a slot may take: the files ending ".jpg", ".gif" or
// ".bmp" whose names begin "bg_" (background slots) or "header_" (heading slot), the prefix
// compared case-sensitively; sorted by name.
List ListSlotPictures(const fs::path& pictureFolder, bool headingSlot);

// Where confirming from the start screen writes the game-state list: the current pack's
// maindata.tb1, or Data\maindata.tb1 when no pack is current; nullopt for a pack name that is
// not a plain folder name.
std::optional<fs::path> OptionsFile(const GameFolder& folder, std::string_view scenario);

}  // namespace tb
