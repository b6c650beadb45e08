#pragma once
// The changes made to one of the player's workers from his profile: a new role with what it does
// to his morale, his brand, manager, stable and tag team, and the editor's names, description,
// finisher and picture, whose store renames the worker throughout the world.
#include <string>
#include <string_view>
#include <vector>

namespace tb {

struct Game;

// "Role": the worker takes role code 0..3 and counts a change. A new role moves his morale by his
// card position (lower, mid, upper card, non-worker) and the direction of the move, and a star
// or a non-worker badly placed complains to the road agent; morale stays within 0..100. False
// when the code is outside 0..3 (nothing changed) or no worker has the name (only the count).
bool ChangeRole(Game& g, const std::string& worker, int role);

// "Brand": the worker goes on `brand` ("Brand 1", "Brand 2" or "All"), and so does his planned
// turn; counts a change. False when no worker has the name (only the count).
bool ChangeBrand(Game& g, const std::string& worker, const std::string& brand);
// "Manager": the worker's manager becomes `manager` ("no" for none); counts a change, and so does
// a list closed on no change (`manager` ""). False when nothing was stored: `manager` "" or no
// worker has the name (only the count).
bool ChangeManager(Game& g, const std::string& worker, const std::string& manager);
// The managers offered to the worker: the other named workers of the player's promotion, in
// grid order; with the roster split (`brands` given: the brands the profile shows the worker on,
// of "All", "Brand 1" and "Brand 2") only those of such a brand or of both, every one for "All".
std::vector<std::string> ManagerCandidates(const Game& g, const std::string& worker,
                                           const std::vector<std::string>* brands);
// The brands a worker of brand code `code` is shown on, for ManagerCandidates: "All" for both,
// else his own; when the two brands share a name the profile cannot tell them apart, and he
// counts as on both. None for any other code.
std::vector<std::string> ManagerBrands(std::string_view code, std::string_view brandname1,
                                       std::string_view brandname2);
// The "x" of the stable row: the worker leaves his stable ("no"). False when no worker has the
// name.
bool LeaveStable(Game& g, const std::string& worker);
// The workers of the player's promotion who share the worker's tag team, in roster order: each
// is asked about when he leaves it. None when he has no team.
std::vector<std::string> TagTeamPartners(const Game& g, const std::string& worker);
// The "x" of the tag team row: the worker leaves his tag team ("no"). False when no worker has
// the name.
bool LeaveTagTeam(Game& g, const std::string& worker);

// The editor's values.
struct WorkerEdit {
  std::string longName, ringName, shortName, desc, finisher;
  std::string finisherType{};   // "Pin", "Submission", "Top Rope" or "" (keep the stored code)
  std::string picture = "None";  // a file of the People folder or "None"
};
// The edit as it would be stored: each typed box on one line, trimmed and cut.
WorkerEdit StoredWorkerEdit(const WorkerEdit& typed);
// The failed checks of an edit, in order; empty when it may be stored.
std::vector<std::string> ValidateWorkerEdit(const Game& g, const std::string& oldName, const WorkerEdit& edit);
// "Confirm Changes": the checks of the stored form (their failures returned, nothing changed),
// then the worker's entry takes the edit and counts a change, and the world follows the new name.
std::vector<std::string> EditWorker(Game& g, const std::string& oldName, const WorkerEdit& typed);
// A worker marked as a favourite (the advanced search lists them): "<F>" in his code line.
bool IsFavourite(const Game& g, const std::string& worker);
// "Add To Favourites" / "Un-Favourite": marks or unmarks every worker of the name. No change is
// counted.
void SetFavourite(Game& g, const std::string& worker, bool favourite);

// Replaces the old ring name by the new one wherever the world refers to the worker (all but
// his own roster entry, and histories and written texts, which keep the old name).
void RenameWorker(Game& g, const std::string& oldName, const std::string& newName);

}  // namespace tb
