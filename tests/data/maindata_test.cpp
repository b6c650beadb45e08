/*
 * Tests for the main-data list. UpgradeMainData brings a list of one of the two older lengths up
 * to the current length, fills the new positions with defaults, converts some TV and pay-per-view
 * figures by the game year, and points the images folder at a named pack. SetDayState sets the
 * day's button caption and heading from the shows left, and LowerPromoterRating lowers the
 * promoter's rating. Each upgrade test starts from OldList and uses a fresh ScratchFolder as the
 * game folder, so no pack folder exists unless the test makes one.
 */
#include "data/maindata.h"

#include <gtest/gtest.h>

#include "data/game.h"
#include "support/fakes.h"

namespace tb {
namespace {

// Every entry is empty except the year, so any non-empty value after an upgrade was written by the
// upgrade itself.
List OldList(const std::string& year) {
  List m(md::kOldestLength, "");
  m[md::DateYear] = year;
  return m;
}

TEST(MainDataUpgrade, OldestLayoutGetsTheDefaultsOfTheNewerLayouts) {
  test::ScratchFolder s;
  List m = OldList("2013");
  // An empty pack name asks for no pack, so the images folder gets the plain "Images\\" default.
  ASSERT_TRUE(UpgradeMainData(m, s.folder(), ""));
  ASSERT_EQ(m.size(), md::kCurrentLength);
  struct Case { std::size_t pos; const char* want; };
  const Case cases[] = {
      {252, "-"}, {254, "N"}, {262, "-"}, {md::DataPackName, "Unknown Data Pack"},
      {md::DataPackAuthor, "Unknown Author"}, {md::ImagesFolder, "Images\\"}, {md::ColourScheme, "TB Blue"},
      {md::HeaderImage, "header_standard.jpg"}, {md::SaveName, "-"}, {md::UnsavedChanges, "0"},
      {md::DataVersion, "1.3"}, {md::TrainingCampName, "Training Camp"}, {md::TrainingCampLevel, "2"},
      {md::BackgroundImage1, "bg_normal1.jpg"}, {md::BackgroundImage2, "bg_normal2.jpg"},
      {md::FeudSide1Wins(1), "-"}, {md::FeudRatingSum(10), "-"}, {md::BestFeudScore, "0"},
      {md::BestFeudName, "-"}, {md::DaysInCharge, "Unknown"}, {md::MonthStartBalance, "-"},
      {md::DaysSinceBigShow, "14"}, {md::Reserved330, "loading_standard.jpg"},
      {md::AutoProfilePicture, "On"}, {md::CommentarySpeed, "1"}, {md::Ticker, "On"},
      {md::ResetWinsLosses, "1"}, {md::BigEventBonus3Used, "N"},
      {md::TVBenchmarkLevel6, "2"}, {md::TVBenchmarkLevel5, "0.85"}, {md::TVBenchmarkLevel4, "0.15"},
      {md::PPVBenchmarkLevel6, "250000"}, {md::PPVBenchmarkLevel5, "100000"}, {md::PPVBenchmarkLevel4, "10000"},
      {md::GameStartDate, "Unknown"}, {md::MatchesBooked, "Unknown"}, {348, "-"}, {400, "-"},
      {md::Reserved401, "70"}, {md::AShowTVMoney, "-"}, {md::StartRank, "-"},
      {md::NextBigShowMentioned, "Yes"}, {md::LastBigShowMentioned, "Yes"}, {md::LastBigShowMoment, "-"},
      {md::LastWeekLabel, "-"}, {md::ThisWeekLabel, "-"}, {446, "-"},
  };
  // The failure message names the position, because several of the checked positions are bare
  // numbers rather than md names.
  for (const auto& c : cases) EXPECT_EQ(m[c.pos], c.want) << "position " << c.pos;
}

TEST(MainDataUpgrade, FiguresFollowTheGameYear) {
  test::ScratchFolder s;
  struct Case { const char* year; std::size_t pos; const char* before; const char* after; };
  // The year string alone decides the TV conversion. A rating of "3.5" in 2014 is multiplied by a
  // million and printed with separators, giving "3,500,000", while "100" is above the bound and
  // stays as it is. Pay-per-view figures convert at 345000 a unit in either year, so 2 × 345000 =
  // 690000 and 0.5 × 345000 = 172500.
  const Case cases[] = {
      // Ratings become viewers from 2014 only, and only below their bound.
      {"2014", md::WeeklySlot1LastTv, "3.5", "3,500,000"},
      {"2013", md::WeeklySlot1LastTv, "3.5", "3.5"},
      {"2014", md::WeeklySlot1LastTv, "100", "100"},
      {"2014", md::TvTopFigure(10), "0.25", "250,000"},
      {"2014", md::RecordHighTv, "1500", "1500"},
      {"2014", md::RecordHighTv, "2.5", "2,500,000"},
      {"2014", md::RecordLowTv, "0", "0"},
      {"2014", md::RecordLowTv, "", ""},
      // Pay-per-view ratings become buys in every year.
      {"2013", md::LastBigShowPpvBuys, "2", "690000"},
      {"2014", md::LastBigShowPpvBuys, "-", "-"},
      {"2013", md::RecordHighPpvBuys, "0.5", "172500"},
      {"2013", md::RecordLowPpvBuys, "2", "2"},  // no details: no record to convert
  };
  for (const auto& c : cases) {
    List m = OldList(c.year);
    m[c.pos] = c.before;
    // The return value is ignored here; only the one converted position is checked.
    UpgradeMainData(m, s.folder(), "");
    EXPECT_EQ(m[c.pos], c.after) << c.year << " position " << c.pos << " " << c.before;
  }

  // A record low that has its details is converted, giving 2 × 345000 = 690000. In a 2014 game the
  // TV benchmark defaults, which are "2", "0.85" and "0.15" in the 2013 case above, are scaled by
  // a million as well.
  List m = OldList("2014");
  m[md::RecordLowPpvBuys] = "2";
  m[md::RecordLowPpvBuysDetails] = "Spring Clash (1st March 2014)";
  UpgradeMainData(m, s.folder(), "");
  EXPECT_EQ(m[md::RecordLowPpvBuys], "690000");
  EXPECT_EQ(m[md::TVBenchmarkLevel6], "2000000");
  EXPECT_EQ(m[md::TVBenchmarkLevel5], "850000");
  EXPECT_EQ(m[md::TVBenchmarkLevel4], "150000");
}

TEST(MainDataUpgrade, ImagesFolderOfThePackInUse) {
  test::ScratchFolder s;
  std::filesystem::create_directories(s.path() / "Data Packs" / "Harbour");
  List m = OldList("2013");
  // The pack folder exists, so the stored folder becomes the pack's Images path with backslashes,
  // and the upgrade creates that Images folder.
  UpgradeMainData(m, s.folder(), "Harbour");
  EXPECT_EQ(m[md::ImagesFolder], "Data Packs\\Harbour\\Images\\");
  EXPECT_TRUE(std::filesystem::is_directory(s.path() / "Data Packs" / "Harbour" / "Images"));
  // ResolveImagesFolder turns the stored backslash path into a real path under the game folder.
  EXPECT_EQ(ResolveImagesFolder(m, s.folder()), s.path() / "Data Packs" / "Harbour" / "Images");

  // A pack folder that is gone is not made again; a name that is no plain folder is no pack.
  List gone = OldList("2013");
  UpgradeMainData(gone, s.folder(), "Vanished");
  EXPECT_FALSE(std::filesystem::exists(s.path() / "Data Packs" / "Vanished"));
  List hostile = OldList("2013");
  // A name with a separator or ".." is not a plain folder name, so the upgrade falls back to the
  // default images folder.
  UpgradeMainData(hostile, s.folder(), "..\\x");
  EXPECT_EQ(hostile[md::ImagesFolder], "Images\\");

  // A stored value that climbs out of the game folder resolves to nothing at all, rather than to a
  // path outside it.
  List stored(md::kCurrentLength, "-");
  stored[md::ImagesFolder] = "..\\..\\etc\\";
  EXPECT_EQ(ResolveImagesFolder(stored, s.folder()), std::nullopt);
}

TEST(MainDataUpgrade, OnlyTheTwoOlderLengthsChange) {
  test::ScratchFolder s;
  List middle(md::kMiddleLength, "x");
  // A middle-length list keeps all of its entries and gains 30 "-" entries at its end. This
  // implies that kCurrentLength is kMiddleLength + 30.
  EXPECT_TRUE(UpgradeMainData(middle, s.folder(), ""));
  ASSERT_EQ(middle.size(), md::kCurrentLength);
  EXPECT_EQ(List(middle.begin(), middle.begin() + md::kMiddleLength), List(md::kMiddleLength, "x"));
  EXPECT_EQ(List(middle.begin() + md::kMiddleLength, middle.end()), List(30, "-"));

  // Every other length, including empty, already current, and one past current, makes the call
  // return false and leaves the list untouched.
  for (std::size_t n : {std::size_t{0}, std::size_t{251}, std::size_t{300}, md::kCurrentLength, std::size_t{448}}) {
    List m(n, "x");
    EXPECT_FALSE(UpgradeMainData(m, s.folder(), ""));
    EXPECT_EQ(m, List(n, "x")) << n;
  }
}

// The caption always follows the shows left; the heading does too unless one is given.
TEST(DayState, CaptionAndHeadingFollowTheShowsLeft) {
  // The header is a pointer so that nullptr can stand for "no heading given", which is passed on
  // as std::nullopt.
  struct Case { const char *show1, *show2, *header, *caption, *shownHeader; };
  const Case cases[] = {
      {"Weekly Clash", "Big Night", nullptr, "Go To Shows", "Today's Shows"},
      {"Weekly Clash", "", nullptr, "Go To Show", "Today's Show"},
      {"", "Big Night", nullptr, "Go To Show", "Today's Show"},  // stored where given
      {"", "", nullptr, "Next Day", "No Shows Today"},
      {"", "", "End Of Day", "Next Day", "End Of Day"},
      {"Big Night", "", "Today's Shows", "Go To Show", "Today's Shows"},  // a save's own heading kept
  };
  for (const Case& c : cases) {
    // Every field starts as "old", so a field that SetDayState failed to write would show up as
    // "old".
    List m(md::kCurrentLength, "old");
    SetDayState(m, c.show1, c.show2, c.header ? std::optional<std::string>(c.header) : std::nullopt);
    EXPECT_EQ((List{m[md::DayButtonCaption], m[md::TodayHeader], m[md::TodayShow1], m[md::TodayShow2]}),
              (List{c.caption, c.shownHeader, c.show1, c.show2}))
        << c.show1 << " / " << c.show2;
  }
}

// A penalty floors the rating at 1 but, unlike ChangePromoterRating, never caps it.
TEST(PromoterRating, LoweredNeverBelowOneAndNeverCapped) {
  // Ratings of "0" and "" become "1" even with no loss, because the floor also applies to bad
  // input. "130" less 10 gives "120", which shows that no upper cap is applied.
  struct Case { const char* rating; long long loss; const char* expect; };
  const Case cases[] = {{"50", 4, "46"}, {"5", 6, "1"}, {"1", 0, "1"}, {"0", 0, "1"}, {"", 3, "1"}, {"130", 10, "120"}};
  for (const Case& c : cases) {
    Game g;
    // The main data is blanked to the current length, so only the rating field can change the
    // outcome.
    g.maindata.assign(md::kCurrentLength, "");
    g.maindata[md::PromoterRating] = c.rating;
    LowerPromoterRating(g, c.loss, "test");
    EXPECT_EQ(g.maindata[md::PromoterRating], c.expect) << c.rating << " - " << c.loss;
  }
}

}  // namespace
}  // namespace tb
