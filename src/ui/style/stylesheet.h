#pragma once
// The stylesheet of a colour scheme: one rule per style class, selecting widgets by their
// tbStyle property, and one for every choice list (it opens below its field). Grid cells are not
// coloured here (no ::item rules): their colours come from the grid's model, and cells without
// one from the grid delegate.
#include <string>

#include "session/schemes.h"
#include "ui/style/style_classes.h"

namespace tb {

// Dynamic properties the stylesheet selects on.
inline constexpr char kStyleProperty[] = "tbStyle";           // the style class name
inline constexpr char kActiveProperty[] = "active";           // true: the active/chosen button
inline constexpr char kHighlightedProperty[] = "highlighted";  // true: the menu item under the pointer
inline constexpr char kTransparentProperty[] = "tbTransparent";  // true: no background drawn

// "#rrggbb" of a role.
std::string RoleHex(const ColourRoles& roles, ColourRole role);
std::string SchemeStyleSheet(const ColourRoles& roles);
// The text colour of a control of style `c` that cannot be used: halfway between its text and
// what it stands on (its background, the screen's colour, or the highlight when `active`).
RgbColour DisabledTextColour(const ColourRoles& roles, const StyleClass& c, bool active = false);

}  // namespace tb
