#include "people/profile_model.h"

#include <algorithm>

#include "data/championship.h"
#include "data/game.h"
#include "data/listfile.h"
#include "data/maindata.h"
#include "data/news.h"
#include "data/promotion.h"
#include "data/promrel.h"
#include "data/typed_name.h"
#include "data/winloss.h"
#include "people/indie_bookings.h"
#include "people/pending_offers.h"
#include "people/profile_pic.h"
#include "people/roster_model.h"
#include "people/turns.h"

namespace tb {

namespace {

namespace c = championships;

const std::string& Own(const Game& g) { return At(g.maindata, md::OwnPromotion); }
std::string NoneIfNo(const std::string& v) { return v == "no" ? "None" : v; }

// The editor's typed boxes: the three names are keys or shown as names, so a marker word is
// refused there; the description and the finisher are free text. Empty boxes keep the editor's
// own messages.
struct EditBox {
  std::string WorkerEdit::*text;
  const char* what;
  bool freeText;
};
constexpr EditBox kEditBoxes[] = {{&WorkerEdit::longName, "long name", false},
                                  {&WorkerEdit::ringName, "normal name", false},
                                  {&WorkerEdit::shortName, "short name", false},
                                  {&WorkerEdit::desc, "description", true},
                                  {&WorkerEdit::finisher, "finisher name", true}};

TypedName CheckEditBox(const WorkerEdit& e, const EditBox& box) {
  return CheckTypedName(e.*box.text, {.what = box.what, .allowEmpty = true, .allowMarkers = box.freeText});
}

// Replaces the name where it stands as a whole name in a holder text (bounded by the text's
// ends, blanks or commas), so a partner whose name contains it keeps his own.
std::string ReplaceWholeName(const std::string& text, const std::string& oldName, const std::string& newName) {
  if (oldName.empty()) return text;
  std::string out;
  std::size_t pos = 0;
  for (std::size_t at; (at = text.find(oldName, pos)) != std::string::npos;) {
    const std::size_t end = at + oldName.size();
    const bool start = at == 0 || text[at - 1] == ' ' || text[at - 1] == ',';
    const bool stop = end == text.size() || text[end] == ' ' || text[end] == ',';
    out += text.substr(pos, at - pos);
    out += start && stop ? newName : oldName;
    pos = end;
  }
  return out + text.substr(pos);
}

// A trios holder text that names the member: the seven shapes of a list of three names.
bool TriosTextNames(const std::string& holder, const std::string& name) {
  const std::string patterns[] = {"*," + name + " *", "* " + name + " &*", "*& " + name, "* and " + name,
                                  name + " and *",    name + ",*",         name + " &*"};
  for (const std::string& p : patterns)
    if (Like(holder, p)) return true;
  return false;
}

void RenameIn(List& list, std::size_t first, std::size_t stride, std::size_t field, const std::string& oldName,
              const std::string& newName) {
  for (std::size_t b = first; b + stride <= list.size(); b += stride)
    if (list[b + field] == oldName) list[b + field] = newName;
}

}  // namespace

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
    if (P(prom::Owner) == w && P(prom::OwnerTitle) != "-" && P(prom::Owner) != "NA") lines.push_back(P(prom::OwnerTitle));
    const bool split = P(prom::RosterSplit) == "Yes";
    const std::size_t figures[4] = {prom::Brand1PowerFigure1, prom::Brand1PowerFigure2, prom::Brand2PowerFigure1,
                                    prom::Brand2PowerFigure2};
    for (int k = 0; k < 4; ++k) {
      if (k >= 2 && !split) continue;
      const std::string &who = P(figures[k]), &title = P(figures[k] + 1);
      if (who == w && !who.empty() && !title.empty()) lines.push_back(title);
    }
    for (std::size_t f : {prom::Interviewer1, prom::Interviewer2})
      if (P(f) == w && !P(f).empty()) lines.push_back(own + " Interviewer");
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

std::vector<std::string> ValidateWorkerEdit(const Game& g, const std::string& oldName, const WorkerEdit& e) {
  std::vector<std::string> out;
  for (const EditBox& box : kEditBoxes)
    if (TypedName t = CheckEditBox(e, box); !t.ok()) out.push_back(t.refusal);
  const Roster& r = g.roster;
  if (e.ringName != oldName && !e.ringName.empty() && r.Find(e.ringName))
    out.push_back("The name " + e.ringName + " already exists in this Data Pack and cannot be used.");
  if (!e.longName.empty())
    for (std::size_t i = 0; i < r.size(); ++i)
      if (At(r.longname, i) == e.longName && r.names[i] != oldName) {
        out.push_back("The long name " + e.longName + " already exists in this Data Pack and cannot be used.");
        break;
      }
  if (e.longName.empty()) out.push_back("Long name cannot be left blank.");
  if (e.ringName.empty()) out.push_back("Normal name cannot be left blank.");
  if (e.shortName.empty()) out.push_back("Short name cannot be left blank.");
  if (e.desc.empty()) out.push_back("Description cannot be left blank.");
  if (e.finisher.empty()) out.push_back("Finisher name cannot be left blank.");
  if (Like(e.finisher, "the *") || Like(e.finisher, "The *")) out.push_back("Finisher name should not start with 'the'.");
  return out;
}

void RenameWorker(Game& g, const std::string& o, const std::string& n) {
  // An empty name or a marker word stands in many records for "nobody" ("no" manager, "Vacant"
  // holder): matching it would hand every such record to the renamed worker.
  if (o == n || !IsWorldKey(o) || !IsWorldKey(n)) return;
  RenameWinLossRows(g, o, n);
  List& m = g.maindata;
  for (std::size_t k = 1; k <= md::kFeudSlots; ++k)
    for (std::size_t f : {md::FeudWrestler1(k), md::FeudWrestler2(k), md::FeudWrestler3(k), md::FeudWrestler4(k)})
      if (f < m.size() && m[f] == o) m[f] = n;

  List& t = g.Championships;
  for (std::size_t b = 0; b + c::kStride <= t.size(); b += c::kStride) {
    const std::string tags = t[b + c::Tags];
    std::string &holder = t[b + c::Holder], &m1 = t[b + c::HolderMember1], &m2 = t[b + c::HolderMember2],
                &m3 = t[b + c::HolderMember3];
    if (Like(tags, "*<TYP=SING>*")) {
      if (holder == o) holder = n;
      if (t[b + c::RecordHolder] == o) t[b + c::RecordHolder] = n;
    } else if (Like(tags, "*<TYP=TAG>*") && (m1 == o || m2 == o)) {
      const bool secondFirst = holder == m2 + " & " + m1, firstFirst = holder == m1 + " & " + m2;
      if (m1 == o) m1 = n;
      if (m2 == o) m2 = n;
      if (secondFirst) holder = m2 + " & " + m1;
      else if (firstFirst) holder = m1 + " & " + m2;
    } else if (Like(tags, "*<TYP=TRIO>*") && (m1 == o || m2 == o || m3 == o)) {
      if (TriosTextNames(holder, o)) holder = ReplaceWholeName(holder, o, n);
      for (std::string* mem : {&m1, &m2, &m3})
        if (*mem == o) *mem = n;
    }
  }

  List& p = g.promotions;
  List& in = g.newslist;
  for (std::size_t b = 0; b + kPromotionStride <= p.size(); b += kPromotionStride) {
    if (p[b + prom::Initials].empty()) continue;
    if (p[b + prom::Owner] != "NA" && p[b + prom::Owner] == o) {
      p[b + prom::Owner] = n;
      const std::string oldSignature = o + ", " + p[b + prom::OwnerTitle];
      for (std::size_t k = 0; k + inbox::kStride <= in.size(); k += inbox::kStride) {
        if (in[k + inbox::FromText] != o) continue;
        in[k + inbox::FromText] = n;
        if (in[k + inbox::MsgPart3] == oldSignature) in[k + inbox::MsgPart3] = n + ", " + p[b + prom::OwnerTitle];
      }
    }
    for (std::size_t f : {prom::TalkShow1Host, prom::TalkShow2Host, prom::Brand1PowerFigure1, prom::Brand1PowerFigure2,
                          prom::Brand2PowerFigure1, prom::Brand2PowerFigure2, prom::Interviewer1, prom::Interviewer2})
      if (p[b + f] == o) p[b + f] = n;
    for (std::size_t f = prom::Slot1Announcer1; f <= prom::Slot4Announcer4; ++f)
      if (p[b + f] == o) p[b + f] = n;
  }
  // Only the offer's worker is his name: a wage, a disposition or a promotion's initials equal to
  // the old name stay what they are.
  RenameNegotiations(g.negotiations, o, n);

  // Plans, answers and bookings follow the worker, so none of them is lost to an old name.
  RenameIn(g.turns, 0, turns::kStride, turns::Worker, o, n);
  for (std::string& x : g.roster.manager)
    if (x == o) x = n;
  for (std::size_t k = 0; k + inbox::kStride <= in.size(); k += inbox::kStride) {
    const std::string& type = in[k + inbox::MsgType];
    if (in[k + inbox::ExpireDays] == "0") continue;
    const std::size_t f = type == "OFFER" ? inbox::EmailInfo2 : (type == "RELEASE" || type == "SIGNEE") ? inbox::EmailInfo1 : 0;
    if (f && in[k + f] == o) in[k + f] = n;
  }
  RenameIn(g.indydates, 0, indy::kStride, indy::WorkerName, o, n);
  RenameIn(g.indydates2, 0, indy2::kStride, indy2::WorkerName, o, n);
  for (std::size_t b = 0; b + promrel::kStride <= g.promrel.size(); b += promrel::kStride)
    for (std::size_t f : {promrel::BWorkersUsedNames, promrel::AWorkersUsedNames})
      g.promrel[b + f] = ReplaceAll(g.promrel[b + f], "<" + o + ">", "<" + n + ">");
}

// ---- The profile ----

std::optional<std::size_t> ProfileModel::Worker(const Game& g) const {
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
  Roster& r = g.roster;
  readOnly = roster.ProfileReadOnly();
  rostersplityesno_ = roster.rostersplityesno;
  brandname1_ = roster.brandname1;
  brandname2_ = roster.brandname2;
  choice_ = ProfileChoice::None;
  view_ = ProfileView::Profile;

  held = checkforcurrentbelt(g, worker);
  titleLine = held.empty() ? "" : held[0];
  timerNum = 0;
  timerRunning = held.size() >= 2;

  name = worker;
  picture = FindProfilePic(g, folder, worker);
  if (!picture.empty() && At(r.ProfilePic, i) == "None") Set(r.ProfilePic, i, picture);
  description = At(r.desc, i);
  if (description.empty() || (description.back() != '!' && description.back() != '.')) description += ".";
  pop = At(r.pop, i), ent = At(r.ent, i), micskills = At(r.micskills, i), hardcore = At(r.hardcore, i);
  cond = At(r.cond, i), charisma = At(r.charisma, i), weight = At(r.weight, i), gender = At(r.gender, i);
  ringstyle = At(r.ringstyle, i);
  status = At(r.status, i).empty() ? "Available To Work" : At(r.status, i);
  const bool split = rostersplityesno_ != "No";
  const char* tail = "\n\nOther options can be found below.";
  if (split) {
    help = std::string("Click on Role, Tag Team, Stable, Manager or Brand to make changes.") + tail;
    const std::string& b = At(r.brand, i);
    brand = b == "All" ? "Both Brands" : b == "Brand 1" ? brandname1_ : b == "Brand 2" ? brandname2_ : brand;
  } else {
    help = std::string("Click on Role, Tag Team, Stable or Manager to make changes.") + tail;
    brand = "N/A";
  }
  brandEnabled = split;
  stable = NoneIfNo(At(r.stable, i));
  role = RoleWord(At(r.roles, i));
  faceheel = At(r.faceheel, i);
  for (std::size_t b = 0; b + turns::kStride <= g.turns.size(); b += turns::kStride)
    if (!g.turns[b + turns::Worker].empty() && g.turns[b + turns::Worker] == worker)
      faceheel = "Turning " + g.turns[b + turns::NewDisposition];
  tagteam = NoneIfNo(At(r.tagteam, i));
  manager = NoneIfNo(At(r.manager, i));
  morale = RatingBand(At(r.morale, i));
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
  timerNum = timerNum + 1 > static_cast<int>(held.size()) - 1 ? 0 : timerNum + 1;
  titleLine = held.empty() ? "" : held[static_cast<std::size_t>(timerNum)];
}

void ProfileModel::RefreshTeams(const Game& g) {
  if (auto i = Worker(g)) {
    tagteam = NoneIfNo(At(g.roster.tagteam, *i));
    stable = NoneIfNo(At(g.roster.stable, *i));
  }
}

bool ProfileModel::TurnEnabled() const { return !readOnly && NavigationEnabled() && !Like(faceheel, "Turning *"); }

bool ProfileModel::OpenRoleChoice() {
  if (!ChangesEnabled()) return false;
  choice_ = ProfileChoice::Role;
  return true;
}

int ProfileModel::RoleSelection() const {
  return std::max(RoleCodeOf(role), 0);
}

void ProfileModel::ChooseRole(Game& g, int index) {
  if (choice_ != ProfileChoice::Role || index < 0 || index > 3) return;
  choice_ = ProfileChoice::None;
  CountUnsavedChange(g);
  const auto i = Worker(g);
  if (!i) return;
  Roster& r = g.roster;
  long long m = IntVal(At(r.morale, *i));
  if (role != kRoleWords[index]) {
    const auto pb = PlayerRecord(g);
    const double minDraw = pb ? static_cast<double>(IntVal(g.promotions[*pb + prom::MinDraw])) : 0;
    const long long old = IntVal(At(r.roles, *i));
    const bool nonWorker = At(r.ringstyle, *i) == "Non-Worker" || At(r.retire, *i) == "R";
    const std::string card = CardPosition(Val(At(r.pop, *i)), minDraw);
    const int col = nonWorker ? 3 : card == "Lower" ? 0 : card == "Mid" ? 1 : 2;
    const bool up = index > old;
    // Morale change by new role and direction, for lower, mid, upper card and non-workers; a
    // complaint (1..3) where a star or a non-worker is badly placed.
    struct Row { int delta[4]; int complaint; };
    Row row{{0, 0, 0, 0}, 0};
    if (index == 1) row = up ? Row{{5, 5, 0, -10}, 0} : Row{{-10, -10, -40, 10}, 1};
    else if (index == 2) row = up ? Row{{15, 10, 5, -20}, 0} : Row{{-10, -10, -10, 5}, 0};
    else if (index == 3) row = Row{{25, 15, 10, -40}, 3};
    else if (At(r.retire, *i) == "D") row = Row{{0, 0, 0, 10}, 0};
    else if (IntVal(At(r.retire, *i)) > 3) row = Row{{-10, -20, -40, 10}, 2};
    else row = Row{{-5, -10, -15, 10}, 0};
    if (index == old) row = Row{{0, 0, 0, 0}, 0};
    m += row.delta[col];
    // Only the badly placed column complains.
    const bool complains = (row.complaint == 1 && col == 2) || (row.complaint == 2 && col == 2) ||
                           (row.complaint == 3 && col == 3);
    role = kRoleWords[index];
    Set(r.roles, *i, Str(index));
    if (complains) {
      const char* texts[3] = {" is very unhappy at being relegated to lower card status.",
                              " is very unhappy at being relegated to a non-wrestling role.",
                              " is very unhappy at being put in an upper card wrestling role."};
      FileInboxRecord(g, {.FromText = "Road Agent", .DateSent = g.fulldate, .SubjectText = "Worker Complaint",
                          .MsgPart1 = name + texts[row.complaint - 1]});
    }
  }
  Set(r.morale, *i, Str(Clamp(m, 0LL, 100LL)));
  morale = RatingBand(At(r.morale, *i));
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
  CountUnsavedChange(g);
  const auto i = Worker(g);
  if (!i) return;
  std::string code = At(g.roster.brand, *i);
  if (entry == brandname1_) code = "Brand 1";
  if (entry == brandname2_) code = "Brand 2";
  if (entry == "Both Brands") code = "All";
  Set(g.roster.brand, *i, code);
  for (std::size_t b = 0; b + turns::kStride <= g.turns.size(); b += turns::kStride)
    if (g.turns[b + turns::Worker] == name) g.turns[b + turns::Brand] = code;
  brand = entry;
}

bool ProfileModel::OpenManagerChoice(const Game& g) {
  if (!ChangesEnabled()) return false;
  const Roster& r = g.roster;
  const std::string& own = Own(g);
  std::vector<std::string> candidates;
  for (std::size_t i = 0; i < r.size(); ++i) {
    if (At(r.promotion, i) != own || r.names[i] == name || r.names[i].empty()) continue;
    if (rostersplityesno_ == "Yes") {
      const std::string& b = At(r.brand, i);
      const bool fits = brand == "Both Brands" || (brand == brandname1_ && (b == "All" || b == "Brand 1")) ||
                        (brand == brandname2_ && (b == "All" || b == "Brand 2"));
      if (!fits) continue;
    }
    candidates.push_back(r.names[i]);
  }
  std::stable_sort(candidates.begin(), candidates.end(), GridCellLess);
  managerEntries_ = {"None", "Make No Changes"};
  managerEntries_.insert(managerEntries_.end(), candidates.begin(), candidates.end());
  choice_ = ProfileChoice::Manager;
  return true;
}

void ProfileModel::ChooseManager(Game& g, const std::string& entry) {
  if (choice_ != ProfileChoice::Manager) return;
  choice_ = ProfileChoice::None;
  CountUnsavedChange(g);
  if (entry == "Make No Changes" || entry.empty()) return;
  const auto i = Worker(g);
  if (!i) return;
  Set(g.roster.manager, *i, entry == "None" ? "no" : entry);
  manager = entry;
}

bool ProfileModel::PlanTurn(Game& g, Prompter& prompter) {
  if (!TurnEnabled()) return false;
  const std::string to = faceheel == "Face" ? "Heel" : "Face";
  if (!prompter.Ask("Turn " + name + " " + to + "?", BoxIcon::None)) return false;
  const auto i = Worker(g);
  if (!i) return false;
  const auto pb = PlayerRecord(g);
  const double minDraw = pb ? Val(g.promotions[*pb + prom::MinDraw]) : 0;
  const bool split = pb && g.promotions[*pb + prom::RosterSplit] == "Yes";
  const Roster& r = g.roster;
  g.turns.insert(g.turns.end(), {name, faceheel, to, CardPosition(Val(At(r.pop, *i)), minDraw), At(r.tagteam, *i),
                                 split ? At(r.brand, *i) : "All"});
  faceheel = "Turning " + to;
  return true;
}

void ProfileModel::ClearStable(Game& g, Prompter& prompter) {
  if (!ChangesEnabled() || !prompter.Ask("Change " + name + "'s Stable to 'None'?", BoxIcon::None)) return;
  if (auto i = Worker(g)) Set(g.roster.stable, *i, "no");
  stable = "None";
}

void ProfileModel::ClearTagTeam(Game& g, Prompter& prompter) {
  if (!ChangesEnabled() || !prompter.Ask("Change " + name + "'s Tag Team to 'None'?", BoxIcon::None)) return;
  Roster& r = g.roster;
  const std::string& own = Own(g);
  std::vector<std::size_t> partners;
  for (std::size_t i = 0; i < r.size(); ++i)
    if (At(r.promotion, i) == own && r.names[i] != name && At(r.tagteam, i) == tagteam) partners.push_back(i);
  if (auto i = Worker(g)) Set(r.tagteam, *i, "no");
  tagteam = "None";
  for (std::size_t p : partners) {
    if (!prompter.Ask("Also change " + r.names[p] + "'s Tag Team to 'None'?", BoxIcon::None)) continue;
    Set(r.tagteam, p, "no");
    prompter.Message(r.names[p] + "'s Tag Team is now 'None'.", BoxIcon::None);
  }
}

bool ProfileModel::OpenEditor(const Game& g, const GameFolder& folder) {
  if (readOnly || !NavigationEnabled()) return false;
  const auto i = Worker(g);
  if (!i) return false;
  const Roster& r = g.roster;
  pictures = {"None"};
  for (std::string& f : PeoplePictures(g, folder)) pictures.push_back(std::move(f));
  edit.longName = At(r.longname, *i);
  edit.ringName = r.names[*i];
  edit.shortName = At(r.shortname, *i);
  edit.desc = At(r.desc, *i);
  edit.finisher = At(r.finisher, *i);
  const std::string& type = At(r.FinisherType, *i);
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
  WorkerEdit e = edit;
  for (const EditBox& box : kEditBoxes) e.*box.text = CheckEditBox(e, box).text;
  const std::vector<std::string> faults = ValidateWorkerEdit(g, name, e);
  for (const std::string& f : faults) prompter.Message(f, BoxIcon::Warning);
  if (!faults.empty()) return false;
  if (!prompter.Ask("Proceed with all changes?", BoxIcon::None)) return false;
  CountUnsavedChange(g);
  const std::string old = name;
  Roster& r = g.roster;
  RenameWinLossRows(g, old, e.ringName);
  for (std::size_t i = 0; i < r.size(); ++i) {
    if (r.names[i] != old) continue;
    Set(r.longname, i, e.longName);
    r.names[i] = e.ringName;
    Set(r.shortname, i, e.shortName);
    Set(r.desc, i, e.desc);
    Set(r.finisher, i, e.finisher);
    if (e.finisherType == "Pin") Set(r.FinisherType, i, "p");
    if (e.finisherType == "Submission") Set(r.FinisherType, i, "s");
    if (e.finisherType == "Top Rope") Set(r.FinisherType, i, "t");
    Set(r.ProfilePic, i, e.picture);
  }
  RenameWorker(g, old, e.ringName);
  name = e.ringName;
  description = e.desc;
  picture = e.picture == "None" ? "" : e.picture;
  view_ = ProfileView::Profile;
  prompter.Message("All changes completed.", BoxIcon::Information);
  return true;
}

}  // namespace tb
