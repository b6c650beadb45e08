/*
 * Implements the roster as parallel lists that share one index per worker. Lists() hands out the
 * field lists in file order, and clear, Append and the file reader use it so that one loop reaches
 * every field. AppendWorker pushes each field by name instead. Role codes and role words convert
 * through kRoleWords. NameIndex chains together the workers who share a name, while Roster::Find
 * is a plain linear scan.
 */
#include "data/roster.h"

namespace tb {

std::string RoleWord(std::string_view code) {
  // Only a single digit '0'..'3' is accepted, so "2" gives "Mid Card Worker", while "02" or "4"
  // give "".
  if (code.size() == 1 && code[0] >= '0' && code[0] <= '3') return kRoleWords[code[0] - '0'];
  return "";
}

int RoleCodeOf(std::string_view word) {
  // The comparison is exact text, so case and spacing must match a word of kRoleWords.
  for (int k = 0; k < 4; ++k)
    if (word == kRoleWords[k]) return k;
  return -1;
}

std::array<List*, Roster::kFields> Roster::Lists() {
  // This order is the file's line order. The reader's picture slot is index 2, so ProfilePic must
  // stay third.
  return {&names, &shortname, &ProfilePic, &promotion, &brand, &gender, &pop, &ent,
          &desc, &expires, &wages, &indybookings, &codeline, &multiproms, &roles, &faceheel,
          &finisher, &FinisherType, &tagteam, &stable, &injury, &status, &cond, &manager,
          &ringstyle, &morale, &retire, &micskills, &hardcore, &weight, &charisma, &longname};
}

std::array<const List*, Roster::kFields> Roster::Lists() const {
  // The non-const overload only takes addresses, so casting away const here changes nothing.
  auto l = const_cast<Roster*>(this)->Lists();
  std::array<const List*, kFields> out{};
  for (std::size_t i = 0; i < kFields; ++i) out[i] = l[i];
  return out;
}

void Roster::clear() {
  for (List* l : Lists()) l->clear();
}

void Roster::Append(const std::array<std::string, kFields>& values) {
  auto l = Lists();
  // Every list grows by one, which keeps all 32 lists the same length.
  for (std::size_t i = 0; i < kFields; ++i) l[i]->push_back(values[i]);
}

// Each of the 32 lists must be pushed here, because a list left out would shift every later
// worker's index in that field.
void Roster::AppendWorker(const NewWorker& w) {
  names.push_back(w.names);
  shortname.push_back(w.shortname);
  ProfilePic.push_back(w.ProfilePic);
  promotion.push_back(w.promotion);
  brand.push_back(w.brand);
  gender.push_back(w.gender);
  pop.push_back(w.pop);
  ent.push_back(w.ent);
  desc.push_back(w.desc);
  expires.push_back(w.expires);
  wages.push_back(w.wages);
  indybookings.push_back(w.indybookings);
  codeline.push_back(w.codeline);
  multiproms.push_back(w.multiproms);
  roles.push_back(w.roles);
  faceheel.push_back(w.faceheel);
  finisher.push_back(w.finisher);
  FinisherType.push_back(w.FinisherType);
  tagteam.push_back(w.tagteam);
  stable.push_back(w.stable);
  injury.push_back(w.injury);
  status.push_back(w.status);
  cond.push_back(w.cond);
  manager.push_back(w.manager);
  ringstyle.push_back(w.ringstyle);
  morale.push_back(w.morale);
  retire.push_back(w.retire);
  micskills.push_back(w.micskills);
  hardcore.push_back(w.hardcore);
  weight.push_back(w.weight);
  charisma.push_back(w.charisma);
  longname.push_back(w.longname);
}

std::optional<std::size_t> Roster::Find(std::string_view name) const {
  for (std::size_t i = 0; i < names.size(); ++i)
    if (names[i] == name) return i;
  return std::nullopt;
}

NameIndex::NameIndex(const Roster& roster) : next_(roster.size(), kNone) {
  first_.reserve(roster.size());
  // Backwards, so each name's chain runs in roster order.
  for (std::size_t i = roster.size(); i-- > 0;) {
    auto [it, fresh] = first_.try_emplace(std::string_view(roster.names[i]), i);
    // A repeated name becomes the new head and points at the old one. For "X" at 1 and 4: 4 is the
    // head, then 1 becomes the head with next 4, giving the chain 1→4.
    if (!fresh) {
      next_[i] = it->second;
      it->second = i;
    }
  }
}

std::optional<std::size_t> NameIndex::Find(std::string_view name) const {
  auto it = first_.find(name);
  if (it == first_.end()) return std::nullopt;
  // Because the chain was built backwards, the head is the lowest index with that name.
  return it->second;
}

}  // namespace tb
