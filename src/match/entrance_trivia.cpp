/*
 * Adds the timed-entry battle royal's entrance trivia to a run's commentary, only on the day the
 * table's gate allows. Entry 1 always gets a fact and a follow-up; later entries may get the
 * entry's fact, or otherwise a line keyed by ring name.
 */
#include "match/entrance_trivia.h"

#include "data/game.h"
#include "data/maindata.h"
#include "data/ports.h"
#include "data/text.h"

namespace tb {

std::string FirstEntryFollowUpA(const std::string& name) {
  return name + " will be looking to replicate that achievement here tonight";
}

std::string FirstEntryFollowUpB(const std::string& name) {
  return "Can " + name + " repeat that amazing moment here tonight?";
}

// All three tests must hold. The date tests use wildcard matching, so the table's patterns decide
// how much of each date has to agree.
bool EntranceTriviaDay(const Game& g, const EntranceTriviaTable& t) {
  return At(g.maindata, md::OwnPromotion) == t.promotion && Like(g.fulldate, t.todayPattern) &&
         Like(At(g.maindata, md::GameStartDate), t.startPattern);
}

void EntranceTrivia(BattleRoyals& royals, Rng& rng, int entryNumber, const std::string& wrestlername, int whichRoyal,
                    const EntranceTriviaTable& t) {
  // Returns before touching royals, so an out-of-range number can never index past the two battle
  // royals.
  if (whichRoyal != 1 && whichRoyal != 2) return;
  std::string first, second;
  if (entryNumber == 1) {
    const bool a = rng.Draw(2) == 1;
    first = a ? t.firstA : t.firstB;
    second = a ? FirstEntryFollowUpA(wrestlername) : FirstEntryFollowUpB(wrestlername);
  } else {
    for (const EntryTrivia& e : t.entries) {
      if (e.entry != entryNumber) continue;
      // A one-in-five draw. Only the first record for this entry number is tried, and when the
      // draw misses, the name lookup below still runs.
      if (rng.Draw(5) == 1) {
        first = e.fact;
        second = e.second;
      }
      break;
    }
    if (first.empty() && second.empty())
      for (const NameTrivia& n : t.names)
        if (n.name == wrestlername) {
          first = n.line;
          break;
        }
  }
  std::vector<std::string>& comm = royals.royals[static_cast<std::size_t>(whichRoyal - 1)].commentary;
  // The spacer "   " is not empty, so it is pushed as its own commentary line.
  if (!first.empty()) comm.push_back(first);
  if (!second.empty()) comm.push_back(second);
}

}  // namespace tb
