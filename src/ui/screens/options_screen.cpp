/*
 * Edits the game options through model_. The plain combos write their chosen text straight into
 * model fields; the slot and scheme combos and the picture chooser call model methods. Refresh
 * copies the model back into every control with signals blocked, so that copying never feeds back
 * into the model. The colour sample is painted from ctx_.roles as PickScheme leaves them. Confirm
 * and Cancel ask the model first, then return to the start screen or the home screen according to
 * whereFrom. The screen is prepared either by OnOpen, which picks the origin from whether a game
 * is running, or by OpenOptionsScreen with an explicit origin.
 */
#include "ui/screens/options_screen.h"

#include <QSignalBlocker>

#include "ui/app/screen_manager.h"
#include "ui/app/widgets.h"
#include "ui/style/styler.h"

namespace tb {

namespace {

// Builds the QString from the view's pointer and length, so the view does not need a terminating
// null.
QString Q(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

QLabel* Caption(QWidget* parent, const char* name, const char* text, int l, int t, int w, int h) {
  QLabel* label = MakeLabel(parent, QString::fromLatin1(name), QString::fromLatin1(text));
  label->setFont(Verdana(12));
  PlaceTw(label, l, t, w, h);
  return label;
}

template <typename Items>
QComboBox* Combo(QWidget* parent, const char* name, const Items& items, int l, int t, int w, int h) {
  // Items can be any iterable whose elements convert to std::string_view, since each one goes
  // through Q.
  QComboBox* combo = MakeChoiceList(parent, QString::fromLatin1(name), Verdana(11));
  for (const auto& item : items) combo->addItem(Q(item));
  PlaceTw(combo, l, t, w, h);
  return combo;
}

void Select(QComboBox* combo, const std::string& text) {
  // The blocker stops the model from being written back while the model is copied into the combo;
  // text the combo lacks gives findText -1, which leaves no current item.
  QSignalBlocker block(combo);
  combo->setCurrentIndex(combo->findText(Qs(text)));
}

// RoleColour's name() gives the colour as a #rrggbb string, the form the style sheets below use.
QString Css(const ColourRoles& roles, ColourRole role) { return RoleColour(roles, role).name(); }

}  // namespace

OptionsScreen::OptionsScreen(AppContext& ctx, ScreenManager& screens) : Screen(ctx, screens, screen_id::kOptions) {
  QLabel* heading = MakeLabel(this, QStringLiteral("Label1"), QStringLiteral("Options"));
  heading->setFont(Verdana(20.25));
  heading->setAlignment(Qt::AlignCenter);
  heading->setFrameShape(QFrame::Box);
  PlaceTw(heading, 885, 220, 13455, 635);

  QLabel* side = MakeLabel(this, QStringLiteral("SideLabel"),
                           QStringLiteral("This is where you can customise your game settings, images and colour scheme."));
  side->setFont(Verdana(12));
  side->setWordWrap(true);
  side->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  PlaceTw(side, 15292, 1800, 3705, 3015);

  // The four settings rows share one layout: captions at 885 and combos at 6220, stepping down 665
  // twips from 1200.
  Caption(this, "OptionsLabel1", "Auto Select Profile Picture", 885, 1200, 4935, 465);
  autoPic_ = Combo(this, "AutoPicCombo", kOnOffItems, 6220, 1200, 2460, 465);
  Caption(this, "OptionsLabel2", "Ticker", 885, 1865, 1335, 465);
  ticker_ = Combo(this, "TickerCombo", kOnOffItems, 6220, 1865, 2460, 465);
  Caption(this, "OptionsLabel3", "Default Commentary Speed", 885, 2530, 5655, 465);
  commSpeed_ = Combo(this, "CommSpeedCombo", CommentarySpeedItems(), 6220, 2530, 2460, 465);
  Caption(this, "OptionsLabel4", "Reset Wins and Losses", 885, 3195, 4935, 465);
  resetWL_ = Combo(this, "WLCombo", kResetItems, 6220, 3195, 8120, 465);

  QLabel* panel = MakeLabel(this, QStringLiteral("ImageSelectBG"));
  panel->setFrameShape(QFrame::Box);
  PlaceTw(panel, 720, 5180, 6975, 4595);
  // image1_ is the large preview; image2_, a 375-twip-high strip, is used instead whenever the
  // model previews a heading picture.
  slot_ = Combo(this, "Combo1", kPictureSlots, 885, 5300, 6678, 465);
  image1_ = MakeLabel(this, QStringLiteral("Image1"));
  image1_->setFrameShape(QFrame::Box);
  PlaceTw(image1_, 2087, 5900, 4275, 2319);
  image2_ = MakeLabel(this, QStringLiteral("Image2"));
  image2_->setFrameShape(QFrame::Box);
  PlaceTw(image2_, 885, 5900, 6678, 375);
  imageButton_ = MakeButton(this, "Label8", "Change Image", 12, 885, 9160, 6675, 465);

  Caption(this, "Label9", "Colour Scheme", 8514, 5400, 3255, 465);
  scheme_ = Combo(this, "Combo2", ColourSchemeNamesSorted(), 8514, 6000, 5475, 465);
  sampleShape_ = new QFrame(this);
  sampleShape_->setObjectName(QStringLiteral("Shape1"));
  PlaceTw(sampleShape_, 8160, 6720, 6180, 3055);
  sampleHeading_ = Caption(this, "Label10", "EXAMPLE OF COLOUR SCHEME", 8514, 6960, 5475, 465);
  sampleHeading_->setAlignment(Qt::AlignCenter);
  sampleText_ = Caption(this, "Label12", "Example Text", 8514, 7525, 5475, 465);
  sampleText_->setAlignment(Qt::AlignCenter);
  sampleField_ = new QLineEdit(QStringLiteral("Example Text"), this);
  sampleField_->setObjectName(QStringLiteral("Text2"));
  sampleField_->setFont(Verdana(11));
  PlaceTw(sampleField_, 8514, 8090, 5475, 495);
  sampleButton_ = MakeButton(this, "Label11", "Click to Test Highlight", 12, 8514, 9140, 5475, 465);

  confirm_ = MakeColumnButton(this, "Label31", "Confirm Changes", 12, 8968);
  cancel_ = MakeColumnButton(this, "Label2", "Cancel Changes", 12, 9838);

  // The chooser lies over the colour sample while it is open.
  chooser_ = new QListWidget(this);
  chooser_->setObjectName(QStringLiteral("List1"));
  chooser_->setFont(Verdana(11));
  // The chooser has about the same place and size as the colour sample area, so showing it covers
  // the sample.
  PlaceTw(chooser_, 7663, 5180, 6677, 4620);
  chooser_->hide();

  // Each plain combo writes its stored text into one model field through a pointer to it; model_
  // is a member, so the pointer lives as long as the screen.
  auto pick = [this](QComboBox* combo, std::string* field) {
    connect(combo, &QComboBox::currentTextChanged, this, [field](const QString& t) { *field = Stored(t); });
  };
  pick(autoPic_, &model_.autoPic);
  pick(ticker_, &model_.ticker);
  pick(commSpeed_, &model_.commSpeed);
  pick(resetWL_, &model_.resetWL);
  // A slot change can change the preview, the button caption and the chooser, so the whole screen
  // is refreshed.
  connect(slot_, &QComboBox::currentTextChanged, this, [this](const QString& t) {
    model_.PickSlot(Stored(t), ctx_.game.maindata, ctx_.folder);
    Refresh();
  });
  // A scheme change repaints only the sample; the rest of the screens change only on confirm.
  connect(scheme_, &QComboBox::currentTextChanged, this, [this](const QString& t) {
    model_.PickScheme(Stored(t), ctx_.roles);
    PaintSample();
  });
  // Each chooser row change updates the preview in whichever image the model currently uses.
  connect(chooser_, &QListWidget::currentRowChanged, this, [this](int row) {
    model_.PickChooserItem(row, ctx_.game.maindata, ctx_.folder);
    ShowPicture(model_.headingPreview ? image2_ : image1_, model_.preview);
  });
  connect(imageButton_, &ClickLabel::clicked, this, [this] { OnImageButton(); });
  connect(sampleButton_, &ClickLabel::clicked, this, [this] {
    model_.ToggleSampleHighlight();
    PaintSample();
  });
  connect(confirm_, &ClickLabel::clicked, this, [this] { OnConfirm(); });
  connect(cancel_, &ClickLabel::clicked, this, [this] { OnCancel(); });
}

void OptionsScreen::ShowOptions() {
  model_.ShowOptions(ctx_.game.maindata, ctx_.folder, ctx_.roles);
  sampleField_->setText(QStringLiteral("Example Text"));
  Refresh();
}

void OptionsScreen::Refresh() {
  Select(autoPic_, model_.autoPic);
  Select(ticker_, model_.ticker);
  Select(commSpeed_, model_.commSpeed);
  Select(resetWL_, model_.resetWL);
  Select(slot_, model_.slot);
  Select(scheme_, model_.scheme);
  ShowPicture(model_.headingPreview ? image2_ : image1_, model_.preview);
  image1_->setVisible(!model_.headingPreview);
  image2_->setVisible(model_.headingPreview);
  PlaceImageButton();
  imageButton_->setText(Q(model_.ImageButtonCaption()));
  const bool editing = model_.EditingEnabled();
  // When editing is off, the four setting combos, the slot combo, Confirm and Cancel are disabled;
  // the scheme combo and the image and sample buttons are left as they are.
  for (QWidget* w : {static_cast<QWidget*>(autoPic_), static_cast<QWidget*>(ticker_),
                     static_cast<QWidget*>(commSpeed_), static_cast<QWidget*>(resetWL_),
                     static_cast<QWidget*>(slot_), static_cast<QWidget*>(confirm_),
                     static_cast<QWidget*>(cancel_)})
    w->setEnabled(editing);
  {
    // Blocking the chooser keeps the refill and setCurrentRow from calling PickChooserItem; the
    // block ends at the closing brace, before the chooser's visibility is set.
    QSignalBlocker block(chooser_);
    chooser_->clear();
    for (const std::string& item : model_.chooser) chooser_->addItem(Qs(item));
    chooser_->setCurrentRow(model_.chooserIndex);
    // A negative index also clears any selection left by the refill.
    if (model_.chooserIndex < 0) chooser_->clearSelection();
  }
  chooser_->setVisible(model_.choosing);
  // Raised so it lies above the sample controls created after it.
  if (model_.choosing) chooser_->raise();
  PaintSample();
}

void OptionsScreen::PlaceImageButton() {
  QLabel* preview = model_.headingPreview ? image2_ : image1_;
  // The image button sits 100 twips below whichever preview is in use and takes that preview's
  // width, keeping its own height.
  imageButton_->setGeometry(preview->x(), preview->y() + preview->height() + Tw(100),
                            preview->width(), imageButton_->height());
}

// The sample shows the scheme being previewed; nothing else is repainted until confirmed.
void OptionsScreen::PaintSample() {
  const ColourRoles& r = ctx_.roles;
  // With no colour roles loaded, the sample keeps whatever style it had last.
  if (r.Empty()) return;
  sampleShape_->setStyleSheet(QStringLiteral("background-color: %1;").arg(Css(r, ColourRole::BGBoxCol)));
  sampleHeading_->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(Css(r, ColourRole::BasicHeadingCol)));
  // The text sample's background is the highlight colour only while the sample button has toggled
  // it on.
  sampleText_->setStyleSheet(QStringLiteral("color: %1; background-color: %2;")
                                 .arg(Css(r, ColourRole::BasicTextCol),
                                      model_.sampleHighlighted ? Css(r, ColourRole::HighlightCol)
                                                               : QStringLiteral("transparent")));
  sampleField_->setStyleSheet(QStringLiteral("color: %1; background-color: %2;")
                                  .arg(Css(r, ColourRole::TextCol2), Css(r, ColourRole::BGCol2)));
  sampleButton_->setStyleSheet(QStringLiteral("color: %1; background-color: %2;")
                                   .arg(Css(r, ColourRole::TextCol1), Css(r, ColourRole::BGCol1)));
}

void OptionsScreen::OnImageButton() {
  // The same button opens and closes the chooser, and Refresh then shows or hides it.
  if (model_.choosing) model_.CloseChooser();
  else model_.OpenChooser(ctx_.game.maindata, ctx_.folder);
  Refresh();
}

void OptionsScreen::OnConfirm() {
  const OptionsConfirmResult r = model_.Confirm(ctx_.game, ctx_.folder, ctx_.prompter);
  // A refused confirm leaves the screen open with its edits.
  if (!r.confirmed) return;
  // The colour scheme and background pictures are applied to the screens before leaving, so the
  // next screen already shows them.
  SetColourScheme(ctx_, screens_);
  SetBackgroundPics(ctx_, screens_);
  if (model_.whereFrom == WhereFrom::StartScreen) screens_.ShowScreen(screen_id::kStart);
  else screens_.ReturnToHomeScreen(HomeReturn::TickerShownOrHidden);
}

void OptionsScreen::OnCancel() {
  if (!model_.Cancel(ctx_.game.maindata, ctx_.roles, ctx_.prompter)) return;
  if (model_.whereFrom == WhereFrom::StartScreen) screens_.ShowScreen(screen_id::kStart);
  else screens_.ReturnToHomeScreen(HomeReturn::NoTicker);
}

bool OptionsScreen::OnOpen() {
  // ShowOptions reloads the model before the origin is set, so every open starts from the stored
  // options.
  ShowOptions();
  SetWhereFrom(screens_.GameRunning() ? WhereFrom::MainMenu : WhereFrom::StartScreen);
  return true;
}

void OpenOptionsScreen(ScreenManager& screens, WhereFrom whereFrom) {
  // The prepare step refuses a screen that is not an OptionsScreen; otherwise it reloads the
  // options and records the caller's origin instead of deriving it.
  OpenOptions how = OpenOptions::Prepared([whereFrom](Screen& s) {
    auto* options = qobject_cast<OptionsScreen*>(&s);
    if (!options) return false;
    options->ShowOptions();
    options->SetWhereFrom(whereFrom);
    return true;
  });
  how.keepTicker = true;
  screens.OpenScreen(screen_id::kOptions, how);
}

}  // namespace tb
