#pragma once
// The champions screen: the ordered, filtered list of one promotion's titles (three parallel
// lists), its filters, pages of eight tiles, and what each tile shows.
#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "data/game.h"
#include "data/ports.h"

namespace tb {

// The filter lists and their choices (indexes into the item lists).
struct TitleFilters {
  std::vector<std::string> promotions;  // the player's key first ... then the related ones
  std::vector<std::string> brands;      // "All Brands" [, brand 1 " Brand", brand 2 " Brand", "Dual Brand"]
  std::string promotion;                // the chosen key
  int brand = 0, cardLevel = 0, gender = 0;
  bool brandEnabled = false;
};
const std::vector<std::string>& CardLevelItems();
const std::vector<std::string>& GenderItems();

// The filter lists as a new visit starts them: the player's own promotion, first items.
TitleFilters FillTitleCombos(const Game& g);

// Per title: two entries in `titles` (what the holder is called, the holder cut to 47
// characters and "..."), one in `belts` (file or "-"), three in `pictures` (slots A, B, C:
// a file, "" when not found, "-" when unused).
struct TitleLists {
  List titles, belts, pictures;
};
TitleLists FillTempLists(const Game& g, const GameFolder& folder, const TitleFilters& filters);
// The same with the People folder's pictures as the screen read them when it opened
// (PeoplePictures): a filter choice or a title change does not read the folder again.
TitleLists FillTempLists(const Game& g, const GameFolder& folder, const TitleFilters& filters,
                         const std::vector<std::string>& peoplePictures);

// The page shown: the page number from 1 and the three lists' positions of its first title.
struct ChampionsPage {
  int page = 1;
  std::size_t pos1 = 0, pos2 = 0, pos3 = 0;
};
// "Next >" and "< Prev": false (nothing changes) when there is no page that way.
bool NextChampionsPage(ChampionsPage& p, const TitleLists& lists);
bool PrevChampionsPage(ChampionsPage& p);
// After a title change rebuilt the list: a page beyond its end gives way to the last page.
void KeepPageInList(ChampionsPage& p, const TitleLists& lists);

inline constexpr int kTilesPerPage = 8;

struct ChampionTile {
  bool shown = false;
  std::string title, holder;
  std::optional<std::filesystem::path> belt;  // nullopt: the default belt
  struct Slot {
    bool shown = false;
    std::optional<std::filesystem::path> picture;  // nullopt: the placeholder picture
  };
  std::array<Slot, 3> people;  // slots A, B, C
};

// Where the screen was opened from: the home menu, or the booking screen (no new titles then,
// and the bottom button leads back to the booking).
enum class ChampionsMode { Home, Booking };
// The bottom button: "HOME" or "Back To Booking".
std::string ChampionsBackCaption(ChampionsMode mode);

struct ChampionsView {
  std::string heading = "Current Title Holders";
  std::string backCaption = "HOME";
  std::array<ChampionTile, kTilesPerPage> tiles;
  std::string pageLine;
  bool prevEnabled = false, nextEnabled = false;
  bool helpShown = true, addEnabled = false;
  int pageCount = 0;
};

// Draws the page.
ChampionsView showchampionsscreen(const Game& g, const GameFolder& folder, const TitleLists& lists,
                                  const ChampionsPage& page, const std::string& promotionShown, ChampionsMode mode);

}  // namespace tb
