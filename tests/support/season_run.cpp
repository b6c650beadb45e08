// A run of the season harness: its start, its days (the home decisions, the show road, "Next Day"
// and its news, the counters), its records (problems, stops, choices); and sets of runs played side
// by side.
#include "support/season_run.h"

#include <algorithm>
#include <atomic>
#include <ctime>
#include <exception>
#include <stdexcept>
#include <thread>
#ifdef __linux__
#include <sched.h>
#endif

#include "calendar/message_model.h"
#include "calendar/next_day.h"
#include "data/listfile.h"
#include "data/news.h"
#include "session/choose_promotion_model.h"
#include "session/new_game.h"
#include "session/start_model.h"
#include "support/finance_watch.h"
#include "support/sample_game.h"
#include "world/fired.h"

namespace tb::test {

namespace {

// The processor time of the calling thread: the runs of a set play side by side.
std::clock_t RunClock() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  // The processor time is converted to clock ticks by dividing the nanoseconds by the nanoseconds
  // in a tick. With CLOCKS_PER_SEC at 1,000,000, as POSIX sets it, 2 s and 500,000,000 ns become
  // 2,000,000 + 500,000 = 2,500,000 ticks.
  return static_cast<std::clock_t>(t.tv_sec * CLOCKS_PER_SEC + t.tv_nsec / (1'000'000'000 / CLOCKS_PER_SEC));
}

}  // namespace

// A run's own game folder: the assets' folders linked in (copied where links cannot be made),
// so the run reads them in place and writes only its own files at the root.
GameFolder RunFolder(const GameFolder& assets, const ScratchFolder& dir) {
  std::error_code ec;
  // With the error-code form, an unreadable assets root gives an empty loop and an empty run
  // folder rather than a throw.
  for (const auto& e : fs::directory_iterator(assets.Root(), ec)) {
    const fs::path to = dir.path() / e.path().filename();
    std::error_code linked;
    // The link points at the absolute path, so it resolves from the scratch folder whatever the
    // current directory is. A failed link is only recorded in `linked`.
    if (e.is_directory()) fs::create_directory_symlink(fs::absolute(e.path()), to, linked);
    // Plain files are always copied. A directory is copied recursively only when its link failed,
    // so files the run writes at its root land in its own folder.
    if (!e.is_directory() || linked) fs::copy(e.path(), to, fs::copy_options::recursive, ec);
  }
  return dir.folder();
}

// A problem met again keeps its first line, which counts the repeats: one refusal that comes back
// every morning must not bury the others.
void Season::Problem(const std::string& what) {
  // Problems are kept only within the player's span and before a dismissal; later days only watch
  // the world turn on.
  if (day_ >= o_.playerDays || r_.fired) return;
  // The index stored is the list's size before the push below, so it is the line the new problem
  // is about to take.
  const auto [seen, fresh] = problemSeen_.try_emplace(what, Repeated{r_.problems.size(), day_, 1});
  if (fresh) {
    r_.problems.push_back("day " + Str(day_) + ": " + what);
    return;
  }
  Repeated& p = seen->second;
  ++p.times;
  // A problem first met on day 3 and met again on days 5 and 9 ends as "day 3: <what> (3 times,
  // the last on day 9)", rewritten in place at its first line.
  r_.problems[p.line] = "day " + Str(p.firstDay) + ": " + what + " (" + Str(p.times) + " times, the last on day " + Str(day_) + ")";
}

// The road stopped where the window leaves the player no way on: the run ends there.
void Season::Stop(const std::string& what) {
  r_.stops.push_back("day " + Str(day_) + ": " + what);
  // A stop also goes into the problems, marked, so the problem list reads in day order. Unlike
  // Problem, it is not limited to the player's span.
  r_.problems.push_back("day " + Str(day_) + ": STOP " + what);
}

bool Season::Start() {
  // A named sample promotion is started directly. Otherwise a new indie is founded with fixed
  // answers and confirmed through the promotion chooser.
  std::optional<Game> built;
  if (!o_.promotion.empty()) {
    built = StartSampleGame(folder_, prompter_, rng_, o_.promotion);
  } else {
    Game current;
    // The founder's game starts from the sample pack's main data; if that cannot be read, the run
    // cannot start.
    if (!ReadListFile(folder_.DataPacks() / kSamplePack / "maindata.tb1", current.maindata)) return false;
    current.scenario = kSamplePack;
    NewIndieAnswers a{.playerName = "Sam Hart", .promotionName = "Harbour Lights Wrestling Club", .region = o_.region,
                      .initials = "HLC", .titleName = "HLC Championship", .championTitle = "HLC Champion",
                      .titleGender = "Any"};
    auto session = StartNewIndie(current, folder_, prompter_, rng_, a);
    if (!session) return false;
    PromotionChooser chooser(*session, folder_);
    // Any confirm result other than Built counts as a start that failed.
    if (chooser.Confirm(prompter_, rng_) != ConfirmResult::Built) return false;
    built = std::move(session->game);
  }
  if (!built) return false;
  g_ = std::move(*built);
  return true;
}

// The sensible player's choices off the show road, kept for the report: "kind: what (what the
// screen showed)".
void Season::Choice(const std::string& what) {
  if (day_ < o_.playerDays && !r_.fired) r_.choices.push_back("day " + Str(day_) + ": " + what);
}

// The news screen's "OK" through the day's items. The dismissal item ends the player's game; the
// harness then only watches the world turn on, and the items queue up unread for nobody.
void Season::ReadNews() {
  // The loop makes at most one more dismissal than there were items at the start. Three items
  // allow four calls, so a list that stops shrinking cannot hold the loop.
  for (std::size_t guard = NewsItemCount(g_) + 1; guard > 0 && NewsItemCount(g_) > 0; --guard)
    if (DismissNews(g_) == NewsNext::EndGame) {
      // Clearing the list keeps the unread items from piling up over the days the harness plays on
      // after the dismissal.
      g_.DailyNewsList.clear();
      break;
    }
}

SeasonResult Season::Play() {
  r_.policy = PolicyName(o_.policy);
  r_.seed = o_.seed;
  if (!Start()) {
    r_.promotion = o_.promotion.empty() ? "new indie" : o_.promotion;
    r_.problems.push_back("the game could not start");
    r_.stops.push_back("the game could not start");
    // Even a run that never started gets a first-year record, so the report always has one to
    // read.
    r_.firstYear = r_;
    return r_;
  }
  // The initials are read after the start, because a founded promotion only has them once built.
  r_.promotion = Own(g_);
  r_.founded = o_.promotion.empty();
  rosterWanted_ = RosterOf(g_, Own(g_));
  if (const auto rec = PlayerRecord(g_)) r_.region = At(g_.promotions, *rec + prom::Region);
  level_ = OwnLevel(g_);
  ppvDeal_ = OwnPPVDeal(g_);
  r_.level = static_cast<int>(IntVal(level_));
  // A level with no debt limit is reported as 0.
  r_.debtLimit = DebtLimitOf(level_).value_or(0);
  r_.ratingStart = r_.ratingEnd = r_.ratingLow = Rating(g_);
  r_.momentumStart = r_.momentumEnd = r_.momentumLow = OwnMomentum(g_);
  r_.balanceStart = r_.balanceLow = r_.balanceEnd = g_.balance;
  evaluationStatus_ = At(g_.maindata, md::EvaluationStatus);
  month_ = g_.date.month;
  monthStartBalance_ = g_.balance;
  WatchRivals(0);
  WatchRetirements(0);
  // Only retire entries made up entirely of digits are read as years left.
  for (std::size_t i = 0; i < g_.roster.size(); ++i)
    if (Digits(At(g_.roster.retire, i))) yearsLeftAtStart_[g_.roster.names[i]] = static_cast<int>(IntVal(At(g_.roster.retire, i)));
  // The descriptions and their figures are kept as they stood at the start, for
  // ReadDescriptionsBack to compare once the run is over.
  for (std::size_t i = 0; i < g_.roster.size(); ++i)
    if (At(g_.roster.ringstyle, i) != "Non-Worker" && At(g_.roster.retire, i) != "R")
      written_[g_.roster.names[i]] = {At(g_.roster.desc, i), At(g_.roster.pop, i), At(g_.roster.codeline, i), At(g_.roster.retire, i),
                                      At(g_.roster.ent, i)};

  DayPorts ports{rng_, &folder_};
  const std::clock_t started = RunClock();
  // The loop covers the longer span. Records tied to the player stop at playerDays through the
  // guards on day_ and r_.fired.
  const int days = std::max(o_.playerDays, o_.rivalDays);
  bool yearKept = false;
  for (day_ = 0; day_ < days; ++day_) {
    if (o_.eachDay) o_.eachDay(g_, day_);
    HomeDecisions();
    Observe("home decisions");
    WatchOutsideBookings();
    WatchBigShow(false);
    // A day that cannot advance must first play its show road. If that road fails too, the run
    // ends, quoting the last problem pushed, which may be from an earlier day.
    if (!CanAdvanceDay(g_) && !PlayShowDay()) {
      Stop("the show road stopped and \"Go To Show\" stays up" +
           (r_.problems.size() > r_.stops.size() ? " (" + r_.problems.back() + ")" : std::string()));
      break;
    }
    // The finance reviews and drains are collected only over the player's span and before a
    // dismissal.
    const bool watched = day_ < o_.playerDays && !r_.fired;
    WatchFinanceReviews(watched ? &r_.financeReviews : nullptr);
    WatchDrains(watched ? &r_.drains : nullptr);
    const StepObserver observer = [this](const Game&, std::string_view step) { Observe(step); };
    WatchSteps(o_.eachStep ? &observer : nullptr);
    const bool advanced = NextDay(g_, ports, DayStepsWatchingFinanceReview()).advanced;
    // The observer is a local of this loop, so every watch is cleared right after NextDay and no
    // pointer to it outlives the iteration.
    WatchSteps(nullptr);
    WatchFinanceReviews(nullptr);
    WatchDrains(nullptr);
    if (!advanced) {
      Stop("\"Next Day\" refused");
      break;
    }
    ReadNews();
    WatchBigShow(true);
    WatchBigShowLeftBehind();
    WatchRetirements(day_ + 1);
    WatchDay(day_ + 1);
    // Rivals are looked at weekly, after days 7, 14, 21 and so on.
    if ((day_ + 1) % 7 == 0) WatchRivals(day_ + 1);
    // After day 365 the whole result as it stands is copied as the first year's figures.
    if (day_ + 1 == 365) {
      r_.firstYear = r_;
      yearKept = true;
      r_.playerYearSeconds = static_cast<double>(RunClock() - started) / CLOCKS_PER_SEC;
    }
    // With playerDays 365 and rivalDays 730, the run time is taken after day 365, and the rivals'
    // extra year is not counted.
    if (day_ + 1 == o_.playerDays) r_.runSeconds = static_cast<double>(RunClock() - started) / CLOCKS_PER_SEC;
  }
  // After the loop, day_ is the number of days completed, or the day a stop broke on. It is capped
  // at the player's span.
  r_.days = std::min(day_, o_.playerDays);
  if (r_.runSeconds == 0) r_.runSeconds = static_cast<double>(RunClock() - started) / CLOCKS_PER_SEC;
  if (r_.freeAgentsAtHome < 0) CountFreeAgentsAtHome();
  // Every year of the run has its count, a year with no retirement too.
  r_.retirementsByYear.resize(std::max(r_.retirementsByYear.size(), static_cast<std::size_t>((days + 364) / 365)));
  ReadHistoryBack();
  ReadDescriptionsBack();
  // A run that never reached day 365 reports its end as its first year.
  if (!yearKept) r_.firstYear = r_;
  return r_;
}

const char* PolicyName(BookingPolicy policy) {
  return policy == BookingPolicy::Sensible ? "sensible" : policy == BookingPolicy::Middling ? "middling" : "careless";
}

SeasonResult PlaySeason(const GameFolder& folder, const SeasonOptions& options) {
  // Each call builds its own Season, and with it its own scratch folder, game and draws.
  Season season(folder, options);
  return season.Play();
}

std::vector<std::string> SamplePromotionInitials(const GameFolder& folder) {
  std::vector<std::string> out;
  std::error_code ec;
  for (const auto& e : fs::directory_iterator(folder.DataPacks() / kSamplePack, ec))
    if (e.path().extension() == ".fed") out.push_back(e.path().stem().string());
  std::sort(out.begin(), out.end());
  return out;
}

std::vector<std::string> FoundingRegions(const GameFolder& folder) {
  Game g;
  g.scenario = kSamplePack;
  // The regions are the countries the new-indie questions offer for an empty game of the sample
  // pack.
  return NewIndieQuestions(g, folder, "").Countries();
}

namespace {

unsigned Processors() {
#ifdef __linux__
  cpu_set_t set;
  // The affinity mask counts only the processors this process may run on, and the count is at
  // least 1.
  if (sched_getaffinity(0, sizeof set, &set) == 0) return static_cast<unsigned>(std::max(1, CPU_COUNT(&set)));
#endif
  // hardware_concurrency may report 0, so the result is at least 1.
  return std::max(1u, std::thread::hardware_concurrency());
}

}  // namespace

// Each run has its own folder, game and draws.
std::vector<SeasonResult> PlayRuns(const GameFolder& folder, const std::vector<SeasonOptions>& options) {
  std::vector<SeasonResult> runs(options.size());
  std::vector<std::optional<std::string>> failed(options.size());  // what each run threw
  std::atomic<std::size_t> next{0};
  const auto play = [&] {
    // Each thread takes the next index from the shared counter until the indices run out. The
    // atomic increment hands each index to exactly one thread.
    for (std::size_t i = next++; i < options.size(); i = next++) {
      try {
        // Each result and each failure goes into its own slot, written only by the thread that
        // took that index.
        runs[i] = PlaySeason(folder, options[i]);
      } catch (const std::exception& e) {
        failed[i] = e.what();
      } catch (...) {
        failed[i] = "an exception of no standard type";
      }
    }
  };
  {
    std::vector<std::jthread> others;
    // The calling thread is one of the players, so it starts one thread fewer than min(processors,
    // runs). With 8 processors and 3 runs, 2 threads are started.
    for (std::size_t k = 1; k < std::min<std::size_t>(Processors(), options.size()); ++k) others.emplace_back(play);
    // The jthreads join when the block ends, so every run has finished before the failures are
    // read.
    play();
  }
  const auto threw = std::count_if(failed.begin(), failed.end(), [](const auto& f) { return f.has_value(); });
  for (std::size_t i = 0; i < options.size(); ++i) {
    if (!failed[i]) continue;
    const SeasonOptions& o = options[i];
    // The first run in the options' order that threw is reported, named by its promotion or
    // "founded/<region>", with its seed and policy. With three runs failed, the message ends "(2
    // more runs of the set threw)".
    throw std::runtime_error((o.promotion.empty() ? "founded/" + o.region : o.promotion) + " seed " +
                             Str(static_cast<long long>(o.seed)) + " (" + PolicyName(o.policy) + ") threw: " + *failed[i] +
                             (threw > 1 ? " (" + Str(static_cast<long long>(threw - 1)) + " more runs of the set threw)" : ""));
  }
  return runs;
}

std::vector<SeasonResult> PlayEveryStart(const GameFolder& folder, BookingPolicy policy, const std::vector<std::uint64_t>& seeds,
                                         int days, const SeasonOptions& like) {
  std::vector<SeasonOptions> runs;
  // Each run copies `like` and sets its start, seed, policy and both spans, so every run lasts
  // `days`.
  const auto add = [&](const std::string& promotion, const std::string& region, std::uint64_t seed) {
    SeasonOptions o = like;
    o.promotion = promotion;
    o.region = region;
    o.seed = seed;
    o.policy = policy;
    o.playerDays = o.rivalDays = days;
    runs.push_back(std::move(o));
  };
  // The runs are ordered by seed; within a seed, every sample promotion (with like's region) comes
  // before every founding region.
  for (const std::uint64_t seed : seeds) {
    for (const std::string& p : SamplePromotionInitials(folder)) add(p, like.region, seed);
    for (const std::string& region : FoundingRegions(folder)) add("", region, seed);
  }
  return PlayRuns(folder, runs);
}

std::vector<SeasonResult> PlayAllSeasons(const GameFolder& folder, BookingPolicy policy, int seeds) {
  std::vector<std::string> promotions = SamplePromotionInitials(folder);
  std::vector<SeasonOptions> runs;
  // Here the runs are ordered by start, with seeds 1 to `seeds`; a count of 0 or less gives no
  // runs. Options not named keep their defaults.
  for (const std::string& p : promotions)
    for (int seed = 1; seed <= seeds; ++seed)
      runs.push_back({.promotion = p, .seed = static_cast<std::uint64_t>(seed), .policy = policy});
  for (const std::string& region : FoundingRegions(folder))
    for (int seed = 1; seed <= seeds; ++seed)
      runs.push_back({.promotion = "", .region = region, .seed = static_cast<std::uint64_t>(seed), .policy = policy});
  return PlayRuns(folder, runs);
}

}  // namespace tb::test
