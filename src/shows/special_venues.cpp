/*
 * Holds the fixed list of special events that the venue screen checks against today's show name,
 * promotion and date. Each entry carries the event's arena, town, capacity, venue line and side
 * text for the special layout.
 */
#include "shows/special_venues.h"

namespace tb {

const std::vector<SpecialEvent>& SpecialEvents() {
  // Built once, on the first call, as a function-local static, so the returned reference stays
  // valid. The venue screen keeps a 1-based index into this order.
  static const std::vector<SpecialEvent> kEvents{
      {"Crown Of The Isles", "ARC", "Sunday", "25", "August", "2024", "Kingsmere Stadium, Kingsmere, England",
       "Kingsmere Stadium", "Kingsmere", "53832",
       "In this one-off special feature for Albion Ringcraft's Crown Of The Isles, you can hold your version of "
       "the show in the grand Kingsmere Stadium.\r\n\r\nThe home of the national rugby side, it is known far and "
       "wide for the twin copper towers that rise above its gates."},
      {"Brawl At The Brandt", "ZPG", "Saturday", "31", "August", "2024", "Brandtmoor Arena, Brandtmoor, Germany",
       "Brandtmoor Arena", "Brandtmoor", "13319",
       "In this one-off special feature for Zenith Pro Grappling's first-ever show in Germany, Brawl At The Brandt, "
       "you can hold your version of the show in the actual venue.\r\n\r\nOnce a tram depot, the arena opened in "
       "2008 and has since been a home to ice hockey, concerts and every kind of indoor sport."},
  };
  return kEvents;
}

}  // namespace tb
