#pragma once
// Tag teams and stables. A team has no record of its own: it is the workers whose `tagteam` (or
// `stable`) holds its name, "no" meaning none. Its name also stands as display text in the
// player's tag-team feud sides and in the holders of tag-team and trios titles; the operations
// here keep those in step.
#include <string>
#include <unordered_set>
#include <vector>

#include "data/text.h"

namespace tb {

struct Game;
struct Roster;

enum class TeamKind { TagTeam, Stable };

// The roster field of a kind: `tagteam` or `stable`.
List& TeamField(Roster& roster, TeamKind kind);
const List& TeamField(const Roster& roster, TeamKind kind);
// The fewest of the player's workers a team needs: 2 for a tag team, 3 for a stable.
std::size_t TeamMinimum(TeamKind kind);

// Day 10: a tag team with one member left on the player's roster is dissolved.
void tagteamcleanup(Game& g);
// Day 17: a stable with fewer than three members on the player's roster is dissolved.
void stablecleanup(Game& g);

// The teams of a kind that the player's workers carry, each once, sorted: a tag team that one of
// them carries, a stable that three carry.
std::vector<std::string> ListedTeams(const Game& g, TeamKind kind);
// The ring names of the player's workers in the team, in roster order.
std::vector<std::string> TeamMembers(const Game& g, TeamKind kind, const std::string& team);
// The player's workers who carry no team of the kind ("no"), in roster order.
std::vector<std::string> TeamCandidates(const Game& g, TeamKind kind);

// Rewrites the display names that worker W appears in, after W joined or left a tag team: the
// tag-team feud sides W stands on and the tag-team and trios titles W holds.
void RenameSidesOfMember(Game& g, const std::string& worker);
// Rewrites the display names that read `team`, after the team was dissolved or renamed: the
// tag-team feud sides (when `feuds`) and the tag-team and trios title holders of that name on
// which one of `members` (the workers whose team changed) stands.
void RenameSidesNamed(Game& g, const std::string& team, bool feuds, const std::unordered_set<std::string>& members);

// The player's worker of that ring name joins the team (or, with team "no", leaves his team of
// the kind). A change in a tag team rewrites his display names. Counts one unsaved change.
void SetWorkerTeam(Game& g, TeamKind kind, const std::string& worker, const std::string& team);
// Every worker of the player's promotion carrying the team gets "no"; for a tag team the display
// names that read the team's name are rewritten where its members stand. A team of the same name
// outside the promotion is another team and keeps its members. Counts one unsaved change.
void DeleteTeam(Game& g, TeamKind kind, const std::string& team);
// Every worker of the player's promotion carrying `from` gets `to`; the display names that read
// `from` are rewritten where its members stand (stables: the titles only). Counts one unsaved
// change.
void RenameTeam(Game& g, TeamKind kind, const std::string& from, const std::string& to);

// Team names lose line breaks and keep at most this many characters.
inline constexpr std::size_t kTeamNameLimit = 30;
std::string CleanTeamName(std::string_view typed);
// The warnings a new name for a team draws, in order: blank, "no", and one for each entry of the
// team list (`listed`, option entries included) that equals it ignoring case; else one when a
// worker outside the player's promotion carries a team of the kind by that name (ignoring case).
// Empty: accepted.
std::vector<std::string> TeamNameRefusals(const Game& g, TeamKind kind, const std::string& name,
                                          const std::vector<std::string>& listed);

// The name under which two wrestlers appear together: their tag team when both are in the same
// one, else "a & b".
std::string TagTeamName(const Roster& roster, const std::string& partner1, const std::string& partner2);
// The name of a side of three: the stable all three share, the tag team all three share, the odd
// member and the team two of them share, or "a, b & c".
std::string TriosName(const Roster& roster, const std::string& partner1, const std::string& partner2,
                      const std::string& partner3);
// The suggested name of a side of four or five: the stable all share, else the tag teams shared
// inside the side and the names of the other members, joined with ", " and a final " and ".
std::string SuggestTeamName(const Roster& roster, const std::vector<std::string>& members);

}  // namespace tb
