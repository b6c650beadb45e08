// Every screen of the game, one line each. A screen not listed here opens as an empty page
// with a "HOME" button.
#include "ui/app/screen_manager.h"
#include "ui/screens/battle_royal_screen.h"
#include "ui/screens/big_shows_screen.h"
#include "ui/screens/booking_date_screen.h"
#include "ui/screens/booking_screen.h"
#include "ui/screens/booking_side_views.h"
#include "ui/screens/brands_screen.h"
#include "ui/screens/change_history_screen.h"
#include "ui/screens/champions_screen.h"
#include "ui/screens/choose_promotion_screen.h"
#include "ui/screens/contract_offer_screen.h"
#include "ui/screens/contract_screen.h"
#include "ui/screens/edit_championship_screen.h"
#include "ui/screens/feedback_screen.h"
#include "ui/screens/feuds_screen.h"
#include "ui/screens/general_info_screen.h"
#include "ui/screens/highlights_screen.h"
#include "ui/screens/home_screen.h"
#include "ui/screens/inbox_screen.h"
#include "ui/screens/line_up_screen.h"
#include "ui/screens/message_screen.h"
#include "ui/screens/options_screen.h"
#include "ui/screens/other_wrestlers_screen.h"
#include "ui/screens/pack_chooser_screen.h"
#include "ui/screens/profile_screen.h"
#include "ui/screens/results_history_screen.h"
#include "ui/screens/roster_screen.h"
#include "ui/screens/show_intro_screen.h"
#include "ui/screens/start_screen.h"
#include "ui/screens/trainee_screen.h"
#include "ui/screens/venue_screen.h"
#include "ui/screens/weekly_shows_screen.h"
#include "ui/screens/wrestler_info_screen.h"

namespace tb {

// Creates each screen once and hands it to the manager, which adds it as a page of the stack.
// Register replaces any page already held under the same id, so a placeholder made earlier for one
// of these ids gives way to the real screen. Nothing here decides which screen the player sees
// first.
void RegisterScreens(ScreenManager& screens, AppContext& ctx) {
  // Home is the first widget added to the stack, so the stack makes it current and Register gives
  // it the style sheet at once; the pages after it take the sheet only when they are shown.
  screens.Register(new HomeScreen(ctx, screens));
  screens.Register(new ChampionsScreen(ctx, screens));
  screens.Register(new FeudsScreen(ctx, screens));
  screens.Register(new EditChampionshipScreen(ctx, screens));
  screens.Register(new GeneralInfoScreen(ctx, screens));
  // Registering does not show a page: the start screen appears only when MainWindow passes its id
  // to ShowScreen after this function returns.
  screens.Register(new StartScreen(ctx, screens));
  screens.Register(new PackChooserScreen(ctx, screens));
  screens.Register(new ChoosePromotionScreen(ctx, screens));
  screens.Register(new MessageScreen(ctx, screens));
  screens.Register(new VenueScreen(ctx, screens));
  // Kept in a pointer because the booking screen is wired only at the end, once the other screens
  // exist.
  auto* booking = new BookingScreen(ctx, screens);
  screens.Register(booking);
  screens.Register(new OptionsScreen(ctx, screens));
  screens.Register(new BattleRoyalScreen(ctx, screens));
  screens.Register(new ShowIntroScreen(ctx, screens));
  screens.Register(new LineUpScreen(ctx, screens));
  screens.Register(new HighlightsScreen(ctx, screens));
  screens.Register(new ResultsHistoryScreen(ctx, screens));
  screens.Register(new ChangeHistoryScreen(ctx, screens));
  auto* roster = new RosterScreen(ctx, screens);
  screens.Register(roster);
  screens.Register(new ProfileScreen(ctx, screens));
  screens.Register(new ContractScreen(ctx, screens));
  screens.Register(new TraineeScreen(ctx, screens));
  screens.Register(new InboxScreen(ctx, screens));
  screens.Register(new ContractOfferScreen(ctx, screens));
  screens.Register(new WeeklyShowsScreen(ctx, screens));
  screens.Register(new OtherWrestlersScreen(ctx, screens));
  screens.Register(new WrestlerInfoScreen(ctx, screens));
  screens.Register(new BookingDateScreen(ctx, screens));
  screens.Register(new BrandsScreen(ctx, screens));
  screens.Register(new FeedbackScreen(ctx, screens));
  screens.Register(new BigShowsScreen(ctx, screens));
  // Runs after every Register call, so each screen exists by the time the booking screen is wired
  // to the others.
  WireBookingScreen(*booking, ctx, screens);
}

}  // namespace tb
