/*
 * Holds what a worker's profile screen and its editor show, filled from the Game's tables by Open
 * and refreshed after each change. Each list choice is a pair: an Open…Choice sets choice_ (and
 * for brand and manager its entries). The matching Choose… acts only while that choice is open: it
 * closes it, calls the profile functions, and copies the stored result back into the shown fields.
 * checkforcurrentbelt gathers the title lines that tick rotates through. OpenEditor switches view_
 * to the editor, and ConfirmEditor or CancelEditor brings it back to the profile.
 */
#include "people/profile_model.h"

#include <algorithm>

#include "data/championship.h"
#include "data/game.h"
#include "data/listfile.h"
#include "data/maindata.h"
#include "data/promotion.h"
#include "people/profile.h"
#include "people/profile_pic.h"
#include "people/roster_model.h"
#include "people/turns.h"

namespace tb {

namespace {

namespace c = championships;

const std::string& Own(const Game& g) { return At(g.maindata, md::OwnPromotion); }
// The roster's "no" marker is shown as "None".
std::string NoneIfNo(const std::string& v) { return v == "no" ? "None" : v; }

}  // namespace

// Lines come in a fixed order: belts by card level U, M, LM, L, then owner title, power figures,
// interviewer, talk show host, commentator, and each worker he manages.
std::vector<std::string> checkforcurrentbelt(const Game& g, const std::string& w) {
  std::vector<std::string> lines;
  const std::string& own = Own(g);
  const List& t = g.Championships;
  for (const char* level : {"U", "M", "LM", "L"})
    for (std::size_t b = 0; b + c::kStride <= t.size(); b += c::kStride) {
      if (t[b + c::Promotion] != own || t[b + c::CardLevel] != level) continue;
      const std::string& tags = t[b + c::Tags];
      const std::string &m1 = t[b + c::HolderMember1], &m2 = t[b + c::HolderMember2], &m3 = t[b + c::HolderMember3];
      std::string line;
      if (t[b + c::Holder] == w && Contains(tags, "<TYP=SING>")) line = t[b + c::ChampionTitle];
      else if ((m1 == w || m2 == w) && Contains(tags, "<TYP=TAG>"))
        line = "Co-Holder of " + t[b + c::Name] + " with " + (m1 != w ? m1 : m2);
      else if ((m1 == w || m2 == w || m3 == w) && Contains(tags, "<TYP=TRIO>"))
        line = "Co-Holder of " + t[b + c::Name] + " with " + (m1 == w ? m2 + " & " + m3 : m2 == w ? m1 + " & " + m3 : m1 + " & " + m2);
      if (!line.empty()) lines.push_back(line);
    }
  const auto pb = PlayerRecord(g);
  if (pb) {
    auto P = [&](std::size_t f) -> const std::string& { return g.promotions[*pb + f]; };
    // No owner line when the title is "-" or the owner field reads "NA".
    if (P(prom::Owner) == w && P(prom::OwnerTitle) != "-" && P(prom::Owner) != "NA") lines.push_back(P(prom::OwnerTitle));
    const bool split = P(prom::RosterSplit) == "Yes";
    const std::size_t figures[4] = {prom::Brand1PowerFigure1, prom::Brand1PowerFigure2, prom::Brand2PowerFigure1,
                                    prom::Brand2PowerFigure2};
    for (int k = 0; k < 4; ++k) {
      // Brand 2's power figures count only when the roster is split.
      if (k >= 2 && !split) continue;
      // Each figure's title is read from the field right after its name field.
      const std::string &who = P(figures[k]), &title = P(figures[k] + 1);
      if (who == w && !who.empty() && !title.empty()) lines.push_back(title);
    }
    for (std::size_t f : {prom::Interviewer1, prom::Interviewer2})
      if (P(f) == w && !P(f).empty()) lines.push_back(own + " Interviewer");
    // The second talk show's host sits three fields after the first. Each show's segment is the
    // field before its host and the show name the field after it.
    for (std::size_t host : {prom::TalkShow1Host, prom::TalkShow1Host + 3}) {
      const std::string &segment = P(host - 1), &show = P(host + 1);
      if (P(host) == w && !P(host).empty() && !show.empty() && segment != "NA")
        lines.push_back("Host of " + segment + " on " + show);
    }
    for (std::size_t s = 1; s <= 4; ++s)
      for (std::size_t a = 1; a <= 4; ++a)
        if (P(prom::SlotType(s)) != "House" && P(prom::SlotAnnouncer(s, a)) == w && w != "-" && !P(prom::SlotName(s)).empty())
          lines.push_back("Commentator on " + P(prom::SlotName(s)));
  }
  const Roster& r = g.roster;
  for (std::size_t i = 0; i < r.size(); ++i)
    if (At(r.promotion, i) == own && At(r.manager, i) == w) lines.push_back("Manager of " + r.names[i]);
  return lines;
}

std::array<std::string, 4> FindAlterEgoGroup(const Game& g, const GameFolder& folder, const std::string& name) {
  std::array<std::string, 4> group{"-", "-", "-", "-"};
  const std::string stored = g.scenario.empty() ? "Data\\alteregos.tb1" : "Data Packs\\" + g.scenario + "\\alteregos.tb1";
  // A scenario that isn't a plain name is not joined into a path; the group stays all "-".
  if (!g.scenario.empty() && !GameFolder::IsPlainName(g.scenario)) return group;
  auto path = folder.Resolve(stored);
  List lines;
  if (!path || !ReadListFile(*path, lines)) return group;
  // Whole groups only: a short last group is not read.
  for (std::size_t b = 0; b + 4 <= lines.size(); b += 4)
    if (std::find(lines.begin() + static_cast<long>(b), lines.begin() + static_cast<long>(b + 4), name) !=
        lines.begin() + static_cast<long>(b + 4))
      for (std::size_t k = 0; k < 4; ++k) group[k] = lines[b + k];
  return group;
}

// ---- The profile ----

std::optional<std::size_t> ProfileModel::Worker(const Game& g) const {
  // The last roster entry with the name wins, matching Open's own lookup.
  std::optional<std::size_t> found;
  for (std::size_t i = 0; i < g.roster.size(); ++i)
    if (g.roster.names[i] == name) found = i;
  return found;
}

bool ProfileModel::Open(Game& g, const GameFolder& folder, const RosterModel& roster, const std::string& worker) {
  std::optional<std::size_t> found;
  for (std::size_t i = 0; i < g.roster.size(); ++i)
    if (g.roster.names[i] == worker) found = i;
  if (!found) return false;
  const std::size_t i = *found;
  const Roster& r = g.roster;
  // The split settings are copied from the roster model because the brand and manager choices read
  // them later.
  readOnly = roster.ProfileReadOnly();
  rostersplityesno_ = roster.rostersplityesno;
  brandname1_ = roster.brandname1;
  brandname2_ = roster.brandname2;
  choice_ = ProfileChoice::None;
  view_ = ProfileView::Profile;

  held = checkforcurrentbelt(g, worker);
  // The first title is shown at once; the timer rotates through them only when there are two or
  // more.
  titleLine = held.empty() ? "" : held[0];
  timerNum = 0;
  timerRunning = held.size() >= 2;

  name = worker;
  picture = AdoptProfilePic(g, folder, worker);
  description = At(r.desc, i);
  // An empty description becomes "." and one ending without '!' or '.' gets a full stop.
  if (description.empty() || (description.back() != '!' && description.back() != '.')) description += ".";
  pop = At(r.pop, i), ent = At(r.ent, i), micskills = At(r.micskills, i), hardcore = At(r.hardcore, i);
  cond = At(r.cond, i), charisma = At(r.charisma, i), weight = At(r.weight, i), gender = At(r.gender, i);
  ringstyle = At(r.ringstyle, i);
  status = At(r.status, i).empty() ? "Available To Work" : At(r.status, i);
  // Any setting other than "No" counts as split here, while OpenManagerChoice filters only on
  // "Yes".
  const bool split = rostersplityesno_ != "No";
  const char* tail = "\n\nOther options can be found below.";
  if (split) {
    help = std::string("Click on Role, Tag Team, Stable, Manager or Brand to make changes.") + tail;
    const std::string& b = At(r.brand, i);
    // An unknown brand code leaves the previously shown brand in place.
    brand = b == "All" ? "Both Brands" : b == "Brand 1" ? brandname1_ : b == "Brand 2" ? brandname2_ : brand;
  } else {
    help = std::string("Click on Role, Tag Team, Stable or Manager to make changes.") + tail;
    brand = "N/A";
  }
  brandEnabled = split;
  stable = NoneIfNo(At(r.stable, i));
  role = RoleWord(At(r.roles, i));
  const auto plan = FindTurnPlan(g, worker);
  turnPlanned_ = plan.has_value();
  // A planned turn is shown as "Turning" plus the new disposition instead of the stored one.
  faceheel = plan ? "Turning " + plan->newDisposition : At(r.faceheel, i);
  tagteam = NoneIfNo(At(r.tagteam, i));
  manager = NoneIfNo(At(r.manager, i));
  morale = RatingBand(At(r.morale, i));
  // Win and loss default to "0". Momentum is only set when a win/loss row names him, and the last
  // such row wins.
  wins = "0", losses = "0";
  for (std::size_t k = 0; k < g.WLNames.size(); ++k)
    if (g.WLNames[k] == worker) {
      wins = At(g.WLWins, k), losses = At(g.WLLosses, k);
      momentum = RatingBand(At(g.momentum, k));
    }
  return true;
}

void ProfileModel::tick() {
  if (!timerRunning) return;
  // Example with three titles: 0, 1, 2, then back to 0.
  timerNum = timerNum + 1 > static_cast<int>(held.size()) - 1 ? 0 : timerNum + 1;
  titleLine = held.empty() ? "" : held[static_cast<std::size_t>(timerNum)];
}

void ProfileModel::RefreshTeams(const Game& g) {
  if (auto i = Worker(g)) {
    tagteam = NoneIfNo(At(g.roster.tagteam, *i));
    stable = NoneIfNo(At(g.roster.stable, *i));
  }
}

// Only one turn can be planned: once it is, the option stays off.
bool ProfileModel::TurnEnabled() const { return !readOnly && NavigationEnabled() && !turnPlanned_; }

bool ProfileModel::OpenRoleChoice() {
  if (!ChangesEnabled()) return false;
  choice_ = ProfileChoice::Role;
  return true;
}

int ProfileModel::RoleSelection() const {
  // A role word with no code gives a negative value, which is shown as selection 0.
  return std::max(RoleCodeOf(role), 0);
}

void ProfileModel::ChooseRole(Game& g, int index) {
  // An out-of-range index leaves the choice open; any other call closes it, even when the change
  // fails.
  if (choice_ != ProfileChoice::Role || index < 0 || index > 3) return;
  choice_ = ProfileChoice::None;
  if (!ChangeRole(g, name, index)) return;
  // ChangeRole returned true, so the worker exists and the lookup has a value.
  const std::size_t i = *g.roster.Find(name);
  role = RoleWord(At(g.roster.roles, i));
  morale = RatingBand(At(g.roster.morale, i));
}

bool ProfileModel::OpenBrandChoice() {
  if (!ChangesEnabled() || rostersplityesno_ == "No") return false;
  brandEntries_ = {"Make No Changes", brandname1_, brandname2_, "Both Brands"};
  choice_ = ProfileChoice::Brand;
  return true;
}

int ProfileModel::BrandSelection() const {
  for (std::size_t k = 0; k < brandEntries_.size(); ++k)
    if (brandEntries_[k] == brand) return static_cast<int>(k);
  return 0;
}

void ProfileModel::ChooseBrand(Game& g, const std::string& entry) {
  if (choice_ != ProfileChoice::Brand) return;
  choice_ = ProfileChoice::None;
  if (entry == "Make No Changes") return;
  const auto i = Worker(g);
  // The code starts as the stored one, so an entry that matches no name keeps it. If both brand
  // names are equal, the later test wins and "Brand 2" is stored.
  std::string code = i ? At(g.roster.brand, *i) : std::string();
  if (entry == brandname1_) code = "Brand 1";
  if (entry == brandname2_) code = "Brand 2";
  if (entry == "Both Brands") code = "All";
  // The shown brand changes only when the roster took the new code.
  if (ChangeBrand(g, name, code)) brand = entry;
}

bool ProfileModel::OpenManagerChoice(const Game& g) {
  if (!ChangesEnabled()) return false;
  const auto i = Worker(g);
  // Without a roster entry the code is "", which gives no brands, so a split roster offers no
  // candidates.
  const std::vector<std::string> shown = ManagerBrands(i ? At(g.roster.brand, *i) : "", brandname1_, brandname2_);
  const std::vector<std::string> candidates = ManagerCandidates(g, name, rostersplityesno_ == "Yes" ? &shown : nullptr);
  // The two fixed entries come before the candidates.
  managerEntries_ = {"None", "Make No Changes"};
  managerEntries_.insert(managerEntries_.end(), candidates.begin(), candidates.end());
  choice_ = ProfileChoice::Manager;
  return true;
}

void ProfileModel::ChooseManager(Game& g, const std::string& entry) {
  if (choice_ != ProfileChoice::Manager) return;
  choice_ = ProfileChoice::None;
  const bool keep = entry == "Make No Changes" || entry.empty();
  // "Make No Changes" or an empty entry passes "", which counts a change but stores nothing, so
  // the shown manager stays. "None" is stored as "no".
  if (ChangeManager(g, name, keep ? "" : entry == "None" ? "no" : entry)) manager = entry;
}

bool ProfileModel::PlanTurn(Game& g, Prompter& prompter) {
  if (!TurnEnabled()) return false;
  // Any disposition other than "Face" is turned to "Face".
  const std::string to = faceheel == "Face" ? "Heel" : "Face";
  if (!prompter.Ask("Turn " + name + " " + to + "?", BoxIcon::None)) return false;
  if (!tb::PlanTurn(g, name)) return false;
  turnPlanned_ = true;
  faceheel = "Turning " + to;
  return true;
}

void ProfileModel::ClearStable(Game& g, Prompter& prompter) {
  if (!ChangesEnabled() || !prompter.Ask("Change " + name + "'s Stable to 'None'?", BoxIcon::None)) return;
  LeaveStable(g, name);
  stable = "None";
}

void ProfileModel::ClearTagTeam(Game& g, Prompter& prompter) {
  if (!ChangesEnabled() || !prompter.Ask("Change " + name + "'s Tag Team to 'None'?", BoxIcon::None)) return;
  // The partners are gathered first: once he leaves, his team reads "no" and TagTeamPartners would
  // find nobody.
  const std::vector<std::string> partners = TagTeamPartners(g, name);
  LeaveTagTeam(g, name);
  tagteam = "None";
  for (const std::string& p : partners) {
    // Each partner is asked on his own, and a refusal only skips that partner.
    if (!prompter.Ask("Also change " + p + "'s Tag Team to 'None'?", BoxIcon::None)) continue;
    LeaveTagTeam(g, p);
    prompter.Message(p + "'s Tag Team is now 'None'.", BoxIcon::None);
  }
}

bool ProfileModel::OpenEditor(const Game& g, const GameFolder& folder) {
  if (readOnly || !NavigationEnabled()) return false;
  const auto i = Worker(g);
  if (!i) return false;
  const Roster& r = g.roster;
  // "None" always heads the list, so a stored picture the folder no longer has falls back to it.
  pictures = {"None"};
  for (std::string& f : PeoplePictures(g, folder)) pictures.push_back(std::move(f));
  edit.longName = At(r.longname, *i);
  edit.ringName = r.names[*i];
  edit.shortName = At(r.shortname, *i);
  edit.desc = At(r.desc, *i);
  edit.finisher = At(r.finisher, *i);
  const std::string& type = At(r.FinisherType, *i);
  // An unknown finisher code gives "", which EditWorker reads as keeping the stored code.
  edit.finisherType = type == "p" ? "Pin" : type == "s" ? "Submission" : type == "t" ? "Top Rope" : "";
  const std::string& pic = At(r.ProfilePic, *i);
  edit.picture = std::find(pictures.begin(), pictures.end(), pic) != pictures.end() ? pic : "None";
  alterEgos = FindAlterEgoGroup(g, folder, name);
  view_ = ProfileView::Editor;
  return true;
}

bool ProfileModel::AlterEgosShown() const {
  return std::any_of(alterEgos.begin(), alterEgos.end(), [](const std::string& a) { return a != "-"; });
}

void ProfileModel::ChooseAlterEgo(int k) {
  // Only the ring name box takes the alter ego; the other boxes keep what was typed.
  if (view_ != ProfileView::Editor || k < 0 || k > 3 || alterEgos[static_cast<std::size_t>(k)] == "-") return;
  edit.ringName = alterEgos[static_cast<std::size_t>(k)];
}

bool ProfileModel::CancelEditor(Prompter& prompter) {
  if (view_ != ProfileView::Editor) return false;
  if (!prompter.Ask("Are you sure you want to return to the profile and make no changes?", BoxIcon::None)) return false;
  view_ = ProfileView::Profile;
  return true;
}

bool ProfileModel::ConfirmEditor(Game& g, Prompter& prompter) {
  if (view_ != ProfileView::Editor) return false;
  // The stored form is checked here so each fault is shown as a warning before asking. EditWorker
  // checks it again itself.
  const WorkerEdit e = StoredWorkerEdit(edit);
  const std::vector<std::string> faults = ValidateWorkerEdit(g, name, e);
  for (const std::string& f : faults) prompter.Message(f, BoxIcon::Warning);
  if (!faults.empty()) return false;
  if (!prompter.Ask("Proceed with all changes?", BoxIcon::None)) return false;
  if (!EditWorker(g, name, edit).empty()) return false;
  // The model follows the new name so that later lookups by name find the renamed worker.
  name = e.ringName;
  description = e.desc;
  // A "None" picture is shown as no picture.
  picture = e.picture == "None" ? "" : e.picture;
  view_ = ProfileView::Profile;
  prompter.Message("All changes completed.", BoxIcon::Information);
  return true;
}

}  // namespace tb
