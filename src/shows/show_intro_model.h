#pragma once
// The show intro screen: what "Confirm Show" leaves on it as its last step (the show's name,
// date, venue, attendance and paragraph, the show's picture when it has one, and the layout for
// either case).
#include <filesystem>
#include <string>

#include "data/ports.h"

namespace tb {

struct Game;

struct ShowIntroModel {
  std::string nameofshow, dateofshow, livefrom, attendence, introtext, helpText;
  bool picture = false;               // Image1 and Shape1 shown
  std::filesystem::path picturePath;  // the show's picture under the game folder
  // Tops in twips (the line's Y1 and Y2 alike); without a picture everything sits 1100 higher.
  int nameTop = 0, dateTop = 0, liveTop = 0, headingTop = 0, attendenceTop = 0, introTop = 0, lineY = 0;

  // The layout with or without the picture (a picture that cannot be read falls back to without).
  void Layout(bool withPicture);
};

// Fills the model from the played show.
ShowIntroModel SetupShowIntroScreen(const Game& g, const GameFolder& folder);

}  // namespace tb
