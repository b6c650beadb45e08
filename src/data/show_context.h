#pragma once
// The description of the show being run: filled on "Go To Show" (and by the results screens for
// the day's second show), read by booking, simulation and presentation. One instance lives in
// Game::show; the card itself is Game::matches. Not saved: it means something only from
// "Go To Show" until the day's last show has been played. Beside it, the names of the four kinds
// of show.
#include <array>
#include <string>
#include <string_view>

namespace tb {

// The four kinds of show, as ShowContext::nextshowtype holds them.
inline constexpr const char* kPrimaryShow = "Primary Show";
inline constexpr const char* kSecondaryShow = "Secondary Show";
inline constexpr const char* kBigShow = "Big Show";
inline constexpr const char* kHouseShow = "House Show";

// The named parts of a show's two totals (ShowContext::TotalPromRatingChange and
// TotalMomentumChange), added beside them so that the figures' history can tell each.
struct ShowTotalParts {
  int standingRating = 0, standingMomentum = 0;  // the promotion's standing after the show's rating
  int production = 0;                            // rating: the production fell short of the show's kind
  int records = 0;                               // rating: +2 for each record beaten
  int smallVenue = 0;                            // rating: a sell-out in a venue far too small
  int emptySeatsRating = 0, emptySeatsMomentum = 0;
  int titleChangeRating = 0, titleChangeMomentum = 0;  // a new champion who draws too little
};

struct ShowContext {
  // Show identity.
  std::string nextshowtype;   // "Primary Show", "Secondary Show", "Big Show", "House Show"; "" = none
  std::string nextshowname;
  std::string imageforshow;   // logo file under maindata.ImagesFolder; "default2.jpg" = none of its own
  std::string brand;          // "All", "Brand 1", "Brand 2"
  std::string televised;      // "TV", "PPV", "House"
  std::string prodvalue;      // production level "1".."20"
  int posinpromslist = 0;     // offset of today's weekly slot in the promotion record; 0 = not weekly

  // Facts of the player's promotion, copied before today's show is chosen.
  int sizeoffed = 0;          // promotion level 1..6
  std::string rostersplit;    // "Yes" / "No"
  std::string nameofbrand1, nameofbrand2;

  // People on the show.
  std::string interviewer1, interviewer2;      // "" = none
  std::string talkshowsegment = "NA";           // "NA" = no talk-show segment
  std::string hostoftalkshow;
  std::string powerfigure1, pf1title, pf1faceheel;
  std::string powerfigure2, pf2title, pf2faceheel;

  // The card's extras (the card is Game::matches).
  std::string BattleRoyalNum1 = "500";  // card match number of battle royal 1; "500" = none
  std::string BattleRoyalNum2 = "500";
  std::string BattleRoyalGender1, BattleRoyalGender2;  // "Male" / "Female"; "" = none
  int numofmatches = 0;
  int thismatchnum = 0;
  std::array<std::string, 10> matchrating;  // match1rating .. match10rating; "" until run

  // The venue, set when the player confirms one.
  long long HighestCapacity = 0;  // of the venues the list offered, the parking lot not counted
  std::string venue;
  std::string arenaname, townname, location, capacity, hirecost;
  // The show intro's lines: where the show comes from ("venue, location") and its date.
  std::string livefrom, dateofshow;

  // The outcome, set by show confirmation and results.
  std::string attendence;
  std::string soldout;        // "Yes" / "No"
  std::string titlechange;    // "Yes" / "No"
  int TotalPromRatingChange = 0;
  int TotalMomentumChange = 0;
  ShowTotalParts TotalParts;  // reset with the two totals
  std::string BestMatchEmailText;
};

// The cause of a move made on the show being run, naming the show as the figures' history names
// it: "<show>: <what>".
inline std::string ShowCause(const ShowContext& s, std::string_view what) {
  return s.nextshowname.empty() ? std::string(what) : s.nextshowname + ": " + std::string(what);
}

}  // namespace tb
