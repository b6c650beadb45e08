/*
 * Keeps the state of the other wrestlers screen and answers its buttons. Each fill builds rows_
 * from the roster, either everyone outside the player's promotion or those that Matches accepts
 * against criteria_, then sorts them, marks pending offers and switches to the list. The advanced
 * search button has two states: opening the panel builds the promotion list and turns the button
 * into a loader of the saved criteria, while a successful search, Cancel or the home menu turns it
 * back. Criteria travel to and from a 21-line text file whose path CriteriaFilePath derives from
 * the save name, and loading passes every choice through Choose.
 */
#include "people/other_wrestlers_model.h"

#include <algorithm>
#include <cmath>
#include <unordered_set>

#include "data/game.h"
#include "data/listfile.h"
#include "data/maindata.h"
#include "data/ports.h"
#include "data/roster_file.h"
#include "data/typed_name.h"
#include "people/pending_offers.h"

namespace tb {

namespace {

// The criteria file's line count: the name, nine choice lines, ten bound lines, and the Available
// choice last.
constexpr std::size_t kCriteriaLines = 21;
constexpr char kFreeAgent[] = "Free Agent";

// The entries of every list except Promotion, whose entries come from the roster; IndieBookings,
// Retired and Available share the Any/Yes/No list. "Any" comes first in each, which makes it the
// fallback when a loaded value is not listed.
const std::vector<std::string>& FixedEntries(SearchChoice c) {
  static const std::vector<std::string> anyYesNo{"Any", "Yes", "No"};
  static const std::vector<std::string> based{"Any", "USA", "UK", "Japan", "Other"};
  static const std::vector<std::string> gender{"Any", "Male", "Female"};
  static const std::vector<std::string> disposition{"Any", "Face", "Heel"};
  static const std::vector<std::string> weight{"Any", "Light", "Heavy"};
  static const std::vector<std::string> favourites{"Any", "Only Favourites", "Not Favourites"};
  static const std::vector<std::string> styles{"Any",        "Basic Wrestler", "Big Man",  "Cruiserweight",
                                               "Hardcore",   "High Flyer",     "Non-Worker", "Old Heavyweight",
                                               "Powerful",   "Technical",      "Worker"};
  switch (c) {
    case SearchChoice::BasedIn: return based;
    case SearchChoice::Gender: return gender;
    case SearchChoice::Disposition: return disposition;
    case SearchChoice::RingStyle: return styles;
    case SearchChoice::Weight: return weight;
    case SearchChoice::Favourites: return favourites;
    default: return anyYesNo;
  }
}

// The base tag of a "Based In" choice; one the list does not know (a damaged criteria file)
// counts as "Other".
std::string_view BaseTag(std::string_view country) {
  const std::string_view tag = BaseTagOfCountry(country);
  return tag.empty() ? BaseTagOfCountry("Other") : tag;
}

// Inclusive on both ends, and read from the boxes' text rather than the bars, so a box that kept a
// fractional text such as "37.5" counts at that value.
bool InRange(const SearchCriteria& c, SearchRange r, std::string_view value) {
  const double v = Val(value);
  return Val(c.Bound(r, false).box) <= v && v <= Val(c.Bound(r, true).box);
}

}  // namespace

// "-" as the save name means the game has no slot yet. A name that is not plain or that starts
// with a dot gives no path: saving then reports failure and the load button stays disabled.
std::optional<std::filesystem::path> CriteriaFilePath(const Game& g, const GameFolder& folder) {
  const std::string& slot = At(g.maindata, md::SaveName);
  if (slot == "-") return folder.Root() / "tempcriteria.tb1";
  if (!GameFolder::IsPlainName(slot) || slot.front() == '.') return std::nullopt;
  return folder.SavedGames() / slot / "criteria.tb1";
}

// Sort state goes back to the name column ascending with the other columns unchosen before the
// fill, so the list comes out in name order.
void OtherWrestlersModel::OpenFromHome(const Game& g, Prompter& prompter) {
  sortCol_ = 0;
  sortDir_ = {1, 0, 0, 0, 0};
  ShowOtherWrestlers(g, prompter, true);
  label20Shown_ = false;
  label3Action_ = AdvancedAction::OpenPanel;
  label3Enabled_ = true;
}

// Each criterion can only reject; a row passes when none does. Promotion "Any" means any employer
// but the player's own, so the player's own wrestlers are never found.
bool OtherWrestlersModel::Matches(const Game& g, std::size_t i) const {
  const Roster& r = g.roster;
  const SearchCriteria& c = criteria_;
  auto is = [&](SearchChoice ch) -> const std::string& { return c.Choice(ch); };
  const std::string& promotion = At(r.promotion, i);
  const std::string& code = At(r.codeline, i);
  if (is(SearchChoice::Promotion) == "Any" ? promotion == At(g.maindata, md::OwnPromotion)
                                           : promotion != is(SearchChoice::Promotion))
    return false;
  // The text is tried against the wrestler's name and against an "<asn=...>" tag in his code line,
  // both in lower case; either match is enough.
  if (!c.name.empty()) {
    // The typed text is a pattern: wildcards act, and a malformed one matches nobody.
    const std::string text = ToLower(c.name);
    if (!Like(ToLower(At(r.names, i)), "*" + text + "*") && !Like(ToLower(code), "*<asn=" + text + ">*"))
      return false;
  }
  if (is(SearchChoice::BasedIn) != "Any" && !Contains(code, BaseTag(is(SearchChoice::BasedIn)))) return false;
  const std::string& indie = is(SearchChoice::IndieBookings);
  // A free agent passes any indie choice except "No", whatever his own indybookings value says;
  // everyone else must hold exactly the chosen value.
  if (indie != "Any" && At(r.indybookings, i) != indie && !(promotion == kFreeAgent && indie != "No")) return false;
  const std::string& style = is(SearchChoice::RingStyle);
  // "Worker" is a group, not a stored style: it keeps every style except "Non-Worker".
  if (style == "Worker" ? At(r.ringstyle, i) == "Non-Worker" : style != "Any" && At(r.ringstyle, i) != style)
    return false;
  for (auto [choice, field] : {std::pair{SearchChoice::Weight, &r.weight}, std::pair{SearchChoice::Disposition, &r.faceheel},
                               std::pair{SearchChoice::Gender, &r.gender}})
    if (is(choice) != "Any" && At(*field, i) != is(choice)) return false;
  for (auto [range, field] : {std::pair{SearchRange::Draw, &r.pop}, std::pair{SearchRange::Ability, &r.ent},
                              std::pair{SearchRange::MicSkills, &r.micskills},
                              std::pair{SearchRange::Charisma, &r.charisma},
                              std::pair{SearchRange::Hardcore, &r.hardcore}})
    if (!InRange(c, range, At(*field, i))) return false;
  const std::string& fav = is(SearchChoice::Favourites);
  // Favourites carry an "<F>" tag in the code line; "Only Favourites" wants it present, "Not
  // Favourites" absent.
  if (fav != "Any" && Contains(code, "<F>") != (fav == "Only Favourites")) return false;
  const std::string& retired = is(SearchChoice::Retired);
  if (retired != "Any" && (At(r.retire, i) == "R") != (retired == "Yes")) return false;
  const std::string& available = is(SearchChoice::Available);
  // Available means the injury field is exactly "0"; any other text counts as injured.
  if (available != "Any" && (At(r.injury, i) == "0") != (available == "Yes")) return false;
  return true;
}

namespace {
// The search name as it is used and saved: one line, trimmed; empty searches every name.
std::optional<std::string> CheckedSearchName(const std::string& typed, Prompter& prompter) {
  const TypedName t = CheckTypedName(typed, {.what = "search name", .allowEmpty = true});
  if (t.ok()) return t.text;
  prompter.Message(t.refusal, BoxIcon::Warning);
  return std::nullopt;
}
}  // namespace

// A search checks the typed name first and returns false without touching the list when it is
// refused; the accepted, trimmed name replaces the typed one, so a later save stores it that way.
bool OtherWrestlersModel::ShowOtherWrestlers(const Game& g, Prompter& prompter, bool all) {
  if (!all) {
    const auto name = CheckedSearchName(criteria_.name, prompter);
    if (!name) return false;
    criteria_.name = *name;
  }
  heading_ = "Other Wrestlers";
  rows_.clear();
  const Roster& r = g.roster;
  const std::string& own = At(g.maindata, md::OwnPromotion);
  for (std::size_t i = 0; i < r.size(); ++i) {
    // The full list drops only the player's own promotion; a search leaves that to Matches, whose
    // promotion rule does the same unless a promotion is chosen.
    if (all ? At(r.promotion, i) == own : !Matches(g, i)) continue;
    rows_.push_back({{At(r.names, i), At(r.pop, i), At(r.ent, i), At(r.hardcore, i), At(r.promotion, i)}, false});
  }
  // On no match rows_ is left empty and mode_ keeps its value, so a search from the panel keeps
  // the panel showing; the full list fails silently.
  if (rows_.empty()) {
    if (!all) prompter.Message(kNoMatches, BoxIcon::None);
    return false;
  }
  if (!all) {
    label20Shown_ = false;
    label3Action_ = AdvancedAction::OpenPanel;
    label3Enabled_ = true;
  }
  // Offer marks are set after the sort, on rows that are all freshly unmarked.
  Sort();
  RemarkOffers(g);
  ToListView();
  return true;
}

void OtherWrestlersModel::ToListView() {
  side_ = kOtherWrestlersHelp;
  mode_ = OtherWrestlersMode::List;
}

void OtherWrestlersModel::Sort() {
  const std::size_t c = static_cast<std::size_t>(sortCol_);
  const int dir = sortDir_[c];
  if (dir == 0) return;  // a column not chosen since the home menu keeps the roster order
  // Stable, so rows equal in the sorted column keep their previous order, carrying the last sort
  // into ties.
  std::stable_sort(rows_.begin(), rows_.end(), [c, dir](const OtherWrestlerRow& a, const OtherWrestlerRow& b) {
    return dir == 1 ? GridCellLess(a.cells[c], b.cells[c]) : GridCellLess(b.cells[c], a.cells[c]);
  });
}

void OtherWrestlersModel::ClickHeading(int column) {
  if (column < 0 || column >= 5) return;
  int& dir = sortDir_[static_cast<std::size_t>(column)];
  // Example: clicking column 2 while column 0 is current gives ascending, a second click
  // descending, a third ascending again. Each column remembers its direction, but a change of
  // column always restarts at ascending.
  dir = (sortCol_ == column && dir == 1) ? 2 : 1;
  sortCol_ = column;
  Sort();
}

bool OtherWrestlersModel::RemarkOffers(const Game& g) {
  // The views point into g.negotiations and live only for this call, during which the table is not
  // changed; only complete records count.
  std::unordered_set<std::string_view> offered;
  for (std::size_t b = 0; b + negotiation::kStride <= g.negotiations.size(); b += negotiation::kStride)
    offered.insert(g.negotiations[b + negotiation::WorkerName]);
  bool marked = false;
  for (auto& row : rows_)
    if (!row.offer && offered.contains(row.cells[0])) row.offer = marked = true;
  return marked;
}

std::optional<std::string> OtherWrestlersModel::NameAt(int row) const {
  // Rows are only reachable in list mode; while the panel shows, no name is returned.
  if (mode_ != OtherWrestlersMode::List || row < 0 || static_cast<std::size_t>(row) >= rows_.size()) return std::nullopt;
  const std::string& name = rows_[static_cast<std::size_t>(row)].cells[0];
  if (name.empty()) return std::nullopt;
  return name;
}

const std::vector<std::string>& OtherWrestlersModel::Entries(SearchChoice c) const {
  return c == SearchChoice::Promotion ? promotions_ : FixedEntries(c);
}

bool OtherWrestlersModel::Choose(SearchChoice c, std::string_view entry) {
  const auto& entries = Entries(c);
  // Promotion entries are those built at the last OpenPanel, so before the panel first opens only
  // "Any" is accepted.
  if (std::find(entries.begin(), entries.end(), entry) == entries.end()) return false;
  criteria_.Choice(c) = std::string(entry);
  return true;
}

void OtherWrestlersModel::SetBar(SearchRange r, bool max, int value) {
  SearchBound& b = criteria_.Bound(r, max);
  // The box is rewritten from the clamped value, so 140 shows "100".
  b.bar = Clamp(value, 0, 100);
  b.box = Str(b.bar);
}

void OtherWrestlersModel::Reset() {
  criteria_.name.clear();
  for (std::size_t c = 0; c < kSearchChoices; ++c) criteria_.choices[c] = "Any";
  for (std::size_t b = 0; b < criteria_.bounds.size(); ++b) {
    // Bounds alternate minimum and maximum per range, so odd indexes are maxima and reset to 100.
    const bool max = b % 2 == 1;
    criteria_.bounds[b] = {max ? "100" : "0", max ? 100 : 0};
  }
}

void OtherWrestlersModel::AdvancedSearchButton(const Game& g, const GameFolder& folder, Prompter& prompter) {
  if (label3Action_ == AdvancedAction::OpenPanel) OpenPanel(g, folder);
  else if (label3Enabled_) UseSavedCriteria(g, folder, prompter);
}

void OtherWrestlersModel::OpenPanel(const Game& g, const GameFolder& folder) {
  // "Unused" is the name's initial value, so the first opening since the program started resets
  // the criteria.
  if (criteria_.name == "Unused") Reset();
  heading_ = "Enter Search Criteria";
  // The Promotion list: every employer found in the roster but the player's, in alphabetical
  // order without regard to case ("Any" takes its place among them).
  const std::string& own = At(g.maindata, md::OwnPromotion);
  std::unordered_set<std::string_view> seen;
  std::vector<std::string> entries{"Any"};
  for (const std::string& p : g.roster.promotion)
    if (p != own && p != "Any" && seen.insert(p).second) entries.push_back(p);
  std::stable_sort(entries.begin(), entries.end(), NameLess);
  promotions_ = std::move(entries);
  std::string& chosen = criteria_.Choice(SearchChoice::Promotion);
  // A chosen promotion that is not in the new list, such as an employer nobody works for any more,
  // falls back to the first entry of the sorted list.
  if (std::find(promotions_.begin(), promotions_.end(), chosen) == promotions_.end()) chosen = promotions_.front();
  side_ = kSearchHelp;
  mode_ = OtherWrestlersMode::Panel;
  label20Shown_ = true;
  label3Action_ = AdvancedAction::UseSavedCriteria;
  const auto file = CriteriaFilePath(g, folder);
  // The load button is enabled only when the slot's own file exists, though loading also tries the
  // temporary file.
  label3Enabled_ = file && IsFile(*file);
}

void OtherWrestlersModel::Cancel(const Game& g, Prompter& prompter) {
  ShowOtherWrestlers(g, prompter, true);
  label20Shown_ = false;
  label3Action_ = AdvancedAction::OpenPanel;
  label3Enabled_ = true;
}

void OtherWrestlersModel::SaveCriteria(const Game& g, const GameFolder& folder, Prompter& prompter) {
  // A line break in the name would move every later line of the file down by one.
  const auto name = CheckedSearchName(criteria_.name, prompter);
  if (!name) return;
  criteria_.name = *name;
  const SearchCriteria& c = criteria_;
  auto choice = [&](SearchChoice ch) { return c.Choice(ch); };
  List lines{c.name};
  for (std::size_t ch = 0; ch + 1 < kSearchChoices; ++ch) lines.push_back(c.choices[ch]);
  for (const SearchBound& b : c.bounds) lines.push_back(b.box);
  lines.push_back(choice(SearchChoice::Available));
  const auto file = CriteriaFilePath(g, folder);
  if (!file || !ReplaceListFile(*file, lines)) {
    prompter.Message(kCriteriaNotSaved, BoxIcon::Warning);
    return;
  }
  // A successful save enables the load button even if the panel opened without a saved file.
  label3Enabled_ = true;
  prompter.Message(kCriteriaSaved, BoxIcon::Information);
}

void OtherWrestlersModel::UseSavedCriteria(const Game& g, const GameFolder& folder, Prompter& prompter) {
  // The temporary file first, whatever the save name; then the slot's own.
  List lines;
  const auto slotFile = CriteriaFilePath(g, folder);
  const std::filesystem::path temp = folder.Root() / "tempcriteria.tb1";
  // The temporary file wins whenever it reads, even for a game with its own slot; when neither
  // reads, the player is told, and an empty file changes nothing.
  const bool read = ReadRegularListFile(temp, lines) == FileRead::Ok ||
                    (slotFile && ReadRegularListFile(*slotFile, lines) == FileRead::Ok);
  if (!read) {
    prompter.Message(kNoSavedCriteria, BoxIcon::Warning);
    return;
  }
  if (lines.empty()) return;
  auto line = [&](std::size_t n) -> const std::string& { return At(lines, n - 1); };
  criteria_.name = line(1);
  auto pick = [&](SearchChoice c, const std::string& text) {
    // An unlisted text, including a Promotion name missing from the last built list, falls back to
    // the list's first entry.
    if (!Choose(c, text)) criteria_.Choice(c) = Entries(c).front();
  };
  for (std::size_t c = 0; c + 1 < kSearchChoices; ++c) pick(static_cast<SearchChoice>(c), line(2 + c));
  // A file shorter than 21 lines passes empty text, which no list holds, so Available takes its
  // first entry.
  pick(SearchChoice::Available, lines.size() >= kCriteriaLines ? line(21) : std::string());
  for (std::size_t b = 0; b < criteria_.bounds.size(); ++b) {
    SearchBound& bound = criteria_.bounds[b];
    const bool max = b % 2 == 1;
    const double v = Val(line(11 + b));
    int bar = max ? 100 : 0;
    // A value below 0 or above 100 brings back the bound's default.
    if (v >= 0 && v <= 100) {
      bound.box = StrNum(v);
      bar = static_cast<int>(std::nearbyint(v));  // halves to the even number
    } else {
      bound.box = max ? "100" : "0";
    }
    // The arrows rewrite the box only when their value changes.
    if (bar != bound.bar) {
      // Example: with the bar at 0 and a saved "37.5", the box gets "37.5" and the bar 38; the bar
      // changed, so the box becomes "38". Had the bar already been 38, the box would keep "37.5"
      // and InRange would read 37.5.
      bound.bar = bar;
      bound.box = Str(bar);
    }
  }
}

}  // namespace tb
