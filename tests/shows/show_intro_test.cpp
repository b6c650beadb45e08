/*
 * Tests the opening commentary and the intro text of a show. The Opening fixture books a singles
 * match on a televised Primary Show whose next Big Show has already been mentioned. Its Open
 * clears the commentary list and returns what one CreateOpeningCommentary run leaves in it. The
 * IntroText fixture sets a five-match Big Show with six long-named wrestlers and a main event in
 * match 5, and Text returns CreateShowIntroText's string. Each test changes one main-data,
 * promotion or booking field at a time and compares the whole text, its leading part or one line.
 */
#include "shows/show_intro.h"

#include <gtest/gtest.h>

#include "data/date.h"
#include "data/maindata.h"
#include "data/promotion.h"
#include "match/show_fixture.h"
#include "world/championship.h"

namespace tb::test {
namespace {

class Opening : public ShowWorld {
 public:
  void SetUp() override {
    ShowWorld::SetUp();
    g.show.nextshowtype = "Primary Show";
    g.show.televised = "TV";
    g.show.nextshowname = "Weekly Clash";
    g.show.soldout = "No";
    Md(md::LastBigShowName, "");
    Md(md::NextBigShowName, "Winter Reckoning");
    Md(md::NextBigShowBrand, "All");
    Md(md::NextBigShowMentioned, "Yes");
    Md(md::LastBigShowMoment, "-");
    // Match 1, the night's first contest, is a singles bout between A and B.
    BookWith(1, "Singles", {"A", "B"});
  }
  // The list is cleared before each run, so the sizes and positions checked in the loops below
  // count only that run's lines.
  tb::List Open() {
    g.commentary.clear();
    CreateOpeningCommentary(g, rng);
    return g.commentary;
  }
};

TEST_F(Opening, OnlyTelevisedPrimaryShowsAndBigShows) {
  // A Primary Show seen only as a House show, a televised Secondary Show and a House Show each
  // produce no opening at all.
  for (auto [type, tv] : {std::pair{"Primary Show", "House"}, {"Secondary Show", "TV"}, {"House Show", "House"}}) {
    g.show.nextshowtype = type, g.show.televised = tv;
    EXPECT_TRUE(Open().empty()) << type;
  }
  g.show.nextshowtype = "Big Show";
  g.show.nextshowname = "Winter Reckoning";
  // Only match 2 carries a title here, so no championship count is said and the third line goes
  // straight to the ring. Adding Silver on match 4 makes two titled matches, and the count line
  // takes index 2.
  Book(2, "Singles", "None", "Gold");
  Book(3, "Singles", "None", "");
  EXPECT_EQ(Open(), (tb::List{"-OPENING-", "Welcome to Winter Reckoning!", "Let's go to the ring for our opening contest!"}));
  Book(4, "Singles", "None", "Silver");
  EXPECT_EQ(Open().at(2), "2 Championships will be decided tonight!");
  // Running a Big Show's opening leaves LastBigShowMentioned at "No".
  EXPECT_EQ(g.maindata[md::LastBigShowMentioned], "No");
}

TEST_F(Opening, CountDownToTheBigShow) {
  // Index d is the number of days until the Big Show. At 0 and at 8 days no countdown line is said
  // and the opening keeps its three lines. Days 4 to 6 all share the vaguer "days away" wording.
  const char* said[] = {nullptr,
                        "We are one night away from Winter Reckoning!",
                        "We are just 48 hours away from Winter Reckoning!",
                        "We are just 3 nights away from Winter Reckoning!",
                        "We are just days away from Winter Reckoning!",
                        "We are just days away from Winter Reckoning!",
                        "We are just days away from Winter Reckoning!",
                        "We are just one week away from Winter Reckoning!",
                        nullptr};
  for (int d = 0; d <= 8; ++d) {
    Md(md::NextBigShowDate, FullDate(DaysLater(g.date, d)));
    const tb::List out = Open();
    if (said[d]) EXPECT_EQ(out.at(2), said[d]) << d;
    else EXPECT_EQ(out.size(), 3u) << d;
  }
  const std::string today = g.fulldate;
  EXPECT_EQ(FullDate(g.date), today);  // the count moves no date
  // The date was last set 8 days out, which is past the countdown. With the show not yet
  // mentioned, the generic road line is said instead and the flag flips back to "Yes".
  Md(md::NextBigShowMentioned, "No");
  EXPECT_EQ(Open().at(2), "We are on the road to Winter Reckoning!");
  EXPECT_EQ(g.maindata[md::NextBigShowMentioned], "Yes");
  // Once held, the emptied name is no Big Show ahead.
  Md(md::NextBigShowName, "");
  Md(md::NextBigShowMentioned, "No");
  EXPECT_EQ(Open().size(), 3u);
  Md(md::NextBigShowName, "Winter Reckoning");
  // When the Big Show belongs to another brand than this show's, no road line is added even though
  // it is unmentioned.
  Md(md::NextBigShowBrand, "Brand 2");
  g.show.brand = "Brand 1";
  EXPECT_EQ(Open().size(), 3u);
}

TEST_F(Opening, LookBackWeekdayLineAndFirstMatch) {
  Md(md::OwnPromotion, "IVA");
  Md(md::LastBigShowName, "Autumn Fury");
  Md(md::LastBigShowMentioned, "No");
  Md(md::LastBigShowMoment, "the roof came off.");
  Md(md::NextBigShowMentioned, "No");
  // A sold-out show names its arena and town in the welcome line. The Cage row gives the first
  // match an "Enclosed Cage Match" heading, whose initial E takes "an".
  g.show.soldout = "Yes", g.show.arenaname = "The Dome", g.show.townname = "Rivertown";
  StipRow("Singles", "Cage", "0", "0");
  g.stipulations[stipulations::Heading] = "Enclosed Cage Match";
  BookWith(1, "Singles", {"A", "B"}, "Cage", "Gold");
  rng = ScriptedRng({0.5});
  EXPECT_EQ(Open(), (tb::List{"-OPENING-", "It's Monday night, and you know what that means!",
                          "Welcome to Weekly Clash in front of a sold out The Dome here in Rivertown!",
                          "We are hot off the heels of an incredible Autumn Fury!", "A night where the roof came off.",
                          "We're kicking things off this week with an Enclosed Cage Match for the Gold!"}));
  EXPECT_EQ(g.maindata[md::NextBigShowMentioned], "No");  // the look back waits for nothing else
  // Once the look back has used the stored moment, the moment is reset to "-".
  EXPECT_EQ(g.maindata[md::LastBigShowMoment], "-");
  // With the title set to "None", the opening names only the stipulation heading, and Lumberjack
  // takes "a".
  g.stipulations[stipulations::Heading] = "Lumberjack Match";
  BookWith(1, "Singles", {"A", "B"}, "Cage", "None");
  EXPECT_EQ(Open().back(), "Let's kick things off with a Lumberjack Match!");
  // The title alone takes the article of its first letter.
  for (const auto& [title, opening] : {std::pair{"Ember Title", "Let's kick things off with an Ember Title match!"},
                                       std::pair{"Gold", "Let's kick things off with a Gold match!"},
                                       std::pair{"Ironvale Velocity Championship",
                                                 "Let's kick things off with an Ironvale Velocity Championship match!"}}) {
    BookWith(1, "Singles", {"A", "B"}, "None", title);
    EXPECT_EQ(Open().back(), opening) << title;
  }
}

class IntroText : public ShowWorld {
 public:
  void SetUp() override {
    ShowWorld::SetUp();
    Prom(prom::Name, "Zenthar Wrestling");
    Prom(prom::Momentum, "75");
    // The arena and town feed the first sentence. The promotion name Zenthar Wrestling ends it
    // unless the roster is split.
    g.show.arenaname = "The Hall", g.show.townname = "Rivertown";
    g.show.nextshowtype = "Big Show";
    g.show.numofmatches = 5;
    g.run.AttendancePercent = 70;
    for (const char* n : {"A", "B", "C", "D", "E", "F"}) Add({n});
    // Every wrestler gets a long name, so the previews can be seen to use long names ("Long A") in
    // most match kinds.
    for (std::size_t i = 0; i < g.roster.size(); ++i) g.roster.longname[i] = "Long " + g.roster.names[i];
    BookWith(5, "Singles", {"A", "B"});
  }
  std::string Text() { return CreateShowIntroText(g); }
};

TEST_F(IntroText, MoodCrowdAndSeats) {
  // Promotion momentum picks the opening adjective: 96 is red-hot but 95 only raucous, and 31 is
  // subdued but 30 silent. The 75 used elsewhere gives "A loyal ".
  for (auto [m, phrase] : {std::pair{"96", "A red-hot "}, {"95", "A raucous "}, {"31", "A subdued "}, {"30", "A silent "}}) {
    Prom(prom::Momentum, m);
    EXPECT_EQ(Text().substr(0, std::string(phrase).size()), phrase) << m;
  }
  struct Case { int p, demand; const char* middle; };
  // The attendance percentage picks the crowd phrase. Above 100 the crowd is standing-room-only.
  // At exactly 100, capacity demand of 41 gives plain sold-out and 40 adds "but small". At 90 the
  // crowd is near capacity, and 60 to 89 give no adjective. The venue is half-empty at 59 and
  // nearly empty at 39, and 29 gets the sea of empty seats.
  const Case cases[] = {{130, 0, "standing-room-only crowd at "}, {101, 0, "standing-room-only crowd at "},
                        {100, 41, "sold-out crowd at "},  {100, 40, "sold-out but small crowd at "},
                        {90, 0, "near capacity crowd at "}, {89, 0, "crowd at "},
                        {60, 0, "crowd at "}, {59, 0, "crowd at the half-empty "},
                        {39, 0, "crowd at the nearly empty "}, {29, 0, "crowd dotted around a sea of empty seats at "}};
  Prom(prom::Momentum, "75");
  for (const Case& c : cases) {
    g.run.AttendancePercent = c.p, g.run.CapacityPercentOfDemand = c.demand;
    // Only "A loyal " (8 characters) plus the expected phrase are compared, so the rest of the
    // sentence may differ between cases.
    EXPECT_EQ(Text().substr(0, 8 + std::string(c.middle).size()), std::string("A loyal ") + c.middle + "") << c.p;
  }
  // A Primary Show ends after the promotion sentence, with no main-event preview.
  g.show.nextshowtype = "Primary Show";
  g.run.AttendancePercent = 70;
  EXPECT_EQ(Text(), "A loyal crowd at The Hall in Rivertown are here tonight to see the stars of Zenthar Wrestling. ");
  // With a split roster, the run's ShowBrandName replaces the promotion name.
  g.show.rostersplit = "Yes", g.show.brand = "Brand 2", g.run.ShowBrandName = "Night Side";
  EXPECT_EQ(Text(), "A loyal crowd at The Hall in Rivertown are here tonight to see the stars of Night Side. ");
}

TEST_F(IntroText, MainEventPreviews) {
  const std::string lead = "A loyal crowd at The Hall in Rivertown are here tonight to see the stars of Zenthar Wrestling. In our main event, ";
  EXPECT_EQ(Text(), lead + "Long A will take on Long B!");
  // The feud lists B before A, yet it still matches the A-versus-B main event.
  Md(md::FeudType(3), "Singles");
  Md(md::FeudWrestler1(3), "B");
  Md(md::FeudWrestler2(3), "A");
  // A heat of 71 with 21 days makes them heated rivals. Lowering either value by one (70 heat or
  // 20 days) gives the plain preview back.
  for (auto [heat, days, heated] : {std::tuple{"71", "21", true}, {"70", "21", false}, {"71", "20", false}}) {
    Md(md::FeudHeat(3), heat), Md(md::FeudDays(3), days);
    EXPECT_EQ(Text(), lead + (heated ? "heated rivals Long A and Long B will collide!" : "Long A will take on Long B!"));
  }
  Md(md::FeudType(3), "");
  // A one-row championship table with Gold held by B, a singles title.
  g.Championships.assign(championships::kStride, "");
  g.Championships[championships::Name] = "Gold";
  g.Championships[championships::Holder] = "B";
  g.Championships[championships::Tags] = "<TYP=SING>";
  g.roster.gender[*g.roster.Find("B")] = "Female";
  BookWith(5, "Singles", {"A", "B"}, "None", "Gold");
  // When the holder is in the match, the holder is named first, and the female holder gets "her".
  EXPECT_EQ(Text(), lead + "Long B will put her Gold on the line against Long A!");
  g.Championships[championships::Holder] = "E";
  // When holder E is not in the match, the title is mentioned without an owner.
  EXPECT_EQ(Text(), lead + "Long A will face Long B with the Gold on the line!");
  g.Championships[championships::Tags] = "<TYP=TRIO>";
  BookWith(5, "6 Man Tag", {"A", "B", "C", "D", "E", "F"}, "None", "Gold");
  Teams(5, {"Crew", "Gang"});
  // For a trio title in a 6 Man Tag, the two team names from match 5 stand in for the wrestlers.
  EXPECT_EQ(Text(), lead + "Crew will face Gang for the Gold!");
  StipRow("Battle Royal", "Scramble", "0", "0");
  g.stipulations[stipulations::Heading] = "Over The Top Scramble";
  // A Battle Royal booked with no wrestlers is previewed by its stipulation heading alone.
  BookWith(5, "Battle Royal", {}, "Scramble");
  EXPECT_EQ(Text(), lead + "we will see the Over The Top Scramble!");
  BookWith(5, "Triple Threat", {"A", "B", "C"}, "Scramble");
  g.stipulations[stipulations::MatchType] = "Triple Threat";
  // The Triple Threat preview uses the short names A, B and C rather than the long ones, followed
  // by the stipulation heading.
  EXPECT_EQ(Text(), lead + "A will face B and C in an Over The Top Scramble!");
}

}  // namespace
}  // namespace tb::test
