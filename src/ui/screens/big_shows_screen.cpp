/*
 * Builds the Big Shows page once and then redraws it wholly from BigShowsModel. Each click, date
 * choice and logo pick calls one model method with the game and folder, and the prompter where
 * needed, and then calls Draw. Brand, level and name input only updates the model and does not
 * redraw. Draw first hides every switchable widget and then shows only the current view's widgets,
 * so nothing left by the previous view lingers. After that it draws the logo list and updates the
 * three column buttons' captions and enabled states.
 */
#include "ui/screens/big_shows_screen.h"

#include <QComboBox>
#include <algorithm>
#include <QLineEdit>
#include <QListWidget>

#include "ui/app/screen_manager.h"
#include "ui/app/widgets.h"

namespace tb {

namespace {

// Rebuilds the box from the model's list on each draw. QComboBox emits activated only for a user's
// choice, so clearing the box and setting its index here never calls back into the model.
void Fill(QComboBox* box, const std::vector<std::string>& items, int selected) {
  box->clear();
  for (const std::string& item : items) box->addItem(Qs(item));
  box->setCurrentIndex(selected);
}

// Index m captions the row that edits month m + 1.
constexpr const char* kMonthCaptions[] = {"January", "February", "March",     "April",   "May",      "June",
                                          "July",    "August",   "September", "October", "November", "December"};

}  // namespace

BigShowsScreen::BigShowsScreen(AppContext& ctx, ScreenManager& screens) : Screen(ctx, screens, screen_id::kBigShows) {
  auto* title = MakeLabel(this, QStringLiteral("Label1"), QStringLiteral("Big Shows"));
  title->setFont(Verdana(24));
  title->setAlignment(Qt::AlignCenter);
  PlaceTw(title, 885, 220, 13455, 635);
  MakeSideHelp(this, QStringLiteral("SideLabel"), QString());

  // Makes a centred, wrapping label. These places are only the starting layout, because DrawPoster
  // moves the poster texts by the logo's height.
  const auto text = [this](const char* name, double points, int left, int top, int width, int height) {
    QLabel* l = MakeLabel(this, QString::fromLatin1(name));
    l->setFont(Verdana(points));
    l->setAlignment(Qt::AlignCenter);
    l->setWordWrap(true);
    PlaceTw(l, left, top, width, height);
    return l;
  };
  intro_ = text("promointro", 15.75, 885, 1320, 13455, 500);
  fedname_ = text("fedname", 18, 840, 2200, 13455, 500);
  showName_ = text("bigshowname", 48, 440, 2560, 14255, 2200);
  date_ = text("DateOfBigShowLabel", 18, 885, 4960, 13455, 500);
  details_ = text("biglab", 14.25, 885, 5560, 13455, 3000);
  details_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  // One image label serves the poster, the form's logo row and the logo-choice view. Each view
  // places it again before showing it.
  image_ = MakeLabel(this, QStringLiteral("Image1"));
  image_->setScaledContents(true);
  PlaceTw(image_, 5512, 1080, 4200, 3015);

  const auto button = [this](const char* name, const QString& caption, int left, int top, int width, int height) {
    return MakeButton(this, QString::fromLatin1(name), caption, 14.25, left, top, width, height);
  };
  // Starts at its no-logo place below the details. DrawPoster moves it beside a logo when there is
  // one.
  logoButton_ = button("Label4", QStringLiteral("Set Logo"), 5512, 9000, 4200, 435);
  // HideEverything leaves these three column buttons alone, so they stay on every view. Draw only
  // changes their captions and enabled states.
  announce_ = MakeColumnButton(this, "Label2", QStringLiteral("Announce Show"), 14.25, 7560);
  schedule_ = MakeColumnButton(this, "Label3", QStringLiteral("See Schedule"), 14.25, 8400);
  home_ = MakeColumnButton(this, "Label5", QStringLiteral("HOME"), 14.25, 9240);

  // These five caption labels get their texts in DrawForm, and which ones are used depends on the
  // view.
  const char* captionNames[] = {"BigShowLabel1", "BigShowLabel2", "BigShowLabel3", "BigShowLabel4", "BigShowLabel5"};
  for (std::size_t i = 0; i < captions_.size(); ++i) {
    captions_[i] = MakeLabel(this, QString::fromLatin1(captionNames[i]));
    captions_[i]->setFont(Verdana(14.25));
  }
  dates_ = MakeChoiceList(this, QStringLiteral("BigShowCombo1"), Verdana(12));
  brands_ = MakeChoiceList(this, QStringLiteral("BigShowCombo2"), Verdana(12));
  levels_ = MakeChoiceList(this, QStringLiteral("BigShowCombo3"), Verdana(12));
  name_ = new QLineEdit(this);
  name_->setObjectName(QStringLiteral("BigShowText1"));
  name_->setFont(Verdana(12));
  const char* buttonNames[] = {"BigShowButton1", "BigShowButton2", "BigShowButton3"};
  // All three buttons start at one spot. DrawForm stacks them, and the logo-choice view moves only
  // the first.
  for (std::size_t i = 0; i < formButtons_.size(); ++i) formButtons_[i] = button(buttonNames[i], QString(), 8980, 4970, 5355, 500);
  logos_ = new QListWidget(this);
  logos_->setObjectName(QStringLiteral("LogoFileList"));
  logos_->setFont(Verdana(12));
  // Rows are 550 twips apart: month 1 sits at 2280 and month 12 at 2280 + 550 * 11 = 8330.
  for (std::size_t m = 0; m < 12; ++m) {
    const int top = 2280 + 550 * static_cast<int>(m);
    months_[m] = button(("Month" + std::to_string(m + 1)).c_str(), QString::fromLatin1(kMonthCaptions[m]), 2527, top, 2500, 450);
    monthNames_[m] = button(("ShowName" + std::to_string(m + 1)).c_str(), QString(), 5152, top, 6500, 450);
    // Passes the month 1-based, so the row with m = 0 edits month 1.
    connect(monthNames_[m], &ClickLabel::clicked, this, [this, m] {
      model_.EditMonth(ctx_.game, ctx_.folder, static_cast<int>(m) + 1);
      Draw();
    });
  }

  connect(announce_, &ClickLabel::clicked, this, [this] {
    model_.ClickAnnounce(ctx_.game, ctx_.folder, ctx_.prompter);
    Draw();
  });
  connect(schedule_, &ClickLabel::clicked, this, [this] {
    model_.ClickSchedule(ctx_.game, ctx_.folder);
    Draw();
  });
  connect(home_, &ClickLabel::clicked, this, [this] {
    // Asks the model again instead of relying on the button's enabled state, which was set at the
    // last Draw.
    if (model_.HomeEnabled()) screens_.ReturnToHomeScreen(HomeReturn::WithUnreadRecount);
  });
  connect(logoButton_, &ClickLabel::clicked, this, [this] {
    model_.ClickPosterLogo(ctx_.game, ctx_.folder, ctx_.prompter);
    Draw();
  });
  // Of the form's inputs, only the date choice is followed by a redraw.
  connect(dates_, &QComboBox::activated, this, [this](int i) {
    model_.ChooseDate(ctx_.game, ctx_.folder, i);
    Draw();
  });
  connect(brands_, &QComboBox::activated, this, [this](int i) { model_.SetBrand(i); });
  connect(levels_, &QComboBox::activated, this, [this](int i) { model_.SetLevel(i); });
  // textEdited fires only when the user types, not for the setText in DrawForm, so redrawing the
  // name never echoes back into the model.
  connect(name_, &QLineEdit::textEdited, this, [this](const QString& t) { model_.SetName(Stored(t)); });
  connect(formButtons_[0], &ClickLabel::clicked, this, [this] {
    model_.ClickConfirm(ctx_.game, ctx_.folder, ctx_.prompter);
    Draw();
  });
  connect(formButtons_[1], &ClickLabel::clicked, this, [this] {
    model_.ClickChangeLogo(ctx_.game, ctx_.folder, ctx_.prompter);
    Draw();
  });
  connect(formButtons_[2], &ClickLabel::clicked, this, [this] {
    model_.ClickCancel(ctx_.game, ctx_.folder);
    Draw();
  });
  // The row indexes the model's logo entries in the same order DrawLogoList added them.
  connect(logos_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
    model_.ClickLogoEntry(ctx_.game, ctx_.folder, logos_->row(item));
    Draw();
  });
  // The page stays blank until OnOpen draws it.
  HideEverything();
}

