// Every screen of the game, one line each. A screen not listed here opens as an empty page
// with a "HOME" button.
#include "ui/app/screen_manager.h"

namespace tb {

void RegisterScreens(ScreenManager& screens, AppContext& ctx) {
  (void)screens;
  (void)ctx;
}

}  // namespace tb
