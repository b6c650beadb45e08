// Invented workers: names, training-camp prospects and new free agents.
#include <gtest/gtest.h>

#include <string_view>

#include "calendar/day_fixture.h"
#include "calendar/next_day.h"
#include "data/maindata.h"
#include "data/news.h"
#include "data/promotion.h"
#include "people/new_workers.h"
#include "people/worker_names.h"
#include "world/general_info.h"
#include "support/fakes.h"

namespace tb {
namespace {

using test::DayWorld;

// The value of r that makes Draw(n) give k.
double R(long long k, long long n) { return (static_cast<double>(k) - 0.5) / static_cast<double>(n); }
// The draw that picks entry i (1..size - 1) of a name list.
double Pick(std::span<const std::string_view> list, std::size_t i) {
  // Entry 0 of a name list is never drawn, so a list of size N is drawn over N - 1 and entry i is
  // R(i, N - 1). For example, entry 2 of a 41-name list needs r = 1.5 / 40.
  return R(static_cast<long long>(i), static_cast<long long>(list.size() - 1));
}

// r 0.0 picks entry 1 of the given-name and surname lists, and 0.999999 picks the last entry of
// each.
TEST(WorkerNames, TheFirstEntryIsNeverDrawnAndTheLastIs) {
  test::ScriptedRng low({0.0});
  const WorkerName first = RandomWorkerName("Male", low);
  EXPECT_EQ(first.given, MaleGivenNames()[1]);
  EXPECT_EQ(first.surname, Surnames()[1]);
  test::ScriptedRng high({0.999999});
  const WorkerName last = RandomWorkerName("Female", high);
  EXPECT_EQ(last.given, FemaleGivenNames().back());
  EXPECT_EQ(last.surname, Surnames().back());
  // The gender must be exactly "Male" to draw from the men's list, so lower-case "male" takes a
  // woman's name.
  EXPECT_EQ(RandomWorkerName("male", low).given, FemaleGivenNames()[1]) << "anything but \"Male\" is a woman's name";
  EXPECT_EQ(last.Full(), std::string(FemaleGivenNames().back()) + " " + std::string(Surnames().back()));
}

// The player's ZWA at `level` with a camp at `camp`, on a Wednesday.
Game CampWorld(const char* level = "3", const char* camp = "2", const char* tags = "") {
  // The world starts on a Wednesday. `camp` goes into maindata's training camp level, and with
  // `level` it decides the prospect's skill ceiling.
  Game g = DayWorld({"Wednesday", "12", "April", "2023"});
  test::SetProm(g, 0, prom::Level, level);
  test::SetProm(g, 0, prom::Tags, tags);
  g.maindata[md::TrainingCampLevel] = camp;
  g.maindata[md::TrainingCampName] = "Dockside Dojo";
  return g;
}

// Draws of a prospect: gender draw (1..5), names, style, then the skills against the ceiling.
std::vector<double> ProspectDraws(int genderDraw, bool female, int style, long long ceiling, long long ent, long long mic,
                                  long long charisma, long long hardcore) {
  // Gives the lowest in-ring and hardcore values per style: style 6 starts in-ring at 35, style 8
  // at 45 and the rest at 40, while hardcore starts at 40 for style 8 and at 20 otherwise. Each
  // skill is drawn over its lowest value up to the ceiling. For example, ceiling 95, lowest 40 and
  // in-ring 84 give R(45, 56).
  const long long entFrom = style == 6 ? 35 : (style == 8 ? 45 : 40), hardcoreFrom = style == 8 ? 40 : 20;
  // The draws come in this order: gender over 5, given name entry 2, surname entry 3, style over
  // 8, then in-ring, mic, charisma and hardcore. Mic and charisma always span 20..95, 76 values,
  // whatever the ceiling.
  return {R(genderDraw, 5),
          Pick(female ? FemaleGivenNames() : MaleGivenNames(), 2),
          Pick(Surnames(), 3),
          R(style, 8),
          R(ent - entFrom + 1, ceiling - entFrom + 1),
          R(mic - 19, 76),
          R(charisma - 19, 76),
          R(hardcore - hardcoreFrom + 1, ceiling - hardcoreFrom + 1)};
}

List Trainee(const Game& g) {
  // Copies the nine maindata entries from TraineeName to TraineeCharisma, in their stored order.
  return List(g.maindata.begin() + md::TraineeName, g.maindata.begin() + md::TraineeCharisma + 1);
}

// Gender draw 3 of 5 gives a man, and style 3 gives a heavy technical wrestler. The trainee is
// stored as full name, surname, gender, style, weight, hardcore, in-ring, mic and charisma. The
// offer is one twelve-entry inbox record of type TRAINEE that expires in 5 days, with "Show Me"
// and "Not Interested" answers.
TEST(Prospects, ATraineeIsKeptAndOfferedThroughTheInbox) {
  Game g = CampWorld("6", "3");  // ceiling 95
  test::ScriptedRng rng(ProspectDraws(3, false, 3, 95, 84, 50, 60, 30));
  newprospect(g, rng);
  const std::string given(MaleGivenNames()[2]), surname(Surnames()[3]);
  EXPECT_EQ(Trainee(g), (List{given + " " + surname, surname, "Male", "Technical", "Heavy", "30", "84", "50", "60"}));
  const List want = {"Head Trainer", "Wednesday 12th April 2023", "New Prospect",
                     "We have a trainee at the Dockside Dojo that we'd like you to come down and take a look at.",
                     "He's a heavyweight with great in-ring ability.", "", "TRAINEE", "5", "Unread", "Show Me",
                     "Not Interested", ""};
  EXPECT_EQ(g.newslist, want);
}

// The mail names the camp with one "the" however it was named: a pack's promotion record (which
// a new game copies) may start it with its own "The", and a rename takes a lone "The".
TEST(Prospects, TheMailNeverDoublesTheCampsThe) {
  // A renamed camp goes through StoreInfoEdit; a camp named in the promotion record is written
  // straight into maindata.
  struct Case { const char* camp; bool renamed; const char* sentence; };
  const Case cases[] = {
      {"Iron Yard", true, "We have a trainee at the Iron Yard that we'd like you to come down and take a look at."},
      {"The Hay Barn", false, "We have a trainee at The Hay Barn that we'd like you to come down and take a look at."},
      {"The", true, "We have a trainee at The that we'd like you to come down and take a look at."},
  };
  for (const Case& c : cases) {
    Game g = CampWorld("6", "3");
    if (c.renamed) {
      InfoEdit rename;  // as the information view's "Edit" stores a typed name
      rename.kind = InfoEditKind::TrainingCampName;
      rename.text = c.camp;
      rename.limit = 30;
      // An empty result from StoreInfoEdit means the rename was accepted.
      EXPECT_TRUE(StoreInfoEdit(g, rename).empty()) << c.camp;
    } else {
      g.maindata[md::TrainingCampName] = c.camp;
    }
    test::ScriptedRng rng(ProspectDraws(3, false, 3, 95, 84, 50, 60, 30));
    newprospect(g, rng);
    EXPECT_EQ(At(g.newslist, inbox::MsgPart1), c.sentence);
  }
}

// One r value drives every draw. 0.999 takes the top of each range, so in-ring and hardcore land
// on the ceiling and the style is Hardcore, while 0.0 gives a woman of style 1 at the lowest
// in-ring value of 40. The ceiling is 95 at level 6 with camp 3, 60 at level 1 with camp 1, and 75
// otherwise, including out-of-table values. <FEM> forces a woman and <MEN> a man, with <MEN>
// winning when both are present.
TEST(Prospects, TagsFixTheGenderAndLevelsTheCeiling) {
  struct Case { const char* level; const char* camp; const char* tags; double r; const char* gender; const char* ent; };
  const Case cases[] = {
      {"6", "3", "", 0.999, "Male", "95"},         // draw 5 of 5: a man; every skill at the ceiling
      {"1", "1", "", 0.999, "Male", "60"},
      {"7", "1", "", 0.999, "Male", "75"},         // a level outside the table
      {"6", "x", "", 0.999, "Male", "75"},      // a camp level outside the table
      {"3", "2", "<FEM>", 0.999, "Female", "75"},
      {"3", "2", "<MEN>", 0.0, "Male", "40"},
      {"3", "2", "<MEN><FEM>", 0.0, "Male", "40"},  // with both the trainee is a man
      {"3", "2", "", 0.0, "Female", "40"},
  };
  for (const auto& c : cases) {
    Game g = CampWorld(c.level, c.camp, c.tags);
    test::ScriptedRng rng({c.r});
    newprospect(g, rng);
    EXPECT_EQ(g.maindata[md::TraineeGender], c.gender) << c.level << "/" << c.camp << " " << c.tags;
    EXPECT_EQ(g.maindata[md::TraineeEnt], c.ent) << c.level << "/" << c.camp << " " << c.tags;
    if (c.r > 0.5) {
      EXPECT_EQ(g.maindata[md::TraineeRingStyle], "Hardcore");
      EXPECT_EQ(g.maindata[md::TraineeHardcore], c.ent);
      EXPECT_EQ(g.maindata[md::TraineeMicSkills], "95") << "talk is not held by the ceiling";
    }
  }
}

// Each case scripts in-ring and hardcore at their lowest values, so the stored skills must equal
// the style's starting points. The ceiling is 75, from CampWorld's level 3 and camp 2. Women come
// out light; men are heavy for styles 6 and 8 and light for 4 and 5.
TEST(Prospects, StylesSetWeightAndTheLowestAbility) {
  struct Case { bool female; int style; const char* ringstyle; const char* weight; long long entFrom; long long hardcoreFrom; };
  const Case cases[] = {
      {true, 6, "Basic Wrestler", "Light", 35, 20}, {false, 6, "Big Man", "Heavy", 35, 20},
      {false, 8, "Hardcore", "Heavy", 45, 40},      {false, 4, "High Flyer", "Light", 40, 20},
      {false, 5, "Cruiserweight", "Light", 40, 20}, {true, 1, "Old Heavyweight", "Light", 40, 20},
  };
  for (const auto& c : cases) {
    Game g = CampWorld();
    // Gender draw 1 gives a woman and 4 gives a man.
    test::ScriptedRng rng(ProspectDraws(c.female ? 1 : 4, c.female, c.style, 75, c.entFrom, 20, 20, c.hardcoreFrom));
    newprospect(g, rng);
    EXPECT_EQ(g.maindata[md::TraineeRingStyle], c.ringstyle) << c.style;
    EXPECT_EQ(g.maindata[md::TraineeWeight], c.weight) << c.style;
    EXPECT_EQ(g.maindata[md::TraineeEnt], Str(c.entFrom)) << c.style;
    EXPECT_EQ(g.maindata[md::TraineeHardcore], Str(c.hardcoreFrom)) << c.style;
  }
}

// All cases use style 2 at ceiling 95. The second message line describes a skill only when it
// alone is the highest and it is above 70: 80 and 71 read "good", 90 reads "great" and mic 91
// reads "exceptional". A top of exactly 70, or a tie, leaves the line empty.
TEST(Prospects, OnlyASkillThatStandsOutAboveSeventyIsDescribed) {
  struct Case { long long ent, mic, charisma, hardcore; bool female; const char* want; };
  const Case cases[] = {
      {80, 50, 50, 50, false, "He's a heavyweight with good in-ring ability."},
      {90, 50, 50, 50, false, "He's a heavyweight with great in-ring ability."},
      {50, 91, 50, 50, true, "She's a lightweight with exceptional mic skills."},
      {50, 50, 71, 50, false, "He's a heavyweight with good charisma."},
      {50, 50, 50, 75, false, "He's a heavyweight with good hardcore ability."},
      {70, 50, 50, 50, false, ""},
      {85, 85, 50, 50, false, ""},  // a tie at the top
  };
  for (const auto& c : cases) {
    Game g = CampWorld("6", "3");
    test::ScriptedRng rng(ProspectDraws(c.female ? 1 : 4, c.female, 2, 95, c.ent, c.mic, c.charisma, c.hardcore));
    newprospect(g, rng);
    // Exactly one inbox record, which makes MsgPart2 its second message line.
    ASSERT_EQ(g.newslist.size(), inbox::kStride);
    EXPECT_EQ(g.newslist[inbox::MsgPart2], c.want) << c.ent << " " << c.mic << " " << c.charisma << " " << c.hardcore;
  }
}

// The drawn name, given entry 2 with surname entry 3, matches a KGW worker. The attempt then
// clears all nine trainee fields, including the "earlier" ones, and files no mail.
TEST(Prospects, ATakenNameGivesUpTheAttemptAndAnyPendingTrainee) {
  Game g = CampWorld();
  for (std::size_t e = md::TraineeName; e <= md::TraineeCharisma; ++e) g.maindata[e] = "earlier";
  test::AddWorker(g, {.name = std::string(MaleGivenNames()[2]) + " " + std::string(Surnames()[3]), .promotion = "KGW"});
  test::ScriptedRng rng(ProspectDraws(4, false, 2, 75, 60, 60, 60, 60));
  newprospect(g, rng);
  EXPECT_EQ(Trainee(g), List(9, ""));
  EXPECT_TRUE(g.newslist.empty());
}

// NextDay runs only the date change and the training camp step from Tuesday into CampWorld's
// Wednesday. An open "New Prospect" message blocks a new call. An expired one, with 0 days left,
// lets a second record and a trainee through.
TEST(Prospects, TheCampCallsForOneOnlyWhileNoTraineeMessageIsOpen) {
  for (const bool expired : {true, false}) {
    Game g = CampWorld("3", "3");
    g.date = {"Tuesday", "11", "April", "2023"};
    g.RefreshFullDate();
    g.balance = 100000;
    FileInboxRecord(g, {.FromText = "Head Trainer", .SubjectText = expired ? "New Prospect (Expired)" : "New Prospect",
                        .MsgType = "TRAINEE", .ExpireDays = expired ? "0" : "3"});
    std::vector<DayStep> steps;
    for (const DayStep& s : DaySteps())
      if (std::string_view(s.name) == "datechange" || std::string_view(s.name) == "trainingcamp") steps.push_back(s);
    test::ScriptedRng rng({0.5});
    DayPorts ports{rng};
    NextDay(g, ports, steps);
    EXPECT_EQ(g.newslist.size(), (expired ? 2 : 1) * inbox::kStride) << (expired ? "expired" : "open");
    EXPECT_EQ(g.maindata[md::TraineeName].empty(), !expired);
  }
}

TEST(GeneratedWrestlers, ANewFreeAgentJoinsTheWorld) {
  Game g = DayWorld({"Monday", "10", "March", "2025"});
  // Each value is set with R(k - (lo - 1), n) over lo..lo + n - 1. So R(71 - 59, 36) gives 71 from
  // 60..95, R(33 - 19, 61) gives 33 from 20..80, R(41 - 24, 26) gives 41 from 25..50 and R(333 -
  // 199, 201) gives 333 from 200..400.
  test::ScriptedRng rng({R(2, 5), Pick(MaleGivenNames(), 3), Pick(Surnames(), 4), R(3, 8), R(71 - 59, 36),
                         R(44 - 19, 76), R(66 - 19, 76), R(33 - 19, 61), R(41 - 24, 26), R(333 - 199, 201), R(2, 2),
                         R(2, 3), R(9, 10)});
  generatewrestler(g, rng);
  // The roster grows by exactly one worker.
  ASSERT_EQ(g.roster.size(), 1u);
  const std::string given(MaleGivenNames()[3]), surname(Surnames()[4]), full = given + " " + surname;
  List got;
  // Gathers entry 0 of every roster list, in the order Lists() returns them, so `want` is the new
  // worker's whole record field by field.
  for (const List* l : g.roster.Lists()) got.push_back(l->at(0));
  const List want = {full, given.substr(0, 1) + ". " + surname, "None", "Free Agent", "All", "Male", "41", "71",
                     "Debuted on the independent circuit in 2025.", "March 2026", "333", "Yes", "<BASE=UK>", "None",
                     "1", "Heel", "STF", "s", "no", "no", "0", "", "100", "no", "Technical", "75", "25", "44", "33",
                     "Heavy", "66", full};
  EXPECT_EQ(got, want);
}

TEST(GeneratedWrestlers, AWomanOfTheSixthStyleIsABasicWrestler) {
  Game g = DayWorld({"Friday", "20", "October", "2023"});
  // r 0.99 at the eighth draw takes the top of the 20..80 range, which gives hardcore 80. R(3, 3)
  // gives a USA base where R(2, 3) gave the UK above.
  test::ScriptedRng rng({R(1, 5), 0.0, 0.0, R(6, 8), 0.0, 0.0, 0.0, 0.99, 0.0, 0.0, 0.0, R(3, 3), 0.0});
  generatewrestler(g, rng);
  ASSERT_EQ(g.roster.size(), 1u);
  EXPECT_EQ(g.roster.gender[0], "Female");
  EXPECT_EQ(g.roster.ringstyle[0], "Basic Wrestler");
  EXPECT_EQ(g.roster.weight[0], "Light");
  EXPECT_EQ(g.roster.ent[0], "35");
  EXPECT_EQ(g.roster.hardcore[0], "80");
  EXPECT_EQ(g.roster.finisher[0], "Neckbreaker");
  EXPECT_EQ(g.roster.codeline[0], "<BASE=USA>");
}

// r 0.0 draws the women's entry 1 with surname entry 1, which a retired worker already holds. A
// taken name blocks the new wrestler even when its holder is retired.
TEST(GeneratedWrestlers, ATakenNameBringsNobody) {
  Game g = DayWorld({"Friday", "20", "October", "2023"});
  test::AddWorker(g, {.name = std::string(FemaleGivenNames()[1]) + " " + std::string(Surnames()[1]), .retire = "R"});
  test::ScriptedRng rng({0.0});
  generatewrestler(g, rng);
  EXPECT_EQ(g.roster.size(), 1u);
}

}  // namespace
}  // namespace tb
