#pragma once
// Short daily steps of the player's promotion and of the rivals: the week label, the reminder
// of an unscheduled A-Show, the rivals' card positions, bad publicity and the caps of show
// figures. Plus the two clamped changes that many steps make.
#include <cstddef>

namespace tb {

struct Game;
class Rng;

// maindata.PromoterRating changed by `delta`, kept within 1..100; the home screen's
// ratingpluspercent follows.
void ChangePromoterRating(Game& g, long long delta);
// promotions.Momentum of the record at `base` changed by `delta`, kept within 0..100.
void ChangeMomentum(Game& g, std::size_t base, long long delta);

// Mondays: "W/C " and the date as the label of the running week.
void newweeklabel(Game& g);
// While an A-Show that was granted is not scheduled: the day count, the owner's reminder on the
// 30th day and a point of momentum lost every day after.
void ashowreminder(Game& g);
// On the 6th: rival workers sorted into lower, mid and upper card by draw value.
void rivalcardpositions(Game& g);
// On the 9th: an unhappy, well-known worker speaks out against the player's promotion.
void badpublicity(Game& g, Rng& rng);
// Ceilings of viewer and buy bases, then one more day since the last level change.
void capshowfigures(Game& g);

}  // namespace tb
