// The results history screen over a long career: 5,000 shows of eight matches, every other one
// with a heading line. Opening reads the file and indexes its blocks; a show's rows come from
// the lines already read.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "shows/results_history_model.h"

namespace {

namespace fs = std::filesystem;

class NoPrompts final : public tb::Prompter {
 public:
  void Message(const std::string&, tb::BoxIcon) override {}
  bool Ask(const std::string&, tb::BoxIcon) override { return false; }
  std::optional<std::string> Input(const std::string&, const std::string&) override { return std::nullopt; }
};

struct Measure final : tb::TextMeasure {
  double TextWidthTwips(std::string_view text) override { return 110.0 * static_cast<double>(text.size()); }
};

constexpr int kShows = 5000;

const fs::path& HistoryFolder() {
  static const fs::path dir = [] {
    const fs::path d = fs::temp_directory_path() / "tb_history_bench";
    fs::create_directories(d);
    std::ofstream out(d / "temphistory.tb1", std::ios::binary);
    for (int s = 0; s < kShows; ++s) {
      out << "<INFO> Show " << s << " (Monday " << (s % 28 + 1) << "th March " << (2000 + s / 150) << ")\r\n";
      for (int m = 1; m <= 8; ++m) {
        if (m % 2 == 0) out << "<HEADING> The Iron Crown Championship Cage Match For The Crown\r\n";
        out << "Vexa Thorn defeated Morrow Kade and Silt Brannigan in a long and hard fought contest\r\n";
        out << "Match Rating: " << (40 + m) << "%\r\n";
      }
      out << "<END>\r\nOverall Show Rating: 55.20%\r\n";
    }
    return d;
  }();
  return dir;
}

void BM_OpenHistory(benchmark::State& state) {
  const tb::GameFolder folder(HistoryFolder());
  NoPrompts prompter;
  Measure measure;
  for (auto _ : state) {
    tb::ResultsHistoryModel m;
    benchmark::DoNotOptimize(m.Open(folder, prompter, tb::HistoryBack::Home, measure));
  }
}
BENCHMARK(BM_OpenHistory)->Unit(benchmark::kMillisecond);

// A year chosen and its last show shown (the block nearest the end of the file).
void BM_ShowAnyShow(benchmark::State& state) {
  const tb::GameFolder folder(HistoryFolder());
  NoPrompts prompter;
  Measure measure;
  tb::ResultsHistoryModel m;
  m.Open(folder, prompter, tb::HistoryBack::Home, measure);
  const std::string lastYear = m.years.back();
  for (auto _ : state) {
    m.ChooseYear(folder, lastYear, measure);
    m.ChooseShow(m.shows.back(), measure);
    benchmark::DoNotOptimize(m.rows.data());
  }
}
BENCHMARK(BM_ShowAnyShow)->Unit(benchmark::kMillisecond);

}  // namespace
