#include "ui/screens/save_panel.h"

#include <gtest/gtest.h>

#include <QListWidget>
#include <QTest>

#include "data/listfile.h"
#include "data/maindata.h"
#include "ui/app/widgets.h"
#include "ui_world.h"

namespace tb {
namespace {

TEST(SavePanel, NewSavesAndClosesThenTheSlotCanBeChosen) {
  test::UiWorld w;
  w.game.maindata.assign(md::kCurrentLength, "-");
  Set(w.game.maindata, md::OwnPromotion, "ZWF");
  w.game.date = {"Monday", "2", "January", "2023"};
  QWidget home;
  SavePanel panel(w.ctx, &home);
  int closed = 0;
  QObject::connect(&panel, &SavePanel::closed, [&] { ++closed; });
  home.show();

  panel.Open();
  EXPECT_TRUE(panel.isVisible());
  auto* save = panel.findChild<ClickLabel*>(QStringLiteral("Label25"));
  auto* fresh = panel.findChild<ClickLabel*>(QStringLiteral("Label28"));
  ASSERT_TRUE(save && fresh);
  EXPECT_FALSE(save->isEnabled());
  EXPECT_EQ(panel.findChild<QLabel*>(QStringLiteral("CurrentSaveFile"))->text(),
            QStringLiteral("Current Save File: Unsaved"));

  w.prompter.ExpectInput(std::string("Season1"));
  QTest::mouseClick(fresh, Qt::LeftButton);
  EXPECT_EQ(w.prompter.Messages(), (std::vector<std::string>{"Save successful."}));
  EXPECT_FALSE(panel.isVisible());
  EXPECT_EQ(closed, 1);
  EXPECT_TRUE(std::filesystem::exists(w.scratch.path() / "Saved Games/Season1/Season1.sav"));

  panel.Open();  // the running game's slot is chosen at once
  auto* list = panel.findChild<QListWidget*>(QStringLiteral("List1"));
  ASSERT_EQ(list->count(), 1);
  EXPECT_EQ(list->currentRow(), 0);
  EXPECT_TRUE(save->isEnabled());
  QTest::mouseClick(panel.findChild<ClickLabel*>(QStringLiteral("CalClose")), Qt::LeftButton);
  EXPECT_FALSE(panel.isVisible());
  EXPECT_EQ(closed, 2);
}

}  // namespace
}  // namespace tb
