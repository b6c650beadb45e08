/*
 * Tests the home screen's models on the HomeGame fixture and a scratch folder. The covered parts
 * are the inbox caption, the exit question and unsaved-change counter, temporary file cleanup, the
 * today panel and day buttons, show logos looked up under the images folder, the status line,
 * momentum text, and the dropdown menu's hover state and refusals. The models read maindata fields
 * that the tests write directly, so each case sets a day's state without playing it. Logo lookups
 * give a path only for a file that exists, so the tests first write placeholder images into the
 * scratch folder.
 */
#include "home/home_model.h"

#include <gtest/gtest.h>

#include "data/maindata.h"
#include "data/news.h"
#include "home/momentum_view.h"
#include "support/fakes.h"
#include "home/home_fixture.h"
#include "home/home_menu.h"

namespace tb {
namespace {

using test::HomeGame;
using test::OwnBase;

void AddMessage(List& inbox, const std::string& from, const std::string& status) {
  // Each message is a full record of inbox::kStride fields, all empty except the sender and the
  // status.
  List m(inbox::kStride, "");
  m[inbox::FromText] = from;
  m[inbox::ReadUnread] = status;
  inbox.insert(inbox.end(), m.begin(), m.end());
}

TEST(HomeModel, UnreadCountNeedsASenderAndTheExactStatus) {
  List inbox;
  EXPECT_EQ(UnreadCaption(inbox), "0 Unread");
  AddMessage(inbox, "Owner", "Unread");
  AddMessage(inbox, "", "Unread");
  AddMessage(inbox, "Agent", "unread");
  AddMessage(inbox, "Agent", "Read");
  AddMessage(inbox, "Fan", "Unread");
  inbox.resize(inbox.size() + 5, "");  // a truncated last record
  // Only Owner and Fan count: an empty sender, "unread" in lower case and "Read" are skipped, and
  // the short trailing record adds nothing.
  EXPECT_EQ(UnreadCaption(inbox), "2 Unread");
}

TEST(HomeModel, ExitQuestionCountsUnsavedChanges) {
  Game g = HomeGame();
  // "0", an empty field and "-" all read as no unsaved changes.
  for (const char* v : {"0", "", "-"}) {
    g.maindata[md::UnsavedChanges] = v;
    EXPECT_EQ(ExitQuestion(g), "Are you sure you want to quit Turnbrawl?") << v;
  }
  g.maindata[md::UnsavedChanges] = "-";
  // Counting onto a "-" gives "1", so text that is not a number is taken as zero before the
  // increment.
  CountUnsavedChange(g);
  EXPECT_EQ(g.maindata[md::UnsavedChanges], "1");
  EXPECT_EQ(ExitQuestion(g), "You have unsaved changes, are you sure you want to quit and lose the changes?");
}

TEST(HomeModel, LeavingDeletesTheTemporaryFilesThatExist) {
  test::ScratchFolder scratch;
  // Missing files are no error.
  DeleteTempFiles(scratch.folder());  // neither exists: nothing to do
  scratch.WriteList("temphistory.tb1", {"<INFO> x"});
  scratch.WriteList("tempcriteria.tb1", {"a"});
  scratch.WriteList("keep.tb1", {"b"});
  DeleteTempFiles(scratch.folder());
  EXPECT_FALSE(std::filesystem::exists(scratch.path() / "temphistory.tb1"));
  EXPECT_FALSE(std::filesystem::exists(scratch.path() / "tempcriteria.tb1"));
  // Only the two temporary names are deleted; other files in the folder stay.
  EXPECT_TRUE(std::filesystem::exists(scratch.path() / "keep.tb1"));
}

void SetDay(Game& g, const char* button, const char* header, const char* show1, const char* show2,
            const char* calShow, const char* calBig) {
  g.maindata[md::DayButtonCaption] = button;
  g.maindata[md::TodayHeader] = header;
  g.maindata[md::TodayShow1] = show1;
  g.maindata[md::TodayShow2] = show2;
  g.maindata[md::TodayCalendarShow] = calShow;
  g.maindata[md::TodayCalendarBigShow] = calBig;
}

TEST(HomeModel, TodayPanelStates) {
  test::ScratchFolder scratch;
  scratch.WriteList("Data Packs/Sample/Images/live.jpg", {"x"});
  scratch.WriteList("Data Packs/Sample/Images/peak.jpg", {"x"});
  Game g = HomeGame();
  // Monday matches slot 1's weekday, which the weekly logo lookup needs.
  g.date = {"Monday", "2", "January", "2023"};
  g.RefreshFullDate();
  const std::size_t b = OwnBase(g);
  g.promotions[b + prom::SlotLogo(1)] = "live.jpg";
  g.maindata[md::NextBigShowLogo] = "peak.jpg";
  const auto logo = scratch.path() / "Data Packs/Sample/Images/live.jpg";
  const auto peak = scratch.path() / "Data Packs/Sample/Images/peak.jpg";

  struct Case {
    const char *button, *header, *show1, *show2, *calShow, *calBig;
    const char* text;
    std::optional<std::filesystem::path> logo;
    bool nextDay;
  };
  // The text is the header alone when there is no first show; otherwise it is the header, a blank
  // line and the show, with a second show joined by "and". A logo appears only for a single show:
  // the slot logo when it equals the calendar show, the Big Show logo when it equals the calendar
  // Big Show, and none for a house show. Next Day is active exactly when the button reads "Next
  // Day".
  const Case cases[] = {
      {"Next Day", "No Shows Today", "", "", "", "", "No Shows Today", std::nullopt, true},
      {"Go To Show", "Today's Show", "Zenith Live", "", "Zenith Live", "", "Today's Show\r\n\r\nZenith Live", logo, false},
      {"Go To Show", "Today's Show", "House Show", "", "House Show", "", "Today's Show\r\n\r\nHouse Show", std::nullopt, false},
      {"Go To Show", "Today's Show", "Peak Night", "", "", "Peak Night", "Today's Show\r\n\r\nPeak Night", peak, false},
      {"Go To Shows", "Today's Shows", "Zenith Live", "Peak Night", "Zenith Live", "Peak Night",
       "Today's Shows\r\n\r\nZenith Live\r\nand\r\nPeak Night", std::nullopt, false},
      // One show of a two-show day was cancelled: the other one's logo.
      {"Go To Show", "Today's Show", "Zenith Live", "", "Zenith Live", "Peak Night", "Today's Show\r\n\r\nZenith Live",
       logo, false},
      {"Go To Show", "Today's Show", "Peak Night", "", "Zenith Live", "Peak Night", "Today's Show\r\n\r\nPeak Night",
       peak, false},
      {"Go To Show", "Today's Show", "House Show", "", "House Show", "Peak Night", "Today's Show\r\n\r\nHouse Show",
       std::nullopt, false},
      // The day's show is over: text, though the calendar copy and the logo remain.
      {"Next Day", "End Of Day", "", "", "Zenith Live", "", "End Of Day", std::nullopt, true},
  };
  for (const Case& c : cases) {
    SetDay(g, c.button, c.header, c.show1, c.show2, c.calShow, c.calBig);
    TodayPanel p = TodayPanelOf(g, scratch.folder());
    EXPECT_EQ(p.text, c.text);
    EXPECT_EQ(p.logo, c.logo) << c.text;
    EXPECT_EQ(DayButtonsOf(g).nextDayActive, c.nextDay) << c.text;
  }
  // The last case's button read "Next Day", yet the caption stays "Go To Show". Only a "Go To
  // Shows" button changes it.
  EXPECT_EQ(DayButtonsOf(g).goToShowCaption, "Go To Show");
  SetDay(g, "Go To Shows", "Today's Shows", "a", "b", "a", "b");
  EXPECT_EQ(DayButtonsOf(g).goToShowCaption, "Go To Shows");
}

TEST(HomeModel, WeeklyLogoNeedsTheWeekdayAndTheExactNameAndTheLaterSlotWins) {
  test::ScratchFolder scratch;
  scratch.WriteList("Data Packs/Sample/Images/one.jpg", {"x"});
  scratch.WriteList("Data Packs/Sample/Images/two.jpg", {"x"});
  Game g = HomeGame();
  const std::size_t b = OwnBase(g);
  g.promotions[b + prom::SlotLogo(1)] = "one.jpg";
  bool noMatch = false;
  // Tuesday is not the slot's weekday, so no slot matches and noMatch is set.
  EXPECT_EQ(WeeklyShowLogo(g, scratch.folder(), "Zenith Live", "Tuesday 3rd January 2023", &noMatch), std::nullopt);
  EXPECT_TRUE(noMatch);
  // The name must match with the exact case.
  EXPECT_EQ(WeeklyShowLogo(g, scratch.folder(), "zenith live", "Monday 2nd January 2023", &noMatch), std::nullopt);
  EXPECT_TRUE(noMatch);
  g.promotions[b + prom::SlotName(3)] = "Zenith Live";
  g.promotions[b + prom::SlotDay(3)] = "Monday";
  g.promotions[b + prom::SlotLogo(3)] = "two.jpg";
  // Only the weekday of the date matters. When two slots match, the later slot 3 gives the logo.
  EXPECT_EQ(WeeklyShowLogo(g, scratch.folder(), "Zenith Live", "Monday 9th May 2031", &noMatch),
            scratch.path() / "Data Packs/Sample/Images/two.jpg");
  g.promotions[b + prom::SlotLogo(3)] = "missing.jpg";
  // A slot matches but its file is missing: no logo, and noMatch stays false.
  EXPECT_EQ(WeeklyShowLogo(g, scratch.folder(), "Zenith Live", "Monday 9th May 2031", &noMatch), std::nullopt);
  EXPECT_FALSE(noMatch);
}

TEST(HomeModel, BigShowBoxAndStatus) {
  test::ScratchFolder scratch;
  Game g = HomeGame();
  BigShowBox box = BigShowBoxOf(g, scratch.folder());
  EXPECT_EQ(box.heading, "Next Big Show Scheduled");
  // With no Big Show name stored, the box shows fixed placeholder text.
  EXPECT_EQ(box.name, "None Booked");
  g.maindata[md::NextBigShowName] = "Peak Night";
  g.maindata[md::NextBigShowDate] = "Saturday 28th January 2023";
  g.maindata[md::NextBigShowLogo] = "NA";
  box = BigShowBoxOf(g, scratch.folder());
  EXPECT_EQ(box.heading, "Saturday 28th January 2023");
  EXPECT_EQ(box.name, "Peak Night");
  // A logo of "NA" gives no path.
  EXPECT_FALSE(box.logo);

  g.balance = 1234567;
  // RefreshMomentum fills momentumText from the record's "73", which the status line then shows.
  RefreshMomentum(g);
  HomeStatus s = HomeStatusOf(g);
  EXPECT_EQ(s.date, "Sunday 1st January 2023");
  // The balance is grouped in thousands with commas: 1234567 gives "1,234,567".
  EXPECT_EQ(s.balance, "1,234,567");
  EXPECT_EQ(s.rating, "50%");
  EXPECT_EQ(s.momentum, "73%");
}

TEST(RefreshMomentum, ShowsTheStoredTextAndKeepsItWithoutARecord) {
  Game g = HomeGame();
  g.promotions[OwnBase(g) + prom::Momentum] = "72.5";
  RefreshMomentum(g);
  // The stored text is shown as it is, with a percent sign added and no rounding.
  EXPECT_EQ(g.momentumText, "72.5%");
  g.maindata[md::OwnPromotion] = "GONE";
  RefreshMomentum(g);
  // Without a player record, the last text is kept instead of being cleared.
  EXPECT_EQ(g.momentumText, "72.5%");
}

TEST(HomeMenu, ColumnsOpenOnHoverAndCloseTheirNeighbours) {
  Game g = HomeGame();
  HomeMenu m;
  using C = MenuColumn;
  m.HoverHeader(C::Wrestlers);
  // Moving between neighbouring headers keeps both columns open; a header further away closes
  // them.
  m.HoverHeader(C::Shows);  // travelling along the help line: both stay open
  EXPECT_TRUE(m.IsOpen(C::Wrestlers));
  EXPECT_TRUE(m.IsOpen(C::Shows));
  m.HoverHeader(C::Titles);
  EXPECT_FALSE(m.IsOpen(C::Wrestlers));
  EXPECT_FALSE(m.IsOpen(C::Shows));
  EXPECT_EQ(m.Help(), "Everything involving your title belts");

  m.HoverHeader(C::Other);
  const int rankings = MenuItemIndex("DropDown10");
  // Item help may draw on the game, here the promotion's initials.
  m.HoverItem(rankings, g);
  EXPECT_EQ(m.Help(), "See how ZCW ranks against the other promotions");
  EXPECT_EQ(m.Highlighted(C::Other), rankings);
  m.HoverHeader(C::Other);
  // Hovering the header again clears the column's highlighted item, giving -1.
  EXPECT_EQ(m.Highlighted(C::Other), -1);
  // CloseColumnOf takes an item index and closes the column that holds it.
  m.CloseColumnOf(rankings);
  EXPECT_FALSE(m.IsOpen(C::Other));

  m.HoverHeader(C::Feuds);
  m.ClickHeader(C::Feuds);  // no click reaction
  EXPECT_TRUE(m.IsOpen(C::Feuds));
  // Hovering the background closes every column and brings back the resting help.
  m.HoverBackground();
  EXPECT_FALSE(m.IsOpen(C::Feuds));
  EXPECT_EQ(m.Help(), kMenuRestingHelp);
}

TEST(HomeMenu, ViewersItemFollowsTheYear) {
  Game g = HomeGame();
  const MenuItem& viewers = MenuItems()[static_cast<std::size_t>(MenuItemIndex("DropDown4"))];
  g.date.year = "2013";
  // The item's caption and help depend on the game year: 2013 gives the ratings wording, 2014 the
  // viewers wording.
  EXPECT_EQ(MenuItemCaption(viewers, g), "TV Ratings");
  EXPECT_EQ(MenuItemHelp(viewers, g), "See the top TV Ratings of the last week");
  g.date.year = "2014";
  EXPECT_EQ(MenuItemCaption(viewers, g), "Viewers");
  EXPECT_EQ(MenuItemHelp(viewers, g), "See the top TV viewerships of the last week");
  // This item's caption is the player's promotion initials.
  EXPECT_EQ(MenuItemCaption(MenuItems()[static_cast<std::size_t>(MenuItemIndex("DropDown8"))], g), "ZCW");
}

TEST(HomeMenu, FeudsAndHistoryRefusals) {
  Game g = HomeGame();
  g.roster.Append({"Ana"});
  g.roster.promotion.back() = "ZCW";
  // One signed wrestler is not enough; two lift the refusal.
  EXPECT_EQ(FeudsRefusal(g).value_or(""),
            "Go to New Signings and sign some wrestlers to a contract, you'll then be able to put them into feuds!");
  g.roster.Append({"Bo"});
  g.roster.promotion.back() = "ZCW";
  EXPECT_EQ(FeudsRefusal(g), std::nullopt);
  // Level "1" brings back a refusal even with two wrestlers; the fixture's level "3" does not.
  g.promotions[OwnBase(g) + prom::Level] = "1";
  EXPECT_EQ(FeudsRefusal(g).value_or(""), "Feuds are only available when you have a weekly show.");

  test::ScratchFolder scratch;
  EXPECT_EQ(HistoryRefusal(scratch.folder()).value_or(""),
            "You don't have any results history yet, check back after a show.");
  scratch.WriteList("temphistory.tb1", {"<INFO> x"});
  // History opens once temphistory.tb1 exists in the folder.
  EXPECT_EQ(HistoryRefusal(scratch.folder()), std::nullopt);
}

}  // namespace
}  // namespace tb
