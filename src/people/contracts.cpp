/*
 * Handles how workers leave or keep their contracts, and how a worker answers a re-signing offer.
 * paywages charges the roster's weekly wages. contractwarning looks at next month: it warns about
 * the player's expiring contracts and lets rival promotions re-sign or lose theirs. contractexpire
 * turns this month's expiries into free agents. Every departure from the player's promotion, by
 * expiry or release, goes through Depart, which closes offers, detaches managers, vacates titles,
 * clears posts and feuds, and charges rating and momentum by the worker's draw band.
 * JudgeResigning combines the role, length and wage verdicts, drawn in a fixed order from the
 * shared Rng, and either files the reply as a negotiation or answers at once.
 */
#include "people/contracts.h"

#include <algorithm>
#include <initializer_list>
#include <optional>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "data/championship.h"
#include "data/date.h"
#include "data/game.h"
#include "data/maindata.h"
#include "data/news.h"
#include "data/ports.h"
#include "data/promotion.h"
#include "data/winloss.h"
#include "people/pending_offers.h"
#include "people/turns.h"
#include "people/wages.h"

namespace tb {

namespace {

namespace c = championships;

const std::string& Own(const Game& g) { return At(g.maindata, md::OwnPromotion); }
bool IsOwner(const Game& g, std::size_t i) { return Contains(At(g.roster.codeline, i), "<OWNER>"); }

// Day number of a date, with every fourth year a leap year as the calendar has it.
long long Serial(long long day, int month, long long year) {
  // (year + 3) / 4 counts the multiples of four below year, which are the leap days already
  // passed; year 5 gives 5*365 + 2. Only differences of two serials are used, so the origin does
  // not matter.
  long long s = year * 365 + (year + 3) / 4;
  for (int m = 1; m < month; ++m) s += MonthLength(kMonths[m - 1], year);
  return s + day;
}

bool IsFourDigitYear(std::string_view y) {
  if (y.size() != 4) return false;
  for (char ch : y)
    if (ch < '0' || ch > '9') return false;
  return true;
}

}  // namespace

// Band 0 is above the minimum draw, and each further band is another five points below it.
// Example: minimum 60 and draw 52 is not above 55 but is above 50, so band 2. The band indexes
// kBandRating and the momentum table.
int DrawBand(double pop, double minDraw) {
  if (pop > minDraw) return 0;
  if (pop > minDraw - 5) return 1;
  if (pop > minDraw - 10) return 2;
  if (pop > minDraw - 15) return 3;
  return 4;
}

namespace {

// The rows give the rating lost by release and by expiry; bands 3 and 4 cost no rating.
constexpr long long kBandRating[2][5] = {{8, 5, 3, 0, 0}, {12, 8, 5, 0, 0}};  // release, expiry

// What a title costs by its card level ("L", "LM", "M", "U").
constexpr long long kTitleRating[4] = {5, 8, 12, 15};     // release
// A title costs promoter rating on release but momentum on expiry, both indexed by the title's
// card column.
constexpr long long kTitleMomentum[4] = {4, 8, 15, 30};   // expiry

// Promotion keys to their record starts, built in one pass.
std::unordered_map<std::string, std::size_t> PromotionIndex(const List& promotions) {
  std::unordered_map<std::string, std::size_t> index;
  // Only whole records are read, so a trailing partial one is ignored; emplace keeps the first
  // record when two share the same initials.
  for (std::size_t b = 0; b + kPromotionStride <= promotions.size(); b += kPromotionStride)
    index.emplace(promotions[b + prom::Initials], b);
  return index;
}

// What the clean-up looks up for every departure, found in one pass each: the workers under
// each manager and the player's titles under each holder and member name. Entries are checked
// again when used, as earlier departures change them.
struct DepartureLookup {
  explicit DepartureLookup(const Game& g) {
    const Roster& r = g.roster;
    for (std::size_t i = 0; i < r.size(); ++i) {
      const std::string& m = At(r.manager, i);
      // A manager of "no" or empty means none, so it is left out.
      if (!m.empty() && m != "no") managed[m].push_back(i);
    }
    const List& t = g.Championships;
    const std::string& own = Own(g);
    for (std::size_t b = 0; b + c::kStride <= t.size(); b += c::kStride) {
      if (t[b + c::Promotion] != own) continue;
      // A title is listed once for each distinct non-empty name among its holder and three
      // members, so a name repeated in two fields is not vacated or charged twice.
      const std::string* seen[4] = {};
      std::size_t n = 0;
      for (std::size_t f : {c::Holder, c::HolderMember1, c::HolderMember2, c::HolderMember3}) {
        const std::string& name = t[b + f];
        bool dup = name.empty();
        for (std::size_t s = 0; s < n && !dup; ++s) dup = *seen[s] == name;
        if (dup) continue;
        seen[n++] = &name;
        titles[name].push_back(b);
      }
    }
  }
  std::unordered_map<std::string, std::vector<std::size_t>> managed;
  std::unordered_map<std::string, std::vector<std::size_t>> titles;
};

}  // namespace

// Which fields count depends on the type tag: the holder for a singles title, members one and two
// for a tag title, and any of the three members for a trio title. A title with none of these tags
// is held by nobody.
bool HoldsTitle(const List& t, std::size_t b, const std::string& w) {
  const std::string& tags = t[b + c::Tags];
  const bool m12 = t[b + c::HolderMember1] == w || t[b + c::HolderMember2] == w;
  if (t[b + c::Holder] == w && Contains(tags, "<TYP=SING>")) return true;
  if (m12 && Contains(tags, "<TYP=TAG>")) return true;
  return (m12 || t[b + c::HolderMember3] == w) && Contains(tags, "<TYP=TRIO>");
}

void CloseBuyOutOffers(Game& g, const std::string& worker) {
  List& in = g.newslist;
  // Only live offers about this worker are touched; a blank sender, another message type or an
  // ExpireDays of "0" is skipped. Turning them into INFO with "0" days closes them, so a second
  // call leaves them alone.
  for (std::size_t m = 0; m + inbox::kStride <= in.size(); m += inbox::kStride) {
    if (in[m + inbox::FromText].empty() || in[m + inbox::MsgType] != "OFFER" || in[m + inbox::EmailInfo2] != worker ||
        in[m + inbox::ExpireDays] == "0")
      continue;
    in[m + inbox::MsgPart2] = "(" + worker + " no longer works for your promotion, so this offer was declined.)";
    in[m + inbox::ExpireDays] = "0";
    in[m + inbox::MsgType] = "INFO";
  }
}

void ClearPosts(List& p, std::size_t b, const std::string& w) {
  // A post is cleared only where it names the worker, together with the title that belongs to a
  // power figure. A talk show loses its host and show name, and its segment becomes "NA". The
  // announcers are cleared as one run of fields from Slot1Announcer1 to Slot4Announcer4.
  auto clear = [&](std::size_t field, std::initializer_list<std::size_t> also) {
    if (p[b + field] != w) return;
    p[b + field] = "";
    for (std::size_t f : also) p[b + f] = "";
  };
  clear(prom::Brand1PowerFigure1, {prom::Brand1PowerFigure1Title});
  clear(prom::Brand1PowerFigure2, {prom::Brand1PowerFigure2Title});
  clear(prom::Brand2PowerFigure1, {prom::Brand2PowerFigure1Title});
  clear(prom::Brand2PowerFigure2, {prom::Brand2PowerFigure2Title});
  if (p[b + prom::TalkShow1Host] == w) {
    p[b + prom::TalkShow1Segment] = "NA";
    p[b + prom::TalkShow1Host] = p[b + prom::TalkShow1Show] = "";
  }
  if (p[b + prom::TalkShow2Host] == w) {
    p[b + prom::TalkShow2Segment] = "NA";
    p[b + prom::TalkShow2Host] = p[b + prom::TalkShow2Show] = "";
  }
  clear(prom::Interviewer1, {});
  clear(prom::Interviewer2, {});
  for (std::size_t f = prom::Slot1Announcer1; f <= prom::Slot4Announcer4; ++f) clear(f, {});
}

void LeaveFeuds(List& m, const std::string& w) {
  // Stops at the first slot whose fields lie past the end of maindata. A hot feud is recorded
  // before its slot is blanked, because blanking erases its state.
  for (std::size_t k = 1; k <= md::kFeudSlots; ++k) {
    if (md::FeudTeam2Name(k) >= m.size()) break;
    if (m[md::FeudWrestler1(k)] != w && m[md::FeudWrestler2(k)] != w && m[md::FeudWrestler3(k)] != w &&
        m[md::FeudWrestler4(k)] != w)
      continue;
    if (m[md::FeudState(k)] == "Hot") NoteHotFeudRecord(m, k);
    for (std::size_t f = 0; f < md::kFeudStride; ++f) m[md::FeudBase(k) + f] = "";
  }
}

namespace {

// The clean-up of one worker of the player's promotion. Returns his draw band against the
// promotion's minimum draw (-1 when the player's promotion has no record).
int Depart(Game& g, std::size_t i, Departure how, const DepartureLookup& look) {
  Roster& r = g.roster;
  const std::string name = r.names[i];
  const std::string own = Own(g);
  const bool release = how == Departure::Release;

  CloseBuyOutOffers(g, name);
  // A re-signing answered after he left would otherwise give a free agent a deal.
  DropOffersOf(g, name);

  // A managed worker loses this manager only while his entry still names him. On expiry, only
  // workers still in the player's promotion lose him; a release frees every worker he manages.
  if (auto it = look.managed.find(name); it != look.managed.end())
    for (std::size_t j : it->second)
      if (At(r.manager, j) == name && (release || At(r.promotion, j) == own)) r.manager[j] = "no";
  // The draw is copied before the worker's fields change, for the band charge at the end.
  const std::string pop = At(r.pop, i);
  Set(r.promotion, i, "Free Agent");
  Set(r.expires, i, "Free Agent");
  Set(r.tagteam, i, "no");
  Set(r.stable, i, "no");
  Set(r.manager, i, "no");
  const std::string cause = release ? "Released " + name : name + "'s contract expired";
  if (Val(At(r.ent, i)) > 80) ChangePromoterRating(g, -3, cause + ": a top entertainer lost");

  RemoveWinLossRow(g, name);

  const std::optional<std::size_t> rec = PlayerRecord(g);
  // The entries were gathered before earlier departures, so each title is checked again. A title
  // whose card level has no column is vacated with no charge, and without a player record an
  // expiry charges no title momentum.
  if (auto it = look.titles.find(name); it != look.titles.end())
    for (std::size_t b : it->second) {
      List& t = g.Championships;
      if (!HoldsTitle(t, b, name)) continue;
      if (const int rank = CardColumn(t[b + c::CardLevel]); rank >= 0) {
        const std::string held = cause + ": the " + t[b + c::Name] + " vacated";
        if (release) ChangePromoterRating(g, -kTitleRating[rank], held);
        else if (rec) ChangeMomentum(g, *rec, -kTitleMomentum[rank], held);
      }
      const std::string title = t[b + c::Name];
      VacateTitleWithHistory(g, title, own);
    }

  if (rec) ClearPosts(g.promotions, *rec, name);
  LeaveFeuds(g.maindata, name);

  // Without a player record there is no minimum draw, so no band charge, and -1 never counts as a
  // big loss. Example: band 0 on expiry costs 12 rating plus the band-0 momentum.
  if (!rec) return -1;
  const int band = DrawBand(Val(pop), Val(g.promotions[*rec + prom::MinDraw]));
  ChangeMomentum(g, *rec, -kBandMomentum[band], cause);
  ChangePromoterRating(g, -kBandRating[release ? 0 : 1][band], cause);
  return band;
}

// The rival promotion's decision, by its momentum and the worker's morale.
bool ReSigned(double momentum, double morale, Rng& rng) {
  // The first draw keeps the worker unless it comes up 1, and higher momentum makes that rarer; at
  // momentum 85 he reaches the checks below only 1 time in 20. From there, momentum of 70 or more
  // loses him. At 60 to 69 he is kept at morale 90 or more, otherwise by a further draw. Below 60,
  // morale under 70 loses him and higher morale gets a further draw.
  const int first = momentum >= 90 ? 25 : momentum >= 80 ? 20 : momentum >= 70 ? 15 : momentum >= 60 ? 10 : 5;
  if (rng.Draw(first) != 1) return true;
  if (momentum >= 70) return false;
  if (momentum >= 60) {
    if (morale >= 90) return true;
    return rng.Draw(morale >= 80 ? 4 : morale >= 70 ? 3 : 2) != 1;
  }
  if (morale < 70) return false;
  return rng.Draw(morale >= 90 ? 4 : morale >= 80 ? 3 : 2) != 1;
}

// Years a rival adds to a renewed contract, by its level; 0 for a level outside "1".."6".
long long RenewalYears(std::string_view level, Rng& rng) {
  // Levels 1 to 3 add Draw(2) years and level 4 adds Draw(3). Levels 5 and 6 draw from 8: 1 gives
  // one year, 2 to 4 two, 5 to 7 three, and 8 four.
  if (level == "1" || level == "2" || level == "3") return rng.Draw(2);
  if (level == "4") return rng.Draw(3);
  if (level == "5" || level == "6") {
    const int d = rng.Draw(8);
    return d == 1 ? 1 : d <= 4 ? 2 : d <= 7 ? 3 : 4;
  }
  return 0;
}

std::string FreeAgentSentence(const std::vector<std::string>& names) {
  // Never called with an empty list. Up to ten names are all listed, with "and" before the last.
  // Past ten, the first nine are named and the rest counted: twelve names give nine and "3
  // others".
  const std::size_t n = names.size();
  if (n == 1) return names[0] + " is no longer under contract to a promotion, and is a free agent available for bookings.";
  const std::size_t listed = n <= 10 ? n - 1 : 9;
  std::string s;
  for (std::size_t k = 0; k < listed; ++k) s += (k ? ", " : "") + names[k];
  s += " and " + (n <= 10 ? names[n - 1] : Str(static_cast<long long>(n - 9)) + " others");
  return s + " are no longer under contract to a promotion, and are free agents available for bookings.";
}

}  // namespace

long long WeeksLeft(const GameDate& today, std::string_view expires) {
  // Counts days from today to the first day of the expiry month. Any unreadable part (no space, an
  // unknown month, a year that is not four digits, today's month unknown) gives 1, and so does
  // less than a week or a date already passed. Example: 20 days gives 2 weeks and 5 days gives 1.
  const auto blank = expires.find(' ');
  if (blank == std::string_view::npos) return 1;
  const int month = MonthIndex(expires.substr(0, blank));
  const std::string_view year = expires.substr(blank + 1);
  const int thisMonth = MonthIndex(today.month);
  if (month == 0 || !IsFourDigitYear(year) || thisMonth == 0) return 1;
  const long long days = Serial(1, month, IntVal(year)) - Serial(IntVal(today.number), thisMonth, IntVal(today.year));
  return days / 7 > 0 ? days / 7 : 1;
}

void paywages(Game& g) {
  Roster& r = g.roster;
  const std::string& own = Own(g);
  const std::optional<std::size_t> rec = PlayerRecord(g);
  const std::string level = rec ? g.promotions[*rec + prom::Level] : "";
  long long bill = 0;
  // Negative wages count as 0.
  for (std::size_t i = 0; i < r.size(); ++i)
    if (At(r.promotion, i) == own) bill += std::max(IntVal(At(r.wages, i)), 0LL);  // a wage never pays us
  const long long balance = g.balance;

  long long moraleLoss = 0, ratingLoss = 0;
  std::string text;
  // A positive balance short of the bill is emptied, costing 10 morale and 3 rating: a bill of
  // 50,000 against 30,000 leaves 0. A balance at or below zero with wages owed pays nothing and
  // costs 20 morale and 5 rating. Otherwise the bill is paid in full, and a level-1 promotion with
  // nothing to pay gets no message.
  if (bill > balance && balance > 0) {
    g.balance = 0;
    text = "We could not afford to pay everybody's wages this week.";
    moraleLoss = 10, ratingLoss = 3;
  } else if (balance <= 0 && bill > 0) {
    text = "We could not afford to pay any wages this week.";
    moraleLoss = 20, ratingLoss = 5;
  } else {
    g.balance = balance - bill;
    if (bill != 0) text = "The total amount of wages paid this week was $" + Thousands(static_cast<double>(bill)) + ".";
    else if (level != "1") text = "There were no wages to pay this week.";
  }
  if (!text.empty()) FrontOfficeMessage(g, "Wages", text);
  if (moraleLoss == 0) return;
  for (std::size_t i = 0; i < r.size(); ++i)
    if (At(r.promotion, i) == own) Set(r.morale, i, Str(Clamp(IntVal(At(r.morale, i)) - moraleLoss, 0LL, 100LL)));
  ChangePromoterRating(g, -ratingLoss, "Wages not paid in full");
}

void contractwarning(Game& g, Rng& rng) {
  const int month = MonthIndex(g.date.month);
  // An unknown month does nothing. kMonths counts from zero and MonthIndex from one, so month % 12
  // names next month; the twelfth month wraps to the first, with the year raised by one.
  if (month == 0) return;
  const std::string target =
      std::string(kMonths[month % 12]) + " " + Str(IntVal(g.date.year) + (month == 12 ? 1 : 0));
  Roster& r = g.roster;
  const std::string own = Own(g);

  std::vector<std::string> due;
  for (std::size_t i = 0; i < r.size(); ++i)
    if (At(r.promotion, i) == own && At(r.expires, i) == target && !IsOwner(g, i)) due.push_back(r.names[i]);
  if (due.size() == 1) {
    FrontOfficeMessage(g, "Contract Warnings", due[0] + "'s contract expires at the end of this month.");
  } else if (!due.empty()) {
    std::string list;
    for (const std::string& n : due) list += (list.empty() ? "" : ", ") + n;
    FrontOfficeMessage(g, "Contract Warnings", "The following contracts expire at the end of this month:", list + ".");
  }

  const auto proms = PromotionIndex(g.promotions);
  const std::optional<std::size_t> ownRec = PlayerRecord(g);
  for (std::size_t i = 0; i < r.size(); ++i) {
    const std::string& from = At(r.promotion, i);
    // Skipped here: free agents, the player's workers, and workers of promotions outside the
    // table. Each remaining worker due next month is decided once per call.
    if (from == "Free Agent" || from == own || At(r.expires, i) != target) continue;
    const auto p = proms.find(from);
    if (p == proms.end()) continue;
    const std::size_t b = p->second;
    if (ReSigned(Val(g.promotions[b + prom::Momentum]), Val(At(r.morale, i)), rng)) {
      const bool nonWorker = At(r.ringstyle, i) == "Non-Worker" || At(r.retire, i) == "R";
      const std::string& wage = ExpectedWage(At(r.pop, i), nonWorker);
      // A renewal raises the wage to the expected one but never lowers it. The new expiry takes
      // the current month's name plus the added years; 0 years leaves the old expiry in place.
      if (Val(At(r.wages, i)) < Val(wage)) Set(r.wages, i, wage);
      if (const long long years = RenewalYears(g.promotions[b + prom::Level], rng); years > 0)
        Set(r.expires, i, g.date.month + " " + Str(IntVal(g.date.year) + years));
      continue;
    }
    if (!ownRec) continue;
    const double minDraw = Val(g.promotions[*ownRec + prom::MinDraw]), pop = Val(At(r.pop, i));
    // A worker the rival lets go is rumoured to the player only when his draw is within five
    // points of the player's minimum draw, and then only on a draw of 1 in 2.
    if (pop < minDraw - 5 || pop > minDraw + 5 || rng.Draw(2) != 1) continue;
    const std::string& gender = At(r.gender, i);
    const char* tail = gender == "Male" ? ". We feel he would make a good addition to our roster when his contract expires at the end of the month."
                     : gender == "Female" ? ". We feel she would make a good addition to our roster when her contract expires at the end of the month."
                     : ". We feel they would make a good addition to our roster when their contract expires at the end of the month.";
    FileInboxRecord(g, {.FromText = "Talent Scout", .DateSent = g.fulldate,
                        .SubjectText = from + " Talent To Become Free Agent?",
                        .MsgPart1 = "Rumours are circulating in the industry that " + from +
                                    " have been unable to agree a new contract with " + r.names[i] + tail});
  }
}

void contractexpire(Game& g) {
  Roster& r = g.roster;
  const std::string own = Own(g);
  const std::string ending = g.date.month + " " + g.date.year;
  // The lookup and the promotion index are built only when a departure first needs them, at most
  // once per call.
  std::optional<DepartureLookup> look;  // built at the first own departure, once per day
  std::optional<std::unordered_map<std::string, std::size_t>> proms;
  std::vector<std::string> freed;
  for (std::size_t i = 0; i < r.size(); ++i) {
    if (At(r.expires, i) != ending || IsOwner(g, i)) continue;
    const std::string name = r.names[i];
    if (At(r.promotion, i) == own) {
      if (!look) look.emplace(g);
      // Only band 0, a draw above the minimum, counts as a big loss. The player's departures send
      // their own message and are not added to the free-agent list.
      const bool bigLoss = Depart(g, i, Departure::Expiry, *look) == 0;
      const bool male = At(r.gender, i) == "Male";
      std::string text = name + (male ? "'s contract has expired. He is now a free agent."
                                      : "'s contract has expired. She is now a free agent.");
      if (male || bigLoss) text += " ";
      if (bigLoss) text += "We are very disappointed that such a good draw for our company has been lost.";
      FrontOfficeMessage(g, "Expired Contract", text);
      continue;
    }
    if (!proms) proms = PromotionIndex(g.promotions);
    // A rival's worker costs that promotion momentum by his band against its own minimum draw. A
    // worker whose employer is not in the table is freed with no charge.
    if (auto p = proms->find(At(r.promotion, i)); p != proms->end()) {
      const int band = DrawBand(Val(At(r.pop, i)), Val(g.promotions[p->second + prom::MinDraw]));
      ChangeMomentum(g, p->second, -kBandMomentum[band], "A contract expired");  // not ours: ours left above
    }
    Set(r.promotion, i, "Free Agent");
    Set(r.tagteam, i, "no");
    Set(r.stable, i, "no");
    Set(r.manager, i, "no");
    freed.push_back(name);
    // A favourite, marked by <F> in the codeline, gets a scout message of his own besides the
    // day's list.
    if (Contains(At(r.codeline, i), "<F>"))
      FileInboxRecord(g, {.FromText = "Talent Scout", .DateSent = g.fulldate, .SubjectText = "Favourite Now Free Agent",
                          .MsgPart1 = name + ", who you marked up as a favourite, is now a free agent.",
                          .EmailInfo3 = "-"});
  }
  if (freed.empty()) return;
  // The pending offers of every freed rival worker are dropped in one pass, before the single
  // scout message.
  DropOffersOf(g, std::unordered_set<std::string>(freed.begin(), freed.end()));
  FileInboxRecord(g, {.FromText = "Talent Scout", .DateSent = g.fulldate,
                      .SubjectText = freed.size() == 1 ? "New Free Agent" : "New Free Agents",
                      .MsgPart1 = FreeAgentSentence(freed)});
}

bool releasewrestler(Game& g, const std::string& worker, Departure how) {
  const auto i = g.roster.Find(worker);
  if (!i) return false;
  // The lookup is built for this one departure, and the returned band is not used.
  Depart(g, *i, how, DepartureLookup(g));
  return true;
}

long long ReleaseCost(const Game& g, std::size_t worker) {
  const long long wage = std::max(IntVal(At(g.roster.wages, worker)), 0LL);
  // Half the remaining wage bill: a wage of 2,000 with 30 weeks left costs 30,000, and a negative
  // wage costs nothing.
  return wage * WeeksLeft(g.date, At(g.roster.expires, worker)) / 2;
}

// Only the player's workers can be released. The cost is named only when morale is 40 or more, and
// paid only at 30 or more, so a worker below 30 leaves for nothing. The board's complaint depends
// on the cost whether or not it is paid: a cost of 30,000 draws it below a balance of 600,000.
bool GiveRelease(Game& g, Prompter& prompter, const std::string& worker) {
  const auto i = g.roster.Find(worker);
  if (!i || At(g.roster.promotion, *i) != Own(g)) return false;
  const long long cost = ReleaseCost(g, *i);
  const long long morale = IntVal(At(g.roster.morale, *i));
  const std::string question =
      morale >= 40 ? "To release " + worker + " will cost $" + Thousands(static_cast<double>(cost)) + ". Go ahead with release?"
                   : "Release " + worker + "?";
  if (!prompter.Ask(question, BoxIcon::None)) return false;
  CountUnsavedChange(g);
  // 5% of the balance read before paying, in whole numbers: balance * 0.05 < cost.
  if (g.balance < 20 * cost) {
    ChangePromoterRating(g, -6, "Releasing " + worker + " cost more than we could spare");
    FrontOfficeMessage(g, worker + "'s Release",
                       "We are not happy that you have lost us $" + Thousands(static_cast<double>(cost)) +
                           " by releasing " + worker + ".");
  }
  if (morale >= 30) g.balance -= cost;
  return GrantRelease(g, prompter, worker);
}

// Checks again so it can be called on its own; it releases without any cost.
bool GrantRelease(Game& g, Prompter& prompter, const std::string& worker) {
  const auto i = g.roster.Find(worker);
  if (!i || At(g.roster.promotion, *i) != Own(g)) return false;
  prompter.Message(worker + " has now been released.", BoxIcon::None);
  return releasewrestler(g, worker, Departure::Release);
}

namespace {

// The worker's verdicts on a re-signing offer.

// A chance of 1 in n.
bool Chance(Rng& rng, int n) { return rng.Draw(n) == 1; }

// floor(a / b) for b > 0.
long long FloorDiv(long long a, long long b) { return a / b - ((a % b != 0 && a < 0) ? 1 : 0); }

// Role 0 suits a non-wrestler or a retire value below 2, with a 1 in 3 chance at 2 or 3. Role 1
// suits only Lower: never a worker now at "3", and 1 in 4 for one at "2". Role 2 is refused by
// non-wrestlers. Upper takes it only from below 2, on a 1 in 3 chance; others at "3" take it 1 in
// 3, and a step up from "0" or "1" adds 10 morale for Lower and 5 otherwise. Role 3 adds kBonus by
// group and current role: Lower from "1" gets 25.
bool RoleVerdict(Rng& rng, int offered, const std::string& group, const std::string& current, long long retire,
                 long long& bonus) {
  const bool nonWrestling = group == "Non-Wrestling";
  switch (offered) {
    case 0:
      if (nonWrestling || retire < 2) return true;
      return retire < 4 && Chance(rng, 3);
    case 1:
      if (group != "Lower") return false;
      if (current == "3") return false;
      if (current == "2") return Chance(rng, 4);
      return true;
    case 2:
      if (nonWrestling) return false;
      if (group == "Upper") return current != "3" && current != "2" && Chance(rng, 3);
      if (current == "3") return Chance(rng, 3);
      if (current != "2") bonus += group == "Lower" ? 10 : 5;
      return true;
    default: {
      if (nonWrestling) return false;
      const int row = group == "Lower" ? 0 : group == "Mid" ? 1 : 2;
      static constexpr long long kBonus[3][3] = {{25, 15, 5}, {15, 10, 5}, {10, 5, 0}};
      const int col = current == "1" ? 0 : current == "2" ? 1 : current == "3" ? 2 : -1;
      if (col >= 0) bonus += kBonus[row][col];
      return true;
    }
  }
}

// A worker more than five points below the minimum draw takes any length. Otherwise momentum caps
// the years: below 60 one year, below 70 two, below 80 four, and from 80 any.
bool LengthVerdict(long long pop, long long minDraw, long long momentum, int years) {
  if (pop < minDraw - 5) return true;
  if (momentum < 60) return years <= 1;
  if (momentum < 70) return years <= 2;
  if (momentum < 80) return years <= 4;
  return true;
}

// Morale bands as lower bounds of "yes for certain", with the chances of the bands below.
struct WageBand {
  long long lowest;          // below it: "no"
  long long bounds[4];       // the next bands' lower bounds (0 = none)
  int chances[5];            // 1 in n for [lowest, b0), [b0, b1), ...; 1 = certain
};

// Band 0 runs from lowest up to bounds[0]; each nonzero bound the morale reaches moves up one
// band, and the band's n gives a 1 in n chance. Example {70, {80, 85, 90}, {6, 4, 3, 2}}: morale
// 87 is band 2 with 1 in 3, and morale 95 is band 3, still only 1 in 2.
bool ChanceByMorale(Rng& rng, long long morale, const WageBand& b) {
  if (morale < b.lowest) return false;
  int band = 0;
  while (band < 4 && b.bounds[band] != 0 && morale >= b.bounds[band]) ++band;
  const int n = b.chances[band];
  return n <= 1 || Chance(rng, n);
}

// An exact match is judged before the zero check, so 0 offered against 0 needs morale 70. p is the
// percent above, rounded down, so an offer a fraction lower drops a band: against 1,000, an offer
// of 950 gives -5 but 949 gives -6 and the stricter -10 band. More than 30% above is accepted with
// a bonus, and below -20% is refused.
bool WageVerdict(Rng& rng, long long expected, long long offered, long long morale, long long& bonus) {
  if (offered == expected) return ChanceByMorale(rng, morale, {70, {80}, {2, 1}});
  if (expected <= 0) {  // a damaged table: an offer above nothing is plenty
    bonus += 30;
    return true;
  }
  const long long p = FloorDiv((offered - expected) * 100, expected);
  if (p > 50) return bonus += 30, true;
  if (p >= 41) return bonus += 25, true;
  if (p >= 31) return bonus += 20, true;
  if (p >= 21) return ChanceByMorale(rng, morale, {30, {40}, {2, 1}});
  if (p >= 11) return ChanceByMorale(rng, morale, {40, {50}, {2, 1}});
  if (p >= 6) return ChanceByMorale(rng, morale, {50, {60}, {2, 1}});
  if (p >= 1) return ChanceByMorale(rng, morale, {60, {70}, {3, 1}});
  if (p == 0) return true;  // less than 1% above what he expects
  if (p >= -5) return ChanceByMorale(rng, morale, {70, {80, 85}, {4, 3, 2}});
  if (p >= -10) return ChanceByMorale(rng, morale, {70, {80, 85, 90}, {6, 4, 3, 2}});
  if (p >= -15) return ChanceByMorale(rng, morale, {80, {85, 90}, {6, 4, 3}});
  if (p >= -20) return ChanceByMorale(rng, morale, {85, {90, 95}, {6, 4, 3}});
  return false;
}

// Returns the text that follows the worker's name: acceptance only when all three verdicts hold,
// otherwise a refusal naming each one that failed.
std::string Reply(bool wage, bool role, bool length, bool female) {
  const char* he = female ? "She" : "He";
  const char* him = female ? "her" : "him";
  const std::string He = he;
  if (wage && role && length) return " has accepted your offer of a new contract.";
  if (!wage && !role && !length)
    return " has rejected your contract offer for the following reasons: 1) " + He +
           " expects higher wages than you offered, 2) " + He + " is not happy with the role you have offered, and 3) " +
           He + " is not willing to agree to long term contract with the current state of the company.";
  if (!wage && !role)
    return " has rejected your offer of a new contract. " + He +
           " did not feel that you offered fair wages and was not happy with the role you offered " + him + ".";
  if (!wage && !length)
    return " has rejected your offer of a new contract. " + He +
           " expects higher wages and does not want to commit to a long term contract at this time.";
  if (!role && !length)
    return " has rejected your offer of a new contract. " + He + " is not happy with the role you offered " + him +
           " and does not want to commit to a long term contract at this time.";
  if (!wage) return " has rejected your offer of a new contract. " + He + " is not happy with the wages you offered.";
  if (!role) return " has rejected your offer of a new contract. " + He + " is not happy with the role you offered.";
  return " has rejected your offer of a new contract. " + He + " does not want to commit to a long term contract.";
}

}  // namespace

// The weekly wage may be at most 0.75% of the balance, in whole numbers: 1,000,000 allows 7,500. A
// balance below zero refuses every wage, even 0.
bool BoardAllowsWage(long long balance, long long wages) { return balance * 75 >= wages * 10000; }

// Levels 1 and 2 allow one year, and each level from 3 to 6 adds another.
std::vector<std::string> ContractLengths(long long level) {
  std::vector<std::string> out{"1 Year"};
  if (level >= 3) out.push_back("2 Years");
  if (level >= 4) out.push_back("3 Years");
  if (level >= 5) out.push_back("4 Years");
  if (level >= 6) out.push_back("5 Years");
  return out;
}

ContractDemands WorkerDemands(const Game& g, std::size_t i, long long minDraw) {
  const Roster& r = g.roster;
  const long long pop = IntVal(At(r.pop, i));
  ContractDemands d;
  // Role "0", a Non-Worker ring style or retire "R" means "Non-Wrestling". The expected wage never
  // falls below his current wage.
  if (At(r.roles, i) != "0" && At(r.ringstyle, i) != "Non-Worker" && At(r.retire, i) != "R")
    d.cardgroup = CardPosition(static_cast<double>(pop), static_cast<double>(minDraw));
  else
    d.cardgroup = "Non-Wrestling";
  d.expectedwage = ExpectedWage(At(r.pop, i), d.cardgroup == "Non-Wrestling");
  if (Val(At(r.wages, i)) > Val(d.expectedwage)) d.expectedwage = At(r.wages, i);
  return d;
}

std::optional<std::string> ResigningRefusal(const Game& g, const std::string& worker, ResigningStep step,
                                            long long wages) {
  // The owner's contract is refused at every step, and an unknown worker skips that check. View
  // stops after it, any later step is refused while an offer waits, and the Open step skips the
  // board.
  const auto i = g.roster.Find(worker);
  if (i && Contains(At(g.roster.codeline, *i), "<OWNER>")) return "The boss's contract is off-limits!";
  if (step == ResigningStep::View) return std::nullopt;
  if (HasNegotiation(g.negotiations, worker)) return worker + " is already considering a contract offer from you.";
  if (step == ResigningStep::Open || BoardAllowsWage(g.balance, wages)) return std::nullopt;
  return "The Board of Directors have blocked this contract offer due to the offered wages being too high for our "
         "current financial situation.";
}

ResigningVerdict JudgeResigning(Game& g, Prompter& prompter, Rng& rng, const ResigningOffer& offer) {
  ResigningVerdict v;
  // The change counts before the checks, so a blocked offer still counts.
  CountUnsavedChange(g);
  if (const auto refusal = ResigningRefusal(g, offer.worker, ResigningStep::Offer, offer.wages)) {
    prompter.Message(*refusal, BoxIcon::Warning);
    v.result = ResigningResult::Blocked;
    return v;
  }
  const auto rec = PlayerRecord(g);
  const auto found = g.roster.Find(offer.worker);
  const std::string& name = offer.worker;
  auto consider = [&] { prompter.Message(name + " will consider your offer and come back to you shortly.", BoxIcon::None); };
  // Without a player record or the worker, only the "will consider" line is shown and nothing is
  // filed.
  if (!rec || !found) {
    consider();
    return v;
  }
  const std::size_t i = *found;
  Roster& r = g.roster;
  const List& p = g.promotions;
  const long long minDraw = IntVal(p[*rec + prom::MinDraw]);
  const long long momentum = IntVal(p[*rec + prom::Momentum]);
  const long long pop = IntVal(At(r.pop, i));
  const long long morale = IntVal(At(r.morale, i));
  const bool female = At(r.gender, i) == "Female";
  const int years = std::clamp(offer.years, 1, 5);
  v.weeksLeft = WeeksLeft(g.date, At(r.expires, i));
  auto refuse = [&](const char* rest) {
    v.refusedOutright = true;
    v.reply = name + " has rejected your contract offer. " + (female ? "She" : "He") + rest;
  };

  // More than 100 weeks left and morale above 75 refuses a one-year deal outright; the three
  // verdicts are then not drawn.
  if (v.weeksLeft > 100 && morale > 75 && years == 1) {
    refuse(female ? " would prefer to stay on her current contract rather than sign a shorter deal."
                  : " would prefer to stay on his current contract rather than sign a shorter deal.");
  } else {
    // The draws run role, then wage, then the 1 in 3 outright refusal; reordering them changes
    // every outcome for the same Rng sequence.
    v.role = RoleVerdict(rng, std::clamp(offer.role, 0, 3), offer.demands.cardgroup, At(r.roles, i),
                         IntVal(At(r.retire, i)), v.moraleBonus);
    v.length = LengthVerdict(pop, minDraw, momentum, years);
    v.wage = WageVerdict(rng, IntVal(offer.demands.expectedwage), offer.wages, morale, v.moraleBonus);
    // A worker above the minimum draw, in a company under 60 momentum and with morale below 70,
    // may refuse outright even when every verdict holds.
    if (pop > minDraw && momentum < 60 && morale < 70 && Chance(rng, 3)) {
      refuse(" does not want to agree another contract with the company in its current state.");
    } else {
      v.reply = name + Reply(v.wage, v.role, v.length, female);
    }
  }

  const bool accepted = !v.refusedOutright && v.wage && v.role && v.length;
  const std::string expires = g.date.month + " " + Str(IntVal(g.date.year) + years);
  // With two weeks or more left the reply waits as a negotiation, outcome "4" if accepted and "3"
  // if not, and an outright refusal files no terms and no bonus. With less, the reply arrives now
  // and an accepted offer takes effect at once, with morale capped at 100.
  if (v.weeksLeft >= 2) {
    const bool terms = !v.refusedOutright;  // an outright refusal files no terms
    FileNegotiation(g.negotiations, {.workerName = name,
                                     .fromPromotion = At(g.maindata, md::OwnPromotion),
                                     .wages = terms ? Str(offer.wages) : "",
                                     .role = terms ? Str(std::clamp(offer.role, 0, 3)) : "",
                                     .expires = terms ? expires : "",
                                     .dispositionOrIndy = terms ? "Yes" : "",
                                     .outcome = accepted ? "4" : "3",
                                     .daysWaiting = "0",
                                     .buyOutOrMoraleBonus = terms ? Str(v.moraleBonus) : "0",
                                     .replyText = v.reply});
    v.result = ResigningResult::Filed;
  } else {
    FrontOfficeMessage(g, "Your Contract Offer For " + name, v.reply);
    if (accepted) {
      Set(r.wages, i, Str(offer.wages));
      Set(r.roles, i, Str(std::clamp(offer.role, 0, 3)));
      Set(r.expires, i, expires);
      Set(r.morale, i, Str(std::min(morale + v.moraleBonus, 100LL)));
    }
    v.result = ResigningResult::Answered;
  }
  // Shown on every path that got past the board, even when the reply has already been given.
  consider();
  return v;
}

}  // namespace tb
