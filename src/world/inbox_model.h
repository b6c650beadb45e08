#pragma once
// The inbox screen: the messages newest first, the open message with its answers, deleting.
#include <algorithm>
#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "data/ports.h"

namespace tb {

struct Game;

struct InboxRow {
  std::string from, subject, received, status;
  std::size_t index = 0;  // the message's first entry in newslist
  bool bold = false;      // unread
};

enum class InboxState {
  Empty,      // no message to list
  Reading,    // a closed message is open: delete it, delete all read, go home
  Answering,  // a message waits for its answer: only the two answers lead on
};

// What an answer button does (world/inbox.h), set with its caption when a message opens.
enum class InboxAnswer {
  CompleteSigning,
  WithdrawSigning,
  ShowTrainee,
  DropTrainee,
  GrantRelease,
  RefuseRelease,
  AcceptBuyout,
  DeclineBuyout,
};

// What the screen does after an answer.
enum class InboxExit { Stay, Trainee };

class InboxModel {
 public:
  static constexpr const char* kEmptyText = "There are no messages in your inbox.";
  static constexpr const char* kSideText =
      "This is where you can see messages you've been sent, for example, notifying you of an injury or advising "
      "you of your latest training prospect.";

  // The home screen's inbox button: the owner whose picture shows beside his messages. With no
  // worker of the player's promotion under the owner's name the earlier choice stands.
  void SetFedOwner(const Game& g, const GameFolder& folder);
  // Rebuilds the rows newest first and opens the newest message (marking it read).
  void showinbox(Game& g, const GameFolder& folder);
  // A click on a grid cell: row 1 is the first message (0 the header), column 0..3 the visible
  // cells. An empty cell or the header opens nothing. False when nothing opened.
  bool OpenCell(Game& g, const GameFolder& folder, int row, int column);
  // "Delete Message": only while a closed message is open.
  void DeleteMessage(Game& g, const GameFolder& folder);
  // "Delete All Read": asks first; refused with a message on an empty inbox.
  void DeleteAllRead(Game& g, Prompter& prompter, const GameFolder& folder);
  // The green (2) or red (3) answer of the open message; nothing outside the answering state.
  InboxExit Answer(Game& g, Prompter& prompter, Rng& rng, const GameFolder& folder, int button);

  const std::vector<InboxRow>& Rows() const { return rows_; }
  InboxState State() const { return state_; }
  int CurrentRow() const { return current_; }  // 1-based grid row, 0 when none
  // The grid is as high as its rows, header included, but no more than 11.
  int VisibleRows() const { return static_cast<int>(std::min<std::size_t>(rows_.size() + 1, 11)); }
  const std::string& From() const { return from_; }
  const std::string& Date() const { return date_; }
  const std::string& Subject() const { return subject_; }
  const std::string& Body() const { return body_; }
  const std::string& Answer2() const { return answer2_; }
  const std::string& Answer3() const { return answer3_; }
  // The owner's picture file beside his own messages, "" otherwise.
  const std::string& Picture() const { return picture_; }
  const std::string& FedOwner() const { return fedOwner_; }
  bool HomeEnabled() const { return state_ != InboxState::Answering; }

 private:
  void Open(Game& g, const GameFolder& folder, int row);
  void ResetPanel();

  std::vector<InboxRow> rows_;
  InboxState state_ = InboxState::Empty;
  int current_ = 0;
  std::string from_, date_, subject_, body_, answer2_, answer3_, picture_, fedOwner_;
  std::array<InboxAnswer, 2> kinds_{};  // what buttons 2 and 3 do while answering
};

}  // namespace tb
