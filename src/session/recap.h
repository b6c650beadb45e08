#pragma once
// The scenario recap: a data pack's slide show of a promotion's story so far, shown once when a
// new game takes that promotion over. Slides are three lines of the ".recap" companion file:
// picture (in the pack's Images\Recap folder), text position ("top" or else bottom), text ("-"
// for none).
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/ports.h"

namespace tb {

struct RecapSlide {
  std::string picture;
  bool top = false;
  std::string text;  // "" when the slide has none
};

// The recap of the promotion file `fedFile` ("X.fed" gives "X.recap") of the pack `scenario`.
// nullopt (no recap, no message) when the file is missing or empty, or when any slide's picture
// is empty or missing. An incomplete last slide is dropped.
std::optional<std::vector<RecapSlide>> LoadRecap(const GameFolder& folder, std::string_view scenario,
                                                  std::string_view fedFile);

// The native path of a recap picture of the pack.
std::optional<fs::path> RecapPicturePath(const GameFolder& folder, std::string_view scenario,
                                         std::string_view picture);

// Playing the slides: the first is on show from the start; each click shows the next.
class RecapPlayer {
 public:
  explicit RecapPlayer(std::vector<RecapSlide> slides) : slides_(std::move(slides)) {}
  std::size_t Total() const { return slides_.size(); }
  std::size_t Current() const { return current_ + 1; }  // from 1
  std::string Counter() const;                          // "1 / 4"
  const RecapSlide& Slide() const { return slides_[current_]; }
  // Whether the picture differs from the slide before (the first slide always loads it).
  bool PictureChanged() const { return pictureChanged_; }
  bool Finished() const { return finished_; }
  // A click on the screen: the next slide, or the end after the last one. False once finished.
  bool Next();
  // "Skip": ends the recap at once.
  void Skip() { finished_ = true; }

 private:
  std::vector<RecapSlide> slides_;
  std::size_t current_ = 0;
  bool pictureChanged_ = true;
  bool finished_ = false;
};

}  // namespace tb
