#pragma once
// The sample pack of a game folder as the content checks read it: its files whole, and a readable
// line for each one that is missing or cut short.
#include <cstddef>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "data/listfile.h"
#include "data/roster.h"

namespace tb::test {

// A list file whose length must be a whole number of `stride`-line records, cut to its whole
// records; a line in `problems` when it is missing or is not.
List ReadRecords(const std::filesystem::path& path, std::size_t stride, std::vector<std::string>& problems);

struct ShippedPack {
  std::filesystem::path folder;                      // the pack's own folder
  List main, venues;                                 // maindata.tb1, venues.txt
  std::vector<std::filesystem::path> feds;           // the promotions' files, in name order
  List promotions;                                   // their records one after another, a damaged one left out
  Roster roster;                                     // wrestlers.tb1, read in the pack's data version
  std::map<std::string, std::string> townCountries;  // the halls' towns -> their countries
  std::vector<std::string> problems;
};

// The sample pack of the game folder at `root`.
ShippedPack ReadShippedPack(const std::filesystem::path& root);

// A check's findings, a line each, as a failed test prints them.
std::string Joined(const std::vector<std::string>& lines);

// A worker of the roster who wrestles: neither a non-worker nor retired.
bool IsActiveWrestler(const Roster& r, std::size_t i);

}  // namespace tb::test
