// The Big Shows and feedback screens in the real window on the sample pack, by clicks.
#include <gtest/gtest.h>

#include <algorithm>

#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QTest>

#include "calendar/calendar.h"
#include "data/maindata.h"
#include "data/news.h"
#include "data/promotion.h"
#include "ui/app/day_advance.h"
#include "ui/app/widgets.h"
#include "ui/sample_show_day.h"
#include "ui/screens/home_screen.h"
#include "ui/style/styler.h"
#include "ui/ui_world.h"
#include "world/progression.h"
#include "screenshots.h"

namespace tb {
namespace {

// Grabs the whole window and saves it under the path ScreenshotFile gives, with `file` appended; a
// failed save is reported but does not stop the test.
void Shot(QWidget& window, const char* file) {
  EXPECT_TRUE(window.grab().save(ScreenshotFile(QStringLiteral("")) + file));
}

TEST(BigShowsWindow, AnnouncedByClicksItShowsAtHomeAndInTheCalendar) {
  test::SampleShowDayWindow w;
  ASSERT_TRUE(w.built);
  w.window.show();
  ScreenManager& screens = w.screens;
  auto& home = *screens.Get<HomeScreen>(screen_id::kHome);
  // Label18 on the home screen leads to the Big Shows screen, whose side text is checked next.
  home.ClickItem(QStringLiteral("Label18"));
  ASSERT_EQ(screens.CurrentId(), QString::fromLatin1(screen_id::kBigShows));
  EXPECT_TRUE(test::ShownChild<QLabel>(screens, "SideLabel")->text().startsWith(QStringLiteral("Here you can announce")));
  // The sample pack can already hold an announced show, in which case the button reads "Cancel
  // Show"; answering its confirmation with yes clears it, so the announce path below starts from
  // the same state either way.
  if (test::ShownChild<QLabel>(screens, "Label2")->text() == QStringLiteral("Cancel Show")) {
    w.prompter.ExpectAsk(true);  // the pack's own announced show makes way
    test::ClickShown(screens, "Label2");
  }
  ASSERT_EQ(test::ShownChild<QLabel>(screens, "Label2")->text(), QStringLiteral("Announce Show"));
  test::ClickShown(screens, "Label2");
  // While the announce form is open, Label5 is expected to stay disabled.
  EXPECT_FALSE(test::ShownChild<QLabel>(screens, "Label5")->isEnabled());
  Shot(w.window, "bigshows-announce.png");
  auto* dates = test::ShownChild<QComboBox>(screens, "BigShowCombo1");
  ASSERT_GT(dates->count(), 30);
  // setCurrentIndex alone does not emit QComboBox::activated, which is only raised for user
  // choices, so the signal is emitted by hand to drive the screen's handler.
  dates->setCurrentIndex(30);
  emit dates->activated(30);
  // The chosen date is kept in its Stored form so it can be compared with the home label and the
  // calendar rows further down.
  const std::string date = Stored(dates->itemText(30));
  auto* name = test::ShownChild<QLineEdit>(screens, "BigShowText1");
  // Selecting all first makes the typed name replace whatever the box already holds.
  name->selectAll();
  QTest::keyClicks(name, QStringLiteral("Harvest Brawl"));
  // Announcing asks exactly one question; AllAnswered afterwards proves that the queued answer was
  // consumed.
  w.prompter.ExpectAsk(true);
  test::ClickShown(screens, "BigShowButton1");
  EXPECT_TRUE(w.prompter.AllAnswered());
  // The poster shows the name in capitals, and the button then turns back to "Cancel Show".
  EXPECT_EQ(test::ShownChild<QLabel>(screens, "bigshowname")->text(), QStringLiteral("HARVEST BRAWL"));
  EXPECT_EQ(test::ShownChild<QLabel>(screens, "Label2")->text(), QStringLiteral("Cancel Show"));
  Shot(w.window, "bigshows-poster.png");
  // Label3 switches to the schedule view, where ShowName1 appears; the second click switches back.
  test::ClickShown(screens, "Label3");
  EXPECT_TRUE(test::ShownChild<QLabel>(screens, "ShowName1")->isVisible());
  Shot(w.window, "bigshows-schedule.png");
  test::ClickShown(screens, "Label3");

  // Label5, disabled while the form was open, now leads home, where the new show's name and date
  // appear.
  test::ClickShown(screens, "Label5");
  ASSERT_EQ(screens.CurrentId(), QString::fromLatin1(screen_id::kHome));
  EXPECT_EQ(home.findChild<QLabel*>(QStringLiteral("BigShowNoLogo"))->text(), QStringLiteral("Harvest Brawl"));
  EXPECT_EQ(Stored(home.findChild<QLabel*>(QStringLiteral("NextBigShowDate"))->text()), date);
  bool inCalendar = false;
  // The calendar is a flat list of records kStride fields wide; the bound d + kStride <= size
  // skips any trailing partial record, and the show counts only if one record holds both its date
  // and its name.
  for (std::size_t d = 0; d + cal::kStride <= w.game.calendar.size(); d += cal::kStride)
    inCalendar = inCalendar || (w.game.calendar[d + cal::DayDate] == date && w.game.calendar[d + cal::SecondShow] == "Harvest Brawl");
  EXPECT_TRUE(inCalendar);
}

// The announced show's poster, with its logo and without: its details, as long as they come
// (pay-per-view, both brands, the days of promotion), stand within the window and clear of every
// other widget, in every colour scheme.
TEST(BigShowsWindow, ThePostersDetailsStandClearOfEveryWidget) {
  test::SampleShowDayWindow w;
  ASSERT_TRUE(w.built);
  w.window.show();
  List& m = w.game.maindata;
  // PlayerRecord gives the offset of the player's own record in the flat promotions list; it is
  // dereferenced without a check, so the sample pack must contain one.
  const std::size_t own = *PlayerRecord(w.game);
  // Each of these settings lengthens the poster's details text, so the overlap checks below run
  // against the longest layout.
  Set(w.game.promotions, own + prom::PPVDeal, "Yes");
  Set(w.game.promotions, own + prom::RosterSplit, "Yes");
  Set(w.game.promotions, own + prom::Brand1Name, "Crownsworth");
  Set(w.game.promotions, own + prom::Brand2Name, "Thistlemere");
  Set(m, md::NextBigShowBrand, "All");
  Set(m, md::NextBigShowPromotion, "3");
  Set(m, md::NextBigShowDaysPromoted, "38");
  const std::string logo = At(m, md::NextBigShowLogo);
  ASSERT_TRUE(logo != "NA" && !logo.empty()) << "the pack's announced show comes with its logo";
  for (const bool withLogo : {true, false}) {
    Set(m, md::NextBigShowLogo, withLogo ? logo : "NA");
    for (const ColourScheme& scheme : ColourSchemes()) {
      SCOPED_TRACE(std::string(scheme.name) + (withLogo ? ", with the logo" : ", without a logo"));
      // Going home and reopening the screen makes it refill from the maindata changed above on
      // each pass.
      w.screens.ReturnToHomeScreen();
      w.screens.Get<HomeScreen>(screen_id::kHome)->ClickItem(QStringLiteral("Label18"));
      ASSERT_EQ(w.screens.CurrentId(), QString::fromLatin1(screen_id::kBigShows));
      EXPECT_EQ(test::ShownChild<QLabel>(w.screens, "Label4")->text(),
                withLogo ? QStringLiteral("Change Logo") : QStringLiteral("Set Logo"));
      // Image1 is shown only when a logo is set.
      EXPECT_EQ(w.Shown("Image1") != nullptr, withLogo);
      w.ShotInScheme(scheme, withLogo ? "bigshows-poster-logo" : "bigshows-poster-no-logo");
      auto* details = test::ShownChild<QLabel>(w.screens, "biglab");
      ASSERT_TRUE(details->text().endsWith(QStringLiteral("This event has been receiving extensive promotion for 38 days.")));
      const QRect box = details->geometry();
      EXPECT_TRUE(QRect(0, 0, kWindowWidth, kWindowHeight).contains(box));
      // The word-wrapped text is measured inside the label's contents rectangle; a height above
      // that rectangle's height means the last lines are clipped.
      const QRect text = details->fontMetrics().boundingRect(details->contentsRect(), Qt::AlignHCenter | Qt::TextWordWrap,
                                                             details->text());
      EXPECT_LE(text.height(), details->contentsRect().height()) << "the details are cut";
      // Only direct children of the screen are compared, and the background picture, which sits
      // behind everything, is left out.
      for (QWidget* other : w.screens.Current()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (other != details && other->isVisible() && other != w.screens.Current()->BackgroundPicture()) {
          EXPECT_FALSE(other->geometry().intersects(box)) << other->objectName().toStdString() << " overlaps the details";
        }
      }
    }
  }
}

TEST(FeedbackWindow, TheMenuItemShowsTheReportAndHomeReturns) {
  test::SampleShowDayWindow w;
  ASSERT_TRUE(w.built);
  w.window.show();
  auto& home = *w.screens.Get<HomeScreen>(screen_id::kHome);
  // Label11 on the home screen opens the feedback report; a brand-new game gets the "too early"
  // opening, and Label2 goes back home.
  home.ClickItem(QStringLiteral("Label11"));
  ASSERT_EQ(w.screens.CurrentId(), QString::fromLatin1(screen_id::kFeedback));
  const QString report = test::ShownChild<QLabel>(w.screens, "FeedbackLabel")->text();
  EXPECT_TRUE(report.startsWith(QStringLiteral("It's too early to judge your performance yet."))) << report.toStdString();
  Shot(w.window, "feedback.png");
  test::ClickShown(w.screens, "Label2");
  EXPECT_EQ(w.screens.CurrentId(), QString::fromLatin1(screen_id::kHome));
}

TEST(WeeklyReviewWindow, NextDayToTheFirstSaturdayBringsTheReview) {
  test::SampleShowDayWindow w;
  ASSERT_TRUE(w.built);
  // Lenient mode lets the prompter answer prompts that were not queued, since day advances can
  // raise any number of them.
  w.prompter.lenient = true;
  bool reviewed = false;
  // Eight advances are enough to reach a Saturday from any starting weekday; the loop stops as
  // soon as the review appears.
  for (int day = 0; day < 8 && !reviewed; ++day) {
    // When an unplayed show blocks the advance, the day button caption is forced so AdvanceDay can
    // go ahead.
    if (!CanAdvanceDay(w.game)) w.game.maindata[md::DayButtonCaption] = "Next Day";  // the day's show left unplayed
    w.screens.ReturnToHomeScreen();
    AdvanceDay(w.ctx, w.screens);
    for (std::size_t i = 0; i < NewsItemCount(w.game); ++i)
      reviewed = reviewed || At(w.game.DailyNewsList, i * newsitem::kStride + newsitem::Header) == "Weekly Review";
    // By Saturday the review must be in the news and the message screen must be open.
    if (w.game.date.day == "Saturday") {
      EXPECT_TRUE(reviewed);
      EXPECT_EQ(w.screens.CurrentId(), QString::fromLatin1(screen_id::kMessage));
    }
    // Clearing the news means each day's scan sees only the items added by that advance.
    w.game.DailyNewsList.clear();
  }
  EXPECT_TRUE(reviewed);
}

TEST(WeeklyShowsWindow, TheGoalPanelShowsTheNextGoal) {
  test::SampleShowDayWindow w;
  ASSERT_TRUE(w.built);
  w.window.show();
  auto& home = *w.screens.Get<HomeScreen>(screen_id::kHome);
  // DropDown3 on the home screen opens the weekly shows screen, whose labels must match the goal
  // that ProgressYourPromotion reports.
  home.ClickItem(QStringLiteral("DropDown3"));
  ASSERT_EQ(w.screens.CurrentId(), QString::fromLatin1(screen_id::kWeeklyShows));
  const auto goal = ProgressYourPromotion(w.game, false);
  ASSERT_TRUE(goal);
  auto* shown = test::ShownChild<QLabel>(w.screens, "NextGoalLbl");
  EXPECT_FALSE(shown->text().isEmpty());
  EXPECT_EQ(shown->text(), Qs(goal->nextGoal));
  EXPECT_EQ(test::ShownChild<QLabel>(w.screens, "HowToProgressLbl")->text(), Qs(goal->howTo));
  EXPECT_TRUE(test::ShownChild<QLabel>(w.screens, "ProgressBarImg")->isVisible());
  Shot(w.window, "weekly-goal.png");
}

TEST(WeeklyShowsWindow, WithNoGoalLeftTheWayAndTheEmptyBarStayShown) {
  test::SampleShowDayWindow w;
  ASSERT_TRUE(w.built);
  w.window.show();
  const std::size_t own = *PlayerRecord(w.game);
  // Level 6, a pay-per-view deal, no weekly slot of type PPV and these added tags together leave
  // the model with no goal, as the ASSERT below confirms.
  Set(w.game.promotions, own + prom::Level, "6");
  Set(w.game.promotions, own + prom::PPVDeal, "Yes");
  for (std::size_t k = 1; k <= prom::kWeeklySlots; ++k)
    if (At(w.game.promotions, own + prom::SlotType(k)) == "PPV") Set(w.game.promotions, own + prom::SlotType(k), "TV");
  w.game.promotions[own + prom::Tags] += "<UNLPS2><UNLSS1><UNLSS2>";
  ASSERT_EQ(ProgressYourPromotion(w.game, false)->nextGoal, "No Remaining Goals");
  w.screens.Get<HomeScreen>(screen_id::kHome)->ClickItem(QStringLiteral("DropDown3"));
  ASSERT_EQ(w.screens.CurrentId(), QString::fromLatin1(screen_id::kWeeklyShows));
  EXPECT_EQ(test::ShownChild<QLabel>(w.screens, "NextGoalLbl")->text(), QStringLiteral("No Remaining Goals"));
  auto* howTo = test::ShownChild<QLabel>(w.screens, "HowToProgressLbl");
  EXPECT_TRUE(howTo->isVisible());
  EXPECT_EQ(howTo->text(), QStringLiteral("N/A"));
  EXPECT_TRUE(test::ShownChild<QWidget>(w.screens, "ProgressBarBG")->isVisible());
  // With no goal left, the bar's background stays visible while its fill has zero width.
  EXPECT_EQ(test::ShownChild<QWidget>(w.screens, "ProgressBarImg")->width(), 0);
  for (const ColourScheme& scheme : ColourSchemes()) {
    Set(w.game.maindata, md::ColourScheme, std::string(scheme.name));
    SetColourScheme(w.ctx, w.screens);
    SetBackgroundPics(w.ctx, w.screens);
    std::string file = "weekly-no-goal-" + std::string(scheme.name) + ".png";
    // Spaces in scheme names become dashes so the file names contain no spaces.
    std::replace(file.begin(), file.end(), ' ', '-');
    Shot(w.window, file.c_str());
  }
}

}  // namespace
}  // namespace tb
