/*
 * PackFixture builds a pack's main data, worker records and extra files in memory, then Write lays
 * them out under the scratch folder and returns a Game with the main data loaded. Callers change
 * maindata, add workers and fill files before calling Write, because nothing is written to disk
 * earlier. The constructor fixes the date at Sunday 1 January 2023 and sets the fields the tests
 * need. Every other main-data position stays "-".
 */
#pragma once
// A small data pack written in code: a game folder with Data and one pack, "Test".
#include <array>
#include <map>
#include <string>

#include "data/game.h"
#include "data/maindata.h"
#include "data/promotion.h"
#include "data/roster.h"
#include "support/fakes.h"

namespace tb::test {

struct PackFixture {
  ScratchFolder dir;
  List maindata = List(md::kCurrentLength, "-");
  // Each worker is one fixed-size record. Write flattens them in insertion order, so the wrestlers
  // file holds workers.size() × Roster::kFields lines.
  std::vector<std::array<std::string, Roster::kFields>> workers;
  std::map<std::string, List> files;  // pack files by name (promotion files, companions)

  PackFixture() {
    SetDate("Sunday", "1", "January", "2023");
    maindata[md::OwnPromotion] = "";
    maindata[md::PromoterName] = "";
    maindata[md::PromoterRating] = "55";
    maindata[md::ImagesFolder] = "Data Packs\\Test\\Images\\";
    maindata[md::DataVersion] = "1.5";
    maindata[md::AShowAxeViewersLevel6] = "500";
    maindata[md::AShowAxeViewersLevel5] = "250";
    maindata[md::NewAShowViewersLevel6] = "3";
    maindata[md::NextBigShowBrand] = "pack brand";
    maindata[md::NextBigShowLogo] = "pack logo";
    maindata[md::IndieStartBalance] = "-";
    maindata[md::Ticker] = "On";
  }

  void SetDate(const std::string& wd, const std::string& d, const std::string& m, const std::string& y) {
    maindata[md::DateWeekday] = wd;
    maindata[md::DateDay] = d;
    maindata[md::DateMonth] = m;
    maindata[md::DateYear] = y;
  }

  // A promotion record of 164 lines with the given key and level.
  static List Promotion(const std::string& initials, const std::string& level, const std::string& region = "USA") {
    // Weekly slot names and monthly Big Show names are left empty. The checks in the start tests
    // skip empty slot names and count a Big Show month only when its name is neither empty nor
    // "-", so this promotion has no weekly shows and no Big Shows.
    List p(kPromotionStride, "-");
    p[prom::Initials] = initials;
    p[prom::Name] = initials + " Wrestling";
    p[prom::LogoFile] = "";
    p[prom::Level] = level;
    p[prom::Balance] = "250000";
    p[prom::Description] = "The " + initials + " story.";
    p[prom::Owner] = "NA";
    p[prom::TVDeal] = "Local";
    p[prom::PPVDeal] = "No";
    p[prom::Momentum] = "70";
    p[prom::Region] = region;
    for (std::size_t k = 1; k <= 4; ++k) {
      p[prom::SlotName(k)] = "";
      p[prom::SlotDay(k)] = "";
    }
    for (std::size_t m = 1; m <= 12; ++m) p[prom::BigShowMonthName(m)] = "";
    p[prom::NextBigShowName] = "None";
    p[prom::NextBigShowDate] = "";
    p[prom::BShowPercent] = "60";
    p[prom::TrainingCampName] = "-";
    p[prom::TrainingCampSetting] = "-";
    return p;
  }

  std::array<std::string, Roster::kFields>& Worker(const std::string& name, const std::string& promotion,
                                                   const std::string& expires = "June 2025") {
    std::array<std::string, Roster::kFields> w;
    // Positions without a named value read as "0", so numeric fields parse as zero.
    w.fill("0");
    w[0] = name;                // names
    w[1] = name;                // shortname
    w[2] = "None";              // ProfilePic
    w[3] = promotion;           // promotion
    w[4] = "All";               // brand
    w[5] = "Male";              // gender
    w[6] = "50";                // pop
    w[9] = expires;             // expires
    w[10] = "123";              // wages
    w[12] = "<BASE=USA>";       // codeline
    w[13] = "None";             // multiproms
    w[24] = "Basic Wrestler";   // ringstyle
    w[31] = name;               // longname
    workers.push_back(w);
    // The returned reference points into workers, and it stays valid only until the next Worker
    // call, because push_back may reallocate the vector.
    return workers.back();
  }

  std::filesystem::path Pack() const { return dir.path() / "Data Packs" / "Test"; }

  // Writes Data and the pack; returns the start screen's game with the pack's template loaded.
  Game Write(bool withVenues = true, bool withWrestlers = true) {
    dir.WriteList("Data/stipulations.tb1", {"Normal", "row"});
    // withVenues and withWrestlers let tests omit the venues file or the wrestlers file.
    if (withVenues) dir.WriteList("Data/venues.txt", {"Hall", "USA", "500", "0", "x", "y"});
    dir.WriteList("Data Packs/Test/maindata.tb1", maindata);
    if (withWrestlers) {
      List flat;
      for (const auto& w : workers) flat.insert(flat.end(), w.begin(), w.end());
      dir.WriteList("Data Packs/Test/wrestlers.tb1", flat);
    }
    // Extra files go under the pack folder by name. Entries in files are written after the main
    // data and the wrestlers, so an entry with the same name replaces one of them.
    for (const auto& [name, lines] : files) dir.WriteList(std::filesystem::path("Data Packs/Test") / name, lines);
    std::filesystem::create_directories(Pack() / "Images");
    Game g;
    g.maindata = maindata;
    // The scenario name matches the folder name that Pack() returns.
    g.scenario = "Test";
    return g;
  }
};

}  // namespace tb::test
