// A promotion founded from the start screen plays its first month in the real window by clicks
// with the sensible founder's choices (production as the fans expect, outside workers booked, a
// Big Show announced and played), up to the first "Monthly Incomes" page of the next month. The
// page carries the month's money as the rules booked it, and the founder is still in charge.
#include <gtest/gtest.h>

#include <QLabel>
#include <optional>

#include "data/maindata.h"
#include "data/promotion.h"
#include "data/text.h"
#include "month_walk.h"
#include "world/monthly_money.h"

namespace tb {
namespace {

constexpr char kIncomesHeading[] = "Monthly Incomes";

QString Money(long long v) { return QStringLiteral("$") + QString::fromStdString(Thousands(static_cast<double>(v))); }

// The figures as the rules stood when the page showed.
struct IncomesPage {
  QString text;
  MonthlyIncome due;         // the rule's income for the promotion's level and momentum
  long long dayMoney = 0;    // what the balance moved by over the day that turned the month
  bool fired = false;
};

TEST(FoundedMonthWalk, TheFirstMonthsIncomesShowAndTheFounderStaysInCharge) {
  test::MonthWalk w;
  w.announceBigShows = true;
  test::FoundByClicks(w, "Harbour City Wrestling");
  if (::testing::Test::HasFatalFailure()) return;
  test::SetExpectedProduction(w);
  if (::testing::Test::HasFatalFailure()) return;

  const std::string firstMonth = w.game.date.month + " " + w.game.date.year;
  test::WalkFigures f;
  std::optional<IncomesPage> page;
  w.onNewsPage = [&](const QString& heading) {
    if (page || heading != QLatin1String(kIncomesHeading)) return;
    const auto rec = PlayerRecord(w.game);
    ASSERT_TRUE(rec);
    page = IncomesPage{w.Text("NewsLabel"),
                       MonthlyIncomeOf(w.game.promotions[*rec + prom::Level],
                                       Val(w.game.promotions[*rec + prom::Momentum])),
                       w.game.balance - f.balanceBeforeNextDay, w.Fired()};
    w.Shot(QStringLiteral("founded_month_incomes"));
  };
  // Day by day until the page has shown, and at most 35 days.
  while (!page && f.days < 35 && !w.Fired()) {
    test::PlayDay(w, f);
    if (::testing::Test::HasFatalFailure()) return;
  }

  ASSERT_TRUE(page) << "no \"" << kIncomesHeading << "\" page in " << f.days << " days to " << w.game.fulldate;
  EXPECT_NE(w.game.date.month + " " + w.game.date.year, firstMonth);
  EXPECT_FALSE(page->fired);
  EXPECT_GE(f.shows, 1);
  EXPECT_GE(f.bigShows, 1);
  EXPECT_GT(f.outsideBooked, 0);
  // Every figure on the page is the month's: the sponsorship, online sales and production of
  // the promotion as it stands, the sales at the shows that its results booked, and no TV deal.
  const long long atShows = f.showMerchandise[firstMonth];
  EXPECT_GT(atShows, 0);
  const QString& text = page->text;
  EXPECT_TRUE(text.contains(QStringLiteral("We have received %1 from our sponsorships this month.").arg(Money(page->due.sponsorship))))
      << text.toStdString();
  EXPECT_TRUE(text.contains(QStringLiteral("We do not have any Television deals at the moment."))) << text.toStdString();
  EXPECT_TRUE(text.contains(QStringLiteral("We have received a total of %1 from merchandise sales at shows and %2 from")
                                .arg(Money(atShows), Money(page->due.online))))
      << text.toStdString();
  EXPECT_TRUE(text.contains(QStringLiteral("We have spent %1 on producing merchandise this month.").arg(Money(page->due.production))))
      << text.toStdString();
  // And the money told is the money the day brought.
  EXPECT_EQ(page->dayMoney, page->due.sponsorship + page->due.online - page->due.production);

  // The news read, home shows the new month with the founder still in charge.
  ASSERT_EQ(w.Current(), QString::fromLatin1(screen_id::kHome));
  EXPECT_FALSE(w.Fired());
  EXPECT_EQ(w.Text("fulldate").toStdString(), w.game.fulldate);
  QWidget* nextDay = w.Child("Label1");
  EXPECT_TRUE(nextDay && nextDay->isVisible() && nextDay->isEnabled());
  w.Shot(QStringLiteral("founded_month_home"));
  std::printf("founded: %d days to %s, %d shows (%d Big Shows), %d of %d outside workers asked booked, "
              "rating %s, balance %lld; the month's incomes: sponsorship %lld, merchandise at shows %lld, online "
              "%lld, production %lld\n%s",
              f.days, w.game.fulldate.c_str(), f.shows, f.bigShows, f.outsideBooked, f.outsideAsked,
              At(w.game.maindata, md::PromoterRating).c_str(), w.game.balance, page->due.sponsorship, atShows,
              page->due.online, page->due.production, f.log.c_str());
}

}  // namespace
}  // namespace tb
