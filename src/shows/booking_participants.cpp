#include "shows/booking_participants.h"

#include <algorithm>
#include <array>

#include "data/game.h"
#include "data/typed_name.h"
#include "shows/booking_model.h"
#include "shows/card.h"
#include "shows/show_screens.h"
#include "shows/stipulations.h"
#include "world/championship.h"

namespace tb {

namespace {

constexpr const char* kNoTitle = "None";
constexpr const char* kAuto = "Auto";
constexpr const char* kLineBreak = "\r\n";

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

bool Offered(const BookingModel& b, const std::string& entry) {
  return std::find(b.List1.begin(), b.List1.end(), entry) != b.List1.end();
}

// The record being booked, when thismatchnum names one.
bool RecordInRange(const Game& g) {
  int base = g.show.thismatchnum;
  return base >= 0 && base % static_cast<int>(card::kRecordSize) == 0 &&
         base < static_cast<int>(card::kEntries) && g.matches.size() >= card::kEntries;
}

const std::string& Participant(const Game& g, int k) {
  return At(g.matches, static_cast<std::size_t>(g.show.thismatchnum) + card::Participant(k));
}

// The first pick position (1-based) of each side of a match type.
std::vector<int> SideStarts(const MatchTypeInfo& type) {
  std::vector<int> starts;
  int next = 1;
  for (int size : type.sides) {
    if (size <= 0) break;
    starts.push_back(next);
    next += size;
  }
  return starts;
}

// The multi-person tag kinds: two sides of three to five, offered as "<first member>'s Team".
bool SidesChosenByFirstMember(const MatchTypeInfo& type) { return type.sides[0] >= 3; }

// Asks the player for the name of side k, suggesting `suggestion`. A cancelled or empty answer
// names the side after its first member; line breaks never reach the card.
std::string AskSideName(Prompter& prompter, int k, const std::string& suggestion, const std::string& firstMember) {
  for (;;) {
    auto answer = prompter.Input("Please choose the name for Team " + std::to_string(k), suggestion);
    const TypedName name = CheckTypedName(answer ? *answer : "", {.what = "team name", .allowEmpty = true});
    if (name.text.empty()) return firstMember + kSideChoiceSuffix;
    if (name.ok()) return name.text;
    // A side called "Vacant" or "None" would read as no side in the results and the titles.
    prompter.Message(name.refusal, BoxIcon::Warning);
  }
}

// The pick that completes the match: names the sides and offers the winners.
void CompleteParticipants(Game& g, BookingModel& b, Prompter& prompter, const MatchTypeInfo& type) {
  b.step = WizardStep::Winners;
  b.List1 = {kAuto};
  const std::vector<int> starts = SideStarts(type);
  for (std::size_t s = 0; s < starts.size(); ++s) {
    const int k = static_cast<int>(s) + 1;
    const int first = starts[s];
    const int size = type.sides[s];
    std::vector<std::string> members;
    for (int j = 0; j < size; ++j) members.push_back(Participant(g, first + j));
    if (size == 1) {
      b.List1.push_back(members[0]);
      continue;
    }
    std::string name;
    if (size == 2) name = TagTeamName(g.roster, members[0], members[1]);
    else if (size == 3) name = TriosName(g.roster, members[0], members[1], members[2]);
    else name = AskSideName(prompter, k, SuggestTeamName(g.roster, members), members[0]);
    b.entry.sideNames[s] = name;
    WriteMatch(g.matches, card::SlotOfBase(static_cast<std::size_t>(g.show.thismatchnum)), b.entry);
    b.List1.push_back(SidesChosenByFirstMember(type) ? members[0] + kSideChoiceSuffix : name);
  }
}

}  // namespace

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

std::vector<std::string> TitleHolders(const Game& g, const std::string& promotion, const std::string& title) {
  auto base = FindTitle(g.Championships, title, promotion);
  if (!base) return {};
  auto field = [&](championships::Field f) { return At(g.Championships, *base + f); };
  const std::string& tags = field(championships::Tags);
  if (Like(tags, "*<TYP=SING>*")) return {field(championships::Holder)};
  if (Like(tags, "*<TYP=TAG>*")) return {field(championships::HolderMember1), field(championships::HolderMember2)};
  if (Like(tags, "*<TYP=TRIO>*"))
    return {field(championships::HolderMember1), field(championships::HolderMember2),
            field(championships::HolderMember3)};
  return {};
}

void OfferParticipants(const Game& g, BookingModel& b) {
  b.List1.clear();
  const MatchTypeInfo* type = FindMatchType(b.matchtype);
  const int position = b.ParticipantsChosen + 1;
  if (!type || position > type->ParticipantsNeeded) return;
  const std::string gender = type->GenderAt(position);
  for (const WorkerRow& row : b.workers)
    if (row.booked == "No" && row.gender == gender) b.List1.push_back(row.name);
  if (b.titlename == kNoTitle) return;
  for (const std::string& holder : TitleHolders(g, b.PromotionCombo, b.titlename))
    for (std::string& entry : b.List1)
      if (!holder.empty() && entry == holder) entry += kChampionMark;
}

void ParticipantClicked(Game& g, ShowScreens& s, Prompter& prompter, const std::string& entry) {
  BookingModel& b = s.booking;
  const MatchTypeInfo* type = FindMatchType(b.matchtype);
  // Only an offered candidate of an unfinished match can be picked.
  if (!type || !RecordInRange(g) || !Offered(b, entry) || b.ParticipantsChosen < 0 ||
      b.ParticipantsChosen >= type->ParticipantsNeeded || b.ParticipantsChosen >= 10)
    return;

  std::string pick = entry;
  const std::string mark = kChampionMark;
  if (b.titlename != kNoTitle && pick.size() > mark.size() && pick.ends_with(mark) &&
      g.roster.Find(pick.substr(0, pick.size() - mark.size()))) {
    pick.resize(pick.size() - mark.size());
    ++b.ChampionsChosen;
    std::replace(b.List1.begin(), b.List1.end(), entry, pick);
  }

  const int position = b.ParticipantsChosen + 1;
  b.entry.participants[static_cast<std::size_t>(position - 1)] = pick;
  WriteMatch(g.matches, card::SlotOfBase(static_cast<std::size_t>(g.show.thismatchnum)), b.entry);

  if (position == 1) {
    b.Label20 = pick;
  } else {
    b.Label20 += kLineBreak;
    const std::vector<int> starts = SideStarts(*type);
    if (std::find(starts.begin(), starts.end(), position) != starts.end())
      b.Label20 += std::string(kVsLine) + kLineBreak;
    b.Label20 += pick;
  }

  for (WorkerRow& row : b.workers)
    if (row.name == pick) row.booked = "Yes";

  b.ParticipantsChosen = position;
  if (b.ParticipantsChosen == type->ParticipantsNeeded) CompleteParticipants(g, b, prompter, *type);
  else OfferParticipants(g, b);
}

void WinnerClicked(const Game& g, ShowScreens& s, Prompter&, const std::string& entry) {
  BookingModel& b = s.booking;
  const MatchTypeInfo* type = FindMatchType(b.matchtype);
  if (!type || !RecordInRange(g) || !Offered(b, entry)) return;

  if (entry != kAuto && SidesChosenByFirstMember(*type)) {
    // The choice names a side by its first member; the card holds the side's display name.
    const std::vector<int> starts = SideStarts(*type);
    const std::size_t base = static_cast<std::size_t>(g.show.thismatchnum);
    bool found = false;
    for (std::size_t k = 0; k < starts.size() && k < 2 && !found; ++k) {
      if (entry == Participant(g, starts[k]) + kSideChoiceSuffix) {
        b.winners = At(g.matches, base + card::TeamName(static_cast<int>(k) + 1));
        found = true;
      }
    }
    if (!found) return;
  } else {
    b.winners = entry;
  }

  if (b.winners != kAuto && StipulationAllowsDq(g.stipulations, b.matchtype, b.stipulation)) {
    b.step = WizardStep::WinType;
    b.List1.assign(kWinTypes.begin(), kWinTypes.end());
    return;
  }
  b.wintype = kAuto;
}

void WinTypeClicked(ShowScreens& s, const std::string& entry) {
  BookingModel& b = s.booking;
  if (std::find(kWinTypes.begin(), kWinTypes.end(), entry) == kWinTypes.end() || !Offered(b, entry)) return;
  b.wintype = entry;
}

}  // namespace tb
