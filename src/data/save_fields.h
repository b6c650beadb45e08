/*
 * Names fixed positions in the flat lists that saving and loading read and write. The maindata
 * constants are direct indices into the game-state list. The promotion offsets are added to the
 * start of a promotion's 164-entry record to reach one of its fields. The slot-field offsets are
 * added to a slot's base offset (Slot1..Slot4) to reach one field of a weekly slot. Positions that
 * have no name here are left unnamed.
 */
#pragma once
// Positions of the game-state list and offsets of the promotion record used by saving and
// loading.
#include <cstddef>

namespace tb::savefield {

// maindata positions.
inline constexpr std::size_t OwnPromotion = 0, PromoterName = 1, DateWeekday = 2, DateDay = 3,
                             DateMonth = 4, DateYear = 5, PromoterRating = 6, DaysSinceLevelChange = 10,
                             RecordLowTv = 22, RecordLowTvDetails = 23, WeeklySlot2LastTv = 36,
                             WeeklySlot2LastDate = 37, WeeklySlot3LastTv = 38, WeeklySlot3LastDate = 39,
                             WeeklySlot4LastTv = 40, WeeklySlot4LastDate = 41,
                             WeeklySlot2LastAttendance = 44, WeeklySlot3LastAttendance = 45,
                             WeeklySlot4LastAttendance = 46, NextBigShowName = 211, NextBigShowDate = 215,
                             NextBigShowLogo = 216, VenuesFile = 218, ProgressPoints = 221,
                             TVTargetHitsLevel5 = 222, TVTargetHitsLevel6 = 223, AShowAxeViewersLevel6 = 224,
                             BShowAxeViewersLevel6 = 225, AShowAxeViewersLevel5 = 226,
                             BShowAxeViewersLevel5 = 227, NewAShowViewersLevel6 = 231, NewBShowViewers = 232,
                             DayButtonCaption = 245, TodayHeader = 246, TodayShow1 = 247, TodayShow2 = 248,
                             TodayCalendarShow = 249, TodayCalendarBigShow = 250, DataPackName = 263,
                             ImagesFolder = 265, SaveName = 268, UnsavedChanges = 269, DataVersion = 270,
                             TrainingCampLevel = 272, Ticker = 333, AShowTVMoney = 402, BShowTVMoney = 403,
                             PresentationFreshness = 412, PresentationPackage = 413;

// Promotion record offsets (164 entries).
inline constexpr std::size_t kPromotionStride = 164;
// Slot1..Slot4 are kSlotFields (7) apart, so a slot's fields follow from its base. For example,
// Slot2 + SlotDay = 20 and Slot3 + SlotLogo = 28.
inline constexpr std::size_t Initials = 0, LogoFile = 2, Level = 3, Balance = 4, Tags = 5,
                             Slot1 = 12, Slot2 = 19, Slot3 = 26, Slot4 = 33, Momentum = 45, PPVDeal = 46,
                             ConvertedFlag = 92, Slot2Announcer1 = 112, Slot3Announcer1 = 116,
                             TrainingCampSetting = 146, BShowPercent = 147, OldBShow1Name = 148,
                             OldBShow1Logo = 149, OldBShow2Name = 150, OldBShow2Logo = 151;
// Fields of a weekly slot, from the slot's base offset.
inline constexpr std::size_t SlotName = 0, SlotDay = 1, SlotLogo = 2, SlotType = 4, kSlotFields = 7;

}  // namespace tb::savefield
