/*
 * Builds the roster screen's grids and the brand split screen's opening state. A combo entry's
 * text maps to a RosterView, and BuildRosterView fills rows of the player's own workers (a name
 * cell plus one or two value cells), sorts them and marks title holders yellow. RosterModel keeps
 * the entry list, the selected index, the shown grid and the clicked row with its scroll position,
 * so a return from a profile can rebuild the same view. FillRosterCombo must run before
 * comboclick, because the brand names it reads decide which entries exist and how their texts map
 * back to views.
 */
#include "people/roster_model.h"

#include <algorithm>
#include <array>
#include <unordered_set>

#include "data/championship.h"
#include "data/maindata.h"
#include "data/picture_files.h"
#include "data/promotion.h"
#include "data/text.h"
#include "people/roster_report.h"

namespace tb {

namespace ch = championships;

namespace {

// ViewOfEntry matches these texts exactly, so a text changed here changes both the list and the
// view it selects.
struct Entry {
  const char* text;
  RosterView view;
};

// The fixed entries in list order; the brand entries go after "View Heels Only".
constexpr std::array<Entry, 10> kFirstEntries{{
    {"View All", RosterView::All},
    {"View All Unavailable", RosterView::Unavailable},
    {"View All Available", RosterView::Available},
    {"View Title Holders", RosterView::TitleHolders},
    {"View Upper Card Only", RosterView::UpperCard},
    {"View Mid Card Only", RosterView::MidCard},
    {"View Lower Card Only", RosterView::LowerCard},
    {"View Non-Wrestling Only", RosterView::NonWrestling},
    {"View Faces Only", RosterView::Faces},
    {"View Heels Only", RosterView::Heels},
}};
// Listed only when the roster split is "Yes", right after the two brand entries.
constexpr char kBothBrands[] = "View Both-Brand Workers Only";
constexpr std::array<Entry, 23> kLastEntries{{
    {"View Heavyweights Only", RosterView::Heavyweights},
    {"View Lightweights Only", RosterView::Lightweights},
    {"View Males Only", RosterView::Males},
    {"View Females Only", RosterView::Females},
    {"Sort by Ability", RosterView::ByAbility},
    {"Sort by Charisma", RosterView::ByCharisma},
    {"Sort by Condition", RosterView::ByCondition},
    {"Sort by Contract Expiry Date", RosterView::ByContractExpiry},
    {"Sort by Draw Value", RosterView::ByDraw},
    {"Sort by Hardcore Ability", RosterView::ByHardcore},
    {"Sort by Losses", RosterView::ByLosses},
    {"Sort by Losses (Female)", RosterView::ByLossesFemale},
    {"Sort by Losses (Male)", RosterView::ByLossesMale},
    {"Sort by Mic Skills", RosterView::ByMicSkills},
    {"Sort by Momentum", RosterView::ByMomentum},
    {"Sort by Morale", RosterView::ByMorale},
    {"Sort by Wages", RosterView::ByWages},
    {"Sort by Wins", RosterView::ByWins},
    {"Sort by Wins (Female)", RosterView::ByWinsFemale},
    {"Sort by Wins (Male)", RosterView::ByWinsMale},
    {"Sort by Wins-Losses", RosterView::ByWinsLosses},
    {"Sort by Wins-Losses (Female)", RosterView::ByWinsLossesFemale},
    {"Sort by Wins-Losses (Male)", RosterView::ByWinsLossesMale},
}};

// A brand named "North" gives "View North Roster Only"; FillRosterCombo and ViewOfEntry both build
// the text here, so they stay in step.
std::string BrandEntry(std::string_view brand) { return "View " + std::string(brand) + " Roster Only"; }

// A holds the name plus two value cells, B and C the name plus one; every caller here that uses B
// or C replaces the second header text.
RosterGrid Layout(RosterLayout layout) {
  RosterGrid grid;
  grid.layout = layout;
  switch (layout) {
    case RosterLayout::A:
      grid.columns = {{8455, false}, {2500, true}, {2500, true}};
      grid.header = {{"Wrestler"}, {"Draw"}, {"Ability"}};
      break;
    case RosterLayout::B:
      grid.columns = {{7455, false}, {6000, true}};
      grid.header = {{"Wrestler"}, {"Entered by Game"}};
      break;
    case RosterLayout::C:
      grid.columns = {{10455, false}, {3000, true}};
      grid.header = {{"Wrestler"}, {"Entered by Game"}};
      break;
  }
  return grid;
}

// Stable, so a grid first sorted by name and then by a value keeps equal values in name order;
// swapping the arguments for descending order keeps that stability.
void SortRows(RosterGrid& grid, std::size_t column, bool ascending) {
  std::stable_sort(grid.rows.begin(), grid.rows.end(), [&](const auto& x, const auto& y) {
    return ascending ? GridCellLess(x[column].text, y[column].text) : GridCellLess(y[column].text, x[column].text);
  });
}

// The names that hold a title of the player's promotion: a singles title by its holder, a tag
// or trios title by its members (never by the team's name).
std::unordered_set<std::string> TitleHolderNames(const Game& g) {
  std::unordered_set<std::string> names;
  const std::string& own = At(g.maindata, md::OwnPromotion);
  const List& t = g.Championships;
  // Records are kStride entries long; a trailing partial record is skipped because a whole record
  // must fit before it is read.
  for (std::size_t b = 0; b + ch::kStride <= t.size(); b += ch::kStride) {
    if (t[b + ch::Promotion] != own) continue;
    const std::string& tags = t[b + ch::Tags];
    if (Contains(tags, "<TYP=SING>")) names.insert(t[b + ch::Holder]);
    // A tag title adds both members; the set drops a name already added by another title.
    if (Contains(tags, "<TYP=TAG>")) names.insert({t[b + ch::HolderMember1], t[b + ch::HolderMember2]});
    if (Contains(tags, "<TYP=TRIO>"))
      names.insert({t[b + ch::HolderMember1], t[b + ch::HolderMember2], t[b + ch::HolderMember3]});
  }
  return names;
}

// One pass over every worker of the world, listing the player's own that pass `keep`, with
// the name (red when injured unless `neverRed`) and the values of `columns`.
template <typename Keep>
void RowLoop(const Game& g, RosterGrid& grid, Keep keep, std::initializer_list<const List*> columns,
             bool neverRed = false) {
  const Roster& r = g.roster;
  const std::string& own = At(g.maindata, md::OwnPromotion);
  for (std::size_t i = 0; i < r.names.size(); ++i) {
    if (At(r.promotion, i) != own || !keep(i)) continue;
    std::vector<RosterCell> row;
    // An injury entry of "0" means fit; any other text colours the name red.
    row.push_back({r.names[i], !neverRed && At(r.injury, i) != "0"});
    for (const List* list : columns) row.push_back({At(*list, i)});
    grid.rows.push_back(std::move(row));
  }
}

// The standard tail: name order, then the title holders marked.
void NameOrderAndMark(const Game& g, RosterGrid& grid) {
  SortRows(grid, 0, true);
  MarkTitleHolders(g, grid);
}

// Keeps workers whose entry equals `value` exactly, e.g. roles "3" for the upper card, with
// popularity and entertainment beside the name.
RosterGrid Filtered(const Game& g, const List& list, std::string_view value) {
  RosterGrid grid = Layout(RosterLayout::A);
  RowLoop(g, grid, [&](std::size_t i) { return At(list, i) == value; }, {&g.roster.pop, &g.roster.ent});
  NameOrderAndMark(g, grid);
  return grid;
}

// The seven attribute sorts: one value beside each name, highest first; three convert the
// value after sorting, so the order is that of the numbers behind the words.
RosterGrid AttributeSort(const Game& g, RosterView view) {
  const Roster& r = g.roster;
  struct Spec {
    RosterLayout layout;
    const char* header;
    const List* values;
  };
  Spec s{};
  switch (view) {
    case RosterView::ByMicSkills: s = {RosterLayout::C, "Mic Skills", &r.micskills}; break;
    case RosterView::ByCharisma: s = {RosterLayout::C, "Charisma", &r.charisma}; break;
    case RosterView::ByCondition: s = {RosterLayout::C, "Condition", &r.cond}; break;
    case RosterView::ByHardcore: s = {RosterLayout::C, "Hardcore Ability", &r.hardcore}; break;
    case RosterView::ByWages: s = {RosterLayout::B, "Weekly Wages", &r.wages}; break;
    case RosterView::ByMorale: s = {RosterLayout::B, "Morale", &r.morale}; break;
    // The default case serves ByMomentum, the only other view AttributeSort is called for.
    default: s = {RosterLayout::B, "Momentum", &g.momentum}; break;
  }
  RosterGrid grid = Layout(s.layout);
  grid.header[1].text = s.header;
  // Momentum is indexed by the win/loss table, so its rows come from WLNames rather than from
  // RowLoop and are not limited to the player's promotion.
  if (view == RosterView::ByMomentum) {
    // The win/loss rows, never coloured red.
    for (std::size_t i = 0; i < g.WLNames.size(); ++i) grid.rows.push_back({{g.WLNames[i]}, {At(g.momentum, i)}});
  } else {
    RowLoop(g, grid, [](std::size_t) { return true; }, {s.values});
  }
  // Sorting runs on the raw cells before the conversion below; sorting the converted words would
  // order them as text.
  SortRows(grid, 1, false);
  for (auto& row : grid.rows) {
    std::string& cell = row[1].text;
    // Morale "65" becomes "OK"; wages go through Thousands behind a dollar sign.
    if (view == RosterView::ByWages) cell = "$" + Thousands(Val(cell));
    else if (view == RosterView::ByMorale || view == RosterView::ByMomentum) cell = RatingBand(cell);
  }
  MarkTitleHolders(g, grid);
  return grid;
}

// The nine win/loss sorts over the player's win/loss table.
RosterGrid WinLossSort(const Game& g, RosterView view) {
  enum class Value { Wins, Losses, Difference };
  Value value = Value::Wins;
  // A null gender means every row of the win/loss table is kept.
  const char* gender = nullptr;
  switch (view) {
    case RosterView::ByLosses: value = Value::Losses; break;
    case RosterView::ByLossesFemale: value = Value::Losses, gender = "Female"; break;
    case RosterView::ByLossesMale: value = Value::Losses, gender = "Male"; break;
    case RosterView::ByWins: break;
    case RosterView::ByWinsFemale: gender = "Female"; break;
    case RosterView::ByWinsMale: gender = "Male"; break;
    case RosterView::ByWinsLosses: value = Value::Difference; break;
    case RosterView::ByWinsLossesFemale: value = Value::Difference, gender = "Female"; break;
    // The default case serves ByWinsLossesMale and any other view that reaches this function.
    default: value = Value::Difference, gender = "Male"; break;
  }
  RosterGrid grid = Layout(RosterLayout::C);
  grid.header[1].text = value == Value::Wins ? "Wins" : value == Value::Losses ? "Losses" : "Wins-Losses";
  // The index links a win/loss name to its roster row for the injury colour; a name not found in
  // the roster is never red.
  const NameIndex index(g.roster);
  for (std::size_t i = 0; i < g.WLNames.size(); ++i) {
    if (gender && At(g.WLGenders, i) != gender) continue;
    const std::string& name = g.WLNames[i];
    const auto found = index.Find(name);
    const bool injured = found && At(g.roster.injury, *found) != "0";
    // For the difference, 12 wins and 15 losses give "-3".
    std::string cell = value == Value::Wins     ? At(g.WLWins, i)
                       : value == Value::Losses ? At(g.WLLosses, i)
                                                : Str(IntVal(At(g.WLWins, i)) - IntVal(At(g.WLLosses, i)));
    grid.rows.push_back({{name, injured}, {std::move(cell)}});
  }
  SortRows(grid, 1, false);
  MarkTitleHolders(g, grid);
  return grid;
}

// Contracts that end this year or in the five after it, by year and month, owners left out.
RosterGrid ContractExpiry(const Game& g) {
  RosterGrid grid = Layout(RosterLayout::B);
  grid.header[1].text = "Contract Expires";
  // The window runs from this year through the fifth year after it: a current year of 2030 keeps
  // 2030 to 2035.
  const long long first = IntVal(g.date.year);
  struct Hit {
    // A contract ending two years ahead in the month at index 4 of kMonths gets 2 * 12 + 4 = 28.
    long long order;  // year offset * 12 + month
    std::size_t index;
  };
  std::vector<Hit> hits;
  const Roster& r = g.roster;
  const std::string& own = At(g.maindata, md::OwnPromotion);
  for (std::size_t i = 0; i < r.names.size(); ++i) {
    if (At(r.promotion, i) != own || Contains(At(r.codeline, i), "<OWNER>")) continue;
    const std::string& expires = At(r.expires, i);
    for (std::size_t m = 0; m < kMonths.size(); ++m) {
      const std::string month = std::string(kMonths[m]) + " ";
      // A prefix test: the text must start with the month name and a space.
      if (expires.rfind(month, 0) != 0) continue;
      const std::string rest = expires.substr(month.size());
      const long long year = IntVal(rest);
      // The exact text of "<month> <year>" for a year of the six listed.
      if (Str(year) == rest && year >= first && year < first + 6)
        hits.push_back({(year - first) * 12 + static_cast<long long>(m), i});
      // Only the first month name that starts the text is tried; a year outside the window ends
      // the search for that worker as well.
      break;
    }
  }
  // Stable, so contracts ending in the same month keep roster order.
  std::stable_sort(hits.begin(), hits.end(), [](const Hit& a, const Hit& b) { return a.order < b.order; });
  for (const Hit& h : hits)
    grid.rows.push_back({{r.names[h.index], At(r.injury, h.index) != "0"}, {At(r.expires, h.index)}});
  MarkTitleHolders(g, grid);
  return grid;
}

}  // namespace

// Bands are half-open below each threshold: 59.9 is "Below Average", 60 is "OK", 90 and above
// "Excellent".
std::string RatingBand(std::string_view value) {
  const double v = Val(value);
  if (v < 30) return "Very Low";
  if (v < 50) return "Low";
  if (v < 60) return "Below Average";
  if (v < 70) return "OK";
  if (v < 80) return "Good";
  if (v < 90) return "Very Good";
  return "Excellent";
}

// Returns nullopt for any text that is no entry, such as the empty text of an out-of-range
// selection; comboclick then keeps the shown grid and only re-marks it.
std::optional<RosterView> ViewOfEntry(std::string_view text, std::string_view brandname1, std::string_view brandname2) {
  if (text == BrandEntry(brandname1)) return RosterView::Brand1;
  if (text == BrandEntry(brandname2)) return RosterView::Brand2;
  if (text == kBothBrands) return RosterView::BothBrands;
  for (const Entry& e : kFirstEntries)
    if (text == e.text) return e.view;
  for (const Entry& e : kLastEntries)
    if (text == e.text) return e.view;
  return std::nullopt;
}

void MarkTitleHolders(const Game& g, RosterGrid& grid) {
  // An empty grid or a promotion holding no titles leaves every cell unmarked.
  if (grid.rows.empty()) return;
  const auto holders = TitleHolderNames(g);
  if (holders.empty()) return;
  if (!grid.header.empty() && holders.count(grid.header[0].text)) grid.header[0].yellow = true;
  for (auto& row : grid.rows)
    if (!row.empty() && holders.count(row[0].text)) row[0].yellow = true;
}

RosterGrid BuildRosterView(const Game& g, RosterView view) {
  const Roster& r = g.roster;
  switch (view) {
    // All three start in name order; ByDraw and ByAbility then sort stably on popularity or
    // entertainment descending, so ties stay alphabetical.
    case RosterView::All:
    case RosterView::ByDraw:
    case RosterView::ByAbility: {
      RosterGrid grid = Layout(RosterLayout::A);
      RowLoop(g, grid, [](std::size_t) { return true; }, {&r.pop, &r.ent});
      SortRows(grid, 0, true);
      if (view == RosterView::ByDraw) SortRows(grid, 1, false);
      if (view == RosterView::ByAbility) SortRows(grid, 2, false);
      MarkTitleHolders(g, grid);
      return grid;
    }
    case RosterView::Brand1:
    case RosterView::Brand2: {
      // Workers are matched by the brand codes "Brand 1" and "Brand 2", not by the shown brand
      // names; a worker whose brand is "All" is listed under both brands.
      const char* brand = view == RosterView::Brand1 ? "Brand 1" : "Brand 2";
      RosterGrid grid = Layout(RosterLayout::A);
      RowLoop(g, grid, [&](std::size_t i) { return At(r.brand, i) == "All" || At(r.brand, i) == brand; },
              {&r.pop, &r.ent});
      NameOrderAndMark(g, grid);
      return grid;
    }
    case RosterView::BothBrands: return Filtered(g, r.brand, "All");
    case RosterView::Males: return Filtered(g, r.gender, "Male");
    case RosterView::Females: return Filtered(g, r.gender, "Female");
    case RosterView::UpperCard: return Filtered(g, r.roles, "3");
    case RosterView::MidCard: return Filtered(g, r.roles, "2");
    case RosterView::LowerCard: return Filtered(g, r.roles, "1");
    case RosterView::NonWrestling: return Filtered(g, r.roles, "0");
    case RosterView::Faces: return Filtered(g, r.faceheel, "Face");
    case RosterView::Heels: return Filtered(g, r.faceheel, "Heel");
    case RosterView::Lightweights: return Filtered(g, r.weight, "Light");
    case RosterView::Heavyweights: return Filtered(g, r.weight, "Heavy");
    // Available takes only an injury entry of exactly "0"; Unavailable below takes entries whose
    // value is above zero.
    case RosterView::Available: return Filtered(g, r.injury, "0");
    case RosterView::TitleHolders: {
      const auto holders = TitleHolderNames(g);
      RosterGrid grid = Layout(RosterLayout::A);
      RowLoop(g, grid, [&](std::size_t i) { return holders.count(r.names[i]) > 0; }, {&r.pop, &r.ent});
      NameOrderAndMark(g, grid);
      return grid;
    }
    case RosterView::Unavailable: {
      RosterGrid grid = Layout(RosterLayout::B);
      grid.header[1].text = "Estimated Return";
      // neverRed is set because every row here is injured; the column shows days out.
      RowLoop(g, grid, [&](std::size_t i) { return Val(At(r.injury, i)) > 0; }, {&r.injury}, true);
      SortRows(grid, 1, true);
      // The suffix is added after sorting: "1" becomes "1 day", "7" becomes "7 days".
      for (auto& row : grid.rows) row[1].text += row[1].text == "1" ? " day" : " days";
      MarkTitleHolders(g, grid);
      return grid;
    }
    case RosterView::ByContractExpiry: return ContractExpiry(g);
    case RosterView::ByMicSkills:
    case RosterView::ByCharisma:
    case RosterView::ByCondition:
    case RosterView::ByHardcore:
    case RosterView::ByWages:
    case RosterView::ByMorale:
    case RosterView::ByMomentum: return AttributeSort(g, view);
    // Reached by the nine win/loss views.
    default: return WinLossSort(g, view);
  }
}

// Without a player record the opening stays at its defaults with promotionFound false.
BrandSplitOpening PrepareBrandSplitScreen(const Game& g, const GameFolder& folder) {
  BrandSplitOpening o;
  const auto b = PlayerRecord(g);
  if (!b) return o;
  o.promotionFound = true;
  const List& p = g.promotions;
  // A promotion without brand names gets the create texts and no logos, names or status.
  o.hasBrands = BrandsNamed(p, *b);
  if (!o.hasBrands) {
    o.sideText =
        "Click Create Brands to add Brands to your promotion.\n\nYou can then create a Brand Split or hold a Draft "
        "to allocate your wrestlers to Brands.";
    o.generalText = "Your promotion does not currently have any Brands.";
    o.generalTextShown = true;
    o.editBrandsCaption = "Create Brands";
    o.splitCaption = "Instant Split";
    return o;
  }
  // A logo is shown only when it lies in the data pack's picture folder and can be found.
  if (auto logo = PackPicture(g, folder, At(p, *b + prom::Brand1LogoFile))) {
    o.logo1 = std::move(logo);
    o.brand1LogoFile = At(p, *b + prom::Brand1LogoFile);
  }
  if (auto logo = PackPicture(g, folder, At(p, *b + prom::Brand2LogoFile))) {
    o.logo2 = std::move(logo);
    o.brand2LogoFile = At(p, *b + prom::Brand2LogoFile);
  }
  o.editBrandsCaption = "Edit Brands";
  o.draftEnabled = true;
  o.splitEnabled = true;
  std::string oneDay, closing;
  const std::string side = "Click Edit Brands to rename them. Click on the images above the Brand names to set or "
                           "change the Brand logos.\n\n";
  // Any value other than "Yes" counts as the split being off.
  if (At(p, *b + prom::RosterSplit) != "Yes") {
    o.splitCaption = "Instant Split";
    o.sideText = side + "You can activate a Brand Split by clicking Hold Draft or Instant Split.";
    o.statusText = "Your Brand Split is currently turned off.";
    oneDay = "It has been 1 day since your last Brand Split ended.";
    closing = " days since your last Brand Split ended.";
  } else {
    o.splitActive = true;
    o.splitCaption = "End Split";
    o.sideText = side + "You can also hold a Draft or end the Brand Split.";
    o.statusText = "Your Brand Split is currently Active.";
    oneDay = "It has been 1 day since your last Brand Split/Draft.";
    closing = " days since your last Brand Split/Draft.";
  }
  // "-" leaves out the days line; "1" takes the singular text, and "12" gives "It has been 12 days
  // since your last Brand Split ended." while the split is off.
  const std::string& days = At(g.maindata, md::DaysSinceBrandSplit);
  if (days != "-") o.statusText += "\n\n" + (days == "1" ? oneDay : "It has been " + days + closing);
  o.statusTextShown = true;
  o.logosAndNamesShown = true;
  o.brand1Name = At(p, *b + prom::Brand1Name);
  o.brand2Name = At(p, *b + prom::Brand2Name);
  return o;
}

// Without a player record the split flag and brand names keep their previous values.
void RosterModel::FillRosterCombo(const Game& g) {
  if (const auto b = PlayerRecord(g)) {
    rostersplityesno = At(g.promotions, *b + prom::RosterSplit);
    brandname1 = At(g.promotions, *b + prom::Brand1Name);
    brandname2 = At(g.promotions, *b + prom::Brand2Name);
  }
  // The list holds the 10 fixed entries, the three brand entries when the split is "Yes", then the
  // 23 sorts and filters.
  entries_.clear();
  for (const Entry& e : kFirstEntries) entries_.emplace_back(e.text);
  if (rostersplityesno == "Yes") {
    entries_.push_back(BrandEntry(brandname1));
    entries_.push_back(BrandEntry(brandname2));
    entries_.emplace_back(kBothBrands);
  }
  for (const Entry& e : kLastEntries) entries_.emplace_back(e.text);
  // The selection returns to "View All" whenever the list is rebuilt.
  selected_ = 0;
}

const std::string& RosterModel::Text() const {
  // The static empty string stands for an out-of-range selection, so callers get a valid
  // reference.
  static const std::string kNone;
  return selected_ >= 0 && static_cast<std::size_t>(selected_) < entries_.size() ? entries_[selected_] : kNone;
}

bool RosterModel::SelectIndex(int index) {
  if (index < 0 || static_cast<std::size_t>(index) >= entries_.size()) return false;
  selected_ = index;
  return true;
}

bool RosterModel::Select(std::string_view text) {
  const auto it = std::find(entries_.begin(), entries_.end(), text);
  if (it == entries_.end()) return false;
  selected_ = static_cast<int>(it - entries_.begin());
  return true;
}

// With an entry found the grid is rebuilt from scratch; otherwise only the title marks are
// refreshed on the old grid.
void RosterModel::comboclick(const Game& g) {
  if (const auto view = ViewOfEntry(Text(), brandname1, brandname2)) grid_ = BuildRosterView(g, *view);
  else MarkTitleHolders(g, grid_);
}

void RosterModel::OpenFromHome(const Game& g) {
  FillRosterCombo(g);
  comboclick(g);
}

// Booking mode is set after the fill so the last button reads "Back To Booking" and returns to
// booking.
void RosterModel::OpenFromBooking(const Game& g) {
  OpenFromHome(g);
  mode_ = RosterMode::Booking;
}

// Grid rows are counted from 1 with row 0 as the header; the entry text and the top row are saved
// for RestoreRosterView, and the first cell is the worker's name.
std::optional<std::string> RosterModel::ClickRow(int row, int topRow) {
  if (row < 1 || static_cast<std::size_t>(row) > grid_.rows.size()) return std::nullopt;
  combotext = Text();
  gridrow = topRow;
  profileName = grid_.rows[static_cast<std::size_t>(row - 1)][0].text;
  return profileName;
}

// The entry saved by ClickRow is looked up in the rebuilt list; when it is gone, e.g. a brand
// renamed or the split ended, Select fails, the selection stays at "View All" and the scroll goes
// back to 0.
int RosterModel::RestoreRosterView(const Game& g) {
  FillRosterCombo(g);
  const bool found = Select(combotext);
  comboclick(g);
  // With 5 rows a saved top row of 9 comes back as 5.
  if (!found || grid_.rows.empty()) return 0;
  // The grid's rows counted with the header: the top row can be the last row at most.
  return std::min(gridrow, static_cast<int>(grid_.rows.size()));
}

std::string RosterModel::LastButtonCaption() const { return mode_ == RosterMode::Home ? "HOME" : "Back To Booking"; }

std::string RosterModel::AnalyseCaption() const { return pane_ == RosterPane::Roster ? "Analyse" : "Back"; }

// Leaving booking mode turns the model back to Home, so a later call would report Home.
RosterExit RosterModel::LastButton() {
  if (!LastButtonEnabled()) return RosterExit::None;
  if (mode_ == RosterMode::Home) return RosterExit::Home;
  mode_ = RosterMode::Home;
  return RosterExit::Booking;
}

// The same button toggles the pane; leaving the analysis needs no checks, while opening it first
// refreshes the split flag and brand names from the player's record.
bool RosterModel::AnalyseButton(const Game& g, Prompter& prompter) {
  if (pane_ == RosterPane::Analysis) {
    pane_ = RosterPane::Roster;
    return true;
  }
  std::string level;
  if (const auto b = PlayerRecord(g)) {
    level = At(g.promotions, *b + prom::Level);
    rostersplityesno = At(g.promotions, *b + prom::RosterSplit);
    brandname1 = At(g.promotions, *b + prom::Brand1Name);
    brandname2 = At(g.promotions, *b + prom::Brand2Name);
  }
  // A level-1 promotion is told so and the pane stays on the roster.
  if (Val(level) == 1) {
    prompter.Message("You must be a Level 2 or higher promotion to access this screen.", BoxIcon::None);
    return false;
  }
  // The analysis is built from the values just read, so renamed brands show up in it.
  analysis_ = AnalyseRoster(g, rostersplityesno, brandname1, brandname2);
  pane_ = RosterPane::Analysis;
  return true;
}

}  // namespace tb
