#pragma once
// The description of the show being run: filled on "Go To Show", read by booking,
// simulation and presentation.
#include <string>

namespace tb {

struct ShowContext {
  std::string nextshowtype;   // "Primary Show", "Secondary Show", "Big Show", "House Show"
  std::string nextshowname;
  std::string brand;          // "All", "Brand 1", "Brand 2"
  std::string televised;      // "TV", "PPV", "House"
  std::string prodvalue;
  std::string imageforshow;
  std::string venue;
  std::string BattleRoyalNum1 = "500";  // "500" = no battle royal in that slot
  std::string BattleRoyalNum2 = "500";
};

}  // namespace tb
