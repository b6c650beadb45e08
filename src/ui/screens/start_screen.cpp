/*
 * Runs the start screen: an intro that fades in a disclaimer and then blinks a click-to-play
 * prompt, followed by a menu of six entries that each open a box beside it. The constructor's
 * Build steps create every widget once. StartIntro and ClickScreen switch between intro and menu,
 * while the fade_, blink_ and tips_ timers tick the StartScreenIntro state that ApplyIntro copies
 * onto the widgets. Each Show...Box hides the box, sets box_ and reuses the same labels, text
 * fields and three buttons with new texts and places, so Button1, Button2 and Button3 decide what
 * a click means by box_. New games go through OpenLoading to the message screen and on to the
 * promotion chooser; continued or loaded games go through EnterGame to the home screen.
 */
#include "ui/screens/start_screen.h"

#include <algorithm>
#include <map>

#include "session/start_load.h"

#include <QDesktopServices>
#include <QMouseEvent>
#include <QUrl>

#include "home/home_model.h"
#include "ui/app/screen_manager.h"
#include "ui/screens/choose_promotion_screen.h"
#include "ui/screens/message_screen.h"
#include "ui/screens/options_screen.h"
#include "ui/screens/pack_chooser_screen.h"
#include "ui/style/styler.h"

namespace tb {

namespace {

QColor Colour(Rgb c) { return QColor(c.r, c.g, c.b); }

void PaintText(QLabel* label, Rgb c) {
  // Colour is set through a style sheet with a transparent background, so the label lets the
  // background picture show behind its text.
  label->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(Colour(c).name()));
}

// A picture compiled into the program (":/pictures/...").
QPixmap BuiltIn(const char* file) { return QPixmap(QStringLiteral(":/pictures/") + QLatin1String(file)); }

// A picture file, or a null pixmap when it is missing or does not load.
QPixmap Load(const std::optional<fs::path>& file) {
  // An empty optional or a failed load both give a null pixmap; callers test isNull rather than a
  // separate flag.
  QPixmap pic;
  if (file) pic.load(QString::fromStdU16String(file->u16string()));
  return pic;
}

// The predicate handed to StartPicturePath: a file counts only when it exists and actually
// decodes, and the decoded pixmap is thrown away.
bool Loads(const fs::path& file) { return PictureFileExists(file) && !Load(file).isNull(); }

}  // namespace

// The order matters: BuildWebLinks hooks up donate_, which BuildSideAndFooter creates; BuildTimers
// sets blink_'s interval before StartIntro starts it; and StartIntro hides widgets that must
// already exist. The screen starts with the intro off.
StartScreen::StartScreen(AppContext& ctx, ScreenManager& screens) : Screen(ctx, screens, screen_id::kStart) {
  BuildIntro();
  BuildMenu();
  BuildStartBox();
  BuildSideAndFooter();
  BuildWebLinks();
  BuildTimers();
  StartIntro(false);
}

void StartScreen::BuildIntro() {
  message_ = MakeLabel(this, "IntroMessage", QString::fromLatin1(kDisclaimerText));
  message_->setFont(Verdana(15.75));
  message_->setWordWrap(true);
  message_->setAlignment(Qt::AlignCenter);
  PlaceTw(message_, 4740, 2160, 9615, 4740);
  check_ = new QCheckBox(QStringLiteral("Don't show this again"), this);
  check_->setObjectName("Check1");
  check_->setFont(Verdana(9.75));
  // White on black in every scheme, its box drawn in the same colours so it shows whatever the
  // style would draw.
  check_->setStyleSheet(
      "QCheckBox { color: white; background: black; }"
      " QCheckBox::indicator { width: 12px; height: 12px; border: 2px solid white; background: black; }"
      " QCheckBox::indicator:checked { background: white; }"
      " QCheckBox:disabled { color: #a0a0a0; }"
      " QCheckBox::indicator:disabled { border-color: #a0a0a0; }"
      " QCheckBox::indicator:checked:disabled { background: #a0a0a0; }");
  PlaceTw(check_, 8272, 8600, 2655, 375);
  // The laid-out width cuts the caption's last word with this font and box: it widens to show
  // the whole caption, from the same left.
  check_->resize(std::max(check_->width(), check_->sizeHint().width()), check_->height());
  prompt_ = new ClickLabel("ClickToPlay", "CLICK ANYWHERE TO PLAY", this);
  prompt_->setFont(Verdana(11.25));
  prompt_->setAlignment(Qt::AlignCenter);
  PlaceTw(prompt_, 7500, 9360, 4095, 300);
  // prompt_ is held as a QLabel, so it is cast back to ClickLabel to reach its clicked signal.
  connect(static_cast<ClickLabel*>(prompt_), &ClickLabel::clicked, this, &StartScreen::ClickScreen);
  // Ticking the box writes the setting at once and disables the box so it cannot be unticked; an
  // untick signal does nothing.
  connect(check_, &QCheckBox::toggled, this, [this](bool on) {
    if (!on) return;
    WriteNoIntro(ctx_.folder);
    check_->setEnabled(false);
  });
}

