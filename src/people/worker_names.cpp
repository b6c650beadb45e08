#include "people/worker_names.h"

#include "data/ports.h"

namespace tb {

namespace {

// Positions 1 to n - 1, all equally likely: the first entry stays out of the draw.
std::string DrawFrom(std::span<const std::string_view> list, Rng& rng) {
  if (list.size() < 2) return list.empty() ? std::string() : std::string(list[0]);
  return std::string(list[static_cast<std::size_t>(rng.Draw(static_cast<int>(list.size() - 1)))]);
}

}  // namespace

WorkerName RandomWorkerName(std::string_view gender, Rng& rng) {
  WorkerName n;
  n.given = DrawFrom(gender == "Male" ? MaleGivenNames() : FemaleGivenNames(), rng);
  n.surname = DrawFrom(Surnames(), rng);
  return n;
}

}  // namespace tb
