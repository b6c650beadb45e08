// The season harness's card planner: the sensible card (titles defended, feuds booked, the best of
// the rest) and the middling player's plain one, planned from the booking screen's workers.
#include "support/season_run.h"

#include <array>

#include "data/championship.h"
#include "shows/booking_model.h"
#include "shows/booking_participants_model.h"

namespace tb::test {

namespace {

// The sensible card, or the plain one (no titles, no feuds) of the middling player: the booking
// screen's workers ranked, then the matches planned step by step (titles, feuds, the rest, and the
// fillers of a thin roster), a team match giving way to singles when the roster is too thin.
class CardPlanner {
 public:
  CardPlanner(const Game& g, const BookingModel& booking, bool plain);
  SensibleCard Plan();

 private:
  struct Worker {
    std::string name, gender;
    double worth = 0;  // the draw value, or the in-ring ability on a card of outside workers
  };
  struct PlannedSlot {
    PlannedMatch match;
    double strength = 0;
  };

  void PlanMatches(bool teams);
  void DefendTitles(bool teams);
  void FightForVacantTitles();
  void BookFeuds(bool teams);
  void PairTheRest();
  void FillWithIntergenderMatches();
  void FillWithNonWrestlers();
  SensibleCard Card();

  bool Free(const std::string& name) const;
  std::string GenderOf(const std::string& name) const;
  bool OneGender(const std::vector<std::string>& who) const;
  std::vector<std::string> Best(const std::string& gender, std::size_t count) const;
  void Add(std::string type, std::string title, std::vector<std::string> who);
  int Shortest() const { return booking_.optionCounts[0]; }
  int Planned() const { return static_cast<int>(plans_.size()); }

