#include "shows/show_intro.h"

#include <vector>

#include "data/date.h"
#include "data/game.h"
#include "data/maindata.h"
#include "data/promotion.h"
#include "shows/card.h"
#include "shows/stipulations.h"
#include "world/championship.h"

namespace tb {

namespace {

// The promotion whose weekly shows open with the weekday line.
constexpr const char* kWeekdayLinePromotion = "IVA";

const std::string& F(const Game& g, std::size_t base, std::size_t f) { return At(g.matches, base + f); }

std::string Heading(const Game& g, const std::string& type, const std::string& stip) {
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
  return !w.empty() && std::string("aeiou").find(w[0]) != std::string::npos ? "an" : "a";
}

void CreateOpeningCommentary(Game& g, Rng& rng) {
  const ShowContext& s = g.show;
  const bool weekly = (s.televised == "TV" || s.televised == "PPV") && s.nextshowtype == "Primary Show";
  const bool big = !weekly && s.nextshowtype == "Big Show";
  if (!weekly && !big) return;
  List& out = g.commentary;
  List& d = g.maindata;
  if (big) Set(d, md::LastBigShowMentioned, "No");
  out.push_back("-OPENING-");
  if (big) {
    out.push_back("Welcome to " + s.nextshowname + "!");
    int titles = 0;
    for (int n = 1; n <= card::kMatchCount; ++n) {
      const std::string& t = F(g, card::MatchBase(n), card::Title);
      titles += t != "None" && !t.empty();
    }
    if (titles > 1) out.push_back(Str(titles) + " Championships will be decided tonight!");
  } else {
    if (At(d, md::OwnPromotion) == kWeekdayLinePromotion)
      out.push_back("It's " + g.date.day + " night, and you know what that means!");
    out.push_back(s.soldout == "Yes" ? "Welcome to " + s.nextshowname + " in front of a sold out " + s.arenaname +
                                           " here in " + s.townname + "!"
                                     : "Welcome to " + s.nextshowname + "!");
    const std::string& last = At(d, md::LastBigShowName);
    const std::string& next = At(d, md::NextBigShowName);
    const std::string& nextBrand = At(d, md::NextBigShowBrand);
    if (!last.empty() && At(d, md::LastBigShowMentioned) == "No") {
      static const char* const kWords[] = {"an unforgettable ", "an unbelievable ", "an incredible ",
                                           "a spectacular ", "an amazing "};
      out.push_back("We are hot off the heels of " + std::string(kWords[rng.Draw(5) - 1]) + last + "!");
      if (At(d, md::LastBigShowMoment) != "-") {
        out.push_back("A night where " + At(d, md::LastBigShowMoment));
        Set(d, md::LastBigShowMoment, "-");
      }
      Set(d, md::LastBigShowMentioned, "Yes");
    } else if ((nextBrand == s.brand && (nextBrand == "Brand 1" || nextBrand == "Brand 2")) || nextBrand == "All" ||
               s.brand == "All") {
      // An emptied name is no Big Show booked.
      if (next != "None" && !next.empty()) {
        if (At(d, md::NextBigShowMentioned) == "No") {
          out.push_back("We are on the road to " + next + "!");
          Set(d, md::NextBigShowMentioned, "Yes");
        } else {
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
  const std::string& type = F(g, 0, card::Type);
  const std::string& stip = F(g, 0, card::Stipulation);
  const std::string& title = F(g, 0, card::Title);
  const std::string heading = stip != "None" ? Heading(g, type, stip) : "";
  const std::string a = Article(heading);
  if (title != "None" && stip != "None")
    out.push_back((big ? "We're starting it all off with " : "We're kicking things off this week with ") + a + " " +
                  heading + " for the " + title + "!");
  else if (title != "None")
    out.push_back(big ? "We're going to start the night with the " + title + " match!"
                      : "Let's kick things off with a " + title + " match!");
  else if (stip != "None")
    out.push_back("Let's kick things off with " + a + " " + heading + "!");
  else
    out.push_back("Let's go to the ring for our opening contest!");
}

std::string CreateShowIntroText(const Game& g) {
  const ShowContext& s = g.show;
  const ShowRun& r = g.run;
  // The main event, and the player's promotion read in the same pass.
  std::size_t main = card::kEntries;
  for (int n = 1; n <= card::kMatchCount; ++n)
    if (F(g, card::MatchBase(n), card::Number) == Str(s.numofmatches)) main = card::MatchBase(n);
  long long momentum = 0;
  std::string stars;
  if (main != card::kEntries)
    if (const auto p = FindPromotion(g.promotions, At(g.maindata, md::OwnPromotion))) {
      momentum = IntVal(At(g.promotions, *p + prom::Momentum));
      stars = At(g.promotions, *p + prom::Name);
    }
  if (s.rostersplit == "Yes" && s.brand != "All") stars = r.ShowBrandName;

  const long long m = momentum;
  std::string text = m > 95 ? "A red-hot " : m > 90 ? "A raucous " : m > 85 ? "A lively " : m > 80 ? "An energetic "
                     : m > 70 ? "A loyal " : m > 60 ? "A fairly quiet " : m > 50 ? "A half-interested "
                     : m > 30 ? "A subdued " : "A silent ";
  const int p = r.AttendancePercent;
  if (p == 100) text += r.CapacityPercentOfDemand > 40 ? "sold-out crowd " : "sold-out but small crowd ";
  else if (p >= 90 && p < 100) text += "near capacity crowd ";
  else if (p < 90) text += "crowd ";
  else if (p > 100) text += "standing-room-only crowd ";  // the largest venue admits more than its seats
  text += p < 30 ? "dotted around a sea of empty seats at " : p < 40 ? "at the nearly empty " : p < 60 ? "at the half-empty " : "at ";
  text += s.arenaname + " in " + s.townname + " are here tonight to see the stars of " + stars + ". ";
  if (s.nextshowtype != "Big Show") return text;
  text += "In our main event, ";
  if (main == card::kEntries) return text + "!";

  const std::string& T = F(g, main, card::Type);
  const std::string& stip = F(g, main, card::Stipulation);
  const std::string& title = F(g, main, card::Title);
  auto Pn = [&](int k) -> const std::string& { return F(g, main, card::Participant(k)); };
  auto Sn = [&](int k) -> const std::string& { return F(g, main, card::TeamName(k)); };
  const bool atStake = title != "None" && !title.empty();

  // Heated rivals: a feud of these very sides, hot and long enough.
  bool heated = false;
  long long days = 0, heat = 0;
  const List& d = g.maindata;
  auto pair = [](const std::string& a, const std::string& b, const std::string& x, const std::string& y) {
    return (a == x && b == y) || (a == y && b == x);
  };
  for (std::size_t k = 1; k <= md::kFeudSlots; ++k) {
    const std::string &w1 = At(d, md::FeudWrestler1(k)), &w2 = At(d, md::FeudWrestler2(k));
    const std::string &w3 = At(d, md::FeudWrestler3(k)), &w4 = At(d, md::FeudWrestler4(k));
    bool fits = false;
    if ((T == "Singles" || T == "Women's Match") && At(d, md::FeudType(k)) == "Singles") fits = pair(Pn(1), Pn(2), w1, w2);
    if ((T == "Tag Team" || T == "Women's Tag Team") && At(d, md::FeudType(k)) == "Tag Team")
      fits = (pair(Pn(1), Pn(2), w1, w2) || pair(Pn(1), Pn(2), w3, w4)) && (pair(Pn(3), Pn(4), w1, w2) || pair(Pn(3), Pn(4), w3, w4));
    if (fits) heated = true, days = IntVal(At(d, md::FeudDays(k))), heat = IntVal(At(d, md::FeudHeat(k)));
  }
  heated = heated && heat > 70 && days > 20;

  // The title's holders going in.
  std::string holder, second, gender, interim;
  bool trios = false;
  if (atStake) {
    using namespace championships;
    const List& ch = g.Championships;
    for (std::size_t t = 0; t + kStride <= ch.size(); t += kStride) {
      if (ch[t + Name] != title) continue;
      const std::string& tags = ch[t + Tags];
      holder = Contains(tags, "<TYP=SING>") ? ch[t + Holder] : ch[t + HolderMember1];
      second = ch[t + HolderMember2];
      trios = Contains(tags, "<TYP=TRIO>");
      if (Contains(tags, "<HASINT>"))
        for (std::size_t i = 0; i + kStride <= ch.size(); i += kStride) {
          const std::string& ih = ch[i + Holder];
          const bool singles = T == "Singles" || T == "Women's Match" || T == "Intergender Match";
          if (Contains(ch[i + Tags], "<INTERIM=" + title + ">") && singles &&
              (ch[t + Holder] == Pn(1) || ch[t + Holder] == Pn(2)) && (ih == Pn(1) || ih == Pn(2)) && ih != ch[t + Holder] &&
              Contains(ch[i + Tags], "<TYP=SING>"))
            interim = ch[i + ChampionTitle] + " ";
        }
    }
  }
  bool holderIn = false, secondIn = false;
  if (!holder.empty() && holder != "Vacant") {
    for (std::size_t i = 0; i < g.roster.size(); ++i)
      if (g.roster.names[i] == holder) gender = At(g.roster.gender, i);
    for (int k = 1; k <= 10; ++k) {
      holderIn = holderIn || Pn(k) == holder;
      secondIn = secondIn || (!second.empty() && Pn(k) == second);
    }
  }
  const std::string pronoun = gender == "Female" ? "her" : "his";
  const bool champion = atStake && holderIn;
  const bool champions = champion && secondIn;
  auto longname = [&](int k) {
    const auto i = g.roster.Find(Pn(k));
    return i ? At(g.roster.longname, *i) : std::string();
  };
  const std::string onLine = " with the " + title + " on the line";
  std::string preview;
  auto joinAnd = [](const std::vector<std::string>& v) {
    std::string out;
    for (std::size_t i = 0; i < v.size(); ++i) out += (i == 0 ? "" : i + 1 == v.size() ? " and " : ", ") + v[i];
    return out;
  };
  const std::string heading = Heading(g, T, stip);
  if (T == "Singles" || T == "Women's Match" || T == "Intergender Match") {
    const std::string L1 = longname(1), L2 = longname(2);
    const std::string against = heated ? " on the line against heated rival " : " on the line against ";
    if (!atStake) preview = heated ? "heated rivals " + L1 + " and " + L2 + " will collide" : L1 + " will take on " + L2;
    else if (champion && holder == Pn(1)) preview = L1 + " will put " + pronoun + " " + title + against + interim + L2;
    else if (champion && holder == Pn(2)) preview = L2 + " will put " + pronoun + " " + title + against + interim + L1;
    else preview = L1 + (heated ? " will face heated rival " : " will face ") + L2 + onLine;
  } else if (T == "Tag Team" || T == "Women's Tag Team" || T == "Intergender Tag Team") {
    const int side = holder == Pn(1) || holder == Pn(2) ? 1 : holder == Pn(3) || holder == Pn(4) ? 2 : 0;
    const std::string against = heated ? " on the line against heated rivals " : " on the line against ";
    if (!atStake) preview = heated ? "heated rivals " + Sn(1) + " and " + Sn(2) + " will collide" : Sn(1) + " will take on " + Sn(2);
    else if (champions && side) preview = Sn(side) + " will put their " + title + against + Sn(3 - side);
    else preview = Sn(1) + (heated ? " will face heated rivals " : " will face ") + Sn(2) + onLine;
  } else if (T == "Triple Threat" || T == "Women's Triple Threat" || T == "4 Way" || T == "Women's 4 Way" || T == "6 Way" ||
             T == "Women's 6 Way") {
    const int n = Contains(T, "Triple") ? 3 : Contains(T, "4 Way") ? 4 : 6;
    std::vector<std::string> others;
    for (int k = 2; k <= n; ++k) others.push_back(Pn(k));
    const std::string noTitle = Pn(1) + " will face " + joinAnd(others);
    int h = 0;
    for (int k = 1; k <= n; ++k)
      if (Pn(k) == holder) h = k;
    if (!atStake) preview = noTitle;
    else if (champion && h) {
      std::vector<std::string> rest;
      for (int k = 1; k <= n; ++k)
        if (k != h) rest.push_back(Pn(k));
      preview = Pn(h) + " will put " + pronoun + " " + title + " on the line against " + joinAnd(rest);
    } else preview = noTitle + onLine;
  } else if (Contains(T, "3 Way Tag Team") || Contains(T, "4 Way Tag Team")) {
    const int n = Contains(T, "3 Way") ? 3 : 4;
    std::vector<std::string> rest;
    for (int k = 2; k <= n; ++k) rest.push_back(Sn(k));
    int side = 0;
    for (int k = 1; k <= 2 * n; ++k)
      if (Pn(k) == holder) side = (k + 1) / 2;
    if (!atStake) preview = Sn(1) + " will take on " + joinAnd(rest);
    else if (champions && side) {
      std::string others;
      for (int k = 1; k <= n; ++k)
        if (k != side) others += (others.empty() ? "" : " and ") + Sn(k);
      // The first side keeps a list; any other joins every side by " and ".
      preview = Sn(side) + " will put their " + title + " on the line against " + (side == 1 ? joinAnd(rest) : others);
    } else preview = Sn(1) + " will face " + joinAnd(rest) + onLine;
  } else if (T == "2 on 1 Handicap Match") {
    preview = Sn(1) + " will go 2-on-1 against " + Pn(3);
  } else if (T == "Battle Royal") {
    preview = heading.empty() ? "we will have a battle royal" : "we will see the " + heading;
    if (atStake) preview += " for the " + title;
  } else {
    preview = Sn(1) + " will face " + Sn(2) + (trios && atStake ? " for the " + title : "");
  }
  if (T != "Battle Royal" && !heading.empty()) preview += (Article(heading) == "an" ? " in an " : " in a ") + heading;
  return text + preview + "!";
}

}  // namespace tb
