#include "people/indie_bookings.h"

#include <algorithm>
#include <vector>

#include "data/game.h"
#include "data/text.h"

namespace tb {

namespace {
static_assert(indy::Date == indy2::Date && indy::kStride == indy2::kStride);

// Drops the records of `date` from a table of one-off bookings or of their refusals.
void RemoveDated(List& table, const std::string& date) {
  List kept;
  kept.reserve(table.size());
  std::size_t b = 0;
  for (; b + indy::kStride <= table.size(); b += indy::kStride)
    if (table[b + indy::Date] != date) kept.insert(kept.end(), table.begin() + b, table.begin() + b + indy::kStride);
  kept.insert(kept.end(), table.begin() + b, table.end());  // a partial tail stays as it was
  table = std::move(kept);
}

std::string NameList(std::vector<std::string> names) {
  std::sort(names.begin(), names.end());
  std::string out;
  for (std::size_t i = 0; i < names.size(); ++i) out += (i == 0 ? "- " : ", ") + names[i];
  return out;
}
}  // namespace

std::string HowManyIndieBookings(const Game& g, std::string_view fulldate) {
  std::vector<std::string> active, others;
  double cost = 0;
  for (std::size_t i = 0; i + indy::kStride <= g.indydates.size(); i += indy::kStride) {
    if (g.indydates[i + indy::Date] != fulldate) continue;
    const std::string& name = g.indydates[i + indy::WorkerName];
    cost += Val(g.indydates[i + indy::Cost]);
    auto w = g.roster.Find(name);
    const bool fit = w && At(g.roster.ringstyle, *w) != "Non-Worker" && At(g.roster.injury, *w) == "0" &&
                     At(g.roster.retire, *w) != "R";
    (fit ? active : others).push_back(name);
  }
  const std::size_t people = active.size() + others.size();
  const std::string nl = "\r\n";
  std::string s = "You have a total of " + Str(static_cast<long long>(people)) +
                  (people == 1 ? " person booked for this date." : " people booked for this date.");
  s += nl + nl + Str(static_cast<long long>(active.size())) +
       (active.size() == 1 ? " active worker available to wrestle." : " active workers available to wrestle.");
  s += nl + nl + NameList(active);
  s += nl + nl + "(Minimum for Big Shows: 14, Other Shows: 10)";
  s += nl + nl + Str(static_cast<long long>(others.size())) +
       (others.size() == 1 ? " non-worker or retired." : " non-workers or retired.");
  s += nl + nl + NameList(others);
  s += nl + nl + "Total Bookings Cost: $" + Thousands(cost) + ".";
  return s;
}

void bookingcleanup(Game& g) {
  RemoveDated(g.indydates, g.fulldate);
  RemoveDated(g.indydates2, g.fulldate);
}

}  // namespace tb
