/*
 * Builds the home screen's ticker text from the game tables and scrolls it through a window of
 * characters. CreateTicker joins a greeting, the player's champions, momentum, the last Big Show,
 * the attendance record, the hottest feud and the weekly schedule into one line. TickerScroller
 * holds that line and moves through three states on each Tick: the text grows in from the left
 * until the caller's width test passes, then a fixed-length window slides along it, then the
 * window's tail and the text's head are joined to wrap round.
 */
#include "home/ticker.h"

#include <array>

#include "data/game.h"
#include "data/maindata.h"
#include "data/promotion.h"
#include "data/text.h"
#include "world/championship.h"

namespace tb {

namespace {

// Everything before the first blank at position 2 or later; the whole name without one.
std::string FirstName(const std::string& name) {
  const auto blank = name.find(' ', 1);
  return blank == std::string::npos ? name : name.substr(0, blank);
}

// Champions of the player's promotion, grouped by card level in the order U, M, LM, L and in table
// order within a level; titles of any other level never appear.
std::string Titles(const Game& g) {
  namespace ch = championships;
  std::string out;
  const std::string& own = Md(g, md::OwnPromotion);
  const std::size_t count = TitleCount(g.Championships);
  for (const char* level : {"U", "M", "LM", "L"}) {
    for (std::size_t t = 0; t < count; ++t) {
      const std::size_t b = t * ch::kStride;
      if (g.Championships[b + ch::Promotion] != own || g.Championships[b + ch::CardLevel] != level) continue;
      out += g.Championships[b + ch::ChampionTitle] + ": " + g.Championships[b + ch::Holder] + "    ";
    }
  }
  return out;
}

// Shows are listed by weekday first and slot number second, so two shows on one day keep slot
// order; a brand suffix is added only when the promotion's roster is split.
std::string Schedule(const Game& g, std::size_t b) {
  std::string out = "      Weekly Schedule:";
  bool any = false;
  const bool split = At(g.promotions, b + prom::RosterSplit) == "Yes";
  for (const char* weekday : kWeekdays) {
    for (std::size_t k = 1; k <= prom::kWeeklySlots; ++k) {
      if (At(g.promotions, b + prom::SlotDay(k)) != weekday) continue;
      any = true;
      out += std::string("     ") + weekday + " - " + At(g.promotions, b + prom::SlotName(k));
      if (!split) continue;
      const std::string& brand = At(g.promotions, b + prom::SlotBrand(k));
      if (brand == "Brand 1") out += " (" + At(g.promotions, b + prom::Brand1Name) + " Brand)";
      else if (brand == "Brand 2") out += " (" + At(g.promotions, b + prom::Brand2Name) + " Brand)";
      else if (brand == "All") out += " (Both Brands)";
    }
  }
  if (!any) out += " No Weekly Shows";
  return out;
}

// A stored number shown with thousands separators; a text that is not a number as it stands.
std::string NumberOrAsStored(const std::string& text) {
  const std::string t = Trim(text);
  bool numeric = !t.empty();
  for (std::size_t i = 0; i < t.size() && numeric; ++i)
    numeric = (t[i] >= '0' && t[i] <= '9') || t[i] == '.' || (i == 0 && (t[i] == '-' || t[i] == '+'));
  return numeric ? Thousands(Val(t)) : text;
}

}  // namespace

std::string CreateTicker(const Game& g, int hour) {
  // Hour 11 gives morning, 12 to 16 give afternoon, and 17 or later gives evening.
  std::string text = hour < 12 ? "Good morning, " : hour < 17 ? "Good afternoon, " : "Good evening, ";
  text += FirstName(Md(g, md::PromoterName)) + ". Here is your " + Md(g, md::OwnPromotion) + " overview...      ";
  text += Titles(g);

  std::string schedule;
  // Without a record for the player's promotion, both the momentum and the schedule are left out.
  if (auto b = PlayerRecord(g)) {
    text += "     Promotion Momentum: " + At(g.promotions, *b + prom::Momentum) + "%      ";
    schedule = Schedule(g, *b);
  }

  if (const std::string& big = Md(g, md::LastBigShowName); !big.empty()) {
    text += "       Last Big Show: " + big;
    const std::string& buys = Md(g, md::LastBigShowPpvBuys);
    text += buys.empty() ? "       " : " (" + NumberOrAsStored(buys) + " buys on Pay-Per-View)      ";
  }

  if (const std::string& record = Md(g, md::RecordHighAttendance); !record.empty() && record != "0") {
    text += "       Highest Attendance: " + Thousands(Val(record)) + " - " +
            Md(g, md::RecordHighAttendanceDetails) + "    ";
  }

  // heat starts at "0", so a feud needs heat of at least 0 to be picked; a later feud replaces the
  // leader unless the leader's heat is strictly higher.
  std::string heat = "0", names;
  bool anyFeud = false;
  for (std::size_t k = 1; k <= md::kFeudSlots; ++k) {
    const std::string& type = Md(g, md::FeudType(k));
    if (type.empty()) continue;
    anyFeud = true;
    if (Val(heat) > Val(Md(g, md::FeudHeat(k)))) continue;  // a tie goes to the later slot
    heat = Md(g, md::FeudHeat(k));
    names = type == "Singles" ? Md(g, md::FeudWrestler1(k)) + " vs " + Md(g, md::FeudWrestler2(k))
                              : Md(g, md::FeudTeam1Name(k)) + " vs " + Md(g, md::FeudTeam2Name(k));
  }
  text += "       Hottest Feud: ";
  text += anyFeud ? names + " (" + heat + "%) " : std::string("No Feuds Currently Underway  ");

  text += "         " + schedule + "         ";
  return text;
}

void TickerScroller::Restart(std::string text) {
  text_ = std::move(text);
  window_.clear();
  restart_ = true;
}

// Example with a 10-character text and a window that counts as wide enough at 4 characters: Start
// shows 1, 2, 3 and then 4 characters. Single then shows positions 2-5 up to 7-10. Mixed shows
// 8-10 plus 1, then 9-10 plus 1-2, then 10 plus 1-3, then 1-4, and returns to Single with start 1
// and length 4.
const std::string& TickerScroller::Tick(const std::function<bool(std::string_view)>& wideEnough) {
  if (restart_) {
    restart_ = false;
    start_ = wrapStart_ = length_ = wrapLength_ = 0;
    mode_ = Mode::Start;
  }
  // Counters never pass the text's length, so they cannot overflow however long the ticker runs.
  const int total = static_cast<int>(text_.size());
  switch (mode_) {
    case Mode::Idle:
      break;
    case Mode::Start:
      start_ = 1;
      // length_ stops at the text's size, so a text that never fills the strip stays in Start and
      // shows all of itself.
      if (length_ < total) ++length_;
      Show(text_.substr(0, static_cast<std::size_t>(length_)));
      if (total > 0 && wideEnough(window_)) mode_ = Mode::Single;
      break;
    case Mode::Single:
      if (start_ + length_ - 1 >= total) {
        // The window already holds the whole text: wrap straight away.
        mode_ = Mode::Mixed;
        wrapStart_ = wrapLength_ = 0;
        MixedStep();
        break;
      }
      ++start_;
      Show(text_.substr(static_cast<std::size_t>(start_ - 1), static_cast<std::size_t>(length_)));
      if (start_ + length_ >= total + 1) {
        mode_ = Mode::Mixed;
        wrapStart_ = wrapLength_ = 0;
      }
      break;
    case Mode::Mixed:
      MixedStep();
      break;
  }
  return window_;
}

// Each step moves one character from the window's tail part to its wrapped head part. When the
// tail is used up, the wrapped part becomes an ordinary Single window starting at the first
// character, with the same length as before.
void TickerScroller::MixedStep() {
  wrapStart_ = 1;
  ++start_;
  --length_;
  ++wrapLength_;
  const auto from = static_cast<std::size_t>(start_ - 1);
  std::string w = from < text_.size() ? text_.substr(from, static_cast<std::size_t>(length_ > 0 ? length_ : 0)) : "";
  Show(w + text_.substr(0, static_cast<std::size_t>(wrapLength_)));
  if (length_ <= 0) {
    mode_ = Mode::Single;
    start_ = wrapStart_;
    length_ = wrapLength_;
  }
}

}  // namespace tb
