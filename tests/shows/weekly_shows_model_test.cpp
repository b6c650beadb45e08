// The weekly shows screen's rules: slots and new shows, the show panel, rename, logo, brand,
// announce team, interviewers, production, the presentation refresh, rankings and the way home.
#include <gtest/gtest.h>

#include <fstream>

#include "calendar/calendar.h"
#include "calendar/day_fixture.h"
#include "data/maindata.h"
#include "data/promotion.h"
#include "data/typed_name.h"
#include "shows/weekly_shows.h"
#include "shows/weekly_shows_model.h"
#include "support/fakes.h"

namespace tb {
namespace {

using test::AddWorker;
using test::DayWorld;
using test::FakePrompter;
using test::Prom;
using test::SetProm;

// The player's promotion "ZWA" at level 3 with a local deal, A-Show 1 on Mondays, the calendar
// filled and the week's figures empty.
Game ShowsWorld(GameDate date = {"Sunday", "1", "January", "2023"}) {
  // Starts from the shared day world, so every test gets the same promotion at index 0. The fields
  // below pin the one A-Show that the front view and panel tests read.
  Game g = DayWorld(date);
  SetProm(g, 0, prom::TVDeal, "Local");
  // The tag string unlocks A-Show 1 and gives it a length of one. The panel tests show a PSnLEN
  // tag becoming the "N Hours" part of the details line.
  SetProm(g, 0, prom::Tags, "<UNLPS1><PS1LEN=1>");
  SetProm(g, 0, prom::RosterSplit, "No");
  SetProm(g, 0, prom::Brand1Name, "Red");
  SetProm(g, 0, prom::Brand2Name, "Blue");
  SetProm(g, 0, prom::Slot1Name, "Monday Mayhem");
  SetProm(g, 0, prom::Slot1Day, "Monday");
  SetProm(g, 0, prom::Slot1Logo, "NA");
  SetProm(g, 0, prom::Slot1Brand, "All");
  SetProm(g, 0, prom::Slot1Type, "TV");
  // Quality 65 reads as "Average" on the panel once the show has an attendance. Viewers 500 is the
  // base from which the creation tests expect new shows' starting viewers.
  SetProm(g, 0, prom::Slot1Quality, "65");
  SetProm(g, 0, prom::Slot1Viewers, "500");
  // With this percentage a new B-Show 1 starts at 300.0 viewers from A-Show 1's 500, since 500 ×
  // 60 / 100 = 300.
  SetProm(g, 0, prom::BShowPercent, "60");
  // "-" marks an empty announcer position; opening the announce team turns these into "None".
  for (std::size_t a = 1; a <= 4; ++a) SetProm(g, 0, prom::SlotAnnouncer(1, a), "-");
  // "-" means no completed week, so the rankings open with no message and no chart.
  g.maindata[md::LastWeekLabel] = "-";
  // Each counted change raises this counter by one. Tests compare it against "0" or a small count
  // to prove which actions count as changes and which do not.
  g.maindata[md::UnsavedChanges] = "0";
  // The folder is stored with a trailing backslash. The logo and picture tests create files under
  // "Images" in a scratch folder and expect the code to find them there.
  g.maindata[md::ImagesFolder] = "Images\\";
  // The creation and rename tests walk this calendar in steps of cal::kStride, reading each
  // entry's weekday at its start and its show at cal::FirstShow.
  FillCalendar(g);
  return g;
}

// Adds an own or foreign worker and returns its roster index. Brand "All" puts the worker on both
// brands, and a promotion other than "ZWA" makes the worker one that candidate lists must leave
// out.
std::size_t Worker(Game& g, const std::string& name, const std::string& brand = "All", const std::string& mic = "50",
                   const std::string& promotion = "ZWA") {
  // Only name and promotion go through AddWorker. Brand and mic skill are written afterwards
  // straight into the roster columns at the returned index.
  const std::size_t i = AddWorker(g, {.name = name, .promotion = promotion});
  g.roster.brand[i] = brand;
  g.roster.micskills[i] = mic;
  return i;
}

// Creates a one-byte file and its folders, enough for code that only checks whether a picture
// exists.
void Touch(const std::filesystem::path& p) {
  std::filesystem::create_directories(p.parent_path());
  // The temporary stream closes at the end of the statement, so the file is on disk before the
  // next line looks for it.
  std::ofstream(p) << "x";
}

// ---- Front view ---------------------------------------------------------------------------------

TEST(WeeklyShowsFront, TilesFollowTheSlotsDealAndUnlockTags) {
  // A scratch folder gives the front view a real Images folder, so a logo tile appears only for a
  // logo file that exists.
  test::ScratchFolder dir;
  Game g = ShowsWorld();
  // Tags unlock A-Show 1, A-Show 2 and B-Show 2 but not B-Show 1. B-Show 1 gets a show below, so
  // each free slot here is unlocked.
  SetProm(g, 0, prom::Tags, "<UNLPS1><UNLPS2><UNLSS2>");
  SetProm(g, 0, prom::Slot3Name, "Thursday Thrash");
  SetProm(g, 0, prom::Slot3Day, "Thursday");
  SetProm(g, 0, prom::Slot3Logo, "thrash.jpg");
  Touch(dir.path() / "Images" / "thrash.jpg");
  // Tiles are indexed from zero, so tiles[0] is slot 1 and tiles[3] is slot 4. A named slot with
  // logo "NA" shows its name, and a slot whose logo file exists shows the logo.
  FrontView v = FrontViewOf(g, dir.folder());
  EXPECT_EQ(v.tiles[0].kind, TileKind::Name);
  EXPECT_EQ(v.tiles[0].name, "Monday Mayhem");
  EXPECT_EQ(v.tiles[0].dayText, "A-Show (Mondays)");
  EXPECT_EQ(v.tiles[1].kind, TileKind::Add);
  EXPECT_TRUE(v.tiles[1].clickable);
  EXPECT_EQ(v.tiles[2].kind, TileKind::Logo);
  EXPECT_EQ(v.tiles[2].dayText, "B-Show (Thursdays)");
  EXPECT_EQ(v.tiles[3].kind, TileKind::Add);
  // aShow is false for the two B-Show slots, 3 and 4.
  EXPECT_FALSE(v.tiles[3].aShow);

  // Deal "None" locks every free slot, unlock tags or not.
  SetProm(g, 0, prom::TVDeal, "None");
  // In the same world with the deal set to "None", the free slots that were Add tiles become
  // Locked and unclickable, and the deal line reads just "None".
  v = FrontViewOf(g, dir.folder());
  EXPECT_EQ(v.tiles[1].kind, TileKind::Locked);
  EXPECT_FALSE(v.tiles[1].clickable);
  EXPECT_EQ(v.tiles[3].kind, TileKind::Locked);
  EXPECT_EQ(v.dealLine, "None");
}

// Each case sets the deal, year and slot types and checks the whole line. From 2015, Local and
// Regional deals read as basic and premium streaming instead of TV.
TEST(WeeklyShowsFront, DealLineByDealYearAndWeeklyPpv) {
  struct Case { const char* deal; const char* year; const char* type1; const char* type2; const char* line; };
  const Case cases[] = {
      {"Regional", "2014", "TV", "", "Regional TV (A: $25,000 p/m, B: $10,000 p/m)"},
      {"Regional", "2015", "TV", "", "3rd Party Streaming (Premium) (A: $25,000 p/m, B: $10,000 p/m)"},
      {"Local", "2014", "TV", "", "Local TV (A: $25,000 p/m, B: $10,000 p/m)"},
      {"Local", "2015", "TV", "", "3rd Party Streaming (Basic) (A: $25,000 p/m, B: $10,000 p/m)"},
      {"National", "2014", "PPV", "", "None (Weekly PPV)"},
      {"National", "2014", "PPV", "TV", "National TV & Weekly PPV (A: $25,000 p/m, B: $10,000 p/m)"},
      {"National", "2014", "TV", "", "National TV (A: $25,000 p/m, B: $10,000 p/m)"},
      {"Regional", "2014", "PPV", "", "Regional TV (A: $25,000 p/m, B: $10,000 p/m)"},
  };
  for (const auto& c : cases) {
    Game g = ShowsWorld({"Sunday", "1", "January", c.year});
    // The fraction is dropped in the line, so 25000.75 shows as "$25,000".
    g.maindata[md::AShowTVMoney] = "25000.75";
    g.maindata[md::BShowTVMoney] = "10000";
    SetProm(g, 0, prom::TVDeal, c.deal);
    SetProm(g, 0, prom::Slot1Type, c.type1);
    // A non-empty type2 adds an A-Show 2 with that type. A TV second show turns National's "None
    // (Weekly PPV)" into "National TV & Weekly PPV" with money, while a Regional deal with a PPV
    // show still reads as Regional TV.
    if (*c.type2) {
      SetProm(g, 0, prom::Slot2Name, "Other");
      SetProm(g, 0, prom::Slot2Type, c.type2);
    }
    // A folder that does not exist is enough, since the deal line is built from game fields alone.
    EXPECT_EQ(FrontViewOf(g, GameFolder("/nonexistent")).dealLine, c.line) << c.deal << " " << c.year << " " << c.type1;
  }
}

// ---- New shows ----------------------------------------------------------------------------------

TEST(NewWeeklyShow, SlotOrderRefusalsAndLockedSlotsDoNothing) {
  // With every slot unlocked, only the slot order can refuse.
  Game g = ShowsWorld();
  SetProm(g, 0, prom::Tags, "<UNLPS1><UNLPS2><UNLSS1><UNLSS2>");
  // Emptying A-Show 1's name makes each later slot wait on an earlier one.
  SetProm(g, 0, prom::Slot1Name, "");
  EXPECT_EQ(NewShowRefusal(g, 2), "You must have an A-Show 1 before you can add an A-Show 2.");
  EXPECT_EQ(NewShowRefusal(g, 3), "You must have an A-Show before you can add a B-Show.");
  EXPECT_EQ(NewShowRefusal(g, 4), "You must have an B-Show 1 before you can add a B-Show 2.");
  SetProm(g, 0, prom::Slot2Name, "Only A2");
  // NewShowRefusal gives an empty optional when the show may be added. A-Show 2 alone is enough
  // for a B-Show, so the B-Show rule asks for any A-Show, not for A-Show 1.
  EXPECT_FALSE(NewShowRefusal(g, 3));  // an A-Show 2 alone allows a B-Show

  FakePrompter prompter;
  WeeklyShowsModel m;
  // Slot 4 is unlocked but refused, so the click shows the refusal as one message and keeps the
  // front view.
  ClickSlot(m, g, GameFolder("/nonexistent"), prompter, 4);
  ASSERT_EQ(prompter.Messages().size(), 1u);
  EXPECT_EQ(m.view, ShowsView::Front);

  // With the tags cleared, the click on a locked slot shows nothing and changes nothing. The
  // message count stays at the one earlier message.
  SetProm(g, 0, prom::Tags, "");  // locked: silent
  ClickSlot(m, g, GameFolder("/nonexistent"), prompter, 1);
  EXPECT_EQ(prompter.Messages().size(), 1u);
  EXPECT_EQ(m.view, ShowsView::Front);
}

TEST(NewWeeklyShow, DaySelectorOffersFreeDaysAndBackWritesNothing) {
  Game g = ShowsWorld();
  SetProm(g, 0, prom::Tags, "<UNLPS1><UNLPS2>");
  SetProm(g, 0, prom::Slot3Name, "Thursday Thrash");
  SetProm(g, 0, prom::Slot3Day, "Thursday");
  FakePrompter prompter;
  WeeklyShowsModel m;
  // Clicking a free, unlocked A-Show slot opens the day selector with the A-Show question.
  ClickSlot(m, g, GameFolder("/nonexistent"), prompter, 2);
  EXPECT_EQ(m.view, ShowsView::DaySelector);
  EXPECT_EQ(m.dayQuestion, "What day will the new A-Show air on?");
  // Days already used by a show (Monday and Thursday) are left out, and the rest keep week order
  // from Tuesday. "- Back -" comes last.
  EXPECT_EQ(m.days, (std::vector<std::string>{"Tuesday", "Wednesday", "Friday", "Saturday", "Sunday", "- Back -"}));
  // While the day selector is open, every side button is off.
  EXPECT_FALSE(m.side.shows || m.side.production || m.side.rankings || m.side.home);
  const List before = g.promotions;
  // Back returns to the front view without writing any promotion field. Home and production come
  // back on, while shows stays off because the front view is the shows view.
  ChooseDay(m, g, "- Back -");
  EXPECT_EQ(m.view, ShowsView::Front);
  EXPECT_EQ(g.promotions, before);
  EXPECT_TRUE(m.side.home && m.side.production && !m.side.shows);
}

TEST(NewWeeklyShow, CreatesTheShowWithItsStartingValues) {
  Game g = ShowsWorld();
  // The own promotion's name goes into the default show name, here "Friday Night ZWA".
  g.maindata[md::OwnPromotion] = "ZWA";
  // A non-zero counter and freshness let the test see that creating a show touches neither.
  g.maindata[md::UnsavedChanges] = "3";
  g.maindata[md::PresentationFreshness] = "40";
  SetProm(g, 0, prom::Tags, "<UNLPS1><UNLPS2><UNLSS1><UNLSS2>");
  // A house show on a Friday is replaced by the new show.
  for (std::size_t d = 0; d < g.calendar.size(); d += cal::kStride)
    if (g.calendar[d].starts_with("Friday")) g.calendar[d + cal::FirstShow] = "House Show";
  // A Friday house show is in the calendar before the show is created; afterwards every Friday
  // must carry the new show.
  FakePrompter prompter;
  WeeklyShowsModel m;
  // Slot 2 and then Friday lead straight to the new show's panel.
  ClickSlot(m, g, GameFolder("/nonexistent"), prompter, 2);
  ChooseDay(m, g, "Friday");
  EXPECT_EQ(m.view, ShowsView::Panel);
  EXPECT_EQ(m.slot, 2u);
  EXPECT_EQ(Prom(g, 0, prom::Slot2Name), "Friday Night ZWA");
  EXPECT_EQ(Prom(g, 0, prom::Slot2Day), "Friday");
  EXPECT_EQ(Prom(g, 0, prom::Slot2Logo), "NA");
  EXPECT_EQ(Prom(g, 0, prom::Slot2Brand), "All");
  EXPECT_EQ(Prom(g, 0, prom::Slot2Type), "TV");
  EXPECT_EQ(Prom(g, 0, prom::Slot2Quality), "65");
  // 450.0 is nine tenths of A-Show 1's 500, written with one decimal place.
  EXPECT_EQ(Prom(g, 0, prom::Slot2Viewers), "450.0");
  EXPECT_EQ(Prom(g, 0, prom::SlotAnnouncer(2, 1)), "-");
  // The new slot's length tag is appended after the existing tags.
  EXPECT_EQ(Prom(g, 0, prom::Tags), "<UNLPS1><UNLPS2><UNLSS1><UNLSS2><PS2LEN=1>");
  EXPECT_EQ(g.maindata[md::UnsavedChanges], "3");        // creating counts no change
  EXPECT_EQ(g.maindata[md::PresentationFreshness], "40");  // not the first show
  int fridays = 0;
  for (std::size_t d = 0; d < g.calendar.size(); d += cal::kStride)
    if (g.calendar[d].starts_with("Friday")) {
      ++fridays;
      EXPECT_EQ(g.calendar[d + cal::FirstShow], "Friday Night ZWA");
    }
  // The filled calendar holds six Fridays, and each one now names the new show.
  EXPECT_EQ(fridays, 6);

  // CreateWeeklyShow is the rule behind the day click and can be called directly. B-Show 1 starts
  // at 300.0, which is 60% of A-Show 1's 500.
  CreateWeeklyShow(g, 3, "Saturday");
  EXPECT_EQ(Prom(g, 0, prom::Slot3Viewers), "300.0");
  CreateWeeklyShow(g, 4, "Sunday");
  // 270.0 is nine tenths of B-Show 1's 300.
  EXPECT_EQ(Prom(g, 0, prom::Slot4Viewers), "270.0");
  // Each creation appends its own length tag, in creation order.
  EXPECT_EQ(Prom(g, 0, prom::Tags), "<UNLPS1><UNLPS2><UNLSS1><UNLSS2><PS2LEN=1><SS1LEN=1><SS2LEN=1>");
}

TEST(NewWeeklyShow, FirstAShowByLevel) {
  struct Case { const char* level; const char* tags; const char* viewers; };
  // Levels 1 to 4 share one viewer figure, and levels 5 and 6 each have their own. Only level 3
  // gives the new A-Show 1 a length of one; levels 4 to 6 give two.
  const Case cases[] = {{"3", "<UNLPS1><PS1LEN=1>", "111"}, {"4", "<UNLPS1><PS1LEN=2>", "111"},
                        {"5", "<UNLPS1><PS1LEN=2>", "555"}, {"6", "<UNLPS1><PS1LEN=2>", "666"}};
  for (const auto& c : cases) {
    Game g = ShowsWorld();
    SetProm(g, 0, prom::Slot1Name, "");
    SetProm(g, 0, prom::Level, c.level);
    g.maindata[md::NewAShowViewersLevel1to4] = "111";
    g.maindata[md::NewAShowViewersLevel5] = "555";
    g.maindata[md::NewAShowViewersLevel6] = "666";
    // A "-" freshness goes with having no show yet. Creating the first A-Show sets freshness to
    // "100" and clears the offer days to "-".
    g.maindata[md::PresentationFreshness] = "-";
    g.maindata[md::AShowOfferDays] = "12";
    CreateWeeklyShow(g, 1, "Monday");
    EXPECT_EQ(Prom(g, 0, prom::Tags), c.tags) << c.level;
    // The first A-Show's viewers are the stored figure as written, with no decimal added, unlike
    // the derived figures.
    EXPECT_EQ(Prom(g, 0, prom::Slot1Viewers), c.viewers) << c.level;
    EXPECT_EQ(g.maindata[md::PresentationFreshness], "100");
    EXPECT_EQ(g.maindata[md::AShowOfferDays], "-");
  }
  // B-Show 1 beside only an A-Show 2 takes its base from the empty A-Show 1 field.
  Game g = ShowsWorld();
  // With A-Show 1's viewers at "-", the derived B-Show base reads as zero and is written "0.0".
  SetProm(g, 0, prom::Slot1Viewers, "-");
  CreateWeeklyShow(g, 3, "Friday");
  EXPECT_EQ(Prom(g, 0, prom::Slot3Viewers), "0.0");
}

// A show is created only where it overwrites nothing: not on a held slot, not on another show's
// day, not out of slot order.
TEST(NewWeeklyShow, CreatingRefusesAHeldSlotATakenDayAndTheSlotOrder) {
  // Slot 1 is already held, Monday is taken by A-Show 1, "Someday" is no weekday, and B-Show 2
  // comes before any B-Show 1. Each case returns a refusal, empty except for the order rule, and
  // changes nothing.
  struct Case { std::size_t slot; const char* day; const char* refusal; };
  const Case cases[] = {{1, "Tuesday", ""},
                        {2, "Monday", ""},
                        {2, "Someday", ""},
                        {4, "Friday", "You must have an B-Show 1 before you can add a B-Show 2."}};
  for (const Case& c : cases) {
    Game g = ShowsWorld();
    // A whole copy is taken before the call, so both promotions and the calendar can be compared
    // afterwards.
    const Game before = g;
    EXPECT_EQ(CreateWeeklyShow(g, c.slot, c.day), c.refusal) << c.slot << " " << c.day;
    EXPECT_EQ(g.promotions, before.promotions) << c.slot << " " << c.day;
    EXPECT_EQ(g.calendar, before.calendar) << c.slot << " " << c.day;
  }
  Game g = ShowsWorld();
  // nullopt means the show was created, named from its day and the promotion.
  EXPECT_EQ(CreateWeeklyShow(g, 2, "Tuesday"), std::nullopt);
  EXPECT_EQ(Prom(g, 0, prom::Slot2Name), "Tuesday Night ZWA");
}

// ---- The show's panel ---------------------------------------------------------------------------

TEST(WeeklyShowPanel, QualityWords) {
  // Quality above 95 is Superb, and 95 itself is Excellent. 90 is Very Good and 71 is Good. 30.5
  // is Very Poor, while 30 and an empty field are Terrible.
  struct Case { const char* quality; const char* word; };
  const Case cases[] = {{"95.5", "Superb"}, {"95", "Excellent"}, {"90", "Very Good"}, {"30.5", "Very Poor"},
                        {"30", "Terrible"}, {"", "Terrible"},    {"71", "Good"}};
  for (const auto& c : cases) {
    Game g = ShowsWorld();
    SetProm(g, 0, prom::Slot1Quality, c.quality);
    EXPECT_EQ(PanelOf(g, GameFolder("/nonexistent"), 1).quality, c.word) << c.quality;
  }
  // A founded promotion's show that has not been held yet.
  Game g = ShowsWorld();
  // With an indie start day set and no attendance recorded, the show counts as not yet held, and
  // its quality reads "-".
  g.maindata[md::IndieStartDay] = "12";
  EXPECT_EQ(PanelOf(g, GameFolder("/nonexistent"), 1).quality, "-");
  // Once the slot has a last attendance, the stored 65 shows again, as "Average".
  g.maindata[md::WeeklySlotLastAttendance(1)] = "900";
  EXPECT_EQ(PanelOf(g, GameFolder("/nonexistent"), 1).quality, "Average");
}

TEST(WeeklyShowPanel, DetailsLineAndFigures) {
  struct Case {
    const char* year; const char* type; const char* deal; const char* tags; const char* tv;
    const char* details; const char* heading; const char* figure;
  };
  // The length comes from the first PSnLEN tag for the slot, so "<PS1LEN=3><PS1LEN=2>" gives 3
  // hours; no tag means 1 hour. Before 2014 the figure is a rating, from 2014 a viewership, and
  // PPV shows buys with thousands commas. House shows and a "None" deal read Untelevised with
  // figure "-".
  const Case cases[] = {
      {"2013", "TV", "National", "<PS1LEN=2><PS2LEN=3>", "3.4", "Every Monday - Nationally Televised - 2 Hours",
       "Last TV Rating", "3.4"},
      {"2014", "TV", "Local", "<PS1LEN=3><PS1LEN=2>", "2,500", "Every Monday - Locally Televised - 3 Hours",
       "Last TV Viewership", "2,500"},
      {"2014", "TV", "Regional", "", "45", "Every Monday - Regionally Televised - 1 Hour", "Last TV Viewership", "045"},
      {"2015", "TV", "Local", "", "3.4", "Every Monday - Basic Streaming Service - 1 Hour", "Last TV Viewership", "003"},
      {"2015", "TV", "Regional", "", "", "Every Monday - Premium Streaming Service - 1 Hour", "Last TV Viewership", "-"},
      {"2013", "PPV", "National", "", "1500", "Every Monday - Shown on Pay-Per-View - 1 Hour", "Last PPV Buys", "1,500"},
      {"2013", "House", "Local", "", "3.4", "Every Monday - Untelevised - 1 Hour", "Last TV Rating", "-"},
      {"2013", "TV", "None", "", "", "Every Monday - Untelevised - 1 Hour", "Last TV Rating", "-"},
  };
  for (const auto& c : cases) {
    Game g = ShowsWorld({"Sunday", "1", "January", c.year});
    SetProm(g, 0, prom::Slot1Type, c.type);
    SetProm(g, 0, prom::TVDeal, c.deal);
    SetProm(g, 0, prom::Tags, c.tags);
    g.maindata[md::WeeklySlotLastTv(1)] = c.tv;
    // Attendance is given thousands commas in every case, and lastShow reads "-" because this
    // world records no last show.
    g.maindata[md::WeeklySlotLastAttendance(1)] = "12345";
    const PanelView v = PanelOf(g, GameFolder("/nonexistent"), 1);
    EXPECT_EQ(v.details, c.details) << c.year << " " << c.type << " " << c.deal;
    EXPECT_EQ(v.figureHeading, c.heading) << c.year << " " << c.type;
    EXPECT_EQ(v.figure, c.figure) << c.year << " " << c.type << " " << c.tv;
    EXPECT_EQ(v.attendance, "12,345");
    EXPECT_EQ(v.lastShow, "-");
  }
}

TEST(WeeklyShowPanel, ChangeBrandCyclesTheStoredCodeAndWarnsOnceInRosterOrder) {
  Game g = ShowsWorld();
  FakePrompter prompter;
  WeeklyShowsModel m;
  // OpenShowPanel only takes the slot number; the brand rules read the game on each call.
  OpenShowPanel(m, 1);
  // No split: "-" and the button greyed; a click changes nothing.
  EXPECT_EQ(PanelOf(g, GameFolder("/nonexistent"), 1).brand, "-");
  EXPECT_FALSE(PanelOf(g, GameFolder("/nonexistent"), 1).brandEnabled);
  ChangeBrand(m, g, prompter);
  EXPECT_EQ(Prom(g, 0, prom::Slot1Brand), "All");
  EXPECT_EQ(g.maindata[md::UnsavedChanges], "0");

  SetProm(g, 0, prom::RosterSplit, "Yes");
  // With both brands named "Red", the cycle still moves, because it steps through the stored
  // codes, not the names.
  SetProm(g, 0, prom::Brand2Name, "Red");  // two equal brand names cannot lock the cycle
  // Roster order is Zed, Amy, Bo, while the announcer order is Zed, Bo, Amy, Zed. This shows whose
  // order the warning follows and that Zed is named only once.
  Worker(g, "Zed", "Brand 2");
  Worker(g, "Amy", "Brand 2");
  Worker(g, "Bo", "All");
  SetProm(g, 0, prom::SlotAnnouncer(1, 1), "Zed");
  SetProm(g, 0, prom::SlotAnnouncer(1, 2), "Bo");
  SetProm(g, 0, prom::SlotAnnouncer(1, 3), "Amy");
  SetProm(g, 0, prom::SlotAnnouncer(1, 4), "Zed");
  // The code goes from "All" to Brand 1, Brand 2 and back to "All". Each step counts one change,
  // three in all.
  const char* expected[] = {"Brand 1", "Brand 2", "All"};
  for (const char* code : expected) {
    ChangeBrand(m, g, prompter);
    EXPECT_EQ(Prom(g, 0, prom::Slot1Brand), code);
  }
  EXPECT_EQ(g.maindata[md::UnsavedChanges], "3");
  // Moving to Brand 1 strands Zed and Amy, who are on Brand 2. Moving to Brand 2 or All strands
  // nobody, because Bo is on All.
  ASSERT_EQ(prompter.Messages().size(), 1u);  // only the move to Brand 1 strands anyone
  EXPECT_EQ(prompter.Messages()[0],
            "The following Announcers for this show are now on a different Brand to the show:\r\nZed\r\nAmy");
}

// The panel greys "Change Brand" by the rule's own check: a stored code outside the cycle is
// refused, so a click neither writes nor counts a change.
TEST(WeeklyShowPanel, BrandChangeCheckGreysTheButton) {
  struct Case { const char* split; const char* code; bool allowed; };
  // Without a split nothing is allowed. With a split, "All" and "Brand 2" are in the cycle, but
  // "Brand 3" is not.
  const Case cases[] = {{"No", "All", false}, {"Yes", "All", true}, {"Yes", "Brand 2", true}, {"Yes", "Brand 3", false}};
  for (const Case& c : cases) {
    Game g = ShowsWorld();
    SetProm(g, 0, prom::RosterSplit, c.split);
    SetProm(g, 0, prom::Slot1Brand, c.code);
    // The refusal check, the panel's enabled flag and the change call agree in each case. Only an
    // allowed change raises the counter, to "1".
    EXPECT_EQ(!BrandChangeRefusal(g, 1), c.allowed) << c.split << " " << c.code;
    EXPECT_EQ(PanelOf(g, GameFolder("/nonexistent"), 1).brandEnabled, c.allowed) << c.split << " " << c.code;
    EXPECT_EQ(!ChangeShowBrand(g, 1).refusal, c.allowed) << c.split << " " << c.code;
    EXPECT_EQ(g.maindata[md::UnsavedChanges], c.allowed ? "1" : "0") << c.split << " " << c.code;
  }
}

TEST(WeeklyShowRename, RefusalsTodaysShowCalendarAndTalkShows) {
  // On this Monday, today's show fields may name A-Show 1, which airs on Mondays.
  Game g = ShowsWorld({"Monday", "2", "January", "2023"});
  SetProm(g, 0, prom::Slot2Name, "Other Show");
  SetProm(g, 0, prom::Slot2Day, "Friday");
  SetProm(g, 0, prom::TalkShow1Show, "Monday Mayhem");
  SetProm(g, 0, prom::TalkShow2Show, "Other Show");
  g.maindata[md::TodayShow1] = "Monday Mayhem";
  // TodayShow2 holds a different show, so the rename must touch only the fields holding the old
  // name.
  g.maindata[md::TodayShow2] = "Big Bash";  // a two-show day
  g.maindata[md::TodayCalendarShow] = "Monday Mayhem";
  FakePrompter prompter;
  WeeklyShowsModel m;
  OpenShowPanel(m, 1);
  OpenRename(m);
  // While the rename box is open, shows and home are off.
  EXPECT_FALSE(m.side.shows || m.side.home);
  // A blank name and a name held by another slot are each refused with one message. The view stays
  // on Rename and no change is counted.
  EXPECT_FALSE(ConfirmRename(m, g, prompter, ""));
  EXPECT_FALSE(ConfirmRename(m, g, prompter, "Other Show"));
  EXPECT_EQ(prompter.Messages(), (std::vector<std::string>{
                                     "Name of show cannot be blank.",
                                     "You already have a show with that name, please choose a different name."}));
  EXPECT_EQ(m.view, ShowsView::Rename);
  EXPECT_EQ(g.maindata[md::UnsavedChanges], "0");

  // The box as the player types into it: markers and characters the files cannot hold.
  struct Hostile { std::string typed; const char* warning; };
  // A trailing "\r\n" does not hide a blank or reserved name. Each hostile entry gives one message
  // containing its warning, and the stored name stays.
  const Hostile hostile[] = {
      {"\r\n", "Name of show cannot be blank."},
      {"None\r\n", "Show name cannot be \"None\": the game uses that word"},
      {"-", "Show name cannot be \"-\""},
      {"No Image", "Show name cannot be \"No Image\""},
      {TypedFromUtf8("Mayhem \xE5\xA4\xA9"), "holds a character the game cannot store"},
  };
  for (const Hostile& h : hostile) {
    // Clearing the shown list makes each case's single message stand alone.
    prompter.shown.clear();
    EXPECT_FALSE(ConfirmRename(m, g, prompter, h.typed)) << h.typed;
    ASSERT_EQ(prompter.Messages().size(), 1u) << h.typed;
    EXPECT_NE(prompter.Messages()[0].find(h.warning), std::string::npos) << prompter.Messages()[0];
    EXPECT_EQ(Prom(g, 0, prom::Slot1Name), "Monday Mayhem") << h.typed;
  }
  EXPECT_EQ(g.maindata[md::UnsavedChanges], "0");

  // Brackets and a star are stored as written and matched literally wherever the old name is
  // replaced.
  ASSERT_TRUE(ConfirmRename(m, g, prompter, "Mayhem [Live]*"));  // a name is plain text, never a pattern
  EXPECT_EQ(Prom(g, 0, prom::Slot1Name), "Mayhem [Live]*");
  // Today's first show and today's calendar show held the old name and follow it, but TodayShow2
  // held another name and is kept.
  EXPECT_EQ(g.maindata[md::TodayShow1], "Mayhem [Live]*");
  EXPECT_EQ(g.maindata[md::TodayCalendarShow], "Mayhem [Live]*");
  EXPECT_EQ(g.maindata[md::TodayShow2], "Big Bash");
  // Talk show 1 pointed at this show and follows the rename; talk show 2 pointed at the other slot
  // and stays.
  EXPECT_EQ(Prom(g, 0, prom::TalkShow1Show), "Mayhem [Live]*");
  EXPECT_EQ(Prom(g, 0, prom::TalkShow2Show), "Other Show");
  // Every Monday in the calendar now carries the new name.
  for (std::size_t d = 0; d < g.calendar.size(); d += cal::kStride) {
    if (g.calendar[d].starts_with("Monday")) {
      EXPECT_EQ(g.calendar[d + cal::FirstShow], "Mayhem [Live]*");
    }
  }
  // One accepted rename counts one change and returns to the panel with every side button on.
  EXPECT_EQ(g.maindata[md::UnsavedChanges], "1");
  EXPECT_EQ(m.view, ShowsView::Panel);
  EXPECT_TRUE(m.side.shows && m.side.production && m.side.rankings && m.side.home);
  // An old name with pattern characters is still found by its plain text.
  OpenRename(m);
  // Renaming back finds the name with pattern characters as plain text in today's field and in the
  // talk show.
  ASSERT_TRUE(ConfirmRename(m, g, prompter, "Monday Mayhem"));
  EXPECT_EQ(g.maindata[md::TodayShow1], "Monday Mayhem");
  EXPECT_EQ(Prom(g, 0, prom::TalkShow1Show), "Monday Mayhem");

  // The own name is accepted; on another weekday today's show stays.
  Game h = ShowsWorld({"Tuesday", "3", "January", "2023"});
  h.maindata[md::TodayShow1] = "Monday Mayhem";
  OpenShowPanel(m, 1);
  OpenRename(m);
  // Reusing the slot's own name is no clash with another show, so it is accepted and counts one
  // change.
  ASSERT_TRUE(ConfirmRename(m, h, prompter, "Monday Mayhem"));
  OpenRename(m);
  prompter.shown.clear();
  // Spaces alone are refused as blank, and the counter stays at the one earlier change.
  EXPECT_FALSE(ConfirmRename(m, h, prompter, "   "));  // blanks alone would be a show nobody can read
  EXPECT_EQ(prompter.Messages(), (std::vector<std::string>{"Name of show cannot be blank."}));
  EXPECT_EQ(h.maindata[md::TodayShow1], "Monday Mayhem");
  EXPECT_EQ(h.maindata[md::UnsavedChanges], "1");
}

// A slot of a damaged pack without a name: naming it never claims the talk shows and today's
// fields that hold no show.
TEST(WeeklyShowRename, NamingANamelessSlotLeavesEmptyFieldsAlone) {
  Game g = ShowsWorld({"Monday", "2", "January", "2023"});
  // An empty name must not match the empty talk show and today fields when the old name is
  // replaced.
  SetProm(g, 0, prom::Slot1Name, "");
  SetProm(g, 0, prom::TalkShow2Show, "");
  g.maindata[md::TodayShow1] = "";
  FakePrompter prompter;
  WeeklyShowsModel m;
  OpenShowPanel(m, 1);
  OpenRename(m);
  // After naming, both empty fields stay empty instead of taking "Fresh Show".
  ASSERT_TRUE(ConfirmRename(m, g, prompter, "Fresh Show"));
  EXPECT_EQ(Prom(g, 0, prom::Slot1Name), "Fresh Show");
  EXPECT_EQ(Prom(g, 0, prom::TalkShow2Show), "");
  EXPECT_EQ(g.maindata[md::TodayShow1], "");
}

TEST(WeeklyShowLogo, ChooserListsPlainPicturesAndStoresTheChoice) {
  test::ScratchFolder dir;
  Game g = ShowsWorld();
  FakePrompter prompter;
  WeeklyShowsModel m;
  OpenShowPanel(m, 1);
  // Without an Images folder under the game folder, the chooser refuses with a message naming the
  // stored folder, and the panel stays open.
  EXPECT_FALSE(OpenShowLogoChooser(m, g, dir.folder(), prompter));
  ASSERT_EQ(prompter.Messages().size(), 1u);
  EXPECT_TRUE(prompter.Messages()[0].starts_with("The Images location 'Images\\' cannot be found."))
      << prompter.Messages()[0];
  EXPECT_EQ(m.view, ShowsView::Panel);

  Touch(dir.path() / "Images" / "b.jpg");
  Touch(dir.path() / "Images" / "A.gif");
  Touch(dir.path() / "Images" / "notes.txt");
  // A text file and a picture in a subfolder are not offered; only picture files directly in
  // Images are.
  Touch(dir.path() / "Images" / "People" / "face.jpg");
  SetProm(g, 0, prom::Slot1Logo, "b.jpg");
  ASSERT_TRUE(OpenShowLogoChooser(m, g, dir.folder(), prompter));
  // "No Image" comes first, then the pictures. The current logo b.jpg is selected at index 2.
  EXPECT_EQ(m.logoFiles, (std::vector<std::string>{"No Image", "A.gif", "b.jpg"}));
  EXPECT_EQ(m.logoSelected, 2);
  // Home is off while the chooser is open.
  EXPECT_FALSE(m.side.home);
  // LogoPreview gives nothing for "No Image" or for a name climbing out with "..\\", and gives a
  // picture for an existing file.
  EXPECT_FALSE(LogoPreview(g, dir.folder(), "No Image"));
  EXPECT_FALSE(LogoPreview(g, dir.folder(), "..\\x.jpg"));
  EXPECT_TRUE(LogoPreview(g, dir.folder(), "A.gif"));
  // Choosing "No Image" stores "NA" and counts one change. It also sets the panel to the default
  // logo and turns home back on.
  ConfirmShowLogo(m, g, "No Image");
  EXPECT_EQ(Prom(g, 0, prom::Slot1Logo), "NA");
  EXPECT_EQ(g.maindata[md::UnsavedChanges], "1");
  EXPECT_TRUE(m.panelDefaultLogo && m.side.home);

  // A stored "B.JPG" matches no listed file by exact case, so the selection falls to "No Image" at
  // 0.
  SetProm(g, 0, prom::Slot1Logo, "B.JPG");  // letter case matters
  ASSERT_TRUE(OpenShowLogoChooser(m, g, dir.folder(), prompter));
  EXPECT_EQ(m.logoSelected, 0);
  // Cancel closes the box without storing anything.
  CancelSmallBox(m);
  EXPECT_EQ(Prom(g, 0, prom::Slot1Logo), "B.JPG");
}

// ---- Announce team ------------------------------------------------------------------------------

TEST(AnnounceTeam, OpensCompactedAndOffersTheBrandsWorkersSorted) {
  Game g = ShowsWorld();
  // With the split on, the Brand 1 show's candidates are limited by brand.
  SetProm(g, 0, prom::RosterSplit, "Yes");
  SetProm(g, 0, prom::Slot3Name, "B");
  SetProm(g, 0, prom::Slot3Brand, "Brand 1");
  // Positions holding "-" or "" are empty, and opening closes the gaps, so Abe moves from position
  // 4 to 2.
  SetProm(g, 0, prom::SlotAnnouncer(3, 1), "Yul");
  SetProm(g, 0, prom::SlotAnnouncer(3, 2), "-");
  SetProm(g, 0, prom::SlotAnnouncer(3, 3), "");
  SetProm(g, 0, prom::SlotAnnouncer(3, 4), "Abe");
  Worker(g, "Yul", "Brand 1", "60");
  Worker(g, "Abe", "All", "70");
  Worker(g, "Cat", "Brand 2", "80");
  Worker(g, "Dee", "Brand 1", "55");
  // Eve belongs to another promotion and must not be offered.
  Worker(g, "Eve", "All", "90", "KGW");
  WeeklyShowsModel m;
  OpenShowPanel(m, 3);
  // Opening copies the stored team into the model as four gap-free names padded with "None". Edits
  // stay in the model until confirmed.
  OpenAnnounceTeam(m, g);
  EXPECT_EQ(m.announcers, (std::array<std::string, 4>{"Yul", "Abe", "None", "None"}));
  EXPECT_FALSE(m.side.shows || m.side.production || m.side.rankings || m.side.home);

  // The list starts with "None" and "Cancel", then eligible own workers sorted by name with their
  // mic. Abe, already at position 2, is left out, as is Cat on Brand 2. The current announcer,
  // Yul, is selected at 3.
  StaffList l = AnnouncerCandidates(m, g, 1);
  EXPECT_EQ(l.items, (std::vector<std::string>{"None", "Cancel", "Dee (Mic: 55)", "Yul (Mic: 60)"}));
  EXPECT_EQ(l.selected, 3);
  // Position 3 holds "None", so the selection is 0.
  l = AnnouncerCandidates(m, g, 3);
  EXPECT_EQ(l.selected, 0);
  SetProm(g, 0, prom::Slot3Brand, "All");  // a show of both brands takes every own worker
  // With the show on "All", position 3 offers None, Cancel and Cat and Dee, the two own workers
  // not already on the team.
  EXPECT_EQ(AnnouncerCandidates(m, g, 3).items.size(), 4u);

  // Clearing position 1 moves the team up; a pick at position 4 lands after the named ones.
  OpenAnnouncerList(m, 1);
  // Clearing position 1 leaves Abe alone, moved to the top.
  ChooseAnnouncer(m, g, "None");
  EXPECT_EQ(m.announcers, (std::array<std::string, 4>{"Abe", "None", "None", "None"}));
  OpenAnnouncerList(m, 4);
  // The pick is made at position 4 but lands at position 2, right after the named announcer.
  ChooseAnnouncer(m, g, "Cat (Mic: 80)");
  EXPECT_EQ(m.announcers, (std::array<std::string, 4>{"Abe", "Cat", "None", "None"}));
  OpenAnnouncerList(m, 1);
  // Cancel leaves the team as it is.
  ChooseAnnouncer(m, g, "Cancel");
  EXPECT_EQ(m.announcers, (std::array<std::string, 4>{"Abe", "Cat", "None", "None"}));

  // Cancelling drops the model's edits, so the stored team still starts with Yul. The side buttons
  // return, with shows off on the panel.
  CancelAnnounceTeam(m);  // nothing stored
  EXPECT_EQ(Prom(g, 0, prom::SlotAnnouncer(3, 1)), "Yul");
  EXPECT_EQ(m.view, ShowsView::Panel);
  EXPECT_TRUE(m.side.production && m.side.rankings && m.side.home && !m.side.shows);
}

TEST(AnnounceTeam, Ratings) {
  struct Case { std::vector<const char*> mics; int rating; };
  // The expected ratings fit the mean mic skill times 0.9, 1.1, 0.95 or 0.8 for teams of one to
  // four, rounded down and capped at 100. For example, 80 × 0.9 = 72, 60.5 × 1.1 = 66.55 gives 66,
  // 92.5 × 1.1 is capped at 100, 20 × 0.95 = 19 and 100 × 0.8 = 80.
  const Case cases[] = {{{}, 0},           {{"80"}, 72},         {{"95", "90"}, 100},
                        {{"60", "61"}, 66}, {{"20", "20", "20"}, 19}, {{"100", "100", "100", "100"}, 80}};
  for (const auto& c : cases) {
    Game g = ShowsWorld();
    // Positions left at "None" are not counted in the team size, and an empty team rates 0.
    std::array<std::string, 4> team{"None", "None", "None", "None"};
    for (std::size_t i = 0; i < c.mics.size(); ++i) {
      team[i] = "A" + std::to_string(i);
      Worker(g, team[i], "All", c.mics[i]);
    }
    EXPECT_EQ(AnnounceTeamRating(g, team), c.rating) << c.mics.size();
  }
  // An announcer missing from the roster adds nothing but counts.
  Game g = ShowsWorld();
  Worker(g, "Real", "All", "80");
  // "Gone" counts as a member with no skill: (80 + 0) / 2 = 40, and 40 × 1.1 = 44.
  EXPECT_EQ(AnnounceTeamRating(g, {"Real", "Gone", "None", "None"}), 44);
}

TEST(AnnounceTeam, PicturesOnlyWhenEveryAnnouncerHasOne) {
  test::ScratchFolder dir;
  Game g = ShowsWorld();
  const std::size_t a = Worker(g, "Ann");
  const std::size_t b = Worker(g, "Ben");
  g.roster.ProfilePic[a] = "ann.jpg";
  g.roster.ProfilePic[b] = "ben.jpg";
  Touch(dir.path() / "Images" / "People" / "ann.jpg");
  // Only Ann's file exists, so a team of Ann alone gets one picture.
  EXPECT_EQ(AnnounceTeamPictures(g, dir.folder(), {"Ann", "None", "None", "None"}).size(), 1u);
  // Ben has no file, so no pictures are returned at all, not even Ann's.
  EXPECT_TRUE(AnnounceTeamPictures(g, dir.folder(), {"Ann", "Ben", "None", "None"}).empty());
  Touch(dir.path() / "Images" / "People" / "ben.jpg");
  EXPECT_EQ(AnnounceTeamPictures(g, dir.folder(), {"Ann", "Ben", "None", "None"}).size(), 2u);
}

TEST(AnnounceTeam, ConfirmStoresTheTeamAndAnEmptyOneAfterOneWarning) {
  Game g = ShowsWorld();
  SetProm(g, 0, prom::Slot3Name, "B");
  Worker(g, "Ann");
  FakePrompter prompter;
  WeeklyShowsModel m;
  // Slot 3 is a B-Show whose team starts empty.
  OpenShowPanel(m, 3);
  OpenAnnounceTeam(m, g);
  OpenAnnouncerList(m, 1);
  ChooseAnnouncer(m, g, "Ann (Mic: 50)");
  // A team with a member confirms without a message. Empty positions are stored as "-", and only
  // slot 3's fields change.
  ConfirmAnnounceTeam(m, g, prompter);
  EXPECT_TRUE(prompter.Messages().empty());
  EXPECT_EQ(Prom(g, 0, prom::SlotAnnouncer(3, 1)), "Ann");
  for (std::size_t a = 2; a <= 4; ++a) EXPECT_EQ(Prom(g, 0, prom::SlotAnnouncer(3, a)), "-");
  EXPECT_EQ(Prom(g, 0, prom::SlotAnnouncer(1, 1)), "-");
  EXPECT_EQ(m.view, ShowsView::Panel);

  OpenAnnounceTeam(m, g);
  OpenAnnouncerList(m, 1);
  ChooseAnnouncer(m, g, "None");
  // An all-"None" team is still stored, after one warning message.
  ConfirmAnnounceTeam(m, g, prompter);
  EXPECT_EQ(prompter.Messages().size(), 1u);
  for (std::size_t a = 1; a <= 4; ++a) EXPECT_EQ(Prom(g, 0, prom::SlotAnnouncer(3, a)), "-");
  // Confirming a team counts no change in either case.
  EXPECT_EQ(g.maindata[md::UnsavedChanges], "0");
}

// ---- Production and interviewers ----------------------------------------------------------------

TEST(Production, VerdictsTelevisionAndTheHouseLevelStored) {
  Game g = ShowsWorld();
  // Level 5 sets the expected production levels that the verdicts compare against.
  SetProm(g, 0, prom::Level, "5");
  SetProm(g, 0, prom::AShowProduction, "12");
  SetProm(g, 0, prom::BShowProduction, "9");
  SetProm(g, 0, prom::BigShowProduction, "20");
  // Opening production writes the house level expected at level 5, which is 8, into the promotion
  // field and nowhere else.
  SetProm(g, 0, prom::HouseShowProduction, "-");  // no house level chosen yet: the expected one is stored
  g.maindata[md::PresentationFreshness] = "70";   // as a new or loaded game has it
  g.maindata[md::NewLookOrderDate] = "-";
  WeeklyShowsModel m;
  const Game before = g;
  // Opening leaves maindata as it was, freshness and order date included.
  OpenProduction(m, g);
  EXPECT_EQ(g.maindata, before.maindata);
  EXPECT_EQ(Prom(g, 0, prom::HouseShowProduction), "8");
  ProductionView v = ProductionOf(g, GameFolder("/nonexistent"));
  // At level 5, 12 for A-Shows and 8 for house shows are the expected levels. The B-Shows' 9 is
  // lower and the big shows' 20 is higher.
  EXPECT_EQ(v.verdicts, (std::array<std::string, 4>{"Expected Level", "Lower than expected", "Higher than expected",
                                                    "Expected Level"}));
  // Each selected entry is the level minus one: 12 gives 11, 9 gives 8, 20 gives 19 and 8 gives 7.
  EXPECT_EQ(v.selected, (std::array<int, 4>{11, 8, 19, 7}));
  EXPECT_EQ(v.freshness, "70%");
  // A "-" order date reads as "Unknown", and with freshness set the refresh button is on.
  EXPECT_EQ(v.refreshLine, "Last Refresh Requested: Unknown");
  EXPECT_TRUE(v.refreshEnabled);
  // Production is the current view, so its side button is off.
  EXPECT_FALSE(m.side.production);

  // A stored level outside 1..20 selects nothing and is judged by its number.
  SetProm(g, 0, prom::AShowProduction, "25");
  v = ProductionOf(g, GameFolder("/nonexistent"));
  // 25 is past the list, so nothing is selected, but the verdict still compares the number.
  EXPECT_EQ(v.selected[0], -1);
  EXPECT_EQ(v.verdicts[0], "Higher than expected");

  // ChooseProductionLevel takes a zero-based index, so index 9 on the B-Show row stores "10". That
  // is the expected B-Show level at 5, and the pick counts one change.
  ChooseProductionLevel(g, 1, 9);
  EXPECT_EQ(Prom(g, 0, prom::BShowProduction), "10");
  EXPECT_EQ(ProductionOf(g, GameFolder("/nonexistent")).verdicts[1], "Expected Level");
  EXPECT_EQ(g.maindata[md::UnsavedChanges], "1");

  // Level 1 counts as without television; the house level is stored once and kept as the
  // promotion grows.
  Game h = ShowsWorld();
  // At level 1 the freshness reads "N/A", refresh is disabled and the expected house level is 1.
  SetProm(h, 0, prom::Level, "1");
  SetProm(h, 0, prom::HouseShowProduction, "-");
  OpenProduction(m, h);
  v = ProductionOf(h, GameFolder("/nonexistent"));
  EXPECT_EQ(v.freshness, "N/A");
  EXPECT_EQ(v.refreshLine, "No Television Shows");
  EXPECT_FALSE(v.refreshEnabled);
  EXPECT_EQ(v.selected[3], 0);
  EXPECT_EQ(Prom(h, 0, prom::HouseShowProduction), "1");
  // After the rise to level 4 the stored house level stays "1"; an expected level is written only
  // over "-".
  SetProm(h, 0, prom::Level, "4");
  OpenProduction(m, h);
  EXPECT_EQ(ProductionOf(h, GameFolder("/nonexistent")).selected[3], 0);
  EXPECT_EQ(Prom(h, 0, prom::HouseShowProduction), "1");
  // Each entry shows the level and its per-show cost with thousands commas.
  EXPECT_EQ(ProductionLevelEntry(6), "Level 6 - $10,000 Per Show");
  EXPECT_EQ(ProductionLevelEntry(20), "Level 20 - $1,250,000 Per Show");
}

TEST(Production, HouseLevelAtLevelFourAndRefreshInProgress) {
  Game g = ShowsWorld();
  SetProm(g, 0, prom::Level, "4");
  SetProm(g, 0, prom::HouseShowProduction, "-");
  // With one day left the caption uses the singular "day", and with 12 the plural; the button is
  // off either way.
  g.maindata[md::NewLookDaysLeft] = "1";
  WeeklyShowsModel m;
  OpenProduction(m, g);
  ProductionView v = ProductionOf(g, GameFolder("/nonexistent"));
  // At level 4 the expected house level is 6, selected at index 5.
  EXPECT_EQ(Prom(g, 0, prom::HouseShowProduction), "6");
  EXPECT_EQ(v.selected[3], 5);
  EXPECT_EQ(v.verdicts[3], "Expected Level");
  EXPECT_EQ(v.refreshCaption, "Refresh In Progress (1 day until ready)");
  EXPECT_FALSE(v.refreshEnabled);
  g.maindata[md::NewLookDaysLeft] = "12";
  EXPECT_EQ(ProductionOf(g, GameFolder("/nonexistent")).refreshCaption, "Refresh In Progress (12 days until ready)");
}

TEST(Interviewers, ExclusionBrandRuleAndCountedPicks) {
  Game g = ShowsWorld();
  Worker(g, "Ann", "Brand 1");
  Worker(g, "Bob", "Brand 2");
  Worker(g, "Cal", "All");
  Worker(g, "Dan", "All", "50", "KGW");
  // With Bob as interviewer 2, Bob is kept out of interviewer 1's list.
  SetProm(g, 0, prom::Interviewer2, "Bob");
  // No split: every own worker but the other interviewer.
  EXPECT_EQ(InterviewerCandidates(g, 1).items,
            (std::vector<std::string>{"None", "Cancel", "Ann (Mic: 50)", "Cal (Mic: 50)"}));
  // With a split, interviewer 1 is offered Brand 1 and All workers and interviewer 2 Brand 2 and
  // All workers. Dan of KGW never appears.
  SetProm(g, 0, prom::RosterSplit, "Yes");
  SetProm(g, 0, prom::Interviewer2, "");
  EXPECT_EQ(InterviewerCandidates(g, 1).items,
            (std::vector<std::string>{"None", "Cancel", "Ann (Mic: 50)", "Cal (Mic: 50)"}));
  EXPECT_EQ(InterviewerCandidates(g, 2).items,
            (std::vector<std::string>{"None", "Cancel", "Bob (Mic: 50)", "Cal (Mic: 50)"}));

  WeeklyShowsModel m;
  OpenProduction(m, g);
  // While the list is open, shows and home are off; a choice stores the worker's bare name and
  // turns them back on.
  OpenInterviewerList(m, 1);
  EXPECT_FALSE(m.side.shows || m.side.home);
  ChooseInterviewer(m, g, "Cal (Mic: 50)");
  EXPECT_EQ(Prom(g, 0, prom::Interviewer1), "Cal");
  EXPECT_TRUE(m.side.shows && m.side.home);
  // Cal is now selected at index 3 in interviewer 1's list and removed from interviewer 2's, which
  // leaves None, Cancel and Bob.
  EXPECT_EQ(InterviewerCandidates(g, 1).selected, 3);
  EXPECT_EQ(InterviewerCandidates(g, 2).items.size(), 3u);  // Cal now taken
  OpenInterviewerList(m, 1);
  // Cancel counts nothing, but picking Cal again counts, so two changes in all.
  ChooseInterviewer(m, g, "Cancel");
  OpenInterviewerList(m, 1);
  ChooseInterviewer(m, g, "Cal (Mic: 50)");  // the same pick still counts
  EXPECT_EQ(g.maindata[md::UnsavedChanges], "2");
  // The first interviewer's label ends with "(Red)", which is brand 1's name; an empty field shows
  // "None".
  EXPECT_EQ(ProductionOf(g, GameFolder("/nonexistent")).interviewers,
            (std::array<std::string, 2>{"Cal (Red)", "None"}));
  OpenInterviewerList(m, 1);
  // "None" stores an empty field, not the word.
  ChooseInterviewer(m, g, "None");
  EXPECT_EQ(Prom(g, 0, prom::Interviewer1), "");
}

// A pick no worker answers to (the roster changed under an open list) keeps the field, but the
// pick is still counted as a change, by the rule as by the screen.
TEST(Interviewers, APickOfNoWorkerKeepsTheFieldAndCountsTheChange) {
  Game g = ShowsWorld();
  Worker(g, "Cal", "All");
  SetProm(g, 0, prom::Interviewer1, "Cal");
  WeeklyShowsModel m;
  OpenProduction(m, g);
  OpenInterviewerList(m, 1);
  // The entry's name matches no worker, so the field keeps "Cal". The change still counts and the
  // list closes, with openInterviewer back at 0.
  ChooseInterviewer(m, g, "Gone (Mic: 50)");
  EXPECT_EQ(Prom(g, 0, prom::Interviewer1), "Cal");
  EXPECT_EQ(g.maindata[md::UnsavedChanges], "1");
  EXPECT_EQ(m.openInterviewer, 0);
  // SetInterviewer with nullopt stores nothing and returns nothing, but counts one more change.
  EXPECT_EQ(SetInterviewer(g, 1, std::nullopt), std::nullopt);
  EXPECT_EQ(Prom(g, 0, prom::Interviewer1), "Cal");
  EXPECT_EQ(g.maindata[md::UnsavedChanges], "2");
}

// ---- Presentation refresh -----------------------------------------------------------------------

TEST(PresentationRefresh, PricesBalanceAndTheOrder) {
  // A Wednesday, so the order date can be checked with its weekday stripped.
  Game g = ShowsWorld({"Wednesday", "4", "January", "2023"});
  SetProm(g, 0, prom::Level, "6");
  // At level 6 the three packages cost $250,000, $500,000 and $1,000,000 and take 2, 4 and 6
  // weeks.
  EXPECT_EQ(RefreshEntries(g), (std::vector<std::string>{"Basic: $250,000 (ready in 2 weeks)",
                                                         "Medium: $500,000 (ready in 4 weeks)",
                                                         "Best: $1,000,000 (ready in 6 weeks)"}));
  FakePrompter prompter;
  WeeklyShowsModel m;
  OpenProduction(m, g);
  OpenRefresh(m);
  EXPECT_FALSE(m.side.home || m.side.shows);
  g.balance = 999999;
  // The balance is one dollar short of Best's $1,000,000, so it is refused with one message. The
  // balance is untouched and the box stays open.
  EXPECT_FALSE(ConfirmRefresh(m, g, prompter, 2));
  EXPECT_EQ(prompter.Messages(), std::vector<std::string>{"You don't have enough funds for this!"});
  EXPECT_EQ(g.balance, 999999);
  EXPECT_EQ(m.view, ShowsView::Refresh);
  // Medium at index 1 costs exactly 500,000, which is enough, and the balance drops to 0.
  g.balance = 500000;  // exactly the price
  ASSERT_TRUE(ConfirmRefresh(m, g, prompter, 1));
  EXPECT_EQ(g.balance, 0);
  // The package is stored counted from one ("2" for index 1), and days left are 4 weeks × 7 = 28.
  // The order date is the full date without its weekday.
  EXPECT_EQ(g.maindata[md::PresentationPackage], "2");
  EXPECT_EQ(g.maindata[md::NewLookDaysLeft], "28");
  EXPECT_EQ(g.maindata[md::NewLookOrderDate], g.fulldate.substr(std::string("Wednesday ").size()));
  // Confirming returns to production, where refresh is disabled while the order is in progress.
  EXPECT_EQ(m.view, ShowsView::Production);
  EXPECT_TRUE(m.side.home && m.side.shows && !m.side.production);
  EXPECT_FALSE(ProductionOf(g, GameFolder("/nonexistent")).refreshEnabled);

  // No price outside levels 2 to 6: Confirm does nothing.
  SetProm(g, 0, prom::Level, "7");
  g.balance = 5000000;
  // The comma expression opens production first, then hands the same model to OpenRefresh.
  OpenRefresh((OpenProduction(m, g), m));
  // Level 7 has no price list. Confirm with index 0 returns false and takes no money, and Cancel
  // returns to production.
  EXPECT_TRUE(RefreshEntries(g).empty());
  EXPECT_FALSE(ConfirmRefresh(m, g, prompter, 0));
  EXPECT_EQ(g.balance, 5000000);
  CancelRefresh(m, g);
  EXPECT_EQ(m.view, ShowsView::Production);
}

// ---- Rankings -----------------------------------------------------------------------------------

TEST(WeeklyRankings, NoWeekEmptyChartAndRows) {
  Game g = ShowsWorld({"Sunday", "1", "January", "2013"});
  FakePrompter prompter;
  WeeklyShowsModel m;
  // With a "-" week label there is no week and no message. The rankings button is off because
  // rankings is now the current view.
  OpenRankings(m, g, prompter);
  EXPECT_FALSE(m.weekCompleted);
  EXPECT_TRUE(prompter.Messages().empty());
  EXPECT_FALSE(m.side.rankings);
  EXPECT_TRUE(m.side.shows && m.side.production);
  // An empty label also means no completed week.
  g.maindata[md::LastWeekLabel] = "";  // a list without the entry: no week either
  OpenRankings(m, g, prompter);
  EXPECT_FALSE(m.weekCompleted);
  EXPECT_TRUE(prompter.Messages().empty());

  g.maindata[md::LastWeekLabel] = "W/C Monday 26th December 2022";
  OpenRankings(m, g, prompter);  // the attendance chart is empty
  // With a week label but no rows, one message with no icon is shown and no chart is chosen.
  ASSERT_EQ(prompter.Messages().size(), 1u);
  EXPECT_EQ(prompter.shown[0].icon, BoxIcon::None);
  EXPECT_EQ(m.chart, ShowsChart::None);

  // There are ten TV rows, and the first has a figure with a thousands comma.
  for (std::size_t n = 1; n <= 10; ++n) {
    g.maindata[md::TvTopShow(n)] = "Show " + std::to_string(n);
    g.maindata[md::TvTopFigure(n)] = n == 1 ? "1,234" : "3.4";
  }
  for (std::size_t n = 1; n <= 3; ++n) {
    g.maindata[md::AttendanceTopShow(n)] = "Gate " + std::to_string(n);
    g.maindata[md::AttendanceTopFigure(n)] = n == 1 ? "1234567" : "0";
  }
  // Once rows exist, ShowChart picks the chart, sets the side text and returns true.
  ASSERT_TRUE(ShowChart(m, g, prompter, ShowsChart::Viewership));
  EXPECT_EQ(m.sideText, "See the weekly rankings for TV Ratings and indie attendances from other promotions.");
  ChartTable t = ChartOf(g, ShowsChart::Viewership);
  EXPECT_EQ(t.title, "Top National TV Ratings Of The Week");
  EXPECT_EQ(t.headers[2], "TV Rating");
  ASSERT_EQ(t.rows.size(), 10u);
  // Each row is the rank with its ordinal suffix, the show and the figure; "1,234" passes through
  // as stored.
  EXPECT_EQ(t.rows[0], (std::array<std::string, 3>{"1st", "Show 1", "1,234"}));
  EXPECT_EQ(t.rows[1][0], "2nd");
  EXPECT_EQ(t.rows[2][0], "3rd");
  EXPECT_EQ(t.rows[9][0], "10th");
  t = ChartOf(g, ShowsChart::Attendances);
  ASSERT_EQ(t.rows.size(), 3u);
  // Attendance figures get thousands commas, and "0" stays "0".
  EXPECT_EQ(t.rows[0][2], "1,234,567");
  EXPECT_EQ(t.rows[2][2], "0");

  // From 2014 the caption, title and header say Viewership instead of TV Rating.
  g.date.year = "2014";
  EXPECT_EQ(ViewershipCaption(g), "Viewership");
  EXPECT_EQ(ChartOf(g, ShowsChart::Viewership).title, "Top National Viewerships Of The Week");
  EXPECT_EQ(ChartOf(g, ShowsChart::Viewership).headers[2], "Viewership");
}

// ---- Home ---------------------------------------------------------------------------------------

TEST(WeeklyShowsHome, TheBoardRefusesLevelsTheFundsCannotCarry) {
  struct Case { const char* a; const char* b; const char* big; const char* house; long long balance; bool refused; };
  // Levels compare as numbers, so the B-Show's 10 decides. The cases fit a rule that the balance
  // must reach 20 times the per-show cost of the highest A-, B- or big-show level. Level 10 at
  // $75,000 needs $1,500,000, level 4 needs $100,000, and level 1 passes even below zero. House
  // level 20 at a balance of -5 is not refused, so house shows are not weighed.
  const Case cases[] = {
      {"2", "10", "5", "1", 1500000, false}, {"2", "10", "5", "1", 1499999, true},  // "10" beats "2"
      {"1", "1", "1", "20", -5, false},      {"2", "1", "1", "1", -5, true},
      {"4", "4", "4", "1", 100000, false},   {"4", "4", "4", "1", 99999, true},
  };
  for (const auto& c : cases) {
    Game g = ShowsWorld();
    SetProm(g, 0, prom::AShowProduction, c.a);
    SetProm(g, 0, prom::BShowProduction, c.b);
    SetProm(g, 0, prom::BigShowProduction, c.big);
    SetProm(g, 0, prom::HouseShowProduction, c.house);
    g.balance = c.balance;
    // A refusal text being present means the board refuses.
    EXPECT_EQ(HomeRefusal(g).has_value(), c.refused) << c.a << c.b << c.big << " " << c.balance;
  }
}

// The refusal names the level that is too dear and the highest level the funds carry.
TEST(WeeklyShowsHome, TheRefusalNamesWhatTheBoardAllows) {
  struct Case { const char* a; const char* b; const char* big; long long balance; const char* said; };
  // Each refusal names the highest-level show kind and the balance as given, a negative one as
  // "$-5". It also names the top level whose cost × 20 the balance covers: 1,499,999 covers level
  // 9 ($1,000,000) but not level 10, and 24,999,999 covers level 19 ($20,000,000) but not 20.
  const Case cases[] = {
      {"2", "10", "5", 1499999,
       "Your B-Shows are at Level 10 - $75,000 Per Show; with a balance of $1,499,999 the board allows up to "
       "Level 9 - $50,000 Per Show"},
      {"2", "1", "1", -5, "Your A-Shows are at Level 2 - $1,000 Per Show; with a balance of $-5 the board allows up "
                          "to Level 1 - $500 Per Show"},
      {"3", "3", "20", 24999999, "Your Big Shows are at Level 20 - $1,250,000 Per Show; with a balance of "
                                 "$24,999,999 the board allows up to Level 19 - $1,000,000 Per Show"},
  };
  for (const auto& c : cases) {
    Game g = ShowsWorld();
    SetProm(g, 0, prom::AShowProduction, c.a);
    SetProm(g, 0, prom::BShowProduction, c.b);
    SetProm(g, 0, prom::BigShowProduction, c.big);
    g.balance = c.balance;
    const auto refusal = HomeRefusal(g);
    ASSERT_TRUE(refusal) << c.said;
    // rfind at position 0 checks that the text starts with the board's fixed opening and a blank
    // line.
    EXPECT_EQ(refusal->rfind("The Board of Directors has refused to allow the Production Values you have chosen, "
                             "with the funds we currently have.\r\n\r\n", 0), 0u);
    EXPECT_NE(refusal->find(c.said), std::string::npos) << *refusal;
  }
}

}  // namespace
}  // namespace tb
