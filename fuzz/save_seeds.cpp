// Writes the save fuzzer's seed slots into the folder given: `current`, a slot exactly as SaveGame
// writes it (every file, the entry counts and this version's data version included; the figures'
// history of the line layout an empty piece, as the save writes none); `lines`, the same slot with
// its figures' history a line per part in figurehistory.tb1, as the build before the moves wrote
// it, so that the load converts it; and `older`, the same slot as an older version left it: data
// version 1.5, no count file, no mark of the negotiations repair, no figures' history and
// promotion records from before the second weekly show's share, so that the load's upgrades of
// older saves run. Each is the slot's files joined with NUL bytes in the order the fuzzer cuts
// them (save_slot_files.h). The game is a new game on the shipped sample
// pack, played for two weeks (news, charts, win/loss rows), with a saved search and a show in its
// results history, so that the files a first save may leave out are there too.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <iterator>
#include <map>
#include <string>
#include <string_view>

#include "big_world.h"
#include "calendar/next_day.h"
#include "data/figure_history.h"
#include "data/game.h"
#include "data/listfile.h"
#include "data/maindata.h"
#include "data/promotion.h"
#include "match/results.h"
#include "people/other_wrestlers_model.h"
#include "save_slot_files.h"
#include "session/save.h"

namespace {

namespace fs = std::filesystem;

class StillClock final : public tb::Clock {
 public:
  tb::LocalDateTime Now() override { return {2024, 1, 15, 1, 12, 0, 0}; }
};

// The older slot is the current one cut before its last four files, which an older version did
// not write: the mark of the negotiations repair, the count file and the figures' history in its
// two layouts; the lines slot is cut before the last.
static_assert(std::string_view(std::end(tb::fuzzslot::kFiles)[-4]) == tb::slotfile::kNegotiationFix);
static_assert(std::string_view(std::end(tb::fuzzslot::kFiles)[-3]) == tb::slotfile::kEntryCounts);
static_assert(std::string_view(std::end(tb::fuzzslot::kFiles)[-2]) == tb::slotfile::kFigureLines);
static_assert(std::string_view(std::end(tb::fuzzslot::kFiles)[-1]) == tb::slotfile::kFigureMoves);

int Fail(const std::string& why) {
  std::fprintf(stderr, "save_seeds: %s\n", why.c_str());
  return 1;
}

// The slot's files joined in the fuzzer's order, up to (not including) the file `stop`; the files
// of `given` as given instead of as saved.
bool JoinSlot(const fs::path& slot, const char* stop, const std::map<std::string, std::string>& given, std::string& out) {
  out.clear();
  bool first = true;
  for (const char* name : tb::fuzzslot::kFiles) {
    if (stop && std::string(name) == stop) break;
    std::string bytes;
    if (const auto it = given.find(name); it != given.end()) bytes = it->second;
    else if (!tb::ReadWholeFile(slot / name, bytes)) return false;
    if (bytes.find('\0') != std::string::npos) return false;  // it would cut the file in two
    if (!first) out += '\0';
    first = false;
    out += bytes;
  }
  return true;
}

// The figures' history as the build before the moves kept it: a line per move, a sum a line per
// part from the value before, its cause after the move's.
tb::List AsLines(const tb::List& h) {
  namespace fh = tb::figurehistory;
  tb::List lines;
  for (std::size_t b = 0; b + fh::kStride <= h.size(); b += fh::kStride) {
    if (tb::IsFigurePart(h, b)) continue;
    const auto line = [&](const std::string& before, const std::string& after, const std::string& cause) {
      lines.insert(lines.end(), {h[b + fh::Date], h[b + fh::Figure], h[b + fh::Title], before, after, cause});
    };
    std::string from = h[b + fh::Before];
    std::size_t p = b + fh::kStride;
    if (p >= h.size() || !tb::IsFigurePart(h, p)) line(from, h[b + fh::After], h[b + fh::Cause]);
    for (; p < h.size() && tb::IsFigurePart(h, p); p += fh::kStride) {
      const std::string to = tb::StrNum(tb::Val(from) + tb::Val(h[p + fh::Amount]));
      line(from, to, h[b + fh::Cause] + ": " + h[p + fh::Cause]);
      from = to;
    }
  }
  return lines;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) return Fail("usage: save_seeds OUTPUT_FOLDER");
  const fs::path out = argv[1];
  const fs::path root = tb::bench::PrepareGameFolder("save-seeds", 1);
  struct Cleanup {
    fs::path p;
    ~Cleanup() { std::error_code ec; fs::remove_all(p, ec); }
  } cleanup{root};
  tb::GameFolder folder(root);
  tb::Game g;
  if (!tb::bench::NewGame(root, g)) return Fail("the sample pack did not build a game");

