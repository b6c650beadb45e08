#pragma once
// Text helpers shared by every rule: the game keeps every value as text.
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace tb {

using List = std::vector<std::string>;

// The line end of list files and of the game's multi-line texts.
inline constexpr const char* kCrLf = "\r\n";

// The entry at i, or "" past the end: records of a damaged table never index out of range.
const std::string& At(const List& list, std::size_t i);
// Writes the entry at i, growing the list with "" when it is too short.
void Set(List& list, std::size_t i, std::string value);

// The largest size of a number read from text. Every number of a pack or a save goes through
// Val, so a damaged file's 99999999999999999999 is held here: ten times the richest promotion a
// pack ships, while a product of two such numbers (attendance times price, money times a
// percentage) still fits a 64-bit whole number with room to spare.
inline constexpr double kLargestReadNumber = 1e9;
// The bound of a money figure that grows in play (the player's balance): a large promotion passes
// a billion dollars within a few seasons, so its balance keeps its own, higher bound; the rules
// multiply a balance by at most a few hundred, which still fits a 64-bit whole number.
inline constexpr double kLargestMoney = 1e15;

// The leading decimal number of a text: blanks skipped, an optional sign, digits and one
// decimal point; reading stops at the first character that cannot continue ("1,500" is 1).
// An empty or non-numeric text is 0; a number beyond the bound (kLargestReadNumber unless the
// field is money, kLargestMoney) either way is read as that bound.
double Val(std::string_view text, double bound = kLargestReadNumber);
// Val truncated toward zero, as whole-number fields are used.
long long IntVal(std::string_view text, double bound = kLargestReadNumber);
// Whole numbers written back as plain decimal text.
std::string Str(long long value);
// A double written with the fewest digits that read back the same ("12.5", "3").
std::string StrNum(double value);

// Display formats. All are locale-independent and round half away from zero.
std::string Thousands(double value);      // "##,##0"   1234567 -> "1,234,567"
std::string MoneyText(double value);      // "$" + "##,##0", a loss as "-$1,500"
std::string ViewersText(double value);    // "##,000"   5 -> "005", 12345 -> "12,345"
std::string OneDecimal(double value);     // "##.0"     5 -> "5.0", 0.5 -> ".5"
std::string RatingText(double value);     // "##.#0"    75.5 -> "75.50", 0.5 -> ".50"
std::string ThreeDecimals(double value);  // "0.000"    194 -> "194.000", 0.5 -> "0.500"
std::string FixedOneDecimal(double value);  // "0.0"    5 -> "5.0", 0.5 -> "0.5"
std::string TwoDigitThousands(double value);  // "##,#00"  5 -> "05", 1234 -> "1,234", -5 -> "-05"
// The nearest whole number, a half going to the even neighbour (2.5 -> 2, 3.5 -> 4).
long long WholeHalfEven(double value);
// Whole steps in a value (step > 0), the nearest count, a half going to the even one.
long long StepsHalfEven(long long value, long long step);

// Pattern matching with *, ?, # (one digit), [list], [!list] and ranges a-z, case-sensitive.
// A malformed pattern (an unclosed bracket) matches nothing and never throws.
bool Like(std::string_view text, std::string_view pattern);
// The order of a grid's generic sort: two cells that both hold a number from their first to
// their last character compare by value, other cells as text without regard to case (ties
// broken by the exact text). Sort with std::stable_sort so equal cells keep their order.
bool GridCellLess(std::string_view a, std::string_view b);
// Alphabetical ignoring case, the exact text breaking ties, so an order never depends on the
// table's order.
bool NameLess(std::string_view a, std::string_view b);
// Sorts alphabetically ignoring case; texts that differ only in case keep their order.
void SortIgnoringCase(std::vector<std::string>& list);

// True when the text equals one of the texts of the set.
bool OneOf(std::string_view text, std::initializer_list<std::string_view> set);
// True when the text contains the marker anywhere, compared as plain text.
bool Contains(std::string_view text, std::string_view marker);

template <typename T>
constexpr T Clamp(T value, T lo, T hi) { return value < lo ? lo : (value > hi ? hi : value); }

std::string Trim(std::string_view text);
std::string ToLower(std::string_view text);
std::vector<std::string> Split(std::string_view text, char separator);
// Replaces every occurrence of `from` (non-empty) with `to`.
std::string ReplaceAll(std::string text, std::string_view from, std::string_view to);
// First word (up to the first blank) of a text.
std::string FirstWord(std::string_view text);
// A name after the article `the` ("the" or "The"): "the Iron Yard", but a name whose first word
// is its own "the" (any case: a pack's "The Hay Barn") stands alone, so no text reads "the The".
std::string WithThe(std::string_view the, std::string_view name);
// An ASCII digit or letter of either case: the characters that are safe in a file name on
// every disk (bytes from 0x80 are whole Windows-1252 characters and never pass).
constexpr bool IsAsciiLetterOrDigit(char c) {
  return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// Files hold Windows-1252 bytes; the screens speak UTF-8.
std::string Cp1252ToUtf8(std::string_view bytes);
// Characters outside Windows-1252 become "?".
std::string Utf8ToCp1252(std::string_view utf8);

}  // namespace tb
