#pragma once
// The start screen (Form1): the intro, the menu with its box, and the ways into a game.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTimer>
#include <array>
#include <optional>

#include "session/start_model.h"
#include "ui/app/screen.h"
#include "ui/app/widgets.h"

namespace tb {

class StartScreen : public Screen {
  Q_OBJECT
 public:
  StartScreen(AppContext& ctx, ScreenManager& screens);

  // Starts the intro (or the blinking prompt at once when it is off).
  void StartIntro(bool introOn);
  StartScreenIntro& Intro() { return intro_; }
  // The box beside the menu: its heading shows which.
  StartBox Box() const { return box_; }

  // The screen's click: opens the menu once the prompt shows.
  void ClickScreen();
  void ShowNewGameBox();
  void ShowContinueBox();
  void ShowLoadGameBox();
  void ShowOptionsBox();
  void ShowAboutBox();
  void ShowExitBox();
  // The pack line after the chooser took a pack into use.
  void PackChanged(const QString& packLine);

  QTimer& FadeTimer() { return fade_; }
  QTimer& BlinkTimer() { return blink_; }

 protected:
  void mouseReleaseEvent(QMouseEvent* e) override;

 private:
  void BuildIntro();
  void BuildMenu();
  void BuildStartBox();
  void BuildSideAndFooter();
  void BuildWebLinks();
  void BuildTimers();
  void ApplyIntro();
  void SetPicture(const QPixmap& picture);
  // "titlebg.jpg" of the program's own pictures, else the built-in title picture.
  void ShowTitlePicture();
  void HideStartBox();
  void SetBox(StartBox box);
  void Highlight(QWidget* entry);
  void Button1();
  void Button2();
  void Button3();
  void OpenLoading(bool founding);
  void ShowIndieStep();
  void EnterGame(bool loaded);

  StartScreenIntro intro_{false};
  QTimer fade_, blink_, tips_;
  QLabel *message_, *prompt_, *side_, *frame_, *heading_, *aboutLogo_, *footer_;
  QCheckBox* check_;
  std::array<ClickLabel*, 6> menu_{};
  std::array<QLabel*, 5> labels_{};
  std::array<QLineEdit*, 3> texts_{};
  ClickLabel *button1_, *button2_, *button3_, *buttonsBg_, *donate_;
  QListWidget* list_;
  QComboBox *country_, *gender_;
  std::vector<QWidget*> links_;
  std::optional<NewIndieQuestions> indie_;
  StartBox box_ = StartBox::None;
  bool canContinue_ = false;  // there is a usable last save
  bool savePicked_ = false;   // the load box has a save chosen
};

}  // namespace tb
