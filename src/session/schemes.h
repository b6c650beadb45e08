#pragma once
// The twelve colour schemes and the thirteen colour roles every screen is painted from.
// Colours are written as the scheme table gives them, blue in the high byte (0xBBGGRR), and
// turned into ordinary 0xRRGGBB once, where a screen asks for one.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace tb {

enum class ColourRole {
  BGCol1, BGCol2, TextCol1, TextCol2, BGBoxCol, HighlightCol, FormCol, BasicTextCol,
  BasicHeadingCol, HeaderBGCol, HeaderTextCol, GridShade1, GridShade2,
};
inline constexpr std::size_t kColourRoleCount = 13;

// A colour number as the schemes store it: 0x00BBGGRR.
using BgrColour = std::uint32_t;
// The same colour as 0x00RRGGBB, the form the screens draw with.
using RgbColour = std::uint32_t;

constexpr RgbColour BgrToRgb(BgrColour c) {
  return ((c & 0xFFu) << 16) | (c & 0xFF00u) | ((c >> 16) & 0xFFu);
}

struct ColourScheme {
  std::string_view name;
  std::array<BgrColour, kColourRoleCount> colours;  // in ColourRole order
};

// The twelve schemes in the order names are tested.
const std::array<ColourScheme, 12>& ColourSchemes();
// The names in the order the options screen lists them (alphabetical).
const std::array<std::string_view, 12>& ColourSchemeNamesSorted();
// The role names as the styling data spells them ("BGCol1" ...).
std::string_view RoleName(ColourRole role);

inline constexpr std::string_view kDefaultColourScheme = "TB Blue";

// The scheme of that exact name (case and blanks count), or nullptr.
const ColourScheme* FindColourScheme(std::string_view name);
// The scheme a stored name stands for: itself when it is one of the twelve, otherwise the
// default scheme, so a misspelt name in a pack or a save never leaves the screens uncoloured.
const ColourScheme& EffectiveColourScheme(std::string_view name);

// The shade of a striped grid's row: rows numbered 0, 2, 4, ... take GridShade1, the others
// GridShade2. A grid with a heading row numbers it 0, so its first data row is row 1.
constexpr ColourRole GridRowShade(int rowNumber) {
  return rowNumber % 2 == 0 ? ColourRole::GridShade1 : ColourRole::GridShade2;
}

// The live colour roles. Empty (scheme "") until the first look-up; never saved, since only the
// scheme name is.
class ColourRoles {
 public:
  // Looks the name up; when it is one of the twelve all thirteen roles take that scheme's values
  // and the result is true; otherwise nothing changes.
  bool ColourSchemeNames(std::string_view nameOfScheme);
  // Looks up the scheme the stored name stands for (EffectiveColourScheme).
  void LookUpStored(std::string_view storedName);

  bool Empty() const { return scheme_.empty(); }
  // The name of the scheme looked up last, or "".
  const std::string& Scheme() const { return scheme_; }
  BgrColour Bgr(ColourRole role) const { return values_[static_cast<std::size_t>(role)]; }
  RgbColour Rgb(ColourRole role) const { return BgrToRgb(Bgr(role)); }
  // The role as its decimal text, "" while empty.
  std::string Text(ColourRole role) const;

 private:
  std::string scheme_;
  std::array<BgrColour, kColourRoleCount> values_{};
};

}  // namespace tb
