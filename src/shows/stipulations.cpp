/*
 * Decides which titles and stipulations booking lists for a match, and restores the stipulations'
 * draw and rating bonus day by day. Both offer lists walk fixed-stride tables in table order and
 * filter row by row: stipulations by match type, promotion access and title requirement; titles by
 * promotion, kind tag, gender, brand and whether the card already holds them. A title booked on
 * one match therefore drops out of every other match's list. stipulationregain changes the game's
 * stipulation table in place.
 */
#include "shows/stipulations.h"

#include "data/card.h"
#include "data/championship.h"
#include "data/game.h"
#include "data/maindata.h"
#include "world/championship.h"

namespace tb {

namespace {

// Exact, case-sensitive comparison against the title field of each of the card's match slots.
bool TitleAtStakeOnCard(const List& matches, const std::string& name) {
  for (int n = 1; n <= card::kMatchCount; ++n)
    if (At(matches, card::MatchBase(n) + card::Title) == name) return true;
  return false;
}

}  // namespace

bool PromotionMayUse(std::string_view field, std::string_view initials) {
  // "No" opens the row to every promotion.
  if (field == "No" || field == initials) return true;
  // Plain-text search for "<key>": a key typed by the player may hold "*", "#" or "[".
  return Contains(field, "<" + std::string(initials) + ">");
}

std::vector<std::string> StipulationsOffered(const List& table, std::string_view matchType,
                                             std::string_view ownPromotion, std::string_view titleName) {
  std::vector<std::string> out;
  // Only the first StipulationRowCount rows are considered.
  const std::size_t end = StipulationRowCount(table) * stipulations::kStride;
  for (std::size_t r = 0; r < end; r += stipulations::kStride) {
    const std::string& name = table[r + stipulations::Name];
    const std::string& titleOnly = table[r + stipulations::TitleOnly];
    if (table[r + stipulations::MatchType] != matchType) continue;
    if (name == "None" || name == "Tag Team") continue;
    if (!PromotionMayUse(table[r + stipulations::Promotions], ownPromotion)) continue;
    // "No" is always offered. "Yes" is offered only once a title was chosen, so with titleName
    // "None" it is skipped. Any other value is never offered.
    if (!(titleOnly == "No" || (titleOnly == "Yes" && titleName != "None"))) continue;
    out.push_back(name);
  }
  return out;
}

void stipulationregain(Game& g) {
  List& s = g.stipulations;
  // Only whole rows are visited; a trailing partial row is ignored.
  for (std::size_t r = 0; r + stipulations::kStride <= s.size(); r += stipulations::kStride) {
    if (s[r + stipulations::MatchType].empty()) continue;
    const auto regain = [&](std::size_t value, std::size_t regainBy, std::size_t max) {
      // "NA" adds nothing, but the value is still capped. Example: Draw 40, regain 15, max 50
      // gives 55, which is cut to 50.
      if (s[r + regainBy] != "NA") s[r + value] = StrNum(Val(s[r + value]) + Val(s[r + regainBy]));
      if (Val(s[r + value]) > Val(s[r + max])) s[r + value] = s[r + max];
    };
    regain(stipulations::Draw, stipulations::DrawRegain, stipulations::DrawMax);
    regain(stipulations::RatingBonus, stipulations::RatingBonusRegain, stipulations::RatingBonusMax);
  }
}

std::vector<std::string> TitlesOffered(const Game& g, std::string_view promotion, std::string_view matchType,
                                       std::string_view kindWanted, std::string_view genderWanted) {
  const bool ownPromotion = promotion == At(g.maindata, md::OwnPromotion);
  const bool battleRoyal = matchType == "Battle Royal";
  const List& t = g.Championships;
  std::vector<std::string> out;
  for (std::size_t r = 0; r + championships::kStride <= t.size(); r += championships::kStride) {
    const std::string& name = t[r + championships::Name];
    const std::string& tags = t[r + championships::Tags];
    const std::string& brand = t[r + championships::Brand];
    if (t[r + championships::Promotion] != promotion) continue;
    const std::string gender = TitleGenderOf(tags);
    // A title with no gender tag fits only a battle royal.
    const bool genderFits = (!gender.empty() && gender == genderWanted) || battleRoyal || gender == "All";
    const bool kindFits = (kindWanted == "Singles" && Contains(tags, "<TYP=SING>")) ||
                          (kindWanted == "Tag Team" && Contains(tags, "<TYP=TAG>")) ||
                          (kindWanted == "Trios" && Contains(tags, "<TYP=TRIO>"));
    // The brand test applies only to the player's own titles. A show brand of "All" accepts any
    // brand.
    const bool brandFits = !ownPromotion || brand == "All" || brand == g.show.brand || g.show.brand == "All";
    if (!genderFits || !kindFits || !brandFits || TitleAtStakeOnCard(g.matches, name)) continue;
    if (battleRoyal) {
      // The second battle royal of a card is for the other gender: no title of the first's.
      if (gender != "All" && (gender == g.show.BattleRoyalGender1 || gender == g.show.BattleRoyalGender2)) continue;
    }
    out.push_back(name);
  }
  return out;
}

}  // namespace tb
