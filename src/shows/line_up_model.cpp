/*
 * Builds the rows of the line-up screen from the card. Each numbered, booked match slot gets a
 * heading row, an optional title row, and its sides with "vs" rows between them. MatchSides picks,
 * by match type, which participant or team-name fields name the sides. BuildCardLineUp calls it
 * once for each listed match.
 */
#include "shows/line_up_model.h"

#include <string_view>

#include "data/card.h"
#include "data/game.h"
#include "data/stipulations.h"
#include "shows/battle_royal_model.h"

namespace tb {

// A type in none of the lists gives no sides, so the match shows only its heading and title rows.
// A handicap match pairs team 1's name with participant 3.
std::vector<std::string> MatchSides(const Game& g, std::size_t base) {
  const std::string& type = At(g.matches, base + card::Type);
  const auto p = [&](int k) { return At(g.matches, base + card::Participant(k)); };
  const auto t = [&](int k) { return At(g.matches, base + card::TeamName(k)); };
  std::vector<std::string> items;
  if (OneOf(type, {"Singles", "Women's Match", "Intergender Match"})) items = {p(1), p(2)};
  else if (OneOf(type, {"Triple Threat", "Women's Triple Threat"})) items = {p(1), p(2), p(3)};
  else if (OneOf(type, {"4 Way", "Women's 4 Way"})) items = {p(1), p(2), p(3), p(4)};
  else if (OneOf(type, {"6 Way", "Women's 6 Way"})) items = {p(1), p(2), p(3), p(4), p(5), p(6)};
  else if (OneOf(type, {"Tag Team", "Women's Tag Team", "Intergender Tag Team", "6 Man Tag", "8 Man Tag",
                        "10 Man Tag", "Women's 6 Person Tag", "Women's 8 Person Tag", "Women's 10 Person Tag",
                        "Intergender 6 Person Tag"}))
    items = {t(1), t(2)};
  else if (OneOf(type, {"3 Way Tag Team", "Women's 3 Way Tag Team"})) items = {t(1), t(2), t(3)};
  else if (OneOf(type, {"4 Way Tag Team", "Women's 4 Way Tag Team"})) items = {t(1), t(2), t(3), t(4)};
  else if (type == "2 on 1 Handicap Match") items = {t(1), p(3)};
  else if (type == "Battle Royal") {
    const int k = BattleRoyalSlotOfBase(g, base);
    // A battle royal whose slot cannot be found yields one empty string, so one blank bold row
    // stands where the sides would be.
    if (k < 0) return {""};
    return {"Featuring " + Str(g.battleroyals.royals[static_cast<std::size_t>(k)].numberchosen) + " Participants"};
  }
  return items;
}

CardLineUp BuildCardLineUp(const Game& g) {
  CardLineUp view;
  view.rows.push_back({});
  for (int n = 1; n <= card::kMatchCount; ++n) {
    const std::size_t base = card::MatchBase(n);
    const std::string& number = At(g.matches, base + card::Number);
    // Slots with no number are skipped, and so are slots numbered past the show's match count. For
    // example, with numofmatches 5, a record numbered "6" is not listed.
    if (number.empty() || IntVal(number) > g.show.numofmatches) continue;
    if (!MatchBooked(g.matches, n)) continue;  // still being booked
    view.rows.push_back({"- Match " + number + " -", LineUpRow::Style::Heading});
    if (std::string line = MatchTitleLine(g, base); !line.empty())
      view.rows.push_back({std::move(line), LineUpRow::Style::TitleLine});
    // The sides with "vs" rows between them.
    const std::vector<std::string> sides = MatchSides(g, base);
    // Three sides A, B and C give the rows A, vs, B, vs, C. A single side gives no "vs" row.
    for (std::size_t i = 0; i < sides.size(); ++i) {
      if (i > 0) view.rows.push_back({"vs"});
      view.rows.push_back({sides[i]});
    }
    view.rows.push_back({});
  }
  // The closing blank row follows the last match's own blank row. A card with nothing listed
  // yields just the leading and closing blank rows.
  view.rows.push_back({});
  return view;
}

}  // namespace tb
