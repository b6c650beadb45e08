/*
 * Holds the text helpers of a game that keeps every value as a string: bounded list access, number
 * reading and writing, fixed display formats, a wildcard matcher, small string tools, Windows-1252
 * and UTF-8 conversion, and sort orders. Each display format rounds through Split10, then shapes
 * the digits with StripLeadingZeros and Group. Both conversions share one table for the bytes 0x80
 * to 0x9F.
 */
#include "data/text.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdint>

namespace tb {

const std::string& At(const List& list, std::size_t i) {
  // The empty string is static, so the returned reference stays valid after the call.
  static const std::string empty;
  return i < list.size() ? list[i] : empty;
}

void Set(List& list, std::size_t i, std::string value) {
  if (i >= list.size()) list.resize(i + 1);
  list[i] = std::move(value);
}

double Val(std::string_view s, double bound) {
  std::size_t i = 0;
  while (i < s.size() && (s[i] == ' ' || s[i] == '\t')) ++i;
  bool neg = false;
  if (i < s.size() && (s[i] == '-' || s[i] == '+')) { neg = s[i] == '-'; ++i; }
  double v = 0;
  // `any` records that a digit was read, so "-" or "." alone reads as 0.
  bool any = false;
  while (i < s.size() && s[i] >= '0' && s[i] <= '9') { v = v * 10 + (s[i] - '0'); ++i; any = true; }
  if (i < s.size() && s[i] == '.') {
    ++i;
    double scale = 0.1;
    while (i < s.size() && s[i] >= '0' && s[i] <= '9') { v += (s[i] - '0') * scale; scale /= 10; ++i; any = true; }
  }
  if (!any) return 0;
  // The bound caps the magnitude before the sign is applied. With the default bound, "-5000000000"
  // reads as -1e9.
  v = std::min(v, bound);
  return neg ? -v : v;
}

long long IntVal(std::string_view s, double bound) {
  double v = Val(s, bound);
  if (v > 9e18) return static_cast<long long>(9e18);
  if (v < -9e18) return static_cast<long long>(-9e18);
  return static_cast<long long>(v);
}

std::string Str(long long value) { return std::to_string(value); }

std::string StrNum(double value) {
  if (value == std::floor(value) && std::fabs(value) < 9e15) return std::to_string(static_cast<long long>(value));
  char buf[64];
  // Precision grows until the text reads back exactly. For 12.5, precisions 1 and 2 fail and 3
  // gives "12.5".
  for (int prec = 1; prec <= 17; ++prec) {
    std::snprintf(buf, sizeof buf, "%.*g", prec, value);
    if (std::strtod(buf, nullptr) == value) break;
  }
  return buf;
}

namespace {

// Rounds half away from zero to `decimals` places and returns the digits of the whole part
// and of the fraction separately, with the sign.
struct Parts { bool negative; std::string whole; std::string fraction; };

Parts Split10(double value, int decimals) {
  Parts p{value < 0, "", ""};
  double a = std::fabs(value);
  double scale = std::pow(10.0, decimals);
  // Adding 0.5 rounds the magnitude half away from zero. The 1e-9 lets a half that the scaled
  // double holds a shade low still round up.
  double r = std::floor(a * scale + 0.5 + 1e-9);
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.0f", r);
  std::string digits = buf;
  // Zero padding leaves at least one whole digit. For 0.05 at 2 places, r is 5, digits become
  // "005", whole is "0" and fraction is "05".
  if (static_cast<int>(digits.size()) <= decimals) digits.insert(0, decimals + 1 - digits.size(), '0');
  p.whole = digits.substr(0, digits.size() - decimals);
  p.fraction = digits.substr(digits.size() - decimals);
  // A value that rounds to zero drops its sign, so -0.001 never prints as "-0".
  if (r == 0) p.negative = false;
  return p;
}

std::string Group(const std::string& whole) {
  std::string out;
  int n = static_cast<int>(whole.size());
  for (int i = 0; i < n; ++i) {
    out += whole[i];
    int left = n - 1 - i;
    // A comma follows each digit that has a positive multiple of three digits after it: "1234567"
    // becomes "1,234,567".
    if (left > 0 && left % 3 == 0) out += ',';
  }
  return out;
}

std::string StripLeadingZeros(std::string s, std::size_t keep) {
  while (s.size() > keep && s[0] == '0') s.erase(0, 1);
  return s;
}

}  // namespace

std::string Thousands(double value) {
  Parts p = Split10(value, 0);
  return (p.negative ? "-" : "") + Group(StripLeadingZeros(p.whole, 1));
}

std::string MoneyText(double value) {
  Parts p = Split10(value, 0);
  return (p.negative ? "-$" : "$") + Group(StripLeadingZeros(p.whole, 1));
}

std::string ViewersText(double value) {
  Parts p = Split10(value, 0);
  std::string w = StripLeadingZeros(p.whole, 1);
  if (w.size() < 3) w.insert(0, 3 - w.size(), '0');
  return (p.negative ? "-" : "") + Group(w);
}

std::string OneDecimal(double value) {
  Parts p = Split10(value, 1);
  std::string w = StripLeadingZeros(p.whole, 0);
  return (p.negative ? "-" : "") + w + "." + p.fraction;
}

std::string RatingText(double value) {
  Parts p = Split10(value, 2);
  std::string w = StripLeadingZeros(p.whole, 0);
  return (p.negative ? "-" : "") + w + "." + p.fraction;
}

std::string ThreeDecimals(double value) {
  Parts p = Split10(value, 3);
  return (p.negative ? "-" : "") + StripLeadingZeros(p.whole, 1) + "." + p.fraction;
}

std::string FixedOneDecimal(double v) {
  // Rounds the tenths with llround instead of Split10. -1.25 gives -12.5, which rounds to -13 and
  // prints as "-1.3".
  long long tenths = std::llround(v * 10.0);
  const bool negative = tenths < 0;
  if (negative) tenths = -tenths;
  return (negative ? "-" : "") + std::to_string(tenths / 10) + "." + std::to_string(tenths % 10);
}

std::string TwoDigitThousands(double value) {
  Parts p = Split10(value, 0);
  std::string w = StripLeadingZeros(p.whole, 1);
  if (w.size() < 2) w.insert(0, 2 - w.size(), '0');
  return (p.negative ? "-" : "") + Group(w);
}

long long StepsHalfEven(long long value, long long step) {
  long long q = value / step, r = value % step;
  // For a negative value the quotient moves to the floor, so the remainder lies in [0, step). -7
  // by 2 gives q = -4, r = 1.
  if (r < 0) r += step, --q;
  // Above half rounds up; exactly half rounds up only from an odd quotient. 7 by 2 gives 4, 5 by 2
  // gives 2, and -7 by 2 stays -4.
  if (2 * r > step || (2 * r == step && q % 2 != 0)) ++q;
  return q;
}

long long WholeHalfEven(double v) {
  const double f = std::floor(v);
  const double d = v - f;
  // fmod of an odd floor is nonzero for either sign, so -2.5 (floor -3, d 0.5) goes to -2.
  if (d > 0.5 || (d == 0.5 && std::fmod(f, 2.0) != 0)) return static_cast<long long>(f) + 1;
  return static_cast<long long>(f);
}

namespace {

// Matches one bracket class starting at pattern[pi] == '['. Sets `end` past the ']'.
// Returns false with end = npos for a malformed class.
bool MatchClass(char c, std::string_view pat, std::size_t pi, std::size_t& end) {
  std::size_t i = pi + 1;
  bool negate = false;
  if (i < pat.size() && pat[i] == '!') { negate = true; ++i; }
  bool hit = false;
  bool first = true;
  while (i < pat.size() && (pat[i] != ']' || first)) {
    if (pat[i] == ']' && first) break;  // "[]" is an empty class
    first = false;
    char lo = pat[i];
    char hi = lo;
    // A '-' makes a range only when a character other than ']' follows it, so "[a-]" matches 'a'
    // or '-'.
    if (i + 2 < pat.size() && pat[i + 1] == '-' && pat[i + 2] != ']') { hi = pat[i + 2]; i += 3; }
    else ++i;
    if (static_cast<unsigned char>(lo) <= static_cast<unsigned char>(c) &&
        static_cast<unsigned char>(c) <= static_cast<unsigned char>(hi)) hit = true;
  }
  // Running off the pattern means there is no closing ']'. An end of npos makes Like fail the
  // whole match.
  if (i >= pat.size()) { end = std::string_view::npos; return false; }
  end = i + 1;
  return negate ? !hit : hit;
}

bool WellFormed(std::string_view pat) {
  for (std::size_t i = 0; i < pat.size(); ++i) {
    if (pat[i] == '[') {
      // The scan jumps to the first ']', so brackets inside a class are not checked.
      std::size_t j = pat.find(']', i + 1);
      if (j == std::string_view::npos) return false;
      i = j;
    }
  }
  return true;
}

}  // namespace

bool Like(std::string_view text, std::string_view pat) {
  if (!WellFormed(pat)) return false;
  // Iterative matcher with one star backtrack point: linear in practice, never recursive.
  std::size_t t = 0, p = 0, starP = std::string_view::npos, starT = 0;
  while (t < text.size()) {
    if (p < pat.size()) {
      char pc = pat[p];
      // At first a star matches nothing; starP and starT record where to resume.
      if (pc == '*') { starP = p++; starT = t; continue; }
      bool ok = false;
      std::size_t next = p + 1;
      if (pc == '?') ok = true;
      else if (pc == '#') ok = text[t] >= '0' && text[t] <= '9';
      else if (pc == '[') { ok = MatchClass(text[t], pat, p, next); if (next == std::string_view::npos) return false; }
      else ok = pc == text[t];
      if (ok) { ++t; p = next; continue; }
    }
    if (starP == std::string_view::npos) return false;
    // On a mismatch, or when the pattern runs out with text left, the last star takes one more
    // character. For "abc" against "a*c", 'b' fails against 'c', then the match resumes at t = 2
    // and succeeds.
    p = starP + 1;
    t = ++starT;
  }
  while (p < pat.size() && pat[p] == '*') ++p;
  return p == pat.size();
}

bool OneOf(std::string_view text, std::initializer_list<std::string_view> set) {
  for (std::string_view s : set)
    if (text == s) return true;
  return false;
}

bool Contains(std::string_view text, std::string_view marker) {
  return text.find(marker) != std::string_view::npos;
}

std::string Trim(std::string_view s) {
  std::size_t b = 0, e = s.size();
  while (b < e && (s[b] == ' ' || s[b] == '\t')) ++b;
  while (e > b && (s[e - 1] == ' ' || s[e - 1] == '\t')) --e;
  return std::string(s.substr(b, e - b));
}

std::string ToLower(std::string_view s) {
  std::string out(s);
  for (char& c : out) if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return out;
}

std::vector<std::string> Split(std::string_view s, char sep) {
  std::vector<std::string> out;
  std::size_t start = 0;
  for (;;) {
    std::size_t i = s.find(sep, start);
    // There is always one more piece than separators: "" gives {""}, and "a,,b," gives "a", "",
    // "b", "".
    out.emplace_back(s.substr(start, i == std::string_view::npos ? std::string_view::npos : i - start));
    if (i == std::string_view::npos) break;
    start = i + 1;
  }
  return out;
}

std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) {
  // An empty `from` would be found at every position.
  if (from.empty()) return text;
  std::size_t pos = 0;
  while ((pos = text.find(from, pos)) != std::string::npos) {
    text.replace(pos, from.size(), to);
    // Skipping past the inserted text keeps it from being rescanned, so replacing "a" with "aa"
    // ends.
    pos += to.size();
  }
  return text;
}

