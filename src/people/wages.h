#pragma once
// The expected weekly wage of a worker, by his draw value.
#include <cstddef>
#include <string>
#include <string_view>

#include "data/text.h"

namespace tb {

inline constexpr std::size_t kPayStructureSize = 101;

// The fixed table: entry k is the expected wage of draw value k + 1 (100 .. 200000 dollars).
const List& PayStructureTable();

// The table index for a draw value: pop - 1 (pop - 3 for a non-worker with pop 10 or more),
// rounded half to even, then kept inside the table so that no draw value indexes past it.
std::size_t PayIndex(std::string_view pop, bool nonWorker = false);

// The expected wage (decimal text) of a worker with this draw value.
const std::string& ExpectedWage(std::string_view pop, bool nonWorker = false);

}  // namespace tb
