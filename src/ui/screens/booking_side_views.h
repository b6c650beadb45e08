#pragma once
// What the booking screen opens and undoes besides the wizard: the side views (roster, teams,
// feuds, champions, history, the card so far) in their "Back To Booking" mode, "Clear Match" and
// "Clear Show", the hand-over of a battle royal to its set-up screen, and "Confirm Show".
namespace tb {

class BookingScreen;
class ScreenManager;
struct AppContext;

// Connects the booking screen's buttons. Call once every screen is registered: a side view whose
// screen the game does not have yet stays disabled.
void WireBookingScreen(BookingScreen& booking, AppContext& ctx, ScreenManager& screens);

}  // namespace tb
