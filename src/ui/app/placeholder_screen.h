#pragma once
// An empty page with a way back, standing in for a screen that is not built yet.
#include <functional>

#include "ui/app/screen.h"

namespace tb {

class PlaceholderScreen : public Screen {
  Q_OBJECT
 public:
  PlaceholderScreen(AppContext& ctx, ScreenManager& screens, const QString& id);
  // With a way back of its own: the button's objectName and caption, and what it does.
  PlaceholderScreen(AppContext& ctx, ScreenManager& screens, const QString& id, const QString& backName,
                    const QString& backCaption, std::function<void()> back);
};

}  // namespace tb
