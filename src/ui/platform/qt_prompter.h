#pragma once
#include <QInputDialog>
#include <QWidget>
#include <memory>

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
  std::optional<std::string> InputUpTo(const std::string& prompt, const std::string& initial,
                                       std::size_t maxLength) override;

 private:
  QWidget* parent_;
};

// The text input box as Input shows it, not yet shown; `maxLength` 0 takes any length.
std::unique_ptr<QInputDialog> MakeInputBox(QWidget* parent, const std::string& prompt, const std::string& initial,
                                           std::size_t maxLength);

}  // namespace tb
