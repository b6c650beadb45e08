#include "world/progression.h"

#include "data/game.h"
#include "data/maindata.h"
#include "data/news.h"
#include "data/promotion.h"

#include <string>

namespace tb {

void evaluationcountdown(Game& g) {
  if (g.date.day != "Saturday" || At(g.maindata, md::EvaluationStatus) != "Yes") return;
  Set(g.maindata, md::EvaluationWeeksLeft, Str(IntVal(At(g.maindata, md::EvaluationWeeksLeft)) - 1));
}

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

void AddTVShowHours(Game& g, std::string_view CodeToAdd) {
  const auto base = PlayerRecord(g);
  if (!base) return;
  std::string tags = At(g.promotions, *base + prom::Tags);
  for (const std::string_view slot : {"PS1", "PS2", "SS1", "SS2"}) {
    if (CodeToAdd.find("<" + std::string(slot)) == std::string_view::npos) continue;
    for (const char hours : {'1', '2', '3'}) tags = ReplaceAll(std::move(tags), "<" + std::string(slot) + "LEN=" + hours + ">", "");
  }
  tags += CodeToAdd;
  Set(g.promotions, *base + prom::Tags, tags);
}

}  // namespace tb
