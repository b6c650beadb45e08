#include "world/teams.h"

#include <algorithm>
#include <array>
#include <map>
#include <string>
#include <unordered_map>

#include "data/game.h"
#include "data/maindata.h"
#include "data/typed_name.h"
#include "world/championship.h"

namespace tb {

namespace {

constexpr const char* kNone = "no";

// A worker's tag team and stable. A name missing from the roster belongs to neither, so two
// unknown names never make up a team with an empty name.
struct Teams {
  std::string tagteam, stable;
};

Teams TeamsOf(const Roster& roster, const std::string& name) {
  auto i = roster.Find(name);
  if (!i) return {};
  return {At(roster.tagteam, *i), At(roster.stable, *i)};
}

// The teams of two or three partners found in one pass over the roster (titles and feud sides
// are renamed on every team change, so this runs often on large worlds).
template <std::size_t N>
std::array<Teams, N> TeamsOfAll(const Roster& roster, const std::array<const std::string*, N>& partners) {
  std::array<Teams, N> out{};
  std::array<bool, N> found{};
  std::size_t left = N;
  for (std::size_t i = 0; i < roster.size() && left > 0; ++i)
    for (std::size_t k = 0; k < N; ++k)
      if (!found[k] && roster.names[i] == *partners[k]) {
        found[k] = true;
        out[k] = {At(roster.tagteam, i), At(roster.stable, i)};
        --left;
      }
  return out;
}

bool RealTeam(const std::string& team) { return !team.empty() && team != "no"; }

// Members of each group (tag team or stable) on the player's roster; "no" is no group.
void DissolveSmallGroups(Game& g, List& groupOf, std::size_t minimum) {
  const std::string& own = At(g.maindata, md::OwnPromotion);
  const List& promotion = g.roster.promotion;
  std::unordered_map<std::string, std::size_t> members;
  for (std::size_t i = 0; i < g.roster.size(); ++i)
    if (At(promotion, i) == own && At(groupOf, i) != kNone) ++members[At(groupOf, i)];
  for (std::size_t i = 0; i < g.roster.size(); ++i)
    if (At(promotion, i) == own && At(groupOf, i) != kNone && members[At(groupOf, i)] < minimum) Set(groupOf, i, kNone);
}

bool TagTitle(const List& c, std::size_t b) { return Contains(At(c, b + championships::Tags), "<TYP=TAG>"); }
bool TrioTitle(const List& c, std::size_t b) { return Contains(At(c, b + championships::Tags), "<TYP=TRIO>"); }

std::string PairName(const Game& g, const List& l, std::size_t first) {
  return TagTeamName(g.roster, At(l, first), At(l, first + 1));
}
std::string TrioName(const Game& g, const List& c, std::size_t b) {
  namespace ch = championships;
  return TriosName(g.roster, At(c, b + ch::HolderMember1), At(c, b + ch::HolderMember2), At(c, b + ch::HolderMember3));
}

bool TagFeud(const Game& g, std::size_t k) { return At(g.maindata, md::FeudType(k)) == "Tag Team"; }

// Visits the tag-team feud sides and the tag and trios titles in their fixed order: slots 1..10
// (side 1 before side 2), then the titles in table order (the tag test before the trios test).
// `rename(side)` decides whether a side is rewritten.
template <typename FeudSide, typename Title>
void RewriteSides(Game& g, bool feuds, FeudSide feudSide, Title title) {
  namespace ch = championships;
  if (feuds)
    for (std::size_t k = 1; k <= md::kFeudSlots; ++k) {
      if (!TagFeud(g, k)) continue;
      if (feudSide(k, 1)) Set(g.maindata, md::FeudTeam1Name(k), PairName(g, g.maindata, md::FeudWrestler1(k)));
      if (feudSide(k, 2)) Set(g.maindata, md::FeudTeam2Name(k), PairName(g, g.maindata, md::FeudWrestler3(k)));
    }
  List& c = g.Championships;
  for (std::size_t b = 0; b + ch::kStride <= c.size(); b += ch::kStride) {
    // A holder is rebuilt from its members only when it has them: a vacant title keeps "Vacant"
    // rather than becoming " & ".
    const bool members = IsWorldKey(At(c, b + ch::HolderMember1)) && IsWorldKey(At(c, b + ch::HolderMember2));
    if (TagTitle(c, b) && members && title(b, 2)) c[b + ch::Holder] = PairName(g, c, b + ch::HolderMember1);
    if (TrioTitle(c, b) && members && IsWorldKey(At(c, b + ch::HolderMember3)) && title(b, 3))
      c[b + ch::Holder] = TrioName(g, c, b);
  }
}

}  // namespace

List& TeamField(Roster& roster, TeamKind kind) { return kind == TeamKind::Stable ? roster.stable : roster.tagteam; }
const List& TeamField(const Roster& roster, TeamKind kind) {
  return kind == TeamKind::Stable ? roster.stable : roster.tagteam;
}
std::size_t TeamMinimum(TeamKind kind) { return kind == TeamKind::Stable ? 3 : 2; }

void tagteamcleanup(Game& g) { DissolveSmallGroups(g, g.roster.tagteam, 2); }
void stablecleanup(Game& g) { DissolveSmallGroups(g, g.roster.stable, 3); }

std::vector<std::string> ListedTeams(const Game& g, TeamKind kind) {
  const std::string& own = At(g.maindata, md::OwnPromotion);
  const List& field = TeamField(g.roster, kind);
  std::map<std::string, std::size_t> members;
  for (std::size_t w = 0; w < g.roster.size(); ++w) {
    const std::string& t = At(field, w);
    // An empty field (a damaged record) names no team either.
    if (At(g.roster.promotion, w) == own && t != kNone && !t.empty()) ++members[t];
  }
  const std::size_t needed = kind == TeamKind::Stable ? 3 : 1;
  std::vector<std::string> out;
  for (const auto& [name, n] : members)
    if (n >= needed) out.push_back(name);
  return out;
}

std::vector<std::string> TeamMembers(const Game& g, TeamKind kind, const std::string& team) {
  std::vector<std::string> out;
  const std::string& own = At(g.maindata, md::OwnPromotion);
  const List& field = TeamField(g.roster, kind);
  for (std::size_t w = 0; w < g.roster.size(); ++w)
    if (At(g.roster.promotion, w) == own && At(field, w) == team) out.push_back(g.roster.names[w]);
  return out;
}

std::vector<std::string> TeamCandidates(const Game& g, TeamKind kind) { return TeamMembers(g, kind, kNone); }

void RenameSidesOfMember(Game& g, const std::string& worker) {
  namespace ch = championships;
  if (!IsWorldKey(worker)) return;  // would match every empty side and holder
  const List& m = g.maindata;
  const List& c = g.Championships;
  RewriteSides(
      g, true,
      [&](std::size_t k, int side) {
        const std::size_t first = side == 1 ? md::FeudWrestler1(k) : md::FeudWrestler3(k);
        return At(m, first) == worker || At(m, first + 1) == worker;
      },
      [&](std::size_t b, int members) {
        for (int j = 0; j < members; ++j)
          if (At(c, b + ch::HolderMember1 + static_cast<std::size_t>(j)) == worker) return true;
        return false;
      });
}

void RenameSidesNamed(Game& g, const std::string& team, bool feuds, const std::unordered_set<std::string>& members) {
  namespace ch = championships;
  // "no" is no team and "Vacant" no holder: neither names a side to rebuild.
  if (!IsWorldKey(team)) return;
  const List& m = g.maindata;
  const List& c = g.Championships;
  auto member = [&](const List& l, std::size_t first, int count) {
    for (std::size_t j = 0; j < static_cast<std::size_t>(count); ++j)
      if (members.count(At(l, first + j))) return true;
    return false;
  };
  // Another team of the same name (a rival's) keeps the sides and titles it holds.
  RewriteSides(
      g, feuds,
      [&](std::size_t k, int side) {
        return At(m, side == 1 ? md::FeudTeam1Name(k) : md::FeudTeam2Name(k)) == team &&
               member(m, side == 1 ? md::FeudWrestler1(k) : md::FeudWrestler3(k), 2);
      },
      [&](std::size_t b, int count) { return At(c, b + ch::Holder) == team && member(c, b + ch::HolderMember1, count); });
}

void SetWorkerTeam(Game& g, TeamKind kind, const std::string& worker, const std::string& team) {
  const std::string& own = At(g.maindata, md::OwnPromotion);
  List& field = TeamField(g.roster, kind);
  CountUnsavedChange(g);
  for (std::size_t w = 0; w < g.roster.size(); ++w)
    if (g.roster.names[w] == worker && At(g.roster.promotion, w) == own) {
      Set(field, w, team);
      break;
    }
  if (kind == TeamKind::TagTeam) RenameSidesOfMember(g, worker);
}

namespace {

// The player's workers carrying `team` get `to`; returns their ring names. Workers elsewhere who
// carry the name belong to another team: leaving the promotion clears a worker's teams, so the
// player's team has no members outside it.
std::unordered_set<std::string> MoveOwnMembers(Game& g, TeamKind kind, const std::string& team, const std::string& to) {
  const std::string& own = At(g.maindata, md::OwnPromotion);
  List& field = TeamField(g.roster, kind);
  std::unordered_set<std::string> moved;
  for (std::size_t w = 0; w < field.size() && w < g.roster.size(); ++w)
    if (field[w] == team && At(g.roster.promotion, w) == own) {
      field[w] = to;
      moved.insert(g.roster.names[w]);
    }
  return moved;
}

}  // namespace

void DeleteTeam(Game& g, TeamKind kind, const std::string& team) {
  CountUnsavedChange(g);
  const auto members = MoveOwnMembers(g, kind, team, kNone);
  if (kind == TeamKind::TagTeam) RenameSidesNamed(g, team, true, members);
}

void RenameTeam(Game& g, TeamKind kind, const std::string& from, const std::string& to) {
  // Renaming "no" would put every worker without a team into one.
  if (from == to || !IsWorldKey(from) || !IsWorldKey(to)) return;
  CountUnsavedChange(g);
  const auto members = MoveOwnMembers(g, kind, from, to);
  RenameSidesNamed(g, from, kind == TeamKind::TagTeam, members);
}

std::string CleanTeamName(std::string_view typed) { return CheckTypedName(typed, {.limit = kTeamNameLimit}).text; }

std::vector<std::string> TeamNameRefusals(const Game& g, TeamKind kind, const std::string& name,
                                          const std::vector<std::string>& listed) {
  const bool stable = kind == TeamKind::Stable;
  std::vector<std::string> out;
  if (name.empty()) out.push_back(stable ? "The Stable name cannot be blank!" : "The Tag Team name cannot be blank!");
  if (name == kNone) out.push_back(stable ? "The Stable name cannot be 'no'!" : "The Tag Team name cannot be 'no'!");
  // The other words the tables keep in a team's or a holder's place ("Vacant", "None"...), and
  // characters the files cannot hold.
  if (!name.empty() && name != kNone)
    if (TypedName t = CheckTypedName(name, {.what = stable ? "Stable name" : "Tag Team name"}); !t.ok())
      out.push_back(t.refusal);
  if (!name.empty()) {
    const std::string lower = ToLower(name);
    bool taken = false;
    for (const auto& entry : listed)
      if (ToLower(entry) == lower) {
        out.push_back(stable ? "That Stable name already exists!" : "That Tag Team name already exists!");
        taken = true;
      }
    // A team outside the promotion (a rival's) is another team: sharing the name, its members
    // would be taken for the player's. "no" is no team, whatever its case.
    const std::string& own = At(g.maindata, md::OwnPromotion);
    const List& field = TeamField(g.roster, kind);
    for (std::size_t w = 0; !taken && w < field.size() && w < g.roster.size(); ++w)
      if (At(g.roster.promotion, w) != own && IsWorldKey(field[w]) && ToLower(field[w]) == lower) {
        out.push_back(stable ? "That Stable name already exists outside your promotion!"
                             : "That Tag Team name already exists outside your promotion!");
        taken = true;
      }
  }
  return out;
}

std::string TagTeamName(const Roster& roster, const std::string& partner1, const std::string& partner2) {
  const auto teams = TeamsOfAll<2>(roster, {&partner1, &partner2});
  const std::string& team1 = teams[0].tagteam;
  const std::string& team2 = teams[1].tagteam;
  if (RealTeam(team1) && team1 == team2) return team1;
  return partner1 + " & " + partner2;
}

std::string TriosName(const Roster& roster, const std::string& partner1, const std::string& partner2,
                      const std::string& partner3) {
  const auto teams = TeamsOfAll<3>(roster, {&partner1, &partner2, &partner3});
  const Teams &a = teams[0], &b = teams[1], &c = teams[2];
  if (RealTeam(a.stable) && a.stable == b.stable && b.stable == c.stable) return a.stable;
  if (RealTeam(a.tagteam) && a.tagteam == b.tagteam && b.tagteam == c.tagteam) return a.tagteam;
  if (RealTeam(a.tagteam) && a.tagteam == b.tagteam) return partner3 + " & " + a.tagteam;
  if (RealTeam(a.tagteam) && a.tagteam == c.tagteam) return partner2 + " & " + a.tagteam;
  if (RealTeam(b.tagteam) && b.tagteam == c.tagteam) return partner1 + " & " + b.tagteam;
  return partner1 + ", " + partner2 + " & " + partner3;
}

std::string SuggestTeamName(const Roster& roster, const std::vector<std::string>& members) {
  if (members.empty()) return "";
  std::vector<Teams> teams;
  for (const auto& m : members) teams.push_back(TeamsOf(roster, m));
  const bool oneStable = RealTeam(teams[0].stable) &&
      std::all_of(teams.begin(), teams.end(), [&](const Teams& t) { return t.stable == teams[0].stable; });
  if (oneStable) return teams[0].stable;

  // One part per tag team shared inside the side, at its first member; every other member by name.
  std::vector<std::string> parts;
  for (std::size_t j = 0; j < members.size(); ++j) {
    const std::string& team = teams[j].tagteam;
    if (!RealTeam(team)) {
      parts.push_back(members[j]);
      continue;
    }
    auto sameTeam = [&](const Teams& t) { return t.tagteam == team; };
    if (std::any_of(teams.begin(), teams.begin() + static_cast<long>(j), sameTeam)) continue;
    if (std::any_of(teams.begin() + static_cast<long>(j) + 1, teams.end(), sameTeam)) parts.push_back(team);
    else parts.push_back(members[j]);
  }
  std::string joined = parts[0];
  for (std::size_t i = 1; i < parts.size(); ++i) joined += (i + 1 == parts.size() ? " and " : ", ") + parts[i];
  return joined;
}

}  // namespace tb