void StartScreen::BuildMenu() {
  const char* menuNames[] = {"Label1", "Label13", "Label4", "Label3", "Label11", "Label2"};
  const char* menuTexts[] = {"NEW", "CONTINUE", "LOAD", "OPTIONS", "ABOUT", "EXIT"};
  const int tops[] = {1440, 2280, 3120, 3960, 4800, 5640};
  for (std::size_t i = 0; i < 6; ++i) {
    // The six entries share left 0 and size 3855 by 540, one every 840 twips down from 1440.
    menu_[i] = MakeButton(this, menuNames[i], menuTexts[i], 20.25, 0, tops[i], 3855, 540);
  }
  connect(menu_[0], &ClickLabel::clicked, this, &StartScreen::ShowNewGameBox);
  // Continue does nothing without a usable last save, on top of being disabled by ClickScreen.
  connect(menu_[1], &ClickLabel::clicked, this, [this] {
    if (canContinue_) ShowContinueBox();
  });
  connect(menu_[2], &ClickLabel::clicked, this, &StartScreen::ShowLoadGameBox);
  connect(menu_[3], &ClickLabel::clicked, this, &StartScreen::ShowOptionsBox);
  connect(menu_[4], &ClickLabel::clicked, this, &StartScreen::ShowAboutBox);
  connect(menu_[5], &ClickLabel::clicked, this, &StartScreen::ShowExitBox);
}

