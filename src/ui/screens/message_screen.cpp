/*
 * One screen that plays three stages tracked by MessageStage: a timed loading pause that then runs
 * a set-up callback, a click-through recap of slides, and news items shown one at a time. Each
 * entry point (PrepareLoading, StartRecap, OpenNewsScreen) first hides every control with HideAll
 * and then shows only what its stage uses. The recap and news stages end in GoHome, which resets
 * the stage and the recap and returns to the home screen; a news item can instead end the game and
 * request quitting. mouseReleaseEvent and the buttons check the stage's mode before acting.
 */
#include "ui/screens/message_screen.h"

#include <QMouseEvent>
#include <QPixmap>

#include "ui/app/screen_manager.h"
#include "home/home_model.h"

namespace tb {

namespace {

QString Q(const std::string& s) { return Qs(s); }

}  // namespace

MessageScreen::MessageScreen(AppContext& ctx, ScreenManager& screens) : Screen(ctx, screens, screen_id::kMessage) {
  picture_ = BackgroundPicture();
  label1_ = MakeLabel(this, QStringLiteral("Label1"));
  label1_->setFont(Verdana(20.25));
  label1_->setAlignment(Qt::AlignCenter);
  PlaceTw(label1_, 885, 220, 13455, 635);
  news_ = MakeLabel(this, QStringLiteral("NewsLabel"));
  news_->setFont(Verdana(12));
  news_->setWordWrap(true);
  news_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  PlaceTw(news_, 885, 1320, 13455, 8415);
  side_ = MakeLabel(this, QStringLiteral("SideLabel"));
  side_->setFont(Verdana(12, true));
  side_->setWordWrap(true);
  side_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  PlaceTw(side_, 15292, 1800, 3705, 6000);
  recapText_ = MakeLabel(this, QStringLiteral("RecapText"));
  recapText_->setFont(Verdana(18));
  recapText_->setWordWrap(true);
  // Clicks pass through the recap text to the screen itself, whose mouseReleaseEvent advances the
  // slides.
  recapText_->setAttribute(Qt::WA_TransparentForMouseEvents);
  PlaceTw(recapText_, 4080, 8400, 10575, 1815);
  counter_ = MakeLabel(this, QStringLiteral("recap1ofX"));
  counter_->setFont(Verdana(14.25));
  PlaceTw(counter_, 15240, 9840, 1400, 435);
  promLogo_ = MakeLabel(this, QStringLiteral("PromLogo"));
  promLogo_->setScaledContents(true);
  PlaceTw(promLogo_, 4935, 1320, 3255, 1875);
  profile_ = MakeLabel(this, QStringLiteral("ProfilePic"));
  profile_->setScaledContents(true);
  PlaceTw(profile_, 8415, 1320, 1875, 1875);
  button_ = MakeButton(this, QStringLiteral("ButtonLabel1"), QStringLiteral("OK"), 14.25, 15240, 9838, 3810, 435);
  skip_ = MakeButton(this, QStringLiteral("skiprecapbutton"), QStringLiteral("Skip"), 14.25, 16755, 9838, 2235, 435);
  HideAll();

  // Single-shot, so each PrepareLoading produces exactly one timeout.
  timer_.setSingleShot(true);
  timer_.setInterval(kLoadingMs);
  connect(&timer_, &QTimer::timeout, this, [this] {
    // The callback is moved out and the member cleared before it runs, because a moved-from
    // std::function is left unspecified; this also lets the callback start another loading pause
    // without having its new setUp_ wiped.
    auto run = std::move(setUp_);
    setUp_ = nullptr;
    stage_.EndLoading();
    unsetCursor();
    if (run) run();
  });
  connect(button_, &ClickLabel::clicked, this, &MessageScreen::NewsButton);
  connect(skip_, &ClickLabel::clicked, this, [this] {
    // Skip acts only in recap mode with a recap loaded; it tells the recap it was skipped before
    // going home.
    if (stage_.Mode() != Mode::Recap || !recap_) return;
    recap_->Skip();
    GoHome();
  });
}

void MessageScreen::HideAll() {
  for (QWidget* w : std::initializer_list<QWidget*>{label1_, news_, side_, recapText_, counter_, promLogo_, profile_,
                                                    button_, skip_})
    w->hide();
  ShowHeading(false);
}

void MessageScreen::ShowHeading(bool on) {
  // The heading and its picture show and hide together; the styling gave the frame its picture.
  label1_->setVisible(on);
  // The heading picture shows only when it actually has a pixmap.
  HeadingPicture()->setVisible(on && !HeadingPicture()->pixmap().isNull());
}

void MessageScreen::PrepareLoading(const std::optional<fs::path>& picture, std::function<void()> setUp) {
  HideAll();
  // The old picture is cleared first, so nothing from the previous stage stays on screen.
  picture_->clear();
  ShowPicture(picture_, picture);
  stage_.BeginLoading();
  setCursor(Qt::WaitCursor);
  setUp_ = std::move(setUp);
  // Calling this again restarts the full kLoadingMs wait and replaces any set-up still pending.
  timer_.start();
}

void MessageScreen::StartRecap(std::vector<RecapSlide> slides) {
  HideAll();
  recap_.emplace(std::move(slides));
  stage_.BeginRecap();
  setCursor(Qt::PointingHandCursor);
  side_->setText(QString::fromLatin1(kRecapSideText));
  side_->show();
  recapText_->show();
  counter_->show();
  skip_->show();
  ShowSlide();
}

void MessageScreen::ShowSlide() {
  const RecapSlide& slide = recap_->Slide();
  // The background is reloaded only when the slide's picture changes from the one before.
  if (recap_->PictureChanged()) {
    picture_->clear();
    ShowPicture(picture_, RecapPicturePath(ctx_.folder, ctx_.game.scenario, slide.picture));
  }
  // Slides marked top put the text near the top (120 twips); the others put it low (8400).
  MoveTw(recapText_, 4080, slide.top ? 120 : 8400);
  recapText_->setText(Q(slide.text));
  counter_->setText(Q(recap_->Counter()));
}

void MessageScreen::NextRecapSlide() {
  // With no recap, or when Next reports there are no more slides, the recap ends and the player
  // goes home.
  if (!recap_ || !recap_->Next()) {
    GoHome();
    return;
  }
  ShowSlide();
}

void MessageScreen::OpenNewsScreen(NewsBatch batch) {
  HideAll();
  picture_->clear();
  unsetCursor();
  stage_.BeginNews();
  batch_ = batch;
  // The side text is computed once per batch; ShowNews passes it in and keeps what comes back, so
  // each item can change it.
  newsSide_ = NewsBatchSideText(batch);
  side_->setText(Q(newsSide_));
  side_->show();
  ShowNews();
  news_->show();
}

void MessageScreen::ShowNews() {
  const NewsView v = ShowFirstNews(ctx_.game, ctx_.folder, batch_, newsSide_);
  newsSide_ = v.side;
  ShowHeading(true);
  recapText_->hide();
  counter_->hide();
  skip_->hide();
  side_->setText(Q(v.side));
  label1_->setText(Q(v.heading));
  news_->setText(Q(v.text));
  button_->setText(Q(v.button));
  button_->show();
  promLogo_->setVisible(v.showLogo);
  if (v.showLogo) ShowPicture(promLogo_, v.promLogo);
  profile_->setVisible(v.showProfile);
  if (v.showProfile) {
    // Without a logo, the profile picture moves left to 6675; otherwise it sits to the right of
    // the logo at 8415.
    MoveTw(profile_, v.showLogo ? 8415 : 6675, 1320);
    ShowPicture(profile_, v.profilePic);
  }
}

void MessageScreen::NewsButton() {
  if (stage_.Mode() != Mode::News) return;
  // Only news mode reacts; DismissNews decides between the next item, going home, or ending the
  // game.
  switch (DismissNews(ctx_.game)) {
    case NewsNext::EndGame:
      // Ending the game deletes the temporary files and marks the game as not running before
      // requesting the quit.
      DeleteTempFiles(ctx_.folder);
      screens_.SetGameRunning(false);
      screens_.RequestQuit();
      return;
    case NewsNext::NextItem:
      ShowNews();
      return;
    case NewsNext::Home:
      GoHome();
      return;
  }
}

void MessageScreen::GoHome() {
  stage_.GoHome();
  recap_.reset();
  unsetCursor();
  screens_.SetGameRunning(true);
  // The home screen sets its day buttons from the day's state as it is entered.
  screens_.ReturnToHomeScreen(HomeReturn::TickerShownOrHidden);
}

void MessageScreen::OnShown() {
  // The day's end shows this screen directly when news is queued.
  if (stage_.OpensDailyNews(ctx_.game)) OpenNewsScreen(NewsBatch::Daily);
}

void MessageScreen::mouseReleaseEvent(QMouseEvent* e) {
  // In recap mode, any mouse release advances the slides before the base class handles the event.
  if (stage_.Mode() == Mode::Recap) NextRecapSlide();
  Screen::mouseReleaseEvent(e);
}

}  // namespace tb
