#pragma once
// What a save must bring back: every table it holds, field by field, and a few days played.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calendar/next_day.h"
#include "data/calendar.h"
#include "data/championship.h"
#include "data/figure_history.h"
#include "data/game.h"
#include "data/maindata.h"
#include "data/news.h"
#include "data/promotion.h"
#include "data/promrel.h"
#include "data/stipulations.h"
#include "people/indie_bookings.h"
#include "people/pending_offers.h"
#include "people/turns.h"
#include "shows/weekly_charts.h"

namespace tb::test {

// Every difference between the saved tables of two games, each as "table record R field F:
// 'played' became 'loaded'". The save stamps its own name, the "unsaved changes" count and the
// version into the game-state list; those alone may differ.
inline std::vector<std::string> SavedTableDifferences(const Game& played, const Game& loaded) {
  std::vector<std::string> out;
  auto compare = [&](const char* table, const List& a, const List& b, std::size_t stride,
                     std::vector<std::size_t> skipped = {}) {
    const std::size_t n = std::max(a.size(), b.size());
    if (a.size() != b.size())
      out.push_back(std::string(table) + ": " + std::to_string(a.size()) + " entries became " +
                    std::to_string(b.size()));
    for (std::size_t i = 0; i < n && out.size() < 40; ++i) {
      if (std::find(skipped.begin(), skipped.end(), i) != skipped.end() || At(a, i) == At(b, i)) continue;
      out.push_back(std::string(table) + " record " + std::to_string(i / stride) + " field " +
                    std::to_string(i % stride) + ": '" + At(a, i) + "' became '" + At(b, i) + "'");
    }
  };
  compare("maindata", played.maindata, loaded.maindata, 1, {md::SaveName, md::UnsavedChanges, md::DataVersion});
  compare("promotions", played.promotions, loaded.promotions, kPromotionStride);
  const auto rosterA = played.roster.Lists();
  const auto rosterB = loaded.roster.Lists();
  for (std::size_t f = 0; f < Roster::kFields; ++f)
    compare(("wrestlers field " + std::to_string(f) + ", worker").c_str(), *rosterA[f], *rosterB[f], 1);
  compare("championships", played.Championships, loaded.Championships, championships::kStride);
  compare("titlehistory", played.titlehistory, loaded.titlehistory, titlehistory::kStride);
  compare("stipulations", played.stipulations, loaded.stipulations, stipulations::kStride);
  compare("calendar", played.calendar, loaded.calendar, cal::kStride);
  compare("inbox", played.newslist, loaded.newslist, inbox::kStride);
  compare("neglist", played.negotiations, loaded.negotiations, negotiation::kStride);
  compare("indydates", played.indydates, loaded.indydates, indy::kStride);
  compare("indydates2", played.indydates2, loaded.indydates2, indy2::kStride);
  compare("promrel", played.promrel, loaded.promrel, promrel::kStride);
  compare("turns", played.turns, loaded.turns, turns::kStride);
  compare("weeklytop10", played.weeklytop10, loaded.weeklytop10, top10::kStride);
  compare("winloss names", played.WLNames, loaded.WLNames, 1);
  compare("winloss genders", played.WLGenders, loaded.WLGenders, 1);
  compare("winloss wins", played.WLWins, loaded.WLWins, 1);
  compare("winloss losses", played.WLLosses, loaded.WLLosses, 1);
  compare("momentum", played.momentum, loaded.momentum, 1);
  compare("figurehistory", played.figurehistory, loaded.figurehistory, figurehistory::kStride);
  if (played.balance != loaded.balance)
    out.push_back("balance " + std::to_string(played.balance) + " became " + std::to_string(loaded.balance));
  if (!(played.date == loaded.date)) out.push_back("date " + played.fulldate + " became " + loaded.fulldate);
  if (played.scenario != loaded.scenario) out.push_back("pack " + played.scenario + " became " + loaded.scenario);
  return out;
}

// Clicks "Next Day" for `days` days. The player's own shows are passed by (the month tests do the
// same); the rivals run theirs, grow, sign and change titles through the day's steps.
inline void PlayDaysPastShows(Game& g, DayPorts& ports, int days) {
  for (int day = 0; day < days; ++day) {
    ASSERT_TRUE(NextDay(g, ports).advanced) << g.fulldate;
    // Held or called off, a Big Show is announced no more once its day has ended.
    if (g.maindata[md::NextBigShowDate] == g.fulldate)
      for (std::size_t e : {md::NextBigShowName, md::NextBigShowBrand, md::NextBigShowPromotion, md::NextBigShowDate,
                            md::NextBigShowLogo})
        g.maindata[e].clear();
    g.maindata[md::DayButtonCaption] = "Next Day";
    g.maindata[md::TodayHeader] = "End Of Day";
    g.DailyNewsList.clear();
  }
}

}  // namespace tb::test
