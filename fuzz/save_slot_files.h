#pragma once
// The files of the save fuzzer's slot "Fuzz", in the order its input is cut into them: the
// header first, then the slot files. The seed writer joins a saved slot in the same order. The
// figures' history came last, a line per part, then as moves with their parts: inputs cut before
// them still cut the same.
#include "session/save.h"

namespace tb::fuzzslot {

inline constexpr const char* kSlot = "Fuzz";
inline constexpr const char* kFiles[] = {
    "Fuzz.sav",         slotfile::kMaindata,  slotfile::kPromotions,    slotfile::kChampionships,
    slotfile::kWrestlers, slotfile::kCalendar, slotfile::kTitleHistory, slotfile::kInbox,
    slotfile::kNegotiations, slotfile::kIndyDates, slotfile::kIndyDates2, slotfile::kStipulations,
    slotfile::kTurns,   slotfile::kWeeklyTop10, slotfile::kPromRel,     slotfile::kWinLoss,
    slotfile::kMomentum, slotfile::kHistory,  slotfile::kCriteria,      slotfile::kPreGameTitleHistory,
    slotfile::kNegotiationFix, slotfile::kEntryCounts, slotfile::kFigureLines, slotfile::kFigureMoves};

}  // namespace tb::fuzzslot
