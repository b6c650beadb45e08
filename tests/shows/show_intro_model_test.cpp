/*
 * Checks the layout that SetupShowIntroScreen builds for the show intro. The fixture fills main
 * data with the next show's name, venue and attendance, and writes two images into the pack's
 * images folder in a scratch folder. Open then sets the show image and builds the model. A usable
 * picture moves the name from 2260 down to 3360.
 */
#include "shows/show_intro_model.h"

#include <gtest/gtest.h>

#include "data/game.h"
#include "data/maindata.h"
#include "support/fakes.h"

namespace tb::test {
namespace {

struct IntroScreen : ::testing::Test {
  Game g;
  ScratchFolder dir;
  void SetUp() override {
    g.maindata.assign(md::kCurrentLength, "");
    g.maindata[md::ImagesFolder] = "Data Packs\\Pack\\Images\\";
    g.maindata[md::UnsavedChanges] = "0";
    g.maindata[md::FirstShowPending] = "Y";
    g.show.nextshowname = "Weekly Clash";
    g.show.livefrom = "The Hall, Rivertown";
    g.show.attendence = "4200";
    g.run.introAttendance = "4,200";
    dir.WriteList("Data Packs/Pack/Images/clash.jpg", {"x"});
    dir.WriteList("Data Packs/Pack/Images/default2.jpg", {"x"});
  }
  ShowIntroModel Open(const std::string& image) {
    g.show.imageforshow = image;
    return SetupShowIntroScreen(g, dir.folder());
  }
};

TEST_F(IntroScreen, LayoutWithAndWithoutPicture) {
  const ShowIntroModel with = Open("clash.jpg");
  EXPECT_TRUE(with.picture);
  EXPECT_EQ(with.nameTop, 3360);
  EXPECT_EQ(with.lineY, 5550);
  EXPECT_EQ(with.nameofshow, "Weekly Clash");
  // default2.jpg exists on disk, yet it is expected to give the layout without a picture, just as
  // a missing file, an empty name or a path that climbs out of the images folder do.
  for (const char* none : {"default2.jpg", "default.jpg", "missing.jpg", "", "..\\..\\clash.jpg"}) {
    const ShowIntroModel m = Open(none);
    EXPECT_FALSE(m.picture) << none;
    EXPECT_EQ(m.nameTop, 2260) << none;
    EXPECT_EQ(m.introTop, 6580) << none;
  }
  EXPECT_EQ(with.helpText.substr(0, 25), "Click See Highlights to r");
}

}  // namespace
}  // namespace tb::test
