/*
 * Tells battle royal matches for up to two card slots as commentary lines and a results grid, and
 * prepares the entrant lists they draw on. The set-up functions fill a slot's entrants from
 * today's workers, filter them by gender, mark who enters, and check the count and the winner
 * choices. On confirmation they drop the unentered and store an average rating. At showtime
 * RunBattleRoyals checks each slot's match record and hands it to Run, which settles the
 * runner-up, checks the data and tells one of three variants chosen by the stipulation, writing
 * into the slot's details and commentary in Game.
 */
#include "match/battle_royal.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <string>
#include <unordered_set>
#include <vector>

#include "data/battle_royal_slot.h"
#include "data/card.h"
#include "data/championship.h"
#include "data/game.h"
#include "data/maindata.h"
#include "data/ports.h"
#include "data/show_run.h"
#include "data/text.h"
#include "match/entrance_trivia.h"
#include "people/indie_bookings.h"

namespace tb {

namespace {

using Names = std::vector<std::string>;
using Role = ResultsRow::Role;

// A single blank commentary line, used as a pause between beats.
constexpr const char* kPause = " ";
constexpr int kHeadingTwips = 495;
constexpr int kHeadingPoints = 18;

// Chosen in Go from the match's stipulation; any stipulation other than the two named variants
// gives Plain.
enum class Variant { Plain, CardSuit, TimedEntry };

struct VariantTexts {
  const char* name;     // "... wins the " + name
  const char* heading;  // the details grid's heading
};
VariantTexts TextsOf(Variant v) {
  switch (v) {
    case Variant::CardSuit: return {kExactCountVariant, "Jackpot Battle Royale Details"};
    case Variant::TimedEntry: return {kTimedEntryVariant, "Cascade Royale Match Details"};
    default: return {"Battle Royal", "Battle Royal Match Details"};
  }
}

// The base of the slot's record, or -1 when its number names no "Battle Royal" record.
long long RecordBase(const Game& g, int slot) {
  const std::string& num = slot == 0 ? g.show.BattleRoyalNum1 : g.show.BattleRoyalNum2;
  // Only all-digit numbers count, and only ones landing on the start of a record inside the match
  // table; that record's type must then read "Battle Royal".
  if (num.empty() || !std::all_of(num.begin(), num.end(), [](char c) { return c >= '0' && c <= '9'; })) return -1;
  const long long base = IntVal(num);
  if (base % static_cast<long long>(card::kRecordSize) != 0 || base >= static_cast<long long>(card::kEntries)) return -1;
  if (At(g.matches, static_cast<std::size_t>(base) + card::Type) != "Battle Royal") return -1;
  return base;
}

const std::string& StipulationOf(const Game& g, const std::string& num) {
  return At(g.matches, static_cast<std::size_t>(IntVal(num)) + card::Stipulation);
}

// Both slots in use and both of the given stipulation: the openings name the gender.
bool TwoOfKind(const Game& g, const char* stipulation) {
  const ShowContext& s = g.show;
  return !s.BattleRoyalGender1.empty() && !s.BattleRoyalGender2.empty() &&
         StipulationOf(g, s.BattleRoyalNum1) == stipulation && StipulationOf(g, s.BattleRoyalNum2) == stipulation;
}

void Remove(Names& list, const std::string& name) {
  if (auto it = std::find(list.begin(), list.end(), name); it != list.end()) list.erase(it);
}

// Needs at least five names; DealSuit always supplies exactly five.
std::string JoinSuit(const Names& m) {
  return m[0] + ", " + m[1] + ", " + m[2] + ", " + m[3] + " and " + m[4];
}

// One run of one slot. The working lists are the run's own.
class Run {
 public:
  // rows_ and comm_ are references into the slot, so everything the run writes stays in the Game
  // after the Run object is gone.
  Run(Game& g, Rng& rng, int slot, std::size_t base)
      : g_(g), rng_(rng), slot_(slot), base_(base), s_(g.battleroyals.royals[static_cast<std::size_t>(slot)]),
        rows_(s_.details), comm_(s_.commentary) {}

