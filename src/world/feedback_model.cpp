/*
 * Builds the owner's feedback: an opening of verdicts on the promoter rating, the momentum and the
 * bank balance, then findings, each with a priority code, about roster size, show timing, TV
 * ratings, presentation, pay-per-view buys, feuds, Big Shows, production values, upper-card
 * singles titles and wages. Most verdicts take the first matching band from a table ordered from
 * the highest bound down. BuildFeedbackReport needs the player's promotion record for every
 * finding; without it only the opening is filled. It also calls ExpectedProdVals, which fills
 * g.expectedProd before it is read, hence the non-const game. FeedbackText then joins the opening
 * with the findings by priority, up to kFeedbackShown of them.
 */
#include "world/feedback_model.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "data/game.h"
#include "data/maindata.h"
#include "data/promotion.h"
#include "data/show_run.h"
#include "people/wages.h"
#include "world/championship.h"
#include "world/owner.h"

namespace tb {

namespace {

constexpr char kParagraph[] = "\r\n\r\n";

// A band of a verdict table: its lower bound and its text.
struct Band {
  double from;
  const char* text;
};

// Bands use a strict "greater than": a rating of exactly 90 reads "very good", not "excellent",
// and 10 or below keeps the default. Fewer than 7 days in charge overrides any band, and the
// review sentence is appended to whichever text was chosen.
std::string RatingVerdict(const Game& g) {
  const List& m = g.maindata;
  const double r = Val(At(m, md::PromoterRating));
  // Each band starts just above its lower bound.
  static constexpr Band kBands[] = {
      {95, "You are currently doing an exceptional job."},
      {90, "You are currently doing an excellent job."},
      {80, "You are currently doing a very good job."},
      {75, "We are pleased with your performance."},
      {70, "Your performance is satisfactory."},
      {65, "You are currently doing an average job."},
      {60, "Your performance is below average."},
      {50, "We are disappointed by your current performance."},
      {40, "We are very concerned by your performance."},
      {30, "You are performing very poorly."},
      {20, "You are doing a terrible job."},
      {10, "Your performance is abysmal."},
  };
  std::string text = "We are extremely unhappy with your performance.";
  for (const Band& b : kBands)
    if (r > b.from) {
      text = b.text;
      break;
    }
  const std::string& days = At(m, md::DaysInCharge);
  if (days != "Unknown" && Val(days) < 7) text = "It's too early to judge your performance yet.";
  if (At(m, md::EvaluationStatus) == "Yes") text += " You are currently under review to determine whether you should remain in this job.";
  return text;
}

// Unlike the rating, each bound here is inclusive: 95 reads "firing on all cylinders" and 94 reads
// "great momentum". Some sentences name the promotion p.
std::string MomentumVerdict(long long m, const std::string& p) {
  if (m >= 100) return p + " is on fire right now! We could not be any hotter.";
  if (m >= 95) return p + " is firing on all cylinders right now.";
  if (m >= 90) return p + " has great momentum right now.";
  if (m >= 80) return "We have some strong momentum right now.";
  if (m >= 75) return "Our momentum is pretty good at the moment.";
  if (m >= 70) return "We have fair momentum right now, but we need to build on it.";
  if (m >= 65) return "Our momentum isn't great at the moment.";
  if (m >= 60) return "Our momentum is disappointing.";
  if (m >= 50) return p + " is lacking momentum right now.";
  if (m >= 40) return "We have very little momentum right now.";
  if (m >= 30) return "Our momentum is almost non-existent right now.";
  if (m >= 20) return "Fans are quickly losing interest in " + p + ".";
  if (m >= 10) return "Fans are leaving us in droves at the moment.";
  return p + " is effectively dead when it comes to fan interest right now.";
}

// Example with benchmark k = 1000: a balance of 1400 is "concerned" (below 1500) and 3200 is
// "satisfied" (below 3500).
std::string BalanceVerdict(double b, double k) {
  if (b < k) return "We are unhappy with our current bank balance.";
  if (b < 1.5 * k) return "We are concerned about our current bank balance.";
  if (b < 2 * k) return "We are a little apprehensive about our current bank balance.";
  if (b < 3 * k) return "We are satisfied with our current bank balance.";
  if (b < 3.5 * k) return "We are pleased with our current bank balance.";
  if (b < 4 * k) return "We are very happy with our current bank balance.";
  return "We are extremely pleased with our current bank balance.";
}

// The opening of a figure's band against its benchmark, for TV figures and pay-per-view buys.
std::string FigureOpening(double f, double t) {
  // Each bound is a multiple of the benchmark t, inclusive. Example t = 2.0: a figure of 2.5 meets
  // 1.2 × 2 = 2.4 but not 1.3 × 2 = 2.6, so "We are very happy with ". Every text ends with a
  // space so the subject can follow.
  static constexpr Band kBands[] = {
      {1.5, "We are ecstatic about "},        {1.3, "We are extremely pleased with "},
      {1.2, "We are very happy with "},       {1.1, "We are pleased with "},
      {1.0, "We are satisfied with "},        {0.9, "We are disappointed with "},
      {0.8, "We are concerned by "},          {0.7, "We are unhappy about "},
      {0.6, "We are very unhappy about "},
  };
  for (const Band& b : kBands)
    if (f >= b.from * t) return b.text;
  return "We are extremely unhappy about ";
}

// The benchmark entry of levels 4, 5 and 6; nullopt for other levels.
std::optional<double> Benchmark(const List& m, const std::string& level, std::size_t l4, std::size_t l5, std::size_t l6) {
  if (level == "4") return Val(At(m, l4));
  if (level == "5") return Val(At(m, l5));
  if (level == "6") return Val(At(m, l6));
  return std::nullopt;
}

void RosterAndShowFindings(const Game& g, std::size_t rec, long long active, std::vector<Finding>& out) {
  const List& m = g.maindata;
  const List& p = g.promotions;
  const std::string& level = p[rec + prom::Level];

  struct Bounds {
    const char* level;
    long long small, large;
  };
  // Only the row for the promotion's level applies; level "1" or any unlisted level gets no roster
  // finding. Example: level "3" with 25 active gives "sign more wrestlers".
  static constexpr Bounds kBounds[] = {{"2", 20, 50}, {"3", 30, 60}, {"4", 45, 75}, {"5", 60, 90}, {"6", 75, 110}};
  for (const Bounds& b : kBounds) {
    if (level != b.level) continue;
    if (active < b.small) out.push_back({"We need to sign more wrestlers, our active roster isn't big enough.", "2"});
    if (active > b.large) out.push_back({"We have too many wrestlers under contract.", "2"});
  }

  const std::string& days = At(m, md::DaysInCharge);
  // When FirstShowPending is "N", IndieStartDay is set and the days are known, more than 90 days
  // in charge triggers the finding; if any of the three tests fails, more than 90 days since the
  // last show triggers the other one.
  if (At(m, md::FirstShowPending) == "N" && At(m, md::IndieStartDay) != "-" && days != "Unknown") {
    if (Val(days) > 90) out.push_back({"We need to put on a show as soon as possible.", "3"});
  } else if (Val(At(m, md::DaysSinceShow)) > 90) {
    out.push_back({"It's been too long since we put on a show, our momentum is suffering.", "3"});
  }

  const auto tvBench = Benchmark(m, level, md::TVBenchmarkLevel4, md::TVBenchmarkLevel5, md::TVBenchmarkLevel6);
  // Only the first two weekly slots are judged, each by its own last TV figure, and only with a
  // national deal, a TV slot, level 4 or above, a figure and a slot name, and a benchmark for the
  // level.
  const std::size_t lastTv[] = {md::WeeklySlot1LastTv, md::WeeklySlot2LastTv};
  for (std::size_t k = 1; k <= 2; ++k) {
    const std::string& figure = At(m, lastTv[k - 1]);
    const std::string& name = p[rec + prom::SlotName(k)];
    if (p[rec + prom::TVDeal] != "National" || p[rec + prom::SlotType(k)] != "TV" || Val(level) < 4 || figure.empty() ||
        name.empty() || !tvBench)
      continue;
    out.push_back({FigureOpening(Val(figure), *tvBench) + name + "'s most recent ratings.", "2"});
  }

  // Any of the weekly slots with a name and type "TV" counts here, not just the first two.
  bool weeklyTv = false;
  for (std::size_t k = 1; k <= prom::kWeeklySlots; ++k)
    weeklyTv = weeklyTv || (!p[rec + prom::SlotName(k)].empty() && p[rec + prom::SlotType(k)] == "TV");
  if (weeklyTv && p[rec + prom::TVDeal] != "None") {
    // Freshness below 40 is "stale", from 40 to below 50 "getting stale", 50 and above adds
    // nothing.
    const double s = Val(At(m, md::PresentationFreshness));
    if (s < 40) out.push_back({"Our Television presentation is stale and needs freshening up.", "2"});
    else if (s < 50) out.push_back({"Our Television presentation is getting stale.", "2"});
  }

  const auto ppvBench = Benchmark(m, level, md::PPVBenchmarkLevel4, md::PPVBenchmarkLevel5, md::PPVBenchmarkLevel6);
  const std::string& buys = At(m, md::LastBigShowPpvBuys);
  if (Val(level) > 3 && Val(At(m, md::DaysSinceBigShow)) < 20 && !buys.empty() && p[rec + prom::PPVDeal] == "Yes" && ppvBench) {
    std::string opening = FigureOpening(Val(buys), *ppvBench);
    // Inserting before the trailing space keeps it at the end: "We are pleased with " becomes "We
    // are pleased with the number of Pay-Per-View buys for ", ready for the show name.
    opening.insert(opening.size() - 1, " the number of Pay-Per-View buys for");
    out.push_back({opening + At(m, md::LastBigShowName) + ".", "2"});
  }
}

std::string TitleFinding(const Game& g, std::size_t t, double minDraw) {
  const List& c = g.Championships;
  const std::string& name = c[t + championships::Name];
  const std::string& holder = c[t + championships::Holder];
  const double v = Val(c[t + championships::Value]);
  // Strict bounds again; only the first four bands, values above 70, count as good. Example: 75
  // reads "is good" and is good; exactly 70 reads "is average" and is not.
  static constexpr Band kValues[] = {{95, " is excellent"}, {90, " is high"},          {80, " is very good"},
                                     {70, " is good"},      {60, " is average"},       {50, " is below average"},
                                     {40, " is low"},       {30, " is very low"},      {20, " is extremely low"}};
  std::string sentence = "The " + name + " is worthless";
  bool good = false;
  for (std::size_t i = 0; i < std::size(kValues); ++i)
    if (v > kValues[i].from) {
      sentence = "The value of the " + name + kValues[i].text;
      good = i < 4;
      break;
    }
  // An interim tag replaces the value sentence and always counts as not good.
  if (Like(c[t + championships::Tags], "*<HASINT>*")) {
    sentence = "The " + name + " currently has an interim title";
    good = false;
  }
  // The verdict on the champion, and whether it agrees with the title's mood.
  const auto clause = [&](bool pleased, const std::string& text) { return (pleased == good ? " and " : " but ") + text; };
  // A vacancy is joined with "but" after a good title and "and" after a poor one.
  if (holder == "Vacant") return sentence + (good ? " but it is currently vacant." : " and it is currently vacant.");
  const auto i = g.roster.Find(holder);
  // A holder missing from the roster is judged as unfit: the owner cannot rate him.
  if (!i || At(g.roster.retire, *i) == "R" || At(g.roster.ringstyle, *i) == "Non-Worker")
    return sentence + clause(false, "we do not think that " + holder + " is a suitable champion.");
  const double pop = Val(At(g.roster.pop, *i));
  // Example with minDraw 60: popularity 72 is "very happy", 63 "worthy", 57 "unsure", 50 "don't
  // believe", 49 "not happy".
  if (pop >= minDraw + 10) return sentence + clause(true, "we are very happy with " + holder + " as champion.");
  if (pop >= minDraw + 5) return sentence + clause(true, "we are pleased with " + holder + " as champion.");
  if (pop >= minDraw) return sentence + clause(true, "we believe " + holder + " is a worthy champion.");
  if (pop >= minDraw - 5) return sentence + clause(false, "we are unsure whether " + holder + " is ready to be champion.");
  if (pop >= minDraw - 10) return sentence + clause(false, "don't believe " + holder + " is ready for the title yet.");
  return sentence + clause(false, "we are not happy with " + holder + " being the champion.");
}

// Scores each wrestler of the player's promotion against the pay table entry for his popularity:
// exactly that entry adds 1; a wage at or below it subtracts 1 for each of the five lower entries
// still at or above the wage; a higher wage adds 1 for each of the five higher entries at or below
// it, but only when the wage exceeds 500. The built-in table stands in when the game has none.
std::optional<Finding> WageFinding(const Game& g) {
  const std::string& own = At(g.maindata, md::OwnPromotion);
  const List& pay = g.PayStructure.empty() ? PayStructureTable() : g.PayStructure;
  const auto e = [&](std::size_t i) { return Val(At(pay, i)); };
  const std::size_t last = pay.size() - 1;
  long long sum = 0, n = 0;
  for (std::size_t i = 0; i < g.roster.size(); ++i) {
    if (At(g.roster.promotion, i) != own) continue;
    ++n;
    const std::string& wages = At(g.roster.wages, i);
    const double w = Val(wages);
    const std::size_t idx = PayIndex(At(g.roster.pop, i));
    if (wages == At(pay, idx)) {
      sum += 1;
    } else if (e(idx) >= w) {
      // The test idx >= k keeps the lower entries from running below index 0.
      for (std::size_t k = 1; k <= 5; ++k) sum -= (idx >= k && e(idx - k) >= w) ? 1 : 0;
    } else {
      // The test idx + k <= last keeps the higher entries inside the table.
      for (std::size_t k = 1; k <= 5; ++k) sum += (idx + k <= last && e(idx + k) <= w && w > 500) ? 1 : 0;
    }
  }
  if (n == 0) return std::nullopt;
  // The average counts only when it is exactly 5, 4 or 3.
  const double average = static_cast<double>(sum) / static_cast<double>(n);
  // Example: two wrestlers scoring 9 in all average 4.5, which gives no finding.
  if (average == 5) return Finding{"You are considerably overpaying the wrestlers.", "3"};
  if (average == 4) return Finding{"The wages you are paying to wrestlers are too high.", "3"};
  if (average == 3) return Finding{"You are paying a high amount to wrestlers.", "2"};
  return std::nullopt;
}

}  // namespace

FeedbackReport BuildFeedbackReport(Game& g) {
  FeedbackReport r;
  const List& m = g.maindata;
  const std::string& own = At(m, md::OwnPromotion);
  const auto rec = PlayerRecord(g);
  const List& p = g.promotions;
  // Without a player record the level is "", which matches none of the level tables below.
  const std::string level = rec ? p[*rec + prom::Level] : "";

  r.opening = RatingVerdict(g);
  // Without a record the momentum counts as 0, giving the "effectively dead" verdict.
  r.opening += kParagraph + MomentumVerdict(rec ? WholeHalfEven(Val(p[*rec + prom::Momentum])) : 0, own);
  // The balance benchmark is chosen by level, with a negative level clamped to 0.
  const double k = Val(At(m, md::BalanceBenchmarkLevel(static_cast<std::size_t>(std::max(0LL, IntVal(level))))));
  const double b = static_cast<double>(g.balance);
  r.opening += kParagraph + BalanceVerdict(b, k);
  // A negative balance adds this sentence after its band's sentence.
  if (b < 0) r.opening += std::string(kParagraph) + "We are extremely unhappy with our current financial situation.";
  if (!rec) return r;

  const long long active = ActiveRosterCount(g);
  RosterAndShowFindings(g, *rec, active, r.findings);

  bool feudless = true;
  for (std::size_t f = 1; f <= md::kFeudSlots; ++f) feudless = feudless && At(m, md::FeudType(f)).empty();
  // The feud finding needs every feud slot empty, a level other than "1" and at least 10 active
  // wrestlers.
  if (feudless && level != "1" && active >= 10)
    r.findings.push_back({"We should start some feuds to build interest in our shows.", "1"});

  struct BigShowLimit {
    const char* level;
    long long days;
  };
  // Levels 2 and 3 have no limit. Example: level "6" with no next Big Show and 41 days since the
  // last gives the finding, worded by whether IndieStartDay is "-".
  static constexpr BigShowLimit kLimits[] = {{"1", 100}, {"4", 120}, {"5", 100}, {"6", 40}};
  for (const BigShowLimit& l : kLimits)
    if (level == l.level && At(m, md::NextBigShowName) == "None" && Val(At(m, md::DaysSinceBigShow)) > l.days)
      r.findings.push_back({At(m, md::IndieStartDay) == "-" ? "We need to announce a Big Show, it has been too long since the last one."
                                                            : "We've gone too long without promoting a Big Show.",
                            "2"});

  ExpectedProdVals(g);
  const ExpectedProduction& e = g.expectedProd;
  const std::string& house = p[*rec + prom::HouseShowProduction];
  // A house show production of "-" is left out of the comparison.
  if (Val(p[*rec + prom::AShowProduction]) < e.ExpValA || Val(p[*rec + prom::BShowProduction]) < e.ExpValB ||
      Val(p[*rec + prom::BigShowProduction]) < e.ExpValBS || (house != "-" && Val(house) < e.ExpValH))
    r.findings.push_back({"Some of our production values should be higher.", "2"});

  const double minDraw = Val(p[*rec + prom::MinDraw]);
  const List& c = g.Championships;
  // Only the player's upper-card singles titles are judged, one finding each; the loop bound
  // leaves out a trailing partial record.
  for (std::size_t t = 0; t + championships::kStride <= c.size(); t += championships::kStride)
    if (c[t + championships::Promotion] == own && c[t + championships::CardLevel] == "U" &&
        Like(c[t + championships::Tags], "*<TYP=SING>*"))
      r.findings.push_back({TitleFinding(g, t, minDraw), "2"});

  // At most one wage finding is added.
  if (auto wage = WageFinding(g)) r.findings.push_back(*wage);
  return r;
}

// The opening is always shown; findings follow by priority "3", then "2", then "1", in report
// order within each code, and stop once kFeedbackShown have been added.
std::string FeedbackText(const FeedbackReport& report) {
  std::string text = report.opening;
  std::size_t shown = 0;
  for (const char* code : {"3", "2", "1"})
    for (const Finding& f : report.findings)
      if (f.priority == code && shown < kFeedbackShown) {
        text += kParagraph + f.sentence;
        ++shown;
      }
  return text;
}

}  // namespace tb