// Every open prepares the model from the current game and folder and then draws. Opening never
// refuses.
bool BigShowsScreen::OnOpen() {
  model_.Open(ctx_.game, ctx_.folder);
  Draw();
  return true;
}

// Covers every widget a view may show. The announce, schedule and home buttons are deliberately
// left out.
void BigShowsScreen::HideEverything() {
  for (QWidget* w : std::initializer_list<QWidget*>{intro_, fedname_, showName_, date_, details_, image_, logoButton_,
                                                    dates_, brands_, levels_, name_, logos_})
    w->hide();
  for (QLabel* c : captions_) c->hide();
  for (ClickLabel* b : formButtons_) b->hide();
  for (std::size_t m = 0; m < 12; ++m) {
    months_[m]->hide();
    monthNames_[m]->hide();
  }
}

// The Main view with no poster shows only the heading and the column buttons. The logo-choice view
// reuses the image and the first form button at other places.
void BigShowsScreen::Draw() {
  HideEverything();
  intro_->setText(Qs(model_.Heading()));
  intro_->setVisible(!model_.Heading().empty());
  switch (model_.View()) {
    case BigShowsView::Main:
      if (model_.Poster()) DrawPoster();
      break;
    case BigShowsView::Announce:
    case BigShowsView::MonthEditor:
      DrawForm();
      break;
    case BigShowsView::Schedule:
      DrawSchedule();
      break;
    case BigShowsView::LogoChoice:
      PlaceTw(image_, 2782, 2520, 4200, 3015);
      image_->setVisible(ShowPicture(image_, model_.Preview()));
      formButtons_[0]->setText(Qs(model_.ConfirmCaption()));
      PlaceTw(formButtons_[0], 7082, 5010, 5360, 500);
      formButtons_[0]->show();
      break;
  }
  // The list is drawn after the view so that it can be raised over that view's widgets.
  if (model_.LogoMode() != LogoListMode::Closed) DrawLogoList();
  announce_->setText(Qs(model_.AnnounceCaption()));
  schedule_->setText(Qs(model_.ScheduleCaption()));
  announce_->setEnabled(model_.AnnounceEnabled());
  schedule_->setEnabled(model_.ScheduleEnabled());
  home_->setEnabled(model_.HomeEnabled());
}

