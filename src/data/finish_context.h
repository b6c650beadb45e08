#pragma once
// What the finish of one match and one segment between matches are told from. Every match and
// every segment starts from these defaults, so nothing of the match before leaks into the next.
#include <array>
#include <cstddef>
#include <string>

namespace tb {

struct FinishContext {
  // The stipulation row's switches; "No" when the card's pair of type and stipulation has no row.
  std::string GenericReports = "No", FeudReports = "No", DqAllowed = "No";
  // The sides: at most two winners and the one loser the story is about.
  std::string Winner1, Winner2, Loser1;
  // Winners' shared attributes ("Any" where two winners differ).
  std::string WinnerAlignment, WinnerRingStyle, WinnerGender, WinnerFinisherType;
  std::string LoserAlignment, LoserRingStyle, LoserGender, LoserFinisherType;
  std::string WinnerIsChampion = "No", LoserIsChampion = "No";
  std::string WinnerManager = "None", WinnerManagerGender = "N/A", WinnerManagerActive = "N/A";
  std::string LoserManager = "None", LoserManagerGender = "N/A", LoserManagerActive = "N/A";
  std::string WinnerStable = "None", LoserStable = "None";
  std::string WinnerStableMember1, WinnerStableMember2, LoserStableMember1, LoserStableMember2;
  std::string Winner1ShortName, Winner2ShortName, Loser1ShortName, WinnerFinisher, LoserFinisher;
  std::string TitleMatch = "No", Televised = "Yes";
  std::string TitleName, TitleHolderTitle;
  std::string PowerFigure1 = "N/A", PowerFigure1Title = "N/A", PowerFigure2 = "N/A", PowerFigure2Title = "N/A";
  std::string ThisBrand = "N/A", OtherBrand = "N/A";
  std::string StoryKind;  // "Turn", "Feud", "Normal": the last kind tried

  // A turn finish: each of participants 1..4 as "Face"/"Heel"/"Turning Face"/"Turning Heel"/"".
  std::array<std::string, 4> ParticipantTurnStatus{};
  std::string TurningSide, TurnerIsWinner, TurnerIsLoser;

  // A feud finish: the absent side of the feud found for the match.
  std::string FeudName1, FeudName2, FeudTeam, FeudSide;
  std::string FeudFinisher, FeudWrestlerAlignment, FeudWrestlerRingStyle, FeudWrestlerFinisherType;
  std::size_t feudSlot = 0;  // 1..10, 0 = none found
};

// A segment between two matches of a weekly A-Show: the feud it moves on and its parties.
struct SegmentContext {
  std::size_t feudSlot = 0;
  std::array<std::string, 4> Wrestler{}, WrestlerShort{};
  std::string Team1, Team2;
  std::string Side1Alignment, Side2Alignment, HostAlignment, FeudGender, Interviewer;
  bool talkShow = false;
};

}  // namespace tb
