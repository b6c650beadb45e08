/*
 * Lets one rival promotion try to sign one worker per call. OtherFedsSign builds a Sign, which
 * owns a roster-by-employer index and a Signing record that its phases fill in turn. Run calls
 * them in order: ChoosePromotion draws a rival weighted by level and roster depth, Facts loads its
 * card targets, and Need picks a missing card position and its draw band. Then, one time in
 * twenty, BuyOut tries a contracted worker; otherwise FreeAgent tries a free agent. Only Move sets
 * signedWorker, which alone triggers News; an offer for the player's worker goes out as an e-mail
 * instead.
 */
#include "world/rival_signings.h"

#include <optional>
#include <vector>

#include "data/date.h"
#include "data/game.h"
#include "data/maindata.h"
#include "data/news.h"
#include "data/ports.h"
#include "data/promotion.h"
#include "data/promrel.h"
#include "data/roster_file.h"
#include "data/text.h"
#include "people/contracts.h"
#include "people/indie_bookings.h"
#include "people/pending_offers.h"
#include "people/profile_pic.h"
#include "people/wages.h"
#include "world/rival_shows.h"

namespace tb {

// Scans every promrel record: key as PromotionA with BToA "DEV" gives PromotionB, and key as
// PromotionB with AToB "DEV" gives PromotionA. The last such record wins, and none leaves the
// result empty.
std::string DevelopmentalParent(const Game& g, const std::string& key) {
  std::string parent;
  const List& r = g.promrel;
  for (std::size_t b = 0; b + promrel::kStride <= r.size(); b += promrel::kStride) {
    if (r[b + promrel::PromotionA] == key && r[b + promrel::BToA] == "DEV") parent = r[b + promrel::PromotionB];
    else if (r[b + promrel::PromotionB] == key && r[b + promrel::AToB] == "DEV") parent = r[b + promrel::PromotionA];
  }
  return parent;
}

int SigningWeight(std::string_view level, std::size_t fitWorkers) {
  struct Weight { const char* level; std::size_t shortAtMost; int weight; };
  // A rival with no more fit workers than its level's short-roster count gets weight 30, else its
  // level's weight: level 4 with 25 fit workers weighs 30, with 40 it weighs 3.
  static const Weight kWeights[] = {{"6", 99, 10}, {"5", 74, 6}, {"4", 29, 3}, {"3", 19, 1}, {"2", 14, 1}};
  for (const Weight& w : kWeights)
    if (level == w.level) return fitWorkers <= w.shortAtMost ? 30 : w.weight;
  return 0;  // level 1 and unknown levels never sign
}

namespace {

// `multiproms` is a comma list of keys; a key is on it only as a whole entry.
bool OnMultiList(const std::string& multiproms, const std::string& key) {
  for (const std::string& k : Split(multiproms, ','))
    if (Trim(k) == key) return true;
  return false;
}

// One call's signing state: what the first phases hand to the branches and the news.
struct Signing {
  std::size_t b = 0;  // the signing promotion's record start
  std::string key, name, logo, baseTag;
  int level = 0;
  int upperTarget = 0, midTarget = 0, lowerTarget = 0, abilityFloor = 0;
  int need = 0;
  double drawFloor = 0, drawCeiling = 0;
  std::string parent;
  std::string signedWorker, former, longName, shortName, gender, contractText, brandGiven = "All", relation;
};

struct Sign {
  Game& g;
  Rng& rng;
  const GameFolder* folder;
  // Built once, as the Sign is made, from the roster as it stands then.
  RosterByEmployer byEmployer = IndexRosterByEmployer(g);
  Signing s{};

  const std::vector<std::size_t>& Workers(const std::string& key) const {
    static const std::vector<std::size_t> kNobody;
    auto it = byEmployer.find(key);
    return it == byEmployer.end() ? kNobody : it->second;
  }
  std::string& P(std::size_t offset) { return g.promotions[s.b + offset]; }
  // The card position of a draw value against a promotion's threshold: 3 upper, 2 mid, 1 lower.
  static int CardPosition(double pop, double minDraw) { return pop >= minDraw ? 3 : pop >= minDraw - 10 ? 2 : 1; }
  // Non-workers, retirees marked R and owners do not count; injured workers do, unlike in
  // ChoosePromotion.
  bool Counts(std::size_t i) const {
    const Roster& r = g.roster;
    return At(r.ringstyle, i) != "Non-Worker" && At(r.retire, i) != "R" && !Contains(At(r.codeline, i), "<OWNER>");
  }
  // Calls f(i) for the promotion's own workers and the free agents who list it.
  template <typename F>
  void ForCardWorkers(const std::string& key, bool ownAll, F f) const {
    for (std::size_t i : Workers(key))
      if (ownAll || Counts(i)) f(i);
    for (std::size_t i : Workers("Free Agent"))
      if (OnMultiList(At(g.roster.multiproms, i), key) && Counts(i)) f(i);
  }