void BigShowsScreen::DrawPoster() {
  const BigShowPoster& p = *model_.Poster();
  // Example with a logo: fedname goes to 4200, the show name to 4560 and the date to 6960. The
  // details go to 7560 with height 2800, so they end at 10360, just inside the 10365-twip window.
  // Without a logo the details end at 5560 + 3000 = 8560.
  const int down = p.logo ? 2000 : 0;  // the texts move below the logo
  fedname_->setText(Qs(p.presents));
  showName_->setText(Qs(p.name));
  date_->setText(Qs(p.date));
  details_->setText(QsLines(p.details));
  PlaceTw(fedname_, 840, 2200 + down, 13455, 500);
  PlaceTw(showName_, 440, 2560 + down, 14255, 2200);
  PlaceTw(date_, 885, 4960 + down, 13455, 500);
  // Below a logo the details reach the window's foot, so the button leaves them and stands beside
  // the logo, level with its foot; without one it stays below them.
  PlaceTw(details_, 885, 5560 + down, 13455, p.logo ? 2800 : 3000);
  PlaceTw(image_, 5512, 1080, 4200, 3015);
  // ShowPicture is only called when there is a logo, and the image shows only if loading it
  // succeeded.
  image_->setVisible(p.logo && ShowPicture(image_, p.logo));
  // The image spans 5512–9712 across and 1080–4095 down. The button at 9912 with top 3660 and
  // height 435 ends at 4095, level with the image's foot.
  if (p.logo) PlaceTw(logoButton_, 9912, 3660, 4200, 435);
  else PlaceTw(logoButton_, 5512, 9000, 4200, 435);
  logoButton_->setText(Qs(p.logoButton));
  for (QWidget* w : std::initializer_list<QWidget*>{fedname_, showName_, date_, details_, logoButton_}) w->show();
}

