/*
 * Fills the intro screen's model from the show context and run state. The show's picture is looked
 * up in the images folder named in maindata. Layout moves every caption up when no picture is
 * shown.
 */
#include "shows/show_intro_model.h"

#include "data/game.h"
#include "data/listfile.h"
#include "data/maindata.h"

namespace tb {

void ShowIntroModel::Layout(bool withPicture) {
  picture = withPicture;
  // For example, nameTop is 3360 with a picture and 2260 without.
  const int up = withPicture ? 0 : 1100;
  nameTop = 3360 - up;
  dateTop = 5060 - up;
  liveTop = 5570 - up;
  headingTop = 6500 - up;
  attendenceTop = 6870 - up;
  introTop = 7680 - up;
  lineY = 5550 - up;
}

ShowIntroModel SetupShowIntroScreen(const Game& g, const GameFolder& folder) {
  const ShowContext& s = g.show;
  ShowIntroModel m;
  m.nameofshow = s.nextshowname;
  m.dateofshow = s.dateofshow;
  m.livefrom = s.livefrom;
  m.attendence = g.run.introAttendance;
  m.introtext = g.run.introtext;
  // The picture is looked for under the game folder only.
  bool shown = false;
  const std::string& image = s.imageforshow;
  // The default images are never shown, and the path must both resolve and name an existing file.
  if (!image.empty() && image != "default.jpg" && image != "default2.jpg")
    if (const auto path = folder.Resolve(At(g.maindata, md::ImagesFolder) + image); path && IsFile(*path)) {
      m.picturePath = *path;
      shown = true;
    }
  m.Layout(shown);
  // The button reads "See Highlights".
  m.helpText = "Click See Highlights to read text highlights of what happened on your show, match by match.\r\n\r\n"
               "Click Straight To Results to skip the highlights and just see the winners and ratings.";
  return m;
}

}  // namespace tb
