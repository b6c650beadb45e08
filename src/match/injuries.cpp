/*
 * Picks a worker's injury from a two-draw table and turns it into the roster marks and the head
 * trainer's message. A first draw chooses a row of kInjuries by its running upper bound. A second
 * draw, whose range that row sets, chooses the days out. The days then give both the wording of
 * the time out and the part of the month the worker returns. createinjury is the one entry that
 * chains these steps, and it writes into the Game's inbox and roster.
 */
#include "match/injuries.h"

#include <array>

#include "data/game.h"
#include "data/news.h"

namespace tb {

namespace {

// One row of the injury table: draws first..last select it; days by second draw.
struct InjuryRow {
  int last;  // the highest first draw of the row (rows run on from the previous one)
  InjuryKind kind;
  std::array<int, 3> days;  // secondDraw 2 or 3: by draw; 10: draws 1-5, 6-9, 10
};

// Rows must stay in ascending order of `last`, because RowOf takes the first row whose bound
// reaches the draw. For example, a draw of 10 passes rows 7 and 8 and lands on "a broken nose" (up
// to 13).
constexpr std::array<InjuryRow, 37> kInjuries{{
    {7, {"a mild concussion", 3}, {7, 14, 21}},
    {8, {"a serious concussion", 3}, {84, 140, 182}},
    {13, {"a broken nose", 2}, {21, 30, 0}},
    {14, {"a broken jaw", 3}, {30, 42, 60}},
    {17, {"a broken upper arm", 3}, {30, 42, 60}},
    {23, {"a broken finger", 3}, {7, 14, 21}},
    {24, {"a broken wrist", 3}, {21, 30, 35}},
    {27, {"a broken forearm", 3}, {14, 30, 42}},
    {28, {"a dislocated wrist", 3}, {60, 84, 126}},
    {31, {"a dislocated elbow", 3}, {60, 84, 168}},
    {37, {"a dislocated shoulder", 3}, {60, 84, 168}},
    {40, {"a torn bicep", 3}, {60, 84, 168}},
    {43, {"a torn tricep", 3}, {60, 84, 168}},
    {46, {"a torn rotator cuff", 10}, {60, 168, 224}},
    {52, {"a separated shoulder", 10}, {60, 126, 182}},
    {53, {"a torn pectoralis", 10}, {126, 140, 168}},
    {54, {"a broken sternum", 3}, {14, 21, 30}},
    {57, {"broken ribs", 3}, {14, 21, 30}},
    {65, {"bruised ribs", 3}, {14, 21, 30}},
    {72, {"a broken collarbone", 3}, {14, 21, 30}},
    {75, {"bruised kidneys", 2}, {14, 21, 0}},
    {76, {"torn abdominal muscles", 3}, {60, 84, 112}},
    {77, {"a torn quad", 3}, {112, 168, 224}},
    {80, {"a pulled quad", 3}, {14, 30, 42}},
    {86, {"a torn hamstring", 3}, {60, 84, 112}},
    {94, {"a pulled hamstring", 3}, {14, 21, 30}},
    {95, {"a dislocated kneecap", 10}, {112, 210, 280}},
    {101, {"a hyperextended knee", 3}, {7, 14, 30}},
    {107, {"a torn MCL", 3}, {112, 140, 168}},
    {113, {"a torn ACL", 10}, {112, 140, 168}},
    {116, {"a torn PCL", 10}, {112, 140, 168}},
    {119, {"a torn calf", 3}, {60, 84, 112}},
    {125, {"a pulled calf", 2}, {14, 21, 0}},
    {133, {"a strained calf", 2}, {7, 14, 0}},
    {139, {"a broken foot", 3}, {30, 42, 60}},
    {145, {"a broken toe", 3}, {14, 21, 30}},
    {151, {"a broken ankle", 3}, {30, 60, 84}},
}};

const InjuryRow& RowOf(int n) {
  for (const InjuryRow& r : kInjuries)
    if (n <= r.last) return r;
  // A draw above 151 falls to the last row. Any draw of 7 or less, zero and negatives included,
  // takes the first row.
  return kInjuries.back();
}

}  // namespace

InjuryKind InjuryOfDraw(int n) { return RowOf(n).kind; }

int InjuryDays(int n, int s) {
  const InjuryRow& r = RowOf(n);
  // For a ten-valued row the draw is banded: for example, s = 7 picks days[1].
  if (r.kind.secondDraw == 10) return r.days[s <= 5 ? 0 : (s <= 9 ? 1 : 2)];
  // Here s is clamped to 1..secondDraw before indexing. For "a broken nose" (two values), s = 3
  // becomes 2 and gives 30 days, so the 0 in the third slot of a two-valued row is never read.
  return r.days[static_cast<std::size_t>(Clamp(s, 1, r.kind.secondDraw) - 1)];
}

// Every non-zero day count in kInjuries has a case here.
std::string TimeOutText(int days) {
  switch (days) {
    case 7: return "a week";
    case 14: return "2 weeks";
    case 21: return "3 weeks";
    case 30: return "a month";
    case 35: return "5 weeks";
    case 42: return "6 weeks";
    case 60: return "2 months";
    case 84: return "3 months";
    case 112: return "4 months";
    case 126: return "4 and a half months";
    case 140: return "5 months";
    case 168: return "6 months";
    case 182: return "6 and a half months";
    case 210: return "7 and a half months";
    case 224: return "8 months";
    case 280: return "10 months";
    default: return "";
  }
}

std::string ReturnPeriod(const GameDate& today, int days) {
  const GameDate back = DaysLater(today, days);
  const long long n = IntVal(back.number);
  // Days 1-10 read "early", 11-19 "mid-", and 20 onward "late". For example, a return on the 15th
  // gives "mid-March".
  if (n < 11) return "early " + back.month;
  if (n <= 19) return "mid-" + back.month;
  return "late " + back.month;
}

Injury createinjury(Game& g, Rng& rng, std::size_t w) {
  // The second draw's range comes from the row this first draw selects, so the two draws must stay
  // in this order.
  const int n = rng.Draw(151);
  const InjuryKind kind = InjuryOfDraw(n);
  Injury inj;
  inj.text = kind.text;
  inj.days = InjuryDays(n, rng.Draw(kind.secondDraw));
  // The return period is measured from g.date, but the message is stamped with g.fulldate.
  inj.period = ReturnPeriod(g.date, inj.days);

  const std::string name = At(g.roster.names, w);
  Email mail;
  mail.FromText = "Head Trainer";
  mail.DateSent = g.fulldate;
  mail.SubjectText = name + " Injured";
  mail.MsgPart1 = name + " was injured at the last show and will be out of action for " + TimeOutText(inj.days) +
                  " with " + inj.text + ".";
  FileInboxRecord(g, mail);

  // The injury field holds the days out as text, and the status repeats the period and the injury
  // text given in the message.
  Set(g.roster.injury, w, Str(inj.days));
  Set(g.roster.cond, w, "Inj");
  Set(g.roster.status, w, "Out until " + inj.period + " with " + inj.text + ".");
  return inj;
}

}  // namespace tb