std::string FirstWord(std::string_view text) {
  std::string t = Trim(text);
  std::size_t i = t.find(' ');
  return i == std::string::npos ? t : t.substr(0, i);
}

std::string WithThe(std::string_view the, std::string_view name) {
  // The case is lowered before the check, so "THE Arena" stands alone too.
  if (ToLower(FirstWord(name)) == "the") return std::string(name);
  return std::string(the) + " " + std::string(name);
}

namespace {
// Windows-1252 0x80..0x9F; 0 marks the five unassigned bytes.
constexpr char32_t kHigh[32] = {
    0x20AC, 0, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0, 0x017D, 0,
    0, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0, 0x017E, 0x0178};

void AppendUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) out += static_cast<char>(cp);
  else if (cp < 0x800) { out += static_cast<char>(0xC0 | (cp >> 6)); out += static_cast<char>(0x80 | (cp & 0x3F)); }
  else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}
}  // namespace

std::string Cp1252ToUtf8(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size());
  for (unsigned char c : bytes) {
    char32_t cp = c;
    // A byte from 0x80 to 0x9F takes its code point from the table, and a zero entry keeps the
    // byte's own value. Every other byte is its own code point.
    if (c >= 0x80 && c <= 0x9F) cp = kHigh[c - 0x80] ? kHigh[c - 0x80] : c;
    AppendUtf8(out, cp);
  }
  return out;
}