  void Go() {
    comm_.clear();
    // One blank row first; Heading then adds the heading row and two more blank rows.
    rows_.assign(1, ResultsRow{});
    W_ = At(g_.matches, base_ + card::Winner);
    const std::string& stip = At(g_.matches, base_ + card::Stipulation);
    variant_ = stip == kTimedEntryVariant   ? Variant::TimedEntry
               : stip == kExactCountVariant ? Variant::CardSuit
                                            : Variant::Plain;
    // Must run before R_ is copied, since it may replace the stored runner-up.
    SettleRunner();
    // An "Auto" joker becomes the most popular entrant; the stable sort leaves the earlier row
    // first on equal popularity. The sort also reorders the slot's entrants.
    if (variant_ == Variant::CardSuit && s_.joker == "Auto" && !s_.entrants.empty()) {
      SortBy(entrant::Pop, true);
      s_.joker = s_.entrants[0][entrant::Name];
    }
    R_ = s_.runner;
    Heading();
    // When the check fails, only the result line is written and no counters change.
    if (!Sound()) {
      // A damaged slot tells nothing: only who won.
      GapRow(W_ + " wins the " + TextsOf(variant_).name, Role::Heading);
      return;
    }
    // The grid's statistics start afresh, so a second telling of the same card gives the same.
    for (EntrantRow& e : s_.entrants) {
      e[entrant::Eliminated] = "No";
      e[entrant::Eliminations] = "0";
      // Plain uses only the elimination columns, so the in-ring and stay columns are reset only
      // for the other variants.
      if (variant_ == Variant::Plain) continue;
      e[entrant::InRing] = "No";
      e[entrant::Counter] = "0";
    }
    if (variant_ == Variant::Plain) Plain();
    else if (variant_ == Variant::CardSuit) CardSuit();
    else TimedEntry();
  }

 private:
  // ---- Shared pieces ----------------------------------------------------------------------------

  int Draw(int n) { return rng_.Draw(n); }
  // Treats Draw(n) as a number from 1 to n; an empty list gives an empty name.
  std::string PickFrom(const Names& list) {
    if (list.empty()) return "";
    return list[static_cast<std::size_t>(Draw(static_cast<int>(list.size())) - 1)];
  }

  // The runner-up: the player's choice when it is another entrant, otherwise a random entrant
  // other than the winner.
  void SettleRunner() {
    Names others;
    bool chosen = false;
    for (const EntrantRow& e : s_.entrants) {
      if (e[entrant::Name] != W_) others.push_back(e[entrant::Name]);
      if (e[entrant::Name] == s_.runner) chosen = true;
    }
    // A stored runner-up is kept only when it names an entrant other than the winner and is not
    // "Auto"; with no other entrant the stored value stays as it was.
    if (chosen && s_.runner != W_ && s_.runner != "Auto") return;
    if (!others.empty()) s_.runner = PickFrom(others);
  }

  // Enough distinct entrants, the winner and the runner-up two of them, 21 with the final
  // entrant among them for the card-suit variant: every loop below then ends.
  bool Sound() const {
    const std::size_t n = s_.entrants.size();
    if (n < static_cast<std::size_t>(kMinEntrants)) return false;
    if (variant_ == Variant::CardSuit && n != static_cast<std::size_t>(kExactCountEntrants)) return false;
    std::unordered_set<std::string> names;
    for (const EntrantRow& e : s_.entrants)
      if (e[entrant::Name].empty() || !names.insert(e[entrant::Name]).second) return false;
    if (!names.count(W_) || !names.count(R_) || W_ == R_) return false;
    return variant_ != Variant::CardSuit || names.count(s_.joker);
  }

  EntrantRow* RowOf(const std::string& name) {
    for (EntrantRow& e : s_.entrants)
      if (e[entrant::Name] == name) return &e;
    return nullptr;
  }
  // Columns hold numbers as text; a name not in the list changes nothing.
  void Raise(const std::string& name, std::size_t column, long long by) {
    if (EntrantRow* e = RowOf(name)) (*e)[column] = Str(IntVal((*e)[column]) + by);
  }
  void Flag(const std::string& name, std::size_t column) {
    if (EntrantRow* e = RowOf(name)) (*e)[column] = "Yes";
  }
  // Everyone in the ring: entered and not eliminated.
  void CreditStay(long long by) {
    for (EntrantRow& e : s_.entrants)
      if (e[entrant::InRing] == "Yes" && e[entrant::Eliminated] == "No")
        e[entrant::Counter] = Str(IntVal(e[entrant::Counter]) + by);
  }
  // Stable, so equal values keep their current order; each statistic therefore breaks ties by the
  // order the previous sort left.
  void SortBy(std::size_t column, bool highestFirst) {
    std::stable_sort(s_.entrants.begin(), s_.entrants.end(), [&](const EntrantRow& a, const EntrantRow& b) {
      return highestFirst ? Val(a[column]) > Val(b[column]) : Val(a[column]) < Val(b[column]);
    });
  }

