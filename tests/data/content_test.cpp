// The game folder we ship (assets/): the default Data folder, the program's own pictures and
// the sample data pack, checked with the game's own readers. The people's descriptions and what
// each promotion starts with have checks of their own (description_test.cpp, promotion_start_test.cpp).
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <regex>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "calendar/daily_upkeep.h"
#include "data/calendar.h"
#include "data/datapack.h"
#include "data/date.h"
#include "data/game.h"
#include "data/listfile.h"
#include "data/maindata.h"
#include "data/news.h"
#include "data/promotion.h"
#include "data/promrel.h"
#include "data/roster_file.h"
#include "data/stipulations.h"
#include "data/text.h"
#include "match/entrance_trivia.h"
#include "people/draw_values.h"
#include "people/indie_bookings.h"
#include "people/wages.h"
#include "people/worker_names.h"
#include "session/startup.h"
#include "shows/after_show.h"
#include "shows/battle_royal_model.h"
#include "shows/big_shows.h"
#include "shows/confirm_show.h"
#include "shows/show_day.h"
#include "shows/show_intro.h"
#include "shows/stipulations.h"
#include "shows/venues_model.h"
#include "support/description_claims.h"
#include "support/description_rules.h"
#include "support/fakes.h"
#include "support/sample_game.h"
#include "support/shipped_pack.h"
#include "world/championship.h"
#include "world/feud.h"
#include "world/monthly_money.h"
#include "world/owner.h"
#include "world/rival_shows.h"
#include "world/title_upkeep.h"

namespace tb {
namespace {

namespace fs = std::filesystem;

const char* const kPack = "Zenthar Circuit";

const std::vector<std::string> kMatchTypes = {
    "Singles", "Tag Team", "Triple Threat", "4 Way", "6 Way", "3 Way Tag Team", "4 Way Tag Team",
    "6 Man Tag", "8 Man Tag", "10 Man Tag", "2 on 1 Handicap Match", "Women's Match",
    "Women's Tag Team", "Women's Triple Threat", "Women's 4 Way", "Women's 6 Way",
    "Women's 3 Way Tag Team", "Women's 4 Way Tag Team", "Women's 6 Person Tag",
    "Women's 8 Person Tag", "Women's 10 Person Tag", "Intergender Match", "Intergender Tag Team",
    "Intergender 6 Person Tag", "Battle Royal"};
const std::set<std::string> kRingStyles = {"Basic Wrestler", "Big Man", "Cruiserweight",
                                           "Hardcore", "High Flyer", "Non-Worker",
                                           "Old Heavyweight", "Powerful", "Technical"};
const std::set<std::string> kRegions = {"USA", "UK", "Japan", "Other"};
const std::set<std::string> kBrands = {"All", "Brand 1", "Brand 2"};

bool In(const std::set<std::string>& set, const std::string& v) { return set.count(v) > 0; }

bool IsWhole(const std::string& s) {
  return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}
bool InRange(const std::string& s, long long lo, long long hi) {
  return IsWhole(s) && IntVal(s) >= lo && IntVal(s) <= hi;
}
// Three of one letter in a row ("Sorrrick"): syllables run together where they meet.
bool TriplesALetter(const std::string& s) {
  auto lower = [](char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); };
  for (std::size_t i = 2; i < s.size(); ++i)
    if (std::isalpha(static_cast<unsigned char>(s[i])) && lower(s[i]) == lower(s[i - 1]) && lower(s[i]) == lower(s[i - 2]))
      return true;
  return false;
}

using test::BaseRegion;
using test::Joined;
using test::NamesPhrase;
using test::NamesPhraseInAnyCase;
using test::Sentences;
using test::SourceTables;

// The first of the show's sentences that puts a hall in (the crowd at each share of the seats, the
// sold-out welcome: the game's own words) that reads wrong with this hall, as the player reads it;
// "" when every one reads as English. Wrong: an article of the hall's own after one of the
// sentence's ("the nearly empty The Old Mill", "a sold out The Old Mill"), the town named twice
// in a row ("Old Mill, Minamizaki in Minamizaki"), a comma inside the sentence, anything but plain
// ASCII.
std::string OpeningMisreading(const std::string& hall, const std::string& town) {
  auto isArticle = [](const std::string& w) { return w == "the" || w == "a" || w == "an"; };
  const bool ownArticle = isArticle(ToLower(Split(hall, ' ').front()));
  const bool plain = !hall.empty() && std::all_of(hall.begin(), hall.end(), [](char c) { return c >= 0x20 && c < 0x7f; });
  const bool townTwice = !town.empty() && hall.ends_with(town) &&
                         (hall.size() == town.size() || !std::isalnum(static_cast<unsigned char>(hall[hall.size() - town.size() - 1])));
  for (const std::string& sentence : {CrowdAtHall(100, hall, town), CrowdAtHall(50, hall, town), CrowdAtHall(35, hall, town),
                                      CrowdAtHall(20, hall, town), SoldOutWelcome("Friday Fury", hall, town)}) {
    // The words before the hall back to the preposition that governs it ("at", "of").
    bool articleBefore = false;
    const std::vector<std::string> before = Split(sentence.substr(0, sentence.find(hall)), ' ');
    for (auto w = before.rbegin(); w != before.rend() && *w != "at" && *w != "of"; ++w) articleBefore = articleBefore || isArticle(ToLower(*w));
    if (!plain || townTwice || Contains(hall, ",") || (ownArticle && articleBefore)) return sentence;
  }
  return "";
}

// A training camp's name as the game's texts give it after "the": a name of its own "The ..."
// would read "the The ..." in any text that adds the article itself.
bool CampTakesTheGamesThe(const std::string& camp) { return WithThe("the", camp) == "the " + camp; }

// A FullDate whose weekday is the one the calendar gives that day.
bool IsTrueFullDate(const std::string& text) {
  GameDate d = FullDateToParts(text);
  if (!IsValidDate(d) || FullDate(d) != text) return false;
  // 1st January 2001 was a Monday; walk the weekday by whole days since then.
  long long days = 0;
  for (long long y = 2001; y < IntVal(d.year); ++y) days += (y % 4 == 0) ? 366 : 365;
  for (int m = 1; m < MonthIndex(d.month); ++m) days += MonthLength(kMonths[m - 1], IntVal(d.year));
  days += IntVal(d.number) - 1;
  return IntVal(d.year) >= 2001 && WeekdayIndex(d.day) == days % 7 + 1;
}

// The lines of a table of the generator's source that pair a text with another ("word",
// "Japan"), as pairs in the table's order; two pairs on one line are read as two.
std::vector<std::pair<std::string, std::string>> SourcePairs(const fs::path& source, const std::string& table) {
  std::vector<std::pair<std::string, std::string>> pairs;
  const auto tables = SourceTables(source);
  if (auto t = tables.find(table); t != tables.end())
    for (const auto& items : t->second)
      for (std::size_t k = 0; k + 1 < items.size(); k += 2) pairs.emplace_back(items[k], items[k + 1]);
  return pairs;
}

// The generator's source beside the assets it writes.
const fs::path kGeneratorSource = test::GeneratorSource();
// The generator of the list files, whose tables the recaps are read with.
const fs::path kListSource = kGeneratorSource.parent_path() / "make_content.py";

// Collects what is wrong with a shipped game folder, one readable line per problem.
class ContentCheck {
 public:
  explicit ContentCheck(fs::path root, const fs::path& generator = kGeneratorSource)
      : root_(std::move(root)), folder_(root_),
        regionWords_(SourcePairs(generator, "NAME_WORDS_OF_REGION")),
        alignmentWords_(SourcePairs(generator.parent_path() / kListSource.filename(), "ALIGNMENT_WORDS")) {}

  std::vector<std::string> Run() {
    problems_.clear();
    CheckWordTablesRead();
    CheckDataFolder();
    CheckPack();
    return problems_;
  }

  // Figures of the pack, for the test of what the world holds.
  std::map<std::string, int> counts;
  std::map<std::string, std::pair<long long, long long>> spread;  // lowest and highest value
  std::set<std::string> levels, titleTypes, titleCardLevels, venueRegions, ringStyles, roles,
      bases;

 private:
  void Expect(bool ok, const std::string& what) {
    if (!ok) problems_.push_back(what);
  }

  // Reads a list file whose length must be a whole number of records.
  List Records(const fs::path& path, std::size_t stride) { return test::ReadRecords(path, stride, problems_); }

  void ExpectFile(const fs::path& path, const std::string& who) {
    Expect(fs::is_regular_file(path), who + " names a picture that is missing: " + path.string());
  }

  void CheckMainData(const List& m, const std::string& file) {
    Expect(m.size() == md::kCurrentLength, file + ": not 447 lines");
    Expect(CampTakesTheGamesThe(At(m, md::TrainingCampName)), file + ": the training camp's name starts with \"The\"");
    GameDate start{At(m, md::DateWeekday), At(m, md::DateDay), At(m, md::DateMonth), At(m, md::DateYear)};
    Expect(IsTrueFullDate(FullDate(start)), file + ": the start date's weekday is wrong");
    Expect(At(m, md::NextBigShowName) == "None", file + ": no Big Show should be announced");
    Expect(At(m, md::RecordLowTv) == "1000000000", file + ": the low-TV record must start high");
    Expect(At(m, md::TraineeName).empty(), file + ": no trainee should be pending");
    // A new promoter starts well clear of the rating of 40 at which the owner begins an
    // evaluation: a disastrous first week is warned before the emergency dismissal at 1.
    Expect(InRange(At(m, md::PromoterRating), 60, 100), file + ": the promoter rating must start at 60 or more");
    for (std::size_t k = 1; k <= md::kFeudSlots; ++k)
      Expect(At(m, md::FeudType(k)).empty(), file + ": feud slots must start free");
    for (std::size_t p : {md::AShowAxeViewersLevel6, md::AShowAxeViewersLevel5,
                          md::NewAShowViewersLevel1to4, md::NewAShowViewersLevel5,
                          md::NewAShowViewersLevel6, md::PPVDealBuysLevel4, md::PPVDealBuysLevel5,
                          md::PPVDealBuysLevel6, md::ViewersTargetLevel5, md::ViewersTargetLevel6})
      Expect(Val(At(m, p)) > 0, file + ": position " + Str(p) + " needs a figure");
    for (std::size_t level = 1; level <= 6; ++level)
      Expect(Val(At(m, md::BalanceBenchmarkLevel(level))) > 0, file + ": balance benchmark missing");
    for (std::size_t level = 2; level <= 6; ++level)
      Expect(Val(At(m, md::BalanceBenchmarkLevel(level))) > Val(At(m, md::BalanceBenchmarkLevel(level - 1))),
             file + ": balance benchmarks must rise with the level");
    Expect(At(m, md::DataVersion) != "1.3", file + ": a roster with pictures is not of version 1.3");
    auto images = ResolveImagesFolder(m, folder_);
    Expect(images.has_value(), file + ": images folder leads nowhere");
    if (!images) return;
    for (std::size_t p : {md::HeaderImage, md::BackgroundImage1, md::BackgroundImage2})
      ExpectFile(*images / "Screens" / At(m, p), file);
    auto venues = folder_.Resolve(At(m, md::VenuesFile));
    Expect(venues && fs::is_regular_file(*venues), file + ": its venues file is missing");
    if (At(m, md::DataPackPicture) != "-") ExpectFile(*images / At(m, md::DataPackPicture), file);
  }

