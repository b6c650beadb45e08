#pragma once
// Names for the workers the game invents (training-camp prospects and new free agents): a
// given name by gender and a surname, drawn from the program's own lists.
#include <span>
#include <string>
#include <string_view>

namespace tb {

class Rng;

// The lists, fixed when the program is built (people/worker_names_table.cpp, written by
// tools/make_content.py).
std::span<const std::string_view> MaleGivenNames();
std::span<const std::string_view> FemaleGivenNames();
std::span<const std::string_view> Surnames();

struct WorkerName {
  std::string given, surname;
  std::string Full() const { return given + " " + surname; }
};

// A given name (from the men's list when `gender` is exactly "Male", else the women's), then a
// surname. The first entry of a list is never drawn.
WorkerName RandomWorkerName(std::string_view gender, Rng& rng);

}  // namespace tb
