// The contract days of "Next Day": a Friday (wages) and a 1st on which many contracts run out
// (expiry with the departure clean-up), on the shipped world and on one twenty times larger.
// Only the click is timed: the world it starts from is copied and given back untimed.
#include <benchmark/benchmark.h>

#include <algorithm>

#include "big_world.h"
#include "calendar/next_day.h"
#include "data/date.h"
#include "data/game.h"
#include "untimed_copy.h"

namespace {

namespace fs = std::filesystem;

// Clicks "Next Day" until the next click lands on a day that `lands` accepts (a show day is
// taken as played).
template <typename Landing>
bool AdvanceToEve(tb::Game& g, tb::DayPorts& ports, Landing lands) {
  for (int day = 0; day < 60; ++day) {
    if (lands(tb::DaysLater(g.date, 1))) return true;
    if (!tb::CanAdvanceDay(g)) tb::Set(g.maindata, tb::md::DayButtonCaption, "Next Day");
    tb::NextDay(g, ports);
  }
  return false;
}

// Whether a row of the day table that runs on given days of the month (a new worker, the draw
// values, the contract warnings...) runs on this date.
bool MonthlyRowDay(const tb::GameDate& d) {
  return std::ranges::any_of(tb::DaySteps(), [&](const tb::DayStep& s) {
    return std::ranges::find(s.when.days, d.number) != s.when.days.end();
  });
}

// One click onto the day; `range(1)` 0: the first Friday that no monthly row shares (the wages
// and the other Friday rows), 1: the first 1st of a month with a quarter of the world's contracts
// (the player's included) ending on it.
void BM_ContractDay(benchmark::State& state) {
  const fs::path root = tb::bench::PrepareGameFolder("contracts", static_cast<int>(state.range(0)));
  tb::Game eve;
  if (!tb::bench::NewGame(root, eve)) { state.SkipWithError("the sample pack did not build"); fs::remove_all(root); return; }
  tb::GameFolder folder(root);
  tb::StdRng rng(7);
  tb::DayPorts ports{rng, &folder};
  const bool expiry = state.range(1) == 1;
  const bool reached = AdvanceToEve(eve, ports, [&](const tb::GameDate& d) {
    return expiry ? d.number == "1" : d.day == "Friday" && !MonthlyRowDay(d);
  });
  if (!reached) { state.SkipWithError("the day was not reached"); fs::remove_all(root); return; }
  if (expiry) {
    const tb::GameDate first = tb::DaysLater(eve.date, 1);
    for (std::size_t i = 0; i < eve.roster.size(); i += 4) eve.roster.expires[i] = first.month + " " + first.year;
  }
  if (!tb::CanAdvanceDay(eve)) tb::Set(eve.maindata, tb::md::DayButtonCaption, "Next Day");
  tb::bench::OnUntimedCopies(state, eve, [&](tb::Game& g) {
    benchmark::DoNotOptimize(tb::NextDay(g, ports).advanced);
    return true;
  });
  state.counters["workers"] = static_cast<double>(eve.roster.size());
  tb::Game after = eve;
  tb::NextDay(after, ports);
  int freed = 0;
  for (std::size_t i = 0; i < eve.roster.size(); ++i)
    freed += eve.roster.promotion[i] != "Free Agent" && after.roster.promotion[i] == "Free Agent";
  state.counters["freed"] = freed;
  state.SetLabel(tb::FullDate(after.date));
  fs::remove_all(root);
}
BENCHMARK(BM_ContractDay)->ArgsProduct({{1, 20}, {0, 1}})->ArgNames({"scale", "expiry"})->Unit(benchmark::kMicrosecond);

}  // namespace
