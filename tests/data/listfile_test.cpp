#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>

#include "data/listfile.h"
#include "data/roster_file.h"
#include "support/fakes.h"
#include "support/not_plain.h"

namespace tb {
namespace {

TEST(ListFile, ParsesEveryLineEnd) {
  struct Case { std::string content; List want; };
  const Case cases[] = {
      {"", {}},
      {"a\r\nb\r\n", {"a", "b"}},
      {"a\r\nb", {"a", "b"}},
      {"a\rb\r", {"a", "b"}},
      {"a\nb\n", {"a", "b"}},
      {"\r\n\r\n", {"", ""}},
      {"a\r\n\r\n", {"a", ""}},
      {" x \r\n", {" x "}},
      {"a\n\rb", {"a", "", "b"}},
  };
  for (const auto& c : cases) {
    List got{"stale"};
    EXPECT_TRUE(ParseListText(c.content, got));
    EXPECT_EQ(got, c.want) << testing::PrintToString(c.content);
  }
}

// Line ends are looked for several bytes at a time: each is found wherever it stands among the
// bytes around it, beside bytes just below and above the line ends, high bytes and tabs.
TEST(ListFile, LineEndsAreFoundAtEveryPlace) {
  for (const char fill : {'a', '\t', '\x0b', '\x0e', '\0', '\x80', '\xff'})
    for (const std::string end : {"\r\n", "\r", "\n"})
      for (std::size_t k = 0; k < 20; ++k) {
        const std::string content = std::string(k, fill) + end + std::string(19 - k, fill);
        List want = {std::string(k, fill)};
        if (k < 19) want.push_back(std::string(19 - k, fill));
        List got;
        EXPECT_TRUE(ParseListText(content, got));
        EXPECT_EQ(got, want) << testing::PrintToString(content);
      }
}

TEST(ListFile, RoundTripsEntriesExactly) {
  test::ScratchFolder s;
  List l = {"", "  lead", "trail  ", "mid dle", ""};
  ASSERT_TRUE(WriteListFile(s.path() / "t.tb1", l));
  List back;
  ASSERT_TRUE(ReadListFile(s.path() / "t.tb1", back));
  EXPECT_EQ(back, l);

  ASSERT_TRUE(WriteListFile(s.path() / "empty.tb1", {}));
  EXPECT_EQ(std::filesystem::file_size(s.path() / "empty.tb1"), 0u);
  ASSERT_TRUE(ReadListFile(s.path() / "empty.tb1", back));
  EXPECT_TRUE(back.empty());

  EXPECT_FALSE(ReadListFile(s.path() / "missing.tb1", back));
  EXPECT_FALSE(WriteListFile(s.path() / "no" / "such" / "dir.tb1", l));
}

TEST(ListFile, ParallelListsReadRowByRow) {
  test::ScratchFolder s;
  s.WriteList("winloss.tb1", {"Ann", "Female", "3", "1", "Bob", "Male", "0", "2"});
  List n, g, w, l;
  ASSERT_TRUE(ReadParallelLists(s.path() / "winloss.tb1", {&n, &g, &w, &l}));
  EXPECT_EQ(n, (List{"Ann", "Bob"}));
  EXPECT_EQ(g, (List{"Female", "Male"}));
  EXPECT_EQ(w, (List{"3", "0"}));
  EXPECT_EQ(l, (List{"1", "2"}));

  ASSERT_TRUE(WriteParallelLists(s.path() / "back.tb1", {&n, &g, &w, &l}));
  EXPECT_EQ(CountLines(s.path() / "back.tb1"), 8u);

  s.WriteList("short.tb1", {"Ann", "Female", "3"});
  EXPECT_FALSE(ReadParallelLists(s.path() / "short.tb1", {&n, &g, &w, &l}));
  EXPECT_TRUE(n.empty() && g.empty() && w.empty() && l.empty());
}

TEST(ListFile, ReadLineAndCount) {
  test::ScratchFolder s;
  s.WriteList("m.tb1", {"zero", "one", "two"});
  EXPECT_EQ(ReadLine(s.path() / "m.tb1", 2), "one");
  EXPECT_EQ(ReadLine(s.path() / "m.tb1", 9), "");
  EXPECT_EQ(ReadLine(s.path() / "none.tb1", 1), "");
  EXPECT_EQ(CountLines(s.path() / "m.tb1"), 3u);
}

}  // namespace
}  // namespace tb

