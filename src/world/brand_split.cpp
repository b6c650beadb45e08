/*
 * Runs the player promotion's brand split: checking and storing the two brand names, splitting the
 * active roster at random between them, ending the split by folding every one-brand field back to
 * "All", and judging each shake-up by the days since the last one. DaysSinceBrandSplit ties these
 * together: brandsplitdays adds a day per call, a split or its end resets it to "0" after its
 * verdict, and first naming both brands sets it to "-". Most steps need PlayerRecord to find the
 * player's promotion and refuse or do nothing without it.
 */
#include "world/brand_split.h"

#include <vector>

#include "data/game.h"
#include "data/maindata.h"
#include "data/news.h"
#include "data/ports.h"
#include "data/promotion.h"
#include "data/typed_name.h"
#include "world/championship.h"

namespace tb {

namespace {

constexpr char kBrand1[] = "Brand 1";
constexpr char kBrand2[] = "Brand 2";
constexpr char kAll[] = "All";

// Active means signed to the own promotion, with a role other than "0" and no "R" in the retire
// field.
bool IsActiveWrestler(const Game& g, std::size_t i, const std::string& own) {
  const Roster& r = g.roster;
  return At(r.promotion, i) == own && At(r.roles, i) != "0" && At(r.retire, i) != "R";
}

bool OnOneBrand(const std::string& brand) { return brand == kBrand1 || brand == kBrand2; }

// "Brand 1" or "Brand 2" becomes "All"; any other text stays.
void Unbrand(List& list, std::size_t i) {
  if (OnOneBrand(At(list, i))) Set(list, i, kAll);
}

constexpr char kBarely[] =
    "It's barely been any time at all since the last shake-up of the roster, this makes us look like we don't know "
    "what we're doing!";
constexpr char kFewMonths[] =
    "It's only been a few months since the last shake-up of the roster, it gives the impression we have no "
    "long-term plan!";
constexpr char kMoreTime[] = "We need to leave more time between shake-ups of the roster, preferably at least a year.";

// With an empty verdict message no mail goes out and both steps stay 0; a negative rating step
// picks the "too soon" cause, any other verdict the welcome.
void ShakeUpEffect(Game& g, ShakeUp kind) {
  const auto b = PlayerRecord(g);
  if (!b) return;
  const ShakeUpVerdict v = VerdictOf(Val(At(g.maindata, md::DaysSinceBrandSplit)), kind);
  const std::string what = kind == ShakeUp::Start ? "Roster shake-up" : "Brand Split ended";
  std::string cause = what + ": kept within bounds";
  long long momentumStep = 0, ratingStep = 0;
  if (!v.message.empty()) {
    momentumStep = v.momentumStep;
    ratingStep = v.ratingStep;
    cause = what + (v.ratingStep < 0 ? ": too soon after the last one" : ": the fans welcomed it");
    FileInboxRecord(g, {.FromText = VerdictSender(g),
                        .DateSent = g.fulldate,
                        .SubjectText = "Brand Split",
                        .MsgPart1 = v.message,
                        .EmailInfo3 = "-"});
  }
  // Kept in range even when the verdict changed nothing.
  ChangeMomentum(g, *b, momentumStep, cause);
  ChangePromoterRating(g, ratingStep, cause);
  // The shown momentum text is rebuilt from the promotion record after the change, with a percent
  // sign.
  g.momentumText = g.promotions[*b + prom::Momentum] + "%";
}

}  // namespace

// Every refusal is collected rather than stopping at the first, so one name can give several:
// blank, too long, equal to the other and the typed-name check's own.
BrandNameCheck CheckBrandName(int brand, std::string_view typed, const std::string& other, BrandNaming how) {
  const TypedName checked = CheckTypedName(typed, {.what = "brand name", .allowEmpty = true});
  BrandNameCheck c{.name = checked.text, .refusals = {}};
  if (c.name.empty()) c.refusals.push_back(kBrandNameBlank);
  if (c.name.size() > kBrandNameMax) c.refusals.push_back(kBrandNameTooLong);
  // When both brands are named in turn only brand 2 is compared with brand 1, so a clash is
  // reported once.
  if (how == BrandNaming::BothInTurn) {
    if (brand == 2 && c.name == other) c.refusals.push_back(kBrandNamesEqual);
  } else if (c.name == other) {
    c.refusals.push_back(brand == 1 ? "Name of Brand 1 cannot be the same as the name of Brand 2!"
                                    : "Name of Brand 2 cannot be the same as the name of Brand 1!");
  }
  if (!checked.ok()) c.refusals.push_back(checked.refusal);
  return c;
}

// Without a player record the other name is compared as an empty string and nothing is stored.
BrandNameCheck NameBrand(Game& g, int brand, std::string_view typed, BrandNaming how) {
  const auto b = PlayerRecord(g);
  const std::size_t field = brand == 1 ? prom::Brand1Name : prom::Brand2Name;
  const std::size_t otherField = brand == 1 ? prom::Brand2Name : prom::Brand1Name;
  BrandNameCheck c = CheckBrandName(brand, typed, b ? At(g.promotions, *b + otherField) : std::string(), how);
  if (c.ok() && b) Set(g.promotions, *b + field, c.name);
  return c;
}

// Both names are checked before either is stored, so a refusal on either leaves both brands as
// they were.
std::vector<std::string> NameBothBrands(Game& g, std::string_view name1, std::string_view name2) {
  const BrandNameCheck first = CheckBrandName(1, name1, "", BrandNaming::BothInTurn);
  const BrandNameCheck second = CheckBrandName(2, name2, first.name, BrandNaming::BothInTurn);
  std::vector<std::string> refusals = first.refusals;
  refusals.insert(refusals.end(), second.refusals.begin(), second.refusals.end());
  const auto b = PlayerRecord(g);
  if (!refusals.empty() || !b) return refusals;
  List& p = g.promotions;
  // Read before writing: only the first naming of both brands sets DaysSinceBrandSplit to "-".
  const bool created = !BrandsNamed(p, *b);
  Set(p, *b + prom::Brand1Name, first.name);
  Set(p, *b + prom::Brand2Name, second.name);
  if (created) Set(g.maindata, md::DaysSinceBrandSplit, "-");
  return refusals;
}

void brandsplitdays(Game& g) {
  Set(g.maindata, md::DaysSinceBrandSplit, Str(IntVal(At(g.maindata, md::DaysSinceBrandSplit)) + 1));
}

// Refuses without a player record or with fewer than kMinSplitWrestlers active wrestlers; the
// message depends on whether the split is instant or a draft.
std::optional<std::string> SplitSizeRefusal(const Game& g, SplitWay way) {
  if (PlayerRecord(g) && ActiveWrestlerCount(g) >= kMinSplitWrestlers) return std::nullopt;
  return way == SplitWay::Instant ? kSplitTooSmall : kDraftTooFew;
}

int ActiveWrestlerCount(const Game& g) {
  const std::string& own = At(g.maindata, md::OwnPromotion);
  int n = 0;
  for (std::size_t i = 0; i < g.roster.size(); ++i) n += IsActiveWrestler(g, i, own) ? 1 : 0;
  return n;
}

// Day bands: 0 or less and 300 up to under 360 give no verdict; under 300 the penalties shrink as
// days grow; from 360 on the boosts rise, a split's start earning more than its end. Example: d =
// 600 falls in 541 to 730, giving the nice message with steps 15 and 2 for a start, 10 and 2 for
// an end.
ShakeUpVerdict VerdictOf(double d, ShakeUp kind) {
  const bool start = kind == ShakeUp::Start;
  const char* nice = start ? "The roster shake-up has given us a nice momentum boost, good job."
                           : "Ending the Brand Split has given us a nice momentum boost, good job.";
  if (d <= 0) return {};
  if (d < 100) return {kBarely, -15, -5};
  if (d < 150) return {kFewMonths, -12, -4};
  if (d < 200) return {kMoreTime, -9, -3};
  if (d < 250) return {kMoreTime, -7, -2};
  if (d < 300) return {kMoreTime, -5, -1};
  if (d < 360) return {};
  if (d <= 540) return {nice, start ? 10 : 5, 1};
  if (d >= 541 && d <= 730) return {nice, start ? 15 : 10, 2};
  if (d >= 731 && d <= 910)
    return {start ? "The roster shake-up has given us a great momentum boost, excellent decision."
                  : "Ending the Brand Split has given us a good momentum boost, excellent decision.",
            start ? 20 : 15, 3};
  if (d >= 911)
    return {start ? "The roster shake-up has given us a tremendous momentum boost, excellent decision."
                  : "Ending the Brand Split has given us a strong momentum boost, excellent decision.",
            start ? 25 : 20, 4};
  return {};  // the gaps between the boost bands (540 < D < 541 and so on)
}

// The owner's name when the record holds a real one; otherwise the sender depends on whether
// IndieStartDay is set.
std::string VerdictSender(const Game& g) {
  if (const auto b = PlayerRecord(g)) {
    const std::string& owner = At(g.promotions, *b + prom::Owner);
    if (owner != "-" && !owner.empty() && owner != "NA") return owner;
  }
  return At(g.maindata, md::IndieStartDay) != "-" ? "Board Of Directors" : "Front Office";
}

void StartSplitEffect(Game& g) { ShakeUpEffect(g, ShakeUp::Start); }
void EndSplitEffect(Game& g) { ShakeUpEffect(g, ShakeUp::End); }

bool InstantSplit(Game& g, Rng& rng, Prompter& prompter) {
  if (const auto refusal = SplitSizeRefusal(g, SplitWay::Instant)) {
    prompter.Message(*refusal, BoxIcon::None);
    return false;
  }
  const int n = ActiveWrestlerCount(g);
  const std::size_t b = *PlayerRecord(g);  // the check found it
  std::vector<const char*> pool;
  // The pool holds (n + 1) / 2 tags of each brand, so the brands differ by at most one wrestler.
  // Example: n = 5 gives three of each, six tags for five draws.
  for (int k = 0; k < (n + 1) / 2; ++k) {
    pool.push_back(kBrand1);
    pool.push_back(kBrand2);
  }
  const std::string own = At(g.maindata, md::OwnPromotion);
  Roster& r = g.roster;
  for (std::size_t i = 0; i < r.size(); ++i) {
    if (At(r.promotion, i) != own) continue;
    if (!IsActiveWrestler(g, i, own)) {
      // Only the wrestlers draw, so the pool never runs dry; the others belong to both brands.
      Set(r.brand, i, kAll);
      continue;
    }
    // Draw's result less one indexes the pool, and the drawn tag is removed so no tag is used
    // twice.
    const auto k = static_cast<std::size_t>(rng.Draw(static_cast<int>(pool.size())) - 1);
    Set(r.brand, i, pool[k]);
    pool.erase(pool.begin() + static_cast<long>(k));
  }
  Set(g.promotions, b + prom::RosterSplit, "Yes");
  // The verdict reads the days since the previous shake-up, so it must come before the count is
  // reset to 0.
  StartSplitEffect(g);
  Set(g.maindata, md::DaysSinceBrandSplit, "0");
  return true;
}

bool EndSplit(Game& g, Prompter& prompter) {
  // Only a confirmed question ends the split; a refusal changes nothing.
  if (!prompter.Ask(kEndSplitQuestion, BoxIcon::None)) {
    prompter.Message(kSplitStays, BoxIcon::None);
    return false;
  }
  const std::string own = At(g.maindata, md::OwnPromotion);
  Roster& r = g.roster;
  for (std::size_t i = 0; i < r.size(); ++i)
    if (At(r.promotion, i) == own) Set(r.brand, i, kAll);
  if (const auto b = PlayerRecord(g)) {
    List& p = g.promotions;
    Set(p, *b + prom::RosterSplit, "No");
    // Every weekly slot tied to one brand returns to "All"; slots naming any other value stay.
    for (std::size_t k = 1; k <= prom::kWeeklySlots; ++k) Unbrand(p, *b + prom::SlotBrand(k));
    // The second brand's power figures and their titles are emptied, since only one brand remains.
    for (std::size_t f : {prom::Brand2PowerFigure1, prom::Brand2PowerFigure1Title, prom::Brand2PowerFigure2,
                          prom::Brand2PowerFigure2Title})
      Set(p, *b + f, "");
    for (std::size_t m = 1; m <= 12; ++m) {
      BigShowMonth month = BigShowMonthOf(p, *b, m);
      // Months without a show ("-" or empty) or already on both brands are left as they are.
      if (month.name == "-" || month.name.empty() || !OnOneBrand(month.brand)) continue;
      month.brand = kAll;
      WriteBigShowMonth(p, *b, m, month);
    }
  }
  Unbrand(g.maindata, md::NextBigShowBrand);
  for (std::size_t t = 0; t < TitleCount(g.Championships); ++t) {
    const std::size_t base = t * championships::kStride;
    // Only titles of the own promotion are unbranded; other promotions' titles keep their brand.
    if (At(g.Championships, base + championships::Promotion) == own) Unbrand(g.Championships, base + championships::Brand);
  }
  // As in InstantSplit, the effect is judged before DaysSinceBrandSplit is reset.
  EndSplitEffect(g);
  Set(g.maindata, md::DaysSinceBrandSplit, "0");
  return true;
}

void SetBrandLogo(Game& g, int brand, const std::string& file) {
  const auto b = PlayerRecord(g);
  // A brand other than 1 or 2, or a missing record, leaves the logo unchanged.
  if (!b || (brand != 1 && brand != 2)) return;
  Set(g.promotions, *b + (brand == 1 ? prom::Brand1LogoFile : prom::Brand2LogoFile), file);
}

}  // namespace tb
