/*
 * Works out what a played show does to the promotion once its matches are over. offcardmorale
 * moves morale and momentum by whether each worker was booked. showrating builds the rating from
 * match ratings, production, stipulations and star power. promotionstanding turns that rating into
 * standing totals and slot quality, and fanfeedback files the fans' verdict. showrating and
 * promotionstanding add into the shared g.show totals (TotalPromRatingChange, TotalMomentumChange,
 * TotalParts). AddShowTotals then applies those totals once. promotionstanding and fanfeedback
 * read run.judgedRating, which only showrating writes.
 */
#include "shows/after_show.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <optional>

#include "data/card.h"
#include "data/figure_history.h"
#include "data/game.h"
#include "data/maindata.h"
#include "data/news.h"
#include "data/promotion.h"
#include "data/winloss.h"
#include "match/finishes.h"
#include "match/match_stats.h"
#include "match/morale.h"
#include "match/results.h"
#include "match/title_check.h"
#include "people/turns.h"

namespace tb {

namespace {

// The running rating is kept as text between its steps: at most 15 significant digits, so a sum
// such as 89.99999999999999 goes on as 90.
double AsText(double value) {
  char buffer[40];
  // "%.15g" writes at most 15 significant digits plus sign and exponent, well within the 40-byte
  // buffer; strtod reads the rounded text back.
  std::snprintf(buffer, sizeof buffer, "%.15g", value);
  return std::strtod(buffer, nullptr);
}

// Gates both the star-power penalty in showrating and StarComplaint, so the two always agree on
// which shows are judged for stars.
bool StarShow(const Game& g) {
  const std::string& t = g.show.nextshowtype;
  return (t == kPrimaryShow || t == kBigShow) && (g.show.sizeoffed == 5 || g.show.sizeoffed == 6);
}

// With no roster split every worker counts. Under a split the worker's brand must equal the
// show's, or either side must be "All".
bool OfTheShowsBrand(const Game& g, const std::string& brand) {
  return g.show.rostersplit != "Yes" || brand == "All" || brand == g.show.brand || g.show.brand == "All";
}

// Counts 0..10 are spelled out and anything else is written in digits; only exactly 1 takes the
// singular, e.g. 3 gives "three records beaten".
std::string RecordsBeaten(int records) {
  static constexpr const char* kWords[] = {"no", "one", "two", "three", "four", "five", "six", "seven", "eight", "nine", "ten"};
  const std::string count = records >= 0 && records <= 10 ? kWords[records] : Str(records);
  return count + (records == 1 ? " record beaten" : " records beaten");
}

// A show's total as one move named for the show, with its named parts; what the parts leave of
// the total (a total set by other means) is a part of its own.
FigureParts TotalPartsOf(const ShowContext& s, bool rating) {
  const ShowTotalParts& p = s.TotalParts;
  FigureParts parts(s.nextshowname);
  if (rating) {
    parts.Add(p.standingRating, "the show's standing");
    parts.Add(p.production, "the production fell short");
    // The label counts half of p.records, so a part of 6 reads "three records beaten".
    parts.Add(p.records, RecordsBeaten(p.records / 2));
    parts.Add(p.smallVenue, "the venue was too small");
    parts.Add(p.emptySeatsRating, "too many empty seats");
    parts.Add(p.titleChangeRating, "a new champion who draws too little");
  } else {
    parts.Add(p.standingMomentum, "the show's standing");
    parts.Add(p.emptySeatsMomentum, "too many empty seats");
    parts.Add(p.titleChangeMomentum, "a new champion who draws too little");
  }
  // The remainder makes the parts always sum to the show's total. For example, a total of -3 with
  // standing -2 and production -2 leaves +1 here.
  parts.Add((rating ? s.TotalPromRatingChange : s.TotalMomentumChange) - parts.Sum(), "the rest of the show's total");
  return parts;
}

}  // namespace

void offcardmorale(Game& g, Rng& rng) {
  const bool primary = g.show.nextshowtype == kPrimaryShow, big = g.show.nextshowtype == kBigShow;
  // Secondary and house shows leave morale alone.
  if (!primary && !big) return;
  const std::string& own = At(g.maindata, md::OwnPromotion);
  const long long M = g.run.totals.PromMinDraw;
  Roster& r = g.roster;
  for (std::size_t i = 0; i < r.size(); ++i) {
    // Skips other promotions' workers, other brands under a split, the retired ("R"), Non-Workers
    // and anyone whose injury is not "0".
    if (At(r.promotion, i) != own || !OfTheShowsBrand(g, At(r.brand, i)) || At(r.retire, i) == "R" ||
        At(r.ringstyle, i) == "Non-Worker" || At(r.injury, i) != "0")
      continue;
    const std::string& name = r.names[i];
    bool booked = false;
    // Scans every participant position of every match on the card and stops at the first match of
    // the name.
    for (int n = 1; n <= card::kMatchCount && !booked; ++n)
      for (int k = 1; k <= 10 && !booked; ++k) booked = At(g.matches, card::MatchBase(n) + card::Participant(k)) == name;
    const long long pop = IntVal(At(r.pop, i));
    // With M = 60, a pop of 60 or more is upper card, 50..59 is mid card and below 50 is lower
    // card.
    const int band = pop >= M ? 0 : pop >= M - 10 ? 1 : 2;  // upper, mid, lower card
    long long loss = 0, gain = 0;
    // An unbooked upper-card worker loses 5 at a big show and 3 at a primary show, and a mid-card
    // worker loses 3 or 1. A lower-card worker loses 1 only when the draw gives 1. A booked
    // upper-card worker gains nothing.
    if (!booked) {
      if (band == 0) loss = big ? 5 : 3;
      else if (band == 1) loss = big ? 3 : 1;
      else if (rng.Draw(big ? 4 : 3) == 1) loss = 1;
    } else if (band == 1) {
      gain = 1;
    } else if (band == 2) {
      gain = big ? 3 : 1;
    }
    // Morale is changed only when the morale list reaches this worker; momentum below changes
    // either way.
    if (i < r.morale.size()) {
      if (loss) MoraleLoss(r.morale[i], loss);
      if (gain) MoraleGain(r.morale[i], gain);
    }
    // Momentum moves by the net amount, e.g. -5 for an unbooked upper-card worker at a big show.
    ChangeWorkerMomentum(g, name, gain - loss, 0, 100);
  }
}

void showrating(Game& g) {
  const ShowContext& s = g.show;
  ShowRun& run = g.run;
  // A count of zero or less is taken as 1, so the average never divides by zero.
  const int n = s.numofmatches > 0 ? s.numofmatches : 1;
  double sum = 0;
  for (int k = 1; k <= 10; ++k)
    if (k <= 5 || n >= k) sum += Val(s.matchrating[static_cast<std::size_t>(k - 1)]);
  // For example, a sum of 300 over 5 matches gives 60 x 0.8 = 48.
  double rating = AsText(sum / n * 0.8);

  // Fills g.expectedProd before the expected value is read; a show of any other type expects 0.
  ExpectedProdVals(g);
  const ExpectedProduction& e = g.expectedProd;
  const std::string& type = s.nextshowtype;
  const int E = type == kBigShow         ? e.ExpValBS
                : type == kPrimaryShow   ? e.ExpValA
                : type == kSecondaryShow ? e.ExpValB
                : type == kHouseShow     ? e.ExpValH
                                         : 0;
  const double P = Val(s.prodvalue);
  // At E + 3 or more the bonus is 20. An exact E + d for d from 2 down to -8 takes kBonus[2 - d].
  // A value matching no step (fractional, or below E - 8) adds nothing.
  if (P >= E + 3) {
    rating += 20;
  } else {
    static constexpr int kBonus[] = {19, 18, 17, 15, 13, 11, 9, 7, 5, 3, 1};  // E + 2 down to E - 8
    for (int d = 2; d >= -8; --d) {
      if (P != E + d) continue;
      rating += kBonus[2 - d];
      // For example, P = E - 4 adds 13 but costs 3 promoter rating; P = E - 2 costs 1.
      if (d <= -2) {
        g.show.TotalPromRatingChange += d + 1;
        g.show.TotalParts.production += d + 1;
      }
    }
  }
  rating = AsText(rating);

  int& stip = run.totals.TotalStipRatingBonus;
  // The per-match average, rounded by RoundEven, replaces the running stipulation total in
  // run.totals.
  stip = static_cast<int>(RoundEven(static_cast<double>(stip) / n));
  const int T = type == kBigShow ? 70 : 60;
  const int A = stip;
  // With T = 60, an average of 62 adds 8 and 48 adds 3; anything below T - 20 adds nothing.
  rating += A >= T + 10 ? 10 : A >= T + 5 ? 9 : A >= T ? 8 : A >= T - 5 ? 7 : A >= T - 10 ? 5 : A >= T - 15 ? 3
            : A >= T - 20                                                                  ? 1
                                                                                           : 0;
  rating = AsText(rating);
  // OverallShowRating keeps the rating before the star-power penalty; only judgedRating carries
  // it.
  run.OverallShowRating = StrNum(rating);

  if (StarShow(g)) {
    const int sp = run.totals.StarPower;
    const bool big = type == kBigShow;
    static constexpr int kBig[] = {25, 21, 18, 15, 12, 9, 6, 3, 0}, kPrimaryPenalty[] = {25, 23, 18, 12, 8, 6, 4, 2, 0};
    // Star power of 0 or less is band 0, 1..10 is band 1, each further 10 is one band more, and 71
    // or more is band 8. For example, 35 falls in band 4, costing 12 at a big show or 8 at a
    // primary show.
    const int band = sp <= 0 ? 0 : sp >= 71 ? 8 : (sp - 1) / 10 + 1;
    rating = AsText(rating - (big ? kBig[band] : kPrimaryPenalty[band]));
  }
  run.judgedRating = rating;
}

void promotionstanding(Game& g) {
  const double R = g.run.judgedRating;
  // Rows from 90 and above down to below 45; columns: A momentum, A promoter, A quality, B
  // momentum, B promoter, B quality, Big momentum, Big promoter, House momentum, House promoter.
  static constexpr int kTable[11][10] = {
      {4, 4, 3, 2, 2, 2, 8, 4, 3, 2},          {3, 3, 2, 1, 1, 1, 6, 3, 2, 1},
      {2, 2, 1, 1, 0, 1, 4, 2, 1, 0},          {1, 1, 1, 1, 0, 1, 2, 1, 1, 0},
      {0, 0, 0, 0, 0, 0, 0, 0, 0, 0},          {-2, -3, -2, -1, -1, -2, -2, -2, -1, -1},
      {-4, -3, -4, -1, -1, -2, -4, -4, -1, -1}, {-6, -6, -6, -2, -2, -4, -6, -6, -2, -2},
      {-8, -6, -8, -2, -2, -4, -8, -8, -2, -2}, {-10, -9, -10, -4, -3, -6, -10, -10, -4, -3},
      {-11, -12, -12, -4, -3, -6, -10, -13, -4, -3}};
  // Takes the first row whose floor R reaches: 90 and above is row 0, and each 5 lower is one row
  // more. For example, 72 lands on row 4 (all zeros), and anything below 45 on row 10.
  int row = 10;
  for (int k = 0; k < 10; ++k)
    if (R >= 90 - 5 * k) {
      row = k;
      break;
    }
  const int* t = kTable[row];
  const std::string& type = g.show.nextshowtype;
  const std::string& own = At(g.maindata, md::OwnPromotion);
  // Walks the promotion records one stride at a time and acts only on the player's own promotion.
  for (std::size_t p = 0; p + kPromotionStride <= g.promotions.size(); p += kPromotionStride) {
    if (g.promotions[p + prom::Initials] != own) continue;
    // Only the slot of the pair starting at `first` whose day is today changes: slots 1-2 for
    // primary shows and 3-4 for secondary ones.
    auto slots = [&](std::size_t first, int quality) {
      for (std::size_t k = first; k < first + 2; ++k) {
        std::string& q = g.promotions[p + prom::SlotQuality(k)];
        if (g.promotions[p + prom::SlotDay(k)] == g.date.day) q = Str(IntVal(q) + quality);
      }
    };
    const auto standing = [&](int momentum, int rating) {
      g.show.TotalMomentumChange += momentum, g.show.TotalPromRatingChange += rating;
      g.show.TotalParts.standingMomentum += momentum, g.show.TotalParts.standingRating += rating;
    };
    if (type == kPrimaryShow) {
      standing(t[0], t[1]);
      slots(1, t[2]);
    } else if (type == kSecondaryShow) {
      standing(t[3], t[4]);
      slots(3, t[5]);
    } else if (type == kBigShow) {
      // Big shows change no slot quality, and house shows count only for a promotion at level "1".
      standing(t[6], t[7]);
    } else if (type == kHouseShow && g.promotions[p + prom::Level] == "1") {
      standing(t[8], t[9]);
    }
    // Every weekly slot of the own promotion is clamped, including those left unchanged here.
    for (std::size_t k = 1; k <= prom::kWeeklySlots; ++k) {
      std::string& q = g.promotions[p + prom::SlotQuality(k)];
      q = Str(Clamp(IntVal(q), 5LL, 100LL));
    }
  }
}

std::string FanVerdict(double R) {
  static constexpr const char* kVerdicts[] = {
      "Fans are calling it the best show they've ever seen.",
      "Fans thought it was a tremendous show.",
      "Fans loved the show.",
      "Fans thought it was a great show.",
      "Fans gave the show a thumbs up on the whole.",
      "Fans thought it was a passable effort.",
      "Fans thought it was not bad, though it could have been better.",
      "Fans thought it was a below average show.",
      "Fans were disappointed by the quality of the show.",
      "Fans described the show as 'not good'.",
      "Fans thought it was a terrible show.",
      "Fans have called this the worst show they've ever seen.",
  };
  // Thresholds run from 95 down in steps of 5, e.g. 72 gives "a passable effort" and below 45
  // gives the last verdict.
  for (int k = 0; k < 11; ++k)
    if (R >= 95 - 5 * k) return kVerdicts[k];
  return kVerdicts[11];
}

std::string StarComplaint(const Game& g) {
  if (!StarShow(g)) return "";
  const int sp = g.run.totals.StarPower;
  if (sp <= 0) return "Fans were extremely disappointed with the total lack of big name wrestlers on the show.";
  if (sp <= 10) return "Fans were very disappointed with how few top line stars wrestled on the show.";
  if (sp <= 30) return "Fans were disappointed with how little they got to see of any top line wrestlers.";
  if (sp <= 50) return "Fans were expecting to see more of the bigger name wrestlers in action.";
  // Above 50 star power there is no complaint.
  return "";
}

void fanfeedback(Game& g) {
  const std::string verdict = FanVerdict(g.run.judgedRating);
  const std::string complaint = StarComplaint(g);
  makeresultsscreen(g);
  Email mail;
  mail.FromText = "Front Office";
  mail.DateSent = g.fulldate;
  mail.SubjectText = g.show.nextshowname + " Feedback";
  mail.MsgPart1 = verdict;
  // A complaint takes the second part and pushes the match of the night to the third.
  mail.MsgPart2 = complaint.empty() ? g.show.BestMatchEmailText : complaint;
  mail.MsgPart3 = complaint.empty() ? "" : g.show.BestMatchEmailText;
  FileInboxRecord(g, mail);
}

void SettleShowForResults(Game& g, Rng& rng, const std::filesystem::path& data) {
  SettleRemainingMatches(g);
  WriteRemainingSegments(g, rng, data);
}

bool SettleAndRecordResults(Game& g, Rng& rng, const GameFolder& folder) {
  SettleShowForResults(g, rng, folder.Data());
  // The show is settled even when the history append fails; only the return value reports the
  // failure.
  return AppendResultsHistory(folder, g.run.ResultsHistory);
}

void AddShowTotals(Game& g) {
  // The flag makes every later click a no-op, so the totals reach the promotion only once.
  if (g.run.resultsShown) return;
  g.run.resultsShown = true;
  // The totals and the values before the change are captured first, so the sentences report the
  // change from the old values.
  const long long ratingChange = g.show.TotalPromRatingChange, momentumChange = g.show.TotalMomentumChange;
  const long long rating = IntVal(At(g.maindata, md::PromoterRating));
  ChangePromoterRating(g, TotalPartsOf(g.show, true));
  long long momentum = 0;
  // Without a player record, momentum is not changed and the sentence reports from 0.
  if (const auto p = PlayerRecord(g)) {
    momentum = IntVal(At(g.promotions, *p + prom::Momentum));
    ChangeMomentum(g, *p, TotalPartsOf(g.show, false));
  }
  NewsItem item;
  item.Header = g.show.nextshowname + " Details";
  item.TextLine[0] = ChangeSentence("Promotion Momentum", momentum, momentumChange, 0) + ".";
  // Promoter rating's lower bound is 1 where momentum's is 0.
  item.TextLine[1] = ChangeSentence("Promoter Rating", rating, ratingChange, 1) + ".";
  AddToNewsList(g, item);
  // The first show is dated only on the switch from "N", so later shows keep the first date.
  if (At(g.maindata, md::FirstShowPending) == "N") {
    Set(g.maindata, md::FirstShowPending, "Y");
    Set(g.maindata, md::FirstShowDate, g.fulldate);
  }
}

void AnyOtherTurns(Game& g) {
  auto counts = [&](std::size_t t) {
    return !At(g.turns, t + turns::Worker).empty() && OfTheShowsBrand(g, At(g.turns, t + turns::Brand));
  };
  auto anyLeft = [&] {
    for (std::size_t t = 0; t + turns::kStride <= g.turns.size(); t += turns::kStride)
      if (counts(t)) return true;
    return false;
  };
  // Passes repeat until no counted turn is left, since each erase shifts the next record into the
  // handled index.
  while (anyLeft()) {
    // One pass: a handled plan is removed and the one moving into its place waits for the next.
    for (std::size_t t = 0; t + turns::kStride <= g.turns.size(); t += turns::kStride) {
      if (!counts(t)) continue;
      // Copied because the erase below would invalidate a reference into g.turns.
      const std::string who = g.turns[t + turns::Worker];
      const long long v = TurnInterest(g, g.turns[t + turns::CardPosition]);
      const TurnReaction reaction = TurnResponse(v, who, false);
      RewardTurn(g, reaction.bonus, v);
      FlipAlignment(g, who);
      const std::string text = reaction.message;
      Email mail;
      mail.FromText = "Front Office";
      mail.DateSent = g.fulldate;
      mail.SubjectText = who;
      mail.MsgPart1 = text;
      FileInboxRecord(g, mail);
      g.turns.erase(g.turns.begin() + static_cast<long>(t), g.turns.begin() + static_cast<long>(t + turns::kStride));
    }
  }
}

std::string ChangeSentence(const std::string& what, long long before, long long change, long long lower) {
  const std::string head = "Your " + what;
  if (change == 0) return head + " has not changed";
  std::string s = head + (change > 0 ? " increased by " : " decreased by ") + std::to_string(change > 0 ? change : -change) + "%";
  const long long sum = before + change;
  // For example, 98 with +5 reads "increased by 5% and is now 100%". 2 with -4 and lower 1 reads
  // "decreased by 4% and is now 1%".
  if (sum > 100) s += " and is now 100%";
  else if (sum < lower) s += " and is now " + std::to_string(lower) + "%";
  return s;
}

}  // namespace tb
