/*
 * Builds the show intro screen's widgets once and rewrites them from a ShowIntroModel on each
 * Fill. The constructor places the picture inside a boxed frame, the text lines in one shared
 * column, and two column buttons whose clicks go to SeeHighlightsClicked and
 * StraightToResultsClicked. It ends by filling an empty model laid out without a picture, so the
 * screen starts in the no-picture layout. Fill shows or hides the picture and its frame, writes
 * every text, and moves each line to the top the model worked out.
 */
#include "ui/screens/show_intro_screen.h"

#include <QFrame>

#include "ui/app/show_end.h"
#include "ui/app/widgets.h"

namespace tb {

namespace {

// The lines of the screen share one column, centred under the picture.
constexpr int kLeft = 885, kWidth = 13455;
// The picture's frame, above the show's name when there is a picture.
constexpr int kImageLeft = 5295, kImageTop = 600, kImageWidth = 4635, kImageHeight = 2600;

// Every line shares the column's left and width and only fixes its height; the top is left at 0
// because Fill moves each line to the top the model gives it.
QLabel* Line(QWidget* parent, const char* name, double points, bool bold, int height) {
  QLabel* l = MakeLabel(parent, QString::fromLatin1(name));
  l->setFont(Verdana(points, bold));
  l->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  l->setWordWrap(true);
  l->setTextFormat(Qt::PlainText);
  PlaceTw(l, kLeft, 0, kWidth, height);
  return l;
}

QFrame* Frame(QWidget* parent, const char* name) {
  auto* f = new QFrame(parent);
  f->setObjectName(QString::fromLatin1(name));
  f->setAttribute(Qt::WA_StyledBackground);
  return f;
}

}  // namespace

ShowIntroScreen::ShowIntroScreen(AppContext& ctx, ScreenManager& screens) : Screen(ctx, screens, screen_id::kShowIntro) {
  shape_ = Frame(this, "Shape1");
  shape_->setFrameShape(QFrame::Box);
  // The box is 45 twips larger than the picture on each side, so 90 wider and taller: left 5250,
  // top 555, width 4725, height 2690.
  PlaceTw(shape_, kImageLeft - 45, kImageTop - 45, kImageWidth + 90, kImageHeight + 90);
  image_ = MakeLabel(this, QStringLiteral("Image1"));
  PlaceTw(image_, kImageLeft, kImageTop, kImageWidth, kImageHeight);

  name_ = Line(this, "nameofshow", 26.25, true, 1500);
  date_ = Line(this, "dateofshow", 15.75, false, 465);
  line_ = Frame(this, "Line1");
  live_ = Line(this, "livefrom", 15.75, false, 900);
  attendanceHeading_ = Line(this, "Label16", 14.25, true, 375);
  attendanceHeading_->setText(QStringLiteral("Attendance"));
  attendance_ = Line(this, "attendence", 14.25, false, 435);
  intro_ = Line(this, "introtext", 12, false, 2400);

  side_ = MakeSideHelp(this, QStringLiteral("SideLabel"), {}, 3975);
  highlights_ = MakeColumnButton(this, "Label23", QStringLiteral("See Highlights"), 15.75, 8520);
  connect(highlights_, &ClickLabel::clicked, this, [this] { SeeHighlightsClicked(ctx_, screens_); });
  results_ = MakeColumnButton(this, "Label24", QStringLiteral("Straight To Results"), 15.75, 9240);
  connect(results_, &ClickLabel::clicked, this, [this] { StraightToResultsClicked(ctx_, screens_); });

  ShowIntroModel empty;
  empty.Layout(false);
  Fill(empty);
}

void ShowIntroScreen::Fill(ShowIntroModel m) {
  // When the picture cannot be shown, the model is laid out again without it, so every top moved
  // below comes from the no-picture layout. The model is taken by value, so this relayout leaves
  // the caller's copy unchanged.
  if (m.picture && !ShowPicture(image_, m.picturePath)) m.Layout(false);
  // Clears a picture left from an earlier show when this one has none.
  if (!m.picture) image_->setPixmap({});
  image_->setVisible(m.picture);
  shape_->setVisible(m.picture);

  name_->setText(Qs(m.nameofshow));
  date_->setText(Qs(m.dateofshow));
  live_->setText(QsLines(m.livefrom));
  attendance_->setText(Qs(m.attendence));
  intro_->setText(QsLines(m.introtext));
  side_->setText(QsLines(m.helpText));

  MoveTw(name_, kLeft, m.nameTop);
  MoveTw(date_, kLeft, m.dateTop);
  MoveTw(live_, kLeft, m.liveTop + 30);  // just below the line
  MoveTw(attendanceHeading_, kLeft, m.headingTop);
  MoveTw(attendance_, kLeft, m.attendenceTop);
  MoveTw(intro_, kLeft, m.introTop);
  // The rule is inset 2000 twips from each side of the column: it starts at 2885, is 13455 - 4000
  // = 9455 wide and 15 tall.
  PlaceTw(line_, kLeft + 2000, m.lineY, kWidth - 4000, 15);
}

}  // namespace tb
