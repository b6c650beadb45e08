/*
 * Drives the booking screen and the first steps of the match booking wizard as changes to
 * ShowScreens::booking, writing the card into Game::matches. A show starts with
 * PrepareBookingScreen's question; ChooseNumberOfMatches leads to ShowBookingScreen, and
 * SlotClicked opens a slot through ShowMatchDetails. On a free slot the wizard runs in List1: each
 * click goes through ListClicked, which dispatches on b.step and then calls CommonTail. Every
 * record access is positioned by Game::show.thismatchnum, read through Base.
 */
#include "shows/booking_model.h"

#include <algorithm>
#include <string_view>
#include <utility>

#include "data/card.h"
#include "data/game.h"
#include "data/maindata.h"
#include "data/promotion.h"
#include "data/promrel.h"
#include "match/battle_royal.h"
#include "shows/battle_royal_model.h"
#include "shows/booking_participants_model.h"
#include "shows/show_screens_model.h"
#include "shows/stipulations.h"
#include "world/championship.h"

namespace tb {

namespace {

constexpr const char* kHowMany = "How many matches would you like on this show?";
constexpr const char* kBattleRoyal = "Battle Royal";

const std::string& OwnPromotion(const Game& g) { return At(g.maindata, md::OwnPromotion); }

// Clamps thismatchnum to between 0 and the base of the last slot, so the record read or written
// lies inside the card even when thismatchnum is out of range.
std::size_t Base(const Game& g) {
  const int n = std::clamp(g.show.thismatchnum, 0, static_cast<int>(card::MatchBase(card::kMatchCount)));
  return static_cast<std::size_t>(n);
}

bool Contained(const std::vector<std::string>& list, const std::string& entry) {
  return std::find(list.begin(), list.end(), entry) != list.end();
}

// The champion warning after a commit, or "" when none is due.
std::string ChampionWarning(const Game& g, const BookingModel& b) {
  // No warning when no title is at stake or the match is a battle royal.
  if (b.titlename == "None" || b.matchtype == kBattleRoyal) return "";
  const MatchTypeInfo* type = FindMatchType(b.matchtype);
  // A match type FindMatchType does not know, or one without a title kind tag, never warns.
  if (!type || type->titleKindTag.empty()) return "";
  // A title that cannot be found counts as held, so its warning shows.
  const auto title = FindTitle(g.Championships, b.titlename, std::string_view(b.PromotionCombo));
  if (title && At(g.Championships, *title + championships::Holder) == "Vacant") return "";

  // ChampionsChosen counts the holders picked so far. A trios match warns for 0, 1 or 2 of them
  // and a tag match for 0 or 1; for example, a tag title with one holder booked gives the
  // one-champion line. Any other kind warns only for 0.
  const int chosen = b.ChampionsChosen;
  if (type->titleKindTag == "<TYP=TRIO>") {
    if (chosen == 0) return "The champions have not been booked in this match.";
    if (chosen == 1) return "Only one of the champions has been booked in this match.";
    if (chosen == 2) return "One of the champions has not been booked in this match.";
    return "";
  }
  if (type->titleKindTag == "<TYP=TAG>") {
    if (chosen == 0) return "The champions have not been booked in this match.";
    if (chosen == 1) return "One of the champions has not been booked in this match.";
    return "";
  }
  return chosen == 0 ? "The champion has not been booked in this match." : "";
}

// The available-worker grid: who may be booked today, none booked yet.
std::vector<WorkerRow> FreshWorkerGrid(const Game& g) {
  std::vector<WorkerRow> rows;
  for (BookableWorker& w : ListBookableWorkers(g)) rows.push_back({std::move(w.name), std::move(w.gender), "No"});
  return rows;
}

// Copies the wizard's choices into entry and writes the whole record to its slot, then shows any
// champion warning before closing the wizard, which enables the slots again.
void CommitMatch(Game& g, BookingModel& b, Prompter& prompter) {
  b.entry.type = b.matchtype;
  b.entry.stipulation = b.stipulation;
  b.entry.title = b.titlename;
  b.entry.winner = b.winners;
  b.entry.wintype = b.wintype;
  WriteMatch(g.matches, card::SlotOfBase(Base(g)), b.entry);
  if (const std::string warning = ChampionWarning(g, b); !warning.empty())
    prompter.Message(warning, BoxIcon::Information);
  CloseWizardOnBookedSlot(g, b);
}

}  // namespace

// ---- Screen ------------------------------------------------------------------------------------

std::string_view StepCaption(WizardStep step) {
  switch (step) {
    case WizardStep::MatchType: return "Choose Match Type";
    case WizardStep::Title: return "Choose Title";
    case WizardStep::Stipulation: return "Choose Stipulation";
    case WizardStep::Participants: return "Choose Participants";
    case WizardStep::Winners: return "Choose Winner(s)";
    case WizardStep::WinType: return "Choose Win Type";
    case WizardStep::None: break;
  }
  return "";
}

std::string Label13Text(const BookingModel& b) {
  if (b.step != WizardStep::None) return std::string(StepCaption(b.step));
  return b.slotHint ? kSlotHint : "";
}

ListLayout BookingModel::Layout() const {
  if (!ListShown()) return ListLayout::Hidden;
  return ChooserShown() ? ListLayout::UnderChooser : ListLayout::Full;
}

void PrepareBookingScreen(const Game& g, ShowScreens& s) {
  BookingModel& b = s.booking;
  b = BookingModel{};
  // A Big Show offers 7 to 10 matches, any other show 5 to 8.
  if (g.show.nextshowtype == kBigShow) b.optionCounts = {7, 8, 9, 10};
  else b.optionCounts = {5, 6, 7, 8};
  b.optionsVisible = true;
  b.SideLabel = kHowMany;
  b.workers = FreshWorkerGrid(g);
}

void ChooseNumberOfMatches(Game& g, ShowScreens& s, int option) {
  const BookingModel& b = s.booking;
  // Ignored unless the question is showing and the index is one of the four options.
  if (!b.optionsVisible || option < 0 || option >= static_cast<int>(b.optionCounts.size())) return;
  SetNumberOfMatches(g, b.optionCounts[static_cast<std::size_t>(option)]);
  ShowBookingScreen(g, s);
}

void ShowBookingScreen(const Game& g, ShowScreens& s) {
  BookingModel& b = s.booking;
  b.optionsVisible = false;
  b.SideLabel = std::string("Choose the matches you would like to be on this show.") + kCrLf + kCrLf +
                "You can access more information below." + kCrLf + kCrLf +
                "Click on Confirm Show once you've chosen all your matches.";
  b.slotsVisible = true;
  // Highlights are cleared on every entry; CloseWizardOnBookedSlot sets them again as slots are
  // booked.
  b.slotHighlighted.fill(false);
  EnableSlotsUpToNumberOfMatches(b, g.show.numofmatches);
  b.sideButtonsVisible = true;
  b.ConfirmShowVisible = true;
  b.step = WizardStep::None;
  b.slotHint = true;
  b.Label13Visible = true;
}

void EnableSlotsUpToNumberOfMatches(BookingModel& b, int numofmatches) {
  // Slots 1 to 5 are always enabled; slot i+1 beyond them needs numofmatches above i. With
  // numofmatches 7, match6 and match7 are enabled and match8 to match10 are not.
  for (std::size_t i = 0; i < b.slotEnabled.size(); ++i) b.slotEnabled[i] = i < 5 || numofmatches > static_cast<int>(i);
}

void SlotClicked(Game& g, ShowScreens& s, int n) {
  const BookingModel& b = s.booking;
  if (n < 1 || n > card::kMatchCount || !b.slotsVisible || !b.slotEnabled[static_cast<std::size_t>(n - 1)]) return;
  SelectCardSlot(g, n);
  ShowMatchDetails(g, s);
}

void ShowMatchDetails(Game& g, ShowScreens& s) {
  BookingModel& b = s.booking;
  const std::size_t base = Base(g);
  const int slot = card::SlotOfBase(base);
  b.matchnum = "Match " + Str(slot);
  b.matchnumVisible = true;
  b.detailsVisible = true;
  // A non-empty number field marks the slot as booked: its details are shown and no wizard step
  // starts.
  if (!At(g.matches, base + card::Number).empty()) {
    b.step = WizardStep::None;
    b.slotHint = false;
    b.matchtype = At(g.matches, base + card::Type);
    b.titlename = At(g.matches, base + card::Title);
    b.stipulation = At(g.matches, base + card::Stipulation);
    // A battle royal's line-up is built by BattleRoyalLineUp; LineUpText leaves it empty.
    b.Label20 = b.matchtype == kBattleRoyal ? BattleRoyalLineUp(g, base) : LineUpText(g, base);
    b.winners = At(g.matches, base + card::Winner);
    b.wintype = At(g.matches, base + card::WinType);
  } else {
    // Starts the wizard on a free slot with its counters reset.
    b.ChampionsChosen = 0;
    // The slot is taken from the first step on: its record holds the number alone.
    b.entry = MatchEntry{};
    WriteMatch(g.matches, slot, b.entry);
    b.ParticipantsChosen = 0;
    // Every slot is disabled while the wizard runs, so SlotClicked ignores other slots until
    // CloseWizardOnBookedSlot enables them again.
    b.slotEnabled.fill(false);
    b.step = WizardStep::MatchType;
    b.List1 = MatchTypesOffered(g);
    b.matchtype.clear();
    b.titlename.clear();
    b.stipulation.clear();
    b.Label20.clear();
    b.winners.clear();
    b.wintype.clear();
  }
  b.clearButtonsVisible = true;
}

void ClearShowScreen(const Game& g, ShowScreens& s) {
  BookingModel& b = s.booking;
  b.optionsVisible = true;
  b.SideLabel = kHowMany;
  b.slotsVisible = false;
  b.Label13Visible = false;
  b.step = WizardStep::None;
  b.matchnumVisible = false;
  b.detailsVisible = false;
  b.sideButtonsVisible = false;
  b.ConfirmShowVisible = false;
  b.clearButtonsVisible = false;
  // The grid is rebuilt with every flag back to "No"; the matches already written stay in
  // Game::matches.
  b.workers = FreshWorkerGrid(g);
}

std::string LineUpText(const Game& g, std::size_t base) {
  const MatchTypeInfo* type = FindMatchType(At(g.matches, base + card::Type));
  if (!type || type->ParticipantsNeeded == 0) return "";
  // A side of two or more shows its side name, a lone wrestler his own name. Up to three sides
  // stand apart by blank lines; four or more need the room of single line breaks.
  const std::string gap = type->SideCount() <= 3 ? std::string(kCrLf) + kCrLf : std::string(kCrLf);
  std::string text;
  // pick is the 1-based participant number of each side's first member. With sides of 2 and 1,
  // side one shows TeamName(1), pick moves to 3, and side two shows Participant(3).
  int pick = 1;
  for (int s = 0; s < type->SideCount(); ++s) {
    const int size = type->sides[static_cast<std::size_t>(s)];
    if (s > 0) text += gap + "vs" + gap;
    text += size >= 2 ? At(g.matches, base + card::TeamName(s + 1)) : At(g.matches, base + card::Participant(pick));
    pick += size;
  }
  return text;
}

void CloseWizardOnBookedSlot(const Game& g, BookingModel& b) {
  b.List1.clear();
  b.step = WizardStep::None;
  b.slotHint = false;
  // The slot number minus one indexes the highlight; an index outside the ten is skipped.
  const std::size_t index = static_cast<std::size_t>(card::SlotOfBase(Base(g)) - 1);
  if (index < b.slotHighlighted.size()) b.slotHighlighted[index] = true;
  EnableSlotsUpToNumberOfMatches(b, g.show.numofmatches);
}

// ---- Wizard ------------------------------------------------------------------------------------

std::vector<std::string> MatchTypesOffered(const Game& g) {
  std::vector<std::string> out;
  // Battle Royal is left out here and appended last only when allowed.
  for (const MatchTypeInfo& t : MatchTypes())
    if (t.name != kBattleRoyal) out.emplace_back(t.name);
  bool onCard = false;
  for (int n = 1; n <= card::kMatchCount; ++n)
    onCard = onCard || At(g.matches, card::MatchBase(n) + card::Type) == kBattleRoyal;
  const bool set1 = !g.show.BattleRoyalGender1.empty(), set2 = !g.show.BattleRoyalGender2.empty();
  // Battle Royal is offered when no slot holds one yet, or when exactly one of the two battle
  // royal genders is set; with one on the card and both or neither set, it is not offered.
  if (!onCard || set1 != set2) out.emplace_back(kBattleRoyal);
  return out;
}

void ListClicked(Game& g, ShowScreens& s, Prompter& prompter, const std::string& entry) {
  const BookingModel& b = s.booking;
  // Only an entry the list shows can be clicked.
  if (!b.ListShown() || !Contained(b.List1, entry)) return;
  switch (b.step) {
    case WizardStep::MatchType: MatchTypeClicked(g, s, entry); break;
    case WizardStep::Title: TitleClicked(g, s, entry); break;
    case WizardStep::Stipulation: StipulationClicked(g, s, entry); break;
    case WizardStep::Participants: ParticipantClicked(g, s, prompter, entry); break;
    case WizardStep::Winners: WinnerClicked(g, s, prompter, entry); break;
    case WizardStep::WinType: WinTypeClicked(s, entry); break;
    case WizardStep::None: break;
  }
  // The tail runs after every step, so the click that sets the win type also commits the match.
  CommonTail(g, s, prompter);
}

void CommonTail(Game& g, ShowScreens& s, Prompter& prompter) {
  BookingModel& b = s.booking;
  // Committing sets the step to None, so a later call finds no running step and writes nothing
  // again.
  if (!b.wintype.empty() && b.step != WizardStep::None) CommitMatch(g, b, prompter);
}

void MatchTypeClicked(const Game& g, ShowScreens& s, const std::string& entry) {
  BookingModel& b = s.booking;
  b.matchtype = entry;
  const MatchTypeInfo* type = FindMatchType(entry);
  if (type && type->ParticipantsNeeded > 0) b.ParticipantsNeeded = type->ParticipantsNeeded;
  b.TitleKindWanted = type ? type->TitleKind() : "";
  b.TitleGenderWanted = type ? type->TitleGender() : "";
  PrepareTitlePicker(g, s);
}

void PrepareTitlePicker(const Game& g, ShowScreens& s) {
  BookingModel& b = s.booking;
  b.step = WizardStep::Title;

  const std::string& own = OwnPromotion(g);
  // The own promotion is always among the keys, and a related promotion joins only when
  // FindPromotion knows it and it is not listed yet; sorting with NameLess then orders them.
  std::vector<std::string> keys{own};
  const auto add = [&](const std::string& key) {
    if (FindPromotion(g.promotions, key) && !Contained(keys, key)) keys.push_back(key);
  };
  for (const std::string& key : RelatedPromotions(g.promrel, own)) add(key);
  std::sort(keys.begin(), keys.end(), NameLess);
  b.PromotionComboEntries = std::move(keys);
  b.PromotionCombo = own;
  // The chooser can only be changed when there is a related promotion to switch to.
  b.PromotionComboEnabled = b.PromotionComboEntries.size() > 1;
  ListTitles(g, s);
}

void ListTitles(const Game& g, ShowScreens& s) {
  BookingModel& b = s.booking;
  // "None" is always the first choice, for a match without a title.
  b.List1 = {"None"};
  for (std::string& name : TitlesOffered(g, b.PromotionCombo, b.matchtype, b.TitleKindWanted, b.TitleGenderWanted))
    b.List1.push_back(std::move(name));
}

void PromotionComboClicked(const Game& g, ShowScreens& s, const std::string& key) {
  BookingModel& b = s.booking;
  // Ignored outside the title step, while the chooser is disabled, or for a key it does not list.
  if (!b.ChooserShown() || !b.PromotionComboEnabled || !Contained(b.PromotionComboEntries, key)) return;
  b.PromotionCombo = key;
  ListTitles(g, s);
}

void TitleClicked(const Game& g, ShowScreens& s, const std::string& entry) {
  s.booking.titlename = entry;
  OfferStipulations(g, s);
}

void OfferStipulations(const Game& g, ShowScreens& s) {
  BookingModel& b = s.booking;
  b.List1 = {"None"};
  b.step = WizardStep::Stipulation;
  // Stipulations are filtered by match type, the own promotion and the chosen title, after the
  // leading "None".
  for (std::string& name : StipulationsOffered(g.stipulations, b.matchtype, OwnPromotion(g), b.titlename))
    b.List1.push_back(std::move(name));
}

void StipulationClicked(Game& g, ShowScreens& s, const std::string& entry) {
  BookingModel& b = s.booking;
  b.stipulation = entry;
  if (b.matchtype == kBattleRoyal) {
    StartBattleRoyalSetup(g, s);  // the battle royal set-up screen takes the booking over
    return;
  }
  // For other types the list is emptied before OfferParticipants refills it with the first
  // position's candidates.
  b.List1.clear();
  b.step = WizardStep::Participants;
  OfferParticipants(g, b);
}

}  // namespace tb
