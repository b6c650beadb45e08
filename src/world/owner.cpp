/*
 * Runs the owner's side of the game: the weekly review, the evaluation it can start, and the
 * owner's e-mails. WeeklyReview gets one Verdict from each of five checks, sums their rating and
 * momentum parts with their causes, and files one news page. It then runs Evaluation, which uses
 * EvaluationStatus in maindata as its state: "Yes" under review, "s" for a passed trial, "x" once
 * fired. evaluationcountdown lowers the weeks left on Saturdays. CreateOwnerEmail sends tips by
 * days in charge, and suggests a venue size from FindTodaysShow's expected attendance.
 */
#include "world/owner.h"

#include <optional>
#include <string>
#include <string_view>

#include "data/calendar.h"
#include "data/figure_history.h"
#include "data/game.h"
#include "data/maindata.h"
#include "data/news.h"
#include "data/promotion.h"
#include "world/big_events.h"
#include "world/championship.h"
#include "world/fired.h"

namespace tb {

namespace {

// One verdict of the review: what it does to the rating and the momentum, and why.
struct Verdict {
  // Signed changes. A check that finds nothing returns zero in both with an empty cause.
  long long rating = 0, momentum = 0;
  const char* cause = "";
};

// For example, -2 gives "- 2", 3 gives "+ 3" and 0 gives "no change".
std::string ChangeText(long long delta) {
  if (delta == 0) return "no change";
  return (delta > 0 ? "+ " : "- ") + Str(delta > 0 ? delta : -delta);
}

std::string ResultLine(Verdict v) {
  return "          Rating " + ChangeText(v.rating) + " / Momentum " + ChangeText(v.momentum);
}

void OwnerMail(Game& g, std::string subject, std::string part1, std::string part2 = "") {
  CreateEmail(g, {.FromText = "Owner", .DateSent = g.fulldate, .SubjectText = std::move(subject),
                  .MsgPart1 = std::move(part1), .MsgPart2 = std::move(part2)});
}

// Steps through the calendar in whole records of cal::kStride and ignores a trailing partial
// record. A date with either a first or a second show counts.
bool AnyShowScheduled(const Game& g) {
  for (std::size_t b = 0; b + cal::kStride <= g.calendar.size(); b += cal::kStride)
    if (!g.calendar[b + cal::FirstShow].empty() || !g.calendar[b + cal::SecondShow].empty()) return true;
  return false;
}

Verdict ShowFrequency(Game& g, bool scheduled) {
  const List& m = g.maindata;
  if (At(m, md::NextBigShowName) != "None") return {};
  const long long d = IntVal(At(m, md::DaysSinceShow));
  if (d > 60 && d < 100) {
    if (d <= 67 && !scheduled) OwnerMail(g, "Lack Of Shows", "We need to put on a show soon, we're losing momentum.");
    return {-1, -1, "no show for two months"};
  }
  if (d >= 100) {
    if (d > 100 && d <= 107 && !scheduled)
      OwnerMail(g, "Lack Of Shows", "We've gone too long without putting on a show, it's hurting our momentum.");
    return {-2, -2, "too long without a show"};
  }
  // Reached only for gaps of 31..60 days, because longer gaps return above, and only while
  // FirstShowPending is "N".
  if (d > 30 && At(m, md::FirstShowPending) == "N") {
    if (d <= 37 && !scheduled) OwnerMail(g, "Our First Show", "We need to put on our first show soon, or we'll lose momentum.");
    return {-1, -1, "the first show is overdue"};
  }
  return {};
}

constexpr char kNoBigShow[] = "too long without a Big Show";

// The level sets the allowed gap: 40 days at level 6, 100 at levels 4, 5 and 1. Levels 2 and 3 are
// never penalised here. Mails go out for the first seven days past the limit, whatever the
// calendar holds.
Verdict BigShowFrequency(Game& g, const std::string& level) {
  const List& m = g.maindata;
  if (At(m, md::NextBigShowName) != "None") return {};
  const long long b = IntVal(At(m, md::DaysSinceBigShow));
  const std::string own = At(m, md::OwnPromotion);
  if (level == "6" && b > 40) {
    if (b <= 47) OwnerMail(g, "Big Shows", "I think it's time we started promoting a Big Show.");
    return {-3, -2, kNoBigShow};
  }
  if ((level == "5" || level == "4") && b > 100) {
    if (b <= 107) OwnerMail(g, "Big Shows", "I think it's time we started promoting a Big Show.");
    return {-3, -1, kNoBigShow};
  }
  if (level == "1" && b > 100) {
    if (b <= 107)
      OwnerMail(g, "Big Shows", "I think it's time we started promoting a Big Show to keep fans interested in " + own + ".");
    return {-1, -1, kNoBigShow};
  }
  return {};
}

Verdict LockerRoomMorale(const Game& g) {
  const std::string& own = At(g.maindata, md::OwnPromotion);
  long long sum = 0, count = 0;
  for (std::size_t i = 0; i < g.roster.size(); ++i) {
    if (At(g.roster.promotion, i) != own) continue;
    sum += IntVal(At(g.roster.morale, i));
    ++count;
  }
  // With fewer than ten workers in the promotion there is no morale verdict at all.
  if (count < 10) return {};
  // For example, a sum of -7 over 2 workers truncates to -3, and the next line lowers it to -4.
  long long a = sum / count;
  if (sum < 0 && sum % count != 0) --a;  // rounded down, also below zero
  static constexpr char kHigh[] = "the locker room is happy";
  static constexpr char kLow[] = "the locker room is unhappy";
  // Average above 90 gives +2, 81..90 gives +1, 61..80 nothing, 51..60 gives -1, 41..50 gives -2,
  // and 40 or below gives -3.
  if (a > 90) return {2, 0, kHigh};
  if (a > 80) return {1, 0, kHigh};
  if (a > 60) return {};
  if (a > 50) return {-1, 0, kLow};
  if (a > 40) return {-2, 0, kLow};
  return {-3, 0, kLow};
}

Verdict TitleValues(const Game& g, long long daysSinceShow) {
  const std::string& own = At(g.maindata, md::OwnPromotion);
  const List& c = g.Championships;
  long long sum = 0, count = 0;
  for (std::size_t b = 0; b + championships::kStride <= c.size(); b += championships::kStride) {
    if (c[b + championships::Promotion] != own) continue;
    sum += IntVal(c[b + championships::Value]);
    ++count;
  }
  // With no championships the average is taken as 55, which falls in the 51..60 band and costs 1.
  // An average of 61..80 gives nothing, and so does an average above 80 when the last show was 30
  // or more days ago.
  const long long t = count == 0 ? 55 : sum / count;
  if (t > 80 && daysSinceShow < 30) return {1, 0, "the titles are highly valued"};
  if (t >= 51 && t <= 60) return {-1, 0, "the titles are worth little"};
  if (t <= 50) return {-2, 0, "the titles are worth very little"};
  return {};
}

Verdict Feuds(const Game& g, const std::string& level) {
  // Levels that read as 1 or below have no feud check.
  if (IntVal(level) <= 1) return {};
  const List& m = g.maindata;
  long long feuds = 0, hot = 0;
  bool top = false;
  for (std::size_t k = 1; k <= md::kFeudSlots; ++k) {
    if (At(m, md::FeudType(k)).empty()) continue;
    ++feuds;
    if (At(m, md::FeudHeat(k)) == "100") top = true;
    if (At(m, md::FeudState(k)) == "Hot") ++hot;
  }
  // The order matters: a feud at heat "100" outranks three hot feuds. Having no feuds at all costs
  // 2 momentum as well as 1 rating.
  if (feuds == 0) return {-1, -2, "no feuds running"};
  if (top) return {2, 2, "a feud at boiling point"};
  if (hot >= 3) return {1, 1, "three hot feuds or more"};
  return {};
}

// Picks one message for the combination of the three failures. The last return stands for low
// momentum alone, because Evaluation calls this only when at least one failure is true.
std::string PerformanceText(bool shortRoster, bool poorRating, bool lowMomentum) {
  const std::string noShow = "We currently do not have enough wrestlers to put on a show. This is unacceptable at this stage.";
  if (shortRoster && poorRating && lowMomentum)
    return "We do not have enough wrestlers to put on a show, our momentum is far too low and your overall "
           "performance has been poor.";
  if (shortRoster && poorRating) return noShow + " In addition, your overall performance has been poor.";
  if (shortRoster && lowMomentum) return noShow + " In addition, our promotion momentum is far too low.";
  if (poorRating && lowMomentum) return "Our promotion momentum is far too low. In addition, your overall performance has been poor.";
  if (shortRoster) return noShow;
  if (poorRating) return "We are very unhappy with your performance in this role.";
  return "Our momentum as a promotion is far too low.";
}

void Evaluation(Game& g, const std::string& level, long long momentum) {
  List& m = g.maindata;
  const std::string offerDays = At(m, md::AShowOfferDays);
  // The roster counts as short above level 1 when there are fewer than ten active workers and
  // AShowOfferDays is "-" or above 45.
  const bool shortRoster = IntVal(level) > 1 && ActiveRosterCount(g) < 10 && (offerDays == "-" || IntVal(offerDays) > 45);
  const bool poorRating = IntVal(At(m, md::PromoterRating)) <= 40;
  const std::string& days = At(m, md::DaysInCharge);
  // Momentum of 30 or below counts only after 90 days in charge, or when the days are "Unknown".
  const bool lowMomentum = momentum <= 30 && (days == "Unknown" || IntVal(days) > 90);

  // Outside a review, any failure starts a six-week review and sets EvaluationStatus to "Yes".
  // With no failure, nothing happens.
  if (At(m, md::EvaluationStatus) != "Yes") {
    if (!shortRoster && !poorRating && !lowMomentum) return;
    OwnerMail(g, "Your Performance", PerformanceText(shortRoster, poorRating, lowMomentum),
              "You are therefore being given 6 weeks to improve the situation, or your position will be terminated.");
    Set(m, md::EvaluationStatus, "Yes");
    Set(m, md::EvaluationWeeksLeft, "6");
    return;
  }
  const std::string weeks = At(m, md::EvaluationWeeksLeft);
  // Until the weeks left read "0", each review only reports how many weeks remain.
  if (weeks != "0") {
    OwnerMail(g, "Evaluation Period",
              weeks == "1" ? "You are currently under review, with 1 week remaining before a decision is made regarding your future."
                           : "You are currently under review, with " + weeks +
                                 " weeks remaining before a decision is made regarding your future.");
    return;
  }
  // At the end, a rating of 50 or more, momentum of 50 or more and a full roster keep the job.
  // Status "s" is turned back into "No" by WeeklyReview, and the weeks are reset to 6 for any
  // later review.
  if (IntVal(At(m, md::PromoterRating)) >= 50 && momentum >= 50 && !shortRoster) {
    OwnerMail(g, "Your 6 Week Trial Period",
              "Your 6 week period is now over. We are satisfied with the improvements you have made during that period "
              "and so you will remain in your job.");
    Set(m, md::EvaluationStatus, "s");
    Set(m, md::EvaluationWeeksLeft, "6");
    return;
  }
  // "x" also stops bankbalancecheck from running again.
  Set(m, md::EvaluationStatus, "x");
  GetFired(g, "Your 6 week evaluation period is now over, and you have failed to make sufficient improvements. "
              "Your contract is hereby terminated.");
}

}  // namespace

void evaluationcountdown(Game& g) {
  // Runs only on Saturdays and only while under review. The next WeeklyReview's Evaluation reads
  // the lowered value.
  if (g.date.day != "Saturday" || At(g.maindata, md::EvaluationStatus) != "Yes") return;
  Set(g.maindata, md::EvaluationWeeksLeft, Str(IntVal(At(g.maindata, md::EvaluationWeeksLeft)) - 1));
}

// Active means in the player's promotion, not a "Non-Worker", not retired ("R"), and with injury
// "0".
long long ActiveRosterCount(const Game& g) {
  const std::string& own = At(g.maindata, md::OwnPromotion);
  const Roster& r = g.roster;
  long long n = 0;
  for (std::size_t i = 0; i < r.size(); ++i)
    if (At(r.promotion, i) == own && At(r.ringstyle, i) != "Non-Worker" && At(r.retire, i) != "R" && At(r.injury, i) == "0") ++n;
  return n;
}

void WeeklyReview(Game& g) {
  const auto rec = PlayerRecord(g);
  if (!rec) return;
  List& m = g.maindata;
  const std::string level = g.promotions[*rec + prom::Level];
  const bool scheduled = AnyShowScheduled(g);
  const long long daysSinceShow = IntVal(At(m, md::DaysSinceShow));

  // The checks run in this order, and ShowFrequency and BigShowFrequency may send mail, so their
  // mails come before the news item.
  const Verdict shows = ShowFrequency(g, scheduled);
  const Verdict bigShows = BigShowFrequency(g, level);
  const Verdict morale = LockerRoomMorale(g);
  const Verdict titles = TitleValues(g, daysSinceShow);
  const Verdict feuds = Feuds(g, level);

  // The verdicts add up unclamped: only the sum is kept within bounds.
  FigureParts rating("Weekly review"), momentum("Weekly review");
  for (const Verdict& v : {shows, bigShows, morale, titles, feuds}) {
    rating.Add(v.rating, v.cause);
    momentum.Add(v.momentum, v.cause);
  }
  // Rating and momentum are applied before Evaluation reads PromoterRating and the promotion's
  // momentum, so this week's verdicts count toward its decision.
  ChangePromoterRating(g, rating);
  ChangeMomentum(g, *rec, momentum);

  NewsItem n{.Header = "Weekly Review", .ScreenLayout = "Weekly Review"};
  // The news page lists the checks in a different order from how they run: morale first, Big Shows
  // last. Each check takes a heading in TextLine 2i and its result in 2i+1, filling ten lines.
  const std::pair<const char*, Verdict> lines[] = {{"Locker Room Morale", morale},
                                                   {"Title Values", titles},
                                                   {"Feuds", feuds},
                                                   {"Frequency of Shows", shows},
                                                   {"Frequency of Big Shows", bigShows}};
  for (std::size_t i = 0; i < 5; ++i) {
    n.TextLine[2 * i] = lines[i].first;
    n.TextLine[2 * i + 1] = ResultLine(lines[i].second);
  }
  AddToNewsList(g, n);

  Evaluation(g, level, IntVal(g.promotions[*rec + prom::Momentum]));

  // A passed trial ("s") becomes "No" only after this week's evaluation has run.
  if (At(m, md::EvaluationStatus) == "s") Set(m, md::EvaluationStatus, "No");
}

// ---- The owner's scripted e-mails ----

namespace {

struct TodaysShow {
  std::string name, kind, expected;
};

// The first show of today: the weekly slots in order, then the announced Big Show; only the Big
// Show when `bigShowOnly`.
std::optional<TodaysShow> FindTodaysShow(const Game& g, std::size_t rec, bool bigShowOnly = false) {
  const List& p = g.promotions;
  const List& m = g.maindata;
  // Without a TV deal, every weekly slot is reported as a House Show with house attendance.
  const bool televised = p[rec + prom::TVDeal] != "None";
  for (std::size_t k = 1; k <= prom::kWeeklySlots && !bigShowOnly; ++k) {
    const std::string& name = p[rec + prom::SlotName(k)];
    if (p[rec + prom::SlotDay(k)] != g.date.day || name == "-" || name.empty()) continue;
    const std::string& type = p[rec + prom::SlotType(k)];
    if (type == "House" || !televised) return TodaysShow{name, "a House Show", p[rec + prom::HouseAttendance]};
    if (k <= 2) return TodaysShow{name, "an A-show on weekly " + type, p[rec + prom::TVAttendance]};
    // A B-show's expectation is the TV attendance scaled by BShowPercent; for example, 20,000 × 40
    // / 100 = 8,000.
    return TodaysShow{name, "a B-show on weekly " + type,
                      StrNum(Val(p[rec + prom::TVAttendance]) * Val(p[rec + prom::BShowPercent]) / 100)};
  }
  // Reached when no weekly slot runs today, or when bigShowOnly is set.
  const std::string big = AnnouncedBigShowOn(g, g.fulldate);
  if (big.empty()) return std::nullopt;

  const std::string& base = p[rec + prom::BigShowAttendance];
  const bool ppv = p[rec + prom::PPVDeal] == "Yes";
  TodaysShow show{big, ppv ? "a Big Show live on Pay-Per-View" : "an untelevised Big Show", base};
  // Outside kBigEventPromotion, or above kBigEventBaseLimit, the expectation is the base, or base
  // × 1.2 on Pay-Per-View.
  if (At(m, md::OwnPromotion) != kBigEventPromotion || Val(base) > kBigEventBaseLimit) {
    if (ppv) show.expected = StrNum(Val(base) * 1.2);
    return show;
  }
  // The promotion's yearly events draw far beyond an ordinary Big Show, each once a year.
  double expected = ppv ? Val(base) * 1.2 : Val(base);
  const std::size_t flags[] = {md::BigEventBonus1Used, md::BigEventBonus2Used, md::BigEventBonus3Used};
  // Each event whose used-flag is still "N" and that the show qualifies for multiplies the
  // expectation. After every event except the first, the product is truncated to a whole number.
  for (std::size_t e = 0; e < BigEvents().size(); ++e) {
    if (At(m, flags[e]) != "N" || !QualifiesForBigEvent(big, BigEvents()[e])) continue;
    expected *= BigEvents()[e].attendanceFactor;
    if (e > 0) expected = static_cast<double>(static_cast<long long>(expected));
  }
  show.expected = StrNum(expected);
  return show;
}

struct Band {
  double from, fromSeats, toSeats;  // toSeats 0: no upper bound
  const char* text;
};
// Sorted by descending `from`, and the first band the expectation reaches wins. For example, an
// expectation of 12,000 misses 13,335 but reaches 10,000, so the advice is between 7,500 and
// 10,000 seats.
constexpr Band kBands[] = {
    {133335, 100000, 0, "at least 100,000 capacity"},
    {100000, 75000, 100000, "between 75,000 and 100,000 capacity"},
    {66665, 50000, 75000, "between 50,000 and 75,000 capacity"},
    {53335, 40000, 50000, "between 40,000 and 50,000 capacity"},
    {40000, 30000, 40000, "between 30,000 and 40,000 capacity"},
    {33335, 25000, 30000, "between 25,000 and 30,000 capacity"},
    {26665, 20000, 25000, "between 20,000 and 25,000 capacity"},
    {20000, 15000, 20000, "between 15,000 and 20,000 capacity"},
    {13335, 10000, 15000, "between 10,000 and 15,000 capacity"},
    {10000, 7500, 10000, "between 7,500 and 10,000 capacity"},
    {6665, 5000, 7500, "between 5,000 and 7,500 capacity"},
    {4665, 3500, 5000, "between 3,500 and 5,000 capacity"},
    {3335, 2500, 3500, "between 2,500 and 3,500 capacity"},
    {2000, 1500, 2500, "between 1,500 and 2,500 capacity"},
    {1335, 1000, 1500, "between 1,000 and 1,500 capacity"},
    {1000, 750, 1000, "between 750 and 1,000 capacity"},
    {650, 500, 750, "between 500 and 750 capacity"},
};

}  // namespace

VenueAdvice SuggestedVenueSize(double expected) {
  for (const Band& b : kBands)
    if (expected >= b.from) return {b.text, b.fromSeats, b.toSeats};
  // Reached for any expectation below 650.
  return {"less than 500 capacity", 0, 500};
}

std::optional<VenueAdvice> TodaysVenueAdvice(const Game& g, bool bigShow) {
  const auto rec = PlayerRecord(g);
  if (!rec) return std::nullopt;
  const auto show = FindTodaysShow(g, *rec, bigShow);
  // An empty expectation gives no advice rather than the band for 0.
  if (!show || show->expected.empty()) return std::nullopt;
  return SuggestedVenueSize(Val(show->expected));
}

void CreateOwnerEmail(Game& g) {
  const auto rec = PlayerRecord(g);
  if (!rec) return;
  const List& p = g.promotions;
  const List& m = g.maindata;
  const std::string owner = p[*rec + prom::Owner];
  // A promotion whose owner is "-", empty or "NA" gets no owner mail at all.
  if (owner == "-" || owner.empty() || owner == "NA") return;
  const bool founded = At(m, md::IndieStartDay) != "-";
  // A founded promotion's mail comes from the board rather than from the named owner.
  const std::string from = founded ? "Board Of Directors" : owner;
  const std::string initials = p[*rec + prom::Initials];
  const auto send = [&](std::string sender, std::string subject, std::string p1, std::string p2, std::string p3) {
    FileInboxRecord(g, {.FromText = std::move(sender), .DateSent = g.fulldate, .SubjectText = std::move(subject),
                        .MsgPart1 = std::move(p1), .MsgPart2 = std::move(p2), .MsgPart3 = std::move(p3),
                        .EmailInfo3 = "-"});
  };

  const std::string day = At(m, md::DaysInCharge);
  // After the first week, only the day-8 tip and, above level 1, the day-15 tip remain, and no
  // venue mail follows. Days 0..7 fall through to the founding mails and the venue advice.
  if (day == "Unknown" || IntVal(day) > 7) {
    if (day == "8") {
      send(from, "Momentum", "The key to success in your job is momentum.",
           "If you maintain high Promotion Momentum, our fanbase grows, and so does the company.",
           "If you maintain a wrestler's momentum, their Draw Value will grow and they'll become bigger stars.");
    } else if (day == "15" && p[*rec + prom::Level] != "1") {
      long long feuds = 0;
      // Counts the filled feud slots. Three or more get the advice to make them red hot.
      for (std::size_t k = 1; k <= md::kFeudSlots; ++k) feuds += At(m, md::FeudType(k)).empty() ? 0 : 1;
      const char* part2 = feuds == 0   ? "We don't currently have any feuds underway - why not start some now?"
                          : feuds == 1 ? "I see we have one feud underway - how about adding a few more?"
                          : feuds == 2 ? "I see we have a couple of feuds underway - how about adding a few more?"
                                       : "I know we have some underway right now - get them red hot for the maximum effect.";
      send(from, "Feuds", "Feuds are a great way to increase interest in matches and shows.", part2, "");
    }
    return;
  }

  // Day 0 of a founded promotion sends the strategy note and then the launch greeting, and day 3
  // sends the booking minimums. On both days the venue mail can still follow.
  if (founded && day == "0") {
    send("Board Of Directors", initials + " Strategy", "We're starting small and unknown, so we'll have to build slowly.",
         "We would recommend a minimum of 4 Big Shows a year, with occasional House Shows if you wish.",
         "We're too small to offer contracts, so you'll have to book wrestlers just for the shows you want them to "
         "appear at.");
    send("Board Of Directors", "The " + initials + " Journey Begins!", "Today we officially launch " + p[*rec + prom::Name] + "!",
         "With our financial investment and your leadership as Promoter, we're confident that " + initials +
             " can grow into a profitable business.",
         "");
  }
  if (founded && day == "3")
    send("Board Of Directors", "Booking Wrestlers", "When booking wrestlers for a show, you'll need:",
         "- At least 10 wrestlers for a House Show.", "- At least 14 wrestlers for a Big Show.");

  const auto show = FindTodaysShow(g, *rec);
  // A show missing its name, kind or expectation gets no venue mail.
  if (!show || show->name.empty() || show->kind.empty() || show->expected.empty()) return;
  // In kScriptedScenarioPack, the scripted big events listed in kScriptedScenarioBigEvents get no
  // venue mail.
  if (g.scenario == kScriptedScenarioPack)
    for (std::string_view scripted : kScriptedScenarioBigEvents)
      if (show->name == scripted) return;
  // A ShowsBooked value of "0" words it as the first show; any other value words it as the next
  // show.
  send(from, "Venue for " + show->name,
       (At(m, md::ShowsBooked) == "0" ? "Your first show will be " : "Your next show will be ") + show->name +
           ", which is " + show->kind + ".",
       "When booking the venue for this show, I would suggest a venue size " + SuggestedVenueSize(Val(show->expected)).text + ".", "");
}

}  // namespace tb
