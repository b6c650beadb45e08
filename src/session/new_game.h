#pragma once
// Setting up a new game: reading the current data pack into a fresh world, or founding a new
// independent promotion first. The running game is never touched here: the set-up builds a
// separate Game that the start screen swaps in once "Confirm" has built the starting world.
#include <optional>
#include <string>
#include <string_view>

#include "data/game.h"
#include "data/ports.h"
#include "data/text.h"

namespace tb {

// One entry per promotion file of the pack, parallel, in file-name order.
struct PackPromotions {
  List FedFilenames;  // "X.fed", no folder
  List FedInitials;   // line 1
  List FedLogoFile;   // line 3, or "-" when empty or no such picture
  List FedLevels;     // line 4
  List FedIncluded;   // "Y" / "N": whether the promotion takes part
  List FedCountries;  // line 104
  std::size_t size() const { return FedFilenames.size(); }
  std::size_t IncludedCount() const;
};

// A new game between reading the pack and "Confirm".
struct NewGameSession {
  Game game;             // the world being set up
  PackPromotions feds;
  bool founding = false;  // a new independent promotion: no pack promotion becomes the player's
  // The promotion the player takes over, as chosen on the choose-promotion screen.
  std::string SelectedFedInitials, SelectedFedFile;
};

// The answers of the two question steps of a new independent promotion.
struct NewIndieAnswers {
  std::string playerName;     // the promoter, and owner of the new promotion
  std::string promotionName;  // trimmed by the question step
  std::string region;         // "USA", "UK", "Japan", "Other"
  std::string initials;
  std::string titleName;      // the main championship
  std::string championTitle;  // how its holder is called
  std::string titleGender;    // "Male", "Female", "Any"
};

// Reads the current data pack (`current.scenario`, with `current.maindata` as its template) for a
// game in which the player takes over one of its promotions. Every missing or damaged file is
// reported in turn; then nothing is returned and `current` is as it was. An empty player name
// does nothing. The pack's files are only read.
std::optional<NewGameSession> StartNewGame(const Game& current, const GameFolder& folder, Prompter& prompter,
                                           Rng& rng, std::string_view playerName);

// Why the founding refuses these initials for a promotion of the pack `scenario` (blank, a
// character other than ASCII letters, digits and blanks, a word the name check refuses, or the
// initials of a promotion of the pack); "" when it takes them.
std::string IndieInitialsRefusal(const GameFolder& folder, std::string_view scenario, const std::string& initials);

// Checks the answers (refusing blank initials, initials with anything but ASCII letters, digits
// and blanks, an incomplete championship and initials that a promotion of the pack already has), then makes the new promotion from "Data\New Indy.tb1"
// with its one championship and reads the pack as StartNewGame does. The template file is only
// read; an old layout of it is brought up to date in memory.
std::optional<NewGameSession> StartNewIndie(const Game& current, const GameFolder& folder, Prompter& prompter,
                                            Rng& rng, const NewIndieAnswers& answers);

// Whether a comma-separated promotion list ("None", "ABC" or "ABC,XYZ") names the key exactly.
bool NamesPromotion(std::string_view multiproms, std::string_view key);

// The native path of a picture named relative to the images folder (maindata.ImagesFolder),
// or nullopt when the name is empty, escapes the game folder or names no file.
std::optional<fs::path> PicturePath(const GameFolder& folder, const List& maindata, std::string_view name);

// The data pack's folder for `scenario`, or nullopt when the name is not a plain folder name.
std::optional<fs::path> PackFolder(const GameFolder& folder, std::string_view scenario);

}  // namespace tb
