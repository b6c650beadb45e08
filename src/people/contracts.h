#pragma once
// The player's contracts through the year: the weekly wages, the warnings before contracts run
// out (with the rival promotions' renewals of their own), the expiry on the 1st of a month, a
// worker's departure from the promotion, by release or by expiry, and the re-signing of one of
// his own workers: the lengths on offer, his demands, the board's check and his verdicts.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/text.h"

namespace tb {

struct Game;
struct GameDate;
class Prompter;
class Rng;

// A worker's weight to a promotion, by his draw against its upper-card minimum: 0 above it, then
// bands of five points below it, 4 for fifteen or more below.
int DrawBand(double pop, double minDraw);
// What a promotion's momentum gains or loses with a worker of each band.
inline constexpr long long kBandMomentum[5] = {15, 10, 5, 2, 0};

// Whether the worker holds the title at record start `b` in the way its type counts: the holder
// of a singles title, member 1 or 2 of a tag title, any member of a trios title.
bool HoldsTitle(const List& championships, std::size_t b, const std::string& worker);
// Every open buy-out offer for the worker becomes a note: he no longer works for the player.
void CloseBuyOutOffers(Game& g, const std::string& worker);
// The worker leaves every post of the promotion record at `b`: authority figure, talk-show host,
// interviewer, commentator.
void ClearPosts(List& promotions, std::size_t b, const std::string& worker);
// The player's feuds the worker is in end; a hot one may set the longest-feud record first.
void LeaveFeuds(List& maindata, const std::string& worker);

// Whole weeks from `today` to the 1st of the expiry month ("June 2025"), at least 1. An expiry
// that is not in the future, "Free Agent", or text that is not a month name and a four-digit
// year counts as 1 week.
long long WeeksLeft(const GameDate& today, std::string_view expires);

// Fridays: the player's promotion pays everybody it employs, or as much as the balance allows.
void paywages(Game& g);
// Days 7 and 14: the warning about own contracts that end with the month, the rivals' renewals
// of theirs, and the talent scout's rumours about rival workers who were not renewed.
void contractwarning(Game& g, Rng& rng);
// Day 1: every contract naming the new month runs out, all over the world (owners excepted).
void contractexpire(Game& g);

// How a worker of the player's promotion leaves: the two differ in who loses him as a manager
// and in what a title and his draw cost.
enum class Departure { Release, Expiry };

// The departure clean-up: the worker becomes a free agent and leaves every place the
// promotion used him in (offers, managers, win/loss row, titles, posts, feuds), and the loss is
// charged. Returns false, changing nothing, when no worker has that name.
bool releasewrestler(Game& g, const std::string& worker, Departure how);

// Half the wages still owed: the weekly wage times WeeksLeft, halved and rounded down.
long long ReleaseCost(const Game& g, std::size_t worker);

// "Give Release": asks, lets the owner complain about an expensive release, pays the worker
// unless he is very unhappy, tells the player and cleans up. False when refused or not ours.
bool GiveRelease(Game& g, Prompter& prompter, const std::string& worker);
// A release request granted: no cost and no question, only the notice and the clean-up.
bool GrantRelease(Game& g, Prompter& prompter, const std::string& worker);

// The board allows a weekly wage of at most 0.75% of the balance, in whole numbers.
bool BoardAllowsWage(long long balance, long long wages);

// What a worker expects of a new contract: a card position ("Upper", "Mid", "Lower" or
// "Non-Wrestling") and a weekly wage (decimal text), never below his current wage.
struct ContractDemands {
  std::string cardgroup;
  std::string expectedwage;
};

// The contract lengths a promotion of this level may offer: "1 Year" .. "5 Years".
std::vector<std::string> ContractLengths(long long level);
// What the worker expects of a new contract, by his draw against the promotion's minimum draw.
ContractDemands WorkerDemands(const Game& g, std::size_t worker, long long minDraw);

// One re-signing offer as the contract screen puts it together.
struct ResigningOffer {
  std::string worker{};
  long long wages = 0;
  int role = 0;     // role code 0..3
  int years = 1;    // 1..5
  ContractDemands demands;
};

enum class ResigningResult {
  Blocked,   // the board refused the wage: nothing filed
  NotFound,  // no such worker or no promotion record: nothing filed
  Filed,     // a record waits in the pending offers for the day advance
  Answered,  // the answer is in the inbox already
};

struct ResigningVerdict {
  ResigningResult result = ResigningResult::NotFound;
  bool wage = true, role = true, length = true;  // the three verdicts
  bool refusedOutright = false;                  // the shorter deal or the company's state
  long long moraleBonus = 0;
  long long weeksLeft = 0;
  std::string reply;
};

// The re-signing's steps on the contract screen: the contract viewed, a new offer opened, the
// offer made.
enum class ResigningStep { View, Open, Offer };
// Why re-signing `worker` may not go on at `step`, each refusal from the step where it is first
// met: the boss's contract is off-limits (from viewing it), an offer he is still considering
// stands (from opening a new one), and the board blocks `wages` too high for the funds (the
// offer). nullopt when it may.
std::optional<std::string> ResigningRefusal(const Game& g, const std::string& worker, ResigningStep step,
                                            long long wages = 0);
// "Make Offer": counts as a change, then the board's check (its refusal shown as a warning),
// then the worker's judgement, filed as an inbox answer (less than two weeks left, with the
// changes of an acceptance) or as a pending offer; every judgement ends with the "will
// consider" box.
ResigningVerdict JudgeResigning(Game& g, Prompter& prompter, Rng& rng, const ResigningOffer& offer);

}  // namespace tb
