#include "shows/venues.h"

#include "data/game.h"
#include "data/text.h"

namespace tb {

std::optional<std::string> HireRefusal(const Game& g, std::string_view hirecost) {
  if (hirecost == "0") return std::nullopt;
  const double cost = Val(hirecost);
  const double balance = static_cast<double>(g.balance);
  if (balance < cost) return "We don't have the funds to hire this venue!";
  if (balance / 2 < cost) return "The Board of Directors have blocked you spending that much of our funds on hiring a venue.";
  return std::nullopt;
}

}  // namespace tb
