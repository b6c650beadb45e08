// The screen tests run inside the program's own application object (offscreen, set by CTest).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "ui/app/game_application.h"

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  // The offscreen screen is 800 x 600 unless told otherwise, smaller than the game's window: a
  // choice list opening past its edge was pushed aside or cut short. A screen that holds the
  // window places the lists as a player's does.
  std::filesystem::path screen;
  if (qgetenv("QT_QPA_PLATFORM") == "offscreen") {
    screen = std::filesystem::temp_directory_path() / ("tb_ui_screen_" + std::to_string(getpid()) + ".json");
    std::ofstream(screen) << "{\"screens\": [{\"name\": \"Player\", \"x\": 0, \"y\": 0, \"width\": 1920, "
                             "\"height\": 1080, \"logicalDpi\": 96, \"logicalBaseDpi\": 96, \"dpr\": 1}]}";
    qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + screen.string()).c_str());
  }
  int result = 0;
  {
    tb::GameApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    result = RUN_ALL_TESTS();
  }
  std::error_code ec;
  if (!screen.empty()) std::filesystem::remove(screen, ec);
  return result;
}
