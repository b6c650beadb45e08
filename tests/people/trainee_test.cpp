// The training camp's prospect: the offer's defaults, its checks, the signing, and the screen's
// two views.
#include <gtest/gtest.h>

#include "data/typed_name.h"

#include "data/maindata.h"
#include "people/roster_fixture.h"
#include "people/trainee.h"
#include "people/trainee_model.h"
#include "support/fakes.h"

namespace tb {
namespace {

using test::AddToRoster;
using test::OwnBase;

// CampGame builds a roster game with a trainee waiting, every trainee field filled, the own
// promotion based in the UK and the date in March 2023. It also adds a retired worker named Rex
// Pike, whose name the offer checks collide with. The style argument is the trainee's ring style,
// which decides the default finisher.
Game CampGame(const std::string& style = "Technical") {
  Game g = test::RosterGame();
  List& m = g.maindata;
  m[md::TraineeName] = "Kit Varn";
  m[md::TraineeShortName] = "Varn";
  m[md::TraineeGender] = "Female";
  m[md::TraineeRingStyle] = style;
  m[md::TraineeWeight] = "Light";
  m[md::TraineeHardcore] = "40";
  m[md::TraineeEnt] = "60";
  m[md::TraineeMicSkills] = "55";
  m[md::TraineeCharisma] = "80";
  m[md::TrainingCampName] = "Training Camp";
  g.promotions[OwnBase(g) + prom::Region] = "UK";
  g.date = {"Wednesday", "15", "March", "2023"};
  g.RefreshFullDate();
  AddToRoster(g, {.name = "Rex Pike", .promotion = "None", .retire = "R"});
  return g;
}

// Each case pairs a ring style with a queued draw. Together they fix the default finisher and its
// type. Names come straight from the trainee fields, and side and role always default to Face and
// Wrestling. Brawler with draw 2 expects an empty finisher.
TEST(TraineeOffer, DefaultsAndFinisherByStyle) {
  struct Case {
    const char* style;
    int k;
    const char *finisher, *type;
  } cases[] = {
      {"Cruiserweight", 1, "Destroyer", "Pin"},       {"Cruiserweight", 2, "450 Splash", "Top Rope"},
      {"High Flyer", 1, "Frog Splash", "Top Rope"},   {"High Flyer", 2, "Cutter", "Pin"},
      {"Basic Wrestler", 2, "Figure-Four Leglock", "Submission"},
      {"Hardcore", 2, "Crossface", "Submission"},     {"Big Man", 1, "Chokeslam", "Pin"},
      {"Brawler", 2, "", "Pin"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(std::string(k.style) + " " + std::to_string(k.k));
    const Game g = CampGame(k.style);
    test::ScriptedRng rng;
    // Queues a draw of k out of 2; defaulttraineeoffer takes its finisher choice from this draw.
    rng.QueueDraw(k.k, 2);
    const TraineeOffer o = defaulttraineeoffer(g, rng);
    EXPECT_EQ(o.ringName, "Kit Varn");
    EXPECT_EQ(o.longName, "Kit Varn");
    EXPECT_EQ(o.shortName, "Varn");
    EXPECT_EQ(o.finisher, k.finisher);
    EXPECT_EQ(o.finisherType, k.type);
    EXPECT_EQ(o.faceHeel, "Face");
    EXPECT_EQ(o.role, "Wrestling");
  }
}

// Each case lists every complaint in the order shown, ring name, long name, short name, then
// finisher. checktraineeoffer returns true only when no message was shown. The cases show that
// "rex pike" passes against "Rex Pike", so the name match minds capitals. They also show that only
// a finisher opening with "the " or "The " and a space is refused: "THE Drop", "Thesis" and a bare
// "The" pass.
TEST(TraineeOffer, ChecksInTheirOrder) {
  const std::string ringTaken = "The Legal team have advised that we cannot use the ring name Rex Pike for this wrestler.";
  const std::string longTaken = "The Legal team have advised that we cannot use the long name Rex Pike for this wrestler.";
  const std::string noFinisher = "You have not given this wrestler a finishing move.";
  const std::string theFinisher = "Finisher name should not start with 'the'.";
  struct Case {
    TraineeOffer offer;
    std::vector<std::string> messages;
  } cases[] = {
      {{"Kit Varn", "Kit Varn", "Varn", "Brainbuster"}, {}},
      {{"rex pike", "Rex Pike the Long", "Pike", "Slam"}, {}},     // other capitals, free long name
      {{"Ace Two", "Long Rex", "Rex Pike", "Slam"}, {}},             // the short name may be anything
      {{"", "Kit Varn", "Varn", "Slam"}, {"The ring name cannot be blank."}},
      {{"Rex Pike", "Rex Pike", "", ""}, {ringTaken, longTaken, "The short name cannot be blank.", noFinisher}},
      {{"", "", "Varn", "the Drop"}, {"The ring name cannot be blank.", "The long name cannot be blank.", theFinisher}},
      {{"Kit", "Kit", "Kit", "The Drop"}, {theFinisher}},
      {{"Kit", "Kit", "Kit", "THE Drop"}, {}},
      {{"Kit", "Kit", "Kit", "Thesis"}, {}},
      {{"Kit", "Kit", "Kit", "The"}, {}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.offer.ringName + "/" + k.offer.longName + "/" + k.offer.finisher);
    Game g = CampGame();
    // Gives the newest worker the long name "Rex Pike the Long", so the second case shows that
    // reusing another worker's long name is not refused.
    AddToRoster(g, {.name = "Ace"});
    g.roster.longname.back() = "Rex Pike the Long";
    test::FakePrompter p;
    EXPECT_EQ(checktraineeoffer(g, p, k.offer), k.messages.empty());
    EXPECT_EQ(p.Messages(), k.messages);
  }
  // With the trainee name cleared there is no trainee. That single message stands in for every
  // field check, even though the offer's finisher is blank.
  Game g = CampGame();
  g.maindata[md::TraineeName] = "";
  test::FakePrompter p;
  EXPECT_FALSE(checktraineeoffer(g, p, {"Kit", "Kit", "Kit", ""}));
  EXPECT_EQ(p.Messages(), std::vector<std::string>{"There is no trainee waiting for a contract."});
}

// A successful signing appends one entry to every roster list so they stay the same length, and
// the new worker sits at index before. The terms follow from CampGame: contract expiry is one year
// after the March 2023 debut, the UK region becomes the codeline, and "Top Rope" is stored as "t".
// Signing then clears the trainee fields, so a second call is refused.
TEST(TraineeSigning, AppendsOneWorkerOnEveryList) {
  Game g = CampGame();
  const std::size_t before = g.roster.size();
  test::FakePrompter p;
  TraineeOffer o{"Kit Varn", "Kit \"The Kite\" Varn", "Varn", "Kite Drop", "Top Rope", "Heel", "Wrestling"};
  ASSERT_TRUE(signtrainee(g, p, o));
  const Roster& r = g.roster;
  for (const List* l : r.Lists()) EXPECT_EQ(l->size(), before + 1);
  const std::size_t i = before;
  EXPECT_EQ(r.names[i], "Kit Varn");
  EXPECT_EQ(r.shortname[i], "Varn");
  EXPECT_EQ(r.longname[i], "Kit \"The Kite\" Varn");
  EXPECT_EQ(r.ProfilePic[i], "None");
  // The promotion, pop and wages come from the own promotion in RosterGame, as ZCW, 20 and 250 at
  // level 3.
  EXPECT_EQ(r.promotion[i], "ZCW");
  EXPECT_EQ(r.gender[i], "Female");
  EXPECT_EQ(r.pop[i], "20");  // level 3
  EXPECT_EQ(r.wages[i], "250");
  EXPECT_EQ(r.desc[i], "A product of the ZCW Training Camp. Made their professional debut in March 2023.");
  EXPECT_EQ(r.expires[i], "March 2024");
  EXPECT_EQ(r.codeline[i], "<BASE=UK>");
  EXPECT_EQ(r.roles[i], "1");
  EXPECT_EQ(r.faceheel[i], "Heel");
  EXPECT_EQ(r.finisher[i], "Kite Drop");
  EXPECT_EQ(r.FinisherType[i], "t");
  EXPECT_EQ(r.ringstyle[i], "Technical");
  EXPECT_EQ(r.morale[i], "85");
  EXPECT_EQ(r.retire[i], "25");
  EXPECT_EQ(r.ent[i], "60");
  EXPECT_EQ(r.hardcore[i], "40");
  EXPECT_EQ(r.micskills[i], "55");
  EXPECT_EQ(r.charisma[i], "80");
  EXPECT_EQ(r.weight[i], "Light");
  EXPECT_EQ(r.indybookings[i], "Yes");
  EXPECT_EQ(r.cond[i], "100");
  EXPECT_EQ(g.WLNames.back(), "Kit Varn");
  EXPECT_EQ(g.WLGenders.back(), "Female");
  EXPECT_EQ(g.momentum.back(), "70");
  EXPECT_EQ(g.maindata[md::PromoterRating], "50");  // 80 is not above 80
  EXPECT_EQ(g.maindata[md::UnsavedChanges], "1");
  EXPECT_EQ(p.Messages(), std::vector<std::string>{"Kit Varn has signed your contract and is now part of the ZCW roster."});
  // Every maindata entry from TraineeName through TraineeCharisma must be blank after signing.
  // This relies on those indices being contiguous.
  for (std::size_t e = md::TraineeName; e <= md::TraineeCharisma; ++e) EXPECT_EQ(g.maindata[e], "") << e;
  EXPECT_FALSE(signtrainee(g, p, o));  // nobody left to sign
  EXPECT_EQ(g.roster.size(), before + 1);
}

// Level sets pop and wages: 1 gives 10/150, 3 gives 20/250, 5 gives 30/350, 6 gives 35/400, and an
// unknown level "x" gives 10/150. A camp named exactly "Training Camp" becomes "the ZCW Training
// Camp". Other camps get "the " unless they already start with "The". Lowercase "training camp"
// misses the exact match. Regions map USA to USA, Japan to JAP and Other to OTH, and an unknown
// region leaves the codeline empty.
TEST(TraineeSigning, TermsByLevelCampRegionTypeAndRating) {
  struct Case {
    const char *level, *camp, *region, *type, *role, *value, *rating;
    const char *pop, *wages, *desc, *codeline, *code, *roles, *wantRating;
  } cases[] = {
      {"1", "Training Camp", "USA", "Pin", "Wrestling", "81", "50", "10", "150",
       "A product of the ZCW Training Camp. Made their professional debut in March 2023.", "<BASE=USA>", "p", "1", "52"},
      {"6", "Iron Yard", "Japan", "Submission", "Non-Wrestling", "99", "99", "35", "400",
       "A product of the Iron Yard. Made their professional debut in March 2023.", "<BASE=JAP>", "s", "0", "100"},
      // A pack's camp may start with its own "The".
      {"6", "The Iron Yard", "Japan", "Submission", "Non-Wrestling", "99", "99", "35", "400",
       "A product of The Iron Yard. Made their professional debut in March 2023.", "<BASE=JAP>", "s", "0", "100"},
      {"5", "training camp", "Other", "Pin", "Wrestling", "80", "100", "30", "350",
       "A product of the training camp. Made their professional debut in March 2023.", "<BASE=OTH>", "p", "1", "100"},
      {"x", "Training Camp", "Moon", "Pin", "Wrestling", "90", "100", "10", "150",
       "A product of the ZCW Training Camp. Made their professional debut in March 2023.", "", "p", "1", "100"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(std::string(k.level) + " " + k.camp);
    Game g = CampGame();
    g.promotions[OwnBase(g) + prom::Level] = k.level;
    g.promotions[OwnBase(g) + prom::Region] = k.region;
    g.maindata[md::TrainingCampName] = k.camp;
    g.maindata[md::TraineeMicSkills] = k.value;
    // With mic skills and hardcore both at 81, rating 50 becomes 52, not 54. With 99 it would pass
    // 100 and is held at 100.
    g.maindata[md::TraineeHardcore] = k.value;  // two above 80 still count once
    g.maindata[md::PromoterRating] = k.rating;
    test::FakePrompter p;
    // Only type and role vary here: Pin and Submission store "p" and "s", and Wrestling and
    // Non-Wrestling store "1" and "0".
    ASSERT_TRUE(signtrainee(g, p, {"Kit", "Kit", "Kit", "Drop", k.type, "Face", k.role}));
    const Roster& r = g.roster;
    EXPECT_EQ(r.pop.back(), k.pop);
    EXPECT_EQ(r.wages.back(), k.wages);
    EXPECT_EQ(r.desc.back(), k.desc);
    EXPECT_EQ(r.codeline.back(), k.codeline);
    EXPECT_EQ(r.FinisherType.back(), k.code);
    EXPECT_EQ(r.roles.back(), k.roles);
    EXPECT_EQ(r.ringstyle.back(), "Technical");
    EXPECT_EQ(g.maindata[md::PromoterRating], k.wantRating);
    for (const List* l : r.Lists()) EXPECT_EQ(l->size(), r.names.size());
  }
}

// Each line break, "\r\n" included, becomes one space. Trailing breaks are dropped: "Drop\r\n" is
// stored as "Drop". Limits are 50 for the ring name, 70 for the long name and 15 for the short
// name. For example, "Kit\nVarn" plus 60 x's becomes "Kit Varn" plus 42 x's, exactly 50
// characters.
TEST(TraineeSigning, TypedNamesLoseLineBreaksAndKeepToTheirLimits) {
  EXPECT_EQ(TraineeBox("Kit\r\nVarn", TraineeBoxKind::Ring).text, "Kit Varn");
  EXPECT_EQ(TraineeBox(std::string(60, 'a'), TraineeBoxKind::Ring).text, std::string(50, 'a'));
  Game g = CampGame();
  test::FakePrompter p;
  ASSERT_TRUE(signtrainee(g, p, {"Kit\nVarn" + std::string(60, 'x'), std::string(80, 'L'), "Short\rName Longer",
                                 "Drop\r\n", "Pin", "Face", "Wrestling"}));
  EXPECT_EQ(g.roster.names.back(), "Kit Varn" + std::string(42, 'x'));
  EXPECT_EQ(g.roster.longname.back(), std::string(70, 'L'));
  EXPECT_EQ(g.roster.shortname.back(), "Short Name Long");
  EXPECT_EQ(g.roster.finisher.back(), "Drop");
  // The worker list gets the cleaned ring name, not the typed one.
  EXPECT_EQ(g.WLNames.back(), g.roster.names.back());
}

// The offer's boxes as the screen delivers them: each hostile name is refused with its message.
TEST(TraineeSigning, RefusesHostileNames) {
  struct Case { const char* name; TraineeOffer offer; const char* warning; };
  const TraineeOffer good{"Kit Varn", "Kit Varn Long", "Kit", "Drop", "Pin", "Face", "Wrestling"};
  // with copies the good offer and replaces one field through a pointer to member, so each case
  // differs from a passing offer in one box only.
  auto with = [&](std::string TraineeOffer::*box, std::string value) {
    TraineeOffer o = good;
    o.*box = std::move(value);
    return o;
  };
  // Each box's reserved word is refused after line breaks and outer spaces are stripped: "no\r\n"
  // counts as "no" and " None " as "None". A ring name of only breaks becomes blank. The last case
  // types a character the stored text cannot hold.
  const Case cases[] = {
      {"ring name Vacant", with(&TraineeOffer::ringName, "Vacant"), "Ring name cannot be \"Vacant\""},
      {"ring name no", with(&TraineeOffer::ringName, "no\r\n"), "Ring name cannot be \"no\""},
      {"ring name line breaks only", with(&TraineeOffer::ringName, "\r\n"), "The ring name cannot be blank."},
      {"long name Free Agent", with(&TraineeOffer::longName, "Free Agent"), "Long name cannot be \"Free Agent\""},
      {"short name None", with(&TraineeOffer::shortName, " None "), "Short name cannot be \"None\""},
      {"ring name outside the code page", with(&TraineeOffer::ringName, TypedFromUtf8("Kit \xE5\xA4\xA9")),
       "cannot store"},
  };
  for (const Case& c : cases) {
    Game g = CampGame();
    test::FakePrompter p;
    EXPECT_FALSE(checktraineeoffer(g, p, c.offer)) << c.name;
    // Only one box differs from a passing offer, so exactly one message is expected.
    ASSERT_EQ(p.Messages().size(), 1u) << c.name;
    EXPECT_NE(p.Messages()[0].find(c.warning), std::string::npos) << c.name << ": " << p.Messages()[0];
  }
}

// TraineeModel starts in the Prospect view, with a heading built from the camp name, adding "The"
// only when the camp lacks it. Its values read from maindata. MainButton moves it to the Offer
// view, filling the default offer. Here the scripted 0.0 draw gives the High Flyer's first
// finisher, Frog Splash. A second MainButton tries the signing.
TEST(TraineeScreen, ViewsAndButtons) {
  Game g = CampGame("High Flyer");
  g.maindata[md::TrainingCampName] = "Iron Yard";
  test::FakePrompter p;
  test::ScriptedRng rng({0.0});
  TraineeModel m;
  m.ShowProspect(g);
  EXPECT_EQ(m.View(), TraineeView::Prospect);
  EXPECT_EQ(m.Heading(), "Latest Prospect Of The Iron Yard");
  g.maindata[md::TrainingCampName] = "The Hay Barn";  // a pack's camp with its own "The"
  m.ShowProspect(g);
  EXPECT_EQ(m.Heading(), "Latest Prospect Of The Hay Barn");
  g.maindata[md::TrainingCampName] = "Iron Yard";
  EXPECT_EQ(m.Value(md::TraineeName), "Kit Varn");
  EXPECT_EQ(m.Value(md::TraineeCharisma), "80");
  EXPECT_EQ(m.MainCaption(), "Offer Contract");
  EXPECT_EQ(m.SecondCaption(), "Not Interested");

  // The copy lets the refused offer be shown to change neither the roster nor maindata.
  const Game before = g;
  EXPECT_FALSE(m.MainButton(g, p, rng));
  EXPECT_EQ(m.View(), TraineeView::Offer);
  EXPECT_EQ(m.MainCaption(), "Confirm Offer");
  EXPECT_EQ(m.SecondCaption(), "Cancel");
  EXPECT_EQ(m.offer.finisher, "Frog Splash");
  m.offer.ringName = "Rex Pike";
  EXPECT_FALSE(m.MainButton(g, p, rng));  // refused: the panel stays with its values
  EXPECT_EQ(m.View(), TraineeView::Offer);
  EXPECT_EQ(m.offer.ringName, "Rex Pike");
  EXPECT_EQ(g.roster.names, before.roster.names);
  EXPECT_EQ(g.maindata, before.maindata);
  m.offer.ringName = "Kit Varn";
  // The button returns true only once the signing succeeds.
  EXPECT_TRUE(m.MainButton(g, p, rng));
  EXPECT_EQ(g.roster.names.back(), "Kit Varn");

  // An old "Show Me" after the trainee was signed: no worker without a trainee.
  m.ShowProspect(g);
  // A prospect shown again after signing has no trainee behind it. The button refuses with the
  // no-trainee message and the view stays Prospect.
  EXPECT_FALSE(m.MainButton(g, p, rng));
  EXPECT_EQ(m.View(), TraineeView::Prospect);
  EXPECT_EQ(p.Messages().back(), "There is no trainee waiting for a contract.");
}

}  // namespace
}  // namespace tb
