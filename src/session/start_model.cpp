/*
 * Implements the start screen's model: an intro that changes state only when the view's fade,
 * blink and tip timers call its ticks, and the menu's texts, checks and actions. The menu reads
 * and writes one-line files in Data (yourname.tb1, lastdatapack.tb1, nointro.tb1) and picks
 * pictures for the title, menu and loading screens. NewIndieQuestions runs the two founding steps
 * in order. Its constructor lists countries from the venues file, ConfirmStep1 checks the name and
 * fills in step 2's suggestions, and ChangeInitials and Answers then work on those fields.
 */
#include "session/start_model.h"

#include <algorithm>
#include <cctype>

#include "data/datapack.h"
#include "data/listfile.h"
#include "data/maindata.h"
#include "data/promotion.h"
#include "data/text.h"
#include "data/typed_name.h"
#include "data/venues_file.h"
#include "session/new_game.h"

namespace tb {

namespace {

// The main championship of a new indie is suggested from its initials.
constexpr std::string_view kTitleNameSuffix = " World Heavyweight Championship";
// Both suffixes begin with a blank, which BuiltTitleName drops when there are no initials.
constexpr std::string_view kChampionTitleSuffix = " World Heavyweight Champion";

// Fade steps 1..10: the disclaimer's grey level, and the interval that follows (0 = unchanged).
struct FadeStep {
  int grey;
  int intervalAfter;
};
// Traced: the constructor waits 1000 ms before step 1, steps 1 to 4 run 100 ms apart, step 5 holds
// full white for 6000 ms, steps 6 to 9 run 100 ms apart again, and step 10 reaches black and waits
// 2000 ms before the closing tick.
constexpr FadeStep kFade[10] = {{64, 100}, {128, 0}, {192, 0}, {224, 0}, {255, 6000},
                                {224, 100}, {192, 0}, {128, 0}, {64, 0}, {0, 2000}};

// ReadLine counts lines from 1, so this is the file's first line.
std::string FirstLine(const fs::path& file) { return ReadLine(file, 1); }

bool WriteOneLine(const fs::path& file, const std::string& line) {
  // The folder is created first so the write does not fail for a missing Data folder; any error
  // from creating it is ignored and only the write's result is returned.
  std::error_code ec;
  fs::create_directories(file.parent_path(), ec);
  return WriteListFile(file, List{line});
}

// The name up to its first blank that is not its first character.
std::string FirstName(const std::string& name) {
  // The search starts at position 1, so a leading blank is not a split: "Sam Lee" gives "Sam", "
  // Bo Lee" gives " Bo", and a name with no later blank comes back whole.
  const auto blank = name.find(' ', 1);
  return blank == std::string::npos ? name : name.substr(0, blank);
}

}  // namespace

// With the intro on, the message is visible but still black until the first fade tick 1000 ms
// later. With it off, step_ stays 0, so Fading() is false and FadeTick changes nothing.
StartScreenIntro::StartScreenIntro(bool introOn) {
  if (introOn) {
    step_ = 1;
    fadeInterval_ = 1000;
    messageVisible_ = true;
  } else {
    promptVisible_ = true;
  }
}

// A tick at steps 1 to 10 applies that step's table row. The tick after step 10 (step 11) ends the
// fade and returns 0. At step 0 nothing changes and the last interval is returned. The check box
// shows from step 3 to step 6, and Busy() holds from step 6 until the end.
int StartScreenIntro::FadeTick() {
  if (step_ >= 1 && step_ <= 10) {
    const FadeStep& s = kFade[step_ - 1];
    messageColour_ = Rgb{s.grey, s.grey, s.grey};
    if (step_ == 3) checkVisible_ = true;
    if (step_ == 6) {
      checkVisible_ = false;
      busy_ = true;
    }
    // A zero in the table keeps the previous interval, so steps 2 to 4 run at step 1's 100 ms.
    if (s.intervalAfter) fadeInterval_ = s.intervalAfter;
    ++step_;
  } else if (step_ == 11) {
    step_ = 0;
    fadeInterval_ = 0;
    messageVisible_ = false;
    promptVisible_ = true;
    busy_ = false;
  }
  return fadeInterval_;
}

// The colour cycles white, yellow, orange; it starts orange, so the first tick shows white, and
// any other colour also goes to white.
void StartScreenIntro::BlinkTick() {
  if (!promptVisible_) return;
  if (promptColour_ == kWhite) promptColour_ = kYellow;
  else if (promptColour_ == kYellow) promptColour_ = kOrange;
  else promptColour_ = kWhite;
}

bool StartScreenIntro::Click() {
  // Refused during the fade-out and after the menu has opened, so true is returned at most once.
  if (!promptVisible_ || busy_ || menuOpen_) return false;
  promptVisible_ = false;
  menuOpen_ = true;
  return true;
}

void StartScreenIntro::StartTips(std::string welcome) {
  side_ = std::move(welcome);
  // tip_ 1 means the welcome stays until the first TipTick replaces it with tip 1.
  tip_ = 1;
}

void StartScreenIntro::TipTick() {
  // Before StartTips, tip_ is 0 and ticks do nothing; after tip 4 the next tick wraps to tip 1.
  if (tip_ < 1 || tip_ > 4) return;
  side_ = StartScreenTips()[static_cast<std::size_t>(tip_ - 1)];
  tip_ = tip_ == 4 ? 1 : tip_ + 1;
}

const std::vector<std::string>& StartScreenTips() {
  // A function-local static, built on the first call, so the returned reference stays valid for
  // the program's life.
  static const std::vector<std::string> tips = {
      "Access the official site and all the Turnbrawl socials by clicking the link and icons at the top of this "
      "screen.",
      "Click the community forum's logo to join the Turnbrawl community and download more Data Packs for free.",
      "Click the shop's logo to browse the official Turnbrawl merchandise.",
      "To see ways you can support Turnbrawl and its creator, click Support TB.",
  };
  return tips;
}

bool WriteNoIntro(const GameFolder& folder) { return WriteOneLine(folder.Data() / "nointro.tb1", "."); }

std::string StartGreeting(const GameFolder& folder) {
  const fs::path file = folder.Data() / "yourname.tb1";
  if (!IsFile(file)) return "Welcome to\nTurnbrawl!";
  return "Welcome back to Turnbrawl, " + FirstName(FirstLine(file)) + "!";
}

std::string DefaultPlayerName(const GameFolder& folder) {
  const fs::path file = folder.Data() / "yourname.tb1";
  return IsFile(file) ? FirstLine(file) : "Player 1";
}

// A pack name that IsPlainName refuses is never joined to the Data Packs path and gives "".
std::string PackAuthor(const GameFolder& folder, std::string_view pack) {
  if (!GameFolder::IsPlainName(pack)) return "";
  const fs::path dir = folder.DataPacks() / std::string(pack);
  std::string author = ReadLine(dir / "scenario.txt", 3);
  // The +1 turns the maindata entry index into ReadLine's 1-based line number.
  if (author.empty()) author = ReadLine(dir / "maindata.tb1", md::DataPackAuthor + 1);
  return author;
}

std::string PackLine(const GameFolder& folder, std::string_view scenario) {
  if (scenario.empty()) return "No Data Pack Selected\nClick the Change button to load one.";
  const std::string author = PackAuthor(folder, scenario);
  // For example, pack "Zenthar" with no author found gives "'Zenthar' by unknown author".
  return "'" + std::string(scenario) + "' by " + (author.empty() ? "unknown author" : author);
}

bool BeginNewGame(const GameFolder& folder, std::string_view scenario, const std::string& name,
                  Prompter& prompter) {
  if (scenario.empty()) {
    prompter.Message(kNoPackMessage, BoxIcon::Warning);
    return false;
  }
  // allowEmpty lets a blank name come back as empty text, so the player gets the blank-name
  // message rather than the general refusal.
  const TypedName typed = CheckTypedName(name, {.what = "name", .allowEmpty = true});
  if (typed.text.empty()) {
    prompter.Message(kBlankNameMessage, BoxIcon::Information);
    return false;
  }
  if (!typed.ok()) {
    prompter.Message(typed.refusal, BoxIcon::Information);
    return false;
  }
  // Both files are written only once all three checks pass; the write results are not checked, so
  // true is returned either way.
  WriteOneLine(folder.Data() / "yourname.tb1", typed.text);
  WriteOneLine(folder.Data() / "lastdatapack.tb1", std::string(scenario));
  return true;
}

const std::vector<WebLink>& WebLinks() {
  // Our own project's pages; placeholders until the project's sites are up.
  static const std::vector<WebLink> links = {
      {"SocialLink1", "Click to go to the official home of Turnbrawl", "https://turnbrawl.example.org/"},
      {"SocialLink2", "Click to go to the official Turnbrawl Facebook", "https://turnbrawl.example.org/social/facebook"},
      {"SocialLink3", "Click to go to the official Turnbrawl Twitter", "https://turnbrawl.example.org/social/twitter"},
      {"SocialLink4", "Click to go to the official Turnbrawl Reddit", "https://turnbrawl.example.org/social/reddit"},
      {"SocialLink5", "Click to go to the official Turnbrawl YouTube channel",
       "https://turnbrawl.example.org/social/youtube"},
      {"TBArenaPic", "Click to go to the official message forums of Turnbrawl", "https://turnbrawl.example.org/forum/"},
      {"TBShopPic", "Click to go to the official Turnbrawl merchandise shop", "https://turnbrawl.example.org/shop/"},
      {"DonateButton", "See how you can support Turnbrawl and its creator", "https://turnbrawl.example.org/support/"},
  };
  return links;
}

// Linear search by control name. The pointer refers into the static table, so it stays valid;
// nullptr is returned for a control not in the table.
const WebLink* FindWebLink(std::string_view control) {
  for (const WebLink& l : WebLinks())
    if (control == l.control) return &l;
  return nullptr;
}

std::string AboutText() {
  return "Version 1.53\nReleased: 24th August 2024\n\n"
         "Designed, written and built by the Turnbrawl: Zenthar Edition team.\n\n"
         "Special Thanks To:\n\n"
         "Everyone who tested the Zenthar Circuit\n"
         "The data pack makers and the forum moderators\n"
         "Our translators\nOur families\nAnd you, for playing";
}

std::string OptionsBoxText(bool packInUse) {
  if (packInUse)
    return "Any options you change here will be saved to the current Data Pack. Every new game started with this "
           "Data Pack will have these options by default.\n\nChanges to the options during a saved game will only "
           "affect that saved game.";
  return "There is no Data Pack currently loaded.\n\nOptions will become available once you load a Data Pack.";
}

std::optional<fs::path> StartPicturePath(const GameFolder& folder, const PictureUsable& usable) {
  // The path never depends on the pack; only the `usable` check decides between it and nullopt.
  fs::path path = folder.Root() / "Images" / "Screens" / "titlebg.jpg";
  if (!usable(path)) return std::nullopt;
  return path;
}

std::optional<fs::path> MenuBackgroundPath(const List& maindata, const GameFolder& folder,
                                           const PictureUsable& usable) {
  return ScreenPicturePath(maindata, folder, At(maindata, md::BackgroundImage1), usable);
}

std::optional<fs::path> ChooseLoadingPicture(const GameFolder& folder, const List& maindata, Rng& rng) {
  // nullopt when the maindata images folder does not resolve, when it has no Screens folder, or
  // when nothing matches.
  const auto images = folder.Resolve(At(maindata, md::ImagesFolder));
  if (!images) return std::nullopt;
  const fs::path screens = *images / "Screens";
  if (!IsFolder(screens)) return std::nullopt;
  std::vector<fs::path> found;
  std::error_code ec;
  for (const auto& e : fs::directory_iterator(screens, ec)) {
    if (!e.is_regular_file(ec)) continue;
    // File names are lower-cased before matching, so "Loading_1.JPG" counts.
    const std::string n = ToLower(e.path().filename().string());
    if (Like(n, "loading_*.jpg") || Like(n, "loading_*.gif") || Like(n, "loading_*.bmp")) found.push_back(e.path());
  }
  if (found.empty()) return std::nullopt;
  // Sorting makes a given draw pick the same file whatever order the folder lists them in. Draw's
  // result is taken as 1-based: with three files, a draw of 2 gives the second in sorted order.
  std::sort(found.begin(), found.end());
  return found[static_cast<std::size_t>(rng.Draw(static_cast<int>(found.size())) - 1)];
}

std::string StartBoxHeading(StartBox box) {
  switch (box) {
    case StartBox::None: return "";
    case StartBox::NewGame: return "START NEW GAME";
    case StartBox::Continue: return "CONTINUE GAME";
    case StartBox::LoadGame: return "LOAD A SAVED GAME";
    case StartBox::Options: return "OPTIONS";
    case StartBox::About: return "ABOUT THE GAME";
    case StartBox::Exit: return "EXIT GAME";
    case StartBox::IndieName: return "NEW INDIE - STEP 1/2";
    case StartBox::IndieTitle: return "NEW INDIE - STEP 2/2";
  }
  // Reached only by a value outside the enum's named cases.
  return "";
}

namespace {

// A championship name built from the initials: "<initials> World Heavyweight ...", or the words
// alone while there are no initials.
std::string BuiltTitleName(const std::string& initials, std::string_view suffix) {
  // For example, "" gives "World Heavyweight Championship" and "TBF" gives "TBF World Heavyweight
  // Championship".
  return initials.empty() ? std::string(suffix.substr(1)) : initials + std::string(suffix);
}

}  // namespace

// Traced: "Turnbrawl Federation" gives "TF"; "a  b" gives "A B", since the second blank is taken;
// a leading blank is taken and then trimmed away; a trailing blank takes nothing, because the loop
// stops before the last character. Cutting to 10 happens after the trim.
std::string IndieInitials(std::string_view name) {
  std::string out;
  auto take = [&](char c) {
    // Only what the initials may hold: an accented letter or a symbol is left out.
    if (c == ' ' || IsAsciiLetterOrDigit(c)) out += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  };
  if (name.empty()) return out;
  take(name[0]);
  // A blank at a later position gives the character after it (a second blank included).
  for (std::size_t i = 1; i + 1 < name.size(); ++i)
    if (name[i] == ' ') take(name[i + 1]);
  out = Trim(out);
  if (out.size() > 10) out.resize(10);
  return out;
}

NewIndieQuestions::NewIndieQuestions(Game& game, const GameFolder& folder, std::string playerName)
    : game_(game), folder_(folder) {
  answers_.playerName = std::move(playerName);
  // The venues file is named into maindata before it is read, so the read uses that name.
  NameVenuesFile(game.maindata, folder, game.scenario);
  const List lines = ReadVenuesFile(game.maindata, folder);
  // A last record cut short still counts once it reaches its region.
  for (std::size_t v = 0; v + venue_file::Region < lines.size(); v += venue_file::kStride) {
    // Venues holding over 1000 are skipped. Each region is listed once, in the order first seen;
    // with no region found, "USA" stands alone. USA is preselected when listed, otherwise the
    // first country is.
    if (IntVal(lines[v + venue_file::Capacity]) > 1000) continue;
    const std::string& region = lines[v + venue_file::Region];
    if (std::find(countries_.begin(), countries_.end(), region) == countries_.end()) countries_.push_back(region);
  }
  if (countries_.empty()) countries_.push_back("USA");
  const auto usa = std::find(countries_.begin(), countries_.end(), "USA");
  country = usa == countries_.end() ? 0 : static_cast<std::size_t>(usa - countries_.begin());
}

bool NewIndieQuestions::ConfirmStep1(Prompter& prompter) {
  const TypedName typed = CheckTypedName(name, {.what = "promotion name", .allowEmpty = true});
  const std::string& trimmed = typed.text;
  if (trimmed.empty()) {
    prompter.Message("Name of promotion cannot be left blank!", BoxIcon::Information);
    return false;
  }
  if (!typed.ok()) {
    prompter.Message(typed.refusal, BoxIcon::Information);
    return false;
  }
  bool taken = false;
  if (GameFolder::IsPlainName(game_.scenario)) {
    for (const fs::path& fed : PromotionFiles(folder_.DataPacks() / game_.scenario)) {
      if (ReadLine(fed, 2) != trimmed) continue;
      prompter.Message("There is already a promotion in this Data Pack with that name. Please choose a different name.",
                       BoxIcon::Information);
      taken = true;
    }
  }
  if (taken) return false;
  answers_.promotionName = trimmed;
  // The index is clamped: with 3 countries, a country of 7 takes index 2.
  answers_.region = countries_.empty() ? "USA" : countries_[std::min(country, countries_.size() - 1)];
  step_ = 2;
  // Initials the founding would refuse ("NA" of "New Alliance", a pack promotion's) are no
  // suggestion: the box stays empty for the player's own.
  initials = IndieInitials(trimmed);
  if (!IndieInitialsRefusal(folder_, game_.scenario, initials).empty()) initials.clear();
  titleName = BuiltTitleName(initials, kTitleNameSuffix);
  championTitle = BuiltTitleName(initials, kChampionTitleSuffix);
  // Step 2's fields are rebuilt on each confirm, so anything typed before "Back" is replaced.
  gender = "Male";
  return true;
}

// Example: with initials "TF", typing "TBF" turns "TF World Heavyweight Championship" into the
// built TBF name, and "TF Tag Title" into "TBF Tag Title", since the blank after the old initials
// is kept. The initials are assigned last because follow compares against the old ones.
void NewIndieQuestions::ChangeInitials(std::string typed) {
  // A championship name still built from the old initials follows the new ones; a name the
  // player wrote himself stays.
  auto follow = [&](std::string& text, std::string_view suffix) {
    if (text == BuiltTitleName(initials, suffix)) text = BuiltTitleName(typed, suffix);
    else if (!initials.empty() && text.starts_with(initials + " ")) text = typed + text.substr(initials.size());
  };
  follow(titleName, kTitleNameSuffix);
  follow(championTitle, kChampionTitleSuffix);
  initials = std::move(typed);
}

// promotionName and region exist only after ConfirmStep1; before it they come back empty.
NewIndieAnswers NewIndieQuestions::Answers() const {
  NewIndieAnswers a;
  a.playerName = CheckTypedName(answers_.playerName, {.allowEmpty = true}).text;
  a.promotionName = answers_.promotionName;
  a.region = answers_.region;
  // The boxes as they are stored; the founding checks them and names each refusal.
  a.initials = CheckTypedName(initials, {.limit = 10, .allowEmpty = true, .allowMarkers = true}).text;
  a.titleName = CheckTypedName(titleName, {.limit = 50, .allowEmpty = true, .allowMarkers = true}).text;
  a.championTitle = CheckTypedName(championTitle, {.limit = 50, .allowEmpty = true, .allowMarkers = true}).text;
  a.titleGender = gender;
  return a;
}

}  // namespace tb
