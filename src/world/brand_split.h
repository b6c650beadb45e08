#pragma once
// The split of the roster into two brands.
namespace tb {

struct Game;

// Every day: one more day since the brand split ("-" becomes "1").
void brandsplitdays(Game& g);

}  // namespace tb
