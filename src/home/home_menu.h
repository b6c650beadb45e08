#pragma once
// The home screen's menu: five headers whose columns open on hover, a help line, highlighted
// items. Pure state; the screen draws it and forwards hovers and clicks.
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/game.h"
#include "data/ports.h"

namespace tb {

enum class MenuColumn { Wrestlers, Titles, Shows, Feuds, Other };
inline constexpr std::size_t kMenuColumns = 5;

struct MenuHeader {
  const char* control;
  const char* caption;
  const char* help;
};
struct MenuItem {
  const char* control;  // the item's objectName
  MenuColumn column;
  const char* caption;  // "" where the caption is set from the game
  const char* help;     // "" where the help line is built from the game
};

const std::array<MenuHeader, kMenuColumns>& MenuHeaders();
const std::vector<MenuItem>& MenuItems();
// Index of the item with that control name, or -1.
int MenuItemIndex(std::string_view control);

inline constexpr char kMenuRestingHelp[] = "Choose an option below to view or change information";

// Captions and help lines that follow the game.
std::string MenuItemCaption(const MenuItem& item, const Game& g);
std::string MenuItemHelp(const MenuItem& item, const Game& g);
// "TV Ratings" before 2014, "Viewers" from then on.
std::string ViewersCaption(const Game& g);
bool BeforeViewers(const Game& g);

class HomeMenu {
 public:
  HomeMenu() { Reset(); }
  void Reset();

  const std::string& Help() const { return help_; }
  bool IsOpen(MenuColumn c) const { return open_[Index(c)]; }
  // The highlighted item of a column (index into MenuItems()), or -1.
  int Highlighted(MenuColumn c) const { return highlight_[Index(c)]; }

  void HoverHeader(MenuColumn c);
  void HoverItem(int item, const Game& g);
  // The pointer over the bare background: resting help line, every column closed.
  void HoverBackground();
  // The pointer left a header or an item (for another control or out of the window): the help
  // line rests; open columns and the highlight stay.
  void LeaveMenu();
  // "Wrestlers" and "Titles" close their own column when clicked; the others do nothing.
  void ClickHeader(MenuColumn c);
  // An item was clicked: its column closes whatever the click then does.
  void CloseColumnOf(int item);
  // A panel opened over the home screen: every item hidden.
  void CloseAll();

 private:
  static std::size_t Index(MenuColumn c) { return static_cast<std::size_t>(c); }
  std::array<bool, kMenuColumns> open_{};
  std::array<int, kMenuColumns> highlight_{};
  std::string help_;
};

// Refusals of menu items, in the game's own words; nullopt when the screen may open.
std::optional<std::string> HistoryRefusal(const GameFolder& folder);
std::optional<std::string> FeudsRefusal(const Game& g);

}  // namespace tb
