/*
 * Runs a brand-split draft. DraftPartnerPromotions and FillDraftFieldLists decide who may be
 * drafted and how many picks each brand makes. BuildCandidates turns those names into grid rows
 * that carry a pick bonus from retirement plans and titles held. ChooseAutomaticPick picks for a
 * computer-run brand, with AutoPickMemory carrying the draft gender and the held tag partners from
 * pick to pick. PickOrder alternates the two brands, and CompleteDraft writes the finished board
 * into the roster, moves drafted workers of other promotions to the player's and marks the
 * player's promotion as split.
 */
#include "world/draft.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <string_view>
#include <unordered_map>

#include "data/game.h"
#include "data/maindata.h"
#include "data/ports.h"
#include "data/promotion.h"
#include "data/promrel.h"
#include "data/winloss.h"
#include "world/brand_split.h"
#include "world/championship.h"
#include "world/rankings.h"

namespace tb {

namespace {

namespace ch = championships;

// The sort is stable, so names that are equal under NameLess keep their input order.
void SortByName(std::vector<std::string>& names) { std::stable_sort(names.begin(), names.end(), NameLess); }

enum class TitleKind { Singles, Tag, Trios };

// How `name` holds the title at `base`: the first of singles, tag and trios that applies.
std::optional<TitleKind> HeldAs(const List& t, std::size_t base, std::string_view name) {
  const std::string& tags = At(t, base + ch::Tags);
  const bool m1 = name == At(t, base + ch::HolderMember1);
  const bool m2 = name == At(t, base + ch::HolderMember2);
  // Singles counts only the Holder field, tag counts members 1 and 2, and trios counts any of the
  // three members. The * wildcards let the type tag stand anywhere in the tags.
  if (name == At(t, base + ch::Holder) && Like(tags, "*<TYP=SING>*")) return TitleKind::Singles;
  if ((m1 || m2) && Like(tags, "*<TYP=TAG>*")) return TitleKind::Tag;
  if ((m1 || m2 || name == At(t, base + ch::HolderMember3)) && Like(tags, "*<TYP=TRIO>*")) return TitleKind::Trios;
  return std::nullopt;
}

// A title counts for a candidate when it belongs to the candidate's employer or to the player.
bool TitleCounts(const List& t, std::size_t base, const std::string& candidatePromotion, const std::string& own) {
  const std::string& p = At(t, base + ch::Promotion);
  return p == candidatePromotion || p == own;
}

long long TitleBonus(TitleKind kind, std::string_view level) {
  // Holding an upper-card singles title adds 60, and one half of a mid-card tag title adds 15. An
  // unknown card level adds nothing.
  static constexpr struct { std::string_view level; long long singles, tag, trios; } kBonus[] = {
      {"U", 60, 20, 15}, {"M", 30, 15, 10}, {"LM", 15, 10, 5}, {"L", 10, 5, 5}};
  for (const auto& b : kBonus)
    if (b.level == level) return kind == TitleKind::Singles ? b.singles : kind == TitleKind::Tag ? b.tag : b.trios;
  return 0;
}

std::string CardPosition(std::string_view roles) {
  if (roles == "0") return "NW";
  if (roles == "1") return "LC";
  if (roles == "2") return "MC";
  // Any roles value other than "0", "1" or "2" shows as "UC".
  return "UC";
}

long long RetirementBonus(std::string_view retire) {
  // "D" and "R" take 100 off the pick score and "S" takes 30 off, so those workers rank far lower
  // for automatic picks.
  if (retire == "D" || retire == "R") return -100;
  if (retire == "S") return -30;
  return 0;
}

// The first row of each name.
std::unordered_map<std::string_view, std::size_t> RowsByName(const std::vector<DraftCandidate>& grid) {
  std::unordered_map<std::string_view, std::size_t> rows;
  rows.reserve(grid.size());
  // emplace leaves an existing key alone, so a duplicated name maps to its first row. The keys
  // view the grid's names, so the map is good only while the grid is unchanged.
  for (std::size_t i = 0; i < grid.size(); ++i) rows.emplace(grid[i].name, i);
  return rows;
}

}  // namespace

std::vector<std::string> DraftPartnerPromotions(const Game& g) {
  const std::string& own = At(g.maindata, md::OwnPromotion);
  const List& r = g.promrel;
  auto ownsOrDevelops = [](std::string_view rel) { return rel == "OWN" || rel == "DEV"; };
  std::vector<std::string> keys;
  for (std::size_t b = 0; b + promrel::kStride <= r.size(); b += promrel::kStride) {
    // A relation counts only in the player's direction. When the player is A, the A-to-B relation
    // must be "OWN" or "DEV"; when the player is B, the B-to-A relation must be.
    if (r[b + promrel::PromotionA] == own && ownsOrDevelops(r[b + promrel::AToB])) keys.push_back(r[b + promrel::PromotionB]);
    else if (r[b + promrel::PromotionB] == own && ownsOrDevelops(r[b + promrel::BToA]))
      keys.push_back(r[b + promrel::PromotionA]);
  }
  SortByName(keys);
  // unique after the sort drops repeated keys, such as a promotion linked by two records.
  keys.erase(std::unique(keys.begin(), keys.end()), keys.end());
  return keys;
}

std::optional<std::string> DraftFieldRefusal(const DraftField& field) {
  if (field.eligible.size() < kSmallestDraftField) return std::string(kFieldTooSmall);
  return std::nullopt;
}

void InsertByName(std::vector<std::string>& names, const std::string& name) {
  // upper_bound keeps the list in NameLess order and places the name after any equal ones.
  names.insert(std::upper_bound(names.begin(), names.end(), name, NameLess), name);
}

DraftField FillDraftFieldLists(const Game& g, const DraftFieldInputs& in) {
  DraftField f;
  const Roster& r = g.roster;
  const std::string& own = At(g.maindata, md::OwnPromotion);
  auto member = [&](std::size_t i, const std::string& key) {
    // Unless the whole roster is asked for, workers with roles "0" or retire "R" are left out.
    return At(r.promotion, i) == key && (in.wholeRoster || (At(r.roles, i) != "0" && At(r.retire, i) != "R"));
  };
  std::vector<std::string> keys{own};
  keys.insert(keys.end(), in.checked.begin(), in.checked.end());
  for (const std::string& key : keys)
    for (std::size_t i = 0; i < r.size(); ++i)
      if (member(i, key)) f.eligible.push_back(r.names[i]);
  SortByName(f.eligible);
  // An exclusion whose owner has left the field is forgotten.
  for (const std::string& name : in.excluded) {
    // Only the first occurrence of a duplicated name moves to the excluded list.
    const auto it = std::find(f.eligible.begin(), f.eligible.end(), name);
    if (it == f.eligible.end()) continue;
    f.eligible.erase(it);
    f.excluded.push_back(name);
  }
  SortByName(f.excluded);
  // The choices run from 5 to half the field, capped at 100. With 23 eligible this gives 5..11 and
  // picks "11", and with 30 it gives 5..15 and picks "10". Under 10 eligible there is no choice,
  // and picks keeps its default.
  const std::size_t most = std::min<std::size_t>(f.eligible.size() / 2, 100);
  for (std::size_t k = 5; k <= most; ++k) f.pickChoices.push_back(Str(static_cast<long long>(k)));
  if (f.pickChoices.size() >= 10) f.picks = "10";
  else if (!f.pickChoices.empty()) f.picks = f.pickChoices.back();
  // An earlier choice that is still offered is kept.
  if (std::find(f.pickChoices.begin(), f.pickChoices.end(), in.picks) != f.pickChoices.end()) f.picks = in.picks;
  return f;
}

const std::string& DraftCandidate::Column(int c) const {
  switch (c) {
    case 0: return name;
    case 1: return promotion;
    case 2: return position;
    case 3: return draw;
    case 4: return ability;
    case 5: return hardcore;
    case 6: return charisma;
    // Any column past 6 reads mic.
    default: return mic;
  }
}

// For example, draw 80, ability 60 and bonus 60 give 80 + 30 + 60 = 170.
double DraftCandidate::PickScore() const { return Val(draw) + Val(ability) / 2 + static_cast<double>(bonus); }

std::vector<DraftCandidate> BuildCandidates(const Game& g, const std::vector<std::string>& field) {
  const Roster& r = g.roster;
  const NameIndex index(r);
  const std::string& own = At(g.maindata, md::OwnPromotion);
  const List& t = g.Championships;
  // Every title under each name that holds it or a share of it, in table order.
  std::unordered_map<std::string_view, std::vector<std::size_t>> titlesOf;
  // The map's keys view the table's strings, so the map is good only while Championships is
  // unchanged.
  for (std::size_t k = 0; k < TitleCount(t); ++k) {
    const std::size_t base = k * ch::kStride;
    std::string_view last;
    for (std::size_t f : {ch::Holder, ch::HolderMember1, ch::HolderMember2, ch::HolderMember3}) {
      const std::string& holder = t[base + f];
      // A holder equal to the field just before it is skipped, and the back check keeps one base
      // per title for each name.
      if (holder.empty() || holder == last) continue;
      auto& bases = titlesOf[holder];
      if (bases.empty() || bases.back() != base) bases.push_back(base);
      last = holder;
    }
  }
  std::vector<DraftCandidate> grid;
  grid.reserve(field.size());
  for (const std::string& name : field) {
    DraftCandidate c;
    c.name = name;
    // A name not on the roster keeps empty fields and gets no retirement bonus.
    if (const auto i = index.Find(name)) {
      c.promotion = At(r.promotion, *i);
      c.position = CardPosition(At(r.roles, *i));
      c.draw = At(r.pop, *i);
      c.ability = At(r.ent, *i);
      c.hardcore = At(r.hardcore, *i);
      c.charisma = At(r.charisma, *i);
      c.mic = At(r.micskills, *i);
      c.gender = At(r.gender, *i);
      c.bonus = RetirementBonus(At(r.retire, *i));
      c.unavailable = At(r.injury, *i) != "0";
    }
    if (const auto it = titlesOf.find(name); it != titlesOf.end()) {
      for (std::size_t base : it->second) {
        // A title of any third promotion adds nothing.
        if (!TitleCounts(t, base, c.promotion, own)) continue;
        if (const auto kind = HeldAs(t, base, name)) {
          c.titleHolder = true;
          c.bonus += TitleBonus(*kind, t[base + ch::CardLevel]);
        }
      }
    }
    grid.push_back(std::move(c));
  }
  return grid;
}

std::vector<TitleHeld> TitlesHeldBy(const Game& g, const DraftCandidate& c) {
  std::vector<TitleHeld> out;
  if (!c.titleHolder) return out;
  const List& t = g.Championships;
  const std::string& own = At(g.maindata, md::OwnPromotion);
  for (std::size_t k = 0; k < TitleCount(t); ++k) {
    const std::size_t base = k * ch::kStride;
    if (!TitleCounts(t, base, c.promotion, own)) continue;
    const auto kind = HeldAs(t, base, c.name);
    if (!kind) continue;
    const std::string& title = t[base + ch::ChampionTitle];
    // A tag title reads "One half of " followed by its form of address, and a singles title reads
    // its form of address as it is.
    const char* prefix = *kind == TitleKind::Tag ? "One half of " : *kind == TitleKind::Trios ? "One third of " : "";
    out.push_back({prefix + title, t[base + ch::CardLevel]});
  }
  return out;
}

void SortCandidates(std::vector<DraftCandidate>& grid, DraftSort& sort, int column) {
  if (column < 0 || column >= kDraftGridColumns) return;
  // A column that was sorted ascending last time is sorted descending. Any other click sorts
  // ascending, and the stable sort keeps the earlier order among equal cells.
  const bool descending = sort.column == column && sort.order[static_cast<std::size_t>(column)] == 1;
  std::stable_sort(grid.begin(), grid.end(), [&](const DraftCandidate& a, const DraftCandidate& b) {
    return descending ? GridCellLess(b.Column(column), a.Column(column)) : GridCellLess(a.Column(column), b.Column(column));
  });
  sort.order[static_cast<std::size_t>(column)] = descending ? 2 : 1;
  sort.column = column;
}

std::string CandidateText(const Game& g, const DraftCandidate& c, const std::vector<TitleHeld>& titles) {
  std::vector<const TitleHeld*> shown;
  // Titles are listed upper card first. A title of any other card level is neither shown nor
  // counted.
  for (std::string_view level : {"U", "M", "LM", "L"})
    for (const TitleHeld& t : titles)
      if (t.level == level) shown.push_back(&t);
  std::string text = c.name + "\n\n";
  if (!shown.empty()) {
    text += "- " + shown.front()->phrase;
    // For example, three titles show the first phrase and " +2 others".
    if (shown.size() == 2) text += " +1 other";
    else if (shown.size() > 2) text += " +" + Str(static_cast<long long>(shown.size() - 1)) + " others";
    text += "\n";
  }
  if (c.unavailable) {
    const auto i = g.roster.Find(c.name);
    // The roster status explains why the worker is unavailable. A name that is not found adds an
    // empty line.
    text += "- " + (i ? At(g.roster.status, *i) : std::string());
  } else {
    text += "- Available to work";
  }
  return text;
}

std::vector<int> PickOrder(int firstBrand, int picks) {
  std::vector<int> order;
  // Any firstBrand other than 1 puts brand 1 second. For example, firstBrand 2 with picks 3 gives
  // 2,1,2,1,2,1.
  const int second = firstBrand == 1 ? 2 : 1;
  for (int k = 0; k < picks; ++k) {
    order.push_back(firstBrand);
    order.push_back(second);
  }
  return order;
}

// The toss is called only when the two brands have different pickers.
bool TossIsCalled(Picker picker1, Picker picker2) { return picker1 != picker2; }

CalledToss FirstPickByCalledToss(bool calledHeads, Picker picker1, Rng& rng) {
  // Draw(n) is used throughout this file as giving 1..n, and here a single draw of 2 decides the
  // result.
  const bool asCalled = rng.Draw(2) == 1;
  const int player = picker1 == Picker::You ? 1 : 2;
  // The flag compares the call with whether the draw was 1. The brand is the player's when the
  // draw is 1 and the other brand otherwise.
  return {calledHeads == asCalled, asCalled ? player : 3 - player};
}

int FirstPickByToss(Rng& rng) { return rng.Draw(2) == 2 ? 2 : 1; }

std::size_t ChooseAutomaticPick(const Game& g, const std::vector<DraftCandidate>& grid, int round, int brand,
                                Picker picker1, Picker picker2, AutoPickMemory& memory, Rng& rng) {
  const std::string& own = At(g.maindata, md::OwnPromotion);
  const List& t = g.Championships;
  const auto rows = RowsByName(grid);
  auto rowOf = [&](const std::string& name) -> std::optional<std::size_t> {
    const auto it = rows.find(name);
    return it == rows.end() ? std::nullopt : std::optional<std::size_t>(it->second);
  };
  auto ofGender = [&](const DraftCandidate& c) { return memory.gender == "All" || c.gender == memory.gender; };
  std::optional<std::size_t> chosen;
  if (round <= 1) {
    // The player's top singles champions go first, the best draw of them first.
    double best = 0;
    for (std::size_t k = 0; k < TitleCount(t); ++k) {
      const std::size_t base = k * ch::kStride;
      if (t[base + ch::Promotion] != own || t[base + ch::CardLevel] != "U" || !Like(t[base + ch::Tags], "*<TYP=SING>*") ||
          t[base + ch::Holder] == "Vacant")
        continue;
      const auto row = rowOf(t[base + ch::Holder]);
      if (!row || !ofGender(grid[*row])) continue;
      const double v = Val(grid[*row].draw);
      // The comparison is strict, so a draw of 0 never qualifies, and among equal draws the
      // earlier title keeps the pick.
      if (v > best) best = v, chosen = row;
    }
    if (!chosen) {
      best = 0;
      for (std::size_t i = 0; i < grid.size(); ++i) {
        const double v = Val(grid[i].draw);
        if (ofGender(grid[i]) && v > best) best = v, chosen = i;
      }
    }
    if (!chosen) {
      // Nobody of the draft gender draws above 0: the first of that gender, else the first.
      const auto it = std::find_if(grid.begin(), grid.end(), ofGender);
      chosen = it == grid.end() ? 0 : static_cast<std::size_t>(it - grid.begin());
    }
  } else {
    // Rounds 2..6 lower the threshold by 5, rounds 7..14 by 7, and later rounds by 10.
    const int step = round <= 6 ? 5 : round <= 14 ? 7 : 10;
    double threshold = 200;
    std::vector<std::size_t> pool;
    for (;;) {
      pool.clear();
      for (std::size_t i = 0; i < grid.size(); ++i) {
        const DraftCandidate& c = grid[i];
        // The held partners are left out, so no random pick takes them before their turn.
        if (c.PickScore() > threshold && c.name != memory.target1 && c.name != memory.target2 && ofGender(c))
          pool.push_back(i);
      }
      // At least four workers above the threshold are needed before one of them is drawn at
      // random.
      if (pool.size() > 3) {
        chosen = pool[static_cast<std::size_t>(rng.Draw(static_cast<int>(pool.size())) - 1)];
        break;
      }
      threshold -= step;
      if (threshold >= 0) continue;
      // Once the threshold is below zero, the gender and the held partners are given up, so the
      // whole grid competes from here on.
      memory.gender = "All";
      memory.target1.clear();
      memory.target2.clear();
      if (grid.size() < 4) {
        // No pool of four can ever form: the best score left, the earlier row on a tie.
        std::size_t best = 0;
        for (std::size_t i = 1; i < grid.size(); ++i)
          if (grid[i].PickScore() > grid[best].PickScore()) best = i;
        chosen = best;
        break;
      }
      // Everyone qualifies now: go straight to the first threshold below the fourth best score.
      std::vector<double> scores;
      for (const DraftCandidate& c : grid) scores.push_back(c.PickScore());
      std::nth_element(scores.begin(), scores.begin() + 3, scores.end(), std::greater<>());
      // For example, with threshold -5, step 10 and a fourth-best score of -42, floor(37 / 10) + 1
      // = 4 steps give -45. That is the first value below -42, so the next pass finds at least
      // four workers.
      if (threshold >= scores[3]) threshold -= step * (std::floor((threshold - scores[3]) / step) + 1);
    }
  }
  const std::string picked = grid[*chosen].name;
  // memory.target1 serves brand 1 and memory.target2 serves brand 2.
  std::string& held = brand == 1 ? memory.target1 : memory.target2;
  if (!held.empty()) {
    // A held partner replaces the pick when it is still in the grid, and is then released. No
    // partner search is made for that pick.
    if (const auto row = rowOf(held)) chosen = row;
    held.clear();
    return *chosen;
  }
  // A tag-team champion's partner may be held for a later pick.
  std::string partner;
  // Looks for the pick's partner on the player's non-vacant tag titles, and the last such title
  // decides.
  for (std::size_t k = 0; k < TitleCount(t); ++k) {
    const std::size_t base = k * ch::kStride;
    if (t[base + ch::Promotion] != own || t[base + ch::Holder] == "Vacant" || !Like(t[base + ch::Tags], "*<TYP=TAG>*"))
      continue;
    if (picked == t[base + ch::HolderMember1]) partner = t[base + ch::HolderMember2];
    else if (picked == t[base + ch::HolderMember2]) partner = t[base + ch::HolderMember1];
  }
  if (partner.empty() || !rowOf(partner)) return *chosen;
  std::string& other = brand == 1 ? memory.target2 : memory.target1;
  // Against a human, the computer holds the partner for its own next pick. Otherwise the partner
  // goes to this brand's hold on draws 1..80 of 100, and to the other brand's on the rest.
  if (brand == 1 && picker1 == Picker::Auto && picker2 == Picker::You) memory.target1 = partner;
  else if (brand == 2 && picker2 == Picker::Auto && picker1 == Picker::You) memory.target2 = partner;
  else (rng.Draw(100) <= 80 ? held : other) = partner;
  return *chosen;
}

std::string PickAnnouncement(const Game& g, const DraftCandidate& picked, const std::vector<TitleHeld>& titles) {
  std::string text;
  // Only the first title's phrase leads the text.
  if (!titles.empty()) text = titles.front().phrase + " ";
  text += picked.name;
  if (picked.promotion != At(g.maindata, md::OwnPromotion)) text += " from " + picked.promotion;
  return text + "!";
}

std::vector<DraftBoardRow> EmptyBoard(int picks) {
  std::vector<DraftBoardRow> board;
  // Rows are numbered from 1 with their ordinal suffix and have both picks empty. A picks value of
  // 0 or less gives no rows.
  for (long long n = 1; n <= picks; ++n) board.push_back({Str(n) + OrdinalSuffix(n), "", ""});
  return board;
}

void CompleteDraft(Game& g, const std::vector<DraftBoardRow>& board, const std::vector<DraftCandidate>& left,
                   bool lottery, Rng& rng) {
  const std::string own = At(g.maindata, md::OwnPromotion);
  Roster& r = g.roster;
  const NameIndex index(r);
  auto give = [&](const std::string& name, const char* brand) {
    // Empty board cells are skipped.
    if (name.empty()) return;
    // Every roster row of the name gets the brand. A worker of another promotion also joins the
    // player's, at morale "100" and with a new win-loss row.
    index.ForEach(name, [&](std::size_t i) {
      Set(r.brand, i, brand);
      if (At(r.promotion, i) == own) return;
      Set(r.promotion, i, own);
      Set(r.morale, i, "100");
      AppendWinLossRow(g, name, At(r.gender, i), "80");
    });
  };
  for (const DraftBoardRow& row : board) {
    give(row.pick1, "Brand 1");
    give(row.pick2, "Brand 2");
  }
  if (lottery) {
    std::vector<const DraftCandidate*> players;
    for (const DraftCandidate& c : left)
      if (c.promotion == own) players.push_back(&c);
    std::vector<const char*> slots;
    // There are equal numbers of Brand 1 and Brand 2 slots, enough for everyone. For example, 5
    // players get 3 of each, so the brands end at most one apart.
    for (std::size_t k = 0; k < (players.size() + 1) / 2; ++k) {
      slots.push_back("Brand 1");
      slots.push_back("Brand 2");
    }
    for (const DraftCandidate* c : players) {
      const auto i = index.Find(c->name);
      if (!i) continue;
      // Each player draws a slot without replacement, and a name not on the roster draws none.
      // Workers of other promotions who were not drafted keep their brand.
      const auto k = static_cast<std::size_t>(rng.Draw(static_cast<int>(slots.size())) - 1);
      Set(r.brand, *i, slots[k]);
      slots.erase(slots.begin() + static_cast<long>(k));
    }
  }
  // Every promotion record with the player's key is marked as split. The split effect then starts,
  // and its day count restarts at "0".
  for (std::size_t b = 0; b + kPromotionStride <= g.promotions.size(); b += kPromotionStride)
    if (g.promotions[b + prom::Initials] == own) g.promotions[b + prom::RosterSplit] = "Yes";
  StartSplitEffect(g);
  Set(g.maindata, md::DaysSinceBrandSplit, "0");
}

}  // namespace tb
