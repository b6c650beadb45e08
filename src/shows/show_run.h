#pragma once
// What one "Confirm Show" works out on its way from the booked card to the played show: the
// card's totals, the drawing power, the figures and money of the show. Set to its start values
// when a show is confirmed and left filled for the screens that follow; not saved.
#include <array>
#include <string>
#include <vector>

#include "match/match_stats.h"

namespace tb {

struct ShowRun {
  bool confirmed = false;  // the card has been played; booking starts it afresh

  CardTotals totals;
  std::vector<std::string> titlechecks;  // "N" per booked match
  std::vector<std::string> intchecks;    // "Y" for match 1, "N" for the others
  std::array<std::string, 10> ChampionText{};
  bool TalkShowUsedThisShow = false;
  std::array<bool, 10> FeudUsedThisShow{};  // per feud slot of the game state
  std::string ShowBrandName, OtherBrandName;  // "N/A" without a brand of its own
  int matchNumber = 0;                        // the match whose finish is being written
  std::string resultsButtonCaption;           // "OK" once the show is played
  std::string highlightsHeading;

  double drawingPower = 0;           // percent of the promotion's base figures
  std::string UncappedAttendance;    // before any cap at the venue's capacity
  std::string ShowTvFigure;          // TV or pay-per-view figure of this show; "" when none
  bool tvFigureComputed = false;     // this show computed a figure (records and charts use no other)
  long long weeklyPpvRaw = 0;        // a weekly pay-per-view show's raw figure: its buys
  int AttendancePercent = 0;
  int CapacityPercentOfDemand = 0;
  std::string introAttendance;       // the intro screen's attendance label

  // Money of the show, whole dollars.
  long long ProductionCosts = 0, BigShowPromotionCost = 0, VenueHire = 0, TicketSales = 0,
            MerchandiseSales = 0, PpvGross = 0, NetProfitLoss = 0;
};

}  // namespace tb
