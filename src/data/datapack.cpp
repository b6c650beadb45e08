/*
 * Checks and upgrades a data pack's files in place. CheckDataPack accepts a folder only when its
 * main data, wrestler and promotion files have the line counts it expects. ConvertFedFiles runs
 * fixed steps over the pack's *.fed files: it renames prefixed files, grows the oldest records,
 * splits the championships out of old records into .titles files, adds show lengths, and tidies
 * weekly slots. Each step reads every file again and acts only on records of the length it
 * expects, so one file can pass through several steps in a single call.
 */
#include "data/datapack.h"

#include <algorithm>
#include <system_error>

#include "data/championship.h"
#include "data/listfile.h"
#include "data/maindata.h"
#include "data/promotion.h"

namespace tb {

namespace {

// Names of the regular files directly in `dir` that match the pattern, sorted.
std::vector<std::string> FilesMatching(const fs::path& dir, std::string_view pattern) {
  std::vector<std::string> out;
  std::error_code ec;
  // An iteration error ends the listing quietly with what was gathered so far.
  for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
    std::error_code fe;
    // An entry whose type cannot be read counts as not a regular file and is skipped.
    if (!it->is_regular_file(fe)) continue;
    std::string name = it->path().filename().string();
    if (Like(name, pattern)) out.push_back(std::move(name));
  }
  // Sorting makes the order of files independent of the directory's listing order.
  std::sort(out.begin(), out.end());
  return out;
}

// --- old records: championships kept inside the promotion ---

constexpr std::size_t kSinglesBlocks[] = {85, 100, 115, 130};
// A singles block spans 15 entries (AppendTitle reads offsets 0..14) and a tag block 18 (offsets
// 0..17), which matches the spacing of the block starts.
constexpr std::size_t kTagBlocks[] = {145, 163, 181, 199};
constexpr std::size_t kTagCardLevelFirst = 254;   // 254..257, one per tag block
constexpr std::size_t kSinglesBeltFirst = 258;    // 258..261
constexpr std::size_t kTagBeltFirst = 262;        // 262..265
constexpr std::size_t kOldTalkShowsFirst = 227;   // 227..232 -> +85..+90
constexpr std::size_t kOldFiguresFirst = 217;     // 217..226 -> +93..+102
constexpr std::size_t kOldRegionFirst = 233;      // 233..237 -> +103..+107
constexpr std::size_t kOldAnnouncersFirst = 238;  // 238..253 -> +108..+123
constexpr std::size_t kOldOwnerTitle = 266;       // 266..268 -> +124..+126

// One championship record of 20 lines, in the order of the championship table.
void AppendTitle(List& titles, const List& old, std::size_t b, bool singles, std::string cardLevel,
                 std::string belt) {
  auto e = [&](std::size_t off) { return At(old, b + off); };
  // Tag blocks hold one extra field at offset 2. The value, brand, holder, gender, weight and
  // hardcore fields therefore sit one entry later there.
  const std::size_t s = singles ? 0 : 1;  // tag blocks hold one more field before the value
  titles.push_back(At(old, prom::Initials));                          // promotion
  titles.push_back(e(0));                                             // name
  titles.push_back(e(1));                                             // champion title
  titles.push_back(e(2 + s));                                         // value
  titles.push_back("0");                                              // minimum draw
  titles.push_back(e(7 + s));                                         // brand
  titles.push_back(e(8 + s));                                         // holder
  titles.push_back(singles ? "" : e(10));                             // holder member 1
  titles.push_back(singles ? "" : e(11));                             // holder member 2
  titles.push_back("");                                               // holder member 3
  const std::size_t r = singles ? 9 : 12;
  // Copies six fields: reign days, record holder, record days, defences, reign start date and
  // history text. Their order matches championship fields 10..15.
  for (std::size_t f = r; f < r + 6; ++f) titles.push_back(e(f));     // reign days .. history text
  titles.push_back("-");
  // The type is "TAG" only when a tag block's extra field reads "Tag Team"; otherwise it is
  // "SING". The hardcore flag is set only by the exact text "Yes".
  titles.push_back(TitleTagsFor(!singles && e(2) == "Tag Team" ? "TAG" : "SING", e(3 + s), e(4 + s), e(5 + s) == "Yes"));
  titles.push_back(std::move(cardLevel));
  titles.push_back(std::move(belt));
}

// --- records without a B-Show share ---

bool SlotUsed(const List& r, std::size_t k) {
  const std::string& n = At(r, prom::SlotName(k));
  // A slot is used when its name is neither "-" nor "".
  return n != "-" && !n.empty();
}

void GiveShowLengths(List& r) {
  Set(r, prom::BShowPercent, "60");
  // Level below 4 (as a number) makes a small promotion: its first two slots get length 1 instead
  // of 2.
  const bool small = IntVal(At(r, prom::Level)) < 4;
  std::string& tags = r[prom::Tags];
  if (SlotUsed(r, 1)) tags += small ? "<PS1LEN=1>" : "<PS1LEN=2>";
  if (SlotUsed(r, 2)) tags += small ? "<PS2LEN=1>" : "<PS2LEN=2>";
  if (SlotUsed(r, 3)) tags += "<SS1LEN=1>";
  if (SlotUsed(r, 4)) tags += "<SS2LEN=1>";
  // Slot 3 and 4 names and logos are copied to the old B-show fields before the loop below clears
  // both slots.
  if (SlotUsed(r, 3)) {
    r[prom::OldBShow1Name] = r[prom::Slot3Name];
    r[prom::OldBShow1Logo] = r[prom::Slot3Logo];
  }
  if (SlotUsed(r, 4)) {
    r[prom::OldBShow2Name] = r[prom::Slot4Name];
    r[prom::OldBShow2Logo] = r[prom::Slot4Logo];
  }
  for (std::size_t i = prom::SlotBase(3); i < prom::SlotBase(4) + prom::kSlotStride; ++i) r[i] = "";
  for (std::size_t a = 1; a <= prom::kAnnouncersPerSlot; ++a) {
    // The announcers are set to "-" after the clearing, so they end as "-" rather than "".
    r[prom::SlotAnnouncer(3, a)] = "-";
    r[prom::SlotAnnouncer(4, a)] = "-";
  }
}

// Weekly house shows are gone, and small promotions have no weekly pay-per-view shows.
void TidyWeeklySlots(List& r) {
  const bool small = IntVal(At(r, prom::Level)) < 4;
  for (std::size_t k = 1; k <= prom::kWeeklySlots; ++k) {
    if (small && r[prom::SlotType(k)] == "PPV") r[prom::SlotType(k)] = "TV";
    // A house slot is cleared only when it has a name. A slot that is small and "PPV" first
    // becomes "TV", so it is never cleared here.
    if (r[prom::SlotType(k)] == "House" && !r[prom::SlotName(k)].empty())
      for (std::size_t f = 0; f < prom::kSlotStride; ++f) r[prom::SlotBase(k) + f] = "";
  }
  // Only a Level of exactly the text "1" resets the training camp setting.
  if (r[prom::Level] == "1") r[prom::TrainingCampSetting] = "0";
}

}  // namespace

