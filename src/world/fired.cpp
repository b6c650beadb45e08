#include "world/fired.h"

#include <string>

#include "calendar/calendar.h"
#include "calendar/news.h"
#include "data/game.h"
#include "data/maindata.h"
#include "data/promotion.h"

namespace tb {

std::string RankText(long long rank) {
  if (rank < 1) return "";
  const long long tens = rank % 100;
  const long long units = rank % 10;
  const char* suffix = "th";
  if (tens < 11 || tens > 13) {
    if (units == 1) suffix = "st";
    else if (units == 2) suffix = "nd";
    else if (units == 3) suffix = "rd";
  }
  return Str(rank) + suffix;
}

void GetFired(Game& g, std::string_view message, long long currentRank) {
  const List& md = g.maindata;
  auto b = PlayerRecord(g);
  const std::string level = b ? g.promotions[*b + prom::Level] : "";
  const std::string& own = At(md, md::OwnPromotion);
  const std::string rank = At(md, md::StartRank) == "-" ? "" : RankText(currentRank);

  NewsItem n{.Header = At(md, md::PromoterName) + " Fired", .ButtonCaption1 = "End Game"};
  n.TextLine[0] = std::string(message);
  if (At(md, md::GameStartDate) != "Unknown") {
    n.TextLine[2] = "You began this game on " + At(md, md::GameStartDate) + " controlling " + own + " as a Level " +
                    At(md, md::StartLevel) + " promotion, ranked " + At(md, md::StartRank) + ".";
    n.TextLine[3] = "Your contract was terminated on " + g.fulldate + " with " + own + " as a Level " + level +
                    " promotion, ranked " + rank + ".";
  }
  if (At(md, md::DaysInCharge) != "Unknown")
    n.TextLine[4] = "Your career lasted a total of " + At(md, md::DaysInCharge) + " days.";
  if (At(md, md::ShowsBooked) != "Unknown")
    n.TextLine[5] = "You booked " + Thousands(Val(At(md, md::ShowsBooked))) + " shows and " +
                    Thousands(Val(At(md, md::MatchesBooked))) + " matches.";
  n.TextLine[7] = "Thank you for playing Turnbrawl!";
  AddToNewsList(g, n);
}

bool IsFiredHeading(const Game& g, std::string_view header) {
  return header == At(g.maindata, md::PromoterName) + " Fired";
}

}  // namespace tb
