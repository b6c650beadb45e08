#pragma once
// The rules of a draft between the two brands: the field, the candidates with their marks and
// pick bonuses, the pick order, the automatic choice, the announcements and the completion.
// Nothing here writes a game table before the completion.
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "data/text.h"

namespace tb {

struct Game;
class Rng;

// Who makes a brand's picks.
enum class Picker { You, Auto };

// The owned and developmental promotions of the player's promotion, ordered by key.
std::vector<std::string> DraftPartnerPromotions(const Game& g);

// The field as "Who is eligible", the checked promotions, the exclusions and the number of
// picks chosen so far give it.
struct DraftFieldInputs {
  bool wholeRoster = false;           // "Whole Roster"; else "Wrestlers Only"
  std::vector<std::string> checked;   // keys of the checked promotions
  std::vector<std::string> excluded;  // the names excluded so far
  std::string picks;                  // the number of picks chosen so far ("" for none)
};
struct DraftField {
  std::vector<std::string> eligible;  // ordered by name
  std::vector<std::string> excluded;  // the exclusions still in the field, ordered by name
  std::vector<std::string> pickChoices;  // "5" up to half the field, at most "100"
  std::string picks;                     // the chosen number, "" when none is offered
};
DraftField FillDraftFieldLists(const Game& g, const DraftFieldInputs& in);

// The fewest eligible a draft may be held with.
inline constexpr std::size_t kSmallestDraftField = 10;
inline constexpr char kFieldTooSmall[] =
    "The Draft Field is now too small!\n\nThere must be at least 10 people eligible for the Draft.";
// Why a draft cannot be held over this field (kFieldTooSmall); nullopt when it can.
std::optional<std::string> DraftFieldRefusal(const DraftField& field);

// Inserts a name into a list ordered by name.
void InsertByName(std::vector<std::string>& names, const std::string& name);

// One row of the candidate grid. The flags are the facts; the gold name cell and the red text
// are drawn from them.
struct DraftCandidate {
  std::string name, promotion, position, draw, ability, hardcore, charisma, mic, gender;
  long long bonus = 0;       // the hidden pick bonus
  bool titleHolder = false;  // holds a title of the player's or the candidate's promotion
  bool unavailable = false;  // injured
  // The text of grid column 0..7 (name, promotion, position, draw, ability, HC, charisma, mic).
  const std::string& Column(int c) const;
  // Draw + ability / 2 + pick bonus.
  double PickScore() const;
};
inline constexpr int kDraftGridColumns = 8;

// The candidates of a field in its order: the roster's values, the marks and the pick bonus
// from retirement plus every title held (added once, here).
std::vector<DraftCandidate> BuildCandidates(const Game& g, const std::vector<std::string>& field);

// A title the candidate holds: the words that name it and its card level.
struct TitleHeld {
  std::string phrase;  // the champion title, after "One half of " / "One third of " for teams
  std::string level;
};
// The titles of the player's promotion and of the candidate's own, in table order; none unless
// the candidate is marked as a title holder.
std::vector<TitleHeld> TitlesHeldBy(const Game& g, const DraftCandidate& c);

// The order of the candidate grid: which column was sorted last and how.
struct DraftSort {
  int column = 0;
  std::vector<int> order = std::vector<int>(kDraftGridColumns, 1);  // 1 ascending, 2 descending
};
// A click on heading `column`: the same column again reverses, any other sorts ascending.
void SortCandidates(std::vector<DraftCandidate>& grid, DraftSort& sort, int column);

// The text of the candidate view: name, the best displayed title with "+n other(s)", and the
// availability line.
std::string CandidateText(const Game& g, const DraftCandidate& c, const std::vector<TitleHeld>& titles);

// The picks still to make: "1" for Brand 1, "2" for Brand 2, the first brand first in every round.
std::vector<int> PickOrder(int firstBrand, int picks);

// The coin toss for the first pick. The player calls it when exactly one brand's picks are his
// (TossIsCalled); then the call, if the coin comes up as called, gives his brand the first pick.
// Otherwise nobody calls and the coin alone names the brand (FirstPickByToss: 1 or 2).
struct CalledToss {
  bool heads = false;  // what the coin showed
  int firstBrand = 1;
};
bool TossIsCalled(Picker picker1, Picker picker2);
CalledToss FirstPickByCalledToss(bool calledHeads, Picker picker1, Rng& rng);
int FirstPickByToss(Rng& rng);

// What the automatic picks carry from one pick to the next.
struct AutoPickMemory {
  std::string gender = "All";  // "Male", "Female" or "All"
  std::string target1, target2;  // a partner held for each brand's next automatic pick
};

// The automatic choice of brand `brand` (1 or 2) in round `round`, with the holds it takes and
// releases. Returns the chosen row of the grid; the grid must not be empty.
std::size_t ChooseAutomaticPick(const Game& g, const std::vector<DraftCandidate>& grid, int round, int brand,
                                Picker picker1, Picker picker2, AutoPickMemory& memory, Rng& rng);

// "The <brand> Brand picks " ... for the player's picks; the automatic announcement lacks the brand.
std::string PickAnnouncement(const Game& g, const DraftCandidate& picked, const std::vector<TitleHeld>& titles);

// One round of the board: the ordinal and each brand's pick ("" until made).
struct DraftBoardRow {
  std::string ordinal;
  std::string pick1, pick2;
};
std::vector<DraftBoardRow> EmptyBoard(int picks);

// The completion: the board's picks get their brands (an outsider joins with morale "100" and a
// 0/0/80 win/loss row), the player's undrafted candidates draw brands in the lottery when it is
// held, the split goes on, the verdict is given and the counter restarts at "0".
void CompleteDraft(Game& g, const std::vector<DraftBoardRow>& board, const std::vector<DraftCandidate>& left,
                   bool lottery, Rng& rng);

inline constexpr char kDraftDoneWithLottery[] =
    "All Brand moves have now been completed, including the Supplemental Draft Lottery for everybody under contract "
    "to your promotion who wasn't picked in the Draft.";
inline constexpr char kDraftDone[] = "All Brand moves have now been completed.";

}  // namespace tb
