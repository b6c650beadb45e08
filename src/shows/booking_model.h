#pragma once
// The booking screen's model: the number-of-matches question, the ten match slots, the view of a
// booked slot and the match booking wizard (match type, title, stipulation, participants, winner,
// win type), which runs in one choice list under a caption that names its step. The card it fills
// is Game::matches (shows/card.h), written through WriteMatch; numofmatches and thismatchnum live
// in Game::show. The model itself lives in ShowScreens::booking, beside Game. The Qt view only
// shows this state, places the controls by the layout the model names, and forwards clicks.
#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "data/card.h"
#include "data/ports.h"

namespace tb {

struct Game;
struct ShowScreens;

// The step of the match booking wizard; None while no match is being booked.
enum class WizardStep { None, MatchType, Title, Stipulation, Participants, Winners, WinType };

// The caption of a step ("Choose Match Type" ...; "" for None).
std::string_view StepCaption(WizardStep step);

// The hint shown above the slots while no match is being booked.
inline constexpr const char* kSlotHint = "Click on a match number above to book or delete the match.";

// Where the wizard's choice list stands: the view places the list and the "Clear Match" and
// "Clear Show" buttons (under the list, or in its place when none is shown) from it.
enum class ListLayout {
  Hidden,        // no match being booked
  Full,          // the list with its full height
  UnderChooser,  // the title step: the list under the promotion chooser
};

// One row of the available-worker grid.
struct WorkerRow {
  std::string name;
  std::string gender;         // "Male" / "Female"
  std::string booked = "No";  // "Yes" once picked for a match of this card
};

struct BookingModel {
  // Number-of-matches question: Label2 and option1..option4, each offering a number of matches.
  bool optionsVisible = false;
  std::array<int, 4> optionCounts{5, 6, 7, 8};
  std::string SideLabel;  // help text at the right

  // The ten slot labels match1..match10.
  bool slotsVisible = false;
  std::array<bool, 10> slotEnabled{};
  std::array<bool, 10> slotHighlighted{};  // HighlightCol (booked by the wizard) instead of BGCol1

  std::string matchnum;  // "Match 1".."Match 10"
  bool matchnumVisible = false;

  // The wizard's step; Label13 shows its caption, or the slot hint, or nothing (Label13Text).
  WizardStep step = WizardStep::None;
  bool slotHint = false;  // the hint shows while no step does
  bool Label13Visible = false;

  // The wizard's choice list, shown while a step runs (ListShown).
  std::vector<std::string> List1;

  // The title picker's promotion chooser (keys, alphabetical), shown in the title step only.
  std::vector<std::string> PromotionComboEntries;
  std::string PromotionCombo;  // its text: the promotion whose titles are listed
  bool PromotionComboEnabled = false;

  // Detail labels (Label21/22/23/25/27 with matchtype, titlename, stipulation, winners, wintype,
  // and the line-up Label20): shown and hidden together.
  bool detailsVisible = false;
  std::string matchtype, titlename, stipulation, winners, wintype;
  std::string Label20;  // the line-up text

  // "Clear Match" / "Clear Show".
  bool clearButtonsVisible = false;

  // "Roster", "Teams", "Feuds", "Champions", "History", "Card" and "Confirm Show" (enabled while
  // the card is complete: CardComplete).
  bool sideButtonsVisible = false;
  bool ConfirmShowVisible = false;

  // The wizard's private values.
  int ParticipantsNeeded = 0;
  int ParticipantsChosen = 0;
  int ChampionsChosen = 0;
  std::string TitleKindWanted;    // "Singles", "Tag Team", "Trios" or ""
  std::string TitleGenderWanted;  // "Male", "Female", "All" or ""
  // The record of the slot being booked as written so far (WriteMatch writes it whole).
  MatchEntry entry;

  // The available-worker grid: bookable wrestlers, sorted by name.
  std::vector<WorkerRow> workers;

  bool ListShown() const { return step != WizardStep::None; }
  bool ChooserShown() const { return step == WizardStep::Title; }
  ListLayout Layout() const;
};

// Label13's text: the step's caption, else the slot hint when it shows, else "".
std::string Label13Text(const BookingModel& b);

// ---- Screen ------------------------------------------------------------------------------------

// The venue screen's hand-over: the number-of-matches question (5..8, or 7..10 for a Big Show)
// with everything else hidden, and a fresh available-worker grid (ListBookableWorkers, every
// flag "No").
void PrepareBookingScreen(const Game& g, ShowScreens& s);
// A click on option1..option4 (index 0..3): numofmatches := its count; then ShowBookingScreen.
void ChooseNumberOfMatches(Game& g, ShowScreens& s, int option);
// `showbookingscreen`: the ten slots, the first numofmatches enabled; side buttons shown.
void ShowBookingScreen(const Game& g, ShowScreens& s);
// A click on slot n (1..10); ignored while the slot is disabled.
void SlotClicked(Game& g, ShowScreens& s, int n);
// `showmatchdetails`: the booked match of thismatchnum, or the start of the wizard on a free slot.
void ShowMatchDetails(Game& g, ShowScreens& s);
// `clearshow`: back to the number-of-matches question with a rebuilt grid (the card is untouched).
void ClearShowScreen(const Game& g, ShowScreens& s);
// Enables match1..match5 and each of match6..match10 only up to numofmatches.
void EnableSlotsUpToNumberOfMatches(BookingModel& b, int numofmatches);
// The line-up text of a booked record (Label20); "" for a battle royal, whose line-up belongs to
// its set-up screen.
std::string LineUpText(const Game& g, std::size_t base);
// The wizard ends on its slot booked: the list closes, the slot is highlighted, and the slots
// may be clicked again (the commit, and the battle royal set-up's "Confirm Match").
void CloseWizardOnBookedSlot(const Game& g, BookingModel& b);

// ---- Wizard ------------------------------------------------------------------------------------

// The match types offered at the start of a booking (24, then "Battle Royal" while a slot is free).
std::vector<std::string> MatchTypesOffered(const Game& g);
// A click on an entry of List1: runs the wizard's step, then the common tail.
void ListClicked(Game& g, ShowScreens& s, Prompter& prompter, const std::string& entry);
// After every click: commits the match once the win type is set.
void CommonTail(Game& g, ShowScreens& s, Prompter& prompter);

// Steps (called by the dispatch; public for the steps built elsewhere and for tests).
void MatchTypeClicked(const Game& g, ShowScreens& s, const std::string& entry);
void PrepareTitlePicker(const Game& g, ShowScreens& s);
void ListTitles(const Game& g, ShowScreens& s);
// A choice in the promotion chooser: lists that promotion's titles (nothing while it is hidden).
void PromotionComboClicked(const Game& g, ShowScreens& s, const std::string& key);
void TitleClicked(const Game& g, ShowScreens& s, const std::string& entry);
void OfferStipulations(const Game& g, ShowScreens& s);
void StipulationClicked(Game& g, ShowScreens& s, const std::string& entry);

}  // namespace tb
