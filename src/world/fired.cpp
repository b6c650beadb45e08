/*
 * Decides each day whether the player's career ends and, if so, queues the last news item of the
 * game. dismissalcheck reads the evaluation status, the player's promotion level, the balance and
 * the rating. When debt passes the level's limit or the rating is "1", it marks the status "x" and
 * calls GetFired. GetFired builds the item from the career facts stored in maindata and adds it to
 * the news list. The "x" mark makes later checks return at once, so dismissalcheck queues the item
 * no more than once, and IsFiredHeading recognises the item by its header.
 */
#include "world/fired.h"

#include <optional>
#include <string>

#include "data/news.h"
#include "data/game.h"
#include "data/maindata.h"
#include "data/promotion.h"
#include "world/rankings.h"

namespace tb {

std::optional<long long> DebtLimitOf(const std::string& level) {
  static constexpr long long kLimit[] = {-50000, -100000, -250000, -500000, -1000000, -2000000};
  // Only a single digit from 1 to 6 has a limit; "", "0", "10" or "A" give nullopt. The digit
  // indexes the table, so "3" gives kLimit[2] = -250000.
  if (level.size() != 1 || level[0] < '1' || level[0] > '6') return std::nullopt;
  return kLimit[level[0] - '1'];
}

// A rank of 0 or below gives empty text; otherwise the number is followed by its suffix, so 22
// gives "22nd".
std::string RankText(long long rank) { return rank < 1 ? "" : Str(rank) + OrdinalSuffix(rank); }

void GetFired(Game& g, std::string_view message) {
  const List& md = g.maindata;
  auto b = PlayerRecord(g);
  // Without a player record the level is empty, so the closing sentence then names no level
  // number.
  const std::string level = b ? g.promotions[*b + prom::Level] : "";
  const std::string& own = At(md, md::OwnPromotion);
  // A game begun without a starting rank has nothing to compare with, so no rank is told.
  std::string rank;
  // The rank is looked up by the promotion's current name, at the moment of dismissal.
  if (b && At(md, md::StartRank) != "-") rank = RankText(RankOf(g, g.promotions[*b + prom::Name]));

  NewsItem n{.Header = At(md, md::PromoterName) + " Fired", .ButtonCaption1 = "End Game"};
  n.TextLine[0] = std::string(message);
  // Both the start and end sentences hang on the start date alone; TextLine[1] and TextLine[6] are
  // never filled.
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
  // The closing line and the "End Game" button are always present, whatever facts were recorded.
  n.TextLine[7] = "Thank you for playing Turnbrawl!";
  AddToNewsList(g, n);
}

bool IsFiredHeading(const Game& g, std::string_view header) {
  return header == At(g.maindata, md::PromoterName) + " Fired";
}

void dismissalcheck(Game& g) {
  // "x" means the career has already ended, and returning here keeps a second dismissal item from
  // being queued.
  if (At(g.maindata, md::EvaluationStatus) == "x") return;
  auto b = PlayerRecord(g);
  const std::optional<long long> limit = b ? DebtLimitOf(g.promotions[*b + prom::Level]) : std::nullopt;
  // A level outside 1..6 has no debt limit: only the rating can end the career then.
  const bool broke = limit && g.balance < *limit;
  // With neither cause, nothing changes. The rating is compared as the text "1", not as a number.
  if (!broke && At(g.maindata, md::PromoterRating) != "1") return;
  // The status is set before GetFired is called, which GetFired expects of its caller.
  Set(g.maindata, md::EvaluationStatus, "x");
  GetFired(g, broke ? "Due to our dire financial state, an emergency meeting was called last night and it was "
                      "decided that your contract should be terminated with immediate effect."
                    : "Due to your abysmal performance, an emergency meeting was called last night and it was "
                      "decided that your contract should be terminated with immediate effect.");
}

}  // namespace tb
