#pragma once
// The booking world of shows/booking_fixture.h in the real main window, with helpers that click
// the screen's controls and read its choice list.
#include <gtest/gtest.h>

#include <QListWidget>
#include <QTest>

#include "shows/booking_fixture.h"
#include "ui/app/main_window.h"
#include "ui/app/widgets.h"
#include "ui/ui_world.h"

namespace tb::test {

struct BookingWindow : test::BookingWorld {
  test::ScratchFolder scratch;
  GameFolder folder{scratch.path()};
  test::ScriptedRng rng;
  test::FixedClock clock;
  AppContext ctx{g, shows, folder, p, rng, clock};
  MainWindow window{ctx, screen_id::kHome};
  ScreenManager& screens = window.Screens();

  template <typename T = QWidget>
  T* Child(const char* name) {
    return ShownChild<T>(screens, name);
  }
  void ClickOn(const char* name) { ClickShown(screens, name); }
  void ClickEntry(const QString& text, const char* listName = "List1") {
    auto* list = Child<QListWidget>(listName);
    ASSERT_NE(list, nullptr) << listName;
    const auto items = list->findItems(text, Qt::MatchExactly);
    ASSERT_EQ(items.size(), 1) << text.toStdString();
    list->scrollToItem(items[0]);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(items[0]).center());
  }
  QStringList Entries(const char* listName = "List1") {
    QStringList out;
    auto* list = Child<QListWidget>(listName);
    for (int i = 0; list && i < list->count(); ++i) out << list->item(i)->text();
    return out;
  }
  // The text of a label of the screen on show.
  QString Text(const char* name) {
    auto* l = Child<QLabel>(name);
    return l ? l->text() : QStringLiteral("<missing>");
  }
};

}  // namespace tb::test
