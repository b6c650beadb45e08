// A game year of "Next Day" from a new game on the shipped sample world.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <unistd.h>

#include "calendar/next_day.h"
#include "data/listfile.h"
#include "data/maindata.h"
#include "session/new_game.h"
#include "session/choose_promotion_model.h"
#include "untimed_copy.h"

namespace {

namespace fs = std::filesystem;

// Answers nothing: building a game on the shipped pack asks no question.
class SilentPrompter final : public tb::Prompter {
 public:
  void Message(const std::string&, tb::BoxIcon) override {}
  bool Ask(const std::string&, tb::BoxIcon) override { return false; }
  std::optional<std::string> Input(const std::string&, const std::string&) override { return std::nullopt; }
};

void BM_NextDayYear(benchmark::State& state) {
  // The folder name carries only the process id, and any folder left under it is removed first, so
  // the copy starts from the shipped assets alone.
  const fs::path root = fs::temp_directory_path() / ("tb-bench-day-" + std::to_string(::getpid()));
  fs::remove_all(root);
  fs::create_directories(root);
  fs::copy(TB_ASSETS_DIR, root, fs::copy_options::recursive);
  fs::path pack;
  // The first directory under "Data Packs" is taken as the sample pack; directory iteration order
  // is unspecified, so with several packs which one is used is not fixed.
  for (const auto& e : fs::directory_iterator(root / "Data Packs"))
    if (e.is_directory()) { pack = e.path(); break; }
  tb::Game current;
  tb::GameFolder folder(root);
  SilentPrompter prompter;
  tb::StdRng rng(365);
  if (pack.empty() || !tb::ReadListFile(pack / "maindata.tb1", current.maindata)) {
    state.SkipWithError("no sample pack");
    return;
  }
  current.scenario = pack.filename().string();
  auto session = tb::StartNewGame(current, folder, prompter, rng, "Bench Player");
  if (!session) {
    state.SkipWithError("the sample pack could not be read");
    return;
  }
  tb::PromotionChooser chooser(*session, folder);
  if (chooser.Confirm(prompter, rng) != tb::ConfirmResult::Built) {
    state.SkipWithError("the sample game could not be built");
    return;
  }
  // Each timed year starts from a copy of this freshly built game.
  const tb::Game start = session->game;
  tb::bench::OnUntimedCopies(state, start, [&](tb::Game& g) {
    // `rng` is captured by reference and never reseeded, so later years draw on from where earlier
    // ones stopped, unlike the per-year generator in the scaled benchmark.
    tb::DayPorts ports{rng};
    for (int day = 0; day < 365; ++day) {
      // A click that does not advance is a show day; the caption is reset and the day clicked once
      // more, with the second result unchecked.
      if (!tb::NextDay(g, ports).advanced) {
        // A show day: the player would run the show here.
        g.maindata[tb::md::DayButtonCaption] = "Next Day";
        tb::NextDay(g, ports);
      }
      // The day's news is dropped after each click, so every day starts with an empty list.
      g.DailyNewsList.clear();
    }
    benchmark::DoNotOptimize(g.calendar.size());
    return true;
  });
  fs::remove_all(root);
}
// No argument is registered: this runs once, on the shipped world only.
BENCHMARK(BM_NextDayYear)->Unit(benchmark::kMillisecond);

}  // namespace
