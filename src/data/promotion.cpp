/*
 * Finds promotion records by initials in the flat promotions table and writes a record's schedule
 * and momentum fields at offsets from its start. Every momentum write goes through one entry
 * reference, which grows the table when needed. Only the player's record logs the move to the
 * figures' history, using the old value before the new one is stored.
 */
#include "data/promotion.h"

#include "data/figure_history.h"
#include "data/game.h"
#include "data/listfile.h"
#include "data/maindata.h"

namespace tb {

std::optional<std::size_t> FindPromotion(const List& promotions, std::string_view initials) {
  // Starts step by whole records, so only each record's Initials entry is compared. Since Initials
  // is 0, that entry always lies inside the table.
  for (std::size_t start = 0; start < promotions.size(); start += kPromotionStride) {
    if (promotions[start + prom::Initials] == initials) return start;
  }
  return std::nullopt;
}

std::optional<std::size_t> PlayerRecord(const Game& g) {
  return FindPromotion(g.promotions, At(g.maindata, md::OwnPromotion));
}

bool BrandsNamed(const List& p, std::size_t base) {
  auto named = [&](std::size_t f) { return At(p, base + f) != "-" && !At(p, base + f).empty(); };
  return named(prom::Brand1Name) && named(prom::Brand2Name);
}

void WriteWeeklyShow(List& p, std::size_t base, std::size_t k, const WeeklyShow& show) {
  // Slot k starts at 12 + 7(k - 1), so slot 3 writes offsets 26 to 32 of the record.
  const std::size_t b = base + prom::SlotBase(k);
  Set(p, b + prom::slot::Name, show.name);
  Set(p, b + prom::slot::Day, show.day);
  Set(p, b + prom::slot::Logo, show.logo);
  Set(p, b + prom::slot::Brand, show.brand);
  Set(p, b + prom::slot::Type, show.type);
  Set(p, b + prom::slot::Quality, show.quality);
  Set(p, b + prom::slot::Viewers, show.viewers);
}

BigShowMonth BigShowMonthOf(const List& p, std::size_t base, std::size_t m) {
  return {At(p, base + prom::BigShowMonthName(m)), At(p, base + prom::BigShowMonthBrand(m)), At(p, base + prom::BigShowMonthLogo(m))};
}

void WriteBigShowMonth(List& p, std::size_t base, std::size_t m, const BigShowMonth& show) {
  Set(p, base + prom::BigShowMonthName(m), show.name);
  Set(p, base + prom::BigShowMonthBrand(m), show.brand);
  Set(p, base + prom::BigShowMonthLogo(m), show.logo);
}

namespace {

bool PlayersRecord(const Game& g, std::size_t base) {
  return At(g.promotions, base + prom::Initials) == Md(g, md::OwnPromotion);
}

std::string& MomentumEntry(Game& g, std::size_t base) {
  // The table grows to hold the entry before a reference to it is taken. The reference must not
  // outlive a later resize.
  if (g.promotions.size() <= base + prom::Momentum) g.promotions.resize(base + prom::Momentum + 1);
  return g.promotions[base + prom::Momentum];
}

}  // namespace

void SetMomentum(Game& g, std::size_t base, std::string value, std::string_view cause) {
  std::string& m = MomentumEntry(g, base);
  // The history call gets the old value before the assignment, so it logs the move from m to
  // value.
  if (PlayersRecord(g, base)) RecordFigureChange(g, MomentumFigure(), m, value, cause);
  m = std::move(value);
}

void ChangeMomentum(Game& g, std::size_t base, long long delta, std::string_view cause) {
  // Momentum 95 with delta 10 clamps to 100 and is stored as "100". Momentum 3 with delta -5
  // stores "0".
  SetMomentum(g, base, Str(Clamp(IntVal(At(g.promotions, base + prom::Momentum)) + delta, 0LL, 100LL)), cause);
}

void ChangeMomentum(Game& g, std::size_t base, const FigureParts& parts) {
  std::string& m = MomentumEntry(g, base);
  // The old text is copied because m is overwritten before the history call needs it.
  const std::string before = m;
  const long long start = IntVal(before);
  m = Str(kMomentumBounds.Keep(start + parts.Sum()));
  if (PlayersRecord(g, base))
    RecordFigureSum(g, MomentumFigure(),
                    {.before = before, .start = static_cast<double>(start), .after = m, .bounds = kMomentumBounds}, parts);
}

bool ReadPromotionFile(const std::filesystem::path& path, List& record) {
  // Any other length is refused here, the 271- and 238-entry layouts included, and the record is
  // emptied.
  if (ReadListFile(path, record) && record.size() == kPromotionStride) return true;
  record.clear();
  return false;
}

}  // namespace tb
