/*
 * Builds the weekly top-ten charts in maindata from the records gathered in weeklytop10, and keeps
 * the week labels around them. Ranked reads the flat list three fields at a time, keeps one
 * category, sorts it best first and cuts it to the chart size. filltop10 clears every chart field,
 * writes both rankings and then empties the gathered list. weeklycharts copies this week's label
 * into last week's and reports whether the charts are only now starting.
 */
#include "shows/weekly_charts.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

#include "data/game.h"
#include "data/maindata.h"

namespace tb {

namespace {

// True when the text starts (after blanks and a sign) with a digit or a point and a digit.
bool ReadsAsNumber(const std::string& text) {
  // Only spaces and tabs are skipped, so an empty or all-blank text is no number.
  std::size_t i = text.find_first_not_of(" \t");
  if (i == std::string::npos) return false;
  if (text[i] == '-' || text[i] == '+') ++i;
  // A leading point counts only when a digit follows it: ".5" and "-.5" read as numbers, while "."
  // and "-" do not.
  if (i < text.size() && text[i] == '.') ++i;
  return i < text.size() && text[i] >= '0' && text[i] <= '9';
}

struct Entry { const std::string* show; const std::string* figure; double value; bool number; };

// The records of the wanted categories, best first; equal figures keep their order and a
// figure that is no number ranks last.
std::vector<Entry> Ranked(const List& week, bool attendance) {
  std::vector<Entry> out;
  // A trailing partial record is ignored: with 7 entries and a stride of 3, records start at 0 and
  // 3, and the last entry is skipped.
  for (std::size_t r = 0; r + top10::kStride <= week.size(); r += top10::kStride) {
    const std::string& category = week[r + top10::Category];
    const bool wanted = attendance ? category == "Attendance" || category == "Attendence" : category == "TV Rating";
    if (!wanted) continue;
    const std::string& figure = week[r + top10::Value];
    out.push_back({&week[r + top10::Show], &figure, Val(figure), ReadsAsNumber(figure)});
  }
  // Numbers come before non-numbers, and larger numbers come first. The comparator returns false
  // both ways for ties and for two non-numbers, so stable_sort keeps their list order.
  std::stable_sort(out.begin(), out.end(), [](const Entry& a, const Entry& b) {
    if (a.number != b.number) return a.number;
    return a.number && a.value > b.value;
  });
  if (out.size() > md::kChartPlaces) out.resize(md::kChartPlaces);
  return out;
}

}  // namespace

void filltop10(Game& g) {
  List& m = g.maindata;
  // Grows maindata so the last chart field exists before the clearing loop writes into it.
  if (m.size() <= md::AttendanceTopFigure(md::kChartPlaces)) m.resize(md::AttendanceTopFigure(md::kChartPlaces) + 1);
  // Every place is cleared first, so a week with fewer records leaves no entries from earlier
  // weeks.
  for (std::size_t n = 1; n <= md::kChartPlaces; ++n)
    for (std::size_t e : {md::TvTopShow(n), md::TvTopFigure(n), md::AttendanceTopShow(n), md::AttendanceTopFigure(n)})
      m[e].clear();
  const bool viewers = IntVal(g.date.year) >= 2014;  // from 2014 TV figures are numbers of viewers
  const std::vector<Entry> tv = Ranked(g.weeklytop10, false);
  for (std::size_t n = 1; n <= tv.size(); ++n) {
    m[md::TvTopShow(n)] = *tv[n - 1].show;
    // A TV figure that is not a number is kept as recorded, even from 2014.
    m[md::TvTopFigure(n)] = viewers && tv[n - 1].number ? ViewersText(tv[n - 1].value) : *tv[n - 1].figure;
  }
  const std::vector<Entry> attendance = Ranked(g.weeklytop10, true);
  for (std::size_t n = 1; n <= attendance.size(); ++n) {
    m[md::AttendanceTopShow(n)] = *attendance[n - 1].show;
    m[md::AttendanceTopFigure(n)] = *attendance[n - 1].figure;
  }
  // The list is emptied only after both rankings are written, because each Entry points into it.
  g.weeklytop10.clear();
}

bool weeklycharts(Game& g) {
  Set(g.maindata, md::LastWeekLabel, At(g.maindata, md::ThisWeekLabel));
  // Once the flag is "yes" this returns false. The first call instead sets the flag and discards
  // whatever was gathered, so that week builds no chart.
  if (At(g.maindata, md::WeeklyChartsStarted) == "yes") return false;
  Set(g.maindata, md::WeeklyChartsStarted, "yes");
  g.weeklytop10.clear();
  return true;
}

void newweeklabel(Game& g) { Set(g.maindata, md::ThisWeekLabel, "W/C " + g.fulldate); }

}  // namespace tb