  void Row(std::string text, Role role = Role::Plain, bool bold = true) {
    ResultsRow r;
    r.text = std::move(text);
    r.role = role;
    r.bold = bold;
    rows_.push_back(std::move(r));
  }
  void GapRow(std::string text, Role role = Role::Plain, bool bold = true) {
    rows_.emplace_back();
    Row(std::move(text), role, bold);
  }
  void AllEntered() {
    Row("All participants have now entered", Role::Heading, false);
    rows_.back().italic = true;
  }
  // The second blank row is later overwritten with the first entry line in the card-suit and
  // timed-entry tellings.
  void Heading() {
    Row(TextsOf(variant_).heading, Role::Heading);
    rows_.back().pointSize = kHeadingPoints;
    rows_.back().heightTwips = kHeadingTwips;
    rows_.resize(rows_.size() + 2);
  }
  void Say(std::string line) { comm_.push_back(std::move(line)); }

  // Enters `name` into the ring list, and the eligible list unless it is the winner or runner-up.
  void Enter(const std::string& name) {
    ring_.push_back(name);
    // Keeping the winner and runner-up out of the eligible list is what makes them the final two:
    // Eliminate only ever picks victims from it.
    if (name != W_ && name != R_) eligible_.push_back(name);
  }
  std::string DrawWaiting() {
    std::string name = PickFrom(waiting_);
    Remove(waiting_, name);
    Enter(name);
    return name;
  }

  // A wrestler seems to go out but stays in; changes nothing.
  void FakeOut(bool closingPause) {
    // One chance in 30; picking the same wrestler twice also says nothing.
    if (Draw(30) != 1) return;
    const std::string a = PickFrom(ring_), b = PickFrom(ring_);
    if (a == b) return;
    switch (Draw(4)) {
      case 1: Say(a + " is sent tumbling to the outside by " + b + "!"); break;
      case 2: Say(b + " throws " + a + " over the top rope to the floor!"); break;
      case 3: Say(a + " is eliminated by " + b + "!"); break;
      default: Say(b + " disposes of " + a + "!"); break;
    }
    Say("Wait a minute!");
    Say(a + "'s feet didn't touch the floor!");
    Say(a + " is still in the match!");
    if (closingPause) Say(kPause);
  }

  void Sentence(const std::string& x, const std::string& y) {
    // Case numbers map to wordings with fixed weights: for example 1, 7, 11 and 12 give "sent
    // tumbling" 4 times in 21, and the unlisted numbers 5, 9, 15, 16, 17 and 20 fall to the
    // default.
    switch (Draw(21)) {
      case 1: case 7: case 11: case 12: Say(x + " is sent tumbling to the outside by " + y + "!"); break;
      case 2: case 8: case 13: case 14: Say(y + " throws " + x + " over the top rope to the floor!"); break;
      case 3:
        Say(x + " and " + y + " both go over the top rope!");
        Say(y + " manages to hang on, but " + x + " is eliminated!");
        break;
      case 4:
        Say(y + " and " + x + " both go over the top rope!");
        Say(y + " manages to hang on, but " + x + " is eliminated!");
        break;
      case 6: case 10: case 18: case 19: Say(y + " disposes of " + x + "!"); break;
      case 21: Say(x + " takes a nasty spill to the outside, courtesy of " + y + "!"); break;
      default: Say(x + " is eliminated by " + y + "!"); break;
    }
  }

  // Victim from the eligible list, eliminator from the ring list after the victim's removal;
  // the grid's flags and counts, the stay of everyone still in when `stay`, and the red row.
  std::pair<std::string, std::string> Eliminate(bool stay) {
    // x is never the winner or runner-up; y is drawn after x leaves the ring, so nobody eliminates
    // themselves, and the grid row is written before any commentary the caller adds.
    const std::string x = PickFrom(eligible_);
    Remove(eligible_, x);
    Remove(ring_, x);
    const std::string y = PickFrom(ring_);
    Flag(x, entrant::Eliminated);
    Raise(y, entrant::Eliminations, 1);
    if (stay) CreditStay(1);
    Row(x + " is eliminated by " + y, Role::Red);
    return {x, y};
  }

  // The runner-up goes out last, by the winner; the commentary has only the final-two line.
  void FinalTwo() {
    // Writes the runner-up's elimination and the win as grid rows and credits the winner with that
    // last elimination.
    Row(R_ + " is eliminated by " + W_, Role::Red);
    Say(Draw(2) == 1 ? "It's down to the final two, " + R_ + " and " + W_ + "!"
                     : "It's down to the final two, " + W_ + " and " + R_ + "!");
    Say(kPause);
    Say(kPause);
    Raise(W_, entrant::Eliminations, 1);
    GapRow(W_ + " wins the " + TextsOf(variant_).name, Role::Heading);
  }

