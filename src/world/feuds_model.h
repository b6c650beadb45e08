#pragma once
// The feuds screen: the listed feuds (five to a page, two pages), heat bars and pictures, and its
// three panels: starting a feud, a feud's details, and the review of an ended feud.
#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "data/game.h"
#include "data/ports.h"
#include "world/feud.h"

namespace tb {

enum class FeudPanel { List, Start, Details, Review };
// Where "HOME" / "Back To Booking" leads.
enum class FeudsReturn { Home, Booking };
// The bar picture: red at full heat, dark blue once cold, else the warm shading.
enum class FeudBar { Hot, Cold, Warm };

// One listed feud, in slot order: its type ("Singles", or "Tag Team" for any other type), display
// name, heat and state as stored, and four picture entries (a file, "" when the wrestler has none,
// "-" for the unused places of a singles feud).
struct ListedFeud {
  std::string type, name, heat, state;
  std::array<std::string, 4> pictures;
};

inline constexpr int kFeudRows = 5;
inline constexpr int kFeudBarTwips = 10125;

struct FeudsModel {
  std::vector<ListedFeud> feuds;
  int ownWorkers = 0;
  int page = 1;
  FeudsReturn returnTo = FeudsReturn::Home;
  FeudPanel panel = FeudPanel::List;
  bool bookingHelp = false;  // the opening help text of a visit from the booking screen
  // The new-feud panel.
  FeudChoice choice;
  std::vector<std::string> pickList;  // sorted
  // The details and review panels: the listed feud shown, and the panel's text.
  std::size_t shownFeud = 0;
  std::string panelText;
};

// Rebuilds the list from the slots; a page 2 left with five feuds or fewer turns back to page 1.
void showfeuds(FeudsModel& model, const Game& g, const GameFolder& folder);
// The openers: page 1, the list, and where the return button leads.
void OpenFeuds(FeudsModel& model, const Game& g, const GameFolder& folder, FeudsReturn returnTo);
void TurnFeudsPage(FeudsModel& model, const Game& g, const GameFolder& folder);

struct FeudRowView {
  bool shown = false;
  std::string heading;
  int barTwips = 0;
  FeudBar bar = FeudBar::Warm;
  std::array<bool, 4> picShown{};  // A, B, C, D
  std::array<std::optional<std::filesystem::path>, 4> pictures;
};

struct FeudsView {
  std::array<FeudRowView, kFeudRows> rows;
  std::string pageLabel, help, pageCaption, backCaption;
  bool pageEnabled = false, addEnabled = false;
};
FeudsView FeudsListView(const FeudsModel& model, const Game& g, const GameFolder& folder);
std::string FeudsBackCaption(FeudsReturn r);

// The new-feud panel: "Singles", "Male" and no picks.
void OpenFeudStart(FeudsModel& model, const Game& g);
// A change of either drop-down list: the picks are cleared and the pick list filled again.
void ChangeFeudKind(FeudsModel& model, const Game& g, bool tagTeam, const std::string& gender);
// Takes the name as the next pick; false (nothing changes) when it is not offered or the picks
// are complete.
bool PickFeudWrestler(FeudsModel& model, const std::string& name);
bool FeudPickListEnabled(const FeudsModel& model);
// The rows the pick list shows: the names still offered and, in their places, the names already
// picked, marked so, so that a pick never moves the names under the player's mouse.
struct FeudPickRow {
  std::string name;
  bool picked = false;
};
std::vector<FeudPickRow> FeudPickRows(const FeudsModel& model);
// The text beside the pick list: an instruction, then the choice so far.
std::string FeudPickCaption(const FeudsModel& model);
// Confirm: starts the feud and goes back to the list; false when the picks are incomplete.
bool ConfirmFeudStart(FeudsModel& model, Game& g, const GameFolder& folder);

// A click on the heading of row 1..5 of the current page; false for a row without a feud.
bool OpenFeudDetails(FeudsModel& model, const Game& g, int row);
// The details text of a listed feud: the name, then a block per matching slot.
std::string FeudDetailsText(const Game& g, const std::string& type, const std::string& displayName);
// "End Feud" after the player's Yes: the review panel for a tracked feud, else back to the list.
bool EndShownFeud(FeudsModel& model, Game& g, const GameFolder& folder, Prompter& prompter);
// "Cancel" / "Back": the new-feud panel asks first; false when the player keeps it open.
bool CloseFeudPanel(FeudsModel& model, const Game& g, const GameFolder& folder, Prompter& prompter);

}  // namespace tb
