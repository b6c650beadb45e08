#pragma once
// What one "Confirm Show" works out on its way from the booked card to the played show: the
// card's totals, the drawing power, the figures and money of the show. Set to its start values
// when a show is confirmed and left filled for the screens that follow; not saved.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "data/finish_context.h"
#include "data/text.h"

namespace tb {

struct Game;

// What the card adds up to; every value starts at 0 with each confirmed show.
struct CardTotals {
  int PromMinDraw = 0;            // the player's minimum draw, rounded
  int MainEventDrawBonus = 0;     // 0..17, of the last booked match
  int StarPower = 0;              // 0..100
  double TotalMatchAvgPop = 0;    // sum of the matches' average draw values
  double TotalStipDraw = 0;       // sum of the stipulations' draw before wear
  int TotalStipRatingBonus = 0;   // running sum of the rating bonuses, rounded at each step
  int TotalFeudHeat = 0;
  int TitleMatchCount = 0;
  double TotalTitleValue = 0;     // sum of the values at stake before this show's changes
};

// One row of the results grid: its text and how it is drawn. A fitted row is as many lines high
// as its text needs in the grid's column (FittedLineCount); the others keep the default height.
struct ResultsRow {
  enum class Role { Plain, Heading, Red };  // Heading: the scheme's heading colour; Red: 255
  std::string text;
  Role role = Role::Plain;
  bool bold = true;   // the grid's own font is bold
  int pointSize = 0;  // 0: the grid's own size
  bool fitted = false;
  bool italic = false;
  int heightTwips = 0;  // 0: the grid's own row height
};

// The production levels fans expect of each kind of show at the player's level. They keep their
// values when the level is outside the table; not saved.
struct ExpectedProduction {
  int ExpValA = 0, ExpValB = 0, ExpValBS = 0, ExpValH = 0;
};

// The production levels expected at the player's level ("1".."6"); any other level keeps the
// values already held.
void ExpectedProdVals(Game& g);

// The highlights play the show's commentary script (Game::commentary) from the front, taking
// each line as it is shown: the blank lines at the front (never shown) go at once, then the
// front line (nothing on an empty script).
void DropCommentaryBlanks(Game& g, std::string_view blank);
void TakeCommentaryLine(Game& g);

// The house shows' production level of promotion record `r`: the stored level, or while none has
// been chosen ("-") the level expected at its size (levels 1..6; "1" otherwise).
std::string HouseShowProductionOf(const Game& g, std::size_t r);

// What the results screen's one button does.
enum class ResultsMode {
  LineUp,   // "Back To Booking": the card booked so far
  Ok,       // "OK": the post-show flow
  Details,  // a battle royal details caption: the post-show flow through the eliminations view
};

struct ShowRun {
  bool confirmed = false;  // the card has been played; booking starts it afresh

  CardTotals totals;
  std::vector<std::string> titlechecks;  // "N" per booked match
  std::vector<std::string> intchecks;    // "Y" for match 1, "N" for the others
  std::array<std::string, 10> ChampionText{};
  bool TalkShowUsedThisShow = false;
  std::array<bool, 10> FeudUsedThisShow{};  // per feud slot of the game state
  std::string ShowBrandName, OtherBrandName;  // "N/A" without a brand of its own
  FinishContext finish;    // the last match's finish context
  SegmentContext segment;  // the last segment's context
  // The results screen's mode: its line-up while booking, then "OK" or the battle royals'
  // details caption once the show is played. The button's caption is derived from it.
  ResultsMode resultsMode = ResultsMode::LineUp;
  std::string detailsCaption;  // the caption in ResultsMode::Details
  std::string highlightsHeading;

  double drawingPower = 0;           // percent of the promotion's base figures
  std::string UncappedAttendance;    // before any cap at the venue's capacity
  std::string ShowTvFigure;          // TV or pay-per-view figure of this show; "" when none
  bool tvFigureComputed = false;     // this show computed a figure (records and charts use no other)
  long long weeklyPpvRaw = 0;        // a weekly pay-per-view show's raw figure: its buys
  int AttendancePercent = 0;
  int CapacityPercentOfDemand = 0;
  std::string introAttendance;       // the intro screen's attendance label
  std::string introtext;             // the intro screen's paragraph

  // Money of the show, whole dollars.
  // The show's verdict: the rating before the star-power penalty (shown on the results, capped
  // at 100 there) and the rating after it, which the standing and the fans judge.
  std::string OverallShowRating;
  double judgedRating = 0;

  // The results: the grid's rows (row 0 empty) and the show's block of the results history.
  std::string resultsHeading;
  std::vector<ResultsRow> results;
  List ResultsHistory;
  bool resultsShown = false;  // "OK" on the results adds the show's totals once

  long long ProductionCosts = 0, BigShowPromotionCost = 0, VenueHire = 0, TicketSales = 0,
            MerchandiseSales = 0, PpvGross = 0, NetProfitLoss = 0;
};

// The openers of the modes: the booking screen's "Card", Confirm Show once the winners are
// decided, and the battle royal run for a card that held battle royals.
void SetResultsLineUp(Game& g);
void SetResultsOk(Game& g);
void SetResultsDetailsCaption(Game& g, std::string caption);

// "Back To Booking", "OK" or the details caption.
std::string ResultsButtonCaption(const ShowRun& run);

}  // namespace tb
