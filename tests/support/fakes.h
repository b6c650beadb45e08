#pragma once
// Test doubles of the ports and a scratch game folder.
#include <deque>
#include <filesystem>
#include <string>
#include <vector>

#include "data/ports.h"

namespace tb::test {

// Answers prompts from a script. A prompt nobody expected fails the test.
class FakePrompter final : public Prompter {
 public:
  // kind: "message", "ask", "input"; initial: the text an input box was opened with.
  // limit: the most characters an input box took (0: any).
  struct Shown { std::string kind, text; BoxIcon icon = BoxIcon::None; std::string initial{}; std::size_t limit = 0; };
  void ExpectAsk(bool answer) { asks_.push_back(answer); }
  // The answer as the player types it (UTF-8); Input hands it over in Windows-1252, as the
  // real input box does.
  void ExpectInput(std::optional<std::string> answer) { inputs_.push_back(std::move(answer)); }
  // When true, Ask answers "No" and Input cancels instead of failing when unscripted.
  bool lenient = false;

  void Message(const std::string& text, BoxIcon icon) override;
  bool Ask(const std::string& text, BoxIcon icon) override;
  std::optional<std::string> Input(const std::string& prompt, const std::string& initial) override;
  std::optional<std::string> InputUpTo(const std::string& prompt, const std::string& initial,
                                       std::size_t maxLength) override;

  std::vector<Shown> shown;
  std::vector<std::string> Messages() const;  // texts of the "message" boxes, in order
  bool AllAnswered() const { return asks_.empty() && inputs_.empty(); }

 private:
  std::deque<bool> asks_;
  std::deque<std::optional<std::string>> inputs_;
};

// Every character of a text is `perChar` twips wide.
class CharWidthMeasure final : public TextMeasure {
 public:
  explicit CharWidthMeasure(double perChar = 100) : perChar_(perChar) {}
  double TextWidthTwips(std::string_view text) override { return perChar_ * static_cast<double>(text.size()); }
 private:
  double perChar_;
};

class FixedClock final : public Clock {
 public:
  LocalDateTime now;
  LocalDateTime Now() override { return now; }
};

// Plays back given values of r in [0, 1), then repeats the last one.
class ScriptedRng final : public Rng {
 public:
  explicit ScriptedRng(std::vector<double> values = {0.0}) : values_(std::move(values)) {}
  double Next() override;
  // Makes the next Draw(n) return k: queues r = (k - 0.5) / n.
  void QueueDraw(int k, int n) { values_.insert(values_.begin() + static_cast<long>(pos_), (k - 0.5) / n); }
 private:
  std::vector<double> values_;
  std::size_t pos_ = 0;
};

// A fresh folder under the system temp dir, removed at the end of the test.
class ScratchFolder {
 public:
  ScratchFolder();
  ~ScratchFolder();
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;
  const std::filesystem::path& path() const { return path_; }
  GameFolder folder() const { return GameFolder(path_); }
  // Writes a list file (CR LF) under the folder, creating parent folders.
  void WriteList(const std::filesystem::path& rel, const std::vector<std::string>& lines) const;
  // Copies the shipped assets folder into the scratch folder.
  void CopyAssets() const;
 private:
  std::filesystem::path path_;
};

// Puts the file one entry over kMostListEntries by adding empty entries after what it holds (one
// byte each: a file of a few megabytes, where millions of longer entries would take hundreds).
void OneEntryOverTheBound(const std::filesystem::path& file);
// Writes `lines` and stretches the file one byte past kLargestDataFile with a sparse tail (no disk
// is used). The last line takes the tail, so a reader that ignores the size bound finds exactly
// these entries, the first ones as written.
void WriteListOverTheSizeBound(const std::filesystem::path& file, const std::vector<std::string>& lines);

}  // namespace tb::test
