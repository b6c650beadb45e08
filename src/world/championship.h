#pragma once
// The championship record (20 entries per title in Game::Championships) and the minimum draws
// that follow from a promotion's level and a title's card level.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/championship.h"
#include "data/text.h"

namespace tb {

struct Game;
class Prompter;

// The minimum draw of a card level ("U", "M", "LM", "L") in a promotion of `level` ("1".."6");
// nullopt for a level or card level outside the table.
std::optional<int> TitleMinDraw(std::string_view level, std::string_view cardLevel);
// The upper-card threshold of a promotion level ("50" .. "90"); nullopt outside "1".."6".
std::optional<int> PromotionMinDraw(std::string_view level);

// Recomputes every promotion's MinDraw from its level and every title's MinDraw from its
// promotion's level and card level. A promotion whose level is outside "1".."6" keeps its values,
// and so do its titles; a title of a promotion that is not in the table is untouched.
void UpdateTitleMinDraws(Game& g);

// The base of the title that the champions screen shows as (promotion, form of address); the
// last match counts. nullopt when none does.
std::optional<std::size_t> FindShownTitle(const List& titles, std::string_view promotion, std::string_view championTitle);
// True when the record at `base` is the interim copy of the title called `parent` (plain text,
// so a name holding pattern characters means only itself).
bool IsInterimOf(const List& titles, std::size_t base, std::string_view parent);

// --- The player's actions on a title of the promotion shown (check, then change) ---------
// "Vacate": refuses a vacant title, asks, then writes "Title Vacated", vacates the player's
// title of that name and counts one unsaved change. True when the title changed.
bool VacateTitleAction(Game& g, Prompter& prompter, std::string_view promotion, std::string_view championTitle);
// "Retire" is possible unless the title has or is an interim copy.
bool CanRetire(const List& titles, std::size_t base);
// "Retire": asks, closes the reign, removes the record and writes "Title Retired".
bool RetireTitleAction(Game& g, Prompter& prompter, std::string_view promotion, std::string_view championTitle);

// The interim form of a name: the promotion key K, " Interim " and the rest when the name starts
// with K and a blank in any letter case; otherwise "Interim " and the name.
std::string InterimName(std::string_view name, std::string_view key);
// "Create Interim Title" for the player's title called `parent`: refused with the editor's
// duplicate warnings when the built name or form of address is taken; asks; then marks the
// parent "<HASINT>" and appends the vacant copy. No unsaved change is counted.
bool CreateInterimTitle(Game& g, Prompter& prompter, std::string_view parent);

// --- Adding and editing titles ------------------------------------------------------------
// The editor's warnings, in order; empty when the name and form of address are accepted.
// `edited`: the base of the record being edited, which is not compared with itself.
std::vector<std::string> CheckChampionshipNames(const List& titles, std::string_view name, std::string_view address,
                                                std::optional<std::size_t> edited = std::nullopt);
// The choices of the add and edit screens, as the lists' entry texts.
struct ChampionshipChoices {
  std::string name, address;
  std::string brand = "Both Brands";
  std::string type = "Singles";
  std::string level = "Mid Card";
  std::string gender = "All", weight = "All", hardcore = "No";
  std::string belt = "Default";
};
// The brand code of a brand choice in the promotion at `promotionBase`; "All" when it has no
// split (its list then offers "Both Brands" alone). Equal brand names give "Brand 2".
std::string BrandCodeFor(const Game& g, std::optional<std::size_t> promotionBase, std::string_view choice);
// "Upper Card" "U", "Mid Card" "M", "Lower Mid Card" "LM", anything else "L".
std::string CardLevelFor(std::string_view choice);
// Appends the new vacant title of `promotion` and its "Created" (or "Reinstated") line.
void CreateChampionship(Game& g, std::string_view promotion, const ChampionshipChoices& c);
// Renames, rebrands, re-levels and re-pictures the title at `base`; a rename moves every history
// line and the interim copy's link to the new name.
void EditChampionship(Game& g, std::size_t base, const ChampionshipChoices& c);

}  // namespace tb
