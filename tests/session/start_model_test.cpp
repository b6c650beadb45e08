// The start screen's intro, menu checks and founding questions without a window.
#include <gtest/gtest.h>

#include "data/listfile.h"
#include "data/maindata.h"
#include "session/start_model.h"
#include "support/fakes.h"
#include "support/not_plain.h"

namespace tb {
namespace {

// Drives the intro one FadeTick at a time; each tick returns the delay in milliseconds before the
// next one, and 0 means no further tick is wanted.
TEST(StartScreenIntro, FadeFollowsItsTimingsAndEndsOnTheBlinkingPrompt) {
  StartScreenIntro intro(true);
  // The first fade step comes 1000 ms after construction, which is why elapsed starts at 1000.
  EXPECT_EQ(intro.FadeInterval(), 1000);
  EXPECT_FALSE(intro.Click());  // nothing to click during the fade
  // Interval after each step, and the grey of the disclaimer.
  const int intervals[] = {100, 100, 100, 100, 6000, 100, 100, 100, 100, 2000, 0};
  // The grey climbs over four steps, holds at full white through the 6000 ms pause, then falls
  // back to black over five steps.
  const int greys[] = {64, 128, 192, 224, 255, 224, 192, 128, 64, 0};
  int elapsed = 1000;
  // Eleven ticks: the first ten each set a grey, and the eleventh hides the disclaimer and returns
  // 0.
  for (int step = 1; step <= 11; ++step) {
    EXPECT_EQ(intro.FadeTick(), intervals[step - 1]) << step;
    if (step <= 10) { EXPECT_EQ(intro.MessageColour(), (Rgb{greys[step - 1], greys[step - 1], greys[step - 1]})); }
    // The check box shows only while the disclaimer is at or near full brightness, steps three to
    // five; from step six on it is hidden and the intro reports Busy.
    if (step >= 3 && step <= 5) { EXPECT_TRUE(intro.CheckBoxVisible()) << step; }
    if (step >= 6 && step <= 10) {
      EXPECT_FALSE(intro.CheckBoxVisible());
      EXPECT_TRUE(intro.Busy());
    }
    // The eleventh interval is 0 and adds nothing, so 1000 + 4×100 + 6000 + 4×100 + 2000 = 9800.
    if (step < 11) elapsed += intervals[step - 1];
  }
  EXPECT_EQ(elapsed, 9800);  // the end falls 9.8 s after start-up
  EXPECT_FALSE(intro.MessageVisible());
  EXPECT_TRUE(intro.PromptVisible());
  // The blink: orange -> white -> yellow -> orange.
  EXPECT_EQ(intro.PromptColour(), StartScreenIntro::kOrange);
  // Each BlinkTick moves the prompt one colour on; after orange the cycle returns to white, so
  // four ticks make a full loop plus one.
  const Rgb cycle[] = {StartScreenIntro::kWhite, StartScreenIntro::kYellow, StartScreenIntro::kOrange, StartScreenIntro::kWhite};
  for (const Rgb& c : cycle) {
    intro.BlinkTick();
    EXPECT_EQ(intro.PromptColour(), c);
  }
  // Click succeeds only once the prompt is visible, and only the first time.
  EXPECT_TRUE(intro.Click());
  EXPECT_FALSE(intro.Click());  // the menu opens once
}

// Built with false, the fade is skipped: the prompt shows at once and FadeTick has nothing to
// schedule.
TEST(StartScreenIntro, NoIntroShowsThePromptAtOnceAndTipsCycle) {
  StartScreenIntro intro(false);
  EXPECT_TRUE(intro.PromptVisible());
  EXPECT_EQ(intro.FadeTick(), 0);
  ASSERT_TRUE(intro.Click());
  // As traced here, four TipTicks reach the fourth tip and a fifth wraps back to the first.
  intro.StartTips("Welcome to\nTurnbrawl!");
  for (int i = 0; i < 4; ++i) intro.TipTick();
  EXPECT_EQ(intro.SideText(), StartScreenTips()[3]);
  intro.TipTick();
  EXPECT_EQ(intro.SideText(), StartScreenTips()[0]);
}

TEST(StartMenu, GreetingNameAndPackLine) {
  test::ScratchFolder s;
  const GameFolder f = s.folder();
  // Without a name file the greeting is the generic one and the suggested name is "Player 1".
  EXPECT_EQ(StartGreeting(f), "Welcome to\nTurnbrawl!");
  EXPECT_EQ(DefaultPlayerName(f), "Player 1");
  // Only the first word of the stored name is used, so "Ada Brawler" and "Ada" give the same
  // greeting.
  s.WriteList("Data/yourname.tb1", {"Ada Brawler"});
  EXPECT_EQ(StartGreeting(f), "Welcome back to Turnbrawl, Ada!");
  s.WriteList("Data/yourname.tb1", {"Ada"});
  EXPECT_EQ(StartGreeting(f), "Welcome back to Turnbrawl, Ada!");
  EXPECT_EQ(PackLine(f, ""), "No Data Pack Selected\nClick the Change button to load one.");
  // A current-length list filled with "x"; only the author entry matters here, and an empty author
  // reads as unknown.
  List main(md::kCurrentLength, "x");
  main[md::DataPackAuthor] = "";
  s.WriteList("Data Packs/P/maindata.tb1", main);
  // The pack's scenario.txt holds its name, a description and a blank line.
  s.WriteList("Data Packs/P/scenario.txt", {"P", "About", ""});
  EXPECT_EQ(PackLine(f, "P"), "'P' by unknown author");
  main[md::DataPackAuthor] = "Mo";
  s.WriteList("Data Packs/P/maindata.tb1", main);
  EXPECT_EQ(PackLine(f, "P"), "'P' by Mo");

  // A pipe in place of the pack's description is not read: the author comes from the pack's
  // game-state file at once.
  const fs::path scenario = s.path() / "Data Packs/P/scenario.txt";
  // A pipe in place of the description must not block: WithinDeadline fails the test if PackLine
  // hangs.
  test::PutInPlace(scenario, test::InPlace::Pipe);
  EXPECT_EQ(test::WithinDeadline([&] { return PackLine(f, "P"); }), "'P' by Mo");

  // Nor is a game-state file over the size bound, however well its first lines read (the rest is
  // sparse: nothing is written): the pack shows no author.
  test::WriteListOverTheSizeBound(s.path() / "Data Packs/P/maindata.tb1", main);
  // The oversized file is refused outright, so the "Mo" in its first lines is never seen.
  EXPECT_EQ(test::WithinDeadline([&] { return PackLine(f, "P"); }), "'P' by unknown author");
}

TEST(StartMenu, NewGameRefusesNoPackThenBlankNameAndWritesTheNameAsStored) {
  test::ScratchFolder s;
  test::FakePrompter p;
  // A missing pack is reported before the name is looked at; names of only spaces or only a line
  // break count as blank.
  EXPECT_FALSE(BeginNewGame(s.folder(), "", "", p));
  EXPECT_FALSE(BeginNewGame(s.folder(), "P", "", p));
  EXPECT_FALSE(BeginNewGame(s.folder(), "P", "   ", p));
  EXPECT_FALSE(BeginNewGame(s.folder(), "P", "\r\n", p));
  EXPECT_EQ(p.Messages(), (std::vector<std::string>{kNoPackMessage, kBlankNameMessage, kBlankNameMessage,
                                                    kBlankNameMessage}));
  // No refused attempt writes the name file.
  EXPECT_FALSE(fs::exists(s.path() / "Data" / "yourname.tb1"));
  // The prompter keeps every message it was shown; clearing them leaves only the next refusal to
  // check.
  p.shown.clear();
  EXPECT_FALSE(BeginNewGame(s.folder(), "P", "NA", p));  // the owner field's "no owner"
  ASSERT_EQ(p.Messages().size(), 1u);
  // Only the start of the message is fixed, so find keeps the check free of the rest of the
  // wording.
  EXPECT_NE(p.Messages()[0].find("Name cannot be \"NA\""), std::string::npos) << p.Messages()[0];
  // Leading spaces and the trailing line break are trimmed before the name is stored, and the
  // chosen pack is recorded as the last one.
  EXPECT_TRUE(BeginNewGame(s.folder(), "P", " Ada Lind\r\n", p));
  EXPECT_EQ(ReadLine(s.path() / "Data" / "yourname.tb1", 1), "Ada Lind");
  EXPECT_EQ(ReadLine(s.path() / "Data" / "lastdatapack.tb1", 1), "P");
}

TEST(StartMenu, OptionsBoxTexts) {
  EXPECT_EQ(OptionsBoxText(true),
            "Any options you change here will be saved to the current Data Pack. Every new game started with this "
            "Data Pack will have these options by default.\n\nChanges to the options during a saved game will only "
            "affect that saved game.");
  EXPECT_EQ(OptionsBoxText(false),
            "There is no Data Pack currently loaded.\n\nOptions will become available once you load a Data Pack.");
}

TEST(StartMenu, WebLinksAreOurHttpsAddresses) {
  for (const WebLink& l : WebLinks()) EXPECT_EQ(std::string(l.address).rfind("https://", 0), 0u) << l.control;
  EXPECT_NE(FindWebLink("DonateButton"), nullptr);
}

TEST(StartMenu, LoadingPictureIsOneOfTheLoadingFilesEachAlike) {
  test::ScratchFolder s;
  List main(md::kCurrentLength, "");
  // The images folder is kept with backslashes, as the game-state list stores it.
  main[md::ImagesFolder] = "Images\\";
  for (const char* n : {"loading_a.jpg", "loading_b.gif", "loading_c.bmp", "splash_d.jpg", "loading_e.png"})
    s.WriteList(fs::path("Images/Screens") / n, {"x"});
  // The three draws yield loading_a, loading_b and loading_c in turn; splash_d.jpg and
  // loading_e.png are never picked.
  test::ScriptedRng rng({0.0, 0.5, 0.99});
  std::vector<std::string> picked;
  for (int i = 0; i < 3; ++i) picked.push_back(ChooseLoadingPicture(s.folder(), main, rng)->filename().string());
  EXPECT_EQ(picked, (std::vector<std::string>{"loading_a.jpg", "loading_b.gif", "loading_c.bmp"}));
  // A folder that does not exist yields no picture rather than an error.
  main[md::ImagesFolder] = "Missing\\";
  EXPECT_FALSE(ChooseLoadingPicture(s.folder(), main, rng));
}

// The title picture is the program's own, whatever pack is in use; the menu's background is the
// pack's picture 1.
TEST(StartMenu, TitlePictureAndMenuBackground) {
  test::ScratchFolder s;
  List main(md::kCurrentLength, "");
  main[md::ImagesFolder] = "Data Packs\\P\\Images\\";
  // No title picture exists yet, so the result is empty.
  EXPECT_FALSE(StartPicturePath(s.folder()));
  s.WriteList("Data Packs/P/Images/Screens/titlebg.jpg", {"x"});  // a pack's own is not the title picture
  EXPECT_FALSE(StartPicturePath(s.folder()));
  s.WriteList("Images/Screens/titlebg.jpg", {"x"});
  // The title picture comes from the game folder's own Images/Screens, never from the pack's
  // images folder.
  EXPECT_EQ(StartPicturePath(s.folder()), s.path() / "Images" / "Screens" / "titlebg.jpg");
  // The optional second argument checks that the picture loads; when it rejects the file, no path
  // is returned even though the file exists.
  EXPECT_FALSE(StartPicturePath(s.folder(), [](const fs::path&) { return false; }));  // does not load

  s.WriteList("Data Packs/P/Images/Screens/bg_one.jpg", {"x"});
  struct Case { const char* name; bool shown; };
  // An empty name, a missing file and a name that climbs out of the pack's folder with .. all give
  // no background, even when the last points at a real file.
  for (const Case& c : {Case{"bg_one.jpg", true}, Case{"", false}, Case{"bg_gone.jpg", false},
                        Case{"..\\..\\Images\\Screens\\titlebg.jpg", false}}) {
    main[md::BackgroundImage1] = c.name;
    main[md::BackgroundImage2] = "bg_one.jpg";  // picture 2 plays no part
    EXPECT_EQ(MenuBackgroundPath(main, s.folder()).has_value(), c.shown) << c.name;
  }
}

TEST(NewIndie, Initials) {
  // Each word gives its first character in upper case, up to ten; a double space gives a blank,
  // and words starting with a character the initials may not hold, such as a quote, a slash or an
  // ampersand, give nothing.
  const std::pair<const char*, const char*> cases[] = {
      {"Rock and Roll Wrestling", "RARW"},
      {"a b c d e f g h i j k", "ABCDEFGHIJ"},  // at most ten
      {"Big  Show", "B S"},                      // the second blank comes through
      {"Club 7 & co", "C7C"},                    // only what the initials may hold
      {"Zenthar \"Wild\" /Open \xFC" "ber Gym", "ZG"},  // the suggestion passes the founding's own check
      {"\xD6sterfeld Grapplers", "G"},
  };
  for (const auto& [name, initials] : cases) EXPECT_EQ(IndieInitials(name), initials) << name;
}

TEST(NewIndie, CountriesOfSmallVenuesAndTheStepOneChecks) {
  test::ScratchFolder s;
  Game g;
  // An empty game-state list; the constructor fills in the venues file entry itself.
  g.maindata.assign(md::kCurrentLength, "");
  g.scenario = "P";
  // Each venue takes six lines: name, a dash, city, capacity, country and a star.
  s.WriteList("Data Packs/P/venues.txt", {"Hall", "-", "Leeds", "800", "UK",       "*",  //
                                          "Dome", "-", "Tokyo", "40000", "Japan",  "*",  //
                                          "Gym",  "-", "Reno",  "500", "USA",      "*",  //
                                          "Barn", "-", "Kobe",  "1000", "Japan",   "*",  //
                                          "Shed", "-", "York",  "300", "UK",       "*"});
  s.WriteList("Data Packs/P/ONE.fed", {"ONE", "Turnbrawl Federation"});
  test::FakePrompter p;
  NewIndieQuestions q(g, s.folder(), "Ada");
  EXPECT_EQ(At(g.maindata, md::VenuesFile), "Data Packs\\P\\venues.txt");
  // Only smaller venues count: the 40000-seat Dome is left out but the 1000-seat Barn keeps Japan.
  // Each country appears once, in the order first met, and USA starts selected.
  EXPECT_EQ(q.Countries(), (std::vector<std::string>{"UK", "USA", "Japan"}));
  EXPECT_EQ(q.Countries()[q.country], "USA");

  q.name = "  ";
  EXPECT_FALSE(q.ConfirmStep1(p));
  // The name is trimmed before it is matched against the promotion name in the pack's ONE.fed.
  q.name = "  Turnbrawl Federation ";  // the pack already has it
  EXPECT_FALSE(q.ConfirmStep1(p));
  EXPECT_EQ(p.Messages(), (std::vector<std::string>{
                              "Name of promotion cannot be left blank!",
                              "There is already a promotion in this Data Pack with that name. Please choose a "
                              "different name."}));
  p.shown.clear();
  // "Free Agent" and "None" are reserved names, refused even with a trailing line break.
  for (const char* hostile : {"Free Agent", "None\r\n"}) {
    q.name = hostile;
    EXPECT_FALSE(q.ConfirmStep1(p)) << hostile;
  }
  ASSERT_EQ(p.Messages().size(), 2u);
  EXPECT_NE(p.Messages()[0].find("Promotion name cannot be \"Free Agent\""), std::string::npos) << p.Messages()[0];
  EXPECT_NE(p.Messages()[1].find("Promotion name cannot be \"None\""), std::string::npos) << p.Messages()[1];
  // A valid name moves the questions to step two and builds both championship names from the
  // initials RARW.
  q.name = "Rock and Roll Wrestling\r\n";
  ASSERT_TRUE(q.ConfirmStep1(p));
  EXPECT_EQ(q.Step(), 2);
  EXPECT_EQ(q.titleName, "RARW World Heavyweight Championship");
  EXPECT_EQ(q.championTitle, "RARW World Heavyweight Champion");
  // The championship names built from the initials follow their edits; a name of the
  // player's own stays.
  q.ChangeInitials("RR");
  EXPECT_EQ(q.titleName, "RR World Heavyweight Championship");
  EXPECT_EQ(q.championTitle, "RR World Heavyweight Champion");
  q.championTitle = "Top Dog";
  q.titleName = "RR Crown";
  // Only the initials at the start are swapped, and a champion title that no longer starts with
  // them stays as the player wrote it.
  q.ChangeInitials("RRW");
  EXPECT_EQ(q.titleName, "RRW Crown");
  EXPECT_EQ(q.championTitle, "Top Dog");
  // The defaults are restored so the checks below see the answers as first suggested.
  q.ChangeInitials("RARW");
  q.titleName = "RARW World Heavyweight Championship";
  q.championTitle = "RARW World Heavyweight Champion";
  // Answers carries the player name given to the constructor, the chosen region, and Male as the
  // default title gender.
  const NewIndieAnswers a = q.Answers();
  EXPECT_EQ(a.playerName, "Ada");
  EXPECT_EQ(a.region, "USA");
  EXPECT_EQ(a.titleGender, "Male");
}

TEST(NewIndie, OnlyLargeVenuesOrNoneLeaveUsa) {
  test::ScratchFolder s;
  Game g;
  g.maindata.assign(md::kCurrentLength, "");
  // Without a scenario the venues come from Data; a single large venue gives no country, so USA is
  // the only one.
  s.WriteList("Data/venues.txt", {"Dome", "-", "Tokyo", "40000", "Japan", "*"});
  EXPECT_EQ(NewIndieQuestions(g, s.folder(), "A").Countries(), std::vector<std::string>{"USA"});
  // With no venues file at all the list is still USA alone.
  fs::remove(s.path() / "Data" / "venues.txt");
  EXPECT_EQ(NewIndieQuestions(g, s.folder(), "A").Countries(), std::vector<std::string>{"USA"});
}

}  // namespace
}  // namespace tb