  const Game& g_;
  const BookingModel& booking_;
  bool plain_;
  std::vector<Worker> pool_, nonWorkers_;
  std::set<std::string> used_;
  std::vector<PlannedSlot> plans_;
};

CardPlanner::CardPlanner(const Game& g, const BookingModel& booking, bool plain) : g_(g), booking_(booking), plain_(plain) {
  const Roster& ro = g.roster;
  // A card of outside workers only (a founder without a roster) ranks them by in-ring ability, as
  // he hired them.
  const bool byAbility = !plain && RosterOf(g, Own(g)) == 0;
  for (const WorkerRow& w : booking.workers) {
    const auto i = ro.Find(w.name);
    if (!i) continue;
    (At(ro.ringstyle, *i) == "Non-Worker" ? nonWorkers_ : pool_).push_back({w.name, w.gender, Val(At(byAbility ? ro.ent : ro.pop, *i))});
  }
  const auto byWorth = [](const Worker& a, const Worker& b) { return a.worth > b.worth; };
  std::stable_sort(pool_.begin(), pool_.end(), byWorth);
  std::stable_sort(nonWorkers_.begin(), nonWorkers_.end(), byWorth);
}

SensibleCard CardPlanner::Plan() {
  // A roster too thin for the team matches of titles and feuds books singles instead.
  for (bool teams : {true, false}) {
    PlanMatches(teams);
    if (Planned() >= Shortest()) break;
  }
  return Card();
}

void CardPlanner::PlanMatches(bool teams) {
  used_.clear();
  plans_.clear();
  if (!plain_) {
    DefendTitles(teams);
    FightForVacantTitles();
    BookFeuds(teams);
  }
  PairTheRest();
  FillWithIntergenderMatches();
  FillWithNonWrestlers();
}

bool CardPlanner::Free(const std::string& name) const {
  return !name.empty() && !used_.count(name) &&
         std::any_of(pool_.begin(), pool_.end(), [&](const Worker& w) { return w.name == name; });
}

std::string CardPlanner::GenderOf(const std::string& name) const {
  for (const Worker& w : pool_)
    if (w.name == name) return w.gender;
  return std::string();
}

bool CardPlanner::OneGender(const std::vector<std::string>& who) const {
  const std::string gender = GenderOf(who[0]);
  return std::all_of(who.begin(), who.end(), [&](const std::string& w) { return GenderOf(w) == gender; });
}

// The best free workers of a gender, the named ones excepted; none unless there are `count`.
std::vector<std::string> CardPlanner::Best(const std::string& gender, std::size_t count) const {
  std::vector<std::string> out;
  for (const Worker& w : pool_)
    if (out.size() < count && w.gender == gender && !used_.count(w.name)) out.push_back(w.name);
  return out.size() == count ? out : std::vector<std::string>{};
}

void CardPlanner::Add(std::string type, std::string title, std::vector<std::string> who) {
  double sum = 0;
  for (const std::string& n : who) {
    used_.insert(n);
    for (const Worker& w : pool_)
      if (w.name == n) sum += w.worth;
  }
  const double strength = (who.empty() ? 0 : sum / static_cast<double>(who.size())) + (title == "None" ? 0 : 10);
  plans_.push_back({{std::move(type), std::move(title), std::move(who)}, strength});
}

// Champions defend against the best free worker(s) of their gender.
void CardPlanner::DefendTitles(bool teams) {
  const List& t = g_.Championships;
  for (std::size_t b = 0; b + championships::kStride <= t.size(); b += championships::kStride) {
    if (t[b + championships::Promotion] != Own(g_) || t[b + championships::Holder] == "Vacant") continue;
    const std::string& tags = t[b + championships::Tags];
    const std::string& name = t[b + championships::Name];
    std::vector<std::string> holders = TitleHolders(g_, Own(g_), name);
    if (holders.empty() || !std::all_of(holders.begin(), holders.end(), [&](const std::string& h) { return Free(h); })) continue;
    if (!OneGender(holders)) continue;
    const std::string gender = GenderOf(holders[0]);
    const bool female = gender == "Female";
    std::string type;
    if (Contains(tags, "<TYP=SING>")) type = female ? "Women's Match" : "Singles";
    else if (!teams) continue;
    else if (Contains(tags, "<TYP=TAG>")) type = female ? "Women's Tag Team" : "Tag Team";
    else if (Contains(tags, "<TYP=TRIO>")) type = female ? "Women's 6 Person Tag" : "6 Man Tag";
    else continue;
    for (const std::string& h : holders) used_.insert(h);
    std::vector<std::string> challengers = Best(gender, holders.size());
    for (const std::string& h : holders) used_.erase(h);
    if (challengers.empty()) continue;
    std::vector<std::string> who = holders;
    who.insert(who.end(), challengers.begin(), challengers.end());
    Add(type, name, who);
  }
}

// A vacant singles title is fought for by the best two free workers of its gender.
void CardPlanner::FightForVacantTitles() {
  const List& t = g_.Championships;
  for (std::size_t b = 0; b + championships::kStride <= t.size(); b += championships::kStride) {
    const std::string& tags = t[b + championships::Tags];
    if (t[b + championships::Promotion] != Own(g_) || t[b + championships::Holder] != "Vacant" ||
        !Contains(tags, "<TYP=SING>"))
      continue;
    std::vector<std::string> who;
    for (const char* gender : {"Male", "Female"})
      if (who.empty() && !(Contains(tags, "<GEN=M>") && gender[0] == 'F') && !(Contains(tags, "<GEN=F>") && gender[0] == 'M'))
        who = Best(gender, 2);
    if (!who.empty()) Add(GenderOf(who[0]) == "Female" ? "Women's Match" : "Singles", t[b + championships::Name], who);
  }
}

// Feuds are booked, a tag team feud only while team matches are planned.
void CardPlanner::BookFeuds(bool teams) {
  const List& m = g_.maindata;
  for (std::size_t k = 1; k <= md::kFeudSlots; ++k) {
    const std::string& type = At(m, md::FeudType(k));
    std::vector<std::string> who;
    if (type == "Singles") who = {At(m, md::FeudWrestler1(k)), At(m, md::FeudWrestler2(k))};
    else if (type == "Tag Team" && teams)
      who = {At(m, md::FeudWrestler1(k)), At(m, md::FeudWrestler2(k)), At(m, md::FeudWrestler3(k)), At(m, md::FeudWrestler4(k))};
    if (who.empty() || !std::all_of(who.begin(), who.end(), [&](const std::string& w) { return Free(w); })) continue;
    if (!OneGender(who)) continue;
    const bool female = GenderOf(who[0]) == "Female";
    Add(type == "Singles" ? (female ? "Women's Match" : "Singles") : (female ? "Women's Tag Team" : "Tag Team"), "None", who);
  }
}

// The best of the rest meet one another, up to the longest card.
void CardPlanner::PairTheRest() {
  while (Planned() < booking_.optionCounts.back()) {
    std::vector<std::string> pair;
    std::string gender;
    for (const Worker& w : pool_) {
      if (used_.count(w.name)) continue;
      for (const Worker& v : pool_)
        if (v.name != w.name && v.gender == w.gender && !used_.count(v.name)) {
          pair = {w.name, v.name};
          gender = w.gender;
          break;
        }
      if (!pair.empty()) break;
    }
    if (pair.empty()) return;
    Add(gender == "Female" ? "Women's Match" : "Singles", "None", pair);
  }
}

// A brand too thin for the shortest card puts its last man and woman in an intergender match.
void CardPlanner::FillWithIntergenderMatches() {
  while (Planned() < Shortest()) {
    const std::vector<std::string> man = Best("Male", 1), woman = Best("Female", 1);
    if (man.empty() || woman.empty()) return;
    Add("Intergender Match", "None", {man[0], woman[0]});
  }
}

// Still short: the grid offers the non-wrestlers too, so the last worker meets one of them (or
// two of them meet), which the window allows rather than leave the show unbooked.
void CardPlanner::FillWithNonWrestlers() {
  while (Planned() < Shortest()) {
    std::vector<Worker> left;
    for (const Worker& w : pool_)
      if (!used_.count(w.name)) left.push_back(w);
    for (const Worker& w : nonWorkers_)
      if (!used_.count(w.name)) left.push_back(w);
    if (left.size() < 2) return;
    const Worker& a = left[0];
    const auto same = std::find_if(left.begin() + 1, left.end(), [&](const Worker& w) { return w.gender == a.gender; });
    const Worker& b = same != left.end() ? *same : left[1];
    Add(a.gender != b.gender ? "Intergender Match" : a.gender == "Female" ? "Women's Match" : "Singles", "None",
        a.gender == "Male" || a.gender == b.gender ? std::vector<std::string>{a.name, b.name} : std::vector<std::string>{b.name, a.name});
  }
}

// As many matches as the card can hold, title matches kept first, the strongest last.
SensibleCard CardPlanner::Card() {
  const std::array<int, 4>& counts = booking_.optionCounts;
  int option = 0;
  for (int k = 0; k < 4; ++k)
    if (counts[static_cast<std::size_t>(k)] <= Planned()) option = k;
  std::stable_sort(plans_.begin(), plans_.end(),
                   [](const PlannedSlot& a, const PlannedSlot& b) { return a.match.title != "None" && b.match.title == "None"; });
  plans_.resize(std::min<std::size_t>(plans_.size(), static_cast<std::size_t>(counts[static_cast<std::size_t>(option)])));
  std::stable_sort(plans_.begin(), plans_.end(), [](const PlannedSlot& a, const PlannedSlot& b) { return a.strength < b.strength; });
  SensibleCard card{.option = option, .matches = {}};
  for (PlannedSlot& p : plans_) card.matches.push_back(std::move(p.match));
  return card;
}

}  // namespace

SensibleCard PlanSensibleCard(const Game& g, const BookingModel& booking) { return CardPlanner(g, booking, false).Plan(); }
SensibleCard PlanPlainCard(const Game& g, const BookingModel& booking) { return CardPlanner(g, booking, true).Plan(); }

}  // namespace tb::test
