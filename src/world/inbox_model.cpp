/*
 * Drives the inbox screen over Game::newslist. showinbox turns each message with a sender into a
 * row, with the list's last message first, and opens row 1. Open fills the reading panel and, for
 * a message still waiting for an answer, takes its two captions and actions from kAnswers. Answer
 * dispatches to the world/inbox functions. Each row holds a newslist offset, so every change to
 * newslist is followed by showinbox to rebuild the rows. state_ decides which of delete, delete
 * all and answer are allowed.
 */
#include "world/inbox_model.h"

#include "data/game.h"
#include "data/maindata.h"
#include "data/news.h"
#include "data/promotion.h"
#include "people/profile_pic.h"
#include "world/inbox.h"

namespace tb {

namespace {

using A = InboxAnswer;
// For one message type: the captions of buttons 2 and 3 and the actions they run.
struct Answers {
  const char* type;
  const char *yes, *no;
  InboxAnswer yesKind, noKind;
};
constexpr Answers kAnswers[] = {
    {"SIGNEE", "Complete", "Withdraw", A::CompleteSigning, A::WithdrawSigning},
    {"TRAINEE", "Show Me", "Not Interested", A::ShowTrainee, A::DropTrainee},
    {"RELEASE", "Yes", "No", A::GrantRelease, A::RefuseRelease},
    {"OFFER", "Accept", "Decline", A::AcceptBuyout, A::DeclineBuyout},
};

}  // namespace

void InboxModel::SetFedOwner(const Game& g, const GameFolder& folder) {
  // With no player record, or an owner of "NA", fedOwner_ keeps its earlier value.
  const auto pb = PlayerRecord(g);
  if (!pb) return;
  const std::string& owner = g.promotions[*pb + prom::Owner];
  if (owner == "NA") return;
  const std::string& own = At(g.maindata, md::OwnPromotion);
  for (std::size_t i = 0; i < g.roster.size(); ++i)
    if (g.roster.names[i] == owner && At(g.roster.promotion, i) == own) {
      // On a match, the owner is kept only when a profile picture is found; otherwise fedOwner_ is
      // cleared.
      fedOwner_ = FindProfilePic(g, folder, owner).empty() ? "" : owner;
      return;
    }
}

void InboxModel::ResetPanel() {
  from_.clear(), date_.clear(), subject_.clear(), body_.clear();
  answer2_.clear(), answer3_.clear(), picture_.clear();
  current_ = 0;
}

void InboxModel::showinbox(Game& g, const GameFolder& folder) {
  rows_.clear();
  const List& n = g.newslist;
  // Walks from the last whole message back to the first, so the list's last message becomes row 1.
  for (std::size_t m = n.size() / inbox::kStride * inbox::kStride; m >= inbox::kStride;) {
    m -= inbox::kStride;
    // Entries with no sender get no row.
    if (n[m + inbox::FromText].empty()) continue;
    const std::string& status = n[m + inbox::ReadUnread];
    rows_.push_back({n[m + inbox::FromText], n[m + inbox::SubjectText], n[m + inbox::DateSent], status, m,
                     status == "Unread"});
  }
  ResetPanel();
  // Entries without a live message show as an empty inbox: there is no row to open.
  state_ = InboxState::Empty;
  // A non-empty list always ends with row 1 open, which also marks it read.
  if (!rows_.empty()) Open(g, folder, 1);
}

bool InboxModel::OpenCell(Game& g, const GameFolder& folder, int row, int column) {
  // No other message can be opened while one waits for its answer.
  if (state_ == InboxState::Answering || row < 1 || row > static_cast<int>(rows_.size())) return false;
  const InboxRow& r = rows_[static_cast<std::size_t>(row - 1)];
  const std::string* cells[] = {&r.from, &r.subject, &r.received, &r.status};
  // cells[column] is indexed before the range check is complete, so the check must cover 0..3.
  if (column < 0 || column > 3 || cells[column]->empty()) return false;
  Open(g, folder, row);
  return true;
}

void InboxModel::Open(Game& g, const GameFolder& folder, int row) {
  InboxRow& r = rows_[static_cast<std::size_t>(row - 1)];
  // MarkRead only changes the read flag, so the fields read below are unaffected.
  MarkRead(g, r.index);
  const List& n = g.newslist;
  const std::size_t m = r.index;
  current_ = row;
  from_ = n[m + inbox::FromText];
  date_ = n[m + inbox::DateSent];
  subject_ = n[m + inbox::SubjectText];
  body_ = n[m + inbox::MsgPart1];
  // The later parts are joined only when non-empty, each after a blank line.
  for (std::size_t part : {inbox::MsgPart2, inbox::MsgPart3})
    if (!n[m + part].empty()) body_ += "\n\n" + n[m + part];
  answer2_.clear(), answer3_.clear();
  state_ = InboxState::Reading;
  // WaitsForAnswer accepts exactly the four types listed in kAnswers, so a waiting message always
  // gets captions and the Answering state.
  if (WaitsForAnswer(n, m))
    for (const Answers& a : kAnswers)
      if (n[m + inbox::MsgType] == a.type) {
        answer2_ = a.yes, answer3_ = a.no;
        kinds_ = {a.yesKind, a.noKind};
        state_ = InboxState::Answering;
      }
  // The row is updated in place, with no rebuild.
  r.status = "Read";
  r.bold = false;
  // The picture shows only beside messages from the promotion's owner.
  picture_ = !fedOwner_.empty() && fedOwner_ == from_ ? FindProfilePic(g, folder, fedOwner_) : "";
}

void InboxModel::DeleteMessage(Game& g, const GameFolder& folder) {
  if (state_ != InboxState::Reading) return;
  deletemessage(g.newslist, rows_[static_cast<std::size_t>(current_ - 1)].index);
  showinbox(g, folder);
}

void InboxModel::DeleteAllRead(Game& g, Prompter& prompter, const GameFolder& folder) {
  if (state_ == InboxState::Answering) return;
  // An empty newslist is refused before the confirmation question is asked.
  if (g.newslist.empty()) {
    prompter.Message("There are no emails in your Inbox.", BoxIcon::None);
    return;
  }
  if (!prompter.Ask("Are you sure you want to permanently delete all messages except for ones waiting for replies?",
                    BoxIcon::None))
    return;
  CountUnsavedChange(g);
  deleteallread(g.newslist);
  showinbox(g, folder);
}

InboxExit InboxModel::Answer(Game& g, Prompter& prompter, Rng& rng, const GameFolder& folder, int button) {
  if (state_ != InboxState::Answering || (button != 2 && button != 3)) return InboxExit::Stay;
  const std::size_t m = rows_[static_cast<std::size_t>(current_ - 1)].index;
  InboxExit exit = InboxExit::Stay;
  // Button 2 runs the first action and button 3 the second.
  switch (kinds_[button == 2 ? 0 : 1]) {
    case A::CompleteSigning: completesigning(g, prompter, m); break;
    case A::WithdrawSigning: withdrawsigning(g, prompter, m); break;
    // Only "Show Me" leads off the screen, to the trainee view.
    case A::ShowTrainee: showtrainee(g, m), exit = InboxExit::Trainee; break;
    case A::DropTrainee: droptrainee(g, m); break;
    case A::GrantRelease: grantrelease(g, prompter, m); break;
    case A::RefuseRelease: refuserelease(g, m); break;
    case A::AcceptBuyout: acceptbuyoutoffer(g, prompter, rng, m); break;
    case A::DeclineBuyout: declinebuyoutoffer(g, prompter, m); break;
  }
  // Every action deletes the message, which shifts later offsets, so the rows are rebuilt.
  showinbox(g, folder);
  return exit;
}

}  // namespace tb
