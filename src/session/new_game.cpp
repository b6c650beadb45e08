/*
 * Builds a separate Game for a new game from the current data pack, either for taking over one of
 * the pack's promotions or for founding a new independent one first. Both starters begin from
 * FreshGame and check the pack's maindata.tb1 and the start date. They then run ReadPackTables,
 * which fills the venues, stipulations, promotion list, relations and roster and renews expired
 * contracts. A missing or damaged file is reported through the prompter and the reading goes on,
 * so the player sees every problem before nothing is returned. Finish runs last on success;
 * `current` is only read.
 */
#include "session/new_game.h"

#include <algorithm>
#include <system_error>

#include "data/date.h"
#include "data/datapack.h"
#include "data/listfile.h"
#include "data/maindata.h"
#include "data/promotion.h"
#include "data/promrel.h"
#include "data/roster_file.h"
#include "data/typed_name.h"
#include "data/venues_file.h"
#include "people/indie_bookings.h"
#include "people/wages.h"
#include "world/championship.h"

namespace tb {

namespace {

constexpr const char* kNoMainData = "The maindata.tb1 file could not be found for this Data Pack!";
constexpr const char* kBadStartDate =
    "The start date in the maindata.tb1 file of this Data Pack is not a valid date!";
constexpr const char* kNoVenues = "The venues.txt file could not be found in the Data folder!";
constexpr const char* kNoStipulations = "The stipulations.tb1 file could not be found for this Data Pack!";
constexpr const char* kNoPromotions = "No promotions have been found in this Data Pack!";
constexpr const char* kNoWrestlers = "The wrestlers.tb1 file could not be found for this Data Pack!";
constexpr const char* kBadWrestlers =
    "The wrestlers.tb1 file of this Data Pack is damaged: it ends in the middle of a wrestler.";
constexpr const char* kNoTemplate = "The New Indy.tb1 file could not be found in the Data folder!";
constexpr const char* kBadTemplate = "The New Indy.tb1 file in the Data folder is damaged!";
constexpr const char* kBadInitials =
    "Promotion initials can only contain the letters A to Z (without accents), the digits 0 to 9 and spaces.";

// A world that holds nothing of an earlier game: the pack's game-state template, the pack in use
// and the program's own fixed tables.
Game FreshGame(const Game& current) {
  Game g;
  // Only the game-state list and the pack name carry over; every other table starts empty except
  // the two fixed fee and pay tables.
  g.maindata = current.maindata;
  g.scenario = current.scenario;
  g.BookingFees = BookingFeesTable();
  g.PayStructure = PayStructureTable();
  g.matches.assign(200, "");
  return g;
}

// The start date of the template as a date, when it is one.
bool StartDateValid(const List& m) {
  // The four date entries of the game-state list are read as one date, and IsValidDate alone
  // decides whether it is one.
  GameDate d{At(m, md::DateWeekday), At(m, md::DateDay), At(m, md::DateMonth), At(m, md::DateYear)};
  return IsValidDate(d);
}

void CreateImageFolders(const GameFolder& folder, const List& m) {
  // The subfolder name is appended to the images folder entry as a plain string, with no separator
  // added; a name that Resolve refuses is skipped.
  for (const char* sub : {"People", "Championships"})
    if (auto p = folder.Resolve(At(m, md::ImagesFolder) + sub)) {
      std::error_code ec;
      fs::create_directories(*p, ec);  // a folder that cannot be made only means no pictures
    }
}

// Everything of the pack after its game-state list: venues, stipulations, promotion files,
// relations, the roster with renewed contracts. Reports each missing or damaged file; false when
// any was.
bool ReadPackTables(Game& g, PackPromotions& feds, const fs::path& pack, const GameFolder& folder,
                    Prompter& prompter, Rng& rng) {
  // Each failure only clears `ok`, so every check below still runs and reports its own message.
  bool ok = true;
  List& m = g.maindata;

  // The venues entry is read below, after this call, which receives the game-state list to change.
  NameVenuesFile(m, folder, g.scenario);
  CreateImageFolders(folder, m);
  auto venues = folder.Resolve(At(m, md::VenuesFile));
  if (!venues || !IsFile(*venues)) {
    prompter.Message(kNoVenues, BoxIcon::Warning);
    ok = false;
  }

  // The stipulations come from the Data folder, not from the pack.
  if (!ReadListFile(folder.Data() / "stipulations.tb1", g.stipulations)) {
    prompter.Message(kNoStipulations, BoxIcon::Warning);
    ok = false;
  }

  // These are emptied so that they hold nothing but what this reading adds.
  g.promotions.clear();
  g.Championships.clear();
  feds = {};
  const auto files = PromotionFiles(pack);
  for (const fs::path& f : files) {
    List lines;
    // A file that cannot be read or does not have exactly kPromotionStride lines is reported and
    // left out. The six parallel lists are only pushed together, below, so they stay the same
    // length.
    if (!ReadListFile(f, lines) || lines.size() != kPromotionStride) {
      prompter.Message("The promotion file '" + f.filename().string() +
                           "' of this Data Pack is damaged: it must have 164 lines.",
                       BoxIcon::Warning);
      ok = false;
      continue;
    }
    feds.FedFilenames.push_back(f.filename().string());
    feds.FedInitials.push_back(lines[prom::Initials]);
    const std::string& logo = lines[prom::LogoFile];
    // The logo name is kept only when it is non-empty and PicturePath finds that file; otherwise
    // "-".
    feds.FedLogoFile.push_back(!logo.empty() && PicturePath(folder, m, logo) ? logo : "-");
    feds.FedLevels.push_back(lines[prom::Level]);
    // Every promotion starts as taking part.
    feds.FedIncluded.push_back("Y");
    feds.FedCountries.push_back(lines[prom::Region]);
  }
  // This fires only when the pack has no promotion files at all; if every file was damaged, the
  // reports above already cleared `ok`.
  if (files.empty()) {
    prompter.Message(kNoPromotions, BoxIcon::Warning);
    ok = false;
  }

  g.promrel.clear();
  // A missing promrel.tb1 is not an error: the relations stay empty. Integer division drops a
  // trailing partial record, so with stride s, 2s+1 lines keep 2s.
  if (ReadListFile(pack / "promrel.tb1", g.promrel))
    g.promrel.resize(g.promrel.size() / promrel::kStride * promrel::kStride);  // whole pairs only

  // The data version chosen by the template decides how the roster is read; a damaged file and one
  // with too many entries get the same message.
  switch (ReadRosterFile(pack / "wrestlers.tb1", At(m, md::DataVersion), g.roster)) {
    case RosterRead::Ok: break;
    case RosterRead::Missing:
      prompter.Message(kNoWrestlers, BoxIcon::Warning);
      ok = false;
      break;
    case RosterRead::Damaged:
    case RosterRead::TooManyEntries:
      prompter.Message(kBadWrestlers, BoxIcon::Warning);
      ok = false;
      break;
  }

  // Contracts that have run out by the start year are renewed for two to four years.
  const long long year = IntVal(At(m, md::DateYear));
  Roster& r = g.roster;
  for (std::size_t i = 0; i < r.size(); ++i) {
    const std::string& ex = r.expires[i];
    // Wrestlers whose promotion is "Free Agent" keep their expiry text untouched.
    if (r.promotion[i] == "Free Agent") continue;
    // The year is taken from the last four characters, so "June 2004" gives 2004. A text shorter
    // than four characters gives 0, which is always renewed.
    const long long exYear = ex.size() >= 4 ? IntVal(std::string_view(ex).substr(ex.size() - 4)) : 0;
    // An expiry in the start year itself counts as run out. Start year 2005 and "June 2004" is
    // renewed: draws of 6 and 2 give kMonths[5] followed by 2008.
    if (year >= exYear || ex == "Free Agent") {
      const int month = rng.Draw(12);
      const int years = rng.Draw(3);
      r.expires[i] = std::string(kMonths[month - 1]) + " " + Str(year + years + 1);
    }
  }
  return ok;
}

// Reading the template of a new promotion and bringing an old layout up to date in memory.
enum class TemplateRead { Ok, Missing, Damaged };

TemplateRead ReadNewIndyTemplate(const GameFolder& folder, List& record) {
  if (!ReadListFile(folder.Data() / "New Indy.tb1", record)) return TemplateRead::Missing;
  // A 238-line template gets 16 + 4 + 13 = 33 entries, reaching 271, and then goes through the
  // same conversion as an old-layout template.
  if (record.size() == 238) {
    record.insert(record.end(), 16, "-");
    record.insert(record.end(), 4, "L");
    record.insert(record.end(), 13, "-");
  }
  if (record.size() == kOldPromotionStride) record = ConvertPromotion271(record).record;
  // Any other length after the conversions counts as damaged.
  if (record.size() != kPromotionStride) return TemplateRead::Damaged;
  // Only a "-" percentage is replaced, so a template already carrying B-Show values keeps them and
  // gets no second length tag.
  if (record[prom::BShowPercent] == "-") {
    record[prom::BShowPercent] = "60";
    record[prom::Tags] += "<PS1LEN=1>";
  }
  return TemplateRead::Ok;
}

List NewChampionship(const NewIndieAnswers& a, const List& m) {
  using namespace championships;
  // Every field not set below stays empty.
  List t(kStride, "");
  t[Promotion] = a.initials;
  t[Name] = a.titleName;
  t[ChampionTitle] = a.championTitle;
  t[Value] = "70";
  t[MinDraw] = "50";
  t[Brand] = "All";
  t[Holder] = "Vacant";
  t[ReignDays] = "0";
  t[RecordHolder] = "No Record Yet";
  t[RecordDays] = "0";
  t[Defences] = "0";
  // The reign starts on the pack's start date, written out in full.
  t[ReignStartDate] = FullDate({At(m, md::DateWeekday), At(m, md::DateDay), At(m, md::DateMonth), At(m, md::DateYear)});
  t[ReignHistoryText] = a.titleName + " Established";
  t[Reserved16] = "-";
  t[Tags] = TitleTagsFor("SING", a.titleGender, "Any", false);
  t[CardLevel] = "U";
  t[BeltPicture] = "-";
  return t;
}

// What a successful reading does last: the roster's base tags, and the results history and saved
// search of an earlier game are gone.
void Finish(Game& g, const GameFolder& folder) {
  // The temporary files are removed from the game folder's root; an error, such as a file that is
  // not there, is ignored.
  ConvertBaseTags(g.roster);
  for (const char* temp : {"temphistory.tb1", "tempcriteria.tb1"}) {
    std::error_code ec;
    fs::remove(folder.Root() / temp, ec);
  }
}

}  // namespace

std::size_t PackPromotions::IncludedCount() const {
  std::size_t n = 0;
  // Each "Y" adds 1 through the bool-to-number conversion.
  for (const auto& f : FedIncluded) n += f == "Y";
  return n;
}

bool NamesPromotion(std::string_view multiproms, std::string_view key) {
  // Only an exact item matches: key "AB" is not found in "ABC,XYZ".
  for (const std::string& p : Split(multiproms, ','))
    if (p == key) return true;
  return false;
}

std::optional<fs::path> PicturePath(const GameFolder& folder, const List& maindata, std::string_view name) {
  // An empty name is refused before anything is resolved. A name that Resolve refuses or that is
  // not a file also gives nullopt.
  if (name.empty()) return std::nullopt;
  auto p = folder.Resolve(At(maindata, md::ImagesFolder) + std::string(name));
  if (!p || !IsFile(*p)) return std::nullopt;
  return p;
}

std::optional<fs::path> PackFolder(const GameFolder& folder, std::string_view scenario) {
  // Only a plain name is joined under the DataPacks folder.
  if (!GameFolder::IsPlainName(scenario)) return std::nullopt;
  return folder.DataPacks() / std::string(scenario);
}

std::optional<NewGameSession> StartNewGame(const Game& current, const GameFolder& folder, Prompter& prompter,
                                           Rng& rng, std::string_view playerName) {
  // An empty name returns at once, with no message.
  if (playerName.empty()) return std::nullopt;
  NewGameSession s{FreshGame(current), {}, false, {}, {}};
  Game& g = s.game;
  // A refused pack name falls back to a "?" folder, so the reading goes on and its file checks
  // report what they find.
  const fs::path pack = PackFolder(folder, g.scenario).value_or(folder.DataPacks() / "?");
  bool ok = true;
  // The start date is only checked when the file exists. It is read from the game-state list
  // copied from `current`, not from the file.
  if (!IsFile(pack / "maindata.tb1")) {
    prompter.Message(kNoMainData, BoxIcon::Warning);
    ok = false;
  } else if (!StartDateValid(g.maindata)) {
    prompter.Message(kBadStartDate, BoxIcon::Warning);
    ok = false;
  }
  // Runs even after a failure above, so its own reports are shown too.
  if (!ReadPackTables(g, s.feds, pack, folder, prompter, rng)) ok = false;
  if (!ok) return std::nullopt;

  // The name goes through the typed-name check with empty text allowed, and its checked text is
  // what is stored.
  Set(g.maindata, md::PromoterName, CheckTypedName(playerName, {.allowEmpty = true}).text);
  Finish(g, folder);
  return s;
}

std::string IndieInitialsRefusal(const GameFolder& folder, std::string_view scenario, const std::string& initials) {
  // Blank or all-space initials are refused first, before the character and word checks.
  if (Trim(initials).empty()) return "Promotion initials cannot be blank!";
  // The initials name the promotion's files and pictures later on: nothing in them may lead
  // out of a folder or be read differently by another disk.
  if (!std::all_of(initials.begin(), initials.end(), [](char c) { return c == ' ' || IsAsciiLetterOrDigit(c); }))
    return kBadInitials;
  // "NA", "ALL" or "NONE" as initials would read as no promotion or every promotion.
  if (const TypedName t = CheckTypedName(initials, {.what = "promotion initials"}); !t.ok()) return t.refusal;
  const fs::path pack = PackFolder(folder, scenario).value_or(folder.DataPacks() / "?");
  for (const fs::path& f : PromotionFiles(pack))
    if (ReadLine(f, 1) == initials)
      return "There is already a promotion in this Data Pack with those initials. Please choose different initials.";
  return "";
}

std::optional<NewGameSession> StartNewIndie(const Game& current, const GameFolder& folder, Prompter& prompter,
                                            Rng& rng, const NewIndieAnswers& a) {
  // Every answer is checked before any file is read, and a refusal is shown with the information
  // icon.
  if (const std::string refusal = IndieInitialsRefusal(folder, current.scenario, a.initials); !refusal.empty()) {
    prompter.Message(refusal, BoxIcon::Information);
    return std::nullopt;
  }
  if (a.titleName.empty() || a.championTitle.empty()) {
    prompter.Message("Championship details are incomplete!", BoxIcon::Information);
    return std::nullopt;
  }
  // Both championship texts go through the name check under their own label; the first refusal
  // ends the founding.
  for (const auto& [text, what] : {std::pair{&a.titleName, "Championship name"}, {&a.championTitle, "champion's title"}})
    if (const TypedName t = CheckTypedName(*text, {.what = what}); !t.ok()) {
      prompter.Message(t.refusal, BoxIcon::Information);
      return std::nullopt;
    }
  const fs::path pack = PackFolder(folder, current.scenario).value_or(folder.DataPacks() / "?");

  NewGameSession s{FreshGame(current), {}, true, {}, {}};
  Game& g = s.game;
  List& m = g.maindata;
  bool ok = true;
  // The player's own promotion is named before any reading, so the tables read below see it.
  Set(m, md::OwnPromotion, a.initials);
  if (!IsFile(pack / "maindata.tb1")) {
    prompter.Message(kNoMainData, BoxIcon::Warning);
    ok = false;
  } else if (!StartDateValid(m)) {
    prompter.Message(kBadStartDate, BoxIcon::Warning);
    ok = false;
  }
  // The start day is stored as the day and month entries joined by a space. Both entries are set
  // even when a check above failed, and then discarded.
  Set(m, md::IndieStartDay, At(m, md::DateDay) + " " + At(m, md::DateMonth));
  Set(m, md::IndieStartYear, At(m, md::DateYear));

  List record;
  // A template problem is reported but does not stop the pack reading, so its reports follow.
  switch (ReadNewIndyTemplate(folder, record)) {
    case TemplateRead::Ok: break;
    case TemplateRead::Missing:
      prompter.Message(kNoTemplate, BoxIcon::Warning);
      ok = false;
      break;
    case TemplateRead::Damaged:
      prompter.Message(kBadTemplate, BoxIcon::Warning);
      ok = false;
      break;
  }
  if (!ReadPackTables(g, s.feds, pack, folder, prompter, rng)) ok = false;
  if (!ok) return std::nullopt;

  // The new promotion and its championship come first in their tables.
  record[prom::Initials] = a.initials;
  record[prom::Name] = a.promotionName;
  // A "-" start balance leaves the template's own balance.
  if (At(m, md::IndieStartBalance) != "-") record[prom::Balance] = At(m, md::IndieStartBalance);
  record[prom::Owner] = a.playerName;
  record[prom::Region] = a.region;
  // ReadPackTables emptied both tables, so after these two assignments they hold exactly the new
  // promotion's record and its one championship.
  g.promotions = std::move(record);
  g.Championships = NewChampionship(a, m);

  // The same player name is both the promotion's owner and the promoter.
  Set(m, md::PromoterName, a.playerName);
  Finish(g, folder);
  return s;
}

}  // namespace tb