  bool ChoosePromotion() {
    const std::string& own = At(g.maindata, md::OwnPromotion);
    const Roster& r = g.roster;
    std::vector<std::size_t> entries;
    const List& p = g.promotions;
    for (std::size_t b = 0; b + kPromotionStride <= p.size(); b += kPromotionStride) {
      const std::string& key = p[b + prom::Initials];
      if (key.empty() || key == own) continue;
      std::size_t fit = 0;
      for (std::size_t i : Workers(key))
        if (At(r.ringstyle, i) != "Non-Worker" && At(r.injury, i) == "0" && At(r.retire, i) != "R") ++fit;
      // Each rival enters the lottery as many times as its weight; a rival of weight 0 cannot be
      // drawn, and no entries at all means no signing.
      entries.insert(entries.end(), static_cast<std::size_t>(SigningWeight(p[b + prom::Level], fit)), b);
    }
    if (entries.empty()) return false;
    s.b = Pick(entries);
    return true;
  }

  void Facts() {
    s.key = P(prom::Initials);
    s.name = P(prom::Name);
    s.logo = P(prom::LogoFile);
    s.baseTag = BaseTagOfCountry(P(prom::Region));
    s.level = static_cast<int>(IntVal(P(prom::Level)));
    struct Targets { int level, upper, mid, lower, ability; };
    // Levels missing here keep zero targets, so Need finds nothing short for them.
    static const Targets kTargets[] = {{6, 20, 40, 40, 50}, {5, 15, 30, 30, 40}, {4, 10, 15, 15, 30}, {3, 5, 10, 10, 10}, {2, 5, 10, 10, 10}};
    for (const Targets& t : kTargets)
      if (P(prom::Level) == std::to_string(t.level)) {
        s.upperTarget = t.upper, s.midTarget = t.mid, s.lowerTarget = t.lower, s.abilityFloor = t.ability;
      }
  }

  bool Need() {
    // Indexed by card position 1 to 3; index 0 is never used.
    int strength[4] = {0, 0, 0, 0};
    const double minDraw = Val(P(prom::MinDraw));
    ForCardWorkers(s.key, false, [&](std::size_t i) { ++strength[CardPosition(Val(At(g.roster.pop, i)), minDraw)]; });
    // Zeroing a count makes that position look empty, so it becomes a need whenever its target is
    // above 0.
    if (rng.Draw(3) == 1) strength[4 - rng.Draw(3)] = 0;  // 1 forgets the upper card, 3 the lower
    std::vector<int> needs;
    if (strength[3] < s.upperTarget) needs.push_back(3);
    if (strength[2] < s.midTarget) needs.push_back(2);
    if (strength[1] < s.lowerTarget) needs.push_back(1);
    if (needs.empty()) return false;
    // Each short position is equally likely.
    s.need = needs[static_cast<std::size_t>(rng.Draw(static_cast<int>(needs.size())) - 1)];
    if (s.need == 3) {
      s.drawFloor = minDraw;
      // The upper band runs from the minimum draw up to a level cap: a level-4 rival with minimum
      // 60 looks from 60 up to but not including 80, mid from 50 to 60, lower below 50. The cap of
      // 101 lets a draw of 100 in.
      s.drawCeiling = s.level >= 5 ? 101 : s.level == 4 ? 80 : s.level == 3 ? 75 : 70;
    } else if (s.need == 2) {
      s.drawFloor = minDraw - 10;
      s.drawCeiling = minDraw;
    } else {
      s.drawFloor = 0;
      s.drawCeiling = minDraw - 10;
    }
    return true;
  }

  bool InBand(std::size_t i) const {
    const double pop = Val(At(g.roster.pop, i));
    // The band is half-open, so a draw equal to the ceiling is excluded.
    return pop >= s.drawFloor && pop < s.drawCeiling;
  }
  std::size_t Pick(const std::vector<std::size_t>& list) {
    return list[static_cast<std::size_t>(rng.Draw(static_cast<int>(list.size())) - 1)];
  }

