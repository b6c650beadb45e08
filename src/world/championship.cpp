/*
 * Keeps the championship table and its minimum draws. A fixed table gives each pair of promotion
 * level and card level a minimum draw, and UpdateTitleMinDraws rewrites the promotions and titles
 * from it. Each of the player's actions looks up a title, checks it and asks through the Prompter
 * before changing Game::Championships. The add and edit functions write their changes without
 * asking. Records are fixed-stride blocks of the flat list, so removing a title erases exactly one
 * stride. An interim copy is tied to its parent by the parent's "<HASINT>" tag and its own
 * "<INTERIM=name>" tag, which a rename must keep in step.
 */
#include "world/championship.h"

#include <unordered_map>

#include "data/figure_history.h"
#include "data/game.h"
#include "data/maindata.h"
#include "data/news.h"
#include "data/ports.h"
#include "data/promotion.h"
#include "data/typed_name.h"

namespace tb {

namespace {

// Minimum draws by promotion level (rows "1".."6") and card level ("L", "LM", "M", "U").
constexpr int kMinDraws[6][4] = {
    {20, 30, 40, 50}, {30, 40, 50, 60}, {40, 50, 60, 70},
    {50, 60, 70, 80}, {60, 70, 75, 85}, {65, 75, 80, 90},
};

// A title made at `base` under a name the figures' history may hold moves of: the player's goes on
// from where the record left it; another promotion's is another title, whose moves stay apart.
void TakeUpKnownTitleName(Game& g, std::size_t base, std::string_view cause) {
  if (IsPlayersTitle(g, base)) ResumeTitleMoves(g, base, cause);
  else SetRetiredTitleApart(g, g.Championships[base + championships::Name]);
}

int LevelRow(std::string_view level) {
  // Only the single characters "1".."6" map to rows 0..5. Values such as "", "0", "7" or "10" give
  // -1.
  if (level.size() == 1 && level[0] >= '1' && level[0] <= '6') return level[0] - '1';
  return -1;
}

}  // namespace

std::optional<int> TitleMinDraw(std::string_view level, std::string_view cardLevel) {
  int r = LevelRow(level), c = CardColumn(cardLevel);
  // For example, level "5" reads row 4, whose upper-card entry is 85. A level or card level
  // outside the table gives nullopt rather than a guess.
  if (r < 0 || c < 0) return std::nullopt;
  return kMinDraws[r][c];
}

std::optional<int> PromotionMinDraw(std::string_view level) { return TitleMinDraw(level, "U"); }

void UpdateTitleMinDraws(Game& g) {
  // One pass over each table: the row of every promotion key, a later record with the same key
  // deciding (as walking the promotions in order and rewriting the titles each time would).
  std::unordered_map<std::string, int> rowOf;
  for (std::size_t b = 0; b + kPromotionStride <= g.promotions.size(); b += kPromotionStride) {
    int r = LevelRow(At(g.promotions, b + prom::Level));
    if (r < 0) continue;
    // A promotion's threshold is always the upper-card column of its row, so level "2" writes
    // "60".
    Set(g.promotions, b + prom::MinDraw, Str(kMinDraws[r][3]));
    // A later promotion record with the same key overwrites the row, so the last record decides.
    rowOf[At(g.promotions, b + prom::Initials)] = r;
  }
  for (std::size_t b = 0; b + championships::kStride <= g.Championships.size(); b += championships::kStride) {
    auto it = rowOf.find(g.Championships[b + championships::Promotion]);
    // Titles of a promotion that is missing from the map keep their stored minimum draw, and so do
    // promotions whose level was out of range.
    if (it == rowOf.end()) continue;
    int c = CardColumn(g.Championships[b + championships::CardLevel]);
    if (c < 0) continue;
    g.Championships[b + championships::MinDraw] = Str(kMinDraws[it->second][c]);
  }
}

namespace ch = championships;

std::optional<std::size_t> FindShownTitle(const List& titles, std::string_view promotion, std::string_view championTitle) {
  std::optional<std::size_t> found;
  for (std::size_t b = 0; b + ch::kStride <= titles.size(); b += ch::kStride)
    if (titles[b + ch::Promotion] == promotion && titles[b + ch::ChampionTitle] == championTitle) found = b;
  return found;
}

bool IsInterimOf(const List& titles, std::size_t base, std::string_view parent) {
  return Contains(titles[base + ch::Tags], "<INTERIM=" + std::string(parent) + ">");
}

bool VacateTitleAction(Game& g, Prompter& prompter, std::string_view promotion, std::string_view championTitle) {
  auto b = FindShownTitle(g.Championships, promotion, championTitle);
  if (!b) return false;
  // The name is copied before the table changes, so it stays valid whatever vacating does to the
  // record.
  const std::string name = g.Championships[*b + ch::Name];
  // A vacant title is refused with a message before any question is asked.
  if (g.Championships[*b + ch::Holder] == "Vacant") {
    prompter.Message("This belt is already vacant.", BoxIcon::None);
    return false;
  }
  if (!prompter.Ask("Are you sure you want to vacate this Championship?", BoxIcon::None)) return false;
  CountUnsavedChange(g);
  // Vacates by name within the player's own promotion, not the promotion argument. The unsaved
  // change is counted before the vacating.
  VacateTitleWithHistory(g, name, At(g.maindata, md::OwnPromotion));
  prompter.Message("Championship vacated.", BoxIcon::None);
  return true;
}

bool CanRetire(const List& titles, std::size_t base) {
  const std::string& tags = titles[base + ch::Tags];
  return !Contains(tags, "<HASINT>") && !Contains(tags, "<INTERIM=");
}

bool RetireTitleAction(Game& g, Prompter& prompter, std::string_view promotion, std::string_view championTitle) {
  auto b = FindShownTitle(g.Championships, promotion, championTitle);
  // A title that has or is an interim copy is refused silently, with no message.
  if (!b || !CanRetire(g.Championships, *b)) return false;
  const std::string name = g.Championships[*b + ch::Name];
  if (!prompter.Ask("Are you sure you want to retire this Championship?", BoxIcon::None)) return false;
  // The reign is closed before the record goes. The record is then found again by name and
  // promotion instead of reusing the old base.
  vacatetitle(g, name, At(g.maindata, md::OwnPromotion));
  CountUnsavedChange(g);
  if (auto r = FindTitle(g.Championships, name, promotion)) {
    const auto first = g.Championships.begin() + static_cast<std::ptrdiff_t>(*r);
    // Exactly one stride is erased, so the base of every later record moves down by kStride.
    g.Championships.erase(first, first + static_cast<std::ptrdiff_t>(ch::kStride));
  }
  // Written after the removal, under the saved name.
  AddTitleHistory(g, name, "Title Retired");
  prompter.Message("The selected Championship has now been retired.", BoxIcon::None);
  return true;
}

std::string InterimName(std::string_view name, std::string_view key) {
  // With key "ABC", "abc World Title" becomes "ABC Interim World Title": the prefix matches in any
  // case, and the key is written as given. "World Title" becomes "Interim World Title", and "ABC"
  // alone lacks the blank and becomes "Interim ABC".
  const std::string prefix = ToLower(key) + " ";
  if (ToLower(name).starts_with(prefix))
    return std::string(key) + " Interim " + std::string(name.substr(prefix.size()));
  return "Interim " + std::string(name);
}

bool CreateInterimTitle(Game& g, Prompter& prompter, std::string_view parent) {
  const std::string key = At(g.maindata, md::OwnPromotion);
  auto p = FindTitle(g.Championships, parent, key);
  // Only a title of the player's own promotion can get an interim copy.
  if (!p) return false;
  const std::string name = InterimName(parent, key);
  const std::string address = InterimName(g.Championships[*p + ch::ChampionTitle], key);
  // Two records of one name would make every lookup by name ambiguous: refuse as the editor does.
  const auto warnings = CheckChampionshipNames(g.Championships, name, address);
  for (const auto& w : warnings) prompter.Message(w, BoxIcon::Warning);
  // Every warning is shown before the refusal, so the player sees them all at once.
  if (!warnings.empty()) return false;
  if (!prompter.Ask("Create an Interim version of this title?", BoxIcon::None)) return false;
  List& t = g.Championships;
  // The parent is marked before the copy is built, so the copy's tags start from the marked ones.
  t[*p + ch::Tags] += "<HASINT>";
  // Any field not set below keeps "-".
  List copy(ch::kStride, "-");
  copy[ch::Promotion] = key;
  copy[ch::Name] = name;
  copy[ch::ChampionTitle] = address;
  for (auto f : {ch::Value, ch::MinDraw, ch::Brand, ch::CardLevel, ch::BeltPicture}) copy[f] = t[*p + f];
  copy[ch::Holder] = "Vacant";
  copy[ch::HolderMember1] = copy[ch::HolderMember2] = copy[ch::HolderMember3] = "";
  copy[ch::ReignDays] = copy[ch::RecordDays] = copy[ch::Defences] = "0";
  copy[ch::RecordHolder] = "No Record Yet";
  copy[ch::Tags] = t[*p + ch::Tags] + "<INTERIM=" + std::string(parent) + ">";
  t.insert(t.end(), copy.begin(), copy.end());
  AddTitleHistory(g, name, name + " Created");
  // The copy just appended has its base one stride below the table's size.
  TakeUpKnownTitleName(g, t.size() - ch::kStride, "Made again");
  prompter.Message("Interim Title created successfully.", BoxIcon::Information);
  return true;
}

std::vector<std::string> CheckChampionshipNames(const List& titles, std::string_view name, std::string_view address,
                                                std::optional<std::size_t> edited) {
  std::vector<std::string> out;
  if (name.empty()) out.emplace_back("The name of the Championship cannot be blank.");
  if (address.empty()) out.emplace_back("How the champion is referred to cannot be blank.");
  // The checks run in three stages and stop after the first stage that warns: blank fields, then
  // typed-name rules, then duplicates.
  if (!out.empty()) return out;
  // Marker words ("Vacant", "None"...) and characters the files cannot hold.
  if (TypedName t = CheckTypedName(name, {.what = "Championship name"}); !t.ok()) out.push_back(t.refusal);
  if (TypedName t = CheckTypedName(address, {.what = "champion's title"}); !t.ok()) out.push_back(t.refusal);
  if (!out.empty()) return out;
  bool nameTaken = false, addressTaken = false;
  for (std::size_t b = 0; b + ch::kStride <= titles.size(); b += ch::kStride) {
    // The record being edited is skipped, so keeping its own name or address is no clash. Names
    // are compared exactly, so names that differ only in case do not clash.
    if (edited && *edited == b) continue;
    nameTaken = nameTaken || titles[b + ch::Name] == name;
    addressTaken = addressTaken || titles[b + ch::ChampionTitle] == address;
  }
  if (nameTaken)
    out.emplace_back("There is already a Championship in the Data Pack with that name, please enter a different name.");
  if (addressTaken)
    out.emplace_back("There is another Champion in the Data Pack referred to by that name, please enter a different name.");
  return out;
}

std::string BrandCodeFor(const Game& g, std::optional<std::size_t> promotionBase, std::string_view choice) {
  std::string code = "All";
  // With no promotion or no split the code is always "All", whatever the choice.
  if (!promotionBase || At(g.promotions, *promotionBase + prom::RosterSplit) != "Yes") return code;
  if (choice == At(g.promotions, *promotionBase + prom::Brand1Name)) code = "Brand 1";
  // This is checked after brand 1, so when both brand names equal the choice, "Brand 2" wins. A
  // choice that matches neither, such as "Both Brands", stays "All".
  if (choice == At(g.promotions, *promotionBase + prom::Brand2Name)) code = "Brand 2";
  return code;
}

std::string CardLevelFor(std::string_view choice) {
  if (choice == "Upper Card") return "U";
  if (choice == "Mid Card") return "M";
  if (choice == "Lower Mid Card") return "LM";
  return "L";
}

namespace {
// "Default" is stored as "-", which the screen reads as the default belt.
std::string BeltEntry(std::string_view choice) { return choice == "Default" ? "-" : std::string(choice); }
}  // namespace

void CreateChampionship(Game& g, std::string_view promotion, const ChampionshipChoices& c) {
  const auto pb = FindPromotion(g.promotions, promotion);
  const std::string level = CardLevelFor(c.level);
  List r(ch::kStride, "-");
  r[ch::Promotion] = promotion;
  r[ch::Name] = c.name;
  r[ch::ChampionTitle] = c.address;
  r[ch::Value] = "70";
  // An unknown promotion passes an empty level, so TitleMinDraw gives nullopt and the title starts
  // at 60.
  r[ch::MinDraw] = Str(TitleMinDraw(pb ? At(g.promotions, *pb + prom::Level) : "", level).value_or(60));
  r[ch::Brand] = BrandCodeFor(g, pb, c.brand);
  r[ch::Holder] = "Vacant";
  r[ch::HolderMember1] = r[ch::HolderMember2] = r[ch::HolderMember3] = "";
  r[ch::ReignDays] = r[ch::RecordDays] = r[ch::Defences] = "0";
  r[ch::RecordHolder] = "No Record Yet";
  // "Tag Team" gives TAG, "Trios" gives TRIO, and any other type gives SING.
  r[ch::Tags] = TitleTagsFor(c.type == "Tag Team" ? "TAG" : c.type == "Trios" ? "TRIO" : "SING", c.gender, c.weight,
                             c.hardcore == "Yes");
  r[ch::CardLevel] = level;
  r[ch::BeltPicture] = BeltEntry(c.belt);
  bool known = false;
  const List& h = g.titlehistory;
  // Stops at the first history line that bears the new name. Any such line turns the creation into
  // a reinstatement.
  for (std::size_t i = 0; i + titlehistory::kStride <= h.size() && !known; i += titlehistory::kStride)
    known = h[i + titlehistory::Title] == c.name;
  g.Championships.insert(g.Championships.end(), r.begin(), r.end());
  AddTitleHistory(g, c.name, c.name + (known ? " Reinstated" : " Created"));
  TakeUpKnownTitleName(g, g.Championships.size() - ch::kStride, "Reinstated");
}

void EditChampionship(Game& g, std::size_t base, const ChampionshipChoices& c) {
  List& t = g.Championships;
  // A base whose full record would run past the table's end is ignored.
  if (base + ch::kStride > t.size()) return;
  const std::string old = t[base + ch::Name];
  // The interim links are rewritten whenever the title has a copy. When the name is unchanged,
  // from equals to and nothing changes.
  if (Contains(t[base + ch::Tags], "<HASINT>")) {
    const std::string from = "<INTERIM=" + old + ">", to = "<INTERIM=" + c.name + ">";
    for (std::size_t b = 0; b + ch::kStride <= t.size(); b += ch::kStride)
      if (Contains(t[b + ch::Tags], from)) t[b + ch::Tags] = ReplaceAll(t[b + ch::Tags], from, to);
  }
  if (c.name != old) {
    // This line is written under the old name before the lines are renamed, so it moves with them
    // to the new name.
    AddTitleHistory(g, old, "Renamed " + c.name);
    // A damaged record's empty or marker name would claim other titles' history. The figures'
    // history follows the title as its holders' history does; the moves of a retired title of
    // the new name keep a name of their own, so that two titles' moves never read as one.
    auto rename = [&](List& lines, std::size_t stride, std::size_t field) {
      for (std::size_t i = 0; i + stride <= lines.size(); i += stride)
        if (std::string& title = lines[i + field]; title == old) title = c.name;
    };
    // The order matters. The title history moves first, then a retired title's figure moves under
    // the new name are set apart, and only then do this title's figure moves take that name, so
    // the two sets never merge.
    if (IsWorldKey(old) && IsWorldKey(c.name)) {
      rename(g.titlehistory, titlehistory::kStride, titlehistory::Title);
      SetRetiredTitleApart(g, c.name);
      rename(g.figurehistory, figurehistory::kStride, figurehistory::Title);
    }
  }
  const auto pb = FindPromotion(g.promotions, t[base + ch::Promotion]);
  // Only the belt, name, form of address, brand and card level are written. The type, tags, value
  // and minimum draw keep their stored values.
  t[base + ch::BeltPicture] = BeltEntry(c.belt);
  t[base + ch::Name] = c.name;
  t[base + ch::ChampionTitle] = c.address;
  t[base + ch::Brand] = BrandCodeFor(g, pb, c.brand);
  t[base + ch::CardLevel] = CardLevelFor(c.level);
}

}  // namespace tb
