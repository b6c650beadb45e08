#pragma once
// An empty page with a way back, standing in for a screen that is not built yet.
#include "ui/app/screen.h"

namespace tb {

class PlaceholderScreen : public Screen {
  Q_OBJECT
 public:
  PlaceholderScreen(AppContext& ctx, ScreenManager& screens, const QString& id);
};

}  // namespace tb
