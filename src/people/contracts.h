#pragma once
// The player's contracts through the year: the weekly wages, the warnings before contracts run
// out (with the rival promotions' renewals of their own), the expiry on the 1st of a month, and
// a worker's departure from the promotion, by release or by expiry.
#include <cstddef>
#include <string>
#include <string_view>

namespace tb {

struct Game;
struct GameDate;
class Prompter;
class Rng;

// Whole weeks from `today` to the 1st of the expiry month ("June 2025"), at least 1. An expiry
// that is not in the future, "Free Agent", or text that is not a month name and a four-digit
// year counts as 1 week.
long long WeeksLeft(const GameDate& today, std::string_view expires);

// Fridays: the player's promotion pays everybody it employs, or as much as the balance allows.
void paywages(Game& g);
// Days 7 and 14: the warning about own contracts that end with the month, the rivals' renewals
// of theirs, and the talent scout's rumours about rival workers who were not renewed.
void contractwarning(Game& g, Rng& rng);
// Day 1: every contract naming the new month runs out, all over the world (owners excepted).
void contractexpire(Game& g);

// How a worker of the player's promotion leaves: the two differ in who loses him as a manager
// and in what a title and his draw cost.
enum class Departure { Release, Expiry };

// The departure clean-up: the worker becomes a free agent and leaves every place the
// promotion used him in (offers, managers, win/loss row, titles, posts, feuds), and the loss is
// charged. Returns false, changing nothing, when no worker has that name.
bool releasewrestler(Game& g, const std::string& worker, Departure how);

// Half the wages still owed: the weekly wage times WeeksLeft, halved and rounded down.
long long ReleaseCost(const Game& g, std::size_t worker);

// "Give Release": asks, lets the owner complain about an expensive release, pays the worker
// unless he is very unhappy, tells the player and cleans up. False when refused or not ours.
bool GiveRelease(Game& g, Prompter& prompter, const std::string& worker);
// A release request granted: no cost and no question, only the notice and the clean-up.
bool GrantRelease(Game& g, Prompter& prompter, const std::string& worker);

}  // namespace tb