void BigShowsScreen::DrawForm() {
  const bool announce = model_.View() == BigShowsView::Announce;
  // The announcement form has five rows; the month editor shows name, brand and logo.
  struct Row {
    std::size_t caption;
    const char* text;
    QWidget* input;
  };
  // The caption index is not the row index. In the month editor the logo uses caption 4 but sits
  // on row 2, at top 3640.
  const std::vector<Row> rows = announce ? std::vector<Row>{{0, "Date of show", dates_},
                                                            {1, "Name of show", name_},
                                                            {2, "Brand of show", brands_},
                                                            {3, "Level of promotion", levels_},
                                                            {4, "Logo of show", image_}}
                                         : std::vector<Row>{{0, "Name of show", name_}, {1, "Brand of show", brands_},
                                                            {4, "Logo of show", image_}};
  const int tops[] = {2280, 2945, 3640, 4305, 4970};
  for (std::size_t r = 0; r < rows.size(); ++r) {
    QLabel* caption = captions_[rows[r].caption];
    caption->setText(QString::fromLatin1(rows[r].text));
    PlaceTw(caption, 885, tops[r], 3700, 435);
    caption->show();
    // The picture row takes a full 4200 x 3015 picture size. Every other input gets a single 5400
    // x 435 line.
    if (rows[r].input == image_) {
      PlaceTw(image_, 4680, tops[r], 4200, 3015);
      image_->setVisible(ShowPicture(image_, model_.Preview()));
    } else {
      PlaceTw(rows[r].input, 4680, tops[r], 5400, 435);
      rows[r].input->show();
    }
  }
  // Only the announcement form fills the dates box. In the editor it stays hidden from
  // HideEverything.
  if (announce) Fill(dates_, model_.Dates(), model_.DateIndex());
  Fill(brands_, model_.Brands(), model_.BrandIndex());
  brands_->setEnabled(model_.BrandsEnabled());
  Fill(levels_, model_.Levels(), model_.LevelIndex());
  const QString name = Qs(model_.Name());
  // A longer stored name is shown whole; typing is held to the limit.
  name_->setMaxLength(std::max(static_cast<int>(kBigShowNameLength), static_cast<int>(name.size())));
  // Skipping an equal text keeps the user's cursor and selection while typing, which setText would
  // otherwise reset.
  if (name_->text() != name) name_->setText(name);
  // The buttons stack 620 apart: at 4970, 5590 and 6210 on the announcement form, or 3640, 4260
  // and 4880 in the editor. These are the tops the pending logo list reuses.
  const int firstTop = announce ? 4970 : 3640;
  const char* captions[] = {nullptr, "Change Logo", "Cancel"};
  for (std::size_t i = 0; i < formButtons_.size(); ++i) {
    formButtons_[i]->setText(i == 0 ? Qs(model_.ConfirmCaption()) : QString::fromLatin1(captions[i]));
    PlaceTw(formButtons_[i], 8980, firstTop + 620 * static_cast<int>(i), 5355, 500);
    formButtons_[i]->show();
  }
}

void BigShowsScreen::DrawSchedule() {
  // names[m] captions the row of month m + 1.
  const auto names = model_.ScheduleNames(ctx_.game);
  for (std::size_t m = 0; m < 12; ++m) {
    monthNames_[m]->setText(Qs(names[m]));
    months_[m]->show();
    monthNames_[m]->show();
  }
}

void BigShowsScreen::DrawLogoList() {
  // The list is rebuilt from the model on every draw, so stale entries never remain.
  logos_->clear();
  for (const std::string& entry : model_.LogoEntries()) logos_->addItem(Qs(entry));
  if (model_.LogoMode() == LogoListMode::Pending) {
    // Over the form's three buttons, which cannot be clicked while it is open.
    PlaceTw(logos_, 8980, model_.View() == BigShowsView::Announce ? 4970 : 3640, 5355, 3015);
    logos_->setCurrentRow(model_.LogoSelected());
  } else {
    PlaceTw(logos_, 7082, 2520, 5355, 2460);
    logos_->setCurrentRow(model_.LogoSelected());
  }
  logos_->show();
  // Keeps the list above the form buttons and image it overlaps.
  logos_->raise();
}

}  // namespace tb
