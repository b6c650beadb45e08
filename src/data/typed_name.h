#pragma once
// The one check every name the player types goes through (wrestlers, teams, brands, shows,
// titles, the founding names, the search name, the information edits, save names).
//
// Names are stored as whole entries of the list files, and many fields of the tables hold a
// word with a meaning of its own in place of a name ("no" for no manager, "Vacant" for a title
// without a holder, "Free Agent" for no employer...). A typed name that is such a word, or that
// breaks a line, would change what every table reads; a world-wide rename keyed on it would
// rewrite unrelated records. The check keeps such names out at the door.
#include <cstddef>
#include <string>
#include <string_view>

namespace tb {

// The byte the screens deliver for a typed character the Windows-1252 files cannot hold. It is
// one of the five bytes Windows-1252 leaves unassigned, so it never stands for a real character
// and the check can name the fault instead of storing a silent "?".
inline constexpr char kUnstorable = '\x81';

// The screens' text (UTF-8) as the rules receive it: Windows-1252, with kUnstorable for each
// character outside it (where the plain conversion writes "?", which a player may also type).
std::string TypedFromUtf8(std::string_view utf8);

// True for a word the tables use in place of a name (exactly, as the tables compare it; outer
// blanks aside).
bool IsMarkerWord(std::string_view text);

// A name a world-wide rewrite may match or write: not empty and not a marker word. A rename keyed
// on anything else would rewrite every record that means "nobody".
bool IsWorldKey(std::string_view name);

struct NameRules {
  std::string_view what = "name";  // the box's own words for the messages: "ring name", "team name"
  std::size_t limit = std::string::npos;  // longer names are cut to this many characters
  bool allowEmpty = false;    // a box where empty means "none" (the search name, a description)
  bool allowMarkers = false;  // free text that is never a key of a table (a description)
};

struct TypedName {
  std::string text;     // the name as it is stored: one line, trimmed, cut to the limit
  std::string refusal;  // the message for the player; empty when the name is accepted
  bool ok() const { return refusal.empty(); }
};

// Line breaks (and other control characters) become one blank, blanks are trimmed, the name is
// cut to the limit; then it is refused when empty, when it is a marker word, or when it holds a
// character the files cannot store.
TypedName CheckTypedName(std::string_view typed, const NameRules& rules = {});

}  // namespace tb
