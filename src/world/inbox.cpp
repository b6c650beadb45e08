/*
 * Carries out the player's answers to inbox messages and the deletions the inbox needs.
 * Game::newslist is a flat List in which each message takes inbox::kStride entries, read through
 * Field by a message's first index and an inbox:: offset. Each answer reads what it needs from its
 * message, changes the roster, negotiations, promotions, titles or balance, and calls
 * deletemessage last, because that erase moves every later message up by one stride. After any
 * answer, offsets held from before it no longer point at the same messages.
 */
#include "world/inbox.h"

#include <algorithm>
#include <optional>

#include "data/game.h"
#include "data/maindata.h"
#include "data/news.h"
#include "data/ports.h"
#include "data/promotion.h"
#include "data/roster_file.h"
#include "data/winloss.h"
#include "people/contracts.h"
#include "people/pending_offers.h"
#include "people/turns.h"
#include "people/wages.h"
#include "world/championship.h"

namespace tb {

namespace {

namespace c = championships;

// The player's promotion name, kept in maindata.
const std::string& Own(const Game& g) { return At(g.maindata, md::OwnPromotion); }
// Reads the entry `field` places into the message that starts at `index`, so `index` must be a
// message start and `field` an inbox:: offset.
const std::string& Field(const Game& g, std::size_t index, std::size_t field) { return At(g.newslist, index + field); }

// The base-country tag follows the worker to a promotion of a known region.
void MoveBaseTag(Roster& r, std::size_t i, std::string_view region) {
  // Nothing changes when the region maps to no tag or the code line already carries it. Otherwise
  // every known base tag in the line is replaced by the region's tag.
  const std::string_view tag = BaseTagOfCountry(region);
  std::string code = At(r.codeline, i);
  if (tag.empty() || Contains(code, tag)) return;
  for (const char* t : kBaseTags) code = ReplaceAll(code, t, tag);
  Set(r.codeline, i, code);
}

// The worker's titles of a promotion are vacated, each with its line in the history.
void VacateTitlesOf(Game& g, const std::string& worker, const std::string& promotion) {
  // Titles are gathered before any is vacated, so changes that VacateTitleWithHistory makes to the
  // table cannot disturb the scan.
  std::vector<std::string> held;
  const List& t = g.Championships;
  // Only whole records are visited; a partial record at the end is skipped.
  for (std::size_t b = 0; b + c::kStride <= t.size(); b += c::kStride)
    if (t[b + c::Promotion] == promotion && HoldsTitle(t, b, worker)) held.push_back(t[b + c::Name]);
  for (const std::string& title : held) VacateTitleWithHistory(g, title, promotion);
}

void RemoveTurnsOf(List& turnsList, const std::string& worker) {
  // Walks records from last to first, so an erase never shifts a record still to be checked. The
  // start is rounded down to whole records: with a stride of 4 and 10 entries, b starts at 8 and
  // checks 4, then 0.
  for (std::size_t b = turnsList.size() / turns::kStride * turns::kStride; b >= turns::kStride;) {
    b -= turns::kStride;
    if (turnsList[b + turns::Worker] == worker)
      turnsList.erase(turnsList.begin() + static_cast<long>(b), turnsList.begin() + static_cast<long>(b + turns::kStride));
  }
}

// Returns the offset of the first negotiation record naming the worker.
std::optional<std::size_t> FindSigning(const List& n, const std::string& worker) {
  for (std::size_t b = 0; b + negotiation::kStride <= n.size(); b += negotiation::kStride)
    if (n[b + negotiation::WorkerName] == worker) return b;
  return std::nullopt;
}

}  // namespace

bool IsMessage(const List& newslist, std::size_t index) {
  // With a stride of 12 and 24 entries, index 12 is a message, but 18 (not on a boundary) and 24
  // (no room) are not.
  return index % inbox::kStride == 0 && index + inbox::kStride <= newslist.size();
}

bool WaitsForAnswer(const List& newslist, std::size_t index) {
  if (!IsMessage(newslist, index)) return false;
  const std::string& type = newslist[index + inbox::MsgType];
  return (type == "OFFER" || type == "RELEASE" || type == "TRAINEE" || type == "SIGNEE") &&
         newslist[index + inbox::ExpireDays] != "0";
}

void deletemessage(List& newslist, std::size_t index) {
  if (!IsMessage(newslist, index)) return;
  const auto at = newslist.begin() + static_cast<long>(index);
  newslist.erase(at, at + inbox::kStride);
}

void deleteallread(List& newslist) {
  // Builds a new list instead of erasing in place, so kept messages stay in order. A trailing
  // partial record is dropped.
  List kept;
  kept.reserve(newslist.size());
  for (std::size_t m = 0; m + inbox::kStride <= newslist.size(); m += inbox::kStride) {
    if (newslist[m + inbox::FromText].empty()) continue;
    // A read message with days left stays, and so does any unread one; a read message at zero or
    // fewer days goes.
    if (newslist[m + inbox::ReadUnread] != "Unread" && Val(newslist[m + inbox::ExpireDays]) <= 0) continue;
    kept.insert(kept.end(), newslist.begin() + static_cast<long>(m), newslist.begin() + static_cast<long>(m + inbox::kStride));
  }
  newslist = std::move(kept);
}

void completesigning(Game& g, Prompter& prompter, std::size_t index) {
  // Copied, not referenced, because the message's entries are erased at the end.
  const std::string w = Field(g, index, inbox::EmailInfo1);
  const std::optional<std::size_t> rec = FindSigning(g.negotiations, w);
  const std::optional<std::size_t> i = g.roster.Find(w);
  // With no offer record or no roster entry, no money moves and no roster field changes.
  if (!rec || !i) {
    // Nothing to sign: no money moves, and a stale offer goes with the message.
    RemoveNegotiations(g.negotiations, w);
    prompter.Message("The signing of " + w + " could not be completed.", BoxIcon::None);
    deletemessage(g.newslist, index);
    return;
  }
  Roster& r = g.roster;
  const List& n = g.negotiations;
  const std::string own = Own(g);
  // The old row is removed before the new one is appended, so the worker keeps a single row.
  RemoveWinLossRow(g, w);  // never two rows for one worker
  AppendWinLossRow(g, w, At(r.gender, *i), "70");
  Set(r.wages, *i, n[*rec + negotiation::Wages]);
  Set(r.roles, *i, n[*rec + negotiation::Role]);
  Set(r.expires, *i, n[*rec + negotiation::Expires]);
  Set(r.morale, *i, "80");
  Set(r.faceheel, *i, n[*rec + negotiation::DispositionOrIndy]);
  for (List* l : {&r.tagteam, &r.manager, &r.stable}) Set(*l, *i, "no");
  Set(r.brand, *i, "All");
  // The buy-out is read now and paid only after the momentum changes.
  const long long buyOut = IntVal(n[*rec + negotiation::BuyOutOrMoraleBonus]);

  const double pop = Val(At(r.pop, *i));
  const std::string old = At(r.promotion, *i);
  // An old employer is charged only when it differs from the player's promotion and has a
  // promotion record.
  if (old != own)
    if (const auto ob = FindPromotion(g.promotions, old)) {
      // Each side's band comes from the worker's pop measured against that promotion's own
      // MinDraw, so one worker can fall in different bands for the seller and the buyer.
      ChangeMomentum(g, *ob, -kBandMomentum[DrawBand(pop, Val(g.promotions[*ob + prom::MinDraw]))],
                     w + " signed by " + own);
      // He leaves his old employer's titles and posts, as a worker sold by the player does.
      VacateTitlesOf(g, w, old);
      ClearPosts(g.promotions, *ob, w);
    }
  Set(r.promotion, *i, own);
  if (const auto pb = PlayerRecord(g)) {
    const int band = DrawBand(pop, Val(g.promotions[*pb + prom::MinDraw]));
    const std::string cause = "Signed " + w;
    ChangeMomentum(g, *pb, kBandMomentum[band], cause);
    // Bands 0 and 1 also raise the promoter rating, by 5 and by 3; other bands leave it alone.
    if (band == 0) ChangePromoterRating(g, 5, cause);
    if (band == 1) ChangePromoterRating(g, 3, cause);
    MoveBaseTag(r, *i, g.promotions[*pb + prom::Region]);
  }
  g.balance -= buyOut;
  // This is the last use of rec and n; removing the negotiation invalidates their offsets.
  RemoveNegotiations(g.negotiations, w);
  prompter.Message(w + " is now signed to " + own + ".", BoxIcon::None);
  deletemessage(g.newslist, index);
}

void withdrawsigning(Game& g, Prompter& prompter, std::size_t index) {
  prompter.Message("Your offer has now been withdrawn.", BoxIcon::None);
  // The worker's name is read before deletemessage removes the message.
  RemoveNegotiations(g.negotiations, Field(g, index, inbox::EmailInfo1));
  deletemessage(g.newslist, index);
}

void showtrainee(Game& g, std::size_t index) { deletemessage(g.newslist, index); }
void droptrainee(Game& g, std::size_t index) { deletemessage(g.newslist, index); }

void grantrelease(Game& g, Prompter& prompter, std::size_t index) {
  // The release cleans up offers and signings in place, so the index stays valid.
  GrantRelease(g, prompter, Field(g, index, inbox::EmailInfo1));
  deletemessage(g.newslist, index);
}

void refuserelease(Game& g, std::size_t index) {
  // Morale drops by 2 with a floor of 5 (30 becomes 28, 6 becomes 5), and only while the worker is
  // still the player's. The message goes either way.
  if (const auto i = g.roster.Find(Field(g, index, inbox::EmailInfo1)); i && At(g.roster.promotion, *i) == Own(g))
    Set(g.roster.morale, *i, Str(std::max(IntVal(At(g.roster.morale, *i)) - 2, 5LL)));
  deletemessage(g.newslist, index);
}

void acceptbuyoutoffer(Game& g, Prompter& prompter, Rng& rng, std::size_t index) {
  // EmailInfo1 holds the buyer, EmailInfo2 the worker and EmailInfo3 the price.
  const std::string buyer = Field(g, index, inbox::EmailInfo1);
  const std::string w = Field(g, index, inbox::EmailInfo2);
  const long long sum = IntVal(Field(g, index, inbox::EmailInfo3));
  const std::optional<std::size_t> i = g.roster.Find(w);
  // A worker no longer on the roster ends the offer with no money paid.
  if (!i) {
    deletemessage(g.newslist, index);
    return;
  }
  Roster& r = g.roster;
  const std::optional<std::size_t> pb = PlayerRecord(g), bb = FindPromotion(g.promotions, buyer);
  // A missing promotion record counts as level 0.
  const long long ownLevel = pb ? IntVal(g.promotions[*pb + prom::Level]) : 0;
  const long long buyLevel = bb ? IntVal(g.promotions[*bb + prom::Level]) : 0;
  const long long morale = IntVal(At(r.morale, *i));
  // The worker refuses a lower-level buyer when morale is above 75, and a buyer at most one level
  // higher when morale is above 85. For example, own level 3, buyer 4 and morale 90 is refused,
  // while buyer 5 with morale 99 is accepted.
  if ((buyLevel < ownLevel && morale > 75) || (buyLevel - ownLevel <= 1 && morale > 85)) {
    prompter.Message(w + " has rejected the move and remains on your roster.", BoxIcon::None);
    deletemessage(g.newslist, index);
    return;
  }
  prompter.Message(w + " has accepted the contract offer and has signed with " + buyer + ".", BoxIcon::None);
  // Win-loss row, open buy-outs, planned turns and pending offers are all cleared before the
  // worker changes promotion.
  RemoveWinLossRow(g, w);
  CloseBuyOutOffers(g, w);
  // No later step may act on a rival's worker: his planned turn and pending offers go.
  RemoveTurnsOf(g.turns, w);
  DropOffersOf(g, w);

  Set(r.promotion, *i, buyer);
  // The wage rises to the expected wage for his pop but never falls.
  const std::string& expected = ExpectedWage(At(r.pop, *i));
  if (Val(expected) > Val(At(r.wages, *i))) Set(r.wages, *i, expected);
  // The contract ends in the current month of the year moved on by rng.Draw(3).
  Set(r.expires, *i, g.date.month + " " + Str(IntVal(g.date.year) + rng.Draw(3)));
  for (List* l : {&r.tagteam, &r.stable, &r.manager}) Set(*l, *i, "no");
  Set(r.morale, *i, "75");
  Set(r.brand, *i, "All");
  if (bb) MoveBaseTag(r, *i, g.promotions[*bb + prom::Region]);
  Set(r.multiproms, *i, "None");
  const double pop = Val(At(r.pop, *i));
  const std::string card = CardPosition(pop, bb ? Val(g.promotions[*bb + prom::MinDraw]) : 0);
  // Upper card gives role 3 and buyer momentum 15, Mid gives 2 and 8, and anything else gives 1
  // and 2. A buyer with no record is measured against a MinDraw of 0.
  Set(r.roles, *i, card == "Upper" ? "3" : card == "Mid" ? "2" : "1");
  if (bb) ChangeMomentum(g, *bb, card == "Upper" ? 15 : card == "Mid" ? 8 : 2, "Signed " + w);
  // Retired workers and non-workers get role 0. This happens after the buyer's momentum is set, so
  // it does not change that momentum.
  if (At(r.retire, *i) == "R" || At(r.ringstyle, *i) == "Non-Worker") Set(r.roles, *i, "0");

  g.balance += sum;
  const std::string own = Own(g);
  if (pb) ClearPosts(g.promotions, *pb, w);
  // The worker's promotion is already the buyer's, but VacateTitlesOf matches on the promotion
  // passed in, so the player's titles are still found.
  VacateTitlesOf(g, w, own);
  LeaveFeuds(g.maindata, w);
  if (pb)
    ChangeMomentum(g, *pb, -kBandMomentum[DrawBand(pop, Val(g.promotions[*pb + prom::MinDraw]))], w + " sold to " + buyer);
  deletemessage(g.newslist, index);
}

void declinebuyoutoffer(Game& g, Prompter& prompter, std::size_t index) {
  prompter.Message("The offer has been declined.", BoxIcon::None);
  deletemessage(g.newslist, index);
}

void MarkRead(Game& g, std::size_t index) {
  // An index that does not start a whole message changes nothing, and no unsaved change is
  // counted.
  if (!IsMessage(g.newslist, index)) return;
  CountUnsavedChange(g);
  Set(g.newslist, index + inbox::ReadUnread, "Read");
}

}  // namespace tb
