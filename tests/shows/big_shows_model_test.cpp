// The Big Shows screen: the poster, announcing, cancelling, the monthly defaults and the logos.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "calendar/calendar.h"
#include "calendar/day_fixture.h"
#include "data/maindata.h"
#include "data/news.h"
#include "data/promotion.h"
#include "data/typed_name.h"
#include "shows/big_shows.h"
#include "shows/big_shows_model.h"
#include "support/fakes.h"

namespace tb {
namespace {

using test::DayWorld;
using test::FakePrompter;
using test::Prom;
using test::ScratchFolder;
using test::SetProm;

// 1 March 2023, level 3, the calendar filled, no Big Show announced, images folder "Images\".
Game PlannerWorld() {
  // DaysSinceBigShow 50 and the last name "Iron Gate" are what the closeness and same-name rules
  // compare against. UnsavedChanges starts at "0" so each test can see whether a step marks the
  // game changed.
  Game g = DayWorld({"Wednesday", "1", "March", "2023"});
  SetProm(g, 0, prom::Name, "Zenthar Wrestling Alliance");
  SetProm(g, 0, prom::Momentum, "60");
  SetProm(g, 0, prom::RosterSplit, "No");
  g.maindata[md::NextBigShowName] = "None";
  g.maindata[md::DaysSinceBigShow] = "50";
  g.maindata[md::LastBigShowName] = "Iron Gate";
  g.maindata[md::ImagesFolder] = "Images\\";
  g.maindata[md::UnsavedChanges] = "0";
  FillCalendar(g);
  return g;
}

// Makes the Images subfolder on demand and writes a tiny file into it, so the logo code finds a
// real file; these tests only use its name and that it exists.
void Touch(const ScratchFolder& s, const char* name) {
  std::filesystem::create_directories(s.path() / "Images");
  std::ofstream(s.path() / "Images" / name) << "x";
}

// Writes an announced show straight into maindata, bypassing the form, so the poster and cancel
// tests start from a known state. Calendar day 10 renders as Sunday 12 March on the poster, so the
// calendar's first day is 2 March.
void Announce(Game& g, const char* name, const char* promotion, const char* days) {
  g.maindata[md::NextBigShowName] = name;
  g.maindata[md::NextBigShowPromotion] = promotion;
  g.maindata[md::NextBigShowDaysPromoted] = days;
  g.maindata[md::NextBigShowDate] = g.calendar[10 * cal::kStride + cal::DayDate];
  g.maindata[md::NextBigShowBrand] = "All";
  g.maindata[md::NextBigShowLogo] = "NA";
}

TEST(BigShowPoster, Texts) {
  ScratchFolder s;
  Game g = PlannerWorld();
  Announce(g, "Harvest Brawl", "2", "12");
  // Name and date come back upper-cased, and the date gets its ordinal. With no deal and no split,
  // the details are three line breaks followed by the promotion sentence.
  BigShowPoster p = BigShowPosterOf(g, s.folder());
  EXPECT_EQ(p.presents, "Zenthar Wrestling Alliance Presents");
  EXPECT_EQ(p.name, "HARVEST BRAWL");
  EXPECT_EQ(p.date, "SUNDAY 12TH MARCH 2023");
  EXPECT_EQ(p.details, "\r\n\r\n\r\nThis event has been receiving regular promotion for 12 days.");
  EXPECT_EQ(p.logoButton, "Set Logo");
  EXPECT_FALSE(p.logo);

  SetProm(g, 0, prom::PPVDeal, "Yes");
  SetProm(g, 0, prom::RosterSplit, "Yes");
  SetProm(g, 0, prom::Brand1Name, "A");
  SetProm(g, 0, prom::Brand2Name, "B");
  // With the deal and the split on, "Live on Pay-Per-View" and the brand line each go in front,
  // two line breaks apart. Brand "All" names both brands.
  EXPECT_EQ(BigShowPosterOf(g, s.folder()).details,
            "Live on Pay-Per-View\r\n\r\nFeaturing the stars of both A and B\r\n\r\n\r\n"
            "This event has been receiving regular promotion for 12 days.");
  // "Brand 2" names only the second brand, and one promoted day is written in the singular.
  g.maindata[md::NextBigShowBrand] = "Brand 2";
  g.maindata[md::NextBigShowDaysPromoted] = "1";
  EXPECT_EQ(BigShowPosterOf(g, s.folder()).details,
            "Live on Pay-Per-View\r\n\r\nFeaturing the stars of B\r\n\r\n\r\nThis event has been receiving regular "
            "promotion for 1 day.");
  SetProm(g, 0, prom::RosterSplit, "No");
  // Promotion "1" prints the basic-promotion sentence in place of a day count.
  g.maindata[md::NextBigShowPromotion] = "1";
  g.maindata[md::NextBigShowDaysPromoted] = "0";
  EXPECT_EQ(BigShowPosterOf(g, s.folder()).details, "Live on Pay-Per-View\r\n\r\n\r\nThis event will be given basic promotion.");
  // At promotion "4" the line breaks and the promotion sentence are dropped, leaving only the
  // pay-per-view line.
  g.maindata[md::NextBigShowPromotion] = "4";
  EXPECT_EQ(BigShowPosterOf(g, s.folder()).details, "Live on Pay-Per-View");

  // A stored logo whose file exists turns the button into "Change Logo" and shows the image. A
  // stored name with no file behind it falls back to "Set Logo".
  Touch(s, "harvest.jpg");
  g.maindata[md::NextBigShowLogo] = "harvest.jpg";
  p = BigShowPosterOf(g, s.folder());
  EXPECT_EQ(p.logoButton, "Change Logo");
  EXPECT_TRUE(p.logo);
  g.maindata[md::NextBigShowLogo] = "gone.jpg";
  EXPECT_EQ(BigShowPosterOf(g, s.folder()).logoButton, "Set Logo");
}

TEST(BigShowsModel, AnnouncingThroughTheForm) {
  ScratchFolder s;
  Game g = PlannerWorld();
  SetProm(g, 0, prom::BigShowMonthName(3), "March Mayhem");
  SetProm(g, 0, prom::BigShowMonthBrand(3), "Brand 2");
  BigShowsModel m;
  m.Open(g, s.folder());
  EXPECT_EQ(m.Heading(), kNoBigShowAnnounced);
  EXPECT_EQ(m.AnnounceCaption(), "Announce Show");
  FakePrompter prompter;
  m.ClickAnnounce(g, s.folder(), prompter);
  ASSERT_EQ(m.View(), BigShowsView::Announce);
  EXPECT_FALSE(m.HomeEnabled());
  // Date index 0 is calendar day 1, two days ahead of 1 March, so date index i is always calendar
  // day i + 1.
  ASSERT_EQ(m.Dates().size(), 41u);
  EXPECT_EQ(m.Dates()[0], "Friday 3rd March 2023");  // two days ahead
  EXPECT_EQ(m.Name(), "");                           // the first date fills in nothing
  EXPECT_EQ(m.Brands(), std::vector<std::string>{"All Brands"});
  EXPECT_FALSE(m.BrandsEnabled());
  EXPECT_EQ(m.Levels(), (std::vector<std::string>{"Basic ($10,000)", "Regular ($20,000)", "Extensive ($40,000)"}));
  // Index 1 is the preselected "Regular" level; the stored NextBigShowPromotion is the level index
  // plus one, so SetLevel(2) below stores "3".
  EXPECT_EQ(m.LevelIndex(), 1);

  // Date index 5 is 3 + 5 = 8 March, a March date, so March's default name is offered. The show
  // lands on calendar day 6's SecondShow.
  m.ChooseDate(g, s.folder(), 5);
  EXPECT_EQ(m.Name(), "March Mayhem");
  m.SetLevel(2);
  // The queued yes answers the confirmation question; AllAnswered proves the question was actually
  // asked.
  prompter.ExpectAsk(true);
  m.ClickConfirm(g, s.folder(), prompter);
  EXPECT_TRUE(prompter.AllAnswered());
  EXPECT_EQ(m.View(), BigShowsView::Main);
  EXPECT_EQ(m.AnnounceCaption(), "Cancel Show");
  ASSERT_TRUE(m.Poster());
  EXPECT_EQ(m.Poster()->name, "MARCH MAYHEM");
  const List& md = g.maindata;
  EXPECT_EQ(md[md::NextBigShowName], "March Mayhem");
  EXPECT_EQ(md[md::NextBigShowBrand], "All");  // the split is off
  EXPECT_EQ(md[md::NextBigShowPromotion], "3");
  EXPECT_EQ(md[md::NextBigShowDaysPromoted], "0");
  EXPECT_EQ(md[md::NextBigShowDate], "Wednesday 8th March 2023");
  EXPECT_EQ(md[md::NextBigShowLogo], "NA");
  EXPECT_EQ(md[md::NextBigShowMentioned], "No");
  EXPECT_EQ(md[md::UnsavedChanges], "1");
  EXPECT_EQ(g.calendar[6 * cal::kStride + cal::SecondShow], "March Mayhem");
  // Confirming also rewrites March's default brand, set to "Brand 2" above, as "All", and its logo
  // reads "NA".
  EXPECT_EQ(Prom(g, 0, prom::BigShowMonthBrand(3)), "All");
  EXPECT_EQ(Prom(g, 0, prom::BigShowMonthLogo(3)), "NA");
  EXPECT_EQ(g.balance, 0);
}

TEST(BigShowsModel, DefaultsFillOnlyAnEmptyNameAndNeverTheLastShowAgain) {
  ScratchFolder s;
  Touch(s, "mm.jpg");
  Game g = PlannerWorld();
  SetProm(g, 0, prom::RosterSplit, "Yes");
  SetProm(g, 0, prom::Brand1Name, "Red");
  SetProm(g, 0, prom::Brand2Name, "Blue");
  SetProm(g, 0, prom::BigShowMonthName(3), "Iron Gate");  // the last Big Show's name
  SetProm(g, 0, prom::BigShowMonthName(4), "-");
  SetProm(g, 0, prom::BigShowMonthBrand(4), "Brand 2");
  SetProm(g, 0, prom::BigShowMonthLogo(4), "mm.jpg");
  FakePrompter prompter;
  BigShowsModel m;
  m.Open(g, s.folder());
  m.ClickAnnounce(g, s.folder(), prompter);
  m.ChooseDate(g, s.folder(), 3);  // March
  // March's default equals LastBigShowName, so it is not offered and the name stays empty.
  EXPECT_EQ(m.Name(), "");
  m.ChooseDate(g, s.folder(), 35);  // April: its "-" is no name to offer, its brand and logo are
  EXPECT_EQ(m.Name(), "");
  // With the split on, index 2 is "Brand 2"; April's logo file exists, so the preview shows.
  EXPECT_EQ(m.BrandIndex(), 2);
  EXPECT_EQ(m.ChosenLogo(), "mm.jpg");
  EXPECT_TRUE(m.Preview());
  m.SetName("My Own");
  // A typed name survives a date change, because defaults only fill an empty name.
  m.ChooseDate(g, s.folder(), 5);
  EXPECT_EQ(m.Name(), "My Own");
  // A 40-character name is cut to kBigShowNameLength as it is entered.
  m.SetName(std::string(40, 'x'));
  EXPECT_EQ(m.Name().size(), kBigShowNameLength);
  // Cancel closes the form and writes nothing, so no show is announced.
  m.ClickCancel(g, s.folder());
  EXPECT_EQ(m.View(), BigShowsView::Main);
  EXPECT_EQ(m.Heading(), kNoBigShowAnnounced);
  EXPECT_EQ(g.maindata[md::NextBigShowName], "None");
}

TEST(BigShowsModel, AnnouncementRefusals) {
  struct Case {
    const char* name;
    const char* sinceLast;
    int dateIndex;
    std::vector<std::string> refusals;
  };
  const std::string blank = "Name of Big Show cannot be blank!",
                    same = "Name of Big Show cannot be the same as your previous Big Show name!",
                    close = "This date is too close to your last Big Show!";
  // Date index i is i + 2 days ahead. In these rows, the closeness rule passes when
  // DaysSinceBigShow plus the date index reaches 14 (0 + 14, 14 + 0), and fails at 0 + 13 and 3 +
  // 0. The same-name check ignores case ("IRON GATE" against "Iron Gate") and lapses at 300 days.
  // When both a blank name and a too-close date apply, both are returned, blank first.
  const std::vector<Case> cases = {
      {"Autumn Rush", "0", 13, {close}},   {"Autumn Rush", "0", 14, {}},  {"Autumn Rush", "14", 0, {}},
      {"IRON GATE", "299", 20, {same}},   {"IRON GATE", "300", 20, {}},  {"", "3", 0, {blank, close}},
  };
  // Each row gets a fresh world, so one row's DaysSinceBigShow cannot leak into the next.
  for (const Case& c : cases) {
    Game g = PlannerWorld();
    g.maindata[md::DaysSinceBigShow] = c.sinceLast;
    EXPECT_EQ(AnnounceRefusals(g, c.name, c.dateIndex), c.refusals) << c.name << " " << c.sinceLast << " " << c.dateIndex;
  }
  // Through the form: every refusal is told, nothing is written and the form stays open.
  ScratchFolder s;
  Game g = PlannerWorld();
  g.maindata[md::DaysSinceBigShow] = "0";
  FakePrompter prompter;
  BigShowsModel m;
  m.Open(g, s.folder());
  m.ClickAnnounce(g, s.folder(), prompter);
  // An empty name on date index 0 with 0 days since the last show: both refusals are shown as
  // messages.
  m.ClickConfirm(g, s.folder(), prompter);
  EXPECT_EQ(prompter.Messages(), (std::vector<std::string>{blank, close}));
  EXPECT_EQ(m.View(), BigShowsView::Announce);
  EXPECT_EQ(g.maindata[md::NextBigShowName], "None");
  EXPECT_EQ(g.maindata[md::UnsavedChanges], "0");
  m.SetName("Autumn Rush");
  m.ChooseDate(g, s.folder(), 14);
  prompter.ExpectAsk(false);  // "No" keeps the form
  m.ClickConfirm(g, s.folder(), prompter);
  EXPECT_EQ(m.View(), BigShowsView::Announce);
  EXPECT_EQ(g.maindata[md::NextBigShowName], "None");
}

// "None" is the table's word for no Big Show: announcing one under it would read as none.
TEST(BigShowsModel, HostileNamesAreRefusedBeforeTheQuestion) {
  ScratchFolder s;
  struct Case { std::string typed; const char* warning; };
  // The second row shows the check still catches "NA" when a trailing line break follows it.
  const Case cases[] = {
      {"None", "Big Show name cannot be \"None\": the game uses that word"},
      {"NA\r\n", "Big Show name cannot be \"NA\""},
      {TypedFromUtf8("Rush \xE5\xA4\xA9"), "holds a character the game cannot store"},
  };
  // The announce form with a date allowed and the name as typed.
  struct Announcing {
    Game g = PlannerWorld();
    FakePrompter prompter;
    BigShowsModel m;
    // DaysSinceBigShow 100 and date index 14 satisfy the date rule, so only the name can be
    // refused.
    Announcing(const ScratchFolder& s, const std::string& typed) {
      g.maindata[md::DaysSinceBigShow] = "100";
      m.Open(g, s.folder());
      m.ClickAnnounce(g, s.folder(), prompter);
      m.ChooseDate(g, s.folder(), 14);
      m.SetName(typed);
    }
  };
  for (const Case& c : cases) {
    Announcing a(s, c.typed);
    a.m.ClickConfirm(a.g, s.folder(), a.prompter);  // no question is asked
    // Exactly one message appears: the warning, with no refusal list and no confirmation answer
    // used.
    ASSERT_EQ(a.prompter.Messages().size(), 1u) << c.typed;
    EXPECT_NE(a.prompter.Messages()[0].find(c.warning), std::string::npos) << a.prompter.Messages()[0];
    EXPECT_EQ(a.m.View(), BigShowsView::Announce);
    EXPECT_EQ(a.g.maindata[md::NextBigShowName], "None");
  }
  // Inner line breaks become a space and the trailing space is dropped, so "Autumn\r\nRush " is
  // stored as "Autumn Rush".
  Announcing a(s, "Autumn\r\nRush ");
  a.prompter.ExpectAsk(true);
  a.m.ClickConfirm(a.g, s.folder(), a.prompter);
  EXPECT_EQ(a.g.maindata[md::NextBigShowName], "Autumn Rush");
}

TEST(BigShowsModel, Cancelling) {
  struct Case {
    const char* level;
    const char* advertising;
    const char* promoted;
    std::size_t dayAhead;  // the show's calendar day; 17 is 18 days ahead
    long long cost;
    const char* rating;
    const char* momentum;
    const char* message;  // the start of the front office's message, "" for none
  };
  // Cost is base × promoted / (promoted + days to go). At level 3, advertising 1 gives a base of
  // 20000 and advertising 2 gives 40000 (40000 × 12 / (12 + 18) = 16000). At level 6, advertising
  // 3 gives 500000 over 40 + 1 days. Zero promoted days cost nothing and leave both values alone.
  // Otherwise rating and momentum fall by the same amount in each row: 7, 3, 10, 16 and 20 from 50
  // and 60.
  const Case cases[] = {
      {"3", "2", "12", 17, 16000, "43", "53", "We are not impressed with your decision to cancel "},
      {"3", "2", "0", 17, 0, "50", "60", ""},
      {"3", "1", "10", 17, 20000 * 10 / 28, "47", "57", ""},
      {"3", "1", "30", 17, 20000 * 30 / 48, "40", "50", "We are very unhappy about "},
      {"3", "1", "31", 17, 20000 * 31 / 49, "34", "44", "We are furious about "},
      {"6", "3", "40", 0, 500000 * 40 / 41, "30", "40", "We are furious about "},
  };
  for (const Case& c : cases) {
    ScratchFolder s;
    Game g = PlannerWorld();
    SetProm(g, 0, prom::Level, c.level);
    Announce(g, "Harvest Brawl", c.advertising, c.promoted);
    // The show is moved to day dayAhead and its name is put on that day's SecondShow, so the test
    // can check the cancel clears it.
    g.maindata[md::NextBigShowDate] = g.calendar[c.dayAhead * cal::kStride + cal::DayDate];
    g.calendar[c.dayAhead * cal::kStride + cal::SecondShow] = "Harvest Brawl";
    g.balance = 100000;
    FakePrompter prompter;
    BigShowsModel m;
    m.Open(g, s.folder());
    prompter.ExpectAsk(true);
    // While a show is announced, the announce button cancels; the queued yes confirms.
    m.ClickAnnounce(g, s.folder(), prompter);
    ASSERT_EQ(prompter.shown.size(), 1u);
    // The single question states the cost through Thousands, or uses the no-cost wording when the
    // cost is zero.
    EXPECT_EQ(prompter.shown[0].text, c.cost ? "To cancel this event now will cost us $" + Thousands(static_cast<double>(c.cost)) +
                                                   " for the promotion work done so far.\r\n\r\nAre you sure you want to cancel?"
                                             : "To cancel this event today will not cost us any money.\r\n\r\nAre you sure you "
                                               "want to cancel?")
        << c.promoted;
    EXPECT_EQ(g.balance, 100000 - c.cost) << c.promoted;
    EXPECT_EQ(g.maindata[md::PromoterRating], c.rating) << c.promoted;
    EXPECT_EQ(Prom(g, 0, prom::Momentum), c.momentum) << c.promoted;
    // Only some rows post a Front Office message: 10 promoted days at advertising 1 post none,
    // while 12 days at advertising 2 do.
    if (*c.message) {
      ASSERT_EQ(g.newslist.size(), inbox::kStride) << c.promoted;
      EXPECT_EQ(g.newslist[inbox::FromText], "Front Office");
      EXPECT_EQ(g.newslist[inbox::SubjectText], "Harvest Brawl");
      EXPECT_EQ(g.newslist[inbox::MsgPart1].rfind(c.message, 0), 0u) << c.promoted;
    } else {
      EXPECT_TRUE(g.newslist.empty()) << c.promoted;
    }
    EXPECT_EQ(g.maindata[md::NextBigShowName], "None");
    EXPECT_EQ(g.maindata[md::NextBigShowLogo], "NA");
    EXPECT_EQ(g.maindata[md::NextBigShowDate], "");
    // After a cancel, NextBigShowMentioned reads "Yes" and UnsavedChanges stays "0", unlike after
    // an announcement.
    EXPECT_EQ(g.maindata[md::NextBigShowMentioned], "Yes");
    EXPECT_EQ(g.maindata[md::UnsavedChanges], "0");
    EXPECT_EQ(g.calendar[c.dayAhead * cal::kStride + cal::SecondShow], "");
    EXPECT_EQ(m.AnnounceCaption(), "Announce Show");
  }
}

TEST(BigShowsModel, CancellingRefusedOrDeclinedChangesNothing) {
  ScratchFolder s;
  Game g = PlannerWorld();
  Announce(g, "Harvest Brawl", "3", "40");
  g.maindata[md::PromoterRating] = "4";
  SetProm(g, 0, prom::Momentum, "10");
  FakePrompter prompter;
  BigShowsModel m;
  m.Open(g, s.folder());
  // Answering no keeps the show and tells the user it remains scheduled.
  prompter.ExpectAsk(false);
  m.ClickAnnounce(g, s.folder(), prompter);
  EXPECT_EQ(prompter.Messages(), std::vector<std::string>{"The event will remain scheduled."});
  EXPECT_EQ(g.maindata[md::NextBigShowName], "Harvest Brawl");

  // A show dated today can no longer be cancelled.
  g.maindata[md::NextBigShowDate] = g.fulldate;
  m.ClickAnnounce(g, s.folder(), prompter);
  EXPECT_EQ(prompter.Messages().back(), "It's too late to cancel this event now!");

  // Floors, and a date that never comes counts as 1001 days away.
  g.maindata[md::NextBigShowDate] = "Someday";
  // With advertising 3 at level 3 the base is 80000, so 40 promoted days give 80000 × 40 / (40 +
  // 1001).
  EXPECT_EQ(CancellationOf(g).daysToGo, 1001);
  EXPECT_EQ(CancellationOf(g).cost, 80000 * 40 / 1041);
  // Falling 20 from 4 and from 10 would go below the floors, so rating stops at 1 and momentum at
  // 0.
  CancelBigShow(g);
  EXPECT_EQ(g.maindata[md::PromoterRating], "1");
  EXPECT_EQ(Prom(g, 0, prom::Momentum), "0");
}

TEST(BigShowsModel, ScheduleAndMonthEditor) {
  ScratchFolder s;
  Touch(s, "feb.jpg");
  Game g = PlannerWorld();
  SetProm(g, 0, prom::BigShowMonthName(1), "");
  SetProm(g, 0, prom::BigShowMonthName(2), "-");
  SetProm(g, 0, prom::BigShowMonthLogo(2), "feb.jpg");
  SetProm(g, 0, prom::BigShowMonthName(3), std::string(40, 'L'));
  SetProm(g, 0, prom::BigShowMonthBrand(3), "Brand 9");
  BigShowsModel m;
  m.Open(g, s.folder());
  m.ClickSchedule(g, s.folder());
  ASSERT_EQ(m.View(), BigShowsView::Schedule);
  EXPECT_EQ(m.ScheduleCaption(), "Back");
  // While the schedule is shown, the announce button is off and the schedule button reads "Back".
  EXPECT_FALSE(m.AnnounceEnabled());
  // An empty month name and a "-" month name are both listed as "-".
  EXPECT_EQ(m.ScheduleNames(g)[0], "-");
  EXPECT_EQ(m.ScheduleNames(g)[1], "-");

  m.EditMonth(g, s.folder(), 2);
  EXPECT_EQ(m.Heading(), "Set details for February's default event");
  EXPECT_EQ(m.Name(), "");  // the month's "-" is no name to offer
  EXPECT_TRUE(m.Preview());
  // While a month is being edited, the schedule button is also off.
  EXPECT_FALSE(m.ScheduleEnabled());
  m.SetName("");
  FakePrompter none;
  // This prompter has no answers queued, and the confirm needs none. The empty name is stored, the
  // brand becomes "All" because the split is off, the existing logo stays, and UnsavedChanges
  // stays "0".
  m.ClickConfirm(g, s.folder(), none);
  EXPECT_EQ(m.View(), BigShowsView::Schedule);
  EXPECT_EQ(Prom(g, 0, prom::BigShowMonthName(2)), "");
  EXPECT_EQ(Prom(g, 0, prom::BigShowMonthBrand(2)), "All");
  EXPECT_EQ(Prom(g, 0, prom::BigShowMonthLogo(2)), "feb.jpg");
  EXPECT_EQ(g.maindata[md::UnsavedChanges], "0");

  // A long stored name is kept whole; a brand outside the codes becomes "All" with the split on.
  SetProm(g, 0, prom::RosterSplit, "Yes");
  m.EditMonth(g, s.folder(), 3);
  // "Brand 9" matches no brand code, so index 0 is chosen.
  EXPECT_EQ(m.BrandIndex(), 0);
  m.SetName(m.Name());
  m.ClickConfirm(g, s.folder(), none);
  EXPECT_EQ(Prom(g, 0, prom::BigShowMonthName(3)), std::string(40, 'L'));
  EXPECT_EQ(Prom(g, 0, prom::BigShowMonthLogo(3)), "NA");

  SetProm(g, 0, prom::BigShowMonthBrand(4), "Brand 2");
  m.EditMonth(g, s.folder(), 4);
  // "Brand 2" maps to index 2 with the split on.
  EXPECT_EQ(m.BrandIndex(), 2);
  m.SetName("Changed");
  // Cancel goes back to the schedule without storing the typed name.
  m.ClickCancel(g, s.folder());
  EXPECT_EQ(m.View(), BigShowsView::Schedule);
  EXPECT_EQ(Prom(g, 0, prom::BigShowMonthName(4)), "");
  // A second schedule click, the "Back" caption, returns to the main view.
  m.ClickSchedule(g, s.folder());
  EXPECT_EQ(m.View(), BigShowsView::Main);
}

TEST(BigShowsModel, LogoLists) {
  ScratchFolder s;
  Game g = PlannerWorld();
  FakePrompter prompter;
  BigShowsModel m;
  Announce(g, "Harvest Brawl", "2", "3");
  g.maindata[md::NextBigShowLogo] = "gone.jpg";
  m.Open(g, s.folder());
  // The scratch folder has no Images folder yet, so the stored ImagesFolder is quoted in a message
  // and the view stays Main.
  m.ClickPosterLogo(g, s.folder(), prompter);
  EXPECT_EQ(prompter.Messages(),
            std::vector<std::string>{"The Images location 'Images\\' cannot be found.\r\n\r\nIt is recommended that you "
                                     "have the Data Pack which is linked to this saved game within your Data Packs folder."});
  EXPECT_EQ(m.View(), BigShowsView::Main);

  Touch(s, "b.jpg");
  Touch(s, "A.gif");
  Touch(s, "c.jpeg");
  m.ClickPosterLogo(g, s.folder(), prompter);
  ASSERT_EQ(m.View(), BigShowsView::LogoChoice);
  // "None" and "Cancel" always head the list, followed by the files sorted without regard to case.
  // The c.jpeg file is not listed.
  EXPECT_EQ(m.LogoEntries(), (std::vector<std::string>{"None", "Cancel", "A.gif", "b.jpg"}));
  EXPECT_EQ(m.LogoSelected(), 0);  // the stored logo is no listed file
  EXPECT_EQ(m.ConfirmCaption(), "Confirm Logo");
  // Entry 3 is b.jpg; clicking it shows a preview but stores nothing yet.
  m.ClickLogoEntry(g, s.folder(), 3);
  EXPECT_TRUE(m.Preview());
  m.ClickLogoEntry(g, s.folder(), 1);  // "Cancel": back, nothing stored
  EXPECT_EQ(m.View(), BigShowsView::Main);
  EXPECT_EQ(g.maindata[md::NextBigShowLogo], "gone.jpg");
  m.ClickPosterLogo(g, s.folder(), prompter);
  m.ClickConfirm(g, s.folder(), prompter);  // untouched: the pre-selected "None"
  EXPECT_EQ(g.maindata[md::NextBigShowLogo], "NA");
  m.ClickPosterLogo(g, s.folder(), prompter);
  m.ClickLogoEntry(g, s.folder(), 3);
  m.ClickConfirm(g, s.folder(), prompter);
  EXPECT_EQ(g.maindata[md::NextBigShowLogo], "b.jpg");
  EXPECT_EQ(m.Poster()->logoButton, "Change Logo");
  m.ClickPosterLogo(g, s.folder(), prompter);
  // Once b.jpg is stored, reopening the list preselects it.
  EXPECT_EQ(m.LogoSelected(), 3);

  // A month whose logo is "-": the list drops the pending logo even when closed with "Cancel".
  g.maindata[md::NextBigShowName] = "None";
  // Clearing the name and reopening resets the screen to Main with no show announced.
  m.Open(g, s.folder());
  SetProm(g, 0, prom::BigShowMonthLogo(5), "-");
  m.ClickSchedule(g, s.folder());
  m.EditMonth(g, s.folder(), 5);
  m.ClickChangeLogo(g, s.folder(), prompter);
  EXPECT_EQ(m.LogoMode(), LogoListMode::Pending);
  // A month logo of "-" gives an empty pending logo.
  EXPECT_EQ(m.ChosenLogo(), "");
  m.ClickLogoEntry(g, s.folder(), 1);
  EXPECT_EQ(m.LogoMode(), LogoListMode::Closed);
  m.ClickConfirm(g, s.folder(), prompter);
  // Closing the list left the pending logo empty, so the month's logo is stored as "NA".
  EXPECT_EQ(Prom(g, 0, prom::BigShowMonthLogo(5)), "NA");
  // A listed file pre-selected stays the pending logo; a pick replaces it.
  SetProm(g, 0, prom::BigShowMonthLogo(6), "b.jpg");
  m.EditMonth(g, s.folder(), 6);
  m.ClickChangeLogo(g, s.folder(), prompter);
  EXPECT_EQ(m.LogoSelected(), 3);
  EXPECT_EQ(m.ChosenLogo(), "b.jpg");
  m.ClickLogoEntry(g, s.folder(), 2);
  EXPECT_EQ(m.ChosenLogo(), "A.gif");
  // Cancel discards the A.gif pick, and the month keeps b.jpg.
  m.ClickCancel(g, s.folder());
  EXPECT_EQ(Prom(g, 0, prom::BigShowMonthLogo(6)), "b.jpg");
}

}  // namespace
}  // namespace tb
