#pragma once
// The highlights of a played show: its commentary played line by line at the player's speed,
// with an intro card before each match and a timed winner reveal after it. The reveal's last
// step asks for the next match's segment and finish, so the commentary grows while it plays.
// One timer runs at a time; the screen's timer only calls Tick.
#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "data/ports.h"

namespace tb {

struct Game;

// The timer that runs, if any.
enum class HighlightsTimer {
  None,
  Line,    // one commentary line per tick, at the speed level's interval
  Card,    // the match intro card, 4000 ms
  Reveal,  // the winner reveal, 3000, 2000, (2000,) 3000 ms
  Final,   // the pause after the last reveal, 3000 ms
};

// What the screen shows. Pictures are files under the game folder; one that cannot be loaded
// means none for the match.
struct HighlightsView {
  std::string heading;  // the show's name
  std::string matchnumber, matchheader, matchdetails, commentary;
  bool smallHeaderVisible = true;  // matchnumber, matchheader, matchdetails
  bool line1Visible = true;
  std::string bigmatchheader, BigParticipants;
  bool bigHeaderVisible = false, bigParticipantsVisible = false;
  bool bigInHeadingColour = false;  // the reveal: BasicHeadingCol; the card: BasicTextCol
  std::array<std::optional<std::filesystem::path>, 5> pictures;  // WrestlerPic1..5; nullopt: unused
  std::array<int, 5> pictureLeft{};                              // twips; top is kPictureTop
  bool picturesVisible = false;
  bool buttonsEnabled = true;  // "Skip To Results", "Slower", "Faster"
  std::string level = "5";     // the speed level, "0".."10"
};

inline constexpr int kPictureTop = 960, kPictureSize = 1995;

// The line interval of a speed level: "1" 4500 ms down to "9" 500 ms, "10" 100 ms, "0" 0
// (paused); nullopt for any other text.
std::optional<int> SpeedInterval(const std::string& level);

// The winners of the match at `base` whose pictures the reveal shows, by match type: the winner
// itself, or the members of the winning side; none when the winner is no side of a multi-side
// tag match.
std::vector<std::string> RevealWinners(const Game& g, std::size_t base);
// The reveal's opening line: "The winner of the match..." or "The winners of the match...".
std::string RevealOpening(const Game& g, std::size_t base);

enum class HighlightsNext { Stay, Results };

class HighlightsModel {
 public:
  // "See Highlights": clears the screen and starts the line timer at the commentary speed option.
  void Start(const Game& g);
  // The running timer's tick. Results: the playback is over and the results take over; the
  // titles and segments not reached are still owed (shows/after_show.h).
  HighlightsNext Tick(Game& g, Rng& rng, const GameFolder& folder);
  // "Faster" / "Slower": ignored while the buttons are disabled.
  void Faster();
  void Slower();
  // "Skip To Results": asks first; nothing while no line plays.
  HighlightsNext Skip(Prompter& prompter);

  const HighlightsView& View() const { return view_; }
  HighlightsTimer Timer() const { return timer_; }
  // The running timer's interval in ms; 0 when no timer runs or the line timer is paused.
  int Interval() const;

 private:
  HighlightsNext LineTick(Game& g, const GameFolder& folder);
  void Card(Game& g, const GameFolder& folder);
  void RevealStep(Game& g, Rng& rng, const GameFolder& folder);
  void ClearSmallHeader();
  void SetLevel(int level);

  enum class Mode { None, Opening, Segment, Match };
  HighlightsView view_;
  HighlightsTimer timer_ = HighlightsTimer::None;
  Mode mode_ = Mode::None;
  int lineInterval_ = 2500;
  int revealInterval_ = 3000;
  std::size_t base_ = 0;  // the current match's record base
  int revealStep_ = 0;
  bool winnerPicsFound_ = false;
};

}  // namespace tb
