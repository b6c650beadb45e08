#include "ui/style/stylesheet.h"

#include <cstdio>

namespace tb {

namespace {

// Controls whose style gives no text colour keep the platform's grey when disabled.
constexpr RgbColour kDisabledText = 0x808080;

std::string Hex(RgbColour rgb) {
  char buf[8];
  std::snprintf(buf, sizeof buf, "#%06x", static_cast<unsigned>(rgb & 0xFFFFFFu));
  return buf;
}

// Halfway between a control's text and its background, channel by channel.
RgbColour Midway(RgbColour text, RgbColour back) {
  RgbColour mixed = 0;
  for (int shift : {0, 8, 16}) {
    const unsigned t = (text >> shift) & 0xFFu, b = (back >> shift) & 0xFFu;
    mixed |= ((t + b + 1) / 2) << shift;
  }
  return mixed;
}

}  // namespace

std::string RoleHex(const ColourRoles& roles, ColourRole role) { return Hex(roles.Rgb(role)); }

RgbColour DisabledTextColour(const ColourRoles& roles, const StyleClass& c, bool active) {
  const ColourRole* fore = c.RoleOf(Paint::Fore);
  if (!fore) return kDisabledText;
  const ColourRole* back = c.RoleOf(Paint::Back);
  const ColourRole under = active && back ? ColourRole::HighlightCol : back ? *back : ColourRole::FormCol;
  return Midway(roles.Rgb(*fore), roles.Rgb(under));
}

namespace {

// The grid lines between header cells where a style does not set them: the grid's own black.
constexpr char kDefaultFixedLines[] = "#000000";

std::string Selector(const StyleClass& c, std::string_view widget = "*") {
  return std::string(widget) + "[" + kStyleProperty + "=\"" + std::string(c.name) + "\"]";
}

std::string Colour(const ColourRoles& roles, const StyleClass& c, Paint p) {
  const ColourRole* role = c.RoleOf(p);
  return role ? RoleHex(roles, *role) : std::string();
}

void PlainRules(std::string& css, const ColourRoles& roles, const StyleClass& c) {
  const std::string back = Colour(roles, c, Paint::Back);
  const std::string fore = Colour(roles, c, Paint::Fore);
  const std::string border = Colour(roles, c, Paint::Border);
  const std::string sel = Selector(c);
  css += sel + " {";
  if (!back.empty()) css += " background-color: " + back + ";";
  if (!fore.empty()) css += " color: " + fore + ";";
  if (!border.empty()) css += " border: 1px solid " + border + ";";
  css += " }\n";
  // A control that cannot be used draws its text fainter than the same control in use, yet never
  // gone, whatever the scheme's colours (a fixed grey vanished on grey screens and outshone dark
  // text on black).
  css += sel + ":disabled { color: " + Hex(DisabledTextColour(roles, c)) + "; }\n";
  if (c.RoleOf(Paint::Fore) && c.RoleOf(Paint::Back))
    css += sel + "[" + kActiveProperty + "=\"true\"]:disabled { color: " + Hex(DisabledTextColour(roles, c, true)) +
           "; }\n";
  // A coloured drop-down box is drawn flat, framed in its text colour, and its list shows in
  // the same colours.
  if (!back.empty() || !fore.empty()) {
    if (!back.empty())
      css += Selector(c, "QComboBox") + " { border: 1px solid " + (fore.empty() ? back : fore) +
             "; padding-left: 3px; }\n";
    css += Selector(c, "QComboBox") + " QAbstractItemView {";
    if (!back.empty()) css += " background-color: " + back + ";";
    if (!fore.empty()) css += " color: " + fore + ";";
    css += " }\n";
  }
  if (!back.empty()) {
    // State, not colour: the active or chosen control shows the highlight in any scheme, and a
    // title label over a heading picture lets the picture show through.
    for (const char* state : {kActiveProperty, kHighlightedProperty})
      css += sel + "[" + state + "=\"true\"] { background-color: " +
             RoleHex(roles, ColourRole::HighlightCol) + "; }\n";
    css += sel + "[" + kTransparentProperty + "=\"true\"] { background-color: transparent; }\n";
  }
}

void GridRules(std::string& css, const ColourRoles& roles, const StyleClass& c) {
  const std::string view = Selector(c, "QAbstractItemView");
  const std::string fixed = Colour(roles, c, Paint::Fixed);
  std::string lines = Colour(roles, c, Paint::FixedLines);
  if (lines.empty()) lines = kDefaultFixedLines;
  css += view + " { background-color: " + Colour(roles, c, Paint::Empty) +
         "; color: " + Colour(roles, c, Paint::CellText) +
         "; selection-background-color: " + Colour(roles, c, Paint::Selected) +
         "; selection-color: " + Colour(roles, c, Paint::SelectedText) + "; }\n";
  css += view + " QHeaderView { background-color: " + Colour(roles, c, Paint::Empty) + "; }\n";
  css += view + " QHeaderView::section { background-color: " + fixed +
         "; color: " + Colour(roles, c, Paint::FixedText) + "; border: 1px solid " + lines + "; }\n";
  css += view + " QTableCornerButton::section { background-color: " + fixed +
         "; border: 1px solid " + lines + "; }\n";
}

}  // namespace

std::string SchemeStyleSheet(const ColourRoles& roles) {
  // Every choice list drops below its field with its entries where they were last time; the
  // platform's list laid over the field put the current entry under the pointer, so the others
  // moved with each choice and a player aiming by position picked the wrong one.
  std::string css = "QComboBox { combobox-popup: 0; }\n";
  for (const StyleClass& c : StyleClasses()) {
    if (c.IsGrid()) GridRules(css, roles, c);
    else PlainRules(css, roles, c);
  }
  return css;
}

}  // namespace tb