  // Shows the first row after sorting; with equal values, the row earlier in the current order
  // wins.
  void Statistic(const char* heading, std::size_t column, bool highestFirst, bool count) {
    SortBy(column, highestFirst);
    GapRow(heading, Role::Heading);
    const EntrantRow& top = s_.entrants[0];
    Row(count ? top[entrant::Name] + " (" + top[column] + ")" : top[entrant::Name], Role::Plain, false);
  }
  void StayStatistics() {
    // The final two get extra stay credit before ranking: one for the runner-up and two for the
    // winner.
    Raise(R_, entrant::Counter, 1);
    Raise(W_, entrant::Counter, 2);
    Statistic("Longest Stay", entrant::Counter, true, false);
    Statistic("Shortest Stay", entrant::Counter, false, false);
    Statistic("Most Eliminations", entrant::Eliminations, true, true);
  }

  // "It's time for the (men's / women's) <event>" + tail.
  std::string Opening(const char* stipulation, const std::string& tail) {
    std::string who;
    // The gender is named only when both slots share this stipulation.
    if (TwoOfKind(g_, stipulation)) who = SlotGender(g_, slot_) == "Male" ? "men's " : "women's ";
    return "It's time for the " + who + stipulation + tail;
  }

  // ---- Plain -----------------------------------------------------------------------------------

  void Plain() {
    for (const EntrantRow& e : s_.entrants) Enter(e[entrant::Name]);
    const std::string& gender = SlotGender(g_, slot_);
    if (gender == "Male" || gender == "Female")
      Say("The bell rings and all " + Str(s_.numberchosen) + (gender == "Male" ? " men" : " women") + " go at it!");
    // Ends with two in the ring or nobody left to eliminate; in sound data that leaves exactly the
    // winner and the runner-up.
    while (ring_.size() > 2 && !eligible_.empty()) {
      const auto [x, y] = Eliminate(false);
      // A draw of 1 gives one pause line, 2 gives two, and 3 gives none.
      const int pause = Draw(3);
      if (pause == 1 || pause == 2) Say(kPause);
      if (pause == 2) Say(kPause);
      FakeOut(true);
      Sentence(x, y);
    }
    FinalTwo();
    Statistic("Most Eliminations", entrant::Eliminations, true, true);
  }

  // ---- Card suits ------------------------------------------------------------------------------

  static constexpr std::array<const char*, 4> kSuitDraw = {"Hearts", "Diamonds", "Clubs", "Spades"};
  // kSuitDraw sets the first suit and picks the row of kAfter; kSuitLookup fixes the order the
  // later choices scan, so the two orders are not interchangeable.
  static constexpr std::array<const char*, 4> kSuitLookup = {"Hearts", "Diamonds", "Spades", "Clubs"};

  // Deals five waiting entrants into the ring; their name lines, the fifth "And X!" in slot 2.
  Names DealSuit() {
    Names m;
    for (int i = 0; i < 5; ++i) m.push_back(DrawWaiting());
    return m;
  }
  void SuitLines(const Names& m) {
    // For the second slot only, the fifth name reads "And X!".
    for (std::size_t i = 0; i < m.size(); ++i) Say((i == 4 && slot_ == 1 ? "And " : "") + m[i] + "!");
  }
  // Fills the blank row left by Heading rather than adding a new one.
  void SuitRow(std::string text) {
    rows_.back().text = std::move(text);
    rows_.back().fitted = true;
  }
  void Entered(const Names& m) {
    for (const std::string& n : m) Flag(n, entrant::InRing);
  }

  // One pass's fight: 0 to 3 eliminations, never emptying the eligible list while entrants
  // wait; exactly one once nobody waits. True when somebody went out.
  bool SuitFight() {
    // Of 26 draws, 5 give no elimination, 10 give one, 10 give two and 1 gives three.
    const int r = Draw(26);
    long long count = r <= 5 ? 0 : r <= 15 ? 1 : r <= 25 ? 2 : 3;
    // The cap leaves at least one eligible wrestler while entrants still wait; once nobody waits,
    // one elimination is attempted per pass, which drives the loop to the final two.
    const long long cap = static_cast<long long>(eligible_.size()) - 1;
    if (count > cap) count = cap;
    if (waiting_.empty()) count = 1;
    bool out = false;
    if (count != 0 && ring_.size() > 1 && !eligible_.empty()) {
      // Fewer eliminations mean more pause lines: three minus the count.
      for (long long p = count; p < 3; ++p) Say(kPause);
      for (long long i = 0; i < count && !eligible_.empty(); ++i) {
        FakeOut(false);
        const auto [x, y] = Eliminate(true);
        Sentence(x, y);
        Say(kPause);
        out = true;
      }
    }
    // Each in-ring wrestler gains three stay points per pass: one inside each elimination and the
    // rest here. Example: two eliminations credit 1 and 1 there, then 1 here.
    CreditStay(3 - count);
    return out;
  }

