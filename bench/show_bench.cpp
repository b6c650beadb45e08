// "Confirm Show" on a ten-match card, from the click to the played show, on the shipped world
// and on one twenty times larger.
#include <benchmark/benchmark.h>

#include "big_world.h"
#include "data/game.h"
#include "data/maindata.h"
#include "data/promotion.h"
#include "shows/card.h"
#include "shows/confirm_show.h"

namespace {

namespace fs = std::filesystem;

// A televised Primary Show of ten singles matches between the player's first twenty workers,
// each with the stipulation "None" of its type and every winner left to the game.
bool BookTenMatches(tb::Game& g) {
  const std::string& own = tb::At(g.maindata, tb::md::OwnPromotion);
  auto p = tb::FindPromotion(g.promotions, own);
  if (!p) return false;
  std::vector<std::string> who;
  for (std::size_t i = 0; i < g.roster.size() && who.size() < 20; ++i)
    if (g.roster.promotion[i] == own) who.push_back(g.roster.names[i]);
  if (who.size() < 20) return false;
  tb::ShowContext& s = g.show;
  s.nextshowtype = "Primary Show";
  s.nextshowname = tb::At(g.promotions, *p + tb::prom::SlotName(1));
  s.televised = "TV";
  s.prodvalue = "5";
  s.sizeoffed = static_cast<int>(tb::IntVal(tb::At(g.promotions, *p + tb::prom::Level)));
  s.numofmatches = 10;
  s.capacity = "5000";
  s.hirecost = "30000";
  tb::ResetCard(g);
  for (int n = 1; n <= 10; ++n) {
    const std::size_t b = tb::card::MatchBase(n);
    g.matches[b + tb::card::Number] = std::to_string(n);
    g.matches[b + tb::card::Type] = "Singles";
    g.matches[b + tb::card::Stipulation] = "None";
    g.matches[b + tb::card::Title] = "None";
    g.matches[b + tb::card::Winner] = "Auto";
    g.matches[b + tb::card::WinType] = "Auto";
    g.matches[b + tb::card::Participant(1)] = who[static_cast<std::size_t>(2 * n - 2)];
    g.matches[b + tb::card::Participant(2)] = who[static_cast<std::size_t>(2 * n - 1)];
  }
  return tb::CanConfirmShow(g);
}

void BM_ConfirmShow(benchmark::State& state) {
  const fs::path root = tb::bench::PrepareGameFolder("show", static_cast<int>(state.range(0)));
  tb::Game start;
  if (!tb::bench::NewGame(root, start) || !BookTenMatches(start)) {
    state.SkipWithError("the sample game could not book a card");
    fs::remove_all(root);
    return;
  }
  tb::StdRng rng(20);
  for (auto _ : state) {
    state.PauseTiming();
    tb::Game game = start;
    state.ResumeTiming();
    if (!tb::ConfirmShow(game, rng).played) { state.SkipWithError("the show was refused"); break; }
    benchmark::DoNotOptimize(game.balance);
  }
  state.counters["workers"] = static_cast<double>(start.roster.size());
  fs::remove_all(root);
}
BENCHMARK(BM_ConfirmShow)->Arg(1)->Arg(20)->Unit(benchmark::kMillisecond);

}  // namespace
