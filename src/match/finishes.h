#pragma once
// The show's stories told from the script files in the Data folder. How each match ends: a
// planned face/heel turn, a feud, or an ordinary finish, tried in that order; the chosen script's
// lines are filled with the match's names and appended to the show's commentary as one block:
// "-MATCH-", the match's base, the lines, "-ENDMATCH-". And the segment before a match of a
// Primary Show: a talk show or an interview about a feud not used yet in the show, its lines
// filled with the feud's names between "-SEGMENT-" and "-ENDSEGMENT-", its heat added to the feud.
#include <array>
#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "data/finish_context.h"
#include "data/listfile.h"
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

// A script file of the Data folder, read whole into one buffer at each use (a file changed between
// two finishes is read anew) by ReadWholeFile, as the list reader reads a file: its lines are views
// of the buffer, ended as a list file's lines are (ForEachListEntry). Only whole records are read:
// a missing file, or one the list reader refuses, holds none, and a cut-short tail is ignored.
class ScriptFile {
 public:
  // The most lines of a record of any script file.
  static constexpr std::size_t kMostLines = scripts::kFeudHead + scripts::kTextLines;
  static_assert(scripts::kFeudHead >= scripts::kTurnHead && scripts::kFeudHead >= scripts::kNormalHead &&
                scripts::kFeudHead >= scripts::kSegmentHead);
  using Record = std::array<std::string_view, kMostLines>;

  ScriptFile(const std::filesystem::path& data, const char* file);
  ScriptFile(const ScriptFile&) = delete;
  ScriptFile& operator=(const ScriptFile&) = delete;

  // Where each record of `head` condition lines and kTextLines text lines starts whose lines
  // `fits` takes, in file order: its lines are tested where they stand, never copied. A file of
  // more lines than a list file may hold (kMostListEntries) is refused whole, as the list reader
  // refuses it.
  template <typename Fits>
  std::vector<std::size_t> Scan(std::size_t head, Fits fits) const {
    std::vector<std::size_t> found;
    const std::size_t stride = head + scripts::kTextLines;
    if (stride > kMostLines) return found;
    Record lines;
    std::size_t at = 0, count = 0;
    ForEachListEntry(bytes_, [&](std::string_view line) {
      ++count;
      lines[at] = line;
      if (++at < stride) return;
      at = 0;
      if (fits(lines.data())) found.push_back(static_cast<std::size_t>(lines[0].data() - bytes_.data()));
    });
    if (count > kMostListEntries) found.clear();
    return found;
  }
  // The lines of the record of `head` condition lines that starts at `start` (from Scan).
  Record RecordAt(std::size_t start, std::size_t head) const;

 private:
  std::string bytes_;
};

// One of n fitting records, each equally likely.
std::size_t ChooseRecord(Rng& rng, std::size_t n);

// The condition lines of an ordinary finish (normreports.tb1). The turn and feud files open with
// the same seven lines; the feud file goes on with the sides' lines 7-25 too.
namespace normreports {
inline constexpr std::size_t Type = 0, Stipulation = 1, TitleMatch = 2, TitleChange = 3, WinType = 4, DqAllowed = 5,
                             Winners = 6;
inline constexpr std::size_t WinnerAlignment = 7, WinnerRingStyle = 8, WinnerGender = 9, WinnerIsChampion = 10,
                             WinnerManager = 11, WinnerManagerGender = 12, WinnerManagerActive = 13,
                             WinnerFinisherType = 14, WinnerStable = 15;
inline constexpr std::size_t Loser = 16, LoserAlignment = 17, LoserRingStyle = 18, LoserGender = 19, LoserIsChampion = 20,
                             LoserManager = 21, LoserManagerGender = 22, LoserManagerActive = 23, LoserFinisherType = 24,
                             LoserStable = 25;
static_assert(LoserStable + 1 == scripts::kNormalHead);
}  // namespace normreports

// Whether a finish file's type line takes the match type: equal, "Any", or "<type>" in a list.
bool MatchTypeLineFits(std::string_view line, std::string_view type);

// Two names as a script line may join them: "A, B", "B, A", "A,B" or "B,A", each form made once.
class JoinedNames {
 public:
  JoinedNames(std::string_view a, std::string_view b);
  bool Joins(std::string_view line) const;

 private:
  std::array<std::string, 4> forms_;
};

// What a finish's condition lines are read against: the match, as the game fills it from the card
// and the finish context, and as the finish check fills it for each shape of match.
struct FinishMatchFields {
  std::string_view type, stipulation, winType;
  std::string_view titleChange;  // "Yes" when the match's title changed hands
  const FinishContext& c;
};

// A match's fields with what a record's condition lines compare against worked out once (the
// match type in angle brackets, the winners joined): made once per finish, it tests each record's
// lines where they stand. The winners line takes "Any", the first winner, or both joined.
class FinishRecordTest {
 public:
  explicit FinishRecordTest(const FinishMatchFields& m);
  // Lines 0-6, the same in the three finish files (a feud's title line wants the title named).
  bool CommonLinesFit(const std::string_view* l, bool feud) const;
  // Lines 7-25 of the normal and feud files.
  bool SideLinesFit(const std::string_view* l) const;
  // A record of the normal file.
  bool NormalRecordFits(const std::string_view* l) const { return CommonLinesFit(l, false) && SideLinesFit(l); }

 private:
  FinishMatchFields m_;
  std::string typeListed_;  // "<type>"
  JoinedNames winners_;
};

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
void AddFeudHeat(Game& g, std::size_t slot, std::string_view bonus);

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