  // The second suit is random among the three listed for the first suit's position in kSuitDraw.
  // The third is random between the two unused ones in kSuitLookup order, and the fourth is the
  // one left. After that, next_ stays as it was.
  void ChooseNextSuit() {
    const auto unused = [&](const char* s) { return first_ != s && second_ != s && third_ != s; };
    if (second_.empty() && third_.empty() && fourth_.empty()) {
      static const std::array<std::array<const char*, 3>, 4> kAfter = {{
          {"Diamonds", "Spades", "Clubs"},    // after Hearts
          {"Hearts", "Spades", "Clubs"},      // after Diamonds
          {"Diamonds", "Spades", "Hearts"},   // after Clubs
          {"Diamonds", "Hearts", "Clubs"},    // after Spades
      }};
      std::size_t f = 0;
      while (f < 4 && first_ != kSuitDraw[f]) ++f;
      next_ = second_ = kAfter[f][static_cast<std::size_t>(Draw(3) - 1)];
    } else if (third_.empty()) {
      Names left;
      for (const char* s : kSuitLookup)
        if (unused(s)) left.push_back(s);
      next_ = third_ = left[static_cast<std::size_t>(Draw(2) - 1)];
    } else if (fourth_.empty()) {
      for (const char* s : kSuitLookup)
        if (unused(s)) next_ = fourth_ = s;
    }
  }

  void SuitEntry() {
    Say("It's time for the next suit to enter!");
    Say("It's the " + next_ + "!");
    Say("Making up the " + next_ + " we have...");
    const Names m = DealSuit();
    SuitLines(m);
    Row(JoinSuit(m) + " enter as the " + next_);
    rows_.back().fitted = true;
    Entered(m);
  }

  void JokerEntry() {
    const std::string& j = s_.joker;
    // Once the joker is in the ring, later calls only keep jokerIn_ set, so the entry lines appear
    // once.
    if (const EntrantRow* e = RowOf(j); e && (*e)[entrant::InRing] == "Yes") {
      jokerIn_ = true;
      return;
    }
    Enter(j);
    Row(j + " enters as the Joker");
    Flag(j, entrant::InRing);
    jokerIn_ = true;
    Say("It's now time to find out who drew the Joker card...");
    Say("...");
    Say("It's " + j + "!");
    Say(j + " is the final entrant into this " + std::string(kExactCountVariant) + "!");
    Say(kPause);
    AllEntered();
  }

  void CardSuit() {
    for (const EntrantRow& e : s_.entrants)
      if (e[entrant::Name] != s_.joker) waiting_.push_back(e[entrant::Name]);
    first_ = kSuitDraw[static_cast<std::size_t>(Draw(4) - 1)];
    Say(Opening(kExactCountVariant, "!"));
    Say("First to enter will be the " + first_ + "!");
    const Names m = DealSuit();
    SuitRow(JoinSuit(m) + " enter first as the " + first_);
    Say("Making up the " + first_ + " are...");
    SuitLines(m);
    Say("The bell rings and this match gets underway!");
    Entered(m);
    // Each pass is a fight, then the next suit or the joker, then the checks; the joker enters on
    // the first pass that finds nobody waiting.
    for (;;) {
      const bool out = SuitFight();
      ChooseNextSuit();
      const bool waited = !waiting_.empty();
      if (waited) SuitEntry();
      else JokerEntry();
      // Normal end: the joker is in, nobody waits and two are left in the ring.
      if (jokerIn_ && ring_.size() == 2 && waiting_.empty()) break;
      // Sound data always eliminates once nobody waits; anything else must not loop.
      if (!waited && !out && jokerIn_) break;
    }
    Say(kPause);
    Say(kPause);
    FinalTwo();
    StayStatistics();
  }

  // ---- Timed entry -----------------------------------------------------------------------------

  void Trivia(int number, const std::string& name) {
    // One chance in three on a trivia day; the slot is passed counting from 1.
    if (trivia_ && Draw(3) == 1) EntranceTrivia(g_.battleroyals, rng_, number, name, slot_ + 1);
  }

