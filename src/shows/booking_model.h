#pragma once
// The booking screen's model: the number-of-matches question, the ten match slots, the view of a
// booked slot and the match booking wizard (match type, title, stipulation, participants, winner,
// win type), which runs in one choice list whose caption names the step. The card it fills is
// Game::matches (shows/card.h); numofmatches and thismatchnum live in Game::show. The Qt view
// only shows this state and forwards clicks.
#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "data/ports.h"

namespace tb {

struct Game;

// Step captions of the wizard (the caption of Label13 is the wizard's state).
inline constexpr const char* kStepMatchType = "Choose Match Type";
inline constexpr const char* kStepTitle = "Choose Title";
inline constexpr const char* kStepStipulation = "Choose Stipulation";
inline constexpr const char* kStepParticipants = "Choose Participants";
inline constexpr const char* kStepWinners = "Choose Winner(s)";
inline constexpr const char* kStepWinType = "Choose Win Type";

// Places of the controls that move, in twips of the 19110 x 10365 window.
inline constexpr int kListTop = 2720;            // List1 with its full height
inline constexpr int kListTopWithChooser = 3220;  // List1 under the title picker's chooser
inline constexpr int kListHeight = 6240;
inline constexpr int kClearButtonsTop = 2200;    // "Clear Match"/"Clear Show" with no list shown
inline constexpr int kClearButtonsUnderList = 9240;

// One row of the available-worker grid.
struct WorkerRow {
  std::string name;
  std::string gender;         // "Male" / "Female"
  std::string booked = "No";  // "Yes" once picked for a match of this card
};

struct BookingModel {
  // Number-of-matches question: Label2 and option1..option4.
  bool optionsVisible = false;
  std::array<std::string, 4> optionCaptions{"5", "6", "7", "8"};
  std::string SideLabel;  // help text at the right

  // The ten slot labels match1..match10.
  bool slotsVisible = false;
  std::array<bool, 10> slotEnabled{};
  std::array<bool, 10> slotHighlighted{};  // HighlightCol (booked by the wizard) instead of BGCol1

  std::string matchnum;  // "Match 1".."Match 10"
  bool matchnumVisible = false;

  // The hint or the wizard's step caption.
  std::string Label13;
  bool Label13Visible = false;

  // The wizard's choice list.
  std::vector<std::string> List1;
  bool List1Visible = false;
  int List1Top = kListTop;
  int List1Height = kListHeight;

  // The title picker's promotion chooser (keys, alphabetical).
  std::vector<std::string> PromotionComboEntries;
  std::string PromotionCombo;  // its text: the promotion whose titles are listed
  bool PromotionComboVisible = false;
  bool PromotionComboEnabled = false;

  // Detail labels (Label21/22/23/25/27 with matchtype, titlename, stipulation, winners, wintype,
  // and the line-up Label20): shown and hidden together.
  bool detailsVisible = false;
  std::string matchtype, titlename, stipulation, winners, wintype;
  std::string Label20;  // the line-up text

  // "Clear Match" / "Clear Show".
  bool clearButtonsVisible = false;
  int clearButtonsTop = kClearButtonsTop;

  // "Roster", "Teams", "Feuds", "Champions", "History", "Card" and "Confirm Show".
  bool sideButtonsVisible = false;
  bool ConfirmShowVisible = false;
  bool ConfirmShowEnabled = false;

  // The wizard's private values.
  int ParticipantsNeeded = 0;
  int ParticipantsChosen = 0;
  int ChampionsChosen = 0;
  std::string TitleKindWanted;    // "Singles", "Tag Team", "Trios" or ""
  std::string TitleGenderWanted;  // "Male", "Female", "All" or ""

  // The available-worker grid: bookable wrestlers, sorted by name.
  std::vector<WorkerRow> workers;
};

// ---- Screen ------------------------------------------------------------------------------------

// The wrestlers bookable on today's show, every flag "No", sorted by name.
std::vector<WorkerRow> BuildAvailableWorkers(const Game& g);
// The venue screen's hand-over: the number-of-matches question (5..8, or 7..10 for a Big Show)
// with everything else hidden, and a fresh available-worker grid.
void PrepareBookingScreen(Game& g);
// A click on option1..option4 (index 0..3): numofmatches := its caption; then ShowBookingScreen.
void ChooseNumberOfMatches(Game& g, int option);
// `showbookingscreen`: the ten slots, the first numofmatches enabled; side buttons shown.
void ShowBookingScreen(Game& g);
// A click on slot n (1..10); ignored while the slot is disabled.
void SlotClicked(Game& g, int n);
// `showmatchdetails`: the booked match of thismatchnum, or the start of the wizard on a free slot.
void ShowMatchDetails(Game& g);
// `clearshow`: back to the number-of-matches question with a rebuilt grid (the card is untouched).
void ClearShowScreen(Game& g);
// Enables match1..match5 and each of match6..match10 only up to numofmatches.
void EnableSlotsUpToNumberOfMatches(BookingModel& b, int numofmatches);
// The line-up text of a booked record (Label20); "" for a battle royal, whose line-up belongs to
// its set-up screen.
std::string LineUpText(const Game& g, std::size_t base);
// Whether "Confirm Show" may be enabled: no list open and every slot up to numofmatches in use.
bool CardComplete(const Game& g);

// ---- Wizard ------------------------------------------------------------------------------------

// The match types offered at the start of a booking (24, then "Battle Royal" while a slot is free).
std::vector<std::string> MatchTypesOffered(const Game& g);
// A click on an entry of List1: runs the step named by Label13, then the common tail.
void ListClicked(Game& g, Prompter& prompter, const std::string& entry);
// After every click: commits the match once the win type is set; enables "Confirm Show".
void CommonTail(Game& g, Prompter& prompter);

// Steps (called by the dispatch; public for the steps built elsewhere and for tests).
void MatchTypeClicked(Game& g, const std::string& entry);
void PrepareTitlePicker(Game& g);
void ListTitles(Game& g);
// A choice in the promotion chooser: lists that promotion's titles (nothing while it is hidden).
void PromotionComboClicked(Game& g, const std::string& key);
void TitleClicked(Game& g, const std::string& entry);
void OfferStipulations(Game& g);
void StipulationClicked(Game& g, const std::string& entry);

}  // namespace tb
