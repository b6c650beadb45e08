#include "shows/booking_model.h"

#include <algorithm>
#include <string_view>

#include "data/game.h"
#include "data/maindata.h"
#include "data/promotion.h"
#include "data/promrel.h"
#include "people/indie_bookings.h"
#include "shows/battle_royal_model.h"
#include "shows/booking_participants.h"
#include "shows/card.h"
#include "shows/stipulations.h"
#include "world/championship.h"

namespace tb {

namespace {

constexpr const char* kCrLf = "\r\n";
constexpr const char* kHint = "Click on a match number above to book or delete the match.";
constexpr const char* kHowMany = "How many matches would you like on this show?";
constexpr const char* kBattleRoyal = "Battle Royal";
constexpr int kChooserHeight = 500;  // room the title picker's chooser takes above the list

const std::string& OwnPromotion(const Game& g) { return At(g.maindata, md::OwnPromotion); }

std::size_t Base(const Game& g) {
  const int n = std::clamp(g.show.thismatchnum, 0, static_cast<int>(card::MatchBase(card::kMatchCount)));
  return static_cast<std::size_t>(n);
}

bool Contained(const std::vector<std::string>& list, const std::string& entry) {
  return std::find(list.begin(), list.end(), entry) != list.end();
}

// Alphabetical ignoring case, then by the exact text, so the order never depends on the table.
bool NameOrder(const std::string& a, const std::string& b) {
  const std::string la = ToLower(a), lb = ToLower(b);
  return la != lb ? la < lb : a < b;
}

// The gender a title is for: "Male", "Female" or "All"; "" when it carries no gender tag.
std::string TitleGenderOf(const std::string& tags) {
  if (Contains(tags, "<GEN=M>")) return "Male";
  if (Contains(tags, "<GEN=F>")) return "Female";
  if (Contains(tags, "<GEN=A>")) return "All";
  return "";
}

bool TitleAtStakeOnCard(const List& matches, const std::string& name) {
  for (int n = 1; n <= card::kMatchCount; ++n)
    if (At(matches, card::MatchBase(n) + card::Title) == name) return true;
  return false;
}

// The champion warning after a commit, or "" when none is due.
std::string ChampionWarning(const Game& g) {
  const BookingModel& b = g.booking;
  if (b.titlename == "None" || b.matchtype == kBattleRoyal) return "";
  const MatchTypeInfo* type = FindMatchType(b.matchtype);
  if (!type || type->titleKindTag.empty()) return "";
  // A title that cannot be found counts as held, so its warning shows.
  const auto title = FindTitle(g.Championships, b.titlename, std::string_view(b.PromotionCombo));
  if (title && At(g.Championships, *title + championships::Holder) == "Vacant") return "";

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

void CommitMatch(Game& g, Prompter& prompter) {
  BookingModel& b = g.booking;
  const std::size_t base = Base(g);
  Set(g.matches, base + card::Type, b.matchtype);
  Set(g.matches, base + card::Stipulation, b.stipulation);
  Set(g.matches, base + card::Title, b.titlename);
  Set(g.matches, base + card::Winner, b.winners);
  Set(g.matches, base + card::WinType, b.wintype);

  b.List1.clear();
  b.List1Visible = false;
  b.clearButtonsTop = kClearButtonsTop;

  if (const std::string warning = ChampionWarning(g); !warning.empty())
    prompter.Message(warning, BoxIcon::Information);

  b.Label13.clear();
  b.slotHighlighted[static_cast<std::size_t>(card::SlotOfBase(base) - 1)] = true;
  EnableSlotsUpToNumberOfMatches(b, g.show.numofmatches);
}

}  // namespace

// ---- Screen ------------------------------------------------------------------------------------

std::vector<WorkerRow> BuildAvailableWorkers(const Game& g) {
  const Roster& ro = g.roster;
  const std::string& own = OwnPromotion(g);
  const std::string& showBrand = g.show.brand;
  std::vector<WorkerRow> rows;
  for (std::size_t i = 0; i < ro.names.size(); ++i) {
    const std::string& brand = At(ro.brand, i);
    if (At(ro.promotion, i) != own || At(ro.retire, i) == "R" || At(ro.injury, i) != "0") continue;
    if (brand != showBrand && brand != "All" && showBrand != "All") continue;
    rows.push_back({ro.names[i], At(ro.gender, i), "No"});
  }
  // Outside wrestlers booked for today, whatever their brand; each listed once.
  for (std::size_t r = 0; r + indy::kStride <= g.indydates.size(); r += indy::kStride) {
    if (g.indydates[r + indy::Date] != g.fulldate) continue;
    const std::string& name = g.indydates[r + indy::WorkerName];
    const auto i = ro.Find(name);
    if (!i || At(ro.promotion, *i) == own || At(ro.injury, *i) != "0") continue;
    if (std::any_of(rows.begin(), rows.end(), [&](const WorkerRow& w) { return w.name == name; })) continue;
    rows.push_back({name, At(ro.gender, *i), "No"});
  }
  std::stable_sort(rows.begin(), rows.end(), [](const WorkerRow& a, const WorkerRow& b) { return NameOrder(a.name, b.name); });
  return rows;
}

void PrepareBookingScreen(Game& g) {
  BookingModel& b = g.booking;
  b = BookingModel{};
  if (g.show.nextshowtype == "Big Show") b.optionCaptions = {"7", "8", "9", "10"};
  else b.optionCaptions = {"5", "6", "7", "8"};
  b.optionsVisible = true;
  b.SideLabel = kHowMany;
  b.workers = BuildAvailableWorkers(g);
}

void ChooseNumberOfMatches(Game& g, int option) {
  BookingModel& b = g.booking;
  if (!b.optionsVisible || option < 0 || option >= static_cast<int>(b.optionCaptions.size())) return;
  g.show.numofmatches = std::clamp(static_cast<int>(IntVal(b.optionCaptions[static_cast<std::size_t>(option)])), 1,
                                   card::kMatchCount);
  ShowBookingScreen(g);
}

void ShowBookingScreen(Game& g) {
  BookingModel& b = g.booking;
  b.optionsVisible = false;
  b.SideLabel = std::string("Choose the matches you would like to be on this show.") + kCrLf + kCrLf +
                "You can access more information below." + kCrLf + kCrLf +
                "Click on Confirm Show once you've chosen all your matches.";
  b.slotsVisible = true;
  b.slotHighlighted.fill(false);
  EnableSlotsUpToNumberOfMatches(b, g.show.numofmatches);
  b.sideButtonsVisible = true;
  b.ConfirmShowVisible = true;
  b.ConfirmShowEnabled = false;
  b.Label13 = kHint;
  b.Label13Visible = true;
}

void EnableSlotsUpToNumberOfMatches(BookingModel& b, int numofmatches) {
  for (std::size_t i = 0; i < b.slotEnabled.size(); ++i) b.slotEnabled[i] = i < 5 || numofmatches > static_cast<int>(i);
}

void SlotClicked(Game& g, int n) {
  const BookingModel& b = g.booking;
  if (n < 1 || n > card::kMatchCount || !b.slotsVisible || !b.slotEnabled[static_cast<std::size_t>(n - 1)]) return;
  g.show.thismatchnum = static_cast<int>(card::MatchBase(n));
  ShowMatchDetails(g);
}

void ShowMatchDetails(Game& g) {
  BookingModel& b = g.booking;
  const std::size_t base = Base(g);
  const int slot = card::SlotOfBase(base);
  b.matchnum = "Match " + Str(slot);
  b.matchnumVisible = true;
  b.detailsVisible = true;
  if (!At(g.matches, base + card::Number).empty()) {
    b.Label13.clear();
    b.List1Visible = false;
    b.clearButtonsTop = kClearButtonsTop;
    b.matchtype = At(g.matches, base + card::Type);
    b.titlename = At(g.matches, base + card::Title);
    b.stipulation = At(g.matches, base + card::Stipulation);
    b.Label20 = b.matchtype == kBattleRoyal ? BattleRoyalLineUp(g, base) : LineUpText(g, base);
    b.winners = At(g.matches, base + card::Winner);
    b.wintype = At(g.matches, base + card::WinType);
  } else {
    b.ChampionsChosen = 0;
    Set(g.matches, base + card::Number, Str(slot));
    b.ParticipantsChosen = 0;
    b.slotEnabled.fill(false);
    b.Label13 = kStepMatchType;
    b.List1 = MatchTypesOffered(g);
    b.List1Visible = true;
    b.List1Top = kListTop;
    b.List1Height = kListHeight;
    b.clearButtonsTop = kClearButtonsUnderList;
    b.matchtype.clear();
    b.titlename.clear();
    b.stipulation.clear();
    b.Label20.clear();
    b.winners.clear();
    b.wintype.clear();
  }
  b.clearButtonsVisible = true;
}

void ClearShowScreen(Game& g) {
  BookingModel& b = g.booking;
  b.optionsVisible = true;
  b.SideLabel = kHowMany;
  b.slotsVisible = false;
  b.Label13Visible = false;
  b.List1Visible = false;
  b.PromotionComboVisible = false;
  b.clearButtonsTop = kClearButtonsTop;
  b.matchnumVisible = false;
  b.detailsVisible = false;
  b.sideButtonsVisible = false;
  b.ConfirmShowVisible = false;
  b.ConfirmShowEnabled = false;
  b.clearButtonsVisible = false;
  b.workers = BuildAvailableWorkers(g);
}

std::string LineUpText(const Game& g, std::size_t base) {
  const MatchTypeInfo* type = FindMatchType(At(g.matches, base + card::Type));
  if (!type || type->ParticipantsNeeded == 0) return "";
  // A side of two or more shows its side name, a lone wrestler his own name. Up to three sides
  // stand apart by blank lines; four or more need the room of single line breaks.
  const std::string gap = type->SideCount() <= 3 ? std::string(kCrLf) + kCrLf : std::string(kCrLf);
  std::string text;
  int pick = 1;
  for (int s = 0; s < type->SideCount(); ++s) {
    const int size = type->sides[static_cast<std::size_t>(s)];
    if (s > 0) text += gap + "vs" + gap;
    text += size >= 2 ? At(g.matches, base + card::TeamName(s + 1)) : At(g.matches, base + card::Participant(pick));
    pick += size;
  }
  return text;
}

bool CardComplete(const Game& g) {
  if (g.booking.List1Visible || g.show.numofmatches < 1) return false;
  for (int n = 1; n <= std::min(g.show.numofmatches, card::kMatchCount); ++n)
    if (!SlotInUse(g.matches, n)) return false;
  return true;
}

// ---- Wizard ------------------------------------------------------------------------------------

std::vector<std::string> MatchTypesOffered(const Game& g) {
  std::vector<std::string> out;
  for (const MatchTypeInfo& t : MatchTypes())
    if (t.name != kBattleRoyal) out.emplace_back(t.name);
  bool onCard = false;
  for (int n = 1; n <= card::kMatchCount; ++n)
    onCard = onCard || At(g.matches, card::MatchBase(n) + card::Type) == kBattleRoyal;
  const bool set1 = !g.show.BattleRoyalGender1.empty(), set2 = !g.show.BattleRoyalGender2.empty();
  if (!onCard || set1 != set2) out.emplace_back(kBattleRoyal);
  return out;
}

void ListClicked(Game& g, Prompter& prompter, const std::string& entry) {
  BookingModel& b = g.booking;
  // Only an entry the list shows can be clicked.
  if (!b.List1Visible || !Contained(b.List1, entry)) return;
  const std::string step = b.Label13;
  if (step == kStepMatchType) MatchTypeClicked(g, entry);
  else if (step == kStepTitle) TitleClicked(g, entry);
  else if (step == kStepStipulation) StipulationClicked(g, entry);
  else if (step == kStepParticipants) ParticipantClicked(g, prompter, entry);
  else if (step == kStepWinners) WinnerClicked(g, prompter, entry);
  else if (step == kStepWinType) WinTypeClicked(g, entry);
  CommonTail(g, prompter);
}

void CommonTail(Game& g, Prompter& prompter) {
  if (!g.booking.wintype.empty() && !g.booking.Label13.empty()) CommitMatch(g, prompter);
  if (CardComplete(g)) g.booking.ConfirmShowEnabled = true;
}

void MatchTypeClicked(Game& g, const std::string& entry) {
  BookingModel& b = g.booking;
  b.matchtype = entry;
  const MatchTypeInfo* type = FindMatchType(entry);
  if (type && type->ParticipantsNeeded > 0) b.ParticipantsNeeded = type->ParticipantsNeeded;
  b.TitleKindWanted = type ? type->TitleKind() : "";
  b.TitleGenderWanted = type ? type->TitleGender() : "";
  PrepareTitlePicker(g);
}

void PrepareTitlePicker(Game& g) {
  BookingModel& b = g.booking;
  b.Label13 = kStepTitle;

  const std::string& own = OwnPromotion(g);
  std::vector<std::string> keys{own};
  const auto add = [&](const std::string& key) {
    if (FindPromotion(g.promotions, key) && !Contained(keys, key)) keys.push_back(key);
  };
  for (const std::string& key : RelatedPromotions(g.promrel, own)) add(key);
  std::sort(keys.begin(), keys.end(), NameOrder);
  b.PromotionComboEntries = std::move(keys);
  b.PromotionCombo = own;

  b.List1Visible = false;
  if (b.List1Top == kListTop) {
    b.List1Top = kListTopWithChooser;
    b.List1Height -= kChooserHeight;
  }
  b.PromotionComboEnabled = b.PromotionComboEntries.size() > 1;
  ListTitles(g);
  b.PromotionComboVisible = true;
  b.List1Visible = true;
}

void ListTitles(Game& g) {
  BookingModel& b = g.booking;
  const std::string& promotion = b.PromotionCombo;
  const bool ownPromotion = promotion == OwnPromotion(g);
  const bool battleRoyal = b.matchtype == kBattleRoyal;
  const List& t = g.Championships;
  b.List1 = {"None"};
  for (std::size_t r = 0; r + championships::kStride <= t.size(); r += championships::kStride) {
    const std::string& name = t[r + championships::Name];
    const std::string& tags = t[r + championships::Tags];
    const std::string& brand = t[r + championships::Brand];
    if (t[r + championships::Promotion] != promotion) continue;
    const bool mixed = Contains(tags, "<GEN=A>");
    const bool genderFits = (b.TitleGenderWanted == "Female" && Contains(tags, "<GEN=F>")) ||
                            (b.TitleGenderWanted == "Male" && Contains(tags, "<GEN=M>")) || battleRoyal || mixed;
    const bool kindFits = (b.TitleKindWanted == "Singles" && Contains(tags, "<TYP=SING>")) ||
                          (b.TitleKindWanted == "Tag Team" && Contains(tags, "<TYP=TAG>")) ||
                          (b.TitleKindWanted == "Trios" && Contains(tags, "<TYP=TRIO>"));
    const bool brandFits = !ownPromotion || brand == "All" || brand == g.show.brand || g.show.brand == "All";
    if (!genderFits || !kindFits || !brandFits || TitleAtStakeOnCard(g.matches, name)) continue;
    if (battleRoyal) {
      // The second battle royal of a card is for the other gender: no title of the first's.
      const std::string gender = TitleGenderOf(tags);
      if (gender != "All" && (gender == g.show.BattleRoyalGender1 || gender == g.show.BattleRoyalGender2)) continue;
    }
    b.List1.push_back(name);
  }
}

void PromotionComboClicked(Game& g, const std::string& key) {
  BookingModel& b = g.booking;
  if (!b.PromotionComboVisible || !b.PromotionComboEnabled || !Contained(b.PromotionComboEntries, key)) return;
  b.PromotionCombo = key;
  b.List1Visible = false;
  ListTitles(g);
  b.List1Visible = true;
}

void TitleClicked(Game& g, const std::string& entry) {
  BookingModel& b = g.booking;
  b.PromotionComboVisible = false;
  b.List1Visible = false;
  if (b.List1Top == kListTopWithChooser) {
    b.List1Top = kListTop;
    b.List1Height = kListHeight;
  }
  b.titlename = entry;
  OfferStipulations(g);
}

void OfferStipulations(Game& g) {
  BookingModel& b = g.booking;
  b.List1 = {"None"};
  b.Label13 = kStepStipulation;
  for (std::string& name : StipulationsOffered(g.stipulations, b.matchtype, OwnPromotion(g), b.titlename))
    b.List1.push_back(std::move(name));
  b.List1Visible = true;
}

void StipulationClicked(Game& g, const std::string& entry) {
  BookingModel& b = g.booking;
  b.List1Height = kListHeight;
  b.stipulation = entry;
  if (b.matchtype == kBattleRoyal) {
    StartBattleRoyalSetup(g);  // the battle royal set-up screen takes the booking over
    return;
  }
  b.List1.clear();
  b.Label13 = kStepParticipants;
  OfferParticipants(g, b);
}

}  // namespace tb