  void CheckVenues(const fs::path& path, bool pack) {
    namespace vf = venue_file;
    List v = Records(path, vf::kStride);
    std::map<std::string, std::pair<long long, long long>> range;  // region -> smallest, largest
    for (std::size_t i = 0; i < v.size(); i += vf::kStride) {
      const std::string where = (pack ? "pack " : "Data\\") + path.filename().string() + ": venue " + v[i + vf::Name];
      Expect(!v[i + vf::Name].empty() && !v[i + vf::Location].empty() && !v[i + vf::Town].empty(),
             where + " lacks a name or place");
      const std::string &capacity = v[i + vf::Capacity], &region = v[i + vf::Region];
      Expect(InRange(capacity, 25, 200000), where + " has no capacity");
      Expect(In(kRegions, region), where + " has an unknown region");
      if (const std::string wrong = OpeningMisreading(v[i + vf::Name], v[i + vf::Town]); !wrong.empty())
        problems_.push_back(where + " reads \"" + wrong + "\" in the show's opening");
      if (v[i + vf::Owners] != "None")
        for (const auto& key : Split(v[i + vf::Owners], '/'))
          Expect(!pack || promotionKeys_.count(key), where + " names an unknown owner " + key);
      auto& r = range.try_emplace(region, IntVal(capacity), IntVal(capacity)).first->second;
      r = {std::min(r.first, IntVal(capacity)), std::max(r.second, IntVal(capacity))};
      if (pack) venueRegions.insert(region);
    }
    for (const auto& region : kRegions) {
      Expect(range.count(region), path.filename().string() + ": no venue in " + region);
      if (range.count(region))
        Expect(range[region].first < 500 && range[region].second >= 10000,
               path.filename().string() + ": " + region + " needs small halls and arenas");
    }
  }

  void CheckStipulations() {
    using namespace stipulations;
    List s = Records(folder_.Data() / "stipulations.tb1", kStride);
    std::set<std::string> typesWithNone;
    bool exactCountVariant = false;  // the 21-entrant battle royal can be booked
    bool timedEntryVariant = false;
    for (std::size_t i = 0; i < s.size(); i += kStride) {
      const std::string &type = s[i + MatchType], &name = s[i + Name];
      const std::string where = "stipulations.tb1: " + type + " / " + name;
      Expect(std::count(kMatchTypes.begin(), kMatchTypes.end(), type) == 1, where + ": unknown match type");
      if (name == "None") typesWithNone.insert(type);
      if (type == "Battle Royal" && name == kExactCountVariant) exactCountVariant = true;
      if (type == "Battle Royal" && name == kTimedEntryVariant) timedEntryVariant = true;
      Expect(!s[i + Heading].empty(), where + ": no heading");
      Expect(InRange(s[i + Danger], 0, 100), where + ": danger out of range");
      for (std::size_t f : {Draw, RatingBonus, DrawMax, RatingBonusMax})
        Expect(InRange(s[i + f], 0, 100), where + ": appeal out of range");
      Expect(Val(s[i + Draw]) <= Val(s[i + DrawMax]) && Val(s[i + RatingBonus]) <= Val(s[i + RatingBonusMax]),
             where + ": above its ceiling");
      for (std::size_t f : {DrawWear, RatingBonusWear, DrawRegain, RatingBonusRegain})
        Expect(s[i + f] == "NA" || InRange(s[i + f], 0, 100), where + ": wear/regain");
      Expect(In({"Yes", "No", "Both"}, s[i + SkillRule]), where + ": skill rule");
      // The catch-all finish scripts name no stipulation; they fit only rows that allow them.
      Expect(s[i + GenericReports] == "Yes", where + ": generic finishes must be allowed");
      Expect(In({"Yes", "No"}, s[i + TitleOnly]), where + ": title rule would hide it");
      stipulationPromotions_.push_back(s[i + Promotions]);
    }
    for (const auto& t : kMatchTypes) Expect(typesWithNone.count(t), "stipulations.tb1: no \"None\" row for " + t);
    Expect(exactCountVariant, std::string("stipulations.tb1: no \"") + kExactCountVariant + "\" battle royal");
    Expect(timedEntryVariant, std::string("stipulations.tb1: no \"") + kTimedEntryVariant + "\" battle royal");
  }

  // The commentary scripts: whole records and placeholders the game replaces. That every match
  // finds an ordinary finish is read in finish_script_test.cpp.
  void CheckScripts() {
    const std::set<std::string> finish = {
        "att1fullname", "att1shortname", "att2fullname", "att2shortname", "recfullname",
        "recshortname", "attmanager", "recmanager", "attstable", "recstable", "attstablemem1",
        "attstablemem2", "recstablemem1", "recstablemem2", "atttagpartner", "rectagpartner",
        "attfinisher", "recfinisher", "titlename", "titleholder", "powerfig1", "powerfig1title",
        "powerfig2", "powerfig2title", "thisbrand", "otherbrand", "feudname1", "feudname2",
        "feudteam", "feudfinisher", "feudpftitle"};
    std::set<std::string> turn = finish;
    for (const char* t : {"wrestler1", "wrestler2", "wrestler3", "wrestler4", "tagteam1", "tagteam2"})
      turn.insert(t);
    const std::set<std::string> talk = {"hostname", "guest1longname", "guest1shortname",
                                        "guest2longname", "guest2shortname", "talkshowname"};
    std::set<std::string> interview = {"tagteam1", "tagteam2", "interviewer", "town"};
    for (int k = 1; k <= 4; ++k)
      for (const char* f : {"longname", "shortname"}) interview.insert("wrestler" + Str(k) + f);
    struct Script {
      const char* file;
      std::size_t head, length;
      const std::set<std::string>& placeholders;
    };
    const Script scripts[] = {{"turnreports.tb1", 23, 33, turn},
                              {"feudreports.tb1", 34, 44, finish},
                              {"normreports.tb1", 26, 36, finish},
                              {"talkshow.tb1", 9, 19, talk},
                              {"interviews.tb1", 9, 19, interview}};
    for (const auto& sc : scripts) {
      List r = Records(folder_.Data() / sc.file, sc.length);
      Expect(!r.empty(), std::string(sc.file) + ": no records");
      for (std::size_t i = 0; i < r.size(); i += sc.length) {
        Expect(r[i + sc.head] != "-BLANK-", std::string(sc.file) + ": a record without its first line");
        for (std::size_t t = sc.head; t < sc.length; ++t)
          for (std::size_t open = r[i + t].find('<'); open != std::string::npos;
               open = r[i + t].find('<', open + 1)) {
            const std::size_t close = r[i + t].find('>', open);
            const std::string token = r[i + t].substr(open + 1, close - open - 1);
            Expect(close != std::string::npos && sc.placeholders.count(token),
                   std::string(sc.file) + ": placeholder <" + token + "> is never filled in");
          }
      }
    }
  }

  void CheckDataFolder() {
    List m;
    Expect(ReadListFile(folder_.Data() / "maindata.tb1", m), "Data\\maindata.tb1 is missing");
    CheckMainData(m, "Data\\maindata.tb1");
    ExpectFile(folder_.Images() / "Screens" / "titlebg.jpg", "the start screen");
    List indy = Records(folder_.Data() / "New Indy.tb1", kPromotionStride);
    Expect(indy.size() == kPromotionStride, "New Indy.tb1: not one 164-line record");
    Expect(!At(indy, prom::Owner).empty() && At(indy, prom::Owner) != "NA", "New Indy.tb1: no owner");
    Expect(IsWhole(At(indy, prom::BShowPercent)), "New Indy.tb1: no B-Show share");
    Expect(At(indy, prom::Level) == "1", "New Indy.tb1: a new promotion starts small");
    Expect(CampTakesTheGamesThe(At(indy, prom::TrainingCampName)), "New Indy.tb1: the training camp's name starts with \"The\"");
    CheckStipulations();
    CheckScripts();
    CheckVenues(folder_.Data() / "venues.txt", false);
  }

  // ---------------------------------------------------------------- the pack

