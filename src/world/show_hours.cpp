/*
 * Replaces the show length of one of the player's weekly slots in the promotion's Tags text.
 */
#include "world/show_hours.h"

#include <string>

#include "data/game.h"
#include "data/promotion.h"

namespace tb {

void AddTVShowHours(Game& g, std::string_view CodeToAdd) {
  const auto base = PlayerRecord(g);
  if (!base) return;
  std::string tags = At(g.promotions, *base + prom::Tags);
  for (const std::string_view slot : {"PS1", "PS2", "SS1", "SS2"}) {
    // For example, "<PS2LEN=3>" applied to "<PS2LEN=1><SS1LEN=2>" leaves "<SS1LEN=2><PS2LEN=3>".
    if (CodeToAdd.find("<" + std::string(slot)) == std::string_view::npos) continue;
    for (const char hours : {'1', '2', '3'}) tags = ReplaceAll(std::move(tags), "<" + std::string(slot) + "LEN=" + hours + ">", "");
  }
  tags += CodeToAdd;
  Set(g.promotions, *base + prom::Tags, tags);
}

}  // namespace tb
