#include "world/general_info_model.h"

#include <gtest/gtest.h>

#include "support/fakes.h"
#include "home/home_fixture.h"
#include "home/logo_chooser_panel_model.h"

namespace tb {
namespace {

using test::HomeGame;
using test::OwnBase;

TEST(GeneralInfo, RowsWithoutAndWithTheBrandSplit) {
  Game g = HomeGame();
  const std::size_t b = OwnBase(g);
  g.promotions[b + prom::Region] = "Zenthar";
  g.promotions[b + prom::Brand1PowerFigure1] = "Ana";
  g.promotions[b + prom::Brand1PowerFigure1Title] = "General Manager";
  g.promotions[b + prom::Brand1PowerFigure2Title] = "Commissioner";  // no name: "None"
  g.promotions[b + prom::TalkShow1Segment] = "The Lounge";
  g.promotions[b + prom::TalkShow1Host] = "Bo";
  g.promotions[b + prom::TalkShow1Show] = "Zenith Live";
  g.promotions[b + prom::TalkShow2Segment] = "NA";
  g.maindata[md::TrainingCampName] = "-";
  g.maindata[md::TrainingCampLevel] = "2";

  GeneralInfo info = showgeneralinfo(g);
  EXPECT_EQ(g.maindata[md::TrainingCampName], "Training Camp");
  EXPECT_EQ(info.rows[0].value, "ZCW Wrestling (ZCW)");
  EXPECT_EQ(info.rows[1].value, "Level 3 - Large Independent");
  EXPECT_EQ(info.rows[2].value, "Zenthar");
  EXPECT_EQ(info.rows[3].value, "73%");
  EXPECT_EQ(info.rows[4].value, "Ana - General Manager");
  EXPECT_EQ(info.rows[5].value, "None");
  EXPECT_EQ(info.rows[7].value, "Hosted by Bo on Zenith Live");
  EXPECT_FALSE(info.rows[8].shown);
  EXPECT_TRUE(info.rows[14].shown);
  EXPECT_EQ(info.rows[14].top, 5620);
  EXPECT_EQ(info.rows[15].value, "Level 2 - $5,000 per week");
  EXPECT_EQ(info.edits, (std::array<bool, 10>{true, true, true, false, false, false, false, false, true, true}));

  g.promotions[b + prom::RosterSplit] = "Yes";
  g.promotions[b + prom::Brand2Name] = "Blue";
  g.promotions[b + prom::Level] = "1";
  info = showgeneralinfo(g);
  EXPECT_EQ(info.rows[9].value, "Blue");
  EXPECT_EQ(info.rows[12].value, "None");
  EXPECT_EQ(info.rows[13].value, "N/A");
  EXPECT_EQ(info.rows[14].top, 8620);
  EXPECT_EQ(info.rows[14].value, "- Locked -");
  EXPECT_EQ(info.rows[15].value, "Level 2 - $1,000 per week");
  for (const auto& r : info.rows) EXPECT_TRUE(r.shown);
}

TEST(GeneralInfo, TheOpenersModeChoosesTheViewAndTheWayBack) {
  struct Case {
    const char* requested;
    InfoView view;
    InfoReturn back;
    const char* caption;
    int firstTeamRow;
  };
  const Case cases[] = {
      {"", InfoView::Information, InfoReturn::Home, "HOME", 2},
      {"Information", InfoView::Information, InfoReturn::Home, "HOME", 2},
      {"Records", InfoView::Records, InfoReturn::Home, "HOME", 2},
      {"Rankings", InfoView::Rankings, InfoReturn::Home, "HOME", 2},
      {"Teams", InfoView::Teams, InfoReturn::Home, "HOME", 2},
      {"BookingTeams", InfoView::Teams, InfoReturn::Booking, "Back To Booking", 1},
      {"ProfileTeams", InfoView::Teams, InfoReturn::Profile, "Back To Profile", 2},
      {"Booking", InfoView::Information, InfoReturn::Home, "HOME", 2},
  };
  for (const Case& c : cases) {
    const GeneralInfoMode m = GeneralInfoModeOf(c.requested);
    EXPECT_EQ(m.view, c.view) << c.requested;
    EXPECT_EQ(m.back, c.back) << c.requested;
    EXPECT_EQ(InfoReturnCaption(m.back), c.caption) << c.requested;
    EXPECT_EQ(FirstTeamRow(m.back), c.firstTeamRow) << c.requested;
  }
}

TEST(GeneralInfo, TeamsList) {
  Game g = HomeGame();
  auto add = [&](const char* name, const char* promotion, const char* team, const char* stable) {
    g.roster.Append({name});
    g.roster.promotion.back() = promotion;
    g.roster.tagteam.back() = team;
    g.roster.stable.back() = stable;
  };
  EXPECT_EQ(TeamListEntries(g, false, InfoReturn::Home), (std::vector<std::string>{"- Choose an Option -", "- Create New -"}));
  add("Ana", "ZCW", "Iron Pair", "Night Crew");
  add("Bo", "ZCW", "Iron Pair", "Night Crew");
  add("Cy", "ZCW", "no", "Night Crew");
  add("Di", "ZCW", "Dust", "Pair Club");
  add("Ed", "ZCW", "Dust", "Pair Club");
  add("Fy", "RIV", "Far Team", "no");
  EXPECT_EQ(TeamListEntries(g, false, InfoReturn::Home),
            (std::vector<std::string>{"- Choose an Option -", "- Create New -", "Dust", "Iron Pair"}));
  EXPECT_EQ(TeamListEntries(g, true, InfoReturn::Booking), (std::vector<std::string>{"- Choose an Option -", "Night Crew"}));
  EXPECT_EQ(TeamMembers(g, false, "Iron Pair"), (std::vector<std::string>{"Ana", "Bo"}));
}

TEST(LogoChooser, ListsPicturesSelectsTheCurrentLogoAndConfirms) {
  test::ScratchFolder scratch;
  Game g = HomeGame();
  test::FakePrompter prompter;
  EXPECT_FALSE(OpenLogoChooser(g, scratch.folder(), prompter));
  ASSERT_EQ(prompter.Messages().size(), 1u);
  EXPECT_EQ(prompter.Messages()[0], "The Images location '" + scratch.path().string() +
                                        "/Data Packs\\Sample\\Images\\' cannot be found.\r\n\r\nIt is recommended that "
                                        "you have the Data Pack which is linked to this saved game within your Data "
                                        "Packs folder.");

  scratch.WriteList("Data Packs/Sample/Images/Screens/inner.jpg", {"x"});
  auto empty = OpenLogoChooser(g, scratch.folder(), prompter);
  ASSERT_TRUE(empty);
  EXPECT_TRUE(empty->files.empty());
  EXPECT_EQ(empty->selected, -1);
  EXPECT_FALSE(ConfirmLogo(g, "", prompter));
  EXPECT_EQ(prompter.Messages().back(), "No logo selected!");

  for (const char* f : {"b.jpg", "A.gif", "c.bmp", "notes.txt"}) scratch.WriteList(std::string("Data Packs/Sample/Images/") + f, {"x"});
  const std::size_t b = OwnBase(g);
  const std::pair<const char*, int> cases[] = {{"NA", 0}, {"c.bmp", 2}, {"B.jpg", 0}};
  for (auto [logo, selected] : cases) {
    g.promotions[b + prom::LogoFile] = logo;
    auto c = OpenLogoChooser(g, scratch.folder(), prompter);
    ASSERT_TRUE(c);
    EXPECT_EQ(c->files, (std::vector<std::string>{"A.gif", "b.jpg", "c.bmp"}));
    EXPECT_EQ(c->selected, selected) << logo;
  }
  EXPECT_TRUE(ConfirmLogo(g, "b.jpg", prompter));
  EXPECT_EQ(g.promotions[b + prom::LogoFile], "b.jpg");
  EXPECT_EQ(g.maindata[md::UnsavedChanges], "1");
}

}  // namespace
}  // namespace tb