void StartScreen::BuildStartBox() {
  frame_ = MakeLabel(this, "Shape2");
  frame_->setAutoFillBackground(true);
  PlaceTw(frame_, 3840, 1440, 11130, 8130);
  heading_ = MakeLabel(this, "BoxHeading");
  heading_->setFont(Verdana(20.25));
  PlaceTw(heading_, 4560, 1680, 9735, 540);
  for (std::size_t i = 0; i < 5; ++i) {
    labels_[i] = MakeLabel(this, QStringLiteral("BoxLabel%1").arg(i + 1));
    labels_[i]->setFont(Verdana(15.75));
    labels_[i]->setWordWrap(true);
    labels_[i]->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  }
  for (std::size_t i = 0; i < 3; ++i) {
    texts_[i] = new QLineEdit(this);
    texts_[i]->setObjectName(QStringLiteral("Text%1").arg(i + 1));
    texts_[i]->setFont(Verdana(14.25));
  }
  // Step 2/2 of a new indie: the championship names built from the initials follow their edits.
  connect(texts_[0], &QLineEdit::textEdited, this, [this](const QString& text) {
    // Runs only on the second indie step, with its answers present.
    if (box_ != StartBox::IndieTitle || !indie_) return;
    // The other two fields are stored before ChangeInitials, so the derived names start from what
    // the player has typed there; the results are then written back.
    indie_->titleName = Stored(texts_[1]->text());
    indie_->championTitle = Stored(texts_[2]->text());
    indie_->ChangeInitials(Stored(text));
    texts_[1]->setText(Qs(indie_->titleName));
    texts_[2]->setText(Qs(indie_->championTitle));
  });
  // The area round the two large buttons: moving onto it clears their hover help.
  buttonsBg_ = new ClickLabel(QStringLiteral("BoxButtonsBG"), {}, this);
  buttonsBg_->setCursor(Qt::ArrowCursor);
  connect(buttonsBg_, &ClickLabel::hovered, this, [this] {
    // Clearing lets the next hover put its help in, since the button hovers below only write into
    // an empty label.
    if (box_ == StartBox::NewGame && !labels_[3]->text().isEmpty()) labels_[3]->clear();
  });
  button1_ = MakeButton(this, "BoxButton1", {}, 15.75);
  button2_ = MakeButton(this, "BoxButton2", {}, 20.25);
  button3_ = MakeButton(this, "BoxButton3", {}, 20.25);
  connect(button1_, &ClickLabel::clicked, this, &StartScreen::Button1);
  connect(button2_, &ClickLabel::clicked, this, &StartScreen::Button2);
  connect(button3_, &ClickLabel::clicked, this, &StartScreen::Button3);
  // Help is written only into an empty label, so going straight from one button to the other keeps
  // the first help until the pointer crosses the background area.
  connect(button2_, &ClickLabel::hovered, this, [this] {
    if (box_ == StartBox::NewGame && labels_[3]->text().isEmpty())
      labels_[3]->setText("Choose to control one of the existing promotions in this Data Pack.");
  });
  connect(button3_, &ClickLabel::hovered, this, [this] {
    if (box_ == StartBox::NewGame && labels_[3]->text().isEmpty())
      labels_[3]->setText("Start a brand new independent promotion and work your way up from the bottom.");
  });
  list_ = new QListWidget(this);
  list_->setObjectName("List1");
  list_->setFont(Verdana(12));
  PlaceTw(list_, 4560, 2520, 9735, 1920);
  connect(list_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
    // Ignored outside the load box and on empty rows. The chosen name goes straight into
    // ctx_.game.whichsave, which Button3 passes to LoadSavedGame.
    if (box_ != StartBox::LoadGame || !item || item->text().isEmpty()) return;
    ctx_.game.whichsave = Stored(item->text());
    labels_[3]->setText(Qs(SaveDetailsText(ctx_.folder, ctx_.game.whichsave)));
    savePicked_ = true;
    // The load button stays off until a row is picked; ShowLoadGameBox disables it.
    button3_->setEnabled(true);
  });
  country_ = MakeChoiceList(this, "NewIndyCountry", Verdana(14.25));
  gender_ = MakeChoiceList(this, "TitleGenderCombo", Verdana(14.25));
  gender_->addItems({"Male", "Female", "Any"});
  aboutLogo_ = MakeLabel(this, "AboutLogo");
  aboutLogo_->setPixmap(BuiltIn("about_logo.png"));
  aboutLogo_->setScaledContents(true);
  aboutLogo_->setFrameShape(QFrame::Box);
  PlaceTw(aboutLogo_, 4560, 2400, 4860, 1755);
}

void StartScreen::BuildSideAndFooter() {
  side_ = MakeLabel(this, "SideLabel");
  side_->setFont(Verdana(12));
  side_->setWordWrap(true);
  side_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  PlaceTw(side_, 15292, 1800, 3705, 7455);
  donate_ = MakeButton(this, "DonateButton", "Support TB", 14.25, 15240, 9737, 3810, 435);
  footer_ = MakeLabel(this, "Label5", "A game of our own making: every name in it is fictional.");
  footer_->setFont(Verdana(14.25));
  footer_->setAlignment(Qt::AlignCenter);
  PlaceTw(footer_, 360, 9790, 14415, 435);
}

void StartScreen::BuildWebLinks() {
  // The web links: one table of addresses, opened by the desktop's browser.
  struct Area {
    const char* name;
    int l, t, w, h;
  };
  // Click areas in twips. Tooltips and addresses are looked up later by each object name.
  const Area areas[] = {{"SocialLink1", 360, 360, 4335, 495},   {"SocialLink2", 11760, 240, 855, 735},
                        {"SocialLink3", 12480, 240, 855, 735},  {"SocialLink4", 13320, 240, 855, 735},
                        {"SocialLink5", 14160, 240, 855, 735},  {"TBShopPic", 240, 6600, 3360, 1395},
                        {"TBArenaPic", 240, 8160, 3360, 1395}};
  // The strip along the top, under its five click areas: the site's name and four icons.
  QLabel* socials = MakeLabel(this, "SocialsHeader");
  socials->setPixmap(BuiltIn("socials_strip.png"));
  socials->setScaledContents(true);
  socials->setFrameShape(QFrame::Box);
  PlaceTw(socials, 120, 240, 14850, 690);
  links_.push_back(socials);
  std::vector<ClickLabel*> linkLabels;
  for (const Area& a : areas) {
    auto* l = new ClickLabel(a.name, {}, this);
    PlaceTw(l, a.l, a.t, a.w, a.h);
    // Only the two names starting "TB" get pictures: TBShopPic gets shop.png, and the other
    // (TBArenaPic) gets forum.png.
    if (QString(a.name).startsWith("TB")) {  // the shop's and the forum's pictures, stretched
      l->setFrameShape(QFrame::Box);
      l->setScaledContents(true);
      l->setPixmap(BuiltIn(QString(a.name) == "TBShopPic" ? "shop.png" : "forum.png"));
    }
    linkLabels.push_back(l);
    links_.push_back(l);
  }
  // The donate button gets its link here but is not in links_, so it is shown and hidden with the
  // footer group instead.
  linkLabels.push_back(donate_);
  for (ClickLabel* l : linkLabels) {
    const WebLink* link = FindWebLink(Stored(l->objectName()));
    // An area with no WebLink entry gets no tooltip and no click action.
    if (!link) continue;
    l->setToolTip(QString::fromLatin1(link->toolTip));
    const QUrl url(QString::fromLatin1(link->address));
    // The address is captured by value, so the lambda keeps its own URL after this function
    // returns.
    connect(l, &ClickLabel::clicked, this, [url] { QDesktopServices::openUrl(url); });
  }
}

