// "Confirm Show" on a ten-match card, from the click to the show's results (the title checks,
// the results rows fitted to their text, the OK that adds the show's totals and carries out the
// planned turns), on the shipped world and on one twenty times larger; and the finishes the
// highlights then tell match by match, read from the shipped script files.
#include <benchmark/benchmark.h>

#include "big_world.h"
#include "untimed_copy.h"
#include "data/card.h"
#include "data/game.h"
#include "data/maindata.h"
#include "data/promotion.h"
#include "match/battle_royal.h"
#include "match/finishes.h"
#include "match/results.h"
#include "match/title_check.h"
#include "shows/after_show.h"
#include "shows/battle_royal_model.h"
#include "shows/confirm_show.h"
#include "world/championship.h"

namespace {

namespace fs = std::filesystem;

// With `withData`, the click passes the Data folder as the screen does, so match 1's finish is told too.
void ConfirmShowClick(benchmark::State& state, bool withData) {
  const fs::path root = tb::bench::PrepareGameFolder(withData ? "show-data" : "show", static_cast<int>(state.range(0)));
  const fs::path data = withData ? root / "Data" : fs::path();
  tb::Game start;
  if (!tb::bench::NewGame(root, start) || !tb::bench::BookTenMatches(start)) {
    state.SkipWithError("the sample game could not book a card");
    fs::remove_all(root);
    return;
  }
  tb::StdRng rng(20);
  // A text width in proportion to its length, as a screen's font would give.
  struct Measure final : tb::TextMeasure {
    double TextWidthTwips(std::string_view text) override { return 120.0 * static_cast<double>(text.size()); }
  } measure;
  tb::bench::OnUntimedCopies(state, start, [&](tb::Game& game) {
    if (!tb::ConfirmShow(game, rng, nullptr, data).played) { state.SkipWithError("the show was refused"); return false; }
    tb::SettleRemainingMatches(game);
    benchmark::DoNotOptimize(tb::ResultsRowLines(game.run.results, measure));
    tb::AddShowTotals(game);
    tb::AnyOtherTurns(game);
    benchmark::DoNotOptimize(game.balance);
    return true;
  });
  state.counters["workers"] = static_cast<double>(start.roster.size());
  fs::remove_all(root);
}
// Without the Data folder, as this row has always been timed.
void BM_ConfirmShow(benchmark::State& state) { ConfirmShowClick(state, false); }
BENCHMARK(BM_ConfirmShow)->Arg(1)->Arg(20)->Unit(benchmark::kMillisecond);
void BM_ConfirmShowData(benchmark::State& state) { ConfirmShowClick(state, true); }
BENCHMARK(BM_ConfirmShowData)->Name("BM_ConfirmShow/data")->Arg(1)->Arg(20)->Unit(benchmark::kMillisecond);

// The matches 2 to 10 of the played ten-match card, told one by one as the highlights ask for them,
// from the shipped script files: with the segment before each (`withSegments`), or the finishes
// alone (`s_per_finish`, one match's `createending`).
void PlayedCardTold(benchmark::State& state, bool withSegments) {
  const fs::path root = tb::bench::PrepareGameFolder(withSegments ? "finishes" : "finishes-alone", static_cast<int>(state.range(0)));
  tb::Game start;
  if (!tb::bench::NewGame(root, start) || !tb::bench::BookTenMatches(start)) {
    state.SkipWithError("the sample game could not book a card");
    fs::remove_all(root);
    return;
  }
  tb::StdRng rng(22);
  const fs::path data = root / "Data";
  if (!tb::ConfirmShow(start, rng, nullptr, data).played) state.SkipWithError("the show was refused");
  tb::bench::OnUntimedCopies(state, start, [&](tb::Game& game) {
    for (int n = 2; n <= 10; ++n) {
      game.show.thismatchnum = n;
      if (withSegments) tb::interview(game, rng, data);
      tb::createending(game, rng, data);
    }
    benchmark::DoNotOptimize(game.commentary.size());
    return true;
  });
  if (!withSegments)
    state.counters["s_per_finish"] = benchmark::Counter(9.0 * static_cast<double>(state.iterations()),
                                                        benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  state.counters["workers"] = static_cast<double>(start.roster.size());
  fs::remove_all(root);
}
void BM_FinishesAndSegments(benchmark::State& state) { PlayedCardTold(state, true); }
BENCHMARK(BM_FinishesAndSegments)->Arg(1)->Arg(20)->Unit(benchmark::kMillisecond);
void BM_Finishes(benchmark::State& state) { PlayedCardTold(state, false); }
BENCHMARK(BM_Finishes)->Arg(1)->Arg(20)->Unit(benchmark::kMillisecond);

// Two timed-entry battle royals of 60 entrants each told, as Confirm Show tells them after the
// winner decision: entries, eliminations, commentary, details rows and statistics.
void BM_TwoTimedEntryBattleRoyals(benchmark::State& state) {
  tb::Game start;
  start.matches.assign(tb::card::kEntries, "");
  for (int slot = 0; slot < 2; ++slot) {
    const std::size_t b = tb::card::MatchBase(slot + 1);
    const std::string gender = slot ? "Female" : "Male";
    start.matches[b + tb::card::Number] = std::to_string(slot + 1);
    start.matches[b + tb::card::Type] = "Battle Royal";
    start.matches[b + tb::card::Stipulation] = tb::kTimedEntryVariant;
    start.matches[b + tb::card::Winner] = gender + " 7";
    tb::SlotNumber(start, slot) = std::to_string(b);
    tb::SlotGender(start, slot) = gender;
    tb::BattleRoyalSlot& s = start.battleroyals.royals[static_cast<std::size_t>(slot)];
    for (int k = 1; k <= 60; ++k)
      s.entrants.push_back({gender + " " + std::to_string(k), gender, "Technical", std::to_string(99 - k), "Yes",
                            "No", "No", "0", "0", "50"});
    s.numberchosen = 60;
  }
  tb::StdRng rng(24);
  tb::bench::OnUntimedCopies(state, start, [&](tb::Game& game) {
    tb::RunBattleRoyals(game, rng);
    benchmark::DoNotOptimize(game.battleroyals.royals[1].details.size());
    return true;
  });
}
BENCHMARK(BM_TwoTimedEntryBattleRoyals)->Unit(benchmark::kMillisecond);

}  // namespace
