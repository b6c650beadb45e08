#pragma once
// A small world for the booking screen: the player's promotion "ZWA" (which owns "SUB"), a rival
// "RIV", a roster of men and women of both brands, titles of every kind and a few stipulation
// rows. Tests add or change what they need.
#include <string>
#include <vector>

#include "data/card.h"
#include "data/game.h"
#include "data/maindata.h"
#include "data/promotion.h"
#include "data/promrel.h"
#include "shows/booking_model.h"
#include "shows/show_screens_model.h"
#include "shows/stipulations.h"
#include "support/fakes.h"
#include "world/championship.h"

namespace tb::test {

struct BookingWorld {
  Game g;
  ShowScreens shows;  // the booking screen's state beside the game
  FakePrompter p;

  BookingWorld() {
    g.maindata.assign(md::kCurrentLength, "");
    g.maindata[md::OwnPromotion] = "ZWA";
    g.promotions.assign(3 * kPromotionStride, "");
    g.promotions[0 * kPromotionStride + prom::Initials] = "ZWA";
    g.promotions[1 * kPromotionStride + prom::Initials] = "SUB";
    g.promotions[2 * kPromotionStride + prom::Initials] = "RIV";
    g.date = GameDate{"Monday", "3", "March", "2025"};
    g.RefreshFullDate();
    g.show.nextshowtype = "Primary Show";
    g.show.brand = "All";
    ResetCard(g);
  }

  // One worker: promotion, brand, gender; injury "0" and not retired unless changed.
  void Worker(const std::string& name, const std::string& gender, const std::string& promotion = "ZWA",
              const std::string& brand = "All", const std::string& injury = "0", const std::string& retire = "") {
    std::array<std::string, Roster::kFields> v{};
    v[0] = name;
    v[3] = promotion;
    v[4] = brand;
    v[5] = gender;
    v[20] = injury;
    v[26] = retire;
    g.roster.Append(v);
  }

  // One title; tags as the championship record stores them.
  void Title(const std::string& promotion, const std::string& name, const std::string& tags,
             const std::string& brand = "All", const std::string& holder = "Somebody") {
    const std::size_t r = g.Championships.size();
    g.Championships.resize(r + championships::kStride);
    g.Championships[r + championships::Promotion] = promotion;
    g.Championships[r + championships::Name] = name;
    g.Championships[r + championships::Brand] = brand;
    g.Championships[r + championships::Holder] = holder;
    g.Championships[r + championships::Tags] = tags;
  }

  // One stipulation row.
  void Stipulation(const std::string& type, const std::string& name, const std::string& promotions = "No",
                   const std::string& titleOnly = "No", const std::string& dq = "Yes") {
    const std::size_t r = g.stipulations.size();
    g.stipulations.resize(r + stipulations::kStride, "0");
    g.stipulations[r + stipulations::MatchType] = type;
    g.stipulations[r + stipulations::Name] = name;
    g.stipulations[r + stipulations::DqAllowed] = dq;
    g.stipulations[r + stipulations::Promotions] = promotions;
    g.stipulations[r + stipulations::TitleOnly] = titleOnly;
  }

  // A promotion relation record.
  void Relation(const std::string& a, const std::string& b, const std::string& aToB, const std::string& bToA) {
    const std::size_t r = g.promrel.size();
    g.promrel.resize(r + promrel::kStride, "");
    g.promrel[r + promrel::PromotionA] = a;
    g.promrel[r + promrel::PromotionB] = b;
    g.promrel[r + promrel::AToB] = aToB;
    g.promrel[r + promrel::BToA] = bToA;
  }

  // Hand-over, number of matches (option index 0..3) and a click on a slot.
  void OpenSlot(int slot, int option = 0) {
    PrepareBookingScreen(g, shows);
    ChooseNumberOfMatches(g, shows, option);
    SlotClicked(g, shows, slot);
  }

  void Click(const std::string& entry) { ListClicked(g, shows, p, entry); }
  const std::vector<std::string>& List() const { return shows.booking.List1; }
  const std::string& Entry(std::size_t base, std::size_t field) const { return g.matches.at(base + field); }
};

}  // namespace tb::test