void StartScreen::BuildTimers() {
  connect(&fade_, &QTimer::timeout, this, [this] {
    // FadeTick gives the next interval in milliseconds, with 0 meaning the fade has finished. On
    // finishing, the title picture, colour scheme and every screen's background pictures are set
    // up and the prompt starts blinking; otherwise each tick can change the interval.
    const int next = intro_.FadeTick();
    if (next == 0) {
      fade_.stop();
      ShowTitlePicture();
      SetColourScheme(ctx_, screens_);
      SetBackgroundPics(ctx_, screens_, /*startup=*/true);
      blink_.start();
    } else {
      fade_.setInterval(next);
    }
    // Runs in both branches, so the fade's last state is applied too.
    ApplyIntro();
  });
  blink_.setInterval(StartScreenIntro::kBlinkMs);
  connect(&blink_, &QTimer::timeout, this, [this] {
    intro_.BlinkTick();
    ApplyIntro();
  });
  tips_.setInterval(StartScreenIntro::kTipMs);
  connect(&tips_, &QTimer::timeout, this, [this] {
    intro_.TipTick();
    side_->setText(Qs(intro_.SideText()));
  });
}

void StartScreen::StartIntro(bool introOn) {
  // A fresh intro state replaces the old one, and both intro timers are stopped before one of them
  // is restarted, so a restart never leaves two running.
  intro_ = StartScreenIntro(introOn);
  fade_.stop();
  blink_.stop();
  if (introOn) {
    // An empty pixmap clears the background, so the disclaimer fades in over nothing.
    SetPicture({});  // the disclaimer fades in on the bare screen
    fade_.setInterval(intro_.FadeInterval());
    fade_.start();
  } else {
    ShowTitlePicture();
    blink_.start();
  }
  // The box, menu, links, frame, side text, donate button and footer are all hidden, so the intro
  // shows alone.
  HideStartBox();
  for (QWidget* w : menu_) w->hide();
  for (QWidget* w : links_) w->hide();
  for (QWidget* w : std::initializer_list<QWidget*>{frame_, side_, donate_, footer_}) w->hide();
  ApplyIntro();
}

void StartScreen::SetPicture(const QPixmap& picture) {
  QLabel* bg = BackgroundPicture();
  bg->setScaledContents(false);  // at its own size from the top-left corner
  bg->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  if (picture.isNull()) bg->clear();
  else bg->setPixmap(picture);
}

void StartScreen::ShowTitlePicture() {
  // Loads decodes the candidate only to test it, so the chosen picture is decoded a second time
  // here. A null result falls back to the picture built into the program.
  const QPixmap own = Load(StartPicturePath(ctx_.folder, Loads));
  SetPicture(own.isNull() ? BuiltIn("title_default.jpg") : own);
}

void StartScreen::ApplyIntro() {
  message_->setVisible(intro_.MessageVisible());
  PaintText(message_, intro_.MessageColour());
  check_->setVisible(intro_.CheckBoxVisible());
  prompt_->setVisible(intro_.PromptVisible());
  PaintText(prompt_, intro_.PromptColour());
  // The wait cursor follows the intro's busy state and is cleared as soon as it ends.
  if (intro_.Busy()) setCursor(Qt::WaitCursor);
  else unsetCursor();
}

