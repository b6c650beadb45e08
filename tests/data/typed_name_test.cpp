/*
 * Checks how typed UTF-8 text becomes the game's single-byte text and how a typed name is cleaned
 * and then accepted or refused. The TypedFromUtf8 cases show that each storable character maps to
 * its one byte, while a character outside the code page, a four-byte sequence, a cut sequence or a
 * malformed lead byte each becomes one kUnstorable byte. A sweep over the printable bytes then
 * checks the round trip with Cp1252ToUtf8. CheckTypedName is driven by a table of typed text, the
 * expected stored text and a refusal fragment, and then by the box options for wording, length
 * limit, empty input and markers.
 */
#include <gtest/gtest.h>

#include "data/text.h"
#include "data/typed_name.h"

namespace tb {
namespace {

TEST(TypedFromUtf8, MarksWhatTheFilesCannotHoldAndKeepsATypedQuestionMark) {
  struct Case { const char* utf8; std::string want; };
  const Case cases[] = {
      {"Zed", "Zed"},
      {"Zo\xC3\xAB \xE2\x82\xAC", "Zo\xEB \x80"},     // Windows-1252 letters and the euro sign
      {"Who?", "Who?"},                                 // a typed question mark stays one
      {"\xE5\xA4\xA9 Ryu", std::string(1, kUnstorable) + " Ryu"},  // a character outside the code page
      {"\xF0\x9F\x98\x80!", std::string(1, kUnstorable) + "!"},      // four-byte sequence
      {"A\xC3", std::string("A") + kUnstorable},                     // cut sequence
      {"\xFF" "B", std::string(1, kUnstorable) + "B"},               // malformed lead byte
  };
  for (const Case& c : cases) EXPECT_EQ(TypedFromUtf8(c.utf8), c.want) << c.utf8;
  // Every storable character round-trips through the screens.
  std::string all;
  // Starting at 0x20 keeps control bytes out of the sweep, and the loop runs up to 0xFF, so every
  // remaining printable byte is covered.
  for (int b = 0x20; b < 0x100; ++b)
    if (b != 0x81 && b != 0x8D && b != 0x8F && b != 0x90 && b != 0x9D) all += static_cast<char>(b);
  // Converting out to UTF-8 and back must give the same bytes, so TypedFromUtf8 undoes
  // Cp1252ToUtf8 over this whole range.
  EXPECT_EQ(TypedFromUtf8(Cp1252ToUtf8(all)), all);
}

TEST(CheckTypedName, CleansAndRefusesHostileNames) {
  // An empty refusal means the name must be accepted. Otherwise the field holds a fragment that
  // the refusal text must contain.
  struct Case { const char* name; std::string typed; std::string stored; const char* refusal; };
  // Markers match only the whole trimmed name and only with the exact case. So " vacant " and
  // "Vacant Lot" are accepted, while "Vacant\r\n" and "None" followed by a no-break space are
  // refused once trimmed.
  const Case cases[] = {
      {"plain", "Zed Rivers", "Zed Rivers", ""},
      {"blanks trimmed", "  Zed  ", "Zed", ""},
      {"pasted line break at the end", "Zed\r\n", "Zed", ""},
      {"line break inside joins with a blank", "Zed\r\nRivers", "Zed Rivers", ""},
      {"lone LF and tab", "Zed\n\tRivers", "Zed Rivers", ""},
      {"accented letters are storable", TypedFromUtf8("J\xC3\xB6rg \xC3\x89lan"), "J\xF6rg \xC9lan", ""},
      {"empty", "", "", "Please enter a ring name."},
      {"blanks only", "   ", "", "Please enter a ring name."},
      {"line breaks only", "\r\n\r\n", "", "Please enter a ring name."},
      {"no", "no", "no", "Ring name cannot be \"no\""},
      {"Vacant", "Vacant", "Vacant", "Ring name cannot be \"Vacant\""},
      {"Vacant with a line break", "Vacant\r\n", "Vacant", "Ring name cannot be \"Vacant\""},
      {"a marker in another case is a name", " vacant ", "vacant", ""},
      {"no-break space", TypedFromUtf8("None\xC2\xA0"), "None", "Ring name cannot be \"None\""},
      {"NA", "NA", "NA", "cannot be"},
      {"dash", "-", "-", "cannot be"},
      {"Free Agent", "Free Agent", "Free Agent", "cannot be"},
      {"Any", "Any", "Any", "cannot be"},
      {"All", "All", "All", "cannot be"},
      {"Both Brands", "Both Brands", "Both Brands", "cannot be"},
      {"Make No Changes", "Make No Changes", "Make No Changes", "cannot be"},
      {"unstorable", TypedFromUtf8("\xE5\xA4\xA9"), std::string(1, kUnstorable), "character the game cannot store"},
      {"unassigned byte", "A\x9D", "A\x9D", "character the game cannot store"},
      {"a marker inside a name is a name", "Vacant Lot", "Vacant Lot", ""},
  };
  for (const Case& c : cases) {
    // The what option fills the wording of the refusals, as in "Please enter a ring name."
    const TypedName got = CheckTypedName(c.typed, {.what = "ring name"});
    // The text field holds the cleaned name even when the name is refused, as the Vacant and
    // unstorable rows show.
    EXPECT_EQ(got.text, c.stored) << c.name;
    // On refusal, find only looks for the fragment anywhere in the text, so a row may give just
    // "cannot be".
    if (*c.refusal == '\0') EXPECT_TRUE(got.ok()) << c.name << ": " << got.refusal;
    else EXPECT_NE(got.refusal.find(c.refusal), std::string::npos) << c.name << ": " << got.refusal;
  }
}

TEST(CheckTypedName, HonoursTheBoxRules) {
  // The limit cuts the cleaned name to its first 10 bytes: "Thunderstorm Warriors" keeps
  // "Thundersto".
  EXPECT_EQ(CheckTypedName("Thunderstorm Warriors", {.what = "team name", .limit = 10}).text, "Thundersto");
  // The article follows the wording: "an alter ego" here, where the ring name gets "a".
  EXPECT_EQ(CheckTypedName("", {.what = "alter ego"}).refusal, "Please enter an alter ego.");
  // With allowEmpty, a name that trims down to nothing (blank, CR and LF) is accepted.
  EXPECT_TRUE(CheckTypedName(" \r\n", {.allowEmpty = true}).ok());
  EXPECT_TRUE(CheckTypedName("None", {.allowMarkers = true}).ok());
  // Unstorable text is refused even when both allowances are on, so that check stands apart from
  // the empty and marker rules.
  EXPECT_FALSE(CheckTypedName(std::string(1, kUnstorable), {.allowEmpty = true, .allowMarkers = true}).ok());
}

}  // namespace
}  // namespace tb
