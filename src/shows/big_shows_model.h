#pragma once
// The Big Shows screen: the announced show as a poster, the announcement form, the schedule of
// monthly default events with its editor, and the logo list. One view at a time; the view is
// kept here as state and every click acts by it.
#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "data/ports.h"

namespace tb {

struct Game;

enum class BigShowsView { Main, Announce, Schedule, MonthEditor, LogoChoice };
// Which logo the open list chooses: the pending logo of the form, or the announced show's.
enum class LogoListMode { Closed, Pending, Announced };

inline constexpr char kNoBigShowAnnounced[] = "You have no big shows currently announced.";
inline constexpr std::size_t kBigShowNameLength = 35;

// The announced show laid out like a poster.
struct BigShowPoster {
  std::string presents;  // "<promotion> Presents"
  std::string name;      // capitals
  std::string date;      // capitals
  std::string details;   // broadcast, brands and advertising, lines apart by CR LF
  std::optional<std::filesystem::path> logo;  // shown only when the file exists
  std::string logoButton;  // "Set Logo" or "Change Logo"
};
BigShowPoster BigShowPosterOf(const Game& g, const GameFolder& folder);

class BigShowsModel {
 public:
  // The main view: the announced show, or the line saying none is announced.
  void Open(const Game& g, const GameFolder& folder);

  BigShowsView View() const { return view_; }
  // The line above the panel ("" while the poster is shown).
  const std::string& Heading() const { return heading_; }
  const std::optional<BigShowPoster>& Poster() const { return poster_; }
  std::string AnnounceCaption() const { return announced_ ? "Cancel Show" : "Announce Show"; }
  std::string ScheduleCaption() const;
  bool AnnounceEnabled() const { return view_ == BigShowsView::Main; }
  bool ScheduleEnabled() const { return view_ == BigShowsView::Main || view_ == BigShowsView::Schedule; }
  bool HomeEnabled() const { return view_ == BigShowsView::Main; }

  // "Announce Show" opens the form; "Cancel Show" asks and cancels. Acts only on the main view.
  void ClickAnnounce(Game& g, const GameFolder& folder, Prompter& prompter);
  // "See Schedule" / "Back".
  void ClickSchedule(const Game& g, const GameFolder& folder);

  // The form (announcement or month editor).
  const std::vector<std::string>& Dates() const { return dates_; }
  int DateIndex() const { return dateIndex_; }
  const std::string& Name() const { return name_; }
  const std::vector<std::string>& Brands() const { return brands_; }
  bool BrandsEnabled() const { return brandsEnabled_; }
  int BrandIndex() const { return brandIndex_; }
  const std::vector<std::string>& Levels() const { return levels_; }
  int LevelIndex() const { return levelIndex_; }
  const std::optional<std::filesystem::path>& Preview() const { return preview_; }
  const std::string& ChosenLogo() const { return chosenLogo_; }
  std::string ConfirmCaption() const;
  int Month() const { return month_; }

  // A date chosen in the list: an empty name box takes the default event of its month.
  void ChooseDate(const Game& g, const GameFolder& folder, int index);
  // The name as typed (held to 35 characters; a longer stored name is kept whole until edited).
  void SetName(const std::string& name);
  void SetBrand(int index);
  void SetLevel(int index);

  // "Confirm Show", "Confirm Details" or "Confirm Logo", by the view.
  void ClickConfirm(Game& g, const GameFolder& folder, Prompter& prompter);
  // The form's "Cancel": back to the main view or the schedule, nothing stored.
  void ClickCancel(const Game& g, const GameFolder& folder);

  // The schedule: each month's default name, "-" for none.
  std::array<std::string, 12> ScheduleNames(const Game& g) const;
  // A month's name clicked in the schedule (1..12).
  void EditMonth(const Game& g, const GameFolder& folder, int month);

  // The logo list: "None", "Cancel", then the pictures of the images folder.
  LogoListMode LogoMode() const { return logoMode_; }
  const std::vector<std::string>& LogoEntries() const { return logoEntries_; }
  int LogoSelected() const { return logoSelected_; }
  // "Change Logo" of a form: the list over the form's buttons.
  void ClickChangeLogo(const Game& g, const GameFolder& folder, Prompter& prompter);
  // "Set Logo" / "Change Logo" of the poster: a view of its own.
  void ClickPosterLogo(const Game& g, const GameFolder& folder, Prompter& prompter);
  void ClickLogoEntry(const Game& g, const GameFolder& folder, int index);

 private:
  void MainView(const Game& g, const GameFolder& folder);
  void ShowSchedule();
  bool OpenLogoList(const Game& g, const GameFolder& folder, Prompter& prompter, const std::string& current);
  void FillBrands(const Game& g, const std::string& stored);
  void ConfirmShow(Game& g, const GameFolder& folder, Prompter& prompter);
  void ConfirmMonth(Game& g);
  void ConfirmPosterLogo(Game& g, const GameFolder& folder);

  BigShowsView view_ = BigShowsView::Main;
  bool announced_ = false;
  std::string heading_;
  std::optional<BigShowPoster> poster_;
  std::vector<std::string> dates_;
  int dateIndex_ = -1;
  std::string name_;
  std::vector<std::string> brands_;
  bool brandsEnabled_ = false;
  int brandIndex_ = 0;
  std::vector<std::string> levels_;
  int levelIndex_ = 1;
  std::string chosenLogo_;
  std::optional<std::filesystem::path> preview_;
  int month_ = 0;
  LogoListMode logoMode_ = LogoListMode::Closed;
  std::vector<std::string> logoEntries_;
  int logoSelected_ = 0;
};

}  // namespace tb