void StartScreen::mouseReleaseEvent(QMouseEvent* e) {
  // A release on the screen itself, outside child widgets that take the click, counts the same as
  // clicking the prompt.
  ClickScreen();
  Screen::mouseReleaseEvent(e);
}

void StartScreen::ClickScreen() {
  // The click is ignored unless intro_.Click() accepts it.
  if (!intro_.Click()) return;
  blink_.stop();
  ApplyIntro();
  // The picture is decoded once: the check that it loads keeps what it loaded.
  std::map<fs::path, QPixmap> loaded;
  // Unlike Loads, this predicate keeps each decoded candidate in loaded, so the chosen picture
  // need not be decoded twice.
  const auto loads = [&loaded](const fs::path& file) {
    return PictureFileExists(file) && !(loaded[file] = Load(file)).isNull();
  };
  const auto menuPicture = MenuBackgroundPath(ctx_.game.maindata, ctx_.folder, loads);
  // No path clears the background; a path that went through the predicate reuses its pixmap; any
  // other path is decoded now.
  SetPicture(!menuPicture ? QPixmap() : loaded.count(*menuPicture) ? loaded[*menuPicture] : Load(menuPicture));
  for (QWidget* w : menu_) w->show();
  for (QWidget* w : links_) w->show();
  for (QWidget* w : std::initializer_list<QWidget*>{frame_, side_, donate_, footer_}) w->show();
  intro_.StartTips(StartGreeting(ctx_.folder));
  side_->setText(Qs(intro_.SideText()));
  tips_.start();
  // Worked out each time the menu opens: it both enables the Continue entry and picks the box
  // shown first, Continue when there is a usable save and New otherwise.
  canContinue_ = UsableLastSave(ctx_.folder).has_value();
  menu_[1]->setEnabled(canContinue_);
  if (canContinue_) ShowContinueBox();
  else ShowNewGameBox();
}

void StartScreen::SetBox(StartBox box) {
  box_ = box;
  heading_->setText(Qs(StartBoxHeading(box)));
}

void StartScreen::Highlight(QWidget* entry) {
  for (ClickLabel* m : menu_) SetActive(m, m == entry);
}

void StartScreen::HideStartBox() {
  for (QWidget* w : labels_) w->hide();
  for (QWidget* w : texts_) w->hide();
  for (QWidget* w : std::initializer_list<QWidget*>{heading_, button1_, button2_, button3_, buttonsBg_, list_,
                                                    aboutLogo_, country_, gender_})
    w->hide();
  // Some boxes disable these buttons (the load box until a pick, the options box and the new game
  // box without a pack). Re-enabling them here lets each box start from enabled and set its own
  // state.
  button2_->setEnabled(true);
  button3_->setEnabled(true);
}

void StartScreen::ShowNewGameBox() {
  Highlight(menu_[0]);
  HideStartBox();
  // Leaving for the new game box drops any indie answers given so far.
  indie_.reset();
  SetBox(StartBox::NewGame);
  auto place = [](QWidget* w, int t, int h = 465, int l = 4560, int wd = 9735) { PlaceTw(w, l, t, wd, h); };
  labels_[0]->setText("Enter your name");
  place(labels_[0], 4320);
  // The field is shared with the indie steps, which give it other limits (10 for initials). The
  // limit is lifted for setText, and setting 30 afterwards cuts a longer default name to 30
  // characters.
  texts_[0]->setMaxLength(32767);
  texts_[0]->setText(Qs(DefaultPlayerName(ctx_.folder)));
  texts_[0]->setMaxLength(30);
  place(texts_[0], 4920, 495);
  texts_[0]->selectAll();
  labels_[1]->setText("Data Pack:");
  place(labels_[1], 2520);
  labels_[2]->setText(Qs(PackLine(ctx_.folder, ctx_.game.scenario)));
  place(labels_[2], 3000, 1100, 4560, 6800);
  button1_->setText("Change");
  PlaceTw(button1_, 11560, 3000, 2735, 465);
  labels_[4]->setText("Choose a Game Mode");
  place(labels_[4], 5600);
  button2_->setText("Control Existing Promotion");
  place(button2_, 6220, 620);
  button3_->setText("Start New Indie");
  place(button3_, 7060, 620);
  // An empty scenario means no pack is chosen, and both game modes need one.
  const bool pack = !ctx_.game.scenario.empty();
  button2_->setEnabled(pack);
  button3_->setEnabled(pack);
  // The area round both buttons, 100 twips beyond them, filling the gap between them.
  PlaceTw(buttonsBg_, 4460, 6120, 10095, 1815);
  labels_[3]->setText("");
  // labels_[3] holds the hover help for the two mode buttons; it starts empty so the first hover
  // can fill it.
  place(labels_[3], 8040, 1065);
  for (QWidget* w : std::initializer_list<QWidget*>{heading_, labels_[0], labels_[1], labels_[2], labels_[3], labels_[4],
                                                    texts_[0], button1_, button2_, button3_, buttonsBg_})
    w->show();
  texts_[0]->setFocus();
}

