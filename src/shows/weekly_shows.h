#pragma once
// The player's weekly shows: a new show in one of the four slots (its checks and its starting
// values), a show's rename, logo, brand and announce team, the production levels and the two
// interviewers, and the paid refresh of the TV presentation.
#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/promotion.h"

namespace tb {

struct Game;

// The tag of a slot's show length in the promotion's tags: "<PS1LEN=2>" for slot 1 at two hours.
std::string SlotLengthTag(std::size_t k, int hours);

// The weekdays no weekly show of the player uses, Monday first.
std::vector<std::string> FreeWeekdays(const Game& g);
// Why slot k (1..4) cannot take a new show yet, if it cannot: the slots before it must be held
// first. "" (nothing to tell) without a player's promotion or for a slot outside 1..4.
std::optional<std::string> NewShowRefusal(const Game& g, std::size_t k);
// Creates weekly show k on `weekday` with its starting values, length tag and calendar days,
// after the check; a slot already held or a weekday that is taken or no weekday is refused with
// "". Returns the refusal, nothing changed, or nullopt when the show was created.
std::optional<std::string> CreateWeeklyShow(Game& g, std::size_t k, std::string_view weekday);

// Why show k (1..4) cannot take the name typed (Windows-1252): blank, refused by the name check,
// or another show's name; "" without a player's promotion or for a slot outside 1..4.
std::optional<std::string> RenameRefusal(const Game& g, std::size_t k, std::string_view typed);
// Renames show k after the check, and with it the calendar's days, today's show when it airs
// today and the talk shows tied to it. Returns the refusal, nothing changed, or nullopt.
std::optional<std::string> RenameWeeklyShow(Game& g, std::size_t k, std::string_view typed);

// Why show k's logo cannot change: "" without a player's promotion or for a slot outside 1..4.
std::optional<std::string> ShowLogoRefusal(const Game& g, std::size_t k);
// Stores picture file `logo` as show k's logo after the check; "" stores no picture. Returns the
// refusal, nothing changed, or nullopt.
std::optional<std::string> SetShowLogo(Game& g, std::size_t k, std::string_view logo);

// Why show k's brand cannot change: "" without a player's promotion, for a slot outside 1..4,
// without a roster split or on a brand code the cycle does not know.
std::optional<std::string> BrandChangeRefusal(const Game& g, std::size_t k);
struct BrandChange {
  std::optional<std::string> refusal;
  std::string warning;  // the announcers the change leaves on another brand; "" for none
};
// Moves show k to the next brand after the check: "All" -> "Brand 1" -> "Brand 2" -> "All".
BrandChange ChangeShowBrand(Game& g, std::size_t k);

// An empty seat of an announce team.
inline constexpr char kNoAnnouncer[] = "None";
using AnnounceTeam = std::array<std::string, 4>;
// "Announce Team Rating: " figure: the named announcers' average mic skill, weighed by how many
// they are, at most 100.
int AnnounceTeamRating(const Game& g, const AnnounceTeam& team);
// The warning before storing a team without announcers; nullopt for a team with one.
std::optional<std::string> EmptyTeamWarning(const AnnounceTeam& team);
// Why show k's team cannot be stored: "" without a player's promotion or for a slot outside 1..4.
std::optional<std::string> AnnounceTeamRefusal(const Game& g, std::size_t k);
// Stores `team` as show k's announcers ("-" for an empty seat) after the check. Returns the
// refusal, nothing changed, or nullopt.
std::optional<std::string> SetAnnounceTeam(Game& g, std::size_t k, const AnnounceTeam& team);

inline constexpr int kProductionLevels = 20;
// The promotion's field of each production class, A-Shows, B-Shows, Big Shows, house shows.
inline constexpr std::size_t kProductionFields[4] = {prom::AShowProduction, prom::BShowProduction,
                                                     prom::BigShowProduction, prom::HouseShowProduction};
// Why class `row` (0..3: A-Shows, B-Shows, Big Shows, house shows) cannot be set to `level`
// (1..20): "" without a player's promotion or for no such class or level.
std::optional<std::string> ProductionLevelRefusal(const Game& g, int row, int level);
// Stores the production level of class `row` after the check. Returns the refusal, or nullopt.
std::optional<std::string> SetProductionLevel(Game& g, int row, int level);
// The production view opening: the expected levels are worked out (ExpectedProdVals), and a house
// show level never chosen ("-") takes the expected one, which it keeps as the promotion grows.
// Nothing without a player's promotion.
void StartHouseShowProduction(Game& g);

// "Level 4 - $5,000 Per Show".
std::string ProductionLevelEntry(int level);
// The board's verdict on the production levels as they stand, asked when the player leaves the
// shows screen: refused when five per cent of the balance cannot carry one show at the highest
// level chosen (level 1 always passes). nullopt without a player's promotion.
std::optional<std::string> HomeRefusal(const Game& g);

// Why interviewer `which` (1 or 2) cannot be set: "" without a player's promotion or for no
// such interviewer.
std::optional<std::string> InterviewerRefusal(const Game& g, int which);
// Stores worker `name` as interviewer `which` after the check; "" for none. A pick that names no
// roster worker (nullopt) keeps the field, but counts as a change like any pick. Returns the
// refusal, or nullopt.
std::optional<std::string> SetInterviewer(Game& g, int which, std::optional<std::string_view> name);

// The three refresh packages' prices at the player's level "2".."6"; none at any other level.
std::optional<std::array<long long, 3>> RefreshPrices(const Game& g);
// Why package 0..2 cannot be bought: "" at a level without packages or for no such package, the
// game's warning when the balance is below the price; nullopt when it can.
std::optional<std::string> RefreshRefusal(const Game& g, int package);
// Buys package 0..2 after the check: pays for it and records the order (its month and year, the
// package, the days until it is ready: two weeks a step). Returns the refusal, or nullopt.
std::optional<std::string> RefreshPresentation(Game& g, int package);

}  // namespace tb
