#pragma once
// The promotion's Big Shows: the announced next Big Show (maindata.NextBigShowName ..
// NextBigShowLogo), announcing and cancelling it, and the monthly default events (written
// through data/promotion.h's WriteBigShowMonth).
#include <array>
#include <string>
#include <vector>

#include "data/promotion.h"

namespace tb {

struct Game;

// Every day: one more day of promotion of the next Big Show.
void bigshowdayspromoted(Game& g);

// True while a Big Show is announced (its name is neither "" nor "None").
bool BigShowAnnounced(const Game& g);

// The advertising levels offered at a promotion level, Basic, Regular, Extensive with their
// price ("Regular ($5,000)"); three empty texts for a level outside 1..6.
std::array<std::string, 3> AdvertisingLevels(const std::string& promotionLevel);

// The month (1..12) whose name a date text contains; 0 when none does.
int MonthOfDate(const std::string& date);

struct BigShowAnnouncement {
  std::string name;
  std::string brand = "All";  // "All", "Brand 1", "Brand 2"
  int advertising = 2;        // 1 basic, 2 regular, 3 extensive
  std::string date;           // a calendar day's FullDate
  std::string logo;           // "" for none
};

// True when `name` is the last Big Show's name, letter case aside: the announcement refuses it
// within 300 days, and the form never suggests it.
bool IsLastBigShowName(const Game& g, const std::string& name);

// The refusals of an announcement, in the order they are told: a blank name, the last Big Show's
// name again within 300 days, a date less than 14 days after the last Big Show (`dateIndex`: the
// date's place in the offered list, the first being two days ahead). Empty: it may go ahead.
std::vector<std::string> AnnounceRefusals(const Game& g, const std::string& name, int dateIndex);
// Writes the announced show: the next Big Show record, its calendar day, the month's default
// event; one unsaved change. No money moves until the show is run.
void AnnounceBigShow(Game& g, const BigShowAnnouncement& show);

// The schedule editor's "Confirm Details": month `month` (1..12) of the player's schedule set to
// `show` (an empty name clears the month; an empty logo is stored as "NA").
void ScheduleBigShowMonth(Game& g, int month, const BigShowMonth& show);

// Calling off the announced show.
struct Cancellation {
  long long daysToGo = 0;  // today to the show's date, at most 1001
  long long cost = 0;      // the share of the cancellation charge for the days already promoted
  long long penalty = 0;   // rating and momentum lost
  std::string question;    // what the player is asked
};
// "" when it may be cancelled; otherwise the refusal ("too late" on the show's day).
std::string CancelRefusal(const Game& g);
// The next Big Show's poster logo becomes `logo` (a picture of the Images folder), or none with
// "NA".
void SetNextBigShowLogo(Game& g, const std::string& logo);
Cancellation CancellationOf(const Game& g);
// Pays, loses rating and momentum, files the front office's message after more than ten days of
// promotion, and empties the record and its calendar day. No unsaved change is counted.
void CancelBigShow(Game& g);
// True when the announced show is dated on a day before the game date.
bool NextBigShowHasPassed(const Game& g);

// The announced show's record is emptied in three ways, one for each way its story ends, each
// with the values the game has always written there. Every reader takes all three as no show
// announced but one: the owner's and the office's "time for a Big Show" checks count only "None"
// as no show planned, so after a held show ("") they stay quiet until a show is next called off.
// The other differences read alike ("" and "0" days promoted, "" and "NA" for no logo). Only a
// show cancelled ahead has a calendar day to empty: the calendar starts tomorrow, so on the
// show's own day it is already past it.
//
// Cancelled from the planner, or found dated in the past at load: no cost here (CancelBigShow
// charges first). "None", "", "", "0", "", "NA", mentioned "Yes", its calendar day emptied.
void ClearCancelledBigShow(Game& g);
// Cancelled on its day for want of wrestlers: "None", then "" for the brand, advertising, days
// promoted, date and logo.
void ClearBigShowCancelledOnTheDay(Game& g);
// Held: "" for the name, brand, advertising, date and logo; "0" days promoted.
void ClearHeldBigShow(Game& g);

}  // namespace tb
