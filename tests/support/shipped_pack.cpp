/*
 * Reads the sample pack of a game folder into a ShippedPack and writes a readable line into its
 * problems for each file that is missing or does not split into whole records, so one bad file
 * does not stop the rest being read. ReadRecords does this for each record list: venues.txt and
 * every .fed file in the folder. maindata.tb1 is read first because the roster is then read in the
 * data version it names.
 */
#include "support/shipped_pack.h"

#include <algorithm>
#include <system_error>

#include "data/maindata.h"
#include "data/ports.h"
#include "data/promotion.h"
#include "data/roster_file.h"
#include "data/text.h"
#include "data/venues_file.h"
#include "support/description_claims.h"
#include "support/sample_game.h"

namespace tb::test {

namespace fs = std::filesystem;

List ReadRecords(const fs::path& path, std::size_t stride, std::vector<std::string>& problems) {
  List list;
  if (!ReadListFile(path, list)) {
    problems.push_back(path.filename().string() + ": missing");
    return {};
  }
  if (list.size() % stride != 0)
    problems.push_back(path.filename().string() + ": " + Str(static_cast<long long>(list.size())) + " lines is not a whole number of " +
                       Str(static_cast<long long>(stride)) + "-line records");
  // The list is trimmed to whole records even after the problem is noted. For example, 70 lines
  // with a stride of 32 keep 64 lines, and the last 6 are dropped.
  list.resize(list.size() - list.size() % stride);
  return list;
}

ShippedPack ReadShippedPack(const fs::path& root) {
  ShippedPack p;
  p.folder = GameFolder(root).DataPacks() / kSamplePack;
  if (!ReadListFile(p.folder / "maindata.tb1", p.main)) p.problems.push_back("the pack's maindata.tb1 is missing");
  p.venues = ReadRecords(p.folder / "venues.txt", venue_file::kStride, p.problems);
  p.townCountries = TownCountries(p.venues);
  std::error_code ec;
  // The error_code overload means a missing folder gives no entries instead of throwing, so feds
  // stays empty.
  for (const auto& e : fs::directory_iterator(p.folder, ec))
    if (e.path().extension() == ".fed") p.feds.push_back(e.path());
  // Directory order is not fixed, so sorting is what makes promotions follow the files' name
  // order.
  std::sort(p.feds.begin(), p.feds.end());
  for (const fs::path& fed : p.feds) {
    const List record = ReadRecords(fed, kPromotionStride, p.problems);
    // Only a file holding exactly one record is appended. A missing file gets two problem lines:
    // "missing" from ReadRecords and this one.
    if (record.size() == kPromotionStride) p.promotions.insert(p.promotions.end(), record.begin(), record.end());
    else p.problems.push_back(fed.filename().string() + ": not 164 lines");
  }
  // At(p.main, md::DataVersion) needs main to have been read first.
  if (ReadRosterFile(p.folder / "wrestlers.tb1", At(p.main, md::DataVersion), p.roster) != RosterRead::Ok)
    p.problems.push_back("wrestlers.tb1: cannot be read as whole 32-line records");
  return p;
}

std::string Joined(const std::vector<std::string>& lines) {
  std::string out;
  for (const auto& l : lines) out += l + "\n";
  return out;
}

bool IsActiveWrestler(const Roster& r, std::size_t i) { return At(r.ringstyle, i) != "Non-Worker" && At(r.retire, i) != "R"; }

}  // namespace tb::test
