#include "world/general_info_model.h"

#include <algorithm>
#include <map>

#include "data/maindata.h"
#include "data/promotion.h"
#include "data/text.h"

namespace tb {

namespace {

constexpr int RowTop(int k) { return 1620 + 500 * (k - 1); }

std::string Figure(const List& p, std::size_t b, std::size_t name, std::size_t title) {
  const std::string& n = At(p, b + name);
  return n.empty() ? "None" : n + " - " + At(p, b + title);
}

std::string Segment(const List& p, std::size_t b, std::size_t seg) {
  const std::string& s = At(p, b + seg);
  return s == "NA" ? "None" : s;
}

std::string Details(const List& p, std::size_t b, std::size_t seg) {
  if (At(p, b + seg) == "NA") return "N/A";
  return "Hosted by " + At(p, b + seg + 1) + " on " + At(p, b + seg + 2);
}

std::string LevelText(const std::string& level) {
  static const char* const names[] = {"Small Independent", "Medium Independent", "Large Independent",
                                      "Small National",    "Medium National",    "Large National"};
  const long long l = IntVal(level);
  if (level.size() != 1 || l < 1 || l > 6) return level;
  return "Level " + level + " - " + names[l - 1];
}

std::string Investment(const std::string& level, const std::string& camp) {
  if (camp == "0") return "None";
  static const int perWeek[6][3] = {{500, 1000, 1500},    {2000, 2500, 3000},    {4000, 5000, 6000},
                                    {7000, 8000, 9000},   {12000, 14000, 16000}, {20000, 25000, 30000}};
  const long long l = IntVal(level), c = IntVal(camp);
  if (level.size() != 1 || camp.size() != 1 || l < 1 || l > 6 || c < 1 || c > 3) return "None";
  return "Level " + camp + " - $" + Thousands(perWeek[l - 1][c - 1]) + " per week";
}

}  // namespace

GeneralInfoMode GeneralInfoModeOf(std::string_view requested) {
  if (requested == "BookingTeams") return {InfoView::Teams, InfoReturn::Booking};
  if (requested == "ProfileTeams") return {InfoView::Teams, InfoReturn::Profile};
  if (requested.ends_with("Teams")) return {InfoView::Teams, InfoReturn::Home};
  if (requested == "Records") return {InfoView::Records, InfoReturn::Home};
  if (requested == "Rankings") return {InfoView::Rankings, InfoReturn::Home};
  return {};
}

std::string InfoReturnCaption(InfoReturn back) {
  switch (back) {
    case InfoReturn::Home: return "HOME";
    case InfoReturn::Booking: return "Back To Booking";
    case InfoReturn::Profile: return "Back To Profile";
  }
  return "HOME";
}

int FirstTeamRow(InfoReturn back) { return back == InfoReturn::Booking ? 1 : 2; }

GeneralInfo showgeneralinfo(Game& g) {
  GeneralInfo info;
  for (int k = 1; k <= 16; ++k) info.rows[static_cast<std::size_t>(k - 1)].top = RowTop(k);
  for (int k = 1; k <= 8; ++k) info.rows[static_cast<std::size_t>(k - 1)].shown = true;
  static const int editRows[10] = {5, 6, 7, 8, 10, 11, 12, 13, 15, 16};
  for (int e = 0; e < 10; ++e) info.editTops[static_cast<std::size_t>(e)] = RowTop(editRows[e]);

  auto found = PlayerRecord(g);
  if (!found) return info;
  info.found = true;
  const std::size_t b = *found;
  const List& p = g.promotions;
  auto row = [&](int k, std::string heading, std::string value) {
    auto& r = info.rows[static_cast<std::size_t>(k - 1)];
    r.heading = std::move(heading);
    r.value = std::move(value);
  };
  const std::string& level = At(p, b + prom::Level);
  std::string camp = At(g.maindata, md::TrainingCampName);
  if (camp.empty() || camp == "-") {
    camp = "Training Camp";
    Set(g.maindata, md::TrainingCampName, camp);
  }
  row(1, "Promotion Name", At(p, b + prom::Name) + " (" + At(p, b + prom::Initials) + ")");
  row(2, "Promotion Type", LevelText(level));
  row(3, "Country", At(p, b + prom::Region));
  row(4, "Momentum", At(p, b + prom::Momentum) + "%");
  row(15, "Training Camp Name", level == "1" ? "- Locked -" : camp);
  row(16, "Training Investment", Investment(level, At(g.maindata, md::TrainingCampLevel)));

  const std::string fig11 = Figure(p, b, prom::Brand1PowerFigure1, prom::Brand1PowerFigure1Title);
  const std::string fig12 = Figure(p, b, prom::Brand1PowerFigure2, prom::Brand1PowerFigure2Title);
  if (At(p, b + prom::RosterSplit) != "Yes") {
    row(5, "Power Figure 1", fig11);
    row(6, "Power Figure 2", fig12);
    row(7, "Talk Show Segment", Segment(p, b, prom::TalkShow1Segment));
    row(8, "Details", Details(p, b, prom::TalkShow1Segment));
    info.edits = {true, true, true, false, false, false, false, false, true, true};
    // The training camp rows move up under row 8.
    info.rows[14].top = info.editTops[8] = 5620;
    info.rows[15].top = info.editTops[9] = 6120;
  } else {
    row(5, "Brand 1 Name", At(p, b + prom::Brand1Name));
    row(6, "Power Figure 1", fig11);
    row(7, "Power Figure 2", fig12);
    row(8, "Talk Show Segment", Segment(p, b, prom::TalkShow1Segment));
    row(9, "Details", Details(p, b, prom::TalkShow1Segment));
    row(10, "Brand 2 Name", At(p, b + prom::Brand2Name));
    row(11, "Power Figure 1", Figure(p, b, prom::Brand2PowerFigure1, prom::Brand2PowerFigure1Title));
    row(12, "Power Figure 2", Figure(p, b, prom::Brand2PowerFigure2, prom::Brand2PowerFigure2Title));
    row(13, "Talk Show Segment", Segment(p, b, prom::TalkShow2Segment));
    row(14, "Details", Details(p, b, prom::TalkShow2Segment));
    for (int k = 9; k <= 14; ++k) info.rows[static_cast<std::size_t>(k - 1)].shown = true;
    info.edits.fill(true);
  }
  info.rows[14].shown = info.rows[15].shown = true;
  return info;
}

std::vector<std::string> TeamListEntries(const Game& g, bool stables, InfoReturn back) {
  std::vector<std::string> out{"- Choose an Option -"};
  if (back != InfoReturn::Booking) out.push_back("- Create New -");
  const std::string& own = At(g.maindata, md::OwnPromotion);
  const List& teams = stables ? g.roster.stable : g.roster.tagteam;
  std::map<std::string, int> members;
  for (std::size_t w = 0; w < g.roster.size(); ++w) {
    const std::string& t = At(teams, w);
    if (At(g.roster.promotion, w) == own && !t.empty() && t != "no") ++members[t];
  }
  // Stables are groups: only those with more than two members are listed.
  for (const auto& [name, n] : members)
    if (!stables || n > 2) out.push_back(name);
  return out;
}

std::vector<std::string> TeamMembers(const Game& g, bool stables, const std::string& team) {
  std::vector<std::string> out;
  const std::string& own = At(g.maindata, md::OwnPromotion);
  const List& teams = stables ? g.roster.stable : g.roster.tagteam;
  for (std::size_t w = 0; w < g.roster.size(); ++w)
    if (At(g.roster.promotion, w) == own && At(teams, w) == team) out.push_back(g.roster.names[w]);
  return out;
}

}  // namespace tb
