/*
 * Drives the Big Shows screen as a small state machine. view_ picks the main poster page, the
 * announce form, the twelve-month schedule, one month's editor or the poster's logo choice.
 * logoMode_ tracks whether the picture list is open over a form or open for the announced show.
 * Each click method first checks the view and ignores clicks that do not belong to it.
 * ClickConfirm checks the typed name and hands on to ConfirmShow, ConfirmMonth or
 * ConfirmPosterLogo. These write through big_shows.h and return to the main page or the schedule,
 * where MainView rebuilds everything from the game.
 */
#include "shows/big_shows_model.h"

#include <cctype>

#include "data/calendar.h"
#include "data/date.h"
#include "data/game.h"
#include "data/maindata.h"
#include "data/picture_files.h"
#include "data/promotion.h"
#include "data/typed_name.h"
#include "shows/big_shows.h"

namespace tb {

namespace fs = std::filesystem;

namespace {

constexpr char kBreak[] = "\r\n";

std::string Capitals(std::string text) {
  // The cast through unsigned char keeps bytes above 127 valid input for toupper.
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

const std::string& Prom(const Game& g, std::size_t offset) {
  // Without a player record every field reads as this empty string. It is static, so the returned
  // reference stays valid after the call.
  static const std::string none;
  const auto b = PlayerRecord(g);
  return b ? At(g.promotions, *b + offset) : none;
}

// The brand code of a list place: the first entry showing the same text decides.
std::string BrandCodeOf(const std::vector<std::string>& brands, int index) {
  if (index < 0 || index >= static_cast<int>(brands.size())) return "All";
  // Only the first three entries count, and an out-of-range index gives "All". When both brands
  // carry the same name, index 2 finds index 1 first and gives "Brand 1".
  for (std::size_t i = 0; i < brands.size() && i < 3; ++i)
    if (brands[i] == brands[static_cast<std::size_t>(index)]) return i == 0 ? "All" : i == 1 ? "Brand 1" : "Brand 2";
  return "All";
}

int BrandIndexOf(const std::string& code) { return code == "Brand 1" ? 1 : code == "Brand 2" ? 2 : 0; }

// A month's stored default name as the name box offers it: a word the name check refuses (the
// packs' "-" for a month without a Big Show) is no suggestion, and the box stays empty.
std::string SuggestedName(const std::string& stored) {
  // The stored text is returned unchanged when it passes; the check's own cleaned text is not
  // used.
  return CheckTypedName(stored, {.what = "Big Show name"}).ok() ? stored : std::string();
}

}  // namespace

BigShowPoster BigShowPosterOf(const Game& g, const GameFolder& folder) {
  const List& m = g.maindata;
  BigShowPoster p;
  p.logo = PackPicture(g, folder, At(m, md::NextBigShowLogo));
  // A logo that loads switches the button to "Change Logo".
  p.logoButton = p.logo ? "Change Logo" : "Set Logo";
  p.presents = Prom(g, prom::Name) + " Presents";
  p.name = Capitals(At(m, md::NextBigShowName));
  p.date = Capitals(At(m, md::NextBigShowDate));

  // The pay-per-view line comes first. A brand line follows only with a roster split, joined by a
  // blank line.
  std::string details = Prom(g, prom::PPVDeal) == "Yes" ? "Live on Pay-Per-View" : "";
  if (Prom(g, prom::RosterSplit) == "Yes") {
    const std::string& brand = At(m, md::NextBigShowBrand);
    const std::string stars = "Featuring the stars of ";
    std::string line;
    // A brand code other than the three leaves the line empty.
    if (brand == "Brand 1") line = stars + Prom(g, prom::Brand1Name);
    else if (brand == "Brand 2") line = stars + Prom(g, prom::Brand2Name);
    else if (brand == "All") line = stars + "both " + Prom(g, prom::Brand1Name) + " and " + Prom(g, prom::Brand2Name);
    details = details.empty() ? line : details + kBreak + kBreak + line;
  }
  const std::string& level = At(m, md::NextBigShowPromotion);
  if (level == "1" || level == "2" || level == "3") {
    const std::string kind = level == "1" ? "basic" : level == "2" ? "regular" : "extensive";
    const std::string& days = At(m, md::NextBigShowDaysPromoted);
    // Example: level "2" with "5" days gives "This event has been receiving regular promotion for
    // 5 days."; "0" days gives the future-tense sentence, and "1" the singular.
    const std::string sentence = days == "0" ? "This event will be given " + kind + " promotion."
                                             : "This event has been receiving " + kind + " promotion for " +
                                                   (days == "1" ? std::string("1 day") : days + " days") + ".";
    // The promotion sentence follows three line breaks, whatever precedes it.
    details += std::string(kBreak) + kBreak + kBreak + sentence;
  }
  p.details = details;
  return p;
}

void BigShowsModel::Open(const Game& g, const GameFolder& folder) { MainView(g, folder); }

void BigShowsModel::MainView(const Game& g, const GameFolder& folder) {
  // Resetting logoMode_ here closes any open picture list whenever the main page returns.
  view_ = BigShowsView::Main;
  logoMode_ = LogoListMode::Closed;
  announced_ = BigShowAnnounced(g);
  poster_.reset();
  heading_.clear();
  // Only one of poster and heading is set: the poster when a show is announced, otherwise the
  // no-show heading.
  if (announced_) poster_ = BigShowPosterOf(g, folder);
  else heading_ = kNoBigShowAnnounced;
}

std::string BigShowsModel::ScheduleCaption() const {
  // The same button reads "Back" in both the schedule and the month editor.
  return view_ == BigShowsView::Schedule || view_ == BigShowsView::MonthEditor ? "Back" : "See Schedule";
}

std::string BigShowsModel::ConfirmCaption() const {
  switch (view_) {
    case BigShowsView::Announce: return "Confirm Show";
    case BigShowsView::MonthEditor: return "Confirm Details";
    case BigShowsView::LogoChoice: return "Confirm Logo";
    default: return "";
  }
}

void BigShowsModel::FillBrands(const Game& g, const std::string& stored) {
  brands_ = {"All Brands"};
  // Without a roster split only "All Brands" is offered and the index stays 0. With one, places 1
  // and 2 match "Brand 1" and "Brand 2" through BrandIndexOf.
  brandsEnabled_ = Prom(g, prom::RosterSplit) == "Yes";
  if (brandsEnabled_) {
    brands_.push_back(Prom(g, prom::Brand1Name));
    brands_.push_back(Prom(g, prom::Brand2Name));
  }
  brandIndex_ = brandsEnabled_ ? BrandIndexOf(stored) : 0;
}

void BigShowsModel::ClickAnnounce(Game& g, const GameFolder& folder, Prompter& prompter) {
  if (view_ != BigShowsView::Main) return;
  // With a show announced, this button cancels it. The on-the-day refusal is shown first, then the
  // priced question, and only a "Yes" cancels and rebuilds the page.
  if (announced_) {
    if (const std::string refusal = CancelRefusal(g); !refusal.empty()) {
      prompter.Message(refusal, BoxIcon::None);
      return;
    }
    if (!prompter.Ask(CancellationOf(g).question, BoxIcon::None)) {
      prompter.Message("The event will remain scheduled.", BoxIcon::None);
      return;
    }
    CancelBigShow(g);
    MainView(g, folder);
    return;
  }
  view_ = BigShowsView::Announce;
  heading_ = "Enter the details for this show";
  poster_.reset();
  chosenLogo_.clear();
  preview_.reset();
  dates_.clear();
  // From the second calendar day on: neither today nor tomorrow can be announced.
  for (std::size_t c = cal::kStride; c + cal::kStride <= g.calendar.size(); c += cal::kStride)
    if (!g.calendar[c + cal::DayDate].empty()) dates_.push_back(g.calendar[c + cal::DayDate]);
  // -1 when the calendar offers no day; ConfirmShow then stops after the refusals.
  dateIndex_ = dates_.empty() ? -1 : 0;
  name_.clear();
  FillBrands(g, "All");
  const auto levels = AdvertisingLevels(Prom(g, prom::Level));
  levels_.assign(levels.begin(), levels.end());
  // Regular is preselected; levelIndex_ + 1 is the stored advertising level.
  levelIndex_ = 1;
}

void BigShowsModel::ClickSchedule(const Game& g, const GameFolder& folder) {
  if (view_ == BigShowsView::Main) ShowSchedule();
  else if (view_ == BigShowsView::Schedule) MainView(g, folder);
}

void BigShowsModel::ShowSchedule() {
  view_ = BigShowsView::Schedule;
  logoMode_ = LogoListMode::Closed;
  poster_.reset();
  heading_ = "Click on a show to edit the defaults for that month";
}

std::array<std::string, 12> BigShowsModel::ScheduleNames(const Game& g) const {
  std::array<std::string, 12> names;
  for (std::size_t m = 1; m <= 12; ++m) {
    const std::string& name = Prom(g, prom::BigShowMonthName(m));
    // A month without a default shows "-".
    names[m - 1] = name.empty() ? "-" : name;
  }
  return names;
}

void BigShowsModel::EditMonth(const Game& g, const GameFolder& folder, int month) {
  if (view_ != BigShowsView::Schedule || month < 1 || month > 12) return;
  const auto m = static_cast<std::size_t>(month);
  view_ = BigShowsView::MonthEditor;
  month_ = month;
  // The month's stored defaults fill the editor, and a stored name that the check refuses starts
  // the box empty.
  name_ = SuggestedName(Prom(g, prom::BigShowMonthName(m)));
  chosenLogo_ = Prom(g, prom::BigShowMonthLogo(m));
  FillBrands(g, Prom(g, prom::BigShowMonthBrand(m)));
  // "NA" is the stored form of no logo, so it is cleared before the preview is loaded.
  if (chosenLogo_ == "NA") chosenLogo_.clear();
  preview_ = PackPicture(g, folder, chosenLogo_);
  heading_ = std::string("Set details for ") + kMonths[static_cast<std::size_t>(month - 1)] + "'s default event";
}

void BigShowsModel::ChooseDate(const Game& g, const GameFolder& folder, int index) {
  if (view_ != BigShowsView::Announce || index < 0 || index >= static_cast<int>(dates_.size())) return;
  dateIndex_ = index;
  // A typed name is never overwritten. Only an empty box takes a suggestion, so later date choices
  // try again until one fills it.
  if (!name_.empty()) return;
  const std::string& date = dates_[static_cast<std::size_t>(index)];
  for (std::size_t m = 1; m <= 12; ++m) {
    const std::string& name = Prom(g, prom::BigShowMonthName(m));
    // The first month from January on qualifies when its name appears in the date text and its
    // default is not the last Big Show's name.
    if (name.empty() || IsLastBigShowName(g, name) || date.find(kMonths[m - 1]) == std::string::npos)
      continue;
    name_ = SuggestedName(name);
    if (brandsEnabled_) {
      const std::string& brand = Prom(g, prom::BigShowMonthBrand(m));
      // A brand is taken only when brands are offered and the stored text is one of the three
      // codes.
      if (brand == "All" || brand == "Brand 1" || brand == "Brand 2") brandIndex_ = BrandIndexOf(brand);
    }
    const std::string& logo = Prom(g, prom::BigShowMonthLogo(m));
    // The month's logo is adopted only if its picture loads; otherwise the earlier choice stays.
    if (auto picture = PackPicture(g, folder, logo)) {
      preview_ = picture;
      chosenLogo_ = logo;
    }
    // The search stops at the first matching month, even when SuggestedName returned empty.
    break;
  }
}

void BigShowsModel::SetName(const std::string& name) {
  // Text longer than kBigShowNameLength is cut to that length only when it differs from the name
  // held, so submitting the current name again keeps it whole.
  name_ = name.size() > kBigShowNameLength && name != name_ ? name.substr(0, kBigShowNameLength) : name;
}

void BigShowsModel::SetBrand(int index) {
  if (brandsEnabled_ && index >= 0 && index < static_cast<int>(brands_.size())) brandIndex_ = index;
}

void BigShowsModel::SetLevel(int index) {
  if (index >= 0 && index < static_cast<int>(levels_.size())) levelIndex_ = index;
}

void BigShowsModel::ClickConfirm(Game& g, const GameFolder& folder, Prompter& prompter) {
  // The picture list covers the form's buttons, so confirming does nothing until a list entry is
  // clicked.
  if (logoMode_ == LogoListMode::Pending) return;  // the list lies over the form's buttons
  if (view_ == BigShowsView::Announce || view_ == BigShowsView::MonthEditor) {
    // An empty name is the announcement's own refusal and clears a month of the schedule.
    const TypedName checked = CheckTypedName(name_, {.what = "Big Show name", .allowEmpty = true});
    if (!checked.ok()) {
      prompter.Message(checked.refusal, BoxIcon::Warning);
      return;
    }
    // The checked text is kept so that the write below uses the cleaned name.
    name_ = checked.text;
  }
  if (view_ == BigShowsView::Announce) ConfirmShow(g, folder, prompter);
  else if (view_ == BigShowsView::MonthEditor) ConfirmMonth(g);
  else if (view_ == BigShowsView::LogoChoice) ConfirmPosterLogo(g, folder);
}

void BigShowsModel::ConfirmShow(Game& g, const GameFolder& folder, Prompter& prompter) {
  const auto refusals = AnnounceRefusals(g, name_, dateIndex_);
  // Every refusal is shown in turn before the confirm stops.
  for (const std::string& r : refusals) prompter.Message(r, BoxIcon::Warning);
  if (!refusals.empty() || dateIndex_ < 0) return;
  if (!prompter.Ask("Confirm details and commence promotion?", BoxIcon::None)) return;
  // Places 0 to 2 of levelIndex_ become advertising levels 1 to 3, and the brand place becomes its
  // code.
  AnnounceBigShow(g, {name_, BrandCodeOf(brands_, brandIndex_), levelIndex_ + 1, dates_[static_cast<std::size_t>(dateIndex_)],
                      chosenLogo_});
  MainView(g, folder);
}

void BigShowsModel::ConfirmMonth(Game& g) {
  // An empty name clears the month; the view then returns to the schedule.
  ScheduleBigShowMonth(g, month_, {name_, BrandCodeOf(brands_, brandIndex_), chosenLogo_});
  ShowSchedule();
}

void BigShowsModel::ConfirmPosterLogo(Game& g, const GameFolder& folder) {
  // Entry 0 ("None") stores "NA", entry 1 ("Cancel") writes nothing, and a file stores its name.
  // The main page is rebuilt either way.
  if (logoSelected_ == 0) SetNextBigShowLogo(g, "NA");
  else if (logoSelected_ >= 2) SetNextBigShowLogo(g, logoEntries_[static_cast<std::size_t>(logoSelected_)]);
  MainView(g, folder);
}

void BigShowsModel::ClickCancel(const Game& g, const GameFolder& folder) {
  // In the main page, the schedule and the logo choice view, cancel does nothing.
  if (logoMode_ == LogoListMode::Pending) return;
  if (view_ == BigShowsView::Announce) MainView(g, folder);
  else if (view_ == BigShowsView::MonthEditor) ShowSchedule();
}

bool BigShowsModel::OpenLogoList(const Game& g, const GameFolder& folder, Prompter& prompter, const std::string& current) {
  const std::string& images = At(g.maindata, md::ImagesFolder);
  const auto dir = folder.Resolve(images);
  std::error_code ec;
  // The error_code overload of is_directory reports failure through ec instead of throwing, so an
  // unreadable path simply counts as missing.
  if (!dir || !fs::is_directory(*dir, ec)) {
    prompter.Message("The Images location '" + images +
                         "' cannot be found.\r\n\r\nIt is recommended that you have the Data Pack which is linked to "
                         "this saved game within your Data Packs folder.",
                     BoxIcon::Warning);
    return false;
  }
  // The list layout is fixed: place 0 is "None", place 1 is "Cancel", and files start at place 2.
  // The other logo methods rely on these places.
  logoEntries_ = {"None", "Cancel"};
  for (std::string& file : PictureFilesIn(*dir)) logoEntries_.push_back(std::move(file));
  logoSelected_ = 0;
  // When the current logo is not among the entries, place 0 stays selected.
  for (std::size_t i = 0; i < logoEntries_.size(); ++i)
    if (logoEntries_[i] == current) {
      logoSelected_ = static_cast<int>(i);
      break;
    }
  return true;
}

void BigShowsModel::ClickChangeLogo(const Game& g, const GameFolder& folder, Prompter& prompter) {
  // The list opens only from the two forms, and only while it is closed.
  if ((view_ != BigShowsView::Announce && view_ != BigShowsView::MonthEditor) || logoMode_ != LogoListMode::Closed) return;
  if (!OpenLogoList(g, folder, prompter, chosenLogo_)) return;
  logoMode_ = LogoListMode::Pending;
  // The pre-selection counts as a choice: a pending logo that is no listed file is dropped.
  if (logoSelected_ >= 2) {
    preview_ = PackPicture(g, folder, chosenLogo_);
  } else {
    chosenLogo_.clear();
    preview_.reset();
  }
}

void BigShowsModel::ClickPosterLogo(const Game& g, const GameFolder& folder, Prompter& prompter) {
  if (view_ != BigShowsView::Main || !announced_) return;
  if (!OpenLogoList(g, folder, prompter, At(g.maindata, md::NextBigShowLogo))) return;
  // In Announced mode the list stays open until "Cancel" or a return to the main page.
  view_ = BigShowsView::LogoChoice;
  logoMode_ = LogoListMode::Announced;
  poster_.reset();
  heading_ = "Choose the logo for this event";
  // The preview shows the preselected file, and nothing for "None".
  preview_ = logoSelected_ >= 2 ? PackPicture(g, folder, logoEntries_[static_cast<std::size_t>(logoSelected_)]) : std::nullopt;
}

void BigShowsModel::ClickLogoEntry(const Game& g, const GameFolder& folder, int index) {
  if (index < 0 || index >= static_cast<int>(logoEntries_.size())) return;
  const std::string& entry = logoEntries_[static_cast<std::size_t>(index)];
  // In pending mode any click closes the list. Place 0 clears the logo, place 1 keeps the earlier
  // choice, and a file is adopted.
  if (logoMode_ == LogoListMode::Pending) {
    if (index == 0) {
      chosenLogo_.clear();
      preview_.reset();
    } else if (index >= 2) {
      chosenLogo_ = entry;
      preview_ = PackPicture(g, folder, entry);
    }
    logoMode_ = LogoListMode::Closed;
  } else if (logoMode_ == LogoListMode::Announced) {
    // "Cancel" returns to the main page without writing anything.
    if (index == 1) {
      MainView(g, folder);
      return;
    }
    // Other entries only select; ConfirmPosterLogo stores the selection on "Confirm Logo".
    logoSelected_ = index;
    preview_ = index >= 2 ? PackPicture(g, folder, entry) : std::nullopt;
  }
}

}  // namespace tb
