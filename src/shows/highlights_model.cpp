/*
 * Plays a played show's highlights as a timer-driven state machine: the view calls Start once,
 * then asks Interval for the wait and calls Tick each time it elapses. Tick dispatches on the
 * timer state. Line ticks take lines off the front of g.commentary, and its markers open a match
 * card, a segment or the reveal. Card ticks give the big card four seconds. Reveal ticks show the
 * winner in steps, then write the next match's commentary. Final ticks end after a three-second
 * pause. Each path ends by returning HighlightsNext::Results, which hands over to the results.
 */
#include "shows/highlights_model.h"

#include <algorithm>
#include <string_view>

#include "data/card.h"
#include "data/game.h"
#include "data/maindata.h"
#include "match/finishes.h"
#include "people/profile_pic.h"
#include "shows/line_up_model.h"

namespace tb {

namespace {

// Fixed waits in milliseconds: the big match card stays up for kCardMs, and the last pause before
// the results lasts kFinalMs.
constexpr int kCardMs = 4000, kFinalMs = 3000;

// The picture slots used for 1..5 winners (1-based) and the arrangement they sit in.
struct PictureRow {
  std::vector<int> slots;
  bool five;  // five places across, else four
};
// Any other count, 0 or above 5, has no slots, so Card shows no pictures.
PictureRow PictureRowFor(std::size_t winners) {
  switch (winners) {
    case 1: return {{3}, true};
    case 2: return {{2, 3}, false};
    case 3: return {{2, 3, 4}, true};
    case 4: return {{1, 2, 3, 4}, false};
    case 5: return {{1, 2, 3, 4, 5}, true};
    default: return {{}, true};
  }
}
// Left positions of the picture places in the four-across and five-across arrangements. The
// four-across fifth entry is never reached, because four-across rows use slots 1..4 only.
constexpr std::array<int, 5> kFourLefts{3472, 5567, 7662, 9757, 0};
constexpr std::array<int, 5> kFiveLefts{2420, 4515, 6610, 8705, 10800};

}  // namespace

// Maps "1".."9" to 5000 - 500 x k ms, so "4" gives 3000. "0" gives 0 and "10" gives 100; any other
// text gives nullopt.
std::optional<int> SpeedInterval(const std::string& level) {
  if (level == "0") return 0;
  if (level == "10") return 100;
  for (int k = 1; k <= 9; ++k)
    if (level == Str(k)) return 5000 - 500 * k;
  return std::nullopt;
}

// Winners by match type, from the team-name slot that equals the winner. Two-sided tags take the
// first `size` participants if team 1 won, else the next `size`: a 6 Man Tag won by team 2 gives
// participants 4..6.
std::vector<std::string> RevealWinners(const Game& g, std::size_t base) {
  const std::string& type = At(g.matches, base + card::Type);
  const std::string& winner = At(g.matches, base + card::Winner);
  const auto p = [&](int k) { return At(g.matches, base + card::Participant(k)); };
  const auto team = [&](int k) { return At(g.matches, base + card::TeamName(k)) == winner; };
  const auto members = [&](int from, int count) {
    std::vector<std::string> v;
    for (int k = from; k < from + count; ++k) v.push_back(p(k));
    return v;
  };
  // Two sides of `size` members: the first side when it won, else the second.
  const auto twoSides = [&](int size) { return team(1) ? members(1, size) : members(size + 1, size); };
  if (OneOf(type, {"Tag Team", "Women's Tag Team", "Intergender Tag Team"})) return twoSides(2);
  if (OneOf(type, {"6 Man Tag", "Women's 6 Person Tag", "Intergender 6 Person Tag"})) return twoSides(3);
  if (OneOf(type, {"8 Man Tag", "Women's 8 Person Tag"})) return twoSides(4);
  if (OneOf(type, {"10 Man Tag", "Women's 10 Person Tag"})) return twoSides(5);
  const bool fourWay = OneOf(type, {"4 Way Tag Team", "Women's 4 Way Tag Team"});
  // Team k owns participants 2k-1 and 2k, so team 3 gives 5 and 6. If no team name matches, there
  // are no winners.
  if (fourWay || OneOf(type, {"3 Way Tag Team", "Women's 3 Way Tag Team"})) {
    for (int k = 1; k <= (fourWay ? 4 : 3); ++k)
      if (team(k)) return members(2 * k - 1, 2);
    return {};
  }
  // Team 1 wins with participants 1 and 2. Otherwise the lone participant 3 won.
  if (type == "2 on 1 Handicap Match") return team(1) ? members(1, 2) : members(3, 1);
  return {winner};
}

std::string RevealOpening(const Game& g, std::size_t base) {
  const std::string& type = At(g.matches, base + card::Type);
  // The singular opening goes with single-winner types, and with a handicap match won by the lone
  // participant 3.
  const bool one = OneOf(type, {"Singles", "Triple Threat", "4 Way", "6 Way", "Women's Match", "Women's Triple Threat",
                                "Women's 4 Way", "Women's 6 Way", "Intergender Match", "Battle Royal"}) ||
                   (type == "2 on 1 Handicap Match" &&
                    At(g.matches, base + card::Winner) == At(g.matches, base + card::Participant(3)));
  return one ? "The winner of the match..." : "The winners of the match...";
}

void HighlightsModel::Start(const Game& g) {
  ClearSmallHeader();
  view_.commentary.clear();
  view_.heading = g.run.highlightsHeading;
  view_.picturesVisible = false;
  view_.bigParticipantsVisible = view_.bigHeaderVisible = false;
  view_.line1Visible = false;
  // The level starts at the option each show; the level's changes are never kept.
  view_.level = At(g.maindata, md::CommentarySpeed);
  // Level "0" or an unknown level keeps the previous line interval.
  if (const auto ms = SpeedInterval(view_.level); ms && view_.level != "0") lineInterval_ = *ms;
  timer_ = HighlightsTimer::Line;
}

int HighlightsModel::Interval() const {
  switch (timer_) {
    case HighlightsTimer::None: return 0;
    case HighlightsTimer::Line: return lineInterval_;
    case HighlightsTimer::Card: return kCardMs;
    case HighlightsTimer::Reveal: return revealInterval_;
    case HighlightsTimer::Final: return kFinalMs;
  }
  return 0;
}

void HighlightsModel::ClearSmallHeader() {
  view_.matchnumber.clear();
  view_.matchheader.clear();
  view_.matchdetails.clear();
}

void HighlightsModel::SetLevel(int level) {
  // Out-of-range steps from Faster or Slower stop at 0 or 10.
  level = std::clamp(level, 0, 10);
  view_.level = Str(level);
  lineInterval_ = *SpeedInterval(view_.level);
}

// The speed changes only while commentary lines play.
void HighlightsModel::Faster() {
  if (view_.buttonsEnabled && timer_ == HighlightsTimer::Line) SetLevel(static_cast<int>(IntVal(view_.level)) + 1);
}

void HighlightsModel::Slower() {
  if (view_.buttonsEnabled && timer_ == HighlightsTimer::Line) SetLevel(static_cast<int>(IntVal(view_.level)) - 1);
}

HighlightsNext HighlightsModel::Skip(Prompter& prompter) {
  // A paused playback still has its line timer, so it can be skipped.
  if (!view_.buttonsEnabled || timer_ != HighlightsTimer::Line) return HighlightsNext::Stay;
  if (!prompter.Ask("Skip all of this show's highlights?", BoxIcon::None)) return HighlightsNext::Stay;
  timer_ = HighlightsTimer::None;
  return HighlightsNext::Results;
}

// The view calls this when Interval's wait has passed.
HighlightsNext HighlightsModel::Tick(Game& g, Rng& rng, const GameFolder& folder) {
  switch (timer_) {
    case HighlightsTimer::None: return HighlightsNext::Stay;
    case HighlightsTimer::Line: return LineTick(g, folder);
    case HighlightsTimer::Card:
      view_.bigParticipantsVisible = view_.bigHeaderVisible = false;
      timer_ = HighlightsTimer::Line;
      return HighlightsNext::Stay;
    case HighlightsTimer::Reveal: RevealStep(g, rng, folder); return HighlightsNext::Stay;
    case HighlightsTimer::Final: timer_ = HighlightsTimer::None; return HighlightsNext::Results;
  }
  return HighlightsNext::Stay;
}

HighlightsNext HighlightsModel::LineTick(Game& g, const GameFolder& folder) {
  const List& c = g.commentary;
  // Blank script lines are dropped before the front is read, so an all-blank list counts as empty.
  DropCommentaryBlanks(g, scripts::kBlank);
  // The commentary ran out before the last reveal: the results take over at once.
  if (c.empty()) {
    timer_ = HighlightsTimer::None;
    return HighlightsNext::Results;
  }
  // Copied, because TakeCommentaryLine below changes the list that `c` refers to.
  const std::string line = c.front();
  if (line == "-MATCH-") {
    Card(g, folder);
  } else if (line == "-SEGMENT-" || line == "-OPENING-") {
    mode_ = line == "-SEGMENT-" ? Mode::Segment : Mode::Opening;
    ClearSmallHeader();
    view_.commentary.clear();
    view_.line1Visible = false;
  } else if (line == "-ENDMATCH-") {
    // The match's last line stays on screen until the reveal's first step; the buttons rest.
    timer_ = HighlightsTimer::Reveal;
    view_.buttonsEnabled = false;
    view_.bigInHeadingColour = true;
    revealStep_ = 0;
    revealInterval_ = 3000;
  } else if (line == "-ENDSEGMENT-") {
    ClearSmallHeader();
    view_.commentary.clear();
  } else {
    // The first spoken line of a match brings back the small header that Card hid.
    if (mode_ == Mode::Match && !view_.smallHeaderVisible) view_.smallHeaderVisible = view_.line1Visible = true;
    view_.buttonsEnabled = true;
    view_.commentary = line;
  }
  // After "-MATCH-" the card has taken the marker and this takes the base line.
  TakeCommentaryLine(g);
  // Ran out on anything but the last match's end: a pause, then the results.
  if (c.empty() && timer_ == HighlightsTimer::Line) timer_ = HighlightsTimer::Final;
  return HighlightsNext::Stay;
}

void HighlightsModel::Card(Game& g, const GameFolder& folder) {
  timer_ = HighlightsTimer::Card;
  mode_ = Mode::Match;
  view_.smallHeaderVisible = view_.line1Visible = false;
  view_.buttonsEnabled = false;

  // The line after "-MATCH-" holds the match's record base. It counts as known only if it reads
  // back unchanged, is non-negative, falls on a record boundary and lies inside the card.
  const std::string& baseText = At(g.commentary, 1);
  const long long b = IntVal(baseText);
  const bool known = baseText == Str(b) && b >= 0 && b % static_cast<long long>(card::kRecordSize) == 0 &&
                     b < static_cast<long long>(card::kEntries);
  // An unknown base reads an empty record past the card.
  base_ = known ? static_cast<std::size_t>(b) : card::kEntries;
  view_.matchnumber = known ? "MATCH " + Str(card::SlotOfBase(base_)) : "";
  view_.matchheader = known ? MatchTitleLine(g, base_) : "";
  std::string details;
  for (const std::string& side : MatchSides(g, base_)) details += (details.empty() ? "" : " vs ") + side;
  view_.matchdetails = details;

  view_.commentary.clear();
  // This takes the "-MATCH-" marker, so LineTick's own take then removes the base line.
  TakeCommentaryLine(g);

  view_.bigmatchheader = view_.matchheader;
  view_.BigParticipants = view_.matchdetails;
  view_.bigHeaderVisible = view_.bigParticipantsVisible = true;
  view_.bigInHeadingColour = false;

  // The winners' pictures: all of them or none.
  view_.pictures.fill(std::nullopt);
  const std::vector<std::string> winners = RevealWinners(g, base_);
  std::vector<std::filesystem::path> files;
  // Stops at the first winner without a picture file. The shorter list then fails the size check
  // and no pictures show.
  for (const std::string& w : winners) {
    const std::string file = FindProfilePic(g, folder, w);
    const auto path = file.empty() ? std::nullopt : folder.Resolve(At(g.maindata, md::ImagesFolder) + "People\\" + file);
    if (!path) break;
    files.push_back(*path);
  }
  const PictureRow row = PictureRowFor(winners.size());
  winnerPicsFound_ = !winners.empty() && files.size() == winners.size() && !row.slots.empty();
  if (winnerPicsFound_) {
    view_.pictureLeft = row.five ? kFiveLefts : kFourLefts;
    // Slots are 1-based. With three winners, the pictures land in places 2, 3 and 4 of the
    // five-across row.
    for (std::size_t k = 0; k < files.size(); ++k) view_.pictures[static_cast<std::size_t>(row.slots[k] - 1)] = files[k];
  }
}

void HighlightsModel::RevealStep(Game& g, Rng& rng, const GameFolder& folder) {
  const std::string& number = At(g.matches, base_ + card::Number);
  const long long n = IntVal(number);
  // Champion text is indexed by match number minus 1. Numbers outside 1..10 have none.
  const std::string champion = n >= 1 && n <= 10 ? g.run.ChampionText[static_cast<std::size_t>(n - 1)] : "";
  const bool dq = At(g.matches, base_ + card::WinType) == "DQ";
  switch (revealStep_) {
    case 0:
      revealStep_ = 1;
      revealInterval_ = 2000;
      view_.BigParticipants = RevealOpening(g, base_);
      ClearSmallHeader();
      view_.commentary.clear();
      view_.line1Visible = false;
      view_.buttonsEnabled = false;
      view_.bigParticipantsVisible = true;
      // With neither a disqualification nor a title, the next tick goes straight to the winner's
      // name.
      if (!dq && champion.empty()) revealStep_ = 2;
      break;
    case 1:
      view_.BigParticipants += "\r\n" + (dq ? std::string("By Disqualification") : champion);
      revealStep_ = 2;
      break;
    case 2:
      revealStep_ = 3;
      revealInterval_ = 3000;
      view_.BigParticipants += "\r\n\r\n" + At(g.matches, base_ + card::Winner) + "!";
      view_.picturesVisible = winnerPicsFound_;
      break;
    // Only reached from step 3: the reveal ends and the next match's commentary is written before
    // the timer goes back to Line, or to Final if nothing is left.
    default: {
      timer_ = HighlightsTimer::None;
      // Takes the match number n, which RevealStep read from the card before this step.
      WriteNextMatch(g, rng, folder.Data(), n);
      view_.bigParticipantsVisible = false;
      view_.picturesVisible = false;
      ClearSmallHeader();
      view_.smallHeaderVisible = true;
      view_.line1Visible = false;
      timer_ = g.commentary.empty() ? HighlightsTimer::Final : HighlightsTimer::Line;
      break;
    }
  }
}

}  // namespace tb
