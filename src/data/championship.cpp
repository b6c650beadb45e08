/*
 * Operates on the flat championship list, 20 entries per title, and on the title history list.
 * Value changes go through SetTitleValue and AddToTitleValue, which also record moves in the
 * figure history when the title is the player's promotion's. ResumeTitleMoves and
 * SetRetiredTitleApart keep that history's story of a title name consistent. Vacating closes the
 * reign before clearing the holder, and VacateTitleWithHistory writes the history line first.
 */
#include "data/championship.h"

#include <array>
#include <iterator>

#include "data/figure_history.h"
#include "data/game.h"
#include "data/maindata.h"
#include "data/news.h"

namespace tb {

// Integer division drops a partial tail: 45 entries give 2 titles.
std::size_t TitleCount(const List& titles) { return titles.size() / championships::kStride; }

namespace ch = championships;
namespace fh = figurehistory;

bool IsPlayersTitle(const Game& g, std::size_t base) {
  return g.Championships[base + ch::Promotion] == Md(g, md::OwnPromotion);
}

void SetTitleValue(Game& g, std::size_t base, std::string value, std::string_view cause) {
  std::string& v = g.Championships[base + ch::Value];
  // The move is recorded from v before the overwrite, because v refers to the field itself.
  if (IsPlayersTitle(g, base)) RecordFigureChange(g, TitleFigure(g.Championships[base + ch::Name]), v, value, cause);
  v = std::move(value);
}

void AddToTitleValue(Game& g, std::size_t base, double start, const FigureParts& parts) {
  std::string& v = g.Championships[base + ch::Value];
  // The parts' sum is added to start and kept within kTitleBounds before becoming text. The record
  // is given the old text, start and new text, so the bounds' cut can be shown among the parts.
  std::string value = StrNum(kTitleBounds.Keep(start + static_cast<double>(parts.Sum())));
  if (IsPlayersTitle(g, base))
    RecordFigureSum(g, TitleFigure(g.Championships[base + ch::Name]),
                    {.before = v, .start = start, .after = value, .bounds = kTitleBounds}, parts);
  v = std::move(value);
}

void ResumeTitleMoves(Game& g, std::size_t base, std::string_view cause) {
  if (!IsPlayersTitle(g, base)) return;
  const std::string& name = g.Championships[base + ch::Name];
  // A move is recorded only when the history already holds a value for this title's figure; it
  // runs from that last value to the current one.
  if (const auto last = LastRecordedValue(g.figurehistory, TitleFigure(name)))
    RecordFigureChange(g, TitleFigure(name), *last, g.Championships[base + ch::Value], cause);
}

void SetRetiredTitleApart(Game& g, std::string_view name) {
  List& h = g.figurehistory;
  const auto named = [&](const std::string& n) {
    // Only title rows whose title is the given name count as named.
    for (std::size_t b = 0; b + fh::kStride <= h.size(); b += fh::kStride)
      if (h[b + fh::Figure] == fh::kTitle && h[b + fh::Title] == n) return true;
    return false;
  };
  if (name.empty() || !named(std::string(name))) return;
  // A candidate name is taken when the history knows it or any championship record carries it.
  const auto taken = [&](const std::string& n) {
    if (named(n)) return true;
    for (std::size_t b = 0; b + ch::kStride <= g.Championships.size(); b += ch::kStride)
      if (g.Championships[b + ch::Name] == n) return true;
    return false;
  };
  std::string apart = std::string(name) + " (retired)";
  // Tries "X (retired)", then "X (retired 2)", "X (retired 3)", and so on, until a free name is
  // found.
  for (long long k = 2; taken(apart); ++k) apart = std::string(name) + " (retired " + Str(k) + ")";
  for (std::size_t b = 0; b + fh::kStride <= h.size(); b += fh::kStride)
    if (h[b + fh::Figure] == fh::kTitle && h[b + fh::Title] == name) h[b + fh::Title] = apart;
}

std::optional<std::size_t> FindTitle(const List& titles, std::string_view name,
                                     std::optional<std::string_view> promotion) {
  std::optional<std::size_t> found;
  for (std::size_t b = 0; b + championships::kStride <= titles.size(); b += championships::kStride) {
    if (titles[b + championships::Name] != name) continue;
    if (promotion && titles[b + championships::Promotion] != *promotion) continue;
    // The scan continues after a match, so the last matching record wins.
    found = b;
  }
  return found;
}

std::string TitleTagsFor(std::string_view type, std::string_view gender, std::string_view weight, bool hardcore) {
  std::string t = "<TYP=" + std::string(type) + ">";
  // A gender that is none of kTitleGenders' names keeps the last tag, "<GEN=A>". For example,
  // ("TAG", "Female", "Heavy", true) gives "<TYP=TAG><GEN=F><WEI=H><HC><TITLE>".
  std::string_view genderTag = kTitleGenders.back().tag;  // any other gender: a title for all
  for (const TitleGender& k : kTitleGenders)
    if (gender == k.name) genderTag = k.tag;
  t += genderTag;
  t += weight == "Light" ? "<WEI=L>" : weight == "Heavy" ? "<WEI=H>" : "<WEI=A>";
  if (hardcore) t += "<HC>";
  return t + "<TITLE>";
}

std::string TitleGenderOf(std::string_view tags) {
  // Returns the first gender, in kTitleGenders order, whose tag appears anywhere in tags.
  for (const TitleGender& k : kTitleGenders)
    if (Contains(tags, k.tag)) return std::string(k.name);
  return "";
}

bool CloseReign(List& titles, std::size_t base) {
  namespace c = championships;
  // A base without a whole record behind it changes nothing.
  if (base + c::kStride > titles.size()) return false;
  const double record = Val(titles[base + c::RecordDays]);
  const double reign = Val(titles[base + c::ReignDays]);
  bool replaced = false;
  // For example, record "30" with reign "45" becomes record 45 with the holder copied, and gives
  // true. Record "0" is also replaced but gives false. An equal reign replaces nothing.
  if (reign > record) {
    replaced = titles[base + c::RecordDays] != "0";
    titles[base + c::RecordDays] = titles[base + c::ReignDays];
    titles[base + c::RecordHolder] = titles[base + c::Holder];
  }
  titles[base + c::ReignDays] = "0";
  titles[base + c::Defences] = "0";
  return replaced;
}

void vacatetitle(Game& g, std::string_view title, std::string_view promotion) {
  namespace c = championships;
  List& t = g.Championships;
  std::string message;
  for (std::size_t b = 0; b + c::kStride <= t.size(); b += c::kStride) {
    if (t[b + c::Promotion] != promotion || t[b + c::Name] != title) continue;
    // The message reads Holder before it becomes "Vacant". With several matching records, only the
    // last new record's message is kept.
    if (CloseReign(t, b)) message = t[b + c::Holder] + "'s title reign has set a new record.";
    t[b + c::Holder] = "Vacant";
    t[b + c::HolderMember1] = t[b + c::HolderMember2] = t[b + c::HolderMember3] = "";
  }
  if (!message.empty()) FrontOfficeMessage(g, "New Record", message);
}

void AddTitleHistory(Game& g, std::string_view title, std::string_view date, std::string_view event) {
  namespace h = titlehistory;
  // Copied first: a text taken from the history itself would not outlive the insert.
  std::array<std::string, h::kStride> line;
  line[h::Title] = title;
  line[h::Date] = date;
  line[h::Event] = event;
  // Appends exactly three entries, moved from the local copy.
  g.titlehistory.insert(g.titlehistory.end(), std::make_move_iterator(line.begin()), std::make_move_iterator(line.end()));
}

void AddTitleHistory(Game& g, std::string_view title, std::string_view event) {
  // Dated with g.fulldate.
  AddTitleHistory(g, title, g.fulldate, event);
}

void VacateTitleWithHistory(Game& g, std::string_view title, std::string_view promotion) {
  // The history line is written before vacatetitle runs, so it comes before any "New Record"
  // message.
  AddTitleHistory(g, title, "Title Vacated");
  vacatetitle(g, title, promotion);
}

int CardColumn(std::string_view card) {
  if (card == "L") return 0;
  if (card == "LM") return 1;
  if (card == "M") return 2;
  if (card == "U") return 3;
  return -1;
}

}  // namespace tb
