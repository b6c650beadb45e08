#pragma once
// Each screen's role table: which of its controls (by objectName) takes which colour style.
// Controls no table names keep the colours they were built with, in every scheme.
//
// Adding a screen's table: write it as a ScreenRoleTable in role_tables.cpp (or a file of its
// own returning a vector, appended in RoleTables()). The first row is the screen itself:
//   {"Form6", {{style::kScreen, {"Form6"}},
//              {style::kTitleBar, {"Label1"}},
//              {style::kButton, {"Label2", "Label3"}}, ...}}
#include <string_view>
#include <vector>

#include "ui/style/style_classes.h"

namespace tb {

struct RoleRow {
  std::string_view style;                 // a StyleClass name
  std::vector<std::string_view> controls;  // objectNames, the screen's own name for the screen
};

struct ScreenRoleTable {
  std::string_view screen;  // "Form3"
  std::vector<RoleRow> rows;
};

// Every role table written so far.
const std::vector<ScreenRoleTable>& RoleTables();
const ScreenRoleTable* FindRoleTable(std::string_view screen);

}  // namespace tb
