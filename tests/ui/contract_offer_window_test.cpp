// The contract offer screen in the real window: a rival's worker approached through the sign
// button's opener, the employer's refusal, a raised offer accepted, "Begin Talks", the contract
// offered, and "Next Day" until the answer arrives in the inbox; every scheme.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QScrollBar>

#include "data/maindata.h"
#include "data/news.h"
#include "data/promotion.h"
#include "home/home_model.h"
#include "people/contract_offer.h"
#include "people/pending_offers.h"
#include "ui/app/widgets.h"
#include "ui/sample_show_day.h"
#include "ui/screens/contract_offer_screen.h"
#include "ui/screens/home_screen.h"
#include "ui/style/styler.h"
#include "ui/ui_world.h"

namespace tb {
namespace {


// Takes a shot of the window in each colour scheme under the given view name. In each shot, the
// pixel four pixels inside the active button must be the scheme's BGCol1 role colour.
void Shots(test::SampleShowDayWindow& w, const std::string& view) {
  for (const ColourScheme& scheme : ColourSchemes()) {
    const QImage shot = w.ShotInScheme(scheme, view);
    ASSERT_FALSE(shot.isNull()) << view;
    // Label21 is not shown on every panel (the refusal panel drops it), so the check falls back to
    // Label18 there.
    QWidget* button = w.Shown("Label21") ? w.Shown("Label21") : w.Shown("Label18");
    ASSERT_NE(button, nullptr);
    // mapTo turns the button-local point into window coordinates, because the shot is taken of the
    // whole window.
    EXPECT_EQ(QColor(shot.pixel(button->mapTo(&w.window, QPoint(4, 4)))), RoleColour(w.ctx.roles, ColourRole::BGCol1))
        << std::string(scheme.name);
  }
}

TEST(ContractOfferWindow, BuyOutThenContractOfferAnsweredThroughTheInbox) {
  test::SampleShowDayWindow w;
  ASSERT_TRUE(w.built);
  Game& g = w.game;
  w.window.show();
  const std::string own = g.maindata[md::OwnPromotion];
  // The rival with the most active workers, and one of them.
  std::string rival;
  long long most = 0;
  // Promotions are one flat list of kPromotionStride-sized records; stopping at b + stride <= size
  // never reads a partial record at the end.
  for (std::size_t b = 0; b + kPromotionStride <= g.promotions.size(); b += kPromotionStride) {
    const std::string& key = g.promotions[b + prom::Initials];
    if (key == own) continue;
    // The strict > keeps the first promotion on a tie. Because most starts at 0, a rival with no
    // active workers is never chosen.
    if (const long long n = HeadCount(g.roster, key); n > most) most = n, rival = key;
  }
  ASSERT_GE(most, 11);
  std::size_t worker = g.roster.size();
  // The loop ends at the first match, since it runs only while worker still equals size(). It
  // skips retired ("R") and <CELEB> workers, and worker stays at size() when none qualifies.
  for (std::size_t i = 0; i < g.roster.size() && worker == g.roster.size(); ++i)
    if (g.roster.promotion[i] == rival && g.roster.retire[i] != "R" && !Contains(g.roster.codeline[i], "<CELEB>"))
      worker = i;
  ASSERT_LT(worker, g.roster.size());
  const std::string name = g.roster.names[worker];
  // Pins this worker and both promotions to known values, and the balance keeps money from
  // limiting the offer, so the run does not hang on the sample data's figures.
  g.roster.pop[worker] = "50";
  g.roster.roles[worker] = "1";
  g.roster.ringstyle[worker] = "Brawler";
  g.roster.expires[worker] = g.date.month + " " + Str(IntVal(g.date.year) + 1);
  g.promotions[*PlayerRecord(g) + prom::Level] = "6";
  g.promotions[*PlayerRecord(g) + prom::Momentum] = "80";
  g.promotions[*FindPromotion(g.promotions, rival) + prom::Level] = "5";
  g.balance = 100'000'000;
  // Starting with no negotiation for this worker lets the later check expect exactly one record.
  ASSERT_FALSE(HasNegotiation(g.negotiations, name));

  // Approaching a rival's worker opens the buy-out stage on Form14, which asks the employer and
  // shows no role choice yet.
  ASSERT_EQ(OpenContractOfferScreen(w.screens, w.ctx, SignAction::Approach, name), SignOutcome::ContractOffer);
  ASSERT_EQ(w.screens.CurrentId(), QStringLiteral("Form14"));
  EXPECT_EQ(w.Caption("wrestlername"), QString::fromStdString(name));
  EXPECT_EQ(w.Caption("Label21"), QStringLiteral("Confirm Offer"));
  EXPECT_EQ(w.Caption("Label9"), QStringLiteral("Your Offer"));
  EXPECT_EQ(w.Shown("RoleCombo"), nullptr);
  Shots(w, "negotiation-buyout");

  auto* bar = qobject_cast<QScrollBar*>(w.Shown("HScroll1"));
  ASSERT_NE(bar, nullptr);
  // Bar value 1 shows an offer of $1,000, low enough for the rival to refuse it.
  bar->setValue(1);
  EXPECT_EQ(w.Caption("offwages"), QStringLiteral("$1,000"));
  test::ClickShown(w.screens, "Label21");
  EXPECT_TRUE(w.Caption("Label7").endsWith(QStringLiteral(" have rejected your offer to speak to ") +
                                            QString::fromStdString(name) + QStringLiteral(".")));
  EXPECT_EQ(w.Caption("Label18"), QStringLiteral("Negotiate"));
  EXPECT_EQ(w.Shown("Label21"), nullptr);
  test::ClickShown(w.screens, "Label18");
  // The bar is looked up again after "Negotiate" rather than reused from before the refusal.
  bar = qobject_cast<QScrollBar*>(w.Shown("HScroll1"));
  ASSERT_NE(bar, nullptr);
  // The highest offer is accepted, and Label18 turns into "Begin Talks", which leads to the
  // contract stage with its length choices.
  bar->setValue(bar->maximum());
  test::ClickShown(w.screens, "Label21");
  ASSERT_EQ(w.Caption("Label18"), QStringLiteral("Begin Talks"));
  test::ClickShown(w.screens, "Label18");
  EXPECT_EQ(w.Caption("Label21"), QStringLiteral("Offer Contract"));
  EXPECT_EQ(w.Caption("Label9"), QStringLiteral("Offered Wages"));
  auto* lengths = qobject_cast<QComboBox*>(w.Shown("LengthCombo"));
  ASSERT_NE(lengths, nullptr);
  EXPECT_EQ(lengths->count(), 5);
  Shots(w, "negotiation-offer");

  bar = qobject_cast<QScrollBar*>(w.Shown("HScroll1"));
  bar->setValue(bar->maximum());
  // The wage bar's maximum reads $500,000 per week.
  EXPECT_EQ(w.Caption("offwages"), QStringLiteral("$500,000 Per Week"));
  test::ClickShown(w.screens, "Label21");
  EXPECT_EQ(w.Caption("Label18"), QStringLiteral("OK"));
  EXPECT_EQ(w.Shown("wrestlername"), nullptr);
  EXPECT_TRUE(w.Caption("Label7").startsWith(QString::fromStdString(name) +
                                              QStringLiteral(" will consider your offer of a contract")));
  // Offering the contract leaves one pending negotiation record, tagged with the rival it came
  // from.
  ASSERT_EQ(g.negotiations.size(), negotiation::kStride);
  EXPECT_EQ(g.negotiations[negotiation::Outcome], "4");
  EXPECT_EQ(g.negotiations[negotiation::FromPromotion], rival);
  Shots(w, "negotiation-end");
  test::ClickShown(w.screens, "Label18");
  EXPECT_EQ(w.screens.CurrentId(), QStringLiteral("Form28"));

  // "Next Day" until the answer is in the inbox.
  w.screens.ReturnToHomeScreen(HomeReturn::WithUnreadRecount);
  auto* home = w.screens.Get<HomeScreen>(screen_id::kHome);
  const int unreadBefore = UnreadCount(g.newslist);
  // Scans the inbox's kStride-sized records for a SIGNEE message, which is the worker's answer.
  auto signee = [&] {
    for (std::size_t b = 0; b + inbox::kStride <= g.newslist.size(); b += inbox::kStride)
      if (g.newslist[b + inbox::MsgType] == "SIGNEE") return true;
    return false;
  };
  // At most six days are advanced, stopping as soon as the answer has arrived.
  for (int day = 0; day < 6 && !signee(); ++day) {
    // When the day cannot advance, such as an unplayed show day, forcing the caption to "Next Day"
    // treats the show as played so the click moves on.
    if (!CanAdvanceDay(g)) g.maindata[md::DayButtonCaption] = "Next Day";
    // The click signal is emitted directly; no mouse event is involved.
    emit home->findChild<ClickLabel*>(QStringLiteral("Label1"))->clicked();
    // A day that ends on another screen, such as the news, returns home so the next pass finds
    // Label1 again.
    if (w.screens.CurrentId() != QString(screen_id::kHome)) w.screens.ReturnToHomeScreen(HomeReturn::WithUnreadRecount);
  }
  EXPECT_TRUE(signee());
  EXPECT_GT(UnreadCount(g.newslist), unreadBefore);
}

}  // namespace
}  // namespace tb
