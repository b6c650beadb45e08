/*
 * Holds the fixed table of 25 match types and the operations on the card's flat list of match
 * records. Booking picks a slot with SelectCardSlot and fills it through WriteMatch. The card
 * counts as complete once every slot up to numofmatches has a win type. ResetCard empties all 200
 * entries and frees both battle royal slots. MatchTitleLine joins a record's stipulation heading,
 * found in the stipulations table, with the title at stake.
 */
#include "data/card.h"

#include <algorithm>

#include "data/game.h"
#include "data/stipulations.h"

namespace tb {

namespace {

// TitleKind and TitleGender compare a row's tags against these texts, so they must match the tag
// texts the table rows use.
constexpr std::string_view kSing = "<TYP=SING>", kTag = "<TYP=TAG>", kTrio = "<TYP=TRIO>";
constexpr std::string_view kMale = "<GEN=M>", kFemale = "<GEN=F>", kMixed = "<GEN=A>";

// Row fields in order: name, participants needed, side sizes, side names filled, gender per pick,
// title kind tag, title gender tag. Rows with "" tags carry no title, so TitleKind and TitleGender
// give "". For example, "6 Man Tag" has sides {3, 3}, so SideCount is 2.
constexpr std::array<MatchTypeInfo, kMatchTypeCount> kTypes = {{
    {"Singles", 2, {1, 1}, 0, "MM", kSing, kMale},
    {"Tag Team", 4, {2, 2}, 2, "MMMM", kTag, kMale},
    {"Triple Threat", 3, {1, 1, 1}, 0, "MMM", kSing, kMale},
    {"4 Way", 4, {1, 1, 1, 1}, 0, "MMMM", kSing, kMale},
    {"6 Way", 6, {1, 1, 1, 1, 1, 1}, 0, "MMMMMM", kSing, kMale},
    {"3 Way Tag Team", 6, {2, 2, 2}, 3, "MMMMMM", kTag, kMale},
    {"4 Way Tag Team", 8, {2, 2, 2, 2}, 4, "MMMMMMMM", kTag, kMale},
    {"6 Man Tag", 6, {3, 3}, 2, "MMMMMM", kTrio, kMale},
    {"8 Man Tag", 8, {4, 4}, 2, "MMMMMMMM", "", ""},
    {"10 Man Tag", 10, {5, 5}, 2, "MMMMMMMMMM", "", ""},
    {"2 on 1 Handicap Match", 3, {2, 1}, 1, "MMM", "", ""},
    {"Women's Match", 2, {1, 1}, 0, "FF", kSing, kFemale},
    {"Women's Tag Team", 4, {2, 2}, 2, "FFFF", kTag, kFemale},
    {"Women's Triple Threat", 3, {1, 1, 1}, 0, "FFF", kSing, kFemale},
    {"Women's 4 Way", 4, {1, 1, 1, 1}, 0, "FFFF", kSing, kFemale},
    {"Women's 6 Way", 6, {1, 1, 1, 1, 1, 1}, 0, "FFFFFF", kSing, kFemale},
    {"Women's 3 Way Tag Team", 6, {2, 2, 2}, 3, "FFFFFF", kTag, kFemale},
    {"Women's 4 Way Tag Team", 8, {2, 2, 2, 2}, 4, "FFFFFFFF", kTag, kFemale},
    {"Women's 6 Person Tag", 6, {3, 3}, 2, "FFFFFF", kTrio, kFemale},
    {"Women's 8 Person Tag", 8, {4, 4}, 2, "FFFFFFFF", "", ""},
    {"Women's 10 Person Tag", 10, {5, 5}, 2, "FFFFFFFFFF", "", ""},
    {"Intergender Match", 2, {1, 1}, 0, "MF", kSing, kMixed},
    {"Intergender Tag Team", 4, {2, 2}, 2, "MFMF", kTag, kMixed},
    {"Intergender 6 Person Tag", 6, {3, 3}, 2, "MMFMMF", kTrio, kMixed},
    {"Battle Royal", 0, {}, 0, "", kSing, kMixed},
}};

}  // namespace

// Counts the non-zero entries of sides, so the all-zero array of "Battle Royal" gives 0.
int MatchTypeInfo::SideCount() const {
  int n = 0;
  for (int s : sides) n += s > 0 ? 1 : 0;
  return n;
}

// Any k outside 1..genders.size() falls back to "Male", and so does every k for "Battle Royal",
// whose genders are empty. For example, "Intergender Match" has "MF", so GenderAt(2) reads 'F' and
// gives "Female".
std::string MatchTypeInfo::GenderAt(int k) const {
  if (k < 1 || static_cast<std::size_t>(k) > genders.size()) return "Male";
  return genders[static_cast<std::size_t>(k - 1)] == 'F' ? "Female" : "Male";
}

std::string MatchTypeInfo::TitleKind() const {
  if (titleKindTag == kSing) return "Singles";
  if (titleKindTag == kTag) return "Tag Team";
  if (titleKindTag == kTrio) return "Trios";
  return "";
}

std::string MatchTypeInfo::TitleGender() const {
  if (titleGenderTag == kMale) return "Male";
  if (titleGenderTag == kFemale) return "Female";
  if (titleGenderTag == kMixed) return "All";
  return "";
}

// The span views the static constexpr table, so it stays valid for the whole run.
std::span<const MatchTypeInfo> MatchTypes() { return kTypes; }

// Linear search by exact name. The returned pointer points into the static table; an unknown name
// gives nullptr.
const MatchTypeInfo* FindMatchType(std::string_view name) {
  for (const MatchTypeInfo& t : kTypes)
    if (t.name == name) return &t;
  return nullptr;
}

bool SameGenderSingles(std::string_view type) { return type == "Singles" || type == "Women's Match"; }
bool SameGenderTag(std::string_view type) { return type == "Tag Team" || type == "Women's Tag Team"; }
bool SinglesKind(std::string_view type) { return SameGenderSingles(type) || type == "Intergender Match"; }
bool TagKind(std::string_view type) { return SameGenderTag(type) || type == "Intergender Tag Team"; }

// The writer below covers every field of a record.
static_assert(card::TeamName(4) + 1 == card::kRecordSize);

// An n outside 1..10 writes nothing. participants and sideNames are fixed-size arrays, so all ten
// participant fields and all four team-name fields are written, and empty entries overwrite
// whatever an earlier booking left.
void WriteMatch(List& matches, int n, const MatchEntry& entry) {
  if (n < 1 || n > card::kMatchCount) return;
  const std::size_t base = card::MatchBase(n);
  Set(matches, base + card::Number, Str(n));
  Set(matches, base + card::Type, entry.type);
  Set(matches, base + card::Stipulation, entry.stipulation);
  Set(matches, base + card::Title, entry.title);
  Set(matches, base + card::Winner, entry.winner);
  Set(matches, base + card::WinType, entry.wintype);
  for (std::size_t i = 0; i < entry.participants.size(); ++i)
    Set(matches, base + card::Participant(static_cast<int>(i) + 1), entry.participants[i]);
  for (std::size_t i = 0; i < entry.sideNames.size(); ++i)
    Set(matches, base + card::TeamName(static_cast<int>(i) + 1), entry.sideNames[i]);
}

void ResetCard(Game& g) {
  // assign replaces the contents whatever the list's earlier size was.
  g.matches.assign(card::kEntries, "");
  g.show.BattleRoyalNum1 = kFreeBattleRoyalSlot;
  g.show.BattleRoyalNum2 = kFreeBattleRoyalSlot;
  g.show.BattleRoyalGender1.clear();
  g.show.BattleRoyalGender2.clear();
}

// For example, 0 becomes 1 and 12 becomes 10.
void SetNumberOfMatches(Game& g, int count) { g.show.numofmatches = std::clamp(count, 1, card::kMatchCount); }

bool SelectCardSlot(Game& g, int n) {
  if (n < 1 || n > card::kMatchCount) return false;
  // thismatchnum holds the record's base, not the slot number: slot 3 gives 40.
  g.show.thismatchnum = static_cast<int>(card::MatchBase(n));
  return true;
}

// Writes "" to the twenty entries base..base+19.
void ClearMatchRecord(List& matches, std::size_t base) {
  for (std::size_t i = 0; i < card::kRecordSize; ++i) Set(matches, base + i, "");
}

bool SlotInUse(const List& matches, int n) {
  // n is range-checked before MatchBase, so an out-of-range slot gives false without reading.
  return n >= 1 && n <= card::kMatchCount && !At(matches, card::MatchBase(n) + card::Number).empty();
}

bool MatchBooked(const List& matches, int n) {
  return SlotInUse(matches, n) && !At(matches, card::MatchBase(n) + card::WinType).empty();
}

bool CardComplete(const Game& g) {
  // Fewer than one match means no card to confirm. The loop is also capped at ten slots whatever
  // numofmatches holds.
  if (g.show.numofmatches < 1) return false;
  for (int n = 1; n <= std::min(g.show.numofmatches, card::kMatchCount); ++n)
    if (!MatchBooked(g.matches, n)) return false;
  return true;
}

const std::string& MatchParticipant(const Game& g, std::size_t base, int k) {
  return At(g.matches, base + card::Participant(k));
}

std::string MatchTitleLine(const Game& g, std::size_t base) {
  const std::string& title = At(g.matches, base + card::Title);
  std::string heading;
  // The heading comes only from a stipulation row matching both the record's type and its
  // stipulation.
  if (auto row = FindStipulation(g.stipulations, At(g.matches, base + card::Type), At(g.matches, base + card::Stipulation)))
    heading = At(g.stipulations, *row + stipulations::Heading);
  // With title "None" the heading stands alone and may be "". Otherwise a title "World" with no
  // heading gives "World Match", and with heading "Ladder Match" gives "Ladder Match For The
  // World".
  if (title == "None") return heading;
  return heading.empty() ? title + " Match" : heading + " For The " + title;
}

}  // namespace tb
