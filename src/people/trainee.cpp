/*
 * Turns the trainee stored in maindata's trainee fields into a contracted worker of the player's
 * promotion. defaulttraineeoffer fills an offer from those fields, picking one of two finishers
 * suggested for the trainee's ring style. checktraineeoffer reports every problem with the offer.
 * signtrainee does not repeat those checks: it only confirms that a trainee is waiting, then
 * appends the roster and win/loss rows and clears the trainee fields. Both checking and signing
 * pass each typed box through TraineeBox, so the text that is checked is the text that is stored.
 */
#include "people/trainee.h"

#include <array>

#include "data/game.h"
#include "data/maindata.h"
#include "data/ports.h"
#include "data/promotion.h"
#include "data/roster_file.h"
#include "data/text.h"
#include "data/winloss.h"

namespace tb {

namespace {

// Each ring style has two suggestions, and name[k] is paired with type[k].
struct FinisherSuggestion {
  const char* style;
  const char* name[2];
  const char* type[2];
};
constexpr FinisherSuggestion kFinishers[] = {
    {"Cruiserweight", {"Destroyer", "450 Splash"}, {"Pin", "Top Rope"}},
    {"High Flyer", {"Frog Splash", "Cutter"}, {"Top Rope", "Pin"}},
    {"Powerful", {"Powerbomb", "Running Powerslam"}, {"Pin", "Pin"}},
    {"Big Man", {"Chokeslam", "Big Boot"}, {"Pin", "Pin"}},
    {"Basic Wrestler", {"Reverse DDT", "Figure-Four Leglock"}, {"Pin", "Submission"}},
    {"Technical", {"Brainbuster", "Sharpshooter"}, {"Pin", "Submission"}},
    {"Old Heavyweight", {"Spine Buster", "Sleeper"}, {"Pin", "Submission"}},
    {"Hardcore", {"Piledriver", "Crossface"}, {"Pin", "Submission"}},
};

// Used for both the ring name and the long name; each is looked up among roster names.
bool RingNameTaken(const Game& g, const std::string& name) { return g.roster.Find(name).has_value(); }

// Draw value and wage of a new worker by the promotion's level (exact text).
std::pair<const char*, const char*> StartingTerms(const std::string& level) {
  // The level must match the text exactly. Level "1", an empty level (no player record) or
  // anything else gets the lowest terms, draw 10 and wage 150; level "4" gives 25 and 300.
  if (level == "6") return {"35", "400"};
  if (level == "5") return {"30", "350"};
  if (level == "4") return {"25", "300"};
  if (level == "3") return {"20", "250"};
  if (level == "2") return {"15", "200"};
  return {"10", "150"};
}

// "Pin", or any type not named here, becomes "p".
std::string FinisherTypeCode(const std::string& type) {
  if (type == "Submission") return "s";
  if (type == "Top Rope") return "t";
  return "p";
}

}  // namespace

// Every box accepts an empty entry, so a blank is reported by checktraineeoffer's own messages.
// The finisher box has no length limit but allows markers.
TypedName TraineeBox(std::string_view typed, TraineeBoxKind box) {
  switch (box) {
    case TraineeBoxKind::Ring: return CheckTypedName(typed, {.what = "ring name", .limit = kRingNameLimit, .allowEmpty = true});
    case TraineeBoxKind::Long: return CheckTypedName(typed, {.what = "long name", .limit = kLongNameLimit, .allowEmpty = true});
    case TraineeBoxKind::Short:
      return CheckTypedName(typed, {.what = "short name", .limit = kShortNameLimit, .allowEmpty = true});
    case TraineeBoxKind::Finisher: break;
  }
  return CheckTypedName(typed, {.what = "finisher name", .allowEmpty = true, .allowMarkers = true});
}

// A trainee is waiting while TraineeName is non-empty. signtrainee clears it, so a second signing
// is refused.
bool TraineeWaiting(const Game& g, Prompter& prompter) {
  if (!At(g.maindata, md::TraineeName).empty()) return true;
  prompter.Message("There is no trainee waiting for a contract.", BoxIcon::Warning);
  return false;
}

TraineeOffer defaulttraineeoffer(const Game& g, Rng& rng) {
  TraineeOffer o;
  // The ring name and long name both start as the trainee's name. The player may change either
  // one.
  o.ringName = o.longName = At(g.maindata, md::TraineeName);
  o.shortName = At(g.maindata, md::TraineeShortName);
  const int k = rng.Draw(2) - 1;
  const std::string& style = At(g.maindata, md::TraineeRingStyle);
  // A ring style with no table entry leaves the finisher and its type as the offer's defaults.
  for (const FinisherSuggestion& f : kFinishers) {
    if (style != f.style) continue;
    o.finisher = f.name[k];
    o.finisherType = f.type[k];
  }
  return o;
}

bool checktraineeoffer(const Game& g, Prompter& prompter, const TraineeOffer& offer) {
  if (!TraineeWaiting(g, prompter)) return false;
  const TypedName typedRing = TraineeBox(offer.ringName, TraineeBoxKind::Ring);
  const TypedName typedLong = TraineeBox(offer.longName, TraineeBoxKind::Long);
  const TypedName typedShort = TraineeBox(offer.shortName, TraineeBoxKind::Short);
  const TypedName typedFinisher = TraineeBox(offer.finisher, TraineeBoxKind::Finisher);
  const std::string &ring = typedRing.text, &longName = typedLong.text, &shortName = typedShort.text,
                    &finisher = typedFinisher.text;
  // Checks do not stop at the first failure; each one shows its own warning, so the player can see
  // several at once.
  bool ok = true;
  auto fail = [&](const std::string& text) {
    prompter.Message(text, BoxIcon::Warning);
    ok = false;
  };
  // Markers and characters the files cannot hold, before the boxes' own checks.
  for (const TypedName* t : {&typedRing, &typedLong, &typedShort, &typedFinisher})
    if (!t->ok()) fail(t->refusal);
  if (ring.empty()) fail("The ring name cannot be blank.");
  else if (RingNameTaken(g, ring))
    fail("The Legal team have advised that we cannot use the ring name " + ring + " for this wrestler.");
  if (longName.empty()) fail("The long name cannot be blank.");
  else if (RingNameTaken(g, longName))
    fail("The Legal team have advised that we cannot use the long name " + longName + " for this wrestler.");
  if (shortName.empty()) fail("The short name cannot be blank.");
  // A finisher beginning with "the " or "The " is refused.
  if (Like(finisher, "the *") || Like(finisher, "The *")) fail("Finisher name should not start with 'the'.");
  if (finisher.empty()) fail("You have not given this wrestler a finishing move.");
  return ok;
}

// Without a player record, the level and region are empty. The worker then gets the lowest
// starting terms and the base tag of an empty region.
bool signtrainee(Game& g, Prompter& prompter, const TraineeOffer& offer) {
  if (!TraineeWaiting(g, prompter)) return false;
  List& m = g.maindata;
  const std::string own = At(m, md::OwnPromotion);
  const auto rec = PlayerRecord(g);
  const std::string level = rec ? g.promotions[*rec + prom::Level] : "";
  const std::string region = rec ? g.promotions[*rec + prom::Region] : "";
  const auto [pop, wages] = StartingTerms(level);
  const std::string ring = TraineeBox(offer.ringName, TraineeBoxKind::Ring).text;
  const std::string& camp = At(m, md::TrainingCampName);
  // Debut uses the game's month and year text. The contract expires in the same month, with IntVal
  // of the year plus one.
  const std::string debut = g.date.month + " " + g.date.year;
  // Only a camp named exactly "Training Camp" is renamed after the player's own promotion.
  const std::string school = camp == "Training Camp" ? "the " + own + " Training Camp" : WithThe("the", camp);
  const std::string desc = "A product of " + school + ". Made their professional debut in " + debut + ".";
  const std::string gender = At(m, md::TraineeGender);

  // The new worker starts on brand "All" with morale 85. Role "1" places a wrestler among the
  // lower carders; anything other than "Wrestling" gets "0", non-wrestling.
  g.roster.AppendWorker({.names = ring,
                         .shortname = TraineeBox(offer.shortName, TraineeBoxKind::Short).text,
                         .ProfilePic = "None",
                         .promotion = own,
                         .brand = "All",
                         .gender = gender,
                         .pop = pop,
                         .ent = At(m, md::TraineeEnt),
                         .desc = desc,
                         .expires = g.date.month + " " + Str(IntVal(g.date.year) + 1),
                         .wages = wages,
                         .indybookings = "Yes",
                         .codeline = std::string(BaseTagOfCountry(region)),  // an unknown region: no base
                         .multiproms = "None",
                         .roles = offer.role == "Wrestling" ? "1" : "0",
                         .faceheel = offer.faceHeel,
                         .finisher = TraineeBox(offer.finisher, TraineeBoxKind::Finisher).text,
                         .FinisherType = FinisherTypeCode(offer.finisherType),
                         .ringstyle = At(m, md::TraineeRingStyle),
                         .morale = "85",
                         .retire = "25",
                         .micskills = At(m, md::TraineeMicSkills),
                         .hardcore = At(m, md::TraineeHardcore),
                         .weight = At(m, md::TraineeWeight),
                         .charisma = At(m, md::TraineeCharisma),
                         .longname = TraineeBox(offer.longName, TraineeBoxKind::Long).text});
  AppendWinLossRow(g, ring, gender, "70");

  // Any one of the four attributes above 80 counts. The rating rises by 2 once, however many
  // attributes qualify.
  bool star = false;
  for (std::size_t e : {md::TraineeHardcore, md::TraineeEnt, md::TraineeMicSkills, md::TraineeCharisma})
    star = star || Val(At(m, e)) > 80;
  if (star) ChangePromoterRating(g, 2, "A trainee with star quality joined");
  CountUnsavedChange(g);
  prompter.Message(ring + " has signed your contract and is now part of the " + own + " roster.", BoxIcon::None);
  // Every maindata entry from TraineeName to TraineeCharisma is cleared, which ends the waiting
  // trainee. The message above uses copies made before this point.
  for (std::size_t e = md::TraineeName; e <= md::TraineeCharisma; ++e) Set(m, e, "");
  return true;
}

}  // namespace tb
