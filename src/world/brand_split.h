#pragma once
// The split of the roster into two brands: the brands' names, the day counter, the instant split
// and its end, and the verdict of the people who run the promotion on every shake-up of the
// roster.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tb {

struct Game;
class Rng;
class Prompter;

// The brands' names (promotions.Brand1Name and Brand2Name of the player's promotion).
inline constexpr std::size_t kBrandNameMax = 15;
inline constexpr char kBrandNameTooLong[] = "Brand name must be 15 characters or less.";
inline constexpr char kBrandNameBlank[] = "Name of brand cannot be blank!";
inline constexpr char kBrandNamesEqual[] = "Brand 2 name cannot be the same as Brand 1 name.";

// How a brand's name is given: the brands screen asks both names in turn (only brand 2 is held
// against brand 1, whose old name may pass to brand 2), the information panel edits one beside
// the other's stored name. Each words the refusal of the other brand's name in its own way.
enum class BrandNaming { BothInTurn, OneEdited };

struct BrandNameCheck {
  std::string name;                   // the name as it is stored: one line, trimmed
  std::vector<std::string> refusals;  // in the order they are told; empty: it may be stored
  bool ok() const { return refusals.empty(); }
};
// A name typed for brand 1 or 2, refused when blank, longer than 15 characters, equal to the
// other brand's name `other` (compared as `how` says), or a word the tables use or a character
// the files cannot hold.
BrandNameCheck CheckBrandName(int brand, std::string_view typed, const std::string& other, BrandNaming how);
// Names brand 1 or 2 of the player's promotion: checked against the other brand's stored name,
// and stored when it passes. Nothing changes on a refusal, nor without a player's promotion
// record.
BrandNameCheck NameBrand(Game& g, int brand, std::string_view typed, BrandNaming how);

// Brand 1's or 2's logo becomes `file` (a picture of the Images folder); the other brand's stays,
// even when its file is missing today. Nothing changes for another brand or without a player's
// promotion record.
void SetBrandLogo(Game& g, int brand, const std::string& file);

// "Create Brands" / "Edit Brands": both names at once, brand 2's held against brand 1's new one
// (as the brands screen asks them in turn). The refusals, brand 1's first; nothing is stored
// unless both pass. Brands created where there were none start the day counter at "-" (no split
// yet). Nothing changes without a player's promotion record.
std::vector<std::string> NameBothBrands(Game& g, std::string_view name1, std::string_view name2);

// Every day: one more day since the brand split ("-" becomes "1").
void brandsplitdays(Game& g);

// Workers of the player's promotion who wrestle (roles not "0") and have not retired (not "R").
int ActiveWrestlerCount(const Game& g);
inline constexpr int kMinSplitWrestlers = 40;
inline constexpr char kSplitTooSmall[] =
    "You must have at least 40 active wrestlers under contract before you can create a Brand Split.";
inline constexpr char kDraftTooFew[] = "You must have at least 40 active wrestlers under contract to hold a Draft.";
// Why the roster cannot be divided between the brands, by the instant split or a draft: fewer
// than 40 active wrestlers (or no player's promotion record). nullopt when it can.
enum class SplitWay { Instant, Draft };
std::optional<std::string> SplitSizeRefusal(const Game& g, SplitWay way);

// The verdict on a shake-up after `days` days (maindata.DaysSinceBrandSplit read as a number).
// A band without a message changes nothing.
struct ShakeUpVerdict {
  std::string message;  // "" for none
  int momentumStep = 0;
  int ratingStep = 0;
};
enum class ShakeUp { Start, End };
ShakeUpVerdict VerdictOf(double days, ShakeUp kind);

// The sender of the verdict: the owner, else "Board Of Directors" for a promotion the player
// founded, else "Front Office".
std::string VerdictSender(const Game& g);

// Applies the verdict for the counter as it stands: momentum and rating stepped, the message
// filed, both kept in range (1..100 for the rating, 0..100 for momentum) and the home screen's
// momentum text rewritten. Nothing happens without a player's promotion record.
void StartSplitEffect(Game& g);
void EndSplitEffect(Game& g);

inline constexpr char kSplitDone[] = "Your roster has now been randomly divided between the two Brands.";
inline constexpr char kEndSplitQuestion[] =
    "Are you sure you want to end the Brand Split? Your Wrestlers, Shows and Championships will be set to All "
    "Brands.";
inline constexpr char kSplitStays[] = "The Brand Split will remain Active.";

// The instant split: refused (false, after the message, nothing changed) below 40 active
// wrestlers. The active wrestlers draw their brands from a pool of "Brand 1"/"Brand 2" pairs;
// every other worker of the player goes on "All". The split goes on, the verdict is given and the
// counter restarts at "0". The closing message is the caller's.
bool InstantSplit(Game& g, Rng& rng, Prompter& prompter);

// The end of the split, after the player's "Yes" (false, after the message, on any other
// answer): workers, weekly slots, named month defaults, the next Big Show and the player's
// titles back on "All", Brand 2's figures emptied, the split off, the verdict, the counter "0".
bool EndSplit(Game& g, Prompter& prompter);

}  // namespace tb
