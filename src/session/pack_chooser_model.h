#pragma once
// The data pack chooser without its widgets: the packs under "Data Packs", the summary of the
// selected one, and "Use This Data Pack", which makes it the pack in use only when it passes
// every check.
#include <optional>
#include <string>
#include <vector>

#include "data/game.h"
#include "data/ports.h"

namespace tb {

inline constexpr const char* kPackProblem = "There is a problem with this Data Pack.";
inline constexpr const char* kNoPacksText =
    "Download the Data Pack of your choice for free from the Turnbrawl community forum, then click Refresh List.";
inline constexpr const char* kChooserSideText =
    "Choose a Data Pack from the list, or click the forum's logo to find more Data Packs to download for free.";
inline constexpr const char* kPackUnusableMessage =
    "There is a problem with this Data Pack preventing it from being used.\n\n"
    "Open it in the Data Pack editor to find out what needs mending.";

struct DataPackSummary {
  int MainDataLines = 0;  // 252, 417 or 447; else 0
  std::string StartDay, StartMonth, StartYear, StartDateText;
  std::string MainDataAuthor, ImagesFolder, Picture;
  std::string Description, ScenarioAuthor;
  long WrestlerLines = 0;  // a whole number of records of the layout maindata names; else 0
  int FedCount = 0;
};

class PackChooser {
 public:
  // Lists the packs afresh and selects the one in use (else the first).
  void Refresh(const GameFolder& folder, const std::string& scenario);
  const std::vector<std::string>& Packs() const { return packs_; }
  std::optional<std::size_t> Selected() const { return selected_; }
  void Select(const GameFolder& folder, std::size_t index);

  // What the details panel shows.
  const std::string& NameText() const { return name_; }
  const std::string& AuthorText() const { return author_; }
  const std::string& DescText() const { return desc_; }
  const std::optional<fs::path>& Preview() const { return preview_; }  // nullopt: the default picture
  bool UseEnabled() const { return !packs_.empty(); }
  const DataPackSummary& Summary() const { return summary_; }
  bool Usable() const;

  // "Use This Data Pack": checks the pack fully, then makes it the pack in use (scenario,
  // maindata from the pack, images and venues entries, loose pictures moved, lastdatapack.tb1).
  // False after a message; then nothing of the game has changed.
  bool Use(Game& game, const GameFolder& folder, Prompter& prompter);
  // The start screen's pack line after a successful use.
  std::string TitlePackLine() const;

 private:
  std::vector<std::string> packs_;
  std::optional<std::size_t> selected_;
  std::string name_, author_, desc_;
  std::optional<fs::path> preview_;
  DataPackSummary summary_;
};

}  // namespace tb
