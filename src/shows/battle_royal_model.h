#pragma once
// The battle royal screen's model: the set-up of a battle royal booked on the card (its gender,
// its entrants by one of three entry modes, winner, runner-up and final entrant), and the
// eliminations view after the show. The screen's stage lives in ShowScreens::battleRoyal; what
// the card keeps lives in Game::battleroyals (data/battle_royal_slot.h), the slot numbers and
// genders in Game::show, each written through the set-up rules (match/battle_royal.h). Every
// operation works on the current slot: the one whose match base is show.thismatchnum.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "data/battle_royal_slot.h"
#include "data/ports.h"
#include "match/battle_royal.h"

namespace tb {

struct Game;
struct ShowScreens;

// Stages of the battle royal screen (Form21).
enum class BattleRoyalStage {
  Closed,          // not in use
  GenderQuestion,  // "Which gender is this Battle Royal for?"
  EntryQuestion,   // "Who would you like to enter this Battle Royal?"
  Lists,           // moving names between "Available To Add" and "Added To Match"
  ResultChoices,   // winner, runner-up (and final entrant)
  Eliminations,    // after the show: the eliminations view
};

// The battle royal screen's whole state; the Qt view only shows it. Captions that follow from
// the stage alone (the answer buttons, the confirm button) are derived from it, not stored.
struct BattleRoyalScreenModel {
  BattleRoyalStage stage = BattleRoyalStage::Closed;
  std::string label1 = "Battle Royal Setup";  // heading
  std::string SideLabel;
  std::string Label3;                         // the question or instruction of the stage
  std::vector<std::string> List1, List2;      // available / added, alphabetical
  std::string Label2;                         // the count text

  // Result choices: the three drop-downs hold "Auto" and the entrants.
  std::vector<std::string> choices;
  std::string winnerChoice = "Auto", runnerChoice = "Auto", jokerChoice = "Auto";
  bool jokerShown = false;  // the final entrant question (exact-count variant only)

  // Eliminations view: which gender buttons work, which is highlighted, whose grid is shown.
  bool maleEnabled = false, femaleEnabled = false;
  std::string highlighted;  // "Male", "Female" or "": the button, not the gender, once both slots share one
  int shownSlot = 0;        // 1 or 2; 0 = no grid shown
  // Two battle royals of one gender: the buttons name the slots ("Male 1", "Male 2").
  std::string maleCaption = "Male", femaleCaption = "Female";
};


inline constexpr const char* kGenderQuestion = "Which gender is this Battle Royal for?";
inline constexpr const char* kEntryQuestion = "Who would you like to enter this Battle Royal?";
inline constexpr const char* kSetupSideText = "Set up your Battle Royal match and choose the participants.";

// ---- Texts -------------------------------------------------------------------------------------

std::string CountText(int count);               // "Number Of Participants Chosen:  12"
std::string RuleSentence(std::string_view stipulation);
// The booked battle royal's details on the booking screen (Label20); "" when no slot holds `base`.
std::string BattleRoyalLineUp(const Game& g, std::size_t base);

// ---- Set-up ------------------------------------------------------------------------------------

// The stipulation step's hand-over for a "Battle Royal": reserves a slot, lists its candidates,
// fixes the gender from the title at stake or from the other battle royal, and opens the screen.
void StartBattleRoyalSetup(Game& g, ShowScreens& s);

// option1 / option2: the gender question's "Male" / "Female", or the entry question's "Enter All"
// / "Enter All Workers". option3: "Choose Manually". Nothing in any other stage.
void Option1Clicked(Game& g, ShowScreens& s);
void Option2Clicked(Game& g, ShowScreens& s);
void Option3Clicked(Game& g, ShowScreens& s);
// The captions the answer buttons show in the current stage ("" = hidden).
std::string Option1Caption(const BattleRoyalScreenModel& m);
std::string Option2Caption(const BattleRoyalScreenModel& m);
std::string Option3Caption(const BattleRoyalScreenModel& m);
// The confirm button's caption: "Confirm Participants", "Confirm Match" or "" (hidden).
std::string ConfirmCaption(const BattleRoyalScreenModel& m);

// A click on a name of "Available To Add" / "Added To Match" moves it to the other list.
void AvailableClicked(Game& g, ShowScreens& s, const std::string& name);
void AddedClicked(Game& g, ShowScreens& s, const std::string& name);

// A choice in a result drop-down (0 winner, 1 runner-up, 2 final entrant); a value that is not
// one of its entries is ignored.
void ResultChosen(ShowScreens& s, int which, const std::string& value);

enum class BattleRoyalNext { Stay, Booking };
// "Confirm Participants" or "Confirm Match" by the stage; Booking when the match is complete
// and the booking screen takes over again.
BattleRoyalNext ConfirmClicked(Game& g, ShowScreens& s, Prompter& prompter);
// "Cancel Match": after a "Yes", drops the battle royal and its match.
BattleRoyalNext CancelClicked(Game& g, ShowScreens& s, Prompter& prompter);

// ---- Eliminations view -------------------------------------------------------------------------

// Opens the screen on the eliminations of the show's battle royals under `heading`.
void PrepareEliminationsView(const Game& g, ShowScreens& s, const std::string& heading);
// "Male" / "Female": highlights the button and shows the grid of the slot of that gender; when
// both slots share a gender, the "Male" button shows slot 1 and the "Female" button slot 2.
void GenderButtonClicked(const Game& g, ShowScreens& s, const std::string& gender);

}  // namespace tb