  tb::StdRng rng(11);
  tb::DayPorts ports{rng, &folder};
  for (int day = 0; day < 14; ++day) {
    if (!tb::CanAdvanceDay(g)) tb::Set(g.maindata, tb::md::DayButtonCaption, "Next Day");  // a show day taken as played
    tb::NextDay(g, ports);
  }
  tb::bench::QuietPrompter prompter;
  tb::OtherWrestlersModel search;
  search.OpenPanel(g, folder);
  search.SetName("Seed search");
  search.SaveCriteria(g, folder, prompter);
  if (!tb::AppendResultsHistory(folder, {"<INFO> Seed Night (January 2024)", "Ann Lee defeated Bea Cole",
                                         "Match rating: 55%", "<END>", "Overall rating: 55%"}))
    return Fail("the results history could not be written");

  StillClock clock;
  const tb::SaveOutcome saved = tb::SaveGame(g, folder, tb::fuzzslot::kSlot, clock);
  if (!saved.saved) return Fail(saved.error);
  const fs::path slot = tb::SlotFolder(folder, tb::fuzzslot::kSlot);
  for (const char* name : tb::fuzzslot::kFiles)
    if (name != std::string(tb::slotfile::kFigureLines) && !fs::is_regular_file(slot / name))
      return Fail(std::string("the save wrote no ") + name);

  std::string maindata, promotions, current, lines, older;
  tb::ReadWholeFile(slot / tb::slotfile::kMaindata, maindata);
  tb::ReadWholeFile(slot / tb::slotfile::kPromotions, promotions);
  tb::List olderMaindata, olderPromotions;
  tb::ParseListText(maindata, olderMaindata);
  tb::ParseListText(promotions, olderPromotions);
  tb::Set(olderMaindata, tb::md::DataVersion, "1.5");
  for (std::size_t p = 0; p < olderPromotions.size(); p += tb::kPromotionStride)
    tb::Set(olderPromotions, p + tb::prom::BShowPercent, "-");
  // The line layout's slot: its count file names figurehistory.tb1 where this one names the moves.
  const tb::List asLines = AsLines(g.figurehistory);
  if (asLines.empty()) return Fail("the two weeks recorded no move of the figures");
  std::string countText;
  tb::List counts;
  if (!tb::ReadWholeFile(slot / tb::slotfile::kEntryCounts, countText) || !tb::ParseListText(countText, counts))
    return Fail("the saved slot's counts could not be read back");
  const auto moves = std::find(counts.begin(), counts.end(), tb::slotfile::kFigureMoves);
  if (moves == counts.end() || moves + 1 == counts.end()) return Fail("the counts do not list the figures' history");
  *moves = tb::slotfile::kFigureLines;
  *(moves + 1) = std::to_string(asLines.size());
  if (!JoinSlot(slot, nullptr,
                {{tb::slotfile::kMaindata, maindata}, {tb::slotfile::kPromotions, promotions}, {tb::slotfile::kFigureLines, ""}},
                current) ||
      !JoinSlot(slot, tb::slotfile::kFigureMoves,
                {{tb::slotfile::kMaindata, maindata},
                 {tb::slotfile::kPromotions, promotions},
                 {tb::slotfile::kEntryCounts, tb::FormatListText(counts)},
                 {tb::slotfile::kFigureLines, tb::FormatListText(asLines)}},
                lines) ||
      !JoinSlot(slot, tb::slotfile::kNegotiationFix,
                {{tb::slotfile::kMaindata, tb::FormatListText(olderMaindata)},
                 {tb::slotfile::kPromotions, tb::FormatListText(olderPromotions)}},
                older))
    return Fail("the saved slot could not be read back");
  std::error_code ec;
  fs::create_directories(out, ec);
  if (!tb::WriteWholeFile(out / "current", current) || !tb::WriteWholeFile(out / "lines", lines) ||
      !tb::WriteWholeFile(out / "older", older))
    return Fail("the seeds could not be written to " + out.string());
  return 0;
}
