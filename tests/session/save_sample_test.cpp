// A new game on the shipped sample pack, saved, loaded and saved again.
#include <gtest/gtest.h>

#include <map>
#include <string_view>

#include "session/game_builder.h"
#include "data/listfile.h"
#include "session/load.h"
#include "data/maindata.h"
#include "session/new_game.h"
#include "session/choose_promotion_model.h"
#include "session/save.h"
#include "calendar/next_day.h"
#include "data/news.h"
#include "data/venues_file.h"
#include "match/results.h"
#include "shows/after_show.h"
#include "shows/confirm_show.h"
#include "shows/results_history_model.h"
#include "shows/results_model.h"
#include "shows/show_day.h"
#include "shows/show_screens_model.h"
#include "shows/venues_model.h"
#include "shows/weekly_shows_model.h"
#include "support/sample_game.h"
#include "save_fixture.h"
#include "support/fakes.h"

namespace tb::test {
namespace {

namespace fs = std::filesystem;

TEST(SaveSamplePack, ANewGameRoundTripsByteForByte) {
  ScratchFolder dir;
  dir.CopyAssets();
  const std::string pack = "Zenthar Circuit";
  Game current;
  ASSERT_TRUE(ReadListFile(dir.path() / "Data Packs" / pack / "maindata.tb1", current.maindata));
  current.scenario = pack;
  FakePrompter prompter;
  ScriptedRng rng({0.4, 0.6, 0.2});
  auto session = StartNewGame(current, dir.folder(), prompter, rng, "Sam Hart");
  ASSERT_TRUE(session);
  PromotionChooser chooser(*session, dir.folder());
  ASSERT_EQ(chooser.Confirm(prompter, rng), ConfirmResult::Built);
  Game game = session->game;

  FixedClock clock;
  ASSERT_TRUE(SaveGame(game, dir.folder(), "Sample1", clock).saved);
  auto first = SlotBytes(dir.path() / "Saved Games/Sample1");

  Game loaded;
  const LoadOutcome out = LoadGame(loaded, dir.folder(), "Sample1");
  ASSERT_TRUE(out.loaded) << out.message;
  EXPECT_EQ(loaded.maindata, game.maindata);
  EXPECT_EQ(loaded.promotions, game.promotions);
  EXPECT_EQ(loaded.roster.names, game.roster.names);
  EXPECT_EQ(loaded.roster.codeline, game.roster.codeline);
  EXPECT_EQ(loaded.roster.longname, game.roster.longname);
  EXPECT_EQ(loaded.Championships, game.Championships);
  EXPECT_EQ(loaded.calendar, game.calendar);
  EXPECT_EQ(loaded.stipulations, game.stipulations);
  EXPECT_EQ(loaded.newslist, game.newslist);
  EXPECT_EQ(loaded.titlehistory, game.titlehistory);
  EXPECT_EQ(loaded.WLNames, game.WLNames);
  EXPECT_EQ(loaded.momentum, game.momentum);
  EXPECT_EQ(loaded.promrel, game.promrel);
  EXPECT_EQ(loaded.balance, game.balance);
  EXPECT_EQ(loaded.date, game.date);

  clock.now.minute = 30;
  ASSERT_TRUE(SaveGame(loaded, dir.folder(), "Sample1", clock).saved);
  auto second = SlotBytes(dir.path() / "Saved Games/Sample1");
  first.erase("Sample1.sav");
  second.erase("Sample1.sav");
  EXPECT_EQ(second, first);
}

// A month played, saved and loaded: the board answers "HOME" on the loaded game as it did on
// the played one, for the production levels the player had and for the dearest ones.
TEST(SaveSamplePack, AMonthPlayedLoadsWithTheBoardsAnswerUnchanged) {
  ScratchFolder dir;
  FakePrompter prompter;
  StdRng rng(45);
  auto sample = NewSampleGame(dir, prompter, rng);
  ASSERT_TRUE(sample);
  Game& game = *sample;
  DayPorts ports{rng};
  for (int day = 0; day < 31; ++day) {
    ASSERT_TRUE(NextDay(game, ports).advanced) << game.fulldate;
    game.maindata[md::DayButtonCaption] = "Next Day";  // the shows of the month are played past
    game.maindata[md::TodayHeader] = "End Of Day";
    game.DailyNewsList.clear();
  }
  FixedClock clock;
  ASSERT_TRUE(SaveGame(game, dir.folder(), "Month1", clock).saved);
  Game loaded;
  const LoadOutcome out = LoadGame(loaded, dir.folder(), "Month1");
  ASSERT_TRUE(out.loaded) << out.message;
  EXPECT_EQ(loaded.balance, game.balance);
  EXPECT_EQ(loaded.promotions, game.promotions);
  EXPECT_EQ(HomeRefusal(loaded), HomeRefusal(game));
  const std::size_t own = *PlayerRecord(game);
  for (Game* g : {&game, &loaded}) Set(g->promotions, own + prom::BigShowProduction, "20");
  EXPECT_EQ(HomeRefusal(loaded), HomeRefusal(game));
}

// Today's show from "Go To Show" to the results' "OK", at the first hall of the list whose name
// holds `hall`, with a card of singles. The hall as the list shows it; one without a name (with a
// failure) when the road stops.
VenueRow PlayShowAt(Game& g, const GameFolder& folder, FakePrompter& prompter, Rng& rng, const std::string& hall) {
  ShowScreens s;
  if (GoToShow(g, prompter).end != ShowDayEnd::Venue) return ADD_FAILURE() << "no venue screen on " << g.fulldate, VenueRow{};
  OpenVenueScreenForShow(g, s, folder);
  const auto& rows = s.venues.rows;
  const auto row = std::find_if(rows.begin(), rows.end(), [&](const VenueRow& r) { return r.name.find(hall) != std::string::npos; });
  if (row == rows.end()) return ADD_FAILURE() << "no hall " << hall << " in the list", VenueRow{};
  prompter.ExpectAsk(true);
  if (ChooseVenue(g, s, prompter, static_cast<std::size_t>(row - rows.begin())) != VenueChoice::Confirmed)
    return ADD_FAILURE() << "the hall " << row->name << " was not hired", VenueRow{};
  if (!BookSinglesCard(g, 5) || !ConfirmShow(g, rng, nullptr, folder.Data()).played || !SettleAndRecordResults(g, rng, folder))
    return ADD_FAILURE() << "the show at " << row->name << " was not played", VenueRow{};
  ResultsButtonClicked(g, s, AnyOtherTurns);
  return *row;
}

// A rename of shipped halls, undone: the game folder as it was shipped before it.
struct HallRename {
  const char* what;
  const char* initials;  // the promotion the player takes over, "" for the pack's first
  int inData, inPack;    // the halls renamed in Data/venues.txt and in the pack's venues.txt
  // Gives a hall of today's files its name, location and town of then; false for one the rename left alone.
  bool (*putBack)(std::string& name, std::string& location, std::string& town, const std::string& owners);
  // What the name of then holds, for the hall of the player's promotion `own` to be played at.
  std::string (*oldName)(const std::string& own);
};

// Each promotion's own hall by its name now, and the town it stood in when it was named
// "<initials> Home Arena".
struct HomeHallThen { const char* name; const char* owner; const char* location; const char* town; };
constexpr HomeHallThen kHomeHallsThen[] = {
    {"New Ashby Grand Arena", "ZPG", "Ridgeline, Colorado", "Ridgeline"},
    {"Ferrisburg Foundry Arena", "IVA", "Ridgeline, Colorado", "Ridgeline"},
    {"Dunmore Flats Rodeo Barn", "DGC", "Ridgeline, Colorado", "Ridgeline"},
    {"Bexley Point Ballroom", "VTW", "Ridgeline, Colorado", "Ridgeline"},
    {"Ashcombe Corn Exchange", "ARC", "Ashcombe, England", "Ashcombe"},
    {"Tsukinohara Prefectural Gymnasium", "HKP", "Tsukinohara, Japan", "Tsukinohara"},
    {"Port Marrow Pier Pavilion", "HLW", "Kingsreach, New Zealand", "Kingsreach"},
};

// A game saved before a rename of halls, after its first show at one of them, loads beside the
// halls as they are named now and plays on. A save keeps a hall only as finished text (the first
// show's venue, the results history, the mails and news), which reads as it was; nothing looks a
// hall up by that name.
void PlayOnAfterRename(const HallRename& rename) {
  ScratchFolder dir;
  dir.CopyAssets();
  const GameFolder folder = dir.folder();
  const std::vector<std::pair<fs::path, int>> halls = {{dir.path() / "Data" / "venues.txt", rename.inData},
                                                      {dir.path() / "Data Packs" / kSamplePack / "venues.txt", rename.inPack}};
  std::map<std::string, VenueRow> today;  // the hall as named now, by its "name, location" of then
  for (const auto& [file, count] : halls) {
    List v;
    ASSERT_TRUE(ReadListFile(file, v));
    int renamed = 0;
    for (std::size_t i = 0; i + venue_file::kStride <= v.size(); i += venue_file::kStride) {
      VenueRow now;
      now.name = v[i + venue_file::Name];
      now.location = v[i + venue_file::Location];
      now.town = v[i + venue_file::Town];
      if (!rename.putBack(v[i + venue_file::Name], v[i + venue_file::Location], v[i + venue_file::Town], v[i + venue_file::Owners]))
        continue;
      today[v[i + venue_file::Name] + ", " + v[i + venue_file::Location]] = std::move(now);
      ++renamed;
    }
    ASSERT_EQ(renamed, count) << file;
    ASSERT_TRUE(WriteListFile(file, v));
  }
  FakePrompter prompter;
  StdRng rng(7);
  auto started = StartSampleGame(folder, prompter, rng, rename.initials);
  ASSERT_TRUE(started);
  Game g = std::move(*started);
  DayPorts ports{rng, &folder};
  ASSERT_TRUE(PlayToFirstShowDay(g, ports));
  const VenueRow then = PlayShowAt(g, folder, prompter, rng, rename.oldName(At(g.maindata, md::OwnPromotion)));
  ASSERT_FALSE(then.name.empty());
  const std::string venue = then.name + ", " + then.location;
  ASSERT_EQ(today.count(venue), 1u) << venue;
  FixedClock clock;
  ASSERT_TRUE(SaveGame(g, folder, "Hall1", clock).saved);
  bool named = false;  // the slot holds the hall as it was named and placed
  for (const auto& [file, bytes] : SlotBytes(dir.path() / "Saved Games/Hall1")) named = named || Contains(bytes, venue);
  ASSERT_TRUE(named);
  CharWidthMeasure measure;
  auto firstShow = [&] {  // the first show's results as the history screen shows them, from the game folder
    ResultsHistory h;
    EXPECT_TRUE(h.Read(dir.path() / kResultsHistoryFile));
    const auto years = h.Years();
    std::vector<std::string> rows{years.empty() || h.ShowsOf(years[0]).empty() ? "" : h.ShowsOf(years[0])[0]};
    for (const HistoryRow& r : h.Rows(rows[0], measure)) rows.push_back(r.text);
    return rows;
  };
  const auto shownBefore = firstShow();
  ASSERT_GT(shownBefore.size(), 3u);

  // The game folder as it is shipped now, the results history as a restart leaves it: none.
  for (const auto& [file, count] : halls)
    fs::copy_file(fs::path(TB_ASSETS_DIR) / fs::relative(file, dir.path()), file, fs::copy_options::overwrite_existing);
  fs::remove(dir.path() / kResultsHistoryFile);
  Game loaded;
  const LoadOutcome out = LoadGame(loaded, folder, "Hall1");
  ASSERT_TRUE(out.loaded) << out.message;
  EXPECT_EQ(loaded.maindata, g.maindata);
  EXPECT_EQ(At(loaded.maindata, md::FirstShowVenue), venue);
  EXPECT_EQ(loaded.newslist, g.newslist);
  EXPECT_EQ(firstShow(), shownBefore);

  // Days on, and the next show at the hall as it is named and placed now.
  DayPorts on{rng, &folder};
  ASSERT_TRUE(NextDay(loaded, on).advanced);
  ASSERT_TRUE(PlayToFirstShowDay(loaded, on));
  const VenueRow& hall = today.at(venue);
  const VenueRow now = PlayShowAt(loaded, folder, prompter, rng, hall.name);
  EXPECT_EQ(now.name + ", " + now.location, hall.name + ", " + hall.location);
  EXPECT_EQ(At(loaded.maindata, md::FirstShowVenue), At(g.maindata, md::FirstShowVenue));
  EXPECT_EQ(firstShow(), shownBefore);
  for (std::size_t at = 0; at + inbox::kStride <= g.newslist.size(); at += inbox::kStride) {
    const List mail(g.newslist.begin() + static_cast<std::ptrdiff_t>(at), g.newslist.begin() + static_cast<std::ptrdiff_t>(at + inbox::kStride));
    EXPECT_NE(std::search(loaded.newslist.begin(), loaded.newslist.end(), mail.begin(), mail.end()), loaded.newslist.end())
        << mail[inbox::SubjectText];
  }
  ASSERT_TRUE(SaveGame(loaded, folder, "Hall1", clock).saved);
}

// The eight old mill halls were "The Old Mill, <town>" in both halls files. The home halls were
// "<initials> Home Arena", five of them in another town; the pack's first promotion's kept its
// town, so the game takes over one whose hall moved. Seven halls in each file were of a kind foreign
// to their country: the Community Centres of the USA and the Legion Halls of Japan, Australia and New
// Zealand.
TEST(SaveSamplePack, AGameSavedAtARenamedHallLoadsAndPlaysOn) {
  const HallRename renames[] = {
      {"the old mills", "", 8, 8,
       [](std::string& name, std::string&, std::string& town, const std::string&) {
         if (name != town + " Old Mill") return false;
         name = "The Old Mill, " + town;
         return true;
       },
       [](const std::string&) { return std::string("The Old Mill, "); }},
      {"the home halls", "HLW", 0, 7,
       [](std::string& name, std::string& location, std::string& town, const std::string& owners) {
         for (const HomeHallThen& h : kHomeHallsThen)
           if (name == h.name && owners == h.owner) {
             name = owners + " Home Arena";
             location = h.location;
             town = h.town;
             return true;
           }
         return false;
       },
       [](const std::string& own) { return own + " Home Arena"; }},
      {"the halls of a kind foreign to their country", "ZPG", 7, 7,
       [](std::string& name, std::string&, std::string&, const std::string&) {
         for (const auto& [now, then] : {std::pair<std::string_view, std::string_view>{" Community Center", " Community Centre"},
                                         {" Budokan", " Legion Hall"},
                                         {" Town Hall", " Legion Hall"}})
           if (name.ends_with(now)) {
             name = name.substr(0, name.size() - now.size()) + std::string(then);
             return true;
           }
         return false;
       },
       [](const std::string&) { return std::string("Community Centre"); }},
  };
  for (const HallRename& rename : renames) {
    SCOPED_TRACE(rename.what);
    PlayOnAfterRename(rename);
  }
}

}  // namespace
}  // namespace tb::test
