/*
 * Checks that a roster of workers, held as kFields parallel lists, survives a write and a read
 * back. The data version alone picks between the current layout and an older one that lacks the
 * picture line. ConvertBaseTags turns a country word in the long-name field into a base tag. The
 * file holds one line per field, worker after worker, and reads report Ok, Damaged or Missing.
 */
#include "data/roster_file.h"

#include <gtest/gtest.h>

#include "data/listfile.h"
#include "support/fakes.h"

namespace tb {
namespace {

// A current-layout worker: every field named after the worker and its line, with the fields the
// conversion looks at given explicitly.
std::array<std::string, Roster::kFields> Worker(const std::string& name, const std::string& codeline,
                                                const std::string& longname = "Long",
                                                const std::string& retire = "5",
                                                const std::string& ringstyle = "Technical") {
  // Field i holds name-(i+1), so after a layout change a test can tell from its text which field
  // landed where.
  std::array<std::string, Roster::kFields> v;
  for (std::size_t i = 0; i < v.size(); ++i) v[i] = name + "-" + std::to_string(i + 1);
  v[0] = name;
  v[12] = codeline;
  v[14] = "2";  // roles
  v[24] = ringstyle;
  v[26] = retire;
  v[31] = longname;
  return v;
}

TEST(RosterFile, WritesAndReadsBackTheCurrentLayout) {
  test::ScratchFolder s;
  Roster r;
  r.Append(Worker("Ada Stone", "<BASE=UK>"));
  r.Append(Worker("Bo Reyes", "<BASE=USA><F>"));
  r.Append(Worker("Cy Vale", "<BASE=OTH>"));
  const auto path = s.path() / "wrestlers.tb1";
  ASSERT_TRUE(WriteRosterFile(path, r));
  EXPECT_EQ(CountLines(path), 96u);
  EXPECT_EQ(ReadLine(path, 33), "Bo Reyes");
  EXPECT_EQ(ReadLine(path, 35), "Bo Reyes-3");  // the picture line is always written

  Roster back;
  ASSERT_EQ(ReadRosterFile(path, "1.5", back), RosterRead::Ok);
  for (std::size_t f = 0; f < Roster::kFields; ++f) EXPECT_EQ(*back.Lists()[f], *r.Lists()[f]) << "field " << f;

  ASSERT_TRUE(WriteListFile(path, {}));
  ASSERT_EQ(ReadRosterFile(path, "1.5", back), RosterRead::Ok);
  EXPECT_EQ(back.size(), 0u);
}

TEST(RosterFile, OldLayoutHasNoPictureLineAndAFinalCountry) {
  test::ScratchFolder s;
  List lines;
  for (const char* country : {"Japan", "Mars"}) {
    auto w = Worker(std::string("Old ") + country, "<F>", country);
    for (std::size_t f = 0; f < Roster::kFields; ++f)
      if (f != 2) lines.push_back(w[f]);
  }
  // Each old-layout worker has 31 lines, one fewer than kFields.
  ASSERT_EQ(lines.size(), 62u);
  s.WriteList("wrestlers.tb1", lines);

  Roster r;
  ASSERT_EQ(ReadRosterFile(s.path() / "wrestlers.tb1", "1.3", r), RosterRead::Ok);
  ASSERT_EQ(r.size(), 2u);
  // The missing picture field is filled with None, and later fields still land in place, as the
  // promotion field shows.
  EXPECT_EQ(r.ProfilePic[0], "None");
  EXPECT_EQ(r.promotion[0], "Old Japan-4");
  EXPECT_TRUE(ConvertBaseTags(r));
  // Japan in the long-name field becomes the JAP base tag in place of the <F> tag, and the long
  // name takes the worker's name.
  EXPECT_EQ(r.codeline[0], "<BASE=JAP>");
  EXPECT_EQ(r.longname[0], "Old Japan");
  EXPECT_EQ(r.codeline[1], "<F>");  // an unknown country word leaves the tags alone
  EXPECT_EQ(r.longname[1], "Old Mars");

  // The layout goes by the data version alone: the same file read as current is damaged.
  EXPECT_EQ(ReadRosterFile(s.path() / "wrestlers.tb1", "1.5", r), RosterRead::Damaged);
  EXPECT_EQ(r.size(), 0u);
  EXPECT_EQ(ReadRosterFile(s.path() / "none.tb1", "1.5", r), RosterRead::Missing);
}

TEST(RosterFile, BaseTagConversion) {
  struct Case {
    std::array<std::string, Roster::kFields> worker;
    const char* codeline;
    const char* longname;
    const char* roles;
  };
  // A worker that already has a base tag is left alone. The others get a tag from the long-name
  // country when it is known, and their own name as long name. Roles become 0 when the worker is
  // retired (R) or a Non-Worker. A lower-case tag does not count as a base tag.
  const Case cases[] = {
      {Worker("Tagged", "<F><BASE=UK>", "USA", "R"), "<F><BASE=UK>", "USA", "2"},
      {Worker("Fav", "<F>", "Long"), "<F>", "Fav", "2"},
      {Worker("Fav Uk", "<F>", "UK"), "<BASE=UK>", "Fav Uk", "2"},
      {Worker("Retired", "", "Other", "R"), "<BASE=OTH>", "Retired", "0"},
      {Worker("Manager", "", "USA", "3", "Non-Worker"), "<BASE=USA>", "Manager", "0"},
      {Worker("Lower", "<base=uk>", "Japan"), "<BASE=JAP>", "Lower", "2"},
  };
  Roster r;
  for (const auto& c : cases) r.Append(c.worker);
  EXPECT_TRUE(ConvertBaseTags(r));  // the last worker had no base tag
  for (std::size_t i = 0; i < r.size(); ++i) {
    EXPECT_EQ(r.codeline[i], cases[i].codeline) << r.names[i];
    EXPECT_EQ(r.longname[i], cases[i].longname) << r.names[i];
    EXPECT_EQ(r.roles[i], cases[i].roles) << r.names[i];
  }
  EXPECT_FALSE(ConvertBaseTags(r));  // now every worker has one

  Roster empty;
  // An empty roster reports true as well.
  EXPECT_TRUE(ConvertBaseTags(empty));
}

}  // namespace
}  // namespace tb

namespace tb {
namespace {

TEST(NameIndex, FindsTheFirstWorkerOfANameAndVisitsAllInRosterOrder) {
  Roster r;
  for (const char* n : {"Ada", "Bo", "Ada", "", "Ada"}) {
    std::array<std::string, Roster::kFields> v{};
    v[0] = n;
    r.Append(v);
  }
  const NameIndex index(r);
  // Find returns the first worker with a name, the empty name included, and matches
  // case-sensitively.
  EXPECT_EQ(index.Find("Ada"), 0u);
  EXPECT_EQ(index.Find("Bo"), 1u);
  EXPECT_EQ(index.Find(""), 3u);
  EXPECT_EQ(index.Find("ada"), std::nullopt);
  std::vector<std::size_t> all;
  index.ForEach("Ada", [&](std::size_t i) { all.push_back(i); });
  EXPECT_EQ(all, (std::vector<std::size_t>{0, 2, 4}));
  index.ForEach("Nobody", [&](std::size_t) { ADD_FAILURE(); });
}

}  // namespace
}  // namespace tb
