// Written by tools/make_content.py from tools/scripts_content.py: edit the lines there and run it again.
#include "match/entrance_trivia.h"

namespace tb {

namespace {

constexpr EntryTrivia kEntries[] = {
    {3, "Tamsin Brackgate entered at number 3 and won the 2015 Cascade Royale.",
     "   "},
    {5, "Rowena Dunell entered at number 5 and won the 2023 Cascade Royale.",
     "   "},
    {13, "Elowen Garrwood entered at number 13 and won the 2018 Cascade Royale.",
     "   "},
    {22, "Duchess Vane entered at number 22 and won the 2020 Cascade Royale.",
     "   "},
    {24, "Winnow Garrcroft entered at number 24 and won the 2017 Cascade Royale.",
     "   "},
    {29, "Verity Veskell entered at number 29 and won the 2022 Cascade Royale.",
     "   "},
    {30, "The number 30 spot has produced the Cascade Royale winner in two years running.",
     "Copper Harbinger won from there in 2011, and Posy Mordorf did it again in 2012."},
};

constexpr NameTrivia kNames[] = {
    {"Silent Monarch",
     "Silent Monarch lasted 8 minutes in last year's Cascade Royale and threw out 2 rivals."},
    {"Wystan Prymore",
     "Wystan Prymore was thrown out by Tobin Wendford only 15 minutes into last year's Cascade Royale."},
    {"Sir Fathom",
     "Sir Fathom eliminated Isamu Kazahana in last year's Cascade Royale before going out in the final five."},
    {"Percival Yarrane",
     "Percival Yarrane survived 29 minutes of last year's Cascade Royale, the longest stay of the night."},
    {"Corvin Brackshaw",
     "Corvin Brackshaw came in at number 14 last year and made it to the final three."},
    {"Wystan Garrvale",
     "Wystan Garrvale lasted 43 minutes in last year's Cascade Royale and threw out 3 rivals."},
    {"Oberon Sorrley",
     "Oberon Sorrley was thrown out by Cobalt Jackal only 50 minutes into last year's Cascade Royale."},
    {"Hector Drosley",
     "Hector Drosley eliminated Jethro Raskwick in last year's Cascade Royale before going out in the final five."},
    {"Tobin Wendford",
     "Tobin Wendford survived 14 minutes of last year's Cascade Royale, the longest stay of the night."},
    {"Isamu Kazahana",
     "Isamu Kazahana came in at number 29 last year and made it to the final three."},
    {"Copper Mammoth",
     "Copper Mammoth lasted 28 minutes in last year's Cascade Royale and threw out 4 rivals."},
    {"Otto Isidoreley",
     "Otto Isidoreley was thrown out by Thane Daxley only 35 minutes into last year's Cascade Royale."},
    {"Sorley Greyholm",
     "Sorley Greyholm eliminated Cade Iversmont in last year's Cascade Royale before going out in the final five."},
    {"Cobalt Jackal",
     "Cobalt Jackal survived 49 minutes of last year's Cascade Royale, the longest stay of the night."},
    {"Jethro Raskwick",
     "Jethro Raskwick came in at number 16 last year and made it to the final three."},
    {"Silent Viper",
     "Silent Viper lasted 13 minutes in last year's Cascade Royale and threw out 5 rivals."},
    {"Reuben Pellford",
     "Reuben Pellford was thrown out by Pax Veskby only 20 minutes into last year's Cascade Royale."},
    {"Wystan Yarrery",
     "Wystan Yarrery eliminated Grim Sentinel in last year's Cascade Royale before going out in the final five."},
    {"Thane Daxley",
     "Thane Daxley survived 34 minutes of last year's Cascade Royale, the longest stay of the night."},
    {"Cade Iversmont",
     "Cade Iversmont came in at number 3 last year and made it to the final three."},
    {"Vance Ormcroft",
     "Vance Ormcroft lasted 48 minutes in last year's Cascade Royale and threw out 2 rivals."},
    {"Wild Anvil",
     "Wild Anvil was thrown out by Percival Yarrane only 55 minutes into last year's Cascade Royale."},
    {"Velvet Drifter",
     "Velvet Drifter eliminated Corvin Brackshaw in last year's Cascade Royale before going out in the final five."},
    {"Pax Veskby",
     "Pax Veskby survived 19 minutes of last year's Cascade Royale, the longest stay of the night."},
    {"Grim Sentinel",
     "Grim Sentinel came in at number 18 last year and made it to the final three."},
};

}  // namespace

const EntranceTriviaTable& ShippedEntranceTrivia() {
  static const EntranceTriviaTable table{
      "Grim Sentinel won the 2021 Cascade Royale from the number one spot.",
      "Lucky Jackal was the first ever to win the Cascade Royale after drawing number one, back in 2013.",
      kEntries,
      kNames,
      "ZPG",
      "* 26th January 2025",
      "* 6th January 2025",
  };
  return table;
}

}  // namespace tb