void StartScreen::PackChanged(const QString& packLine) {
  labels_[2]->setText(packLine);
  const bool pack = !ctx_.game.scenario.empty();
  // Only the new game box shows the mode buttons, so only there are they switched by the pack.
  if (box_ == StartBox::NewGame) {
    button2_->setEnabled(pack);
    button3_->setEnabled(pack);
  }
  Highlight(menu_[0]);
}

void StartScreen::ShowContinueBox() {
  Highlight(menu_[1]);
  HideStartBox();
  SetBox(StartBox::Continue);
  // The tb:: qualifier calls the free function that builds the box's texts, not this member.
  const ContinueBox box = tb::ShowContinueBox(ctx_.folder);
  labels_[0]->setText(Qs(box.question));
  PlaceTw(labels_[0], 4560, 2520, 9735, 465);
  labels_[1]->setText(Qs(box.savedAt));
  PlaceTw(labels_[1], 4560, 3840, 9735, 465);
  labels_[3]->setText(Qs(box.details));
  PlaceTw(labels_[3], 4560, 4320, 9735, 1465);
  button2_->setText("Continue");
  PlaceTw(button2_, 4560, 6120, 9735, 620);
  for (QWidget* w : std::initializer_list<QWidget*>{heading_, labels_[0], labels_[1], labels_[3], button2_}) w->show();
}

void StartScreen::ShowLoadGameBox() {
  Highlight(menu_[2]);
  HideStartBox();
  SetBox(StartBox::LoadGame);
  // Reset so that a save name left from an earlier visit cannot be loaded before a row is clicked.
  savePicked_ = false;
  const LoadBox box = tb::ShowLoadGameBox(ctx_.folder);
  list_->clear();
  for (const auto& s : box.slotNames) list_->addItem(Qs(s));
  labels_[3]->setText(Qs(box.text));
  PlaceTw(labels_[3], 4560, 4540, 9735, 3020);
  button3_->setText("Load This Saved Game");
  PlaceTw(button3_, 4560, 8500, 9735, 620);
  button3_->setEnabled(false);
  for (QWidget* w : std::initializer_list<QWidget*>{heading_, list_, labels_[3], button3_}) w->show();
}

void StartScreen::ShowOptionsBox() {
  Highlight(menu_[3]);
  HideStartBox();
  SetBox(StartBox::Options);
  const bool pack = !ctx_.game.scenario.empty();
  labels_[3]->setText(Qs(OptionsBoxText(pack)));
  PlaceTw(labels_[3], 4560, 2450, 9735, 5000);
  button3_->setText("Go To Options Screen");
  PlaceTw(button3_, 4560, 8500, 9735, 620);
  // Without a pack the button is off, and Button3 checks the pack again.
  button3_->setEnabled(pack);
  for (QWidget* w : std::initializer_list<QWidget*>{heading_, labels_[3], button3_}) w->show();
}

void StartScreen::ShowAboutBox() {
  Highlight(menu_[4]);
  HideStartBox();
  SetBox(StartBox::About);
  labels_[3]->setText(Qs(AboutText()));
  PlaceTw(labels_[3], 4560, 4320, 9735, 4905);
  for (QWidget* w : std::initializer_list<QWidget*>{heading_, aboutLogo_, labels_[3]}) w->show();
}

void StartScreen::ShowExitBox() {
  Highlight(menu_[5]);
  HideStartBox();
  SetBox(StartBox::Exit);
  labels_[3]->setText("Are you sure you want to end this game of Turnbrawl?");
  PlaceTw(labels_[3], 4560, 2450, 9735, 1545);
  button3_->setText("Exit Game");
  PlaceTw(button3_, 4560, 8500, 9735, 620);
  for (QWidget* w : std::initializer_list<QWidget*>{heading_, labels_[3], button3_}) w->show();
}

