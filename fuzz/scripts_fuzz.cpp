// Any bytes as every commentary script file: the script reader reads the list reader's lines and
// whole records only, the finish of a match is always one closed block, and a segment is either
// nothing or one closed block.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string_view>
#include <unistd.h>
#include <array>
#include <vector>

#include "data/card.h"
#include "data/game.h"
#include "data/listfile.h"
#include "data/maindata.h"
#include "match/finishes.h"

namespace {

// A random source with a fixed starting state of 7, so the finish and interview draws for a given
// input repeat on every run: a fresh one is made for each input.
class ByteRng final : public tb::Rng {
 public:
  // Each call moves the 64-bit state by one multiply-and-add, which wraps on overflow, then
  // divides it by a fixed constant to give a fraction.
  double Next() override { return (state_ = state_ * 6364136223846793005ULL + 1442695040888963407ULL) / 18446744073709551616.0; }
 private:
  std::uint64_t state_ = 7;
};

// One temporary folder per process, made on the first call and reused by every later input. The
// process id in its name keeps fuzzing processes running side by side apart.
const std::filesystem::path& Folder() {
  static const std::filesystem::path dir = [] {
    auto p = std::filesystem::temp_directory_path() / ("tb_scripts_fuzz_" + std::to_string(::getpid()));
    std::filesystem::create_directories(p);
    return p;
  }();
  return dir;
}

}  // namespace

// All five script files get the same input bytes, so whichever file the script reader, the finish
// and the interview open, they read this input.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  for (const char* f : {tb::scripts::kTurnFile, tb::scripts::kFeudFile, tb::scripts::kNormalFile,
                        tb::scripts::kTalkShowFile, tb::scripts::kInterviewFile})
    tb::WriteWholeFile(Folder() / f, bytes);
  // The script reader reads the list reader's lines, whole records only, each record's where it starts.
  tb::List lines;
  // When the list reader refuses the bytes, `listed` is false, and any record the script reader
  // then reports makes the callback abort.
  const bool listed = tb::ParseListText(bytes, lines);
  const tb::ScriptFile file(Folder(), tb::scripts::kNormalFile);
  // A record is its head lines plus the text lines. With a stride of s, the k-th record the scan
  // hands over must match listed lines k*s to k*s+s-1.
  for (std::size_t head : {tb::scripts::kTurnHead, tb::scripts::kFeudHead, tb::scripts::kNormalHead, tb::scripts::kSegmentHead}) {
    const std::size_t stride = head + tb::scripts::kTextLines;
    auto at = [&](std::size_t k) { return lines.begin() + static_cast<std::ptrdiff_t>(k); };
    std::size_t next = 0;  // the list reader's line the next record starts at
    const std::vector<std::size_t> found = file.Scan(head, [&](const std::string_view* l) {
      // Aborts when the list reader failed, when the record would run past the listed lines, or
      // when its lines differ from the next stride of listed lines.
      if (!listed || next + stride > lines.size() || !std::equal(l, l + stride, at(next))) std::abort();
      next += stride;
      return true;
    });
    // Only whole records count. For example, 11 listed lines with a stride of 4 must give exactly
    // 2 records, and the 3 trailing lines are dropped.
    if (found.size() != lines.size() / stride) std::abort();
    for (std::size_t k = 0; k < found.size(); ++k) {
      // RecordAt, given a start the scan found, must give back the same lines the scan delivered
      // there.
      const tb::ScriptFile::Record record = file.RecordAt(found[k], head);
      if (!std::equal(record.begin(), record.begin() + static_cast<std::ptrdiff_t>(stride), at(k * stride))) std::abort();
    }
  }

  // A minimal game for the finish and interview code: three roster names, a tag match among them
  // in card slot 1, and a hot feud numbered 1.
  tb::Game g;
  g.maindata.assign(447, "");
  g.matches.assign(tb::card::kEntries, "");
  g.run.titlechecks.assign(10, "N");
  g.run.intchecks.assign(10, "N");
  for (const char* n : {"Any", "None", "N/A"}) {
    std::array<std::string, tb::Roster::kFields> v{};
    v[0] = n;
    g.roster.Append(v);
  }
  tb::MatchEntry e;
  e.type = "Tag Team";
  e.stipulation = "None";
  e.title = "None";
  e.winner = "Any";
  e.wintype = "Normal";
  e.participants = {"Any", "None", "N/A", "Any"};
  e.sideNames = {"Any", "None"};
  tb::WriteMatch(g.matches, 1, e);
  g.turns = {"Any", "Face", "Heel", "Upper", "no", "All"};
  g.maindata[tb::md::FeudType(1)] = "Tag Team";
  g.maindata[tb::md::FeudWrestler1(1)] = "Any";
  g.maindata[tb::md::FeudWrestler2(1)] = "None";
  g.maindata[tb::md::FeudState(1)] = "Hot";
  ByteRng rng;
  g.show.thismatchnum = 1;
  tb::createending(g, rng, Folder());
  // The finish of match 1 must open with the match marker, close with the end marker, and hold at
  // least one line between them.
  if (g.commentary.size() < 3 || g.commentary.front() != "-MATCH-" || g.commentary.back() != "-ENDMATCH-") std::abort();
  // Cleared so that the segment check below sees only what the interview adds.
  g.commentary.clear();
  // Card slot 2 was left blank, so the interview may add nothing. When it adds lines, they must
  // form one closed segment.
  g.show.thismatchnum = 2;
  tb::interview(g, rng, Folder());
  if (!g.commentary.empty() && (g.commentary.front() != "-SEGMENT-" || g.commentary.back() != "-ENDSEGMENT-")) std::abort();
  return 0;
}
