// Written by tools/make_content.py from tools/scripts_content.py: edit the lines there and run it again.
#include "match/entrance_trivia.h"

namespace tb {

namespace {

// Entry facts keyed by entry number. EntranceTrivia stops at the first record whose entry matches,
// so a second record with the same number would never be told. Each second line is pushed whenever
// it is not empty. The three-space spacer therefore still adds a line after the fact. Entry 30's
// second line gives real follow-up text. Entry 1 does not belong here, because EntranceTrivia
// handles it through the table's firstA and firstB. A record for 1 would never be read.
constexpr EntryTrivia kEntries[] = {
    {3, "Chise Ikazuchi entered at number 3 and won the 2015 Cascade Royale.",
     "   "},
    {5, "Rusted Comet entered at number 5 and won the 2023 Cascade Royale.",
     "   "},
    {13, "Posy Garrington entered at number 13 and won the 2018 Cascade Royale.",
     "   "},
    {22, "Zinnia Brennby entered at number 22 and won the 2020 Cascade Royale.",
     "   "},
    {24, "Velvet Warden entered at number 24 and won the 2017 Cascade Royale.",
     "   "},
    {29, "Nyx Sableson entered at number 29 and won the 2022 Cascade Royale.",
     "   "},
    {30, "The number 30 spot has produced the Cascade Royale winner in two years running.",
     "Delphine Thraskshaw won from there in 2011, and Frozen Comet did it again in 2012."},
};

// Name lines, tried only when no entry fact was taken. The keys are compared to the entrant's ring
// name exactly and case-sensitively, and the first match wins. A ring name that differs from the
// roster in spelling or case never gets its line. Duplicate keys leave every line after the first
// unused.
constexpr NameTrivia kNames[] = {
    {"Corvin Teagueley",
     "Corvin Teagueley lasted 8 minutes in last year's Cascade Royale and threw out 2 rivals."},
    {"Barnaby Veskard",
     "Barnaby Veskard was thrown out by Ignatius Thraskmore only 15 minutes into last year's Cascade Royale."},
    {"Golden Marauder",
     "Golden Marauder eliminated Riku Ootori in last year's Cascade Royale before going out in the final five."},
    {"Sir Fathom",
     "Sir Fathom survived 29 minutes of last year's Cascade Royale, the longest stay of the night."},
    {"Percival Yarrane",
     "Percival Yarrane came in at number 14 last year and made it to the final three."},
    {"Thane Holloow",
     "Thane Holloow lasted 43 minutes in last year's Cascade Royale and threw out 3 rivals."},
    {"Brannock Raskmore",
     "Brannock Raskmore was thrown out by Lucky Tempest only 50 minutes into last year's Cascade Royale."},
    {"Grim Drifter",
     "Grim Drifter eliminated Iron Lantern in last year's Cascade Royale before going out in the final five."},
    {"Ignatius Thraskmore",
     "Ignatius Thraskmore survived 14 minutes of last year's Cascade Royale, the longest stay of the night."},
    {"Riku Ootori",
     "Riku Ootori came in at number 29 last year and made it to the final three."},
    {"Iron Warden",
     "Iron Warden lasted 28 minutes in last year's Cascade Royale and threw out 4 rivals."},
    {"Tobin Halow",
     "Tobin Halow was thrown out by Big Oskar Pell only 35 minutes into last year's Cascade Royale."},
    {"Barnaby Cadeley",
     "Barnaby Cadeley eliminated Alaric Lornery in last year's Cascade Royale before going out in the final five."},
    {"Lucky Tempest",
     "Lucky Tempest survived 49 minutes of last year's Cascade Royale, the longest stay of the night."},
    {"Iron Lantern",
     "Iron Lantern came in at number 16 last year and made it to the final three."},
    {"Teague Garrington",
     "Teague Garrington lasted 13 minutes in last year's Cascade Royale and threw out 5 rivals."},
    {"Quint Stavmont",
     "Quint Stavmont was thrown out by Tiny Tremaine only 20 minutes into last year's Cascade Royale."},
    {"Silent Warden",
     "Silent Warden eliminated Calla Brisason in last year's Cascade Royale before going out in the final five."},
    {"Big Oskar Pell",
     "Big Oskar Pell survived 34 minutes of last year's Cascade Royale, the longest stay of the night."},
    {"Alaric Lornery",
     "Alaric Lornery came in at number 3 last year and made it to the final three."},
    {"Stellan Dunvale",
     "Stellan Dunvale lasted 48 minutes in last year's Cascade Royale and threw out 2 rivals."},
    {"Sorley Cassiusson",
     "Sorley Cassiusson was thrown out by Sir Fathom only 55 minutes into last year's Cascade Royale."},
    {"Mister Marigold",
     "Mister Marigold eliminated Percival Yarrane in last year's Cascade Royale before going out in the final five."},
    {"Tiny Tremaine",
     "Tiny Tremaine survived 19 minutes of last year's Cascade Royale, the longest stay of the night."},
    {"Calla Brisason",
     "Calla Brisason came in at number 18 last year and made it to the final three."},
};

}  // namespace

const EntranceTriviaTable& ShippedEntranceTrivia() {
  // A function-local static, built once on the first call. Its spans view the arrays in the
  // unnamed namespace, which have static storage, so the views stay valid for the whole run. The
  // fields follow EntranceTriviaTable's order: both entry-1 facts, the entry facts, the name
  // lines, then the promotion key and the two date patterns. The patterns start with a wildcard,
  // so any text before the day in the game's date string still matches.
  static const EntranceTriviaTable table{
      "Calla Brisason won the 2021 Cascade Royale from the number one spot.",
      "Rhiannon Sorrmore was the first ever to win the Cascade Royale after drawing number one, back in 2013.",
      kEntries,
      kNames,
      "ZPG",
      "* 26th January 2025",
      "* 6th January 2025",
  };
  // Every caller gets a reference to the same object, so the defaults of EntranceTriviaDay and
  // EntranceTrivia always read one shared table.
  return table;
}

}  // namespace tb
