// Saves of older layouts: the oldest game-state list with 238-entry promotion records and a
// 31-line roster, 271-entry records with their titles inside, and the B-Show rules.
#include <gtest/gtest.h>

#include "data/listfile.h"
#include "session/load.h"
#include "data/maindata.h"
#include "data/promotion.h"
#include "save_fixture.h"

namespace tb::test {
namespace {

namespace fs = std::filesystem;

// A promotion record of 238 entries with weekly shows and titles in its old slots.
List OldRecord(const std::string& key, const std::string& level) {
  List r(238, "");
  r[0] = key;
  r[3] = level;
  r[4] = "777";
  r[prom::Slot1Name] = key + " Weekly";
  r[prom::Slot1Day] = "Monday";
  r[prom::Slot1Type] = "TV";
  r[prom::Slot3Name] = key + " Late";
  r[prom::Slot3Day] = "Friday";
  r[prom::Slot3Logo] = "late.jpg";
  r[prom::Slot3Type] = "TV";
  // Singles slot 1 at +85 (brand +92), slot 3 at +115; tag-team slot 1 at +145.
  r[85] = key + " Crown";
  r[88] = "Male";
  r[89] = "Heavy";
  r[90] = "Yes";
  r[92] = "All";
  r[93] = "Holder One";
  r[115] = key + " Midcard Belt";
  r[118] = "";
  r[145] = key + " Tag Straps";
  r[147] = "Tag Team";
  r[149] = "Female";
  r[154] = "Team A";
  r[155] = "Member 1";
  return r;
}

class OldSaveTest : public ::testing::Test {
 protected:
  ScratchFolder f;
  GameFolder folder = f.folder();
  fs::path dir = f.path() / "Saved Games" / "Old";

