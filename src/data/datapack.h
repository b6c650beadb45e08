#pragma once
// Data packs: folders under "Data Packs" that describe a world to start new games from.
#include <string>
#include <string_view>
#include <vector>

#include "data/ports.h"
#include "data/text.h"

namespace tb {

// The start-up check of the pack named in Data\lastdatapack.tb1: the folder exists (a plain
// folder name only), holds maindata.tb1 of 417 or 447 lines, wrestlers.tb1 of a multiple of 32
// lines, and at least one ".fed" promotion file, every one of exactly 164 lines.
bool CheckDataPack(const GameFolder& folder, std::string_view name);

// The ".fed" promotion files directly in a folder, sorted by name.
std::vector<fs::path> PromotionFiles(const fs::path& packFolder);

// Brings every promotion file of the pack (and its companions named "1_...") to the current
// layouts, in place: old 238- and 271-line records become 164-line files with a ".titles"
// companion, records without a B-Show share get show lengths, and every record drops weekly
// house shows (and pay-per-view weekly shows below level 4). A second run changes nothing.
// Files that are not promotion records of a known length are left as they are. Returns false
// when a file could not be read or written (what could be done is done).
bool ConvertFedFiles(const GameFolder& folder, std::string_view NameOfDataPack);

// The conversion of one 271-entry record: the rebuilt 164-entry record and the titles list
// (20 lines per named championship). Loading an old save uses the same mapping.
struct ConvertedPromotion {
  List record;
  List titles;
};
ConvertedPromotion ConvertPromotion271(const List& old);

}  // namespace tb