void StartScreen::Button1() {
  // Button1 only means "Change" in the new game box.
  if (box_ != StartBox::NewGame) return;  // "Change"
  auto* chooser = screens_.Get<PackChooserScreen>(screen_id::kDataPackChooser);
  // Without a chooser screen the click does nothing.
  if (!chooser) return;
  chooser->RefreshList();
  screens_.ShowScreen(screen_id::kDataPackChooser);
}

void StartScreen::Button2() {
  switch (box_) {
    case StartBox::NewGame:  // "Control Existing Promotion"
      // BeginNewGame decides whether the start goes ahead; only then does loading open, without
      // indie answers.
      if (BeginNewGame(ctx_.folder, ctx_.game.scenario, Stored(texts_[0]->text()), ctx_.prompter)) OpenLoading(false);
      return;
    case StartBox::Continue: {
      // The button is off while ContinueGame runs and comes back on whatever the result; the game
      // is entered only on success.
      button2_->setEnabled(false);
      const bool ok = ContinueGame(ctx_.game, ctx_.folder, ctx_.prompter);
      button2_->setEnabled(true);
      if (ok) EnterGame(true);
      return;
    }
    case StartBox::IndieName:  // "Confirm"
      if (!indie_) return;
      indie_->name = Stored(texts_[0]->text());
      // An empty country list gives index -1, which becomes 0.
      indie_->country = static_cast<std::size_t>(std::max(0, country_->currentIndex()));
      if (indie_->ConfirmStep1(ctx_.prompter)) ShowIndieStep();
      return;
    case StartBox::IndieTitle:  // "Confirm"
      if (!indie_) return;
      indie_->initials = Stored(texts_[0]->text());
      indie_->titleName = Stored(texts_[1]->text());
      indie_->championTitle = Stored(texts_[2]->text());
      indie_->gender = Stored(gender_->currentText());
      // founding is true, so OpenLoading takes the indie answers and founds the new indie.
      OpenLoading(true);
      return;
    default:
      return;
  }
}

void StartScreen::Button3() {
  switch (box_) {
    case StartBox::NewGame:  // "Start New Indie"
      // BeginNewGame gates the indie path too; the indie questions start from the name typed in
      // the new game box.
      if (!BeginNewGame(ctx_.folder, ctx_.game.scenario, Stored(texts_[0]->text()), ctx_.prompter)) return;
      indie_.emplace(ctx_.game, ctx_.folder, Stored(texts_[0]->text()));
      ShowIndieStep();
      return;
    case StartBox::LoadGame: {
      // Loads the name the list click stored in whichsave; nothing happens before a pick.
      if (!savePicked_) return;
      button3_->setEnabled(false);
      const bool ok = LoadSavedGame(ctx_.game, ctx_.folder, ctx_.game.whichsave, ctx_.prompter);
      button3_->setEnabled(true);
      if (ok) EnterGame(true);
      return;
    }
    case StartBox::Options:
      if (!ctx_.game.scenario.empty()) OpenOptionsScreen(screens_, WhereFrom::StartScreen);
      return;
    case StartBox::Exit:
      // Temporary files are deleted before the quit is requested.
      DeleteTempFiles(ctx_.folder);
      screens_.RequestQuit();
      return;
    case StartBox::IndieName:  // "Back"
      // Back from step 1 rebuilds the new game box, which also drops indie_.
      ShowNewGameBox();
      return;
    case StartBox::IndieTitle:  // "Back"
      if (!indie_) return;
      // The initials typed so far are kept before stepping back, so they come back when step 2 is
      // reached again.
      indie_->initials = Stored(texts_[0]->text());
      indie_->Back();
      ShowIndieStep();
      return;
    default:
      return;
  }
}

