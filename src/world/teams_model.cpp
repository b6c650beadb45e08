/*
 * Drives the tag-team and stable editor over the game's team operations. teams_ is the list shown:
 * it starts with the choose-option entry and, when editing is allowed, the create-new entry, so
 * real teams begin at FirstTeamIndex. The model moves between browsing, naming and choosing a
 * member. buttons_ (add member, remove member, delete, rename) are enabled only while browsing a
 * real team. Edits go through SetWorkerTeam, DeleteTeam and RenameTeam. incomplete_ marks a team
 * below its minimum and keeps ChooseKind from switching kind.
 */
#include "world/teams_model.h"

#include <algorithm>

#include "data/game.h"
#include "data/maindata.h"

namespace tb {

namespace {

bool Stables(TeamKind k) { return k == TeamKind::Stable; }

}  // namespace

void TeamsModel::Open(const Game& g, InfoReturn back, TeamKind kind, const std::string& team) {
  back_ = back;
  kind_ = kind;
  state_ = TeamsState::Browsing;
  incomplete_ = false;
  naming_ = InfoEditKind::None;
  candidates_.clear();
  Refill(g);
  // The profile opens on its wrestler's team, or on "- Choose an Option -" when he has none listed.
  if (back == InfoReturn::Profile) {
    // The search starts at the first team so the option entries never match; when nothing matches,
    // index 0 is selected.
    auto it = std::find(teams_.begin() + FirstTeamIndex(), teams_.end(), team);
    ChooseTeam(g, it == teams_.end() ? 0 : static_cast<int>(it - teams_.begin()));
  }
}

void TeamsModel::ChooseKind(const Game& g, TeamKind kind) {
  if (state_ != TeamsState::Browsing || incomplete_) return;
  kind_ = kind;
  Refill(g);
}

void TeamsModel::Refill(const Game& g) {
  teams_ = {kChooseOption};
  if (!ViewOnly()) teams_.push_back(kCreateNew);
  std::vector<std::string> listed = ListedTeams(g, kind_);
  SortIgnoringCase(listed);
  teams_.insert(teams_.end(), listed.begin(), listed.end());
  const int first = FirstTeamIndex();
  // With no listed team and editing allowed, teams_ is [choose, create] and first is 2, so index 0
  // is chosen. Choosing the create entry would open naming by itself.
  ChooseTeam(g, static_cast<int>(teams_.size()) > first ? first : 0);
}

int TeamsModel::FirstTeamIndex() const { return ViewOnly() ? 1 : 2; }

bool TeamsModel::OnTeam() const { return chosen_ >= FirstTeamIndex() && chosen_ < static_cast<int>(teams_.size()); }

std::string TeamsModel::ChosenTeamName() const { return OnTeam() ? teams_[static_cast<std::size_t>(chosen_)] : ""; }

void TeamsModel::SetTeamButtons() {
  const bool on = OnTeam() && !ViewOnly() && state_ == TeamsState::Browsing;
  // The remove button also needs a selected member.
  buttons_ = {on, on && member_ >= 0, on, on};
}

void TeamsModel::ChooseTeam(const Game& g, int index) {
  if (index < 0 || index >= static_cast<int>(teams_.size())) return;
  chosen_ = index;
  members_.clear();
  member_ = -1;
  // The create entry opens naming, which clears the buttons and lists no members.
  if (teams_[static_cast<std::size_t>(index)] == kCreateNew && !ViewOnly()) {
    OpenNaming(Stables(kind_) ? InfoEditKind::NewStable : InfoEditKind::NewTagTeam);
    return;
  }
  if (OnTeam()) ListMembers(g);
  SetTeamButtons();
}

void TeamsModel::ListMembers(const Game& g) {
  members_ = TeamMembers(g, kind_, ChosenTeamName());
  SortIgnoringCase(members_);
  member_ = -1;
}

void TeamsModel::ChooseMember(int index) {
  // Any index outside the list clears the selection, which disables the remove button.
  member_ = index >= 0 && index < static_cast<int>(members_.size()) ? index : -1;
  SetTeamButtons();
}

void TeamsModel::OpenNaming(InfoEditKind kind) {
  naming_ = kind;
  state_ = TeamsState::Naming;
  buttons_ = {};
}

std::string TeamsModel::NamingQuestion() const {
  switch (naming_) {
    case InfoEditKind::NewTagTeam: return "What will the new Tag Team be called?";
    case InfoEditKind::NewStable: return "What will the new Stable be called?";
    case InfoEditKind::RenameTagTeam: return "What will this Tag Team's new name be?";
    case InfoEditKind::RenameStable: return "What will this Stable's new name be?";
    default: return "";
  }
}

std::string TeamsModel::DeleteCaption() const { return Stables(kind_) ? "Delete Stable" : "Delete Tag Team"; }
std::string TeamsModel::RenameCaption() const { return Stables(kind_) ? "Rename Stable" : "Rename Tag Team"; }

void TeamsModel::CheckMinimum() { incomplete_ = members_.size() < TeamMinimum(kind_); }

void TeamsModel::AddNewMember(const Game& g, Prompter& prompter) {
  if (!buttons_[0]) return;
  // The cancel entry comes first, so a size of 1 means none of the player's workers is free of a
  // team of this kind.
  candidates_ = {kCancelEntry};
  std::vector<std::string> free = TeamCandidates(g, kind_);
  SortIgnoringCase(free);
  candidates_.insert(candidates_.end(), free.begin(), free.end());
  if (candidates_.size() == 1) {
    candidates_.clear();
    prompter.Message("You have no wrestlers under contract to add to this team!", BoxIcon::Warning);
    return;
  }
  state_ = TeamsState::ChoosingMember;
  buttons_ = {};
}

void TeamsModel::ChooseCandidate(Game& g, int index) {
  if (state_ != TeamsState::ChoosingMember || index < 0 || index >= static_cast<int>(candidates_.size())) return;
  const std::string entry = candidates_[static_cast<std::size_t>(index)];
  // The member chosen before keeps its place in the list however it grows.
  const std::string selected = member_ >= 0 ? members_[static_cast<std::size_t>(member_)] : "";
  if (entry != kCancelEntry) {
    // The worker is added to the list directly rather than by relisting; the remembered selection
    // is then found again by name.
    SetWorkerTeam(g, kind_, entry, ChosenTeamName());
    members_.push_back(entry);
    SortIgnoringCase(members_);
  }
  auto it = std::find(members_.begin(), members_.end(), selected);
  member_ = selected.empty() || it == members_.end() ? -1 : static_cast<int>(it - members_.begin());
  candidates_.clear();
  state_ = TeamsState::Browsing;
  SetTeamButtons();
  // This can clear incomplete_: a new tag team with one member becomes complete when its second
  // member joins.
  CheckMinimum();
}

void TeamsModel::RemoveMember(Game& g, Prompter& prompter) {
  if (!buttons_[1] || member_ < 0) return;
  const std::string member = members_[static_cast<std::size_t>(member_)];
  const std::string team = ChosenTeamName();
  if (!prompter.Ask("Remove " + member + (Stables(kind_) ? " from the Stable " : " from the Tag Team ") + team + "?",
                    BoxIcon::None))
    return;
  SetWorkerTeam(g, kind_, member, "no");
  ListMembers(g);
  SetTeamButtons();
  // This only sets the flag: a stable that drops from three members to two becomes incomplete.
  if (members_.size() < TeamMinimum(kind_)) incomplete_ = true;
}

void TeamsModel::DeleteChosenTeam(Game& g, Prompter& prompter) {
  if (!buttons_[2]) return;
  const std::string team = ChosenTeamName();
  if (!prompter.Ask(std::string(Stables(kind_) ? "Are you sure you want to delete the Stable "
                                               : "Are you sure you want to delete the Tag Team ") +
                        team + "?",
                    BoxIcon::None))
    return;
  DeleteTeam(g, kind_, team);
  // The team is gone, so nothing remains below its minimum.
  incomplete_ = false;
  Refill(g);
}

void TeamsModel::StartRename() {
  if (!buttons_[3]) return;
  OpenNaming(Stables(kind_) ? InfoEditKind::RenameStable : InfoEditKind::RenameTagTeam);
}

void TeamsModel::NamingOk(Game& g, Prompter& prompter, const std::string& typed) {
  if (state_ != TeamsState::Naming) return;
  const std::string name = CleanTeamName(typed);
  // teams_ is checked with its option entries included. A name that matches either option entry,
  // or any listed team (the chosen one too), ignoring case, is refused.
  const auto refusals = TeamNameRefusals(g, kind_, name, teams_);
  for (const auto& r : refusals) prompter.Message(r, BoxIcon::Warning);
  if (!refusals.empty()) return;

  const bool fresh = naming_ == InfoEditKind::NewTagTeam || naming_ == InfoEditKind::NewStable;
  state_ = TeamsState::Browsing;
  // A team the refill does not list (a new one, or one below its minimum) keeps an entry of its
  // own, in its sorted place, and stays incomplete.
  auto keepEntry = [&] {
    // Rebuilds only the team part of teams_, keeping the option entries before FirstTeamIndex.
    std::vector<std::string> names(teams_.begin() + FirstTeamIndex(), teams_.end());
    names.push_back(name);
    SortIgnoringCase(names);
    teams_.resize(static_cast<std::size_t>(FirstTeamIndex()));
    teams_.insert(teams_.end(), names.begin(), names.end());
    ChooseTeam(g, static_cast<int>(std::find(teams_.begin() + FirstTeamIndex(), teams_.end(), name) - teams_.begin()));
    incomplete_ = true;
  };
  if (fresh) {
    // No worker carries the new name yet, so ListedTeams would not return it; the entry kept here
    // is its only trace until members join.
    CountUnsavedChange(g);
    keepEntry();
    const bool stable = Stables(kind_);
    prompter.Message(std::string("Click on Add New Member to add somebody to this ") + (stable ? "Stable." : "Tag Team.") +
                         "\r\n\r\nThere must be a minimum of " + (stable ? "three" : "two") +
                         " people added to the team.",
                     BoxIcon::Information);
    return;
  }
  // The chosen name is read before Refill, which changes the selection.
  RenameTeam(g, kind_, ChosenTeamName(), name);
  incomplete_ = false;
  Refill(g);
  auto it = std::find(teams_.begin() + FirstTeamIndex(), teams_.end(), name);
  // A renamed team reappears in the list only when enough members carry it (one for a tag team,
  // three for a stable); otherwise it is kept by hand.
  if (it != teams_.end()) ChooseTeam(g, static_cast<int>(it - teams_.begin()));
  else keepEntry();
}

void TeamsModel::NamingCancel(const Game& g) {
  if (state_ != TeamsState::Naming) return;
  state_ = TeamsState::Browsing;
  incomplete_ = false;
  if (naming_ == InfoEditKind::NewTagTeam || naming_ == InfoEditKind::NewStable)
    ChooseTeam(g, teams_.size() > 2 ? 2 : 0);
  else
    SetTeamButtons();
}

}  // namespace tb
