#pragma once
// The last steps of the match booking wizard: picking the participants one position at a time,
// naming the sides of tag matches, and choosing the winner and the win type. The booking screen's
// dispatch (shows/booking_model.h) calls these while the wizard is at their step.
#include <string>
#include <vector>

#include "data/ports.h"
#include "world/teams.h"

namespace tb {

struct Game;
struct BookingModel;
struct Roster;
struct ShowScreens;

// Appended to a candidate who holds the title at stake; never stored in the card.
inline constexpr const char* kChampionMark = " (CHAMPION)";
// The line between two sides in the line-up text.
inline constexpr const char* kVsLine = "- vs -";
// A side of three or more is offered as a winner under its first member's name plus this.
inline constexpr const char* kSideChoiceSuffix = "'s Team";

// The holders of the title `title` of promotion `promotion`, by the title's type: the holder of
// a singles title, the two members of a tag title, the three of a trios title; none when the
// title is not found or carries no type.
std::vector<std::string> TitleHolders(const Game& g, const std::string& promotion, const std::string& title);

// Fills List1 with the candidates for the next pick position: free wrestlers of the gender the
// match type wants there, in grid order, holders of the title at stake carrying the champion mark.
void OfferParticipants(const Game& g, BookingModel& b);
// A pick in "Choose Participants": writes the participant, extends the line-up, marks the
// wrestler booked, and offers the next candidates or, after the last pick, names the sides
// (asking the player for the names of sides of four or five) and offers the winners.
void ParticipantClicked(Game& g, ShowScreens& s, Prompter& prompter, const std::string& entry);
// A click in "Choose Winner(s)": sets the winner, then the win type "Auto" at once or, where the
// stipulation allows a disqualification, offers the win types.
void WinnerClicked(const Game& g, ShowScreens& s, Prompter& prompter, const std::string& entry);
// A click in "Choose Win Type".
void WinTypeClicked(ShowScreens& s, const std::string& entry);

}  // namespace tb
