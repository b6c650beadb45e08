/*
 * Holds the state of the weekly shows screens in a WeeklyShowsModel and builds the views those
 * screens draw. The model's view field names the open screen. Most handlers check it first, so
 * input meant for another screen does nothing. Handlers move between screens and set the side
 * buttons to match. Game changes go through the weekly_shows actions, and a refusal that is not
 * empty is shown through the Prompter. The ...Of functions build read-only views from the Game and
 * the pack's images folder.
 */
#include "shows/weekly_shows_model.h"

#include <algorithm>
#include <cmath>

#include "data/calendar.h"
#include "data/date.h"
#include "data/listfile.h"
#include "data/maindata.h"
#include "data/picture_files.h"
#include "data/promotion.h"
#include "data/text.h"
#include "people/profile_pic.h"
#include "shows/after_show.h"
#include "shows/confirm_show.h"
#include "shows/presentation.h"
#include "shows/weekly_shows.h"
#include "world/show_hours.h"

namespace tb {

namespace fs = std::filesystem;

namespace {

// Indexed by slot number like the length codes; when a slot's tag is in the promotion's tags, the
// player may add that slot's show.
constexpr std::array<const char*, 5> kUnlockTags{"", "<UNLPS1>", "<UNLPS2>", "<UNLSS1>", "<UNLSS2>"};

bool ValidSlot(std::size_t k) { return k >= 1 && k <= prom::kWeeklySlots; }

// Returns field `field` of slot k, counted from SlotBase(k) within the record at r.
const std::string& Slot(const Game& g, std::size_t r, std::size_t k, std::size_t field) {
  return At(g.promotions, r + prom::SlotBase(k) + field);
}
bool Occupied(const Game& g, std::size_t r, std::size_t k) { return !Slot(g, r, k, prom::slot::Name).empty(); }
long long Year(const Game& g) { return IntVal(g.date.year); }

// A picture file directly in the pack's picture folder, when the name is plain and the file is there.
std::optional<fs::path> ImagesFile(const Game& g, const GameFolder& folder, std::string_view name) {
  // A name that fails GameFolder::IsPlainName is rejected before any path is built.
  if (!GameFolder::IsPlainName(name)) return std::nullopt;
  auto dir = ResolveImagesFolder(g.maindata, folder);
  if (!dir) return std::nullopt;
  fs::path p = *dir / std::string(name);
  // The error_code overload reports a file system error as false instead of throwing, so such a
  // file counts as missing.
  std::error_code ec;
  if (!fs::is_regular_file(p, ec)) return std::nullopt;
  return p;
}

std::optional<fs::path> PeoplePicture(const Game& g, const GameFolder& folder, const std::string& name) {
  const std::string file = FindProfilePic(g, folder, name);
  auto dir = ResolveImagesFolder(g.maindata, folder);
  // Gives no path when no profile picture is found or the images folder does not resolve; the
  // file's presence under People is not checked here.
  if (file.empty() || !dir) return std::nullopt;
  return *dir / "People" / file;
}

// A figure that may carry thousands separators ("2,500"), read whole.
double WholeFigure(std::string_view text) { return Val(ReplaceAll(std::string(text), ",", "")); }

std::string StaffItem(const Game& g, std::size_t i) {
  // List choices come back as this text, and WorkerOfItem finds the worker by rebuilding it.
  return g.roster.names[i] + " (Mic: " + At(g.roster.micskills, i) + ")";
}

// "None", "Cancel" and the candidates sorted by name; the holder's item preselected.
StaffList MakeStaffList(const Game& g, std::vector<std::size_t> workers, const std::string& holder) {
  std::sort(workers.begin(), workers.end(),
            [&](std::size_t a, std::size_t b) { return NameLess(g.roster.names[a], g.roster.names[b]); });
  StaffList l;
  l.items = {kNoAnnouncer, "Cancel"};
  for (std::size_t i : workers) l.items.push_back(StaffItem(g, i));
  // The holder is matched by prefix, because the item also carries the mic skill. With duplicate
  // names the last match wins, and with no match selected is left as it was.
  if (!holder.empty() && holder != kNoAnnouncer) {
    const std::string prefix = holder + " (Mic: ";
    for (std::size_t i = 2; i < l.items.size(); ++i)
      if (l.items[i].starts_with(prefix)) l.selected = static_cast<int>(i);
  }
  return l;
}

// The worker whose list item is `item`, if any.
std::optional<std::size_t> WorkerOfItem(const Game& g, std::string_view item) {
  std::optional<std::size_t> found;
  for (std::size_t i = 0; i < g.roster.size(); ++i)
    if (StaffItem(g, i) == item) found = i;
  return found;
}

void AllSide(WeeklyShowsModel& m, bool enabled) { m.side = {enabled, enabled, enabled, enabled}; }

// Moves named seats to the front in order and fills the rest with kNoAnnouncer:
// {"None","A","None","B"} becomes {"A","B","None","None"}.
void Compact(std::array<std::string, 4>& team) {
  std::array<std::string, 4> out{kNoAnnouncer, kNoAnnouncer, kNoAnnouncer, kNoAnnouncer};
  std::size_t n = 0;
  for (const auto& name : team)
    if (name != kNoAnnouncer) out[n++] = name;
  team = out;
}

}  // namespace

// ---- Front view ---------------------------------------------------------------------------------

FrontView FrontViewOf(const Game& g, const GameFolder& folder) {
  FrontView v;
  const auto r = PlayerRecord(g);
  // Without a player's record the deal reads as "None", so every empty slot shows as locked.
  const std::string deal = r ? At(g.promotions, *r + prom::TVDeal) : "None";
  bool weeklyPpv = false, nationalTv = false;
  for (std::size_t k = 1; k <= prom::kWeeklySlots; ++k) {
    SlotTile& t = v.tiles[k - 1];
    t.aShow = prom::IsAShowSlot(k);
    if (r && Occupied(g, *r, k)) {
      // A logo shows only when its file exists in the images folder; otherwise the tile shows the
      // show's name.
      if (auto logo = ImagesFile(g, folder, Slot(g, *r, k, prom::slot::Logo))) {
        t.kind = TileKind::Logo, t.logo = logo;
      } else {
        t.kind = TileKind::Name, t.name = Slot(g, *r, k, prom::slot::Name);
      }
      t.clickable = true;
      t.dayText = std::string(prom::IsAShowSlot(k) ? "A-Show (" : "B-Show (") + Slot(g, *r, k, prom::slot::Day) + "s)";
      const std::string& type = Slot(g, *r, k, prom::slot::Type);
      // PPV and TV shows are counted only under a national deal, and they decide the deal line
      // below.
      if (deal == "National" && type == "PPV") weeklyPpv = true;
      if (deal == "National" && type == "TV") nationalTv = true;
    } else {
      // An empty slot can be added only with a TV deal and the slot's unlock tag in the
      // promotion's tags.
      const bool unlocked = r && deal != "None" && Contains(At(g.promotions, *r + prom::Tags), kUnlockTags[k]);
      t.kind = unlocked ? TileKind::Add : TileKind::Locked;
      t.clickable = unlocked;
    }
  }
  const bool streaming = Year(g) >= 2015;
  // The order matters: a weekly PPV without national TV shows no deal, and from 2015 regional and
  // local deals are named as streaming.
  if (weeklyPpv && !nationalTv) v.dealLine = "None (Weekly PPV)";
  else if (weeklyPpv) v.dealLine = "National TV & Weekly PPV";
  else if (deal == "National") v.dealLine = "National TV";
  else if (deal == "Regional") v.dealLine = streaming ? "3rd Party Streaming (Premium)" : "Regional TV";
  else if (deal == "Local") v.dealLine = streaming ? "3rd Party Streaming (Basic)" : "Local TV";
  else v.dealLine = "None";
  // The monthly TV money is added only when a deal is shown, truncated to whole dollars before
  // formatting.
  if (v.dealLine != "None (Weekly PPV)" && v.dealLine != "None") {
    v.dealLine += " (A: $" + Thousands(std::trunc(Val(At(g.maindata, md::AShowTVMoney)))) + " p/m, B: $" +
                  Thousands(std::trunc(Val(At(g.maindata, md::BShowTVMoney)))) + " p/m)";
  }
  return v;
}

void DisplayShowsFrontScreen(WeeklyShowsModel& m) {
  m.view = ShowsView::Front;
  m.side = {false, true, true, true};
  m.sideText =
      "Click on a weekly show to edit its details and see statistics about the show.\r\n\r\nAs you progress, "
      "you'll unlock the ability to add more shows.";
}

std::vector<std::string> FreeDays(const Game& g) {
  std::vector<std::string> days = FreeWeekdays(g);
  // kBackEntry is added so the day list always offers a way back; ChooseDay handles it.
  days.push_back(kBackEntry);
  return days;
}

void ClickSlot(WeeklyShowsModel& m, const Game& g, const GameFolder& folder, Prompter& prompter, std::size_t k) {
  // Uses the same clickable rule as the tiles, so a locked slot is ignored. A clickable tile also
  // implies a player's record, so PlayerRecord is dereferenced below without a check.
  if (!ValidSlot(k) || !FrontViewOf(g, folder).tiles[k - 1].clickable) return;
  m.slot = k;
  if (Occupied(g, *PlayerRecord(g), k)) {
    OpenShowPanel(m, k);
    return;
  }
  if (auto refusal = NewShowRefusal(g, k)) {
    if (!refusal->empty()) prompter.Message(*refusal, BoxIcon::Warning);
    return;
  }
  m.dayQuestion = prom::IsAShowSlot(k) ? "What day will the new A-Show air on?" : "What day will the new B-Show air on?";
  m.days = FreeDays(g);
  m.view = ShowsView::DaySelector;
  AllSide(m, false);
}

void ChooseDay(WeeklyShowsModel& m, Game& g, std::string_view day) {
  if (m.view != ShowsView::DaySelector) return;
  if (day == kBackEntry) {
    DisplayShowsFrontScreen(m);
    return;
  }
  // The day must be one the selector offered; if CreateWeeklyShow refuses, the selector stays
  // open.
  if (std::find(m.days.begin(), m.days.end(), day) == m.days.end() || CreateWeeklyShow(g, m.slot, day)) return;
  AllSide(m, true);
  OpenShowPanel(m, m.slot);
}

// ---- The show's panel ---------------------------------------------------------------------------

std::string ShowQualityBand(double q) {
  // The bounds are strict: 95 gives "Excellent" and 95.5 gives "Superb"; 30 or below gives
  // "Terrible".
  if (q > 95) return "Superb";
  if (q > 90) return "Excellent";
  if (q > 80) return "Very Good";
  if (q > 70) return "Good";
  if (q > 60) return "Average";
  if (q > 50) return "Below Average";
  if (q > 40) return "Poor";
  if (q > 30) return "Very Poor";
  return "Terrible";
}

PanelView PanelOf(const Game& g, const GameFolder& folder, std::size_t k) {
  PanelView v;
  const auto r = PlayerRecord(g);
  if (!r || !ValidSlot(k)) return v;
  const List& p = g.promotions;
  const std::string& type = Slot(g, *r, k, prom::slot::Type);
  const std::string& deal = At(p, *r + prom::TVDeal);
  v.name = Slot(g, *r, k, prom::slot::Name);

  std::string broadcast;
  // Tested in order. House shows and TV without a deal are untelevised, and from 2015 local and
  // regional TV read as streaming. Any other TV deal forms its text from the deal name, as in
  // "Nationally Televised". A type that fits none leaves this part empty.
  if (type == "House" || (type == "TV" && deal == "None")) broadcast = "Untelevised";
  else if (type == "TV" && Year(g) >= 2015 && deal == "Local") broadcast = "Basic Streaming Service";
  else if (type == "TV" && Year(g) >= 2015 && deal == "Regional") broadcast = "Premium Streaming Service";
  else if (type == "TV") broadcast = deal + "ly Televised";
  else if (type == "PPV") broadcast = "Shown on Pay-Per-View";
  std::string length = "1 Hour";
  const std::string& tags = At(p, *r + prom::Tags);
  // Later hours overwrite earlier ones, so the longest tag found wins; with no tag, "1 Hour"
  // stays.
  for (int hours = 1; hours <= 3; ++hours)
    if (Contains(tags, SlotLengthTag(k, hours))) length = Str(hours) + (hours == 1 ? " Hour" : " Hours");
  v.details = "Every " + Slot(g, *r, k, prom::slot::Day) + " - " + broadcast + " - " + length;

  v.quality = ShowQualityBand(Val(Slot(g, *r, k, prom::slot::Quality)));
  const std::string& attendance = At(g.maindata, md::WeeklySlotLastAttendance(k));
  // While the indie start day is set, a show with no recorded attendance shows "-" for quality.
  if (At(g.maindata, md::IndieStartDay) != "-" && attendance.empty()) v.quality = "-";

  const std::string& brand = Slot(g, *r, k, prom::slot::Brand);
  v.brand = brand == "All" ? "Both Brands" : brand == "Brand 1" ? At(p, *r + prom::Brand1Name)
                                         : brand == "Brand 2" ? At(p, *r + prom::Brand2Name)
                                                              : brand;
  // Without a roster split the brand shows as "-", overriding the name worked out above.
  if (At(p, *r + prom::RosterSplit) == "No") v.brand = "-";
  v.brandEnabled = !BrandChangeRefusal(g, k);

  const std::string& lastDate = At(g.maindata, md::WeeklySlotLastDate(k));
  v.lastShow = lastDate.empty() ? "-" : lastDate;
  v.figureHeading = type == "PPV" ? "Last PPV Buys" : Year(g) >= 2014 ? "Last TV Viewership" : "Last TV Rating";
  const std::string& tv = At(g.maindata, md::WeeklySlotLastTv(k));
  // House shows and missing figures show "-", and before 2014 a TV figure is shown as stored. PPV
  // buys, and viewerships from 2014, are read whole with separators removed and formatted by
  // ViewersText.
  if (tv.empty() || type == "House") v.figure = "-";
  else if (Year(g) < 2014 && type != "PPV") v.figure = tv;
  else v.figure = ViewersText(WholeFigure(tv));
  v.attendance = attendance.empty() ? "-" : Thousands(Val(attendance));

  const std::string& logo = Slot(g, *r, k, prom::slot::Logo);
  // The two default pictures count as no logo.
  if (logo != "default.jpg" && logo != "default2.jpg") v.logo = ImagesFile(g, folder, logo);
  return v;
}

void OpenShowPanel(WeeklyShowsModel& m, std::size_t k) {
  m.view = ShowsView::Panel;
  m.slot = k;
  // Only the shows button is turned off; the other side buttons keep their earlier state.
  m.side.shows = false;
  m.panelDefaultLogo = false;
}

void ChangeBrand(WeeklyShowsModel& m, Game& g, Prompter& prompter) {
  if (m.view != ShowsView::Panel) return;
  const BrandChange change = ChangeShowBrand(g, m.slot);
  // A refusal is silent here; only the announcer warning is shown.
  if (!change.warning.empty()) prompter.Message(change.warning, BoxIcon::Warning);
}

void OpenRename(WeeklyShowsModel& m) {
  if (m.view != ShowsView::Panel) return;
  m.view = ShowsView::Rename;
  AllSide(m, false);
}

void CancelSmallBox(WeeklyShowsModel& m) {
  if (m.view != ShowsView::Rename && m.view != ShowsView::LogoChooser) return;
  // Leaving the logo chooser sets panelDefaultLogo, and leaving the rename box clears it.
  m.panelDefaultLogo = m.view == ShowsView::LogoChooser;
  m.view = ShowsView::Panel;
  AllSide(m, true);
}

bool ConfirmRename(WeeklyShowsModel& m, Game& g, Prompter& prompter, const std::string& typed) {
  if (m.view != ShowsView::Rename) return false;
  // On a refusal the rename box stays open, and the function returns false.
  if (auto refusal = RenameWeeklyShow(g, m.slot, typed)) {
    if (!refusal->empty()) prompter.Message(*refusal, BoxIcon::Warning);
    return false;
  }
  m.view = ShowsView::Panel;
  AllSide(m, true);
  return true;
}

bool OpenShowLogoChooser(WeeklyShowsModel& m, const Game& g, const GameFolder& folder, Prompter& prompter) {
  const auto r = PlayerRecord(g);
  if (m.view != ShowsView::Panel || !r || !ValidSlot(m.slot)) return false;
  auto dir = ResolveImagesFolder(g.maindata, folder);
  std::error_code ec;
  // A missing or unreadable folder stops the chooser with a message naming the stored images
  // setting.
  if (!dir || !fs::is_directory(*dir, ec)) {
    prompter.Message("The Images location '" + At(g.maindata, md::ImagesFolder) +
                         "' cannot be found.\r\n\r\nIt is recommended that you have the Data Pack which is linked "
                         "to this saved game within your Data Packs folder.",
                     BoxIcon::Warning);
    return false;
  }
  const std::vector<std::string> files = PictureFilesIn(*dir);
  // Entry 0 is kNoImage. The stored logo is preselected when it is listed; otherwise entry 0 is.
  m.logoFiles = {kNoImage};
  m.logoFiles.insert(m.logoFiles.end(), files.begin(), files.end());
  m.logoSelected = 0;
  const std::string& logo = Slot(g, *r, m.slot, prom::slot::Logo);
  for (std::size_t i = 1; i < m.logoFiles.size(); ++i)
    if (m.logoFiles[i] == logo) m.logoSelected = static_cast<int>(i);
  m.view = ShowsView::LogoChooser;
  AllSide(m, false);
  return true;
}

std::optional<fs::path> LogoPreview(const Game& g, const GameFolder& folder, std::string_view entry) {
  if (entry == kNoImage || entry.empty()) return std::nullopt;
  return ImagesFile(g, folder, entry);
}

void ConfirmShowLogo(WeeklyShowsModel& m, Game& g, std::string_view entry) {
  if (m.view != ShowsView::LogoChooser) return;
  // Only a file the chooser lists.
  if (entry != kNoImage && std::find(m.logoFiles.begin(), m.logoFiles.end(), entry) == m.logoFiles.end()) return;
  // kNoImage is passed as empty, so SetShowLogo stores "NA"; a refusal leaves the chooser open.
  if (SetShowLogo(g, m.slot, entry == kNoImage ? std::string_view() : entry)) return;
  m.view = ShowsView::Panel;
  AllSide(m, true);
  m.panelDefaultLogo = true;
}

// ---- Announce team ------------------------------------------------------------------------------

void OpenAnnounceTeam(WeeklyShowsModel& m, const Game& g) {
  const auto r = PlayerRecord(g);
  if (m.view != ShowsView::Panel || !r || !ValidSlot(m.slot)) return;
  // Seats are loaded compacted: stored "-" and empty seats are dropped, so named announcers fill
  // positions from 1 upward.
  m.announcers = {kNoAnnouncer, kNoAnnouncer, kNoAnnouncer, kNoAnnouncer};
  std::size_t n = 0;
  for (std::size_t a = 1; a <= prom::kAnnouncersPerSlot; ++a) {
    const std::string& seat = At(g.promotions, *r + prom::SlotAnnouncer(m.slot, a));
    if (!seat.empty() && seat != "-") m.announcers[n++] = seat;
  }
  // 0 means no candidate list is open; confirm and cancel both wait for it.
  m.openPosition = 0;
  m.view = ShowsView::AnnounceTeam;
  AllSide(m, false);
  m.sideText =
      "Click on the Change buttons to choose your Announcers for this show.\r\n\r\nYou can have between 1 and 4 "
      "Announcers per show.";
}

std::vector<fs::path> AnnounceTeamPictures(const Game& g, const GameFolder& folder,
                                           const std::array<std::string, 4>& team) {
  std::vector<fs::path> out;
  for (const auto& a : team) {
    if (a == kNoAnnouncer) continue;
    auto p = PeoplePicture(g, folder, a);
    // All or nothing: if one announcer has no picture, the result is an empty list.
    if (!p) return {};
    out.push_back(*p);
  }
  return out;
}

StaffList AnnouncerCandidates(const WeeklyShowsModel& m, const Game& g, int position) {
  const auto r = PlayerRecord(g);
  // A call that fails these checks gets a list of just "None" and "Cancel".
  if (!r || !ValidSlot(m.slot) || position < 1 || position > 4) return MakeStaffList(g, {}, "");
  const std::string brand =
      At(g.promotions, *r + prom::RosterSplit) != "No" ? At(g.promotions, *r + prom::SlotBrand(m.slot)) : "All";
  const std::string& own = At(g.maindata, md::OwnPromotion);
  std::vector<std::size_t> workers;
  for (std::size_t i = 0; i < g.roster.size(); ++i) {
    const std::string& name = g.roster.names[i];
    const std::string& wb = At(g.roster.brand, i);
    if (At(g.roster.promotion, i) != own || (wb != brand && wb != "All" && brand != "All")) continue;
    bool elsewhere = false;
    // A worker seated at another position is left out, but this position's holder stays listed so
    // it can be preselected.
    for (int p = 1; p <= 4; ++p) elsewhere = elsewhere || (p != position && m.announcers[p - 1] == name);
    if (!elsewhere) workers.push_back(i);
  }
  return MakeStaffList(g, std::move(workers), m.announcers[position - 1]);
}

void OpenAnnouncerList(WeeklyShowsModel& m, int position) {
  if (m.view == ShowsView::AnnounceTeam && position >= 1 && position <= 4) m.openPosition = position;
}

void ChooseAnnouncer(WeeklyShowsModel& m, const Game& g, std::string_view item) {
  if (m.view != ShowsView::AnnounceTeam || m.openPosition == 0) return;
  std::string& seat = m.announcers[m.openPosition - 1];
  // "None" empties the seat, while "Cancel" or an item that no worker matches leaves it unchanged;
  // the team is compacted after every choice.
  if (item == kNoAnnouncer) seat = kNoAnnouncer;
  else if (item != "Cancel")
    if (auto w = WorkerOfItem(g, item)) seat = g.roster.names[*w];
  m.openPosition = 0;
  Compact(m.announcers);
}

void ConfirmAnnounceTeam(WeeklyShowsModel& m, Game& g, Prompter& prompter) {
  if (m.view != ShowsView::AnnounceTeam || m.openPosition != 0) return;
  // The warning is only shown; the team is stored even when it is empty.
  if (auto warning = EmptyTeamWarning(m.announcers)) prompter.Message(*warning, BoxIcon::Warning);
  SetAnnounceTeam(g, m.slot, m.announcers);
  CancelAnnounceTeam(m);
}

void CancelAnnounceTeam(WeeklyShowsModel& m) {
  if (m.view != ShowsView::AnnounceTeam || m.openPosition != 0) return;
  OpenShowPanel(m, m.slot);
  // OpenShowPanel leaves these buttons as they were, so they are switched back on here.
  m.side.production = m.side.rankings = m.side.home = true;
}

// ---- Production ---------------------------------------------------------------------------------

namespace {

bool HasTelevision(const Game& g, std::size_t r) {
  // A promotion at level "1" counts as having no television, whatever its shows.
  if (At(g.promotions, r + prom::Level) == "1") return false;
  for (std::size_t k = 1; k <= prom::kWeeklySlots; ++k) {
    const std::string& t = Slot(g, r, k, prom::slot::Type);
    if (t == "TV" || t == "PPV") return true;
  }
  return false;
}

std::string Verdict(long long level, int expected) {
  // Example: with 5 expected, level 4 reads "Lower than expected", 5 reads "Expected Level" and 6
  // reads "Higher than expected".
  return level < expected ? "Lower than expected" : level == expected ? "Expected Level" : "Higher than expected";
}

void ProductionSide(WeeklyShowsModel& m) {
  m.side.shows = true, m.side.production = false, m.side.rankings = true;
}

}  // namespace

void OpenProduction(WeeklyShowsModel& m, Game& g) {
  // The freshness is set where the game is made or loaded.
  StartHouseShowProduction(g);
  m.view = ShowsView::Production;
  m.openInterviewer = 0;
  ProductionSide(m);
  m.sideText =
      "Change the production values for your TV shows and Big Shows.\r\n\r\nYou can also choose your "
      "interviewers, or refresh your TV presentation.";
}

ProductionView ProductionOf(const Game& g, const GameFolder& folder) {
  ProductionView v;
  const auto r = PlayerRecord(g);
  if (!r) return v;
  const ExpectedProduction& e = g.expectedProd;
  const int expected[4] = {e.ExpValA, e.ExpValB, e.ExpValBS, e.ExpValH};
  for (int row = 0; row < 4; ++row) {
    const long long level = IntVal(At(g.promotions, *r + kProductionFields[row]));
    // The list index is the level minus one; a level outside 1..20 selects no entry (-1), though
    // its verdict is still worked out.
    v.selected[row] = level >= 1 && level <= kProductionLevels ? static_cast<int>(level - 1) : -1;
    v.verdicts[row] = Verdict(level, expected[row]);
  }
  if (HasTelevision(g, *r)) {
    v.freshness = At(g.maindata, md::PresentationFreshness) + "%";
    const std::string& date = At(g.maindata, md::NewLookOrderDate);
    // An order date of "-" is shown as "Unknown".
    v.refreshLine = "Last Refresh Requested: " + (date == "-" ? std::string("Unknown") : date);
    v.refreshEnabled = true;
  } else {
    v.freshness = "N/A", v.refreshLine = "No Television Shows";
  }
  const std::string& days = At(g.maindata, md::NewLookDaysLeft);
  v.refreshCaption = "Refresh Presentation";
  // An order in progress replaces the caption and disables the button, even when the promotion has
  // television.
  if (days != "-") {
    v.refreshCaption = "Refresh In Progress (" + days + (days == "1" ? " day until ready)" : " days until ready)");
    v.refreshEnabled = false;
  }
  const bool split = At(g.promotions, *r + prom::RosterSplit) == "Yes";
  std::array<std::optional<fs::path>, 2> pics;
  for (int i = 0; i < 2; ++i) {
    const std::string& name = At(g.promotions, *r + (i == 0 ? prom::Interviewer1 : prom::Interviewer2));
    if (name.empty()) {
      v.interviewers[i] = kNoAnnouncer;
      continue;
    }
    v.interviewers[i] = name;
    // With a split roster, interviewer 1 is labelled with brand 1's name and interviewer 2 with
    // brand 2's.
    if (split) v.interviewers[i] += " (" + At(g.promotions, *r + (i == 0 ? prom::Brand1Name : prom::Brand2Name)) + ")";
    pics[i] = PeoplePicture(g, folder, name);
  }
  // The pictures show only when every named interviewer has one.
  for (int i = 0; i < 2; ++i)
    if (pics[i] && (v.interviewers[1 - i] == kNoAnnouncer || pics[1 - i])) v.pictures[i] = pics[i];
  return v;
}

// List entries start at 0 and levels at 1, so entry 0 stores level 1; SetProductionLevel checks
// the range.
void ChooseProductionLevel(Game& g, int row, int entry) { SetProductionLevel(g, row, entry + 1); }

StaffList InterviewerCandidates(const Game& g, int which) {
  const auto r = PlayerRecord(g);
  if (!r || (which != 1 && which != 2)) return MakeStaffList(g, {}, "");
  const std::string& split = At(g.promotions, *r + prom::RosterSplit);
  const std::string& other = At(g.promotions, *r + (which == 1 ? prom::Interviewer2 : prom::Interviewer1));
  const std::string& holder = At(g.promotions, *r + (which == 1 ? prom::Interviewer1 : prom::Interviewer2));
  const std::string& own = At(g.maindata, md::OwnPromotion);
  const std::string ownBrand = which == 1 ? "Brand 1" : "Brand 2";
  std::vector<std::size_t> workers;
  for (std::size_t i = 0; i < g.roster.size(); ++i) {
    const std::string& wb = At(g.roster.brand, i);
    // Without a split every brand fits; with "Yes" only "All" or this interviewer's own brand
    // fits; any other split value lets no worker fit.
    const bool brandFits = split == "No" || (split == "Yes" && (wb == "All" || wb == ownBrand));
    // The other interviewer is left out, so one worker cannot hold both posts.
    if (At(g.roster.promotion, i) == own && brandFits && g.roster.names[i] != other) workers.push_back(i);
  }
  return MakeStaffList(g, std::move(workers), holder);
}

void OpenInterviewerList(WeeklyShowsModel& m, int which) {
  // A second list cannot open while one is already open.
  if (m.view != ShowsView::Production || m.openInterviewer != 0 || (which != 1 && which != 2)) return;
  m.openInterviewer = which;
  AllSide(m, false);
}

void ChooseInterviewer(WeeklyShowsModel& m, Game& g, std::string_view item) {
  if (m.view != ShowsView::Production || m.openInterviewer == 0) return;
  // "Cancel" changes nothing; any other pick is a change, even one no worker answers to.
  if (item == kNoAnnouncer) {
    SetInterviewer(g, m.openInterviewer, "");
  } else if (item != "Cancel") {
    const auto w = WorkerOfItem(g, item);
    SetInterviewer(g, m.openInterviewer, w ? std::optional<std::string_view>(g.roster.names[*w]) : std::nullopt);
  }
  m.openInterviewer = 0;
  AllSide(m, true);
}

// ---- Presentation refresh -----------------------------------------------------------------------

std::vector<std::string> RefreshEntries(const Game& g) {
  auto prices = RefreshPrices(g);
  if (!prices) return {};
  // The entries follow package indexes 0..2, which ConfirmRefresh passes on to
  // RefreshPresentation.
  return {"Basic: $" + Thousands(static_cast<double>((*prices)[0])) + " (ready in 2 weeks)",
          "Medium: $" + Thousands(static_cast<double>((*prices)[1])) + " (ready in 4 weeks)",
          "Best: $" + Thousands(static_cast<double>((*prices)[2])) + " (ready in 6 weeks)"};
}

void OpenRefresh(WeeklyShowsModel& m) {
  if (m.view != ShowsView::Production) return;
  m.view = ShowsView::Refresh;
  AllSide(m, false);
}

bool ConfirmRefresh(WeeklyShowsModel& m, Game& g, Prompter& prompter, int package) {
  if (m.view != ShowsView::Refresh) return false;
  if (auto refusal = RefreshPresentation(g, package)) {
    if (!refusal->empty()) prompter.Message(*refusal, BoxIcon::Warning);
    return false;
  }
  // home is switched on before OpenProduction, which leaves it untouched.
  m.side.home = true;
  OpenProduction(m, g);
  return true;
}

void CancelRefresh(WeeklyShowsModel& m, Game& g) {
  if (m.view != ShowsView::Refresh) return;
  m.side.home = true;
  OpenProduction(m, g);
}

// ---- Weekly rankings ----------------------------------------------------------------------------

std::string ViewershipCaption(const Game& g) { return Year(g) >= 2014 ? "Viewership" : "TV Ratings"; }

void OpenRankings(WeeklyShowsModel& m, const Game& g, Prompter& prompter, ShowsChart first) {
  m.view = ShowsView::Rankings;
  m.chart = ShowsChart::None;
  // An empty label (a game-state list without the entry) is read as no completed week, like "-".
  const std::string& week = At(g.maindata, md::LastWeekLabel);
  m.weekCompleted = week != "-" && !week.empty();
  m.side.shows = true, m.side.production = true, m.side.rankings = false;
  // No chart is shown when no week has been completed, and ShowChart then refuses every chart.
  if (m.weekCompleted) ShowChart(m, g, prompter, first);
}

bool ShowChart(WeeklyShowsModel& m, const Game& g, Prompter& prompter, ShowsChart chart) {
  if (m.view != ShowsView::Rankings || !m.weekCompleted || chart == ShowsChart::None) return false;
  const std::size_t first = chart == ShowsChart::Attendances ? md::AttendanceTopShow(1) : md::TvTopShow(1);
  // An empty first place means filltop10 found nothing for this chart, so a message is shown and
  // the current chart stays.
  if (At(g.maindata, first).empty()) {
    prompter.Message("No information available at this time.\r\n\r\nCheck back when you've completed a full "
                     "calendar week.",
                     BoxIcon::None);
    return false;
  }
  m.chart = chart;
  m.sideText = "See the weekly rankings for " + ViewershipCaption(g) + " and indie attendances from other promotions.";
  return true;
}

ChartTable ChartOf(const Game& g, ShowsChart chart) {
  ChartTable t;
  const bool viewers = Year(g) >= 2014;
  const bool tv = chart == ShowsChart::Viewership;
  if (tv) {
    t.title = viewers ? "Top National Viewerships Of The Week" : "Top National TV Ratings Of The Week";
    t.headers = {"", "Show Name and When Aired", viewers ? "Viewership" : "TV Rating"};
  } else {
    t.title = "Top Independent Attendances Of The Week";
    t.headers = {"", "Name and Date of Show", "Attendance"};
  }
  for (std::size_t n = 1; n <= md::kChartPlaces; ++n) {
    const std::string& show = At(g.maindata, tv ? md::TvTopShow(n) : md::AttendanceTopShow(n));
    // Place 1 is always listed, so even an empty chart has one row; later empty places are
    // skipped.
    if (show.empty() && n > 1) continue;
    const std::string& figure = At(g.maindata, tv ? md::TvTopFigure(n) : md::AttendanceTopFigure(n));
    // Gives 1st, 2nd and 3rd, then "th" for every later place.
    const std::string place = Str(static_cast<long long>(n)) + (n == 1 ? "st" : n == 2 ? "nd" : n == 3 ? "rd" : "th");
    // Attendance figures get thousands separators; TV figures are shown as filltop10 stored them.
    t.rows.push_back({place, show, tv ? figure : Thousands(Val(figure))});
  }
  return t;
}

}  // namespace tb