  // The new contract of a worker who moves to the signing promotion.
  void Move(std::size_t i, int years) {
    Roster& r = g.roster;
    s.signedWorker = At(r.names, i);
    s.longName = At(r.longname, i);
    s.shortName = At(r.shortname, i);
    s.gender = At(r.gender, i);
    Set(r.promotion, i, s.key);
    // Wages only rise to the expected wage, never fall.
    if (Val(ExpectedWage(At(r.pop, i))) > Val(At(r.wages, i))) Set(r.wages, i, ExpectedWage(At(r.pop, i)));
    // The contract ends in the current month, the given number of years on.
    Set(r.expires, i, g.date.month + " " + Str(IntVal(g.date.year) + years));
    s.contractText = Str(years) + " year";
    Set(r.roles, i, Str(s.need));
    Set(r.tagteam, i, "no");
    Set(r.stable, i, "no");
    Set(r.morale, i, "85");
    Set(r.manager, i, "no");
    Set(r.brand, i, "All");
    if (P(prom::RosterSplit) == "Yes") {
      Set(r.brand, i, rng.Draw(2) == 1 ? "Brand 1" : "Brand 2");
      s.brandGiven = At(r.brand, i);
    }
    Set(r.multiproms, i, "None");
    // Indie bookings stay allowed below level 5, and at level 5 only for the lower card.
    Set(r.indybookings, i, s.level < 5 || (s.level == 5 && s.need == 1) ? "Yes" : "No");
    const std::string tag(BaseTagOfCountry(P(prom::Region)));
    if (!tag.empty() && !Contains(At(r.codeline, i), tag)) {
      std::string code = At(r.codeline, i);
      // Every base tag is stripped before the promotion's tag is appended, leaving a single base
      // tag.
      for (const char* t : kBaseTags) code = ReplaceAll(code, t, "");
      Set(r.codeline, i, code + tag);
    }
  }

  void BuyOut() {
    const Roster& r = g.roster;
    const std::string thisYear = " " + g.date.year, nextYear = " " + Str(IntVal(g.date.year) + 1);
    std::vector<std::size_t> candidates;
    for (std::size_t i = 0; i < r.size(); ++i) {
      const std::string& employer = At(r.promotion, i);
      const std::string& expires = At(r.expires, i);
      if (employer == s.key || employer == "Free Agent") continue;
      // Only contracts ending this year or next qualify, matched on the year at the end of the
      // expiry text.
      if (!Like(expires, "*" + thisYear) && !Like(expires, "*" + nextYear)) continue;
      if (s.level < 4 && !Contains(At(r.codeline, i), s.baseTag)) continue;
      if (At(r.retire, i) == "D" || At(r.retire, i) == "R" || At(r.injury, i) != "0" ||
          At(r.ringstyle, i) == "Non-Worker" || Contains(At(r.codeline, i), "<OWNER>"))
        continue;
      if (!InBand(i) || HasNegotiation(g.negotiations, At(r.names, i))) continue;
      candidates.push_back(i);
    }
    if (candidates.empty()) return;
    const std::size_t w = Pick(candidates);
    const std::string employer = At(r.promotion, w);
    const auto e = FindPromotion(g.promotions, employer);
    if (!e) return;
    const std::size_t eb = *e;
    // A buy-out needs the buyer at level 4 or more and at least two levels above the employer: 6
    // may take from 4 but not from 5.
    const bool allowed = s.level >= 4 && s.level - IntVal(g.promotions[eb + prom::Level]) >= 2;
    const double employerMin = Val(g.promotions[eb + prom::MinDraw]);
    const int position = CardPosition(Val(At(r.pop, w)), employerMin);
    int peers = 0;
    // With ownAll, every one of the employer's own workers at the picked worker's position counts,
    // injured or not, plus the free agents listing it.
    ForCardWorkers(employer, true, [&](std::size_t i) { peers += CardPosition(Val(At(r.pop, i)), employerMin) == position; });
    const std::string relation = FindRelationship(g.promrel, s.key, employer);
    // The employer must keep depth there: at least 5 peers for the upper card, 10 for the others.
    // A failed check ends the attempt without trying another candidate.
    if (!allowed || peers < (position == 3 ? 5 : 10)) return;
    s.relation = relation;
    s.former = employer;
    if (employer != At(g.maindata, md::OwnPromotion)) {
      // Losing an upper-card worker costs the employer 10 momentum, mid 5, lower 2; the new
      // contract runs 1 to level-1 years.
      ChangeMomentum(g, eb, position == 3 ? -10 : position == 2 ? -5 : -2, "A worker bought out by another promotion");
      Move(w, rng.Draw(s.level - 1));
      ChangeMomentum(g, s.b, 15, "A worker bought out");
      return;
    }
    Offer(w, relation);
  }