  void CheckPack() {
    test::ShippedPack shipped = test::ReadShippedPack(root_);
    problems_.insert(problems_.end(), shipped.problems.begin(), shipped.problems.end());
    const fs::path pack = shipped.folder;
    const List& m = packMain_ = shipped.main;
    CheckMainData(m, "pack maindata.tb1");
    packVenues_ = shipped.venues;
    townCountries_ = shipped.townCountries;
    images_ = ResolveImagesFolder(m, folder_).value_or(pack / "Images");
    std::error_code ec;
    Expect(fs::equivalent(images_, pack / "Images", ec), "the pack's images folder is not its own");
    startYear_ = At(m, md::DateYear);

    List scenario;
    Expect(ReadListFile(pack / "scenario.txt", scenario) && scenario.size() == 3 &&
               std::none_of(scenario.begin(), scenario.end(), [](auto& l) { return l.empty(); }),
           "scenario.txt needs a title, a description and an author");

    // Promotions first: everything else refers to them.
    promotions_ = shipped.promotions;
    for (std::size_t b = 0; b + kPromotionStride <= promotions_.size(); b += kPromotionStride) promotionKeys_.insert(promotions_[b + prom::Initials]);
    counts["promotions"] = static_cast<int>(shipped.feds.size());
    roster_ = std::move(shipped.roster);
    CheckRoster();
    for (const auto& fed : shipped.feds) {
      const std::string stem = fed.stem().string();
      const std::string key = At(Records(fed, kPromotionStride), prom::Initials);
      if (auto b = FindPromotion(promotions_, key)) CheckPromotion(*b);
      CheckTitles(pack / (stem + ".titles"), pack / (stem + ".history"), key);
      CheckFeuds(pack / (stem + "-feuds.tb1"), key);
      CheckRecap(pack / (stem + ".recap"), stem);
      CheckPromotionTexts(key, pack / stem);
    }
    for (const auto& p : stipulationPromotions_)
      Expect(p == "No" || promotionKeys_.count(p) ||
                 std::any_of(promotionKeys_.begin(), promotionKeys_.end(),
                             [&](const std::string& k) { return Contains(p, "<" + k + ">"); }),
             "stipulations.tb1: a row for no promotion of the pack: " + p);

    namespace pr = promrel;
    List rel = Records(pack / "promrel.tb1", pr::kStride);
    for (std::size_t i = 0; i < rel.size(); i += pr::kStride) {
      const std::set<std::string> relations = {"OWN", "UMB", "DEV", "1", "2", "3", "-"};
      const std::string &a = rel[i + pr::PromotionA], &b = rel[i + pr::PromotionB];
      Expect(promotionKeys_.count(a) && promotionKeys_.count(b) && a != b, "promrel.tb1: a pair of unknown promotions");
      Expect(In(relations, rel[i + pr::AToB]) && In(relations, rel[i + pr::BToA]), "promrel.tb1: unknown relation");
      Expect(IsWhole(rel[i + pr::BWorkersUsedCount]) && IsWhole(rel[i + pr::AWorkersUsedCount]), "promrel.tb1: counts");
    }
    // Some pair reads, from one side, as a developmental link that side does not own, and from
    // the other as being the first one's developmental territory.
    bool devUnowned = false, devNone = false;
    for (std::size_t i = 0; i + pr::kStride <= rel.size(); i += pr::kStride)
      for (auto [our, their] : {std::pair{rel[i + pr::AToB], rel[i + pr::BToA]}, std::pair{rel[i + pr::BToA], rel[i + pr::AToB]}}) {
        devUnowned = devUnowned || (our == "DEV" && their != "UMB");
        devNone = devNone || (our == "-" && their == "DEV");
      }
    Expect(devUnowned && devNone, "promrel.tb1: no pair reads as an unowned developmental link from both sides");
    List egos = Records(pack / "alteregos.tb1", 4);
    for (std::size_t i = 0; i < egos.size(); i += 4)
      Expect(std::any_of(egos.begin() + i, egos.begin() + i + 4,
                         [&](const std::string& n) { return roster_.Find(n).has_value(); }),
             "alteregos.tb1: a group names nobody on the roster");
    for (const std::string& n : egos)
      // A ring name the editor's "Normal Name" field can hold (50 characters), or an empty place.
      Expect(n == "-" || (!n.empty() && n.size() <= 50 && Trim(n) == n),
             "alteregos.tb1: a place is neither \"-\" nor a ring name");
    CheckVenues(pack / "venues.txt", true);
    CheckHallNames(folder_.Data() / "venues.txt", "Data\\venues.txt");
    CheckHallNames(pack / "venues.txt", "pack venues.txt");
    CheckEntranceTrivia(m);
    CheckLongNames();
    // The growth a new game may grant stays within the daily cap of pay-per-view buy bases.
    for (std::size_t f : {md::PPVDealBuysLevel4, md::PPVDealBuysLevel5, md::PPVDealBuysLevel6})
      Expect(!Capped(At(m, f)), "pack maindata.tb1: position " + Str(f) + " is cut by the daily cap");
    // The counter of the brands screen: "-" or whole days, and no promotion has brands without a
    // split, so no brands screen tells of a split that never was.
    Expect(At(m, md::DaysSinceBrandSplit) == "-" || IsWhole(At(m, md::DaysSinceBrandSplit)),
           "pack maindata.tb1: days since the brand split");
  }

  // A pay-per-view buy base that the first "Next Day" would cut.
  static bool Capped(const std::string& buys) {
    Game g;
    g.maindata.resize(md::kCurrentLength);
    g.promotions.assign(kPromotionStride, "");
    g.promotions[prom::Initials] = "X";
    g.promotions[prom::PPVDeal] = "Yes";
    g.promotions[prom::PPVBuys] = buys;
    capshowfigures(g);
    return g.promotions[prom::PPVBuys] != buys;
  }

  // The long name is the ring name's full form (the show's intro names the main event by it): the
  // ring name itself, or a personal ring name with one or more middle names; its first and last
  // words are the ring name's.
  void CheckLongNames() {
    const Roster& r = roster_;
    for (std::size_t i = 0; i < r.size(); ++i) {
      const auto ring = Split(r.names[i], ' '), full = Split(r.longname[i], ' ');
      std::size_t k = 0;  // the ring name's words found in order
      for (const std::string& w : full)
        if (k < ring.size() && w == ring[k]) ++k;
      const bool same = r.longname[i] == r.names[i];
      Expect(same || (ring.size() > 1 && k == ring.size() && full.front() == ring.front() && full.back() == ring.back()),
             "wrestlers.tb1: the long name of " + r.names[i] + " is " + r.longname[i] + ", not its full form");
      counts["long names with a middle name"] += !same;
    }
  }

  // The timed-entry battle royal's trivia names the flagship's wrestlers, and its day is the
  // flagship's January Big Show in a game begun on the pack's start day.
  void CheckEntranceTrivia(const List& m) {
    const EntranceTriviaTable& t = ShippedEntranceTrivia();
    const std::string key(t.promotion);
    Expect(promotionKeys_.count(key) == 1, "trivia: its promotion is not in the pack");
    std::vector<int> entries;
    for (const EntryTrivia& e : t.entries) {
      entries.push_back(e.entry);
      Expect(!e.fact.empty() && (e.entry == 30 ? !Trim(e.second).empty() : e.second == "   "),
             "trivia: entry " + std::to_string(e.entry) + " lines");
    }
    Expect(entries == std::vector<int>{3, 5, 13, 22, 24, 29, 30}, "trivia: the entry keys");
    Expect(!t.firstA.empty() && !t.firstB.empty(), "trivia: entry 1's facts");
    std::set<std::string_view> keys;
    for (const NameTrivia& n : t.names) {
      Expect(keys.insert(n.name).second, "trivia: " + std::string(n.name) + " twice");
      Expect(WorksFor(std::string(n.name), key), "trivia: " + std::string(n.name) + " is not the flagship's");
      Expect(Contains(n.line, n.name), "trivia: the line of " + std::string(n.name) + " names somebody else");
    }
    Expect(keys.size() == 25, "trivia: 25 name keys");
    GameDate start{At(m, md::DateWeekday), At(m, md::DateDay), At(m, md::DateMonth), At(m, md::DateYear)};
    Expect(Like(FullDate(start), t.startPattern), "trivia: the start day is not the pack's");
    for (std::size_t p = 0; p + kPromotionStride <= promotions_.size(); p += kPromotionStride) {
      if (promotions_[p + prom::Initials] != key) continue;
      Expect(promotions_[p + prom::BigShowMonthName(1)] != "-", "trivia: the flagship has no January Big Show");
    }
    // Big Shows fall on the month's last Sunday.
    std::string bigShowDay;
    for (GameDate d = start; d.month == "January"; d = DaysLater(d, 1))
      if (d.day == "Sunday") bigShowDay = FullDate(d);
    Expect(!bigShowDay.empty() && Like(bigShowDay, t.todayPattern), "trivia: not that January's Big Show day");
  }

  std::optional<std::size_t> Worker(const std::string& name) { return roster_.Find(name); }
  bool WorksFor(const std::string& name, const std::string& key) {
    auto i = Worker(name);
    return i && roster_.promotion[*i] == key;
  }

