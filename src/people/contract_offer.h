#pragma once
// A contract offer to a worker outside the player's promotion. The figures of the approach (pure:
// they write no table): what his contract is worth, what his employer asks for permission to
// talk, how many workers the employer keeps, the role group he claims, the two promotion levels
// and the weekly wage a free agent demands. The sign button's operations: the approach's
// refusals, the call-up from a developmental and the acquisition of a contract. The buy-out talks
// with his employer: the money check and the employer's verdict. Then the offer itself: the
// board's check and the worker's decision, filed as a pending offer.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/text.h"

namespace tb {

struct Game;
struct Roster;
class Prompter;
class Rng;

// The yearly worth of a contract by the worker's draw value (leading number; a draw from 85 to 99
// that is not whole is valued by its whole part).
long long YearlyContractRate(std::string_view pop);
// Years left on a contract ending in `expires` ("Month Year"): the year read from its last four
// characters minus the current year; this year or a past year counts as one.
long long ContractYearsLeft(std::string_view expires, long long year);
// The contract valuation: years left times the yearly rate.
long long ContractValuation(std::string_view pop, std::string_view expires, long long year);
// The employer's asking price for a contract worth `valuation`: valuation + valuation x f, the
// factor f by the draw against the player's minimum draw, rounded down.
long long AskingPrice(long long valuation, double pop, long long minDraw);
// "upper", "mid", "lower" by the draw against the minimum draw; "NW" for a non-worker, a
// retired worker or the role "0".
std::string RoleGroup(double pop, long long minDraw, std::string_view ringstyle, std::string_view retire,
                      std::string_view roles);
// How many workers of the employer are not retired.
long long HeadCount(const Roster& roster, std::string_view employer);
// The weekly wage (decimal text) a worker of this draw value and role group demands.
const std::string& DemandedWage(std::string_view pop, std::string_view wrgroup);

// What the approach works out for one worker.
struct ContractOfferFigures {
  std::string undercont = "No";  // "Yes" employer in the table, "Other" employer outside it, "No" free agent
  long long yourlevel = 0;
  long long theirlevel = 0;  // set only with undercont "Yes"
  long long minDraw = 0;
  std::string wrgroup;
  long long numingroup = 0;  // set only with undercont "Yes"
  long long valuation = 0;   // under contract only
  long long expvalue = 0;    // under contract only
  std::string expwage;       // free agent only
};
ContractOfferFigures WorkOutFigures(const Game& g, std::size_t worker);

// Why the player may not approach the worker, in order: a level-1 promotion or a celebrity (one
// line), else one line for each offer of his still waiting on a reply. A single "" when no worker
// has the name; empty when he may be approached.
std::vector<std::string> ApproachRefusals(const Game& g, const std::string& worker);
// "Call Up": the worker leaves the player's developmental for a contract of the player's own
// promotion, a year long and $500 a week better, happier for it; a star entertainer moves
// momentum from the developmental to the player and the promoter's rating. The player is told.
// False, changing nothing, when no worker has the name.
bool CallUp(Game& g, Prompter& prompter, const std::string& worker);
// "Acquire Contract": the worker's contract passes to the player's promotion as it stands. The
// player is told. False, changing nothing, when no worker has the name.
bool AcquireContract(Game& g, Prompter& prompter, const std::string& worker);

// The buy-out talks: what the employer (or the board) says to an offer for permission to talk.
enum class BuyOutResult {
  NotFound,       // no such worker: nothing said
  InTheRed,       // the balance is below zero
  BoardRefused,   // the offer is more than a fifth of the balance (a warning box)
  NotInterested,  // the employer keeps the worker, whatever the price
  Rejected,       // below the asking price
  Agreed,         // talks may begin; the sum is due if the worker signs
};
struct BuyOutVerdict {
  BuyOutResult result = BuyOutResult::NotFound;
  std::string message;
};
// The money check of a buy-out offer alone (employers in the promotions table only): the red
// balance, then the board; nullopt when the offer may be paid.
std::optional<BuyOutVerdict> BuyOutRefusal(const Game& g, const ContractOfferFigures& figures, long long offer);
// "Confirm Offer": counts as a change; the money check, then the employer's willingness, then the
// price. The money comes first: a player who cannot pay never hears whether the employer would talk.
BuyOutVerdict JudgeBuyOut(Game& g, const ContractOfferFigures& figures, const std::string& worker, long long offer);

// The contract offered, as the contract offer screen puts it together.
struct ContractOffer {
  std::string worker;
  long long wages = 0;   // per week
  int role = 1;          // role code 0..3
  int years = 1;         // 1..5
  bool heel = false;
  long long buyOut = 0;  // the sum agreed with his employer
};

enum class ContractOfferResult {
  Blocked,   // the board refused the wage: nothing filed
  NotFound,  // no such worker: nothing filed
  Filed,     // the worker's decision waits in the pending offers for the day advance
};

struct ContractOfferOutcome {
  ContractOfferResult result = ContractOfferResult::NotFound;
  std::string message;   // the board's refusal, or the "will consider" line; "" when not found
  long long buyOut = 0;  // the sum filed: a free agent's is 0
};

// The board's check of the weekly wage alone: its refusal, or nullopt when the wage is allowed.
std::optional<std::string> ContractOfferRefusal(const Game& g, long long wages);
// "Offer Contract": the offer counts as made even when the board blocks it (a change to save,
// and the first offer of the game remembered); then the board's check; then the worker's
// decision by the figures, filed as a pending offer (an accepted one is the game's first
// signing when there was none).
ContractOfferOutcome OfferContract(Game& g, Rng& rng, const ContractOfferFigures& figures, const ContractOffer& offer);

}  // namespace tb
