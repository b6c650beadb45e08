/*
 * Turns Game state into what the home screen shows: status values, the unread count, day buttons,
 * today's panel, the Big Show box and logos. Most values come straight from maindata entries
 * through Md. Pictures go through PackPicture, whose result is empty when the pack has no usable
 * file. TodayPanelOf chooses between the text view and a logo by comparing today's shows with the
 * calendar copies, and calls WeeklyShowLogo for a weekly show.
 */
#include "home/home_model.h"

#include "calendar/next_day.h"
#include "data/maindata.h"
#include "data/news.h"
#include "data/promotion.h"
#include "data/text.h"

namespace tb {

namespace fs = std::filesystem;

namespace {
// Falls back to formatting g.date when no full date text is stored.
std::string Today(const Game& g) { return g.fulldate.empty() ? FullDate(g.date) : g.fulldate; }
}  // namespace

HomeStatus HomeStatusOf(const Game& g) {
  return {Today(g), Thousands(static_cast<double>(g.balance)), Md(g, md::PromoterRating) + "%", g.momentumText};
}

int UnreadCount(const List& newslist) {
  int count = 0;
  // Steps through whole messages of inbox::kStride entries, and checks FromText first so empty
  // message slots are never counted.
  for (std::size_t i = 0; i < newslist.size(); i += inbox::kStride)
    if (!At(newslist, i + inbox::FromText).empty() && At(newslist, i + inbox::ReadUnread) == "Unread") ++count;
  return count;
}

std::string UnreadCaption(const List& newslist) { return Str(UnreadCount(newslist)) + " Unread"; }

std::string ExitQuestion(const Game& g) {
  return UnsavedChangeCount(g) > 0 ? kUnsavedQuitQuestion : "Are you sure you want to quit Turnbrawl?";
}

void DeleteTempFiles(const GameFolder& folder) {
  for (const char* name : {"temphistory.tb1", "tempcriteria.tb1"}) {
    std::error_code ec;
    fs::remove(folder.Root() / name, ec);
  }
}

DayButtons DayButtonsOf(const Game& g) {
  DayButtons b;
  b.nextDayActive = CanAdvanceDay(g);
  // The show caption is read only when the day cannot advance; otherwise the default "Go To Show"
  // stays.
  if (!b.nextDayActive) b.goToShowCaption = Md(g, md::DayButtonCaption);
  return b;
}

std::optional<fs::path> WeeklyShowLogo(const Game& g, const GameFolder& folder, std::string_view show,
                                       std::string_view date, bool* noMatch) {
  std::optional<fs::path> logo;
  bool matched = false;
  if (auto b = PlayerRecord(g)) {
    for (std::size_t k = 1; k <= prom::kWeeklySlots; ++k) {
      const std::string& day = At(g.promotions, *b + prom::SlotDay(k));
      // Here the weekday must begin the date, whereas the calendar's details accept it anywhere in
      // the date.
      if (At(g.promotions, *b + prom::SlotName(k)) != show || !Like(date, day + "*")) continue;
      matched = true;  // every matching slot acts: the later one decides
      logo = PackPicture(g, folder, At(g.promotions, *b + prom::SlotLogo(k)));
    }
  }
  if (noMatch) *noMatch = !matched;
  return logo;
}

TodayPanel TodayPanelOf(const Game& g, const GameFolder& folder) {
  TodayPanel p;
  const std::string& header = Md(g, md::TodayHeader);
  const std::string& show1 = Md(g, md::TodayShow1);
  const std::string& show2 = Md(g, md::TodayShow2);
  // "No Shows Today" replaces the heading only when the heading and both show names are all empty.
  p.text = header.empty() && show1.empty() && show2.empty() ? "No Shows Today" : header;
  if (!show1.empty()) p.text += "\r\n\r\n" + show1;
  if (!show2.empty()) p.text += "\r\nand\r\n" + show2;

  // A day whose shows are over (or that has none) reads as text even though the day's
  // calendar copies stay set.
  if (header == "No Shows Today" || header == "End Of Day") return p;
  const std::string& calShow = Md(g, md::TodayCalendarShow);
  const std::string& calBig = Md(g, md::TodayCalendarBigShow);
  const bool weeklyAlone = !calShow.empty() && calBig.empty();
  const bool bigAlone = calShow.empty() && !calBig.empty();
  // A two-show day of which one show was cancelled goes on with the other: its logo, as on a
  // day that held that show alone.
  const bool oneOfTwoLeft = !calShow.empty() && !calBig.empty() && !show1.empty() && show2.empty();
  // When one of two shows is left and show1 is not the Big Show, show1 is taken as the weekly
  // show; otherwise the Big Show's logo is used.
  if (weeklyAlone || (oneOfTwoLeft && show1 != calBig)) {
    p.logo = WeeklyShowLogo(g, folder, weeklyAlone ? calShow : show1, Today(g));
  } else if (bigAlone || oneOfTwoLeft) {
    p.logo = PackPicture(g, folder, Md(g, md::NextBigShowLogo));
  }
  return p;
}

BigShowBox BigShowBoxOf(const Game& g, const GameFolder& folder) {
  BigShowBox box{"Next Big Show Scheduled", "None Booked", std::nullopt};
  const std::string& name = Md(g, md::NextBigShowName);
  // A name of "None" is handled like an empty one and keeps the defaults; the logo is looked up
  // either way.
  if (!name.empty() && name != "None") {
    box.heading = Md(g, md::NextBigShowDate);
    box.name = name;
  }
  box.logo = PackPicture(g, folder, Md(g, md::NextBigShowLogo));
  return box;
}

std::optional<fs::path> PromotionLogoOf(const Game& g, const GameFolder& folder) {
  auto b = PlayerRecord(g);
  if (!b) return std::nullopt;
  return PackPicture(g, folder, At(g.promotions, *b + prom::LogoFile));
}

}  // namespace tb