std::vector<fs::path> PromotionFiles(const fs::path& packFolder) {
  std::vector<fs::path> out;
  for (const auto& name : FilesMatching(packFolder, "*.fed")) out.push_back(packFolder / name);
  return out;
}

bool CheckDataPack(const GameFolder& folder, std::string_view name) {
  if (!GameFolder::IsPlainName(name)) return false;
  const fs::path pack = folder.DataPacks() / std::string(name);
  if (!IsFolder(pack)) return false;
  if (!IsFile(pack / "maindata.tb1") || !IsFile(pack / "wrestlers.tb1")) return false;
  const auto feds = PromotionFiles(pack);
  if (feds.empty()) return false;
  const std::size_t mainLines = CountLines(pack / "maindata.tb1");
  if (mainLines != md::kMiddleLength && mainLines != md::kCurrentLength) return false;
  if (CountLines(pack / "wrestlers.tb1") % 32 != 0) return false;
  for (const auto& f : feds)
    if (CountLines(f) != kPromotionStride) return false;
  return true;
}

ConvertedPromotion ConvertPromotion271(const List& old) {
  ConvertedPromotion out;
  for (std::size_t i = 0; i < 4; ++i) {
    const std::size_t b = kSinglesBlocks[i];
    // A block with an empty name holds no title and is skipped. The first two singles blocks are
    // put on the upper card ("U"), the others mid-card ("M").
    if (At(old, b).empty()) continue;
    AppendTitle(out.titles, old, b, true, i < 2 ? "U" : "M", At(old, kSinglesBeltFirst + i));
  }
  for (std::size_t i = 0; i < 4; ++i) {
    const std::size_t b = kTagBlocks[i];
    if (At(old, b).empty()) continue;
    AppendTitle(out.titles, old, b, false, At(old, kTagCardLevelFirst + i), At(old, kTagBeltFirst + i));
  }

  List& r = out.record;
  // The new record starts as all "-" so that fields the old layout lacks read as unset. The
  // leading entries up to BigShowMonth12Logo are then copied one for one.
  r.assign(kPromotionStride, "-");
  for (std::size_t i = 0; i <= prom::BigShowMonth12Logo; ++i) r[i] = At(old, i);
  for (std::size_t i = 0; i < 6; ++i) r[prom::TalkShow1Segment + i] = At(old, kOldTalkShowsFirst + i);
  r[prom::MinDraw] = At(old, prom::MinDraw);
  r[prom::ConvertedFlag] = "Converted";
  for (std::size_t i = 0; i < 10; ++i) r[prom::Brand1PowerFigure1 + i] = At(old, kOldFiguresFirst + i);
  for (std::size_t i = 0; i < 5; ++i) r[prom::Region + i] = At(old, kOldRegionFirst + i);
  for (std::size_t i = 0; i < 16; ++i) r[prom::Slot1Announcer1 + i] = At(old, kOldAnnouncersFirst + i);
  for (std::size_t i = 0; i < 3; ++i) r[prom::OwnerTitle + i] = At(old, kOldOwnerTitle + i);
  return out;
}

