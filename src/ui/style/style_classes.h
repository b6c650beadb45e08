#pragma once
// The colour styles a role table can give a control: each is a fixed set of "this part of the
// control takes that colour role". The same data builds the stylesheets and checks the screens.
#include <string_view>
#include <utility>
#include <vector>

#include "session/schemes.h"

namespace tb {

// The parts of a control a style colours.
enum class Paint {
  Back,          // background (a label, box or list; a panel's fill; the screen itself)
  Fore,          // text
  Border,        // the frame of a shape, or a line
  Cells,         // grid: cells that the grid's model gives no colour of their own
  CellText,      // grid: text of those cells
  Empty,         // grid: the area that no cell covers
  Fixed,         // grid: the header row and column
  FixedText,     // grid: their text
  Selected,      // grid: selected cells
  SelectedText,  // grid: their text
  FixedLines,    // grid: the lines between header cells
};

struct StyleClass {
  std::string_view name;  // the value of a widget's tbStyle property
  std::vector<std::pair<Paint, ColourRole>> paints;
  bool IsGrid() const;
  // The role of that part, or nullptr when the style leaves it alone.
  const ColourRole* RoleOf(Paint paint) const;
};

// Every style. Names: the eight styles of the role tables ("ButtonStyle" ...), "Screen" for a
// screen's own background, and a few named combinations used by single controls.
const std::vector<StyleClass>& StyleClasses();
const StyleClass* FindStyleClass(std::string_view name);

// The style names, for use in the role tables.
namespace style {
inline constexpr std::string_view kScreen = "Screen";
inline constexpr std::string_view kButton = "ButtonStyle";
inline constexpr std::string_view kField = "FieldStyle";
inline constexpr std::string_view kText = "TextStyle";
inline constexpr std::string_view kHeading = "HeadingStyle";
inline constexpr std::string_view kTitleBar = "TitleBarStyle";
inline constexpr std::string_view kPanel = "PanelStyle";
inline constexpr std::string_view kGrid = "GridStyle";
inline constexpr std::string_view kPlainGrid = "PlainGridStyle";
// PlainGridStyle with the lines between the header cells in BGCol1.
inline constexpr std::string_view kPlainGridLines = "PlainGridLinesStyle";
// GridStyle whose selected cells keep TextCol2.
inline constexpr std::string_view kGridSelText2 = "GridSelText2Style";
inline constexpr std::string_view kText1Only = "Text1Only";      // ForeColor := TextCol1
inline constexpr std::string_view kText2Only = "Text2Only";      // ForeColor := TextCol2
inline constexpr std::string_view kBG1Only = "BG1Only";          // BackColor (or FillColor) := BGCol1
inline constexpr std::string_view kBG2Only = "BG2Only";          // BackColor := BGCol2
inline constexpr std::string_view kHighlightBorder = "HighlightBorder";  // BorderColor := HighlightCol
inline constexpr std::string_view kHeadingBorder = "HeadingBorder";      // BorderColor := BasicHeadingCol
inline constexpr std::string_view kCaption = "CaptionStyle";     // BGCol1 behind BasicHeadingCol
inline constexpr std::string_view kHighlightBar = "HighlightBarStyle";  // HighlightCol behind TextCol1
// A day button of the home screen: TextCol1 on BGCol1, HighlightCol while it is the active one.
inline constexpr std::string_view kDayButton = "DayButtonStyle";
}  // namespace style

}  // namespace tb