  void Offer(std::size_t w, const std::string& relation) {
    const Roster& r = g.roster;
    if (relation == "OWN" || relation == "DEV" || relation == "UMB") return;
    const std::string& expires = At(r.expires, w);
    // A contract whose month cannot be read has no remainder to buy.
    if (MonthIndex(FirstWord(expires)) == 0) return;
    // The price is the weeks left times the wage: 30 weeks at 5000 make 150000. Level-4 buyers
    // stop above 700000.
    const long long sum = WeeksLeft(g.date, expires) * IntVal(At(r.wages, w));
    if (s.level == 4 && sum > 700000) return;
    const std::string& name = At(r.names, w);
    const bool her = At(r.gender, w) == "Female";
    Email mail;
    const std::string& owner = P(prom::Owner);
    // Signed by the owner unless that field is empty, NA or -, in which case by the promotion's
    // name.
    mail.FromText = owner.empty() || owner == "NA" || owner == "-" ? s.name : owner;
    mail.DateSent = g.fulldate;
    mail.SubjectText = "Offer For " + name;
    mail.MsgPart1 = "We would like to make you an offer to buy out " + name + "'s contract, and bring " +
                    (her ? "her" : "him") + " to " + s.key + ". We are willing to pay $" + Thousands(static_cast<double>(sum)) +
                    " to buy out the remainder of " + (her ? "her" : "his") + " contract.";
    mail.MsgType = "OFFER";
    mail.ExpireDays = "2";
    // The three info fields carry the buyer, the worker and the sum along with the offer.
    mail.EmailInfo1 = s.key;
    mail.EmailInfo2 = name;
    mail.EmailInfo3 = Str(sum);
    FileInboxRecord(g, mail);
  }

  void FreeAgent() {
    const Roster& r = g.roster;
    const std::string& tags = P(prom::Tags);
    std::vector<std::size_t> candidates;
    for (std::size_t i : Workers("Free Agent")) {
      const std::string& gender = At(r.gender, i);
      const std::string& code = At(r.codeline, i);
      // The tags <MEN> and <FEM> keep out workers of the other gender.
      if ((gender == "Female" && Contains(tags, "<MEN>")) || (gender == "Male" && Contains(tags, "<FEM>"))) continue;
      if (At(r.injury, i) != "0" || Contains(code, "<OWNER>") || Contains(code, "<CELEB>")) continue;
      if (At(r.retire, i) == "D" || At(r.retire, i) == "R" || At(r.ringstyle, i) == "Non-Worker") continue;
      if (s.level < 4 && !Contains(code, s.baseTag)) continue;
      if (!InBand(i) || Val(At(r.ent, i)) < s.abilityFloor) continue;
      // A rival with a developmental parent skips free agents whose retire value is under 10.
      if (!s.parent.empty() && Val(At(r.retire, i)) < 10) continue;
      if (HasNegotiation(g.negotiations, At(r.names, i))) continue;
      candidates.push_back(i);
    }
    if (candidates.empty()) return;
    const std::size_t w = Pick(candidates);
    // Contract length is drawn from 1 to level-1 years, or from 1 to 2 when the retire value is
    // below level-1: level 5 with retire value 2 gives 1 or 2 years.
    const int m = Val(At(r.retire, w)) < s.level - 1 ? 2 : s.level - 1;
    Move(w, rng.Draw(m));
    s.former = "Free Agent";
    // Upper-card signings earn 10 momentum, mid 5, lower 2.
    ChangeMomentum(g, s.b, s.need == 1 ? 2 : s.need == 2 ? 5 : 10, "A free agent signed");
  }

  void News();

