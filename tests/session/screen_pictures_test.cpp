/*
 * Tests how picture names stored in the game-state list are resolved to files in the pack's
 * Images\Screens folder, with each background falling back to the other, and the table that gives
 * each form its background and heading label. The fixture builds a full-length list naming an
 * images folder with backslashes and three picture names. Put creates files under Screens, so each
 * test decides which pictures exist before calling Choose.
 */
#include <gtest/gtest.h>

#include "data/maindata.h"
#include "session/screen_pictures.h"
#include "support/fakes.h"

namespace tb {
namespace {

struct PicturesFixture : ::testing::Test {
  test::ScratchFolder scratch;
  // Full length, so Set can write at any of the indexes used.
  List maindata = List(md::kCurrentLength);

  void SetUp() override {
    // Stored with Windows separators and a trailing backslash, yet resolved under the scratch game
    // folder, as the Screens path shows.
    Set(maindata, md::ImagesFolder, "Data Packs\\Pack\\Images\\");
    Set(maindata, md::HeaderImage, "header_standard.jpg");
    Set(maindata, md::BackgroundImage1, "bg_normal1.jpg");
    Set(maindata, md::BackgroundImage2, "bg_normal2.jpg");
  }
  fs::path Screens() const { return scratch.path() / "Data Packs" / "Pack" / "Images" / "Screens"; }
  // Only the file's existence matters; its content is a placeholder.
  void Put(const std::string& name) const { scratch.WriteList(Screens() / name, {"x"}); }
  ScreenPictures Choose() const { return ChooseScreenPictures(maindata, scratch.folder()); }
};

TEST_F(PicturesFixture, BackgroundsFallBackToEachOther) {
  struct Case { bool one, two; const char* want1; const char* want2; };
  // A missing background takes the other one's file; with both missing, neither is set.
  const Case cases[] = {
      {true, true, "bg_normal1.jpg", "bg_normal2.jpg"},
      {true, false, "bg_normal1.jpg", "bg_normal1.jpg"},
      {false, true, "bg_normal2.jpg", "bg_normal2.jpg"},
      {false, false, nullptr, nullptr},
  };
  for (const Case& c : cases) {
    // The folder is emptied before each case so files from the previous case cannot count.
    fs::remove_all(Screens());
    fs::create_directories(Screens());
    if (c.one) Put("bg_normal1.jpg");
    if (c.two) Put("bg_normal2.jpg");
    ScreenPictures p = Choose();
    SCOPED_TRACE(testing::Message() << c.one << c.two);
    ASSERT_EQ(p.background1.has_value(), c.want1 != nullptr);
    ASSERT_EQ(p.background2.has_value(), c.want2 != nullptr);
    if (c.want1) { EXPECT_EQ(p.background1->filename(), c.want1); }
    if (c.want2) { EXPECT_EQ(p.background2->filename(), c.want2); }
  }
}

TEST_F(PicturesFixture, EmptyNamesCountAsMissing) {
  Put("bg_normal1.jpg");
  Put("bg_normal2.jpg");
  // An empty name is treated like a missing file, so background2 takes background1's file.
  Set(maindata, md::BackgroundImage2, "");
  EXPECT_EQ(Choose().background2->filename(), "bg_normal1.jpg");
  Set(maindata, md::BackgroundImage1, "");
  EXPECT_FALSE(Choose().background1.has_value());
}

TEST_F(PicturesFixture, HeadingIsPresentOnlyWhenItsFileIs) {
  EXPECT_FALSE(Choose().heading.has_value());
  Put("header_standard.jpg");
  EXPECT_EQ(Choose().heading, Screens() / "header_standard.jpg");
  Set(maindata, md::HeaderImage, "");
  EXPECT_FALSE(Choose().heading.has_value());
  // The same name is looked up in whichever pack the images folder names.
  Set(maindata, md::HeaderImage, "header_standard.jpg");
  // The heading's folder comes from the stored images folder, and "Images\" contains no Screens
  // files.
  Set(maindata, md::ImagesFolder, "Images\\");
  EXPECT_FALSE(Choose().heading.has_value());
}

TEST_F(PicturesFixture, StoredNamesNeverLeaveThePictureFolder) {
  scratch.WriteList("secret.jpg", {"x"});
  scratch.WriteList("Data Packs/Pack/Images/bg_up.jpg", {"x"});
  // These names climb out of the folder, are absolute, are a bare parent reference or contain a
  // subfolder; all are refused even where a file exists at the target.
  for (const char* name : {"..\\..\\..\\..\\secret.jpg", "../bg_up.jpg", "/etc/passwd", "..", "Screens\\x.jpg"}) {
    Set(maindata, md::BackgroundImage1, name);
    EXPECT_FALSE(ScreenPicturePath(maindata, scratch.folder(), name).has_value()) << name;
  }
  // An images folder that climbs above the game folder is refused, so the file Put makes in the
  // pack is not found either.
  Set(maindata, md::ImagesFolder, "..\\..\\");
  Put("bg_normal1.jpg");
  EXPECT_FALSE(Choose().background1.has_value());
}

TEST_F(PicturesFixture, AnUnusableFileTakesTheFallback) {
  Put("bg_normal1.jpg");
  Put("bg_normal2.jpg");
  // The third argument decides whether a found file is usable; rejecting bg_normal2.jpg makes
  // background2 fall back as if the file were missing.
  auto notTwo = [](const fs::path& p) { return p.filename() != "bg_normal2.jpg"; };
  ScreenPictures p = ChooseScreenPictures(maindata, scratch.folder(), notTwo);
  EXPECT_EQ(p.background2->filename(), "bg_normal1.jpg");
}

TEST(ScreenPictureTable, SharesTheScreensOutAsDesigned) {
  int one = 0, two = 0, headings = 0;
  for (const auto& s : ScreenPictureTable()) {
    if (s.screen == "Form32") continue;  // the change history, added to the designed thirty
    (s.background == 1 ? one : two)++;
    if (!s.headingLabel.empty()) ++headings;
  }
  // Leaving out Form32, the thirty screens split evenly between the two backgrounds, and 27 of
  // them have a heading label.
  EXPECT_EQ(one, 15);
  EXPECT_EQ(two, 15);
  EXPECT_EQ(headings, 27);
  EXPECT_EQ(FindScreenPictures("Form23")->background, 1);  // like Form22, not alternating
  EXPECT_EQ(FindScreenPictures("Form3")->background, 2);   // like Form31
  EXPECT_EQ(FindScreenPictures("Form32")->background, 1);
  EXPECT_EQ(FindScreenPictures("Form32")->headingLabel, "Label1");
  EXPECT_EQ(FindScreenPictures("Form30"), nullptr);        // never shown, never given a picture
  // Form2 stretches its heading picture; Form4 does not.
  EXPECT_TRUE(FindScreenPictures("Form2")->stretchHeading);
  EXPECT_FALSE(FindScreenPictures("Form4")->stretchHeading);
}

}  // namespace
}  // namespace tb
