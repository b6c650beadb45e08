// The wrestler information screen: his promotion's standing, the fields, the favourite mark.
#include "people/wrestler_info_model.h"

#include <gtest/gtest.h>

#include "data/maindata.h"
#include "data/promrel.h"
#include "people/roster_fixture.h"
#include "support/fakes.h"

namespace tb {
namespace {

using test::AddToRoster;

// Builds one promotion-relation record of twelve entries: the two initials, then a's word for b
// and b's for a. Two blanks and two "1"s follow, then the fifth argument at entry 8 and the sixth
// at entry 10, each followed by "-".
List PairRecord(const std::string& a, const std::string& b, const std::string& aToB, const std::string& bToA,
                const std::string& bUsed = "0", const std::string& aUsed = "0") {
  return {a, b, aToB, bToA, "", "", "1", "1", bUsed, "-", aUsed, "-"};
}

// One row of the standing table. It holds the words ZCW and RIV write about each other, then the
// relation, sign button and booking button the screen must show for RIV's worker.
struct StandingCase {
  const char *our, *their, *relation, *sign;
  bool signEnabled;
  const char* book;
  BookingPath path;
  bool bookEnabled;
};

// Each row runs twice, with ZCW named first and then RIV, swapping the two words with them. The
// value 2 sits at entry 8 when ZCW is first and at entry 10 when ZCW is second. The same results
// both ways show the model reads by initials, not position. For example, "OWN" from ZCW with "UMB"
// from RIV gives "OWNER".
TEST(WrestlerInfoStanding, EveryRuleInBothOrientationsWithItsButtonsAndThatPairsCount) {
  const StandingCase cases[] = {
      {"DEV", "UMB", "DEV-OWNED", "Call Up", true, "Use", BookingPath::Use, true},
      {"DEV", "-", "DEV-UNOWNED", "Call Up", true, "Approach To Use", BookingPath::ApproachToUse, true},
      {"UMB", "OWN", "OWNED", "Approach To Sign", false, "Request To Use", BookingPath::RequestToUse, true},
      {"OWN", "UMB", "OWNER", "Acquire Contract", true, "Use", BookingPath::Use, true},
      {"-", "DEV", "DEV-NONE", "Approach To Sign", false, "Approach To Book", BookingPath::Book, false},
      {"2", "1", "2", "Approach To Sign", true, "Approach To Use", BookingPath::ApproachToUse, true},
      {"-", "UMB", "None", "Approach To Sign", true, "Approach To Book", BookingPath::Book, true},
      {"X", "-", "None", "Approach To Sign", true, "Approach To Book", BookingPath::Book, true},
  };
  for (const StandingCase& c : cases) {
    for (bool mirrored : {false, true}) {
      // A fresh game each pass, so the previous orientation's relation record is not left behind.
      Game g = test::RosterGame();
      AddToRoster(g, {.name = "Rex Hale", .promotion = "RIV"});
      g.promrel = mirrored ? PairRecord("RIV", "ZCW", c.their, c.our, "1", "2")
                           : PairRecord("ZCW", "RIV", c.our, c.their, "2", "1");
      WrestlerInfoModel m;
      ASSERT_TRUE(m.Open(g, test::ScratchFolder().folder(), "Rex Hale"));
      const PromotionStanding& s = m.Info().standing;
      const std::string what = std::string(c.our) + "/" + c.their + (mirrored ? " mirrored" : "");
      EXPECT_EQ(s.relation, c.relation) << what;
      EXPECT_EQ(s.signCaption, c.sign) << what;
      EXPECT_EQ(s.signEnabled, c.signEnabled) << what;
      EXPECT_EQ(s.bookCaption, c.book) << what;
      EXPECT_EQ(s.bookPath, c.path) << what;
      EXPECT_EQ(s.bookEnabled, c.bookEnabled) << what;
      // The player's own uses of RIV's workers, whichever side of the record he stands on.
      EXPECT_EQ(s.monthCount, std::string(c.relation) == "None" ? "0" : "2") << what;
    }
  }
}

// The two records for the same pair are in opposite orders. The later one has ZCW saying "OWN" and
// gives "OWNER", replacing the earlier "1".
TEST(WrestlerInfoStanding, TheLastApplyingRecordDecidesAndAFreeAgentStandsInNone) {
  Game g = test::RosterGame();
  AddToRoster(g, {.name = "Rex Hale", .promotion = "RIV"});
  AddToRoster(g, {.name = "Fay Free", .promotion = "Free Agent"});
  g.promrel = PairRecord("ZCW", "RIV", "1", "-", "3");
  const List later = PairRecord("RIV", "ZCW", "-", "OWN");
  g.promrel.insert(g.promrel.end(), later.begin(), later.end());
  WrestlerInfoModel m;
  test::ScratchFolder s;
  ASSERT_TRUE(m.Open(g, s.folder(), "Rex Hale"));
  EXPECT_EQ(m.Info().standing.relation, "OWNER");
  // Rex has no expiry of his own, so the sentence carries "Free Agent" where a date would stand.
  // Because ZCW owns RIV, a closing sentence is added.
  EXPECT_EQ(m.Info().careerStatus, "Currently under contract with RIV until Free Agent. We own this promotion.");
  ASSERT_TRUE(m.Open(g, s.folder(), "Fay Free"));
  // A free agent belongs to no promotion record, so Booking reports "None" with a count of 0.
  EXPECT_EQ(m.Booking().standing, "None");
  EXPECT_EQ(m.Booking().monthCount, "0");
  // A name not on the roster makes `Open` return false and leaves the wrestler shown before in
  // place.
  EXPECT_FALSE(m.Open(g, s.folder(), "Nobody"));
  EXPECT_EQ(m.Info().name, "Fay Free");
}

// `indybookings`, `desc` and `status` are set by position in roster order: Fay 0, Rex 1, Odd Role
// 2. Rex's "YES" in capitals still counts as available, while Odd Role's "no" gets no booking fee.
TEST(WrestlerInfoFields, FreeAgentAndContractedWorkerWithoutARelation) {
  Game g = test::RosterGame();
  AddToRoster(g, {.name = "Fay Free", .promotion = "Free Agent", .roles = "3", .pop = "55", .morale = "29.5",
                  .wages = "0"});
  AddToRoster(g, {.name = "Rex Hale", .promotion = "RIV", .roles = "0", .retire = "R", .pop = "80", .wages = "1500",
                  .expires = "June 2024", .codeline = "<BASE=USA><BASE=JAP>"});
  AddToRoster(g, {.name = "Odd Role", .promotion = "RIV", .roles = "7", .codeline = ""});
  g.roster.indybookings = {"No", "YES", "no"};
  g.roster.desc = {"", "Loud?", "Quiet!"};
  g.roster.status = {"", "Out until March (knee)", ""};
  test::ScratchFolder s;
  WrestlerInfoModel m;
  ASSERT_TRUE(m.Open(g, s.folder(), "Fay Free"));
  WrestlerInfo i = m.Info();
  EXPECT_EQ(i.role, "Free Agent");
  EXPECT_EQ(i.wages, "N/A");
  EXPECT_EQ(i.bookingFee, "$ 300");  // shown for a free agent whatever his own flag says
  EXPECT_EQ(i.careerStatus, "Currently a free agent, available for independent bookings");
  // An empty description becomes "." and "Loud?" gains a full stop, while "Quiet!" is left
  // unchanged.
  EXPECT_EQ(i.description, ".");
  // A morale of 29.5 reads "Low" although 29 reads "Very Low", so the value is not simply cut
  // down.
  EXPECT_EQ(i.morale, "Low");
  EXPECT_EQ(i.status, "Available To Work");
  EXPECT_EQ(i.baseCountry, "None");

  ASSERT_TRUE(m.Open(g, s.folder(), "Rex Hale"));
  i = m.Info();
  // Role "0" reads "Non-Wrestling". Fay's role "3" is outweighed by her being a free agent, and an
  // unknown "7" gives an empty role.
  EXPECT_EQ(i.role, "Non-Wrestling");
  EXPECT_EQ(i.wages, "$ 1,500");
  // Both fees come from the pop the roster holds: 55 gives $ 300 and 80 gives $ 2,000. The wage is
  // shown with a thousands separator.
  EXPECT_EQ(i.bookingFee, "$ 2,000");
  EXPECT_EQ(i.careerStatus,
            "Currently under contract with RIV until June 2024 but is available for some independent bookings");
  EXPECT_EQ(i.description, "Loud?.");
  // A retire entry of "R" gives its own sentence instead of a years band.
  EXPECT_EQ(i.career, "Retired as an active wrestler");
  EXPECT_EQ(i.status, "Out until March (knee)");
  EXPECT_EQ(i.baseCountry, "Japan");  // the last of two tags

  // Neither the role nor the base country carries over from the wrestler shown before.
  ASSERT_TRUE(m.Open(g, s.folder(), "Odd Role"));
  EXPECT_EQ(m.Info().role, "");
  EXPECT_EQ(m.Info().baseCountry, "None");
  EXPECT_EQ(m.Info().bookingFee, "N/A");
  EXPECT_EQ(m.Info().careerStatus, "Currently under contract with RIV until Free Agent");
  EXPECT_EQ(m.Info().description, "Quiet!");
}

// Morale bands change at 30, 50, 70 and 90, and an empty value reads as the lowest. Career bands
// change between 2 and 3, 5 and 6, 10 and 11, and 15 and 16. "D" has its own announced-retirement
// sentence.
TEST(WrestlerInfoFields, MoraleAndCareerBands) {
  const std::pair<const char*, const char*> morale[] = {
      {"", "Very Low"}, {"29", "Very Low"}, {"30", "Low"}, {"49", "Low"}, {"50", "Below Average"},
      {"69", "OK"},    {"70", "Good"},     {"89", "Very Good"}, {"90", "Excellent"}};
  for (auto [value, word] : morale) EXPECT_EQ(MoraleWords(value), word) << value;
  const std::pair<const char*, const char*> career[] = {
      {"", "Not many years left as an active worker"},     {"2", "Not many years left as an active worker"},
      {"3", "Approaching the end in a few years time"},    {"5", "Approaching the end in a few years time"},
      {"6", "5-10 years left as an active worker"},        {"10", "5-10 years left as an active worker"},
      {"11", "At least a decade left as an active worker"}, {"15", "At least a decade left as an active worker"},
      {"16", "Has a long career ahead as an active worker"},
      {"D", "Has announced upcoming retirement as an active wrestler"}};
  for (auto [value, words] : career) EXPECT_EQ(CareerWords(value), words) << value;
}

// The code line holds the mark twice. Removing takes out both marks and keeps "x" between them,
// while adding appends a single mark at the end. The caption and a prompter message follow each
// toggle.
TEST(WrestlerInfoFavourites, AddAppendsTheMarkAndRemoveTakesEveryOne) {
  Game g = test::RosterGame();
  AddToRoster(g, {.name = "Rex Hale", .promotion = "RIV", .codeline = "<BASE=UK><F>x<F>"});
  test::FakePrompter p;
  WrestlerInfoModel m;
  ASSERT_TRUE(m.Open(g, test::ScratchFolder().folder(), "Rex Hale"));
  EXPECT_EQ(m.Info().favouriteCaption, "Un-Favourite");
  m.ToggleFavourite(g, p);
  EXPECT_EQ(g.roster.codeline[0], "<BASE=UK>x");
  EXPECT_EQ(m.Info().favouriteCaption, "Add To Favourites");
  m.ToggleFavourite(g, p);
  EXPECT_EQ(g.roster.codeline[0], "<BASE=UK>x<F>");
  EXPECT_EQ(p.Messages(), (std::vector<std::string>{
                              "Rex Hale has been removed from your Favourites!",
                              "Rex Hale has been added to your Favourites!\r\n\r\nUse the Advanced Search to list "
                              "wrestlers you've marked as Favourites."}));
}

// Profile pictures are looked up under Images/People. The folder entry ends in a backslash, yet
// the files written with forward slashes are found. Rex's "None" is replaced by the name of the
// file found and written back to the roster. Zed keeps "mine.jpg" although Zed.jpg exists. Once
// Rex.jpg is gone and the entry is "None" again, no picture is shown.
TEST(WrestlerInfoPicture, AFoundPictureFillsANoneEntryOnly) {
  Game g = test::RosterGame();
  g.maindata[md::AutoProfilePicture] = "On";
  g.maindata[md::ImagesFolder] = "Images\\";
  AddToRoster(g, {.name = "Rex", .promotion = "RIV"});
  AddToRoster(g, {.name = "Zed", .promotion = "RIV"});
  g.roster.ProfilePic = {"None", "mine.jpg"};
  test::ScratchFolder s;
  for (const char* f : {"Images/People/Rex.jpg", "Images/People/Zed.jpg", "Images/People/mine.jpg"})
    s.WriteList(f, {"x"});
  WrestlerInfoModel m;
  ASSERT_TRUE(m.Open(g, s.folder(), "Rex"));
  EXPECT_EQ(g.roster.ProfilePic[0], "Rex.jpg");
  ASSERT_TRUE(m.Info().picture);
  EXPECT_EQ(m.Info().picture->filename(), "Rex.jpg");
  ASSERT_TRUE(m.Open(g, s.folder(), "Zed"));
  EXPECT_EQ(g.roster.ProfilePic[1], "mine.jpg");
  std::filesystem::remove(s.path() / "Images/People/Rex.jpg");
  g.roster.ProfilePic[0] = "None";
  ASSERT_TRUE(m.Open(g, s.folder(), "Rex"));
  EXPECT_FALSE(m.Info().picture);
}

}  // namespace
}  // namespace tb
