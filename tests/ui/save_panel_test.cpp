#include "ui/screens/save_panel.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QListWidget>
#include <QTest>

#include "data/listfile.h"
#include "data/maindata.h"
#include "session/save.h"
#include "ui/app/widgets.h"
#include "ui/platform/qt_prompter.h"
#include "ui_world.h"

namespace tb {
namespace {

// A small game and the save panel over a stand-in home screen.
struct SavePanelWorld : test::UiWorld {
  SavePanelWorld() {
    game.maindata.assign(md::kCurrentLength, "-");
    Set(game.maindata, md::OwnPromotion, "ZWF");
    game.date = {"Monday", "2", "January", "2023"};
    home.show();
  }
  QWidget home;
  SavePanel panel{ctx, &home};
};

TEST(SavePanel, NewSavesAndClosesThenTheSlotCanBeChosen) {
  SavePanelWorld world;
  test::UiWorld& w = world;
  SavePanel& panel = world.panel;
  int closed = 0;
  QObject::connect(&panel, &SavePanel::closed, [&] { ++closed; });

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

// The real input box stops a typed or pasted save name at the limit; a longer answer (from a
// box without it) is refused by name, and no folder is made.
TEST(SavePanel, TheSaveNameBoxTakesThirtyCharacters) {
  const auto box = MakeInputBox(nullptr, "Please enter a name for this save.", "", kSaveNameLimit);
  auto* edit = box->findChild<QLineEdit*>();
  ASSERT_NE(edit, nullptr);
  EXPECT_EQ(edit->maxLength(), static_cast<int>(kSaveNameLimit));
  QTest::keyClicks(edit, QString(40, QLatin1Char('a')));
  EXPECT_EQ(box->textValue(), QString(30, QLatin1Char('a')));
  edit->clear();
  edit->insert(QString(300, QLatin1Char('b')));  // what a paste does
  EXPECT_EQ(box->textValue(), QString(30, QLatin1Char('b')));

  SavePanelWorld w;
  SavePanel& panel = w.panel;
  panel.Open();
  w.prompter.ExpectInput(std::string(300, 'a'));
  QTest::mouseClick(panel.findChild<ClickLabel*>(QStringLiteral("Label28")), Qt::LeftButton);
  ASSERT_EQ(w.prompter.shown.size(), 2u);
  EXPECT_EQ(w.prompter.shown[0].limit, kSaveNameLimit);
  EXPECT_EQ(w.prompter.Messages(), (std::vector<std::string>{kSaveNameTooLong}));
  EXPECT_TRUE(panel.isVisible());
  EXPECT_TRUE(ListSaveSlots(w.folder).empty());
}

}  // namespace
}  // namespace tb
