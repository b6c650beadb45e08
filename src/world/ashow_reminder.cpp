/*
 * Counts the days of an A-Show offer in maindata; on the thirtieth day the owner mails a reminder,
 * and every later day costs the player a point of momentum.
 */
#include "world/ashow_reminder.h"

#include "data/game.h"
#include "data/maindata.h"
#include "data/news.h"
#include "data/promotion.h"

namespace tb {

void ashowreminder(Game& g) {
  // Each call raises the stored count by one, so the mail goes out only on the call that reaches
  // exactly 30.
  const long long days = IntVal(At(g.maindata, md::AShowOfferDays)) + 1;
  Set(g.maindata, md::AShowOfferDays, Str(days));
  if (days == 30) {
    CreateEmail(g, {.FromText = "Owner", .DateSent = g.fulldate, .SubjectText = "A-Show",
                    .MsgPart1 = "It's been about a month since we were given the opportunity of a weekly A-Show, and "
                                "you haven't yet added it to our schedule.",
                    .MsgPart2 = "I recommend that you get the show started as soon as possible."});
  }
  if (days > 30)
    if (auto b = PlayerRecord(g)) ChangeMomentum(g, *b, -1, "No A-Show on the schedule yet");
}

}  // namespace tb
