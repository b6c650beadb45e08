#include "session/load.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <set>

#include "calendar/calendar.h"
#include "data/championship.h"
#include "data/figure_history.h"
#include "data/listfile.h"
#include "data/maindata.h"
#include "data/news.h"
#include "data/promotion.h"
#include "data/promrel.h"
#include "data/roster_file.h"
#include "data/stipulations.h"
#include "data/venues_file.h"
#include "people/indie_bookings.h"
#include "people/pending_offers.h"
#include "people/turns.h"
#include "shows/big_shows.h"
#include "shows/presentation.h"
#include "shows/weekly_charts.h"
#include "world/championship.h"
#include "world/monthly_money.h"

namespace tb {

namespace {

bool IsPlayerRecord(const Game& g, std::size_t start) {
  return At(g.promotions, start + prom::Initials) == At(g.maindata, md::OwnPromotion);
}

bool NamedSlot(const std::string& name) { return !name.empty() && name != "-"; }

}  // namespace

// ---- the steps of a load --------------------------------------------------------------------

void RepairNegotiations(List& negotiations) {
  namespace ng = negotiation;
  List kept;
  kept.reserve(negotiations.size());
  for (std::size_t i = 0; i < negotiations.size(); i += ng::kStride) {
    const bool marked = !At(negotiations, i + ng::WorkerName).empty() && At(negotiations, i + ng::Outcome) == "5" &&
                        Like(At(negotiations, i + ng::ReplyText), "* has accepted your offer of a new contract.");
    if (marked) continue;
    for (std::size_t j = i; j < i + ng::kStride && j < negotiations.size(); ++j) kept.push_back(negotiations[j]);
  }
  negotiations = std::move(kept);
}

void MergeStipulations(List& stipulations, const List& gameFolderTable) {
  using stipulations::kStride, stipulations::MatchType, stipulations::Name;
  for (std::size_t i = 0; i + kStride <= gameFolderTable.size(); i += kStride) {
    bool present = false;
    for (std::size_t j = 0; j + Name < stipulations.size() && !present; j += kStride)
      present = stipulations[j + MatchType] == gameFolderTable[i + MatchType] &&
                stipulations[j + Name] == gameFolderTable[i + Name];
    if (!present)
      stipulations.insert(stipulations.end(), gameFolderTable.begin() + static_cast<long>(i),
                          gameFolderTable.begin() + static_cast<long>(i + kStride));
  }
}

void ConvertWeeklyTop10Ratings(List& weeklytop10, const List& maindata) {
  if (Val(At(maindata, md::DateYear)) < 2014) return;
  for (std::size_t i = 0; i + top10::Value < weeklytop10.size(); i += top10::kStride)
    if (weeklytop10[i + top10::Category] == "TV Rating")
      weeklytop10[i + top10::Value] = StrNum(Val(weeklytop10[i + top10::Value]) * 1000000.0);
}

List WidenOldPromotionRecords(const List& promotions) {
  List out;
  out.reserve(promotions.size() / kOlderPromotionStride * kOldPromotionStride + kOldPromotionStride);
  for (std::size_t i = 0; i < promotions.size(); i += kOlderPromotionStride) {
    for (std::size_t j = 0; j < kOlderPromotionStride; ++j) out.push_back(At(promotions, i + j));
    out.insert(out.end(), 16, "-");
    out.insert(out.end(), 4, "L");
    out.insert(out.end(), 13, "-");
  }
  return out;
}

List ExtractSaveTitles(const List& promotions) {
  List out;
  for (std::size_t r = 0; r < promotions.size(); r += kOldPromotionStride) {
    auto e = [&](std::size_t off) -> const std::string& { return At(promotions, r + off); };
    if (e(0).empty()) continue;
    // Each title block is tested by its own name: an empty first singles slot (whose brand field
    // is then empty too) does not hide the titles after it.
    for (std::size_t s = 0; s < 4; ++s) {
      const std::size_t k = 85 + 15 * s;
      if (e(k).empty()) continue;
      out.insert(out.end(), {e(0), e(k), e(k + 1), e(k + 2), "0", e(k + 7), e(k + 8), "", "", "", e(k + 9),
                             e(k + 10), e(k + 11), e(k + 12), e(k + 13), e(k + 14), "-",
                             TitleTagsFor("SING", e(k + 3), e(k + 4), e(k + 5) == "Yes"), s < 2 ? "U" : "M", e(258 + s)});
    }
    for (std::size_t s = 0; s < 4; ++s) {
      const std::size_t k = 145 + 18 * s;
      if (e(k).empty()) continue;
      out.insert(out.end(), {e(0), e(k), e(k + 1), e(k + 3), "0", e(k + 8), e(k + 9), e(k + 10), e(k + 11), "",
                             e(k + 12), e(k + 13), e(k + 14), e(k + 15), e(k + 16), e(k + 17), "-",
                             TitleTagsFor(e(k + 2) == "Tag Team" ? "TAG" : "SING", e(k + 4), e(k + 5), e(k + 6) == "Yes"),
                             e(254 + s), e(262 + s)});
    }
  }
  return out;
}

List ConvertSaveFedRecords(const List& promotions) {
  List out;
  for (std::size_t i = 0; i < promotions.size(); i += kOldPromotionStride) {
    if (At(promotions, i).empty()) continue;
    auto copy = [&](std::size_t from, std::size_t to) {
      for (std::size_t j = from; j <= to; ++j) out.push_back(At(promotions, i + j));
    };
    copy(0, 84);
    copy(227, 232);
    copy(91, 91);
    out.push_back("Converted");
    copy(217, 226);
    copy(233, 253);
    copy(266, 268);
    out.insert(out.end(), 37, "-");
  }
  return out;
}

void DropTodayFirstShow(List& maindata) {
  Set(maindata, md::TodayCalendarShow, "");
  // The second show moves up under the heading the save had.
  const std::string second = At(maindata, md::TodayShow2);
  if (!second.empty()) SetDayState(maindata, second, "", At(maindata, md::TodayHeader));
  else SetDayState(maindata, "", "");
}

void ShowLengthTags(Game& g, std::size_t s) {
  const double level = Val(At(g.promotions, s + prom::Level));
  std::string tags = At(g.promotions, s + prom::Tags);
  if (NamedSlot(At(g.promotions, s + prom::Slot1Name))) tags += level < 4 ? "<PS1LEN=1>" : "<PS1LEN=2>";
  if (NamedSlot(At(g.promotions, s + prom::Slot2Name))) tags += level < 4 ? "<PS2LEN=1>" : "<PS2LEN=2>";
  if (NamedSlot(At(g.promotions, s + prom::Slot3Name))) tags += "<SS1LEN=1>";
  if (NamedSlot(At(g.promotions, s + prom::Slot4Name))) tags += "<SS2LEN=1>";
  Set(g.promotions, s + prom::Tags, std::move(tags));
}

void ConvertProgressPoints(Game& g, std::size_t s) {
  const std::string& level = At(g.promotions, s + prom::Level);
  const double year = Val(At(g.maindata, md::DateYear));
  const double days = Val(At(g.maindata, md::DaysSinceLevelChange));
  const bool converted = Val(level) <= 2 || (level == "3" && year < 2015) ||
                         (level == "3" && At(g.promotions, s + prom::PPVDeal) == "Yes" && year >= 2015);
  if (!converted) {
    Set(g.maindata, md::ProgressPoints, "0");
    return;
  }
  struct Row { const char* level; double days, target; };
  static constexpr Row kRows[] = {{"1", 160, 350}, {"2", 180, 450}, {"3", 580, 600}};
  for (const Row& row : kRows) {
    if (level == row.level && days >= row.days) {
      const double points = Clamp(Val(At(g.maindata, md::ProgressPoints)), 0.0, 60.0);
      Set(g.maindata, md::ProgressPoints, StrNum(row.target - (60 - points - 10)));
      return;
    }
  }
  Set(g.maindata, md::ProgressPoints, Str(static_cast<long long>(std::floor(days / 2))));
}

bool UpgradeSaveFedRecord(Game& g, std::size_t s) {
  List& p = g.promotions;
  List& m = g.maindata;
  Set(p, s + prom::BShowPercent, "60");
  const bool player = IsPlayerRecord(g, s);
  if (player) {
    if (At(m, md::TodayShow1) == kHouseShow) DropTodayFirstShow(m);
    Set(m, md::TVTargetHitsLevel5, "0");
    Set(m, md::TVTargetHitsLevel6, "0");
    ConvertProgressPoints(g, s);
    const double share = Val(At(p, s + prom::BShowPercent)) / 100;
    Set(m, md::BShowAxeViewersLevel6, FixedOneDecimal(Val(At(m, md::AShowAxeViewersLevel6)) * share));
    Set(m, md::BShowAxeViewersLevel5, FixedOneDecimal(Val(At(m, md::AShowAxeViewersLevel5)) * share));
    Set(m, md::NewBShowViewers, FixedOneDecimal(Val(At(m, md::NewAShowViewersLevel6)) * share));
    for (std::size_t e : {md::WeeklySlot3LastTv, md::WeeklySlot3LastDate, md::WeeklySlot4LastTv,
                          md::WeeklySlot4LastDate, md::WeeklySlot3LastAttendance, md::WeeklySlot4LastAttendance})
      Set(m, e, "");
    Set(m, md::BShowTVMoney, Str(static_cast<long long>(std::floor(Val(At(m, md::AShowTVMoney)) / 2.5))));
  }
  ShowLengthTags(g, s);
  if (NamedSlot(At(p, s + prom::Slot3Name))) {
    Set(p, s + prom::OldBShow1Name, At(p, s + prom::Slot3Name));
    Set(p, s + prom::OldBShow1Logo, At(p, s + prom::Slot3Logo));
  }
  if (NamedSlot(At(p, s + prom::Slot4Name))) {
    Set(p, s + prom::OldBShow2Name, At(p, s + prom::Slot4Name));
    Set(p, s + prom::OldBShow2Logo, At(p, s + prom::Slot4Logo));
  }
  if (player) {
    // The old B-Shows leave the calendar, and today's panel when one of them is today's show.
    const std::string &name3 = At(p, s + prom::Slot3Name), &day3 = At(p, s + prom::Slot3Day);
    const std::string &name4 = At(p, s + prom::Slot4Name), &day4 = At(p, s + prom::Slot4Day);
    for (std::size_t d = 0; d + cal::FirstShow < g.calendar.size(); d += cal::kStride) {
      std::string& first = g.calendar[d + cal::FirstShow];
      const std::string& date = g.calendar[d + cal::DayDate];
      if (Like(date, day3 + " *") && first == name3 && !name3.empty()) first.clear();
      else if (Like(date, day4 + " *") && first == name4 && !name4.empty()) first.clear();
    }
    // An empty slot name never stands for today's show (that would drop a Big Show).
    const std::string& today = At(m, md::TodayCalendarShow);
    const std::string& weekday = At(m, md::DateWeekday);
    if ((!name3.empty() && today == name3 && day3 == weekday) ||
        (!name4.empty() && today == name4 && day4 == weekday))
      DropTodayFirstShow(m);
  }
  for (std::size_t e = prom::Slot3Name; e <= prom::SlotViewers(4); ++e) Set(p, s + e, "");
  for (std::size_t a = 1; a <= prom::kAnnouncersPerSlot; ++a) {
    Set(p, s + prom::SlotAnnouncer(3, a), "-");
    Set(p, s + prom::SlotAnnouncer(4, a), "-");
  }
  return player;
}

bool NormaliseFedShowSlots(Game& g) {
  List& p = g.promotions;
  bool calendarChanged = false;
  for (std::size_t s = 0; s < p.size(); s += kPromotionStride) {
    const bool player = IsPlayerRecord(g, s);
    if (Val(At(p, s + prom::Level)) < 4)
      for (std::size_t k = 1; k <= prom::kWeeklySlots; ++k)
        if (At(p, s + prom::SlotType(k)) == "PPV") Set(p, s + prom::SlotType(k), "TV");
    bool changed = false;
    for (std::size_t k = 1; k <= prom::kWeeklySlots; ++k) {
      if (At(p, s + prom::SlotType(k)) != "House" || At(p, s + prom::SlotName(k)).empty()) continue;
      if (player) {
        const std::string day = At(p, s + prom::SlotDay(k));
        for (std::size_t d = 0; d + cal::FirstShow < g.calendar.size(); d += cal::kStride)
          if (Like(g.calendar[d + cal::DayDate], day + " *")) g.calendar[d + cal::FirstShow].clear();
        changed = true;
      }
      for (std::size_t f = 0; f < prom::kSlotStride; ++f) Set(p, s + prom::SlotBase(k) + f, "");
    }
    if (player) {
      for (std::size_t d = 0; d + cal::FirstShow < g.calendar.size(); d += cal::kStride) {
        std::string& first = g.calendar[d + cal::FirstShow];
        for (std::size_t k = 1; k <= prom::kWeeklySlots && first.empty(); ++k) {
          const std::string& name = At(p, s + prom::SlotName(k));
          if (!name.empty() && Like(g.calendar[d + cal::DayDate], At(p, s + prom::SlotDay(k)) + " *")) first = name;
        }
      }
    }
    calendarChanged = calendarChanged || changed;
    if (At(p, s + prom::Level) == "1") {
      Set(p, s + prom::TrainingCampSetting, "0");
      if (player) Set(g.maindata, md::TrainingCampLevel, "0");
    }
  }
  if (StartPresentationFreshness(g)) Set(g.maindata, md::PresentationPackage, "2");
  return calendarChanged;
}

void TvMoneyDefaults(Game& g) {
  List& m = g.maindata;
  if (At(m, md::AShowTVMoney) != "-" && At(m, md::BShowTVMoney) != "-") return;
  Set(m, md::AShowTVMoney, "0");
  Set(m, md::BShowTVMoney, "0");
  if (const auto own = PlayerRecord(g))
    SetWeeklyShowTvMoney(g, *own, TvMoneyWhen::Later);
}

bool SettleAnnouncedBigShow(Game& g) {
  const std::string& name = At(g.maindata, md::NextBigShowName);
  if (name.empty() || name == "None") return false;
  if (NextBigShowHasPassed(g)) {
    ClearCancelledBigShow(g);
    return true;
  }
  return MarkAnnouncedBigShow(g);
}

// ---- loading --------------------------------------------------------------------------------

namespace {

// Thrown inside one load to refuse the slot; caught in LoadGame, never escapes it.
struct Refusal {
  std::string message;
};

class Loader {
 public:
  Loader(const GameFolder& folder, std::string_view slot, Game& g)
      : folder_(folder), slot_(slot), dir_(SlotFolder(folder, slot)), g_(g) {}

