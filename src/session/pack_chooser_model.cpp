/*
 * Builds the data pack chooser's state from the folders under the game's data packs folder.
 * Refresh lists and sorts the pack folder names, then hands an index to Select. Select reads
 * maindata.tb1, scenario.txt, wrestlers.tb1 and the promotion files into summary_ and the panel
 * texts. Usable and Use rely on what the last Select left in packs_, selected_ and summary_. Use
 * checks the pack again, rewrites its files and takes it up into the game.
 */
#include "session/pack_chooser_model.h"

#include <algorithm>

#include "data/date.h"
#include "data/datapack.h"
#include "data/listfile.h"
#include "data/maindata.h"
#include "data/text.h"
#include "data/venues_file.h"
#include "session/startup.h"

namespace tb {

namespace {

// Use accepts the pack only if, after ConvertFedFiles, every promotion file has exactly this many
// lines.
constexpr std::size_t kPromotionFileLines = 164;

// "#,#00": thousands separated, at least two digits.
std::string CountText(long n) { return n < 10 ? "0" + Str(n) : Thousands(static_cast<double>(n)); }

}  // namespace

// A missing or unreadable data packs folder ends the iteration through ec without throwing, so it
// shows as the empty list below.
void PackChooser::Refresh(const GameFolder& folder, const std::string& scenario) {
  packs_.clear();
  selected_.reset();
  std::error_code ec;
  for (const auto& e : fs::directory_iterator(folder.DataPacks(), ec))
    if (e.is_directory(ec)) packs_.push_back(e.path().filename().string());
  // Sorting fixes the order that every selected_ index refers to, so Select and Use must see the
  // same vector.
  std::sort(packs_.begin(), packs_.end());
  if (packs_.empty()) {
    name_ = "No Data Packs Found";
    author_.clear();
    desc_ = kNoPacksText;
    preview_.reset();
    // With selected_ and summary_ cleared, Usable is false and TitlePackLine returns an empty
    // string.
    summary_ = {};
    return;
  }
  // The scenario must match a folder name exactly. If none matches, the first pack in sorted order
  // is selected.
  const auto inUse = std::find(packs_.begin(), packs_.end(), scenario);
  Select(folder, inUse == packs_.end() ? 0 : static_cast<std::size_t>(inUse - packs_.begin()));
}

void PackChooser::Select(const GameFolder& folder, std::size_t index) {
  // An out-of-range index changes nothing, so the earlier selection and its texts stay on show.
  if (index >= packs_.size()) return;
  selected_ = index;
  const std::string& pack = packs_[index];
  const fs::path p = folder.DataPacks() / pack;
  summary_ = {};
  desc_.clear();
  bool problem = false;
  const fs::path mainFile = p / "maindata.tb1";
  // A missing maindata.tb1 does not set problem here, but the empty start date then sets it
  // further down.
  if (IsFile(mainFile)) {
    List main;
    ReadListFile(mainFile, main);
    const std::size_t lines = main.size();
    // Only these three line counts are read. Any other count marks a problem and leaves
    // MainDataLines at 0. A 252-line list gives no author or picture, and its images folder is
    // built from the pack name.
    if (lines == 252 || lines == 417 || lines == 447) {
      summary_.MainDataLines = static_cast<int>(lines);
      summary_.StartDay = At(main, md::DateDay);
      summary_.StartMonth = At(main, md::DateMonth);
      summary_.StartYear = At(main, md::DateYear);
      if (lines == 252) {
        summary_.ImagesFolder = "Data Packs\\" + pack + "\\";
      } else {
        summary_.MainDataAuthor = At(main, md::DataPackAuthor);
        summary_.ImagesFolder = At(main, md::ImagesFolder);
        summary_.Picture = At(main, md::DataPackPicture);
      }
    } else {
      problem = true;
    }
  }
  // The text is built even when its parts are empty. Day "3", month "March" and year "2001" give
  // "3" + DaySuffix("3") + " March 2001".
  summary_.StartDateText =
      summary_.StartDay + DaySuffix(summary_.StartDay) + " " + summary_.StartMonth + " " + summary_.StartYear;
  summary_.Description = ReadLine(p / "scenario.txt", 2);
  summary_.ScenarioAuthor = ReadLine(p / "scenario.txt", 3);

  preview_.reset();
  // The preview is set only when both parts are known and the resolved path is a file. Otherwise
  // it stays nullopt and the default picture is used.
  if (!summary_.ImagesFolder.empty() && !summary_.Picture.empty()) {
    const auto pic = folder.Resolve(summary_.ImagesFolder + summary_.Picture);
    if (pic && IsFile(*pic)) preview_ = pic;
  }
  name_ = pack;
  // Each line is added only while no problem is known. Any problem found later replaces the whole
  // text with kPackProblem.
  if (!problem) desc_ = summary_.Description.empty() ? "No description found." : summary_.Description;
  // The author from scenario.txt wins over the one in maindata.
  const std::string& author = !summary_.ScenarioAuthor.empty() ? summary_.ScenarioAuthor : summary_.MainDataAuthor;
  author_ = author.empty() ? "Author Unknown" : "By " + author;
  if (summary_.StartDay.empty() || summary_.StartMonth.empty() || summary_.StartYear.empty()) problem = true;
  else if (!problem) desc_ += "\n\n- Game starts: " + summary_.StartDateText;

  // The roster's layout follows the game-state list's generation: 31 lines per wrestler only with
  // a 252-line list, else 32; a count that happens to divide by the other stride is no guide.
  const long wl = static_cast<long>(CountLines(p / "wrestlers.tb1"));
  // With a 252-line maindata, 3100 wrestler lines give 100 wrestlers and the " (1.3 Scenario)"
  // tag. A non-zero count that does not divide evenly sets no problem here, but it leaves
  // WrestlerLines at 0, so Usable is false.
  const long stride = summary_.MainDataLines == 252 ? 31 : 32;
  if (wl == 0) {
    problem = true;
  } else if (wl % stride == 0) {
    summary_.WrestlerLines = wl;
    if (!problem) desc_ += "\n- " + CountText(wl / stride) + " wrestlers";
    if (stride == 31) name_ += " (1.3 Scenario)";
  }
  summary_.FedCount = static_cast<int>(PromotionFiles(p).size());
  if (summary_.FedCount == 0) problem = true;
  if (problem) desc_ = kPackProblem;
  else desc_ += "\n- " + Str(summary_.FedCount) + " promotions";
}

// These are the same conditions Select applied, read back from summary_. A pack that lists fine
// but fails any of them cannot be used.
bool PackChooser::Usable() const {
  return selected_ && !summary_.StartYear.empty() && !summary_.StartMonth.empty() && !summary_.StartDay.empty() &&
         desc_ != kPackProblem && summary_.FedCount != 0 && summary_.WrestlerLines != 0 &&
         summary_.MainDataLines != 0;
}

bool PackChooser::Use(Game& game, const GameFolder& folder, Prompter& prompter) {
  // The name is trimmed before the plain-name test, and the trimmed name is the one used for every
  // path below.
  if (!Usable() || !GameFolder::IsPlainName(Trim(packs_[*selected_]))) {
    prompter.Message(kPackUnusableMessage, BoxIcon::Warning);
    return false;
  }
  const std::string n = Trim(packs_[*selected_]);
  const fs::path q = folder.DataPacks() / n;
  // Conversion runs before the line count check, because the count is only required of the
  // converted files.
  ConvertFedFiles(folder, n);
  // Every promotion file must now be a whole record; the pack is not taken up otherwise.
  const auto feds = PromotionFiles(q);
  const bool fedsOk = !feds.empty() && std::all_of(feds.begin(), feds.end(), [](const fs::path& f) {
    return CountLines(f) == kPromotionFileLines;
  });
  if (!fedsOk) {
    prompter.Message(kPackUnusableMessage, BoxIcon::Warning);
    return false;
  }
  if (!IsFile(q / "maindata.tb1")) {
    prompter.Message("The maindata.tb1 file could not be found for this Data Pack!", BoxIcon::Warning);
    return false;
  }
  List main;
  // The upgrade runs only on a list that was read. Whatever the outcome, the list must then have
  // the current length.
  if (ReadListFile(q / "maindata.tb1", main)) UpgradeMainData(main, folder, n);
  if (main.size() != md::kCurrentLength) {
    prompter.Message(kPackUnusableMessage, BoxIcon::Warning);
    return false;
  }
  std::error_code ec;
  for (const char* sub : {"Recap", "Screens", "People", "Championships"}) fs::create_directories(q / "Images" / sub, ec);
  const std::string images = "Data Packs\\" + n + "\\Images\\";
  // The images folder entry is forced to this pack-relative path with backslash separators.
  if (At(main, md::ImagesFolder) != images) Set(main, md::ImagesFolder, images);
  NameVenuesFile(main, folder, n);
  // Loose pictures move into the pack's images folder.
  for (const auto& e : fs::directory_iterator(q, ec)) {
    if (!e.is_regular_file(ec)) continue;
    // The extension is lowercased first, so ".JPG" moves too.
    const std::string lower = ToLower(e.path().extension().string());
    if (lower != ".jpg" && lower != ".gif" && lower != ".bmp") continue;
    const fs::path to = q / "Images" / e.path().filename();
    std::error_code cec;
    // The original is removed only after a successful copy. A failed copy leaves the picture where
    // it was.
    if (fs::copy_file(e.path(), to, fs::copy_options::overwrite_existing, cec)) fs::remove(e.path(), cec);
  }
  // The game changes only here, after every check has passed. lastdatapack.tb1 is written
  // afterwards.
  TakeUpDataPack(game, n, std::move(main));
  fs::create_directories(folder.Data(), ec);
  WriteListFile(folder.Data() / "lastdatapack.tb1", List{n});
  return true;
}

// The name shown here is the untrimmed folder name, not the trimmed one that Use took up.
std::string PackChooser::TitlePackLine() const {
  if (!selected_) return "";
  const std::string& author = !summary_.ScenarioAuthor.empty() ? summary_.ScenarioAuthor : summary_.MainDataAuthor;
  return "'" + packs_[*selected_] + "' by " + (author.empty() ? "unknown author" : author);
}

}  // namespace tb
