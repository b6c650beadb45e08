// The season report's tables: the runs, their drains, the careers at a glance, the founders'
// signings, the seeds and the founders by region.
#include "support/season_run.h"

#include <cstdio>
#include <set>
#include <sstream>

#include "support/finance_watch.h"

namespace tb::test {

namespace {

// A column of the table: at least `width` wide, and one blank after a longer entry.
std::string Pad(std::string text, std::size_t width) {
  // Pad("seed", 5) gives "seed " and Pad("founders kept", 5) gives "founders kept ", so a long
  // entry still leaves one blank before the next column.
  text.append(text.size() < width ? width - text.size() : 1, ' ');
  return text;
}

// Counts joined by commas: "3,12,13".
std::string Joined(const std::vector<int>& counts) {
  std::string out;
  for (int n : counts) out += (out.empty() ? "" : ",") + Str(n);
  return out;
}

std::string DrainsLine(const DrainSums& d) {
  std::string line;
  // There is one entry per drain, in the enum's order, written as "<drain name> <rating>
  // (<momentum>)".
  for (std::size_t k = 0; k < kDrains; ++k)
    line += std::string(k ? ", " : "") + DrainName(static_cast<Drain>(k)) + " " + Str(d.rating[k]) + " (" + Str(d.momentum[k]) + ")";
  return line;
}

}  // namespace

std::vector<SeedFigures> FiguresBySeed(const std::vector<SeasonResult>& runs) {
  std::vector<SeedFigures> seeds;
  for (const SeasonResult& r : runs) {
    // Seeds are grouped in the order they are first met; the linear search keeps that order
    // without a map.
    auto f = std::find_if(seeds.begin(), seeds.end(), [&](const SeedFigures& s) { return s.seed == r.seed; });
    if (f == seeds.end()) f = seeds.insert(seeds.end(), SeedFigures{.seed = r.seed, .dismissals = {}});
    ++f->runs;
    f->kept += r.fired ? 0 : 1;
    if (r.founded) {
      ++f->founders;
      f->foundersKept += r.fired ? 0 : 1;
      // A founder counts as out within two years when dismissed on day 730 or earlier.
      f->foundersDismissedWithinTwoYears += r.fired && r.firedDay <= 730 ? 1 : 0;
    }
    // This is the one start followed by name. If several runs of it share a seed, the last of them
    // sets the figures.
    if (r.Start() == "founded/Japan") {
      // A kept founder reports the days played, and a dismissed one the day of the dismissal.
      f->japanFounderDays = r.fired ? r.firedDay : r.days;
      f->japanFounderKept = !r.fired;
    }
    f->bigShowsHeld += r.bigShowsHeld;
    f->bigShowsCancelled += r.bigShowsCancelled;
    f->bigShowsCancelledForWant += r.bigShowsCancelledForWant;
    f->bigShowsNotAnnounced += r.bigShowsNotAnnounced;
    f->releases += r.releases;
    f->reSignings += r.ReSignings();
    f->letGoBookedOutside += r.letGoBookedOutside;
    f->daysAt100TwoYears += r.daysAt100TwoYears;
    for (const int fit : r.evaluationsFit) {
      ++f->evaluations;
      f->evaluationsUnderMinimum += fit < kOwnersRosterMinimum ? 1 : 0;
      int& fewest = f->fewestFitAtAFounderEvaluation;
      // Only founders' evaluations count towards the fewest fit. A negative value means none has
      // been seen, which the table prints as "-".
      if (r.founded) fewest = fewest < 0 ? fit : std::min(fewest, fit);
    }
    if (r.fired) f->dismissals.push_back(r.Start() + " d" + Str(r.firedDay) + " " + r.firedHow);
    // Indices 1 to 4 are years 2 to 5. A year the run never reached counts as 0 retirements, so a
    // short run pulls the fewest down to 0.
    for (std::size_t year = 1; year < 5; ++year) {
      const int retired = year < r.retirementsByYear.size() ? r.retirementsByYear[year] : 0;
      f->retirementsYears2To5 += retired;
      int& fewest = f->fewestRetirementsInARunYear;
      fewest = fewest < 0 ? retired : std::min(fewest, retired);
    }
  }
  return seeds;
}

std::string SeedsTable(const std::vector<SeasonResult>& runs) {
  std::ostringstream out;
  out << Pad("seed", 5) << Pad("kept", 8) << Pad("founders kept", 14) << Pad("founders out by day 730", 24)
      << Pad("Japan founder", 14) << Pad("retired a run-year, years 2-5", 31) << "fewest in a run-year\n";
  // Each of the two tables builds the per-seed figures afresh from the runs.
  for (const SeedFigures& f : FiguresBySeed(runs)) {
    char mean[16];
    std::snprintf(mean, sizeof mean, "%.1f", f.RetirementsPerRunYear());
    out << Pad(Str(static_cast<long long>(f.seed)), 5) << Pad(Str(f.kept) + "/" + Str(f.runs), 8)
        << Pad(Str(f.foundersKept) + "/" + Str(f.founders), 14) << Pad(Str(f.foundersDismissedWithinTwoYears), 24)
        << Pad(f.japanFounderKept ? "kept" : f.japanFounderDays > 0 ? "day " + Str(f.japanFounderDays) : "-", 14) << Pad(mean, 31)
        << f.fewestRetirementsInARunYear << "\n";
  }
  out << "\n" << Pad("seed", 5) << Pad("BS held/cx/want/held back", 26) << Pad("released/re-signed/booked", 26)
      << Pad("evaluations/under min/fewest fit (founders)", 44) << Pad("d@100 2y a start", 17) << "dismissals\n";
  for (const SeedFigures& f : FiguresBySeed(runs)) {
    std::string gone;
    for (const std::string& d : f.dismissals) gone += (gone.empty() ? "" : ", ") + d;
    out << Pad(Str(static_cast<long long>(f.seed)), 5)
        << Pad(Str(f.bigShowsHeld) + "/" + Str(f.bigShowsCancelled) + "/" + Str(f.bigShowsCancelledForWant) + "/" +
                   Str(f.bigShowsNotAnnounced),
               26)
        << Pad(Str(f.releases) + "/" + Str(f.reSignings) + "/" + Str(f.letGoBookedOutside), 26)
        << Pad(Str(f.evaluations) + "/" + Str(f.evaluationsUnderMinimum) + "/" +
                   (f.fewestFitAtAFounderEvaluation < 0 ? std::string("-") : Str(f.fewestFitAtAFounderEvaluation)),
               44)
        << Pad(Str(f.runs ? f.daysAt100TwoYears / f.runs : 0), 17) << (gone.empty() ? "-" : gone) << "\n";
  }
  return out.str();
}

std::string FoundersTable(const std::vector<SeasonResult>& runs) {
  std::map<std::string, std::pair<int, int>> kept;  // region: kept, runs
  std::map<std::string, std::string> days;
  std::vector<std::string> order;
  for (const SeasonResult& r : runs) {
    if (!r.founded) continue;
    // Regions are listed in the order their first founder appears. Runs of sample promotions are
    // skipped.
    auto [it, fresh] = kept.try_emplace(r.region);
    if (fresh) order.push_back(r.region);
    ++it->second.second;
    it->second.first += r.fired ? 0 : 1;
    // Each dismissal adds "d<day> seed <seed>" to its region's list.
    if (r.fired) days[r.region] += (days[r.region].empty() ? "" : ", ") + ("d" + Str(r.firedDay) + " seed " + Str(static_cast<long long>(r.seed)));
  }
  std::ostringstream out;
  out << Pad("region", 8) << Pad("kept", 7) << "dismissed\n";
  for (const std::string& region : order)
    out << Pad(region, 8) << Pad(Str(kept[region].first) + "/" + Str(kept[region].second), 7)
        << (days[region].empty() ? "-" : days[region]) << "\n";
  return out.str();
}

double SeasonResult::FinanceReviewAverage() const {
  // With no reviews the average is 0 rather than a division by zero.
  if (financeReviews.empty()) return 0;
  long long sum = 0;
  for (int c : financeReviews) sum += c;
  return static_cast<double>(sum) / static_cast<double>(financeReviews.size());
}

// Read from the lines themselves ("day n: kind: what ..."), so that the figure counts what the run
// did, whatever the step that makes the offers skips.
int SeasonResult::ReSignings() const {
  std::set<std::string> letGo;
  int offers = 0;
  for (const std::string& c : choices) {
    // A choice line reads "day n: kind: what". The first ": " follows the day, and the next ':'
    // ends the kind; a line without both is skipped.
    const std::size_t colon = c.find(": "), end = c.find(':', colon + 2);
    if (colon == std::string::npos || end == std::string::npos) continue;
    const std::string kind = c.substr(colon + 2, end - colon - 2), what = c.substr(std::min(end + 2, c.size()));
    if (kind == "let go" || kind == "release granted")
      letGo.insert(what.substr(0, std::min(what.find(" ("), what.find(", stripped of the "))));
    else if (kind == "signing offered" || kind == "renewal" || kind == "renewal early")
      offers += std::any_of(letGo.begin(), letGo.end(), [&](const std::string& name) { return what.rfind(name + " for ", 0) == 0; });
  }
  return offers;
}

std::string SeasonTable(const std::vector<SeasonResult>& runs) {
  std::ostringstream out;
  // Shares are rounded half up: 0.456 shows as 46%.
  const auto pct = [](double share) { return Str(static_cast<long long>(share * 100 + 0.5)) + "%"; };
  out << Pad("run", 23) << Pad("fired", 20) << Pad("warned", 8) << Pad("levels", 20) << Pad("rating s/low/end", 17)
      << Pad("momentum s/low/end", 19) << Pad("balance start", 15) << Pad("lowest", 14) << Pad("year 1 end", 15) << Pad("end", 15)
      << Pad("profit mo", 10) << Pad("review/mo", 10) << Pad("shows", 8) << Pad("crowd", 6) << Pad("advised halls", 14) << Pad("release", 8)
      << Pad("renewed/offered lost", 21) << Pad("BS held/cx", 11) << Pad("stops", 6) << Pad("FA home end/low", 16) << Pad("d@100", 6) << "cpu s\n";
  for (const SeasonResult& r : runs) {
    out << Pad(r.promotion + (r.founded ? " " + r.region : "") + " L" + Str(r.level) + " " + r.policy.substr(0, 4) + " " +
                   Str(static_cast<long long>(r.seed)),
               23);
    // The fired column shows the dismissal, or "stuck d<days>" when a stop ended the run, or "no".
    out << Pad(r.fired ? "day " + Str(r.firedDay) + " " + r.firedHow : r.stops.empty() ? "no" : "stuck d" + Str(r.days), 20);
    // The days from the evaluation last opened to the dismissal; "!" when too few to be a warning.
    out << Pad(!r.fired ? (r.evaluated ? "(d" + Str(r.firstEvaluationDay) + ")" : "-")
               : r.evaluated ? Str(r.WarningDays()) + "d" + (r.warnedBeforeFired ? "" : "!") : "none!", 8);
    std::string levels;
    for (const std::string& l : r.levelChanges) levels += (levels.empty() ? "" : ",") + l;
    // The day a pay-per-view deal came is listed after the level changes.
    if (r.ppvDealDay > 0) levels += (levels.empty() ? "" : ",") + std::string("PPV d") + Str(r.ppvDealDay);
    out << Pad(levels.empty() ? "-" : levels, 20);
    out << Pad(Str(r.ratingStart) + "/" + Str(r.ratingLow) + "/" + Str(r.ratingEnd), 17);
    out << Pad(Str(r.momentumStart) + "/" + Str(r.momentumLow) + "/" + Str(r.momentumEnd), 19);
    // The year-1 balance comes from the first-year copy, which is the final result for a run
    // shorter than 365 days.
    out << Pad(Money(r.balanceStart), 15) << Pad(Money(r.balanceLow), 14) << Pad(Money(r.firstYear.balanceEnd), 15)
        << Pad(Money(r.balanceEnd), 15);
    out << Pad(Str(r.profitableMonths) + "/" + Str(r.months), 10);
    char review[16];
    // The average always carries a sign: 1.5 prints as "+1.5" and -0.3 as "-0.3".
    std::snprintf(review, sizeof review, "%+.1f", r.FinanceReviewAverage());
    out << Pad(review, 10);
    // Shows not played follow a dash: 40 shows with 2 not played print as "40-2".
    out << Pad(Str(r.shows) + (r.showsNotPlayed ? "-" + Str(r.showsNotPlayed) : ""), 8);
    out << Pad(pct(r.CrowdShare()), 6);
    out << Pad(r.advisedShows ? pct(r.AdvisedCrowdShare()) + " of " + Str(r.advisedShows) : "-", 14);
    out << Pad(Str(r.releaseRequestsTotal), 8);
    out << Pad(Str(r.renewalsAccepted) + "/" + Str(r.renewalsOffered) + " " + Str(r.contractsLost), 21);
    out << Pad(Str(r.bigShowsHeld) + "/" + Str(r.bigShowsCancelled), 11);
    out << Pad(Str(static_cast<long long>(r.stops.size())), 6) << Pad(Str(r.freeAgentsAtHome) + "/" + Str(r.freeAgentsAtHomeLow), 16)
        << Pad(Str(r.daysAt100), 6);
    char secs[16];
    std::snprintf(secs, sizeof secs, "%.2f", r.runSeconds);
    out << secs << "\n";
  }
  out << "\nrivals: momentum start/low/high/end, weeks within 20-95 and at 100 of weeks watched, workers start/lowest/end, growth\n";
  for (const SeasonResult& r : runs) {
    out << r.promotion << (r.founded ? " " + r.region : "") << " " << r.policy << " " << r.seed << ":";
    for (const RivalSummary& x : r.rivals) {
      out << " " << x.initials << " " << x.momentumStart << "/" << x.momentumLow << "/" << x.momentumHigh << "/"
          << x.momentumEnd << " " << x.weeksInRange << "+" << x.weeksAt100 << "@100/" << x.weeks << "wk " << x.rosterStart
          << "/" << x.rosterLow << "/" << x.rosterEnd << "w";
      for (const std::string& grown : x.growth) out << " +" << grown;
      out << ";";
    }
    out << "\n";
    if (r.workersSigned > 0)
      out << "  signed " << r.workersSigned << " (" << r.firstYear.workersSigned << " in year 1), wages "
          << Money(r.wagesAWeek * 52 / 12) << " a month at the end\n";
    for (const std::string& p : r.problems) out << "  " << p << "\n";
    for (const std::string& p : r.stops) out << "  stop: " << p << "\n";
  }
  out << "\ndrains: the rating (momentum) each step moved over the player's span\n";
  for (const SeasonResult& r : runs) out << r.Start() << " " << r.policy << " " << r.seed << ": " << DrainsLine(r.drains) << "\n";
  // The choices beyond the show road, by kind: how often, and the first of each.
  bool any = false;
  for (const SeasonResult& r : runs) {
    if (r.choices.empty()) continue;
    // The heading is written once, before the first run that has any choices; runs without choices
    // are left out.
    if (!any) out << "\nchoices: how many of each kind, and the first (the day and what the screen showed)\n";
    any = true;
    std::map<std::string, std::pair<int, std::string>> kinds;
    for (const std::string& c : r.choices) {
      const std::size_t colon = c.find(": "), end = c.find(':', colon + 2);
      // The kind is the text between the day's ": " and the next ':', and the map lists the kinds
      // in alphabetical order.
      auto& [count, first] = kinds[c.substr(colon + 2, end - colon - 2)];
      // The count goes up for every line of the kind, but only the first line is kept.
      if (count++ == 0) first = c;
    }
    out << r.Start() << " " << r.policy << " " << r.seed << ":\n";
    // Each kind prints as "<count>x <its first line>".
    for (const auto& [kind, seen] : kinds) out << "  " << seen.first << "x " << seen.second << "\n";
  }
  return out.str();
}

int SeasonResult::VeteransAmongFirstSignings(std::size_t n) const {
  int veterans = 0;
  // A veteran is a signing with 1 to 4 years left at the start, counted among at most the first n
  // signings.
  for (std::size_t k = 0; k < signings.size() && k < n; ++k) veterans += signings[k].yearsLeftAtStart >= 1 && signings[k].yearsLeftAtStart <= 4;
  return veterans;
}

std::string SigningsTable(const std::vector<SeasonResult>& runs) {
  std::ostringstream out;
  out << Pad("start", 16) << Pad("seed", 5) << Pad("veterans", 9) << "first ten signings (years left at the start)\n";
  for (const SeasonResult& r : runs) {
    // Only founders are listed, since only their signings are shown here.
    if (!r.founded) continue;
    std::string names;
    for (std::size_t k = 0; k < r.signings.size() && k < 10; ++k)
      names += (names.empty() ? "" : ", ") + r.signings[k].name + " (" + Str(r.signings[k].yearsLeftAtStart) + ")";
    out << Pad(r.Start(), 16) << Pad(Str(static_cast<long long>(r.seed)), 5)
        << Pad(Str(r.VeteransAmongFirstSignings()) + "/" + Str(static_cast<long long>(std::min<std::size_t>(r.signings.size(), 10))), 9)
        << (names.empty() ? "-" : names) << "\n";
  }
  return out.str();
}

std::string CareerTable(const std::vector<SeasonResult>& runs) {
  std::ostringstream out;
  out << Pad("start", 16) << Pad("seed", 5) << Pad("kept", 20) << Pad("d@100", 6) << Pad("BS held/cx/want/back", 21)
      << Pad("rel/re-signed/booked", 21) << Pad("evaluations: fit", 24)
      << Pad("publicity/expiries", 19) << Pad("ends by year/ran out", 21) << Pad("history", 16) << Pad("stops", 6)
      << "retired by year (where they announced it)\n";
  for (const SeasonResult& r : runs) {
    const std::string years = Joined(r.retirementsByYear);
    std::string from;
    // The places where retirements were announced are listed in the map's order as "<where>
    // <count>".
    for (const auto& [where, n] : r.retiredFrom) from += (from.empty() ? "" : " ") + where + " " + Str(n);
    out << Pad(r.Start(), 16) << Pad(Str(static_cast<long long>(r.seed)), 5)
        << Pad(r.fired ? "day " + Str(r.firedDay) + " " + r.firedHow : "yes", 20) << Pad(Str(r.daysAt100), 6)
        << Pad(Str(r.bigShowsHeld) + "/" + Str(r.bigShowsCancelled) + "/" + Str(r.bigShowsCancelledForWant) + "/" +
                   Str(r.bigShowsNotAnnounced),
               21)
        << Pad(Str(r.releases) + "/" + Str(r.ReSignings()) + "/" + Str(r.letGoBookedOutside), 21) << Pad(Str(static_cast<long long>(r.evaluationsFit.size())) +
                                                                        (r.evaluationsFit.empty() ? "" : ": " + Joined(r.evaluationsFit)),
                                                                    24)
        << Pad(Str(r.drains.momentum[static_cast<std::size_t>(Drain::Publicity)]) + "/" +
                   Str(r.drains.momentum[static_cast<std::size_t>(Drain::Expiries)]),
               19)
        << Pad(Joined(r.contractsEndingInOneMonth) + "/" + Str(r.contractsRunOutInADay), 21)
        << Pad(Str(static_cast<long long>(r.historyShows.size())) + " shows " + Str((r.historyBytes + 512) / 1024) + " KB", 16)
        << Pad(Str(static_cast<long long>(r.stops.size())), 6) << (years.empty() ? "-" : years) << " (" << from << ")\n";
  }
  return out.str();
}

std::string DrainsTable(const std::vector<SeasonResult>& runs) {
  // The drains are summed per start over all its seeds and policies, and the starts are listed in
  // the order they are first met.
  std::map<std::string, std::pair<DrainSums, int>> byStart;
  std::vector<std::string> order;
  for (const SeasonResult& r : runs) {
    auto [it, fresh] = byStart.try_emplace(r.Start());
    if (fresh) order.push_back(r.Start());
    for (std::size_t d = 0; d < kDrains; ++d) {
      it->second.first.rating[d] += r.drains.rating[d];
      it->second.first.momentum[d] += r.drains.momentum[d];
    }
    ++it->second.second;
  }
  std::ostringstream out;
  out << Pad("start", 16) << Pad("runs", 5);
  for (std::size_t d = 0; d < kDrains; ++d) out << Pad(DrainName(static_cast<Drain>(d)), 18);
  out << "\n";
  for (const std::string& start : order) {
    const auto& [sums, n] = byStart[start];
    out << Pad(start, 16) << Pad(Str(n), 5);
    // Each cell shows the start's summed rating, followed by its summed momentum in brackets.
    for (std::size_t d = 0; d < kDrains; ++d) out << Pad(Str(sums.rating[d]) + " (" + Str(sums.momentum[d]) + ")", 18);
    out << "\n";
  }
  return out.str();
}

}  // namespace tb::test
