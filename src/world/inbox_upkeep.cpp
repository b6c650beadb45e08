/*
 * Keeps the inbox current as days pass and files scheduled messages. expireinboxoffers counts down
 * each open message's days and closes release requests whose worker has left. releaserequests
 * files a request from each unhappy worker on Thursdays. anniversarymessages and christmasmessage
 * send front-office greetings on their dates. A closed message has ExpireDays "0", which
 * WaitsForAnswer treats as needing no answer.
 */
#include "world/inbox_upkeep.h"

#include <string>
#include <vector>

#include "data/game.h"
#include "data/maindata.h"
#include "data/news.h"
#include "people/pending_offers.h"

namespace tb {

namespace {

// Also serves as a marker, so an offer is closed only once.
constexpr const char* kWithdrawn = "(Offer has since been withdrawn due to lack of response.)";

// A message is open when its days are neither "0" nor empty.
bool Open(const std::string& expireDays) { return expireDays != "0" && expireDays != ""; }

// The release request of this worker that can still be answered, if any.
bool OpenReleaseRequest(const Game& g, const std::string& worker) {
  const List& in = g.newslist;
  for (std::size_t m = 0; m + inbox::kStride <= in.size(); m += inbox::kStride)
    if (in[m + inbox::MsgType] == "RELEASE" && in[m + inbox::EmailInfo1] == worker && Open(in[m + inbox::ExpireDays]))
      return true;
  return false;
}

}  // namespace

void expireinboxoffers(Game& g) {
  List& in = g.newslist;
  const std::string& own = At(g.maindata, md::OwnPromotion);
  for (std::size_t m = 0; m + inbox::kStride <= in.size(); m += inbox::kStride) {
    std::string& days = in[m + inbox::ExpireDays];
    const std::string& type = in[m + inbox::MsgType];
    // A worker who has left cannot be released any more: the request is closed and answers nothing.
    if (type == "RELEASE" && Open(days)) {
      const std::string worker = in[m + inbox::EmailInfo1];
      auto i = g.roster.Find(worker);
      if (!i || At(g.roster.promotion, *i) != own) {
        days = "0";
        in[m + inbox::MsgType] = "INFO";
        in[m + inbox::MsgPart2] = "(Request withdrawn: " + worker + " is no longer with us.)";
        continue;
      }
    }
    // "3" becomes "2". "1" becomes "0" and is closed later in this same pass; empty days are left
    // as they are and skipped.
    if (Open(days)) days = Str(IntVal(days) - 1);
    if (days != "0") continue;
    // Closed messages stay at "0" and are seen again on every pass, so the marker check stops the
    // text from being replaced twice. A closed signing also drops its negotiation.
    if ((type == "OFFER" || type == "SIGNEE") && in[m + inbox::MsgPart2] != kWithdrawn) {
      in[m + inbox::MsgPart2] = kWithdrawn;
      if (type == "SIGNEE") {
        in[m + inbox::MsgPart3] = "";
        RemoveNegotiations(g.negotiations, in[m + inbox::EmailInfo1]);
      }
    } else if (type == "TRAINEE" && !Like(in[m + inbox::SubjectText], "* (Expired)")) {
      in[m + inbox::SubjectText] += " (Expired)";
    }
  }
}

void releaserequests(Game& g) {
  if (g.date.day != "Thursday") return;
  const Roster& r = g.roster;
  const std::string& own = At(g.maindata, md::OwnPromotion);
  // Collected first, so the open-request check sees only the inbox as the day found it.
  std::vector<std::size_t> asking;
  // A worker asks when morale is below 30 (29 does, 30 does not), he works for the player's
  // promotion, his code line has no <OWNER> tag and he has no open request.
  for (std::size_t i = 0; i < r.size(); ++i)
    if (Val(At(r.morale, i)) < 30 && At(r.promotion, i) == own && !Like(At(r.codeline, i), "*<OWNER>*") &&
        !OpenReleaseRequest(g, At(r.names, i)))
      asking.push_back(i);
  for (std::size_t i : asking) {
    const std::string& name = At(r.names, i);
    FileInboxRecord(g, {.FromText = "Road Agent",
                        .DateSent = g.fulldate,
                        .SubjectText = "Release Request",
                        .MsgPart1 = name + (At(r.gender, i) == "Male" ? " is unhappy and has requested his release."
                                                                      : " is unhappy and has requested her release."),
                        .MsgPart2 = "Release " + name + "?",
                        .MsgType = "RELEASE",
                        .ExpireDays = "6",
                        .EmailInfo1 = name});
  }
}

void anniversarymessages(Game& g) {
  const List& md = g.maindata;
  // Fires on the day and month the promotion started; n is the number of whole years since then.
  if (g.date.number + " " + g.date.month != At(md, md::IndieStartDay)) return;
  const long long n = IntVal(g.date.year) - IntVal(At(md, md::IndieStartYear));
  const std::string& own = At(md, md::OwnPromotion);
  FrontOfficeMessage(g, "Happy Anniversary!",
              n == 1 ? "We would like to take this opportunity to congratulate you on reaching one full year of " + own + "!"
                     : "We would like to take this opportunity to congratulate you on reaching " + Str(n) + " years of " +
                           own + "!");
  // Only the first anniversary looks back. Each look-back message needs all of its fields set to
  // something other than "-".
  if (n != 1) return;
  if (At(md, md::FirstSigningWorker) != "-" && At(md, md::FirstOfferWorker) != "-")
    FrontOfficeMessage(g, "Looking Back",
                "Your first ever contract offer was to " + At(md, md::FirstOfferWorker) + ", on " +
                    At(md, md::FirstOfferDate) + ".",
                "Your first person to sign a " + own + " contract was " + At(md, md::FirstSigningWorker) + ", on " +
                    At(md, md::FirstSigningDate) + ".");
  if (At(md, md::FirstShowDate) != "-" && At(md, md::FirstShowResult) != "-" && At(md, md::FirstShowAttendance) != "-" &&
      At(md, md::FirstShowVenue) != "-")
    FrontOfficeMessage(g, "Your First Show",
                "Your first ever show took place on " + At(md, md::FirstShowDate) + ", drawing " +
                    At(md, md::FirstShowAttendance) + " fans to " + At(md, md::FirstShowVenue) + ".",
                "In the first ever " + own + " match, " + At(md, md::FirstShowResult) + ".",
                "Check the History screen to see the full results.");
}

void christmasmessage(Game& g) {
  // Sent only on 25 December; the greeting names the next year.
  if (g.date.number != "25" || g.date.month != "December") return;
  FrontOfficeMessage(g, "Merry Christmas",
              "We would like to wish you a Merry Christmas and a Happy New Year. We hope " +
                  Str(IntVal(g.date.year) + 1) + " will bring great success for " +
                  At(g.maindata, md::OwnPromotion) + "!");
}

}  // namespace tb
