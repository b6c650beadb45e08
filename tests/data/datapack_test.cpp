/*
 * Tests that check whether a data pack folder is accepted and how old promotion files are
 * converted to the current layout. Pack builds a scratch "Data Packs/<name>" folder holding
 * maindata.tb1, wrestlers.tb1 and one.fed. Each test changes those files and then calls
 * CheckDataPack or ConvertFedFiles, reading the results back through Read. Record and UseSlot
 * build current-layout promotion records. Snapshot takes a copy of the folder's bytes, so a second
 * conversion can be shown to change nothing.
 */
#include "data/datapack.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>

#include "data/listfile.h"
#include "data/maindata.h"
#include "data/promotion.h"
#include "support/fakes.h"

namespace tb {
namespace {

namespace fs = std::filesystem;

// A current promotion record with no weekly shows.
List Record(const std::string& initials, const std::string& level) {
  // Every entry starts as "-". The loop below then blanks slots 1 to 4, from SlotBase(1) up to the
  // end of slot 4, so the record has no weekly shows.
  List r(kPromotionStride, "-");
  r[prom::Initials] = initials;
  r[prom::Level] = level;
  r[prom::Tags] = "";
  for (std::size_t i = prom::SlotBase(1); i < prom::SlotBase(4) + prom::kSlotStride; ++i) r[i] = "";
  r[prom::BShowPercent] = "60";
  return r;
}

// Fills slot k's name, day, logo and type, with the logo built from the name: "Alpha" gives
// "Alpha.jpg".
void UseSlot(List& r, std::size_t k, const std::string& name, const std::string& type = "TV") {
  r[prom::SlotName(k)] = name;
  r[prom::SlotDay(k)] = "Monday";
  r[prom::SlotLogo(k)] = name + ".jpg";
  r[prom::SlotType(k)] = type;
}

// The constructor writes a pack that the "valid pack" case expects to be accepted: maindata of
// md::kCurrentLength lines, 64 wrestler lines and one promotion record.
struct Pack {
  explicit Pack(std::string name = "Harbour") : name(std::move(name)) {
    s.WriteList(Rel("maindata.tb1"), List(md::kCurrentLength, "-"));
    s.WriteList(Rel("wrestlers.tb1"), List(64, "w"));
    s.WriteList(Rel("one.fed"), Record("ONE", "3"));
  }
  // Rel is relative to the scratch folder and is what WriteList takes; Path joins it to the
  // folder's real location for direct file access.
  fs::path Rel(const std::string& file) const { return fs::path("Data Packs") / name / file; }
  fs::path Path(const std::string& file) const { return s.path() / Rel(file); }
  List Read(const std::string& file) const {
    List l;
    ReadListFile(Path(file), l);
    return l;
  }
  // Rewrites maindata with only DateYear set, so the show-length cases can vary the year.
  void StartYear(const std::string& year) {
    List m(md::kCurrentLength, "-");
    m[md::DateYear] = year;
    s.WriteList(Rel("maindata.tb1"), m);
  }
  bool Convert() { return ConvertFedFiles(s.folder(), name); }
  // Every file of the pack folder with its bytes.
  std::map<std::string, std::string> Snapshot() const {
    std::map<std::string, std::string> out;
    // directory_iterator is not recursive, so only files directly in the pack folder are captured,
    // keyed by file name.
    for (const auto& e : fs::directory_iterator(s.path() / "Data Packs" / name)) {
      std::string bytes;
      ReadWholeFile(e.path(), bytes);
      out[e.path().filename().string()] = bytes;
    }
    return out;
  }
  test::ScratchFolder s;
  std::string name;
};

TEST(CheckDataPack, AcceptsAndRefuses) {
  struct Case {
    const char* what;
    std::function<void(Pack&)> change;
    bool accepted;
  };
  // Pins the boundaries: maindata of 417 lines passes while 416 and 448 fail, and wrestlers of 0
  // or 64 lines passes while 33 and 310 fail.
  const Case cases[] = {
      {"valid pack", [](Pack&) {}, true},
      {"maindata 416", [](Pack& p) { p.s.WriteList(p.Rel("maindata.tb1"), List(416, "-")); }, false},
      {"maindata 417", [](Pack& p) { p.s.WriteList(p.Rel("maindata.tb1"), List(417, "-")); }, true},
      {"maindata 448", [](Pack& p) { p.s.WriteList(p.Rel("maindata.tb1"), List(448, "-")); }, false},
      {"maindata 252", [](Pack& p) { p.s.WriteList(p.Rel("maindata.tb1"), List(252, "-")); }, false},
      {"maindata missing", [](Pack& p) { fs::remove(p.Path("maindata.tb1")); }, false},
      {"wrestlers 0", [](Pack& p) { p.s.WriteList(p.Rel("wrestlers.tb1"), {}); }, true},
      {"wrestlers 33", [](Pack& p) { p.s.WriteList(p.Rel("wrestlers.tb1"), List(33, "w")); }, false},
      {"wrestlers 310 (old layout)", [](Pack& p) { p.s.WriteList(p.Rel("wrestlers.tb1"), List(310, "w")); }, false},
      {"wrestlers missing", [](Pack& p) { fs::remove(p.Path("wrestlers.tb1")); }, false},
      {"promotion file of 163", [](Pack& p) { p.s.WriteList(p.Rel("two.fed"), List(163, "-")); }, false},
      {"second good promotion file", [](Pack& p) { p.s.WriteList(p.Rel("two.fed"), Record("TWO", "2")); }, true},
      {"no promotion file", [](Pack& p) { fs::remove(p.Path("one.fed")); }, false},
      {"maindata with lone LF ends", [](Pack& p) {
         // 447 lines ending in a bare "\n", written byte for byte so that WriteList's own line
         // endings are not used.
         std::string bytes;
         for (int i = 0; i < 447; ++i) bytes += "-\n";
         WriteWholeFile(p.Path("maindata.tb1"), bytes);
       }, true},
  };
  for (const auto& c : cases) {
    // A fresh Pack for each case, so no case sees the previous one's changes.
    Pack p;
    c.change(p);
    EXPECT_EQ(CheckDataPack(p.s.folder(), "Harbour"), c.accepted) << c.what;
  }
}

TEST(CheckDataPack, OnlyAPlainFolderOfDataPacksIsAPack) {
  Pack p;
  const std::string outside = (p.s.path() / "Data Packs" / "Harbour").string();
  // Empty, unknown, parent-relative in either separator style, absolute, trailing-slash and "."
  // names are all refused, even though the absolute path leads to a real pack.
  for (const std::string name : {"", "Nowhere", "..\\Data Packs\\Harbour", "../Data Packs/Harbour", outside.c_str(),
                                 "Harbour/", "."})
    EXPECT_FALSE(CheckDataPack(p.s.folder(), name)) << name;
}

// A 271-line record whose entry i is "e<i>", with championship blocks filled in.
List OldRecord() {
  List r(271);
  for (std::size_t i = 0; i < r.size(); ++i) r[i] = "e" + std::to_string(i);
  return r;
}

TEST(ConvertPromotion, OldRecordMovesItsFieldsAndLosesItsTitles) {
  List old = OldRecord();
  // A block whose first entry is blank yields no title. Blanking 130, 163, 181 and 199 therefore
  // leaves three singles titles and the tag title at 145.
  old[130] = "";  // fourth singles block empty
  for (std::size_t b : {163, 181, 199}) old[b] = "";
  old[145 + 2] = "Tag Team";
  old[145 + 4] = "Male";
  old[145 + 5] = "Heavy";
  old[145 + 6] = "No";
  old[85 + 3] = "Female";
  old[85 + 4] = "Light";
  old[85 + 5] = "Yes";
  const ConvertedPromotion c = ConvertPromotion271(old);
  const List& r = c.record;
  ASSERT_EQ(r.size(), kPromotionStride);
  struct Case { std::size_t at; const char* want; };
  const Case fields[] = {
      {prom::Initials, "e0"}, {prom::BigShowMonth12Logo, "e84"}, {prom::TalkShow1Segment, "e227"},
      {prom::TalkShow2Show, "e232"}, {prom::MinDraw, "e91"}, {prom::ConvertedFlag, "Converted"},
      {prom::Brand1PowerFigure1, "e217"}, {prom::Interviewer2, "e226"}, {prom::Region, "e233"},
      {prom::NextBigShowDaysPromoted, "e237"}, {prom::Slot1Announcer1, "e238"}, {prom::Slot4Announcer4, "e253"},
      {prom::OwnerTitle, "e266"}, {prom::Brand2LogoFile, "e268"}, {prom::Reserved127, "-"},
      {prom::WelcomeMessage, "-"}, {prom::BShowPercent, "-"}, {prom::kReserved154Last, "-"},
  };
  for (const auto& f : fields) EXPECT_EQ(r[f.at], f.want) << "offset " << f.at;

  ASSERT_EQ(c.titles.size(), 4u * 20u);  // three singles blocks and one tag block
  const List first(c.titles.begin(), c.titles.begin() + 20);
  EXPECT_EQ(first, (List{"e0", "e85", "e86", "e87", "0", "e92", "e93", "", "", "", "e94", "e95", "e96", "e97",
                         "e98", "e99", "-", "<TYP=SING><GEN=F><WEI=L><HC><TITLE>", "U", "e258"}));
  const List tag(c.titles.begin() + 60, c.titles.end());
  EXPECT_EQ(tag, (List{"e0", "e145", "e146", "e148", "0", "e153", "e154", "e155", "e156", "", "e157", "e158",
                       "e159", "e160", "e161", "e162", "-", "<TYP=TAG><GEN=M><WEI=H><TITLE>", "e254", "e262"}));
  EXPECT_EQ(c.titles[20 + 18], "U");
  EXPECT_EQ(c.titles[40 + 18], "M");
  // The second and third singles blocks had no attributes set, so their type falls back to A for
  // both gender and weight.
  EXPECT_EQ(c.titles[40 + 17], "<TYP=SING><GEN=A><WEI=A><TITLE>");
}

TEST(ConvertFedFiles, OldFilesBecomeCurrentRecordsWithTitles) {
  Pack p;
  List short238 = OldRecord();
  // A 238-line record keeps all eight blocks, giving eight titles. It has no belt-picture lines,
  // so entry 19 of each title is "-".
  short238.resize(238);
  short238[145 + 2] = "Singles";
  p.s.WriteList(p.Rel("short.fed"), short238);
  List full = OldRecord();
  for (std::size_t b : {145, 163, 181, 199}) full[b] = "";
  p.s.WriteList(p.Rel("full.fed"), full);
  ASSERT_TRUE(p.Convert());

  for (const char* stem : {"short", "full"}) {
    const List r = p.Read(std::string(stem) + ".fed");
    ASSERT_EQ(r.size(), kPromotionStride) << stem;
    EXPECT_EQ(r[prom::ConvertedFlag], "Converted");
    // Both old records had no B-Show share. Conversion sets it to 60 and appends four show-length
    // tags to the old Tags value "e5".
    EXPECT_EQ(r[prom::BShowPercent], "60");  // no B-Show share before: now one, with show lengths
    EXPECT_EQ(r[prom::Tags], "e5<PS1LEN=1><PS2LEN=1><SS1LEN=1><SS2LEN=1>");
    EXPECT_EQ(r[prom::OldBShow1Name], "e26");
    EXPECT_EQ(r[prom::Slot3Name], "");
  }
  const List shortTitles = p.Read("short.titles");
  ASSERT_EQ(shortTitles.size(), 8u * 20u);
  const char* levels[] = {"U", "U", "M", "M", "L", "L", "L", "L"};
  for (std::size_t t = 0; t < 8; ++t) {
    EXPECT_EQ(shortTitles[20 * t + 18], levels[t]) << t;
    EXPECT_EQ(shortTitles[20 * t + 19], "-") << t;  // no belt pictures in the shorter layout
  }
  EXPECT_EQ(shortTitles[20 * 4 + 17], "<TYP=SING><GEN=A><WEI=A><TITLE>");
  EXPECT_EQ(p.Read("full.titles").size(), 80u);
  EXPECT_TRUE(CheckDataPack(p.s.folder(), p.name));

  // A second run must leave every byte alone: records already converted and their titles files are
  // not converted again.
  const auto before = p.Snapshot();
  ASSERT_TRUE(p.Convert());
  EXPECT_EQ(p.Snapshot(), before);
}

TEST(ConvertFedFiles, ShowLengthsOfRecordsWithoutBShowShare) {
  struct Case {
    const char* what;
    std::string initials, level, year;
    std::vector<std::string> slots;  // names of slots 1..n
    const char* tags;
  };
  // A level 5 or 6 promotion gets length 2 and a level 2 promotion gets length 1. A slot named "-"
  // counts as no show, so only PS2LEN is added.
  const Case cases[] = {
      {"big, one show", "BIG", "5", "2012", {"Monday Night Mayhem"}, "<PS1LEN=2>"},
      {"big, two shows", "BIG", "6", "2020", {"Alpha", "Beta"}, "<PS1LEN=2><PS2LEN=2>"},
      {"small, all four", "SML", "2", "2020", {"A", "B", "C", "D"}, "<PS1LEN=1><PS2LEN=1><SS1LEN=1><SS2LEN=1>"},
      {"slot named -", "SML", "2", "2020", {"-", "B"}, "<PS2LEN=1>"},
  };
  for (const auto& c : cases) {
    Pack p;
    p.StartYear(c.year);
    List r = Record(c.initials, c.level);
    r[prom::Tags] = "<X>";
    r[prom::BShowPercent] = "-";
    for (std::size_t k = 0; k < c.slots.size(); ++k) UseSlot(r, k + 1, c.slots[k]);
    p.s.WriteList(p.Rel("one.fed"), r);
    p.Convert();
    const List out = p.Read("one.fed");
    EXPECT_EQ(out[prom::Tags], std::string("<X>") + c.tags) << c.what;
    EXPECT_EQ(out[prom::BShowPercent], "60") << c.what;
    // With four shows, slots 3 and 4 move into the OldBShow name and logo fields, and the 14
    // entries from SlotBase(3) to SlotBase(4)+7 are left blank.
    if (c.slots.size() == 4) {
      EXPECT_EQ(List(out.begin() + prom::OldBShow1Name, out.begin() + prom::OldBShow2Logo + 1),
                (List{"C", "C.jpg", "D", "D.jpg"}));
      EXPECT_EQ(List(out.begin() + prom::SlotBase(3), out.begin() + prom::SlotBase(4) + 7), List(14, ""));
    }
  }
}

TEST(ConvertFedFiles, WeeklySlotsAreTidiedAtEveryRun) {
  struct Case { const char* what; std::string level; std::string type; std::string name; std::string wantType; std::string wantName; };
  // A level 3 weekly PPV becomes TV while level 4 keeps it. A named house show is cleared, but an
  // unnamed one is left as it is.
  const Case cases[] = {
      {"small promotion: no weekly pay-per-view", "3", "PPV", "Weekly", "TV", "Weekly"},
      {"level 4 keeps it", "4", "PPV", "Weekly", "PPV", "Weekly"},
      {"a named house show goes", "6", "House", "Tour", "", ""},
      {"an unnamed one stays", "2", "House", "", "House", ""},
  };
  for (const auto& c : cases) {
    Pack p;
    List r = Record("ONE", c.level);
    UseSlot(r, 2, c.name, c.type);
    r[prom::SlotName(2)] = c.name;
    p.s.WriteList(p.Rel("one.fed"), r);
    // Two runs check that the tidied slot stays as it is when conversion runs again.
    for (int run = 0; run < 2; ++run) {
      p.Convert();
      const List out = p.Read("one.fed");
      EXPECT_EQ(out[prom::Slot2Type], c.wantType) << c.what;
      EXPECT_EQ(out[prom::Slot2Name], c.wantName) << c.what;
    }
  }
  Pack p;
  List r = Record("ONE", "1");
  // A TrainingCampSetting of 3 at level 1 comes out as 0.
  r[prom::TrainingCampSetting] = "3";
  p.s.WriteList(p.Rel("one.fed"), r);
  p.Convert();
  EXPECT_EQ(p.Read("one.fed")[prom::TrainingCampSetting], "0");
}

// The "1_" files replace their unprefixed namesakes and are removed. 1_one.titles is left in
// place.
TEST(ConvertFedFiles, PrefixedFilesTakeThePlaceOfTheirNamesakes) {
  Pack p;
  List newer = Record("NEW", "3");
  p.s.WriteList(p.Rel("1_one.fed"), newer);
  p.s.WriteList(p.Rel("1_one.recap"), {"recap"});
  p.s.WriteList(p.Rel("1_one-feuds.tb1"), {"feuds"});
  p.s.WriteList(p.Rel("1_one.history"), {"history"});
  p.s.WriteList(p.Rel("1_one.titles"), {"titles"});
  p.Convert();
  EXPECT_EQ(p.Read("one.fed")[prom::Initials], "NEW");
  EXPECT_EQ(p.Read("one.recap"), List{"recap"});
  EXPECT_EQ(p.Read("one-feuds.tb1"), List{"feuds"});
  EXPECT_EQ(p.Read("one.history"), List{"history"});
  for (const char* gone : {"1_one.fed", "1_one.recap", "1_one-feuds.tb1", "1_one.history"})
    EXPECT_FALSE(fs::exists(p.Path(gone))) << gone;
  EXPECT_TRUE(fs::exists(p.Path("1_one.titles")));
}

TEST(ConvertFedFiles, FilesOfUnknownLengthAreLeftAlone) {
  Pack p;
  // None of these lengths is a known layout, so the file must come back unchanged and no titles
  // file may appear. Level is set where it fits, so a level rule would show if the file were
  // treated as a record.
  for (std::size_t n : {std::size_t{0}, std::size_t{100}, std::size_t{163}, std::size_t{165}, std::size_t{300}}) {
    List odd(n, "-");
    if (n > prom::Level) odd[prom::Level] = "1";
    p.s.WriteList(p.Rel("odd.fed"), odd);
    p.Convert();
    EXPECT_EQ(p.Read("odd.fed"), odd) << n;
    EXPECT_FALSE(fs::exists(p.Path("odd.titles")));
  }
  // A pack name that climbs out of Data Packs makes conversion fail.
  EXPECT_FALSE(ConvertFedFiles(p.s.folder(), "..\\Harbour"));
}

}  // namespace
}  // namespace tb
