/*
 * Carries out the changes a profile makes to one worker in the Game's tables. These are a role
 * with its morale effect and complaint mail, a brand (his planned turns follow it), a manager,
 * leaving a stable or tag team, the favourite marker, and the editor's values. An edit is checked
 * in its stored form (StoredWorkerEdit, then ValidateWorkerEdit). EditWorker then writes the
 * worker's roster entries and RenameWorker carries the new ring name into feuds, championships,
 * promotion staff, mail, offers, turn plans, indie bookings and promrel name lists. Role, brand,
 * manager and edit count an unsaved change; stable, tag team and favourite do not.
 */
#include "people/profile.h"

#include <algorithm>

#include "data/championship.h"
#include "data/game.h"
#include "data/maindata.h"
#include "data/news.h"
#include "data/promotion.h"
#include "data/promrel.h"
#include "data/typed_name.h"
#include "data/winloss.h"
#include "people/indie_bookings.h"
#include "people/pending_offers.h"
#include "people/turns.h"

namespace tb {

namespace {

namespace c = championships;

// The editor's typed boxes: the three names are keys or shown as names, so a marker word is
// refused there; the description and the finisher are free text. Empty boxes keep the editor's
// own messages.
struct EditBox {
  // The WorkerEdit box this entry checks, reached through a member pointer so one loop serves all
  // five boxes.
  std::string WorkerEdit::*text;
  const char* what;
  // Passed as allowMarkers: only the free-text boxes may hold a marker word.
  bool freeText;
};
// The order here is the order of the box refusals in ValidateWorkerEdit's list.
constexpr EditBox kEditBoxes[] = {{&WorkerEdit::longName, "long name", false},
                                  {&WorkerEdit::ringName, "normal name", false},
                                  {&WorkerEdit::shortName, "short name", false},
                                  {&WorkerEdit::desc, "description", true},
                                  {&WorkerEdit::finisher, "finisher name", true}};

// allowEmpty is always true, so a blank box is not refused here; ValidateWorkerEdit adds its own
// "cannot be left blank" message for it instead.
TypedName CheckEditBox(const WorkerEdit& e, const EditBox& box) {
  return CheckTypedName(e.*box.text, {.what = box.what, .allowEmpty = true, .allowMarkers = box.freeText});
}

// Replaces the name where it stands as a whole name in a holder text (bounded by the text's
// ends, blanks or commas), so a partner whose name contains it keeps his own.
std::string ReplaceWholeName(const std::string& text, const std::string& oldName, const std::string& newName) {
  // An empty old name would be found at every position without moving pos forward, so the loop
  // below would never end.
  if (oldName.empty()) return text;
  std::string out;
  std::size_t pos = 0;
  // Example: text "Al, Alan & Bo", old "Al", new "Ed". At 0 the text's start and the comma bound
  // "Al", so it becomes "Ed". At 4, "Alan" has 'a' after the match, so it is kept. The result is
  // "Ed, Alan & Bo".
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
  // Each pattern puts the name first, in the middle or last, with the separators a three-name
  // holder text uses. The holder is only rewritten when one of them matches.
  const std::string patterns[] = {"*," + name + " *", "* " + name + " &*", "*& " + name, "* and " + name,
                                  name + " and *",    name + ",*",         name + " &*"};
  for (const std::string& p : patterns)
    if (Like(holder, p)) return true;
  return false;
}

void RenameIn(List& list, std::size_t first, std::size_t stride, std::size_t field, const std::string& oldName,
              const std::string& newName) {
  // Only whole records are visited, so a partial record at the end of the list is never touched.
  for (std::size_t b = first; b + stride <= list.size(); b += stride)
    if (list[b + field] == oldName) list[b + field] = newName;
}

// One field of the named worker's roster entry; false when no worker has the name.
bool SetWorkerField(Game& g, const std::string& worker, List Roster::*field, const std::string& value) {
  const auto i = g.roster.Find(worker);
  if (!i) return false;
  Set(g.roster.*field, *i, value);
  return true;
}

}  // namespace

bool ChangeRole(Game& g, const std::string& worker, int index) {
  // An out-of-range code returns before the change is counted.
  if (index < 0 || index > 3) return false;
  CountUnsavedChange(g);
  const auto i = g.roster.Find(worker);
  if (!i) return false;
  Roster& r = g.roster;
  // Morale is read before the role test so that it is clamped and written back even when the role
  // word stays the same.
  long long m = IntVal(At(r.morale, *i));
  if (RoleWord(At(r.roles, *i)) != kRoleWords[index]) {
    const auto pb = PlayerRecord(g);
    // Without a player promotion record the minimum draw is 0 for the card-position test.
    const double minDraw = pb ? static_cast<double>(IntVal(g.promotions[*pb + prom::MinDraw])) : 0;
    const long long old = IntVal(At(r.roles, *i));
    const bool nonWorker = At(r.ringstyle, *i) == "Non-Worker" || At(r.retire, *i) == "R";
    const std::string card = CardPosition(Val(At(r.pop, *i)), minDraw);
    // Column 3 is for non-workers (ring style "Non-Worker" or retire "R"); any other worker goes
    // to column 0, 1 or 2 by card position.
    const int col = nonWorker ? 3 : card == "Lower" ? 0 : card == "Mid" ? 1 : 2;
    // The direction compares the new code with the stored one, so a move from 3 down to 2 takes
    // the "down" row.
    const bool up = index > old;
    // Morale change by new role and direction, for lower, mid, upper card and non-workers; a
    // complaint (1..3) where a star or a non-worker is badly placed.
    struct Row { int delta[4]; int complaint; };
    Row row{{0, 0, 0, 0}, 0};
    // Rows are picked by new role and direction. For role 0 the row also depends on the retire
    // field: "D", above 3, or otherwise.
    if (index == 1) row = up ? Row{{5, 5, 0, -10}, 0} : Row{{-10, -10, -40, 10}, 1};
    else if (index == 2) row = up ? Row{{15, 10, 5, -20}, 0} : Row{{-10, -10, -10, 5}, 0};
    else if (index == 3) row = Row{{25, 15, 10, -40}, 3};
    else if (At(r.retire, *i) == "D") row = Row{{0, 0, 0, 10}, 0};
    else if (IntVal(At(r.retire, *i)) > 3) row = Row{{-10, -20, -40, 10}, 2};
    else row = Row{{-5, -10, -15, 10}, 0};
    // When the stored code already equals the new index, the role is still rewritten but morale
    // does not move.
    if (index == old) row = Row{{0, 0, 0, 0}, 0};
    // Example: a mid-card worker (column 1) moving up to role 2 gains 10; from morale 95 that is
    // 105, clamped to 100 when stored.
    m += row.delta[col];
    // Only the badly placed column complains.
    const bool complains = (row.complaint == 1 && col == 2) || (row.complaint == 2 && col == 2) ||
                           (row.complaint == 3 && col == 3);
    Set(r.roles, *i, Str(index));
    if (complains) {
      const char* texts[3] = {" is very unhappy at being relegated to lower card status.",
                              " is very unhappy at being relegated to a non-wrestling role.",
                              " is very unhappy at being put in an upper card wrestling role."};
      FileInboxRecord(g, {.FromText = "Road Agent", .DateSent = g.fulldate, .SubjectText = "Worker Complaint",
                          .MsgPart1 = worker + texts[row.complaint - 1]});
    }
  }
  Set(r.morale, *i, Str(Clamp(m, 0LL, 100LL)));
  return true;
}

bool ChangeBrand(Game& g, const std::string& worker, const std::string& brand) {
  CountUnsavedChange(g);
  if (!SetWorkerField(g, worker, &Roster::brand, brand)) return false;
  // Each planned turn of the worker takes the same brand. This only runs once the roster entry was
  // found.
  for (std::size_t b = 0; b + turns::kStride <= g.turns.size(); b += turns::kStride)
    if (g.turns[b + turns::Worker] == worker) g.turns[b + turns::Brand] = brand;
  return true;
}

bool ChangeManager(Game& g, const std::string& worker, const std::string& manager) {
  CountUnsavedChange(g);
  // The change is counted first, so a list closed with "" counts but stores nothing and returns
  // false.
  return !manager.empty() && SetWorkerField(g, worker, &Roster::manager, manager);
}

bool LeaveStable(Game& g, const std::string& worker) { return SetWorkerField(g, worker, &Roster::stable, "no"); }

std::vector<std::string> TagTeamPartners(const Game& g, const std::string& worker) {
  std::vector<std::string> out;
  const Roster& r = g.roster;
  const auto i = r.Find(worker);
  // "no" in the tag team field means he has no team.
  if (!i || At(r.tagteam, *i) == "no") return out;
  const std::string& team = At(r.tagteam, *i);
  const std::string& own = At(g.maindata, md::OwnPromotion);
  for (std::size_t k = 0; k < r.size(); ++k)
    if (At(r.promotion, k) == own && r.names[k] != worker && At(r.tagteam, k) == team) out.push_back(r.names[k]);
  return out;
}

bool LeaveTagTeam(Game& g, const std::string& worker) { return SetWorkerField(g, worker, &Roster::tagteam, "no"); }

WorkerEdit StoredWorkerEdit(const WorkerEdit& typed) {
  WorkerEdit e = typed;
  // Each box takes CheckTypedName's stored text; finisher type and picture pass through unchanged.
  for (const EditBox& box : kEditBoxes) e.*box.text = CheckEditBox(e, box).text;
  return e;
}

std::vector<std::string> ValidateWorkerEdit(const Game& g, const std::string& oldName, const WorkerEdit& e) {
  std::vector<std::string> out;
  for (const EditBox& box : kEditBoxes)
    if (TypedName t = CheckEditBox(e, box); !t.ok()) out.push_back(t.refusal);
  const Roster& r = g.roster;
  // Keeping his own ring name is no clash; only another worker already holding the new name is.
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
  // Both capitalisations of a leading "the" are refused.
  if (Like(e.finisher, "the *") || Like(e.finisher, "The *")) out.push_back("Finisher name should not start with 'the'.");
  return out;
}

std::vector<std::string> EditWorker(Game& g, const std::string& old, const WorkerEdit& typed) {
  const WorkerEdit e = StoredWorkerEdit(typed);
  // Validation runs on the stored form, so text the store would trim away cannot pass here and
  // then arrive blank.
  std::vector<std::string> faults = ValidateWorkerEdit(g, old, e);
  if (!faults.empty()) return faults;
  CountUnsavedChange(g);
  Roster& r = g.roster;
  RenameWinLossRows(g, old, e.ringName);
  // Every roster entry with the old name takes the edit, not only the first one.
  for (std::size_t i = 0; i < r.size(); ++i) {
    if (r.names[i] != old) continue;
    Set(r.longname, i, e.longName);
    r.names[i] = e.ringName;
    Set(r.shortname, i, e.shortName);
    Set(r.desc, i, e.desc);
    Set(r.finisher, i, e.finisher);
    // An empty finisher type matches none of the three tests and keeps the stored code.
    if (e.finisherType == "Pin") Set(r.FinisherType, i, "p");
    if (e.finisherType == "Submission") Set(r.FinisherType, i, "s");
    if (e.finisherType == "Top Rope") Set(r.FinisherType, i, "t");
    Set(r.ProfilePic, i, e.picture);
  }
  RenameWorker(g, old, e.ringName);
  return {};
}

void RenameWorker(Game& g, const std::string& o, const std::string& n) {
  // An empty name or a marker word stands in many records for "nobody" ("no" manager, "Vacant"
  // holder): matching it would hand every such record to the renamed worker.
  if (o == n || !IsWorldKey(o) || !IsWorldKey(n)) return;
  RenameWinLossRows(g, o, n);
  List& m = g.maindata;
  // Feud slots are numbered from 1 and each has four wrestler fields. The size test leaves a short
  // main data list alone.
  for (std::size_t k = 1; k <= md::kFeudSlots; ++k)
    for (std::size_t f : {md::FeudWrestler1(k), md::FeudWrestler2(k), md::FeudWrestler3(k), md::FeudWrestler4(k)})
      if (f < m.size() && m[f] == o) m[f] = n;

  List& t = g.Championships;
  for (std::size_t b = 0; b + c::kStride <= t.size(); b += c::kStride) {
    // Copied, because the holder fields are renamed inside this record while its type is still
    // being tested.
    const std::string tags = t[b + c::Tags];
    std::string &holder = t[b + c::Holder], &m1 = t[b + c::HolderMember1], &m2 = t[b + c::HolderMember2],
                &m3 = t[b + c::HolderMember3];
    // A championship is handled by its type tag: singles (holder and record holder), tag (members,
    // and the holder text rebuilt) or trio (members, and the holder text rewritten by whole name).
    if (Like(tags, "*<TYP=SING>*")) {
      if (holder == o) holder = n;
      if (t[b + c::RecordHolder] == o) t[b + c::RecordHolder] = n;
    } else if (Like(tags, "*<TYP=TAG>*") && (m1 == o || m2 == o)) {
      // Both orders are worked out before the members change. Example: holder "Bo & Al", m1 "Al",
      // m2 "Bo", rename Al to Ed: secondFirst holds, so the holder becomes "Bo & Ed". A holder
      // text in any other shape is left as it is.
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
    // A record with no initials is skipped as an empty promotion slot.
    if (p[b + prom::Initials].empty()) continue;
    if (p[b + prom::Owner] != "NA" && p[b + prom::Owner] == o) {
      p[b + prom::Owner] = n;
      // The signature is built with the old name before any mail is rewritten. A sign-off is
      // replaced only when it equals "old name, title" exactly.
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
    // The announcer fields are walked as one range of indexes from the first slot's first
    // announcer to the fourth slot's fourth.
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
    // A mail whose expiry field reads "0" is skipped.
    if (in[k + inbox::ExpireDays] == "0") continue;
    // Only offers, releases and signees name a worker in a field. Any other type gets 0, and the
    // test below skips it.
    const std::size_t f = type == "OFFER" ? inbox::EmailInfo2 : (type == "RELEASE" || type == "SIGNEE") ? inbox::EmailInfo1 : 0;
    if (f && in[k + f] == o) in[k + f] = n;
  }
  RenameIn(g.indydates, 0, indy::kStride, indy::WorkerName, o, n);
  RenameIn(g.indydates2, 0, indy2::kStride, indy2::WorkerName, o, n);
  for (std::size_t b = 0; b + promrel::kStride <= g.promrel.size(); b += promrel::kStride)
    for (std::size_t f : {promrel::BWorkersUsedNames, promrel::AWorkersUsedNames})
      g.promrel[b + f] = ReplaceAll(g.promrel[b + f], "<" + o + ">", "<" + n + ">");
}

std::vector<std::string> ManagerCandidates(const Game& g, const std::string& worker,
                                           const std::vector<std::string>* brands) {
  const Roster& r = g.roster;
  const std::string& own = At(g.maindata, md::OwnPromotion);
  std::vector<std::string> candidates;
  for (std::size_t i = 0; i < r.size(); ++i) {
    // The candidates are the other named workers of the player's own promotion.
    if (At(r.promotion, i) != own || r.names[i] == worker || r.names[i].empty()) continue;
    if (brands) {
      const auto on = [&](const char* code) { return std::find(brands->begin(), brands->end(), code) != brands->end(); };
      const std::string& b = At(r.brand, i);
      // Example: brands {"Brand 1"}. A worker on "All" or "Brand 1" fits and one on "Brand 2" does
      // not. With "All" in brands, everyone fits.
      const bool fits = on("All") || (on("Brand 1") && (b == "All" || b == "Brand 1")) ||
                        (on("Brand 2") && (b == "All" || b == "Brand 2"));
      if (!fits) continue;
    }
    candidates.push_back(r.names[i]);
  }
  // A stable sort keeps roster order among names that GridCellLess treats as equal.
  std::stable_sort(candidates.begin(), candidates.end(), GridCellLess);
  return candidates;
}

std::vector<std::string> ManagerBrands(std::string_view code, std::string_view brandname1,
                                       std::string_view brandname2) {
  if (code == "All") return {"All"};
  if (code != "Brand 1" && code != "Brand 2") return {};
  // When both brand names are equal, the profile cannot tell the worker's brand apart, so he
  // counts as on both.
  if (brandname1 == brandname2) return {"Brand 1", "Brand 2"};
  return {std::string(code)};
}

bool IsFavourite(const Game& g, const std::string& worker) {
  const auto i = g.roster.Find(worker);
  return i && Contains(At(g.roster.codeline, *i), "<F>");
}

void SetFavourite(Game& g, const std::string& worker, bool favourite) {
  Roster& r = g.roster;
  for (std::size_t i = 0; i < r.size(); ++i) {
    if (r.names[i] != worker) continue;
    // Favouring appends "<F>" to the code line; unfavouring removes every "<F>" in it.
    Set(r.codeline, i, favourite ? At(r.codeline, i) + "<F>" : ReplaceAll(At(r.codeline, i), "<F>", ""));
  }
}

}  // namespace tb
