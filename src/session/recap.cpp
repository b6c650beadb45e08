/*
 * Turns a pack's ".recap" companion file into a list of slides and steps through them. LoadRecap
 * reads the file three lines per slide and checks each picture through RecapPicturePath. It
 * returns nullopt if any picture fails the check. RecapPlayer then moves from slide to slide and
 * tracks whether the picture changes.
 */
#include "session/recap.h"

#include <system_error>

#include "data/listfile.h"
#include "data/text.h"

namespace tb {

namespace {

constexpr const char* kVersionNote =
    "You will need the latest version of Turnbrawl to benefit from all the additional features*";
constexpr const char* kGoodNews =
    "Good News! You have the latest version of Turnbrawl, so will enjoy all of the additional features of "
    "this Data Pack.";

}  // namespace

std::optional<fs::path> RecapPicturePath(const GameFolder& folder, std::string_view scenario,
                                         std::string_view picture) {
  // A name that IsPlainName refuses gives nullopt before any path is built.
  if (!GameFolder::IsPlainName(scenario) || !GameFolder::IsPlainName(picture)) return std::nullopt;
  fs::path p = folder.DataPacks() / std::string(scenario) / "Images" / "Recap" / std::string(picture);
  std::error_code ec;
  if (!fs::is_regular_file(p, ec)) return std::nullopt;
  return p;
}

std::optional<std::vector<RecapSlide>> LoadRecap(const GameFolder& folder, std::string_view scenario,
                                                  std::string_view fedFile) {
  if (!GameFolder::IsPlainName(scenario) || fedFile.size() < 4) return std::nullopt;
  // The last four characters are dropped whatever they are, so "X.fed" gives "X.recap".
  const std::string name = std::string(fedFile.substr(0, fedFile.size() - 4)) + ".recap";
  if (!GameFolder::IsPlainName(name)) return std::nullopt;
  List lines;
  if (!ReadListFile(folder.DataPacks() / std::string(scenario) / name, lines)) return std::nullopt;
  std::vector<RecapSlide> slides;
  // The loop runs while a full triple remains: seven lines give two slides, and the seventh line
  // is dropped.
  for (std::size_t b = 0; b + 3 <= lines.size(); b += 3) {
    if (!RecapPicturePath(folder, scenario, lines[b])) return std::nullopt;
    slides.push_back({lines[b], lines[b + 1] == "top", lines[b + 2] == "-" ? "" : lines[b + 2]});
  }
  if (slides.empty()) return std::nullopt;
  // A first-slide text that matches the version note is swapped for the good news text.
  if (Like(slides[0].text, kVersionNote)) slides[0].text = kGoodNews;
  return slides;
}

std::string RecapPlayer::Counter() const { return Str(static_cast<long long>(Current())) + " / " + Str(static_cast<long long>(Total())); }

bool RecapPlayer::Next() {
  if (finished_) return false;
  // Moving past the last slide only marks the recap finished, so current_ stays on a valid slide.
  if (current_ + 1 >= slides_.size()) {
    finished_ = true;
    return false;
  }
  ++current_;
  pictureChanged_ = slides_[current_].picture != slides_[current_ - 1].picture;
  return true;
}

}  // namespace tb