  void CheckRoster() {
    const Roster& r = roster_;
    counts["workers"] = static_cast<int>(r.size());
    std::set<std::string> names, longs;
    std::map<std::string, int> teamSize, stableSize;
    std::map<std::string, std::size_t> firstWith;  // a description -> the first worker it describes
    for (std::size_t i = 0; i < r.size(); ++i) {
      const std::string who = "wrestlers.tb1: " + r.names[i];
      Expect(names.insert(r.names[i]).second, who + " is not unique");
      Expect(longs.insert(r.longname[i]).second, who + ": long name not unique");
      // A description tells of nobody else: no two people share a text, not even two staff of one
      // promotion.
      if (auto [first, fresh] = firstWith.try_emplace(r.desc[i], i); !fresh && !r.desc[i].empty())
        problems_.push_back(who + " has the description of " + r.names[first->second] + " word for word: " + r.desc[i]);
      Expect(!r.names[i].empty() && r.names[i].size() <= 50 && r.shortname[i].size() <= 15 &&
                 !r.shortname[i].empty() && r.longname[i].size() <= 70,
             who + ": name lengths");
      for (const std::string* name : {&r.names[i], &r.shortname[i], &r.longname[i]})
        Expect(!TriplesALetter(*name), who + ": " + *name + " triples a letter");
      const bool free = r.promotion[i] == "Free Agent";
      Expect(free || promotionKeys_.count(r.promotion[i]), who + " works for an unknown promotion");
      Expect(In(kBrands, r.brand[i]), who + ": brand");
      Expect(In({"Male", "Female"}, r.gender[i]), who + ": gender");
      Expect(InRange(r.pop[i], 10, 99), who + ": draw value");
      for (const List* l : {&r.ent, &r.micskills, &r.hardcore, &r.charisma, &r.morale})
        Expect(InRange((*l)[i], 0, 100), who + ": a skill out of 0..100");
      Expect(free == (r.expires[i] == "Free Agent"), who + ": contract and employer disagree");
      if (!free) {
        auto parts = Split(r.expires[i], ' ');
        // A contract ending in the start year would be renewed at random by a new game.
        Expect(parts.size() == 2 && MonthIndex(parts[0]) > 0 && InRange(parts[1], 1000, 9999) &&
                   IntVal(parts[1]) > IntVal(startYear_),
               who + ": the contract must run past the start year");
      }
      Expect(IsWhole(r.wages[i]), who + ": wage");
      const bool nonWorker = r.ringstyle[i] == "Non-Worker" || r.retire[i] == "R";
      // A contract pays at most what the game expects of the worker's draw value.
      Expect(IntVal(r.wages[i]) > 0 && Val(r.wages[i]) <= Val(ExpectedWage(r.pop[i], nonWorker)),
             who + ": a wage above what the draw value asks");
      // Nobody starts unhappy: no release request and no bad publicity in the first weeks.
      Expect(IntVal(r.morale[i]) >= 50, who + ": starts with low morale");
      Expect(In({"Yes", "No"}, r.indybookings[i]), who + ": one-off bookings");
      int baseTags = 0;
      for (const char* b : {"<BASE=USA>", "<BASE=UK>", "<BASE=JAP>", "<BASE=OTH>"})
        if (Contains(r.codeline[i], b)) ++baseTags, bases.insert(b);
      Expect(baseTags == 1, who + ": needs exactly one base tag");
      if (r.multiproms[i] != "None")
        for (const auto& key : Split(r.multiproms[i], ','))
          Expect(promotionKeys_.count(key), who + ": works for an unknown promotion " + key);
      if (Split(r.multiproms[i], ',').size() >= 3) ++counts["multiproms with a key in the middle"];
      Expect(In({"0", "1", "2", "3"}, r.roles[i]), who + ": role");
      Expect(In({"Face", "Heel"}, r.faceheel[i]), who + ": disposition");
      Expect(In({"p", "s", "t"}, r.FinisherType[i]), who + ": finisher type");
      Expect(In(kRingStyles, r.ringstyle[i]), who + ": ring style");
      Expect(In({"Light", "Heavy"}, r.weight[i]), who + ": weight");
      Expect(IsWhole(r.retire[i]) || In({"D", "R"}, r.retire[i]), who + ": retirement");
      if (r.retire[i] == "R" || r.ringstyle[i] == "Non-Worker")
        Expect(r.roles[i] == "0", who + ": a non-wrestler has role 0");
      const bool injured = r.injury[i] != "0";
      Expect(IsWhole(r.injury[i]), who + ": injury days");
      Expect(injured ? r.cond[i] == "Inj" && Like(r.status[i], "Out until * with *.")
                     : InRange(r.cond[i], 10, 100) && r.status[i].empty(),
             who + ": injury, condition and status disagree");
      if (r.manager[i] != "no")
        Expect(r.manager[i] != r.names[i] && Worker(r.manager[i]), who + ": unknown manager");
      if (r.tagteam[i] != "no") ++teamSize[r.tagteam[i]];
      if (r.stable[i] != "no") ++stableSize[r.stable[i]];
      if (r.ProfilePic[i] != "None") ExpectFile(images_ / "People" / r.ProfilePic[i], who);
      if (!free) {
        auto p = FindPromotion(promotions_, r.promotion[i]);
        // The card position fits the draw: main eventers at or above the upper-card threshold,
        // everybody else below it; in-ring ability fits a professional of the position.
        if (p && !nonWorker && r.roles[i] != "0") {
          const bool upper = Val(r.pop[i]) >= Val(At(promotions_, *p + prom::MinDraw));
          Expect(upper == (r.roles[i] == "3"), who + ": card position and draw value disagree");
          Expect(IntVal(r.ent[i]) >= (r.roles[i] == "3" ? 60 : 45), who + ": ability too low for the card position");
          auto& [sum, n] = abilityByRole_[r.promotion[i] + r.roles[i]];
          sum += IntVal(r.ent[i]), ++n;
          // A star who starts unhappy and challenges the champion week after week turns to the
          // press within months (bad publicity every month: rating and momentum lost).
          if (r.roles[i] == "3") Expect(IntVal(r.morale[i]) >= 80, who + ": an upper-card wrestler starts unhappy");
        }
        if (p) {
          auto& [sum, n] = abilityOfStaffOrRing_[r.promotion[i] + (nonWorker ? "staff" : "ring")];
          sum += IntVal(r.ent[i]), ++n;
        }
        if (p && At(promotions_, *p + prom::RosterSplit) != "Yes")
          Expect(r.brand[i] == "All", who + ": a brand in a promotion without a split");
        if (p && Contains(At(promotions_, *p + prom::Tags), "<FEM>"))
          Expect(r.gender[i] == "Female", who + ": a man in a women's promotion");
      }
      for (const auto& [field, list] : {std::pair{"pop", &r.pop}, {"ent", &r.ent}, {"micskills", &r.micskills},
                                        {"hardcore", &r.hardcore}, {"charisma", &r.charisma}, {"morale", &r.morale}}) {
        auto [it, fresh] = spread.try_emplace(field, IntVal((*list)[i]), IntVal((*list)[i]));
        it->second = {std::min(it->second.first, IntVal((*list)[i])), std::max(it->second.second, IntVal((*list)[i]))};
      }
      ringStyles.insert(r.ringstyle[i]);
      roles.insert(r.roles[i]);
      counts["injured"] += injured;
      counts["retiring"] += r.retire[i] == "D";
      counts["retired"] += r.retire[i] == "R";
      counts["free agents"] += free;
      counts["women"] += r.gender[i] == "Female";
      counts["heels"] += r.faceheel[i] == "Heel";
      counts["managed"] += r.manager[i] != "no";
      counts["aliases"] += Contains(r.codeline[i], "<asn=");
      counts["celebrities"] += Contains(r.codeline[i], "<CELEB>");
    }
    CheckTeamNames();
    CheckStaffArticles();
    for (const auto& [team, n] : teamSize) Expect(n >= 2, "tag team " + team + " has one member");
    for (const auto& [stable, n] : stableSize) {
      Expect(n >= 3, "stable " + stable + " has fewer than three members");
      counts[n == 3 ? "trios" : "stables"]++;
    }
    counts["tag teams"] = static_cast<int>(teamSize.size());
  }

  void CheckPromotion(std::size_t b) {
    const List& p = promotions_;
    const std::string key = At(p, b + prom::Initials);
    const std::string who = key + ".fed";
    auto field = [&](std::size_t f) { return At(p, b + f); };
    Expect(InRange(field(prom::Level), 1, 6), who + ": level");
    const auto minDraw = PromotionMinDraw(field(prom::Level));
    Expect(minDraw && field(prom::MinDraw) == Str(*minDraw), who + ": upper-card threshold");
    levels.insert(field(prom::Level));
    Expect(IsWhole(field(prom::Balance)), who + ": balance");
    Expect(In({"Yes", "No"}, field(prom::RosterSplit)), who + ": roster split");
    Expect(In({"None", "Local", "Regional", "National"}, field(prom::TVDeal)), who + ": TV deal");
    Expect(In(kRegions, field(prom::Region)), who + ": region");
    Expect(In({"Yes", "No"}, field(prom::PPVDeal)), who + ": pay-per-view deal");
    for (std::size_t f : {prom::AShowProduction, prom::BShowProduction, prom::BigShowProduction,
                          prom::HouseShowProduction})
      Expect(InRange(field(f), 1, 20), who + ": production level");
    // The board lets a player leave the weekly shows only while a twentieth of the balance pays
    // one show at the highest level: a new game must not start refused.
    long long highest = 0;
    for (std::size_t f : {prom::AShowProduction, prom::BShowProduction, prom::BigShowProduction})
      highest = std::max(highest, ProductionCost(field(f)));
    Expect(IntVal(field(prom::Balance)) * 5 >= highest * 100, who + ": the balance cannot carry the production levels");
    // The game opens the welcome with the player's first name: the text names him once at most.
    const std::string& welcome = field(prom::WelcomeMessage);
    int named = 0;
    for (const char* marker : {"<PLAYERFIRSTNAME>", "<PLAYERFULLNAME>"})
      for (std::size_t at = welcome.find(marker); at != std::string::npos; at = welcome.find(marker, at + 1)) ++named;
    Expect(named <= 1, who + ": the welcome names the player " + Str(named) + " times");
    // The first "Next Day" cuts no buy base; the balance keeps the board at least satisfied.
    Expect(field(prom::PPVDeal) != "Yes" || !Capped(field(prom::PPVBuys)), who + ": the pay-per-view buy base is above the cap");
    // The board's benchmark is near the balance (up to half below it): its monthly verdict on the
    // balance then costs about what a profitable month earns, so the rating moves with the shows.
    // Far below the balance, every profitable month added 4-6 rating on its own.
    const double benchmark = Val(At(packMain_, md::BalanceBenchmarkLevel(IntVal(field(prom::Level)))));
    Expect(Val(field(prom::Balance)) >= benchmark && Val(field(prom::Balance)) <= 2 * benchmark,
           who + ": the balance is not within 1-2 times the board's benchmark");
    // Brands only with a split: the brands screen of a promotion without one offers to create them.
    Expect((field(prom::Brand1Name) != "-") == (field(prom::RosterSplit) == "Yes") &&
               (field(prom::Brand2Name) != "-") == (field(prom::RosterSplit) == "Yes"),
           who + ": brands without a split");
    for (const char* r : {"1", "2", "3"})
      if (auto lo = abilityByRole_.find(key + r), hi = abilityByRole_.find(key + std::to_string(r[0] - '0' + 1));
          lo != abilityByRole_.end() && hi != abilityByRole_.end())
        Expect(hi->second.first * lo->second.second >= lo->second.first * hi->second.second,
               who + ": card position " + r + " wrestles better on average than the one above it");
    // The shows are rated on the wrestlers' ability; the staff's is never seen in the ring.
    if (auto staff = abilityOfStaffOrRing_.find(key + "staff"), ring = abilityOfStaffOrRing_.find(key + "ring");
        staff != abilityOfStaffOrRing_.end() && ring != abilityOfStaffOrRing_.end())
      Expect(staff->second.first * ring->second.second <= ring->second.first * staff->second.second,
             who + ": the staff average more ability than the wrestlers");
    for (std::size_t slot = 1; slot <= 4; ++slot) {
      std::set<std::string> seated;
      for (std::size_t a = 1; a <= 4; ++a)
        if (const std::string& name = field(prom::SlotAnnouncer(slot, a)); name != "-" && !name.empty())
          Expect(seated.insert(name).second, who + ": an announcer sits twice at one show");
    }
    Expect(InRange(field(prom::Momentum), 0, 100), who + ": momentum");
    Expect(IsWhole(field(prom::BShowPercent)), who + ": B-Show share");
    ExpectFile(images_ / field(prom::LogoFile), who);
    int shows = 0;
    for (std::size_t k = 1; k <= prom::kWeeklySlots; ++k) {
      if (field(prom::SlotName(k)).empty()) continue;
      ++shows;
      Expect(WeekdayIndex(field(prom::SlotDay(k))) > 0, who + ": weekly show day");
      Expect(In(kBrands, field(prom::SlotBrand(k))), who + ": weekly show brand");
      // Start-up removes weekly "House" shows, so a shipped show is televised.
      Expect(field(prom::SlotType(k)) == "TV", who + ": weekly show kind");
      // A weekly show sits in a slot its promotion has unlocked (slots 1 and 2 are A-Shows, 3 and 4 B-Shows).
      static const char* const kUnlock[] = {"", "<UNLPS1>", "<UNLPS2>", "<UNLSS1>", "<UNLSS2>"};
      Expect(Contains(field(prom::Tags), kUnlock[k]), who + ": weekly show " + Str(k) + " is in a locked slot");
      Expect(InRange(field(prom::SlotQuality(k)), 0, 100), who + ": weekly show quality");
      if (field(prom::SlotLogo(k)) != "NA") ExpectFile(images_ / field(prom::SlotLogo(k)), who);
      for (std::size_t a = 1; a <= prom::kAnnouncersPerSlot; ++a) {
        const std::string& n = field(prom::SlotAnnouncer(k, a));
        Expect(n == "-" || WorksFor(n, key), who + ": unknown announcer " + n);
      }
    }
    Expect(shows > 0, who + ": no weekly show");
    for (std::size_t m = 1; m <= 12; ++m) {
      const std::string& name = field(prom::BigShowMonthName(m));
      if (name == "-" || name.empty()) continue;
      counts["big shows"]++;
      Expect(In(kBrands, field(prom::BigShowMonthBrand(m))), who + ": Big Show brand");
      if (field(prom::BigShowMonthLogo(m)) != "NA") ExpectFile(images_ / field(prom::BigShowMonthLogo(m)), who);
    }
    for (std::size_t f : {prom::Brand1LogoFile, prom::Brand2LogoFile})
      if (!field(f).empty()) ExpectFile(images_ / field(f), who);
    const std::string& owner = field(prom::Owner);
    auto o = Worker(owner);
    Expect(o && roster_.promotion[*o] == key && Contains(roster_.codeline[*o], "<OWNER>"),
           who + ": the owner must be on its roster with the owner tag");
    Expect(field(prom::OwnerTitle) != "-", who + ": the owner needs a title");
    Expect(CampTakesTheGamesThe(field(prom::TrainingCampName)),
           who + ": the training camp's name " + field(prom::TrainingCampName) + " starts with \"The\"");
    for (std::size_t f : {prom::TalkShow1Host, prom::TalkShow2Host, prom::Brand1PowerFigure1,
                          prom::Brand1PowerFigure2, prom::Brand2PowerFigure1,
                          prom::Brand2PowerFigure2, prom::Interviewer1, prom::Interviewer2})
      Expect(field(f).empty() || WorksFor(field(f), key), who + ": unknown person " + field(f));
    if (field(prom::NextBigShowName) != "None") {
      Expect(IsTrueFullDate(field(prom::NextBigShowDate)), who + ": next Big Show date");
      Expect(In({"1", "2", "3"}, field(prom::NextBigShowPromotion)), who + ": next Big Show advertising");
      // The start's announced Big Show lies on the start day or in the start's calendar, dated
      // exactly as the calendar writes its days, so a new game marks it and holds it.
      const GameDate start{At(packMain_, md::DateWeekday), At(packMain_, md::DateDay), At(packMain_, md::DateMonth),
                           At(packMain_, md::DateYear)};
      bool held = false;
      for (int d = 0; d <= static_cast<int>(cal::kDays); ++d)
        held = held || FullDate(DaysLater(start, d)) == field(prom::NextBigShowDate);
      Expect(held, who + ": next Big Show \"" + field(prom::NextBigShowName) + "\" on " +
                       field(prom::NextBigShowDate) + " lies beyond the start's calendar");
      // A new game takes the show's brand and logo from the schedule's entry for the month of its
      // date: the show must be that month's, or it starts with no logo.
      const int month = MonthOfDate(field(prom::NextBigShowDate));
      Expect(month > 0 && field(prom::BigShowMonthName(static_cast<std::size_t>(month))) == field(prom::NextBigShowName),
             who + ": next Big Show \"" + field(prom::NextBigShowName) + "\" is not the schedule's show of its month");
    }
  }

