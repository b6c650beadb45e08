#pragma once
// Every person of the world: one index into 32 parallel lists, never removed while a game runs.
#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "data/text.h"

namespace tb {

// One new worker by the roster's fields, named as its lists are (file order).
struct NewWorker {
  std::string names, shortname, ProfilePic, promotion, brand, gender, pop, ent, desc, expires, wages,
      indybookings, codeline, multiproms, roles, faceheel, finisher, FinisherType;
  // Every new worker starts outside any tag team, stable or management, unhurt and fully fit.
  std::string tagteam = "no", stable = "no", injury = "0", status = "", cond = "100", manager = "no";
  std::string ringstyle, morale, retire, micskills, hardcore, weight, charisma, longname;
};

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
  // Appends a new worker the game creates, field by field: the one writer of a new worker.
  void AppendWorker(const NewWorker& w);
  // The index of the worker whose `names` equals the key exactly.
  std::optional<std::size_t> Find(std::string_view name) const;
};

// The words of a worker's `roles` code, item k standing for the code k.
inline constexpr const char* kRoleWords[4] = {"Non-Wrestling", "Lower Card Worker", "Mid Card Worker",
                                              "Upper Card Worker"};
// The word of a role code "0" .. "3"; "" for any other text.
std::string RoleWord(std::string_view code);
// The code (0 .. 3) of a role word; -1 for any other text.
int RoleCodeOf(std::string_view word);

// The workers under each name, built in one pass over `names`, for rules that look up many
// names at once (holders, managers, win/loss rows). It points into the roster: build a new one
// after the roster grows or a worker is renamed.
class NameIndex {
 public:
  explicit NameIndex(const Roster& roster);
  // The first worker whose `names` equals the name exactly.
  std::optional<std::size_t> Find(std::string_view name) const;
  // Calls f(i) for every worker of that name, in roster order.
  template <typename F>
  void ForEach(std::string_view name, F f) const {
    auto it = first_.find(name);
    for (std::size_t i = it == first_.end() ? kNone : it->second; i != kNone; i = next_[i]) f(i);
  }

 private:
  static constexpr std::size_t kNone = static_cast<std::size_t>(-1);
  std::unordered_map<std::string_view, std::size_t> first_;
  std::vector<std::size_t> next_;  // the next worker of the same name, or kNone
};

}  // namespace tb
