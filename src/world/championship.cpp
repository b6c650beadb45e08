#include "world/championship.h"

#include <unordered_map>

#include "data/game.h"
#include "data/news.h"
#include "data/promotion.h"

namespace tb {

namespace {

// Minimum draws by promotion level (rows "1".."6") and card level ("L", "LM", "M", "U").
constexpr int kMinDraws[6][4] = {
    {20, 30, 40, 50}, {30, 40, 50, 60}, {40, 50, 60, 70},
    {50, 60, 70, 80}, {60, 70, 75, 85}, {65, 75, 80, 90},
};

int LevelRow(std::string_view level) {
  if (level.size() == 1 && level[0] >= '1' && level[0] <= '6') return level[0] - '1';
  return -1;
}

}  // namespace

std::size_t TitleCount(const List& titles) { return titles.size() / championships::kStride; }

std::optional<std::size_t> FindTitle(const List& titles, std::string_view name,
                                     std::optional<std::string_view> promotion) {
  std::optional<std::size_t> found;
  for (std::size_t b = 0; b + championships::kStride <= titles.size(); b += championships::kStride) {
    if (titles[b + championships::Name] != name) continue;
    if (promotion && titles[b + championships::Promotion] != *promotion) continue;
    found = b;
  }
  return found;
}

bool CloseReign(List& titles, std::size_t base) {
  namespace c = championships;
  if (base + c::kStride > titles.size()) return false;
  const double record = Val(titles[base + c::RecordDays]);
  const double reign = Val(titles[base + c::ReignDays]);
  bool replaced = false;
  if (reign > record) {
    replaced = titles[base + c::RecordDays] != "0";
    titles[base + c::RecordDays] = titles[base + c::ReignDays];
    titles[base + c::RecordHolder] = titles[base + c::Holder];
  }
  titles[base + c::ReignDays] = "0";
  titles[base + c::Defences] = "0";
  return replaced;
}

int CardColumn(std::string_view card) {
  if (card == "L") return 0;
  if (card == "LM") return 1;
  if (card == "M") return 2;
  if (card == "U") return 3;
  return -1;
}

void vacatetitle(Game& g, std::string_view title, std::string_view promotion) {
  namespace c = championships;
  List& t = g.Championships;
  std::string message;
  for (std::size_t b = 0; b + c::kStride <= t.size(); b += c::kStride) {
    if (t[b + c::Promotion] != promotion || t[b + c::Name] != title) continue;
    if (CloseReign(t, b)) message = t[b + c::Holder] + "'s title reign has set a new record.";
    t[b + c::Holder] = "Vacant";
    t[b + c::HolderMember1] = t[b + c::HolderMember2] = t[b + c::HolderMember3] = "";
  }
  if (!message.empty()) FrontOfficeMessage(g, "New Record", message);
}

std::string TitleTagsFor(std::string_view type, std::string_view gender, std::string_view weight, bool hardcore) {
  std::string t = "<TYP=" + std::string(type) + ">";
  t += gender == "Male" ? "<GEN=M>" : gender == "Female" ? "<GEN=F>" : "<GEN=A>";
  t += weight == "Light" ? "<WEI=L>" : weight == "Heavy" ? "<WEI=H>" : "<WEI=A>";
  if (hardcore) t += "<HC>";
  return t + "<TITLE>";
}

std::optional<int> TitleMinDraw(std::string_view level, std::string_view cardLevel) {
  int r = LevelRow(level), c = CardColumn(cardLevel);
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
    Set(g.promotions, b + prom::MinDraw, Str(kMinDraws[r][3]));
    rowOf[At(g.promotions, b + prom::Initials)] = r;
  }
  for (std::size_t b = 0; b + championships::kStride <= g.Championships.size(); b += championships::kStride) {
    auto it = rowOf.find(g.Championships[b + championships::Promotion]);
    if (it == rowOf.end()) continue;
    int c = CardColumn(g.Championships[b + championships::CardLevel]);
    if (c < 0) continue;
    g.Championships[b + championships::MinDraw] = Str(kMinDraws[it->second][c]);
  }
}

}  // namespace tb
