#pragma once
// Positions of the game-state list `maindata`. Entries are addressed only by position; code
// names them through these constants (md::DateYear) and the group functions below, never by
// bare numbers.
#include <cstddef>
#include <optional>
#include <string_view>

#include "data/ports.h"
#include "data/text.h"

namespace tb::md {

// Lengths of the three layouts; each is a prefix of the next.
inline constexpr std::size_t kOldestLength = 252;
inline constexpr std::size_t kMiddleLength = 417;
inline constexpr std::size_t kCurrentLength = 447;

// 0..33: the player, the date, the evaluation, the trainee and the records.
inline constexpr std::size_t OwnPromotion = 0;
inline constexpr std::size_t PromoterName = 1;
inline constexpr std::size_t DateWeekday = 2;
inline constexpr std::size_t DateDay = 3;
inline constexpr std::size_t DateMonth = 4;
inline constexpr std::size_t DateYear = 5;
inline constexpr std::size_t PromoterRating = 6;
inline constexpr std::size_t EvaluationStatus = 7;
inline constexpr std::size_t EvaluationWeeksLeft = 8;
inline constexpr std::size_t TurnFreshness = 9;
inline constexpr std::size_t DaysSinceLevelChange = 10;
inline constexpr std::size_t TraineeName = 11;
inline constexpr std::size_t TraineeShortName = 12;
inline constexpr std::size_t TraineeGender = 13;
inline constexpr std::size_t TraineeRingStyle = 14;
inline constexpr std::size_t TraineeWeight = 15;
inline constexpr std::size_t TraineeHardcore = 16;
inline constexpr std::size_t TraineeEnt = 17;
inline constexpr std::size_t TraineeMicSkills = 18;
inline constexpr std::size_t TraineeCharisma = 19;
inline constexpr std::size_t RecordHighTv = 20;
inline constexpr std::size_t RecordHighTvDetails = 21;
inline constexpr std::size_t RecordLowTv = 22;
inline constexpr std::size_t RecordLowTvDetails = 23;
inline constexpr std::size_t RecordHighPpvBuys = 24;
inline constexpr std::size_t RecordHighPpvBuysDetails = 25;
inline constexpr std::size_t RecordLowPpvBuys = 26;
inline constexpr std::size_t RecordLowPpvBuysDetails = 27;
inline constexpr std::size_t RecordHighAttendance = 28;
inline constexpr std::size_t RecordHighAttendanceDetails = 29;
inline constexpr std::size_t RecordLowAttendance = 30;
inline constexpr std::size_t RecordLowAttendanceDetails = 31;
inline constexpr std::size_t RecordHotFeudName = 32;
inline constexpr std::size_t RecordHotFeudDays = 33;

// 34..46 without 42: the last show of each weekly slot (k = 1..4: A-Show 1, A-Show 2,
// B-Show 1, B-Show 2).
inline constexpr std::size_t kWeeklySlots = 4;
constexpr std::size_t WeeklySlotLastTv(std::size_t k) { return 34 + 2 * (k - 1); }
constexpr std::size_t WeeklySlotLastDate(std::size_t k) { return 35 + 2 * (k - 1); }
constexpr std::size_t WeeklySlotLastAttendance(std::size_t k) { return 43 + (k - 1); }
inline constexpr std::size_t WeeklySlot1LastTv = 34;
inline constexpr std::size_t WeeklySlot1LastDate = 35;
inline constexpr std::size_t WeeklySlot2LastTv = 36;
inline constexpr std::size_t WeeklySlot2LastDate = 37;
inline constexpr std::size_t WeeklySlot3LastTv = 38;
inline constexpr std::size_t WeeklySlot3LastDate = 39;
inline constexpr std::size_t WeeklySlot4LastTv = 40;
inline constexpr std::size_t WeeklySlot4LastDate = 41;
inline constexpr std::size_t WeeklySlot1LastAttendance = 43;
inline constexpr std::size_t WeeklySlot2LastAttendance = 44;
inline constexpr std::size_t WeeklySlot3LastAttendance = 45;
inline constexpr std::size_t WeeklySlot4LastAttendance = 46;

// The last Big Show.
inline constexpr std::size_t LastBigShowName = 42;
inline constexpr std::size_t LastBigShowDate = 47;
inline constexpr std::size_t LastBigShowPpvBuys = 48;
inline constexpr std::size_t LastBigShowPpvRevenue = 49;
inline constexpr std::size_t LastBigShowAttendance = 50;

// 51..90: the weekly charts, place n = 1..10, best first.
inline constexpr std::size_t kChartPlaces = 10;
constexpr std::size_t TvTopShow(std::size_t n) { return 51 + 2 * (n - 1); }
constexpr std::size_t TvTopFigure(std::size_t n) { return 52 + 2 * (n - 1); }
constexpr std::size_t AttendanceTopShow(std::size_t n) { return 71 + 2 * (n - 1); }
constexpr std::size_t AttendanceTopFigure(std::size_t n) { return 72 + 2 * (n - 1); }

// 91..210: ten feud slots of 12 entries. Slot k = 1..10 begins at FeudBase(k); a field is
// base + offset. A slot whose type is "" is free.
inline constexpr std::size_t kFeudSlots = 10;
inline constexpr std::size_t kFeudStride = 12;
inline constexpr std::size_t kFeudFirst = 91;
constexpr std::size_t FeudBase(std::size_t k) { return kFeudFirst + kFeudStride * (k - 1); }
namespace feud {
inline constexpr std::size_t Type = 0;
inline constexpr std::size_t Days = 1;
inline constexpr std::size_t StartDate = 2;
inline constexpr std::size_t Life = 3;
inline constexpr std::size_t Heat = 4;
inline constexpr std::size_t State = 5;
inline constexpr std::size_t Wrestler1 = 6;
inline constexpr std::size_t Wrestler2 = 7;
inline constexpr std::size_t Wrestler3 = 8;
inline constexpr std::size_t Wrestler4 = 9;
inline constexpr std::size_t Team1Name = 10;
inline constexpr std::size_t Team2Name = 11;
}  // namespace feud
constexpr std::size_t FeudType(std::size_t k) { return FeudBase(k) + feud::Type; }
constexpr std::size_t FeudDays(std::size_t k) { return FeudBase(k) + feud::Days; }
constexpr std::size_t FeudStartDate(std::size_t k) { return FeudBase(k) + feud::StartDate; }
constexpr std::size_t FeudLife(std::size_t k) { return FeudBase(k) + feud::Life; }
constexpr std::size_t FeudHeat(std::size_t k) { return FeudBase(k) + feud::Heat; }
constexpr std::size_t FeudState(std::size_t k) { return FeudBase(k) + feud::State; }
constexpr std::size_t FeudWrestler1(std::size_t k) { return FeudBase(k) + feud::Wrestler1; }
constexpr std::size_t FeudWrestler2(std::size_t k) { return FeudBase(k) + feud::Wrestler2; }
constexpr std::size_t FeudWrestler3(std::size_t k) { return FeudBase(k) + feud::Wrestler3; }
constexpr std::size_t FeudWrestler4(std::size_t k) { return FeudBase(k) + feud::Wrestler4; }
constexpr std::size_t FeudTeam1Name(std::size_t k) { return FeudBase(k) + feud::Team1Name; }
constexpr std::size_t FeudTeam2Name(std::size_t k) { return FeudBase(k) + feud::Team2Name; }
// The slot number 1..10 of a feud base position (91, 103, ...); 0 when it is not a base.
constexpr std::size_t FeudSlotOfBase(std::size_t base) {
  if (base < kFeudFirst || (base - kFeudFirst) % kFeudStride != 0) return 0;
  const std::size_t k = (base - kFeudFirst) / kFeudStride + 1;
  return k <= kFeudSlots ? k : 0;
}

// 275..304: the result record of each feud slot, three entries.
inline constexpr std::size_t kFeudResultFirst = 275;
constexpr std::size_t FeudResultBase(std::size_t k) { return kFeudResultFirst + 3 * (k - 1); }
namespace feudresult {
inline constexpr std::size_t Side1Wins = 0;
inline constexpr std::size_t Side2Wins = 1;
inline constexpr std::size_t LastWinner = 2;
}  // namespace feudresult
constexpr std::size_t FeudSide1Wins(std::size_t k) { return FeudResultBase(k) + feudresult::Side1Wins; }
constexpr std::size_t FeudSide2Wins(std::size_t k) { return FeudResultBase(k) + feudresult::Side2Wins; }
constexpr std::size_t FeudLastWinner(std::size_t k) { return FeudResultBase(k) + feudresult::LastWinner; }
// The same record reached from a feud slot's base position: 275 + (b - 91) / 4.
constexpr std::size_t FeudResultBaseOf(std::size_t base) { return kFeudResultFirst + (base - kFeudFirst) / 4; }

// 305..324: the extra record of each feud slot, two entries.
inline constexpr std::size_t kFeudExtraFirst = 305;
constexpr std::size_t FeudExtraBase(std::size_t k) { return kFeudExtraFirst + 2 * (k - 1); }
namespace feudextra {
inline constexpr std::size_t Tags = 0;
inline constexpr std::size_t RatingSum = 1;
}  // namespace feudextra
constexpr std::size_t FeudTags(std::size_t k) { return FeudExtraBase(k) + feudextra::Tags; }
constexpr std::size_t FeudRatingSum(std::size_t k) { return FeudExtraBase(k) + feudextra::RatingSum; }
// From a feud slot's base position: 305 + (b - 91) / 6.
constexpr std::size_t FeudExtraBaseOf(std::size_t base) { return kFeudExtraFirst + (base - kFeudFirst) / 6; }

// 211..251: the next Big Show, progression tables and the home screen's day state.
inline constexpr std::size_t NextBigShowName = 211;
inline constexpr std::size_t NextBigShowBrand = 212;
inline constexpr std::size_t NextBigShowPromotion = 213;
inline constexpr std::size_t NextBigShowDaysPromoted = 214;
inline constexpr std::size_t NextBigShowDate = 215;
inline constexpr std::size_t NextBigShowLogo = 216;
inline constexpr std::size_t Reserved217 = 217;
inline constexpr std::size_t VenuesFile = 218;
inline constexpr std::size_t WeeklyChartsStarted = 219;
inline constexpr std::size_t CancelledShowCount = 220;
inline constexpr std::size_t ProgressPoints = 221;
inline constexpr std::size_t TVTargetHitsLevel5 = 222;
inline constexpr std::size_t TVTargetHitsLevel6 = 223;
inline constexpr std::size_t AShowAxeViewersLevel6 = 224;
inline constexpr std::size_t BShowAxeViewersLevel6 = 225;
inline constexpr std::size_t AShowAxeViewersLevel5 = 226;
inline constexpr std::size_t BShowAxeViewersLevel5 = 227;
inline constexpr std::size_t Reserved228 = 228;
inline constexpr std::size_t NewAShowViewersLevel1to4 = 229;
inline constexpr std::size_t NewAShowViewersLevel5 = 230;
inline constexpr std::size_t NewAShowViewersLevel6 = 231;
inline constexpr std::size_t NewBShowViewers = 232;
inline constexpr std::size_t PPVDealBuysLevel4 = 233;
inline constexpr std::size_t PPVDealBuysLevel5 = 234;
inline constexpr std::size_t PPVDealBuysLevel6 = 235;
inline constexpr std::size_t ViewersTargetLevel5 = 236;
inline constexpr std::size_t ViewersTargetLevel6 = 237;
// Bank-balance benchmark of a promotion of level L (1..6) at 237 + L.
constexpr std::size_t BalanceBenchmarkLevel(std::size_t level) { return 237 + level; }
inline constexpr std::size_t BalanceBenchmarkLevel1 = 238;
inline constexpr std::size_t BalanceBenchmarkLevel2 = 239;
inline constexpr std::size_t BalanceBenchmarkLevel3 = 240;
inline constexpr std::size_t BalanceBenchmarkLevel4 = 241;
inline constexpr std::size_t BalanceBenchmarkLevel5 = 242;
inline constexpr std::size_t BalanceBenchmarkLevel6 = 243;
inline constexpr std::size_t RivalGrowthDays = 244;
inline constexpr std::size_t DayButtonCaption = 245;
inline constexpr std::size_t TodayHeader = 246;
inline constexpr std::size_t TodayShow1 = 247;
inline constexpr std::size_t TodayShow2 = 248;
inline constexpr std::size_t TodayCalendarShow = 249;
inline constexpr std::size_t TodayCalendarBigShow = 250;
inline constexpr std::size_t MonthMerchandise = 251;

// 252..416: the middle layout's additions.
inline constexpr std::size_t IndieStartDay = 252;
inline constexpr std::size_t IndieStartYear = 253;
inline constexpr std::size_t FirstShowPending = 254;
inline constexpr std::size_t FirstOfferWorker = 255;
inline constexpr std::size_t FirstOfferDate = 256;
inline constexpr std::size_t FirstSigningWorker = 257;
inline constexpr std::size_t FirstSigningDate = 258;
inline constexpr std::size_t FirstShowDate = 259;
inline constexpr std::size_t FirstShowResult = 260;
inline constexpr std::size_t FirstShowAttendance = 261;
inline constexpr std::size_t FirstShowVenue = 262;
inline constexpr std::size_t DataPackName = 263;
inline constexpr std::size_t DataPackAuthor = 264;
inline constexpr std::size_t ImagesFolder = 265;
inline constexpr std::size_t ColourScheme = 266;
inline constexpr std::size_t HeaderImage = 267;
inline constexpr std::size_t SaveName = 268;
inline constexpr std::size_t UnsavedChanges = 269;
inline constexpr std::size_t DataVersion = 270;
// The data version a save stamps into DataVersion. It marks a save that carries the entry count
// of each of its files, so a load refuses such a slot whose count file is gone instead of taking
// it for an older save. No pack and no older save holds it; every reader takes it as "1.5".
inline constexpr std::string_view kCountedSaveVersion = "1.6";
inline constexpr std::size_t TrainingCampName = 271;
inline constexpr std::size_t TrainingCampLevel = 272;
inline constexpr std::size_t BackgroundImage1 = 273;
inline constexpr std::size_t BackgroundImage2 = 274;
// 275..324: feud result and extra records (above).
inline constexpr std::size_t BestFeudScore = 325;
inline constexpr std::size_t BestFeudName = 326;
inline constexpr std::size_t DaysInCharge = 327;
inline constexpr std::size_t MonthStartBalance = 328;
inline constexpr std::size_t DaysSinceBigShow = 329;
inline constexpr std::size_t Reserved330 = 330;
inline constexpr std::size_t AutoProfilePicture = 331;
inline constexpr std::size_t CommentarySpeed = 332;
inline constexpr std::size_t Ticker = 333;
inline constexpr std::size_t ResetWinsLosses = 334;
inline constexpr std::size_t BigEventBonus1Used = 335;
inline constexpr std::size_t BigEventBonus2Used = 336;
inline constexpr std::size_t BigEventBonus3Used = 337;
inline constexpr std::size_t TVBenchmarkLevel6 = 338;
inline constexpr std::size_t TVBenchmarkLevel5 = 339;
inline constexpr std::size_t TVBenchmarkLevel4 = 340;
inline constexpr std::size_t PPVBenchmarkLevel6 = 341;
inline constexpr std::size_t PPVBenchmarkLevel5 = 342;
inline constexpr std::size_t PPVBenchmarkLevel4 = 343;
inline constexpr std::size_t GameStartDate = 344;
inline constexpr std::size_t StartLevel = 345;
inline constexpr std::size_t ShowsBooked = 346;
inline constexpr std::size_t MatchesBooked = 347;
inline constexpr std::size_t kReserved348First = 348;  // 348..400 reserved
inline constexpr std::size_t kReserved348Last = 400;
inline constexpr std::size_t Reserved401 = 401;
inline constexpr std::size_t AShowTVMoney = 402;
inline constexpr std::size_t BShowTVMoney = 403;
inline constexpr std::size_t StartRank = 404;
inline constexpr std::size_t NextBigShowMentioned = 405;
inline constexpr std::size_t LastBigShowMentioned = 406;
inline constexpr std::size_t LastBigShowMoment = 407;
inline constexpr std::size_t Reserved408 = 408;
inline constexpr std::size_t DataPackPicture = 409;
inline constexpr std::size_t LastHouseShowAttendance = 410;
inline constexpr std::size_t DaysSinceBrandSplit = 411;
inline constexpr std::size_t PresentationFreshness = 412;
inline constexpr std::size_t PresentationPackage = 413;
inline constexpr std::size_t NewLookDaysLeft = 414;
inline constexpr std::size_t NewLookOrderDate = 415;
inline constexpr std::size_t LastWeekLabel = 416;

// 417..446: the current layout's additions.
inline constexpr std::size_t ThisWeekLabel = 417;
inline constexpr std::size_t AShowOfferDays = 418;
inline constexpr std::size_t IndieStartBalance = 419;
inline constexpr std::size_t DaysSinceShow = 420;
inline constexpr std::size_t kReserved421First = 421;  // 421..446 reserved
inline constexpr std::size_t kReserved421Last = 446;

static_assert(FeudBase(10) == 199 && FeudBase(10) + kFeudStride == NextBigShowName);
static_assert(FeudResultBaseOf(199) == 302 && FeudExtraBaseOf(199) == 323);
static_assert(FeudExtraBase(kFeudSlots) + 2 == BestFeudScore);
static_assert(AttendanceTopFigure(kChartPlaces) == 90);

}  // namespace tb::md

