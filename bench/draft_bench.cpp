// The draft of the brands screen: its start (the field, the board and the candidate grid with
// their marks and pick bonuses) and one automatic pick, on the sample world and on one twenty
// times larger. The field is the whole roster of the player's promotion and of every other
// promotion, which the player is made to own.
#include <benchmark/benchmark.h>

#include "big_world.h"
#include "data/promotion.h"
#include "world/brands_model.h"
#include "world/draft.h"

namespace {

namespace fs = std::filesystem;

// The player owns every other promotion of the world; the brands are named.
bool DraftGame(const fs::path& root, tb::Game& game) {
  if (!tb::bench::NewGame(root, game)) return false;
  const std::string own = game.maindata[tb::md::OwnPromotion];
  for (std::size_t b = 0; b + tb::kPromotionStride <= game.promotions.size(); b += tb::kPromotionStride) {
    const std::string& key = game.promotions[b + tb::prom::Initials];
    if (key == own) {
      game.promotions[b + tb::prom::Brand1Name] = "North";
      game.promotions[b + tb::prom::Brand2Name] = "South";
      continue;
    }
    const tb::List rel{own, key, "OWN", "UMB", "-", "-", "0", "0", "0", "-", "0", "-"};
    game.promrel.insert(game.promrel.end(), rel.begin(), rel.end());
  }
  return true;
}

tb::DraftFieldInputs WholeField(const tb::Game& game) {
  return {.wholeRoster = true, .checked = tb::DraftPartnerPromotions(game), .excluded = {}, .picks = "100"};
}

// "Start Draft": the field built from its settings, then the board and the candidate grid.
void BM_DraftStart(benchmark::State& state) {
  const fs::path root = tb::bench::PrepareGameFolder("draft-start", static_cast<int>(state.range(0)));
  tb::Game game;
  if (!DraftGame(root, game)) { state.SkipWithError("the sample pack did not build"); fs::remove_all(root); return; }
  const tb::DraftFieldInputs in = WholeField(game);
  std::size_t rows = 0;
  for (auto _ : state) {
    const tb::DraftField field = tb::FillDraftFieldLists(game, in);
    const auto board = tb::EmptyBoard(static_cast<int>(tb::IntVal(field.picks)));
    const auto grid = tb::BuildCandidates(game, field.eligible);
    rows += grid.size() + board.size();
  }
  benchmark::DoNotOptimize(rows);
  state.counters["field"] = static_cast<double>(tb::FillDraftFieldLists(game, in).eligible.size());
  fs::remove_all(root);
}
BENCHMARK(BM_DraftStart)->Arg(1)->Arg(20)->Unit(benchmark::kMillisecond);

// One automatic pick on the full field: round 1 (the champions) and a later round (the pools).
void BM_AutomaticPick(benchmark::State& state) {
  const fs::path root = tb::bench::PrepareGameFolder("draft-pick", static_cast<int>(state.range(0)));
  tb::Game game;
  if (!DraftGame(root, game)) { state.SkipWithError("the sample pack did not build"); fs::remove_all(root); return; }
  const auto grid = tb::BuildCandidates(game, tb::FillDraftFieldLists(game, WholeField(game)).eligible);
  const int round = static_cast<int>(state.range(1));
  tb::StdRng rng(11);
  std::size_t picked = 0;
  for (auto _ : state) {
    tb::AutoPickMemory memory;
    picked += tb::ChooseAutomaticPick(game, grid, round, 1, tb::Picker::Auto, tb::Picker::Auto, memory, rng);
  }
  benchmark::DoNotOptimize(picked);
  state.counters["candidates"] = static_cast<double>(grid.size());
  fs::remove_all(root);
}
BENCHMARK(BM_AutomaticPick)->Args({1, 1})->Args({1, 2})->Args({20, 1})->Args({20, 2})->Unit(benchmark::kMillisecond);

}  // namespace
