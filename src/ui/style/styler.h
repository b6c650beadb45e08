#pragma once
// Applying a colour scheme to the screens, and the heading and background pictures.
//
//   SetColourScheme(ctx, screens);        // after maindata was replaced or options confirmed
//   SetBackgroundPics(ctx, screens);      // always right after SetColourScheme
//   SetActive(button, true);              // the active / chosen button shows HighlightCol
//   RoleColour(ctx.roles, ColourRole::GridShade1)   // a grid row shade, for a model
#include <QColor>
#include <QStringList>
#include <QStyledItemDelegate>
#include <QTableWidget>

#include "session/schemes.h"
#include "ui/app/app_context.h"
#include "ui/style/role_tables.h"
#include "ui/style/stylesheet.h"

namespace tb {

class Screen;
class ScreenManager;

QColor RoleColour(const ColourRoles& roles, ColourRole role);

// Marks a control as the active, hovered or chosen one: it shows HighlightCol behind its text
// in every scheme, and keeps it when a scheme is applied. Unmarked, it shows its style again.
void SetActive(QWidget* control, bool active);
bool IsActive(const QWidget* control);
// A label's BackStyle: transparent shows only its text (and border).
void SetTransparent(QWidget* control, bool transparent);

// Stripes a filled grid's rows with GridShade1 and GridShade2 (GridRowShade); `firstRowNumber`
// is the number of the grid's first data row, 1 when the grid counts its heading as row 0.
void ShadeGridRows(QTableWidget* grid, const ColourRoles& roles, int firstRowNumber);

// Gives every control that the table names its tbStyle (the screen's own row names the screen),
// and grids their cell painter. Returns the names found nowhere on the screen; `changed`, when
// given, collects the controls whose style this changed.
QStringList AssignStyles(QWidget* screen, const ScreenRoleTable& table, const ColourRoles& roles,
                         QList<QWidget*>* changed = nullptr);

// Looks up maindata.ColourScheme (an unknown name gives the default scheme), sets the screen
// headings and every screen's styles, and paints the screen on show in the scheme's sheet; every
// other screen takes the sheet when it is next shown (ScreenManager::BringStyleUpToDate).
void SetColourScheme(AppContext& ctx, ScreenManager& screens);
// Sets the two background pictures on every screen; during start-up the start screen keeps the
// picture it shows.
void SetBackgroundPics(AppContext& ctx, ScreenManager& screens, bool startup = false);

// Paints grid cells that the model gives no background with the style's cell colour. A screen
// with a delegate of its own derives it from this one.
class StyledGridDelegate : public QStyledItemDelegate {
  Q_OBJECT
 public:
  StyledGridDelegate(const ColourRoles& roles, QObject* parent);
 protected:
  void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;
 private:
  const ColourRoles& roles_;
};

}  // namespace tb
