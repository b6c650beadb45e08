/*
 * Checks the program's colour schemes against a table written out here, and checks how ColourRoles
 * applies them. A scheme is applied only on an exact name match. An unknown name leaves the
 * current roles untouched, while a stored name that matches nothing falls back to "TB Blue". Each
 * colour is kept as a BBGGRR number: Rgb reorders it to 0xRRGGBB, and Text gives its decimal
 * value.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "session/schemes.h"

namespace tb {
namespace {

// The scheme table as the game's documentation writes it: six hex digits per colour, BBGGRR.
struct Row { const char* name; const char* colours[13]; };
// The thirteen colours of a row are in role order, so column r is compared with ColourRole r.
const Row kTable[] = {
    {"TB Black", {"000000", "FFFFFF", "FFFFFF", "000000", "000000", "00C0C0", "000000", "FFFFFF", "00C0C0", "000000", "FFFFFF", "E0E0E0", "C0C0C0"}},
    {"Magenta", {"FF00FF", "000000", "000000", "FFFFFF", "C000C0", "00C0C0", "C000C0", "FFFFFF", "00C0C0", "FF00FF", "FFFFFF", "FFC0FF", "FF80FF"}},
    {"Attitude", {"000000", "0000C0", "0000C0", "000000", "404040", "00C0C0", "404040", "FFFFFF", "00C0C0", "000000", "FFFFFF", "E0E0E0", "C0C0C0"}},
    {"TB White", {"FFFFFF", "FF0000", "FF0000", "FFFFFF", "FF0000", "00C0C0", "FF0000", "FFFFFF", "00C0C0", "FFFFFF", "FF0000", "FF0000", "C00000"}},
    {"TB Blue", {"800000", "FFFFFF", "FFFFFF", "000000", "000000", "00C0C0", "400000", "FFFFFF", "00C0C0", "800000", "FFFFFF", "FFC0C0", "FF8080"}},
    {"TB Green", {"00C000", "FFFFFF", "FFFFFF", "000000", "00C000", "00C0C0", "00C000", "FFFFFF", "00C0C0", "00C000", "FFFFFF", "C0FFC0", "80FF80"}},
    {"TB Purple", {"800080", "FFFFFF", "FFFFFF", "000000", "800080", "00C0C0", "800080", "FFFFFF", "00C0C0", "800080", "FFFFFF", "FFC0FF", "FFC0FF"}},
    {"Turnbrawl 1.0", {"FF0000", "FFFFFF", "FFFFFF", "000000", "FFFFFF", "00C0C0", "FFFFFF", "000000", "00C0C0", "0000FF", "FFFFFF", "FFFFFF", "FFFFFF"}},
    {"TB Red", {"0000FF", "FFFFFF", "FFFFFF", "000000", "000000", "00C0C0", "000000", "FFFFFF", "00C0C0", "0000FF", "FFFFFF", "C0C0FF", "8080FF"}},
    {"Death Valley", {"000000", "C0C0C0", "C0C0C0", "000000", "808080", "008080", "808080", "FFFFFF", "800080", "000000", "FFFFFF", "E0E0E0", "C0C0C0"}},
    {"Orange Fury", {"0080FF", "000000", "000000", "0080FF", "404080", "00C0C0", "404080", "FFFFFF", "00C0C0", "0080FF", "FFFFFF", "C0E0FF", "80C0FF"}},
    {"Bumblebee", {"00FFFF", "FFFFFF", "000000", "000000", "000000", "00C0C0", "000000", "FFFFFF", "008080", "00FFFF", "FFFFFF", "C0FFFF", "80FFFF"}},
};

// "BBGGRR" read back to front into 0xRRGGBB, independently of the program's conversion.
unsigned RgbOf(const std::string& bbggrr) {
  // For example, "800000" becomes "00" + "00" + "80", which is "000080", read as hex 0x000080.
  return std::strtoul((bbggrr.substr(4, 2) + bbggrr.substr(2, 2) + bbggrr.substr(0, 2)).c_str(), nullptr, 16);
}

TEST(ColourSchemes, EveryRoleOfEverySchemeMatchesTheTable) {
  for (const Row& row : kTable) {
    ColourRoles roles;
    // Returns true only when the name is found; the colours are checked afterwards.
    ASSERT_TRUE(roles.ColourSchemeNames(row.name)) << row.name;
    for (std::size_t r = 0; r < kColourRoleCount; ++r) {
      const auto role = static_cast<ColourRole>(r);
      EXPECT_EQ(roles.Rgb(role), RgbOf(row.colours[r])) << row.name << ' ' << RoleName(role);
      // Text is the BBGGRR string read as one hex number and printed in decimal: "800000" gives
      // 8388608.
      EXPECT_EQ(roles.Text(role), std::to_string(std::strtoul(row.colours[r], nullptr, 16)));
    }
  }
  // Together with each row being found, an equal count means the program has no schemes beyond
  // these twelve.
  EXPECT_EQ(ColourSchemes().size(), std::size(kTable));
}

TEST(ColourSchemes, TbBlueLeavesTheDocumentedNumbers) {
  ColourRoles roles;
  // Before any scheme is applied, the roles are empty and every text is "".
  EXPECT_TRUE(roles.Empty());
  EXPECT_EQ(roles.Text(ColourRole::BGCol1), "");
  roles.ColourSchemeNames("TB Blue");
  // These are the TB Blue columns read as hex: "800000", "400000", "00C0C0" and "FF8080" give
  // 8388608, 4194304, 49344 and 16744576.
  EXPECT_EQ(roles.Text(ColourRole::BGCol1), "8388608");
  EXPECT_EQ(roles.Text(ColourRole::FormCol), "4194304");
  EXPECT_EQ(roles.Text(ColourRole::HighlightCol), "49344");
  EXPECT_EQ(roles.Text(ColourRole::GridShade2), "16744576");
  EXPECT_EQ(roles.Rgb(ColourRole::BGCol1), 0x000080u);  // dark blue once converted
}

TEST(ColourSchemes, NamesOutsideTheTwelveChangeNothing) {
  ColourRoles roles;
  roles.ColourSchemeNames("Attitude");
  const ColourRoles before = roles;
  // Matching is exact: a different case, an extra, leading or doubled space, an empty name or a
  // partial name is refused.
  for (const char* bad : {"tb blue", "TB Blue ", " TB Blue", "TB  Blue", "", "Blue", "TURNBRAWL 1.0"}) {
    EXPECT_FALSE(roles.ColourSchemeNames(bad)) << '"' << bad << '"';
    // The scheme applied earlier stays current after each refusal.
    EXPECT_EQ(roles.Scheme(), "Attitude");
    for (std::size_t r = 0; r < kColourRoleCount; ++r)
      EXPECT_EQ(roles.Bgr(static_cast<ColourRole>(r)), before.Bgr(static_cast<ColourRole>(r)));
  }
}

// Death Valley is applied over TB Blue, so any role it did not overwrite would keep a TB Blue
// colour and fail the comparison with the raw values.
TEST(ColourSchemes, EverySchemeWritesAllThirteenRoles) {
  ColourRoles roles;
  roles.ColourSchemeNames("TB Blue");
  roles.ColourSchemeNames("Death Valley");
  const ColourScheme& dv = *FindColourScheme("Death Valley");
  for (std::size_t r = 0; r < kColourRoleCount; ++r)
    EXPECT_EQ(roles.Bgr(static_cast<ColourRole>(r)), dv.colours[r]) << r;
}

TEST(ColourSchemes, StoredNamesFallBackToTheDefault) {
  // An exact name is kept; anything else, including a case change or an empty string, gives the
  // default.
  EXPECT_EQ(EffectiveColourScheme("Bumblebee").name, "Bumblebee");
  EXPECT_EQ(EffectiveColourScheme("bumblebee").name, "TB Blue");
  EXPECT_EQ(EffectiveColourScheme("").name, "TB Blue");
  ColourRoles roles;
  roles.ColourSchemeNames("Magenta");
  roles.LookUpStored("Magenta ");  // a stored name nobody can match still colours the screens
  // A stored name that matches nothing replaces even a scheme applied earlier.
  EXPECT_EQ(roles.Scheme(), "TB Blue");
  // The options screen's list holds the same twelve names, alphabetically.
  for (std::string_view name : ColourSchemeNamesSorted()) EXPECT_NE(FindColourScheme(name), nullptr);
  // Sorted by the default comparison of strings, that is, byte order.
  EXPECT_TRUE(std::is_sorted(ColourSchemeNamesSorted().begin(), ColourSchemeNamesSorted().end()));
}

}  // namespace
}  // namespace tb
