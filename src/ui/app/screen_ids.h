#pragma once
// The ids of the game's screens: each id is the screen's original control name, which is also
// its objectName. Pass these to ScreenManager::OpenScreen.
namespace tb::screen_id {

inline constexpr char kStart[] = "Form1";
inline constexpr char kChoosePromotion[] = "Form2";
inline constexpr char kHome[] = "Form3";
inline constexpr char kChampionships[] = "Form4";
inline constexpr char kEditChampionship[] = "Form5";
inline constexpr char kRoster[] = "Form6";
inline constexpr char kProfile[] = "Form7";
inline constexpr char kTrainee[] = "Form8";
inline constexpr char kBooking[] = "Form9";
inline constexpr char kOptions[] = "Form10";
inline constexpr char kFeuds[] = "Form11";
inline constexpr char kWeeklyShows[] = "Form12";
inline constexpr char kInbox[] = "Form13";
inline constexpr char kContractOffer[] = "Form14";
inline constexpr char kLineUp[] = "Form15";
inline constexpr char kShowIntro[] = "Form16";
inline constexpr char kHighlights[] = "Form17";
inline constexpr char kVenue[] = "Form18";
inline constexpr char kMessage[] = "Form19";
inline constexpr char kOneOffBooking[] = "Form20";
inline constexpr char kBattleRoyal[] = "Form21";
inline constexpr char kDataPackChooser[] = "Form22";
inline constexpr char kFeedback[] = "Form23";
inline constexpr char kGeneralInfo[] = "Form24";
inline constexpr char kBigShows[] = "Form25";
inline constexpr char kResultsHistory[] = "Form26";
inline constexpr char kContract[] = "Form27";
inline constexpr char kOtherWrestlers[] = "Form28";
inline constexpr char kWrestlerInfo[] = "Form29";
inline constexpr char kBrandSplit[] = "Form31";
// The game's record of the figures' moves; its id continues the series.
inline constexpr char kChangeHistory[] = "Form32";

}  // namespace tb::screen_id
