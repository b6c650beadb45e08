#pragma once
// The start screen without its widgets: the intro (the disclaimer's fade, the blinking prompt,
// the rotating tips) as state machines driven by tick(), and the menu's texts, checks and
// actions. The views own the timers; each timer only calls the matching Tick.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/game.h"
#include "data/ports.h"
#include "session/new_game.h"
#include "session/screen_pictures.h"

namespace tb {

struct Rgb {
  int r = 0, g = 0, b = 0;
  bool operator==(const Rgb&) const = default;
};

// The opening: the disclaimer fades in, stays, fades out, then "CLICK ANYWHERE TO PLAY" blinks
// until the click that opens the menu; after that the side panel cycles through four tips.
class StartScreenIntro {
 public:
  static constexpr int kBlinkMs = 100;
  static constexpr int kTipMs = 4000;
  static constexpr Rgb kWhite{255, 255, 255}, kYellow{255, 255, 0}, kOrange{255, 128, 0};

  // introOn false: straight to the blinking prompt.
  explicit StartScreenIntro(bool introOn);

  // The fade timer: performs the current step. Returns the interval before the next tick in
  // ms, 0 once the fade has ended (the timer stops).
  int FadeTick();
  int FadeInterval() const { return fadeInterval_; }
  bool Fading() const { return step_ >= 1 && step_ <= 11; }
  bool MessageVisible() const { return messageVisible_; }
  Rgb MessageColour() const { return messageColour_; }
  bool CheckBoxVisible() const { return checkVisible_; }
  // The hourglass shows from the fade-out until the prompt appears: clicks do nothing then.
  bool Busy() const { return busy_; }

  bool PromptVisible() const { return promptVisible_; }
  Rgb PromptColour() const { return promptColour_; }
  void BlinkTick();

  // A click on the screen or on the prompt: opens the menu once (true), else nothing.
  bool Click();
  bool MenuOpen() const { return menuOpen_; }

  // The side panel: the welcome from the menu's opening, then a tip every kTipMs.
  void StartTips(std::string welcome);
  void TipTick();
  const std::string& SideText() const { return side_; }
  int TipNumber() const { return tip_; }

 private:
  int step_ = 0;  // the step the next fade tick performs; 0 = no fade
  int fadeInterval_ = 0;
  bool messageVisible_ = false, checkVisible_ = false, busy_ = false;
  Rgb messageColour_{};
  bool promptVisible_ = false, menuOpen_ = false;
  Rgb promptColour_ = kOrange;
  std::string side_;
  int tip_ = 0;
};

inline constexpr const char* kDisclaimerText =
    "Turnbrawl: Zenthar Edition is a work of fiction. Every promotion, wrestler, venue and event "
    "in the game and its data packs is imaginary; any likeness to real people or companies is "
    "coincidental.";
const std::vector<std::string>& StartScreenTips();

// "Don't show this again": Data\nointro.tb1 with ".".
bool WriteNoIntro(const GameFolder& folder);

// The menu's greeting: "Welcome back to Turnbrawl, <first word>!" or "Welcome to\nTurnbrawl!".
std::string StartGreeting(const GameFolder& folder);
// The name the new game box offers: Data\yourname.tb1's first line, else "Player 1".
std::string DefaultPlayerName(const GameFolder& folder);
// The new game box's pack line.
std::string PackLine(const GameFolder& folder, std::string_view scenario);
// The pack's author: scenario.txt line 3, else the pack maindata's entry 264; "" when neither.
std::string PackAuthor(const GameFolder& folder, std::string_view pack);

inline constexpr const char* kNoPackMessage = "No Data Pack has been selected!\n\nClick on 'Change' to choose one!";
inline constexpr const char* kBlankNameMessage = "Name cannot be blank!";
// The two refusals of both new-game buttons, in order; then the player's files are written.
bool BeginNewGame(const GameFolder& folder, std::string_view scenario, const std::string& name,
                  Prompter& prompter);

// The title menu's web links, in one table; opened by the view's desktop service, never a shell.
struct WebLink {
  const char* control;
  const char* toolTip;
  const char* address;
};
const std::vector<WebLink>& WebLinks();
const WebLink* FindWebLink(std::string_view control);

// The About box's lines.
std::string AboutText();
std::string OptionsBoxText(bool packInUse);

// The title picture: "titlebg.jpg" in the program's own Images\Screens folder, whatever pack is
// in use; nullopt when it is not there (or not usable), and the screen shows its built-in one.
std::optional<fs::path> StartPicturePath(const GameFolder& folder, const PictureUsable& usable = PictureFileExists);
// The screen's picture once the menu opens: the pack's background picture 1; nullopt for none.
std::optional<fs::path> MenuBackgroundPath(const List& maindata, const GameFolder& folder,
                                           const PictureUsable& usable = PictureFileExists);

// The loading screen's picture: one of the "loading_*" JPEG, GIF or BMP files in the images
// folder's Screens folder, each alike; nullopt when there is none.
std::optional<fs::path> ChooseLoadingPicture(const GameFolder& folder, const List& maindata, Rng& rng);

// The box beside the title menu. Which box is open decides what its buttons do; the heading
// is derived from it for display.
enum class StartBox { None, NewGame, Continue, LoadGame, Options, About, Exit, IndieName, IndieTitle };
std::string StartBoxHeading(StartBox box);

// The two question steps of founding a new independent promotion.
class NewIndieQuestions {
 public:
  // Entering step 1/2 from the new game box: `playerName` is the name field's text. Sets
  // maindata.VenuesFile and lists the countries of the small venues.
  NewIndieQuestions(Game& game, const GameFolder& folder, std::string playerName);

  int Step() const { return step_; }
  StartBox Box() const { return step_ == 1 ? StartBox::IndieName : StartBox::IndieTitle; }
  const std::vector<std::string>& Countries() const { return countries_; }

  // Step 1/2 fields.
  std::string name = "Turnbrawl Federation";
  std::size_t country = 0;  // index into Countries()
  // Step 2/2 fields, set afresh on each entry.
  std::string initials, titleName, championTitle, gender = "Male";

  // "Confirm" at step 1/2: refuses a blank name or one a pack promotion has; else step 2/2.
  bool ConfirmStep1(Prompter& prompter);
  // The initials box edited at step 2/2: the championship names built from the initials follow.
  void ChangeInitials(std::string typed);
  // "Back" at step 2/2.
  void Back() { step_ = 1; name = answers_.promotionName; cameBack_ = true; }
  // The name field's limit at step 1/2: the new game box's 30 characters on the first entry,
  // 50 once "Back" has left step 2/2.
  int NameLimit() const { return cameBack_ ? 50 : 30; }
  // The answers for the founding, after step 2/2.
  NewIndieAnswers Answers() const;

 private:
  Game& game_;
  GameFolder folder_;
  int step_ = 1;
  bool cameBack_ = false;
  std::vector<std::string> countries_;
  struct {
    std::string playerName, promotionName, region;
  } answers_;
};

// The initials of a promotion's name: its first character and every character after a blank,
// upper-cased, at most 10, keeping only what initials may hold (A to Z, 0 to 9 and blanks).
std::string IndieInitials(std::string_view name);

}  // namespace tb
