#include "ui/style/styler.h"

#include <QAbstractItemView>
#include <QGraphicsEffect>
#include <QHash>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QStyle>
#include <cmath>
#include <map>

#include "data/maindata.h"
#include "session/screen_pictures.h"
#include "ui/app/screen_manager.h"

namespace tb {

QColor RoleColour(const ColourRoles& roles, ColourRole role) {
  return QColor::fromRgb(static_cast<QRgb>(roles.Rgb(role)));
}

namespace {

void Repolish(QWidget* w) {
  w->style()->unpolish(w);
  w->style()->polish(w);
  w->update();
}

void SetFlag(QWidget* w, const char* property, bool on) {
  if (w->property(property).toBool() == on) return;
  w->setProperty(property, on);
  Repolish(w);
}

QString Q(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

// Pictures are loaded once per styling pass; a file that does not load counts as missing.
class PictureCache {
 public:
  bool Load(const fs::path& path) {
    if (pictures_.count(path)) return !pictures_[path].isNull();
    QPixmap pic;
    pic.load(QString::fromStdU16String(path.u16string()));
    pictures_[path] = pic;
    return !pic.isNull();
  }
  QPixmap Get(const std::optional<fs::path>& path) {
    if (!path || !Load(*path)) return {};
    return pictures_[*path];
  }
  PictureUsable Usable() {
    return [this](const fs::path& p) { return PictureFileExists(p) && Load(p); };
  }
 private:
  std::map<fs::path, QPixmap> pictures_;
};

// Text over a picture draws a one-pixel halo round its letters, in black or white, whichever
// stands farther from the text's colour: a picture is the same in every scheme, and no one
// picture sets off white text and the blue of "TB White" or the black of "Turnbrawl 1.0" alike.
class TextHalo : public QGraphicsEffect {
 public:
  TextHalo(QColor colour, QObject* parent) : QGraphicsEffect(parent), colour_(colour) {}
  QColor Colour() const { return colour_; }

 protected:
  QRectF boundingRectFor(const QRectF& rect) const override { return rect.adjusted(-1, -1, 1, 1); }
  void draw(QPainter* painter) override {
    QPoint at;
    const QPixmap source = sourcePixmap(Qt::DeviceCoordinates, &at, PadToEffectiveBoundingRect);
    if (source.isNull()) return;
    QPixmap halo(source.size());
    halo.setDevicePixelRatio(source.devicePixelRatio());
    halo.fill(Qt::transparent);
    {
      QPainter p(&halo);
      p.drawPixmap(0, 0, source);
      p.setCompositionMode(QPainter::CompositionMode_SourceIn);
      p.fillRect(halo.rect(), colour_);
    }
    painter->save();
    painter->setWorldTransform(QTransform());
    for (int dx = -1; dx <= 1; ++dx)
      for (int dy = -1; dy <= 1; ++dy)
        if (dx || dy) painter->drawPixmap(at + QPoint(dx, dy), halo);
    painter->drawPixmap(at, source);
    painter->restore();
  }

 private:
  QColor colour_;
};

QColor HaloFor(QColor text) {
  auto linear = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
  const double luminance =
      0.2126 * linear(text.redF()) + 0.7152 * linear(text.greenF()) + 0.0722 * linear(text.blueF());
  // The luminance at which black and white stand equally far off.
  return luminance > 0.179 ? QColor(Qt::black) : QColor(Qt::white);
}

void SetHalo(QWidget* label, bool overPicture, QColor text) {
  auto* halo = dynamic_cast<TextHalo*>(label->graphicsEffect());
  if (!overPicture) {
    if (halo) label->setGraphicsEffect(nullptr);
    return;
  }
  if (!halo || halo->Colour() != HaloFor(text)) label->setGraphicsEffect(new TextHalo(HaloFor(text), label));
}

// Labels with a text colour but no background of their own stand on the screen's picture when
// it has one; on the plain screen colour they keep the scheme's look.
void SetTextHalos(QWidget* screen, bool overPicture, const ColourRoles& roles) {
  for (QLabel* label : screen->findChildren<QLabel*>()) {
    const StyleClass* c = FindStyleClass(label->property(kStyleProperty).toString().toStdString());
    const ColourRole* fore = c ? c->RoleOf(Paint::Fore) : nullptr;
    if (!fore || c->RoleOf(Paint::Back) || !label->pixmap().isNull()) continue;
    SetHalo(label, overPicture, RoleColour(roles, *fore));
  }
}

// The heading picture lies under the screen's title label; without a picture the label is an
// opaque bar in the heading colours. Pictures larger than the heading are cut to it.
void SetScreenHeading(Screen* screen, const ScreenPictureSlots& slot, const QPixmap& picture,
                      const ColourRoles& roles) {
  QLabel* frame = screen->HeadingPicture();
  if (!frame || slot.headingLabel.empty()) return;
  QWidget* label = screen->findChild<QWidget*>(Q(slot.headingLabel));
  if (!label) {
    frame->clear();
    frame->hide();
    return;
  }
  const bool present = !picture.isNull();
  frame->setGeometry(label->geometry());
  frame->setScaledContents(slot.stretchHeading);
  frame->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  if (present) frame->setPixmap(picture);
  else frame->clear();
  // Screens that hide their heading hide the label and the picture together.
  frame->setVisible(present && label->isVisibleTo(screen));
  frame->stackUnder(label);
  SetTransparent(label, present);
  SetHalo(label, present, RoleColour(roles, ColourRole::HeaderTextCol));
}

template <typename Fn>
void ForEachScreen(ScreenManager& screens, Fn fn) {
  for (const ScreenPictureSlots& slot : ScreenPictureTable()) {
    const QString id = Q(slot.screen);
    if (screens.IsRegistered(id)) fn(screens.Find(id), slot);
  }
}

}  // namespace

void ShadeGridRows(QTableWidget* grid, const ColourRoles& roles, int firstRowNumber) {
  for (int r = 0; r < grid->rowCount(); ++r) {
    const QColor shade = RoleColour(roles, GridRowShade(firstRowNumber + r));
    for (int c = 0; c < grid->columnCount(); ++c)
      if (QTableWidgetItem* item = grid->item(r, c)) item->setBackground(shade);
  }
}

void SetActive(QWidget* control, bool active) { SetFlag(control, kActiveProperty, active); }
bool IsActive(const QWidget* control) { return control->property(kActiveProperty).toBool(); }
void SetTransparent(QWidget* control, bool transparent) {
  SetFlag(control, kTransparentProperty, transparent);
}

StyledGridDelegate::StyledGridDelegate(const ColourRoles& roles, QObject* parent)
    : QStyledItemDelegate(parent), roles_(roles) {}

void StyledGridDelegate::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const {
  QStyledItemDelegate::initStyleOption(option, index);
  if (index.data(Qt::BackgroundRole).isValid() || !option->widget || roles_.Empty()) return;
  const StyleClass* c = FindStyleClass(option->widget->property(kStyleProperty).toString().toStdString());
  if (const ColourRole* cells = c ? c->RoleOf(Paint::Cells) : nullptr)
    option->backgroundBrush = RoleColour(roles_, *cells);
}

QStringList AssignStyles(QWidget* screen, const ScreenRoleTable& table, const ColourRoles& roles,
                         QList<QWidget*>* changed) {
  QStringList missing;
  for (const RoleRow& row : table.rows) {
    const StyleClass* cls = FindStyleClass(row.style);
    for (std::string_view name : row.controls) {
      const QString n = Q(name);
      QList<QWidget*> found;
      if (screen->objectName() == n) found.append(screen);
      else found = screen->findChildren<QWidget*>(n);
      if (found.isEmpty()) missing.append(n);
      for (QWidget* w : found) {
        if (changed && w->property(kStyleProperty).toString() != Q(row.style)) changed->append(w);
        w->setProperty(kStyleProperty, Q(row.style));
        auto* view = qobject_cast<QAbstractItemView*>(w);
        // A view keeps a delegate of its own; the default one is replaced by the cell painter.
        if (view && cls && cls->IsGrid() &&
            view->itemDelegate()->metaObject() == &QStyledItemDelegate::staticMetaObject)
          view->setItemDelegate(new StyledGridDelegate(roles, view));
      }
    }
  }
  return missing;
}

void SetColourScheme(AppContext& ctx, ScreenManager& screens) {
  ctx.roles.LookUpStored(At(ctx.game.maindata, md::ColourScheme));
  PictureCache cache;
  const QPixmap heading = cache.Get(ScreenPicturePath(
      ctx.game.maindata, ctx.folder, At(ctx.game.maindata, md::HeaderImage), cache.Usable()));
  const QString sheet = QString::fromStdString(SchemeStyleSheet(ctx.roles));
  // A new sheet restyles every control it reaches, a few hundredths of a second a screen: only
  // the screen on show takes it now, the others as they are shown. A screen already in this
  // sheet (a pack or a save in the scheme shown) restyles only the controls whose style changed.
  QList<QWidget*> changed;
  ForEachScreen(screens, [&](Screen* screen, const ScreenPictureSlots& slot) {
    QList<QWidget*>* restyled = screen->styleSheet() == sheet ? &changed : nullptr;
    if (const ScreenRoleTable* table = FindRoleTable(slot.screen)) AssignStyles(screen, *table, ctx.roles, restyled);
    else screen->setProperty(kStyleProperty, Q(style::kScreen));  // at least its own background
    SetScreenHeading(screen, slot, heading, ctx.roles);
  });
  for (QWidget* w : changed) Repolish(w);
  screens.SetStyleSheet(sheet);
}

void SetBackgroundPics(AppContext& ctx, ScreenManager& screens, bool startup) {
  PictureCache cache;
  const ScreenPictures pics = ChooseScreenPictures(ctx.game.maindata, ctx.folder, cache.Usable());
  ForEachScreen(screens, [&](Screen* screen, const ScreenPictureSlots& slot) {
    QLabel* bg = screen->BackgroundPicture();
    if (!bg) return;
    if (startup && slot.screen == screen_id::kStart) {  // keeps its title picture
      SetTextHalos(screen, !bg->pixmap().isNull(), ctx.roles);
      return;
    }
    bg->setScaledContents(false);  // drawn at its own size from the top-left corner
    bg->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    const QPixmap pic = cache.Get(pics.Background(slot.background));
    if (pic.isNull()) bg->clear();
    else bg->setPixmap(pic);
    SetTextHalos(screen, !pic.isNull(), ctx.roles);
  });
}

}  // namespace tb
