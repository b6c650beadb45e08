#pragma once
// The planned face/heel turns (Game::turns): six entries per plan, appended whole by the profile
// and removed whole when a show carries the turn out.
#include <cstddef>

namespace tb::turns {
inline constexpr std::size_t kStride = 6;
enum Field : std::size_t {
  Worker = 0,          // the wrestler's name; "" is no plan
  OldDisposition = 1,  // "Face" / "Heel" when planned
  NewDisposition = 2,  // the side turned to
  CardPosition = 3,    // "Upper", "Mid", "Lower" when planned: the weight of the turn with the fans
  TagTeam = 4,         // the wrestler's team when planned, or "no"
  Brand = 5,           // "All", "Brand 1", "Brand 2"; kept equal to the wrestler's brand
};
}  // namespace tb::turns
