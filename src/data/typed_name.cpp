#include "data/typed_name.h"

#include <algorithm>
#include <array>

#include "data/show_context.h"
#include "data/text.h"

namespace tb {

namespace {

// The words the tables keep in a name's place: no manager ("no"), no picture, partner or brand
// ("None", "NA", "N/A", "-", "No Image"), a title without a holder ("Vacant") or without a
// record ("No Record Yet"), no employer ("Free Agent"), the choices of the lists that stand for
// every entry ("Any", "All", "Both Brands", "Make No Changes"), a value never known ("Unknown"),
// a search panel never used ("Unused"), a winner or runner-up the game decides ("Auto") and a
// day's show that is no weekly show ("House Show").
constexpr std::array<std::string_view, 17> kMarkerWords = {
    "no",     "None",        "NA",              "N/A",     "-",        "Vacant", "No Record Yet", "Free Agent", "Any",
    "All",    "Both Brands", "Make No Changes", "Unknown", "No Image", "Unused", "Auto",          kHouseShow};

// The five bytes Windows-1252 leaves unassigned; a file never holds them as text.
constexpr bool IsUnassigned(unsigned char c) { return c == 0x81 || c == 0x8D || c == 0x8F || c == 0x90 || c == 0x9D; }

std::size_t SequenceLength(unsigned char lead) {
  if (lead < 0x80) return 1;
  if ((lead & 0xE0) == 0xC0) return 2;
  if ((lead & 0xF0) == 0xE0) return 3;
  if ((lead & 0xF8) == 0xF0) return 4;
  return 1;
}

std::string Capitalised(std::string_view what) {
  std::string s(what);
  if (!s.empty() && s[0] >= 'a' && s[0] <= 'z') s[0] = static_cast<char>(s[0] - 'a' + 'A');
  return s;
}

std::string Article(std::string_view what) {
  return !what.empty() && std::string_view("aeiouAEIOU").find(what[0]) != std::string_view::npos ? "an " : "a ";
}

}  // namespace

std::string TypedFromUtf8(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  for (std::size_t i = 0; i < utf8.size();) {
    std::size_t len = SequenceLength(static_cast<unsigned char>(utf8[i]));
    bool whole = i + len <= utf8.size();
    for (std::size_t k = 1; whole && k < len; ++k) whole = (static_cast<unsigned char>(utf8[i + k]) & 0xC0) == 0x80;
    if (!whole) len = 1;  // a malformed byte is one character the files cannot hold
    const std::string_view one = utf8.substr(i, len);
    const std::string byte = whole ? Utf8ToCp1252(one) : std::string();
    // The plain conversion writes "?" for what it cannot map; only a typed "?" stays one.
    out += byte.size() == 1 && (byte != "?" || one == "?") ? byte[0] : kUnstorable;
    i += len;
  }
  return out;
}

bool IsMarkerWord(std::string_view text) {
  // The tables compare these words exactly: "No" or "VACANT" is a name like any other.
  const std::string word = Trim(text);
  return std::find(kMarkerWords.begin(), kMarkerWords.end(), word) != kMarkerWords.end();
}

bool IsWorldKey(std::string_view name) { return !Trim(name).empty() && !IsMarkerWord(name); }

TypedName CheckTypedName(std::string_view typed, const NameRules& rules) {
  std::string one;
  one.reserve(typed.size());
  for (char ch : typed) {
    const unsigned char c = static_cast<unsigned char>(ch);
    if (c == 0xA0) one += ' ';  // a pasted no-break space is a blank like any other
    else if (c >= 0x20) one += ch;
    // A line break pasted into the box would split the entry in the saved list: it joins the
    // words with one blank.
    else if (!one.empty() && one.back() != ' ') one += ' ';
  }
  TypedName result;
  result.text = Trim(one);
  if (result.text.size() > rules.limit) result.text = Trim(result.text.substr(0, rules.limit));
  const std::string what = Capitalised(rules.what);
  if (result.text.empty()) {
    if (!rules.allowEmpty) result.refusal = "Please enter " + Article(rules.what) + std::string(rules.what) + ".";
    return result;
  }
  for (char ch : result.text)
    if (IsUnassigned(static_cast<unsigned char>(ch))) {
      result.refusal = "The " + std::string(rules.what) +
                       " holds a character the game cannot store. Please use letters (including accented "
                       "letters such as \xC9 or \xF6), digits, blanks and common punctuation.";
      return result;
    }
  if (!rules.allowMarkers && IsMarkerWord(result.text))
    result.refusal = what + " cannot be \"" + result.text +
                     "\": the game uses that word with a meaning of its own. Please choose another name.";
  return result;
}

}  // namespace tb
