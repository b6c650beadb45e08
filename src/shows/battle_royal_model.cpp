/*
 * Drives the battle royal set-up screen as a stage machine: GenderQuestion or EntryQuestion, then
 * Lists, then ResultChoices, then Closed. Eliminations is a separate viewing stage. Option,
 * Confirm and Cancel clicks are routed by the current stage, and a click outside its stages does
 * nothing. Each set-up step acts on the slot from CurrentBattleRoyalSlot, changing the game's
 * battle royal data first and the screen lists after. StartBattleRoyalSetup reserves the slot and
 * resets the model. ConfirmMatch writes the match onto the card and returns to booking, while
 * CancelClicked drops the slot and the match.
 */
#include "shows/battle_royal_model.h"

#include <algorithm>
#include <optional>

#include "data/card.h"
#include "data/game.h"
#include "match/battle_royal.h"
#include "shows/booking_model.h"
#include "shows/card_clearing_model.h"
#include "shows/show_screens_model.h"

namespace tb {

namespace {

constexpr const char* kMale = "Male";
constexpr const char* kFemale = "Female";
constexpr const char* kAuto = "Auto";

void InsertSorted(std::vector<std::string>& list, const std::string& name) {
  // upper_bound keeps the list in NameLess order and places an equal name after those already
  // there.
  list.insert(std::upper_bound(list.begin(), list.end(), name, NameLess), name);
}

void EraseFirst(std::vector<std::string>& list, const std::string& name) {
  // Removes only the first occurrence; an absent name leaves the list unchanged.
  if (auto it = std::find(list.begin(), list.end(), name); it != list.end()) list.erase(it);
}

bool Contains(const std::vector<std::string>& list, const std::string& name) {
  return std::find(list.begin(), list.end(), name) != list.end();
}

const std::string& Stipulation(const ShowScreens& s) { return s.booking.stipulation; }

void ToEntryQuestion(BattleRoyalScreenModel& m) {
  m.stage = BattleRoyalStage::EntryQuestion;
  m.Label3 = kEntryQuestion;
}

void AnswerGender(Game& g, ShowScreens& s, const char* gender) {
  const int k = CurrentBattleRoyalSlot(g);
  // With no current slot the answer is ignored and the stage stays.
  if (k < 0) return;
  SetBattleRoyalGender(g, k, gender);
  ToEntryQuestion(s.battleRoyal);
}

void Enter(Game& g, ShowScreens& s, BattleRoyalEntry entry) {
  const int k = CurrentBattleRoyalSlot(g);
  if (k < 0) return;
  EnterBattleRoyal(g, k, entry);
  const BattleRoyalSlot& slot = g.battleroyals.royals[static_cast<std::size_t>(k)];
  BattleRoyalScreenModel& m = s.battleRoyal;
  m.List1.clear();
  m.List2.clear();
  // Both lists are rebuilt from the slot's rows after entry: rows marked "Yes" go to the added
  // list (List2) and all others to the available list (List1).
  for (const EntrantRow& r : slot.entrants) InsertSorted(r[entrant::Entered] == "Yes" ? m.List2 : m.List1, r[entrant::Name]);

  m.stage = BattleRoyalStage::Lists;
  const std::string rule = RuleSentence(Stipulation(s));
  m.Label3 =
      entry == BattleRoyalEntry::Manual ? "Click on a name to move the person between lists." + rule : kEntryQuestion + rule;
  m.Label2 = CountText(slot.numberchosen);
}

// Moves `name` from one list to the other, marking its rows entered or not.
void Move(Game& g, BattleRoyalScreenModel& m, const std::string& name, bool enter) {
  const int k = CurrentBattleRoyalSlot(g);
  std::vector<std::string>& from = enter ? m.List1 : m.List2;
  // Acts only in the Lists stage, for a non-empty name that is in the source list, so a stale or
  // repeated click changes nothing.
  if (k < 0 || m.stage != BattleRoyalStage::Lists || name.empty() || !Contains(from, name)) return;
  SetBattleRoyalEntrant(g, k, name, enter);
  EraseFirst(from, name);
  InsertSorted(enter ? m.List2 : m.List1, name);
  m.Label2 = CountText(g.battleroyals.royals[static_cast<std::size_t>(k)].numberchosen);
}

BattleRoyalNext ConfirmParticipants(ShowScreens& s, Prompter& prompter) {
  BattleRoyalScreenModel& m = s.battleRoyal;
  const bool exact = Stipulation(s) == kExactCountVariant;
  // A refused count shows the warning and leaves the stage unchanged.
  if (const auto no = BattleRoyalEntrantsRefusal(Stipulation(s), static_cast<int>(m.List2.size()))) {
    prompter.Message(*no, BoxIcon::Warning);
    return BattleRoyalNext::Stay;
  }

  // "Auto" heads the choices, followed by the entered names in list order; all three picks start
  // at "Auto".
  m.choices.assign(1, kAuto);
  m.choices.insert(m.choices.end(), m.List2.begin(), m.List2.end());
  m.winnerChoice = m.runnerChoice = m.jokerChoice = kAuto;
  // Only the exact-count variant asks for a final entrant.
  m.jokerShown = exact;
  m.stage = BattleRoyalStage::ResultChoices;
  // Stay either way: the screen stays open, now showing the result choices.
  return BattleRoyalNext::Stay;
}

BattleRoyalNext ConfirmMatch(Game& g, ShowScreens& s, Prompter& prompter) {
  BattleRoyalScreenModel& m = s.battleRoyal;
  const int k = CurrentBattleRoyalSlot(g);
  if (k < 0) return BattleRoyalNext::Stay;
  if (const auto no = BattleRoyalResultsRefusal(m.winnerChoice, m.runnerChoice)) {
    prompter.Message(*no, BoxIcon::Warning);
    return BattleRoyalNext::Stay;
  }
  BookingModel& b = s.booking;
  b.winners = m.winnerChoice;
  // The booking screen shows the winner with a "Normal" win type while the card entry keeps
  // "Auto".
  b.wintype = "Normal";

  // The card leaves the win type to the simulation, whatever the details show.
  const std::size_t base = static_cast<std::size_t>(g.show.thismatchnum);
  b.entry.type = b.matchtype;
  b.entry.stipulation = b.stipulation;
  b.entry.title = b.titlename;
  b.entry.winner = b.winners;
  b.entry.wintype = kAuto;
  WriteMatch(g.matches, card::SlotOfBase(base), b.entry);

  // The booking screen leaves the wizard with the battle royal's slot booked.
  CloseWizardOnBookedSlot(g, b);

  // The final entrant is passed only when its choice was shown; otherwise nullopt.
  ConfirmBattleRoyal(g, k, m.runnerChoice, m.jokerShown ? std::optional<std::string>(m.jokerChoice) : std::nullopt);
  // Built after ConfirmBattleRoyal so the line-up shows the runner-up and final entrant just
  // chosen.
  b.Label20 = BattleRoyalLineUp(g, base);

  m.stage = BattleRoyalStage::Closed;
  return BattleRoyalNext::Booking;
}

}  // namespace

// ---- Texts -------------------------------------------------------------------------------------

std::string CountText(int count) { return "Number Of Participants Chosen:  " + Str(count); }

std::string RuleSentence(std::string_view stipulation) {
  // The leading space lets the sentence follow another one directly.
  return stipulation == kExactCountVariant
             ? " This match requires " + Str(kExactCountEntrants) + " participants."
             : " This match can have between " + Str(kMinEntrants) + " and " + Str(kMaxEntrants) + " participants.";
}

std::string BattleRoyalLineUp(const Game& g, std::size_t base) {
  const int k = BattleRoyalSlotOfBase(g, base);
  // A card base with no battle royal slot gives "".
  if (k < 0) return "";
  const BattleRoyalSlot& slot = g.battleroyals.royals[static_cast<std::size_t>(k)];
  std::string text = " " + Str(slot.numberchosen) + " Participants\r\n\r\nRunner Up: " + slot.runner;
  // The final entrant appears only when the card's stipulation is the exact-count variant.
  if (At(g.matches, base + card::Stipulation) == kExactCountVariant)
    text += "\r\n\r\nFinal Entrant: " + slot.joker;
  return text;
}

// ---- Set-up ------------------------------------------------------------------------------------

void StartBattleRoyalSetup(Game& g, ShowScreens& s) {
  // Uses the first slot while no first battle royal gender is set, otherwise the second.
  const int k = g.show.BattleRoyalGender1.empty() ? 0 : 1;
  ReserveBattleRoyalSlot(g, k, Stipulation(s) == "None");

  BattleRoyalScreenModel& m = s.battleRoyal;
  // The model is reset after the slot is reserved, so no lists or picks carry over from an earlier
  // battle royal.
  m = BattleRoyalScreenModel{};
  const BookingModel& b = s.booking;
  // A title that fixes the gender skips the gender question.
  if (const std::string gender = BattleRoyalGenderOfTitle(g, b.titlename, b.PromotionCombo); !gender.empty()) {
    SetBattleRoyalGender(g, k, gender);
    ToEntryQuestion(m);
  } else {
    m.stage = BattleRoyalStage::GenderQuestion;
    m.Label3 = kGenderQuestion;
    // The second battle royal of a card takes the gender the first does not have.
    const std::string& g1 = g.show.BattleRoyalGender1;
    const std::string& g2 = g.show.BattleRoyalGender2;
    // Answers at once with the gender the other battle royal lacks: Option2 gives Female when Male
    // is taken, and Option1 gives Male when Female is taken.
    if (g1 == kMale || g2 == kMale) Option2Clicked(g, s);
    else if (g1 == kFemale || g2 == kFemale) Option1Clicked(g, s);
  }
  m.SideLabel = kSetupSideText;
}

void Option1Clicked(Game& g, ShowScreens& s) {
  const BattleRoyalStage stage = s.battleRoyal.stage;
  // Option 1 means Male or "Enter All", option 2 Female or "Enter All Workers", and option 3 only
  // "Choose Manually".
  if (stage == BattleRoyalStage::GenderQuestion) AnswerGender(g, s, kMale);
  else if (stage == BattleRoyalStage::EntryQuestion) Enter(g, s, BattleRoyalEntry::All);
}

void Option2Clicked(Game& g, ShowScreens& s) {
  const BattleRoyalStage stage = s.battleRoyal.stage;
  if (stage == BattleRoyalStage::GenderQuestion) AnswerGender(g, s, kFemale);
  else if (stage == BattleRoyalStage::EntryQuestion) Enter(g, s, BattleRoyalEntry::Workers);
}

void Option3Clicked(Game& g, ShowScreens& s) {
  if (s.battleRoyal.stage == BattleRoyalStage::EntryQuestion) Enter(g, s, BattleRoyalEntry::Manual);
}

std::string Option1Caption(const BattleRoyalScreenModel& m) {
  switch (m.stage) {
    case BattleRoyalStage::GenderQuestion: return kMale;
    case BattleRoyalStage::EntryQuestion: return "Enter All";
    default: return "";
  }
}

std::string Option2Caption(const BattleRoyalScreenModel& m) {
  switch (m.stage) {
    case BattleRoyalStage::GenderQuestion: return kFemale;
    case BattleRoyalStage::EntryQuestion: return "Enter All Workers";
    default: return "";
  }
}

std::string Option3Caption(const BattleRoyalScreenModel& m) {
  return m.stage == BattleRoyalStage::EntryQuestion ? "Choose Manually" : "";
}

std::string ConfirmCaption(const BattleRoyalScreenModel& m) {
  switch (m.stage) {
    case BattleRoyalStage::Lists: return "Confirm Participants";
    case BattleRoyalStage::ResultChoices: return "Confirm Match";
    default: return "";
  }
}

// A click in the available list enters the name; a click in the added list takes it out.
void AvailableClicked(Game& g, ShowScreens& s, const std::string& name) { Move(g, s.battleRoyal, name, true); }
void AddedClicked(Game& g, ShowScreens& s, const std::string& name) { Move(g, s.battleRoyal, name, false); }

BattleRoyalNext ConfirmClicked(Game& g, ShowScreens& s, Prompter& prompter) {
  switch (s.battleRoyal.stage) {
    case BattleRoyalStage::Lists: return ConfirmParticipants(s, prompter);
    case BattleRoyalStage::ResultChoices: return ConfirmMatch(g, s, prompter);
    default: return BattleRoyalNext::Stay;
  }
}

BattleRoyalNext CancelClicked(Game& g, ShowScreens& s, Prompter& prompter) {
  BattleRoyalScreenModel& m = s.battleRoyal;
  // Cancel counts only once the lists are open, and only after the player agrees to lose the
  // changes.
  if (m.stage != BattleRoyalStage::Lists && m.stage != BattleRoyalStage::ResultChoices) return BattleRoyalNext::Stay;
  if (!prompter.Ask("Are you sure you want to lose all changes made to this Battle Royal?", BoxIcon::None))
    return BattleRoyalNext::Stay;
  m.List1.clear();
  m.List2.clear();
  if (const int k = CurrentBattleRoyalSlot(g); k >= 0) DropBattleRoyal(g, k);

  DropMatchBeingShown(g, s);
  m.stage = BattleRoyalStage::Closed;
  return BattleRoyalNext::Booking;
}

void ResultChosen(ShowScreens& s, int which, const std::string& value) {
  BattleRoyalScreenModel& m = s.battleRoyal;
  // Ignored outside the result stage or for a value not among the choices; `which` 2 is taken only
  // when the final entrant is shown.
  if (m.stage != BattleRoyalStage::ResultChoices || !Contains(m.choices, value)) return;
  if (which == 0) m.winnerChoice = value;
  else if (which == 1) m.runnerChoice = value;
  else if (which == 2 && m.jokerShown) m.jokerChoice = value;
}

// ---- Eliminations view -------------------------------------------------------------------------

void PrepareEliminationsView(const Game& g, ShowScreens& s, const std::string& heading) {
  BattleRoyalScreenModel& m = s.battleRoyal;
  m = BattleRoyalScreenModel{};
  m.stage = BattleRoyalStage::Eliminations;
  m.label1 = heading;
  m.SideLabel = "See all the eliminations from the Battle Royal match.";
  const std::string& g1 = g.show.BattleRoyalGender1;
  const std::string& g2 = g.show.BattleRoyalGender2;
  // The first slot is shown when its gender is set, else the second; with neither set the view
  // stays empty.
  const int shown = !g1.empty() ? 1 : (!g2.empty() ? 2 : 0);
  if (shown == 0) return;
  m.shownSlot = shown;
  m.highlighted = shown == 1 ? g1 : g2;
  const bool both = !g1.empty() && !g2.empty();
  // With two battle royals both buttons work; with one, only its gender's button does.
  m.maleEnabled = both || m.highlighted == kMale;
  m.femaleEnabled = both || m.highlighted == kFemale;
  if (both && g1 == g2) {
    // One gender button could reach only one of the two grids: the buttons stand for the slots.
    m.highlighted = kMale;
    m.maleCaption = g1 + " 1";
    m.femaleCaption = g1 + " 2";
  }
}

void GenderButtonClicked(const Game& g, ShowScreens& s, const std::string& gender) {
  BattleRoyalScreenModel& m = s.battleRoyal;
  if (m.stage != BattleRoyalStage::Eliminations) return;
  if ((gender == kMale && !m.maleEnabled) || (gender == kFemale && !m.femaleEnabled)) return;
  m.highlighted = gender;
  // With both slots of one gender the Male button shows slot 1 and the Female button slot 2.
  if (!g.show.BattleRoyalGender1.empty() && g.show.BattleRoyalGender1 == g.show.BattleRoyalGender2) {
    m.shownSlot = gender == kMale ? 1 : 2;
    return;
  }
  // Otherwise the slot of the clicked gender is shown; if neither matches, the shown slot stays.
  if (g.show.BattleRoyalGender1 == gender) m.shownSlot = 1;
  if (g.show.BattleRoyalGender2 == gender) m.shownSlot = 2;
}

}  // namespace tb