bool ConvertFedFiles(const GameFolder& folder, std::string_view NameOfDataPack) {
  if (!GameFolder::IsPlainName(NameOfDataPack)) return false;
  const fs::path pack = folder.DataPacks() / std::string(NameOfDataPack);
  if (!IsFolder(pack)) return false;
  bool ok = true;

  // Files of some old packs carry the prefix "1_"; the prefixed file wins.
  for (const char* pattern : {"*.recap", "*.history", "*-feuds.tb1", "*.fed"}) {
    for (const auto& name : FilesMatching(pack, pattern)) {
      if (!Like(name, "1_*")) continue;
      std::error_code ec;
      // std::filesystem::rename replaces an existing target file, so "1_x.fed" overwrites "x.fed".
      // A failure marks the call failed, and the remaining files are still handled.
      fs::rename(pack / name, pack / name.substr(2), ec);
      if (ec) ok = false;
    }
  }

  // Listed once, after the renames, so every later step sees the unprefixed names.
  const auto feds = PromotionFiles(pack);
  auto read = [&](const fs::path& p, List& l) {
    // A file that cannot be read marks the call failed and is skipped by that step only.
    if (!ReadListFile(p, l)) { ok = false; return false; }
    return true;
  };
  auto write = [&](const fs::path& p, const List& l) {
    if (!ReplaceListFile(p, l)) ok = false;
  };

  List r;
  for (const auto& f : feds) {
    if (!read(f, r) || r.size() != kOlderPromotionStride) continue;
    // Grows the record by 33 entries: 16 "-", 4 "L", then 13 "-".
    r.insert(r.end(), 16, "-");
    r.insert(r.end(), 4, "L");
    r.insert(r.end(), 13, "-");
    write(f, r);
  }

  for (const auto& f : feds) {
    if (!read(f, r) || r.size() != kOldPromotionStride) continue;
    ConvertedPromotion c = ConvertPromotion271(r);
    fs::path titles = f;
    titles.replace_extension(".titles");
    // The titles go to the sibling .titles file before the .fed file is replaced with the new
    // record.
    write(titles, c.titles);
    write(f, c.record);
  }

  // Only whole current records are touched from here on: a file of another length is no
  // record we can read field by field, and growing it would hide the fault.
  for (const auto& f : feds) {
    // A BShowPercent of "-" marks a record still without a B-Show share. GiveShowLengths sets it
    // to "60", so a later run skips the file.
    if (!read(f, r) || r.size() != kPromotionStride || r[prom::BShowPercent] != "-") continue;
    GiveShowLengths(r);
    write(f, r);
  }

  for (const auto& f : feds) {
    if (!read(f, r) || r.size() != kPromotionStride) continue;
    const List before = r;
    TidyWeeklySlots(r);
    // The file is rewritten only when tidying changed something.
    if (r != before) write(f, r);
  }
  // False when any rename, read or write failed; every other file has still been processed.
  return ok;
}

}  // namespace tb
