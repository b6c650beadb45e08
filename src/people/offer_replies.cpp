#include "people/offer_replies.h"

#include <string>

#include "data/game.h"
#include "data/maindata.h"
#include "data/news.h"
#include "data/ports.h"
#include "people/pending_offers.h"

namespace tb {

namespace {

namespace ng = negotiation;

bool ReplyArrives(long long daysWaiting, Rng& rng) {
  switch (daysWaiting) {
    case 1: return rng.Draw(5) == 1;
    case 2: return rng.Draw(3) == 1;
    case 3: return rng.Draw(2) == 1;
    default: return daysWaiting >= 4;  // a longer wait (a damaged save) is answered too, never stuck
  }
}

void ReSigningReply(Game& g, const List& rec) {
  FileInboxRecord(g, {.FromText = "Front Office", .DateSent = g.fulldate,
                      .SubjectText = "Your Contract Offer For " + rec[ng::WorkerName], .MsgPart1 = rec[ng::ReplyText]});
  if (rec[ng::Outcome] != "4") return;
  Roster& r = g.roster;
  auto i = r.Find(rec[ng::WorkerName]);
  // The new terms apply only to a worker who is still ours (he may have been released or
  // bought out while he was thinking it over).
  if (!i || At(r.promotion, *i) != At(g.maindata, md::OwnPromotion)) return;
  Set(r.wages, *i, rec[ng::Wages]);
  Set(r.roles, *i, rec[ng::Role]);
  Set(r.expires, *i, rec[ng::Expires]);
  Set(r.indybookings, *i, rec[ng::DispositionOrIndy]);
  Set(r.morale, *i, Str(Clamp(IntVal(At(r.morale, *i)) + IntVal(rec[ng::BuyOutOrMoraleBonus]), 0LL, 100LL)));
}

void SigningReply(Game& g, const List& rec) {
  const std::string& worker = rec[ng::WorkerName];
  if (rec[ng::Outcome] == "4") {
    const std::string& from = rec[ng::FromPromotion];
    FileInboxRecord(g, {.FromText = "Front Office", .DateSent = g.fulldate, .SubjectText = worker + " Accepts Offer",
                        .MsgPart1 = rec[ng::ReplyText],
                        .MsgPart2 = from == "Free Agent" ? std::string()
                                    : "You must pay " + from + " $" + TwoDigitThousands(Val(rec[ng::BuyOutOrMoraleBonus])) +
                                          " to complete the deal.",
                        .MsgPart3 = "Go ahead and complete the deal?", .MsgType = "SIGNEE", .ExpireDays = "7",
                        .EmailInfo1 = worker});
  } else {
    FileInboxRecord(g, {.FromText = "Front Office", .DateSent = g.fulldate, .SubjectText = worker + " Rejects Offer",
                        .MsgPart1 = rec[ng::ReplyText]});
  }
}

}  // namespace

void contractofferreplies(Game& g, Rng& rng) {
  const std::string own = At(g.maindata, md::OwnPromotion);
  List kept;
  kept.reserve(g.negotiations.size());
  const List& table = g.negotiations;
  std::size_t b = 0;
  for (; b + ng::kStride <= table.size(); b += ng::kStride) {
    List rec(table.begin() + b, table.begin() + b + ng::kStride);
    bool keep = true;
    // A record without a worker (a damaged save) is left alone: answering it would file a
    // message about nobody and drop the record.
    if (!rec[ng::WorkerName].empty() && rec[ng::Outcome] != "5") {
      const long long days = IntVal(rec[ng::DaysWaiting]) + 1;
      rec[ng::DaysWaiting] = Str(days);
      if (ReplyArrives(days, rng)) {
        if (rec[ng::FromPromotion] == own) ReSigningReply(g, rec);
        else SigningReply(g, rec);
        if (rec[ng::Outcome] == "4") rec[ng::Outcome] = "5";
        keep = rec[ng::Outcome] == "5" && !Like(rec[ng::ReplyText], "* has accepted your offer of a new contract.");
      }
    }
    if (keep) kept.insert(kept.end(), rec.begin(), rec.end());
  }
  kept.insert(kept.end(), table.begin() + b, table.end());  // a partial tail stays as it was
  g.negotiations = std::move(kept);
}

}  // namespace tb