  void TimedEntry() {
    trivia_ = EntranceTriviaDay(g_);
    // Everyone waits at first, including the winner and runner-up, whom Enter leaves out of
    // eligible_.
    for (const EntrantRow& e : s_.entrants) waiting_.push_back(e[entrant::Name]);
    Say(Opening(kTimedEntryVariant, " match!"));
    Say("Let's find out who drew numbers 1 and 2!");
    const std::string e1 = DrawWaiting(), e2 = DrawWaiting();
    Say("Entrant number 1...");
    Say(e1 + "!");
    Trivia(1, e1);
    Say(kPause);
    Say("And now, entrant number 2...");
    Say("It's " + e2 + "!");
    Trivia(2, e2);
    Say("The bell rings and this " + std::string(kTimedEntryVariant) + " match is underway!");
    Say(kPause);
    // The first entrant's row fills the blank row left by Heading.
    rows_.back().text = e1 + " enters as #1";
    Row(e2 + " enters as #2");
    Flag(e1, entrant::InRing);
    Flag(e2, entrant::InRing);
    int next = 3;
    for (;;) {
      const int r = Draw(28);
      // Of 28 draws, 15 give no elimination, 6 give one, 6 give two and 1 gives three.
      long long count = r <= 15 ? 0 : r <= 21 ? 1 : r <= 27 ? 2 : 3;
      // Same cap and final-phase rule as SuitFight.
      const long long cap = static_cast<long long>(eligible_.size()) - 1;
      if (count > cap) count = cap;
      const bool finalPhase = waiting_.empty();
      if (finalPhase) count = 1;
      bool out = false;
      if (count != 0 && ring_.size() > 1 && !eligible_.empty()) {
        for (long long i = 0; i < count && !eligible_.empty(); ++i) {
          FakeOut(false);
          const auto [x, y] = Eliminate(true);
          Say(kPause);
          Sentence(x, y);
          out = true;
        }
      }
      CreditStay(3 - count);
      Say(kPause);
      if (!waiting_.empty()) {
        const std::string e = DrawWaiting();
        const std::string n = Str(next);
        Row(e + " enters as #" + n);
        Say(e + " enters the match as #" + n + "!");
        Trivia(next, e);
        // The closing line comes right after the last entrant's row.
        if (waiting_.empty()) AllEntered();
        Flag(e, entrant::InRing);
        ++next;
      }
      if (ring_.size() == 2 && waiting_.empty()) break;
      if (finalPhase && !out) break;  // only damaged data gets here
    }
    FinalTwo();
    StayStatistics();
  }

