/*
 * Shows one wrestler's details from the wrestler info model: a title, a picture, a description, a
 * career line, boxed heading and value rows, and a column of buttons to sign, book, favourite or
 * go back. The constructor lays out every control once at fixed positions and keeps each value
 * label in fields_ under its value name. Refresh then copies the model's current WrestlerInfo into
 * those labels and sets the button captions and enabled states. Refresh runs at construction, on
 * every open and after a favourite toggle. Signing and booking hand off to other screens.
 */
#include "ui/screens/wrestler_info_screen.h"

#include <QPlainTextEdit>

#include "people/booking_date_model.h"
#include "ui/app/screen_manager.h"
#include "ui/app/widgets.h"
#include "ui/screens/contract_offer_screen.h"
#include "ui/screens/other_wrestlers_screen.h"

namespace tb {

namespace {


// The rows of headings and values: heading control, its caption, the value control; two
// columns, then two rows across the width.
struct FieldSpec { const char *heading, *caption, *value; };
constexpr FieldSpec kLeft[] = {{"Label19", "Weekly Wages", "weeklywages"}, {"Label18", "Booking Fee", "bookingfee"},
                               {"Label15", "Draw Value", "pop"},           {"Label6", "In Ring Ability", "ent"},
                               {"Label3", "Hardcore", "hardcore"},         {"Label5", "Mic Skills", "micskills"},
                               {"Label7", "Charisma", "charisma"},         {"Label1", "Condition", "cond"}};
// The right column has seven rows, one fewer than the left; the wide rows are placed after the
// left column's count, so they start below both columns.
constexpr FieldSpec kRight[] = {{"Label14", "Face/Heel", "faceheel"}, {"Label8", "Weight", "weight"},
                                {"Label9", "Gender", "gender"},       {"Label20", "Morale", "morale"},
                                {"Label11", "Ring Style", "ringstyle"}, {"Label12", "Role", "role"},
                                {"Label16", "Based In", "basecountry"}};
constexpr FieldSpec kWide[] = {{"Label10", "Career", "retire"}, {"Label13", "Status", "status"}};
// Rows start at 3800 and step 480, so the eighth left row sits at 3800 + 7 * 480 = 7160 and the
// two wide rows follow at 7640 and 8120.
constexpr int kFirstRow = 3800, kRowStep = 480;
// The career sentence keeps to one line between the picture and the boxes below: a long one
// (another promotion's worker, with what ties us to his) is set smaller, down to the floor.
constexpr double kCareerPoints = 12, kCareerFloor = 9;

}  // namespace

WrestlerInfoScreen::WrestlerInfoScreen(AppContext& ctx, ScreenManager& screens)
    : Screen(ctx, screens, screen_id::kWrestlerInfo), model_(ctx.wrestlerInfo) {
  name_ = MakeTitleBar(this, QStringLiteral("wrestlername"));

  picture_ = MakeLabel(this, QStringLiteral("ProfilePic"));
  picture_->setFrameShape(QFrame::Box);
  picture_->setScaledContents(true);
  PlaceTw(picture_, 885, 1000, 1995, 1995);
  // The description's position is set in Refresh, because it depends on whether a picture is
  // shown.
  desc_ = new QPlainTextEdit(this);
  desc_->setObjectName(QStringLiteral("DescriptionText"));
  desc_->setReadOnly(true);
  desc_->setTextInteractionFlags(Qt::NoTextInteraction);  // a locked box shows no text cursor
  desc_->setFont(Verdana(12, false));
  desc_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

  career_ = MakeLabel(this, QStringLiteral("careerstatus"));
  career_->setFont(Verdana(kCareerPoints));
  career_->setTextFormat(Qt::PlainText);
  career_->setAlignment(Qt::AlignCenter);
  PlaceTw(career_, 885, 3100, 13455, 600);

  // Each value box sits 60 right of its heading. In the right column it starts at 7100 + 2600 + 60
  // = 9760 and with width 4580 ends at 14340, the same right edge as the full-width career line
  // (885 + 13455).
  auto row = [this](const FieldSpec& f, int left, int top, int headingWidth, int valueWidth) {
    auto* heading = MakeLabel(this, QString::fromLatin1(f.heading), QString::fromLatin1(f.caption));
    heading->setFont(Verdana(12));
    heading->setFrameShape(QFrame::Box);
    heading->setAlignment(Qt::AlignCenter);
    PlaceTw(heading, left, top, headingWidth, 435);
    auto* value = MakeLabel(this, QString::fromLatin1(f.value));
    value->setFont(Verdana(12, false));
    value->setFrameShape(QFrame::Box);
    value->setIndent(6);
    value->setTextFormat(Qt::PlainText);
    PlaceTw(value, left + headingWidth + 60, top, valueWidth, 435);
    fields_[f.value] = value;
  };
  for (std::size_t i = 0; i < std::size(kLeft); ++i) row(kLeft[i], 885, kFirstRow + static_cast<int>(i) * kRowStep, 2600, 3300);
  for (std::size_t i = 0; i < std::size(kRight); ++i)
    row(kRight[i], 7100, kFirstRow + static_cast<int>(i) * kRowStep, 2600, 4580);
  // Wide values start at 885 + 2600 + 60 = 3545 and with width 10795 also end at 14340.
  for (std::size_t i = 0; i < std::size(kWide); ++i)
    row(kWide[i], 885, kFirstRow + static_cast<int>(std::size(kLeft) + i) * kRowStep, 2600, 10795);

  MakeSideHelp(this, QStringLiteral("SideLabel"), QsLines(kWrestlerInfoHelp), 3500);
  sign_ = MakeColumnButton(this, "Label2", QStringLiteral("Approach To Sign"), 14.25, 7528);
  book_ = MakeColumnButton(this, "Label4", QStringLiteral("Approach To Book"), 14.25, 8008);
  favourite_ = MakeColumnButton(this, "Label17", QStringLiteral("Add To Favourites"), 14.25, 8488);
  back_ = MakeColumnButton(this, "Label24", QStringLiteral("Back"), 14.25, 9838);
  connect(sign_, &ClickLabel::clicked, this, &WrestlerInfoScreen::SignClicked);
  connect(book_, &ClickLabel::clicked, this, &WrestlerInfoScreen::BookClicked);
  connect(favourite_, &ClickLabel::clicked, this, &WrestlerInfoScreen::FavouriteClicked);
  connect(back_, &ClickLabel::clicked, this, &WrestlerInfoScreen::BackClicked);
  // Filling the controls here lets the screen show model data even before its first open.
  Refresh();
}

bool WrestlerInfoScreen::OnOpen() {
  Refresh();
  return true;
}

void WrestlerInfoScreen::SignClicked() {
  // This guard stops the handler from acting while Refresh has disabled the button.
  if (!sign_->isEnabled()) return;
  const WrestlerInfo& info = model_.Info();
  // Only a Search outcome refreshes the other wrestlers list, and only when that screen exists.
  if (OpenContractOfferScreen(screens_, ctx_, info.standing.signAction, info.name) == SignOutcome::Search) {
    // He joined the roster: the list loses him.
    if (auto* list = screens_.Get<OtherWrestlersScreen>(screen_id::kOtherWrestlers)) list->ShowAll();
  }
}

void WrestlerInfoScreen::BookClicked() {
  if (!book_->isEnabled()) return;
  // Only an Open outcome from the booking approach moves on to the one-off booking screen.
  if (ctx_.bookingDate.Approach(ctx_.game, ctx_.prompter, model_.Info().standing.bookPath, model_.Booking()) ==
      ApproachOutcome::Open)
    screens_.OpenScreen(screen_id::kOneOffBooking);
}

void WrestlerInfoScreen::FavouriteClicked() {
  model_.ToggleFavourite(ctx_.game, ctx_.prompter);
  // Refresh is needed after the toggle so the favourite caption shows the new state.
  Refresh();
}

void WrestlerInfoScreen::BackClicked() { screens_.ShowScreen(screen_id::kOtherWrestlers); }

void WrestlerInfoScreen::Refresh() {
  const WrestlerInfo& i = model_.Info();
  name_->setText(Qs(i.name));
  desc_->setPlainText(Qs(i.description));
  // Without a picture (or one that will not load) the description takes its place.
  const bool picture = i.picture && ShowPicture(picture_, i.picture);
  picture_->setVisible(picture);
  // With a picture, the description starts at 2980, past the picture's right edge at 885 + 1995 =
  // 2880, and is 11360 wide so it still ends at 14340.
  if (picture) PlaceTw(desc_, 2980, 1000, 11360, 1995);
  else PlaceTw(desc_, 885, 1000, 13455, 1995);
  // The career sentence starts at 12 points and may shrink down to 9 to stay on one line.
  FitOnOneLine(career_, Qs(i.careerStatus), kCareerPoints, kCareerFloor);
  const std::pair<const char*, const std::string*> values[] = {
      {"weeklywages", &i.wages}, {"bookingfee", &i.bookingFee}, {"pop", &i.pop},         {"ent", &i.ent},
      {"hardcore", &i.hardcore}, {"micskills", &i.micskills},   {"charisma", &i.charisma}, {"cond", &i.cond},
      {"faceheel", &i.faceheel}, {"weight", &i.weight},         {"gender", &i.gender},     {"morale", &i.morale},
      {"ringstyle", &i.ringstyle}, {"role", &i.role},           {"basecountry", &i.baseCountry},
      {"retire", &i.career},     {"status", &i.status}};
  // at() throws std::out_of_range if a name here was never added to fields_ by the constructor, so
  // this table and the field specs must list the same value names.
  for (auto [name, value] : values) fields_.at(name)->setText(Qs(*value));
  // The sign and book captions and their enabled states come from the model's standing, so the
  // click guards above follow the model.
  sign_->setText(Qs(i.standing.signCaption));
  sign_->setEnabled(i.standing.signEnabled);
  book_->setText(Qs(i.standing.bookCaption));
  book_->setEnabled(i.standing.bookEnabled);
  favourite_->setText(Qs(i.favouriteCaption));
}

}  // namespace tb
