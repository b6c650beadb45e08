#pragma once
// The two show days on which the venue screen offers no list: the promotion's own event of that
// day is held in its real venue, chosen for the player and accepted with "Proceed".
#include <cstddef>
#include <vector>

namespace tb {

// The event whose venue is chosen for the player on its day (0 = none, the normal list).
struct SpecialEvent {
  const char* showName;
  const char* promotion;        // the player's initials
  const char* day;              // the four parts of the date
  const char* number;
  const char* month;
  const char* year;
  const char* venueLine;        // the screen's venue line, and where the show comes from
  const char* arenaname;
  const char* townname;
  const char* capacity;
  const char* text;             // the side text: two paragraphs
};
const std::vector<SpecialEvent>& SpecialEvents();

}  // namespace tb
