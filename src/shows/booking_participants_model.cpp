/*
 * Runs the participant, winner and win-type steps of the booking wizard over BookingModel.
 * OfferParticipants fills List1 with the candidates for the next pick position. Each
 * ParticipantClicked writes the pick into the card record at thismatchnum, extends the Label20
 * line-up, and then either offers the next candidates or calls CompleteParticipants. That call
 * comes once ParticipantsChosen reaches the match type's count, and it names the sides and offers
 * the winners. WinnerClicked maps a winner choice back to the card and either offers the win types
 * or settles on "Auto". Each click handler acts only on an entry still present in List1.
 */
#include "shows/booking_participants_model.h"

#include <algorithm>
#include <array>

#include "data/card.h"
#include "data/game.h"
#include "data/stipulations.h"
#include "data/typed_name.h"
#include "shows/booking_model.h"
#include "shows/show_screens_model.h"
#include "world/championship.h"

namespace tb {

namespace {

// Title name meaning no title is at stake; champion marks are then neither added nor stripped.
constexpr const char* kNoTitle = "None";
// Offered both as a winner and as a win type; a winner of "Auto" skips the win-type step.
constexpr const char* kAuto = "Auto";
constexpr const char* kLineBreak = "\r\n";

// Clicks count only for an exact entry of the current list, so a stale or altered entry does
// nothing.
bool Offered(const BookingModel& b, const std::string& entry) {
  return std::find(b.List1.begin(), b.List1.end(), entry) != b.List1.end();
}

// The record being booked, when thismatchnum names one.
bool RecordInRange(const Game& g) {
  // The base must start a record (a multiple of kRecordSize) below kEntries, and the card must
  // hold at least kEntries entries.
  int base = g.show.thismatchnum;
  return base >= 0 && base % static_cast<int>(card::kRecordSize) == 0 &&
         base < static_cast<int>(card::kEntries) && g.matches.size() >= card::kEntries;
}

// k is a 1-based pick position, counted from the record base in thismatchnum.
const std::string& Participant(const Game& g, int k) {
  return At(g.matches, static_cast<std::size_t>(g.show.thismatchnum) + card::Participant(k));
}

// The first pick position (1-based) of each side of a match type.
std::vector<int> SideStarts(const MatchTypeInfo& type) {
  // For sides {2, 2, 0, ...} this gives {1, 3}; for {1, 1, 1} it gives {1, 2, 3}. The first side
  // of size zero or less ends the list, so later sizes are ignored.
  std::vector<int> starts;
  int next = 1;
  for (int size : type.sides) {
    if (size <= 0) break;
    starts.push_back(next);
    next += size;
  }
  return starts;
}

// The multi-person tag kinds: two sides of three to five, offered as "<first member>'s Team".
bool SidesChosenByFirstMember(const MatchTypeInfo& type) { return type.sides[0] >= 3; }

// Asks the player for the name of side k, suggesting `suggestion`. A cancelled or empty answer
// names the side after its first member; line breaks never reach the card.
std::string AskSideName(Prompter& prompter, int k, const std::string& suggestion, const std::string& firstMember) {
  for (;;) {
    auto answer = prompter.Input("Please choose the name for Team " + std::to_string(k), suggestion);
    const TypedName name = CheckTypedName(answer ? *answer : "", {.what = "team name", .allowEmpty = true});
    if (name.text.empty()) return firstMember + kSideChoiceSuffix;
    if (name.ok()) return name.text;
    // A side called "Vacant" or "None" would read as no side in the results and the titles.
    prompter.Message(name.refusal, BoxIcon::Warning);
  }
}

// The pick that completes the match: names the sides and offers the winners.
void CompleteParticipants(Game& g, BookingModel& b, Prompter& prompter, const MatchTypeInfo& type) {
  // List1 is rebuilt from scratch: "Auto" first, then one choice per side in side order.
  b.step = WizardStep::Winners;
  b.List1 = {kAuto};
  const std::vector<int> starts = SideStarts(type);
  for (std::size_t s = 0; s < starts.size(); ++s) {
    const int k = static_cast<int>(s) + 1;
    const int first = starts[s];
    const int size = type.sides[s];
    std::vector<std::string> members;
    for (int j = 0; j < size; ++j) members.push_back(Participant(g, first + j));
    // A singles side is offered under the wrestler's own name and gets no side name.
    if (size == 1) {
      b.List1.push_back(members[0]);
      continue;
    }
    std::string name;
    // Pairs and trios take their names from the roster; larger sides are named by the player.
    if (size == 2) name = TagTeamName(g.roster, members[0], members[1]);
    else if (size == 3) name = TriosName(g.roster, members[0], members[1], members[2]);
    else name = AskSideName(prompter, k, SuggestTeamName(g.roster, members), members[0]);
    // Each named side is written to the card at once, so the record holds every side name before
    // the winner step.
    b.entry.sideNames[s] = name;
    WriteMatch(g.matches, card::SlotOfBase(static_cast<std::size_t>(g.show.thismatchnum)), b.entry);
    // For the first-member kinds, sides {3, 3} picked as A B C and D E F are offered as "A's Team"
    // and "D's Team"; WinnerClicked maps these back to the stored names.
    b.List1.push_back(SidesChosenByFirstMember(type) ? members[0] + kSideChoiceSuffix : name);
  }
}

}  // namespace

std::vector<std::string> TitleHolders(const Game& g, const std::string& promotion, const std::string& title) {
  // Tags are tested for singles, then tag, then trios, and the first match picks the holder
  // fields. An unknown title gives an empty list, so no candidate gets marked.
  auto base = FindTitle(g.Championships, title, promotion);
  if (!base) return {};
  auto field = [&](championships::Field f) { return At(g.Championships, *base + f); };
  const std::string& tags = field(championships::Tags);
  if (Like(tags, "*<TYP=SING>*")) return {field(championships::Holder)};
  if (Like(tags, "*<TYP=TAG>*")) return {field(championships::HolderMember1), field(championships::HolderMember2)};
  if (Like(tags, "*<TYP=TRIO>*"))
    return {field(championships::HolderMember1), field(championships::HolderMember2),
            field(championships::HolderMember3)};
  return {};
}

void OfferParticipants(const Game& g, BookingModel& b) {
  // Cleared first, so a missing match type or a finished pick count leaves no candidates.
  b.List1.clear();
  const MatchTypeInfo* type = FindMatchType(b.matchtype);
  const int position = b.ParticipantsChosen + 1;
  if (!type || position > type->ParticipantsNeeded) return;
  const std::string gender = type->GenderAt(position);
  for (const WorkerRow& row : b.workers)
    if (row.booked == "No" && row.gender == gender) b.List1.push_back(row.name);
  if (b.titlename == kNoTitle) return;
  // An empty holder field marks nobody; a holder who is not among the candidates is skipped.
  for (const std::string& holder : TitleHolders(g, b.PromotionCombo, b.titlename))
    for (std::string& entry : b.List1)
      if (!holder.empty() && entry == holder) entry += kChampionMark;
}

void ParticipantClicked(Game& g, ShowScreens& s, Prompter& prompter, const std::string& entry) {
  BookingModel& b = s.booking;
  const MatchTypeInfo* type = FindMatchType(b.matchtype);
  // Only an offered candidate of an unfinished match can be picked.
  if (!type || !RecordInRange(g) || !Offered(b, entry) || b.ParticipantsChosen < 0 ||
      b.ParticipantsChosen >= type->ParticipantsNeeded || b.ParticipantsChosen >= 10)
    return;

  // The champion mark is stripped only while a title is at stake and the rest of the entry is a
  // roster name; each stripped pick counts toward ChampionsChosen.
  std::string pick = entry;
  const std::string mark = kChampionMark;
  if (b.titlename != kNoTitle && pick.size() > mark.size() && pick.ends_with(mark) &&
      g.roster.Find(pick.substr(0, pick.size() - mark.size()))) {
    pick.resize(pick.size() - mark.size());
    ++b.ChampionsChosen;
    std::replace(b.List1.begin(), b.List1.end(), entry, pick);
  }

  // position is 1-based: the pick lands in participants[position - 1], and the record is rewritten
  // straight away.
  const int position = b.ParticipantsChosen + 1;
  b.entry.participants[static_cast<std::size_t>(position - 1)] = pick;
  WriteMatch(g.matches, card::SlotOfBase(static_cast<std::size_t>(g.show.thismatchnum)), b.entry);

  // Line-up for sides {2, 2} after picks A, B, C, D reads "A", "B", "- vs -", "C", "D", one per
  // line; the vs line comes before each pick that opens a new side.
  if (position == 1) {
    b.Label20 = pick;
  } else {
    b.Label20 += kLineBreak;
    const std::vector<int> starts = SideStarts(*type);
    if (std::find(starts.begin(), starts.end(), position) != starts.end())
      b.Label20 += std::string(kVsLine) + kLineBreak;
    b.Label20 += pick;
  }

  // Every worker row with the picked name is booked, which keeps it out of later candidate lists
  // until ClearMatch frees it.
  for (WorkerRow& row : b.workers)
    if (row.name == pick) row.booked = "Yes";

  b.ParticipantsChosen = position;
  // Reaching ParticipantsNeeded moves the wizard to the winners; otherwise the next position's
  // candidates replace List1.
  if (b.ParticipantsChosen == type->ParticipantsNeeded) CompleteParticipants(g, b, prompter, *type);
  else OfferParticipants(g, b);
}

void WinnerClicked(const Game& g, ShowScreens& s, Prompter&, const std::string& entry) {
  BookingModel& b = s.booking;
  const MatchTypeInfo* type = FindMatchType(b.matchtype);
  if (!type || !RecordInRange(g) || !Offered(b, entry)) return;

  // A plain winner is stored as clicked. For the first-member kinds, only the first two sides are
  // searched, and the winner becomes the side name read from the card rather than the clicked
  // text.
  if (entry != kAuto && SidesChosenByFirstMember(*type)) {
    // The choice names a side by its first member; the card holds the side's display name.
    const std::vector<int> starts = SideStarts(*type);
    const std::size_t base = static_cast<std::size_t>(g.show.thismatchnum);
    bool found = false;
    for (std::size_t k = 0; k < starts.size() && k < 2 && !found; ++k) {
      if (entry == Participant(g, starts[k]) + kSideChoiceSuffix) {
        b.winners = At(g.matches, base + card::TeamName(static_cast<int>(k) + 1));
        found = true;
      }
    }
    // A choice that matches no side changes nothing.
    if (!found) return;
  } else {
    b.winners = entry;
  }

  // An "Auto" winner or a stipulation without disqualifications settles the win type as "Auto"
  // with no further step.
  if (b.winners != kAuto && StipulationAllowsDq(g.stipulations, b.matchtype, b.stipulation)) {
    b.step = WizardStep::WinType;
    b.List1.assign(kWinTypes.begin(), kWinTypes.end());
    return;
  }
  b.wintype = kAuto;
}

void WinTypeClicked(ShowScreens& s, const std::string& entry) {
  BookingModel& b = s.booking;
  // The entry must be both a known win type and in the current list.
  if (std::find(kWinTypes.begin(), kWinTypes.end(), entry) == kWinTypes.end() || !Offered(b, entry)) return;
  b.wintype = entry;
}

}  // namespace tb
