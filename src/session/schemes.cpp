/*
 * Holds the colour-scheme table and the look-ups over it. FindColourScheme matches a name exactly
 * against ColourSchemes, and EffectiveColourScheme falls back to kDefaultColourScheme when nothing
 * matches. ColourRoles copies a found scheme's name and thirteen values into its own state. Each
 * table is a function-local static, built once on first call; the returned references stay valid
 * for the rest of the program.
 */
#include "session/schemes.h"

namespace tb {

// Row order is the order FindColourScheme tests names. Each row's thirteen values follow
// ColourRole order, so the enum, this table and RoleName's list must change together.
const std::array<ColourScheme, 12>& ColourSchemes() {
  // BGCol1, BGCol2, TextCol1, TextCol2, BGBoxCol, HighlightCol, FormCol, BasicTextCol,
  // BasicHeadingCol, HeaderBGCol, HeaderTextCol, GridShade1, GridShade2 (each 0xBBGGRR).
  static const std::array<ColourScheme, 12> kSchemes{{
      {"TB Black", {0x000000, 0xFFFFFF, 0xFFFFFF, 0x000000, 0x000000, 0x00C0C0, 0x000000,
                    0xFFFFFF, 0x00C0C0, 0x000000, 0xFFFFFF, 0xE0E0E0, 0xC0C0C0}},
      {"Magenta", {0xFF00FF, 0x000000, 0x000000, 0xFFFFFF, 0xC000C0, 0x00C0C0, 0xC000C0,
                   0xFFFFFF, 0x00C0C0, 0xFF00FF, 0xFFFFFF, 0xFFC0FF, 0xFF80FF}},
      {"Attitude", {0x000000, 0x0000C0, 0x0000C0, 0x000000, 0x404040, 0x00C0C0, 0x404040,
                    0xFFFFFF, 0x00C0C0, 0x000000, 0xFFFFFF, 0xE0E0E0, 0xC0C0C0}},
      {"TB White", {0xFFFFFF, 0xFF0000, 0xFF0000, 0xFFFFFF, 0xFF0000, 0x00C0C0, 0xFF0000,
                    0xFFFFFF, 0x00C0C0, 0xFFFFFF, 0xFF0000, 0xFF0000, 0xC00000}},
      {"TB Blue", {0x800000, 0xFFFFFF, 0xFFFFFF, 0x000000, 0x000000, 0x00C0C0, 0x400000,
                   0xFFFFFF, 0x00C0C0, 0x800000, 0xFFFFFF, 0xFFC0C0, 0xFF8080}},
      {"TB Green", {0x00C000, 0xFFFFFF, 0xFFFFFF, 0x000000, 0x00C000, 0x00C0C0, 0x00C000,
                    0xFFFFFF, 0x00C0C0, 0x00C000, 0xFFFFFF, 0xC0FFC0, 0x80FF80}},
      {"TB Purple", {0x800080, 0xFFFFFF, 0xFFFFFF, 0x000000, 0x800080, 0x00C0C0, 0x800080,
                     0xFFFFFF, 0x00C0C0, 0x800080, 0xFFFFFF, 0xFFC0FF, 0xFFC0FF}},
      {"Turnbrawl 1.0", {0xFF0000, 0xFFFFFF, 0xFFFFFF, 0x000000, 0xFFFFFF, 0x00C0C0, 0xFFFFFF,
                         0x000000, 0x00C0C0, 0x0000FF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF}},
      {"TB Red", {0x0000FF, 0xFFFFFF, 0xFFFFFF, 0x000000, 0x000000, 0x00C0C0, 0x000000,
                  0xFFFFFF, 0x00C0C0, 0x0000FF, 0xFFFFFF, 0xC0C0FF, 0x8080FF}},
      {"Death Valley", {0x000000, 0xC0C0C0, 0xC0C0C0, 0x000000, 0x808080, 0x008080, 0x808080,
                        0xFFFFFF, 0x800080, 0x000000, 0xFFFFFF, 0xE0E0E0, 0xC0C0C0}},
      {"Orange Fury", {0x0080FF, 0x000000, 0x000000, 0x0080FF, 0x404080, 0x00C0C0, 0x404080,
                       0xFFFFFF, 0x00C0C0, 0x0080FF, 0xFFFFFF, 0xC0E0FF, 0x80C0FF}},
      {"Bumblebee", {0x00FFFF, 0xFFFFFF, 0x000000, 0x000000, 0x000000, 0x00C0C0, 0x000000,
                     0xFFFFFF, 0x008080, 0x00FFFF, 0xFFFFFF, 0xC0FFFF, 0x80FFFF}},
  }};
  return kSchemes;
}

// Kept in step with the table's names by hand: nothing checks that it holds the same twelve, so
// renaming or adding a scheme means editing both arrays.
const std::array<std::string_view, 12>& ColourSchemeNamesSorted() {
  static const std::array<std::string_view, 12> kSorted{
      "Attitude", "Bumblebee", "Death Valley", "Magenta", "Orange Fury", "TB Black",
      "TB Blue", "TB Green", "TB Purple", "TB Red", "TB White", "Turnbrawl 1.0"};
  return kSorted;
}

std::string_view RoleName(ColourRole role) {
  static constexpr std::array<std::string_view, kColourRoleCount> kNames{
      "BGCol1", "BGCol2", "TextCol1", "TextCol2", "BGBoxCol", "HighlightCol", "FormCol",
      "BasicTextCol", "BasicHeadingCol", "HeaderBGCol", "HeaderTextCol", "GridShade1",
      "GridShade2"};
  // Every ColourRole enumerator converts to an index from 0 to 12, matching kColourRoleCount and
  // the size of kNames.
  return kNames[static_cast<std::size_t>(role)];
}

const ColourScheme* FindColourScheme(std::string_view name) {
  for (const auto& s : ColourSchemes())
    if (s.name == name) return &s;
  // An empty name, or one differing only in case or blanks, matches no scheme and gives nullptr.
  return nullptr;
}

const ColourScheme& EffectiveColourScheme(std::string_view name) {
  if (const ColourScheme* s = FindColourScheme(name)) return *s;
  // The dereference cannot meet nullptr, because kDefaultColourScheme ("TB Blue") is a row of the
  // table; renaming that row without changing the constant would break this.
  return *FindColourScheme(kDefaultColourScheme);
}

bool ColourRoles::ColourSchemeNames(std::string_view nameOfScheme) {
  const ColourScheme* s = FindColourScheme(nameOfScheme);
  if (!s) return false;
  // The name is copied into the string, so Empty() turns false after the first successful look-up.
  // On a failed look-up the earlier name and values stay as they were.
  scheme_ = std::string(s->name);
  values_ = s->colours;
  return true;
}

void ColourRoles::LookUpStored(std::string_view storedName) {
  // This call always succeeds, since EffectiveColourScheme returns a table entry, so its result is
  // ignored and Empty() is false afterwards.
  ColourSchemeNames(EffectiveColourScheme(storedName).name);
}

std::string ColourRoles::Text(ColourRole role) const {
  // The text is the stored BGR number in decimal, not the RGB form that Rgb gives.
  return Empty() ? std::string() : std::to_string(Bgr(role));
}

}  // namespace tb
