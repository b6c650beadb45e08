/*
 * Tests how FindProfilePic picks a worker's picture file from a scratch game folder's
 * Images\People directory. PicWorld gives each case a fresh Game with the images folder and the
 * automatic-picture option set, writes placeholder files, adds roster workers with their own
 * picture entry and calls the finder with the game and the folder. The cases cover the order of
 * the name-based search passes, a worker's own entry winning over the search, the option switching
 * the search off, and when the People folder gets created.
 */
#include "people/profile_pic.h"

#include <gtest/gtest.h>

#include <fstream>

#include "data/game.h"
#include "data/maindata.h"
#include "support/fakes.h"

namespace tb {
namespace {

namespace fs = std::filesystem;

// Each case builds its own PicWorld, so one case never sees another case's files or roster rows.
struct PicWorld {
  test::ScratchFolder dir;
  Game g;
  PicWorld() {
    // Every maindata slot starts empty, so only the two settings below are set, and the indexed
    // writes stay within the kCurrentLength slots.
    g.maindata.assign(md::kCurrentLength, "");
    g.maindata[md::ImagesFolder] = "Images\\";
    g.maindata[md::AutoProfilePicture] = "On";
    // The People folder exists from the start; the folder test removes Images to check when the
    // finder creates it.
    fs::create_directories(dir.path() / "Images" / "People");
  }
  void Files(std::initializer_list<const char*> names) const {
    // Each file gets one byte, so it exists as an ordinary file; the tests only look at which name
    // is chosen.
    for (const char* n : names) std::ofstream(dir.path() / "Images" / "People" / n) << "x";
  }
  void Worker(const std::string& name, const std::string& pic) {
    g.roster.Append({name});
    // Append adds the row with just the name, and the new last row's ProfilePic is then set to the
    // entry under test.
    g.roster.ProfilePic.back() = pic;
  }
  std::string Find(std::string_view name) const { return FindProfilePic(g, dir.folder(), name); }
};

// The cases show the order. The name is matched without regard to case, with its full stop dropped
// and the words joined by underscores, then run together, then by spaces, then by hyphens. The
// first pass that matches anything wins. When .bmp, .gif and .jpg all match, the .jpg is expected.
// More text after a dot still matches, but a digit straight after the name or a .png file does
// not.
TEST(ProfilePic, SearchByNameTakesTheFirstPassThatMatchesAndItsLastFile) {
  struct Case { const char* name; std::vector<const char*> files; const char* want; };
  const Case cases[] = {
      {"Zed K. Morrow", {"zedkmorrow.jpg", "zed_k_morrow.bmp"}, "zed_k_morrow.bmp"},  // pass 1 before pass 2
      {"Zed K. Morrow", {"zed_k_morrow.bmp", "zed_k_morrow.gif", "zed_k_morrow.jpg"}, "zed_k_morrow.jpg"},
      {"Zed K. Morrow", {"ZED_K_MORROW.JPG"}, "ZED_K_MORROW.JPG"},
      {"Zed K. Morrow", {"zed_k_morrow.old.jpg"}, "zed_k_morrow.old.jpg"},
      {"Zed K. Morrow", {"zed_k_morrow2.jpg", "zed_k_morrow.png"}, ""},
      {"Zed K. Morrow", {"zedkmorrow.gif"}, "zedkmorrow.gif"},
      {"Zed K. Morrow", {"zed k morrow.bmp", "zed-k-morrow.jpg"}, "zed k morrow.bmp"},  // pass 3 before pass 4
      {"Zed K. Morrow", {"zed-k-morrow.jpg"}, "zed-k-morrow.jpg"},
      {"  Zed Morrow ", {"zed_morrow.jpg"}, "zed_morrow.jpg"},  // only pass 1 trims
      {"Ren\xE9" "e Vale", {"renee_vale.jpg"}, "renee_vale.jpg"},
      {"\xC9mile Dunn", {"emile_dunn.jpg"}, ""},                // the capital is not folded
      {"Agent #7", {"agent_x7.jpg", "agent_37.jpg"}, "agent_37.jpg"},  // "#" is any digit
      {"Owner Of Zcw", {"owner_of_zcw.gif"}, "owner_of_zcw.gif"},   // not on the roster
      {"Bad [Name", {"bad_[name.jpg"}, ""},                        // a malformed pattern finds nothing
  };
  // The failure message names the case by its worker and first file.
  for (const Case& c : cases) {
    PicWorld w;
    // Files are created one at a time, in the order the case lists them.
    for (const char* f : c.files) w.Files({f});
    EXPECT_EQ(w.Find(c.name), c.want) << c.name << " / " << c.files.front();
  }
}

TEST(ProfilePic, OwnEntryBeforeTheSearchAndTheOptionGatesTheSearch) {
  struct Case { const char* option; const char* own; const char* want; };
  const Case cases[] = {
      {"On", "mine.gif", "mine.gif"},            // the own entry wins, no search
      {"On", "gone.jpg", "zed_morrow.jpg"},      // a missing own file falls back to the search
      {"Off", "gone.jpg", ""},
      {"Off", "None", ""},                       // a file named after the worker is not looked for
      {"Off", "mine.gif", "mine.gif"},
      {"Off", "..\\People\\mine.gif", ""},       // an entry is a bare name, never a path
      {"On", "", "zed_morrow.jpg"},
  };
  for (const Case& c : cases) {
    PicWorld w;
    // Both files exist in every case, so the result shows the path taken: mine.gif means the own
    // entry was used, zed_morrow.jpg means the search ran.
    w.Files({"mine.gif", "zed_morrow.jpg"});
    // This overrides the "On" that PicWorld starts with.
    w.g.maindata[md::AutoProfilePicture] = c.option;
    w.Worker("Zed Morrow", c.own);
    EXPECT_EQ(w.Find("Zed Morrow"), c.want) << c.option << " " << c.own;
  }
}

TEST(ProfilePic, TheLastWorkerOfTheNameDecides) {
  PicWorld w;
  w.Files({"mine.gif"});
  w.g.maindata[md::AutoProfilePicture] = "Off";
  w.Worker("Zed Morrow", "mine.gif");
  // The later row with the same name holds "None" and the option is off, so the earlier row's
  // existing mine.gif is not returned.
  w.Worker("Zed Morrow", "None");
  EXPECT_EQ(w.Find("Zed Morrow"), "");
}

// With no Images folder the lookup finds nothing and creates neither Images nor People.
TEST(ProfilePic, FoldersAreMadeOnlyInsideAnExistingImagesFolder) {
  PicWorld w;
  fs::remove_all(w.dir.path() / "Images");
  EXPECT_EQ(w.Find("Zed Morrow"), "");
  EXPECT_FALSE(fs::exists(w.dir.path() / "Images"));

  // Once Images exists, a lookup creates People inside it even though it finds nothing.
  fs::create_directories(w.dir.path() / "Images");
  EXPECT_EQ(w.Find("Zed Morrow"), "");
  EXPECT_TRUE(fs::is_directory(w.dir.path() / "Images" / "People"));

  w.g.maindata[md::ImagesFolder] = "..\\Images\\";  // outside the game folder: nothing is touched
  EXPECT_EQ(w.Find("Zed Morrow"), "");
}

}  // namespace
}  // namespace tb