std::string Utf8ToCp1252(std::string_view s) {
  std::string out;
  out.reserve(s.size());
  for (std::size_t i = 0; i < s.size();) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    char32_t cp;
    int len;
    // The lead byte gives the length and the payload bits. A byte that cannot lead becomes one
    // '?'.
    if (c < 0x80) { cp = c; len = 1; }
    else if ((c & 0xE0) == 0xC0) { cp = c & 0x1F; len = 2; }
    else if ((c & 0xF0) == 0xE0) { cp = c & 0x0F; len = 3; }
    else if ((c & 0xF8) == 0xF0) { cp = c & 0x07; len = 4; }
    else { out += '?'; ++i; continue; }
    // A sequence cut off by the end of the text gives one '?' and ends the conversion.
    if (i + len > s.size()) { out += '?'; break; }
    bool bad = false;
    for (int k = 1; k < len; ++k) {
      unsigned char cc = static_cast<unsigned char>(s[i + k]);
      if ((cc & 0xC0) != 0x80) { bad = true; break; }
      cp = (cp << 6) | (cc & 0x3F);
    }
    // A bad continuation byte costs one '?' and one byte, so the bytes that follow are read again
    // as leads.
    if (bad) { out += '?'; ++i; continue; }
    i += len;
    // Code points below 0x80 and from 0xA0 to 0xFF are the same byte in Windows-1252.
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) { out += static_cast<char>(cp); continue; }
    char mapped = '?';
    // U+0081, which Cp1252ToUtf8 writes for an unassigned byte, matches no entry because those
    // entries hold 0, so it stays '?'.
    for (int k = 0; k < 32; ++k) if (kHigh[k] == cp) { mapped = static_cast<char>(0x80 + k); break; }
    out += mapped;
  }
  return out;
}

