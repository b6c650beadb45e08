/*
 * Builds the home screen's status figures, drop-down menu, day and system buttons, promotion and
 * show pictures, the scrolling ticker and the panels that open over it. Most widgets are stored by
 * object name in w_, and later code finds them only through those names. Hovers, clicks and
 * pointer leaves go into menu_, after which ApplyMenu repaints item visibility, highlights and the
 * help line. Opening a panel or the save panel calls DisableHomeScreen, which sets frozen_; most
 * handlers then return early until EnableHomeScreen clears it and ApplyDayButtons re-enables only
 * the active day button. RefreshFromGame repaints from ctx_.game, and EnterHome also chooses how
 * the ticker restarts.
 */
#include "ui/screens/home_screen.h"

#include <QFontMetrics>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyle>

#include "data/maindata.h"
#include "home/momentum_view.h"
#include "ui/app/day_advance.h"
#include "ui/screens/calendar_panel.h"
#include "ui/screens/change_history_screen.h"
#include "ui/app/go_to_show.h"
#include "ui/screens/logo_chooser_panel.h"
#include "ui/screens/save_panel.h"
#include "ui/style/styler.h"
#include "ui/style/stylesheet.h"
#include "home/home_model.h"

namespace tb {

namespace {

// The labels that a frozen home screen greys, in the order they are frozen.
const char* const kStatusLabels[] = {"fulldate",      "balanceheading", "balance2",  "Label6",
                                     "Label23",       "ratingpluspercent", "NextBigShowDate",
                                     "TodaysShowHeader", "BigShowNoLogo", "Label13",  "TickerLabel",
                                     "MenuLongLabel", "momentumheader", "momentum"};

// The menu item under the pointer shows the highlight colour (the stylesheet keys on the flag).
void SetHighlighted(QWidget* w, bool on) {
  // Returns early when unchanged, so pointer moves do not repolish every item; unpolish and polish
  // make the stylesheet re-read the flag.
  if (w->property(kHighlightedProperty).toBool() == on) return;
  w->setProperty(kHighlightedProperty, on);
  w->style()->unpolish(w);
  w->style()->polish(w);
}

// The drawn width, in twips, from which a ticker window fills the strip.
constexpr int kTickerFullWidth = 21500;

}  // namespace

// Mouse tracking delivers moves without a pressed button, which feeds HoverBackground. The Build
// steps must run before RefreshFromGame, which looks widgets up in w_. The 150 ms timer drives one
// ticker step and is not started here.
HomeScreen::HomeScreen(AppContext& ctx, ScreenManager& screens) : Screen(ctx, screens, screen_id::kHome) {
  setMouseTracking(true);
  BuildStatus();
  BuildMenu();
  BuildButtons();
  BuildPanels();
  timer_.setInterval(150);
  connect(&timer_, &QTimer::timeout, this, &HomeScreen::TickerTick);
  screens.SetHome(this);
  RefreshFromGame();
}

// Each label is placed in twips and registered in w_ under its object name, the key later code
// uses to reach it.
void HomeScreen::BuildStatus() {
  auto label = [this](const char* name, const QString& text, int l, int t, int wd, int h, double pt,
                      Qt::Alignment align = Qt::AlignCenter) {
    QLabel* lab = MakeLabel(this, QString::fromLatin1(name), text);
    PlaceTw(lab, l, t, wd, h);
    lab->setFont(Verdana(pt));
    lab->setAlignment(align);
    w_.insert(lab->objectName(), lab);
    return lab;
  };
  const auto left = Qt::AlignLeft | Qt::AlignVCenter;
  label("fulldate", {}, 360, 240, 10200, 540, 20, left);
  label("balanceheading", QStringLiteral("Bank Balance:"), 360, 900, 2700, 420, 14.25, left);
  label("Label6", QStringLiteral("$"), 3060, 900, 300, 420, 14.25, left);
  label("balance2", {}, 3360, 900, 3000, 420, 14.25, left);
  label("Label23", QStringLiteral("Your Rating:"), 6600, 900, 2400, 420, 14.25, left);
  // The two figures open their change history; they look as plain labels do and take no focus.
  auto figure = [&](const char* name, int top, std::size_t choice) {
    auto* f = new ClickLabel(QString::fromLatin1(name), {}, this);
    PlaceTw(f, 9000, top, 1500, 420);
    f->setFont(Verdana(14.25));
    f->setAlignment(left);
    w_.insert(f->objectName(), f);
    // The choice is captured by value, so each figure opens its own history.
    connect(f, &ClickLabel::clicked, this, [this, choice] { OpenChangeHistory(choice); });
  };
  figure("ratingpluspercent", 900, kChangeHistoryRating);
  label("momentumheader", QStringLiteral("Momentum:"), 6600, 1320, 2400, 420, 14.25, left);
  figure("momentum", 1320, kChangeHistoryMomentum);
  QLabel* side = label("SideLabel",
                       QStringLiteral("Welcome to your Home screen. From here, you can access everything you need "
                                      "during the game."),
                       11880, 240, 6900, 1400, 11.25);
  side->setWordWrap(true);

  // Starts with the resting help text; ApplyMenu later replaces it with menu_.Help().
  QLabel* help = label("MenuLongLabel", QString::fromLatin1(kMenuRestingHelp), 360, 1780, 14415, 320, 11.25);
  help->setFrameShape(QFrame::Box);

  // The next Big Show box, today's show panel and the inbox picture along the bottom.
  label("NextBigShowDate", QStringLiteral("Next Big Show Scheduled"), 3720, 7220, 3000, 660, 12)->setWordWrap(true);
  // Hovering the Big Show logo hides the Click To Change hint, since the pointer can pass from the
  // adjacent promotion logo straight onto it.
  auto* bigLogo = new ClickLabel(QStringLiteral("BigShowLogo"), {}, this);
  bigLogo->setCursor(Qt::ArrowCursor);
  PlaceTw(bigLogo, 3660, 7880, 3255, 1875);
  bigLogo->setFrameShape(QFrame::Box);
  bigLogo->hide();
  w_.insert(bigLogo->objectName(), bigLogo);
  connect(bigLogo, &ClickLabel::hovered, this, [this] { w_["ChangeFedLogo"]->hide(); });
  // Shares the Big Show logo's geometry; RefreshFromGame shows exactly one of the two.
  QLabel* noLogo = label("BigShowNoLogo", QStringLiteral("None Booked"), 3660, 7880, 3255, 1875, 14.25);
  noLogo->setFrameShape(QFrame::Box);
  noLogo->setWordWrap(true);

  label("TodaysShowHeader", QStringLiteral("Today's Show"), 6960, 7520, 3240, 300, 12);
  // ShowLogo overlaps the Label5 box and Label13 text; RefreshFromGame shows either the logo view
  // or the text view.
  QLabel* showLogo = label("ShowLogo", {}, 6960, 7880, 3255, 1875, 12);
  showLogo->setFrameShape(QFrame::Box);
  QLabel* box = label("Label5", {}, 6960, 7880, 4335, 1875, 12);
  box->setFrameShape(QFrame::Box);
  QLabel* today = label("Label13", QStringLiteral("No Shows Today"), 6960, 8000, 4335, 1695, 12);
  today->setWordWrap(true);

  QLabel* mail = label("TBMailImage", {}, 11340, 7880, 3435, 1875, 12);
  mail->setScaledContents(true);

  // Starts left of the screen's edge and is right-aligned, so its text sits against the right end
  // at 20190 twips.
  QLabel* ticker = label("TickerLabel", {}, -4005, 10000, 24195, 375, 12, Qt::AlignRight | Qt::AlignVCenter);
  ticker->setFrameShape(QFrame::Box);

  // The lines that frame the menu: above and below the help line, below the headers, both sides.
  struct Line {
    const char* name;
    int left, top, width, height;
  };
  for (const Line& l : {Line{"Line1", 330, 1750, 14475, 15}, Line{"Line2", 330, 2085, 14475, 15},
                        Line{"Line3", 330, 2655, 14475, 15}, Line{"Line4", 330, 1750, 15, 920},
                        Line{"Line5", 14790, 1750, 15, 920}}) {
    auto* line = new QFrame(this);
    line->setObjectName(QString::fromLatin1(l.name));
    line->setAttribute(Qt::WA_StyledBackground);
    // std::max keeps each 15-twip line at least one pixel thick after conversion.
    line->setGeometry(Tw(l.left), Tw(l.top), std::max(1, Tw(l.width)), std::max(1, Tw(l.height)));
  }
}

// Header i sits at 360 + 2880*i, so the third header is at 6120. The event filter on headers and
// items lets eventFilter see their Leave events.
void HomeScreen::BuildMenu() {
  const auto& headers = MenuHeaders();
  for (std::size_t i = 0; i < headers.size(); ++i) {
    auto* h = MakeButton(this, QString::fromLatin1(headers[i].control), QString::fromLatin1(headers[i].caption), 18,
                         360 + 2880 * static_cast<int>(i), 2100, 2895, 540);
    h->setCursor(Qt::ArrowCursor);
    const auto column = static_cast<MenuColumn>(i);
    connect(h, &ClickLabel::hovered, this, [this, column] { HoverHeader(column); });
    h->installEventFilter(this);
    connect(h, &ClickLabel::clicked, this, [this, column] {
      menu_.ClickHeader(column);
      ApplyMenu();
    });
    headers_.push_back(h);
  }
  // Counts rows per column: a column's second item sits at 2640 + 420 = 3060. items_ keeps the
  // order of MenuItems(), which ApplyMenu and RefreshFromGame index by.
  std::array<int, kMenuColumns> rowInColumn{};
  for (const MenuItem& item : MenuItems()) {
    const auto col = static_cast<std::size_t>(item.column);
    auto* it = MakeButton(this, QString::fromLatin1(item.control), QString::fromLatin1(item.caption), 14.25,
                          360 + 2880 * static_cast<int>(col), 2640 + 420 * rowInColumn[col]++, 2895, 420);
    it->hide();
    const QString control = it->objectName();
    // Items carry their control name; MenuItemIndex maps it back to the model's index.
    connect(it, &ClickLabel::hovered, this, [this, control] { HoverItem(control); });
    it->installEventFilter(this);
    connect(it, &ClickLabel::clicked, this, [this, control] { ClickItem(control); });
    items_.push_back(it);
  }
}

// Next Day and Go To Show share one column; ApplyDayButtons decides which of the two is enabled.
void HomeScreen::BuildButtons() {
  auto button = [this](const char* name, const QString& text, int l, int t, int wd, int h, double pt) {
    ClickLabel* b = MakeButton(this, QString::fromLatin1(name), text, pt, l, t, wd, h);
    w_.insert(b->objectName(), b);
    return b;
  };
  auto* nextDay = button("Label1", QStringLiteral("Next Day"), 15240, 2100, 3810, 660, 18);
  auto* goToShow = button("GoToShow", QStringLiteral("Go To Show"), 15240, 2880, 3810, 660, 18);
  auto* save = button("Label2", QStringLiteral("Save"), 15240, 7680, 3810, 435, 14.25);
  auto* options = button("Label16", QStringLiteral("Options"), 15240, 8280, 3810, 435, 14.25);
  auto* exitGame = button("Label7", QStringLiteral("Exit Game"), 15240, 8880, 3810, 435, 14.25);
  auto* inbox = button("Label21", QStringLiteral("0 Unread"), 11550, 8880, 3015, 540, 18);
  // Raised so the unread button stays above the mail picture it overlaps.
  inbox->raise();
  connect(nextDay, &ClickLabel::clicked, this, [this] { AdvanceDay(ctx_, screens_); });
  connect(goToShow, &ClickLabel::clicked, this, [this] { GoToShowClicked(ctx_, screens_); });
  connect(save, &ClickLabel::clicked, this, &HomeScreen::OpenSavePanel);
  connect(options, &ClickLabel::clicked, this, [this] {
    OpenOptions o = OpenOptions::Mode(QStringLiteral("Main Menu"));
    o.keepTicker = true;  // the ticker runs on behind the options screen
    screens_.OpenScreen(screen_id::kOptions, o);
  });
  connect(inbox, &ClickLabel::clicked, this, [this] { screens_.OpenScreen(screen_id::kInbox); });
  connect(exitGame, &ClickLabel::clicked, this, &HomeScreen::ExitGame);

  auto* logo = new ClickLabel(QStringLiteral("Image1"), {}, this);
  PlaceTw(logo, 360, 7880, 3255, 1875);
  logo->setFrameShape(QFrame::Box);
  w_.insert(logo->objectName(), logo);
  auto* hint = button("ChangeFedLogo", QStringLiteral("Click To Change"), 360, 7520, 3255, 345, 11.25);
  // Transparent to the mouse, so the hint never takes the hover or click from the logo beneath it.
  hint->setAttribute(Qt::WA_TransparentForMouseEvents);
  hint->hide();
  connect(logo, &ClickLabel::hovered, this, [this] { w_["ChangeFedLogo"]->show(); });
  connect(logo, &ClickLabel::clicked, this, [this] { OpenPanel(QStringLiteral("Logo")); });
}

void HomeScreen::BuildPanels() {
  // The shared backdrop for named panels; OpenPanel sizes it from each panel's Backdrop.
  blackBG_ = MakeLabel(this, QStringLiteral("BlackBG"));
  blackBG_->hide();
  AddPanel(QStringLiteral("Calendar"), new CalendarPanel(ctx_, this));
  auto* logo = new LogoChooserPanel(ctx_, this);
  // A new logo chosen in the panel repaints the promotion picture at once.
  connect(logo, &LogoChooserPanel::logoChanged, this, [this] { ShowPicture(w_["Image1"], PromotionLogoOf(ctx_.game, ctx_.folder)); });
  AddPanel(QStringLiteral("Logo"), logo);
  // The save panel brings its own backdrop and says when it has closed.
  savePanel_ = new SavePanel(ctx_, this);
  connect(savePanel_, &SavePanel::closed, this, [this] {
    EnableHomeScreen();
    RefreshFromGame();
  });
}

void HomeScreen::AddPanel(const QString& name, HomePanel* panel) {
  // Re-adding a name schedules the old panel's deletion unless it is the same panel.
  if (auto* old = panels_.value(name); old && old != panel) old->deleteLater();
  panel->setParent(this);
  panel->hide();
  panels_.insert(name, panel);
  connect(panel, &HomePanel::closeRequested, this, [this, panel] {
    // A close request counts only from the panel that is open, so a hidden panel cannot thaw the
    // screen.
    if (open_ == panel) ClosePanel();
  });
}

void HomeScreen::OpenSavePanel() {
  // Ignored while frozen, so the save panel never opens over another panel.
  if (frozen_ || !savePanel_) return;
  DisableHomeScreen();
  savePanel_->Open();
}

bool HomeScreen::OpenPanel(const QString& name) {
  HomePanel* panel = panels_.value(name);
  if (!panel || frozen_) return false;
  // Frozen before Opened, so the panel fills itself with the home screen already disabled; a
  // refusal thaws it again.
  DisableHomeScreen();
  if (!panel->Opened()) {
    EnableHomeScreen();
    return false;
  }
  const QRect back = panel->Backdrop();
  if (!back.isEmpty()) {
    // The backdrop is raised first and then the panel, so the panel always sits above it.
    blackBG_->setGeometry(back);
    blackBG_->show();
    blackBG_->raise();
  }
  panel->show();
  panel->raise();
  open_ = panel;
  return true;
}

void HomeScreen::ClosePanel() {
  if (open_) open_->hide();
  open_ = nullptr;
  EnableHomeScreen();
}

void HomeScreen::DisableHomeScreen() {
  // The menu columns are closed before the headers are disabled, so no drop-down stays open under
  // a panel. Both day buttons are disabled here.
  for (const char* name : kStatusLabels) w_[name]->setEnabled(false);
  menu_.CloseAll();
  ApplyMenu();
  for (auto* h : headers_) h->setEnabled(false);
  for (const char* name : {"Label1", "Label21", "GoToShow", "Label2", "Label16", "Label7", "Image1"})
    w_[name]->setEnabled(false);
  w_["ChangeFedLogo"]->hide();
  frozen_ = true;
}

void HomeScreen::EnableHomeScreen() {
  // Cleared first because ApplyDayButtons enables a day button only when not frozen. Label1 and
  // GoToShow are left out of the list: ApplyDayButtons re-enables just the active one.
  frozen_ = false;
  for (const char* name : kStatusLabels) w_[name]->setEnabled(true);
  for (auto* h : headers_) h->setEnabled(true);
  for (const char* name : {"Label21", "Image1", "Label2", "Label16", "Label7"}) w_[name]->setEnabled(true);
  ApplyDayButtons();
  blackBG_->hide();
}

void HomeScreen::ApplyDayButtons() {
  // Exactly one of the two buttons is active. Example: with nextDayActive true, Next Day is
  // enabled and highlighted and Go To Show is disabled; while frozen, both stay disabled.
  const DayButtons b = DayButtonsOf(ctx_.game);
  QLabel* nextDay = w_["Label1"];
  QLabel* goToShow = w_["GoToShow"];
  goToShow->setText(Qs(b.goToShowCaption));
  nextDay->setEnabled(b.nextDayActive && !frozen_);
  goToShow->setEnabled(!b.nextDayActive && !frozen_);
  // The active button carries the highlight colour; the style sheet keys on this flag.
  SetActive(nextDay, b.nextDayActive);
  SetActive(goToShow, !b.nextDayActive);
}

void HomeScreen::RefreshFromGame() {
  Game& g = ctx_.game;
  const HomeStatus s = HomeStatusOf(g);
  w_["fulldate"]->setText(Qs(s.date));
  w_["balance2"]->setText(Qs(s.balance));
  w_["ratingpluspercent"]->setText(Qs(s.rating));
  w_["momentum"]->setText(Qs(s.momentum));

  const TodayPanel today = TodayPanelOf(g, ctx_.folder);
  // The logo view is used only when today has a logo and it loads; otherwise the text box shows
  // today's lines.
  const bool logoView = today.logo && ShowPicture(w_["ShowLogo"], today.logo);
  w_["TodaysShowHeader"]->setVisible(logoView);
  w_["ShowLogo"]->setVisible(logoView);
  w_["Label5"]->setVisible(!logoView);
  w_["Label13"]->setVisible(!logoView);
  w_["Label13"]->setText(QsLines(today.text));

  const BigShowBox big = BigShowBoxOf(g, ctx_.folder);
  w_["NextBigShowDate"]->setText(Qs(big.heading));
  w_["BigShowNoLogo"]->setText(Qs(big.name));
  const bool bigLogo = ShowPicture(w_["BigShowLogo"], big.logo);
  w_["BigShowLogo"]->setVisible(bigLogo);
  w_["BigShowNoLogo"]->setVisible(!bigLogo);

  ShowPicture(w_["Image1"], PromotionLogoOf(g, ctx_.folder));
  // Hidden only when the setting is exactly "Off"; any other value leaves the label visible.
  w_["TickerLabel"]->setVisible(At(g.maindata, md::Ticker) != "Off");
  // Item captions depend on the game, so they are recomputed on every refresh.
  for (std::size_t i = 0; i < items_.size(); ++i) items_[i]->setText(Qs(MenuItemCaption(MenuItems()[i], g)));
  RefreshUnreadCount();
  ApplyDayButtons();
  ApplyMenu();
}

void HomeScreen::RefreshUnreadCount() { w_["Label21"]->setText(Qs(UnreadCaption(ctx_.game.newslist))); }

void HomeScreen::StartTicker() {
  // Runs only when the setting is exactly "On". Restart builds a new ticker from the game and the
  // current hour, and the cleared label shows nothing until the first tick.
  if (At(ctx_.game.maindata, md::Ticker) != "On") return;
  ticker_.Restart(CreateTicker(ctx_.game, ctx_.clock.Now().hour));
  w_["TickerLabel"]->clear();
  timer_.start();
}

void HomeScreen::StopTicker() { timer_.stop(); }

void HomeScreen::ResumeTicker() {
  if (At(ctx_.game.maindata, md::Ticker) == "On") timer_.start();
}

void HomeScreen::TickerTick() {
  QLabel* label = w_["TickerLabel"];
  const QFontMetrics metrics(label->font());
  const int border = 2 * label->frameWidth();
  // The callback tells the ticker whether a candidate text fills the strip: pixel advance plus
  // both frame borders, times 15 for twips, against 21500. Example: 1420 px plus 2 gives 21330,
  // not full; 1432 plus 2 gives 21510, full.
  const std::string& window = ticker_.Tick([&](std::string_view text) {
    return (metrics.horizontalAdvance(Qs(std::string(text))) + border) * 15 >= kTickerFullWidth;
  });
  label->setText(Qs(window));
}

void HomeScreen::EnterHome(HomeReturn how) {
  Game& g = ctx_.game;
  // Only this mode recounts unread mail before the ticker starts; the other modes rely on
  // RefreshFromGame's count.
  if (how == HomeReturn::WithUnreadRecount) RefreshUnreadCount();
  const bool on = At(g.maindata, md::Ticker) == "On";
  switch (how) {
    case HomeReturn::Standard:
    case HomeReturn::WithUnreadRecount:
      StartTicker();
      break;
    case HomeReturn::ResumeOnly:
      // Continues the current ticker text without rebuilding it.
      ResumeTicker();
      break;
    case HomeReturn::NoTicker:
      break;
    case HomeReturn::TickerShownOrHidden:
      // Follows a changed setting: rebuilt when "On", otherwise stopped.
      if (on) StartTicker();
      else StopTicker();
      break;
  }
  // The momentum is refreshed before RefreshFromGame paints the figures.
  RefreshMomentum(g);
  RefreshFromGame();
}

bool HomeScreen::MayCloseWindow() {
  // Asks only when unsaved changes exist; declining keeps the window open and the temporary files
  // in place.
  if (UnsavedChangeCount(ctx_.game) > 0 && !ctx_.prompter.Ask(kUnsavedQuitQuestion, BoxIcon::None)) return false;
  DeleteTempFiles(ctx_.folder);
  return true;
}

void HomeScreen::ExitGame() {
  // Always asks. On yes, the ticker stops, the temporary files go, and the game is marked not
  // running before quitting.
  if (!ctx_.prompter.Ask(ExitQuestion(ctx_.game), BoxIcon::None)) return;
  StopTicker();
  DeleteTempFiles(ctx_.folder);
  screens_.SetGameRunning(false);
  screens_.RequestQuit();
}

void HomeScreen::ApplyMenu() {
  const auto& items = MenuItems();
  for (std::size_t i = 0; i < items.size(); ++i) {
    items_[i]->setVisible(menu_.IsOpen(items[i].column));
    // Highlighted when the column's highlighted index equals this item's index in MenuItems(), not
    // its row within the column.
    SetHighlighted(items_[i], menu_.Highlighted(items[i].column) == static_cast<int>(i));
  }
  w_["MenuLongLabel"]->setText(Qs(menu_.Help()));
}

void HomeScreen::HoverHeader(MenuColumn c) {
  // While frozen the menu stays closed; items need no check, because DisableHomeScreen has already
  // hidden them.
  if (frozen_) return;
  menu_.HoverHeader(c);
  ApplyMenu();
}

void HomeScreen::HoverItem(const QString& control) {
  menu_.HoverItem(MenuItemIndex(control.toStdString()), ctx_.game);
  ApplyMenu();
}

void HomeScreen::HoverBackground() {
  menu_.HoverBackground();
  ApplyMenu();
  w_["ChangeFedLogo"]->hide();
}

bool HomeScreen::eventFilter(QObject* watched, QEvent* event) {
  // Only the bare background passes the pointer's moves on to the screen: a help line left by a
  // menu entry would otherwise stay while the pointer rests on another control or outside.
  if (event->type() == QEvent::Leave && !frozen_) {
    // A Leave from any filtered header or item tells the menu that the pointer left; the event
    // then always reaches the base filter.
    menu_.LeaveMenu();
    ApplyMenu();
  }
  return Screen::eventFilter(watched, event);
}

void HomeScreen::OpenChangeHistory(std::size_t choice) {
  if (frozen_) return;  // a panel is open over the screen
  // The change history screen is opened through a prepared step that casts it and calls
  // OpenFromHome with the chosen figure.
  screens_.OpenScreen(screen_id::kChangeHistory, OpenOptions::Prepared([choice](Screen& s) {
                        return static_cast<ChangeHistoryScreen&>(s).OpenFromHome(choice);
                      }));
}

void HomeScreen::keyPressEvent(QKeyEvent* e) {
  // "C": the change history of the rating, as a click on the figure opens it.
  if (e->key() == Qt::Key_C && e->modifiers() == Qt::NoModifier) {
    OpenChangeHistory(kChangeHistoryRating);
    return;
  }
  Screen::keyPressEvent(e);
}

void HomeScreen::mouseMoveEvent(QMouseEvent* e) {
  // With tracking on, any move over the bare background clears menu hover and the logo hint,
  // unless a panel is open.
  if (!frozen_) HoverBackground();
  Screen::mouseMoveEvent(e);
}

bool HomeScreen::OpenFromMenu(const char* id, const QString& mode, const QString& sideText, const QString& focus) {
  return screens_.OpenScreen(QString::fromLatin1(id), OpenOptions::Mode(mode, sideText, focus));
}

void HomeScreen::ClickItem(const QString& control) {
  // The clicked item's column is closed before anything opens, so the menu is shut behind the new
  // screen or panel.
  if (frozen_) return;
  const std::string c = control.toStdString();
  menu_.CloseColumnOf(MenuItemIndex(c));
  ApplyMenu();
  namespace id = screen_id;
  const QString none;
  if (c == "DropDown1") {
    OpenFromMenu(id::kRoster, none,
                 QStringLiteral("Click on a wrestler's name to view their full profile.\n\nYou can also do more with "
                                "your roster by using the buttons below."),
                 QStringLiteral("MSFlexGrid1"));
  } else if (c == "Label10") {
    // One general information screen serves four items; the mode string picks its view.
    OpenFromMenu(id::kGeneralInfo, QStringLiteral("Teams"),
                 QStringLiteral("View, create and edit Tag Teams and Stables within your promotion."));
  } else if (c == "Label14") {
    OpenFromMenu(id::kOtherWrestlers, none, QString(), QStringLiteral("MSFlexGrid1"));
  } else if (c == "DropDown2") {
    OpenFromMenu(id::kChampionships, none, QString());
  } else if (c == "DropDown3") {
    OpenFromMenu(id::kWeeklyShows, QStringLiteral("Front"), QString());
  } else if (c == "DropDown4") {
    OpenFromMenu(id::kWeeklyShows, QStringLiteral("Viewers"), QString());
  } else if (c == "DropDown5") {
    OpenFromMenu(id::kWeeklyShows, QStringLiteral("Attendances"), QString());
  } else if (c == "DropDown6") {
    OpenFromMenu(id::kWeeklyShows, QStringLiteral("Production"),
                 QStringLiteral("Change the production values for your TV shows and Big Shows.\n\nYou can also "
                                "choose your interviewers."));
  } else if (c == "Label18") {
    OpenFromMenu(id::kBigShows, none,
                 QStringLiteral("Here you can announce a Big Show, or see details of and edit the one currently "
                                "announced.\n\nClick Schedule to edit and store details of regular annual Big Shows."));
  } else if (c == "Label15") {
    OpenPanel(QStringLiteral("Calendar"));
  } else if (c == "Label17") {
    // History and feuds first check for a refusal and show its message instead of opening; a
    // control name matching no branch does nothing.
    if (auto refusal = HistoryRefusal(ctx_.folder)) ctx_.prompter.Message(*refusal, BoxIcon::None);
    else OpenFromMenu(id::kResultsHistory, none, QString());
  } else if (c == "DropDown7") {
    if (auto refusal = FeudsRefusal(ctx_.game)) ctx_.prompter.Message(*refusal, BoxIcon::Information);
    else OpenFromMenu(id::kFeuds, none, QString());
  } else if (c == "DropDown8") {
    OpenFromMenu(id::kGeneralInfo, QStringLiteral("Information"),
                 QStringLiteral("View general information about your promotion. You can also edit power figures, "
                                "talk shows and your training camp."));
  } else if (c == "DropDown9") {
    OpenFromMenu(id::kGeneralInfo, QStringLiteral("Records"),
                 QStringLiteral("See various records that you have set during your time running this promotion."));
  } else if (c == "DropDown10") {
    OpenFromMenu(id::kGeneralInfo, QStringLiteral("Rankings"),
                 QStringLiteral("See where your promotion ranks among the other promotions in the world."));
  } else if (c == "Label11") {
    OpenFromMenu(id::kFeedback, none, QString());
  }
}

}  // namespace tb
