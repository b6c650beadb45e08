#pragma once
// The booking world as a test fixture for the battle royal set-up, the card view, clearing and
// the continuation: a card of five matches, wrestlers with the fields those read, and records
// booked directly.
#include <gtest/gtest.h>

#include <string>

#include "shows/booking_fixture.h"

namespace tb::test {

struct WorkerSpec {
  std::string name;
  std::string gender = "Male";
  std::string ent = "50";
  std::string promotion = "ZWA";
  std::string brand = "All";
  std::string injury = "0";
  std::string retire = "No";
  std::string ringstyle = "Technical";
  std::string pop = "40";
};

class CardWorld : public ::testing::Test, public BookingWorld {
 public:
  void SetUp() override {
    static_cast<BookingWorld&>(*this) = BookingWorld{};
    g.show.numofmatches = 5;
  }

  void AddWorker(const WorkerSpec& w) {
    Worker(w.name, w.gender, w.promotion, w.brand, w.injury, w.retire);
    const std::size_t i = g.roster.size() - 1;
    g.roster.ent[i] = w.ent;
    g.roster.pop[i] = w.pop;
    g.roster.ringstyle[i] = w.ringstyle;
  }
  // `count` wrestlers named prefix + 2-digit number, of one gender.
  void AddWorkers(const std::string& prefix, int count, const std::string& gender = "Male") {
    for (int k = 1; k <= count; ++k) AddWorker({prefix + (k < 10 ? "0" : "") + std::to_string(k), gender});
  }
  void BookOutside(const std::string& name, const std::string& date) {
    g.indydates.insert(g.indydates.end(), {name, date, "100"});
  }
  // Writes record n (1..10) as a booked match with no participants yet, winner left to the show.
  void Book(int n, const std::string& type, const std::string& stip = "None", const std::string& title = "None") {
    MatchEntry e;
    e.type = type;
    e.stipulation = stip;
    e.title = title;
    e.winner = e.wintype = "Auto";
    WriteMatch(g.matches, n, e);
  }
  const std::string& Field(int n, std::size_t f) const { return At(g.matches, card::MatchBase(n) + f); }
};

}  // namespace tb::test