void StartScreen::ShowIndieStep() {
  HideStartBox();
  // indie_ must hold a value here; every caller checks or sets it first.
  SetBox(indie_->Box());
  button2_->setText("Confirm");
  button3_->setText("Back");
  if (indie_->Step() == 1) {
    labels_[0]->setText("What name will you give your new indie promotion?");
    PlaceTw(labels_[0], 4560, 2520, 9735, 465);
    texts_[0]->setMaxLength(indie_->NameLimit());
    texts_[0]->setText(Qs(indie_->name));
    PlaceTw(texts_[0], 4560, 3185, 9735, 495);
    labels_[1]->setText("Where will your promotion be based?");
    PlaceTw(labels_[1], 4560, 3880, 9735, 465);
    country_->clear();
    for (const auto& c : indie_->Countries()) country_->addItem(Qs(c));
    country_->setCurrentIndex(static_cast<int>(indie_->country));
    PlaceTw(country_, 4560, 4545, 9735, 465);
    PlaceTw(button2_, 4560, 6220, 9735, 620);
    PlaceTw(button3_, 4560, 7060, 9735, 620);
    for (QWidget* w : std::initializer_list<QWidget*>{heading_, labels_[0], texts_[0], labels_[1], country_, button2_,
                                                      button3_})
      w->show();
  } else {
    labels_[0]->setText("What are the initials of your new indie?");
    PlaceTw(labels_[0], 4560, 2640, 9735, 465);
    texts_[0]->setMaxLength(10);
    texts_[0]->setText(Qs(indie_->initials));
    PlaceTw(texts_[0], 4560, 3240, 9735, 495);
    labels_[1]->setText("What is the name of the main Championship?");
    PlaceTw(labels_[1], 4560, 3840, 9735, 465);
    texts_[1]->setMaxLength(50);
    texts_[1]->setText(Qs(indie_->titleName));
    PlaceTw(texts_[1], 4560, 4440, 9735, 495);
    labels_[2]->setText("What is the champion referred to as?");
    PlaceTw(labels_[2], 4560, 5040, 9735, 465);
    texts_[2]->setMaxLength(50);
    texts_[2]->setText(Qs(indie_->championTitle));
    PlaceTw(texts_[2], 4560, 5640, 9735, 495);
    labels_[4]->setText("What gender is the main Championship for?");
    PlaceTw(labels_[4], 4560, 6240, 9735, 465);
    // findText gives -1 for a gender missing from the list, which leaves the box with no choice
    // shown.
    gender_->setCurrentIndex(gender_->findText(Qs(indie_->gender)));
    PlaceTw(gender_, 4560, 6840, 9735, 465);
    PlaceTw(button2_, 4560, 7820, 9735, 620);
    PlaceTw(button3_, 4560, 8660, 9735, 620);
    for (QWidget* w : std::initializer_list<QWidget*>{heading_, labels_[0], texts_[0], labels_[1], texts_[1], labels_[2],
                                                      texts_[2], labels_[4], gender_, button2_, button3_})
      w->show();
  }
  texts_[0]->selectAll();
  texts_[0]->setFocus();
}

void StartScreen::OpenLoading(bool founding) {
  auto* message = screens_.Get<MessageScreen>(screen_id::kMessage);
  auto* choose = screens_.Get<ChoosePromotionScreen>(screen_id::kChoosePromotion);
  if (!message || !choose) return;
  // The name is read now and captured by value, because the callback runs later, after the message
  // screen is up.
  const std::string name = Stored(texts_[0]->text());
  std::optional<NewIndieAnswers> answers;
  // Answers are taken only when founding with indie questions; without them the callback starts a
  // game with an existing promotion.
  if (founding && indie_) answers = indie_->Answers();
  // Tips stop while the screen is away and restart only if the start fails.
  tips_.stop();
  message->PrepareLoading(ChooseLoadingPicture(ctx_.folder, ctx_.game.maindata, ctx_.rng),
                          [this, choose, name, answers] {
                            std::optional<NewGameSession> session =
                                answers ? StartNewIndie(ctx_.game, ctx_.folder, ctx_.prompter, ctx_.rng, *answers)
                                        : StartNewGame(ctx_.game, ctx_.folder, ctx_.prompter, ctx_.rng, name);
                            // A failed start returns to this screen with its box as it was.
                            if (!session) {
                              // The start screen comes back with its box as the player left it.
                              tips_.start();
                              screens_.ShowScreen(screen_id::kStart);
                              return;
                            }
                            // The session is moved into the chooser, which takes it over.
                            choose->Begin(std::move(*session));
                            screens_.ShowScreen(screen_id::kChoosePromotion);
                          });
  screens_.ShowScreen(screen_id::kMessage);
}

void StartScreen::EnterGame(bool) {
  tips_.stop();
  // The loaded game brings its own options: every screen takes its scheme and pictures.
  SetColourScheme(ctx_, screens_);
  SetBackgroundPics(ctx_, screens_);
  screens_.ReturnToHomeScreen(HomeReturn::Standard);
}

}  // namespace tb
