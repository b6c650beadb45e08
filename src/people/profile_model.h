#pragma once
// The wrestler profile screen: one worker of the player's roster with what he holds, and the
// changes made from it (role, brand, manager, stable, tag team, a planned turn) and its editor
// (names, description, finisher, picture, alter egos). The role, brand, manager, stable and tag
// team changes, the editor's store and the rename are the rules of people/profile.h, the turn
// plan people/turns.h's.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "data/ports.h"
#include "people/profile.h"

namespace tb {

struct Game;
class RosterModel;

// The lines of what the worker holds in the player's promotion: titles upper card first, the
// owner's title, authority figures, interviewer, talk-show and commentator jobs, the workers he
// manages.
std::vector<std::string> checkforcurrentbelt(const Game& g, const std::string& worker);

// The four ring names of the last alter-ego group that holds the name ("-" for an empty place;
// four "-" when the pack has no file or no group holds it).
std::array<std::string, 4> FindAlterEgoGroup(const Game& g, const GameFolder& folder, const std::string& name);

enum class ProfileChoice { None, Role, Brand, Manager };
enum class ProfileView { Profile, Editor };

class ProfileModel {
 public:
  // Fills the profile of the named worker as the roster screen stands (its mode, split and brand
  // names). A picture found by name becomes the worker's own while his entry is "None"
  // (AdoptProfilePic). False when no worker has the name.
  bool Open(Game& g, const GameFolder& folder, const RosterModel& roster, const std::string& name);
  // The title rotation: the next held line, every 2.5 seconds while it runs.
  void tick();
  // Back from the teams screen: the team rows as they are now.
  void RefreshTeams(const Game& g);

  // The shown values.
  std::string name, picture, description, titleLine, wins = "0", losses = "0", pop, ent, micskills, charisma,
      hardcore, cond, faceheel, weight, gender, morale, ringstyle, momentum, role, tagteam, stable, manager, brand,
      status, help;
  std::vector<std::string> held;
  int timerNum = 0;
  bool timerRunning = false;
  bool readOnly = false;
  bool brandEnabled = false;

  // What may be clicked now.
  bool Choosing() const { return choice_ != ProfileChoice::None; }
  ProfileChoice Choice() const { return choice_; }
  ProfileView View() const { return view_; }
  bool NavigationEnabled() const { return !Choosing() && view_ == ProfileView::Profile; }
  // Greyed while the worker's turn is planned (the turns table as read on opening and after
  // "Turn").
  bool TurnEnabled() const;
  bool ChangesEnabled() const { return !readOnly && NavigationEnabled(); }

  // Role: the list opens on the shown role; a choice counts a change and moves morale.
  bool OpenRoleChoice();
  int RoleSelection() const;
  void ChooseRole(Game& g, int index);
  // Brand (split rosters only).
  bool OpenBrandChoice();
  const std::vector<std::string>& BrandEntries() const { return brandEntries_; }
  int BrandSelection() const;
  void ChooseBrand(Game& g, const std::string& entry);
  // Manager: "None", "Make No Changes" and the candidates of the wrestler's brand.
  bool OpenManagerChoice(const Game& g);
  const std::vector<std::string>& ManagerEntries() const { return managerEntries_; }
  void ChooseManager(Game& g, const std::string& entry);
  // Escape: an open choice list closes with nothing changed, as "Make No Changes" would.
  void LeaveChoice() { choice_ = ProfileChoice::None; }
  // "Turn": asks, then plans the turn for the next show.
  bool PlanTurn(Game& g, Prompter& prompter);
  // The "x" of the stable and tag team rows.
  void ClearStable(Game& g, Prompter& prompter);
  void ClearTagTeam(Game& g, Prompter& prompter);

  // "Edit Info": the editor filled from the worker.
  bool OpenEditor(const Game& g, const GameFolder& folder);
  WorkerEdit edit;
  std::vector<std::string> pictures;     // "None" and the People folder's pictures
  std::array<std::string, 4> alterEgos;  // "-" for none
  bool AlterEgosShown() const;
  void ChooseAlterEgo(int k);  // 0..3
  // "Cancel Changes": asks; true when the editor closed.
  bool CancelEditor(Prompter& prompter);
  // "Confirm Changes": the checks, the question, then the store and the rename. True when stored.
  bool ConfirmEditor(Game& g, Prompter& prompter);

 private:
  std::optional<std::size_t> Worker(const Game& g) const;
  std::string rostersplityesno_, brandname1_, brandname2_;
  ProfileChoice choice_ = ProfileChoice::None;
  ProfileView view_ = ProfileView::Profile;
  bool turnPlanned_ = false;
  std::vector<std::string> brandEntries_, managerEntries_;
};

}  // namespace tb
