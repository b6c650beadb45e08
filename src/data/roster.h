#pragma once
// Every person of the world: one index into 32 parallel lists, never removed while a game runs.
#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "data/text.h"

namespace tb {

struct Roster {
  List names, shortname, ProfilePic, promotion, brand, gender, pop, ent, desc, expires, wages,
      indybookings, codeline, multiproms, roles, faceheel, finisher, FinisherType, tagteam, stable,
      injury, status, cond, manager, ringstyle, morale, retire, micskills, hardcore, weight,
      charisma, longname;

  static constexpr std::size_t kFields = 32;

  // The lists in file order (line 1 .. 32 of a record).
  std::array<List*, kFields> Lists();
  std::array<const List*, kFields> Lists() const;

  std::size_t size() const { return names.size(); }
  void clear();
  // Appends one worker; `values` in file order, missing ones "".
  void Append(const std::array<std::string, kFields>& values);
  // The index of the worker whose `names` equals the key exactly.
  std::optional<std::size_t> Find(std::string_view name) const;
};

}  // namespace tb
