#pragma once
// A small running game built in code, for the save, load and save panel tests.
#include <filesystem>
#include <map>
#include <string>

#include "data/date.h"
#include "data/game.h"
#include "data/listfile.h"
#include "data/maindata.h"
#include "data/promotion.h"
#include "session/save.h"
#include "support/fakes.h"

namespace tb::test {

// Every file of a slot folder by name, with its bytes.
inline std::map<std::string, std::string> SlotBytes(const std::filesystem::path& dir) {
  std::map<std::string, std::string> out;
  for (const auto& e : std::filesystem::directory_iterator(dir)) {
    std::string b;
    ReadWholeFile(e.path(), b);
    out[e.path().filename().string()] = b;
  }
  return out;
}

// Gives a saved slot's game-state list the data version of the pack, "1.5", as saves wrote it
// before they were marked as carrying their entry counts.
inline void UnmarkSave(const std::filesystem::path& dir) {
  List m;
  ReadListFile(dir / "maindata.tb1", m);
  if (m.size() <= md::DataVersion) return;
  m[md::DataVersion] = "1.5";
  WriteListFile(dir / "maindata.tb1", m);
}

// Turns a slot this version saved into one as versions before the entry counts wrote it.
inline void MakeOlderSave(const std::filesystem::path& dir) {
  std::filesystem::remove(dir / "entrycounts.tb1");
  UnmarkSave(dir);
}

// The save file layer with faults. The n-th write (from 1), or a write whose file name contains
// `failWriteOf`, leaves half its bytes on disk, as a full disk leaves them, and fails with
// `error`; so does the n-th sync. A rename into a name given fails once, so a rollback's own
// rename succeeds.
class FailingFiles : public SaveFileSystem {
 public:
  int failWrite = 0, failSync = 0;
  std::string failWriteOf, failRenameTo;
  std::error_code error = std::make_error_code(std::errc::no_space_on_device);
  int writes = 0, syncs = 0;
  std::error_code WriteFile(const std::filesystem::path& p, std::string_view bytes) override {
    const bool named = !failWriteOf.empty() && p.filename().string().find(failWriteOf) != std::string::npos;
    if (++writes == failWrite || named) {
      (void)SaveFileSystem::WriteFile(p, bytes.substr(0, bytes.size() / 2));
      return error;
    }
    return SaveFileSystem::WriteFile(p, bytes);
  }
  std::error_code SyncFile(const std::filesystem::path& p) override {
    return ++syncs == failSync ? error : SaveFileSystem::SyncFile(p);
  }
  std::error_code Rename(const std::filesystem::path& from, const std::filesystem::path& to) override {
    if (!failRenameTo.empty() && to.filename() == failRenameTo) {
      failRenameTo.clear();
      return error;
    }
    return SaveFileSystem::Rename(from, to);
  }
};

inline List Record(std::size_t stride, const std::string& fill = "-") { return List(stride, fill); }

inline List PromotionRecord(const std::string& initials, const std::string& level) {
  List p = Record(kPromotionStride);
  p[prom::Initials] = initials;
  p[prom::Name] = initials + " Wrestling Federation";
  p[prom::LogoFile] = "NA";
  p[prom::Level] = level;
  p[prom::Balance] = "0";
  p[prom::Tags] = "<PS1LEN=1>";
  p[prom::Momentum] = "50";
  p[prom::PPVDeal] = "No";
  p[prom::BShowPercent] = "60";
  for (std::size_t k = 1; k <= prom::kWeeklySlots; ++k)
    for (std::size_t f = 0; f < prom::kSlotStride; ++f) p[prom::SlotBase(k) + f] = "";
  p[prom::Slot1Name] = initials + " Weekly";
  p[prom::Slot1Day] = "Monday";
  p[prom::Slot1Type] = "TV";
  return p;
}

inline Game SmallGame() {
  Game g;
  List& m = g.maindata;
  m.assign(md::kCurrentLength, "-");
  m[md::OwnPromotion] = "ZWF";
  m[md::PromoterName] = "Ada Quill";
  m[md::PromoterRating] = "55";
  m[md::RecordLowTv] = "125000";
  m[md::VenuesFile] = "Data\\venues.txt";
  m[md::DayButtonCaption] = "Next Day";
  m[md::TodayHeader] = "No Shows Today";
  for (std::size_t e : {md::TodayShow1, md::TodayShow2, md::TodayCalendarShow, md::TodayCalendarBigShow}) m[e] = "";
  m[md::DataPackName] = "Sample";
  m[md::ImagesFolder] = "Data Packs\\Sample\\Images\\";
  m[md::SaveName] = "-";
  m[md::UnsavedChanges] = "3";
  m[md::DataVersion] = "1.5";
  m[md::Ticker] = "On";
  m[md::AShowTVMoney] = "50000";
  m[md::BShowTVMoney] = "20000";
  m[md::PresentationFreshness] = "70";
  g.date = {"Monday", "2", "January", "2023"};
  m[md::DateWeekday] = g.date.day;
  m[md::DateDay] = g.date.number;
  m[md::DateMonth] = g.date.month;
  m[md::DateYear] = g.date.year;
  g.RefreshFullDate();
  g.scenario = "Sample";
  g.balance = 12345;

  for (const auto& [key, level] : {std::pair{"ZWF", "3"}, std::pair{"RIV", "2"}}) {
    List p = PromotionRecord(key, level);
    g.promotions.insert(g.promotions.end(), p.begin(), p.end());
  }
  const char* people[][3] = {{"Vex Morrow", "ZWF", "Male"}, {"Lyra Stone", "ZWF", "Female"},
                             {"Brute Halden", "RIV", "Male"}};
  for (const auto& w : people) {
    std::array<std::string, Roster::kFields> v;
    v.fill("0");
    v[0] = w[0];
    v[2] = "None";
    v[3] = w[1];
    v[5] = w[2];
    v[12] = "<BASE=USA>";
    v[31] = std::string(w[0]) + " Long";
    g.roster.Append(v);
  }
  GameDate d = g.date;
  for (int i = 0; i < 42; ++i) {
    g.calendar.insert(g.calendar.end(), {FullDate(d), d.day == "Monday" ? "ZWF Weekly" : "", ""});
    datechange(d);
  }
  g.WLNames = {"Vex Morrow", "Lyra Stone"};
  g.WLGenders = {"Male", "Female"};
  g.WLWins = {"4", "0"};
  g.WLLosses = {"1", "2"};
  g.momentum = {"71", "64"};
  List stip = Record(19, "0");
  stip[0] = "Singles";
  stip[1] = "Cage Match";
  g.stipulations = stip;
  List title = Record(20, "");
  title[0] = "ZWF";
  title[1] = "Zenthar Crown";
  title[6] = "Vex Morrow";
  g.Championships = title;
  g.titlehistory = {"Zenthar Crown", "Sunday 1st January 2023", "Vex Morrow won the title"};
  g.newslist = {"Owner", "Monday 2nd January 2023", "Welcome", "Hello", "", "", "INFO", "-", "Unread", "-", "-", ""};
  g.negotiations = Record(10, "x");
  g.indydates = {"Brute Halden", "Friday 6th January 2023", "500"};
  g.indydates2 = {"Brute Halden", "Saturday 7th January 2023", "unavailable"};
  g.promrel = Record(12, "0");
  g.turns = Record(6, "y");
  g.weeklytop10 = {"TV Rating", "ZWF Weekly", "2.5"};
  return g;
}

// The game folder's own stipulation table, needed by every load.
inline void WriteGameFolderData(const ScratchFolder& f) {
  List stip = Record(19, "1");
  stip[0] = "Singles";
  stip[1] = "Cage Match";
  List extra = Record(19, "2");
  extra[0] = "Singles";
  extra[1] = "Ladder Match";
  stip.insert(stip.end(), extra.begin(), extra.end());
  f.WriteList("Data/stipulations.tb1", stip);
  std::filesystem::create_directories(f.path() / "Data Packs" / "Sample" / "Images");
}

}  // namespace tb::test