  void CheckTitles(const fs::path& titlesFile, const fs::path& historyFile, const std::string& key) {
    namespace ch = championships;
    List t = Records(titlesFile, ch::kStride);
    List h = Records(historyFile, 3);
    auto pb = FindPromotion(promotions_, key);
    const std::string level = pb ? At(promotions_, *pb + prom::Level) : "";
    for (std::size_t i = 0; i < t.size(); i += ch::kStride) {
      const std::string who = titlesFile.filename().string() + ": " + t[i + ch::Name];
      Expect(t[i + ch::Promotion] == key, who + " belongs to another promotion");
      Expect(titleNames_.insert(t[i + ch::Name]).second && championTitles_.insert(t[i + ch::ChampionTitle]).second,
             who + ": name or form of address not unique");
      Expect(InRange(t[i + ch::Value], 0, 100), who + ": value");
      Expect(In(kBrands, t[i + ch::Brand]), who + ": brand");
      const std::string& tags = t[i + ch::Tags];
      const std::string type = Like(tags, "<TYP=SING>*") ? "SING" : Like(tags, "<TYP=TAG>*") ? "TAG"
                               : Like(tags, "<TYP=TRIO>*") ? "TRIO" : "";
      Expect(Like(tags, "<TYP=*><GEN=[MFA]><WEI=[LHA]><TITLE>") ||
                 Like(tags, "<TYP=*><GEN=[MFA]><WEI=[LHA]><HC><TITLE>"),
             who + ": tags " + tags);
      Expect(!type.empty(), who + ": title type");
      titleTypes.insert(type);
      const auto minDraw = TitleMinDraw(level, t[i + ch::CardLevel]);
      Expect(In({"U", "M", "LM", "L"}, t[i + ch::CardLevel]), who + ": card level");
      titleCardLevels.insert(t[i + ch::CardLevel]);
      Expect(minDraw && t[i + ch::MinDraw] == Str(*minDraw), who + ": minimum draw");
      if (t[i + ch::BeltPicture] != "-") ExpectFile(images_ / "Championships" / t[i + ch::BeltPicture], who);
      // The holder and the members fit the title.
      const std::string& holder = t[i + ch::Holder];
      std::vector<std::string> members = {t[i + ch::HolderMember1], t[i + ch::HolderMember2], t[i + ch::HolderMember3]};
      auto fits = [&](const std::string& name) {
        auto w = Worker(name);
        if (!w || roster_.promotion[*w] != key) return false;
        if (Contains(tags, "<GEN=M>") && roster_.gender[*w] != "Male") return false;
        if (Contains(tags, "<GEN=F>") && roster_.gender[*w] != "Female") return false;
        if (Contains(tags, "<WEI=L>") && roster_.weight[*w] != "Light") return false;
        if (Contains(tags, "<WEI=H>") && roster_.weight[*w] != "Heavy") return false;
        return true;
      };
      if (holder == "Vacant") {
        counts["vacant titles"]++;
        Expect(members == std::vector<std::string>{"", "", ""}, who + ": a vacant title with members");
      } else if (type == "SING") {
        Expect(fits(holder) && members == std::vector<std::string>{"", "", ""}, who + ": holder " + holder);
      } else {
        const std::size_t n = type == "TAG" ? 2 : 3;
        for (std::size_t k = 0; k < 3; ++k) {
          if (k >= n) {
            Expect(members[k].empty(), who + ": a tag title with three members");
            continue;
          }
          auto w = Worker(members[k]);
          Expect(fits(members[k]) && (roster_.tagteam[*w] == holder || roster_.stable[*w] == holder),
                 who + ": member " + members[k] + " is not of " + holder);
        }
      }
      CheckTitleStyle(t, i, who);
      // The weekly review finds a reign defended neither too seldom nor too often on each day up to
      // its first look (the start is a Monday, the review a Friday; a week for margin).
      if (holder != "Vacant")
        for (long long d = 0; d <= 7; ++d) {
          const long long reign = IntVal(t[i + ch::ReignDays]) + d;
          const TitleDefences v = DefenceVerdict(reign, IntVal(t[i + ch::Defences]));
          Expect(v == TitleDefences::None, who + ": " + t[i + ch::Defences] + " defences in " + Str(reign) + " days are too " +
                                               (v == TitleDefences::TooMany ? "many" : "few") + " for the weekly review");
          if (v != TitleDefences::None) break;
        }
      // The current reign is the title's last history entry.
      std::size_t last = h.size();
      for (std::size_t j = 0; j < h.size(); j += 3)
        if (h[j] == t[i + ch::Name]) last = j;
      Expect(last < h.size(), who + ": no history");
      if (last < h.size())
        Expect(h[last + 1] == t[i + ch::ReignStartDate] && h[last + 2] == t[i + ch::ReignHistoryText], who + ": reign does not match its history");
      counts["titles"]++;
    }
    for (std::size_t j = 0; j < h.size(); j += 3) {
      Expect(std::find(t.begin(), t.end(), h[j]) != t.end(), historyFile.filename().string() + ": unknown title " + h[j]);
      Expect(IsTrueFullDate(h[j + 1]), historyFile.filename().string() + ": date " + h[j + 1]);
    }
  }

  void CheckFeuds(const fs::path& path, const std::string& key) {
    List f = Records(path, 12);
    Expect(!f.empty() && f.size() <= 12 * md::kFeudSlots, path.filename().string() + ": 1 to 10 feuds");
    std::set<std::string> inFeuds;
    for (std::size_t i = 0; i < f.size(); i += 12) {
      const std::string who = path.filename().string() + ": " + f[i + 10] + " vs " + f[i + 11];
      Expect(In({"Singles", "Tag Team"}, f[i]), who + ": type");
      Expect(IsWhole(f[i + 1]) && IsWhole(f[i + 3]), who + ": days and life");
      Expect(IsTrueFullDate(f[i + 2]), who + ": start date");
      Expect(InRange(f[i + 4], 0, 100), who + ": heat");
      Expect(In({"Hot", "Cold"}, f[i + 5]), who + ": state");
      const std::size_t sides = f[i] == "Tag Team" ? 4 : 2;
      for (std::size_t k = 6; k < 10; ++k) {
        if (k - 6 < sides) {
          Expect(WorksFor(f[i + k], key), who + ": " + f[i + k] + " is not on the roster");
          Expect(inFeuds.insert(f[i + k]).second, who + ": " + f[i + k] + " is in two feuds");
        } else {
          Expect(f[i + k] == "-", who + ": a singles feud names a fourth man");
        }
      }
      counts["feuds"]++;
    }
    // The game keeps every one of them when the player takes this promotion over.
    List slots(md::kCurrentLength);
    LoadStartingFeuds(slots, f, roster_, key);
    for (std::size_t k = 1; k <= std::min(f.size() / 12, md::kFeudSlots); ++k)
      Expect(!FeudSlotFree(slots, k), path.filename().string() + ": feud " + Str(k) + " is dropped at the start");
  }