namespace tb {

struct Game;
class FigureParts;  // data/figure_history.h

// The entry at `pos` of maindata, "" past its end.
const std::string& Md(const Game& g, std::size_t pos);
// The entry at `pos` of maindata to read and write in place, the list grown with "" to reach it.
std::string& MdEntry(Game& g, std::size_t pos);

// The promoter rating's writers: each records its move in the figures' history with `cause`.
// maindata.PromoterRating (read as a whole number) changed by `delta`, kept within 1..100.
void ChangePromoterRating(Game& g, long long delta, std::string_view cause);
// The same for a sum of parts, applied in one write (each part clamped alone would end elsewhere):
// one move, its parts and the bounds' cut recorded with it.
void ChangePromoterRating(Game& g, const FigureParts& parts);
// maindata.PromoterRating lowered by `loss`, never below 1. The rating is read as a whole number
// (IntVal: a fraction in the entry is dropped) and written back whole. No cap: a penalty leaves
// a rating above 100 (from an uncapped rise) where the loss puts it.
void LowerPromoterRating(Game& g, long long loss, std::string_view cause);
// maindata.PromoterRating set to `value` as its caller computed it, within that caller's bounds.
void SetPromoterRating(Game& g, std::string value, std::string_view cause);

// The home screen's day state (maindata.DayButtonCaption .. TodayShow2), written only here so
// that its four entries agree whoever changes the day. `show1` and `show2` are the shows still to
// play today ("" = none), stored as given; the day button's caption follows from them ("Go To
// Shows", "Go To Show", "Next Day") and so does the heading ("Today's Shows", "Today's Show",
// "No Shows Today") unless one is given ("End Of Day"; an upgraded save keeps its own).
void SetDayState(List& maindata, std::string show1, std::string show2,
                 std::optional<std::string> header = std::nullopt);
// The day's shows are over: no show left, "Next Day" under "End Of Day".
void SetEndOfDayState(List& maindata);

// maindata.UnsavedChanges read as a number ("" and "-" are 0).
long long UnsavedChangeCount(const Game& g);
// One more change since the last save.
void CountUnsavedChange(Game& g);

// Brings a 252-entry list up to the 417-entry layout: appends positions 252..416 with their
// defaults and converts the old figures (TV ratings to viewers from 2014, pay-per-view ratings
// to buys). `scenario` is the data pack in use ("" = none); its Images folder is created when
// the pack's folder exists. Only a plain folder name counts as a pack.
void Updatev13tov14MainData(List& maindata, const GameFolder& folder, std::string_view scenario);

// The upgrade every reader of a game-state file runs: 252 entries -> Updatev13tov14MainData,
// then 417 entries -> 30 "-" appended. Any other length is left as it is. True when it changed
// the list.
bool UpgradeMainData(List& maindata, const GameFolder& folder, std::string_view scenario);

// maindata.ImagesFolder as a folder inside the game folder; nullopt when the stored text would
// lead outside it (absolute, "..") or is empty.
std::optional<fs::path> ResolveImagesFolder(const List& maindata, const GameFolder& folder);

// A feud of slot k that ends or cools while hot: when it ran longer than the longest-feud record
// (strictly), it becomes the record. Returns true when it did.
bool NoteHotFeudRecord(List& maindata, std::size_t k);

}  // namespace tb
