#pragma once
// The home screen's state as the rules see it: the status values, the day buttons, today's show
// panel, the next Big Show box, the inbox count, unsaved changes and leaving the game. The
// screen only shows what these return.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "data/game.h"
#include "data/picture_files.h"
#include "data/ports.h"

namespace tb {

// The status labels: date, balance (thousands separators; the "$" is its own label),
// rating and momentum followed by "%".
struct HomeStatus {
  std::string date, balance, rating, momentum;
};
HomeStatus HomeStatusOf(const Game& g);

// Messages with a sender whose status is exactly "Unread".
int UnreadCount(const List& newslist);
// The inbox button's caption: "3 Unread".
std::string UnreadCaption(const List& newslist);

// The question of "Exit Game" (and of the window's close box when changes are unsaved).
std::string ExitQuestion(const Game& g);
inline constexpr char kUnsavedQuitQuestion[] =
    "You have unsaved changes, are you sure you want to quit and lose the changes?";
// Deletes the running game's temporary files (results history, saved search); missing files
// and files that cannot be removed are passed over.
void DeleteTempFiles(const GameFolder& folder);

// Which day button the player may use today: "Next Day" while the day may advance
// (CanAdvanceDay), else "Go To Show(s)" with the caption kept in maindata.DayButtonCaption; the
// highlight colour follows from it. Only the active button is ever enabled.
struct DayButtons {
  bool nextDayActive = true;
  std::string goToShowCaption = "Go To Show";  // "Go To Show" or "Go To Shows"
};
DayButtons DayButtonsOf(const Game& g);

// Today's show panel: the text view (heading and show names, CR LF between lines) or, when
// `logo` is set, the logo view under the heading "Today's Show".
struct TodayPanel {
  std::string text;
  std::optional<std::filesystem::path> logo;
};
// The panel as the day state stands (maindata 245..250), as when a game is loaded.
TodayPanel TodayPanelOf(const Game& g, const GameFolder& folder);
// The logo of today's weekly show: the last of the player's weekly slots named `show` whose
// weekday begins `date`. nullopt (text view) when a matching slot has no usable logo; `noMatch`
// is set when no slot matches at all.
std::optional<std::filesystem::path> WeeklyShowLogo(const Game& g, const GameFolder& folder, std::string_view show,
                                                    std::string_view date, bool* noMatch = nullptr);

// The next Big Show box beside the panel.
struct BigShowBox {
  std::string heading;  // the date, or "Next Big Show Scheduled"
  std::string name;     // the show's name, or "None Booked"
  std::optional<std::filesystem::path> logo;
};
BigShowBox BigShowBoxOf(const Game& g, const GameFolder& folder);

// The player's promotion logo, when it has one that exists.
std::optional<std::filesystem::path> PromotionLogoOf(const Game& g, const GameFolder& folder);

}  // namespace tb
