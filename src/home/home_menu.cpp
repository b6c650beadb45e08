/*
 * Holds the home menu's fixed tables of headers and items, and the HomeMenu state that the screen
 * drives with hover and click events. Items are addressed by their index in MenuItems(), which
 * MenuItemIndex finds from a control name; HoverItem stores that index as its column's highlight.
 * A few items take their caption or help line from the game (the date's year, the own promotion's
 * name) instead of the table. The refusal functions decide, before a screen opens, whether the
 * results history file exists and whether the player has enough contracted workers for feuds.
 */
#include "home/home_menu.h"

#include "data/maindata.h"
#include "data/promotion.h"
#include "data/text.h"
#include "match/results.h"

namespace tb {

// The order follows MenuColumn, so Index(c) picks a column's header.
const std::array<MenuHeader, kMenuColumns>& MenuHeaders() {
  static const std::array<MenuHeader, kMenuColumns> headers{{
      {"Label4", "Wrestlers", "Everything about your wrestlers and other promotion's wrestlers"},
      {"Label3", "Titles", "Everything involving your title belts"},
      {"Label9", "Shows", "Everything involving your shows"},
      {"Label8", "Feuds", "Everything involving your feuds"},
      {"Label12", "Other", "Your promotion details, records, rankings and feedback"},
  }};
  return headers;
}

// An empty caption or help string marks an entry that MenuItemCaption or MenuItemHelp fills in.
// The positions here are the indices HomeMenu stores, so reordering entries moves highlights.
const std::vector<MenuItem>& MenuItems() {
  using C = MenuColumn;
  static const std::vector<MenuItem> items{
      {"DropDown1", C::Wrestlers, "Your Roster", "See all wrestlers you have under contract"},
      {"Label10", C::Wrestlers, "Your Teams", "See and edit your tag teams and stables"},
      {"Label14", C::Wrestlers, "Other Wrestlers", "See free agents and other promotion's wrestlers"},
      {"DropDown2", C::Titles, "Champions", "See your champions and edit your championship titles"},
      {"DropDown3", C::Shows, "Weekly", "View and edit the details of your weekly shows"},
      {"Label18", C::Shows, "Big Shows", "View and edit the details of your Big Shows, or announce the next one"},
      {"Label15", C::Shows, "Calendar", "See your upcoming shows and book additional house shows"},
      {"DropDown4", C::Shows, "", ""},
      {"DropDown5", C::Shows, "Attendances", "See the top indie attendances of the last week"},
      {"DropDown6", C::Shows, "Production", "See and edit details of your production values and crew"},
      {"Label17", C::Shows, "History", "See the results of all previous shows"},
      {"DropDown7", C::Feuds, "Manage", "View, create and end feuds between your wrestlers"},
      {"DropDown8", C::Other, "",
       "Promotion momentum, authority figures, talk show segments, training camp details"},
      {"DropDown9", C::Other, "Records", "See your promotion's highest and lowest records under your control"},
      {"DropDown10", C::Other, "Rankings", ""},
      {"Label11", C::Other, "Feedback", "Get feedback on how you're doing as promoter"},
  };
  return items;
}

int MenuItemIndex(std::string_view control) {
  const auto& items = MenuItems();
  for (std::size_t i = 0; i < items.size(); ++i)
    if (control == items[i].control) return static_cast<int>(i);
  return -1;
}

bool BeforeViewers(const Game& g) { return IntVal(g.date.year) < 2014; }

std::string ViewersCaption(const Game& g) { return BeforeViewers(g) ? "TV Ratings" : "Viewers"; }

std::string MenuItemCaption(const MenuItem& item, const Game& g) {
  const std::string_view control = item.control;
  if (control == "DropDown4") return ViewersCaption(g);
  if (control == "DropDown8") return At(g.maindata, md::OwnPromotion);
  return item.caption;
}

std::string MenuItemHelp(const MenuItem& item, const Game& g) {
  const std::string_view control = item.control;
  if (control == "DropDown4")
    return BeforeViewers(g) ? "See the top TV Ratings of the last week" : "See the top TV viewerships of the last week";
  if (control == "DropDown10")
    return "See how " + At(g.maindata, md::OwnPromotion) + " ranks against the other promotions";
  return item.help;
}

void HomeMenu::Reset() {
  open_.fill(false);
  highlight_.fill(-1);
  help_ = kMenuRestingHelp;
}

void HomeMenu::HoverHeader(MenuColumn c) {
  help_ = MenuHeaders()[Index(c)].help;
  highlight_[Index(c)] = -1;
  using C = MenuColumn;
  auto close = [this](C other) { open_[Index(other)] = false; };
  // Hovering a header opens its column and closes only the neighbours listed for it; any column
  // not named stays open, such as Other while Wrestlers is hovered.
  switch (c) {
    case C::Wrestlers: close(C::Titles); break;
    case C::Titles: close(C::Wrestlers); close(C::Shows); break;
    case C::Shows: close(C::Titles); close(C::Feuds); break;
    case C::Feuds: close(C::Shows); close(C::Other); break;
    case C::Other: close(C::Titles); close(C::Feuds); break;
  }
  open_[Index(c)] = true;
}

void HomeMenu::HoverItem(int item, const Game& g) {
  const auto& items = MenuItems();
  // Negative or too large indices, such as the -1 from MenuItemIndex, are ignored.
  if (item < 0 || static_cast<std::size_t>(item) >= items.size()) return;
  const MenuItem& it = items[static_cast<std::size_t>(item)];
  std::string help = MenuItemHelp(it, g);
  // Hovering the item whose help line is already shown returns early and leaves the highlight as
  // it is. A header hover or LeaveMenu changes the help line, so the next hover over that item
  // counts again.
  if (help_ == help) return;
  help_ = std::move(help);
  highlight_[Index(it.column)] = item;
}

void HomeMenu::HoverBackground() {
  help_ = kMenuRestingHelp;
  open_.fill(false);
}

void HomeMenu::LeaveMenu() { help_ = kMenuRestingHelp; }

void HomeMenu::ClickHeader(MenuColumn c) {
  if (c == MenuColumn::Wrestlers || c == MenuColumn::Titles) open_[Index(c)] = false;
}

void HomeMenu::CloseColumnOf(int item) {
  const auto& items = MenuItems();
  if (item >= 0 && static_cast<std::size_t>(item) < items.size())
    open_[Index(items[static_cast<std::size_t>(item)].column)] = false;
}

void HomeMenu::CloseAll() { open_.fill(false); }

std::optional<std::string> HistoryRefusal(const GameFolder& folder) {
  std::error_code ec;
  // A filesystem error during the check is handled as a missing file, so the refusal is shown.
  if (std::filesystem::exists(folder.Root() / kResultsHistoryFile, ec)) return std::nullopt;
  return kNoHistoryYet;
}

std::optional<std::string> FeudsRefusal(const Game& g) {
  auto b = PlayerRecord(g);
  // A level "1" promotion is refused first, whatever its roster holds.
  if (b && At(g.promotions, *b + prom::Level) == "1") return "Feuds are only available when you have a weekly show.";
  const std::string& own = At(g.maindata, md::OwnPromotion);
  int workers = 0;
  for (const auto& p : g.roster.promotion)
    if (p == own && ++workers >= 2) return std::nullopt;
  return "Go to New Signings and sign some wrestlers to a contract, you'll then be able to put them into feuds!";
}

}  // namespace tb
