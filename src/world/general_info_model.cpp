/*
 * Builds the text and layout of the promotion information screen, its side captions and the
 * records list. GeneralInfoModeOf turns a requested view name into a view and the place its back
 * button returns to. showgeneralinfo places 16 rows at fixed heights in twips and fills them from
 * the player's promotion record. It picks a single-brand or a split-roster layout, which decides
 * which rows and edit buttons appear. RecordLines formats eight record lines from maindata.
 */
#include "world/general_info_model.h"

#include <algorithm>

#include "data/maindata.h"
#include "data/promotion.h"
#include "data/text.h"

namespace tb {

namespace {

// Row k sits at 1620 + 500(k-1), so row 1 is at 1620, row 5 at 3620 and row 16 at 9120.
constexpr int RowTop(int k) { return 1620 + 500 * (k - 1); }

// An empty holder reads "None"; otherwise it reads "holder - title".
std::string Figure(const List& p, std::size_t b, std::size_t name, std::size_t title) {
  const std::string& n = At(p, b + name);
  return n.empty() ? "None" : n + " - " + At(p, b + title);
}

std::string Segment(const List& p, std::size_t b, std::size_t seg) {
  const std::string& s = At(p, b + seg);
  return s == "NA" ? "None" : s;
}

// The host and show are read from the two fields right after the segment field.
std::string Details(const List& p, std::size_t b, std::size_t seg) {
  if (At(p, b + seg) == "NA") return "N/A";
  return "Hosted by " + At(p, b + seg + 1) + " on " + At(p, b + seg + 2);
}

// "3" gives "Level 3 - Large Independent". Any text other than a single digit from 1 to 6 is
// returned unchanged.
std::string LevelText(const std::string& level) {
  static const char* const names[] = {"Small Independent", "Medium Independent", "Large Independent",
                                      "Small National",    "Medium National",    "Large National"};
  const long long l = IntVal(level);
  if (level.size() != 1 || l < 1 || l > 6) return level;
  return "Level " + level + " - " + names[l - 1];
}

std::string Investment(const std::string& level, const std::string& camp) {
  if (camp == "0") return "None";
  // Rows are indexed by promotion level and columns by camp level, so promotion level "4" with
  // camp "2" uses perWeek[3][1] = 8000.
  static const int perWeek[6][3] = {{500, 1000, 1500},    {2000, 2500, 3000},    {4000, 5000, 6000},
                                    {7000, 8000, 9000},   {12000, 14000, 16000}, {20000, 25000, 30000}};
  const long long l = IntVal(level), c = IntVal(camp);
  // A camp or level that is not a single digit in range reads "None", the same as camp "0".
  if (level.size() != 1 || camp.size() != 1 || l < 1 || l > 6 || c < 1 || c > 3) return "None";
  return "Level " + camp + " - $" + Thousands(perWeek[l - 1][c - 1]) + " per week";
}

}  // namespace

// An unknown name gives a default-constructed mode. Only "ProfileStables" sets the third field.
GeneralInfoMode GeneralInfoModeOf(std::string_view requested) {
  if (requested == "BookingTeams") return {InfoView::Teams, InfoReturn::Booking};
  if (requested == "ProfileTeams") return {InfoView::Teams, InfoReturn::Profile};
  if (requested == "ProfileStables") return {InfoView::Teams, InfoReturn::Profile, true};
  if (requested == "Teams") return {InfoView::Teams, InfoReturn::Home};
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
  // This is reached only for a value that is none of the three enumerators.
  return "HOME";
}

std::string InfoSideText(InfoView view, InfoReturn back) {
  switch (view) {
    case InfoView::Information:
      return "View general information about your promotion. You can also edit power figures, talk shows and your "
             "training camp.";
    case InfoView::Rankings: return "See where your promotion ranks among the other promotions in the world.";
    case InfoView::Records: return "See various records that you have set during your time running this promotion.";
    case InfoView::Teams: break;
  }
  // Only the Teams view opened from booking uses the booking text; every other return gets the
  // general text.
  if (back == InfoReturn::Booking)
    return kBookingTeamsSideText;
  return "View, create and edit Tag Teams and Stables within your promotion.";
}

GeneralInfo showgeneralinfo(const Game& g) {
  GeneralInfo info;
  // All 16 row heights are set, and rows 1 to 8 are shown, even when no player record is found.
  for (int k = 1; k <= 16; ++k) info.rows[static_cast<std::size_t>(k - 1)].top = RowTop(k);
  for (int k = 1; k <= 8; ++k) info.rows[static_cast<std::size_t>(k - 1)].shown = true;
  // The ten edit buttons line up with rows 5-8, 10-13, 15 and 16; for example, button 8 sits at
  // RowTop(15) = 8620.
  static const int editRows[10] = {5, 6, 7, 8, 10, 11, 12, 13, 15, 16};
  for (int e = 0; e < 10; ++e) info.editTops[static_cast<std::size_t>(e)] = RowTop(editRows[e]);

  auto found = PlayerRecord(g);
  // Without a record the rows have layout only, with no text, and info.found stays false.
  if (!found) return info;
  info.found = true;
  const std::size_t b = *found;
  const List& p = g.promotions;
  using K = InfoEditKind;
  auto row = [&](int k, std::string heading, std::string value, InfoEditKind edit = K::None) {
    auto& r = info.rows[static_cast<std::size_t>(k - 1)];
    r.heading = std::move(heading);
    r.value = std::move(value);
    r.edit = edit;
  };
  const std::string& level = At(p, b + prom::Level);
  const std::string camp = TrainingCampNameOf(g);
  row(1, "Promotion Name", At(p, b + prom::Name) + " (" + At(p, b + prom::Initials) + ")");
  row(2, "Promotion Type", LevelText(level));
  row(3, "Country", At(p, b + prom::Region));
  row(4, "Momentum", At(p, b + prom::Momentum) + "%");
  // A level-1 promotion shows "- Locked -" in place of the camp name, though the row still carries
  // its edit kind.
  row(15, "Training Camp Name", level == "1" ? "- Locked -" : camp, K::TrainingCampName);
  row(16, "Training Investment", Investment(level, At(g.maindata, md::TrainingCampLevel)), K::TrainingCampInvestment);

  const std::string fig11 = Figure(p, b, prom::Brand1PowerFigure1, prom::Brand1PowerFigure1Title);
  const std::string fig12 = Figure(p, b, prom::Brand1PowerFigure2, prom::Brand1PowerFigure2Title);
  // Any RosterSplit value other than "Yes" uses the single-brand layout of rows 5 to 8.
  if (At(p, b + prom::RosterSplit) != "Yes") {
    row(5, "Power Figure 1", fig11, K::PowerFigure1);
    row(6, "Power Figure 2", fig12, K::PowerFigure2);
    row(7, "Talk Show Segment", Segment(p, b, prom::TalkShow1Segment), K::TalkShow1);
    row(8, "Details", Details(p, b, prom::TalkShow1Segment));
    // Buttons 0 to 2 serve rows 5 to 7 and buttons 8 and 9 serve the camp; row 8 holds details and
    // has no button.
    info.edits = {true, true, true, false, false, false, false, false, true, true};
    // The training camp rows move up under row 8.
    info.rows[14].top = info.editTops[8] = 5620;
    info.rows[15].top = info.editTops[9] = 6120;
  } else {
    row(5, "Brand 1 Name", At(p, b + prom::Brand1Name), K::Brand1);
    row(6, "Power Figure 1", fig11, K::PowerFigure1);
    row(7, "Power Figure 2", fig12, K::PowerFigure2);
    row(8, "Talk Show Segment", Segment(p, b, prom::TalkShow1Segment), K::TalkShow1);
    row(9, "Details", Details(p, b, prom::TalkShow1Segment));
    row(10, "Brand 2 Name", At(p, b + prom::Brand2Name), K::Brand2);
    row(11, "Power Figure 1", Figure(p, b, prom::Brand2PowerFigure1, prom::Brand2PowerFigure1Title), K::PowerFigure3);
    row(12, "Power Figure 2", Figure(p, b, prom::Brand2PowerFigure2, prom::Brand2PowerFigure2Title), K::PowerFigure4);
    row(13, "Talk Show Segment", Segment(p, b, prom::TalkShow2Segment), K::TalkShow2);
    row(14, "Details", Details(p, b, prom::TalkShow2Segment));
    // Rows 9 to 14 are shown only in the split layout.
    for (int k = 9; k <= 14; ++k) info.rows[static_cast<std::size_t>(k - 1)].shown = true;
    info.edits.fill(true);
  }
  info.rows[14].shown = info.rows[15].shown = true;
  return info;
}

std::array<RecordLine, 8> RecordLines(const Game& g) {
  const List& m = g.maindata;
  // From 2014 the TV headings say "Viewership", and before that "Rating"; the stored figure itself
  // is used either way.
  const bool viewers = IntVal(g.date.year) >= 2014;
  auto figure = [](const std::string& v, bool grouped) { return grouped ? Thousands(Val(v)) : v; };
  struct Show { const char* heading; std::size_t value, details; int format; };
  // format: 0 television (grouped above 200), 1 buys (grouped from 1000), 2 attendance (always)
  const Show shows[6] = {
      {viewers ? "Highest TV Viewership" : "Highest TV Rating", md::RecordHighTv, md::RecordHighTvDetails, 0},
      {viewers ? "Lowest TV Viewership" : "Lowest TV Rating", md::RecordLowTv, md::RecordLowTvDetails, 0},
      {"Highest PPV Buys", md::RecordHighPpvBuys, md::RecordHighPpvBuysDetails, 1},
      {"Lowest PPV Buys", md::RecordLowPpvBuys, md::RecordLowPpvBuysDetails, 1},
      {"Highest Attendance", md::RecordHighAttendance, md::RecordHighAttendanceDetails, 2},
      {"Lowest Attendance", md::RecordLowAttendance, md::RecordLowAttendanceDetails, 2},
  };
  std::array<RecordLine, 8> out;
  for (std::size_t r = 0; r < 6; ++r) {
    const Show& s = shows[r];
    out[r].heading = s.heading;
    const std::string& details = At(m, s.details);
    // New games store "No Record Yet" as the details of the lowest buys: no record either.
    if (details.empty() || details == "No Record Yet") {
      out[r].value = "No Record Yet";
      continue;
    }
    const std::string& v = At(m, s.value);
    const double n = Val(v);
    // A TV value of 250 is grouped while 3.5 is not; 999 buys stay ungrouped while 1000 are
    // grouped; attendance is always grouped.
    out[r].value = figure(v, s.format == 2 || (s.format == 1 && n >= 1000) || (s.format == 0 && n > 200));
    out[r].details = details;
  }
  out[6].heading = "Longest Feud";
  // A feud name of "0" means there is no longest-feud record. Otherwise 1 reads "1 day" and 12
  // reads "12 days".
  if (At(m, md::RecordHotFeudName) == "0") {
    out[6].value = "No Record Yet";
  } else {
    const std::string& days = At(m, md::RecordHotFeudDays);
    out[6].value = days + (days == "1" ? " day" : " days");
    out[6].details = At(m, md::RecordHotFeudName);
  }
  out[7].heading = "Highest Feud Score";
  // The best feud uses "-" as its no-record mark, unlike the "0" of the longest feud.
  if (At(m, md::BestFeudName) == "-") {
    out[7].value = "No Record Yet";
  } else {
    out[7].value = At(m, md::BestFeudScore) + "%";
    out[7].details = At(m, md::BestFeudName);
  }
  return out;
}

}  // namespace tb
