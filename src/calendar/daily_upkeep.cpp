/*
 * Two daily steps for the promotions. badpublicity picks a random unhappy, well-known worker of
 * the player's promotion. Depending on the promotion's level, it files a front-office inbox
 * message, then lowers both the promoter rating and the promotion's momentum. capshowfigures
 * clamps the viewer and buy figures of every promotion record with initials, then advances the
 * days-since-level-change counter. The two steps share no state.
 */
#include "calendar/daily_upkeep.h"

#include <string>
#include <vector>

#include "data/news.h"
#include "data/game.h"
#include "data/ports.h"
#include "data/maindata.h"
#include "data/promotion.h"

namespace tb {

void badpublicity(Game& g, Rng& rng) {
  auto b = PlayerRecord(g);
  if (!b) return;
  const std::string& own = At(g.maindata, md::OwnPromotion);
  const std::string level = g.promotions[*b + prom::Level];
  const double m = Val(g.promotions[*b + prom::MinDraw]);
  std::vector<std::size_t> candidates;
  const Roster& r = g.roster;
  for (std::size_t i = 0; i < r.size(); ++i)
    if (At(r.promotion, i) == own && Val(At(r.morale, i)) < 40 && Val(At(r.pop, i)) >= m - 5) candidates.push_back(i);
  // Level 1 never gets bad publicity. No message is sent when no worker qualifies.
  if (level == "1" || candidates.empty()) return;
  // The draw is shifted down by one before it indexes the candidates.
  const std::string name = At(r.names, candidates[rng.Draw(static_cast<int>(candidates.size())) - 1]);
  // Years up to 2006 get older-media wording (shoot interviews, dirt sheets, radio), and later
  // years the online wording.
  const bool old = IntVal(g.date.year) <= 2006;
  std::string text;
  if (level == "2") {
    text = name + (old ? " has been spoken very negatively about our promotion recently in a shoot interview."
                       : " has been Tweeting very negatively about our promotion recently.") +
           " This is very damaging for our reputation as a small company trying to grow our fanbase.";
  } else if (level == "3" || level == "4") {
    text = name + (old ? " has spoken to the dirt sheets" : " has spoken to an online news site") +
           " and made some very negative comments about our promotion. " + name +
           " spoke particularly about the way you badly misuse certain wrestlers. This is very bad publicity for us" +
           (old ? "." : ", especially on the internet where most of our promotional work is done.");
  } else if (level == "5") {
    text = name + (old ? " was a guest on a well known wrestling radio show" : " was a guest on a well known podcast") +
           " and spoke very negatively about our company and how it is run. This shows the company in a very bad light.";
  } else if (level == "6") {
    text = name + " has been on a major national chat show and spoken openly about you not knowing how to run this "
                  "company. As a large national company, this is very damaging to our reputation.";
  } else {
    return;  // a level outside 1..6 has no wording; such a record does not occur in play
  }
  // The message is filed before both penalties. The rating falls by 6 and momentum by 12, each
  // naming the worker as the cause.
  FileInboxRecord(g, {.FromText = "Front Office", .DateSent = g.fulldate, .SubjectText = "Bad Publicity", .MsgPart1 = text});
  ChangePromoterRating(g, -6, "Bad publicity from " + name);
  ChangeMomentum(g, *b, -12, "Bad publicity from " + name);
}

void capshowfigures(Game& g) {
  // Replaces a figure with the ceiling's text only when its value is above the ceiling; equal or
  // lower values stay as written.
  auto cap = [](std::string& figure, double ceiling, const char* text) {
    if (Val(figure) > ceiling) figure = text;
  };
  // Steps through whole records only. A record with empty initials is skipped as unused.
  for (std::size_t b = 0; b + kPromotionStride <= g.promotions.size(); b += kPromotionStride) {
    List& p = g.promotions;
    if (p[b + prom::Initials].empty()) continue;
    const bool national = p[b + prom::TVDeal] == "National";
    // TV slots are capped at 2500 only under a National deal, while PPV slots are capped at
    // 1000000 under any deal. For example, a named national TV slot at 3000 becomes "2500".
    for (std::size_t k = 1; k <= prom::kWeeklySlots; ++k)
      if (national && p[b + prom::SlotType(k)] == "TV" && !p[b + prom::SlotName(k)].empty())
        cap(p[b + prom::SlotViewers(k)], 2500, "2500");
    for (std::size_t k = 1; k <= prom::kWeeklySlots; ++k)
      if (p[b + prom::SlotType(k)] == "PPV" && !p[b + prom::SlotName(k)].empty())
        cap(p[b + prom::SlotViewers(k)], 1000000, "1000000");
    // Buys are capped at 1000 only when the promotion has a PPV deal.
    if (p[b + prom::PPVDeal] == "Yes") cap(p[b + prom::PPVBuys], 1000, "1000");
  }
  // Advanced once per call, after every record, whether or not anything was capped.
  Set(g.maindata, md::DaysSinceLevelChange, Str(IntVal(At(g.maindata, md::DaysSinceLevelChange)) + 1));
}

}  // namespace tb