  void CheckRecap(const fs::path& path, const std::string& stem) {
    List r = Records(path, 3);
    Expect(!r.empty(), stem + ".recap: no slides");
    for (std::size_t i = 0; i < r.size(); i += 3) {
      Expect(!r[i].empty(), stem + ".recap: a slide without a picture");
      ExpectFile(images_ / "Recap" / r[i], stem + ".recap");
      Expect(!r[i + 2].empty(), stem + ".recap: a slide without text");
    }
  }

  // ------------------------------------------------ what the texts and names say of the pack

  // The generator's word tables the checks below read: without them they would pass anything.
  void CheckWordTablesRead() {
    Expect(!regionWords_.empty(), "world.py: no NAME_WORDS_OF_REGION read");
    Expect(!alignmentWords_.empty(), "make_content.py: no ALIGNMENT_WORDS read");
  }

  // A hall bears a name of its own, never a promotion's (the owners' field says whose it is),
  // and no two halls of a file share one: the venues list tells them apart by name alone. Its kind
  // is one its country has: a Legion Hall stands in the USA or Britain, a "Center" in the USA, a
  // "Centre" anywhere else.
  void CheckHallNames(const fs::path& path, const std::string& file) {
    namespace vf = venue_file;
    const std::pair<const char*, std::set<std::string>> kindsByRegion[] = {
        {"Legion Hall", {"USA", "UK"}}, {"Center", {"USA"}}, {"Centre", {"UK", "Japan", "Other"}}};
    List v;
    if (!ReadListFile(path, v)) return;  // CheckVenues names a missing file
    std::set<std::string> seen;
    for (std::size_t i = 0; i + vf::kStride <= v.size(); i += vf::kStride) {
      const std::string& name = v[i + vf::Name];
      Expect(seen.insert(name).second, file + ": two venues are called " + name);
      for (const std::string& word : Split(name, ' '))
        Expect(!promotionKeys_.count(word), file + ": venue " + name + " is named for the promotion " + word);
      // The country: the region, or beyond the USA and Britain the place its location ends with.
      const std::string &region = v[i + vf::Region], &location = v[i + vf::Location];
      const std::string country = region == "USA" || region == "UK" ? region : location.substr(location.rfind(", ") + 2);
      for (const auto& [kind, regions] : kindsByRegion)
        Expect(!NamesPhrase(name, kind) || regions.count(region),
               file + ": venue " + name + " is a \"" + kind + "\", a kind of hall foreign to " + country);
    }
  }

  // The slides of the start-up recap and the promotion's description, read sentence by sentence
  // against the pack: a town it names is one where the promotion owns a hall, a worker it names
  // holds one of its titles (and each title the sentence names with him), an alignment word and a
  // pronoun fit the worker the sentence names, and a weekday is one of its weekly shows'.
  void CheckPromotionTexts(const std::string& key, const fs::path& files) {
    namespace ch = championships;
    namespace vf = venue_file;
    const auto b = FindPromotion(promotions_, key);
    List recap, t;
    if (!b || !ReadListFile(files.string() + ".recap", recap) || !ReadListFile(files.string() + ".titles", t)) return;
    // Each title by every name a text gives it, and who holds it.
    struct Title {
      std::string name;
      std::vector<std::string> forms;
      std::set<std::string> holders;
    };
    std::vector<Title> titles;
    std::set<std::string> holders;
    const std::string ownWord = FirstWord(At(promotions_, *b + prom::Name)) + " ";
    for (std::size_t i = 0; i + ch::kStride <= t.size(); i += ch::kStride) {
      Title title{t[i + ch::Name], {t[i + ch::Name], t[i + ch::ChampionTitle]}, {}};
      if (title.name.starts_with(ownWord)) title.forms.push_back(title.name.substr(ownWord.size()));  // "Openweight Championship"
      for (std::size_t f : {ch::Holder, ch::HolderMember1, ch::HolderMember2, ch::HolderMember3})
        if (!t[i + f].empty() && t[i + f] != "Vacant") title.holders.insert(t[i + f]), holders.insert(t[i + f]);
      titles.push_back(title);
    }
    std::set<std::string> days;  // of its weekly shows
    for (std::size_t k = 1; k <= prom::kWeeklySlots; ++k)
      if (!At(promotions_, *b + prom::SlotName(k)).empty()) days.insert(At(promotions_, *b + prom::SlotDay(k)));
    std::set<std::string> owned;  // the towns of its halls
    for (std::size_t i = 0; i + vf::kStride <= packVenues_.size(); i += vf::kStride) {
      const std::vector<std::string> owners = Split(packVenues_[i + vf::Owners], '/');
      if (std::find(owners.begin(), owners.end(), key) != owners.end()) owned.insert(packVenues_[i + vf::Town]);
    }
    std::vector<std::pair<std::string, std::string>> texts;  // where, text
    for (std::size_t i = 2; i < recap.size(); i += 3) texts.emplace_back(key + ".recap", recap[i]);
    texts.emplace_back(key + ".fed's description", At(promotions_, *b + prom::Description));
    for (const auto& [where, text] : texts)
      for (const std::string& sentence : Sentences(text)) {
        const std::string says = where + ": \"" + sentence + "\" ";
        for (const auto& [town, country] : townCountries_)
          Expect(!NamesPhrase(sentence, town) || owned.count(town), says + "names " + town + ", where " + key + " owns no hall");
        for (const char* day : kWeekdays)
          Expect(!NamesPhrase(sentence, day) || days.count(day), says + "names " + day + ", the day of none of " + key + "'s weekly shows");
        // The titles it names. A name inside another title's ("Tag Team Championship" in "Zenith
        // Women's Tag Team Championship") names only that other one.
        std::vector<std::pair<std::string, const Title*>> forms;
        for (const Title& title : titles)
          for (const std::string& form : title.forms)
            if (NamesPhrase(sentence, form)) forms.emplace_back(form, &title);
        std::set<const Title*> named;
        for (const auto& named_form : forms) {
          const auto& [form, title] = named_form;
          if (std::none_of(forms.begin(), forms.end(), [&](const auto& other) {
                return other.second != named_form.second && other.first.size() > named_form.first.size() &&
                       NamesPhrase(other.first, named_form.first);
              }))
            named.insert(title);
        }
        for (std::size_t w = 0; w < roster_.size(); ++w) {
          const std::string& name = roster_.names[w];
          if (!NamesPhrase(sentence, name) && !NamesPhrase(sentence, roster_.longname[w])) continue;
          Expect(holders.count(name), says + "names " + name + ", who holds no title of " + key);
          for (const Title* title : named)
            Expect(!holders.count(name) || title->holders.count(name),
                   says + "names " + name + " with the " + title->name + ", which " + name + " does not hold");
          for (const auto& [phrase, side] : alignmentWords_)
            Expect(!NamesPhraseInAnyCase(sentence, phrase) || side == roster_.faceheel[w],
                   says + "calls " + name + ", a " + roster_.faceheel[w] + ", \"" + phrase + "\"");
          const bool woman = roster_.gender[w] == "Female";
          for (const std::string& pronoun : Split(woman ? "he him his himself" : "she her hers herself", ' '))
            Expect(!NamesPhraseInAnyCase(sentence, pronoun),
                   says + "speaks of " + name + ", a " + (woman ? "woman" : "man") + ", as \"" + pronoun + "\"");
        }
      }
  }

  // A title whose name is for women, light workers or hardcore fighters is held by such.
  void CheckTitleStyle(const List& t, std::size_t i, const std::string& who) {
    namespace ch = championships;
    const std::vector<std::string> words = Split(t[i + ch::Name], ' ');
    auto styled = [&](const char* word) { return std::find(words.begin(), words.end(), word) != words.end(); };
    for (std::size_t f : {ch::Holder, ch::HolderMember1, ch::HolderMember2, ch::HolderMember3}) {
      const auto w = Worker(t[i + f]);
      if (!w) continue;  // a team's name, an empty place, "Vacant"
      const std::string held = who + " is held by " + roster_.names[*w];
      Expect(!styled("Women's") || roster_.gender[*w] == "Female", held + ", who is not a woman");
      Expect(!(styled("Junior") || styled("Cruiserweight")) || roster_.weight[*w] == "Light",
             held + ", who is of weight " + roster_.weight[*w]);
      Expect(!styled("Hardcore") || IntVal(roster_.hardcore[*w]) >= 60,
             held + ", whose hardcore is " + roster_.hardcore[*w] + ", under 60");
    }
  }

  // The countries a team's or stable's name belongs to: the countries of the pack's towns it
  // names, and of the generator's words of a country's names.
  std::set<std::string> CountriesOfName(const std::string& name) {
    std::set<std::string> countries;
    for (const auto& [town, country] : townCountries_)
      if (NamesPhrase(name, town)) countries.insert(country);
    for (const auto& [word, country] : regionWords_)
      if (NamesPhrase(name, word)) countries.insert(country);
    return countries;
  }

  // A team or stable named as kin ("Brothers", "Sisters", "Twins") shares a family name (the last
  // word of the long name), each starts on one side, and one named for a country works there: each
  // of its members under contract is with a promotion of that region.
  void CheckTeamNames() {
    const Roster& r = roster_;
    struct Group {
      std::set<std::string> families, sides;
      std::string members;  // their long names and sides
    };
    std::map<std::pair<std::string, std::string>, Group> groups;  // (kind, name) -> its members
    std::map<std::string, std::set<std::string>> countries;      // a team's or stable's name -> its countries
    for (std::size_t i = 0; i < r.size(); ++i) {
      const auto p = FindPromotion(promotions_, r.promotion[i]);
      for (const auto& [kind, name] : {std::pair{"tag team", &r.tagteam}, {"stable", &r.stable}}) {
        if ((*name)[i] == "no") continue;
        Group& group = groups[{kind, (*name)[i]}];
        group.families.insert(Split(r.longname[i], ' ').back());
        group.sides.insert(r.faceheel[i]);
        group.members += (group.members.empty() ? "" : ", ") + r.longname[i] + " (" + r.faceheel[i] + ")";
        if (!p) continue;  // free agents work anywhere
        const std::string& region = At(promotions_, *p + prom::Region);
        if (!countries.count((*name)[i])) countries[(*name)[i]] = CountriesOfName((*name)[i]);
        const std::set<std::string>& of = countries[(*name)[i]];
        if (of.empty() || of.count(region)) continue;
        problems_.push_back(std::string("wrestlers.tb1: the ") + kind + " " + (*name)[i] + " is named for " + *of.begin() +
                            ", but its member " + r.names[i] + " works for " + r.promotion[i] + " in " + region);
      }
    }
    const std::set<std::string> kin = {"brother", "brothers", "sister", "sisters", "twin", "twins"};
    for (const auto& [group, of] : groups) {
      const std::string what = "wrestlers.tb1: the " + group.first + " " + group.second;
      const auto words = Split(ToLower(group.second), ' ');
      Expect(of.families.size() == 1 || std::none_of(words.begin(), words.end(), [&](const std::string& w) { return kin.count(w); }),
             what + " are named as kin but bear " + Str(of.families.size()) + " family names: " + of.members);
      Expect(of.sides.size() == 1, what + " start on two sides: " + of.members);
    }
  }