  void SetUp() override {
    WriteGameFolderData(f);
    Game g = SmallGame();
    g.maindata.resize(md::kOldestLength);
    g.maindata[md::DateWeekday] = "Monday";
    g.maindata[md::DateDay] = "6";
    g.maindata[md::DateMonth] = "January";
    g.maindata[md::DateYear] = "2014";
    g.maindata[md::DaysSinceLevelChange] = "200";
    g.maindata[md::ProgressPoints] = "20";
    f.WriteList(dir / "maindata.tb1", g.maindata);
    List proms;
    for (const List& r : {OldRecord("ZWF", "2"), List(238, ""), OldRecord("RIV", "4")})
      proms.insert(proms.end(), r.begin(), r.end());
    f.WriteList(dir / "promotions.tb1", proms);
    List roster;
    const char* people[][5] = {{"Kenji Arata", "ZWF", "2", "Basic Wrestler", "Japan"},
                               {"Old Timer", "ZWF", "R", "Basic Wrestler", "USA"},
                               {"Brute Halden", "RIV", "3", "Big Man", "Mars"}};
    for (const auto& w : people) {
      List rec(31, "1");
      rec[0] = w[0];
      rec[2] = w[1];        // promotion (no picture line)
      rec[4] = "Male";
      rec[11] = "<F>";      // codeline without a base tag
      rec[23] = w[3];       // ringstyle
      rec[25] = w[2];       // retire
      rec[30] = w[4];       // base country in the long-name line
      roster.insert(roster.end(), rec.begin(), rec.end());
    }
    f.WriteList(dir / "wrestlers.tb1", roster);
    List cal;
    GameDate d{"Monday", "6", "January", "2014"};
    for (int i = 0; i < 42; ++i) {
      cal.insert(cal.end(), {FullDate(d), d.day == "Friday" ? "ZWF Late" : "", ""});
      datechange(d);
    }
    f.WriteList(dir / "calendar.tb1", cal);
    f.WriteList(dir / "weeklytop10.tb1", {"TV Rating", "ZWF Weekly", "2.5", "Attendance", "ZWF Weekly", "800"});
    for (const char* n : {"turns.tb1", "neglist.tb1", "indydates.tb1", "indydates2.tb1", "titlehistory.tb1", "inbox.tb1"})
      f.WriteList(dir / n, {});
    f.WriteList(dir / "stipulations.tb1", g.stipulations);
  }
};

TEST_F(OldSaveTest, TheOldestLayoutLoadsAndItsSlotIsUpgradedOnce) {
  Game loaded;
  const LoadOutcome out = LoadGame(loaded, folder, "Old");
  ASSERT_TRUE(out.loaded) << out.message;

  EXPECT_EQ(loaded.maindata.size(), 447u);
  EXPECT_EQ(loaded.maindata[md::DataVersion], "1.3");  // until the next save
  EXPECT_EQ(loaded.maindata[md::ImagesFolder], "Data Packs\\Sample\\Images\\");
  EXPECT_EQ(loaded.scenario, "Sample");
  EXPECT_EQ(loaded.weeklytop10, (List{"TV Rating", "ZWF Weekly", "2500000", "Attendance", "ZWF Weekly", "800"}));

  // Promotions: the keyless record is gone, the others rebuilt and upgraded.
  ASSERT_EQ(loaded.promotions.size(), 2 * kPromotionStride);
  const List& p = loaded.promotions;
  EXPECT_EQ(p[prom::ConvertedFlag], "Converted");
  EXPECT_EQ(p[prom::BShowPercent], "60");
  EXPECT_EQ(p[prom::OldBShow1Name], "ZWF Late");
  EXPECT_EQ(p[prom::OldBShow1Logo], "late.jpg");
  EXPECT_EQ(p[prom::Slot3Name], "");
  EXPECT_EQ(p[prom::Tags], "<PS1LEN=1><SS1LEN=1>");
  EXPECT_EQ(p[kPromotionStride + prom::Tags], "<PS1LEN=2><SS1LEN=1>");  // level 4
  EXPECT_EQ(loaded.balance, 777);
  // The old B-Show has left the player's calendar.
  EXPECT_EQ(loaded.calendar[4 * 3], "Friday 10th January 2014");
  EXPECT_EQ(loaded.calendar[4 * 3 + 1], "");
  EXPECT_EQ(loaded.calendar[0 * 3 + 1], "ZWF Weekly");  // put back on Mondays by the slot rules
  EXPECT_EQ(loaded.maindata[md::ProgressPoints], "420");  // level 2, 200 days, 20 points

  // Titles from the old records, with their tags and card levels.
  ASSERT_EQ(loaded.Championships.size(), 6u * 20u);
  const List& c = loaded.Championships;
  EXPECT_EQ(c[1], "ZWF Crown");
  EXPECT_EQ(c[6], "Holder One");
  EXPECT_EQ(c[17], "<TYP=SING><GEN=M><WEI=H><HC><TITLE>");
  EXPECT_EQ(c[18], "U");
  EXPECT_EQ(c[20 + 1], "ZWF Midcard Belt");
  EXPECT_EQ(c[20 + 17], "<TYP=SING><GEN=A><WEI=A><TITLE>");
  EXPECT_EQ(c[20 + 18], "M");
  EXPECT_EQ(c[40 + 1], "ZWF Tag Straps");
  EXPECT_EQ(c[40 + 7], "Member 1");
  EXPECT_EQ(c[40 + 17], "<TYP=TAG><GEN=F><WEI=A><TITLE>");
  EXPECT_EQ(c[40 + 18], "L");  // widened records carry "L"

  // The roster: pictures "None", base tags from the country words, roles of the retired.
  EXPECT_EQ(loaded.roster.ProfilePic, (List{"None", "None", "None"}));
  EXPECT_EQ(loaded.roster.codeline, (List{"<BASE=JAP>", "<BASE=USA>", "<F>"}));
  EXPECT_EQ(loaded.roster.longname, (List{"Kenji Arata", "Old Timer", "Brute Halden"}));
  EXPECT_EQ(loaded.roster.roles[1], "0");
  EXPECT_EQ(loaded.WLNames, (List{"Kenji Arata", "Old Timer"}));
  EXPECT_EQ(loaded.momentum, (List{"70", "70"}));

  // The slot now holds the current layouts, with a version entry that says so.
  List m, proms, champs, roster;
  ReadListFile(dir / "maindata.tb1", m);
  ReadListFile(dir / "promotions.tb1", proms);
  ReadListFile(dir / "championships.tb1", champs);
  ReadListFile(dir / "wrestlers.tb1", roster);
  EXPECT_EQ(At(m, md::DataVersion), "1.4");
  EXPECT_EQ(proms.size(), 2 * kPromotionStride);
  EXPECT_EQ(champs, loaded.Championships);
  EXPECT_EQ(roster.size(), 3u * 32u);
  EXPECT_TRUE(fs::exists(dir / "neglistfix25jun2022.tb1"));

  Game again;
  ASSERT_TRUE(LoadGame(again, folder, "Old").loaded);
  again.maindata[md::DataVersion] = "1.3";
  EXPECT_EQ(again.maindata, loaded.maindata);
  EXPECT_EQ(again.promotions, loaded.promotions);
  EXPECT_EQ(again.Championships, loaded.Championships);
  EXPECT_EQ(again.roster.codeline, loaded.roster.codeline);
  EXPECT_EQ(again.calendar, loaded.calendar);
}

TEST(ExtractSaveTitles, EachBlockIsTestedByItsOwnName) {
  List r(271, "");
  r[0] = "ZWF";              // singles slot 1 empty, its brand field (+92) with it
  r[100] = "Second Crown";   // singles slot 2
  r[103] = "";               // no gender
  r[105] = "yes";            // lower case: not hardcore
  r[259] = "belt2.jpg";
  r[163] = "Odd Pair";       // tag slot 2, its type not "Tag Team"
  r[165] = "Pair";
  r[255] = "M";
  const List c = ExtractSaveTitles(r);
  ASSERT_EQ(c.size(), 40u);  // two titles
  EXPECT_EQ(c[0], "ZWF");
  EXPECT_EQ(c[1], "Second Crown");
  EXPECT_EQ(c[4], "0");
  EXPECT_EQ(c[16], "-");
  EXPECT_EQ(c[17], "<TYP=SING><GEN=A><WEI=A><TITLE>");
  EXPECT_EQ(c[18], "U");
  EXPECT_EQ(c[19], "belt2.jpg");
  EXPECT_EQ(c[20 + 1], "Odd Pair");
  EXPECT_EQ(c[20 + 17].substr(0, 10), "<TYP=SING>");
  EXPECT_EQ(c[20 + 18], "M");

  // Whatever the first slot's brand field holds, the named blocks are the titles; a record with
  // no key carries none.
  struct Case { const char* key; const char* brand; std::size_t titles; };
  const Case cases[] = {{"ZWF", "", 2}, {"ZWF", "all", 2}, {"ZWF", "Brand 1", 2}, {"ZWF", "-", 2}, {"", "All", 0}};
  for (const Case& k : cases) {
    List rec = r;
    rec[0] = k.key;
    rec[92] = k.brand;
    List both = rec;
    both.insert(both.end(), r.begin(), r.end());  // a second promotion after it keeps its own
    EXPECT_EQ(ExtractSaveTitles(both).size(), (k.titles + 2) * 20) << k.key << " / " << k.brand;
  }
  EXPECT_TRUE(ExtractSaveTitles({}).empty());
}

TEST(ConvertSaveFedRecords, FieldsMoveToTheirNewPlaces) {
  List r(271);
  for (std::size_t i = 0; i < r.size(); ++i) r[i] = "o" + std::to_string(i);
  List two(271, "");
  two.insert(two.end(), r.begin(), r.end());  // a keyless record first
  const List p = ConvertSaveFedRecords(two);
  ASSERT_EQ(p.size(), kPromotionStride);
  EXPECT_EQ(p[84], "o84");
  EXPECT_EQ(p[prom::TalkShow1Segment], "o227");
  EXPECT_EQ(p[prom::MinDraw], "o91");
  EXPECT_EQ(p[prom::ConvertedFlag], "Converted");
  EXPECT_EQ(p[prom::Brand1PowerFigure1], "o217");
  EXPECT_EQ(p[prom::Region], "o233");
  EXPECT_EQ(p[prom::Slot4Announcer4], "o253");
  EXPECT_EQ(p[prom::OwnerTitle], "o266");
  EXPECT_EQ(p[prom::Brand2LogoFile], "o268");
  for (std::size_t i = 127; i < kPromotionStride; ++i) EXPECT_EQ(p[i], "-") << i;
  EXPECT_EQ(WidenOldPromotionRecords(List(476, "x")).size(), 542u);
  EXPECT_EQ(WidenOldPromotionRecords(List(476, "x"))[525], "L");
}

TEST(ConvertProgressPoints, ByLevelDaysAndYear) {
  struct Case { const char* level; const char* days; const char* points; const char* year; const char* ppv; const char* expect; };
  const Case cases[] = {
      {"1", "100", "999", "2010", "No", "50"},  {"2", "200", "70", "2010", "No", "460"},
      {"2", "200", "20", "2010", "No", "420"},  {"3", "580", "0", "2014", "No", "550"},
      {"3", "580", "0", "2015", "No", "0"},     {"3", "580", "-5", "2015", "Yes", "550"},
      {"4", "900", "10", "2010", "Yes", "0"},   {"x", "31", "10", "2010", "No", "15"},
  };
  for (const Case& c : cases) {
    Game g = SmallGame();
    g.promotions[prom::Level] = c.level;
    g.promotions[prom::PPVDeal] = c.ppv;
    g.maindata[md::DaysSinceLevelChange] = c.days;
    g.maindata[md::ProgressPoints] = c.points;
    g.maindata[md::DateYear] = c.year;
    ConvertProgressPoints(g, 0);
    EXPECT_EQ(g.maindata[md::ProgressPoints], c.expect) << c.level << " " << c.days << " " << c.year;
  }
}

TEST(UpgradeSaveFedRecord, TodaysShowsAndARivalsRecord) {
  Game g = SmallGame();
  g.promotions[prom::BShowPercent] = "-";
  g.promotions[prom::Slot3Name] = "ZWF Late";
  g.promotions[prom::Slot3Day] = "Monday";
  g.maindata[md::AShowTVMoney] = "10000";
  g.maindata[md::AShowAxeViewersLevel6] = "1.5";
  g.maindata[md::DayButtonCaption] = "Go To Shows";
  g.maindata[md::TodayShow1] = "ZWF Late";
  g.maindata[md::TodayShow2] = "Big Night";
  g.maindata[md::TodayCalendarShow] = "ZWF Late";
  g.calendar[1] = "ZWF Late";
  g.calendar[7 * 3 + 1] = "Something Else";  // another Monday keeps its show
  EXPECT_TRUE(UpgradeSaveFedRecord(g, 0));
  EXPECT_EQ(g.maindata[md::DayButtonCaption], "Go To Show");
  EXPECT_EQ(g.maindata[md::TodayShow1], "Big Night");
  EXPECT_EQ(g.maindata[md::TodayShow2], "");
  EXPECT_EQ(g.maindata[md::BShowTVMoney], "4000");
  EXPECT_EQ(g.maindata[md::BShowAxeViewersLevel6], "0.9");
  EXPECT_EQ(g.calendar[1], "");
  EXPECT_EQ(g.calendar[7 * 3 + 1], "Something Else");
  EXPECT_EQ(g.promotions[prom::SlotAnnouncer(3, 1)], "-");

  // A house show today with nothing after it: the day has no shows left.
  List m = g.maindata;
  m[md::TodayShow1] = "House Show";
  m[md::TodayShow2] = "";
  DropTodayFirstShow(m);
  EXPECT_EQ(m[md::DayButtonCaption], "Next Day");
  EXPECT_EQ(m[md::TodayHeader], "No Shows Today");

  const List before = g.maindata;
  const List calendar = g.calendar;
  const std::size_t rival = kPromotionStride;
  g.promotions[rival + prom::BShowPercent] = "-";
  g.promotions[rival + prom::Slot4Name] = "-";
  EXPECT_FALSE(UpgradeSaveFedRecord(g, rival));
  EXPECT_EQ(g.maindata, before);
  EXPECT_EQ(g.calendar, calendar);
  EXPECT_EQ(g.promotions[rival + prom::OldBShow2Name], "-");  // a "-" slot is no show
}

TEST(NormaliseFedShowSlots, WeeklySlotRules) {
  Game g = SmallGame();
  const std::size_t rival = kPromotionStride;
  g.promotions[prom::Slot1Type] = "PPV";                 // level 3: becomes TV
  g.promotions[rival + prom::Level] = "4";
  g.promotions[rival + prom::Slot1Type] = "PPV";         // level 4: stays
  g.promotions[prom::Slot2Name] = "ZWF House";
  g.promotions[prom::Slot2Day] = "Tuesday";
  g.promotions[prom::Slot2Type] = "House";
  g.promotions[prom::Slot3Name] = "ZWF Tuesday";
  g.promotions[prom::Slot3Day] = "Tuesday";
  g.promotions[prom::Slot3Type] = "TV";
  g.promotions[prom::Slot4Day] = "Sunday";
  g.promotions[prom::Slot4Type] = "House";               // no name: unchanged
  g.calendar[1 * 3 + 1] = "House Show";                  // Tuesday 3rd
  g.calendar[2 * 3 + 1] = "";                            // Wednesday: no weekly show
  g.maindata[md::PresentationFreshness] = "0";

  EXPECT_TRUE(NormaliseFedShowSlots(g));
  EXPECT_EQ(g.promotions[prom::Slot1Type], "TV");
  EXPECT_EQ(g.promotions[rival + prom::Slot1Type], "PPV");
  EXPECT_EQ(g.promotions[prom::Slot2Name], "");
  EXPECT_EQ(g.promotions[prom::Slot4Type], "House");
  EXPECT_EQ(g.calendar[1 * 3 + 1], "ZWF Tuesday");  // cleared, then filled by the next slot
  EXPECT_EQ(g.calendar[2 * 3 + 1], "");
  EXPECT_EQ(g.maindata[md::PresentationFreshness], "0");

  g.promotions[prom::Level] = "1";
  g.promotions[prom::TrainingCampSetting] = "2";
  g.maindata[md::TrainingCampLevel] = "3";
  EXPECT_FALSE(NormaliseFedShowSlots(g));  // nothing left to remove: the calendar file stays
  EXPECT_EQ(g.maindata[md::TrainingCampLevel], "0");
  EXPECT_EQ(g.promotions[prom::TrainingCampSetting], "0");
}

}  // namespace
}  // namespace tb::test
