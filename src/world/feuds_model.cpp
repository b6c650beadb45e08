/*
 * Drives the feuds screen. A FeudsModel caches the listed feuds read from the maindata slots,
 * along with the page shown, the open panel and the player's FeudChoice in progress, and the view
 * functions turn that state into labels, rows and captions. showfeuds rebuilds the cache, which is
 * why starting, ending and closing a panel all call it after the slots change. The panel moves
 * from List to Start or Details, and from Details to Review, before returning to List. Rows are
 * addressed by page and row, and the details and end actions find the slot again by type and
 * display name.
 */
#include "world/feuds_model.h"

#include <algorithm>
#include <system_error>
#include <unordered_set>

#include "data/maindata.h"
#include "people/profile_pic.h"

namespace tb {

namespace {


// Collects every wrestler field of every slot, blanks and "-" markers included, so the pick list
// can leave out anyone already in a feud.
std::unordered_set<std::string> NamedInFeuds(const List& m) {
  std::unordered_set<std::string> named;
  for (std::size_t k = 1; k <= md::kFeudSlots; ++k)
    for (std::size_t f : {md::FeudWrestler1(k), md::FeudWrestler2(k), md::FeudWrestler3(k), md::FeudWrestler4(k)})
      named.insert(At(m, f));
  return named;
}

// Pick candidates are workers of the player's promotion, of the choice's gender, who are in no
// feud, sorted by name.
void FillPickList(FeudsModel& model, const Game& g) {
  const std::string& own = At(g.maindata, md::OwnPromotion);
  const auto named = NamedInFeuds(g.maindata);
  model.pickList.clear();
  for (std::size_t i = 0; i < g.roster.size(); ++i)
    if (At(g.roster.promotion, i) == own && At(g.roster.gender, i) == model.choice.gender &&
        !named.count(g.roster.names[i]))
      model.pickList.push_back(g.roster.names[i]);
  std::sort(model.pickList.begin(), model.pickList.end());
}

// Picks are always filled from the front, so this count is also the index of the next free pick.
std::size_t PickCount(const FeudChoice& c) {
  return static_cast<std::size_t>(std::count_if(c.picks.begin(), c.picks.end(), [](auto& p) { return !p.empty(); }));
}

}  // namespace

void showfeuds(FeudsModel& model, const Game& g, const GameFolder& folder) {
  const List& m = g.maindata;
  // The list is rebuilt from scratch in slot order with free slots skipped, so a list position can
  // differ from its slot number.
  model.feuds.clear();
  for (std::size_t k = 1; k <= md::kFeudSlots; ++k) {
    if (FeudSlotFree(m, k)) continue;
    ListedFeud f;
    const bool singles = At(m, md::FeudType(k)) == "Singles";
    // Any type other than "Singles" is listed as a tag team and named by its team fields.
    f.type = singles ? "Singles" : "Tag Team";
    f.name = singles ? At(m, md::FeudWrestler1(k)) + " vs " + At(m, md::FeudWrestler2(k))
                     : At(m, md::FeudTeam1Name(k)) + " vs " + At(m, md::FeudTeam2Name(k));
    f.heat = At(m, md::FeudHeat(k));
    f.state = At(m, md::FeudState(k));
    f.pictures[0] = FindProfilePic(g, folder, At(m, md::FeudWrestler1(k)));
    f.pictures[1] = FindProfilePic(g, folder, At(m, md::FeudWrestler2(k)));
    // Singles feuds mark the unused picture places with "-", which the list view uses to tell
    // singles from tag teams.
    f.pictures[2] = singles ? "-" : FindProfilePic(g, folder, At(m, md::FeudWrestler3(k)));
    f.pictures[3] = singles ? "-" : FindProfilePic(g, folder, At(m, md::FeudWrestler4(k)));
    model.feuds.push_back(std::move(f));
  }
  const std::string& own = At(m, md::OwnPromotion);
  // This count of the player's workers gates the Add button, which needs at least two.
  model.ownWorkers = static_cast<int>(std::count(g.roster.promotion.begin(), g.roster.promotion.end(), own));
  // An ended feud can leave page 2 empty: the list then shows page 1.
  if (model.page != 1 && model.feuds.size() <= static_cast<std::size_t>(kFeudRows)) model.page = 1;
  // The flag is cleared here, so only OpenFeuds, which sets it after this call, shows the booking
  // help.
  model.bookingHelp = false;
}

void OpenFeuds(FeudsModel& model, const Game& g, const GameFolder& folder, FeudsReturn returnTo) {
  model.page = 1;
  model.panel = FeudPanel::List;
  model.returnTo = returnTo;
  showfeuds(model, g, folder);
  // This must follow showfeuds, because showfeuds clears the flag.
  model.bookingHelp = returnTo == FeudsReturn::Booking;
}

void TurnFeudsPage(FeudsModel& model, const Game& g, const GameFolder& folder) {
  // Toggles between the two pages; showfeuds then sends the view back to page 1 if page 2 would be
  // empty.
  model.page = model.page == 1 ? 2 : 1;
  showfeuds(model, g, folder);
}

std::string FeudsBackCaption(FeudsReturn r) { return r == FeudsReturn::Booking ? "Back To Booking" : "HOME"; }

FeudsView FeudsListView(const FeudsModel& model, const Game& g, const GameFolder& folder) {
  FeudsView v;
  const std::size_t t = model.feuds.size();
  const std::string& images = At(g.maindata, md::ImagesFolder);
  // Resolves a file under the images folder's People subfolder and returns nothing unless it is an
  // existing regular file; a filesystem error counts as absent.
  auto picture = [&](const std::string& file) -> std::optional<std::filesystem::path> {
    auto path = folder.Resolve(images + "People\\" + file);
    std::error_code ec;
    if (!path || !std::filesystem::is_regular_file(*path, ec)) return std::nullopt;
    return path;
  };
  int last = 0;
  for (int r = 0; r < kFeudRows; ++r) {
    // Row r of page p shows feud kFeudRows*(p-1)+r, and the loop stops at the first index past the
    // list.
    const std::size_t n = static_cast<std::size_t>(kFeudRows * (model.page - 1) + r);
    if (n >= t) break;
    const ListedFeud& f = model.feuds[n];
    FeudRowView& row = v.rows[static_cast<std::size_t>(r)];
    row.shown = true;
    last = r + 1;
    row.heading = f.name;
    // The bar length scales with heat clamped to 0..100, so an out-of-range heat still fits the
    // bar.
    row.barTwips = static_cast<int>(Clamp(IntVal(f.heat), 0LL, 100LL) * kFeudBarTwips / 100);
    // Only a heat of exactly "100" shows as hot; otherwise the feud's state picks between cold and
    // warm.
    row.bar = f.heat == "100" ? FeudBar::Hot : f.state == "Cold" ? FeudBar::Cold : FeudBar::Warm;
    const auto& p = f.pictures;
    // If any picture lookup came back empty, the row shows no pictures at all.
    if (std::any_of(p.begin(), p.end(), [](auto& e) { return e.empty(); })) continue;
    for (std::size_t j = 0; j < 4; ++j) {
      const bool singles = p[2] == "-";
      // A singles feud's two pictures stand in the inner places B and C.
      const bool shown = !singles || j == 1 || j == 2;
      if (!shown) continue;
      row.picShown[j] = true;
      // In singles, places 1 and 2 show pictures 0 and 1, hence the j - 1.
      row.pictures[j] = picture(singles ? p[j - 1] : p[j]);
    }
  }
  if (model.page == 1) {
    if (last == 0) v.pageLabel = "There are no current feuds";
    else v.pageLabel = "Showing 1 to " + Str(last) + " of a total of " + Str(static_cast<long long>(t)) +
                       (t == 1 ? " feud" : " feuds");
  } else if (last > 0) {
    // The page 2 label starts at 6; for example, three rows of 8 feuds read "Showing 6 to 8 of a
    // total of 8 feuds".
    v.pageLabel = "Showing 6 to " + Str(5 + last) + " of a total of " + Str(static_cast<long long>(t)) + " feuds";
  }
  if (model.bookingHelp) v.help = "View your current feuds while you book the show.";
  else if (t > 0)
    v.help = std::string("Click a feud to see more information and statistics about the feud.") + kCrLf + kCrLf +
             "When a feud bar is blue, fan's interest in the feud is on the decline. When the feud bar is orange, "
             "fan's interest in the feud is growing.";
  else v.help = "Here you can create some feuds, which increase interest in your product as they get hotter.";
  v.pageCaption = model.page == 1 ? "Next Page" : "Prev Page";
  // Paging is offered only when the feuds overflow one page.
  v.pageEnabled = t > static_cast<std::size_t>(kFeudRows);
  // Adding a feud needs two workers of the player's promotion and a free slot.
  v.addEnabled = model.ownWorkers >= 2 && t < md::kFeudSlots;
  v.backCaption = FeudsBackCaption(model.returnTo);
  return v;
}

void OpenFeudStart(FeudsModel& model, const Game& g) {
  model.panel = FeudPanel::Start;
  // Each opening starts from a male singles choice with no picks.
  ChangeFeudKind(model, g, false, "Male");
}

void ChangeFeudKind(FeudsModel& model, const Game& g, bool tagTeam, const std::string& gender) {
  // Changing the kind or the gender drops all picks and refills the list for the new gender.
  model.choice = FeudChoice{tagTeam, gender, {}};
  FillPickList(model, g);
}

bool PickFeudWrestler(FeudsModel& model, const std::string& name) {
  // Refuses once the choice is complete or nothing is left to pick.
  if (!FeudPickListEnabled(model)) return false;
  auto it = std::find(model.pickList.begin(), model.pickList.end(), name);
  if (it == model.pickList.end()) return false;
  // Removing the name from the list below keeps a wrestler from being picked twice.
  model.choice.picks[PickCount(model.choice)] = name;
  model.pickList.erase(it);
  return true;
}

bool FeudPickListEnabled(const FeudsModel& model) {
  return !model.pickList.empty() && !FeudPicksComplete(model.choice);
}

std::vector<FeudPickRow> FeudPickRows(const FeudsModel& model) {
  std::vector<FeudPickRow> rows;
  // Remaining candidates and chosen picks are merged and sorted by name, with the picks flagged as
  // selected.
  for (const auto& name : model.pickList) rows.push_back({name, false});
  for (const auto& name : model.choice.picks)
    if (!name.empty()) rows.push_back({name, true});
  std::sort(rows.begin(), rows.end(), [](const FeudPickRow& a, const FeudPickRow& b) { return a.name < b.name; });
  return rows;
}

std::string FeudPickCaption(const FeudsModel& model) {
  const auto& p = model.choice.picks;
  const std::size_t n = PickCount(model.choice);
  if (n == 0)
    return model.pickList.empty() ? "You don't have any wrestlers you can add to this feud"
                                  : "Select wrestlers from the list to add to the feud";
  const std::string br = kCrLf;
  // Singles: one pick shows the first name over "vs", and a second pick adds the second name below
  // it.
  if (!model.choice.tagTeam) return n == 1 ? p[0] + br + br + "vs" : p[0] + br + br + "vs" + br + br + p[1];
  // Tag team: for example, three picks read "A &", "B", "vs" and "C &" on separate lines.
  std::string s = p[0] + " &";
  if (n >= 2) s += br + p[1] + br + "vs";
  if (n >= 3) s += br + p[2] + " &";
  if (n >= 4) s += br + p[3];
  return s;
}

bool ConfirmFeudStart(FeudsModel& model, Game& g, const GameFolder& folder) {
  // A failed start, from incomplete picks or no free slot, leaves the Start panel open.
  if (model.panel != FeudPanel::Start || StartFeud(g, model.choice) == 0) return false;
  model.panel = FeudPanel::List;
  showfeuds(model, g, folder);
  return true;
}

std::string FeudDetailsText(const Game& g, const std::string& type, const std::string& displayName) {
  const List& m = g.maindata;
  const std::string br = kCrLf;
  std::string text = displayName;
  for (std::size_t k = 1; k <= md::kFeudSlots; ++k) {
    // Every slot is walked, so a display name shared by two slots adds a block for each.
    if (At(m, md::FeudType(k)) != type || (type != "Singles" && type != "Tag Team")) continue;
    if (FeudDisplayName(m, k) != displayName) continue;
    const std::string& days = At(m, md::FeudDays(k));
    text += br + br + "Feud Started: " + At(m, md::FeudStartDate(k));
    text += br + "Feud Duration: " + days + (days == "1" ? " day" : " days");
    text += br + "Feud Heat: " + At(m, md::FeudHeat(k)) + "% (" + At(m, md::FeudState(k)) + ")";
    const std::string &s1 = At(m, md::FeudSide1Wins(k)), &s2 = At(m, md::FeudSide2Wins(k));
    // An untracked feud stops after the heat line; win figures appear only when the counts are
    // tracked.
    if (s1.empty() || s1 == "-") continue;
    const std::string side1 = FeudSide1Name(m, k), side2 = FeudSide2Name(m, k);
    const std::string& last = At(m, md::FeudLastWinner(k));
    text += br + "Total Matches: " + Str(IntVal(s1) + IntVal(s2));
    text += br + "Wins for " + side1 + ": " + s1;
    text += br + "Wins for " + side2 + ": " + s2;
    text += br + "Last Win: " +
            (s1 == "0" && s2 == "0" ? "No matches yet" : last == "1" ? side1 : last == "2" ? side2 : "");
  }
  return text;
}

bool OpenFeudDetails(FeudsModel& model, const Game& g, int row) {
  if (model.panel != FeudPanel::List || row < 1 || row > kFeudRows) return false;
  // row is 1-based on the current page.
  const std::size_t n = static_cast<std::size_t>(kFeudRows * (model.page - 1) + row - 1);
  if (n >= model.feuds.size()) return false;
  model.shownFeud = n;
  model.panel = FeudPanel::Details;
  model.panelText = FeudDetailsText(g, model.feuds[n].type, model.feuds[n].name);
  return true;
}

bool EndShownFeud(FeudsModel& model, Game& g, const GameFolder& folder, Prompter& prompter) {
  if (model.panel != FeudPanel::Details || model.shownFeud >= model.feuds.size()) return false;
  if (!prompter.Ask("Are you sure you want to end this feud?", BoxIcon::None)) return false;
  // The type and name are what EndFeud matches on to find the slot again.
  const ListedFeud f = model.feuds[model.shownFeud];
  const FeudEnding e = EndFeud(g, f.type, f.name);
  // A reviewed feud shows its review first; the list is rebuilt only when that panel closes.
  if (e.reviewed) {
    model.panel = FeudPanel::Review;
    model.panelText = e.review.text;
    return true;
  }
  model.panel = FeudPanel::List;
  showfeuds(model, g, folder);
  // Returns whether a slot was actually found and ended.
  return e.ended;
}

bool CloseFeudPanel(FeudsModel& model, const Game& g, const GameFolder& folder, Prompter& prompter) {
  if (model.panel == FeudPanel::List) return false;
  // Only leaving the Start panel asks for confirmation, since that discards the picks; Details and
  // Review close at once.
  if (model.panel == FeudPanel::Start && !prompter.Ask("Lose all changes made to this feud?", BoxIcon::None))
    return false;
  model.panel = FeudPanel::List;
  showfeuds(model, g, folder);
  return true;
}

}  // namespace tb