namespace {
// A cell that holds a number from its first to its last character.
bool IsNumberCell(std::string_view cell) {
  const std::string t = Trim(cell);
  if (t.empty()) return false;
  bool digit = false, point = false;
  for (std::size_t i = 0; i < t.size(); ++i) {
    const char c = t[i];
    if (std::isdigit(static_cast<unsigned char>(c))) digit = true;
    else if (c == '.' && !point) point = true;
    else if (!(c == '-' && i == 0)) return false;
  }
  return digit;
}
}  // namespace

bool GridCellLess(std::string_view a, std::string_view b) {
  if (IsNumberCell(a) && IsNumberCell(b)) return Val(a) < Val(b);
  return NameLess(a, b);
}

bool NameLess(std::string_view a, std::string_view b) {
  // Compared in place, as the lower-case copies would compare: a sort calls this often.
  const auto lower = [](char c) { return static_cast<unsigned char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c); };
  const std::size_t n = std::min(a.size(), b.size());
  for (std::size_t i = 0; i < n; ++i)
    if (const unsigned char la = lower(a[i]), lb = lower(b[i]); la != lb) return la < lb;
  // Texts equal after lowering put the shorter first, then compare exact bytes, so "Apple" sorts
  // before "apple".
  return a.size() != b.size() ? a.size() < b.size() : a < b;
}

void SortIgnoringCase(std::vector<std::string>& list) {
  // Each comparison lowers fresh copies. Texts that differ only in case compare equal, and
  // stable_sort keeps their input order.
  std::stable_sort(list.begin(), list.end(),
                   [](const std::string& a, const std::string& b) { return ToLower(a) < ToLower(b); });
}

}  // namespace tb
