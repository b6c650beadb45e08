#pragma once
// The tag teams and stables view of the information screen: the kind shown, the team list, the
// chosen team's members, the list of candidates while a member is being added, the naming panel
// for a new or renamed team, and which controls are enabled. Opened from booking it is view only.
#include <array>
#include <string>
#include <vector>

#include "data/ports.h"
#include "world/general_info_model.h"
#include "world/info_edit_panel_model.h"
#include "world/teams.h"

namespace tb {

struct Game;

inline constexpr const char* kChooseOption = "- Choose an Option -";
inline constexpr const char* kCreateNew = "- Create New -";
inline constexpr const char* kCancelEntry = "- Cancel -";

enum class TeamsState {
  Browsing,        // the member list shows
  ChoosingMember,  // the candidate list stands in the member list's place
  Naming,          // the naming panel stands in the member list's place
};

class TeamsModel {
 public:
  // Opens the view in a mode: its kind, and a team to choose when it is listed (the profile's
  // wrestler's team; "" chooses as the kind's refill does).
  void Open(const Game& g, InfoReturn back, TeamKind kind, const std::string& team = "");

  // The kind chosen in the kind list ("Show Tag Teams" / "Show Stables"): refills the team list
  // and chooses its first team.
  void ChooseKind(const Game& g, TeamKind kind);
  // An entry of the team list chosen: a team lists its members; "- Create New -" opens the
  // naming panel; "- Choose an Option -" empties the members.
  void ChooseTeam(const Game& g, int index);
  // A member chosen in the member list (-1: none).
  void ChooseMember(int index);

  // "Add New Member": the candidates, or a warning when nobody can join.
  void AddNewMember(const Game& g, Prompter& prompter);
  // A click in the candidate list: "- Cancel -" or a worker who joins the team.
  void ChooseCandidate(Game& g, int index);
  // "Remove Member", after a question.
  void RemoveMember(Game& g, Prompter& prompter);
  // "Delete Tag Team" / "Delete Stable", after a question.
  void DeleteChosenTeam(Game& g, Prompter& prompter);
  // "Rename Tag Team" / "Rename Stable": the naming panel opens.
  void StartRename();
  // The naming panel's "OK" with the typed name: refusals warn and keep the panel open.
  void NamingOk(Game& g, Prompter& prompter, const std::string& typed);
  // The naming panel's "Cancel".
  void NamingCancel(const Game& g);

  // What the view shows.
  InfoReturn Back() const { return back_; }
  TeamKind Kind() const { return kind_; }
  bool ViewOnly() const { return back_ == InfoReturn::Booking; }
  TeamsState State() const { return state_; }
  const std::vector<std::string>& TeamList() const { return teams_; }
  int ChosenTeam() const { return chosen_; }
  std::string ChosenTeamName() const;
  const std::vector<std::string>& Members() const { return members_; }
  int ChosenMember() const { return member_; }
  const std::vector<std::string>& Candidates() const { return candidates_; }
  // The naming panel's kind and question (NewTagTeam, NewStable, RenameTagTeam, RenameStable).
  InfoEditKind NamingKind() const { return naming_; }
  std::string NamingQuestion() const;
  // "Delete Tag Team" / "Delete Stable", "Rename Tag Team" / "Rename Stable".
  std::string DeleteCaption() const;
  std::string RenameCaption() const;
  // Enabled: the four buttons; the kind list, team list and leave button together (locked while
  // an incomplete team is being built and while a list or the panel stands in the members' place).
  const std::array<bool, 4>& Buttons() const { return buttons_; }
  bool ListsEnabled() const { return state_ == TeamsState::Browsing && !incomplete_; }

 private:
  void Refill(const Game& g);
  void ListMembers(const Game& g);
  void SetTeamButtons();
  void OpenNaming(InfoEditKind kind);
  int FirstTeamIndex() const;
  bool OnTeam() const;
  void CheckMinimum();

  InfoReturn back_ = InfoReturn::Home;
  TeamKind kind_ = TeamKind::TagTeam;
  TeamsState state_ = TeamsState::Browsing;
  std::vector<std::string> teams_, members_, candidates_;
  int chosen_ = 0, member_ = -1;
  std::array<bool, 4> buttons_{};
  bool incomplete_ = false;
  InfoEditKind naming_ = InfoEditKind::None;
};

}  // namespace tb
