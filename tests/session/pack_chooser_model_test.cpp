// The data pack chooser: summaries of packs of every generation and the full check before use.
#include <gtest/gtest.h>

#include "data/listfile.h"
#include "data/maindata.h"
#include "session/pack_chooser_model.h"
#include "support/fakes.h"
#include "support/not_plain.h"

namespace tb {
namespace {

struct Packs {
  test::ScratchFolder s;
  GameFolder f = s.folder();
  test::FakePrompter p;

  // A pack with maindata of `mainLines`, `wrestlerLines` roster lines and promotion files of
  // `fedLines` each.
  void Make(const std::string& name, std::size_t mainLines, std::size_t wrestlerLines, std::size_t fedLines = 164,
            int feds = 2, const std::string& day = "21") {
    const fs::path dir = fs::path("Data Packs") / name;
    List main(mainLines, "x");
    if (mainLines > md::DateYear) {
      main[md::DateDay] = day;
      main[md::DateMonth] = "January";
      main[md::DateYear] = "2023";
    }
    if (mainLines > md::DataPackPicture) main[md::DataPackAuthor] = "Mo";
    s.WriteList(dir / "maindata.tb1", main);
    s.WriteList(dir / "wrestlers.tb1", List(wrestlerLines, "w"));
    s.WriteList(dir / "scenario.txt", {name, "A fictional circuit.", ""});
    for (int i = 0; i < feds; ++i) s.WriteList(dir / ("F" + std::to_string(i) + ".fed"), List(fedLines, "f"));
  }
};

TEST(PackChooser, SummaryLinesOfAUsablePack) {
  Packs w;
  w.Make("Pack", 447, 64);
  PackChooser c;
  c.Refresh(w.f, "");
  ASSERT_EQ(c.Packs(), std::vector<std::string>{"Pack"});
  EXPECT_EQ(c.NameText(), "Pack");
  EXPECT_EQ(c.AuthorText(), "By Mo");
  EXPECT_EQ(c.DescText(), "A fictional circuit.\n\n- Game starts: 21st January 2023\n- 02 wrestlers\n- 2 promotions");
  EXPECT_TRUE(c.Usable());
}

TEST(PackChooser, LayoutFollowsTheGameStateGeneration) {
  Packs w;
  w.Make("Old", 252, 62);     // 1.3 pack: 31 lines a wrestler
  w.Make("Odd", 447, 150);    // neither stride
  w.Make("Mixed", 447, 62);   // 31-line roster with a current list: not a roster of this pack's layout
  w.Make("Both", 447, 992);   // divides by 31 and 32: the current layout reads 31 wrestlers
  PackChooser c;
  c.Refresh(w.f, "Old");
  EXPECT_EQ(c.NameText(), "Old (1.3 Scenario)");
  EXPECT_TRUE(c.Usable());
  const auto select = [&](const std::string& n) {
    const auto& p = c.Packs();
    c.Select(w.f, static_cast<std::size_t>(std::find(p.begin(), p.end(), n) - p.begin()));
  };
  select("Odd");
  EXPECT_EQ(c.DescText(), "A fictional circuit.\n\n- Game starts: 21st January 2023\n- 2 promotions");
  EXPECT_FALSE(c.Usable());
  select("Mixed");
  EXPECT_FALSE(c.Usable());
  select("Both");
  EXPECT_NE(c.DescText().find("- 31 wrestlers"), std::string::npos);
  EXPECT_EQ(c.NameText(), "Both");
}

TEST(PackChooser, ProblemPacksShowOnlyTheProblemAndAreRefusedWithoutChange) {
  Packs w;
  w.Make("Blank", 447, 64, 164, 2, "");
  w.Make("Short", 447, 64, 150);  // a promotion file cut short
  w.Make("NoFeds", 447, 64, 164, 0);
  Game g;
  g.scenario = "Before";
  g.maindata = {"kept"};
  PackChooser c;
  c.Refresh(w.f, "");
  for (std::size_t i = 0; i < c.Packs().size(); ++i) {
    c.Select(w.f, i);
    if (c.Packs()[i] != "Short") {
      EXPECT_EQ(c.DescText(), kPackProblem) << c.Packs()[i];
      EXPECT_EQ(c.AuthorText(), "By Mo");
    }
    EXPECT_FALSE(c.Use(g, w.f, w.p)) << c.Packs()[i];
  }
  EXPECT_EQ(w.p.Messages(), std::vector<std::string>(3, kPackUnusableMessage));
  EXPECT_EQ(g.scenario, "Before");
  EXPECT_EQ(g.maindata, List{"kept"});
  EXPECT_FALSE(fs::exists(w.s.path() / "Data" / "lastdatapack.tb1"));
}

// A game-state file over the size bound is not read, however well its first lines read (the rest
// is sparse: nothing is written): the pack shows its problem at once, is refused, and the chooser
// goes on with the next pack.
TEST(PackChooser, APackFileOverTheSizeBoundShowsTheProblemAtOnce) {
  Packs w;
  w.Make("Huge", 447, 64);
  w.Make("Pack", 447, 64);
  const fs::path huge = w.s.path() / "Data Packs" / "Huge" / "maindata.tb1";
  List main;
  ASSERT_TRUE(ReadListFile(huge, main));
  test::WriteListOverTheSizeBound(huge, main);
  PackChooser c;
  Game g;
  const auto refused = test::WithinDeadline([&] {
    c.Refresh(w.f, "Huge");
    return c.Use(g, w.f, w.p);
  });
  EXPECT_FALSE(refused);
  EXPECT_EQ(c.DescText(), kPackProblem);
  EXPECT_EQ(w.p.Messages(), std::vector<std::string>{kPackUnusableMessage});
  c.Select(w.f, 1);
  EXPECT_TRUE(c.Usable());
  EXPECT_TRUE(c.Use(g, w.f, w.p));
  EXPECT_EQ(g.scenario, "Pack");
}

// A pack file of more entries than the bound (damaged: a file of line ends) is the pack's problem,
// whether its roster of whole records, one past the bound, or its game-state list; the chooser
// goes on with the next pack.
TEST(PackChooser, APackFileOfMoreEntriesThanTheBoundIsAProblem) {
  for (const char* file : {"wrestlers.tb1", "maindata.tb1"}) {
    SCOPED_TRACE(file);
    Packs w;
    w.Make("Huge", 447, 64);
    w.Make("Pack", 447, 64);
    const fs::path f = w.s.path() / "Data Packs" / "Huge" / file;
    if (f.filename() == "wrestlers.tb1")
      ASSERT_TRUE(WriteWholeFile(f, std::string((kMostListEntries / 32 + 1) * 32, '\n')));
    else
      test::OneEntryOverTheBound(f);
    PackChooser c;
    Game g;
    c.Refresh(w.f, "Huge");
    EXPECT_EQ(c.DescText(), kPackProblem);
    EXPECT_FALSE(c.Use(g, w.f, w.p));
    EXPECT_EQ(w.p.Messages(), std::vector<std::string>{kPackUnusableMessage});
    c.Select(w.f, 1);
    EXPECT_TRUE(c.Use(g, w.f, w.p));
    EXPECT_EQ(g.scenario, "Pack");
  }
}

TEST(PackChooser, UseTakesThePackIntoUse) {
  Packs w;
  w.Make("Pack", 417, 64);
  w.s.WriteList("Data Packs/Pack/venues.txt", {"v"});
  w.s.WriteList("Data Packs/Pack/loose.jpg", {"x"});
  Game g;
  PackChooser c;
  c.Refresh(w.f, "");
  ASSERT_TRUE(c.Use(g, w.f, w.p));
  EXPECT_EQ(g.scenario, "Pack");
  EXPECT_EQ(g.maindata.size(), md::kCurrentLength);
  EXPECT_EQ(At(g.maindata, md::ImagesFolder), "Data Packs\\Pack\\Images\\");
  EXPECT_EQ(At(g.maindata, md::VenuesFile), "Data Packs\\Pack\\venues.txt");
  EXPECT_TRUE(fs::exists(w.s.path() / "Data Packs/Pack/Images/loose.jpg"));
  EXPECT_FALSE(fs::exists(w.s.path() / "Data Packs/Pack/loose.jpg"));
  EXPECT_TRUE(fs::is_directory(w.s.path() / "Data Packs/Pack/Images/Recap"));
  EXPECT_EQ(ReadLine(w.s.path() / "Data" / "lastdatapack.tb1", 1), "Pack");
  EXPECT_EQ(c.TitlePackLine(), "'Pack' by Mo");
}

TEST(PackChooser, NoPacksAndRefreshKeepsThePackInUse) {
  Packs w;
  PackChooser c;
  c.Refresh(w.f, "");
  EXPECT_EQ(c.NameText(), "No Data Packs Found");
  EXPECT_FALSE(c.UseEnabled());
  w.Make("A", 447, 64);
  w.Make("B", 447, 64);
  c.Refresh(w.f, "B");
  EXPECT_EQ(c.Selected(), 1u);
  c.Refresh(w.f, "Gone");
  EXPECT_EQ(c.Selected(), 0u);
}

}  // namespace
}  // namespace tb