  // Reads the slot into the game in phases; a damaged slot is refused (Refusal) at the first
  // fault found, with the game half filled, so only a copy of the running game is ever passed.
  void Run();
  // Copies the slot's results history into the game folder, refusing the load (Refusal) when it
  // cannot, then writes the slot files the load changed and the game folder's other files.
  void Commit(SaveFileSystem& files);

 private:
  [[noreturn]] void Damaged(const std::string& file, const std::string& why = "is damaged") const {
    throw Refusal{"The saved game '" + slot_ + "' cannot be loaded: its file '" + file + "' " + why +
                  ". Your current game has not been changed."};
  }
  // Reads every file the load uses (and, in a save of this version, every file it lists) into
  // memory, refusing the slot for anything but a regular file within the size bound, and for a
  // file whose number of entries differs from the one written at save time.
  void ReadSlotFiles();
  // Each table parsed and checked for whole records, in the layout it was saved in; the
  // promotions, whose layout follows the data version, and the roster are checked later.
  void ReadTables();
  // Older saves brought to this version's layouts and paths: the game-state list, the promotion
  // records, the championships held inside them, the pictures and venues of saves before packs.
  void UpgradeOlderFiles();
  // The checks every save passes once in this layout (names inside the game folder, the date,
  // the player's promotion), then the slot's own name and the game folder's stipulations.
  void CheckAndStamp();
  // The roster in the layout of its data version; the base tags of older saves.
  void ReadRoster();
  // The repairs and rule changes older saves need: negotiations, weekly slots, TV money.
  void UpgradeOlderRules();
  // The values the game keeps beside its tables: balance, win/loss rows and momentum.
  void TakeIntoUse();
  // The bytes of a file read by ReadSlotFiles; empty when it is missing.
  std::string Take(const std::string& name) {
    auto it = bytes_.find(name);
    return it == bytes_.end() ? std::string() : std::move(it->second);
  }
  bool Has(const char* name) const { return present_.count(name) != 0; }
  // Reads a required table whose length must be a whole number of records.
  void Read(const char* name, List& into, std::size_t stride) {
    if (!Has(name)) Damaged(name, "is missing");
    if (!ParseListText(Take(name), into)) Damaged(name, kTooManyEntriesText);
    if (stride > 1 && into.size() % stride != 0) Damaged(name);
  }
  void Write(const char* name, List content) { writes_[name] = std::move(content); }

