#pragma once
// What the rules ask of the outside world. The screens implement these with Qt; tests use fakes.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <random>
#include <string>
#include <string_view>

namespace tb {

namespace fs = std::filesystem;

// Uniform draws. One generator is seeded once per program run.
class Rng {
 public:
  virtual ~Rng() = default;
  // A uniform value in [0, 1).
  virtual double Next() = 0;
  // A whole number from 1 to n: Int(n * r) + 1. n below 1 gives 1.
  int Draw(int n);
};

class StdRng final : public Rng {
 public:
  explicit StdRng(std::uint64_t seed) : engine_(seed) {}
  double Next() override;
 private:
  std::mt19937_64 engine_;
};

struct LocalDateTime {
  int year = 2000, month = 1, day = 1;  // month 1..12
  int weekday = 1;                      // 1 = Monday .. 7 = Sunday
  int hour = 0, minute = 0, second = 0;
};

class Clock {
 public:
  virtual ~Clock() = default;
  virtual LocalDateTime Now() = 0;
};

class SystemClock final : public Clock {
 public:
  LocalDateTime Now() override;
};

// Every box is titled "Turnbrawl".
enum class BoxIcon { Information, Warning, Critical, Question, None };

class Prompter {
 public:
  virtual ~Prompter() = default;
  // A box with one "OK" button.
  virtual void Message(const std::string& text, BoxIcon icon = BoxIcon::Information) = 0;
  // A "Yes"/"No" question; true for "Yes".
  virtual bool Ask(const std::string& text, BoxIcon icon = BoxIcon::Question) = 0;
  // A text input box; nullopt when cancelled. Texts go both ways in Windows-1252, like every
  // text of the game: a character the player types outside it arrives as "?".
  virtual std::optional<std::string> Input(const std::string& prompt, const std::string& initial = "") = 0;
  // The same box taking at most `maxLength` characters, as the screens' name boxes do. The rules
  // still check the answer's length: a box without the limit hands over all that was typed.
  virtual std::optional<std::string> InputUpTo(const std::string& prompt, const std::string& initial,
                                               std::size_t maxLength) {
    static_cast<void>(maxLength);
    return Input(prompt, initial);
  }
};

// The width of a text as a screen draws it in a given font, in twips (1/1440 inch); the rules
// fit grid rows to it.
class TextMeasure {
 public:
  virtual ~TextMeasure() = default;
  virtual double TextWidthTwips(std::string_view text) = 0;
};

// The game folder: the program's current directory with Data, Data Packs, Saved Games, Images.
class GameFolder {
 public:
  explicit GameFolder(fs::path root) : root_(std::move(root)) {}
  const fs::path& Root() const { return root_; }
  fs::path Data() const { return root_ / "Data"; }
  fs::path DataPacks() const { return root_ / "Data Packs"; }
  fs::path SavedGames() const { return root_ / "Saved Games"; }
  fs::path Images() const { return root_ / "Images"; }

  // Turns a stored path ("Data Packs\Pack\Images\x.jpg", either separator) into a native path
  // under the root. Refuses (nullopt) absolute paths, drive letters, "..", and empty text.
  std::optional<fs::path> Resolve(std::string_view stored) const;
  // True for a name that can only be a direct child folder: not empty, no separators,
  // not "." or "..", no drive colon, no control characters.
  static bool IsPlainName(std::string_view name);

 private:
  fs::path root_;
};

}  // namespace tb