  Game& g_;
  Rng& rng_;
  int slot_;
  std::size_t base_;
  BattleRoyalSlot& s_;
  std::vector<ResultsRow>& rows_;
  std::vector<std::string>& comm_;
  Variant variant_ = Variant::Plain;
  std::string W_, R_;
  // ring_ holds who is in, eligible_ who in the ring may still be eliminated, and waiting_ who has
  // not entered yet.
  Names ring_, eligible_, waiting_;
  // Suits in the order they entered; next_ is the one ChooseNextSuit last picked.
  std::string first_, second_, third_, fourth_, next_;
  bool jokerIn_ = false;
  bool trivia_ = false;
};

void RunSlot(Game& g, Rng& rng, int slot) {
  const long long base = RecordBase(g, slot);
  // A slot without a valid record is left untouched, caption included.
  if (base < 0) return;
  Run(g, rng, slot, static_cast<std::size_t>(base)).Go();
  SetResultsDetailsCaption(g, BattleRoyalDetailsCaption(g));
}

}  // namespace

void createbattleroyal(Game& g, Rng& rng) { RunSlot(g, rng, 0); }
void createbattleroyal2(Game& g, Rng& rng) { RunSlot(g, rng, 1); }

void RunBattleRoyals(Game& g, Rng& rng) {
  // Runs when either slot has a gender; each slot still checks its own record.
  if (g.show.BattleRoyalGender1.empty() && g.show.BattleRoyalGender2.empty()) return;
  createbattleroyal(g, rng);
  createbattleroyal2(g, rng);
}

std::string BattleRoyalDetailsCaption(const Game& g) {
  const ShowContext& s = g.show;
  // With both slots, the caption is plural, and says "Cascade" only when both are timed-entry.
  // With one slot it is singular and goes by that slot's stipulation. With neither it is empty.
  const bool one = !s.BattleRoyalGender1.empty(), two = !s.BattleRoyalGender2.empty();
  if (one && two)
    return TwoOfKind(g, kTimedEntryVariant) ? "Cascade Royales Details" : "Battle Royals Details";
  if (!one && !two) return "";
  return StipulationOf(g, one ? s.BattleRoyalNum1 : s.BattleRoyalNum2) == kTimedEntryVariant ? "Cascade Royale Details"
                                                                                               : "Battle Royal Details";
}

// ---- Set-up ------------------------------------------------------------------------------------

namespace {

// Today's workers of the show in roster order: `own(i)` for each of the player's fit, unretired
// wrestlers of the show's brand (any brand on an "All" show), then `outsider(i)` for each outside
// wrestler booked for today, as often as the bookings name him; an injured one only when
// `injuredOutsiders`.
template <class Own, class Outsider>
void ForTodaysWorkers(const Game& g, bool injuredOutsiders, Own&& own, Outsider&& outsider) {
  const Roster& ro = g.roster;
  const std::string& promotion = At(g.maindata, md::OwnPromotion);
  const std::string& showBrand = g.show.brand;
  for (std::size_t i = 0; i < ro.names.size(); ++i) {
    const std::string& brand = At(ro.brand, i);
    if (At(ro.promotion, i) == promotion && At(ro.injury, i) == "0" && At(ro.retire, i) != "R" &&
        (brand == showBrand || brand == "All" || showBrand == "All"))
      own(i);
  }
  // The bookings are a flat table of kStride fields per record; a trailing partial record is
  // ignored.
  for (std::size_t r = 0; r + indy::kStride <= g.indydates.size(); r += indy::kStride) {
    const std::string& name = g.indydates[r + indy::WorkerName];
    if (name.empty() || g.indydates[r + indy::Date] != g.fulldate) continue;
    // An outsider must be on the roster and belong to another promotion.
    if (auto i = ro.Find(name); i && At(ro.promotion, *i) != promotion && (injuredOutsiders || At(ro.injury, *i) == "0"))
      outsider(*i);
  }
}

}  // namespace

std::vector<EntrantRow> ListBattleRoyalCandidates(const Game& g, bool inRingFromBell) {
  std::vector<EntrantRow> rows;
  std::unordered_set<std::string> listed;
  const Roster& ro = g.roster;
  const auto add = [&](std::size_t i) {
    // A wrestler enters a battle royal once, however often a one-off booking names them.
    if (!listed.insert(ro.names[i]).second) return;
    // The fixed columns start at "No" and "0", apart from the one set from inRingFromBell.
    rows.push_back({ro.names[i], At(ro.gender, i), At(ro.ringstyle, i), At(ro.pop, i), "No",
                    inRingFromBell ? "Yes" : "No", "No", "0", "0", At(ro.ent, i)});
  };
  // Injured outsiders are listed here, unlike in ListBookableWorkers.
  ForTodaysWorkers(g, true, add, add);
  return rows;
}

std::vector<BookableWorker> ListBookableWorkers(const Game& g) {
  const Roster& ro = g.roster;
  std::vector<BookableWorker> rows;
  ForTodaysWorkers(
      g, false, [&](std::size_t i) { rows.push_back({ro.names[i], At(ro.gender, i)}); },
      [&](std::size_t i) {
        const std::string& name = ro.names[i];
        // An outsider is skipped when already listed, as an own wrestler or through an earlier
        // booking; own wrestlers are added without that check.
        if (std::none_of(rows.begin(), rows.end(), [&](const BookableWorker& w) { return w.name == name; }))
          rows.push_back({name, At(ro.gender, i)});
      });
  // Stable, so names that NameLess treats as equal keep their roster-then-booking order.
  std::stable_sort(rows.begin(), rows.end(),
                   [](const BookableWorker& a, const BookableWorker& b) { return NameLess(a.name, b.name); });
  return rows;
}

// "None", an unknown title, or a gender other than Male or Female all give an empty result.
std::string BattleRoyalGenderOfTitle(const Game& g, std::string_view title, std::string_view promotion) {
  if (title == "None") return "";
  const auto t = FindTitle(g.Championships, title, promotion);
  if (!t) return "";
  const std::string gender = TitleGenderOf(At(g.Championships, *t + championships::Tags));
  return gender == "Male" || gender == "Female" ? gender : "";
}

namespace {

BattleRoyalSlot& Slot(Game& g, int slot) { return g.battleroyals.royals[static_cast<std::size_t>(slot)]; }

}  // namespace

void ReserveBattleRoyalSlot(Game& g, int slot, bool inRingFromBell) {
  // The slot remembers the current match number as text; ConfirmBattleRoyal reads it back to find
  // the rating entry.
  SlotNumber(g, slot) = Str(g.show.thismatchnum);
  Slot(g, slot).entrants = ListBattleRoyalCandidates(g, inRingFromBell);
}

void SetBattleRoyalGender(Game& g, int slot, const std::string& gender) {
  SlotGender(g, slot) = gender;
  // Rows of other genders are removed, not hidden; only a new ReserveBattleRoyalSlot lists them
  // again.
  std::erase_if(Slot(g, slot).entrants, [&](const EntrantRow& r) { return r[entrant::Gender] != gender; });
}

void EnterBattleRoyal(Game& g, int slot, BattleRoyalEntry entry) {
  BattleRoyalSlot& s = Slot(g, slot);
  // Manual entry sorts the list by name and enters nobody; All enters everyone; Workers enters
  // everyone whose ring style is not "Non-Worker".
  if (entry == BattleRoyalEntry::Manual) {
    std::stable_sort(s.entrants.begin(), s.entrants.end(),
                     [](const EntrantRow& a, const EntrantRow& b) { return NameLess(a[entrant::Name], b[entrant::Name]); });
  }
  s.numberchosen = 0;
  for (EntrantRow& r : s.entrants) {
    const bool in = entry == BattleRoyalEntry::All ||
                    (entry == BattleRoyalEntry::Workers && r[entrant::RingStyle] != "Non-Worker");
    r[entrant::Entered] = in ? "Yes" : "No";
    s.numberchosen += in ? 1 : 0;
  }
  // Each new entry choice resets the runner-up and the joker to automatic.
  s.runner = "Auto";
  s.joker = "Auto";
}

void SetBattleRoyalEntrant(Game& g, int slot, const std::string& name, bool entered) {
  BattleRoyalSlot& s = Slot(g, slot);
  for (EntrantRow& r : s.entrants)
    if (r[entrant::Name] == name) r[entrant::Entered] = entered ? "Yes" : "No";
  s.numberchosen += entered ? 1 : -1;
}

std::optional<std::string> BattleRoyalEntrantsRefusal(std::string_view stipulation, int count) {
  const std::string inThis = " participants in this Battle Royal";
  // The exact-count variant needs exactly kExactCountEntrants; every other stipulation takes
  // kMinEntrants to kMaxEntrants inclusive.
  if (stipulation == kExactCountVariant) {
    if (count != kExactCountEntrants) return "You must have " + Str(kExactCountEntrants) + inThis + ".";
    return std::nullopt;
  }
  if (count < kMinEntrants) return "You must have at least " + Str(kMinEntrants) + inThis + ".";
  if (count > kMaxEntrants) return "The maximum number of" + inThis + " is " + Str(kMaxEntrants) + ".";
  return std::nullopt;
}

std::optional<std::string> BattleRoyalResultsRefusal(std::string_view winner, std::string_view runner) {
  // Two "Auto" choices pass, since SettleRunner then draws a runner-up other than the winner.
  if (runner == winner && runner != "Auto") return "You cannot choose the same person as winner and runner up!";
  return std::nullopt;
}

long long BattleRoyalRating(const BattleRoyalSlot& slot) {
  double sum = 0;
  for (const EntrantRow& r : slot.entrants) sum += Val(r[entrant::Ent]);
  const double average = slot.entrants.empty() ? 0 : sum / static_cast<double>(slot.entrants.size());
  // Floor of the mean entrance value: for example, 50 and 51 give 50.5 and so 50. No entrants
  // gives 0.
  return static_cast<long long>(std::floor(average));
}

void ConfirmBattleRoyal(Game& g, int slot, const std::string& runner, const std::optional<std::string>& joker) {
  BattleRoyalSlot& s = Slot(g, slot);
  s.runner = runner;
  if (joker) s.joker = *joker;
  // Unentered rows are removed here, so the run only sees entered wrestlers.
  std::erase_if(s.entrants, [](const EntrantRow& r) { return r[entrant::Entered] == "No"; });
  // The stored match number divided by the record size indexes the show's ratings; an index past
  // the end stores nothing.
  const std::size_t index = static_cast<std::size_t>(IntVal(SlotNumber(g, slot))) / card::kRecordSize;
  if (index < g.show.matchrating.size()) g.show.matchrating[index] = Str(BattleRoyalRating(s));
}

void DropBattleRoyal(Game& g, int slot) {
  FreeBattleRoyalSlot(g, slot);
  Slot(g, slot).entrants.clear();
}

}  // namespace tb
