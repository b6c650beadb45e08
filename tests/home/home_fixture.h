/*
 * Builds a game in memory without any files. Promotions and championships are flat lists of
 * fixed-size records: AddPromotion and AddTitle grow their list by one record and fill selected
 * fields, leaving the rest as empty strings. HomeGame sets the date and weekly slot before
 * FillCalendar runs, so the calendar's day 0 is the day after the Sunday date, a Monday carrying
 * the weekly show. OwnBase dereferences PlayerRecord's result, so it needs the player's promotion
 * record to be present, as HomeGame provides.
 */
#pragma once
// A small running game for the home screen's tests: the player's promotion "ZCW" with one
// weekly show, a rival record, a 447-entry game state and an empty 42-day calendar.
#include "calendar/calendar.h"
#include "data/game.h"
#include "data/maindata.h"
#include "data/promotion.h"
#include "world/championship.h"

namespace tb::test {

inline std::size_t AddPromotion(Game& g, const std::string& initials) {
  // The record's start offset is the list size before it grows; callers add prom:: field offsets
  // to it.
  const std::size_t b = g.promotions.size();
  g.promotions.resize(b + kPromotionStride);
  g.promotions[b + prom::Initials] = initials;
  g.promotions[b + prom::Name] = initials + " Wrestling";
  g.promotions[b + prom::Level] = "3";
  g.promotions[b + prom::RosterSplit] = "No";
  g.promotions[b + prom::Momentum] = "73";
  g.promotions[b + prom::PPVDeal] = "No";
  g.promotions[b + prom::LogoFile] = "NA";
  return b;
}

inline Game HomeGame() {
  Game g;
  // Sizing maindata to kCurrentLength keeps every md:: index written below inside the vector.
  g.maindata.assign(md::kCurrentLength, "");
  g.maindata[md::OwnPromotion] = "ZCW";
  g.maindata[md::PromoterName] = "Dana Vey Korr";
  g.maindata[md::PromoterRating] = "50";
  g.maindata[md::Ticker] = "On";
  g.maindata[md::UnsavedChanges] = "0";
  g.maindata[md::ImagesFolder] = "Data Packs\\Sample\\Images\\";
  // RIV is added first, so the player's ZCW record starts at offset kPromotionStride rather than
  // 0.
  AddPromotion(g, "RIV");
  const std::size_t b = AddPromotion(g, "ZCW");
  // Slot 1 becomes a Monday TV show for every brand, so Mondays in the calendar carry "Zenith
  // Live".
  g.promotions[b + prom::SlotName(1)] = "Zenith Live";
  g.promotions[b + prom::SlotDay(1)] = "Monday";
  g.promotions[b + prom::SlotBrand(1)] = "All";
  g.promotions[b + prom::SlotType(1)] = "TV";
  g.promotions[b + prom::SlotLogo(1)] = "NA";
  g.date = {"Sunday", "1", "January", "2023"};
  g.RefreshFullDate();
  // FillCalendar runs last, after the date and the weekly slot are in place.
  FillCalendar(g);
  return g;
}

inline std::size_t OwnBase(const Game& g) { return *PlayerRecord(g); }

inline void AddTitle(Game& g, const std::string& promotion, const std::string& name, const std::string& level,
                     const std::string& holder, const std::string& tags = "<TYP=SING><GEN=M><WEI=A><TITLE>") {
  namespace ch = championships;
  // The new title's fields are written at this offset plus the championships:: offsets. Tags,
  // brand "All" and picture "-" are defaults that the ticker tests do not vary.
  const std::size_t b = g.Championships.size();
  g.Championships.resize(b + ch::kStride);
  g.Championships[b + ch::Promotion] = promotion;
  g.Championships[b + ch::Name] = name;
  g.Championships[b + ch::ChampionTitle] = name + " Champion";
  g.Championships[b + ch::Holder] = holder;
  g.Championships[b + ch::CardLevel] = level;
  g.Championships[b + ch::Tags] = tags;
  g.Championships[b + ch::Brand] = "All";
  g.Championships[b + ch::BeltPicture] = "-";
}

}  // namespace tb::test
