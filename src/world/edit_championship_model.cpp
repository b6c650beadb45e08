/*
 * Builds the data for one championship's screen: the history view of a shown title, the add and
 * edit forms, and the confirm step that writes the title. historyof starts from the stored record,
 * lets a longer current reign replace it, then lists this game's history rows newest first and
 * appends any pre-game rows read from a file. Both openers fill the brand list through FillBrands
 * and the belt list through BeltChoices; the edit opener also maps the stored brand, card level
 * and belt onto those lists. ConfirmChampionship trims the typed names, shows any warnings and
 * refuses, or else creates or edits the record and then recomputes the minimum draws.
 */
#include "world/edit_championship_model.h"

#include <algorithm>
#include <system_error>

#include "data/listfile.h"
#include "data/maindata.h"
#include "data/picture_files.h"
#include "data/promotion.h"
#include "data/typed_name.h"
#include "data/text.h"

namespace tb {

namespace ch = championships;

namespace {

// The file of pre-game history lines, or nullopt when there is none to read.
std::optional<fs::path> PreGameHistoryFile(const Game& g, const GameFolder& folder) {
  // Once the game has been saved (save name not "-"), the file sits in that save's folder; a save
  // name that is not a plain name gives nullopt rather than a path built from it.
  const std::string& save = At(g.maindata, md::SaveName);
  if (save != "-") {
    if (!GameFolder::IsPlainName(save)) return std::nullopt;
    return folder.SavedGames() / save / "pregametitlehistory.tb1";
  }
  const std::string& fed = g.yourfedfile;
  // Before any save, the pack file is the promotion file's name minus its last four characters
  // plus ".history", so "abcd.xyz" gives "abcd.history"; names of four characters or fewer give
  // nullopt.
  if (fed.size() <= 4 || !GameFolder::IsPlainName(fed) || !GameFolder::IsPlainName(g.scenario)) return std::nullopt;
  return folder.DataPacks() / g.scenario / (fed.substr(0, fed.size() - 4) + ".history");
}

}  // namespace

TitleHistoryView historyof(const Game& g, const GameFolder& folder, std::string_view promotion,
                           std::string_view championTitle) {
  TitleHistoryView v;
  // A title that cannot be found gives an empty view: no heading, no record, no rows.
  auto base = FindShownTitle(g.Championships, promotion, championTitle);
  if (!base) return v;
  const List& t = g.Championships;
  const std::string& name = t[*base + ch::Name];
  v.heading = "History of " + name;
  v.record = t[*base + ch::RecordHolder];
  // Example: a stored record of 120 days reads "holder - 120 day(s)", while "No Record Yet" stays
  // bare.
  if (v.record != "No Record Yet") v.record += " - " + t[*base + ch::RecordDays] + " day(s)";
  // The stored record changes hands only when a reign ends; a champion already past it holds
  // the longest reign now.
  const std::string& holder = t[*base + ch::Holder];
  const std::string& reign = t[*base + ch::ReignDays];
  // Example: stored record 200 days, current champion at 250 days, so the line becomes the
  // champion with 250 day(s); a tie keeps the stored record, and a vacant or empty holder never
  // replaces it.
  if (holder != "Vacant" && !holder.empty() && IntVal(reign) > IntVal(t[*base + ch::RecordDays]))
    v.record = holder + " - " + Str(IntVal(reign)) + " day(s)";
  namespace th = titlehistory;
  const List& h = g.titlehistory;
  // Walking the table backwards puts the newest rows first; the test "i-- > 0" ends at index 0
  // without wrapping the unsigned counter. Rows are matched by the title's name.
  for (std::size_t i = h.size() / th::kStride; i-- > 0;) {
    const std::size_t b = i * th::kStride;
    if (h[b + th::Title] == name) v.rows.push_back({h[b + th::Date], h[b + th::Event]});
  }
  // Pre-game rows are appended after this game's rows; a missing or unreadable file adds none.
  if (auto file = PreGameHistoryFile(g, folder)) {
    List pre;
    if (ReadRegularListFile(*file, pre) == FileRead::Ok)
      for (std::size_t b = 0; b + th::kStride <= pre.size(); b += th::kStride)
        if (pre[b + th::Title] == name) v.rows.push_back({pre[b + th::Date], pre[b + th::Event]});
  }
  return v;
}

std::vector<std::string> BeltChoices(const Game& g, const GameFolder& folder) {
  std::vector<std::string> out{"Default"};
  // Resolve can fail; an unresolved path or one that is not a folder leaves "Default" as the only
  // choice.
  auto dir = folder.Resolve(At(g.maindata, md::ImagesFolder) + "Championships");
  if (!dir || !IsFolder(*dir)) return out;
  const std::vector<std::string> files = PictureFilesIn(*dir);
  out.insert(out.end(), files.begin(), files.end());
  return out;
}

// The order is relied on by OpenEditChampionship, which indexes this list as 3 minus the card
// column.
const std::vector<std::string>& CardLevelChoices() {
  static const std::vector<std::string> items{"Upper Card", "Mid Card", "Lower Mid Card", "Lower Card"};
  return items;
}

namespace {

// The list always ends with "Both Brands"; the two brand names come first only when the promotion
// is found and its roster split is "Yes".
void FillBrands(const Game& g, std::string_view promotion, EditChampionshipForm& f) {
  auto pb = FindPromotion(g.promotions, promotion);
  f.brandEnabled = pb && At(g.promotions, *pb + prom::RosterSplit) == "Yes";
  f.brands.clear();
  if (f.brandEnabled)
    f.brands = {At(g.promotions, *pb + prom::Brand1Name), At(g.promotions, *pb + prom::Brand2Name)};
  f.brands.push_back("Both Brands");
}

}  // namespace

EditChampionshipForm OpenAddChampionship(const Game& g, const GameFolder& folder, std::string_view promotion) {
  EditChampionshipForm f;
  f.mode = EditMode::Add;
  f.promotion = promotion;
  FillBrands(g, promotion, f);
  f.heading = "Add Championship";
  f.typeOrLevelCaption = "Type";
  f.typeOrLevel = {"Singles", "Tag Team", "Trios"};
  f.belts = BeltChoices(g, folder);
  f.choices.name = "World Heavyweight Championship";
  f.choices.address = "World Heavyweight Champion";
  f.sideText = "Here you can enter the details for your new Championship.\r\n\r\n"
               "Click Confirm to add the Championship, or click Cancel to make no changes.";
  return f;
}

std::optional<EditChampionshipForm> OpenEditChampionship(const Game& g, const GameFolder& folder,
                                                         std::string_view promotion, std::string_view championTitle) {
  auto base = FindShownTitle(g.Championships, promotion, championTitle);
  if (!base) return std::nullopt;
  const List& t = g.Championships;
  EditChampionshipForm f;
  f.mode = EditMode::Edit;
  f.promotion = promotion;
  f.base = base;
  FillBrands(g, promotion, f);
  f.heading = "Edit " + t[*base + ch::Name];
  f.typeOrLevelCaption = "Level";
  f.typeOrLevel = CardLevelChoices();
  f.belts = BeltChoices(g, folder);
  ChampionshipChoices& c = f.choices;
  c.name = t[*base + ch::Name];
  c.address = t[*base + ch::ChampionTitle];
  const std::string& brand = t[*base + ch::Brand];
  // A stored "Brand 1" or "Brand 2" becomes that brand's displayed name; any other value, or no
  // split, selects "Both Brands".
  c.brand = !f.brandEnabled ? "Both Brands" : brand == "Brand 1" ? f.brands[0] : brand == "Brand 2" ? f.brands[1] : "Both Brands";
  const int column = CardColumn(t[*base + ch::CardLevel]);
  // The card column is reversed into the list: column 3 gives "Upper Card", column 0 "Lower Card";
  // a negative column leaves no selection.
  c.level = column < 0 ? "" : CardLevelChoices()[static_cast<std::size_t>(3 - column)];
  const std::string& belt = t[*base + ch::BeltPicture];
  // The search skips "Default" at index 0; a stored "-" or a picture no longer in the folder falls
  // back to "Default".
  c.belt = belt != "-" && std::find(f.belts.begin() + 1, f.belts.end(), belt) != f.belts.end() ? belt : "Default";
  f.sideText = "Here you can make changes to the selected Championship.\r\n\r\n"
               "Click Confirm to make the changes, or click Cancel to make no changes.";
  return f;
}

bool ConfirmChampionship(Game& g, Prompter& prompter, const EditChampionshipForm& form) {
  // The history mode has no choices to store.
  if (form.mode == EditMode::History) return false;
  // The typed boxes as they are stored: one line, trimmed.
  ChampionshipChoices choices = form.choices;
  choices.name = CheckTypedName(choices.name, {.allowEmpty = true}).text;
  choices.address = CheckTypedName(choices.address, {.allowEmpty = true}).text;
  const auto warnings = CheckChampionshipNames(g.Championships, choices.name, choices.address,
                                               form.mode == EditMode::Edit ? form.base : std::nullopt);
  for (const auto& w : warnings) prompter.Message(w, BoxIcon::Warning);
  // Every warning is shown before the refusal, and nothing has been written yet.
  if (!warnings.empty()) return false;
  if (form.mode == EditMode::Add) {
    CreateChampionship(g, form.promotion, choices);
  } else {
    if (!form.base) return false;
    EditChampionship(g, *form.base, choices);
  }
  // Recomputed after both an add and an edit.
  UpdateTitleMinDraws(g);
  return true;
}

}  // namespace tb