  // A staff text opens with "The" only for the one holder of his role in the promotion: where two
  // share the role, neither is "the" interviewer or commentator.
  void CheckStaffArticles() {
    std::vector<std::size_t> announcers;
    for (std::size_t f = prom::Slot1Announcer1; f <= prom::Slot4Announcer4; ++f) announcers.push_back(f);
    const std::pair<const char*, std::vector<std::size_t>> roles[] = {
        {"authority figures", {prom::Brand1PowerFigure1, prom::Brand1PowerFigure2, prom::Brand2PowerFigure1, prom::Brand2PowerFigure2}},
        {"interviewers", {prom::Interviewer1, prom::Interviewer2}}, {"commentators", announcers}};
    for (std::size_t b = 0; b + kPromotionStride <= promotions_.size(); b += kPromotionStride)
      for (const auto& [role, fields] : roles) {
        std::set<std::size_t> holders;
        for (std::size_t f : fields)
          if (const auto w = Worker(At(promotions_, b + f))) holders.insert(*w);
        for (std::size_t w : holders)
          Expect(holders.size() < 2 || !roster_.desc[w].starts_with("The "),
                 "wrestlers.tb1: " + roster_.names[w] + " is \"" + roster_.desc[w] + "\", but " +
                     At(promotions_, b + prom::Initials) + " has " + Str(holders.size()) + " " + role);
      }
  }