namespace tb {
namespace {

// The count a save writes and a load checks must be the reader's own count on every shape of
// text, in memory and from a file read a block at a time.
TEST(ListFile, CountAndSingleLineFollowTheReader) {
  test::ScratchFolder s;
  const std::string block(1 << 16, 'z');  // the file count's read size
  const std::string contents[] = {
      "",                              // empty text
      "a",                             // no final line end
      "a\rb\rc",                       // CR only
      "a\nb\nc\n",                     // LF only
      "a\r\nb\r\n",                    // CR LF
      "a\r\r\nb\r\r\n",                // CR CR LF
      "a\r\nb\r",                      // a last lone CR
      "\r\n\r\n\n\r\r",                 // empty entries
      "x\n\ry",                         // LF CR: two line ends
      "\tname, \"the\"\t\r\n'1,500'\r\n",  // tabs, commas and quotes inside entries
      block.substr(1) + "\r\nq",       // a CR LF split across two blocks of the file
      block + "\r\n",                  // a line end just after a block
      std::string(200000, 'z') + "\r\nq",
  };
  for (const auto& c : contents) {
    SCOPED_TRACE(testing::PrintToString(c.substr(0, 40)) + " of " + std::to_string(c.size()) + " bytes");
    List parsed;
    ASSERT_TRUE(ParseListText(c, parsed));
    EXPECT_EQ(CountListEntries(c), parsed.size());
    ASSERT_TRUE(WriteWholeFile(s.path() / "f.tb1", c));
    EXPECT_EQ(CountLines(s.path() / "f.tb1"), parsed.size());
    for (std::size_t n = 1; n <= parsed.size() + 1; ++n) EXPECT_EQ(ReadLine(s.path() / "f.tb1", n), At(parsed, n - 1));
  }
  EXPECT_EQ(CountLines(s.path() / "missing.tb1"), 0u);
}

TEST(ListFile, ListsLongerThanSixteenBitsRoundTrip) {
  test::ScratchFolder s;
  List big(40000);
  for (std::size_t i = 0; i < big.size(); ++i) big[i] = std::to_string(i);
  ASSERT_TRUE(WriteListFile(s.path() / "big.tb1", big));
  List back;
  ASSERT_TRUE(ReadListFile(s.path() / "big.tb1", back));
  EXPECT_EQ(back, big);
  EXPECT_EQ(CountLines(s.path() / "big.tb1"), 40000u);
  EXPECT_EQ(ReadLine(s.path() / "big.tb1", 39999), "39998");
}

TEST(ListFile, ReplaceLeavesTheOldFileWhenTheWriteFails) {
  test::ScratchFolder s;
  const auto path = s.path() / "keep.tb1";
  s.WriteList("keep.tb1", {"old"});
  ASSERT_TRUE(ReplaceListFile(path, {"new", "list"}));
  List back;
  ReadListFile(path, back);
  EXPECT_EQ(back, (List{"new", "list"}));
  EXPECT_FALSE(std::filesystem::exists(s.path() / "keep.tb1.new"));

  // The file's place is a folder: nothing can replace it, and nothing is left behind.
  std::filesystem::create_directories(s.path() / "dir.tb1" / "inside");
  EXPECT_FALSE(ReplaceListFile(s.path() / "dir.tb1", {"x"}));
  EXPECT_TRUE(std::filesystem::is_directory(s.path() / "dir.tb1" / "inside"));
  EXPECT_FALSE(std::filesystem::exists(s.path() / "dir.tb1.new"));
}

// The four plain readers, each giving its result as text.
struct Reader {
  const char* name;
  std::function<std::string(const fs::path&)> read;
  std::string nothing;  // the result when nothing was read
};
const std::vector<Reader>& Readers() {
  static const std::vector<Reader> readers = {
      {"ReadWholeFile", [](const fs::path& p) { std::string b; return ReadWholeFile(p, b) ? "read " + b : "refused"; },
       "refused"},
      {"ReadListFile", [](const fs::path& p) {
         List l;
         if (!ReadListFile(p, l)) return std::string("refused");
         std::string joined = "read ";
         for (std::size_t i = 0; i < l.size(); ++i) joined += (i ? "|" : "") + l[i];
         return joined;
       }, "refused"},
      {"ReadLine", [](const fs::path& p) { return "line " + ReadLine(p, 2); }, "line "},
      {"CountLines", [](const fs::path& p) { return "count " + std::to_string(CountLines(p)); }, "count 0"},
  };
  return readers;
}

// Every reader of the game's files returns at once, with nothing read, on a pipe or a folder in a
// file's place (a pipe would keep a plain read waiting for a writer for ever); a link to a plain
// file is read through, as a player's game folder may hold one.
TEST(ListFile, ReadersReadPlainFilesOnlyAndNeverWaitOnAPipe) {
  const std::map<std::string, std::string> plain = {{"ReadWholeFile", "read a\r\nb\r\n"}, {"ReadListFile", "read a|b"},
                                                    {"ReadLine", "line b"}, {"CountLines", "count 2"}};
  for (const Reader& r : Readers()) {
    for (const test::InPlace what : {test::InPlace::Pipe, test::InPlace::Folder, test::InPlace::Link}) {
      SCOPED_TRACE(std::string(r.name) + " on " + test::InPlaceName(what));
      test::ScratchFolder s;
      const fs::path file = s.path() / "f.tb1";
      s.WriteList("f.tb1", {"a", "b"});
      test::PutInPlace(file, what);
      const auto got = test::WithinDeadline([&] { return r.read(file); });
      EXPECT_EQ(got, what == test::InPlace::Link ? plain.at(r.name) : r.nothing);
    }
  }
}

// A file over the one size bound reads as absent, at once, whichever reader reads it: none holds
// or walks gigabytes. The files are grown sparse, so the test writes nothing real.
TEST(ListFile, ReadersReadNoFileOverTheSizeBound) {
  const std::pair<const char*, std::uintmax_t> sizes[] = {{"64 MB + 1 byte", kLargestDataFile + 1},
                                                          {"3 GB", std::uintmax_t{3} << 30}};
  for (const Reader& r : Readers()) {
    for (const auto& [what, size] : sizes) {
      SCOPED_TRACE(std::string(r.name) + " on " + what);
      test::ScratchFolder s;
      const fs::path file = s.path() / "f.tb1";
      s.WriteList("f.tb1", {"a", "b"});
      fs::resize_file(file, size);
      EXPECT_EQ(test::WithinDeadline([&] { return r.read(file); }), r.nothing);
    }
  }
}

// A file of more entries than the bound (a damaged file of line ends: 64 MB of them would be 64
// million entries) is refused by every reader that counts entries, before a list of it is built;
// one of exactly the bound is read whole. The roster's reader, which keeps the entries in tables
// of its own, refuses it too.
TEST(ListFile, ReadersRefuseAFileOfMoreEntriesThanTheBound) {
  EXPECT_NE(std::string(kTooManyEntriesText).find(Thousands(static_cast<double>(kMostListEntries))), std::string::npos);
  test::ScratchFolder s;
  const fs::path file = s.path() / "f.tb1";
  for (const std::size_t entries : {kMostListEntries, kMostListEntries + 1}) {
    const bool over = entries > kMostListEntries;
    SCOPED_TRACE(over ? "one entry over the bound" : "at the bound");
    const std::string bytes = "head\r\n" + std::string(entries - 1, '\n');
    ASSERT_TRUE(WriteWholeFile(file, bytes));
    List parsed{"stale"}, head{"stale"}, list;
    EXPECT_EQ(ParseListText(bytes, parsed), !over);
    EXPECT_EQ(parsed.size(), over ? 0u : entries);
    EXPECT_EQ(ReadListFile(file, list), !over);
    EXPECT_EQ(CountLines(file), over ? 0u : entries);
    EXPECT_EQ(ReadRegularListFile(file, list), over ? FileRead::TooManyEntries : FileRead::Ok);
    EXPECT_EQ(ReadRegularLines(file, 1, head), over ? FileRead::TooManyEntries : FileRead::Ok);
    EXPECT_EQ(head, over ? List{} : List{"head"});
  }
  // Whole records of the roster, one record past the bound.
  Roster r;
  EXPECT_EQ(RosterFromText(std::string((kMostListEntries / Roster::kFields + 1) * Roster::kFields, '\n'), "1.5", r),
            RosterRead::TooManyEntries);
  EXPECT_EQ(r.size(), 0u);
}

}  // namespace
}  // namespace tb
