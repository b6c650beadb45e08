#include "calendar/daily_upkeep.h"

#include <string>
#include <unordered_map>
#include <vector>

#include "calendar/calendar.h"
#include "data/news.h"
#include "data/game.h"
#include "data/ports.h"
#include "data/maindata.h"
#include "data/promotion.h"

namespace tb {

void ChangePromoterRating(Game& g, long long delta) {
  const long long r = Clamp(IntVal(At(g.maindata, md::PromoterRating)) + delta, 1LL, 100LL);
  Set(g.maindata, md::PromoterRating, Str(r));
  g.ratingpluspercent = Str(r) + "%";
}

void ChangeMomentum(Game& g, std::size_t base, long long delta) {
  std::string& m = g.promotions[base + prom::Momentum];
  m = Str(Clamp(IntVal(m) + delta, 0LL, 100LL));
}

void newweeklabel(Game& g) { Set(g.maindata, md::ThisWeekLabel, "W/C " + g.fulldate); }

void ashowreminder(Game& g) {
  const long long days = IntVal(At(g.maindata, md::AShowOfferDays)) + 1;
  Set(g.maindata, md::AShowOfferDays, Str(days));
  if (days == 30) {
    CreateEmail(g, {.FromText = "Owner", .DateSent = g.fulldate, .SubjectText = "A-Show",
                    .MsgPart1 = "It's been about a month since we were given the opportunity of a weekly A-Show, and "
                                "you haven't yet added it to our schedule.",
                    .MsgPart2 = "I recommend that you get the show started as soon as possible."});
  }
  if (days > 30)
    if (auto b = PlayerRecord(g)) ChangeMomentum(g, *b, -1);
}

void rivalcardpositions(Game& g) {
  // One pass over the roster: each worker has one employer, so a lookup by initials gives the
  // same result as walking the roster once per promotion.
  const std::string& own = At(g.maindata, md::OwnPromotion);
  std::unordered_map<std::string, double> minDraw;
  for (std::size_t b = 0; b + kPromotionStride <= g.promotions.size(); b += kPromotionStride) {
    const std::string& key = g.promotions[b + prom::Initials];
    if (!key.empty() && key != own) minDraw.emplace(key, Val(g.promotions[b + prom::MinDraw]));
  }
  Roster& r = g.roster;
  for (std::size_t i = 0; i < r.size(); ++i) {
    auto it = minDraw.find(At(r.promotion, i));
    if (it == minDraw.end()) continue;
    if (At(r.ringstyle, i) == "Non-Worker" || At(r.retire, i) == "R" || At(r.roles, i) == "0") continue;
    const double m = it->second, p = Val(At(r.pop, i));
    Set(r.roles, i, p >= m ? "3" : (p >= m - 12 ? "2" : "1"));
  }
}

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
  if (level == "1" || candidates.empty()) return;
  const std::string name = At(r.names, candidates[rng.Draw(static_cast<int>(candidates.size())) - 1]);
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
  FileInboxRecord(g, {.FromText = "Front Office", .DateSent = g.fulldate, .SubjectText = "Bad Publicity", .MsgPart1 = text});
  ChangePromoterRating(g, -6);
  ChangeMomentum(g, *b, -12);
}

void capshowfigures(Game& g) {
  auto cap = [](std::string& figure, double ceiling, const char* text) {
    if (Val(figure) > ceiling) figure = text;
  };
  for (std::size_t b = 0; b + kPromotionStride <= g.promotions.size(); b += kPromotionStride) {
    List& p = g.promotions;
    if (p[b + prom::Initials].empty()) continue;
    const bool national = p[b + prom::TVDeal] == "National";
    for (std::size_t k = 1; k <= prom::kWeeklySlots; ++k)
      if (national && p[b + prom::SlotType(k)] == "TV" && !p[b + prom::SlotName(k)].empty())
        cap(p[b + prom::SlotViewers(k)], 2500, "2500");
    for (std::size_t k = 1; k <= prom::kWeeklySlots; ++k)
      if (p[b + prom::SlotType(k)] == "PPV" && !p[b + prom::SlotName(k)].empty())
        cap(p[b + prom::SlotViewers(k)], 1000000, "1000000");
    if (p[b + prom::PPVDeal] == "Yes") cap(p[b + prom::PPVBuys], 1000, "1000");
  }
  Set(g.maindata, md::DaysSinceLevelChange, Str(IntVal(At(g.maindata, md::DaysSinceLevelChange)) + 1));
}

}  // namespace tb
