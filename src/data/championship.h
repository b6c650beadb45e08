#pragma once
// The championship record (20 entries per title in Game::Championships) and the operations on
// one record that every floor uses: finding a title, closing a reign, vacating it; the title
// history's line layout and its one writer.
#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "data/text.h"

namespace tb {

struct Game;
class FigureParts;  // data/figure_history.h

namespace championships {
inline constexpr std::size_t kStride = 20;
enum Field : std::size_t {
  Promotion = 0,      // owning promotion's Initials
  Name = 1,           // the title's key
  ChampionTitle = 2,  // how the holder is called
  Value = 3,
  MinDraw = 4,
  Brand = 5,
  Holder = 6,         // display name or "Vacant"
  HolderMember1 = 7,
  HolderMember2 = 8,
  HolderMember3 = 9,
  ReignDays = 10,
  RecordHolder = 11,
  RecordDays = 12,
  Defences = 13,
  ReignStartDate = 14,
  ReignHistoryText = 15,
  Reserved16 = 16,
  Tags = 17,          // TitleTagsFor
  CardLevel = 18,     // "U", "M", "LM", "L"
  BeltPicture = 19,
};
}  // namespace championships

// One line of a title's history: Game::titlehistory, a pack's ".history" file and a save's
// pre-game history all hold these lines.
namespace titlehistory {
inline constexpr std::size_t kStride = 3;
enum Field : std::size_t {
  Title = 0,  // the championship's Name
  Date = 1,   // a full date as the calendar writes it
  Event = 2,  // "Title Vacated", "<title> Created", a new champion's name, ...
};
}  // namespace titlehistory
static_assert(titlehistory::Event + 1 == titlehistory::kStride);

// Number of whole title records (a damaged tail is not counted).
std::size_t TitleCount(const List& titles);
// The base entry of the title called `name` (and owned by `promotion` when that is given), or
// nullopt. With unique names only one record can match; the last match is returned.
std::optional<std::size_t> FindTitle(const List& titles, std::string_view name,
                                     std::optional<std::string_view> promotion = std::nullopt);

// True when the title at `base` is the player's promotion's (maindata.OwnPromotion): its moves
// are recorded in the figures' history.
bool IsPlayersTitle(const Game& g, std::size_t base);

// The title value's writers. SetTitleValue: Value of the title at `base` set to `value` as its
// caller computed it, within that caller's bounds; a player's title records the move with `cause`.
// AddToTitleValue: a sum applied in one write, its parts added to `start` (the value, or its whole
// number where the caller counts whole points) and kept within kTitleBounds; a player's title
// records one move with its parts, the bounds' cut among them.
void SetTitleValue(Game& g, std::size_t base, std::string value, std::string_view cause);
void AddToTitleValue(Game& g, std::size_t base, double start, const FigureParts& parts);
// A title of the player's made at `base` under a name the figures' history knows (a title
// reinstated, an interim title made again) goes on with its story: a move from its last recorded
// value to its value now because of `cause`. Nothing for another promotion's title, or when the
// record holds no move of the name.
void ResumeTitleMoves(Game& g, std::size_t base, std::string_view cause);
// The moves the record holds of a title called `name` are given a name of their own, "<name>
// (retired)" ("(retired 2)", ... when that is taken by a title or the record), for a title of that
// name that is another title (another promotion's, or one renamed to it), so that the two stories
// stay apart. Nothing when the record holds no move of the name.
void SetRetiredTitleApart(Game& g, std::string_view name);

// Ends the current reign of the title whose record starts at `base`: a reign longer than the
// record (strictly) becomes the record, held by the holder text as it reads now; then the reign's
// days and defences go back to "0". The holder and members are left for the caller to set. True
// when a record of more than "0" days was replaced (vacating tells the office of a new record).
bool CloseReign(List& titles, std::size_t base);

// Vacates the title called `title` of the promotion `promotion`: its reign is closed as above,
// the holder becomes "Vacant" and the members "". A record that replaced one of more than "0"
// days files one "New Record" message. The caller writes the history line. No match: no change.
void vacatetitle(Game& g, std::string_view title, std::string_view promotion);

// Appends a line to Game::titlehistory: every history line is written here. Without a date the
// line is dated today.
void AddTitleHistory(Game& g, std::string_view title, std::string_view date, std::string_view event);
void AddTitleHistory(Game& g, std::string_view title, std::string_view event);

// Vacates a title with its history: today's "Title Vacated" line, then vacatetitle, in that
// order (the line comes before any "New Record" message the vacating files).
void VacateTitleWithHistory(Game& g, std::string_view title, std::string_view promotion);

// A title's tags: "<TYP=" + type + ">" ("SING", "TAG" or "TRIO"), the gender ("Male" M, "Female" F, anything else A), the
// weight class ("Light" L, "Heavy" H, anything else A), "<HC>" for a hardcore title, "<TITLE>".
// Every title record is tagged here, whether a pack, an old save or the championship rules make it.
std::string TitleTagsFor(std::string_view type, std::string_view gender, std::string_view weight, bool hardcore);
// The genders a title can be for, each with its tag, in the order the lists show them.
struct TitleGender {
  std::string_view name, tag;
};
inline constexpr std::array<TitleGender, 3> kTitleGenders{{{"Male", "<GEN=M>"}, {"Female", "<GEN=F>"}, {"All", "<GEN=A>"}}};
// The gender a title is for, read from its tags: a name of kTitleGenders; "" when they carry no
// gender tag.
std::string TitleGenderOf(std::string_view tags);

// The column of a card level, from the bottom of the card: "L" 0, "LM" 1, "M" 2, "U" 3; -1 for
// any other text.
int CardColumn(std::string_view card);

}  // namespace tb
