/*
 * Holds the fixed table of colour styles and answers lookups into it. StyleClasses() builds every
 * style once as a function-local static. FindStyleClass() finds a style by the name stored in a
 * role row, and RoleOf() and IsGrid() then read that style's part-to-role pairs.
 */
#include "ui/style/style_classes.h"

namespace tb {

// True only for the four grid styles, the only ones with a Cells pair. kCaption, for instance, has
// none and returns false.
bool StyleClass::IsGrid() const { return RoleOf(Paint::Cells) != nullptr; }

// Returns the first pair for that part, pointing into the static table, so the pointer stays valid
// for the run.
const ColourRole* StyleClass::RoleOf(Paint paint) const {
  for (const auto& [p, role] : paints)
    if (p == paint) return &role;
  return nullptr;
}

const std::vector<StyleClass>& StyleClasses() {
  using P = Paint;
  using R = ColourRole;
  // kDayButton's pairs are the same as kButton's. kGridSelText2 differs from kGrid only in
  // SelectedText. The plain grid styles use BGCol1 cells with TextCol1, and kPlainGridLines adds a
  // FixedLines pair.
  static const std::vector<StyleClass> kClasses{
      {style::kScreen, {{P::Back, R::FormCol}}},
      {style::kButton, {{P::Back, R::BGCol1}, {P::Fore, R::TextCol1}}},
      {style::kField, {{P::Back, R::BGCol2}, {P::Fore, R::TextCol2}}},
      {style::kText, {{P::Fore, R::BasicTextCol}}},
      {style::kHeading, {{P::Fore, R::BasicHeadingCol}}},
      {style::kTitleBar, {{P::Back, R::HeaderBGCol}, {P::Fore, R::HeaderTextCol}}},
      {style::kPanel, {{P::Back, R::BGBoxCol}}},
      {style::kGrid,
       {{P::Cells, R::BGCol2}, {P::Empty, R::BGCol1}, {P::Fixed, R::BGCol1},
        {P::Selected, R::HighlightCol}, {P::CellText, R::TextCol2}, {P::FixedText, R::TextCol1},
        {P::SelectedText, R::TextCol1}}},
      {style::kPlainGrid,
       {{P::Cells, R::BGCol1}, {P::Empty, R::BGCol1}, {P::Fixed, R::BGCol1},
        {P::Selected, R::HighlightCol}, {P::CellText, R::TextCol1}, {P::FixedText, R::TextCol1},
        {P::SelectedText, R::TextCol1}}},
      {style::kPlainGridLines,
       {{P::Cells, R::BGCol1}, {P::Empty, R::BGCol1}, {P::Fixed, R::BGCol1},
        {P::Selected, R::HighlightCol}, {P::CellText, R::TextCol1}, {P::FixedText, R::TextCol1},
        {P::SelectedText, R::TextCol1}, {P::FixedLines, R::BGCol1}}},
      {style::kGridSelText2,
       {{P::Cells, R::BGCol2}, {P::Empty, R::BGCol1}, {P::Fixed, R::BGCol1},
        {P::Selected, R::HighlightCol}, {P::CellText, R::TextCol2}, {P::FixedText, R::TextCol1},
        {P::SelectedText, R::TextCol2}}},
      {style::kText1Only, {{P::Fore, R::TextCol1}}},
      {style::kText2Only, {{P::Fore, R::TextCol2}}},
      {style::kBG1Only, {{P::Back, R::BGCol1}}},
      {style::kBG2Only, {{P::Back, R::BGCol2}}},
      {style::kHighlightBorder, {{P::Border, R::HighlightCol}}},
      {style::kHeadingBorder, {{P::Border, R::BasicHeadingCol}}},
      {style::kCaption, {{P::Back, R::BGCol1}, {P::Fore, R::BasicHeadingCol}}},
      {style::kHighlightBar, {{P::Back, R::HighlightCol}, {P::Fore, R::TextCol1}}},
      {style::kDayButton, {{P::Back, R::BGCol1}, {P::Fore, R::TextCol1}}},
  };
  return kClasses;
}

// An exact name match; any name not in the table gives nullptr.
const StyleClass* FindStyleClass(std::string_view name) {
  for (const auto& c : StyleClasses())
    if (c.name == name) return &c;
  return nullptr;
}

}  // namespace tb
