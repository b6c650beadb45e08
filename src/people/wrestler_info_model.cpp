/*
 * Builds the wrestler information screen's contents for one roster entry, turning raw roster
 * strings into display text. Open looks the name up once and fills a fresh WrestlerInfo, which it
 * stores in info_ only on success. ToggleFavourite and Booking then work from that stored copy, so
 * Open must succeed before either is used. CareerWords and MoraleWords map numeric roster entries
 * to fixed phrases by threshold.
 */
#include "people/wrestler_info_model.h"

#include "data/game.h"
#include "data/maindata.h"
#include "data/ports.h"
#include "people/profile.h"
#include "people/profile_pic.h"

namespace tb {

namespace {

constexpr char kFreeAgent[] = "Free Agent";

// Ends the contract sentence. A named relation gives a full sentence beginning ". ", so "until
// March 2021" becomes "...until March 2021. We own this promotion." The indie clause is added only
// when no relation matched.
std::string Tail(std::string_view relation, bool indie) {
  if (relation == "DEV-OWNED") return ". We own this promotion as a developmental.";
  if (relation == "DEV-UNOWNED") return ". We have a developmental relationship with this promotion.";
  if (relation == "OWNED") return ". We are owned by this promotion.";
  if (relation == "OWNER") return ". We own this promotion.";
  if (relation == "DEV-NONE") return ". We are a developmental for this promotion.";
  if (relation == "1" || relation == "2" || relation == "3") return ". We have a working relationship with this promotion.";
  return indie ? " but is available for some independent bookings" : "";
}

}  // namespace

// "R" and "D" are checked before any number is read. Otherwise each band includes its upper bound,
// so 2 gives "Not many years left", 2.5 gives "Approaching the end", and anything above 15 gives
// the long-career text.
std::string CareerWords(std::string_view retire) {
  if (retire == "R") return "Retired as an active wrestler";
  if (retire == "D") return "Has announced upcoming retirement as an active wrestler";
  const double y = Val(retire);
  if (y <= 2) return "Not many years left as an active worker";
  if (y <= 5) return "Approaching the end in a few years time";
  if (y <= 10) return "5-10 years left as an active worker";
  if (y <= 15) return "At least a decade left as an active worker";
  return "Has a long career ahead as an active worker";
}

std::string MoraleWords(std::string_view morale) {
  const double m = Val(morale);
  // Each band that holds overrides the one before, so a fraction between two takes the upper.
  std::string word;
  if (m < 30) word = "Very Low";
  if (m > 29 && m < 50) word = "Low";
  if (m > 49 && m < 60) word = "Below Average";
  if (m > 59 && m < 70) word = "OK";
  if (m > 69 && m < 80) word = "Good";
  if (m > 79 && m < 90) word = "Very Good";
  if (m > 89) word = "Excellent";
  return word;
}

namespace {

std::string FavouriteCaption(bool favourite) { return favourite ? "Un-Favourite" : "Add To Favourites"; }

}  // namespace

// Reads every field from the same roster index. A missing name returns false before info_ is
// touched, so the previous screen's data survives a failed open.
bool WrestlerInfoModel::Open(const Game& g, const GameFolder& folder, const std::string& name) {
  const auto i = g.roster.Find(name);
  if (!i) return false;
  const Roster& r = g.roster;
  WrestlerInfo info;
  info.name = name;
  const std::string& promotion = At(r.promotion, *i);
  // Free agency is decided by the promotion text alone and chooses the contract, wage and role
  // wording below.
  const bool freeAgent = promotion == kFreeAgent;
  const std::string& code = At(r.codeline, *i);
  info.favourite = IsFavourite(g, name);
  info.favouriteCaption = FavouriteCaption(info.favourite);

  const std::string pic = FindProfilePic(g, folder, name);
  // A picture is set only when one was found by name and the images folder resolves; otherwise it
  // stays nullopt.
  if (!pic.empty()) {
    if (const auto images = ResolveImagesFolder(g.maindata, folder)) info.picture = *images / "People" / pic;
  }
  info.description = At(r.desc, *i);
  // Guarantees the description ends with punctuation, e.g. "Big man" becomes "Big man." while "Big
  // man!" is kept.
  if (!info.description.ends_with('!') && !info.description.ends_with('.')) info.description += ".";

  info.standing = StandingOf(g, promotion);
  const bool indie = ToLower(At(r.indybookings, *i)) == "yes";
  info.careerStatus = freeAgent ? "Currently a free agent, available for independent bookings"
                                : "Currently under contract with " + promotion + " until " + At(r.expires, *i) +
                                      Tail(info.standing.relation, indie);
  info.wages = freeAgent ? "N/A" : "$ " + Thousands(Val(At(r.wages, *i)));
  // The fee is shown for indie-bookable contracted wrestlers and for free agents, and is derived
  // from popularity rather than wages.
  info.bookingFee = indie || freeAgent ? "$ " + Thousands(Val(BookingFee(At(r.pop, *i)))) : "N/A";
  info.pop = At(r.pop, *i);
  info.ent = At(r.ent, *i);
  info.hardcore = At(r.hardcore, *i);
  info.micskills = At(r.micskills, *i);
  info.charisma = At(r.charisma, *i);
  info.cond = At(r.cond, *i);
  info.faceheel = At(r.faceheel, *i);
  // A free agent with a non-"0" role shows "Free Agent"; a free agent whose role is "0" goes
  // through RoleWord like everyone else.
  info.role = freeAgent && At(r.roles, *i) != "0" ? kFreeAgent : RoleWord(At(r.roles, *i));
  info.weight = At(r.weight, *i);
  info.gender = At(r.gender, *i);
  info.morale = MoraleWords(At(r.morale, *i));
  info.ringstyle = At(r.ringstyle, *i);
  info.baseCountry = BaseCountryOf(code);
  info.career = CareerWords(At(r.retire, *i));
  // An empty status entry means no restriction, shown as "Available To Work".
  info.status = At(r.status, *i).empty() ? "Available To Work" : At(r.status, *i);
  info_ = std::move(info);
  return true;
}

// Flips the cached mark rather than re-reading the game, then writes it back through SetFavourite
// and updates the caption so the button matches.
void WrestlerInfoModel::ToggleFavourite(Game& g, Prompter& prompter) {
  const bool add = !info_.favourite;
  SetFavourite(g, info_.name, add);
  if (add) {
    prompter.Message(info_.name + " has been added to your Favourites!\r\n\r\nUse the Advanced Search to list wrestlers "
                                  "you've marked as Favourites.",
                     BoxIcon::Information);
  } else {
    prompter.Message(info_.name + " has been removed from your Favourites!", BoxIcon::Information);
  }
  info_.favourite = add;
  info_.favouriteCaption = FavouriteCaption(add);
}

// Hands the booking operations the standing's relation and month count, the base country, and
// popularity as the draw value.
BookingContext WrestlerInfoModel::Booking() const {
  BookingContext b;
  b.wrestler = info_.name;
  b.standing = info_.standing.relation;
  b.monthCount = info_.standing.monthCount;
  b.baseCountry = info_.baseCountry;
  b.drawValue = info_.pop;
  return b;
}

}  // namespace tb
