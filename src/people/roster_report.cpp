/*
 * Builds two texts for the player's own promotion: the roster analysis shown on the roster screen
 * and the plain-text promotion report. AnalyseRoster reads the roster in one pass, counting and
 * summing as it goes, and then joins its paragraphs with blank lines. PromotionReportLines adds
 * sections in a fixed order: a header, then titles, feuds, one or three roster listings and the
 * calendar. Every section except the header ends with an empty line, and each roster listing
 * relies on that. printtoafile formats those lines and hands them to ReplaceFile, which writes a
 * ".new" file beside the target and then renames it over the target.
 */
#include "people/roster_report.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <system_error>

#include "data/calendar.h"
#include "data/championship.h"
#include "data/date.h"
#include "data/listfile.h"
#include "data/maindata.h"
#include "data/promotion.h"
#include "people/indie_bookings.h"

namespace tb {

namespace ch = championships;

namespace {

// ---- the analysis ----

std::string Counted(long long n, const char* one, const char* many) { return Str(n) + " " + (n == 1 ? one : many); }

// The top-line sentence of one side ("faces" or "heels") for the whole roster.
std::string RosterTopLine(long long count, bool faces) {
  const std::string kind = faces ? "faces" : "heels";
  const std::string one = faces ? "face" : "heel";
  // Counts map to sentences like this: more than 3 gives "plenty", exactly 3, 2 and 1 each get
  // their own sentence, and 0 falls through to the last line.
  if (count > 3) return "We have plenty of top line " + kind + " on the roster.";
  if (count == 3) return "We have a good number of top line " + kind + " on the roster.";
  if (count == 2) return "We only have a couple of top line " + kind + " on the roster, we could do with at least one more.";
  if (count == 1) return "We only have one " + one + " top liner, we need at least a couple more.";
  return "We don't have any top line " + kind + " - we should have at least two on the roster.";
}

// Uses the same count bands as RosterTopLine, with the brand's display name added to the sentence.
std::string BrandTopLine(long long count, bool faces, std::string_view brand) {
  const std::string kind = faces ? "faces" : "heels";
  const std::string one = faces ? "face" : "heel";
  const std::string b(brand);
  if (count > 3) return "We have plenty of top line " + kind + " on the " + b + " brand.";
  if (count == 3) return "We have a good number of top line " + kind + " on the " + b + " brand.";
  if (count == 2) return "We only have a couple of top line " + kind + " on the " + b + " brand, we could do with at least one more.";
  if (count == 1) return "We only have one " + one + " top liner on the " + b + " brand, we need at least a couple more.";
  return "We don't have any top line " + kind + " on the " + b + " brand - we should have at least two.";
}

// The two sides are merged into one sentence only when both exceed 3. For example, faces 4 and
// heels 2 give the "plenty of faces" sentence followed by the "couple of heels" one.
std::string BrandParagraph(long long faces, long long heels, std::string_view brand) {
  if (faces > 3 && heels > 3) return "We have plenty of top line faces and heels on the " + std::string(brand) + " brand.";
  return BrandTopLine(faces, true, brand) + " " + BrandTopLine(heels, false, brand);
}

// The level must match the table text exactly, so "1", an empty level or any other text returns
// "". The returned sentence starts with a space. Worked example for level "3": a total of 25 is
// too small, 30 to 60 inclusive is satisfactory, and 61 is large.
std::string SizeSentence(std::string_view level, long long total) {
  struct Band {
    const char* level;
    long long low, high;
  };
  static constexpr Band kBands[] = {{"2", 20, 50}, {"3", 30, 60}, {"4", 45, 75}, {"5", 60, 90}, {"6", 75, 110}};
  for (const Band& b : kBands) {
    if (level != b.level) continue;
    if (total < b.low) return " This is too small.";
    if (total <= b.high) return " This is a satisfactory size.";
    return " This is large for our promotion level.";
  }
  return "";
}

// Each band includes its lower bound, so 70.0 is "good." and 69.9 is "average.".
std::string MoraleWord(double average) {
  if (average >= 90) return "excellent.";
  if (average >= 80) return "very good.";
  if (average >= 70) return "good.";
  if (average >= 60) return "average.";
  if (average >= 50) return "below average.";
  if (average >= 40) return "low.";
  if (average >= 30) return "very low.";
  return "terrible.";
}

// Rounds down before converting, so an average of 42.9 becomes 42.
long long Floor(double v) { return static_cast<long long>(std::floor(v)); }

// ---- the report ----

// What follows a name of this length in a worker line.
std::string Spacing(std::size_t length, ListingSpacing rule) {
  // The tab count depends on name length so that the "(Face)" column lines up. Lengths 12 to 16
  // get 2 tabs. Lengths 18 to 21 keep the single tab. An 11-letter name gets 3 tabs under
  // Brand1Male and 2 tabs otherwise. A name of 22 or more letters gets one space under
  // Brand1Female and one tab under any other rule.
  int tabs = 1;
  if (length <= 5) tabs = 4;
  else if (length <= 10) tabs = 3;
  else if (length == 11) tabs = rule == ListingSpacing::Brand1Male ? 3 : 2;
  else if (length <= 16) tabs = 2;
  else if (length == 17) tabs = rule == ListingSpacing::Brand1Female ? 2 : 1;
  else if (length >= 22 && rule == ListingSpacing::Brand1Female) return " ";
  return std::string(static_cast<std::size_t>(tabs), '\t');
}

// Lines are ordered by card level (U, M, LM, then L) and by table order within each level. A title
// with any other card level is never listed. A trailing partial record shorter than ch::kStride is
// skipped.
void TitleLines(const Game& g, List& out) {
  const std::string& own = At(g.maindata, md::OwnPromotion);
  const List& t = g.Championships;
  for (const char* level : {"U", "M", "LM", "L"})
    for (std::size_t b = 0; b + ch::kStride <= t.size(); b += ch::kStride)
      if (t[b + ch::Promotion] == own && t[b + ch::CardLevel] == level)
        out.push_back(t[b + ch::ChampionTitle] + ": " + t[b + ch::Holder]);
}

// A slot with an empty type is unused. For a "Singles" feud the sides are wrestler names; for any
// other type they are team names.
void FeudLines(const Game& g, List& out) {
  const List& m = g.maindata;
  bool any = false;
  for (std::size_t k = 1; k <= md::kFeudSlots; ++k) {
    const std::string& type = At(m, md::FeudType(k));
    if (type.empty()) continue;
    any = true;
    const bool singles = type == "Singles";
    const std::string side1 = At(m, singles ? md::FeudWrestler1(k) : md::FeudTeam1Name(k));
    const std::string side2 = At(m, singles ? md::FeudWrestler2(k) : md::FeudTeam2Name(k));
    out.push_back(side1 + " vs " + side2);
    // A first-side win count of "-" suppresses both win lines and the last-winner line. A
    // last-winner value other than "1", "2" or "0" prints no last-winner line.
    if (At(m, md::FeudSide1Wins(k)) != "-") {
      out.push_back(side1 + " Wins: " + At(m, md::FeudSide1Wins(k)));
      out.push_back(side2 + " Wins: " + At(m, md::FeudSide2Wins(k)));
      const std::string label = singles ? "Last Winner: " : "Last Winners: ";
      const std::string& last = At(m, md::FeudLastWinner(k));
      if (last == "1") out.push_back(label + side1);
      else if (last == "2") out.push_back(label + side2);
      else if (last == "0") out.push_back(label + "No matches yet");
    }
    out.push_back("Date Started: " + At(m, md::FeudStartDate(k)));
    out.push_back("Duration: " + At(m, md::FeudDays(k)) + " day(s)");
    out.push_back("Heat: " + At(m, md::FeudHeat(k)) + "% (" + At(m, md::FeudState(k)) + ")");
    out.push_back("");
  }
  // Writing "None" plus an empty line keeps the section ending with an empty line, the same as
  // when feuds are listed.
  if (!any) out.insert(out.end(), {"None", ""});
}

// Days with neither show are skipped, even if indy bookings exist for that date. A booking is
// matched to a day only when its date text is identical to the day's date.
void CalendarLines(const Game& g, List& out) {
  const List& c = g.calendar;
  for (std::size_t d = 0; d + cal::kStride <= c.size(); d += cal::kStride) {
    const std::string& date = c[d + cal::DayDate];
    const std::string& first = c[d + cal::FirstShow];
    const std::string& second = c[d + cal::SecondShow];
    if (first.empty() && second.empty()) continue;
    out.push_back("- " + date + " -");
    if (!first.empty()) out.push_back("\t\t" + first);
    if (!second.empty()) out.push_back("\t\t" + second + " (Big Show)");
    std::string booked;
    for (std::size_t b = 0; b + indy::kStride <= g.indydates.size(); b += indy::kStride) {
      if (g.indydates[b + indy::Date] != date) continue;
      if (!booked.empty()) booked += ", ";
      booked += g.indydates[b + indy::WorkerName];
    }
    if (!booked.empty()) out.push_back("\t\t(Booked for this date: " + booked + ")");
  }
}

// Writes the bytes beside the file and then puts them in its place; the reason on failure,
// with any earlier file left as it was.
std::optional<std::string> ReplaceFile(const fs::path& path, const std::string& bytes) {
  // The target is never opened for writing. The temporary file is renamed over it only after every
  // write step has succeeded.
  fs::path temp = path;
  temp += ".new";
  auto reason = [](int err) { return std::error_code(err, std::generic_category()).message(); };
  std::FILE* f = std::fopen(temp.c_str(), "wb");
  if (!f) return reason(errno);
  // Empty bytes skip fwrite, so an empty report still produces a zero-length file.
  bool ok = bytes.empty() || std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
  int err = ok ? 0 : errno;
  // Only the first failure's errno is kept. fclose runs even after an earlier failure, so the
  // handle is always closed.
  if (std::fflush(f) != 0 && ok) ok = false, err = errno;
  if (std::fclose(f) != 0 && ok) ok = false, err = errno;
  std::error_code ec;
  if (!ok) {
    fs::remove(temp, ec);
    // If errno was 0, EIO is used so the caller still gets a reason.
    return reason(err ? err : EIO);
  }
  fs::rename(temp, path, ec);
  if (!ec) return std::nullopt;
  std::error_code ignored;
  // A failed rename leaves the earlier file untouched. The temporary file is removed, and the
  // rename's message is returned.
  fs::remove(temp, ignored);
  return ec.message();
}

}  // namespace

// Without a player record, the level stays empty, so no size sentence is added. The minimum draw
// stays 0, so every active face or heel counts as a top-liner.
std::string AnalyseRoster(const Game& g, std::string_view rostersplityesno, std::string_view brandname1,
                          std::string_view brandname2) {
  const std::string& own = At(g.maindata, md::OwnPromotion);
  std::string level;
  double minDraw = 0;
  if (const auto b = PlayerRecord(g)) {
    level = At(g.promotions, *b + prom::Level);
    minDraw = Val(At(g.promotions, *b + prom::MinDraw));
  }
  const bool split = rostersplityesno == "Yes";
  const Roster& r = g.roster;
  long long faces = 0, heels = 0, faces1 = 0, heels1 = 0, faces2 = 0, heels2 = 0;
  long long males = 0, females = 0, maleFaces = 0, maleHeels = 0, femaleFaces = 0, femaleHeels = 0, active = 0;
  double morale = 0, inRing = 0, hardcore = 0, draw = 0, wages = 0;
  struct Best {
    double score = 0;
    std::string name;
  } best, best1, best2;
  // Only rows whose promotion equals the player's own promotion count. Each counted row feeds
  // every tally in this single pass.
  for (std::size_t i = 0; i < r.names.size(); ++i) {
    if (At(r.promotion, i) != own) continue;
    const std::string& brand = At(r.brand, i);
    const std::string& fh = At(r.faceheel, i);
    const bool retired = At(r.retire, i) == "R";
    const bool isActive = At(r.ringstyle, i) != "Non-Worker" && !retired;
    // A top-liner is active and has draw at least the promotion's minimum. When split, a worker on
    // brand "All" counts towards both brands.
    if (isActive && Val(At(r.pop, i)) >= minDraw) {
      const bool face = fh == "Face", heel = fh == "Heel";
      if (!split) {
        faces += face, heels += heel;
      } else {
        if (brand == "Brand 1" || brand == "All") faces1 += face, heels1 += heel;
        if (brand == "Brand 2" || brand == "All") faces2 += face, heels2 += heel;
      }
    }
    // MVP candidates need injury "0" and must not be retired; non-workers qualify. The score is
    // draw plus ability plus mic skills plus charisma, for example 60+70+50+40=220. The comparison
    // is strict and best starts at 0, so ties keep the earlier row and a total of 0 never produces
    // an MVP.
    if (At(r.injury, i) == "0" && !retired) {
      const double score = Val(At(r.pop, i)) + Val(At(r.ent, i)) + Val(At(r.micskills, i)) + Val(At(r.charisma, i));
      auto consider = [&](Best& b) {
        if (score > b.score) b = {score, r.names[i]};
      };
      consider(best);
      if (brand == "Brand 1") consider(best1);
      if (brand == "Brand 2") consider(best2);
    }
    // The total counts only rows whose trimmed gender is "Male" or "Female".
    const std::string gender = Trim(At(r.gender, i));
    if (gender == "Male") ++males, maleFaces += fh == "Face", maleHeels += fh == "Heel";
    if (gender == "Female") ++females, femaleFaces += fh == "Face", femaleHeels += fh == "Heel";
    // Morale, ability and hardcore are averaged over active workers only. Draw and wages, summed
    // below, use every own row.
    if (isActive) {
      ++active;
      morale += Val(At(r.morale, i));
      inRing += Val(At(r.ent, i));
      hardcore += Val(At(r.hardcore, i));
    }
    draw += Val(At(r.pop, i));
    wages += Val(At(r.wages, i));
  }
  const long long total = males + females;
  // Returning early here also keeps the divisions by total below from dividing by zero.
  if (total == 0) return "You have no roster to analyse.";

  std::vector<std::string> paragraphs;
  paragraphs.push_back("You have a total of " + Str(total) +
                       " wrestlers, managers, interviewers and authority figures under contract to " + own + ". " +
                       SizeSentence(level, total));
  paragraphs.push_back("This consists of " + Counted(males, "male", "males") + " (" +
                       Counted(maleFaces, "face", "faces") + " and " + Counted(maleHeels, "heel", "heels") + ") and " +
                       Counted(females, "female", "females") + " (" + Counted(femaleFaces, "face", "faces") + " and " +
                       Counted(femaleHeels, "heel", "heels") + ").");
  if (!split) {
    if (!best.name.empty()) paragraphs.push_back("Our M.V.P is currently " + best.name + ".");
    paragraphs.push_back(RosterTopLine(faces, true) + " " + RosterTopLine(heels, false));
  } else {
    // The second brand's MVP is mentioned only inside the first brand's paragraph, so it is
    // dropped when Brand 1 has no MVP. Only rows whose brand is exactly "Brand 1" or "Brand 2"
    // were candidates.
    if (!best1.name.empty()) {
      std::string mvp = "Our M.V.P of " + std::string(brandname1) + " is currently " + best1.name + ".";
      if (!best2.name.empty()) mvp += " Our M.V.P of " + std::string(brandname2) + " is currently " + best2.name + ".";
      paragraphs.push_back(mvp);
    }
    paragraphs.push_back(BrandParagraph(faces1, heels1, brandname1));
    paragraphs.push_back(BrandParagraph(faces2, heels2, brandname2));
  }
  const double totalD = static_cast<double>(total);
  if (active > 0) {
    const double n = static_cast<double>(active);
    paragraphs.push_back("Locker Room morale is " + MoraleWord(morale / n));
    // The draw average divides by the full total rather than by the active count.
    paragraphs.push_back("The average Draw Value of your roster is " + Str(Floor(draw / totalD)) + ".");
    paragraphs.push_back("The average score of the active workers is " + Str(Floor(inRing / n)) +
                         " for In-Ring Ability and " + Str(Floor(hardcore / n)) + " for Hardcore Ability.");
  } else {
    // Nobody wrestles (all non-workers or retired): no morale or ability to average.
    paragraphs.push_back(
        "None of your roster is an active worker, so there is no Locker Room morale or ability to assess.");
    paragraphs.push_back("The average Draw Value of your roster is " + Str(Floor(draw / totalD)) + ".");
  }
  paragraphs.push_back("The average weekly wage on your roster is $" + Thousands(wages / totalD) + ".");
  std::string text;
  // Paragraphs are separated by one blank line, with none before the first.
  for (const auto& p : paragraphs) text += (text.empty() ? "" : "\n\n") + p;
  return text;
}

// Workers are grouped by role code: "3" upper, "2" mid, "1" lower, "0" non-wrestling. A null
// brandFilter lists every brand.
void WriteRosterListing(const Game& g, List& out, bool emptyLineFirst, const std::string& heading,
                        const char* brandFilter, ListingSpacing male, ListingSpacing female) {
  struct Group {
    const char* role;
    const char* heading;
    const char* total;
  };
  static constexpr Group kGroups[] = {{"3", "- Upper Carders -", "Total Upper Carders: "},
                                      {"2", "- Mid Carders -", "Total Mid Carders: "},
                                      {"1", "- Lower Carders -", "Total Lower Carders: "},
                                      {"0", "- Non-Wrestling -", "Total Non-Wrestling: "}};
  const Roster& r = g.roster;
  const std::string& own = At(g.maindata, md::OwnPromotion);
  if (emptyLineFirst) out.push_back("");
  out.push_back(heading);
  for (const Group& group : kGroups) {
    out.insert(out.end(), {"", group.heading, ""});
    std::vector<std::size_t> rows;
    for (std::size_t i = 0; i < r.names.size(); ++i)
      if (At(r.promotion, i) == own && At(r.roles, i) == group.role && (!brandFilter || At(r.brand, i) == brandFilter))
        rows.push_back(i);
    // An empty group gets a single "None", with no MALE/FEMALE blocks and no total line.
    if (rows.empty()) {
      out.push_back("None");
      continue;
    }
    // The stable sort orders by draw, highest first, and keeps roster order among equal draws.
    std::stable_sort(rows.begin(), rows.end(),
                     [&](std::size_t a, std::size_t b) { return Val(At(r.pop, a)) > Val(At(r.pop, b)); });
    auto block = [&](const char* gender, ListingSpacing rule) {
      bool any = false;
      for (std::size_t i : rows) {
        // The gender must match exactly, without trimming. The group total still counts rows of
        // any other gender, even though those rows appear in neither block.
        if (At(r.gender, i) != gender) continue;
        any = true;
        const std::string& name = r.names[i];
        out.push_back(name + Spacing(name.size(), rule) + "(" + At(r.faceheel, i) + ")\tD: " + At(r.pop, i) +
                      " A: " + At(r.ent, i) + " HC: " + At(r.hardcore, i));
      }
      if (!any) out.push_back("None");
    };
    out.insert(out.end(), {"MALE", ""});
    block("Male", male);
    out.insert(out.end(), {"", "FEMALE", ""});
    block("Female", female);
    out.insert(out.end(), {"", group.total + Str(static_cast<long long>(rows.size()))});
  }
}

// Without a player record, the promotion's name in brackets is empty.
List PromotionReportLines(const Game& g, std::string_view today, std::string_view rostersplityesno,
                          std::string_view brandname1, std::string_view brandname2) {
  const List& m = g.maindata;
  const std::string& own = At(m, md::OwnPromotion);
  std::string name;
  if (const auto b = PlayerRecord(g)) name = At(g.promotions, *b + prom::Name);
  List out;
  out.push_back("File Created By " + At(m, md::PromoterName) + " on " + std::string(today) + ".");
  out.push_back("Promotion: " + own + " (" + name + ")");
  out.push_back("In-Game Date: " + g.fulldate);
  const std::string& bigShow = At(m, md::NextBigShowName);
  // A big-show name of "None" or an empty name is reported as no big show planned.
  if (bigShow == "None" || bigShow.empty()) out.push_back("No Big Show planned.");
  else out.push_back("Next Big Show: " + bigShow + " on " + At(m, md::NextBigShowDate));
  out.insert(out.end(), {"", "-- Current Title Holders --", ""});
  TitleLines(g, out);
  out.insert(out.end(), {"", "-- Current Feuds --", ""});
  FeudLines(g, out);
  using S = ListingSpacing;
  if (rostersplityesno == "Yes") {
    // Only the Brand 1 listing uses its own spacing rules. The first listing gets no leading empty
    // line because the feud section already ends with one.
    WriteRosterListing(g, out, false, "-- " + std::string(brandname1) + " Roster --", "Brand 1", S::Brand1Male,
                       S::Brand1Female);
    WriteRosterListing(g, out, true, "-- " + std::string(brandname2) + " Roster --", "Brand 2", S::Standard,
                       S::Standard);
    WriteRosterListing(g, out, true, "-- Dual Brand Roster --", "All", S::Standard, S::Standard);
  } else {
    WriteRosterListing(g, out, false, "-- " + own + " Roster --", nullptr, S::Standard, S::Standard);
  }
  out.insert(out.end(), {"", "-- Calendar --", ""});
  CalendarLines(g, out);
  // The report ends with two empty lines.
  out.insert(out.end(), {"", ""});
  return out;
}

// A month outside 1 to 12 leaves the month name empty between the two spaces.
std::string ReportDate(const LocalDateTime& now) {
  const std::string month = now.month >= 1 && now.month <= 12 ? kMonths[static_cast<std::size_t>(now.month - 1)] : "";
  return Str(now.day) + " " + month + " " + Str(now.year);
}

// The first line carries the clock's current date. On failure the player gets a warning with the
// reason, and false is returned before the success message.
bool printtoafile(const Game& g, const GameFolder& folder, Clock& clock, Prompter& prompter,
                  std::string_view rostersplityesno, std::string_view brandname1, std::string_view brandname2) {
  const List lines = PromotionReportLines(g, ReportDate(clock.Now()), rostersplityesno, brandname1, brandname2);
  if (const auto failed = ReplaceFile(folder.Root() / kPromotionReportFile, FormatListText(lines))) {
    prompter.Message("Your promotion report '" + std::string(kPromotionReportFile) + "' could not be written: " +
                         *failed + ".",
                     BoxIcon::Warning);
    return false;
  }
  prompter.Message("Your promotion report '" + std::string(kPromotionReportFile) +
                       "' has been generated in your main Turnbrawl directory.",
                   BoxIcon::None);
  return true;
}

}  // namespace tb
