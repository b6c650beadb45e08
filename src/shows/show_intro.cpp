/*
 * Builds the show's opening words from the game state. CreateOpeningCommentary appends an
 * "-OPENING-" block to g.commentary: a welcome, a look back at the last Big Show or ahead to the
 * next one, then a line about the card's first entry. It reads and sets maindata flags so the look
 * back, the road ahead and the last Big Show's moment are each said once. CreateShowIntroText
 * writes a crowd sentence from the promotion's momentum and the attendance, and on a Big Show
 * previews the main event. DescribeMainEvent gathers the stipulation heading, feud heat and title
 * holders, and a preview function chosen by match type words them.
 */
#include "shows/show_intro.h"

#include <vector>

#include "data/card.h"
#include "data/date.h"
#include "data/game.h"
#include "data/maindata.h"
#include "data/promotion.h"
#include "data/stipulations.h"
#include "world/championship.h"

namespace tb {

namespace {

// The promotion whose weekly shows open with the weekday line.
constexpr const char* kWeekdayLinePromotion = "IVA";

// Reads field f of the card entry that starts at base in g.matches.
const std::string& F(const Game& g, std::size_t base, std::size_t f) { return At(g.matches, base + f); }

std::string Heading(const Game& g, const std::string& type, const std::string& stip) {
  // Scans the stipulation records stride by stride; the last record matching both type and name
  // wins, and "" is returned when none does.
  std::string heading;
  for (std::size_t r = 0; r + stipulations::kStride <= g.stipulations.size(); r += stipulations::kStride)
    if (g.stipulations[r + stipulations::MatchType] == type && g.stipulations[r + stipulations::Name] == stip)
      heading = g.stipulations[r + stipulations::Heading];
  return heading;
}

// Days from today to the date, stepping at most 1000 days; 1001 when it is never met.
int DaysTo(const Game& g, const std::string& date) {
  GameDate d = g.date;
  std::string candidate = g.fulldate;
  int n = 0;
  // If the date never comes, the loop runs 1001 times and returns 1001. Today's own date returns
  // 0.
  while (candidate != date && n <= 1000) {
    datechange(d);
    ++n;
    candidate = FullDate(d);
  }
  return n;
}

}  // namespace

std::string Article(const std::string& word) {
  const std::string w = ToLower(word);
  // Only the first letter counts, so "unique" takes "an" and "hour" takes "a".
  return !w.empty() && std::string("aeiou").find(w[0]) != std::string::npos ? "an" : "a";
}

std::string CrowdAtHall(int attendancePercent, const std::string& hall, const std::string& town) {
  // For example, 35 gives "at the nearly empty", 59 gives "at the half-empty", and 60 or more,
  // including over 100, gives a plain "at".
  const int p = attendancePercent;
  return (p < 30 ? "dotted around a sea of empty seats at " : p < 40 ? "at the nearly empty " : p < 60 ? "at the half-empty " : "at ") +
         hall + " in " + town;
}

std::string SoldOutWelcome(const std::string& show, const std::string& hall, const std::string& town) {
  return "Welcome to " + show + " in front of a sold out " + hall + " here in " + town + "!";
}

void CreateOpeningCommentary(Game& g, Rng& rng) {
  const ShowContext& s = g.show;
  // A Primary Show needs TV or PPV to get an opening; a Big Show gets one either way. Any other
  // show adds nothing.
  const bool weekly = (s.televised == "TV" || s.televised == "PPV") && s.nextshowtype == kPrimaryShow;
  const bool big = !weekly && s.nextshowtype == kBigShow;
  if (!weekly && !big) return;
  List& out = g.commentary;
  List& d = g.maindata;
  // Resetting the flag lets the next weekly opening take the look-back branch below.
  if (big) Set(d, md::LastBigShowMentioned, "No");
  out.push_back("-OPENING-");
  if (big) {
    out.push_back("Welcome to " + s.nextshowname + "!");
    // Counts the card's matches whose Title is neither "None" nor empty. Only two or more titles
    // produce the line, e.g. "2 Championships will be decided tonight!".
    int titles = 0;
    for (int n = 1; n <= card::kMatchCount; ++n) {
      const std::string& t = F(g, card::MatchBase(n), card::Title);
      titles += t != "None" && !t.empty();
    }
    if (titles > 1) out.push_back(Str(titles) + " Championships will be decided tonight!");
  } else {
    if (At(d, md::OwnPromotion) == kWeekdayLinePromotion)
      out.push_back("It's " + g.date.day + " night, and you know what that means!");
    out.push_back(s.soldout == "Yes" ? SoldOutWelcome(s.nextshowname, s.arenaname, s.townname)
                                     : "Welcome to " + s.nextshowname + "!");
    const std::string& last = At(d, md::LastBigShowName);
    const std::string& next = At(d, md::NextBigShowName);
    const std::string& nextBrand = At(d, md::NextBigShowBrand);
    // The look back wins when a last Big Show is named and not yet mentioned. Otherwise the road
    // ahead is said only when the next Big Show's brand equals this show's brand (Brand 1 or Brand
    // 2), or either brand is "All".
    if (!last.empty() && At(d, md::LastBigShowMentioned) == "No") {
      static const char* const kWords[] = {"an unforgettable ", "an unbelievable ", "an incredible ",
                                           "a spectacular ", "an amazing "};
      // The index Draw(5) - 1 takes Draw's result as 1 to 5.
      out.push_back("We are hot off the heels of " + std::string(kWords[rng.Draw(5) - 1]) + last + "!");
      // The moment is said once and then cleared to "-".
      if (At(d, md::LastBigShowMoment) != "-") {
        out.push_back("A night where " + At(d, md::LastBigShowMoment));
        Set(d, md::LastBigShowMoment, "-");
      }
      Set(d, md::LastBigShowMentioned, "Yes");
    } else if ((nextBrand == s.brand && (nextBrand == "Brand 1" || nextBrand == "Brand 2")) || nextBrand == "All" ||
               s.brand == "All") {
      // An emptied name is no Big Show booked.
      if (next != "None" && !next.empty()) {
        // The first show after booking names the road; later shows count the days instead.
        if (At(d, md::NextBigShowMentioned) == "No") {
          out.push_back("We are on the road to " + next + "!");
          Set(d, md::NextBigShowMentioned, "Yes");
        } else {
          // For example, 2 days gives "48 hours", 5 gives "just days away", and 0, 8 or more, or
          // the never-met 1001 gives no line.
          const int days = DaysTo(g, At(d, md::NextBigShowDate));
          const char* lead = days == 1 ? "We are one night away from "
                             : days == 2 ? "We are just 48 hours away from "
                             : days == 3 ? "We are just 3 nights away from "
                             : days >= 4 && days <= 6 ? "We are just days away from "
                             : days == 7 ? "We are just one week away from "
                                         : nullptr;
          if (lead) out.push_back(lead + next + "!");
        }
      }
    }
  }
  // Entry base 0 is the opening match. Its heading is looked up only when it has a stipulation,
  // and its article comes from that heading.
  const std::string& type = F(g, 0, card::Type);
  const std::string& stip = F(g, 0, card::Stipulation);
  const std::string& title = F(g, 0, card::Title);
  const std::string heading = stip != "None" ? Heading(g, type, stip) : "";
  const std::string a = Article(heading);
  // There are four cases. A title with a stipulation whose heading is "Iron Man Match" gives
  // "...with an Iron Man Match for the <title>!". A title alone uses the title's own article on
  // weekly shows.
  if (title != "None" && stip != "None")
    out.push_back((big ? "We're starting it all off with " : "We're kicking things off this week with ") + a + " " +
                  heading + " for the " + title + "!");
  else if (title != "None")
    out.push_back(big ? "We're going to start the night with the " + title + " match!"
                      : "Let's kick things off with " + Article(title) + " " + title + " match!");
  else if (stip != "None")
    out.push_back("Let's kick things off with " + a + " " + heading + "!");
  else
    out.push_back("Let's go to the ring for our opening contest!");
}

namespace {

// The crowd and the stars of the night: the opening sentence of every intro. `main` is
// card::kEntries when no match closes the card.
std::string CrowdText(const Game& g, std::size_t main) {
  // Momentum and stars stay 0 and "" when there is no main event or no player record, so the crowd
  // reads "A silent ". A split show with a brand names the brand's stars instead.
  const ShowContext& s = g.show;
  const ShowRun& r = g.run;
  long long momentum = 0;
  std::string stars;
  if (main != card::kEntries)
    if (const auto p = PlayerRecord(g)) {
      momentum = IntVal(At(g.promotions, *p + prom::Momentum));
      stars = At(g.promotions, *p + prom::Name);
    }
  if (s.rostersplit == "Yes" && s.brand != "All") stars = r.ShowBrandName;

  const long long m = momentum;
  // Each bound is strict: 88 gives "A lively ", and exactly 70 gives "A fairly quiet ".
  std::string text = m > 95 ? "A red-hot " : m > 90 ? "A raucous " : m > 85 ? "A lively " : m > 80 ? "An energetic "
                     : m > 70 ? "A loyal " : m > 60 ? "A fairly quiet " : m > 50 ? "A half-interested "
                     : m > 30 ? "A subdued " : "A silent ";
  const int p = r.AttendancePercent;
  // The order matters: the last branch is reached only above 100. For example, 104 reads
  // "standing-room-only crowd at <hall>", because CrowdAtHall says plain "at" from 60 up.
  if (p == 100) text += r.CapacityPercentOfDemand > 40 ? "sold-out crowd " : "sold-out but small crowd ";
  else if (p >= 90 && p < 100) text += "near capacity crowd ";
  else if (p < 90) text += "crowd ";
  else if (p > 100) text += "standing-room-only crowd ";  // the largest venue admits more than its seats
  return text + CrowdAtHall(p, s.arenaname, s.townname) + " are here tonight to see the stars of " + stars + ". ";
}

// True when {a, b} equals {x, y} in either order.
bool SamePair(const std::string& a, const std::string& b, const std::string& x, const std::string& y) {
  return (a == x && b == y) || (a == y && b == x);
}

// What the preview of the main event says about it.
struct MainEvent {
  // Holds a reference to the game, so a MainEvent must not outlive g. base is the main event's
  // entry base in g.matches.
  const Game& g;
  std::size_t base;
  std::string type{}, title{}, heading{};
  bool atStake = false;
  bool heated = false;         // a feud of these very sides, hot and long enough
  std::string holder{}, second{};  // the title's holders going in
  std::string interim{};  // "<interim champion's title> " when both champions meet
  std::string pronoun{};  // the holder's "his" or "her"
  bool trios = false;
  bool champion = false, champions = false;  // the holder (and his partner) take part
  std::string onLine{};

