#pragma once
// What a played show does to the promotion after its matches: the morale of those left off the
// card, the show rating, the promotion's standing, the fans' verdict in the inbox, and the turns
// still planned when the day's last show is over.
#include <filesystem>
#include <string>

#include "data/ports.h"
#include "data/show_run.h"

namespace tb {

struct Game;

// At a Primary Show or Big Show every available worker of the show's roster loses morale for
// being left off the card, or a mid or lower-card worker gains for being on it; momentum moves
// the same.
void offcardmorale(Game& g, Rng& rng);

// The show rating: the average match rating x 0.8 with the production and stipulation bonuses
// (Game::run.OverallShowRating), less the star-power penalty of the largest promotions
// (Game::run.judgedRating). A production short of the expected level costs promoter rating.
void showrating(Game& g);

// The judged rating moves the show's momentum and promoter-rating totals and the quality of
// today's weekly slot; the four slot qualities stay within 5..100.
void promotionstanding(Game& g);

// The fans' verdict of a judged rating and the complaint about missing stars ("" when none).
std::string FanVerdict(double rating);
std::string StarComplaint(const Game& g);
// Builds the results and files "<show> Feedback" with the verdict and the match of the night.
void fanfeedback(Game& g);

// Before the results open, however the show was presented: the title check of every match not
// checked yet (never for a "DQ") and, on a Primary Show, the segment before every match not
// reached. No finish is written for the matches not played back.
void SettleShowForResults(Game& g, Rng& rng, const std::filesystem::path& data);
// The results step of a played show, from the window or any other player: the show settled as
// above, then its block appended to the game's results history. False when the history could
// not be written; the show goes on without it.
bool SettleAndRecordResults(Game& g, Rng& rng, const GameFolder& folder);

// "OK" on the results, once per show however often it is clicked: the show's promoter-rating and
// momentum totals reach the promotion (within 1..100 and 0..100), a "<show> Details" news item
// reports both, and the first show of the game is dated.
void AddShowTotals(Game& g);

// Carries out every planned turn of the show's roster, in the order the table is walked; each
// moves the promotion's momentum and today's slot quality by the fans' interest and files the
// reaction. Turns of the other brand stay planned.
void AnyOtherTurns(Game& g);

// The sentence reporting a summed change of a value kept within lower..100: "has not changed"
// or "increased/decreased by n%", with " and is now 100%" (or the lower bound) when the sum
// passed a bound. `what` is "Promotion Momentum" or "Promoter Rating".
std::string ChangeSentence(const std::string& what, long long before, long long change, long long lower);

}  // namespace tb
