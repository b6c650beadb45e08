#pragma once
// The weekly shows screen: the four weekly show slots and creating a show in a free one, a
// show's panel (rename, logo, brand, announce team), the production levels with the two
// interviewers, the presentation refresh, the weekly rankings, and the board's funds check on
// the way home. One view shows at a time; every click is an operation that checks, then changes.
// A new show, the rename, logo, brand and announce team, the production levels, the interviewers
// and the refresh are the rules of shows/weekly_shows.h.
#include <array>
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/game.h"
#include "data/ports.h"
#include "shows/weekly_shows.h"

namespace tb {

enum class ShowsView { Front, DaySelector, Panel, Rename, LogoChooser, AnnounceTeam, Production, Refresh, Rankings };
enum class ShowsChart { None, Attendances, Viewership };

// The side buttons "Shows", "Production", "Weekly Rankings" and "HOME": the current view's own
// button is greyed, and an open dialog greys them all until it is answered.
struct ShowsSideButtons {
  bool shows = false, production = true, rankings = true, home = true;
};

inline constexpr char kNoImage[] = "No Image";
inline constexpr char kBackEntry[] = "- Back -";

struct WeeklyShowsModel {
  ShowsView view = ShowsView::Front;
  std::size_t slot = 0;  // the slot worked on, 1..4 (A-Show 1, A-Show 2, B-Show 1, B-Show 2)
  ShowsSideButtons side;
  std::string sideText;
  // The day selector.
  std::string dayQuestion;
  std::vector<std::string> days;
  // The logo chooser: "No Image" and the pictures; the panel's logo frame shows the default
  // logo after the chooser closed on no picture.
  std::vector<std::string> logoFiles;
  int logoSelected = 0;
  bool panelDefaultLogo = false;
  // The announce team being edited (names or "None", named ones first) and the position whose
  // list is open (0: none).
  std::array<std::string, 4> announcers{kNoAnnouncer, kNoAnnouncer, kNoAnnouncer, kNoAnnouncer};
  int openPosition = 0;
  // The interviewer whose list is open (0: none).
  int openInterviewer = 0;
  // The rankings: whether a week has been completed, and the chart shown.
  bool weekCompleted = false;
  ShowsChart chart = ShowsChart::None;
};

// ---- Front view ---------------------------------------------------------------------------------

enum class TileKind { Logo, Name, Add, Locked };
struct SlotTile {
  TileKind kind = TileKind::Locked;
  bool aShow = true;                           // the add picture: A-Show or B-Show
  std::optional<std::filesystem::path> logo;   // kind Logo
  std::string name;                            // kind Name
  std::string dayText;                         // "A-Show (Mondays)"; "" for a free slot
  bool clickable = false;
};
struct FrontView {
  std::array<SlotTile, 4> tiles;
  std::string dealLine;
};
FrontView FrontViewOf(const Game& g, const GameFolder& folder);

// The front view, with "Shows" greyed.
void DisplayShowsFrontScreen(WeeklyShowsModel& m);
// A click on slot k's tile: an occupied slot opens its panel; a free unlocked slot asks for the
// weekday once the slots before it allow it (else the game's warning); a locked one does nothing.
void ClickSlot(WeeklyShowsModel& m, const Game& g, const GameFolder& folder, Prompter& prompter, std::size_t k);
// The weekdays no weekly show uses, Monday first, then "- Back -".
std::vector<std::string> FreeDays(const Game& g);
// The day selector's choice: "- Back -" returns to the front view; a weekday creates the show
// in the slot worked on and opens its panel.
void ChooseDay(WeeklyShowsModel& m, Game& g, std::string_view day);

// ---- The show's panel ---------------------------------------------------------------------------

struct PanelView {
  std::string name, details, quality, brand, lastShow, figureHeading, figure, attendance;
  std::optional<std::filesystem::path> logo;
  bool brandEnabled = false;
};
PanelView PanelOf(const Game& g, const GameFolder& folder, std::size_t k);
// The quality word of a show quality.
std::string ShowQualityBand(double q);

void OpenShowPanel(WeeklyShowsModel& m, std::size_t k);
// "Change Brand" (roster split only): "All" -> "Brand 1" -> "Brand 2" -> "All", by the stored
// code; warns about announcers left on the other brand.
void ChangeBrand(WeeklyShowsModel& m, Game& g, Prompter& prompter);

// The small box: the rename and the logo chooser. Both grey the side buttons until answered.
void OpenRename(WeeklyShowsModel& m);
// `name` as typed (Windows-1252). Refuses a blank name and another show's name; false leaves
// the box open.
bool ConfirmRename(WeeklyShowsModel& m, Game& g, Prompter& prompter, const std::string& name);
bool OpenShowLogoChooser(WeeklyShowsModel& m, const Game& g, const GameFolder& folder, Prompter& prompter);
// The preview of a chooser entry; nullopt shows the default logo.
std::optional<std::filesystem::path> LogoPreview(const Game& g, const GameFolder& folder, std::string_view entry);
void ConfirmShowLogo(WeeklyShowsModel& m, Game& g, std::string_view entry);
// Closes the box; the logo chooser's frame shows the stored logo or the default one.
void CancelSmallBox(WeeklyShowsModel& m);

// ---- Announce team ------------------------------------------------------------------------------

// Opens the editor on the slot's stored team, compacted.
void OpenAnnounceTeam(WeeklyShowsModel& m, const Game& g);
// The pictures of the named announcers, only when every one of them has a picture.
std::vector<std::filesystem::path> AnnounceTeamPictures(const Game& g, const GameFolder& folder,
                                                        const std::array<std::string, 4>& team);
struct StaffList {
  std::vector<std::string> items;  // "None", "Cancel", then "Name (Mic: 75)" sorted by name
  int selected = 0;
};
StaffList AnnouncerCandidates(const WeeklyShowsModel& m, const Game& g, int position);
void OpenAnnouncerList(WeeklyShowsModel& m, int position);
// The pick for the open position ("Cancel" changes nothing); the team is compacted.
void ChooseAnnouncer(WeeklyShowsModel& m, const Game& g, std::string_view item);
// Stores the team ("-" for "None"; all "None" warns first) and returns to the panel.
void ConfirmAnnounceTeam(WeeklyShowsModel& m, Game& g, Prompter& prompter);
void CancelAnnounceTeam(WeeklyShowsModel& m);

// ---- Production ---------------------------------------------------------------------------------

struct ProductionView {
  std::array<int, 4> selected{};  // list entry of each class (A, B, Big, house); -1 for none
  std::array<std::string, 4> verdicts;
  std::string freshness, refreshLine, refreshCaption;
  bool refreshEnabled = false;
  std::array<std::string, 2> interviewers;
  std::array<std::optional<std::filesystem::path>, 2> pictures;  // shown only when set
};
// Builds the production view: freshness "-" becomes "70" with television, a house level "-"
// the expected one.
void OpenProduction(WeeklyShowsModel& m, Game& g);
ProductionView ProductionOf(const Game& g, const GameFolder& folder);
// The player's pick of list entry `entry` (0..19) for class `row` (0..3).
void ChooseProductionLevel(Game& g, int row, int entry);

StaffList InterviewerCandidates(const Game& g, int which);
void OpenInterviewerList(WeeklyShowsModel& m, int which);
void ChooseInterviewer(WeeklyShowsModel& m, Game& g, std::string_view item);

// ---- Presentation refresh -----------------------------------------------------------------------

// The three packages at the player's level ("Basic: $20,000 (ready in 2 weeks)"...); none
// outside levels "2" to "6".
std::vector<std::string> RefreshEntries(const Game& g);
void OpenRefresh(WeeklyShowsModel& m);
// Buys package 0..2 (shows/weekly_shows.h); a refusal is told and leaves the view open.
bool ConfirmRefresh(WeeklyShowsModel& m, Game& g, Prompter& prompter, int package);
void CancelRefresh(WeeklyShowsModel& m, Game& g);

// ---- Weekly rankings ----------------------------------------------------------------------------

inline constexpr char kNoRankingsText[] =
    "No Data Available Yet\r\n\r\nCome back once you've completed a full Monday to Sunday week.";
// The TV chart's button: "Viewership" from 2014, "TV Ratings" before.
std::string ViewershipCaption(const Game& g);
// Opens the rankings view; with a completed week it shows the chart `first` (the home menu's
// "Viewers" opens on the TV chart).
void OpenRankings(WeeklyShowsModel& m, const Game& g, Prompter& prompter, ShowsChart first = ShowsChart::Attendances);
// Shows a chart, or tells that it is empty (false).
bool ShowChart(WeeklyShowsModel& m, const Game& g, Prompter& prompter, ShowsChart chart);
struct ChartTable {
  std::string title;
  std::array<std::string, 3> headers;
  std::vector<std::array<std::string, 3>> rows;
};
ChartTable ChartOf(const Game& g, ShowsChart chart);

}  // namespace tb
