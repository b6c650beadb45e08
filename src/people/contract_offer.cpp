/*
 * Works out the figures and replies for signing workers who are not yet the player's. The yearly
 * rate times the years left gives a valuation. AskingPrice scales the valuation by how far the
 * worker's draw lies from the player's minimum draw. RoleGroup and HeadCount feed EmployerWilling.
 * WorkOutFigures gathers these figures for one worker, and they flow into JudgeBuyOut and
 * OfferContract. OfferContract decides the reply at once but files it as a negotiation record,
 * with no signing. CallUp and AcquireContract move a worker straight to the player's promotion.
 */
#include "people/contract_offer.h"

#include <algorithm>
#include <cmath>

#include "data/game.h"
#include "data/maindata.h"
#include "data/ports.h"
#include "data/promotion.h"
#include "data/winloss.h"
#include "people/contracts.h"
#include "people/pending_offers.h"
#include "people/wages.h"

namespace tb {

long long YearlyContractRate(std::string_view pop) {
  const double p = Val(pop);
  if (p < 20) return 1'000;
  if (p < 30) return 2'000;
  if (p < 40) return 3'000;
  if (p < 50) return 5'000;
  if (p < 60) return 10'000;
  if (p < 65) return 15'000;
  if (p < 70) return 20'000;
  if (p < 75) return 50'000;
  if (p < 80) return 100'000;
  if (p < 85) return 200'000;
  if (p >= 99) return 2'000'000;
  static constexpr long long kTop[14] = {300'000,   400'000,   500'000,   600'000,   750'000,   1'000'000, 1'200'000,
                                         1'300'000, 1'400'000, 1'500'000, 1'600'000, 1'700'000, 1'800'000, 1'900'000};
  return kTop[static_cast<int>(std::floor(p)) - 85];
}

long long ContractYearsLeft(std::string_view expires, long long year) {
  // The last four characters are read as the year. An expiry in the current year or earlier, or
  // one that does not parse, counts as 1 year.
  const std::string_view tail = expires.size() > 4 ? expires.substr(expires.size() - 4) : expires;
  const long long left = IntVal(tail) - year;
  return left < 1 ? 1 : left;
}

long long ContractValuation(std::string_view pop, std::string_view expires, long long year) {
  // Example: pop 62 with 2 years left gives 2 × 15,000 = 30,000.
  return ContractYearsLeft(expires, year) * YearlyContractRate(pop);
}

long long AskingPrice(long long valuation, double pop, long long minDraw) {
  // The factor in hundredths, by how far the draw lies above the bands' lower ends.
  struct Band {
    double above;
    long long hundredths;
  };
  static constexpr Band kBands[] = {{20, 80}, {15, 70}, {10, 60}, {5, 50},   {0, 40},   {-5, 30},
                                    {-10, 20}, {-15, 10}, {-20, 5}, {-25, 2}, {-30, 0}};
  // -5 applies when the draw is not above minDraw - 30.
  long long f = -5;
  for (const Band& b : kBands)
    if (pop > static_cast<double>(minDraw) + b.above) {
      f = b.hundredths;
      break;
    }
  const long long scaled = valuation * (100 + f);
  // The division rounds toward negative infinity. Example: 30,000 × 160 / 100 = 48,000.
  return scaled / 100 - ((scaled % 100 != 0 && scaled < 0) ? 1 : 0);
}

std::string RoleGroup(double pop, long long minDraw, std::string_view ringstyle, std::string_view retire,
                      std::string_view roles) {
  if (ringstyle == "Non-Worker" || retire == "R" || roles == "0") return "NW";
  const double md = static_cast<double>(minDraw);
  // Example with minDraw 60: pop 60 is upper, 50 up to 59.x is mid, below 50 is lower.
  if (pop >= md) return "upper";
  if (pop >= md - 10) return "mid";
  return "lower";
}

long long HeadCount(const Roster& roster, std::string_view employer) {
  long long n = 0;
  for (std::size_t i = 0; i < roster.promotion.size(); ++i)
    n += roster.promotion[i] == employer && At(roster.retire, i) != "R";
  return n;
}

const std::string& DemandedWage(std::string_view pop, std::string_view wrgroup) {
  return ExpectedWage(pop, wrgroup == "NW");
}

ContractOfferFigures WorkOutFigures(const Game& g, std::size_t i) {
  const Roster& r = g.roster;
  ContractOfferFigures f;
  if (const auto own = PlayerRecord(g)) {
    f.yourlevel = IntVal(g.promotions[*own + prom::Level]);
    f.minDraw = IntVal(g.promotions[*own + prom::MinDraw]);
  }
  const std::string& pop = At(r.pop, i);
  const std::string& employer = At(r.promotion, i);
  f.wrgroup = RoleGroup(Val(pop), f.minDraw, At(r.ringstyle, i), At(r.retire, i), At(r.roles, i));
  // A free agent gets only an expected wage; his valuation and asking price stay at their
  // defaults.
  if (employer == "Free Agent") {
    f.undercont = "No";
    f.expwage = DemandedWage(pop, f.wrgroup);
    return f;
  }
  f.valuation = ContractValuation(pop, At(r.expires, i), IntVal(g.date.year));
  // An employer with a promotion record is "Yes" with an asking price. An employer with no record
  // is "Other", and its price is the bare valuation.
  if (const auto rec = FindPromotion(g.promotions, employer)) {
    f.undercont = "Yes";
    f.theirlevel = IntVal(g.promotions[*rec + prom::Level]);
    f.numingroup = HeadCount(r, employer);
    f.expvalue = AskingPrice(f.valuation, Val(pop), f.minDraw);
  } else {
    f.undercont = "Other";
    f.expvalue = f.valuation;
  }
  return f;
}

std::vector<std::string> ApproachRefusals(const Game& g, const std::string& worker) {
  const auto i = g.roster.Find(worker);
  // An unknown worker yields one empty refusal, so the list is still non-empty.
  if (!i) return {""};
  const auto own = PlayerRecord(g);
  if (!own || IntVal(g.promotions[*own + prom::Level]) == 1)
    return {"You must be at least a Level 2 Promotion to offer contracts."};
  // Matches any codeline that contains <CELEB>.
  if (Like(At(g.roster.codeline, *i), "*<CELEB>*"))
    return {"Due to their celebrity status and other commitments, " + worker +
            " cannot commit to a contract with any wrestling promotion, but is available for one-off bookings."};
  std::vector<std::string> out;
  namespace neg = negotiation;
  // One message per pending negotiation record for the worker.
  for (std::size_t b = 0; b + neg::kStride <= g.negotiations.size(); b += neg::kStride)
    if (g.negotiations[b + neg::WorkerName] == worker)
      out.push_back("You are already waiting on a reply from " + worker + ".");
  return out;
}

namespace {

// Without a win/loss row the worker never shows in the win/loss views and his draw never drifts.
void EnsureWinLossRow(Game& g, std::size_t i) {
  const std::string& name = g.roster.names[i];
  if (FindWinLossRow(g, name).empty()) AppendWinLossRow(g, name, At(g.roster.gender, i), "80");
}

// Whether the employer will sell the contract at all: a top promotion keeps its better workers from
// the promotions just below it, and nobody sells out a thin roster.
bool EmployerWilling(const ContractOfferFigures& f) {
  // A level 6 employer facing a level 4..6 player sells only a lower or non-wrestling worker, and
  // only from a roster of more than 10.
  if (f.theirlevel == 6 && f.yourlevel >= 4 && f.yourlevel <= 6)
    return !(f.wrgroup == "mid" || f.wrgroup == "upper" || f.numingroup <= 10);
  // Otherwise an upper worker needs at least 6 active workers at the employer, and any other
  // worker needs at least 11.
  return f.wrgroup == "upper" ? f.numingroup >= 6 : f.numingroup >= 11;
}

}  // namespace

bool CallUp(Game& g, Prompter& prompter, const std::string& worker) {
  const auto found = g.roster.Find(worker);
  if (!found) return false;
  const std::size_t i = *found;
  Roster& r = g.roster;
  const std::string own = At(g.maindata, md::OwnPromotion);
  const std::string developmental = At(r.promotion, i);
  // Morale rises by 20, capped at 100, so 90 becomes 100.
  long long morale = IntVal(At(r.morale, i)) + 20;
  EnsureWinLossRow(g, i);
  Set(r.morale, i, Str(std::min(morale, 100LL)));
  const double ent = Val(At(r.ent, i));
  // At 80 or more the player's momentum rises by 4 (8 at 90 or more), capped at 100. The old
  // promotion loses the same amount, floored at 0, and the promoter rating changes.
  if (ent >= 80) {
    const long long step = ent >= 90 ? 8 : 4;
    const std::string cause = "Called up " + worker;
    const auto p = PlayerRecord(g);
    if (p) SetMomentum(g, *p, Str(std::min(IntVal(g.promotions[*p + prom::Momentum]) + step, 100LL)), cause);
    ChangePromoterRating(g, ent >= 90 ? 1 : 2, cause);
    if (const auto d = FindPromotion(g.promotions, developmental))
      SetMomentum(g, *d, Str(std::max(IntVal(g.promotions[*d + prom::Momentum]) - step, 0LL)),
                  worker + " called up from us");
  }
  Set(r.promotion, i, own);
  Set(r.brand, i, "All");
  Set(r.wages, i, Str(IntVal(At(r.wages, i)) + 500));
  // The new expiry is the current month of the following year; the wage rises by 500.
  Set(r.expires, i, g.date.month + " " + Str(IntVal(g.date.year) + 1));
  prompter.Message(worker + " is now under contract to " + own + ".", BoxIcon::None);
  return true;
}

bool AcquireContract(Game& g, Prompter& prompter, const std::string& worker) {
  const auto found = g.roster.Find(worker);
  if (!found) return false;
  const std::string& own = At(g.maindata, md::OwnPromotion);
  Set(g.roster.promotion, *found, own);
  EnsureWinLossRow(g, *found);
  prompter.Message(worker + "'s contract has now been transferred to " + own + ".", BoxIcon::None);
  return true;
}

std::optional<BuyOutVerdict> BuyOutRefusal(const Game& g, const ContractOfferFigures& f, long long offer) {
  if (f.undercont != "Yes") return std::nullopt;
  if (g.balance < 0)
    return BuyOutVerdict{BuyOutResult::InTheRed,
                         "Your bank balance is in the red, you can't afford to pay this money."};
  // Example: a balance of 1,000,000 allows offers up to 200,000. These checks apply only to
  // workers under contract with a recorded promotion.
  if (g.balance < offer * 5)  // 0.2 x balance < offer, in whole numbers
    return BuyOutVerdict{BuyOutResult::BoardRefused,
                         "The Board of Directors have refused to allow you to spend that much of our funds on buying "
                         "out this contract."};
  return std::nullopt;
}

BuyOutVerdict JudgeBuyOut(Game& g, const ContractOfferFigures& f, const std::string& worker, long long offer) {
  // Counted before any check, so refused attempts count too.
  CountUnsavedChange(g);
  const auto i = g.roster.Find(worker);
  if (!i) return {};
  if (auto refusal = BuyOutRefusal(g, f, offer)) return *refusal;
  const std::string& employer = At(g.roster.promotion, *i);
  const auto rec = FindPromotion(g.promotions, employer);
  // The promotion's name field is used when it has a record; otherwise the raw employer text.
  const std::string e = rec ? g.promotions[*rec + prom::Name] : employer;
  if (f.undercont == "Yes" && !EmployerWilling(f))
    return {BuyOutResult::NotInterested,
            e + " are not interested in negotiating with you over " + worker + "'s contract."};
  // An offer equal to the asking price is accepted.
  if (offer < f.expvalue) return {BuyOutResult::Rejected, e + " have rejected your offer to speak to " + worker + "."};
  const bool female = At(g.roster.gender, *i) == "Female";
  return {BuyOutResult::Agreed,
          e + " will let you speak with " + worker + " on the understanding that, should " + (female ? "she" : "he") +
              " decide to sign a contract with your promotion, you will be required to pay " + e + " the sum of $" +
              Thousands(static_cast<double>(offer)) + "."};
}

std::optional<std::string> ContractOfferRefusal(const Game& g, long long wages) {
  if (BoardAllowsWage(g.balance, wages)) return std::nullopt;
  return "The Board of Directors have blocked this contract offer due to it being too high for our current "
         "finances.";
}

ContractOfferOutcome OfferContract(Game& g, Rng& rng, const ContractOfferFigures& figures, const ContractOffer& offer) {
  ContractOfferOutcome out;
  const std::string& name = offer.worker;
  CountUnsavedChange(g);
  // "-" marks the first offer as unrecorded. It is recorded even when the board then blocks the
  // offer.
  if (At(g.maindata, md::FirstOfferWorker) == "-") {
    Set(g.maindata, md::FirstOfferWorker, name);
    Set(g.maindata, md::FirstOfferDate, g.fulldate);
  }
  if (auto refusal = ContractOfferRefusal(g, offer.wages)) {
    out.result = ContractOfferResult::Blocked;
    out.message = std::move(*refusal);
    return out;
  }
  const auto found = g.roster.Find(name);
  if (!found) return out;
  const std::size_t i = *found;
  const Roster& r = g.roster;
  const auto own = PlayerRecord(g);
  const double pop = Val(At(r.pop, i));
  const long long level = figures.yourlevel;
  const std::string& gender = At(r.gender, i);
  const bool female = gender == "Female";
  const int years = offer.years;
  std::string reply;
  bool wage = true, role = true, length = true;
  // Example: pop 82 needs level 3 or more, and an employer more than two levels above refuses
  // outright.
  const bool notInterested = (figures.undercont == "Yes" && figures.theirlevel - level > 2) ||
                             (pop >= 75 && level == 1) || (pop >= 80 && level < 3) || (pop >= 85 && level < 4) ||
                             (pop >= 95 && level < 5);
  if (notInterested) {
    reply = name + " is not interested in signing for your promotion.";
    // All three flags are cleared, so the offer cannot be accepted and the reply is already set.
    wage = role = length = false;
  }
  if (figures.undercont == "Yes") {
    // Against an employer, a lower-level player may offer at most 2 years and a same-level player
    // at most 3.
    if (level < figures.theirlevel && years > 2) length = false;
    if (level == figures.theirlevel && years > 3) length = false;
  }
  if (Val(figures.expwage) > static_cast<double>(offer.wages)) wage = false;
  const std::string& g2 = figures.wrgroup;
  // Non-wrestlers need role 0, lower any non-zero role, mid role 2 or 3, upper role 3.
  const bool roleFits = g2 == "NW"      ? offer.role == 0
                        : g2 == "lower" ? offer.role != 0
                        : g2 == "mid"   ? offer.role >= 2
                        : g2 == "upper" ? offer.role == 3
                                        : false;
  if (!roleFits) role = false;
  if (reply.empty()) {
    if (wage && role && length) {
      const long long momentum = own ? IntVal(g.promotions[*own + prom::Momentum]) : 0;
      if (momentum < 60 && rng.Draw(2) == 1) {
        reply = name + " has decided to turn down your contract offer.";
        // Clearing wage makes the offer count as not accepted.
        wage = false;
      } else {
        reply = name + " has accepted your offer and agreed to join " +
                (own ? g.promotions[*own + prom::Name] : std::string()) + ".";
      }
    } else {
      // Picks the phrase from which flags failed; for example, only wage failing gives "the wages
      // you offered."
      const char* what = !length && !role && !wage ? "any of the contract."
                         : !wage && role && length ? "the wages you offered."
                         : !role && wage && length ? "the role you offered."
                         : !length && role && wage ? "the length of the contract."
                         : !length && !role        ? "the length of the contract, or the role you offered."
                         : !length && !wage        ? "the length of the contract, or the wages you offered."
                                                   : "the role or the wages you offered.";
      reply = name + " has rejected your contract offer. " + (female ? "She" : "He") + " was not happy with " + what;
    }
  }
  const bool accepted = wage && role && length;
  // Free agents carry no buy-out.
  out.buyOut = At(r.promotion, i) == "Free Agent" ? 0 : offer.buyOut;
  // The first signing is recorded only for an accepted offer, and it also sets daysWaiting to "1".
  const bool firstSigning = accepted && At(g.maindata, md::FirstSigningWorker) == "-";
  FileNegotiation(g.negotiations, {.workerName = name,
                                   .fromPromotion = At(r.promotion, i),
                                   .wages = Str(offer.wages),
                                   .role = Str(offer.role),
                                   .expires = g.date.month + " " + Str(IntVal(g.date.year) + years),
                                   .dispositionOrIndy = offer.heel ? "Heel" : "Face",
                                   .outcome = accepted ? "4" : "3",
                                   .daysWaiting = firstSigning ? "1" : "0",
                                   .buyOutOrMoraleBonus = Str(out.buyOut),
                                   .replyText = reply});
  if (firstSigning) {
    Set(g.maindata, md::FirstSigningWorker, name);
    Set(g.maindata, md::FirstSigningDate, g.fulldate);
  }
  out.result = ContractOfferResult::Filed;
  // The message is the same for any outcome; the decision itself is in the filed reply.
  out.message = name + " will consider your offer of a contract and will let you know " + (female ? "her" : "his") +
                " decision shortly.";
  return out;
}

}  // namespace tb
