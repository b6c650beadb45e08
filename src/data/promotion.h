#pragma once
// The promotion record: 164 consecutive entries of the `promotions` table (and the 164 lines of
// a promotion file). Fields are named offsets from the record's start.
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "data/text.h"

namespace tb {

struct Game;
class FigureParts;  // data/figure_history.h

inline constexpr std::size_t kPromotionStride = 164;
// The two older layouts that packs and saves may still hold; they are converted when read.
inline constexpr std::size_t kOldPromotionStride = 271;
inline constexpr std::size_t kOlderPromotionStride = 238;

namespace prom {

inline constexpr std::size_t Initials = 0;
inline constexpr std::size_t Name = 1;
inline constexpr std::size_t LogoFile = 2;
inline constexpr std::size_t Level = 3;
inline constexpr std::size_t Balance = 4;
inline constexpr std::size_t Tags = 5;
inline constexpr std::size_t Description = 6;
inline constexpr std::size_t Owner = 7;
inline constexpr std::size_t RosterSplit = 8;
inline constexpr std::size_t Brand1Name = 9;
inline constexpr std::size_t Brand2Name = 10;
inline constexpr std::size_t TVDeal = 11;

// Four weekly show slots of 7 entries: slots 1 and 2 are the A-Shows, 3 and 4 the B-Shows.
inline constexpr std::size_t kWeeklySlots = 4;
inline constexpr std::size_t kSlotStride = 7;
constexpr std::size_t SlotBase(std::size_t k) { return 12 + kSlotStride * (k - 1); }
// The A-Show slots, told by slot number (1..4) and by a slot's first field (SlotBase).
constexpr bool IsAShowSlot(std::size_t k) { return k <= 2; }
constexpr bool IsAShowSlotBase(std::size_t base) { return base == SlotBase(1) || base == SlotBase(2); }
namespace slot {
inline constexpr std::size_t Name = 0;
inline constexpr std::size_t Day = 1;
inline constexpr std::size_t Logo = 2;
inline constexpr std::size_t Brand = 3;
inline constexpr std::size_t Type = 4;
inline constexpr std::size_t Quality = 5;
inline constexpr std::size_t Viewers = 6;
}  // namespace slot
constexpr std::size_t SlotName(std::size_t k) { return SlotBase(k) + slot::Name; }
constexpr std::size_t SlotDay(std::size_t k) { return SlotBase(k) + slot::Day; }
constexpr std::size_t SlotLogo(std::size_t k) { return SlotBase(k) + slot::Logo; }
constexpr std::size_t SlotBrand(std::size_t k) { return SlotBase(k) + slot::Brand; }
constexpr std::size_t SlotType(std::size_t k) { return SlotBase(k) + slot::Type; }
constexpr std::size_t SlotQuality(std::size_t k) { return SlotBase(k) + slot::Quality; }
constexpr std::size_t SlotViewers(std::size_t k) { return SlotBase(k) + slot::Viewers; }
// The slot number 1..4 of a slot's base offset (12, 19, 26, 33); 0 for any other offset.
constexpr std::size_t SlotOfBase(std::size_t base) {
  if (base < 12 || (base - 12) % kSlotStride != 0) return 0;
  const std::size_t k = (base - 12) / kSlotStride + 1;
  return k <= kWeeklySlots ? k : 0;
}
inline constexpr std::size_t Slot1Name = 12, Slot1Day = 13, Slot1Logo = 14, Slot1Brand = 15,
                             Slot1Type = 16, Slot1Quality = 17, Slot1Viewers = 18;
inline constexpr std::size_t Slot2Name = 19, Slot2Day = 20, Slot2Logo = 21, Slot2Brand = 22,
                             Slot2Type = 23, Slot2Quality = 24, Slot2Viewers = 25;
inline constexpr std::size_t Slot3Name = 26, Slot3Day = 27, Slot3Logo = 28, Slot3Brand = 29,
                             Slot3Type = 30, Slot3Quality = 31, Slot3Viewers = 32;
inline constexpr std::size_t Slot4Name = 33, Slot4Day = 34, Slot4Logo = 35, Slot4Brand = 36,
                             Slot4Type = 37, Slot4Quality = 38, Slot4Viewers = 39;

inline constexpr std::size_t HouseAttendance = 40;
inline constexpr std::size_t TVAttendance = 41;
inline constexpr std::size_t AShowProduction = 42;
inline constexpr std::size_t BShowProduction = 43;
inline constexpr std::size_t BigShowProduction = 44;
inline constexpr std::size_t Momentum = 45;
inline constexpr std::size_t PPVDeal = 46;
inline constexpr std::size_t PPVBuys = 47;
inline constexpr std::size_t BigShowAttendance = 48;

// The default Big Show of month m (1..12): name, brand, logo at 46 + 3m .. 48 + 3m.
constexpr std::size_t BigShowMonthName(std::size_t m) { return 46 + 3 * m; }
constexpr std::size_t BigShowMonthBrand(std::size_t m) { return 47 + 3 * m; }
constexpr std::size_t BigShowMonthLogo(std::size_t m) { return 48 + 3 * m; }
inline constexpr std::size_t BigShowMonth1Name = 49;
inline constexpr std::size_t BigShowMonth12Logo = 84;

inline constexpr std::size_t TalkShow1Segment = 85;
inline constexpr std::size_t TalkShow1Host = 86;
inline constexpr std::size_t TalkShow1Show = 87;
inline constexpr std::size_t TalkShow2Segment = 88;
inline constexpr std::size_t TalkShow2Host = 89;
inline constexpr std::size_t TalkShow2Show = 90;
inline constexpr std::size_t MinDraw = 91;
inline constexpr std::size_t ConvertedFlag = 92;
inline constexpr std::size_t Brand1PowerFigure1 = 93;
inline constexpr std::size_t Brand1PowerFigure1Title = 94;
inline constexpr std::size_t Brand1PowerFigure2 = 95;
inline constexpr std::size_t Brand1PowerFigure2Title = 96;
inline constexpr std::size_t Brand2PowerFigure1 = 97;
inline constexpr std::size_t Brand2PowerFigure1Title = 98;
inline constexpr std::size_t Brand2PowerFigure2 = 99;
inline constexpr std::size_t Brand2PowerFigure2Title = 100;
inline constexpr std::size_t Interviewer1 = 101;
inline constexpr std::size_t Interviewer2 = 102;
inline constexpr std::size_t Region = 103;
inline constexpr std::size_t NextBigShowName = 104;
inline constexpr std::size_t NextBigShowPromotion = 105;
inline constexpr std::size_t NextBigShowDate = 106;
inline constexpr std::size_t NextBigShowDaysPromoted = 107;

// Four commentators per weekly slot s (1..4), a worker name or "-", at 108 + 4(s-1) + (a-1).
inline constexpr std::size_t kAnnouncersPerSlot = 4;
constexpr std::size_t SlotAnnouncer(std::size_t s, std::size_t a) {
  return 108 + kAnnouncersPerSlot * (s - 1) + (a - 1);
}
inline constexpr std::size_t Slot1Announcer1 = 108;
inline constexpr std::size_t Slot4Announcer4 = 123;

inline constexpr std::size_t OwnerTitle = 124;
inline constexpr std::size_t Brand1LogoFile = 125;
inline constexpr std::size_t Brand2LogoFile = 126;
inline constexpr std::size_t Reserved127 = 127;  // 127..143 reserved, "-"
inline constexpr std::size_t kReserved127Last = 143;
inline constexpr std::size_t WelcomeMessage = 144;
inline constexpr std::size_t TrainingCampName = 145;
inline constexpr std::size_t TrainingCampSetting = 146;
inline constexpr std::size_t BShowPercent = 147;
inline constexpr std::size_t OldBShow1Name = 148;
inline constexpr std::size_t OldBShow1Logo = 149;
inline constexpr std::size_t OldBShow2Name = 150;
inline constexpr std::size_t OldBShow2Logo = 151;
inline constexpr std::size_t HouseShowProduction = 152;
inline constexpr std::size_t ProductionStart = 153;
inline constexpr std::size_t Reserved154 = 154;  // 154..163 reserved, "-"
inline constexpr std::size_t kReserved154Last = 163;

static_assert(SlotViewers(4) == 39 && BigShowMonthLogo(12) == BigShowMonth12Logo);
static_assert(SlotAnnouncer(4, 4) == Slot4Announcer4 && kReserved154Last + 1 == kPromotionStride);

}  // namespace prom

// The start of the record whose Initials equal `initials` exactly (case-sensitive), walking
// record starts 0, 164, ... while they lie inside the table; nullopt when none matches.
std::optional<std::size_t> FindPromotion(const List& promotions, std::string_view initials);
// The start of the player's promotion record (initials = maindata.OwnPromotion), if any.
std::optional<std::size_t> PlayerRecord(const Game& g);
// The record at `base` has both brands named (neither "" nor "-"): the brands screen's
// "Edit Brands" face, the draft and the split.
bool BrandsNamed(const List& promotions, std::size_t base);
// A new weekly show by its slot's fields.
struct WeeklyShow {
  std::string name, day, logo, brand, type, quality, viewers;
};
// Writes weekly show `k` (1..4) of the record at `base`: the one writer of a new weekly show,
// the player's and the rivals' alike.
void WriteWeeklyShow(List& promotions, std::size_t base, std::size_t k, const WeeklyShow& show);
// A month's default Big Show in a promotion's schedule, by its fields.
struct BigShowMonth {
  std::string name, brand, logo;
};
// Month `m` (1..12) of the schedule of the record at `base`.
BigShowMonth BigShowMonthOf(const List& promotions, std::size_t base, std::size_t m);
// Writes month `m` (1..12) of the schedule of the record at `base`: the one writer of the Big
// Show month schedule, whether a show is announced, a month is edited or the brand split ends.
void WriteBigShowMonth(List& promotions, std::size_t base, std::size_t m, const BigShowMonth& show);
// The momentum's writers, the player's and the rivals' alike. A write records its move in the
// figures' history with `cause` when the record at `base` is the player's (its initials are
// maindata.OwnPromotion, compared in place: rivals write every day); a rival's leaves no line.
// promotions.Momentum of the record at `base` (read as a whole number) changed by `delta`, kept
// within 0..100.
void ChangeMomentum(Game& g, std::size_t base, long long delta, std::string_view cause);
// The same for a sum of parts, applied in one write: one move, its parts and the bounds' cut.
void ChangeMomentum(Game& g, std::size_t base, const FigureParts& parts);
// promotions.Momentum of the record at `base` set to `value` as its caller computed it, within
// that caller's bounds.
void SetMomentum(Game& g, std::size_t base, std::string value, std::string_view cause);
// Reads a promotion file (".fed", "New Indy.tb1") into `record`. False, with `record` empty,
// when the file cannot be read or is not exactly one record long: a record of another length
// would shift every record after it in the table.
bool ReadPromotionFile(const std::filesystem::path& path, List& record);
// The number of whole records in the table.
inline std::size_t PromotionCount(const List& promotions) { return promotions.size() / kPromotionStride; }

}  // namespace tb
