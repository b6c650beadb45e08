#include "world/teams.h"

#include <string>
#include <unordered_map>

#include "data/game.h"
#include "data/maindata.h"

namespace tb {

namespace {

// Members of each group (tag team or stable) on the player's roster; "no" is no group.
void DissolveSmallGroups(Game& g, List& groupOf, std::size_t minimum) {
  const std::string& own = At(g.maindata, md::OwnPromotion);
  const List& promotion = g.roster.promotion;
  std::unordered_map<std::string, std::size_t> members;
  for (std::size_t i = 0; i < g.roster.size(); ++i)
    if (At(promotion, i) == own && At(groupOf, i) != "no") ++members[At(groupOf, i)];
  for (std::size_t i = 0; i < g.roster.size(); ++i)
    if (At(promotion, i) == own && At(groupOf, i) != "no" && members[At(groupOf, i)] < minimum) Set(groupOf, i, "no");
}

}  // namespace

void tagteamcleanup(Game& g) { DissolveSmallGroups(g, g.roster.tagteam, 2); }
void stablecleanup(Game& g) { DissolveSmallGroups(g, g.roster.stable, 3); }

}  // namespace tb
