/*
 * Builds one role table per screen as plain data and hands them out through one list built on
 * first use. Each helper in the unnamed namespace returns a ScreenRoleTable. Its first row gives
 * the screen its own background through kScreen. Its other rows sort control objectNames under the
 * style names declared in style_classes.h. RoleTables() calls every helper once and keeps the
 * results. FindRoleTable() scans those results for a screen name.
 */
#include "ui/style/role_tables.h"

namespace tb {

namespace {

using namespace style;

// The start screen and the boxes that open from its menu. Its saved-games list, check box, intro
// labels and pictures keep their own colours.
ScreenRoleTable StartScreen() {
  // The three BoxButtons and DonateButton sit beside the Label menu items under kButton, so each
  // gets BGCol1 behind TextCol1. Shape2, as a kPanel, takes only the BGBoxCol fill, and the kField
  // entries take BGCol2 behind TextCol2.
  return {"Form1",
          {{kScreen, {"Form1"}},
           {kButton, {"Label1", "Label13", "Label4", "Label11", "Label2", "Label3", "BoxButton1",
                      "BoxButton2", "BoxButton3", "DonateButton"}},
           {kPanel, {"Shape2"}},
           {kHeading, {"BoxHeading"}},
           {kText, {"BoxLabel1", "BoxLabel2", "BoxLabel3", "BoxLabel4", "BoxLabel5", "SideLabel", "Label5"}},
           {kField, {"NewIndyCountry", "TitleGenderCombo", "Text1", "Text2", "Text3"}}}};
}

// The promotion chooser pairs eight NoLogoBG shapes with eight NoLogoText labels. Each shape gets
// only BGCol1 and each label only TextCol1, so a pair shows the two colours kButton gives a single
// control while each control takes just one of them.
ScreenRoleTable ChoosePromotionScreen() {
  // NotIncludedList and IncludedList are styled as buttons, not fields. Shape2 is a
  // kHighlightBorder, so only its frame follows the scheme, in HighlightCol.
  return {"Form2",
          {{kScreen, {"Form2"}},
           {kTitleBar, {"Label1"}},
           {kButton, {"Label2", "Label10", "Label3", "Label6", "Label8", "RosterHeader", "TVHeader",
                      "PPVHeader", "PrevButton", "NextButton", "NotIncludedList", "IncludedList"}},
           {kHeading, {"fedname", "NotIncludedHeader", "IncludedHeader"}},
           {kHighlightBorder, {"Shape2"}},
           {kText, {"Label5", "PageXofY", "PromCountLbl", "SideLabel"}},
           {kField, {"fedtype", "funds", "CountryLabel", "PPVLabel", "RosterLabel", "TVLabel",
                     "CountryFilter", "LevelFilter"}},
           {kBG1Only, {"NoLogoBG1", "NoLogoBG2", "NoLogoBG3", "NoLogoBG4", "NoLogoBG5", "NoLogoBG6",
                       "NoLogoBG7", "NoLogoBG8"}},
           {kText1Only, {"NoLogoText1", "NoLogoText2", "NoLogoText3", "NoLogoText4", "NoLogoText5",
                         "NoLogoText6", "NoLogoText7", "NoLogoText8"}}}};
}

// The home screen, with its drop-down menu items, day buttons, calendar and save panels.
ScreenRoleTable HomeScreen() {
  // Label1 and GoToShow take kDayButton, whose pairs in StyleClasses() match kButton's. The five
  // Line shapes get HighlightCol frames, and MenuLongLabel gets a HighlightCol bar under TextCol1.
  // Label5 takes only BGCol1, so its text keeps the colour it was built with.
  return {"Form3",
          {{kScreen, {"Form3"}},
           {kText, {"fulldate", "Label6", "balance2", "ratingpluspercent", "momentum",
                    "CurrentSaveFile", "NextBigShowDate", "TodaysShowHeader", "SideLabel"}},
           {kHeading, {"balanceheading", "Label23", "momentumheader"}},
           {kHighlightBar, {"MenuLongLabel"}},
           {kField, {"DropDown1", "DropDown2", "DropDown3", "DropDown4", "DropDown5", "DropDown6",
                     "DropDown7", "DropDown8", "DropDown9", "DropDown10", "Label10", "Label11",
                     "Label14", "Label15", "Label17", "Label18", "Label30"}},
           {kButton, {"Label2", "Label3", "Label4", "Label7", "Label8", "Label9", "Label12",
                      "Label13", "Label16", "Label21", "Label25", "Label28", "Label29", "CalClose",
                      "List1", "ChangeFedLogo", "BigShowNoLogo", "TickerLabel"}},
           {kPanel, {"BlackBG"}},
           {kBG1Only, {"Label5"}},
           {kGrid, {"MSFlexGrid1"}},
           {kDayButton, {"Label1", "GoToShow"}},
           {kHighlightBorder, {"Line1", "Line2", "Line3", "Line4", "Line5"}}}};
}

// The options screen. Its combos and List1 are fields, BGCol2 behind TextCol2, and ImageSelectBG
// is a kPanel fill in BGBoxCol.
ScreenRoleTable OptionsScreen() {
  // The colour sample (Shape1, Label10, Label11, Label12, Text2) is painted by the screen
  // itself from the scheme being previewed.
  return {"Form10",
          {{kScreen, {"Form10"}},
           {kTitleBar, {"Label1"}},
           {kText, {"OptionsLabel1", "OptionsLabel2", "OptionsLabel3", "OptionsLabel4", "Label9",
                    "SideLabel"}},
           {kField, {"AutoPicCombo", "TickerCombo", "CommSpeedCombo", "WLCombo", "Combo1", "Combo2",
                     "List1"}},
           {kButton, {"Label2", "Label8", "Label31"}},
           {kPanel, {"ImageSelectBG"}}}};
}

// The feuds screen. List3 is listed as a button rather than a field. Label4 is a kPanel, so it
// takes only the BGBoxCol fill and keeps its built text colour.
ScreenRoleTable FeudsScreen() {
  // The five feudheading labels and pagenumberlab are plain kText in BasicTextCol; only
  // FeudMenuHeading takes BasicHeadingCol.
  return {"Form11",
          {{kScreen, {"Form11"}},
           {kTitleBar, {"Label1"}},
           {kText, {"feudheading1", "feudheading2", "feudheading3", "feudheading4", "feudheading5",
                    "FeudWrestlersLabel", "FeudMenuLabel1", "FeudMenuLabel2", "pagenumberlab",
                    "Label3"}},
           {kHeading, {"FeudMenuHeading"}},
           {kField, {"FeudMenuCombo1", "FeudMenuCombo2"}},
           {kButton, {"List3", "Label5", "Label6", "Label31", "Label2", "Label33"}},
           {kPanel, {"Label4"}}}};
}

// The inbox. Its colour squares Action2Col (green) and Action3Col (red) keep their colours.
ScreenRoleTable InboxScreen() {
  // MSFlexGrid1 takes kGridSelText2 rather than kGrid, so a selected row keeps TextCol2 on
  // HighlightCol. The three kCaption labels get BasicHeadingCol text over a BGCol1 back. mailfrom,
  // maildate and mailsubject are buttons.
  return {"Form13",
          {{kScreen, {"Form13"}},
           {kGridSelText2, {"MSFlexGrid1"}},
           {kCaption, {"Label10", "Label4", "Label6"}},
           {kButton, {"Label3", "action1", "action2", "action3", "Label2", "mailfrom", "maildate",
                      "mailsubject"}},
           {kField, {"Text1"}},
           {kTitleBar, {"Label1"}},
           {kText, {"EmailInfoLabel", "SideLabel"}},
           {kBG1Only, {"UnderPicLabel"}}}};
}

// The data pack chooser. Image2 and List1 sit under kButton beside the three action buttons, and
// DataPackNameLabel is its one heading.
ScreenRoleTable DataPackChooser() {
  return {"Form22",
          {{kScreen, {"Form22"}},
           {kTitleBar, {"Label1"}},
           {kButton, {"CancelButton", "UseButton", "List1", "RefreshButton", "Image2"}},
           {kText, {"DownloadMoreLabel", "AuthorLabel", "DescLabel", "SideLabel"}},
           {kHeading, {"DataPackNameLabel"}}}};
}

// The venue screen: the list with its sorting headings, and the special event's venue line.
ScreenRoleTable VenueChoiceScreen() {
  // The sorting headings Label4 to Label8 are buttons next to ProceedLabel. MSFlexGrid1 takes the
  // full kGrid set: BGCol2 cells with TextCol2, a BGCol1 header and empty area, and a HighlightCol
  // selection.
  return {"Form18",
          {{kScreen, {"Form18"}},
           {kTitleBar, {"Label1"}},
           {kButton, {"Label4", "Label5", "Label6", "Label7", "Label8", "ProceedLabel"}},
           {kGrid, {"MSFlexGrid1"}},
           {kText, {"VenueScreenBalance", "VenueScreenShowName", "VenueScreenLastAtt", "SortingVenuesLabel",
                    "Label19", "BonusLabel2"}},
           {kHeading, {"VenueScreenHeader1", "VenueScreenHeader2", "VenueScreenHeader3", "BonusLabel1"}}}};
}

// The championships screen. Each row is a bar with the title's (or holder's) name on it; the
// bars take only a background, the names only a text colour.
ScreenRoleTable ChampionshipsScreen() {
  // Row n pairs TitlenBG1, in BGCol1, with TitlenBG2, in BGCol2. Row 7 shows the matching text:
  // titlename7 takes TextCol1 and champion7 takes TextCol2. So the two halves of a row match the
  // kButton and kField colour pairs. Shape3 and Shape2 share the BGCol1 fill.
  return {"Form4",
          {{kScreen, {"Form4"}},
           {kTitleBar, {"Label1"}},
           {kText, {"Label15", "PageXofY", "FilterLabel"}},
           {kBG1Only, {"Title1BG1", "Title2BG1", "Title3BG1", "Title4BG1", "Title5BG1", "Title6BG1", "Title7BG1",
                       "Title8BG1", "Shape3", "Shape2"}},
           {kText1Only, {"Label2", "Label4", "Label6", "Label8", "Label10", "Label12", "titlename7", "titlename8",
                         "Label18"}},
           {kBG2Only, {"Title1BG2", "Title2BG2", "Title3BG2", "Title4BG2", "Title5BG2", "Title6BG2", "Title7BG2",
                       "Title8BG2"}},
           {kText2Only, {"Label3", "Label5", "Label7", "Label9", "Label11", "Label13", "champion7", "champion8"}},
           {kButton, {"Label14", "Label16", "PrevPageButton", "NextPageButton", "beltinfo", "InfoButton1", "InfoButton2",
                      "InfoButton3", "InfoButton4", "InterimButton", "ValueHistoryButton"}},
           {kHeading, {"Label17"}},
           {kField, {"PromotionCombo", "brandcombo", "CardLevelCombo", "GenderCombo"}}}};
}

// The add / edit championship screen, which also shows a title's history.
ScreenRoleTable EditChampionshipScreen() {
  // recordreign takes only TextCol1, unlike the EditLabel texts in BasicTextCol. The history is
  // MSFlexGrid1 under kGrid, and Text1 and Text2 are fields like the edit combos.
  return {"Form5",
          {{kScreen, {"Form5"}},
           {kTitleBar, {"Label1"}},
           {kHeading, {"Label4"}},
           {kText1Only, {"recordreign"}},
           {kText, {"EditLabel2", "EditLabel3", "EditLabel4", "EditLabel5", "EditLabel6", "EditLabel7", "EditLabel8",
                    "EditLabel9", "EditLabel10", "SideLabel"}},
           {kField, {"EditCombo2", "EditCombo3", "EditCombo4", "EditCombo5", "EditCombo6", "EditCombo7", "EditCombo10",
                     "Text1", "Text2"}},
           {kButton, {"Label2", "Label3"}},
           {kGrid, {"MSFlexGrid1"}}}};
}

// The shared message screen (loading, scenario recap, daily news).
ScreenRoleTable MessageScreen() {
  // Both buttons take BGCol1 behind TextCol1. The news text, the recap text and its recap1ofX
  // counter are plain BasicTextCol text.
  return {"Form19",
          {{kScreen, {"Form19"}},
           {kTitleBar, {"Label1"}},
           {kButton, {"ButtonLabel1", "skiprecapbutton"}},
           {kText, {"NewsLabel", "RecapText", "recap1ofX", "SideLabel"}}}};
}

// The general information screen, also the tag teams and stables view.
ScreenRoleTable GeneralInfoScreen() {
  // The sixteen heading labels, the ten edit buttons, Combo1 and the three lists are all kButton,
  // so the column headings look like buttons. The sixteen info labels are kText, and the editor's
  // fill EditInfoBG is a kPanel.
  return {"Form24",
          {{kScreen, {"Form24"}},
           {kTitleBar, {"Label1"}},
           {kButton, {"Label3", "Label5", "Label6", "Combo1", "teamnames", "TeamMembersList", "button1", "button2",
                      "button3", "button4", "heading1", "heading2", "heading3", "heading4", "heading5", "heading6",
                      "heading7", "heading8", "heading9", "heading10", "heading11", "heading12", "heading13",
                      "heading14", "heading15", "heading16", "InfoButton1", "InfoButton2", "InfoButton3", "Label2",
                      "edit1", "edit2", "edit3", "edit4", "edit5", "edit6", "edit7", "edit8", "edit9", "edit10",
                      "AddMembersList"}},
           {kText, {"info1", "info2", "info3", "info4", "info5", "info6", "info7", "info8", "info9", "info10",
                    "info11", "info12", "info13", "info14", "info15", "info16", "InfoLabel1", "infolabel2",
                    "infolabel3", "SideLabel"}},
           {kField, {"InfoCombo1", "InfoCombo2", "InfoText1"}},
           {kPanel, {"EditInfoBG"}},
           {kGrid, {"MSFlexGrid2"}}}};
}

// The booking screen. The match slots are buttons: HighlightCol once booked, as the active
// button; out of use, their text fades towards their own background in every scheme.
ScreenRoleTable BookingScreen() {
  // Ten match slots, four options, List1 and PromotionCombo are listed as buttons, so the data
  // gives the slots BGCol1 and TextCol1 only. HighlightCol is not among kButton's pairs.
  return {"Form9",
          {{kScreen, {"Form9"}},
           {kTitleBar, {"Label1"}},
           {kHeading, {"matchnum", "Label21", "Label22", "Label23", "Label25", "Label27"}},
           {kText, {"matchtype", "titlename", "stipulation", "Label13", "Label20", "winners", "wintype", "SideLabel",
                    "Label2"}},
           {kButton, {"match1", "match2", "match3", "match4", "match5", "match6", "match7", "match8", "match9",
                      "match10", "option1", "option2", "option3", "option4", "List1", "PromotionCombo", "Label3",
                      "Label4", "Label14", "Label16", "Label17", "Label5", "Label6", "Label18", "Label19"}}}};
}

// The line-up screen; its grid's header lines take BGCol1.
ScreenRoleTable LineUpScreen() {
  // kPlainGridLines paints the cells, the header, the empty area and the header lines in BGCol1,
  // with all grid text in TextCol1. Only the selected cells take HighlightCol.
  return {"Form15",
          {{kScreen, {"Form15"}},
           {kTitleBar, {"Label1"}},
           {kButton, {"Label2"}},
           {kPlainGridLines, {"MSFlexGrid1"}},
           {kText, {"SideLabel"}}}};
}

// The show intro screen has no heading; the picture's frame and the line take the heading colour.
ScreenRoleTable ShowIntroScreen() {
  // Shape1 and Line1 take kHeadingBorder, so their frames follow the same BasicHeadingCol value as
  // the nameofshow and Label16 headings.
  return {"Form16",
          {{kScreen, {"Form16"}},
           {kHeadingBorder, {"Shape1", "Line1"}},
           {kHeading, {"nameofshow", "Label16"}},
           {kText, {"dateofshow", "livefrom", "attendence", "introtext", "SideLabel"}},
           {kButton, {"Label23", "Label24"}}}};
}

// The highlights playback; BigParticipants switches between the text and heading colours as
// the playback goes, which the screen sets itself.
ScreenRoleTable HighlightsScreen() {
  // Label4 is a field, BGCol2 behind TextCol2. BigParticipants is still listed under kText. Line1
  // takes the heading colour as a kHeadingBorder.
  return {"Form17",
          {{kScreen, {"Form17"}},
           {kTitleBar, {"Label1"}},
           {kText, {"matchnumber", "matchdetails", "commentary", "BigParticipants", "SideLabel"}},
           {kHeading, {"matchheader", "bigmatchheader"}},
           {kButton, {"Label2", "Label3", "Label5"}},
           {kField, {"Label4"}},
           {kHeadingBorder, {"Line1"}}}};
}

// The results history; its grid is the results grid of the line-up screen.
ScreenRoleTable ResultsHistoryScreen() {
  // Uses kPlainGridLines as the line-up screen does, so both results grids get every grid colour
  // from the same pairs. Combo1 and Combo2 are fields.
  return {"Form26",
          {{kScreen, {"Form26"}},
           {kTitleBar, {"Label1"}},
           {kText, {"YearHeader", "SideLabel"}},
           {kField, {"Combo1", "Combo2"}},
           {kButton, {"Label2"}},
           {kPlainGridLines, {"MSFlexGrid1"}}}};
}

// The change history: the figure chosen, the count and the lines of its changes.
ScreenRoleTable ChangeHistoryScreen() {
  // FigureCombo is the only field. MSFlexGrid1 takes the full kGrid set, with BGCol2 cells, not
  // the plain set of the results screens.
  return {"Form32",
          {{kScreen, {"Form32"}},
           {kTitleBar, {"Label1"}},
           {kText, {"FigureHeader", "CountLabel", "SideLabel"}},
           {kField, {"FigureCombo"}},
           {kButton, {"Label2"}},
           {kGrid, {"MSFlexGrid1"}}}};
}

// The battle royal set-up and eliminations screen.
ScreenRoleTable BattleRoyalScreen() {
  // MSFlexGrid2 and MSFlexGrid2a take kPlainGrid, which has BGCol1 cells with TextCol1 and, unlike
  // kPlainGridLines, no FixedLines pair. The two lists and the male and female buttons are
  // kButton.
  return {"Form21",
          {{kScreen, {"Form21"}},
           {kTitleBar, {"Label1"}},
           {kText, {"Label3", "BRChoicesLabel1", "BRChoicesLabel2", "BRChoicesLabel3", "Label2", "SideLabel"}},
           {kHeading, {"Label4", "Label5"}},
           {kButton, {"option1", "option2", "option3", "List1", "List2", "ConfirmLabel", "CancelLabel",
                      "MaleButton", "FemaleButton", "Label14"}},
           {kField, {"BRChoicesCombo1", "BRChoicesCombo2", "BRChoicesCombo3"}},
           {kPlainGrid, {"MSFlexGrid2", "MSFlexGrid2a"}}}};
}

// The roster screen; the analysis text is painted while hidden, like the rest.
ScreenRoleTable RosterScreen() {
  // AnalyseLabel sits under kText with FilterHeader, so it is given its colour whether or not it
  // is showing. Combo1 is the only field.
  return {"Form6",
          {{kScreen, {"Form6"}},
           {kTitleBar, {"Label1"}},
           {kText, {"FilterHeader", "AnalyseLabel", "SideLabel"}},
           {kField, {"Combo1"}},
           {kButton, {"Label2", "Label3", "Label4", "Label5"}},
           {kGrid, {"MSFlexGrid1"}}}};
}

// The wrestler profile and its editor.
ScreenRoleTable ProfileScreen() {
  // The title bar here is wrestlername, not Label1. The editor's Edit texts and combos are listed
  // with the profile's stat fields under kField. TagTeamX and StableX take only TextCol2.
  return {"Form7",
          {{kScreen, {"Form7"}},
           {kTitleBar, {"wrestlername"}},
           {kHeading, {"titleholding", "winsheader", "lossesheader"}},
           {kButton, {"DescriptionText", "Label6", "Label17", "Label23", "Label24", "Label1", "Label2", "Label3",
                      "Label4", "Label5", "Label7", "Label8", "Label9", "Label10", "Label11", "Label12", "Label13",
                      "Label14", "Label15", "Label16", "Label18", "Label20", "Label21", "EditConfirm", "EditCancel",
                      "AlterEgo1", "AlterEgo2", "AlterEgo3", "AlterEgo4"}},
           {kText, {"wins", "losses", "Label19", "EditLongNameHeader", "EditFullNameHeader", "EditShortNameHeader",
                    "EditDescHeader", "EditFinisherHeader", "EditFinisherTypeHeader", "EditProfilePicHeader",
                    "AlterEgosHeader"}},
           {kField, {"pop", "ent", "hardcore", "micskills", "charisma", "cond", "faceheel", "weight", "gender",
                     "morale", "momentum", "ringstyle", "role", "tagteam", "faction", "manager", "brand", "status",
                     "Combo1", "managercombo", "brandcombo", "EditLongNameText", "EditFullNameText",
                     "EditShortNameText", "EditDescText", "EditFinisherText", "EditFinisherTypeCombo",
                     "EditProfilePicCombo"}},
           {kText2Only, {"TagTeamX", "StableX"}},
           {kPanel, {"EditInfoBG"}}}};
}

// The training camp's trainee screen.
ScreenRoleTable TraineeScreen() {
  // wrestlername is a field here, not a title bar. The four text boxes, RoleCombo and FinisherType
  // are fields, and all seventeen Label entries are buttons.
  return {"Form8",
          {{kScreen, {"Form8"}},
           {kTitleBar, {"Label1"}},
           {kButton, {"Label3", "Label4", "Label10", "Label17", "Label9", "Label21", "Label23", "Label25", "Label7",
                      "Label11", "Label2", "Label8", "Label15", "Label16", "Label18", "Label19", "Label22"}},
           {kField, {"wrestlername", "ringstyle", "gender", "ent", "micskills", "weight", "hardcore", "charisma",
                     "Text1", "Text2", "Text3", "Text4", "faceheel", "RoleCombo", "FinisherType"}},
           {kText, {"PrepareYourOffer", "ContractLengthNote"}}}};
}

// An own worker's contract screen.
ScreenRoleTable ContractScreen() {
  // wrestlername and career are plain text on this screen. wages, role, expire and offwages are
  // fields like RoleCombo and LengthCombo.
  return {"Form27",
          {{kScreen, {"Form27"}},
           {kTitleBar, {"Label1"}},
           {kText, {"wrestlername", "career", "SideLabel"}},
           {kButton, {"Label2", "Label4", "Label6", "Label13", "Label10", "Label3", "Label5", "Label7", "Label11",
                      "Label12", "Label24"}},
           {kField, {"wages", "role", "expire", "offwages", "RoleCombo", "LengthCombo"}}}};
}

// The contract offer screen for signing a worker.
ScreenRoleTable ContractOfferScreen() {
  // Here wrestlername is the title bar, HeaderBGCol behind HeaderTextCol. FaceHeelCombo joins the
  // role and length combos as a field.
  return {"Form14",
          {{kScreen, {"Form14"}},
           {kTitleBar, {"wrestlername"}},
           {kText, {"contractdesc", "Label7", "SideLabel"}},
           {kButton, {"Label2", "Label4", "Label20", "Label9", "Label11", "Label13", "Label17", "Label21", "Label22",
                      "Label18"}},
           {kField, {"currwages", "currrole", "balance", "offwages", "RoleCombo", "LengthCombo", "FaceHeelCombo"}}}};
}

// The weekly shows screen. The slots' day labels and the progress bar's frame keep white on
// black in every scheme; the screen paints them itself.
ScreenRoleTable WeeklyShowsScreen() {
  // AShow1BG to BShow2BG take BGCol1 and their name labels TextCol1, pairing like a button as on
  // the promotion chooser. SmallBG and DaySelectorBG are kPanel fills in BGBoxCol.
  return {"Form12",
          {{kScreen, {"Form12"}},
           {kTitleBar, {"Label1"}},
           {kText, {"Label4", "SmallLabel", "DaySelectorLbl", "CurrentTVDealLbl", "NextGoalLbl", "HowToProgressLbl",
                    "ProdVal1Expected", "ProdVal2Expected", "ProdVal3Expected", "ProdVal4Expected",
                    "PresHeaderLabel", "IntHeader", "HowMuchSpendLbl", "CurrentBalanceLbl", "SideLabel"}},
           {kButton, {"Label3", "Label8", "Label6", "Label9", "Label10", "heading1", "heading2", "heading4",
                      "heading5", "heading6", "nameofshow", "Label13", "Label7", "Label11", "Label2", "IntChange1",
                      "IntChange2", "SmallConfirm", "SmallCancel", "Label20", "DaySelectorList", "AllShowsButton",
                      "heading7", "heading8", "RefreshPresButton", "RefreshCancel", "RefreshConfirm",
                      "CommChange1", "CommChange2", "CommChange3", "CommChange4"}},
           {kField, {"showdetails", "info1", "info2", "info4", "info5", "info6", "SmallTextBox", "IntCombo",
                     "CommCombo", "ProdValuesCombo1", "ProdValuesCombo2", "ProdValuesCombo3", "ProdValuesCombo4",
                     "RefreshSpendCombo", "List1", "info7", "info8", "Announcer1", "Announcer2", "Announcer3",
                     "Announcer4"}},
           {kPanel, {"SmallBG", "DaySelectorBG"}},
           {kGrid, {"MSFlexGrid2"}},
           {kBG1Only, {"AShow1BG", "AShow2BG", "BShow1BG", "BShow2BG"}},
           {kText1Only, {"AShow1NameTxt", "AShow2NameTxt", "BShow1NameTxt", "BShow2NameTxt"}},
           {kHeading, {"CurrentTVDealHeader", "NextGoalHeader", "ProgressHeader", "RefreshTVBoxHeader"}}}};
}

// The one-off booking date screen.
ScreenRoleTable BookingDateScreen() {
  // balance, flight and bookingfee are fields next to Combo1. OtherShowsThatDay is plain text.
  return {"Form20",
          {{kScreen, {"Form20"}},
           {kTitleBar, {"Label1"}},
           {kButton, {"Label2", "Label4", "Label6", "Label8", "Label9"}},
           {kField, {"balance", "flight", "bookingfee", "Combo1"}},
           {kText, {"Label7", "OtherShowsThatDay", "SideLabel"}}}};
}

// The other wrestlers list and its search panel.
ScreenRoleTable OtherWrestlersScreen() {
  // The search panel's range boxes come in min and max pairs, such as drawmin and drawmax, and all
  // take kField. The five GridHeader labels are buttons above the kGrid list.
  return {"Form28",
          {{kScreen, {"Form28"}},
           {kTitleBar, {"Label1"}},
           {kText, {"Label4", "Label5", "Label6", "Label7", "Label8", "Label9", "Label10", "Label11", "Label12",
                    "Label14", "Label15", "Label16", "Label17", "Label18", "Label19", "Label21", "Label22", "Label23",
                    "Label24", "Label25", "Label26", "Label27", "Label29", "Label32", "Label34", "Label36",
                    "SideLabel"}},
           {kField, {"Text1", "Combo6", "Combo7", "Combo1", "Combo2", "Combo4", "Combo5", "Combo3", "Combo8", "Combo9",
                     "Combo10", "drawmin", "drawmax", "abilitymin", "abilitymax", "micmin", "micmax", "charismamin",
                     "charismamax", "hcmin", "hcmax"}},
           {kButton, {"Label2", "Label3", "Label20", "Label13", "Label37", "Label38", "GridHeader1", "GridHeader2",
                      "GridHeader3", "GridHeader4", "GridHeader5"}},
           {kGrid, {"MSFlexGrid1"}}}};
}

// The wrestler information screen.
ScreenRoleTable WrestlerInfoScreen() {
  // Label2, Label4, Label17 and Label24, which WrestlerInfoScreen ties to sign, book, favourite
  // and back, are among the kButton entries. careerstatus is plain text. Stat fields such as pop
  // and morale share names with the profile screen's, but each is found only within its own
  // screen's table.
  return {"Form29",
          {{kScreen, {"Form29"}},
           {kTitleBar, {"wrestlername"}},
           {kButton, {"DescriptionText", "Label1", "Label3", "Label5", "Label6", "Label7", "Label8", "Label9",
                      "Label10", "Label11", "Label12", "Label13", "Label14", "Label15", "Label16", "Label17", "Label18",
                      "Label19", "Label20", "Label2", "Label4", "Label24"}},
           {kText, {"careerstatus", "SideLabel"}},
           {kField, {"weeklywages", "bookingfee", "pop", "ent", "hardcore", "micskills", "charisma", "cond",
                     "faceheel", "weight", "gender", "morale", "ringstyle", "role", "basecountry", "retire",
                     "status"}}}};
}

// The brands screen with its logo picker, the draft's settings and the draft itself. The board and
// the candidate grid colour their own cells.
ScreenRoleTable BrandsScreen() {
  // Check1, List1, List2 and the eight GridHeader labels are buttons, while File1 and CheckList
  // are fields. BoxBG is the only kPanel fill.
  return {"Form31",
          {{kScreen, {"Form31"}},
           {kTitleBar, {"Label1"}},
           {kText, {"GeneralTextLbl", "GeneralTextLbl2", "SideLabel", "BoxLabel", "SettingsLabel1", "SettingsLabel2",
                    "DraftLabel"}},
           {kHeading, {"Brand1Name", "Brand2Name", "BoxHeader", "ListHeader1", "ListHeader2", "DraftHeader"}},
           {kButton, {"Label5", "Label4", "Label3", "Label2", "BoxButton1", "BoxButton2", "MainConfirmButton",
                      "AdvancedButton", "ExclusionsButton", "StartDraftButton", "CheckListOKButton", "Check1", "List1",
                      "List2", "ExclusionsConfirmButton", "DraftButton", "HeadsButton", "TailsButton", "GridHeader1",
                      "GridHeader2", "GridHeader3", "GridHeader4", "GridHeader5", "GridHeader6", "GridHeader7",
                      "GridHeader8"}},
           {kPanel, {"BoxBG"}},
           {kField, {"File1", "Combo1", "Combo2", "CheckList"}}}};
}

// The owner's feedback report.
ScreenRoleTable FeedbackScreen() {
  // The smallest table: the screen, its title bar, two texts and one button.
  return {"Form23",
          {{kScreen, {"Form23"}},
           {kTitleBar, {"Label1"}},
           {kText, {"FeedbackLabel", "SideLabel"}},
           {kButton, {"Label2"}}}};
}

// The Big Shows planner: the poster, the announcement form, the schedule and the logo list.
ScreenRoleTable BigShowsScreen() {
  // Month1 to Month12 are buttons and ShowName1 to ShowName12 are fields, twelve of each.
  // bigshowname is the only heading.
  return {"Form25",
          {{kScreen, {"Form25"}},
           {kTitleBar, {"Label1"}},
           {kText, {"promointro", "BigShowLabel1", "BigShowLabel2", "BigShowLabel3", "BigShowLabel4", "BigShowLabel5",
                    "fedname", "DateOfBigShowLabel", "biglab", "SideLabel"}},
           {kButton, {"Label4", "Month1", "Month2", "Month3", "Month4", "Month5", "Month6", "Month7", "Month8", "Month9",
                      "Month10", "Month11", "Month12", "BigShowButton1", "BigShowButton2", "BigShowButton3",
                      "LogoFileList", "Label2", "Label3", "Label5"}},
           {kField, {"ShowName1", "ShowName2", "ShowName3", "ShowName4", "ShowName5", "ShowName6", "ShowName7",
                     "ShowName8", "ShowName9", "ShowName10", "ShowName11", "ShowName12", "BigShowCombo1",
                     "BigShowCombo2", "BigShowCombo3", "BigShowText1"}},
           {kHeading, {"bigshowname"}}}};
}

}  // namespace

// The tables are built on the first call as a function-local static, which C++ initialises once
// even with concurrent callers. Every later call returns the same vector. The string_views refer
// to string literals, which stay valid for the whole run.
const std::vector<ScreenRoleTable>& RoleTables() {
  // All 31 helpers appear here once. The order only decides which table FindRoleTable reaches
  // first, and since no screen name repeats it changes no lookup. A helper written above but
  // missing from this list is never returned.
  static const std::vector<ScreenRoleTable> kTables{
      StartScreen(), ChoosePromotionScreen(), HomeScreen(), OptionsScreen(),
      FeudsScreen(), InboxScreen(), DataPackChooser(), VenueChoiceScreen(), BookingScreen(),
      LineUpScreen(), ShowIntroScreen(), BattleRoyalScreen(), ChampionshipsScreen(), EditChampionshipScreen(), MessageScreen(), GeneralInfoScreen(),
      RosterScreen(), ProfileScreen(), TraineeScreen(), ContractScreen(), ContractOfferScreen(),
      WeeklyShowsScreen(),
      BookingDateScreen(), OtherWrestlersScreen(), WrestlerInfoScreen(),
      BrandsScreen(),
      HighlightsScreen(),
      ResultsHistoryScreen(), ChangeHistoryScreen(),
      FeedbackScreen(), BigShowsScreen(),
  };
  // The reference is to the static object, so callers can keep it, and pointers into it, until the
  // program ends.
  return kTables;
}

// Compares whole strings, so "Form2" matches only the chooser's table and never "Form20" or
// "Form22". For example, FindRoleTable("Form29") walks past 24 tables and returns
// WrestlerInfoScreen's.
const ScreenRoleTable* FindRoleTable(std::string_view screen) {
  // A linear scan over the 31 tables. If a screen name were repeated, the earlier table in kTables
  // would win.
  for (const auto& t : RoleTables())
    if (t.screen == screen) return &t;
  // A name with no table gives nullptr, so callers must check it before reading rows.
  return nullptr;
}

}  // namespace tb
