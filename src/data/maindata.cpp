/*
 * Reads, writes and upgrades entries of the game-state list, which are addressed only by position.
 * The promoter-rating writers pass each change to the figure history before or while storing it,
 * so the history sees the old and new values together. UpgradeMainData runs its two steps in
 * order, so a 252-entry list reaches the current length in one call. SetDayState derives the home
 * screen's caption and heading from the shows it is given.
 */
#include "data/maindata.h"

#include <algorithm>
#include <cstdio>
#include <system_error>

#include "data/figure_history.h"
#include "data/game.h"

namespace tb {

namespace {

// A count of 0 appends nothing.
void AppendRepeated(List& list, std::size_t count, const char* value) {
  list.insert(list.end(), count, value);
}

// Plain decimal text with at most 15 significant digits, no separators ("690000", "17250").
std::string Plain15(double value) {
  char buf[64];
  // 690000 prints as "690000", but 1e20 prints as "1e+20", which the branch below rewrites in
  // full.
  std::snprintf(buf, sizeof buf, "%.15g", value);
  std::string s = buf;
  // %.15g falls back to an exponent for very large or small values; write those in full.
  if (s.find_first_of("eE") != std::string::npos) {
    std::snprintf(buf, sizeof buf, "%.0f", value);
    s = buf;
  }
  return s;
}

std::string ImagesFolderText(const GameFolder& folder, std::string_view scenario) {
  // An empty or non-plain scenario points at the game's own Images folder, and no folder is made
  // for it.
  if (scenario.empty() || !GameFolder::IsPlainName(scenario)) return "Images\\";
  const fs::path pack = folder.DataPacks() / std::string(scenario);
  std::error_code ec;
  // A pack folder that is gone is not re-created here: only its Images folder is made.
  if (fs::is_directory(pack, ec)) fs::create_directories(pack / "Images", ec);
  return "Data Packs\\" + std::string(scenario) + "\\Images\\";
}

}  // namespace

const std::string& Md(const Game& g, std::size_t pos) { return At(g.maindata, pos); }

std::string& MdEntry(Game& g, std::size_t pos) {
  // The list is padded with "" up to `pos`: a list of 10 entries asked for entry 12 grows to 13.
  if (g.maindata.size() <= pos) g.maindata.resize(pos + 1);
  return g.maindata[pos];
}

void SetPromoterRating(Game& g, std::string value, std::string_view cause) {
  std::string& rating = MdEntry(g, md::PromoterRating);
  // The change is recorded before the assignment, while `rating` still holds the old value.
  RecordFigureChange(g, RatingFigure(), rating, value, cause);
  rating = std::move(value);
}

void ChangePromoterRating(Game& g, long long delta, std::string_view cause) {
  // The result is clamped to 1..100. For example, "97" with a delta of 5 gives 102, which is
  // stored as "100".
  SetPromoterRating(g, Str(Clamp(IntVal(Md(g, md::PromoterRating)) + delta, 1LL, 100LL)), cause);
}

void ChangePromoterRating(Game& g, const FigureParts& parts) {
  // This is a copy, because the Set below replaces the entry that Md refers to.
  const std::string before = Md(g, md::PromoterRating);
  const long long start = IntVal(before);
  // The bounds apply to the total only. Starting at 95 with parts of +10 and -8 gives 97, whereas
  // clamping each part in turn would reach 100 and then 92.
  Set(g.maindata, md::PromoterRating, Str(kRatingBounds.Keep(start + parts.Sum())));
  RecordFigureSum(g, RatingFigure(),
                  {.before = before,
                   .start = static_cast<double>(start),
                   .after = Md(g, md::PromoterRating),
                   .bounds = kRatingBounds},
                  parts);
}

void LowerPromoterRating(Game& g, long long loss, std::string_view cause) {
  SetPromoterRating(g, Str(std::max(1LL, IntVal(Md(g, md::PromoterRating)) - loss)), cause);
}

void SetDayState(List& maindata, std::string show1, std::string show2, std::optional<std::string> header) {
  // Each non-empty show adds 1, so `shows` is 0, 1 or 2.
  const int shows = !show1.empty() + !show2.empty();
  Set(maindata, md::DayButtonCaption, shows == 2 ? "Go To Shows" : shows == 1 ? "Go To Show" : "Next Day");
  Set(maindata, md::TodayHeader,
      header ? std::move(*header) : shows == 2 ? "Today's Shows" : shows == 1 ? "Today's Show" : "No Shows Today");
  Set(maindata, md::TodayShow1, std::move(show1));
  Set(maindata, md::TodayShow2, std::move(show2));
}

void SetEndOfDayState(List& maindata) { SetDayState(maindata, "", "", "End Of Day"); }

long long UnsavedChangeCount(const Game& g) { return IntVal(At(g.maindata, md::UnsavedChanges)); }

void CountUnsavedChange(Game& g) { Set(g.maindata, md::UnsavedChanges, Str(UnsavedChangeCount(g) + 1)); }

void Updatev13tov14MainData(List& maindata, const GameFolder& folder, std::string_view scenario) {
  // The year is read before any entry is appended. It chooses both the benchmark defaults and
  // whether the old ratings are converted to viewers.
  const bool viewers = IntVal(At(maindata, md::DateYear)) >= 2014;
  List& m = maindata;
  // 165 is 417 - 252, the number of entries appended below.
  m.reserve(m.size() + 165);
  AppendRepeated(m, 2, "-");                          // 252, 253
  m.push_back("N");                                   // 254
  AppendRepeated(m, 8, "-");                          // 255..262
  m.push_back("Unknown Data Pack");                   // 263
  m.push_back("Unknown Author");                      // 264
  m.push_back(ImagesFolderText(folder, scenario));    // 265
  m.insert(m.end(), {"TB Blue", "header_standard.jpg", "-", "0", "1.3", "Training Camp", "2",
                     "bg_normal1.jpg", "bg_normal2.jpg"});  // 266..274
  AppendRepeated(m, 50, "-");                         // 275..324
  m.insert(m.end(), {"0", "-", "Unknown", "-", "14", "loading_standard.jpg", "On", "1", "On", "1",
                     "N", "N", "N"});                 // 325..337
  // From 2014 on, the level benchmarks are viewer counts; before that they stay in ratings.
  if (viewers) m.insert(m.end(), {"2000000", "850000", "150000"});
  else m.insert(m.end(), {"2", "0.85", "0.15"});      // 338..340
  m.insert(m.end(), {"250000", "100000", "10000"});   // 341..343
  AppendRepeated(m, 4, "Unknown");                    // 344..347
  AppendRepeated(m, 53, "-");                         // 348..400
  m.push_back("70");                                  // 401
  AppendRepeated(m, 3, "-");                          // 402..404
  m.insert(m.end(), {"Yes", "Yes"});                  // 405, 406
  AppendRepeated(m, 10, "-");                         // 407..416

  if (viewers) {
    // Old lists hold TV ratings; from 2014 the game counts viewers. A value already at or above
    // the bound is taken to be a viewer count.
    auto toViewers = [&](std::size_t pos, double bound) {
      const std::string& v = At(m, pos);
      // An entry that is empty, "0" or already at or above the bound is kept. Otherwise "2.5" at
      // RecordHighTv becomes ViewersText(2500000).
      if (v.empty() || v == "0" || Val(v) >= bound) return;
      Set(m, pos, ViewersText(Val(v) * 1000000.0));
    };
    toViewers(md::RecordHighTv, 1000);
    toViewers(md::RecordLowTv, 1000);
    for (std::size_t k = 1; k <= md::kWeeklySlots; ++k) toViewers(md::WeeklySlotLastTv(k), 100);
    for (std::size_t n = 1; n <= md::kChartPlaces; ++n) toViewers(md::TvTopFigure(n), 100);
  }

  // Pay-per-view ratings become buys: 345000 buys to a rating point.
  auto toBuys = [&](std::size_t pos) { Set(m, pos, Plain15(Val(At(m, pos)) * 345000.0)); };
  auto set = [&](std::size_t pos) { return At(m, pos) != "-" && !At(m, pos).empty(); };
  if (set(md::LastBigShowPpvBuys)) toBuys(md::LastBigShowPpvBuys);
  if (set(md::RecordHighPpvBuys)) toBuys(md::RecordHighPpvBuys);
  // The record low is converted only when its details entry is non-empty as well.
  if (!At(m, md::RecordLowPpvBuysDetails).empty() && set(md::RecordLowPpvBuys)) toBuys(md::RecordLowPpvBuys);
}

bool UpgradeMainData(List& maindata, const GameFolder& folder, std::string_view scenario) {
  bool changed = false;
  // The first step leaves exactly 417 entries, so the next check also pads a list it has just
  // upgraded.
  if (maindata.size() == md::kOldestLength) {
    Updatev13tov14MainData(maindata, folder, scenario);
    changed = true;
  }
  if (maindata.size() == md::kMiddleLength) {
    // This appends 30 "-" entries (447 - 417).
    AppendRepeated(maindata, md::kCurrentLength - md::kMiddleLength, "-");
    changed = true;
  }
  return changed;
}

std::optional<fs::path> ResolveImagesFolder(const List& maindata, const GameFolder& folder) {
  return folder.Resolve(At(maindata, md::ImagesFolder));
}

bool NoteHotFeudRecord(List& m, std::size_t k) {
  // The comparison is strict, so a feud that only ties the record leaves it unchanged; both values
  // are read as whole numbers.
  if (IntVal(At(m, md::FeudDays(k))) <= IntVal(At(m, md::RecordHotFeudDays))) return false;
  const bool singles = At(m, md::FeudType(k)) == "Singles";
  Set(m, md::RecordHotFeudDays, At(m, md::FeudDays(k)));
  // A "Singles" feud is named by its two wrestlers; any other type is named by its two team names.
  Set(m, md::RecordHotFeudName, singles ? At(m, md::FeudWrestler1(k)) + " vs " + At(m, md::FeudWrestler2(k))
                                        : At(m, md::FeudTeam1Name(k)) + " vs " + At(m, md::FeudTeam2Name(k)));
  return true;
}

}  // namespace tb