  fs::path root_;
  GameFolder folder_;
  std::vector<std::string> problems_;
  fs::path images_;
  std::string startYear_;
  std::set<std::string> promotionKeys_, titleNames_, championTitles_;
  std::vector<std::string> stipulationPromotions_;
  List promotions_, packMain_, packVenues_;
  std::map<std::string, std::string> townCountries_;  // the pack's halls' towns -> their countries
  std::map<std::string, std::pair<long long, long long>> abilityByRole_;  // key + role -> sum, count
  std::map<std::string, std::pair<long long, long long>> abilityOfStaffOrRing_;  // key + "staff"/"ring" -> sum, count
  Roster roster_;
  std::vector<std::pair<std::string, std::string>> regionWords_;     // a word of names -> its country
  std::vector<std::pair<std::string, std::string>> alignmentWords_;  // a phrase -> "Face" or "Heel"
};

TEST(ShippedContent, PassesEveryCheck) {
  ContentCheck check(TB_ASSETS_DIR);
  auto problems = check.Run();
  EXPECT_TRUE(problems.empty()) << Joined(problems);
}

TEST(ShippedContent, HoldsTheWorldItPromises) {
  ContentCheck check(TB_ASSETS_DIR);
  check.Run();
  auto& n = check.counts;
  EXPECT_GE(n["promotions"], 5);
  EXPECT_EQ(check.levels, (std::set<std::string>{"1", "2", "3", "4", "5", "6"}));
  EXPECT_GE(n["workers"], 200);
  for (const char* kind : {"injured", "retiring", "retired", "free agents", "women", "heels",
                           "managed", "aliases", "celebrities", "tag teams", "trios", "stables",
                           "big shows", "vacant titles", "multiproms with a key in the middle"})
    EXPECT_GT(n[kind], 0) << kind;
  EXPECT_EQ(check.ringStyles.size(), kRingStyles.size());
  for (const auto& [field, range] : check.spread) {  // from the bottom of the range to its top
    // Ability and morale start where a working roster stands: nobody unhappy, nobody unable.
    EXPECT_LE(range.first, field == "morale" ? 60 : field == "ent" ? 50 : 15) << field;
    EXPECT_GE(range.second, 95) << field;
  }
  EXPECT_GT(n["long names with a middle name"], 0);
  EXPECT_EQ(check.roles, (std::set<std::string>{"0", "1", "2", "3"}));
  EXPECT_EQ(check.bases.size(), 4u);
  EXPECT_EQ(check.titleTypes, (std::set<std::string>{"SING", "TAG", "TRIO"}));
  EXPECT_EQ(check.titleCardLevels, (std::set<std::string>{"U", "M", "LM", "L"}));
  EXPECT_GE(n["feuds"], n["promotions"]);
  EXPECT_EQ(check.venueRegions, kRegions);
}

// A new game's welcome from the owner names the player once: the game's "<first name>," line, then
// the pack's text.
TEST(ShippedContent, TheWelcomeNamesThePlayerOnce) {
  test::SampleGame sample(1);
  ASSERT_TRUE(sample.game);
  const List& n = sample.game->newslist;
  int welcomes = 0;
  for (std::size_t at = 0; at + inbox::kStride <= n.size(); at += inbox::kStride) {
    if (n[at + inbox::SubjectText] != "Welcome") continue;
    ++welcomes;
    const std::string mail = n[at + inbox::MsgPart1] + " " + n[at + inbox::MsgPart2] + " " + n[at + inbox::MsgPart3];
    int named = 0;
    for (const std::string& word : Split(mail, ' ')) named += word.rfind("Sam", 0) == 0;
    EXPECT_EQ(named, 1) << mail;
  }
  EXPECT_EQ(welcomes, 1);
}

// The check is only worth something if it notices damage: a record cut short and a picture
// that a file names but the folder lacks.
TEST(ShippedContent, ADamagedCopyIsCaught) {
  struct Damage {
    const char* what;
    fs::path file;      // relative to the game folder
    bool cutLastLine;   // otherwise the file is removed
    const char* expected;
    bool packRefused;   // the start-up check of the pack refuses it too
  };
  const fs::path pack = fs::path("Data Packs") / kPack;
  const Damage damages[] = {
      {"a worker cut short", pack / "wrestlers.tb1", true, "wrestlers.tb1", true},
      {"a promotion cut short", pack / "DGC.fed", true, "DGC.fed", true},
      {"a title cut short", pack / "IVA.titles", true, "IVA.titles", false},
      {"a logo removed", pack / "Images" / "zpg_logo.jpg", false, "zpg_logo.jpg", false},
      {"a belt removed", pack / "Images" / "Championships" / "hkp_open.jpg", false, "hkp_open.jpg", false},
      {"a recap slide removed", pack / "Images" / "Recap" / "recap_arc_2.jpg", false, "recap_arc_2.jpg", false},
  };
  for (const auto& d : damages) {
    test::ScratchFolder scratch;
    scratch.CopyAssets();
    const fs::path target = scratch.path() / d.file;
    ASSERT_TRUE(fs::exists(target)) << d.what;
    if (d.cutLastLine) {
      List lines;
      ASSERT_TRUE(ReadListFile(target, lines));
      lines.pop_back();
      ASSERT_TRUE(WriteListFile(target, lines));
    } else {
      fs::remove(target);
    }
    auto problems = ContentCheck(scratch.path()).Run();
    EXPECT_TRUE(std::any_of(problems.begin(), problems.end(),
                            [&](const std::string& p) { return Contains(p, d.expected); }))
        << d.what << " went unnoticed:\n" << Joined(problems);
    EXPECT_EQ(CheckDataPack(scratch.folder(), kPack), !d.packRefused) << d.what;
  }
}

// A training camp's name is one the game's texts can put "the" before.
TEST(ShippedContent, ATrainingCampTakesTheGamesThe) {
  EXPECT_TRUE(CampTakesTheGamesThe("Zenith Forge"));
  EXPECT_FALSE(CampTakesTheGamesThe("The Zenith Forge"));
}

// What the pack's texts and names say is read against the pack itself. Planted on a copy of the
// shipped assets, each fault is named (the halls, recaps, titles, teams and staff texts once
// shipped); a true sentence is not.
TEST(ShippedContent, TheTextsAndNamesAreReadAgainstThePack) {
  test::ScratchFolder scratch;
  scratch.CopyAssets();
  const fs::path pack = scratch.path() / "Data Packs" / kPack;
  Roster roster;
  ASSERT_EQ(ReadRosterFile(pack / "wrestlers.tb1", "1.5", roster), RosterRead::Ok);
  struct Line { std::string file, line, becomes; };  // a list file of the pack (or of Data)
  struct Plant {
    std::string named;  // the words of the finding it raises
    std::vector<std::string> workers;  // each gets the figures; "{name}" in a text stands for his ring name
    std::vector<std::pair<List Roster::*, std::string>> figures = {};
    std::vector<Line> lines = {};
    bool raised = true;  // false: nothing may be named in these words
  };
  const Plant plants[] = {
      {"pack venues.txt: venue ZPG Home Arena is named for the promotion ZPG", {}, {},
       {{"venues.txt", "Harrowfield Legion Hall", "ZPG Home Arena"}}},
      {"Data\\venues.txt: two venues are called Harrowfield Legion Hall", {}, {},
       {{"../../Data/venues.txt", "Port Calder Community Center", "Harrowfield Legion Hall"}}},
      {"Data\\venues.txt: venue Kaminoseki Legion Hall is a \"Legion Hall\", a kind of hall foreign to Japan", {}, {},
       {{"../../Data/venues.txt", "Kaminoseki Budokan", "Kaminoseki Legion Hall"}}},
      {"pack venues.txt: venue Lowell Ridge Community Centre is a \"Centre\", a kind of hall foreign to USA", {}, {},
       {{"venues.txt", "Lowell Ridge Community Center", "Lowell Ridge Community Centre"}}},
      // A hall named as eight once were, in both halls files.
      {"pack venues.txt: venue The Old Mill, Minamizaki reads \"at The Old Mill, Minamizaki in Minamizaki\"", {}, {},
       {{"venues.txt", "Minamizaki Old Mill", "The Old Mill, Minamizaki"}}},
      {"Data\\venues.txt: venue The Old Mill, Minamizaki reads \"at The Old Mill, Minamizaki in Minamizaki\"", {}, {},
       {{"../../Data/venues.txt", "Minamizaki Old Mill", "The Old Mill, Minamizaki"}}},
      {"\"Velvet Thunder Wrestling sells out its Ridgeline home every Saturday night.\" names Ridgeline, where VTW owns no hall", {}, {},
       {{"VTW.recap", "Velvet Thunder Wrestling sells out its Bexley Point home every Saturday night.",
         "Velvet Thunder Wrestling sells out its Ridgeline home every Saturday night."}}},
      {"HLW.fed's description: \"Sea air, a lighthouse on the ring posts and nine hundred loyal fans: Harbourlight runs every "
       "Friday on the Kingsreach pier.\" names Kingsreach, where HLW owns no hall", {}, {},
       {{"HLW.fed",
         "Sea air, a lighthouse on the ring posts and nine hundred loyal fans: Harbourlight runs every Friday on the Port Marrow pier.",
         "Sea air, a lighthouse on the ring posts and nine hundred loyal fans: Harbourlight runs every Friday on the Kingsreach pier."}}},
      {"VTW.recap: \"Zinnia Wendley is the Velvet Thunder Champion and the face of the women's scene.\" calls Zinnia Wendley, "
       "a Heel, \"the face of\"",
       {"Zinnia Wendley"}, {{&Roster::faceheel, "Heel"}},
       {{"VTW.recap", "Zinnia Wendley holds the Velvet Thunder Championship, and the whole women's scene measures itself against her.",
         "Zinnia Wendley is the Velvet Thunder Champion and the face of the women's scene."}}},
      {"ARC.recap: \"Quint Falton wears the Albion Crown, and the locker room is queuing up to take it.\" names Quint Falton, "
       "who holds no title of ARC",
       {}, {},
       {{"ARC.recap", "Glacier Gus wears the Albion Crown, and the locker room is queuing up to take it.",
         "Quint Falton wears the Albion Crown, and the locker room is queuing up to take it."}}},
      {"names Jinpachi Ootori with the Hoshikaze Openweight Championship, which Jinpachi Ootori does not hold", {}, {},
       {{"HKP.recap", "Eiji Tatsunami carries the Openweight Championship into a year of hungry young challengers from the dojo.",
         "Jinpachi Ootori carries the Openweight Championship into a year of hungry young challengers from the dojo."}}},
      {"IVA.recap: \"Two weekly shows, a Sunday pay-per-view every month: one more push and Ironvale could stand beside the giants.\" "
       "names Sunday, the day of none of IVA's weekly shows", {}, {},
       {{"IVA.recap", "Two weekly shows, a pay-per-view every month: one more push and Ironvale could stand beside the giants.",
         "Two weekly shows, a Sunday pay-per-view every month: one more push and Ironvale could stand beside the giants."}}},
      {"DGC.titles: Dustbowl Open Hardcore Championship is held by Pike Kaelanson, whose hardcore is 24, under 60", {"Pike Kaelanson"},
       {{&Roster::hardcore, "24"}}},
      {"ARC.titles: Albion Women's Championship is held by Chise Kumoide, who is not a woman", {"Chise Kumoide"},
       {{&Roster::gender, "Male"}}},
      {"HKP.titles: Hoshikaze Junior Heavyweight Championship is held by Jinpachi Ootori, who is of weight Heavy", {"Jinpachi Ootori"},
       {{&Roster::weight, "Heavy"}}},
      {"the tag team The Ember Twins are named as kin but bear 2 family names: Posy Isolde Garrington (Face), Zinnia Briar Brennby (Face)",
       {"Posy Garrington", "Zinnia Brennby"}, {{&Roster::tagteam, "The Ember Twins"}}},
      {"the tag team Copperhead Brothers are named as kin but bear 2 family names", {"Alaric Yarrery", "Ludo Barnabyson"},
       {{&Roster::tagteam, "Copperhead Brothers"}}},
      {"the tag team Cobalt Foundry start on two sides: Ignatius Zev Thraskmore (Heel), Riku Ootori (Face)", {"Riku Ootori"},
       {{&Roster::faceheel, "Face"}}},
      {"the stable Triskel start on two sides", {"Osric Morell"}, {{&Roster::faceheel, "Face"}}},
      {"DGC.recap: \"Vance Kellell holds the Dustbowl Heavyweight Championship, and the hardcore crowd wants her blood.\" speaks of "
       "Vance Kellell, a man, as \"her\"", {}, {},
       {{"DGC.recap", "Vance Kellell holds the Dustbowl Heavyweight Championship, and the hardcore crowd wants blood.",
         "Vance Kellell holds the Dustbowl Heavyweight Championship, and the hardcore crowd wants her blood."}}},
      {"Hector Sorrgate is \"The backstage interviewer at Zenith Pro Grappling who never lets anyone dodge a question.\", but ZPG "
       "has 2 interviewers", {"Hector Sorrgate"},
       {{&Roster::desc, "The backstage interviewer at Zenith Pro Grappling who never lets anyone dodge a question."}}},
      {"the stable Tenkuu Rengou is named for Japan, but its member Quint Falton works for ARC in UK", {"Quint Falton"},
       {{&Roster::stable, "Tenkuu Rengou"}}},
      {"the tag team Bayard Harbor Bruisers is named for USA, but its member Velvet Sentinel works for ARC in UK",
       {"Velvet Sentinel", "Frozen Outlaw"}, {{&Roster::tagteam, "Bayard Harbor Bruisers"}}},
      {"Vance Caldby has the description of Zev Kellwood word for word", {"Zev Kellwood", "Vance Caldby"},
       {{&Roster::desc, "A commissioner of Zenith Pro Grappling who hands out fines as freely as title shots."}}},
      // A true sentence of the champion, a face.
      {"\"Rafferty Orrinley is the Harbourlight Champion", {"Rafferty Orrinley"}, {{&Roster::faceheel, "Face"}},
       {{"HLW.recap", "Rafferty Orrinley is the Harbourlight Champion, and the whole harbour knows his name.",
         "Rafferty Orrinley is the Harbourlight Champion, the pride of the harbour."}}, false},
      {"names Posy Garrington with the Zenith Tag Team Championship", {}, {},
       {{"ZPG.recap", "Corvin Teagueley holds the Zenith World Championship, and every challenger on the Apex brand wants it.",
         "Posy Garrington and Zinnia Brennby hold the Zenith Women's Tag Team Championship."}}, false},
  };
  for (const Plant& p : plants) {
    for (const std::string& name : p.workers) {
      const auto i = roster.Find(name);
      ASSERT_TRUE(i) << p.named << ": " << name;
      for (const auto& [field, value] : p.figures) (roster.*field)[*i] = ReplaceAll(value, "{name}", name);
    }
    for (const Line& l : p.lines) {
      List list;
      ASSERT_TRUE(ReadListFile(pack / l.file, list)) << l.file;
      auto line = std::find(list.begin(), list.end(), l.line);
      ASSERT_NE(line, list.end()) << l.file << ": " << l.line;
      *line = l.becomes;
      ASSERT_TRUE(WriteListFile(pack / l.file, list));
    }
  }
  ASSERT_TRUE(WriteRosterFile(pack / "wrestlers.tb1", roster));
  const auto problems = ContentCheck(scratch.path()).Run();
  for (const Plant& p : plants)
    EXPECT_EQ(std::any_of(problems.begin(), problems.end(), [&](const std::string& line) { return Contains(line, p.named); }), p.raised)
        << p.named << (p.raised ? " went unnoticed" : " is named") << ":\n" << Joined(problems);
}

// The hall names of the show's opening: the hall's own article after the form's, the town twice,
// a comma; "Harrowfield Legion Hall in Harrowfield" reads well.
TEST(ShippedContent, TheOpeningReadsEachHallInEveryForm) {
  struct Case { const char* hall; const char* town; std::string reads; };
  const Case cases[] = {
      {"The Old Mill, Minamizaki", "Minamizaki", "at The Old Mill, Minamizaki in Minamizaki"},
      {"The Old Mill", "Umibe", "at the half-empty The Old Mill in Umibe"},
      {"Old Mill, Umibe", "Minamizaki", "at Old Mill, Umibe in Minamizaki"},
      {"Santa Brisa", "Santa Brisa", "at Santa Brisa in Santa Brisa"},
      {"Caf\xe9 Royal", "Umibe", "at Caf\xe9 Royal in Umibe"},
      {"Harrowfield Legion Hall", "Harrowfield", ""},
      {"Minamizaki Old Mill", "Minamizaki", ""},
      {"Theatre Royal", "Umibe", ""},
      {"Port Santa Brisa Hall", "Santa Brisa", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(OpeningMisreading(c.hall, c.town), c.reads) << c.hall;
}

// Started in a game folder prepared from assets/ (as the run script does) with the pack named
// as the last one used, the program finds it valid, makes it current and leaves its files as
// shipped: the pack needs no conversion.
TEST(ShippedContent, StartUpMakesThePackCurrentAndKeepsItAsShipped) {
  ASSERT_TRUE(CheckDataPack(GameFolder(TB_ASSETS_DIR), kPack));
  test::ScratchFolder scratch;
  scratch.CopyAssets();
  scratch.WriteList("Data/lastdatapack.tb1", {kPack});
  Game game;
  test::FakePrompter prompter;
  ASSERT_TRUE(RunStartup(game, scratch.folder(), prompter, scratch.path().string()).ok);
  EXPECT_EQ(game.scenario, kPack);
  EXPECT_EQ(game.maindata.size(), md::kCurrentLength);
  EXPECT_TRUE(prompter.shown.empty());
  const fs::path shipped = fs::path(TB_ASSETS_DIR) / "Data Packs" / kPack;
  for (const auto& e : fs::directory_iterator(shipped)) {
    if (!e.is_regular_file()) continue;
    std::string before, after;
    ASSERT_TRUE(ReadWholeFile(e.path(), before));
    ASSERT_TRUE(ReadWholeFile(scratch.path() / "Data Packs" / kPack / e.path().filename(), after))
        << e.path().filename();
    EXPECT_EQ(before, after) << e.path().filename() << " was changed by start-up";
  }
}

TEST(ShippedContent, InventedWorkerNamesAreOurOwnPlainAndDistinct) {
  const std::pair<const char*, std::span<const std::string_view>> lists[] = {
      {"men's given names", MaleGivenNames()}, {"women's given names", FemaleGivenNames()}, {"surnames", Surnames()}};
  for (const auto& [what, list] : lists) {
    EXPECT_GE(list.size(), 50u) << what;
    std::set<std::string_view> seen;
    for (std::string_view n : list) {
      EXPECT_FALSE(n.empty()) << what;
      EXPECT_EQ(Trim(n), n) << what << ": " << n;
      EXPECT_TRUE(std::all_of(n.begin(), n.end(), [](char c) { return c >= 0x20 && c < 0x7f; })) << what << ": " << n;
      EXPECT_TRUE(seen.insert(n).second) << what << " repeats " << n;
    }
  }
}

}  // namespace
}  // namespace tb