  // Pn and Sn read the k-th participant and team-name fields of the main-event entry.
  const std::string& Pn(int k) const { return F(g, base, card::Participant(k)); }
  const std::string& Sn(int k) const { return F(g, base, card::TeamName(k)); }
  std::string LongName(int k) const {
    const auto i = g.roster.Find(Pn(k));
    // Empty when the participant isn't in the roster.
    return i ? At(g.roster.longname, *i) : std::string();
  }
};

// Every feud slot is scanned. A later fitting slot overwrites an earlier one's days and heat, so
// the last fit decides. For tag feuds, each side's pair must match one of the feud's pairs in
// either order.
bool HeatedRivals(const Game& g, const MainEvent& e) {
  const std::string& T = e.type;
  bool heated = false;
  long long days = 0, heat = 0;
  const List& d = g.maindata;
  for (std::size_t k = 1; k <= md::kFeudSlots; ++k) {
    const std::string &w1 = At(d, md::FeudWrestler1(k)), &w2 = At(d, md::FeudWrestler2(k));
    const std::string &w3 = At(d, md::FeudWrestler3(k)), &w4 = At(d, md::FeudWrestler4(k));
    bool fits = false;
    if (SameGenderSingles(T) && At(d, md::FeudType(k)) == "Singles") fits = SamePair(e.Pn(1), e.Pn(2), w1, w2);
    if (SameGenderTag(T) && At(d, md::FeudType(k)) == "Tag Team")
      fits = (SamePair(e.Pn(1), e.Pn(2), w1, w2) || SamePair(e.Pn(1), e.Pn(2), w3, w4)) &&
             (SamePair(e.Pn(3), e.Pn(4), w1, w2) || SamePair(e.Pn(3), e.Pn(4), w3, w4));
    if (fits) heated = true, days = IntVal(At(d, md::FeudDays(k))), heat = IntVal(At(d, md::FeudHeat(k)));
  }
  // Heat must be above 70 and days above 20: heat 75 with 21 days is heated, but with 20 days it
  // is not.
  return heated && heat > 70 && days > 20;
}

// The title's holders going in, and whether they take part.
void ReadHolders(const Game& g, MainEvent& e) {
  std::string gender;
  if (e.atStake) {
    using namespace championships;
    const List& ch = g.Championships;
    for (std::size_t t = 0; t + kStride <= ch.size(); t += kStride) {
      if (ch[t + Name] != e.title) continue;
      const std::string& tags = ch[t + Tags];
      e.holder = Contains(tags, "<TYP=SING>") ? ch[t + Holder] : ch[t + HolderMember1];
      e.second = ch[t + HolderMember2];
      e.trios = Contains(tags, "<TYP=TRIO>");
      if (Contains(tags, "<HASINT>"))
        for (std::size_t i = 0; i + kStride <= ch.size(); i += kStride) {
          const std::string& ih = ch[i + Holder];
          if (Contains(ch[i + Tags], "<INTERIM=" + e.title + ">") && SinglesKind(e.type) &&
              (ch[t + Holder] == e.Pn(1) || ch[t + Holder] == e.Pn(2)) && (ih == e.Pn(1) || ih == e.Pn(2)) &&
              ih != ch[t + Holder] && Contains(ch[i + Tags], "<TYP=SING>"))
            e.interim = ch[i + ChampionTitle] + " ";
        }
    }
  }
  bool holderIn = false, secondIn = false;
  // Only participant slots 1 to 10 are checked. The pronoun falls back to "his" when the holder's
  // gender isn't found or isn't "Female".
  if (!e.holder.empty() && e.holder != "Vacant") {
    for (std::size_t i = 0; i < g.roster.size(); ++i)
      if (g.roster.names[i] == e.holder) gender = At(g.roster.gender, i);
    for (int k = 1; k <= 10; ++k) {
      holderIn = holderIn || e.Pn(k) == e.holder;
      secondIn = secondIn || (!e.second.empty() && e.Pn(k) == e.second);
    }
  }
  e.pronoun = gender == "Female" ? "her" : "his";
  e.champion = e.atStake && holderIn;
  e.champions = e.champion && secondIn;
}

// Type and title are filled before HeatedRivals and ReadHolders, which read them. onLine is built
// even with no title, but every use of it comes after an atStake check.
MainEvent DescribeMainEvent(const Game& g, std::size_t main) {
  MainEvent e{g, main};
  e.type = F(g, main, card::Type);
  e.title = F(g, main, card::Title);
  e.heading = Heading(g, e.type, F(g, main, card::Stipulation));
  e.atStake = e.title != "None" && !e.title.empty();
  e.heated = HeatedRivals(g, e);
  ReadHolders(g, e);
  e.onLine = " with the " + e.title + " on the line";
  return e;
}

// {"A","B","C"} gives "A, B and C", one item gives itself, and none gives "".
std::string JoinAnd(const std::vector<std::string>& v) {
  std::string out;
  for (std::size_t i = 0; i < v.size(); ++i) out += (i == 0 ? "" : i + 1 == v.size() ? " and " : ", ") + v[i];
  return out;
}

// The champion is always named first. A title at stake whose holder isn't in the match falls
// through to "will face ... on the line".
std::string SinglesPreview(const MainEvent& e) {
  const std::string L1 = e.LongName(1), L2 = e.LongName(2);
  const std::string against = e.heated ? " on the line against heated rival " : " on the line against ";
  if (!e.atStake) return e.heated ? "heated rivals " + L1 + " and " + L2 + " will collide" : L1 + " will take on " + L2;
  if (e.champion && e.holder == e.Pn(1)) return L1 + " will put " + e.pronoun + " " + e.title + against + e.interim + L2;
  if (e.champion && e.holder == e.Pn(2)) return L2 + " will put " + e.pronoun + " " + e.title + against + e.interim + L1;
  return L1 + (e.heated ? " will face heated rival " : " will face ") + L2 + e.onLine;
}

std::string TagPreview(const MainEvent& e) {
  // side is 1 when the holder is participant 1 or 2, 2 for participant 3 or 4, and 0 otherwise; 3
  // - side is the other team. Both holders must be in for the champions' wording.
  const int side = e.holder == e.Pn(1) || e.holder == e.Pn(2) ? 1 : e.holder == e.Pn(3) || e.holder == e.Pn(4) ? 2 : 0;
  const std::string against = e.heated ? " on the line against heated rivals " : " on the line against ";
  if (!e.atStake)
    return e.heated ? "heated rivals " + e.Sn(1) + " and " + e.Sn(2) + " will collide" : e.Sn(1) + " will take on " + e.Sn(2);
  if (e.champions && side) return e.Sn(side) + " will put their " + e.title + against + e.Sn(3 - side);
  return e.Sn(1) + (e.heated ? " will face heated rivals " : " will face ") + e.Sn(2) + e.onLine;
}

// Triple threat, 4 way and 6 way matches.
std::string MultiWayPreview(const MainEvent& e) {
  const std::string& T = e.type;
  // Types without "Triple" or "4 Way" are taken as six-way. h is the last slot holding the
  // champion.
  const int n = Contains(T, "Triple") ? 3 : Contains(T, "4 Way") ? 4 : 6;
  std::vector<std::string> others;
  for (int k = 2; k <= n; ++k) others.push_back(e.Pn(k));
  const std::string noTitle = e.Pn(1) + " will face " + JoinAnd(others);
  int h = 0;
  for (int k = 1; k <= n; ++k)
    if (e.Pn(k) == e.holder) h = k;
  if (!e.atStake) return noTitle;
  if (e.champion && h) {
    std::vector<std::string> rest;
    for (int k = 1; k <= n; ++k)
      if (k != h) rest.push_back(e.Pn(k));
    return e.Pn(h) + " will put " + e.pronoun + " " + e.title + " on the line against " + JoinAnd(rest);
  }
  return noTitle + e.onLine;
}

// 3 way and 4 way tag team matches.
std::string MultiTagPreview(const MainEvent& e) {
  // Participants sit two per team, so (k + 1) / 2 maps slots 3 and 4 to team 2.
  const int n = Contains(e.type, "3 Way") ? 3 : 4;
  std::vector<std::string> rest;
  for (int k = 2; k <= n; ++k) rest.push_back(e.Sn(k));
  int side = 0;
  for (int k = 1; k <= 2 * n; ++k)
    if (e.Pn(k) == e.holder) side = (k + 1) / 2;
  if (!e.atStake) return e.Sn(1) + " will take on " + JoinAnd(rest);
  // With four teams, side 1 gives "against B, C and D", while side 3 gives "against A and B and
  // D".
  if (e.champions && side) {
    std::string others;
    for (int k = 1; k <= n; ++k)
      if (k != side) others += (others.empty() ? "" : " and ") + e.Sn(k);
    // The first side keeps a list; any other joins every side by " and ".
    return e.Sn(side) + " will put their " + e.title + " on the line against " + (side == 1 ? JoinAnd(rest) : others);
  }
  return e.Sn(1) + " will face " + JoinAnd(rest) + e.onLine;
}

std::string BattleRoyalPreview(const MainEvent& e) {
  std::string preview = e.heading.empty() ? "we will have a battle royal" : "we will see the " + e.heading;
  if (e.atStake) preview += " for the " + e.title;
  return preview;
}

}  // namespace

std::string CreateShowIntroText(const Game& g) {
  // The main event closes the card: its slot number is the number of matches.
  std::size_t main = card::kEntries;
  // The main event is the match whose Number equals numofmatches; the last such match wins. It
  // stays card::kEntries when none matches.
  for (int n = 1; n <= card::kMatchCount; ++n)
    if (F(g, card::MatchBase(n), card::Number) == Str(g.show.numofmatches)) main = card::MatchBase(n);
  std::string text = CrowdText(g, main);
  // Shows other than a Big Show get only the crowd sentence.
  if (g.show.nextshowtype != kBigShow) return text;
  text += "In our main event, ";
  if (main == card::kEntries) return text + "!";

  const MainEvent e = DescribeMainEvent(g, main);
  const std::string& T = e.type;
  std::string preview;
  // The order matters: SinglesKind and TagKind are tried before the named multi-way types. The
  // fallback names the title only for a trios title at stake.
  if (SinglesKind(T)) preview = SinglesPreview(e);
  else if (TagKind(T)) preview = TagPreview(e);
  else if (T == "Triple Threat" || T == "Women's Triple Threat" || T == "4 Way" || T == "Women's 4 Way" || T == "6 Way" ||
           T == "Women's 6 Way")
    preview = MultiWayPreview(e);
  else if (Contains(T, "3 Way Tag Team") || Contains(T, "4 Way Tag Team")) preview = MultiTagPreview(e);
  else if (T == "2 on 1 Handicap Match") preview = e.Sn(1) + " will go 2-on-1 against " + e.Pn(3);
  else if (T == "Battle Royal") preview = BattleRoyalPreview(e);
  else preview = e.Sn(1) + " will face " + e.Sn(2) + (e.trios && e.atStake ? " for the " + e.title : "");
  // For example, a heading of "Ladder Match" appends " in a Ladder Match".
  if (T != "Battle Royal" && !e.heading.empty()) preview += (Article(e.heading) == "an" ? " in an " : " in a ") + e.heading;
  return text + preview + "!";
}

}  // namespace tb
