#pragma once
// The show's stories told from the script files in the Data folder. How each match ends: a
// planned face/heel turn, a feud, or an ordinary finish, tried in that order; the chosen script's
// lines are filled with the match's names and appended to the show's commentary as one block:
// "-MATCH-", the match's base, the lines, "-ENDMATCH-". And the segment before a match of a
// Primary Show: a talk show or an interview about a feud not used yet in the show, its lines
// filled with the feud's names between "-SEGMENT-" and "-ENDSEGMENT-", its heat added to the feud.
#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

#include "data/finish_context.h"
#include "data/ports.h"
#include "data/text.h"

namespace tb {

struct Game;

namespace scripts {
inline constexpr const char* kTurnFile = "turnreports.tb1";
inline constexpr const char* kFeudFile = "feudreports.tb1";
inline constexpr const char* kNormalFile = "normreports.tb1";
inline constexpr const char* kTalkShowFile = "talkshow.tb1";
inline constexpr const char* kInterviewFile = "interviews.tb1";
inline constexpr std::size_t kTextLines = 10;
// Head lines (conditions, and the heat bonus last in the feud and segment files) per record.
inline constexpr std::size_t kTurnHead = 23, kFeudHead = 34, kNormalHead = 26, kSegmentHead = 9;
inline constexpr std::size_t kFeudHeatBonus = 33, kSegmentHeatBonus = 8;
inline constexpr const char* kBlank = "-BLANK-";
}  // namespace scripts

// A script file's records read whole: the starts of the records that fit, in file order. Only
// complete records are read: a missing file finds nothing and a cut-short tail is ignored.
template <typename Fits>
std::vector<std::size_t> ScanScript(const List& lines, std::size_t head, Fits fits) {
  std::vector<std::size_t> found;
  const std::size_t stride = head + scripts::kTextLines;
  for (std::size_t r = 0; r + stride <= lines.size(); r += stride)
    if (fits(lines.data() + r)) found.push_back(r);
  return found;
}
// Reads a script file of the Data folder; empty when missing.
List ReadScript(const std::filesystem::path& data, const char* file);
// One of n fitting records, each equally likely.
std::size_t ChooseRecord(Rng& rng, std::size_t n);

// Whether a finish file's line 0 takes the match type: equal, "Any", or "<type>" in a list.
bool MatchTypeLineFits(const std::string& line, const std::string& type);
// Whether line 6 names the winners: "Any", the first winner, or both joined by ", " or ",".
bool WinnersLineFits(const std::string& line, const std::string& w1, const std::string& w2);

// The sides of the match at `base`: Winner1, Winner2, Loser1.
void findmatchsides(const Game& g, Rng& rng, std::size_t base, FinishContext& c);
// The whole context of the match at `base` (sides, attributes, title, managers, stable-mates,
// authority figures), and its title settled.
FinishContext GatherFinishContext(Game& g, Rng& rng, std::size_t base);

// The feud of a match between one side of a running feud and someone else: fills the absent
// side's names and the slot (0 when none fits).
void FindFinishFeud(const Game& g, std::size_t base, FinishContext& c);
// A script's heat bonus reaches a "Hot" feud (whole numbers, at most 100); at 100 the feud is
// tagged "<100>" and the promoter rating rises by 2, a move that names the show.
void AddFeudHeat(Game& g, std::size_t slot, const std::string& bonus);

// The finish of match g.show.thismatchnum (1..10), appended to g.commentary. A match no script
// fits still gets its block, without lines, so the playback never stalls.
void createending(Game& g, Rng& rng, const std::filesystem::path& data);
// Runs one story kind for the context; true when it wrote the block.
bool chooseending(Game& g, Rng& rng, const std::filesystem::path& data, std::size_t base, FinishContext& c);

// The segment before match g.show.thismatchnum on a Primary Show: an interview or talk show about
// a feud not used yet in this show.
void interview(Game& g, Rng& rng, const std::filesystem::path& data);

// The show's playback moves on from the match numbered `shown` to the next on the card, never past
// the card's last: its segment before it (on a Primary Show) and its finish are written.
void WriteNextMatch(Game& g, Rng& rng, const std::filesystem::path& data, long long shown);

// Going straight to the results of a Primary Show: the segment before each match not reached
// yet (its `intchecks` entry "N") is still run, for its effect on the feuds.
void WriteRemainingSegments(Game& g, Rng& rng, const std::filesystem::path& data);

}  // namespace tb
