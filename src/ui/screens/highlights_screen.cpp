/*
 * Builds the highlights screen's text labels, five picture slots and speed and skip buttons, then
 * mirrors the highlights model kept in ctx_.shows.highlights. Each event goes to the model first
 * (Faster, Slower, Tick or Skip), and Sync then repaints every widget from the model's View and
 * starts or stops the QTimer from the model's Timer and Interval. The timer repeats, but
 * TimerFired stops it before ticking, so the model picks each next interval through Sync. When
 * Tick or Skip answers Results, ToResults paints once more with the timer held stopped and opens
 * the show results.
 */
#include "ui/screens/highlights_screen.h"

#include <QApplication>
#include <QFrame>
#include <QStyle>

#include "ui/app/show_end.h"
#include "ui/app/widgets.h"
#include "ui/style/style_classes.h"
#include "ui/style/stylesheet.h"

namespace tb {

namespace {

// The shared horizontal placement of all centred text, in twips; the rule below the headers is
// inset 2000 on each side, leaving 9455 wide.
constexpr int kLeft = 885, kWidth = 13455;

// A centred, word-wrapped Verdana label at the shared left and width; plain text format keeps
// model strings from being read as rich text.
QLabel* Centred(QWidget* parent, const char* name, double points, bool bold, int top, int height) {
  QLabel* l = MakeLabel(parent, QString::fromLatin1(name));
  l->setFont(Verdana(points, bold));
  l->setAlignment(Qt::AlignCenter);
  l->setWordWrap(true);
  l->setTextFormat(Qt::PlainText);
  PlaceTw(l, kLeft, top, kWidth, height);
  return l;
}

// Every handler reaches the playback state through ctx_, so the screen itself keeps no playback
// state apart from the timer.
HighlightsModel& Model(AppContext& ctx) { return ctx.shows.highlights; }

}  // namespace

HighlightsScreen::HighlightsScreen(AppContext& ctx, ScreenManager& screens) : Screen(ctx, screens, screen_id::kHighlights) {
  heading_ = MakeLabel(this, QStringLiteral("Label1"));
  heading_->setFont(Verdana(20.25));
  heading_->setAlignment(Qt::AlignCenter);
  PlaceTw(heading_, kLeft, 220, kWidth, 635);

  number_ = Centred(this, "matchnumber", 12, true, 1020, 375);
  header_ = Centred(this, "matchheader", 14.25, true, 1395, 420);
  details_ = Centred(this, "matchdetails", 12, false, 1815, 420);
  line_ = new QFrame(this);
  line_->setObjectName(QStringLiteral("Line1"));
  line_->setAttribute(Qt::WA_StyledBackground);
  line_->setFrameShape(QFrame::Box);
  PlaceTw(line_, kLeft + 2000, 2340, kWidth - 4000, 15);
  commentary_ = Centred(this, "commentary", 18, false, 2880, 5400);

  // Five framed slots named WrestlerPic1 to WrestlerPic5, hidden until Sync places and fills them.
  for (std::size_t k = 0; k < pictures_.size(); ++k) {
    QLabel* pic = MakeLabel(this, QStringLiteral("WrestlerPic%1").arg(k + 1));
    pic->setFrameShape(QFrame::Box);
    pic->hide();
    pictures_[k] = pic;
  }
  bigHeader_ = Centred(this, "bigmatchheader", 20.25, true, 3240, 900);
  bigParticipants_ = Centred(this, "BigParticipants", 20.25, true, 4200, 4200);

  MakeSideHelp(this, QStringLiteral("SideLabel"),
               QStringLiteral("You can change the speed of the highlights, or jump to the full show results by clicking "
                              "below."));
  slower_ = MakeButton(this, QStringLiteral("Label3"), QStringLiteral("Slower"), 12, 15240, 8520, 1455, 435);
  level_ = MakeLabel(this, QStringLiteral("Label4"));
  level_->setFont(Verdana(12));
  level_->setFrameShape(QFrame::Box);
  level_->setAlignment(Qt::AlignCenter);
  PlaceTw(level_, 16755, 8520, 690, 435);
  faster_ = MakeButton(this, QStringLiteral("Label2"), QStringLiteral("Faster"), 12, 17505, 8520, 1545, 435);
  skip_ = MakeColumnButton(this, "Label5", QStringLiteral("Skip To Results"), 15.75, 9240);

  timer_.setSingleShot(false);
  connect(&timer_, &QTimer::timeout, this, &HighlightsScreen::TimerFired);
  connect(faster_, &ClickLabel::clicked, this, [this] {
    Model(ctx_).Faster();
    Sync();
  });
  connect(slower_, &ClickLabel::clicked, this, [this] {
    Model(ctx_).Slower();
    Sync();
  });
  connect(skip_, &ClickLabel::clicked, this, &HighlightsScreen::SkipClicked);
  // Paints the starting view; the timer that Sync may start is stopped at once, so constructing
  // the screen starts no playback.
  Sync();
  timer_.stop();
}

void HighlightsScreen::OnHidden() { timer_.stop(); }

void HighlightsScreen::Sync() {
  const HighlightsModel& m = Model(ctx_);
  const HighlightsView& v = m.View();
  heading_->setText(Qs(v.heading));
  number_->setText(Qs(v.matchnumber));
  header_->setText(Qs(v.matchheader));
  details_->setText(Qs(v.matchdetails));
  // The match number, header and details share one visibility flag.
  for (QLabel* l : {number_, header_, details_}) l->setVisible(v.smallHeaderVisible);
  line_->setVisible(v.line1Visible);
  commentary_->setText(Qs(v.commentary));
  bigHeader_->setText(Qs(v.bigmatchheader));
  bigHeader_->setVisible(v.bigHeaderVisible);
  bigParticipants_->setText(QsLines(v.BigParticipants));
  bigParticipants_->setVisible(v.bigParticipantsVisible);
  // The card in the text colour, the reveal in the heading colour, whatever the scheme.
  const std::string_view role = v.bigInHeadingColour ? style::kHeading : style::kText;
  const QString style = QString::fromLatin1(role.data(), static_cast<qsizetype>(role.size()));
  // A changed dynamic property does not restyle a widget by itself; unpolish and polish make the
  // stylesheet re-read it, and the comparison avoids repolishing on every tick.
  if (bigParticipants_->property(kStyleProperty).toString() != style) {
    bigParticipants_->setProperty(kStyleProperty, style);
    bigParticipants_->style()->unpolish(bigParticipants_);
    bigParticipants_->style()->polish(bigParticipants_);
  }
  level_->setText(Qs(v.level));
  for (QLabel* b : {static_cast<QLabel*>(slower_), static_cast<QLabel*>(faster_), static_cast<QLabel*>(skip_)})
    b->setEnabled(v.buttonsEnabled);

  // The winners' pictures: all that the card found, or none when one cannot be read.
  bool all = v.picturesVisible;
  for (std::size_t k = 0; k < pictures_.size(); ++k) {
    QLabel* pic = pictures_[k];
    const auto& file = v.pictures[k];
    if (!v.picturesVisible || !file) {
      pic->hide();
      continue;
    }
    PlaceTw(pic, v.pictureLeft[k], kPictureTop, kPictureSize, kPictureSize);
    // The loaded path is cached in the tbPicture property, so a file is read again only when it
    // changes; a failed load clears the property, so the next Sync tries again.
    if (pic->property("tbPicture").toString() != QString::fromStdString(file->string())) {
      pic->setProperty("tbPicture", QString::fromStdString(file->string()));
      if (!ShowPicture(pic, file)) pic->setProperty("tbPicture", QString());
    }
    // One failed picture turns all false. Example: three winners, the second file cannot be read,
    // so all becomes false and the second loop hides all five slots.
    all = all && !pic->property("tbPicture").toString().isEmpty();
  }
  for (std::size_t k = 0; k < pictures_.size(); ++k) pictures_[k]->setVisible(all && v.pictures[k].has_value());

  // A paused line timer and a finished playback run no timer.
  if (m.Timer() == HighlightsTimer::None || m.Interval() <= 0) timer_.stop();
  else timer_.start(m.Interval());
}

void HighlightsScreen::TimerFired() {
  // Stopped first so that no tick arrives while the model works; Sync or ToResults decides whether
  // it runs again.
  timer_.stop();
  // The reveal's last step writes the next match's segment and finish: the busy pointer shows.
  const bool busy = Model(ctx_).Timer() == HighlightsTimer::Reveal;
  // The override cursor is set and restored in pairs, only around the reveal step.
  if (busy) QApplication::setOverrideCursor(Qt::WaitCursor);
  const HighlightsNext next = Model(ctx_).Tick(ctx_.game, ctx_.rng, ctx_.folder);
  if (busy) QApplication::restoreOverrideCursor();
  if (next == HighlightsNext::Results) {
    ToResults();
    return;
  }
  Sync();
}

void HighlightsScreen::SkipClicked() {
  // No line plays behind the question.
  timer_.stop();
  // Skip is given the prompter and may ask first; an answer that does not lead to the results
  // resumes playback through Sync.
  if (Model(ctx_).Skip(ctx_.prompter) == HighlightsNext::Results) {
    ToResults();
    return;
  }
  Sync();
}

void HighlightsScreen::ToResults() {
  // Stopped both before and after the final Sync, because Sync may restart it from the model's
  // state before the results screen opens.
  timer_.stop();
  Sync();
  timer_.stop();
  OpenShowResults(ctx_, screens_);
}

}  // namespace tb