  const GameFolder& folder_;
  std::string slot_;
  fs::path dir_;
  Game& g_;
  std::map<std::string, List> writes_;  // slot files to rewrite, by name
  bool layoutChanged_ = false;          // the files' layout changed: swap in a whole new slot
  std::map<std::string, std::string> bytes_;  // the slot's files as read, until parsed
  std::set<std::string> present_;             // the files the slot holds
  std::string history_;                       // the results history, carried to the game folder
  List gameFolderStipulations_;               // merged into the save's own
  List winLossRows_;                          // winloss.tb1 row by row, until taken into use
  bool thisVersion_ = false;  // written by this version: no upgrade or repair applies
};

void Loader::ReadSlotFiles() {
  using namespace slotfile;
  std::error_code ec;
  if (fs::symlink_status(dir_, ec).type() != fs::file_type::directory)
    throw Refusal{"The saved game '" + slot_ + "' cannot be loaded: it is not a folder of saved files. "
                  "Your current game has not been changed."};
  auto read = [&](const std::string& name) {
    std::string bytes;
    const FileRead got = ReadRegularFile(dir_ / name, bytes);
    if (got == FileRead::Missing) return false;
    if (got != FileRead::Ok) Damaged(name, FileReadReason(got));
    present_.insert(name);
    bytes_[name] = std::move(bytes);
    return true;
  };
  List counts;
  if (read(kEntryCounts)) {
    thisVersion_ = true;
    if (!ParseListText(Take(kEntryCounts), counts)) Damaged(kEntryCounts, kTooManyEntriesText);
    if (counts.size() % 2 != 0) Damaged(kEntryCounts);
  }
  std::map<std::string, std::size_t> expected;
  for (std::size_t i = 0; i < counts.size(); i += 2) {
    const std::string& name = counts[i];
    const std::string& count = counts[i + 1];
    const bool digits = !count.empty() && count.size() <= 9 &&
                        std::all_of(count.begin(), count.end(), [](char c) { return c >= '0' && c <= '9'; });
    if (!IsUsableSlotName(name) || name == kEntryCounts || !digits || expected.count(name)) Damaged(kEntryCounts);
    expected[name] = static_cast<std::size_t>(std::stoul(count));
  }
  for (const char* name : {kPromRel, kTurns, kWeeklyTop10, kNegotiations, kNegotiationFix, kIndyDates2, kIndyDates,
                           kStipulations, kMaindata, kCalendar, kPromotions, kChampionships, kWrestlers,
                           kTitleHistory, kInbox, kWinLoss, kMomentum, kHistory}) {
    if (thisVersion_ && !expected.count(name) && name != std::string(kHistory))
      Damaged(kEntryCounts, std::string("does not list the file '") + name + "'");
    read(name);
  }
  // Optional like the results history: slots saved before the figures' history was kept lack it
  // and their count file does not list it; one that lists it is held to it below. The file's name
  // tells its layout: the older one is read only where the current one is missing.
  if (!read(kFigureMoves)) read(kFigureLines);
  // A save of this version also stamps its data version: without its count file it is damaged,
  // not an older save (which would skip every check of the entries).
  List stamped;  // over the bound it is refused by name once read as a table
  if (!thisVersion_ && Has(kMaindata) && ParseListText(bytes_[kMaindata], stamped) &&
      At(stamped, md::DataVersion) == md::kCountedSaveVersion)
    Damaged(kEntryCounts, "is missing");
  for (const auto& [name, count] : expected) {
    if (!present_.count(name) && !read(name)) Damaged(name, "is missing");
    if (!bytes_.count(name)) continue;
    const std::size_t entries = CountListEntries(bytes_[name]);
    if (entries != count)
      Damaged(name, "holds " + std::to_string(entries) + " entries where the save wrote " + std::to_string(count));
  }
  history_ = Take(kHistory);
}

void Loader::Run() {
  ReadSlotFiles();
  ReadTables();
  UpgradeOlderFiles();
  CheckAndStamp();
  ReadRoster();
  if (!thisVersion_) UpgradeOlderRules();
  SettleAnnouncedBigShow(g_);
  TakeIntoUse();
}

void Loader::ReadTables() {
  using namespace slotfile;
  Game& g = g_;
  g.promrel.clear();
  if (Has(kPromRel)) Read(kPromRel, g.promrel, promrel::kStride);
  Read(kTurns, g.turns, turns::kStride);
  Read(kWeeklyTop10, g.weeklytop10, top10::kStride);
  Read(kNegotiations, g.negotiations, negotiation::kStride);
  Read(kIndyDates2, g.indydates2, indy2::kStride);
  Read(kIndyDates, g.indydates, indy::kStride);
  Read(kStipulations, g.stipulations, stipulations::kStride);
  if (!ReadListFile(folder_.Data() / "stipulations.tb1", gameFolderStipulations_))
    throw Refusal{"File 'stipulations.tb1' is missing from the Data folder!"};

  List& m = g.maindata;
  Read(kMaindata, m, 1);
  if (m.size() != md::kOldestLength && m.size() != md::kMiddleLength && m.size() != md::kCurrentLength)
    Damaged(kMaindata);
  Read(kCalendar, g.calendar, cal::kStride);
  if (g.calendar.empty()) Damaged(kCalendar, "is empty");
  Read(kPromotions, g.promotions, 1);  // its layout follows the data version: checked once upgraded
  if (Has(kChampionships)) Read(kChampionships, g.Championships, championships::kStride);
  if (!Has(kWrestlers)) Damaged(kWrestlers, "is missing");
  Read(kTitleHistory, g.titlehistory, titlehistory::kStride);
  Read(kInbox, g.newslist, inbox::kStride);
  if (Has(kWinLoss)) Read(kWinLoss, winLossRows_, winlossfile::kStride);
  if (Has(kMomentum)) Read(kMomentum, g.momentum, 1);
  g.figurehistory.clear();  // the loaded game starts as a copy of the running one
  if (Has(kFigureMoves)) {
    Read(kFigureMoves, g.figurehistory, figurehistory::kStride);
    if (!IsWholeFigureHistory(g.figurehistory)) Damaged(kFigureMoves);
  } else if (Has(kFigureLines)) {
    List lines;
    Read(kFigureLines, lines, figurelines::kStride);
    g.figurehistory = FigureHistoryFromLines(lines);
  }
}

void Loader::UpgradeOlderFiles() {
  using namespace slotfile;
  Game& g = g_;
  List& m = g.maindata;
  if (!thisVersion_ && (At(m, md::RecordLowTv).empty() || At(m, md::RecordLowTv) == "0")) {
    Set(m, md::RecordLowTv, "1000000000");
    Set(m, md::RecordLowTvDetails, "");
  }
  if (m.size() == md::kOldestLength) {
    ConvertWeeklyTop10Ratings(g.weeklytop10, m);
    Updatev13tov14MainData(m, folder_, g.scenario);
    Write(kMaindata, m);
    layoutChanged_ = true;
  }
  if (m.size() == md::kMiddleLength) m.insert(m.end(), md::kCurrentLength - md::kMiddleLength, "-");

  if (!thisVersion_ && At(m, md::ImagesFolder) == "Images\\") {
    // Saves from before data packs use the first data pack's pictures.
    std::vector<std::string> packs;
    std::error_code ec;
    for (fs::directory_iterator it(folder_.DataPacks(), ec), end; !ec && it != end; it.increment(ec))
      if (it->is_directory(ec)) packs.push_back(it->path().filename().string());
    if (!packs.empty()) {
      const std::string pack = *std::min_element(packs.begin(), packs.end());
      Set(m, md::ImagesFolder, "Data Packs\\" + pack + "\\Images\\");
      Set(m, md::DataPackName, pack);
    }
  }
  // Saves before data packs named the default venues file by its bare name.
  if (!thisVersion_ && At(m, md::VenuesFile) == "venues.txt") NameVenuesFile(m, folder_, "");

  if (At(m, md::DataVersion) == "1.3") {
    if (g.promotions.size() % kOlderPromotionStride != 0) Damaged(kPromotions);
    g.promotions = WidenOldPromotionRecords(g.promotions);
    Write(kPromotions, g.promotions);
  }
  if (!Has(kChampionships)) {
    if (g.promotions.size() % kOldPromotionStride != 0) Damaged(kChampionships, "is missing");
    g.Championships = ExtractSaveTitles(g.promotions);
    Write(kChampionships, g.Championships);
    g.promotions = ConvertSaveFedRecords(g.promotions);
    Write(kPromotions, g.promotions);
    layoutChanged_ = true;
  }
}

void Loader::CheckAndStamp() {
  using namespace slotfile;
  Game& g = g_;
  List& m = g.maindata;
  // The pack and pictures named by a save must stay inside the game folder.
  const std::string& pack = At(m, md::DataPackName);
  if (!pack.empty() && !GameFolder::IsPlainName(pack)) Damaged(kMaindata, "names a data pack that is not valid");
  if (!At(m, md::ImagesFolder).empty() && !ResolveImagesFolder(m, folder_))
    Damaged(kMaindata, "names a picture folder outside the game folder");
  const std::vector<std::string> parts = Split(ReplaceAll(At(m, md::VenuesFile), "/", "\\"), '\\');
  bool inside = true;
  for (const std::string& part : parts) inside = inside && GameFolder::IsPlainName(part);
  inside = inside && ((parts.size() == 2 && parts[0] == "Data") || (parts.size() == 3 && parts[0] == "Data Packs"));
  if (!inside) Damaged(kMaindata, "names a venues file outside the game folder");
  g.date = {At(m, md::DateWeekday), At(m, md::DateDay), At(m, md::DateMonth), At(m, md::DateYear)};
  if (!IsValidDate(g.date)) Damaged(kMaindata, "holds a game date that is not valid");
  g.RefreshFullDate();

  if (g.promotions.size() % kPromotionStride != 0) Damaged(kPromotions);
  if (!PlayerRecord(g))
    Damaged(kPromotions, "has no record of the player's promotion '" + At(m, md::OwnPromotion) + "'");

  g.scenario = pack;
  Set(m, md::SaveName, slot_);  // before an older save's steps rewrite the file
  MergeStipulations(g.stipulations, gameFolderStipulations_);
}

void Loader::ReadRoster() {
  using namespace slotfile;
  Game& g = g_;
  const std::string version = At(g.maindata, md::DataVersion);
  const RosterRead read = RosterFromText(Take(kWrestlers), version, g.roster);
  if (read == RosterRead::TooManyEntries) Damaged(kWrestlers, kTooManyEntriesText);
  if (read != RosterRead::Ok) Damaged(kWrestlers);
  if (g.roster.size() == 0) Damaged(kWrestlers, "holds no workers");
  const bool lastUntagged = !thisVersion_ && ConvertBaseTags(g.roster);
  if (version == "1.3" || lastUntagged) {
    Write(kWrestlers, RosterLines(g.roster));
    if (version == "1.3") layoutChanged_ = true;
  }
}

void Loader::UpgradeOlderRules() {
  using namespace slotfile;
  Game& g = g_;
  if (!Has(kNegotiationFix)) {
    RepairNegotiations(g.negotiations);
    Write(kNegotiationFix, {kNegotiationFixText});
  }
  // The weekly-slot upgrades and rules of older saves. A save of this version holds the slots as
  // the game left them: a rival's house show slot, made as the rival grows, stays.
  for (std::size_t s = 0; s < g.promotions.size(); s += kPromotionStride) {
    if (At(g.promotions, s + prom::BShowPercent) != "-") continue;
    if (UpgradeSaveFedRecord(g, s)) {
      Write(kMaindata, g.maindata);
      Write(kCalendar, g.calendar);
    }
  }
  if (NormaliseFedShowSlots(g)) Write(kCalendar, g.calendar);
  Write(kPromotions, g.promotions);
  TvMoneyDefaults(g);
}

void Loader::TakeIntoUse() {
  Game& g = g_;
  const std::string& own = At(g.maindata, md::OwnPromotion);
  g.balance = IntVal(At(g.promotions, *PlayerRecord(g) + prom::Balance), kLargestMoney);
  for (List* l : {&g.WLNames, &g.WLGenders, &g.WLWins, &g.WLLosses}) l->clear();
  if (Has(slotfile::kWinLoss)) {
    for (std::size_t r = 0; r < winLossRows_.size(); r += winlossfile::kStride) {
      g.WLNames.push_back(std::move(winLossRows_[r + winlossfile::Name]));
      g.WLGenders.push_back(std::move(winLossRows_[r + winlossfile::Gender]));
      g.WLWins.push_back(std::move(winLossRows_[r + winlossfile::Wins]));
      g.WLLosses.push_back(std::move(winLossRows_[r + winlossfile::Losses]));
    }
  } else {
    // An older save without the file: a row for each of the player's workers.
    for (std::size_t i = 0; i < g.roster.size(); ++i) {
      if (g.roster.promotion[i] != own) continue;
      g.WLNames.push_back(g.roster.names[i]);
      g.WLGenders.push_back(At(g.roster.gender, i));
      g.WLWins.push_back("0");
      g.WLLosses.push_back("0");
    }
  }
  // Momentum is found by row: a file out of step with the win/loss rows is cut or padded, so no
  // wrestler is given another's.
  if (Has(slotfile::kMomentum)) g.momentum.resize(g.WLNames.size(), "70");
  else g.momentum.assign(g.WLNames.size(), "70");
}

// True when `path` is a plain file of exactly these bytes: the sizes are compared first, and the
// file is read no further than that size. A pipe, a folder, a link or a file that cannot be read
// holds nothing.
bool FileHolds(const fs::path& path, std::string_view bytes) {
  std::error_code ec;
  if (fs::symlink_status(path, ec).type() != fs::file_type::regular || ec) return false;
  if (fs::file_size(path, ec) != bytes.size() || ec) return false;
  std::string held;
  return ReadRegularFile(path, held, bytes.size()) == FileRead::Ok && held == bytes;
}

void Loader::Commit(SaveFileSystem& files) {
  // The running game's results history and search criteria become the loaded game's. The history
  // is copied whole first, as a slot file is written: when it cannot be written the load is
  // refused, saying why, and the running game keeps its own history, never a cut one that a save
  // would keep. A game folder that holds the slot's history already (the game was saved from
  // here and loaded again) keeps it: over years it grows to megabytes, written and synced again.
  const fs::path root = folder_.Root();
  std::error_code ec;
  const fs::path history = root / slotfile::kTempHistory;
  if (Has(slotfile::kHistory)) {
    if (const auto why = FileHolds(history, history_) ? std::error_code() : ReplaceFileSynced(history, history_, files)) {
      const std::string cause = IsOutOfSpace(why) ? "the disk may be full"
                                                  : "the game folder's file '" + std::string(slotfile::kTempHistory) +
                                                        "' cannot be written (" + FileSystemReason(why) + ")";
      Damaged(slotfile::kHistory, "could not be copied: " + cause);
    }
  } else {
    fs::remove(history, ec);
  }
  fs::remove(root / slotfile::kTempCriteria, ec);

  // The version entry of a rewritten game-state file tells the layout of the files beside it,
  // which are all converted by now.
  if (auto it = writes_.find(slotfile::kMaindata); it != writes_.end() && At(it->second, md::DataVersion) == "1.3")
    Set(it->second, md::DataVersion, "1.4");

  if (layoutChanged_) {
    // Files that depend on one another change together: the whole slot is swapped in.
    SlotContent content;
    std::error_code ec;
    for (fs::directory_iterator it(dir_, ec), end; !ec && it != end; it.increment(ec)) {
      const std::string name = it->path().filename().string();
      if (writes_.count(name)) continue;
      std::string bytes;
      const FileRead read = ReadRegularFile(it->path(), bytes);
      if (read == FileRead::NotAFile) continue;  // never a link or a pipe into the new slot
      if (read != FileRead::Ok) return;          // leave the slot as it was; it loads again
      content.push_back({name, std::move(bytes)});
    }
    for (const auto& [name, list] : writes_) content.push_back({name, FormatListText(list)});
    std::string error;
    WriteSlotAtomically(folder_, slot_, content, files, error);
  } else {
    // Each file is replaced whole; the game-state file last. A file left unwritten is upgraded
    // again by the next load.
    auto replace = [&](const std::string& name, const List& list) {
      (void)ReplaceFileSynced(dir_ / name, FormatListText(list), files);
    };
    for (const auto& [name, list] : writes_)
      if (name != slotfile::kMaindata) replace(name, list);
    if (auto it = writes_.find(slotfile::kMaindata); it != writes_.end()) replace(it->first, it->second);
  }

  fs::create_directories(folder_.Data(), ec);
  WriteListFile(folder_.Data() / "lastdatapack.tb1", {At(g_.maindata, md::DataPackName)});
}

}  // namespace

LoadOutcome LoadGame(Game& game, const GameFolder& folder, std::string_view slot, SaveFileSystem& files) {
  LoadOutcome out;
  RecoverInterruptedSaves(folder, files);  // a save cut short by a crash is finished or undone first
  if (!IsUsableSlotName(slot) || !PathExists(SlotFolder(folder, slot))) {
    out.message = "The saved game '" + std::string(slot) + "' cannot be found.";
    return out;
  }
  Game loaded = game;  // tables a slot does not hold (the card, the news queue) stay as they are
  Loader loader(folder, slot, loaded);
  try {
    loader.Run();
    loader.Commit(files);
  } catch (const Refusal& r) {
    out.message = r.message;
    return out;
  }
  loaded.whichsave = std::string(slot);
  loaded.yourfedfile.clear();  // the promotion file of a new game begun this run is not this game's
  game = std::move(loaded);
  out.loaded = true;
  return out;
}

}  // namespace tb
