#pragma once
// The trainee screen's two views: the prospect as the inbox shows him, and the offer panel.
#include <string>

#include "people/trainee.h"

namespace tb {

struct Game;
class Prompter;
class Rng;

enum class TraineeView { Prospect, Offer };

class TraineeModel {
 public:
  // "Show Me": the prospect view of whatever trainee is pending.
  void ShowProspect(const Game& g);
  // The main button: "Offer Contract" opens the offer panel with fresh defaults; "Confirm
  // Offer" checks and signs. True when the screen goes back to the inbox.
  bool MainButton(Game& g, Prompter& prompter, Rng& rng);
  // "Not Interested" / "Cancel": back to the inbox, nothing changed.
  bool SecondButton() const { return true; }

  TraineeView View() const { return view_; }
  const std::string& Heading() const { return heading_; }
  // The prospect's fixed values: name, gender, ring style, weight, hardcore, in-ring ability,
  // mic skills, charisma.
  const std::string& Value(std::size_t entry) const;
  std::string MainCaption() const { return view_ == TraineeView::Prospect ? "Offer Contract" : "Confirm Offer"; }
  std::string SecondCaption() const { return view_ == TraineeView::Prospect ? "Not Interested" : "Cancel"; }
  std::string Note() const;

  TraineeOffer offer;  // the panel's fields, written by the view as the player types

 private:
  TraineeView view_ = TraineeView::Prospect;
  std::string heading_ = "Training Camp";
  std::string values_[9];
};

}  // namespace tb
