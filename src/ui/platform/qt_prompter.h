#pragma once
#include <QWidget>

#include "data/ports.h"

namespace tb {

// Modal boxes titled "Turnbrawl", parented to the game window.
class QtPrompter final : public Prompter {
 public:
  explicit QtPrompter(QWidget* parent = nullptr) : parent_(parent) {}
  void SetParent(QWidget* parent) { parent_ = parent; }
  void Message(const std::string& text, BoxIcon icon) override;
  bool Ask(const std::string& text, BoxIcon icon) override;
  std::optional<std::string> Input(const std::string& prompt, const std::string& initial) override;

 private:
  QWidget* parent_;
};

}  // namespace tb
