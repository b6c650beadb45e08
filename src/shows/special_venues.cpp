#include "shows/special_venues.h"

#include "data/game.h"
#include "data/maindata.h"
#include "shows/show_screens.h"
#include "shows/venues.h"

namespace tb {

const std::vector<SpecialEvent>& SpecialEvents() {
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

void SpecialEventLayout(const Game& g, ShowScreens& s) {
  const std::string& own = At(g.maindata, md::OwnPromotion);
  const std::vector<SpecialEvent>& events = SpecialEvents();
  s.venues.specialEvent = 0;
  for (std::size_t i = 0; i < events.size(); ++i) {
    const SpecialEvent& e = events[i];
    if (g.show.nextshowname == e.showName && own == e.promotion && g.date.day == e.day &&
        g.date.number == e.number && g.date.month == e.month && g.date.year == e.year) {
      s.venues.specialEvent = i + 1;
      return;
    }
  }
}

bool ProceedWithSpecialVenue(Game& g, ShowScreens& s) {
  VenueScreenState& v = s.venues;
  const std::vector<SpecialEvent>& events = SpecialEvents();
  if (v.specialEvent == 0 || v.specialEvent > events.size()) return false;
  const SpecialEvent& e = events[v.specialEvent - 1];
  ShowContext& show = g.show;
  show.arenaname = e.arenaname;
  show.townname = e.townname;
  show.capacity = e.capacity;
  show.hirecost = HireCost(e.capacity);
  v.ChosenVenueText = e.venueLine;
  // The day's second show may have greyed "Back"; a hired venue frees it as a list choice does.
  v.backEnabled = true;
  HandOverToBooking(g, s);
  return true;
}

}  // namespace tb
