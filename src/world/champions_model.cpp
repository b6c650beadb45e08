/*
 * Builds the champions screen's data for one promotion. FillTitleCombos sets up the filter lists.
 * FillTempLists turns the championship table into three parallel lists: two title entries, one
 * belt and three picture slots per title. The page functions move three positions through those
 * lists in step, and showchampionsscreen reads one page of eight tiles from them. ChampionsPage's
 * positions must keep the 2:1:3 ratio of entries per title, so every page step moves them by 16, 8
 * and 24 together.
 */
#include "world/champions_model.h"

#include <algorithm>

#include "data/championship.h"
#include "data/maindata.h"
#include "data/promotion.h"
#include "data/promrel.h"
#include "data/text.h"
#include "people/profile_pic.h"
#include "world/championship.h"

namespace tb {

namespace ch = championships;

namespace {
// A holder of 48 characters or more becomes its first 47 characters and "...", 50 in all. A
// 47-character holder is shown whole.
std::string HolderLine(const std::string& holder) {
  return holder.size() >= 48 ? holder.substr(0, 47) + "..." : holder;
}
}  // namespace

const std::vector<std::string>& CardLevelItems() {
  // These indexes are what TitleFilters::cardLevel holds. FillTempLists maps 1..4 to the card
  // codes "L", "LM", "M" and "U", and takes 0 as no filter.
  static const std::vector<std::string> items{"All Card Levels", "Lower Card Titles", "Lower Mid-Card Titles",
                                              "Mid-Card Titles", "Upper Card Titles"};
  return items;
}

const std::vector<std::string>& GenderItems() {
  static const std::vector<std::string> items{"No Gender Filter", "Male-Only Titles", "Female-Only Titles",
                                              "Any-Gender Titles"};
  return items;
}

TitleFilters FillTitleCombos(const Game& g) {
  TitleFilters f;
  const std::string& own = At(g.maindata, md::OwnPromotion);
  f.promotion = own;
  std::vector<std::string> related;
  // Once for each promotion record with the key, so a key naming no promotion is not offered.
  for (const std::string& candidate : RelatedPromotions(g.promrel, own))
    for (std::size_t b = 0; b + kPromotionStride <= g.promotions.size(); b += kPromotionStride)
      if (g.promotions[b + prom::Initials] == candidate) related.push_back(candidate);
  f.promotions.push_back(own);
  f.promotions.insert(f.promotions.end(), related.begin(), related.end());
  // The sort orders the whole list by plain string comparison, with the player's own key among the
  // rest.
  std::sort(f.promotions.begin(), f.promotions.end());
  f.brands = {"All Brands"};
  // The brand list grows only when the player's promotion record is found and its roster is split.
  // The four items line up with the codes "", "Brand 1", "Brand 2" and "All" that FillTempLists
  // compares with each title's brand.
  if (auto b = PlayerRecord(g); b && At(g.promotions, *b + prom::RosterSplit) == "Yes") {
    f.brands.push_back(At(g.promotions, *b + prom::Brand1Name) + " Brand");
    f.brands.push_back(At(g.promotions, *b + prom::Brand2Name) + " Brand");
    f.brands.push_back("Dual Brand");
    f.brandEnabled = true;
  }
  return f;
}

TitleLists FillTempLists(const Game& g, const GameFolder& folder, const TitleFilters& f) {
  return FillTempLists(g, folder, f, PeoplePictures(g, folder));
}

TitleLists FillTempLists(const Game& g, const GameFolder& folder, const TitleFilters& f,
                         const std::vector<std::string>& peoplePictures) {
  TitleLists out;
  const List& t = g.Championships;
  const std::size_t count = TitleCount(t);
  auto field = [&](std::size_t n, std::size_t off) -> const std::string& { return t[n * ch::kStride + off]; };
  // Appends one title to all three lists at once, so each list's count of entries per title stays
  // fixed and the page positions stay aligned.
  auto list = [&](std::size_t n) {
    out.titles.push_back(field(n, ch::ChampionTitle));
    out.titles.push_back(HolderLine(field(n, ch::Holder)));
    out.belts.push_back(field(n, ch::BeltPicture));
    const std::string& tags = field(n, ch::Tags);
    auto pic = [&](std::size_t off) { return FindProfilePic(g, folder, field(n, off), peoplePictures); };
    // Picture slots by kind: a vacant title leaves A, B and C unused, and singles puts the holder
    // in C. A tag team puts its two members in B and C, and anything else, trios included, fills
    // all three from the members.
    if (field(n, ch::Holder) == "Vacant") out.pictures.insert(out.pictures.end(), {"-", "-", "-"});
    else if (Contains(tags, "<TYP=SING>")) out.pictures.insert(out.pictures.end(), {"-", "-", pic(ch::Holder)});
    else if (Contains(tags, "<TYP=TAG>"))
      out.pictures.insert(out.pictures.end(), {"-", pic(ch::HolderMember1), pic(ch::HolderMember2)});
    else out.pictures.insert(out.pictures.end(), {pic(ch::HolderMember1), pic(ch::HolderMember2), pic(ch::HolderMember3)});
  };
  // A filter index outside its items' range filters nothing, so 0 passes every title.
  auto passes = [&](std::size_t n) {
    static const char* const levels[] = {"", "L", "LM", "M", "U"};
    if (f.cardLevel > 0 && f.cardLevel < 5 && field(n, ch::CardLevel) != levels[f.cardLevel]) return false;
    static const char* const brands[] = {"", "Brand 1", "Brand 2", "All"};
    if (f.brand > 0 && f.brand < 4 && field(n, ch::Brand) != brands[f.brand]) return false;
    const auto gender = static_cast<std::size_t>(f.gender);
    if (gender > 0 && gender <= kTitleGenders.size() && TitleGenderOf(field(n, ch::Tags)) != kTitleGenders[gender - 1].name)
      return false;
    return true;
  };
  // These loops fix the list order: upper card down to lower card, then singles, tag and trios,
  // then gender in kTitleGenders order, then table order. A title whose card level or type is none
  // of these never appears.
  static const char* const kLevels[] = {"U", "M", "LM", "L"};
  static const char* const kTypes[] = {"<TYP=SING>", "<TYP=TAG>", "<TYP=TRIO>"};
  for (const char* level : kLevels)
    for (const char* type : kTypes)
      // The gender filter's items after "No Gender Filter" stand in the same order.
      for (const TitleGender& gender : kTitleGenders)
        for (std::size_t n = 0; n < count; ++n) {
          const std::string& tags = field(n, ch::Tags);
          if (field(n, ch::Promotion) != f.promotion || Contains(tags, "<INTERIM=") || field(n, ch::CardLevel) != level ||
              !Contains(tags, type) || TitleGenderOf(tags) != gender.name || !passes(n))
            continue;
          list(n);
          if (!Contains(tags, "<HASINT>")) continue;
          // The interim copies of a title marked "<HASINT>" follow it directly. They are found by
          // their "<INTERIM=name>" tag, and only their promotion is checked, not the filters.
          for (std::size_t m = 0; m < count; ++m)
            if (field(m, ch::Promotion) == f.promotion && Contains(field(m, ch::Tags), "<INTERIM=" + field(n, ch::Name) + ">"))
              list(m);
        }
  return out;
}

bool NextChampionsPage(ChampionsPage& p, const TitleLists& lists) {
  // A page holds eight titles, which are sixteen entries in titles. There is a next page only
  // while entries lie past its start: with 16 entries, 0 + 16 >= 16 refuses.
  if (p.pos1 + 16 >= lists.titles.size()) return false;
  p.pos1 += 16;
  p.pos2 += 8;
  p.pos3 += 24;
  ++p.page;
  return true;
}

bool PrevChampionsPage(ChampionsPage& p) {
  if (p.pos1 == 0) return false;
  // The clamps keep the unsigned positions from wrapping below zero.
  p.pos1 -= std::min<std::size_t>(16, p.pos1);
  p.pos2 -= std::min<std::size_t>(8, p.pos2);
  p.pos3 -= std::min<std::size_t>(24, p.pos3);
  --p.page;
  return true;
}

void KeepPageInList(ChampionsPage& p, const TitleLists& lists) {
  while (p.page > 1 && p.pos1 >= lists.titles.size()) PrevChampionsPage(p);
}

std::string ChampionsBackCaption(ChampionsMode mode) {
  return mode == ChampionsMode::Booking ? "Back To Booking" : "HOME";
}

ChampionsView showchampionsscreen(const Game& g, const GameFolder& folder, const TitleLists& lists,
                                  const ChampionsPage& page, const std::string& promotionShown, ChampionsMode mode) {
  const bool homeMode = mode == ChampionsMode::Home;
  ChampionsView v;
  v.backCaption = ChampionsBackCaption(mode);
  const std::string& images = At(g.maindata, md::ImagesFolder);
  // Gives no picture for an empty or "-" entry, for a path the folder cannot resolve, or for a
  // path that is not a regular file. The error_code form of is_regular_file reports failure
  // instead of throwing.
  auto picture = [&](const std::string& sub, const std::string& file) -> std::optional<std::filesystem::path> {
    if (file.empty() || file == "-") return std::nullopt;
    auto path = folder.Resolve(images + sub + file);
    std::error_code ec;
    if (!path || !std::filesystem::is_regular_file(*path, ec)) return std::nullopt;
    return path;
  };
  for (int k = 0; k < kTilesPerPage; ++k) {
    ChampionTile& tile = v.tiles[static_cast<std::size_t>(k)];
    const std::size_t t = page.pos1 + 2 * static_cast<std::size_t>(k);
    if (t + 1 >= lists.titles.size()) continue;
    tile.shown = true;
    tile.title = lists.titles[t];
    tile.holder = lists.titles[t + 1];
    tile.belt = picture("Championships\\", At(lists.belts, page.pos2 + static_cast<std::size_t>(k)));
    for (std::size_t j = 0; j < 3; ++j) {
      const std::string& e = At(lists.pictures, page.pos3 + 3 * static_cast<std::size_t>(k) + j);
      // A "-" slot is hidden. A "" slot stays shown with no picture, which the tile draws as the
      // placeholder.
      if (e == "-") continue;
      tile.people[j].shown = true;
      tile.people[j].picture = picture("People\\", e);
    }
  }
  const std::size_t n = lists.titles.size();
  // An empty list is still one (empty) page: never "Page 1 of 0" with "Next" usable.
  v.pageCount = std::max(1, static_cast<int>(n / 16 + (n % 16 ? 1 : 0)));
  v.pageLine = "Page " + Str(page.page) + " of " + Str(v.pageCount);
  v.prevEnabled = page.page != 1;
  v.nextEnabled = page.page != v.pageCount;
  v.helpShown = homeMode;
  // Adding a title is offered only from the home menu, and only while the player's own promotion
  // is shown.
  v.addEnabled = homeMode && promotionShown == At(g.maindata, md::OwnPromotion);
  return v;
}

}  // namespace tb
