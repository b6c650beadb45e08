/*
 * Builds the starting world for a new game from the session and the pack files. BuildNewGame reads
 * every taking-part promotion first, then works on a copy of the session's game: it appends
 * promotion and championship records, finds the player's record, then applies either the founding
 * defaults or the take-over state. After that it sets the date, signs tied free agents, fills the
 * calendar and today's shows, and writes the starting facts and owner mail. The order matters
 * because later steps read the date, own promotion and record offset set by earlier ones. The
 * session's game is replaced only when every step has passed.
 */
#include "session/game_builder.h"

#include <cmath>
#include <cstdio>
#include <system_error>
#include <unordered_set>

#include "calendar/calendar.h"
#include "data/calendar.h"
#include "data/date.h"
#include "data/listfile.h"
#include "data/maindata.h"
#include "data/news.h"
#include "data/promotion.h"
#include "data/winloss.h"
#include "people/wages.h"
#include "shows/presentation.h"
#include "world/championship.h"
#include "world/feud.h"
#include "world/monthly_money.h"
#include "world/owner.h"
#include "world/rankings.h"

namespace tb {

namespace {

// Drops the last four characters, the extension, so "ABC.fed" gives "ABC". Names shorter than that
// give "", which Companion treats as no companion.
std::string Stem(const std::string& fedFile) { return fedFile.size() >= 4 ? fedFile.substr(0, fedFile.size() - 4) : ""; }

// A companion file of a promotion file ("X.fed" -> "X" + suffix), when it exists.
std::optional<fs::path> Companion(const fs::path& pack, const std::string& fedFile, const char* suffix) {
  const std::string name = Stem(fedFile) + suffix;
  if (Stem(fedFile).empty() || !GameFolder::IsPlainName(name) || !IsFile(pack / name)) return std::nullopt;
  return pack / name;
}

struct LoadedPromotion {
  std::string file;
  List record, titles;
};

// Reads every taking-part promotion with its championships before anything is appended, so that
// one unusable file refuses the whole build.
std::optional<std::vector<LoadedPromotion>> ReadTakingPart(const NewGameSession& s, const fs::path& pack,
                                                           Prompter& prompter) {
  // A missing titles companion is allowed and leaves titles empty; only a present but unreadable
  // or misaligned one refuses the build.
  std::vector<LoadedPromotion> out;
  for (std::size_t i = 0; i < s.feds.size(); ++i) {
    if (At(s.feds.FedIncluded, i) != "Y") continue;
    LoadedPromotion p{s.feds.FedFilenames[i], {}, {}};
    if (!GameFolder::IsPlainName(p.file) || !ReadListFile(pack / p.file, p.record) ||
        p.record.size() != kPromotionStride) {
      prompter.Message("The promotion file '" + p.file + "' of this Data Pack is damaged: it must have 164 lines.",
                       BoxIcon::Warning);
      return std::nullopt;
    }
    if (auto titles = Companion(pack, p.file, ".titles")) {
      if (!ReadListFile(*titles, p.titles) || p.titles.size() % championships::kStride != 0) {
        prompter.Message("The championships file '" + titles->filename().string() +
                             "' of this Data Pack is damaged: it must have 20 lines per championship.",
                         BoxIcon::Warning);
        return std::nullopt;
      }
    }
    out.push_back(std::move(p));
  }
  return out;
}

// An announced Big Show whose date lies before the start date is no longer announced.
bool BigShowHasPassed(const List& m, const std::string& date) {
  // The show year is taken from the date's last four characters. In the same year, a different
  // month compares month numbers, and the same month compares the day, e.g. today 10 March with
  // "Sunday 8th March 2020" gives showDay 8, and 10 > 8 means passed. A show dated today is not
  // passed.
  const long long year = IntVal(At(m, md::DateYear));
  const long long showYear = date.size() >= 4 ? IntVal(std::string_view(date).substr(date.size() - 4)) : 0;
  if (year > showYear) return true;
  if (year < showYear) return false;
  const std::string& month = At(m, md::DateMonth);
  if (!Like(date, "* " + month + " " + At(m, md::DateYear))) {
    int showMonth = 0;
    for (int k = 1; k <= 12; ++k)
      if (Like(date, std::string("* ") + kMonths[k - 1] + " " + Str(showYear))) showMonth = k;
    return showMonth < MonthIndex(month);
  }
  int showDay = 0;
  for (int d = 1; d <= 31; ++d)
    if (Like(date, "* " + Str(d) + DaySuffix(Str(d)) + " " + month + " *")) showDay = d;
  return IntVal(At(m, md::DateDay)) > showDay;
}

void ClearPassedBigShows(Game& g) {
  // Walks whole promotion records only, resetting the four announcement fields together so no
  // dated "None" or named undated show remains.
  for (std::size_t b = 0; b + kPromotionStride <= g.promotions.size(); b += kPromotionStride) {
    const std::string date = g.promotions[b + prom::NextBigShowDate];
    if (date.empty() || !BigShowHasPassed(g.maindata, date)) continue;
    g.promotions[b + prom::NextBigShowName] = "None";
    g.promotions[b + prom::NextBigShowPromotion] = "";
    g.promotions[b + prom::NextBigShowDate] = "";
    g.promotions[b + prom::NextBigShowDaysPromoted] = "0";
  }
}

// The player's side of a taken-over promotion: win/loss rows, training camp, TV presentation,
// next Big Show, balance and the first title history entries.
void TakeOverPromotion(Game& g, std::size_t ob, const fs::path& pack) {
  List& m = g.maindata;
  List& p = g.promotions;
  const std::string own = At(m, md::OwnPromotion);

  // Win/loss rows are rebuilt for the player's current roster; tied free agents get theirs later
  // as they are signed.
  ClearWinLoss(g);
  for (std::size_t i = 0; i < g.roster.size(); ++i)
    if (g.roster.promotion[i] == own) AppendWinLossRow(g, g.roster.names[i], At(g.roster.gender, i));

  // Blank or "-" camp entries are replaced in the promotion record itself before being copied to
  // maindata.
  if (p[ob + prom::TrainingCampName].empty() || p[ob + prom::TrainingCampName] == "-")
    p[ob + prom::TrainingCampName] = "Training Camp";
  Set(m, md::TrainingCampName, p[ob + prom::TrainingCampName]);
  if (p[ob + prom::TrainingCampSetting].empty() || p[ob + prom::TrainingCampSetting] == "-")
    p[ob + prom::TrainingCampSetting] = "1";
  Set(m, md::TrainingCampLevel, p[ob + prom::TrainingCampSetting]);

  Set(m, md::PresentationFreshness, p[ob + prom::ProductionStart]);
  StartPresentationFreshness(g);
  Set(m, md::PresentationPackage, "2");

  Set(m, md::NextBigShowName, p[ob + prom::NextBigShowName]);
  Set(m, md::NextBigShowPromotion, p[ob + prom::NextBigShowPromotion]);
  Set(m, md::NextBigShowDaysPromoted, p[ob + prom::NextBigShowDaysPromoted]);
  Set(m, md::NextBigShowDate, p[ob + prom::NextBigShowDate]);
  const std::string& next = m[md::NextBigShowName];
  // Brand and logo come from the promotion's defaults for the month named in the announcement
  // date, or "All"/"NA" when that month has no default show; if several months match, the last one
  // checked wins.
  if (next != "None" && !next.empty())
    for (std::size_t k = 1; k <= 12; ++k) {
      if (!Like(m[md::NextBigShowDate], std::string("*") + kMonths[k - 1] + "*")) continue;
      const bool hasDefault = !p[ob + prom::BigShowMonthName(k)].empty();
      Set(m, md::NextBigShowBrand, hasDefault ? p[ob + prom::BigShowMonthBrand(k)] : "All");
      Set(m, md::NextBigShowLogo, hasDefault ? p[ob + prom::BigShowMonthLogo(k)] : "NA");
    }

  g.balance = IntVal(p[ob + prom::Balance], kLargestMoney);

  // Titles that the pack's history file covers show their history from it; the others start
  // with the reign the championship record describes.
  std::unordered_set<std::string> covered;
  List history;
  // The history companion is looked up by the player's promotion file, so a founding game, which
  // has no file, never has one.
  if (auto file = Companion(pack, g.yourfedfile, ".history"); file && ReadListFile(*file, history))
    for (std::size_t t = 0; t + titlehistory::kStride <= history.size(); t += titlehistory::kStride)
      covered.insert(history[t + titlehistory::Title]);
  g.titlehistory.clear();
  const List& c = g.Championships;
  for (std::size_t b = 0; b + championships::kStride <= c.size(); b += championships::kStride)
    if (c[b + championships::Promotion] == own && !covered.count(c[b + championships::Name]))
      AddTitleHistory(g, c[b + championships::Name], c[b + championships::ReignStartDate],
                      c[b + championships::ReignHistoryText]);
}

// Free agents tied to the player's promotion join it; those without a contract get one.
void SignTiedFreeAgents(Game& g, Rng& rng) {
  // Runs after the take-over rows were written, so the free agents signed here are not yet on the
  // player's roster there and get exactly one row.
  const std::string own = At(g.maindata, md::OwnPromotion);
  Roster& r = g.roster;
  for (std::size_t i = 0; i < r.size(); ++i) {
    if (r.promotion[i] != "Free Agent" || !NamesPromotion(At(r.multiproms, i), own)) continue;
    r.promotion[i] = own;
    if (r.expires[i] == "Free Agent") {
      // A free agent without a contract gets an end date in a drawn month, a drawn number of years
      // after the current year, which is why g.date must already be set.
      const int month = rng.Draw(12);
      const int years = rng.Draw(3);
      r.expires[i] = std::string(kMonths[month - 1]) + " " + Str(IntVal(g.date.year) + years);
    }
    // Every worker of the player's roster has a row, whatever contract he came with.
    AppendWinLossRow(g, r.names[i], At(r.gender, i));
  }
}

// The home screen's day state for the first day.
void TodaysShows(Game& g, std::size_t ob) {
  const List& m = g.maindata;
  std::string show1, show2;
  // If several weekly slots fall on today, the last one checked names show1.
  for (std::size_t k = 1; k <= prom::kWeeklySlots; ++k)
    if (g.promotions[ob + prom::SlotDay(k)] == g.date.day && !g.promotions[ob + prom::SlotName(k)].empty())
      show1 = g.promotions[ob + prom::SlotName(k)];
  // By the date alone, as a new game has always read it: an announcement is dated only while it
  // names a show (the packs write "None" with no date, and ClearPassedBigShows clears a passed
  // one's name and date together), so no "None" needs ruling out as the calendar copy below does.
  if (m[md::NextBigShowDate] == g.fulldate) show2 = m[md::NextBigShowName];
  SetDayState(g.maindata, std::move(show1), std::move(show2));
}

void StartFacts(Game& g, std::size_t ob) {
  List& m = g.maindata;
  const List& p = g.promotions;
  Set(m, md::GameStartDate, g.fulldate);
  const std::string& level = p[ob + prom::Level];
  Set(m, md::StartLevel, level);
  SetWeeklyShowTvMoney(g, ob, TvMoneyWhen::NewGame);
  // Zeroes the days-in-charge and booking counters for the new game.
  for (std::size_t e : {md::DaysInCharge, md::ShowsBooked, md::MatchesBooked}) Set(m, e, "0");

  // A start rank is recorded only when the promotion is ranked, e.g. rank 3 becomes "3" followed
  // by its ordinal suffix.
  if (const long long rank = RankOf(g, p[ob + prom::Name]); rank > 0) Set(m, md::StartRank, Str(rank) + OrdinalSuffix(rank));
}

std::string FirstName(const std::string& full) {
  // The search starts at position 1, so a leading blank is not taken as the split; "Jane Doe"
  // gives "Jane" and a single word is returned whole.
  const std::size_t blank = full.find(' ', 1);
  return blank == std::string::npos ? full : full.substr(0, blank);
}

// Tags the owner only when the owner is on the player's roster by exact name. The placeholders are
// replaced in the promotion record's message, which is then sent as a single inbox mail; a "-"
// message is tagged but sends no mail.
void OwnerWelcome(Game& g, std::size_t ob) {
  List& m = g.maindata;
  List& p = g.promotions;
  const std::string own = At(m, md::OwnPromotion);
  const std::string owner = p[ob + prom::Owner];
  if (owner == "NA") return;
  for (std::size_t i = 0; i < g.roster.size(); ++i) {
    if (g.roster.promotion[i] != own || g.roster.names[i] != owner) continue;
    g.roster.codeline[i] += "<OWNER>";
    std::string& welcome = p[ob + prom::WelcomeMessage];
    if (welcome == "-") continue;
    welcome = ReplaceAll(welcome, "<PLAYERFULLNAME>", At(m, md::PromoterName));
    welcome = ReplaceAll(welcome, "<PLAYERFIRSTNAME>", FirstName(At(m, md::PromoterName)));
    Email mail;
    mail.FromText = owner;
    mail.DateSent = g.fulldate;
    mail.SubjectText = "Welcome";
    mail.MsgPart1 = FirstName(At(m, md::PromoterName)) + ",";
    mail.MsgPart2 = welcome;
    mail.MsgPart3 = owner + ", " + p[ob + prom::OwnerTitle];
    mail.EmailInfo1 = mail.EmailInfo2 = mail.EmailInfo3 = "-";
    FileInboxRecord(g, mail);
  }
}

}  // namespace

std::optional<BuiltGame> BuildNewGame(NewGameSession& s, const GameFolder& folder, Prompter& prompter, Rng& rng) {
  if (s.feds.IncludedCount() < 2) {
    prompter.Message(kTwoPromotionsNeeded, BoxIcon::Warning);
    return std::nullopt;
  }
  // With no pack folder, the path points at a non-existent "?" folder, so reading the promotion
  // files fails and the build is refused with the damaged-file message.
  const fs::path pack = PackFolder(folder, s.game.scenario).value_or(folder.DataPacks() / "?");
  auto loaded = ReadTakingPart(s, pack, prompter);
  if (!loaded) return std::nullopt;

  Game g = s.game;  // built aside: a refusal below leaves the session untouched
  List& m = g.maindata;
  // A take-over adopts the selected initials; a founding keeps the own promotion already in
  // maindata.
  if (!s.founding) Set(m, md::OwnPromotion, s.SelectedFedInitials);
  const std::string own = At(m, md::OwnPromotion);

  // yourfedfile is set only for a take-over; in a founding it stays empty, so the feuds and
  // history companions are skipped.
  g.yourfedfile.clear();
  for (auto& p : *loaded) {
    if (!s.founding && p.record[prom::Initials] == s.SelectedFedInitials) g.yourfedfile = p.file;
    g.promotions.insert(g.promotions.end(), p.record.begin(), p.record.end());
    g.Championships.insert(g.Championships.end(), p.titles.begin(), p.titles.end());
  }
  // The player's record must be among those appended; otherwise the copy is discarded and the
  // session is unchanged.
  const auto ownBase = PlayerRecord(g);
  if (!ownBase) {
    prompter.Message("The promotion " + own + " does not take part in this game. Include it or choose another one.",
                     BoxIcon::Warning);
    return std::nullopt;
  }
  const std::size_t ob = *ownBase;

  if (auto feuds = Companion(pack, g.yourfedfile, "-feuds.tb1")) {
    List lines;
    if (ReadListFile(*feuds, lines)) LoadStartingFeuds(m, lines, g.roster, own);
  }
  ClearPassedBigShows(g);

  if (s.founding) {
    ClearWinLoss(g);
    g.balance = IntVal(g.promotions[prom::Balance], kLargestMoney);
      Set(m, md::TrainingCampName, "Training Camp");
    Set(m, md::TrainingCampLevel, "0");
  } else {
    TakeOverPromotion(g, ob, pack);
  }

  // The date and full date must exist before signing free agents, filling the calendar and finding
  // today's shows, all of which read them.
  g.date = {At(m, md::DateWeekday), At(m, md::DateDay), At(m, md::DateMonth), At(m, md::DateYear)};
  g.RefreshFullDate();
  SignTiedFreeAgents(g, rng);

  FillCalendar(g);
  const List& p = g.promotions;
  // Marks the announced Big Show as the second show of its calendar day, after ClearPassedBigShows
  // has removed passed ones.
  if (p[ob + prom::NextBigShowName] != "None")
    for (std::size_t b = 0; b + cal::kStride <= g.calendar.size(); b += cal::kStride)
      if (g.calendar[b + cal::DayDate] == p[ob + prom::NextBigShowDate])
        g.calendar[b + cal::SecondShow] = p[ob + prom::NextBigShowName];
  TodaysShows(g, ob);
  // Today's shows are also the day's calendar copies, as the day advance leaves them on every
  // later day: the home panel (the show's logo), a save made today and "Go To Show" read them.
  Set(m, md::TodayCalendarShow, m[md::TodayShow1]);
  Set(m, md::TodayCalendarBigShow, AnnouncedBigShowOn(g, g.fulldate));

  // Founding titles get a single "Created" history entry, in place of the pack history a take-over
  // uses.
  if (s.founding) {
    const List& c = g.Championships;
    for (std::size_t b = 0; b + championships::kStride <= c.size(); b += championships::kStride)
      if (c[b + championships::Promotion] == own)
        AddTitleHistory(g, c[b + championships::Name], c[b + championships::Name] + " Created");
  }

  StartFacts(g, ob);
  // Every wage is reset from popularity, whatever the roster file held.
  for (std::size_t i = 0; i < g.roster.size(); ++i) g.roster.wages[i] = ExpectedWage(At(g.roster.pop, i));
  UpdateTitleMinDraws(g);

  // B-show viewer figures are the A-show figures scaled by the promotion's percentage, e.g. 40.0
  // with 25 gives 10.0.
  const double share = Val(g.promotions[ob + prom::BShowPercent]) / 100;
  Set(m, md::BShowAxeViewersLevel6, FixedOneDecimal(Val(At(m, md::AShowAxeViewersLevel6)) * share));
  Set(m, md::BShowAxeViewersLevel5, FixedOneDecimal(Val(At(m, md::AShowAxeViewersLevel5)) * share));
  Set(m, md::NewBShowViewers, FixedOneDecimal(Val(At(m, md::NewAShowViewersLevel6)) * share));

  OwnerWelcome(g, ob);
  CreateOwnerEmail(g);
  Set(m, md::DataPackName, g.scenario);

  BuiltGame built;
  if (At(m, md::IndieStartDay) == "-") {
    // A founding has no selected file, so the first pack entry names the recap.
    std::string fed = s.SelectedFedFile.empty() ? At(s.feds.FedFilenames, 0) : s.SelectedFedFile;
    built.recap = LoadRecap(folder, g.scenario, fed);
  }
  // The only write to the session's game; every earlier refusal returns before it.
  s.game = std::move(g);
  return built;
}

}  // namespace tb
