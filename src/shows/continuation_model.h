#pragma once
// The OK of the battle royal eliminations view, after a show whose card held battle royals: the
// day goes on into its Big Show (through the venue screen) or ends (turns, then news or home).
#include <functional>

#include "shows/show_day.h"

namespace tb {

struct Game;
struct ShowScreens;

enum class DayGoesOn {
  BigShowVenue,  // the day's Big Show is still to come: the venue screen opens for it
  News,          // the day ends on the news screen with the show's figures
  Home,          // the day ends on the home screen
};

struct Continuation {
  DayGoesOn next = DayGoesOn::Home;
  VenueHeading venue;  // the venue screen's captions, for BigShowVenue
};

inline constexpr const char* kBigShowVenueHeading = "Choose The Venue For This Show";

// The whole click. `resolveTurns` resolves the face and heel turns still waiting after the
// day's last show; it runs only when the day ends.
Continuation ContinueAfterBattleRoyalShow(Game& g, ShowScreens& s, const std::function<void(Game&)>& resolveTurns);

}  // namespace tb
