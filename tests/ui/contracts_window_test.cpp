#include <gtest/gtest.h>

#include <QLabel>

#include "data/maindata.h"
#include "data/news.h"
#include "home/home_model.h"
#include "ui/app/screen_ids.h"
#include "ui/app/widgets.h"
#include "ui/sample_show_day.h"
#include "ui/screens/home_screen.h"

namespace tb {
namespace {

// The player's weekly wage bill.
long long WageBill(const Game& g) {
  long long bill = 0;
  for (std::size_t i = 0; i < g.roster.size(); ++i)
    if (g.roster.promotion[i] == g.maindata[md::OwnPromotion]) bill += IntVal(g.roster.wages[i]);
  return bill;
}

// Clicks "Next Day" on the home screen and comes back to it (a show day counts as played).
void ClickNextDay(test::SampleShowDayWindow& w, HomeScreen* home) {
  if (!CanAdvanceDay(w.game)) w.game.maindata[md::DayButtonCaption] = "Next Day";
  emit home->findChild<ClickLabel*>(QStringLiteral("Label1"))->clicked();
  if (w.screens.CurrentId() != QString(screen_id::kHome)) w.screens.ReturnToHomeScreen(HomeReturn::WithUnreadRecount);
}

TEST(ContractsWindow, TheFirstFridayPaysTheWagesAndTheFirstOfTheMonthFreesAnExpiringWorker) {
  test::SampleShowDayWindow w;
  ASSERT_TRUE(w.built);
  Game& g = w.game;
  w.screens.ReturnToHomeScreen(HomeReturn::WithUnreadRecount);
  auto* home = w.screens.Get<HomeScreen>(screen_id::kHome);
  QLabel* balance = home->findChild<QLabel*>(QStringLiteral("balance2"));
  QLabel* unread = home->findChild<QLabel*>(QStringLiteral("Label21"));
  ASSERT_NE(balance, nullptr);
  ASSERT_NE(unread, nullptr);

  // One of ours whose contract ends with the month the game is in.
  std::size_t leaving = g.roster.size();
  for (std::size_t i = 0; i < g.roster.size() && leaving == g.roster.size(); ++i)
    if (g.roster.promotion[i] == g.maindata[md::OwnPromotion] && !Contains(g.roster.codeline[i], "<OWNER>"))
      leaving = i;
  ASSERT_LT(leaving, g.roster.size());
  int guard = 0;
  while (g.date.day != "Thursday" && ++guard < 8) ClickNextDay(w, home);
  ASSERT_EQ(g.date.day, "Thursday");
  ASSERT_NE(g.date.number, "31");  // the Friday is not a 1st: no monthly money on the same click
  g.balance = 5'000'000;
  const long long bill = WageBill(g);
  ASSERT_GT(bill, 0);
  const int unreadBefore = UnreadCount(g.newslist);
  ClickNextDay(w, home);
  ASSERT_EQ(g.date.day, "Friday");
  EXPECT_EQ(g.balance, 5'000'000 - bill);
  EXPECT_EQ(balance->text(), QString::fromStdString(Thousands(static_cast<double>(5'000'000 - bill))));
  EXPECT_GT(UnreadCount(g.newslist), unreadBefore);
  EXPECT_EQ(unread->text(), QString::fromStdString(UnreadCaption(g.newslist)));

  // The contract runs out on the next 1st.
  const int month = MonthIndex(g.date.month);
  g.roster.expires[leaving] = std::string(kMonths[month % 12]) + " " + Str(IntVal(g.date.year) + (month == 12));
  guard = 0;
  while (g.date.number != "1" && ++guard < 40) ClickNextDay(w, home);
  ASSERT_EQ(g.date.number, "1");
  EXPECT_EQ(g.roster.promotion[leaving], "Free Agent");
  bool told = false;
  for (std::size_t m = 0; m + inbox::kStride <= g.newslist.size(); m += inbox::kStride)
    told = told || (g.newslist[m + inbox::SubjectText] == "Expired Contract" &&
                    g.newslist[m + inbox::MsgPart1].rfind(g.roster.names[leaving] + "'s contract has expired.", 0) == 0);
  EXPECT_TRUE(told);
}

}  // namespace
}  // namespace tb
