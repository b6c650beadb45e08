/*
 * Values championships weekly and counts reigns daily. beltvalues selects the player's titles and
 * finds all their holders in one roster pass. For each title it has TitleAdjustment gather signed
 * amounts with causes into a FigureParts, which AddToTitleValue applies to the title's current
 * value. An upper-card singles title also gets a defence verdict, and any verdict other than None
 * sends a front office message. recordreignupdate adds a day to every held reign and queues a "New
 * Record" message for each of the player's reigns that has just passed its record. It files those
 * messages only after every title is counted.
 */
#include "world/title_upkeep.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "data/figure_history.h"
#include "data/game.h"
#include "data/maindata.h"
#include "data/news.h"
#include "data/promotion.h"
#include "world/championship.h"

namespace tb {

namespace ch = championships;

namespace {

enum class Kind { None, Singles, Tag, Trios };

// The team kind by the first of the type tags in the given order.
Kind KindOf(const std::string& tags, std::initializer_list<Kind> order) {
  for (Kind k : order) {
    const char* tag = k == Kind::Singles ? "<TYP=SING>" : (k == Kind::Tag ? "<TYP=TAG>" : "<TYP=TRIO>");
    if (Contains(tags, tag)) return k;
  }
  return Kind::None;
}

// Whole numbers averaged over a team, a half going to the even neighbour.
long long Average(long long sum, int members) {
  // The callers pass 2 or 3 members. For example, 153 over 2 is 76.5, which becomes 76, while 155
  // over 2 becomes 78.
  return static_cast<long long>(std::nearbyint(static_cast<double>(sum) / members));
}

// diff is the average draw minus the title's minimum draw. Shortfalls cost more than surpluses
// gain: diff 12 gives +2, diff -7 gives -4, and anything under -30 gives -10.
int DrawAdjustment(long long diff) {
  if (diff >= 20) return 4;
  if (diff >= 15) return 3;
  if (diff >= 10) return 2;
  if (diff >= 5) return 1;
  if (diff >= 0) return 0;
  if (diff >= -5) return -1;
  if (diff >= -10) return -4;
  if (diff >= -20) return -6;
  if (diff >= -30) return -8;
  return -10;
}

// For example, charisma 65 gives -1, and 90 or more gives +3.
int CharismaAdjustment(long long c) {
  if (c < 50) return -5;
  if (c < 60) return -3;
  if (c < 70) return -1;
  if (c < 80) return 1;
  if (c < 90) return 2;
  return 3;
}

// No band gives zero: 60 to 69 already costs 1, and below 60 costs 3.
int HardcoreAdjustment(long long h) {
  if (h >= 90) return 3;
  if (h >= 80) return 2;
  if (h >= 70) return 1;
  if (h >= 60) return -1;
  return -3;
}

using Verdict = TitleDefences;

}  // namespace

// How often an upper-card singles reign is defended. A defence count that reads as 0 is taken
// as "0", so the ratio never divides by zero.
Verdict DefenceVerdict(long long reign, long long defences) {
  // Each band is (lo, hi], so reigns of 6 days or fewer never get a verdict. For example, 10 days
  // with 2 defences is TooMany. At 100 days, 2 defences is TooLess (a ratio of 50) and 3 is None
  // (a ratio of about 33).
  const auto within = [&](long long lo, long long hi) { return reign > lo && reign <= hi; };
  if ((within(6, 13) && defences > 1) || (within(14, 20) && defences > 2) || (within(21, 31) && defences > 3) ||
      (within(31, 61) && defences > 6))
    return Verdict::TooMany;
  if (within(31, 61) && defences < 1) return Verdict::TooLess;
  if (reign > 61 && (defences == 0 || static_cast<double>(reign) / static_cast<double>(defences) > 40))
    return Verdict::TooLess;
  return Verdict::None;
}

namespace {

// Files a message from the front office, dated the game date, with the subject "The " plus the
// title's name.
void DefenceMessage(Game& g, const std::string& name, Verdict v) {
  FileInboxRecord(g, {.FromText = "Front Office",
                      .DateSent = g.fulldate,
                      .SubjectText = "The " + name,
                      .MsgPart1 = v == Verdict::TooMany
                                      ? "We think the " + name +
                                            " is being defended too frequently, and it could be damaging the value "
                                            "of the title."
                                      : "We don't think the " + name +
                                            " is being defended enough, and it's having a negative effect on the "
                                            "value of the title."});
}

// The fields that name a title's holders, by its type tags.
std::vector<std::size_t> HolderFields(const std::string& tags) {
  // A singles tag gives the holder field, a tag tag gives members 1 and 2, and a trios tag gives
  // all three members. With no type tag the list is empty, so no holders are found.
  std::vector<std::size_t> fields;
  if (Contains(tags, "<TYP=SING>")) fields.push_back(ch::Holder);
  const bool trios = Contains(tags, "<TYP=TRIO>");
  if (trios || Contains(tags, "<TYP=TAG>")) fields.insert(fields.end(), {ch::HolderMember1, ch::HolderMember2});
  if (trios) fields.push_back(ch::HolderMember3);
  return fields;
}

// The holders of each of the given titles (record bases), each worker counted once, in one pass
// over the roster. The holder names are few, so a worker's name is compared with them only when
// its length is one of theirs.
std::vector<std::vector<std::size_t>> HoldersOf(const Game& g, const std::vector<std::size_t>& titles) {
  struct Wanted { std::string_view name; std::size_t title; };
  std::vector<Wanted> wanted;
  std::vector<bool> lengths;
  // Each wanted entry pairs a holder name with its position in `titles`, not with the record base.
  for (std::size_t k = 0; k < titles.size(); ++k)
    for (std::size_t field : HolderFields(g.Championships[titles[k] + ch::Tags])) {
      const std::string& name = g.Championships[titles[k] + field];
      wanted.push_back({name, k});
      // lengths holds one flag per name length, grown to cover the longest holder name.
      if (lengths.size() <= name.size()) lengths.resize(name.size() + 1, false);
      lengths[name.size()] = true;
    }
  std::vector<std::vector<std::size_t>> holders(titles.size());
  const List& names = g.roster.names;
  for (std::size_t i = 0; i < names.size(); ++i) {
    // A roster name longer than every holder name, or of an unmarked length, skips the
    // comparisons.
    if (names[i].size() >= lengths.size() || !lengths[names[i].size()]) continue;
    for (const Wanted& w : wanted)
      if (w.name == names[i] && (holders[w.title].empty() || holders[w.title].back() != i)) holders[w.title].push_back(i);
  }
  return holders;
}

// One title's adjustments, each with its cause, to be applied as one sum; `t` is the record's
// base, `holders` its holders.
FigureParts TitleAdjustment(Game& g, std::size_t t, const std::vector<std::size_t>& holders, bool topLevel, bool bottomLevel) {
  FigureParts parts("Title upkeep");
  const auto add = [&parts](int amount, const char* cause) { parts.Add(amount, cause); };
  const List& c = g.Championships;
  // A vacant title loses 2 and goes through no other checks.
  if (c[t + ch::Holder] == "Vacant") {
    add(-2, "the title is vacant");
    return parts;
  }
  const std::string& tags = c[t + ch::Tags];
  const bool singles = Contains(tags, "<TYP=SING>");

  const Roster& r = g.roster;
  long long draw = 0, hardcore = 0, charisma = 0;
  int inactive = 0, misfits = 0;
  for (std::size_t i : holders) {
    // A holder counts as inactive when retired ("R") or when their ring style is "Non-Worker".
    if (At(r.retire, i) == "R" || At(r.ringstyle, i) == "Non-Worker") ++inactive;
    draw += IntVal(At(r.pop, i));
    hardcore += IntVal(At(r.hardcore, i));
    charisma += IntVal(At(r.charisma, i));
    const std::string& weight = At(r.weight, i);
    // "<WEI=A>" fits every holder; otherwise only a matching Heavy or Light weight fits.
    const bool fits = (weight == "Heavy" && Contains(tags, "<WEI=H>")) ||
                      (weight == "Light" && Contains(tags, "<WEI=L>")) || Contains(tags, "<WEI=A>");
    if (!fits) ++misfits;
  }

  const char* const retired = singles ? "the champion no longer wrestles"
                                      : "the champions do not all wrestle";
  // Tag is checked first, so a record tagged both tag and trios is averaged as a pair. A singles
  // sum needs no averaging.
  switch (KindOf(tags, {Kind::Tag, Kind::Trios, Kind::Singles})) {
    case Kind::Tag:
      draw = Average(draw, 2), hardcore = Average(hardcore, 2), charisma = Average(charisma, 2);
      add(inactive == 1 ? -5 : (inactive == 2 ? -10 : 0), retired);
      break;
    case Kind::Trios:
      draw = Average(draw, 3), hardcore = Average(hardcore, 3), charisma = Average(charisma, 3);
      add(inactive == 1 ? -2 : (inactive == 2 ? -5 : (inactive == 3 ? -10 : 0)), retired);
      break;
    case Kind::Singles:
      add(inactive == 1 ? -10 : 0, retired);
      break;
    case Kind::None:
      break;
  }
  // For example, a tag team with pops 70 and 81 averages 76 (75.5 rounds to 76). Against a MinDraw
  // of 60 the diff is 16, which gives +3. A zero adjustment takes the "less" cause.
  const int draws = DrawAdjustment(draw - IntVal(c[t + ch::MinDraw]));
  add(draws, draws > 0 ? "the champion draws more than the title asks"
                       : "the champion draws less than the title asks");
  // Charisma counts only for an upper-card singles title when the player's promotion is at level
  // "6".
  const bool upperSingles = c[t + ch::CardLevel] == "U" && singles;
  if (upperSingles && topLevel) {
    const int charismatic = CharismaAdjustment(charisma);
    add(charismatic, charismatic > 0 ? "the champion's charisma" : "the champion lacks charisma");
  }
  const char* const misfit = "the champion does not fit the title's weight class";
  switch (KindOf(tags, {Kind::Singles, Kind::Tag, Kind::Trios})) {
    case Kind::Singles: add(misfits == 1 ? -4 : 0, misfit); break;
    case Kind::Tag: add(misfits == 1 ? -2 : (misfits == 2 ? -4 : 0), misfit); break;
    case Kind::Trios: add(misfits == 1 ? -2 : (misfits == 2 ? -3 : (misfits == 3 ? -4 : 0)), misfit); break;
    case Kind::None: break;
  }
  if (Contains(tags, "<HC>")) {
    const int hard = HardcoreAdjustment(hardcore);
    add(hard, hard > 0 ? "a hardcore champion for a hardcore title"
                       : "the champion is no hardcore wrestler");
  }
  // The defence review is skipped for a title with an interim and at promotion level "1".
  if (upperSingles && !Contains(tags, "<HASINT>") && !bottomLevel) {
    const Verdict v = DefenceVerdict(IntVal(c[t + ch::ReignDays]), IntVal(c[t + ch::Defences]));
    if (v == Verdict::TooMany) add(-3, "defended too often");
    if (v == Verdict::TooLess) add(-7, "not defended often enough");
    // The message is filed during the review, before this title's value changes.
    if (v != Verdict::None) DefenceMessage(g, c[t + ch::Name], v);
  }
  return parts;
}

}  // namespace

void beltvalues(Game& g) {
  const std::string& own = At(g.maindata, md::OwnPromotion);
  bool topLevel = false, bottomLevel = false;
  // Without a player record both level flags stay false.
  if (auto b = PlayerRecord(g)) {
    topLevel = g.promotions[*b + prom::Level] == "6";
    bottomLevel = g.promotions[*b + prom::Level] == "1";
  }
  std::vector<std::size_t> titles;
  // Titles are kept as record bases, n times the stride.
  for (std::size_t n = 0, count = TitleCount(g.Championships); n < count; ++n)
    if (g.Championships[n * ch::kStride + ch::Promotion] == own) titles.push_back(n * ch::kStride);
  const auto holders = HoldersOf(g, titles);
  for (std::size_t k = 0; k < titles.size(); ++k) {
    const std::size_t t = titles[k];
    // The parts are summed before the bounds apply; the defence mail goes out title by title.
    const FigureParts parts = TitleAdjustment(g, t, holders[k], topLevel, bottomLevel);
    // The title's current Value is the starting figure the summed parts adjust.
    AddToTitleValue(g, t, static_cast<double>(IntVal(g.Championships[t + ch::Value])), parts);
  }
}

void recordreignupdate(Game& g) {
  const std::string& own = At(g.maindata, md::OwnPromotion);
  std::vector<std::string> records;  // filed after every count of the day
  List& c = g.Championships;
  const std::size_t titles = TitleCount(c);
  for (std::size_t n = 0; n < titles; ++n) {
    const std::size_t t = n * ch::kStride;
    if (c[t + ch::Holder] == "Vacant") continue;
    // The day is added before the record check, so the check compares against the new count.
    const long long days = IntVal(c[t + ch::ReignDays]) + 1;
    c[t + ch::ReignDays] = Str(days);
    // A reign triggers a message only on the day its count is exactly one past the record. For
    // example, a 100-day record is passed on day 101 only, and later days stay silent. Other
    // promotions' titles, a record of "0" and "No Record Yet" are skipped.
    if (c[t + ch::Promotion] != own || c[t + ch::RecordDays] == "0" || c[t + ch::RecordHolder] == "No Record Yet" ||
        IntVal(c[t + ch::RecordDays]) + 1 != days)
      continue;
    const std::string& tags = c[t + ch::Tags];
    // A title with no type tag gets no message; the Holder field is named for every kind.
    const char* verb = Contains(tags, "<TYP=SING>") ? " has broken the previous record for the longest reign as "
                       : Contains(tags, "<TYP=TRIO>") || Contains(tags, "<TYP=TAG>")
                           ? " have broken the previous record for the longest reign as "
                           : nullptr;
    if (verb) records.push_back(c[t + ch::Holder] + verb + c[t + ch::ChampionTitle] + ".");
  }
  for (auto& text : records)
    FileInboxRecord(g, {.FromText = "Front Office", .DateSent = g.fulldate, .SubjectText = "New Record",
                        .MsgPart1 = std::move(text)});
}

}  // namespace tb
