/*
 * Test doubles for prompts, random numbers and files. FakePrompter logs every message, question
 * and input box in `shown` and answers from queues of scripted replies; an unscripted prompt fails
 * the test unless `lenient` is set. ScriptedRng replays fixed values. ScratchFolder owns a fresh
 * temporary folder, and the free functions write list files just past the entry and size bounds.
 */
#include "support/fakes.h"

#include <gtest/gtest.h>

#include <atomic>
#include <unistd.h>

#include "data/listfile.h"
#include "data/text.h"
#include "data/typed_name.h"

namespace tb::test {

void FakePrompter::Message(const std::string& text, BoxIcon icon) { shown.push_back({"message", text, icon}); }

bool FakePrompter::Ask(const std::string& text, BoxIcon icon) {
  shown.push_back({"ask", text, icon});
  // An unscripted question is still logged, and is answered no.
  if (asks_.empty()) {
    if (!lenient) ADD_FAILURE() << "unexpected question: " << text;
    return false;
  }
  bool a = asks_.front();
  asks_.pop_front();
  return a;
}

std::optional<std::string> FakePrompter::Input(const std::string& prompt, const std::string& initial) {
  shown.push_back({"input", prompt, BoxIcon::None, initial});
  if (inputs_.empty()) {
    if (!lenient) ADD_FAILURE() << "unexpected input box: " << prompt;
    return std::nullopt;
  }
  auto a = inputs_.front();
  inputs_.pop_front();
  // A scripted nullopt, a cancelled box, is returned as is; a text goes through TypedFromUtf8
  // first.
  if (!a) return a;
  return TypedFromUtf8(*a);
}

std::optional<std::string> FakePrompter::InputUpTo(const std::string& prompt, const std::string& initial,
                                                   std::size_t maxLength) {
  // Input always pushes an entry, so back() is this box; the limit is only recorded, not applied
  // to the answer.
  auto answer = Input(prompt, initial);
  shown.back().limit = maxLength;
  return answer;
}

std::vector<std::string> FakePrompter::Messages() const {
  std::vector<std::string> out;
  for (const auto& s : shown) if (s.kind == "message") out.push_back(s.text);
  return out;
}

double ScriptedRng::Next() {
  if (values_.empty()) return 0.0;
  // Once past the last value, it repeats that value; with no values it returns 0.0.
  double v = values_[pos_ < values_.size() ? pos_ : values_.size() - 1];
  if (pos_ < values_.size()) ++pos_;
  return v;
}

ScratchFolder::ScratchFolder() {
  // The process id and a counter keep the folders of parallel test processes and of one process
  // apart.
  static std::atomic<int> counter{0};
  path_ = std::filesystem::temp_directory_path() /
          ("tb-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
  std::filesystem::remove_all(path_);
  std::filesystem::create_directories(path_);
}

ScratchFolder::~ScratchFolder() {
  std::error_code ec;
  std::filesystem::remove_all(path_, ec);
}

void ScratchFolder::WriteList(const std::filesystem::path& rel, const std::vector<std::string>& lines) const {
  std::filesystem::create_directories((path_ / rel).parent_path());
  ASSERT_TRUE(WriteListFile(path_ / rel, lines));
}

void OneEntryOverTheBound(const std::filesystem::path& file) {
  std::string bytes;
  ReadWholeFile(file, bytes);
  const std::size_t held = CountListEntries(bytes);
  // Closing an open last line first makes each appended newline add one blank entry, instead of
  // the first one only ending that line.
  if (!bytes.empty() && bytes.back() != '\r' && bytes.back() != '\n') bytes += '\n';  // the open last line
  bytes.append(kMostListEntries + 1 - held, '\n');
  ASSERT_TRUE(WriteWholeFile(file, bytes));
}

void WriteListOverTheSizeBound(const std::filesystem::path& file, const std::vector<std::string>& lines) {
  std::string bytes = FormatListText(lines);
  // The formatted text's last two bytes are taken off as its line end, so the zero bytes
  // resize_file appends extend the last line.
  if (!bytes.empty()) bytes.resize(bytes.size() - 2);  // no line end: the tail belongs to the last line
  std::filesystem::create_directories(file.parent_path());
  ASSERT_TRUE(WriteWholeFile(file, bytes));
  std::filesystem::resize_file(file, kLargestDataFile + 1);
}

void ScratchFolder::CopyAssets() const {
  std::filesystem::copy(TB_ASSETS_DIR, path_,
                        std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
}

}  // namespace tb::test
