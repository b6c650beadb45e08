/*
 * Keeps the player's feuds in numbered slots of the maindata list, where a slot is free while its
 * type field is empty. Slots are filled from a data pack by LoadStartingFeuds or from the player's
 * picks by StartFeud, which scores the feud's life with FeudLife. feuddecay then ages each
 * occupied slot every day, wearing its life down and possibly turning it Cold. EndFeud finds a
 * slot by type and display name, reviews the feud only when its win counts are tracked (not "-"),
 * rewards the winners, checks the records and blanks the slot.
 */
#include "world/feud.h"

#include <algorithm>
#include <cmath>
#include <unordered_set>

#include "data/game.h"
#include "data/maindata.h"
#include "data/news.h"
#include "data/ports.h"
#include "data/promotion.h"
#include "data/roster.h"
#include "data/winloss.h"

namespace tb {

// A slot counts as occupied exactly when its type field holds text; the other functions here test
// or write that field to claim and free slots.
bool FeudSlotFree(const List& m, std::size_t k) { return At(m, md::FeudType(k)).empty(); }

std::string FeudSide1Name(const List& m, std::size_t k) {
  // Only the exact type "Tag Team" switches to the team name; "Singles", or any other type text,
  // names wrestler 1.
  return At(m, md::FeudType(k)) == "Tag Team" ? At(m, md::FeudTeam1Name(k)) : At(m, md::FeudWrestler1(k));
}

std::string FeudSide2Name(const List& m, std::size_t k) {
  return At(m, md::FeudType(k)) == "Tag Team" ? At(m, md::FeudTeam2Name(k)) : At(m, md::FeudWrestler2(k));
}

// This string is the key FindFeudSlot matches on, so two slots with the same type and the same
// sides resolve to the first.
std::string FeudDisplayName(const List& m, std::size_t k) { return FeudSide1Name(m, k) + " vs " + FeudSide2Name(m, k); }

void LoadStartingFeuds(List& m, const List& lines, const Roster& roster, const std::string& own) {
  // The set of ring names signed to `own`, so each roster check below is a single lookup instead
  // of a pass over the roster.
  std::unordered_set<std::string> ownWorkers;
  for (std::size_t i = 0; i < roster.size(); ++i)
    if (At(roster.promotion, i) == own) ownWorkers.insert(roster.names[i]);
  auto onRoster = [&](const std::string& n) { return ownWorkers.count(n) > 0; };

  // Integer division drops a partial last feud: with 12 lines per feud, 30 lines give 2 feuds and
  // the last 6 lines are unused.
  const std::size_t feuds = lines.size() / md::kFeudStride;  // a cut-off last feud is ignored
  for (std::size_t k = 1; k <= md::kFeudSlots && k <= feuds; ++k) {
    const std::size_t from = (k - 1) * md::kFeudStride, b = md::FeudBase(k);
    // The raw lines are copied into the slot before they are checked, so a rejected feud is first
    // written and then blanked.
    for (std::size_t f = 0; f < md::kFeudStride; ++f) Set(m, b + f, lines[from + f]);
    // The pack holds no match history, so both win counts start as "-", and EndFeud will skip the
    // review for a loaded feud.
    Set(m, md::FeudSide1Wins(k), "-");
    Set(m, md::FeudSide2Wins(k), "-");
    const std::string &w3 = m[md::FeudWrestler3(k)], &w4 = m[md::FeudWrestler4(k)];
    const std::string& type = m[md::FeudType(k)];
    // A feud of any other type could be listed but never found again to be ended.
    const bool ok = (type == "Singles" || type == "Tag Team") && onRoster(m[md::FeudWrestler1(k)]) && onRoster(m[md::FeudWrestler2(k)]) &&
                    (w3 == "-" || onRoster(w3)) && (w4 == "-" || onRoster(w4));
    // Blanking the slot's stride fields frees the slot again for StartFeud.
    if (!ok)
      for (std::size_t f = 0; f < md::kFeudStride; ++f) m[b + f] = "";
  }
}

std::size_t FindFeudSlot(const List& m, const std::string& type, const std::string& displayName) {
  // Other types are refused up front, so an empty type can never match a free slot.
  if (type != "Singles" && type != "Tag Team") return 0;
  for (std::size_t k = 1; k <= md::kFeudSlots; ++k)
    if (At(m, md::FeudType(k)) == type && FeudDisplayName(m, k) == displayName) return k;
  return 0;
}

bool FeudPicksComplete(const FeudChoice& c) {
  // Picks fill from index 0, so a tag team needs the first four set and a singles feud only the
  // first two; any later picks are ignored.
  const std::size_t need = c.tagTeam ? 4 : 2;
  for (std::size_t i = 0; i < need; ++i)
    if (c.picks[i].empty()) return false;
  return true;
}

namespace {

std::string RosterField(const Roster& r, const List& field, const std::string& name) {
  // A name that is not on the roster yields an empty string rather than failing, so callers just
  // see no team or no disposition.
  const auto i = r.Find(name);
  return i ? At(field, *i) : std::string();
}

long long DispositionStep(const std::string& side1, const std::string& side2) {
  // Side 1's disposition leads. A face side 1 earns the most, 20 against a heel, and any empty or
  // unknown value falls to 0.
  if (side1 == "Face") return side2 == "Heel" ? 20 : side2 == "Face" ? 10 : 0;
  if (side1 == "Heel" && side2 == "Heel") return 4;
  return 0;  // a heel chasing a face adds nothing
}

// A side's name: the pair's common tag team, else both names joined.
std::string TeamSideName(const Roster& r, const std::string& a, const std::string& b) {
  const std::string ta = RosterField(r, r.tagteam, a), tb = RosterField(r, r.tagteam, b);
  // A shared team counts only when it is neither empty nor "no", so two unteamed wrestlers, both
  // "no", get "A & B" rather than a team called "no".
  return ta == tb && ta != "no" && !ta.empty() ? ta : a + " & " + b;
}

}  // namespace

long long FeudLife(const Game& g, const FeudChoice& c) {
  // Singles feuds start 10 points ahead of tag team feuds.
  long long life = c.tagTeam ? 0 : 10;
  long long sum = 0;
  const std::size_t members = c.tagTeam ? 4 : 2;
  // Each roster entry that matches a pick adds its draw value, so an empty pick or a name off the
  // roster adds nothing while the divisor stays the full member count.
  for (std::size_t i = 0; i < g.roster.size(); ++i)
    for (std::size_t p = 0; p < members; ++p)
      if (!c.picks[p].empty() && g.roster.names[i] == c.picks[p]) sum += IntVal(At(g.roster.pop, i));
  // Nearest whole number, a half going to the even neighbour.
  const long long d = static_cast<long long>(std::nearbyint(static_cast<double>(sum) / static_cast<double>(members)));
  const auto own = PlayerRecord(g);
  // Without a player promotion record the minimum is 0, so any nonnegative average earns the top
  // 25.
  const long long minDraw = own ? IntVal(At(g.promotions, *own + prom::MinDraw)) : 0;
  // Example: singles picks with draws 60 and 45 give 52.5, which rounds to 52. Against a minimum
  // of 60 that falls in the within-10 band for 13, so a male Face vs Heel feud totals 10 + 13 + 20
  // + 15 = 58.
  life += d >= minDraw ? 25 : d >= minDraw - 10 ? 13 : d >= minDraw - 20 ? 8 : 4;
  const std::string side1 = RosterField(g.roster, g.roster.faceheel, c.picks[0]);
  // Side 2's disposition is read from its first member: picks[1] for singles, picks[2] for a tag
  // team.
  const std::string side2 = RosterField(g.roster, g.roster.faceheel, c.picks[c.tagTeam ? 2 : 1]);
  life += DispositionStep(side1, side2);
  // Any gender other than "Male" or "Female" adds nothing.
  life += c.gender == "Male" ? 15 : c.gender == "Female" ? 10 : 0;
  return life;
}

std::size_t StartFeud(Game& g, const FeudChoice& c) {
  if (!FeudPicksComplete(c)) return 0;
  List& m = g.maindata;
  std::size_t k = 1;
  while (k <= md::kFeudSlots && !FeudSlotFree(m, k)) ++k;
  if (k > md::kFeudSlots) return 0;
  Set(m, md::FeudType(k), c.tagTeam ? "Tag Team" : "Singles");
  Set(m, md::FeudDays(k), "0");
  Set(m, md::FeudStartDate(k), g.fulldate);
  Set(m, md::FeudHeat(k), "0");
  Set(m, md::FeudState(k), "Hot");
  Set(m, md::FeudWrestler1(k), c.picks[0]);
  Set(m, md::FeudWrestler2(k), c.picks[1]);
  // Singles feuds leave wrestlers 3 and 4 blank, and EndFeud's draw sums skip blank names.
  Set(m, md::FeudWrestler3(k), c.tagTeam ? c.picks[2] : "");
  Set(m, md::FeudWrestler4(k), c.tagTeam ? c.picks[3] : "");
  if (c.tagTeam) {
    // Team names are stored in the slot, and FeudSide1Name and FeudSide2Name read them from there
    // rather than from the roster.
    Set(m, md::FeudTeam1Name(k), TeamSideName(g.roster, c.picks[0], c.picks[1]));
    Set(m, md::FeudTeam2Name(k), TeamSideName(g.roster, c.picks[2], c.picks[3]));
  }
  Set(m, md::FeudLife(k), Str(FeudLife(g, c)));
  // Win counts of "0" rather than "-" mark the feud as tracked, so EndFeud will review it.
  Set(m, md::FeudSide1Wins(k), "0");
  Set(m, md::FeudSide2Wins(k), "0");
  // A last winner of "0" names neither side, so neither underdog verdict can fire before a match
  // sets it.
  Set(m, md::FeudLastWinner(k), "0");
  Set(m, md::FeudTags(k), "-");
  Set(m, md::FeudRatingSum(k), "0");
  return k;
}

FeudReviewResult FeudReview(const List& m, std::size_t k, long long d1, long long d2) {
  FeudReviewResult r;
  // Each verdict appends a line after CR LF and adds its points. Only the final total is clamped,
  // so the running sum may leave 0..100 on the way.
  auto line = [&r](const std::string& text, long long points) {
    r.text += "\r\n" + text;
    r.score += points;
  };
  const bool singles = At(m, md::FeudType(k)) == "Singles";
  const long long days = IntVal(At(m, md::FeudDays(k)));
  const std::string &s1 = At(m, md::FeudSide1Wins(k)), &s2 = At(m, md::FeudSide2Wins(k));
  const std::string& last = At(m, md::FeudLastWinner(k));
  const std::string& tags = At(m, md::FeudTags(k));
  const long long w1 = IntVal(s1), w2 = IntVal(s2), t = w1 + w2;
  const std::string who = singles ? "wrestler" : "team";
  const std::string side1 = FeudSide1Name(m, k), side2 = FeudSide2Name(m, k);

  // Exactly one duration band applies; for example, 35 days earns RESPECTABLE for 50.
  if (days < 20) line("FORGETTABLE - Your feud lasted less than 20 days.", 20);
  else if (days < 30) line("AVERAGE - Your feud lasted 20-29 days.", 40);
  else if (days < 50) line("RESPECTABLE - Your feud lasted 30+ days.", 50);
  else if (days < 75) line("THE BIG 5-0 - Your feud lasted 50+ days.", 60);
  else if (days < 100) line("EPIC - Your feud lasted 75+ days.", 70);
  else line("LEGENDARY - Your feud lasted 100+ days.", 80);
  // The last winner's side must have the strictly lower summed draw; equal draws earn no bonus.
  if ((last == "1" && d1 < d2) || (last == "2" && d2 < d1))
    line("UNDERDOG TRIUMPH - The " + who + " with the lower draw won the feud.", 5);
  // The lower-draw side lost the last match yet still leads the win count.
  if ((last == "2" && w1 > w2 && d1 < d2) || (last == "1" && w2 > w1 && d2 < d1))
    line("A GOOD SHOWING - The " + who + " with the lower draw lost the feud but won more of the matches.", 5);
  // Tags holds bracketed markers, and each Like pattern uses * wildcards to test whether one
  // marker appears anywhere in it.
  if (Like(tags, "*<100>*")) line("BOILING POINT - Your feud heat reached 100%.", 10);
  // A cold-match marker cancels this bonus, so a feud cannot earn both the finale bonus and the
  // overstay penalty.
  if (Like(tags, "*<100MAT>*") && !Like(tags, "*<COLDMAT>*"))
    line("SCORCHING FINALE - The final match of the feud happened with 100% feud heat.", 15);
  if (Like(tags, "*<COLDMAT>*")) line("OVERSTAYED WELCOME - You had a match after the feud heat had cooled.", -8);
  if (Like(tags, "*<COLD20>*")) line("MILKED DRY - You had a match when the feud was nearly dead.", -10);
  // The loser's count is compared as the text "0", so a zero count must be stored exactly as "0";
  // 4 wins to 0 is the smallest massacre.
  if ((w1 > 3 && s2 == "0") || (w2 > 3 && s1 == "0"))
    line("MASSACRE - The loser of the feud was dominated by the winner.", -7);
  // At least five matches are needed: 3 to 2 qualifies, 2 to 1 does not.
  if (t >= 5 && (w1 - w2 == 1 || w2 - w1 == 1))
    line("PHOTO FINISH - Only 1 win separated the winner and loser of the feud.", 5);
  if (t != 0) {
    // The t != 0 guard prevents a division by zero. For example, a rating sum of 450 over 5
    // matches averages 90, shown as 90%.
    const double average = Val(At(m, md::FeudRatingSum(k))) / static_cast<double>(t);
    const std::string shown = Str(static_cast<long long>(std::floor(average)));
    // The two rating verdicts need different match counts: more than two for the bonus, more than
    // one for the penalty.
    if (t > 2 && average > 85)
      line("BARN BURNER - The average match ratings for this feud were " + shown + "%.", 10);
    if (t > 1 && average < 60)
      line("BOWLING SHOE UGLY - The average match ratings for this feud were " + shown + "%.", -20);
  }
  // Worked total: 35 days (50), an underdog win (5), a 3 to 2 record (photo finish, 5) and a 90
  // average (10) give 70.
  if (t == 1) line("ONE AND DONE - There was only one match in the feud.", -7);
  if (Like(tags, "*<S1DOWN>*") && w1 > w2)
    line("ULTIMATE COMEBACK - " + side1 + " fought back from way behind to end up with the most wins.", 8);
  if (Like(tags, "*<S2DOWN>*") && w2 > w1)
    line("ULTIMATE COMEBACK - " + side2 + " fought back from way behind to end up with the most wins.", 8);
  if (w1 > 0 && w2 - w1 > 3)
    line("ONE SIDED - " + side2 + " had considerably more wins in this feud than " + side1 + ".", -7);
  if (w2 > 0 && w1 - w2 > 3)
    line("ONE SIDED - " + side1 + " had considerably more wins in this feud than " + side2 + ".", -7);
  // With no matches at all the score is forced to 0, overriding the duration points already added.
  if (s1 == "0" && s2 == "0") {
    line("FAILED TO DELIVER - There were no matches in the feud.", 0);
    r.score = 0;
  }
  // Clamping keeps penalties from going below 0; for example, a 15-day feud (20) split 1 to 1 with
  // a 55 average (-20) and no other verdict ends at 0.
  r.score = Clamp(r.score, 0LL, 100LL);
  r.text += "\r\n\r\nFeud Score: " + Str(r.score) + "%";
  return r;
}

namespace {

// The feud's winners reward: momentum for a good score, draw value for an underdog at a high one.
void RewardFeudWinners(Game& g, std::size_t k, const std::string& last, long long score, long long d1, long long d2) {
  const List& m = g.maindata;
  const bool singles = At(m, md::FeudType(k)) == "Singles";
  std::vector<std::string> winners;
  // A last winner of "1" picks side 1; otherwise side 2 wins, meaning wrestler 2 in singles or
  // wrestlers 3 and 4 in a tag team.
  if (last == "1") winners = singles ? std::vector<std::string>{At(m, md::FeudWrestler1(k))}
                                     : std::vector<std::string>{At(m, md::FeudWrestler1(k)), At(m, md::FeudWrestler2(k))};
  else winners = singles ? std::vector<std::string>{At(m, md::FeudWrestler2(k))}
                         : std::vector<std::string>{At(m, md::FeudWrestler3(k)), At(m, md::FeudWrestler4(k))};
  auto isWinner = [&winners](const std::string& name) {
    // Empty names never match, so a blank wrestler place cannot reward a nameless entry.
    return !name.empty() && std::find(winners.begin(), winners.end(), name) != winners.end();
  };
  // Momentum boost: 10 at a score of 80 or more, 5 from 70 to 79, none below that.
  const long long boost = score >= 80 ? 10 : score >= 70 ? 5 : 0;
  if (boost > 0)
    for (std::size_t i = 0; i < g.WLNames.size() && i < g.momentum.size(); ++i)
      if (isWinner(g.WLNames[i])) MoveWithin(g.momentum[i], boost, kNoFloor, 100);
  // The draw gain needs a score strictly above 80, so a score of exactly 80 gets the momentum
  // boost but no draw gain.
  if (score <= 80 || (last != "1" && last != "2")) return;
  // The gap is the loser's draw minus the winner's, so a favourite winning gives a negative gap
  // and no gain.
  const long long gap = last == "1" ? d2 - d1 : d1 - d2;
  // Tag team draws are sums over two members, so the thresholds double: a singles underdog 15
  // below gains 1, while a tag team needs a gap of 20.
  const long long gain = singles ? (gap >= 20 ? 2 : gap >= 10 ? 1 : 0) : (gap >= 40 ? 2 : gap >= 20 ? 1 : 0);
  if (gain == 0) return;
  for (std::size_t j = 0; j < g.roster.size(); ++j)
    if (isWinner(g.roster.names[j])) {
      // Draw values index tables up to 99: the gain stops there (a higher value stays as it is).
      const long long pop = IntVal(At(g.roster.pop, j));
      // For example, a draw of 98 plus a gain of 2 becomes 99, and a draw of 120 stays 120 because
      // max keeps the larger value.
      Set(g.roster.pop, j, Str(std::max(pop, std::min(pop + gain, 99LL))));
    }
}

}  // namespace

FeudEnding EndFeud(Game& g, const std::string& type, const std::string& displayName) {
  FeudEnding e;
  List& m = g.maindata;
  // An unmatched name, or a type other than the two valid ones, returns with ended false and
  // nothing written.
  const std::size_t k = FindFeudSlot(m, type, displayName);
  if (k == 0) return e;
  e.ended = true;
  const bool singles = At(m, md::FeudType(k)) == "Singles";
  const std::string w[4] = {At(m, md::FeudWrestler1(k)), At(m, md::FeudWrestler2(k)), At(m, md::FeudWrestler3(k)),
                            At(m, md::FeudWrestler4(k))};
  // Summed draws per side: in singles, wrestler 1 against wrestler 2; in a tag team, wrestlers 1
  // and 2 against 3 and 4. Every roster entry with a matching name adds its value.
  long long d1 = 0, d2 = 0;
  for (std::size_t j = 0; j < g.roster.size(); ++j) {
    const std::string& name = g.roster.names[j];
    const long long pop = IntVal(At(g.roster.pop, j));
    if (name == w[0]) d1 += pop;
    if (name == w[1]) (singles ? d2 : d1) += pop;
    if (!w[2].empty() && name == w[2]) d2 += pop;
    if (!w[3].empty() && name == w[3]) d2 += pop;
  }
  const std::string& wins1 = At(m, md::FeudSide1Wins(k));
  // "" counts as untracked too, as the details panel shows it.
  if (wins1 != "-" && !wins1.empty()) {
    e.reviewed = true;
    // The review, reward and record checks all read the slot, so they must run before the slot is
    // blanked below.
    e.review = FeudReview(m, k, d1, d2);
    RewardFeudWinners(g, k, At(m, md::FeudLastWinner(k)), e.review.score, d1, d2);
    // Only a strictly higher score replaces the stored best, so a tie keeps the earlier feud's
    // name.
    if (e.review.score > IntVal(At(m, md::BestFeudScore))) {
      Set(m, md::BestFeudScore, Str(e.review.score));
      Set(m, md::BestFeudName, displayName);
      FrontOfficeMessage(g, "New Record", "The " + displayName + " feud has set a new record for best Feud Score.");
    }
  }
  // Only a feud still Hot at its end has its hot run checked here, and the message is sent only
  // when NoteHotFeudRecord reports a new record.
  if (At(m, md::FeudState(k)) == "Hot" && NoteHotFeudRecord(m, k))
    FrontOfficeMessage(g, "New Record",
                       "The " + At(m, md::RecordHotFeudName) +
                           " feud has set a new record for the longest a feud has stayed hot without going cold.");
  // Blanking the stride empties the type and frees the slot; the tracking fields are then set back
  // to "-" and a zero rating sum.
  for (std::size_t f = 0; f < md::kFeudStride; ++f) Set(m, md::FeudBase(k) + f, "");
  Set(m, md::FeudSide1Wins(k), "-");
  Set(m, md::FeudSide2Wins(k), "-");
  Set(m, md::FeudLastWinner(k), "-");
  Set(m, md::FeudTags(k), "-");
  Set(m, md::FeudRatingSum(k), "0");
  // Marks the game as changed so this edit counts as unsaved.
  CountUnsavedChange(g);
  return e;
}

void feuddecay(Game& g, Rng& rng) {
  List& m = g.maindata;
  // Cooling draws happen only on these two days, while ageing and wear happen every day.
  const bool coolingDay = g.date.day == "Tuesday" || g.date.day == "Friday";
  for (std::size_t k = 1; k <= md::kFeudSlots; ++k) {
    // A slot the game-state list does not hold is left alone, never written.
    if (md::FeudTeam2Name(k) >= m.size() || m[md::FeudType(k)].empty()) continue;
    const long long days = IntVal(m[md::FeudDays(k)]) + 1;
    m[md::FeudDays(k)] = Str(days);
    // For its first 13 days a feud only ages; wear and cooling start once the day count reaches
    // 14.
    if (days < 14) continue;
    // Life loses 1 a day but never drops below 2; for example, 3 becomes 2 and then stays at 2.
    const long long life = std::max(IntVal(m[md::FeudLife(k)]) - 1, 2LL);
    m[md::FeudLife(k)] = Str(life);
    if (m[md::FeudState(k)] != "Cold") {
      // Life is capped to fit an int for Draw. A feud that is already Cold never draws again, so
      // nothing here turns it back to Hot.
      if (coolingDay && rng.Draw(static_cast<int>(std::min(life, 1000000LL))) == 1) {
        m[md::FeudState(k)] = "Cold";
        // Going cold ends the hot run, so the hot-feud record is checked at that moment.
        NoteHotFeudRecord(m, k);
      }
    }
    // Tested again after the draw: a feud that went Cold today loses heat today.
    if (m[md::FeudState(k)] == "Cold") m[md::FeudHeat(k)] = Str(Clamp(IntVal(m[md::FeudHeat(k)]) - 10, 1LL, 100LL));
  }
}

}  // namespace tb
