#include <gtest/gtest.h>

#include "session/recap.h"
#include "support/fakes.h"

namespace tb {
namespace {

struct RecapPack {
  test::ScratchFolder dir;
  void Picture(const std::string& name) { dir.WriteList("Data Packs/Test/Images/Recap/" + name, {"x"}); }
  void Recap(const std::vector<std::string>& lines) { dir.WriteList("Data Packs/Test/AAA.recap", lines); }
};

TEST(Recap, LoadsWholeSlidesOnlyWhenEveryPictureExists) {
  RecapPack f;
  f.Picture("a.jpg");
  f.Picture("b.jpg");
  const std::string note =
      "You will need the latest version of Turnbrawl to benefit from all the additional features of this pack";
  f.Recap({"a.jpg", "top", note, "a.jpg", "Top", "-", "b.jpg", "bottom", note, "b.jpg"});
  auto slides = LoadRecap(f.dir.folder(), "Test", "AAA.fed");
  ASSERT_TRUE(slides);
  ASSERT_EQ(slides->size(), 3u);  // the incomplete fourth slide is dropped
  EXPECT_TRUE((*slides)[0].top);
  EXPECT_EQ((*slides)[0].text,
            "Good News! You have the latest version of Turnbrawl, so will enjoy all of the additional features of "
            "this Data Pack.");
  EXPECT_FALSE((*slides)[1].top);  // only "top" in lower case
  EXPECT_EQ((*slides)[1].text, "");
  EXPECT_EQ((*slides)[2].text, note);  // the note is replaced on the first slide only

  RecapPlayer player(*slides);
  EXPECT_EQ(player.Counter(), "1 / 3");
  EXPECT_TRUE(player.Next());
  EXPECT_FALSE(player.PictureChanged());
  EXPECT_TRUE(player.Next());
  EXPECT_TRUE(player.PictureChanged());
  EXPECT_EQ(player.Counter(), "3 / 3");
  EXPECT_FALSE(player.Next());
  EXPECT_TRUE(player.Finished());

  // A missing picture on the last slide, an empty picture entry, an empty file, no file.
  for (const std::vector<std::string>& lines :
       {std::vector<std::string>{"a.jpg", "top", "x", "gone.jpg", "top", "y"},
        std::vector<std::string>{"", "top", "x"}, std::vector<std::string>{}}) {
    f.Recap(lines);
    EXPECT_FALSE(LoadRecap(f.dir.folder(), "Test", "AAA.fed"));
  }
  EXPECT_FALSE(LoadRecap(f.dir.folder(), "Test", "BBB.fed"));
  EXPECT_FALSE(LoadRecap(f.dir.folder(), "..", "AAA.fed"));
}

}  // namespace
}  // namespace tb
