// The season harness: a year played through the real day table and show road by a booking policy.
#include <gtest/gtest.h>

#include <cstdlib>
#include <iostream>

#include "support/fakes.h"
#include "support/season.h"

namespace tb {
namespace {

using test::BookingPolicy;
using test::PlaySeason;
using test::SeasonResult;

TEST(Season, QuickLook) {
  test::ScratchFolder dir;
  dir.CopyAssets();
  std::vector<SeasonResult> runs;
  for (BookingPolicy p : {BookingPolicy::Sensible, BookingPolicy::Careless})
    for (std::string prom : {"ARC", "DGC", "HKP", "HLW", "IVA", "VTW", "ZPG", ""})
    runs.push_back(PlaySeason(dir.folder(), {.promotion = prom, .seed = 1, .policy = p}));
  std::cout << test::SeasonTable(runs);
}

}  // namespace
}  // namespace tb
