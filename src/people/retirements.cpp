/*
 * Each call moves workers along their retire entries: every "D" (announced) becomes "R" with a
 * Road Agent message, then any "0" may be drawn to become "D" with an announcement. The order of
 * the two loops keeps a worker who announces today from retiring in the same call.
 */
#include "people/retirements.h"

#include <string>

#include "data/game.h"
#include "data/maindata.h"
#include "data/news.h"

namespace tb {

void retirements(Game& g, Rng& rng) {
  Roster& r = g.roster;
  // Those who announced last month go first, so an announcement lasts a whole month.
  for (std::size_t i = 0; i < r.size(); ++i) {
    if (At(r.retire, i) != "D") continue;
    Set(r.retire, i, "R");
    const std::string& name = r.names[i];
    FileInboxRecord(g, {.FromText = "Road Agent", .DateSent = g.fulldate, .SubjectText = name + " Retires",
                        .MsgPart1 = name + " has now retired as an in-ring performer."});
  }
  const std::string& own = At(g.maindata, md::OwnPromotion);
  for (std::size_t i = 0; i < r.size(); ++i) {
    if (At(r.retire, i) != "0" || rng.Draw(20) != 1) continue;
    Set(r.retire, i, "D");
    const std::string& name = r.names[i];
    // Any gender entry other than "Male" gets "she".
    const char* pronoun = At(r.gender, i) == "Male" ? " has announced he" : " has announced she";
    // Announcements from the player's own promotion come from "Road Agents", all others from
    // "Talent Scout".
    FileInboxRecord(g, {.FromText = At(r.promotion, i) == own ? "Road Agents" : "Talent Scout",
                        .DateSent = g.fulldate,
                        .SubjectText = name + " Announces Retirement",
                        .MsgPart1 = name + pronoun + " will retire as an in-ring performer at the end of the month."});
  }
}

}  // namespace tb
