#include "world/fired.h"

#include <string>

#include "calendar/news.h"
#include "data/game.h"
#include "data/maindata.h"

namespace tb {

void GetFired(Game& g, std::string_view message) {
  NewsItem n{.Header = At(g.maindata, md::PromoterName) + " Fired", .ButtonCaption1 = "End Game"};
  n.TextLine[0] = std::string(message);
  n.TextLine[7] = "Thank you for playing Turnbrawl!";
  AddToNewsList(g, n);
}

bool IsFiredHeading(const Game& g, std::string_view header) {
  return header == At(g.maindata, md::PromoterName) + " Fired";
}

}  // namespace tb