  void Run() {
    if (!ChoosePromotion()) return;
    Facts();
    if (!Need()) return;
    s.parent = DevelopmentalParent(g, s.key);
    // One time in twenty a buy-out is tried, which may end in nothing or only in an offer;
    // otherwise a free agent is sought.
    if (rng.Draw(20) == 20) BuyOut();
    else FreeAgent();
    if (!s.signedWorker.empty()) News();
    // Buy-out and signing momentum can pass 100, so the top is clamped here.
    if (IntVal(P(prom::Momentum)) > 100) SetMomentum(g, s.b, "100", "Kept within 0-100");
  }
};

void Sign::News() {
  const std::string& worker = s.signedWorker;
  const bool her = s.gender == "Female";
  std::string picture, logo = s.logo;
  if (folder) picture = FindProfilePic(g, *folder, worker);
  if (logo != "-") {
    // The logo must be a plain file name inside the images folder.
    const auto file = folder && GameFolder::IsPlainName(logo) ? folder->Resolve(At(g.maindata, md::ImagesFolder) + logo) : std::nullopt;
    std::error_code ec;
    // A logo that does not resolve to a regular file becomes -, which later selects the plain
    // layout.
    if (!file || !fs::is_regular_file(*file, ec)) logo = "-";
  }

  bool found = false;
  long long count = 0, total = 0;
  // Moves within the same owner or an umbrella leave the worker's indie bookings untouched.
  if (s.relation != "OWN" && s.relation != "UMB") {
    List& d = g.indydates;
    for (std::size_t b = 0; b + indy::kStride <= d.size();) {
      if (d[b + indy::WorkerName] != worker) {
        b += indy::kStride;
        continue;
      }
      found = true;
      ++count;
      total += std::llround(Val(d[b + indy::Cost]));
      // At level 5 and up the bookings are cancelled: the record is erased and b stays put, since
      // the next record moves into its place.
      if (s.level >= 5) d.erase(d.begin() + static_cast<long>(b), d.begin() + static_cast<long>(b + indy::kStride));
      else b += indy::kStride;
    }
  }

  std::string headline, body;
  // The headline follows the first case that applies: a developmental parent, then a free agent,
  // then the relation.
  if (!s.parent.empty()) {
    headline = worker + " Signs " + s.key + " Deal";
    body = s.parent + " have announced that they have signed " + s.longName + " to a developmental deal. " +
           (her ? "She" : "He") + " is expected to report to " + s.key + " shortly.";
  } else if (s.former == "Free Agent") {
    headline = rng.Draw(2) == 1 ? worker + " Signs With " + s.key : s.key + " Sign " + worker;
    body = s.name + " have announced the signing of free agent " + worker + " to a " + s.contractText + " deal.";
  } else if (s.relation == "OWN") {
    headline = worker + " Moves To " + s.key;
    body = s.name + " has reassigned " + s.former + "'s " + s.longName + " to be part of the " + s.key + " roster.";
  } else if (s.relation == "DEV") {
    headline = worker + " Called Up";
    body = rng.Draw(2) == 1 ? s.former + "'s " + worker + " is headed to the main roster, having been called up by " + s.key + "."
                            : s.longName + " is finishing up with " + s.former + " and moving up to the main " + s.key + " roster.";
  } else if (s.relation == "UMB") {
    headline = worker + " Headed To " + s.key;
    body = s.former + " star " + s.longName + " has been sent to work in " + s.key + " for the foreseeable future.";
  } else {  // no relation, or only a working relationship
    headline = s.key + " Sign " + s.former + "'s " + worker;
    body = rng.Draw(2) == 1 ? s.name + " have come to terms with " + s.former + " to buy out the contract of " + s.longName +
                                  " and sign " + (her ? "her " : "him ") + "to a " + s.contractText + " " + s.key + " deal."
                            : s.longName + " has agreed a " + s.contractText + " deal with " + s.name +
                                  " after an agreement was reached with " + s.former + " to buy out " +
                                  (her ? "her contract." : "his contract.");
  }
  if (s.brandGiven == "Brand 1" || s.brandGiven == "Brand 2")
    body += " " + s.shortName + " will be working on the " + P(s.brandGiven == "Brand 1" ? prom::Brand1Name : prom::Brand2Name) + " Brand.";

  std::string bookings;
  // The cost of every cancelled booking is refunded into the player's balance.
  if (found && s.level >= 5) {
    bookings = s.key + " have cancelled " + s.shortName +
               (count == 1 ? "'s booking with you. You will receive a refund of $" : "'s bookings with you. You will receive a refund of $") +
               Thousands(static_cast<double>(total)) + ".";
    g.balance += total;
  } else if (found) {
    bookings = std::string(her ? "She will still honour her booking" : "He will still honour his booking") + (count == 1 ? "" : "s") +
               " with you.";
  }

  NewsItem item;
  item.Header = "News";
  if (logo != "-" && !picture.empty()) {
    item.TextLine[4] = headline;
    item.TextLine[5] = body;
    item.TextLine[6] = bookings;
    item.ScreenLayout = "OtherFedSigns";
    item.Spare1 = logo;
    item.Spare2 = picture;
  } else {
    item.TextLine[0] = headline;
    item.TextLine[2] = body;
    item.TextLine[3] = bookings;
  }
  AddToNewsList(g, item);
}

}  // namespace

void OtherFedsSign(Game& g, Rng& rng, const GameFolder* folder) {
  Sign sign{g, rng, folder};
  sign.Run();
}

}  // namespace tb
