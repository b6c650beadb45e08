/*
 * Tests the inbox screen model and the handlers that answer inbox messages. Messages are flat
 * records of inbox::kStride strings in g.newslist. InboxWorld files them through FileInboxRecord
 * and returns each record's start index, which the answer handlers take to find the message and
 * its EmailInfo fields. InboxModel::showinbox rebuilds the rows newest first and opens the newest
 * one, marking it read; the model's state then decides whether the answer buttons show and whether
 * the grid and Home can be used. Handlers such as completesigning, acceptbuyoutoffer and
 * grantrelease change the roster, money, momentum, rating, titles and related lists, then remove
 * the answered record.
 */
#include "world/inbox.h"

#include <gtest/gtest.h>

#include <fstream>

#include "calendar/day_fixture.h"
#include "data/news.h"
#include "data/winloss.h"
#include "people/pending_offers.h"
#include "people/turns.h"
#include "support/fakes.h"
#include "world/championship.h"
#include "world/inbox_model.h"

namespace tb {
namespace {

using test::Prom;
using test::SetProm;
namespace c = championships;

// The player's ZWA (level 3, minimum draw 60) and the rival KGW (level 2, minimum draw 60).
struct InboxWorld {
  Game g = test::DayWorld({"Monday", "2", "June", "2025"});
  test::FakePrompter prompter;
  test::ScriptedRng rng;
  test::ScratchFolder dir;
  // Declared after dir, and members are built in declaration order, so the scratch folder already
  // exists when its GameFolder is taken.
  GameFolder folder = dir.folder();
  InboxModel model;
  InboxWorld() {
    // Starting at "0" lets the tests see which actions set it to "1".
    g.maindata[md::UnsavedChanges] = "0";
    g.maindata[md::ImagesFolder] = "Images\\";
    // Slots 0 and 1 are the player's promotion and the rival. Both start at a minimum draw of 60
    // and momentum 50, the baselines the momentum cases move from.
    for (std::size_t p : {0, 1}) {
      SetProm(g, p, prom::MinDraw, "60");
      SetProm(g, p, prom::Momentum, "50");
    }
  }
  std::size_t Mail(const Email& e) {
    FileInboxRecord(g, e);
    // FileInboxRecord appends, so the new record starts one stride before the end; that index is
    // what the answer handlers take.
    return g.newslist.size() - inbox::kStride;
  }
  std::size_t Worker(const std::string& name, const std::string& promotion = "ZWA", const std::string& pop = "50",
                     const std::string& morale = "70") {
    const std::size_t i = test::AddWorker(g, {.name = name, .promotion = promotion, .pop = pop, .morale = morale});
    g.roster.gender[i] = "Male";
    g.roster.wages[i] = "1000";
    // Only the player's own workers get a win-loss row, which lets the signing and sale tests see
    // the row being added or removed.
    if (promotion == "ZWA") AppendWinLossRow(g, name, "Male");
    return i;
  }
  const std::string& F(std::size_t m, std::size_t f) const { return g.newslist[m + f]; }
};

// ExpireDays defaults to "0", so a message counts as awaiting an answer only when a test passes a
// positive value.
Email Info(const std::string& from, const std::string& subject, const std::string& read = "Unread",
           const std::string& days = "0") {
  return {.FromText = from, .DateSent = "Mon 2 June 2025", .SubjectText = subject, .MsgPart1 = "Body",
          .ExpireDays = days, .ReadUnread = read};
}

// ---- The screen ----

TEST(InboxScreen, ListsNewestFirstSkipsDeadRecordsAndOpensTheNewest) {
  InboxWorld w;
  w.Mail(Info("A", "first"));
  // An empty sender makes a dead record: it keeps its slot in newslist but gets no row.
  w.Mail(Info("", "dead"));
  Email third = Info("C", "third");
  third.MsgPart3 = "Signed, C";
  w.Mail(third);
  w.model.showinbox(w.g, w.folder);
  ASSERT_EQ(w.model.Rows().size(), 2u);
  EXPECT_EQ(w.model.Rows()[0].subject, "third");
  // A row's index is where its record starts in newslist, so the third record starts at 24, which
  // is two strides of 12.
  EXPECT_EQ(w.model.Rows()[0].index, 24u);
  EXPECT_EQ(w.model.Rows()[1].subject, "first");
  EXPECT_EQ(w.model.CurrentRow(), 1);
  // Opening the newest row marks its record Read, unbolds it and sets UnsavedChanges, while the
  // older unread row stays bold.
  EXPECT_EQ(w.model.Rows()[0].status, "Read");
  EXPECT_FALSE(w.model.Rows()[0].bold);
  EXPECT_TRUE(w.model.Rows()[1].bold);
  EXPECT_EQ(w.F(24, inbox::ReadUnread), "Read");
  EXPECT_EQ(w.g.maindata[md::UnsavedChanges], "1");
  EXPECT_EQ(w.model.Body(), "Body\n\nSigned, C");  // an empty second part adds no gap
  EXPECT_EQ(w.model.State(), InboxState::Reading);
  EXPECT_EQ(w.model.VisibleRows(), 3);

  // An empty cell or the header opens nothing; the same row by its sender opens.
  w.g.newslist[inbox::SubjectText] = "";
  w.model.showinbox(w.g, w.folder);
  EXPECT_FALSE(w.model.OpenCell(w.g, w.folder, 2, 1));
  EXPECT_FALSE(w.model.OpenCell(w.g, w.folder, 0, 0));
  EXPECT_TRUE(w.model.OpenCell(w.g, w.folder, 2, 0));
  EXPECT_EQ(w.model.From(), "A");

  for (int k = 0; k < 15; ++k) w.Mail(Info("X", "more"));
  w.model.showinbox(w.g, w.folder);
  // Two live messages gave 3 visible lines, and seventeen give 11, so the visible count is capped.
  EXPECT_EQ(w.model.VisibleRows(), 11);
}

TEST(InboxScreen, EmptyAndDeadOnlyInboxesShowTheEmptyState) {
  InboxWorld w;
  w.model.showinbox(w.g, w.folder);
  EXPECT_EQ(w.model.State(), InboxState::Empty);
  w.Mail(Info("", "dead"));
  w.model.showinbox(w.g, w.folder);
  EXPECT_EQ(w.model.State(), InboxState::Empty);
  EXPECT_TRUE(w.model.Rows().empty());
  // With no live row nothing is opened, so UnsavedChanges stays "0".
  EXPECT_EQ(w.g.maindata[md::UnsavedChanges], "0");
}

TEST(InboxScreen, AnsweringStateOnlyForOpenMessagesOfTheFourKinds) {
  struct Case { const char* type; const char* days; const char* yes; const char* no; };
  // Each of the four types enters Answering only with ExpireDays above zero, and then shows its
  // own pair of captions. An OFFER with 0 days and any INFO message stay in Reading with empty
  // captions.
  const Case cases[] = {{"OFFER", "2", "Accept", "Decline"}, {"RELEASE", "6", "Yes", "No"},
                        {"TRAINEE", "5", "Show Me", "Not Interested"}, {"SIGNEE", "7", "Complete", "Withdraw"},
                        {"OFFER", "0", "", ""}, {"INFO", "3", "", ""}};
  for (const Case& c : cases) {
    InboxWorld w;
    w.Mail(Info("B", "older"));
    Email e = Info("A", "x", "Unread", c.days);
    e.MsgType = c.type;
    w.Mail(e);
    w.model.showinbox(w.g, w.folder);
    const bool answering = *c.yes != 0;
    EXPECT_EQ(w.model.State(), answering ? InboxState::Answering : InboxState::Reading) << c.type << c.days;
    EXPECT_EQ(w.model.Answer2(), c.yes);
    EXPECT_EQ(w.model.Answer3(), c.no);
    EXPECT_EQ(w.model.HomeEnabled(), !answering);
    EXPECT_EQ(w.model.OpenCell(w.g, w.folder, 2, 0), !answering) << "the grid is locked while answering";
  }
}

TEST(InboxScreen, DeleteAllReadKeepsUnreadAndWaitingMessages) {
  InboxWorld w;
  // Of these seven, only the read message with positive days and the unread one survive. Read
  // messages with 0, empty or negative days go, and so does the dead record.
  w.Mail(Info("A", "read closed", "Read", "0"));
  w.Mail(Info("B", "read empty days", "Read", ""));
  w.Mail(Info("C", "read negative", "Read", "-1"));
  w.Mail(Info("D", "read waiting", "Read", "2"));
  w.Mail(Info("E", "unread closed", "Unread", "0"));
  w.Mail(Info("", "dead", "Unread", "2"));
  w.Mail(Info("F", "newest", "Read", "0"));
  w.model.showinbox(w.g, w.folder);
  // Answering no to the confirmation leaves all seven records in place.
  w.prompter.ExpectAsk(false);
  w.model.DeleteAllRead(w.g, w.prompter, w.folder);
  EXPECT_EQ(w.g.newslist.size(), 7 * inbox::kStride);
  w.prompter.ExpectAsk(true);
  w.model.DeleteAllRead(w.g, w.prompter, w.folder);
  std::vector<std::string> left;
  for (std::size_t m = 0; m < w.g.newslist.size(); m += inbox::kStride) left.push_back(w.F(m, inbox::SubjectText));
  EXPECT_EQ(left, (std::vector<std::string>{"read waiting", "unread closed"}));
  EXPECT_EQ(w.model.Rows()[0].subject, "unread closed");  // rebuilt and opened

  InboxWorld empty;
  empty.model.DeleteAllRead(empty.g, empty.prompter, empty.folder);
  // On an empty inbox the model only reports, without asking for confirmation.
  EXPECT_EQ(empty.prompter.Messages(), (std::vector<std::string>{"There are no emails in your Inbox."}));
}

TEST(InboxScreen, DeleteMessageRemovesTheOpenRowAndOpensTheNewestLeft) {
  InboxWorld w;
  w.Mail(Info("A", "one"));
  w.Mail(Info("B", "two"));
  w.model.showinbox(w.g, w.folder);
  ASSERT_TRUE(w.model.OpenCell(w.g, w.folder, 2, 0));
  w.model.DeleteMessage(w.g, w.folder);
  ASSERT_EQ(w.g.newslist.size(), inbox::kStride);
  EXPECT_EQ(w.F(0, inbox::SubjectText), "two");
  EXPECT_EQ(w.model.Subject(), "two");
}

TEST(InboxScreen, TheOwnersPictureShowsBesideHisMessagesOnly) {
  InboxWorld w;
  w.Worker("Ilsa Marrow");
  w.dir.WriteList("Images/People/ilsa_marrow.jpg", {"x"});
  w.g.maindata[md::AutoProfilePicture] = "On";
  w.Mail(Info("Road Agent", "other"));
  w.Mail(Info("Ilsa Marrow", "from the owner"));
  // With AutoProfilePicture on, the owner's picture is the file under Images/People named after
  // the worker in lower case with an underscore for the space.
  w.model.SetFedOwner(w.g, w.folder);
  w.model.showinbox(w.g, w.folder);
  EXPECT_EQ(w.model.Picture(), "ilsa_marrow.jpg");
  // Opening the older message, from another sender, clears the picture, so it follows the open
  // message's sender.
  w.model.OpenCell(w.g, w.folder, 2, 0);
  EXPECT_EQ(w.model.Picture(), "");
}

// ---- Signings, trainees, releases ----

std::size_t Signee(InboxWorld& w, const std::string& name, const std::string& buyOut = "0") {
  // A negotiation record is ten strings. The wages, role, expiry and face/heel fields are copied
  // onto the worker, and the ninth string is the buy-out sum the signing charges.
  w.g.negotiations.insert(w.g.negotiations.end(),
                          {name, "KGW", "2500", "3", "June 2027", "Heel", "5", "0", buyOut, "-"});
  // EmailInfo1 names the worker, whom the handler looks up in both negotiations and the roster.
  Email e = Info("Front Office", "Signing", "Unread", "7");
  e.MsgType = "SIGNEE";
  e.EmailInfo1 = name;
  return w.Mail(e);
}

TEST(InboxAnswers, SigningMomentumAndRatingBands) {
  struct Case { const char* rivalMin; const char* ownMin; const char* pop; const char* rival; const char* own; const char* rating; };
  // All cases start from momentum 50 and rating 50. A pop of 81 against draws of 80 and 70 moves
  // 15 momentum from the rival to the player and adds 5 rating. A pop of 80 against 80 moves 10
  // and adds 3. Against draws of 60, a pop of 55 moves 5, 50 moves 2 and 45 moves nothing, leaving
  // the rating unchanged.
  const Case cases[] = {
      {"80", "70", "81", "35", "65", "55"}, {"80", "80", "80", "40", "60", "53"}, {"60", "60", "55", "45", "55", "50"},
      {"60", "60", "50", "48", "52", "50"}, {"60", "60", "45", "50", "50", "50"},
  };
  for (const Case& c : cases) {
    InboxWorld w;
    SetProm(w.g, 1, prom::MinDraw, c.rivalMin);
    SetProm(w.g, 0, prom::MinDraw, c.ownMin);
    w.Worker("Vex", "KGW", c.pop);
    completesigning(w.g, w.prompter, Signee(w, "Vex"));
    EXPECT_EQ(Prom(w.g, 1, prom::Momentum), c.rival) << c.pop;
    EXPECT_EQ(Prom(w.g, 0, prom::Momentum), c.own) << c.pop;
    EXPECT_EQ(w.g.maindata[md::PromoterRating], c.rating) << c.pop;
  }
  // Clamped at 100 and 0.
  InboxWorld w;
  SetProm(w.g, 0, prom::Momentum, "95");
  SetProm(w.g, 1, prom::Momentum, "10");
  w.g.maindata[md::PromoterRating] = "98";
  w.Worker("Vex", "KGW", "90");
  // 95 + 15 is capped at 100, 10 − 15 is floored at 0, and a rating of 98 + 5 is capped at 100.
  completesigning(w.g, w.prompter, Signee(w, "Vex"));
  EXPECT_EQ(Prom(w.g, 0, prom::Momentum), "100");
  EXPECT_EQ(Prom(w.g, 1, prom::Momentum), "0");
  EXPECT_EQ(w.g.maindata[md::PromoterRating], "100");
}

TEST(InboxAnswers, CompletingASigningWritesTheContractPaysAndCutsTheOldTies) {
  InboxWorld w;
  SetProm(w.g, 0, prom::Region, "USA");
  const std::size_t i = w.Worker("Vex", "KGW", "50", "12");
  Roster& r = w.g.roster;
  // After the signing only the BASE tag changes, from UK to the player's region USA, while the
  // rest of the codeline is kept.
  r.codeline[i] = "<BASE=UK><F>";
  r.tagteam[i] = "Storm";
  SetProm(w.g, 1, prom::Interviewer1, "Vex");
  w.g.Championships.assign(c::kStride, "");
  w.g.Championships[c::Promotion] = "KGW";
  w.g.Championships[c::Name] = "KGW Crown";
  w.g.Championships[c::Holder] = "Vex";
  w.g.Championships[c::Tags] = "<TYP=SING>";
  // 100,000 minus the 250,000 buy-out leaves -150,000, so the charge may take the balance below
  // zero.
  w.g.balance = 100000;
  w.Mail(Info("A", "other"));
  completesigning(w.g, w.prompter, Signee(w, "Vex", "250000"));
  EXPECT_EQ(w.prompter.Messages(), (std::vector<std::string>{"Vex is now signed to ZWA."}));
  EXPECT_EQ(w.g.balance, -150000);
  EXPECT_EQ(r.promotion[i], "ZWA");
  EXPECT_EQ(r.wages[i], "2500");
  EXPECT_EQ(r.roles[i], "3");
  EXPECT_EQ(r.expires[i], "June 2027");
  EXPECT_EQ(r.faceheel[i], "Heel");
  // Morale is set to 80 rather than adjusted from 12, and the old tag team and brand are reset.
  EXPECT_EQ(r.morale[i], "80");
  EXPECT_EQ(r.tagteam[i], "no");
  EXPECT_EQ(r.brand[i], "All");
  EXPECT_EQ(r.codeline[i], "<BASE=USA><F>");
  EXPECT_EQ(FindWinLossRow(w.g, "Vex").size(), 1u);
  EXPECT_EQ(w.g.momentum.back(), "70");
  // The signee's negotiation record is removed along with the message.
  EXPECT_TRUE(w.g.negotiations.empty());
  EXPECT_EQ(w.g.newslist.size(), inbox::kStride);  // only the other message is left
  // He left the rival's title and post.
  EXPECT_EQ(w.g.Championships[c::Holder], "Vacant");
  // Vacating a title appends three strings to titlehistory: the title name, the date and "Title
  // Vacated".
  EXPECT_EQ(w.g.titlehistory, (List{"KGW Crown", w.g.fulldate, "Title Vacated"}));
  EXPECT_EQ(Prom(w.g, 1, prom::Interviewer1), "");
}

TEST(InboxAnswers, ASigningWithoutItsOfferOrWorkerChargesNothing) {
  InboxWorld w;
  w.g.balance = 1000;
  // No such worker exists, so the handler reports failure and charges nothing, yet still drops
  // both the message and the negotiation.
  const std::size_t m = Signee(w, "Nobody", "500");
  completesigning(w.g, w.prompter, m);
  EXPECT_EQ(w.prompter.Messages(), (std::vector<std::string>{"The signing of Nobody could not be completed."}));
  EXPECT_EQ(w.g.balance, 1000);
  EXPECT_TRUE(w.g.newslist.empty());
  EXPECT_TRUE(w.g.negotiations.empty());
}

TEST(InboxAnswers, WithdrawDropsOnlyTheOfferAndTheMessage) {
  InboxWorld w;
  const std::size_t i = w.Worker("Vex", "KGW", "50", "40");
  // Withdrawing leaves the worker's promotion and morale exactly as they were.
  withdrawsigning(w.g, w.prompter, Signee(w, "Vex", "500"));
  EXPECT_EQ(w.prompter.Messages(), (std::vector<std::string>{"Your offer has now been withdrawn."}));
  EXPECT_TRUE(w.g.negotiations.empty());
  EXPECT_TRUE(w.g.newslist.empty());
  EXPECT_EQ(w.g.roster.promotion[i], "KGW");
  EXPECT_EQ(w.g.roster.morale[i], "40");
}

TEST(InboxAnswers, ReleaseRequestAnswers) {
  struct Case { const char* morale; const char* left; };
  // Refusing lowers morale by 2 but not below 5: 20 becomes 18, 6 becomes 5, and 3 is raised to 5.
  for (const Case c : {Case{"20", "18"}, Case{"6", "5"}, Case{"3", "5"}}) {
    InboxWorld w;
    const std::size_t i = w.Worker("Vex", "ZWA", "50", c.morale);
    Email e = Info("Road Agent", "Release", "Unread", "6");
    e.MsgType = "RELEASE";
    e.EmailInfo1 = "Vex";
    refuserelease(w.g, w.Mail(e));
    EXPECT_EQ(w.g.roster.morale[i], c.left);
    EXPECT_TRUE(w.g.newslist.empty());
  }
  // Sold before the answer: both answers only close the message.
  for (bool yes : {true, false}) {
    InboxWorld w;
    const std::size_t i = w.Worker("Vex", "KGW", "50", "20");
    Email e = Info("Road Agent", "Release", "Unread", "6");
    e.MsgType = "RELEASE";
    e.EmailInfo1 = "Vex";
    const std::size_t m = w.Mail(e);
    if (yes) grantrelease(w.g, w.prompter, m);
    else refuserelease(w.g, m);
    EXPECT_EQ(w.g.roster.promotion[i], "KGW");
    EXPECT_EQ(w.g.roster.morale[i], "20");
    EXPECT_TRUE(w.g.newslist.empty());
    EXPECT_TRUE(w.prompter.Messages().empty());
  }
  InboxWorld w;
  const std::size_t i = w.Worker("Vex", "ZWA", "50", "20");
  Email e = Info("Road Agent", "Release", "Unread", "6");
  e.MsgType = "RELEASE";
  e.EmailInfo1 = "Vex";
  grantrelease(w.g, w.prompter, w.Mail(e));
  // Granting turns the worker into a "Free Agent" and reports it.
  EXPECT_EQ(w.g.roster.promotion[i], "Free Agent");
  EXPECT_EQ(w.prompter.Messages(), (std::vector<std::string>{"Vex has now been released."}));
}

TEST(InboxAnswers, ShowMeLeavesForTheTraineeScreenAndKeepsTheProspect) {
  InboxWorld w;
  w.g.maindata[md::TraineeName] = "Kit Brand";
  w.Mail(Info("A", "older"));
  Email e = Info("Head Trainer", "Prospect", "Unread", "5");
  e.MsgType = "TRAINEE";
  w.Mail(e);
  w.model.showinbox(w.g, w.folder);
  // Answer 2 is the first answer button. For a trainee it returns InboxExit::Trainee so the caller
  // can switch screens, removes the message and leaves TraineeName set.
  EXPECT_EQ(w.model.Answer(w.g, w.prompter, w.rng, w.folder, 2), InboxExit::Trainee);
  EXPECT_EQ(w.g.maindata[md::TraineeName], "Kit Brand");
  EXPECT_EQ(w.g.newslist.size(), inbox::kStride);
  EXPECT_EQ(w.model.Subject(), "older");  // the newest remaining is open
}

// ---- Buy-out offers ----

std::size_t Offer(InboxWorld& w, const std::string& worker, const std::string& buyer = "KGW",
                  const std::string& sum = "40000") {
  // An OFFER carries the buyer in EmailInfo1, the worker in EmailInfo2 and the sum in EmailInfo3.
  Email e = Info("Rival Owner", "Offer", "Unread", "2");
  e.MsgType = "OFFER";
  e.EmailInfo1 = buyer;
  e.EmailInfo2 = worker;
  e.EmailInfo3 = sum;
  return w.Mail(e);
}

TEST(InboxAnswers, BuyOutConsentByLevelAndMorale) {
  struct Case { const char* buyerLevel; const char* morale; bool moves; };
  // A level 2 buyer is accepted up to morale 75 and a level 3 buyer up to 85. A level 4 buyer is
  // still refused at 86, while a level 5 buyer is accepted even at 100.
  const Case cases[] = {{"2", "75", true},  {"2", "76", false}, {"3", "85", true}, {"3", "86", false},
                        {"4", "86", false}, {"5", "100", true}};
  for (const Case& c : cases) {
    InboxWorld w;
    SetProm(w.g, 1, prom::Level, c.buyerLevel);
    const std::size_t i = w.Worker("Vex", "ZWA", "50", c.morale);
    Offer(w, "Vex", "KGW", "1000");
    const std::size_t other = Offer(w, "Vex", "KGW", "2000");
    // Record 0 is the 1000 offer. Once it is removed, the second offer moves down one stride,
    // which is why it is read below at other minus kStride.
    acceptbuyoutoffer(w.g, w.prompter, w.rng, 0);
    EXPECT_EQ(w.g.roster.promotion[i], c.moves ? "KGW" : "ZWA") << c.buyerLevel << "/" << c.morale;
    EXPECT_EQ(w.g.balance, c.moves ? 1000 : 0);
    ASSERT_EQ(w.g.newslist.size(), inbox::kStride);
    // The other offer closes only when he moves.
    EXPECT_EQ(w.F(other - inbox::kStride, inbox::MsgType), c.moves ? "INFO" : "OFFER");
    EXPECT_EQ(w.prompter.Messages().back(),
              c.moves ? "Vex has accepted the contract offer and has signed with KGW."
                      : "Vex has rejected the move and remains on your roster.");
  }
}

TEST(InboxAnswers, ASoldWorkerGetsTheBuyersContract) {
  // The buyer has draw 70. A pop of 80 raises wages of 3000 to 3500 but leaves 5000 as it is,
  // gives role 3 and adds 15 buyer momentum. A pop of 65 gives 600 wages, role 2 and +8. A pop of
  // 59 gives 400, role 1 and +2. A retire value of "R" gives role 0.
  struct Case { const char* pop; const char* wages; const char* retire; int years; const char* wagesAfter; const char* role; const char* buyer; };
  // The buyer's minimum draw is 70, momentum 50.
  const Case cases[] = {
      {"80", "3000", "5", 1, "3500", "3", "65"}, {"80", "5000", "5", 3, "5000", "3", "65"},
      {"65", "100", "5", 2, "600", "2", "58"},  {"59", "100", "5", 2, "400", "1", "52"},
      {"80", "3000", "R", 1, "3500", "0", "65"},
  };
  for (const Case& c : cases) {
    InboxWorld w;
    SetProm(w.g, 1, prom::MinDraw, "70");
    SetProm(w.g, 1, prom::Region, "Japan");
    const std::size_t i = w.Worker("Vex", "ZWA", c.pop, "50");
    Roster& r = w.g.roster;
    r.wages[i] = c.wages;
    r.retire[i] = c.retire;
    r.codeline[i] = "<BASE=UK>";
    r.multiproms[i] = "KGW";
    r.tagteam[i] = "Storm";
    // The queued draw is the contract length in years, so the expiry is June of the current year
    // plus that many years.
    w.rng.QueueDraw(c.years, 3);
    acceptbuyoutoffer(w.g, w.prompter, w.rng, Offer(w, "Vex"));
    EXPECT_EQ(r.wages[i], c.wagesAfter) << c.pop << " " << c.wages;
    EXPECT_EQ(r.expires[i], "June " + Str(2025 + c.years));
    EXPECT_EQ(r.roles[i], c.role) << c.pop;
    EXPECT_EQ(Prom(w.g, 1, prom::Momentum), c.buyer) << c.pop;
    // BASE follows the buyer's region (Japan becomes JAP), and the win-loss row goes because the
    // worker leaves the player's promotion.
    EXPECT_EQ(r.codeline[i], "<BASE=JAP>");
    EXPECT_EQ(r.multiproms[i], "None");
    EXPECT_EQ(r.tagteam[i], "no");
    EXPECT_EQ(r.morale[i], "75");
    EXPECT_TRUE(FindWinLossRow(w.g, "Vex").empty());
  }
}

TEST(InboxAnswers, ASaleCostsThePlayerMomentumByDraw) {
  struct Case { const char* pop; const char* left; };
  // The player's draw is 80. A pop of 81 costs 15 momentum, 80 costs 10, 75 costs 5, 70 costs 2
  // and 65 costs nothing, with the rating left at 50 each time. A level 5 buyer makes every sale
  // go through.
  for (const Case c : {Case{"81", "35"}, Case{"80", "40"}, Case{"75", "45"}, Case{"70", "48"}, Case{"65", "50"}}) {
    InboxWorld w;
    SetProm(w.g, 0, prom::MinDraw, "80");
    SetProm(w.g, 1, prom::Level, "5");
    w.Worker("Vex", "ZWA", c.pop, "50");
    acceptbuyoutoffer(w.g, w.prompter, w.rng, Offer(w, "Vex"));
    EXPECT_EQ(Prom(w.g, 0, prom::Momentum), c.left) << c.pop;
    EXPECT_EQ(w.g.maindata[md::PromoterRating], "50");
  }
}

TEST(InboxAnswers, ASoldWorkerLeavesTitlesPostsFeudsPlansAndOffers) {
  InboxWorld w;
  w.Worker("Vex");
  w.Worker("Partner");
  List& t = w.g.Championships;
  t.assign(2 * c::kStride, "");
  // Both titles belong to the player's promotion: a singles title held by the worker and a tag
  // title he shares with his partner.
  for (std::size_t b : {std::size_t{0}, c::kStride}) t[b + c::Promotion] = "ZWA";
  t[c::Name] = "World";
  t[c::Holder] = "Vex";
  t[c::Tags] = "<TYP=SING>";
  t[c::kStride + c::Name] = "Tag";
  t[c::kStride + c::Holder] = "Vex & Partner";
  t[c::kStride + c::HolderMember1] = "Partner";
  t[c::kStride + c::HolderMember2] = "Vex";
  t[c::kStride + c::Tags] = "<TYP=TAG>";
  SetProm(w.g, 0, prom::TalkShow1Segment, "Vex Talks");
  SetProm(w.g, 0, prom::TalkShow1Host, "Vex");
  SetProm(w.g, 0, prom::TalkShow1Show, "Monday Show");
  SetProm(w.g, 0, prom::SlotAnnouncer(1, 2), "Vex");
  List& m = w.g.maindata;
  m[md::FeudType(2)] = "Singles";
  m[md::FeudState(2)] = "Hot";
  m[md::FeudDays(2)] = "40";
  m[md::FeudWrestler1(2)] = "Partner";
  m[md::FeudWrestler2(2)] = "Vex";
  // The record stands at 30 days while this feud has run 40, so ending the feud through the sale
  // makes it the new hot-feud record.
  m[md::RecordHotFeudDays] = "30";
  // A pending turn and a negotiation for the sold worker must also disappear.
  w.g.turns = {"Vex", "Face", "Heel", "Mid", "no", "All"};
  w.g.negotiations = {"Vex", "ZWA", "2500", "3", "June 2027", "Face", "4", "0", "0", "-"};
  acceptbuyoutoffer(w.g, w.prompter, w.rng, Offer(w, "Vex"));
  EXPECT_EQ(t[c::Holder], "Vacant");
  EXPECT_EQ(t[c::kStride + c::Holder], "Vacant");
  // The tag title becomes Vacant, and its member fields are cleared as well.
  EXPECT_EQ(t[c::kStride + c::HolderMember1], "");
  EXPECT_EQ(w.g.titlehistory, (List{"World", w.g.fulldate, "Title Vacated", "Tag", w.g.fulldate, "Title Vacated"}));
  // His talk show segment resets to "NA" with no host, and his announcer slot is emptied.
  EXPECT_EQ(Prom(w.g, 0, prom::TalkShow1Segment), "NA");
  EXPECT_EQ(Prom(w.g, 0, prom::TalkShow1Host), "");
  EXPECT_EQ(Prom(w.g, 0, prom::SlotAnnouncer(1, 2)), "");
  EXPECT_EQ(m[md::RecordHotFeudName], "Partner vs Vex");
  EXPECT_EQ(m[md::RecordHotFeudDays], "40");
  EXPECT_EQ(m[md::FeudWrestler1(2)], "");
  EXPECT_TRUE(w.g.turns.empty());
  EXPECT_TRUE(w.g.negotiations.empty());
}

TEST(InboxAnswers, DecliningOrAnUnknownWorkerChangesOnlyTheInbox) {
  InboxWorld w;
  const std::size_t i = w.Worker("Vex");
  declinebuyoutoffer(w.g, w.prompter, Offer(w, "Vex"));
  EXPECT_EQ(w.prompter.Messages(), (std::vector<std::string>{"The offer has been declined."}));
  // An offer for a worker who is not on the roster is removed silently, so the declined offer's
  // message remains the only one shown.
  acceptbuyoutoffer(w.g, w.prompter, w.rng, Offer(w, "Nobody"));
  EXPECT_TRUE(w.g.newslist.empty());
  EXPECT_EQ(w.g.roster.promotion[i], "ZWA");
  EXPECT_EQ(w.g.balance, 0);
  EXPECT_EQ(w.prompter.Messages().size(), 1u);
}

}  // namespace
}  // namespace tb
