/*
 * Checks the text helpers shared by the data code: reading numbers from file text, the fixed
 * display formats, rounding, case-insensitive name order, pattern matching with Like, small string
 * utilities and Windows-1252 conversion. Each test pairs its inputs with the exact text or number
 * expected.
 */
#include <gtest/gtest.h>

#include "data/text.h"

namespace tb {
namespace {

TEST(Val, ReadsTheLeadingNumber) {
  struct Case { const char* text; double want; };
  const std::string manyNines(400, '9');
  // Val skips leading spaces, reads a sign, digits and one decimal point, and stops at anything
  // else, so 1,500 gives 1 and $100 gives 0.
  const Case cases[] = {
      {"", 0}, {"abc", 0}, {"42", 42}, {"1,500", 1}, {"  7x", 7}, {"-3", -3},
      {"12.5", 12.5}, {".5", 0.5}, {"$100", 0}, {"3 apples", 3}, {"+8", 8}, {"-", 0},
      // A number from a damaged file is held at the bound, either way.
      {"1000000000", kLargestReadNumber}, {"99999999999999999999", kLargestReadNumber},
      {"-99999999999999999999.5", -kLargestReadNumber}, {manyNines.c_str(), kLargestReadNumber},
  };
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(Val(c.text), c.want) << '"' << c.text << '"';
  // IntVal drops the fraction toward zero and holds a huge value at 1000000000.
  EXPECT_EQ(IntVal("99.9"), 99);
  EXPECT_EQ(IntVal("-2.5"), -2);
  EXPECT_EQ(IntVal("99999999999999999999999"), 1000000000LL);
}

TEST(Formats, MatchTheDisplayPatterns) {
  EXPECT_EQ(MoneyText(0), "$0");
  EXPECT_EQ(MoneyText(1234567), "$1,234,567");
  // A negative sign goes before the dollar sign, and 999.5 rounds up to a thousand.
  EXPECT_EQ(MoneyText(-1500), "-$1,500");
  EXPECT_EQ(MoneyText(999.5), "$1,000");
  EXPECT_EQ(Thousands(1000), "1,000");
  EXPECT_EQ(Thousands(999), "999");
  // Viewers pad to three digits. OneDecimal and RatingText drop the leading zero below one, while
  // ThreeDecimals keeps it.
  EXPECT_EQ(ViewersText(5), "005");
  EXPECT_EQ(ViewersText(12345), "12,345");
  EXPECT_EQ(ViewersText(1234567), "1,234,567");
  EXPECT_EQ(OneDecimal(5), "5.0");
  EXPECT_EQ(OneDecimal(0.5), ".5");
  EXPECT_EQ(OneDecimal(12.34), "12.3");
  EXPECT_EQ(OneDecimal(2.25), "2.3");
  EXPECT_EQ(RatingText(75.5), "75.50");
  EXPECT_EQ(RatingText(0.5), ".50");
  EXPECT_EQ(RatingText(100), "100.00");
  EXPECT_EQ(ThreeDecimals(194), "194.000");
  EXPECT_EQ(ThreeDecimals(0.5), "0.500");
  EXPECT_EQ(ThreeDecimals(1234.5678), "1234.568");  // no thousands separator
  EXPECT_EQ(ThreeDecimals(2.0005), "2.001");         // a half rounds away from zero
  EXPECT_EQ(ThreeDecimals(-2.0005), "-2.001");
  EXPECT_EQ(ThreeDecimals(0.9994), "0.999");
  EXPECT_EQ(StrNum(3), "3");
  EXPECT_EQ(StrNum(12.5), "12.5");
}

TEST(Formats, TwoDigitThousandsKeepsAtLeastTwoDigits) {
  EXPECT_EQ(TwoDigitThousands(0), "00");
  EXPECT_EQ(TwoDigitThousands(5), "05");
  // 9.5 rounds to 10 and keeps both digits, while -0.4 rounds to zero and loses its sign.
  EXPECT_EQ(TwoDigitThousands(9.5), "10");
  EXPECT_EQ(TwoDigitThousands(1234567), "1,234,567");
  EXPECT_EQ(TwoDigitThousands(-5), "-05");
  EXPECT_EQ(TwoDigitThousands(-0.4), "00");
}

TEST(Rounding, StepsHalfEvenGoesToTheEvenCount) {
  EXPECT_EQ(StepsHalfEven(1049, 100), 10);
  EXPECT_EQ(StepsHalfEven(1050, 100), 10);
  EXPECT_EQ(StepsHalfEven(1150, 100), 12);
  EXPECT_EQ(StepsHalfEven(1151, 100), 12);
  EXPECT_EQ(StepsHalfEven(-150, 100), -2);
  EXPECT_EQ(StepsHalfEven(-250, 100), -2);
}

TEST(Order, NamesIgnoreCaseAndSortIgnoringCaseKeepsTies) {
  EXPECT_TRUE(NameLess("apple", "Banana"));
  // Names equal when case is ignored fall back to byte order, where upper case sorts first.
  EXPECT_TRUE(NameLess("ACE", "Ace"));  // the exact text breaks a tie
  EXPECT_FALSE(NameLess("Ace", "Ace"));
  // As lower-case copies compare: a prefix first, Windows-1252 letters after 'z', and '_' or '['
  // before the letters of either case.
  const std::vector<std::pair<std::string, std::string>> ordered{
      {"ab", "Abc"}, {"Zed", "\xE9tienne"}, {"_a", "Z"}, {"[x", "A"}, {"a_b.jpg", "AB.jpg"}};
  for (const auto& [lo, hi] : ordered) {
    EXPECT_TRUE(NameLess(lo, hi)) << lo << " < " << hi;
    EXPECT_FALSE(NameLess(hi, lo)) << hi << " < " << lo;
  }
  std::vector<std::string> names{"delta", "Ace", "ace", "Bravo"};
  SortIgnoringCase(names);
  EXPECT_EQ(names, (std::vector<std::string>{"Ace", "ace", "Bravo", "delta"}));
}

TEST(Like, WildcardsAndClasses) {
  struct Case { const char* text; const char* pattern; bool want; };
  // Like uses wildcard rules: * for any run, ? for one character, # for one digit, [a-c] and
  // [!a-c] for a class, and [*] for a literal star. Matching is case-sensitive.
  const Case cases[] = {
      {"<BASE=UK><F>", "*<F>*", true},
      {"<BASE=UK>", "*<F>*", false},
      {"abc", "a?c", true},
      {"abc", "a?", false},
      {"a1c", "a#c", true},
      {"abc", "a#c", false},
      {"b", "[a-c]", true},
      {"d", "[a-c]", false},
      {"d", "[!a-c]", true},
      {"b", "[!a-c]", false},
      {"", "*", true},
      {"", "", true},
      {"x", "", false},
      {"ABC", "abc", false},
      {"abc", "[a", false},   // malformed: matches nothing
      {"[a", "[a", false},
      {"a*b", "a[*]b", true},
      {"axxb", "a[*]b", false},
      {"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaab", "*a*a*a*a*a*a*c", false},
      {"Hello World", "H*W*d", true},
  };
  for (const auto& c : cases) EXPECT_EQ(Like(c.text, c.pattern), c.want) << c.text << " like " << c.pattern;
}

TEST(Text, ClampTrimSplitReplace) {
  EXPECT_EQ(Clamp(150, 0, 100), 100);
  EXPECT_EQ(Clamp(-5, 0, 100), 0);
  EXPECT_EQ(Clamp(50, 0, 100), 50);
  EXPECT_EQ(Trim("  a b  "), "a b");
  EXPECT_EQ(Split("a,,b", ','), (std::vector<std::string>{"a", "", "b"}));
  EXPECT_EQ(ReplaceAll("Hi <N>, <N>!", "<N>", "Al"), "Hi Al, Al!");
  EXPECT_EQ(FirstWord("  Jack Steel "), "Jack");
}

TEST(Text, WithTheNeverDoublesTheArticle) {
  struct Case { const char* the; const char* name; const char* want; };
  // The article is added unless the name already starts with the word the, in any case. Theatre
  // and Other do not count as that word.
  const Case cases[] = {
      {"the", "Iron Yard", "the Iron Yard"},       {"The", "Iron Yard", "The Iron Yard"},
      {"the", "The Hay Barn", "The Hay Barn"},     {"The", "the forge", "the forge"},
      {"the", "THE FORGE", "THE FORGE"},           {"the", "The", "The"},
      {"the", "Theatre Gym", "the Theatre Gym"},   {"the", "Other Place", "the Other Place"},
  };
  for (const Case& c : cases) EXPECT_EQ(WithThe(c.the, c.name), c.want) << c.name;
}

TEST(Text, Windows1252RoundTrip) {
  std::string bytes = "Caf\xE9 \x80 \x93";
  std::string utf8 = Cp1252ToUtf8(bytes);
  EXPECT_EQ(utf8, "Caf\xC3\xA9 \xE2\x82\xAC \xE2\x80\x9C");
  // Converting back gives the original bytes. Anything not in the code page, or a cut-off
  // sequence, becomes a question mark.
  EXPECT_EQ(Utf8ToCp1252(utf8), bytes);
  EXPECT_EQ(Utf8ToCp1252("\xE4\xB8\xAD"), "?");  // not in the code page
  EXPECT_EQ(Utf8ToCp1252("\xC3"), "?");          // truncated sequence
}

TEST(Text, AtReadsPastTheEndAsEmpty) {
  List l = {"a"};
  EXPECT_EQ(At(l, 0), "a");
  EXPECT_EQ(At(l, 5), "");
  // Set past the end grows the list so that index 3 exists.
  Set(l, 3, "d");
  EXPECT_EQ(l.size(), 4u);
  EXPECT_EQ(l[3], "d");
}

}  // namespace
}  // namespace tb
