#pragma once
// The wrestler information screen: one wrestler from outside the player's roster, how his
// promotion stands towards the player's, the sign and book buttons that standing allows, and
// the favourite mark. The screen only shows what this holds.
#include <filesystem>
#include <optional>
#include <string>

#include "people/indie_bookings.h"

namespace tb {

struct Game;
class GameFolder;
class Prompter;

inline constexpr char kWrestlerInfoHelp[] =
    "See below for your options to book or sign this wrestler.\r\n\r\nThe Favourites feature lets you quickly find "
    "them anytime by using the Advanced Search.";

// The words of a career by the retirement entry: retired, announced, or years left.
std::string CareerWords(std::string_view retire);
// The morale word: "Very Low" below 30 up to "Excellent" above 89; fractions take the upper band.
std::string MoraleWords(std::string_view morale);

// What the screen shows, field by field.
struct WrestlerInfo {
  std::string name, description, careerStatus;
  std::string wages, bookingFee, pop, ent, hardcore, micskills, charisma, cond, faceheel, weight, gender, morale,
      ringstyle, role, baseCountry = "None", career, status;
  std::optional<std::filesystem::path> picture;  // nullopt: no picture, the description takes its place
  bool favourite = false;
  std::string favouriteCaption = "Add To Favourites";  // by `favourite`
  PromotionStanding standing;
};

class WrestlerInfoModel {
 public:
  // Fills the screen for the wrestler of that name (a "None" picture entry shows the picture
  // found by name). False when no roster entry bears the name.
  bool Open(const Game& g, const GameFolder& folder, const std::string& name);
  // "Add To Favourites" / "Un-Favourite", as the wrestler is marked now.
  void ToggleFavourite(Game& g, Prompter& prompter);

  const WrestlerInfo& Info() const { return info_; }
  // The wrestler as the booking operations take him.
  BookingContext Booking() const;

 private:
  WrestlerInfo info_;
};

}  // namespace tb
