/*
 * Tests starting a new game and founding a new promotion on a small pack written by PackFixture.
 * StartNewGame must report missing or damaged pack files in order and then make no world, read the
 * pack without writing into it, and bring an old roster layout up to date in memory only.
 * StartNewIndie must refuse bad answers with their exact messages and build the promotion from the
 * New Indy template, leaving the template file as it was. NamesPromotion matches whole
 * comma-separated entries only.
 */
#include <gtest/gtest.h>

#include "data/listfile.h"
#include "session/new_game.h"
#include "data/pack_fixture.h"
#include "world/championship.h"

namespace tb {
namespace {

using test::FakePrompter;
using test::PackFixture;
using test::ScriptedRng;

TEST(StartNewGame, MissingFilesAreReportedInOrderAndNoWorldIsMade) {
  PackFixture f;
  f.files["AAA.fed"] = PackFixture::Promotion("AAA", "3");
  // Leaving out the venues and wrestlers files yields the two messages below.
  Game current = f.Write(/*withVenues=*/false, /*withWrestlers=*/false);
  const Game before = current;
  FakePrompter p;
  ScriptedRng rng;
  EXPECT_FALSE(StartNewGame(current, f.dir.folder(), p, rng, "Sam Hart"));
  // All problems are reported together, venues before the roster, not just the first one found.
  EXPECT_EQ(p.Messages(), (std::vector<std::string>{"The venues.txt file could not be found in the Data folder!",
                                                    "The wrestlers.tb1 file could not be found for this Data Pack!"}));
  // A refused start leaves the running game as it was and builds no roster.
  EXPECT_EQ(current.maindata, before.maindata);
  EXPECT_TRUE(current.roster.names.empty());

  // No promotion file, and a start weekday that would never recur.
  PackFixture g;
  // "Funday" is no weekday, so the start date is refused; the pack has no promotion file either,
  // and both are reported.
  g.SetDate("Funday", "1", "January", "2023");
  Game c2 = g.Write();
  FakePrompter p2;
  EXPECT_FALSE(StartNewGame(c2, g.dir.folder(), p2, rng, "Sam Hart"));
  EXPECT_EQ(p2.Messages(),
            (std::vector<std::string>{"The start date in the maindata.tb1 file of this Data Pack is not a valid date!",
                                      "No promotions have been found in this Data Pack!"}));

  // An empty player name does nothing at all.
  FakePrompter p3;
  // An empty player name returns at once, before any check can show a message.
  EXPECT_FALSE(StartNewGame(c2, g.dir.folder(), p3, rng, ""));
  EXPECT_TRUE(p3.shown.empty());
}

TEST(StartNewGame, ReadsThePackWithoutWritingIntoIt) {
  PackFixture f;
  f.maindata[md::DateYear] = "2023";
  f.Worker("Old Deal", "AAA", "June 2023");
  f.Worker("Later Deal", "AAA", "March 2024");
  f.Worker("Loose Lou", "Free Agent", "Free Agent");
  f.Worker("No Year", "BBB", "Free Agent");
  f.Worker("Untagged", "BBB")[12] = "<F>";  // the last worker lacks a base tag
  f.files["BBB.fed"] = PackFixture::Promotion("BBB", "5", "UK");
  List a = PackFixture::Promotion("AAA", "2");
  a[prom::LogoFile] = "aaa.jpg";
  f.files["AAA.fed"] = a;
  List c = PackFixture::Promotion("CCC", "1");
  c[prom::LogoFile] = "missing.jpg";
  f.files["CCC.fed"] = c;
  // Relations come in records of 12 lines; only the whole one is kept, as the size check below
  // shows.
  f.files["promrel.tb1"] = List(13, "r");  // one whole pair and a stray line
  Game current = f.Write();
  f.dir.WriteList("Data Packs/Test/Images/aaa.jpg", {"pic"});
  f.dir.WriteList("temphistory.tb1", {"old game"});
  std::string wrestlersBefore, maindataBefore;
  ASSERT_TRUE(ReadWholeFile(f.Pack() / "wrestlers.tb1", wrestlersBefore));
  ASSERT_TRUE(ReadWholeFile(f.Pack() / "maindata.tb1", maindataBefore));

  FakePrompter p;
  // Old Deal: June, +1 -> 2025; No Year: December, +3 -> 2027.
  ScriptedRng rng({5.5 / 12, 0.5 / 3, 11.5 / 12, 2.5 / 3});
  auto s = StartNewGame(current, f.dir.folder(), p, rng, "Sam Hart");
  ASSERT_TRUE(s);
  EXPECT_TRUE(p.shown.empty());
  const Game& g = s->game;
  EXPECT_EQ(s->feds.FedFilenames, (List{"AAA.fed", "BBB.fed", "CCC.fed"}));
  EXPECT_EQ(s->feds.FedInitials, (List{"AAA", "BBB", "CCC"}));
  // CCC names a logo that is not in the pack's Images folder, so it is listed as "-", like BBB,
  // which names none.
  EXPECT_EQ(s->feds.FedLogoFile, (List{"aaa.jpg", "-", "-"}));
  EXPECT_EQ(s->feds.FedLevels, (List{"2", "5", "1"}));
  EXPECT_EQ(s->feds.FedIncluded, (List{"Y", "Y", "Y"}));
  EXPECT_EQ(s->feds.FedCountries, (List{"USA", "UK", "USA"}));
  EXPECT_EQ(g.maindata[md::PromoterName], "Sam Hart");
  EXPECT_EQ(g.maindata[md::VenuesFile], "Data\\venues.txt");
  EXPECT_EQ(g.stipulations, (List{"Normal", "row"}));
  EXPECT_EQ(g.promrel.size(), 12u);
  EXPECT_TRUE(g.promotions.empty() && g.Championships.empty());
  // March 2024 is kept as it is and the free agent stays "Free Agent"; Old Deal and No Year get
  // the dates made from the scripted draws.
  EXPECT_EQ(g.roster.expires, (List{"June 2025", "March 2024", "Free Agent", "December 2027", "June 2025"}));
  EXPECT_EQ(g.roster.longname[4], "Untagged");  // converted in memory
  // A temphistory file left in the game folder is removed when the new game starts.
  EXPECT_FALSE(std::filesystem::exists(f.dir.path() / "temphistory.tb1"));
  EXPECT_TRUE(std::filesystem::is_directory(f.Pack() / "Images" / "People"));
  EXPECT_EQ(current.maindata[md::PromoterName], "");  // the running game is untouched

  std::string wrestlersAfter, maindataAfter;
  ASSERT_TRUE(ReadWholeFile(f.Pack() / "wrestlers.tb1", wrestlersAfter));
  ASSERT_TRUE(ReadWholeFile(f.Pack() / "maindata.tb1", maindataAfter));
  // The pack's files must be byte for byte what they were before the start.
  EXPECT_EQ(wrestlersAfter, wrestlersBefore);
  EXPECT_EQ(maindataAfter, maindataBefore);
}

TEST(StartNewGame, OldRosterLayoutIsReadInMemoryAndDamagedFilesAreRefused) {
  PackFixture f;
  // Version 1.3 marks the older layout, in which a wrestler takes 31 lines.
  f.maindata[md::DataVersion] = "1.3";
  f.files["AAA.fed"] = PackFixture::Promotion("AAA", "3");
  Game current = f.Write(true, false);
  List old(31, "0");
  old[0] = "Kenji Ota";
  old[2] = "AAA";
  old[8] = "June 2030";
  old[11] = "";
  old[30] = "Japan";
  f.dir.WriteList("Data Packs/Test/wrestlers.tb1", old);
  FakePrompter p;
  ScriptedRng rng;
  auto s = StartNewGame(current, f.dir.folder(), p, rng, "Sam");
  ASSERT_TRUE(s);
  EXPECT_EQ(s->game.roster.ProfilePic, (List{"None"}));
  EXPECT_EQ(s->game.roster.codeline, (List{"<BASE=JAP>"}));
  EXPECT_EQ(s->game.roster.longname, (List{"Kenji Ota"}));
  // The file keeps its 31 lines: the conversion happened only in memory.
  EXPECT_EQ(CountLines(f.Pack() / "wrestlers.tb1"), 31u);

  // A roster that ends inside a wrestler, and a promotion file of the wrong length.
  old.pop_back();
  f.dir.WriteList("Data Packs/Test/wrestlers.tb1", old);
  List shortFed = PackFixture::Promotion("BBB", "3");
  shortFed.pop_back();
  f.dir.WriteList("Data Packs/Test/BBB.fed", shortFed);
  FakePrompter p2;
  EXPECT_FALSE(StartNewGame(current, f.dir.folder(), p2, rng, "Sam"));
  // Both damaged files are reported, the promotion file before the roster, and the start fails.
  EXPECT_EQ(p2.Messages(),
            (std::vector<std::string>{
                "The promotion file 'BBB.fed' of this Data Pack is damaged: it must have 164 lines.",
                "The wrestlers.tb1 file of this Data Pack is damaged: it ends in the middle of a wrestler."}));
}

NewIndieAnswers Answers() {
  return {"Sam Hart", "Harbour Wrestling", "UK", "HBW", "Harbour Crown", "Harbour Champion", "Female"};
}

TEST(StartNewIndie, RefusesBadAnswersWithTheirMessages) {
  PackFixture f;
  f.files["ACW.fed"] = PackFixture::Promotion("ACW", "3");
  // ZZZ.fed carries the initials ACW as well, yet the duplicate is reported only once.
  f.files["ZZZ.fed"] = PackFixture::Promotion("ACW", "4");
  Game current = f.Write();
  ScriptedRng rng;
  // "Ö" is refused with the message that names what is allowed.
  const std::string kBad =
      "Promotion initials can only contain the letters A to Z (without accents), the digits 0 to 9 and spaces.";
  const std::string kMarker = "the game uses that word with a meaning of its own. Please choose another name.";
  // Each case changes only the initials, title name and champion's title of otherwise good
  // answers.
  struct Case { std::string initials, title, champion; std::vector<std::string> messages; } cases[] = {
      {"", "", "x", {"Promotion initials cannot be blank!"}},
      {"   ", "x", "y", {"Promotion initials cannot be blank!"}},
      // The initials name files and pictures: nothing but letters, digits and blanks, as the
      // name field hands them over (Windows-1252).
      {"../S/T", "x", "y", {kBad}},
      {"A\\B", "x", "y", {kBad}},
      {"C:", "x", "y", {kBad}},
      {"A.B", "x", "y", {kBad}},
      {"\xc9W", "x", "y", {kBad}},
      {"A\tB", "x", "y", {kBad}},
      {"\xd6", "x", "y", {kBad}},
      {"NA", "x", "y", {"Promotion initials cannot be \"NA\": " + kMarker}},
      {"All", "x", "y", {"Promotion initials cannot be \"All\": " + kMarker}},
      {"NEW", "Vacant", "y", {"Championship name cannot be \"Vacant\": " + kMarker}},
      {"NEW", "x", "None", {"Champion's title cannot be \"None\": " + kMarker}},
      {"NEW", "", "x", {"Championship details are incomplete!"}},
      {"NEW", "x", "", {"Championship details are incomplete!"}},
      // Two files of the pack carry them: one message.
      {"ACW", "x", "y",
       {"There is already a promotion in this Data Pack with those initials. Please choose different initials."}},
  };
  for (const auto& c : cases) {
    NewIndieAnswers a = Answers();
    a.initials = c.initials;
    a.titleName = c.title;
    a.championTitle = c.champion;
    FakePrompter p;
    EXPECT_FALSE(StartNewIndie(current, f.dir.folder(), p, rng, a)) << c.initials;
    EXPECT_EQ(p.Messages(), c.messages) << c.initials;
  }
  f.dir.WriteList("Data/New Indy.tb1", PackFixture::Promotion("TPL", "1"));
  // "acw" differs from the taken "ACW" only in case and is still accepted, and a blank between
  // letters and digits is allowed.
  for (const char* fine : {"acw", "A 9"}) {  // the comparison is exact; blanks are allowed
    NewIndieAnswers a = Answers();
    a.initials = fine;
    FakePrompter p;
    EXPECT_TRUE(StartNewIndie(current, f.dir.folder(), p, rng, a)) << fine;
  }
}

TEST(StartNewIndie, FoundsThePromotionFromTheTemplate) {
  PackFixture f;
  f.SetDate("Monday", "22", "March", "2021");
  f.maindata[md::IndieStartBalance] = "75000";
  f.files["AAA.fed"] = PackFixture::Promotion("AAA", "3");
  f.Worker("Ana Vex", "AAA");
  Game current = f.Write();
  // A template of the oldest layout: brought up to date in memory only.
  List tpl(238, "t");
  tpl[5] = "<TAGS>";
  f.dir.WriteList("Data/New Indy.tb1", tpl);
  std::string tplBefore;
  ASSERT_TRUE(ReadWholeFile(f.dir.path() / "Data" / "New Indy.tb1", tplBefore));

  FakePrompter p;
  ScriptedRng rng;
  auto s = StartNewIndie(current, f.dir.folder(), p, rng, Answers());
  ASSERT_TRUE(s);
  EXPECT_TRUE(s->founding);
  const Game& g = s->game;
  ASSERT_EQ(g.promotions.size(), kPromotionStride);
  EXPECT_EQ(g.promotions[prom::Initials], "HBW");
  EXPECT_EQ(g.promotions[prom::Name], "Harbour Wrestling");
  EXPECT_EQ(g.promotions[prom::Balance], "75000");
  EXPECT_EQ(g.promotions[prom::Owner], "Sam Hart");
  EXPECT_EQ(g.promotions[prom::Region], "UK");
  EXPECT_EQ(g.promotions[prom::ConvertedFlag], "Converted");
  EXPECT_EQ(g.promotions[prom::BShowPercent], "60");
  // The template's tags are kept and the length tag is appended after them.
  EXPECT_EQ(g.promotions[prom::Tags], "<TAGS><PS1LEN=1>");
  ASSERT_EQ(g.Championships.size(), championships::kStride);
  EXPECT_EQ(g.Championships[championships::Tags], "<TYP=SING><GEN=F><WEI=A><TITLE>");
  EXPECT_EQ(g.Championships[championships::ReignStartDate], "Monday 22nd March 2021");
  EXPECT_EQ(g.Championships[championships::ReignHistoryText], "Harbour Crown Established");
  // The founding date is split into day and month, and year.
  EXPECT_EQ(g.maindata[md::IndieStartDay], "22 March");
  EXPECT_EQ(g.maindata[md::IndieStartYear], "2021");
  EXPECT_EQ(g.maindata[md::OwnPromotion], "HBW");
  EXPECT_EQ(g.maindata[md::PromoterName], "Sam Hart");
  std::string tplAfter;
  ASSERT_TRUE(ReadWholeFile(f.dir.path() / "Data" / "New Indy.tb1", tplAfter));
  EXPECT_EQ(tplAfter, tplBefore);

  // Only "-" keeps the template's balance; any other start balance, even an empty one, is the
  // new promotion's. A missing template is reported.
  f.dir.WriteList("Data/New Indy.tb1", PackFixture::Promotion("TPL", "1"));
  // With the "-" start balance the new promotion keeps the template's own balance of 250000.
  for (const auto& [start, balance] : {std::pair{"-", "250000"}, {"", ""}, {"0", "0"}}) {
    f.maindata[md::IndieStartBalance] = start;
    current = f.Write();
    auto s2 = StartNewIndie(current, f.dir.folder(), p, rng, Answers());
    ASSERT_TRUE(s2) << start;
    EXPECT_EQ(s2->game.promotions[prom::Balance], balance) << "start balance '" << start << "'";
  }
  // Without the template the founding fails with that one message.
  std::filesystem::remove(f.dir.path() / "Data" / "New Indy.tb1");
  FakePrompter p3;
  EXPECT_FALSE(StartNewIndie(current, f.dir.folder(), p3, rng, Answers()));
  EXPECT_EQ(p3.Messages(), (std::vector<std::string>{"The New Indy.tb1 file could not be found in the Data folder!"}));
}

TEST(NamesPromotion, WholeEntriesOnly) {
  // A single entry equal to the initials counts.
  EXPECT_TRUE(NamesPromotion("AAA", "AAA"));
  EXPECT_TRUE(NamesPromotion("BBB,AAA", "AAA"));
  EXPECT_TRUE(NamesPromotion("BBB,AAA,CCC", "AAA"));
  // Entries that only contain the initials as part of a longer word do not count.
  EXPECT_FALSE(NamesPromotion("AAAX,XAAA", "AAA"));
  EXPECT_FALSE(NamesPromotion("None", "AAA"));
  // A "*" is compared as an ordinary character, not as a wildcard.
  EXPECT_FALSE(NamesPromotion("A*A", "AAA"));
}

}  // namespace
}  // namespace tb
