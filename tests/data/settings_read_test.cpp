// The reader's rules on hand-made files: where keys are found, how values convert, what stops the
// reading, and that earlier values stay when it stops.
#include "data/settings_file.h"

#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>

#include "tests/support/row_name.h"

namespace orva {
namespace {

struct ReadResult {
  SettingsCommon settings;
  StateCommon state;
  Name24 lastFile{"PASSED IN"};
};

ReadResult readText(const std::string& text) {
  ReadResult result;
  std::istringstream file(text);
  readSettingsLines(file, SettingsRecords{result.settings, result.state}, result.lastFile);
  return result;
}

// The [Windows] section up to and including the line of the key numbered `upTo` (1-based), each
// value being 100 + its number, and stateValue for the "Window State=" line.
std::string windowLines(int upTo, int stateValue = 1) {
  std::string text = "[Windows]\n";
  int number = 0;
  for (const SettingsKey* key : windowKeyChain()) {
    if (++number > upTo) break;
    const int value = key->text == "Window State=" ? stateValue : 100 + number;
    text += std::string(key->text) + "  " + std::to_string(value) + "\n";
  }
  return text;
}

struct ReadRow {
  std::string name;
  std::string text;
  std::function<void(const ReadResult&)> check;
};

void PrintTo(const ReadRow& row, std::ostream* out) { *out << row.name; }

class SettingsRead : public ::testing::TestWithParam<ReadRow> {};

TEST_P(SettingsRead, GivesTheExpectedFields) {
  const ReadResult result = readText(GetParam().text);
  GetParam().check(result);
}

const SettingsCommon kDefaults;
const StateCommon kStateStart;

const ReadRow kReadRows[] = {
    {"WindowsChainEndsAtALineWithoutItsKeyWhichIsThenReadAsAnOrdinaryLine",
     windowLines(2) + "Height Column=    9\nWindow X=  300\n",
     [](const ReadResult& r) {
       EXPECT_EQ(r.state.DialogX, 101);
       EXPECT_EQ(r.state.DialogY, 102);
       EXPECT_EQ(r.settings.HeightColumn, 9);
       EXPECT_EQ(r.settings.WindowX, kDefaults.WindowX);
     }},
    {"WindowsSectionMissingItsFirstKeyLeavesEveryWindowValue", "[Windows]\nWindow X=  300\nWindow Y=  301\n",
     [](const ReadResult& r) {
       EXPECT_EQ(r.settings, kDefaults);
       EXPECT_EQ(r.state, kStateStart);
     }},
    {"AllThirtyFourWindowKeysAreReadAndTheLineAfterThemToo", windowLines(34) + "KGRID=    9\n",
     [](const ReadResult& r) {
       EXPECT_EQ(r.state.DialogX, 101);
       EXPECT_EQ(r.settings.WindowX, 103);
       EXPECT_EQ(r.state.SuiteH, 131);
       EXPECT_EQ(r.settings.SoftDialogY, 134);
       EXPECT_EQ(r.settings.KGRID, 9);
     }},
    {"AWindowKeyOutsideTheWindowChainIsIgnored", "[Flags]\nWindow X=  300\nLZOOM=T\n",
     [](const ReadResult& r) {
       EXPECT_EQ(r.settings.WindowX, kDefaults.WindowX);
       EXPECT_TRUE(r.state.LZOOM);
     }},
    {"SoftDialogXInPlaceOfDialogXStopsTheReading", "[Windows]\nSoft Dialog X=   -5\nKGRID=    9\n",
     [](const ReadResult& r) {
       EXPECT_EQ(r.state.DialogX, 0);
       EXPECT_EQ(r.settings.SoftDialogX, -1);
       EXPECT_EQ(r.settings.KGRID, kDefaults.KGRID);
     }},
    {"WindowStateSevenReadsAsNormal", windowLines(7, 7),
     [](const ReadResult& r) { EXPECT_EQ(r.settings.WindowState, kWindowStateNormal); }},
    {"WindowStateZeroReadsAsNormal", windowLines(7, 0),
     [](const ReadResult& r) { EXPECT_EQ(r.settings.WindowState, kWindowStateNormal); }},
    {"WindowStateThreeReadsAsNormal", windowLines(7, 3),
     [](const ReadResult& r) { EXPECT_EQ(r.settings.WindowState, kWindowStateNormal); }},
    {"WindowStateTwoStaysTwo", windowLines(7, 2),
     [](const ReadResult& r) { EXPECT_EQ(r.settings.WindowState, kWindowStateMaximised); }},
    {"ANegativeCoordinateReadsBack", "[Windows]\nDialog X=   -1\n",
     [](const ReadResult& r) { EXPECT_EQ(r.state.DialogX, -1); }},
    {"DataColumnSetsOnlyTheDataColumn", "Data Column=    7\n",
     [](const ReadResult& r) {
       EXPECT_EQ(r.settings.DataColumn, 7);
       EXPECT_EQ(r.settings.IPDataColumn, kDefaults.IPDataColumn);
     }},
    {"IPDataColumnSetsOnlyTheIPDataColumn", "IP Data Column=    8\n",
     [](const ReadResult& r) {
       EXPECT_EQ(r.settings.IPDataColumn, 8);
       EXPECT_EQ(r.settings.DataColumn, kDefaults.DataColumn);
     }},
    {"SystemTimeColumnSetsOnlyTheSystemTimeColumn", "System Time Column=    8\n",
     [](const ReadResult& r) {
       EXPECT_EQ(r.state.SystemTimeColumn, 8);
       EXPECT_EQ(r.settings.TimeColumn, kDefaults.TimeColumn);
     }},
    {"ATitleHoldingAnEarlierKeyIsTakenByThatKeyAndStopsTheReading",
     "KBEST=    3\nCLRES=Data Column= of the sounding\nKGRID=    9\n",
     [](const ReadResult& r) {
       EXPECT_EQ(r.settings.KBEST, 3);
       EXPECT_EQ(r.settings.DataColumn, kDefaults.DataColumn);
       EXPECT_EQ(r.settings.axisTitles, kDefaults.axisTitles);
       EXPECT_EQ(r.settings.KGRID, kDefaults.KGRID);
     }},
    {"KcalcWithTwoValuesSetsTwoAndKeepsTheOtherFour", "KCALC=    7    9\n",
     [](const ReadResult& r) { EXPECT_EQ(r.settings.KCALC, (std::array<int, 6>{7, 9, 6, 8, 10, 12})); }},
    {"KcalcWithALetterStopsTheReading", "KCALC=    7    x    3\nKGRID=    9\n",
     [](const ReadResult& r) {
       EXPECT_EQ(r.settings.KCALC[0], 7);
       EXPECT_EQ(r.settings.KCALC[1], kDefaults.KCALC[1]);
       EXPECT_EQ(r.settings.KGRID, kDefaults.KGRID);
     }},
    {"VParamReadsAsManyValuesAsNSuiteAtMostTen",
     "NSuite=   12\nVParam= 1 2 3 4 5 6 7 8 9 10 11 12\nNSuite=    3\nVParam= 21 22 23 24\n",
     [](const ReadResult& r) {
       EXPECT_EQ(r.settings.VParam,
                 (std::array<float, 10>{21.0f, 22.0f, 23.0f, 4.0f, 5.0f, 6.0f, 7.0f, 8.0f, 9.0f, 10.0f}));
     }},
    {"VParamWithFewerValuesThanNSuiteGivesZeroForTheMissingOnes", "NSuite=    3\nVParam= 7 7 7\nVParam=  1.5\n",
     [](const ReadResult& r) {
       EXPECT_EQ(r.settings.VParam[0], 1.5f);
       EXPECT_EQ(r.settings.VParam[1], 0.0f);
       EXPECT_EQ(r.settings.VParam[2], 0.0f);
     }},
    {"VParamWithNSuiteZeroReadsNothing", "NSuite=    0\nVParam= 7 7 7\nKGRID=    9\n",
     [](const ReadResult& r) {
       EXPECT_EQ(r.settings.VParam[0], 0.0f);
       EXPECT_EQ(r.settings.KGRID, 9);
     }},
    {"VParamStopsOnlyWhenItsLastValueFails", "NSuite=    3\nVParam= x 2 3\nVParam= 1 2 x\nKGRID=    9\n",
     [](const ReadResult& r) {
       EXPECT_EQ(r.settings.VParam[0], 1.0f);
       EXPECT_EQ(r.settings.VParam[2], 3.0f);
       EXPECT_EQ(r.settings.KGRID, kDefaults.KGRID);
     }},
    {"LastFileOfThirtyCharactersKeepsTheFirstTwentyFour", "Last File=ABCDEFGHIJKLMNOPQRSTUVWXYZ1234\n",
     [](const ReadResult& r) { EXPECT_EQ(r.lastFile.view(), "ABCDEFGHIJKLMNOPQRSTUVWX"); }},
    {"LastFileIsBlankWhenTheFileDoesNotNameOne", "KGRID=    9\n",
     [](const ReadResult& r) { EXPECT_TRUE(r.lastFile.isBlank()); }},
    {"AnEmptyFileBlanksLastFileAndSetsNothing", "",
     [](const ReadResult& r) {
       EXPECT_TRUE(r.lastFile.isBlank());
       EXPECT_EQ(r.settings, kDefaults);
     }},
    {"AKeyThatOccursTwiceTakesTheLaterValue", "KGRID=    9\nKBEST=    3\nKGRID=   12\n",
     [](const ReadResult& r) { EXPECT_EQ(r.settings.KGRID, 12); }},
    {"AnIndentedKeyLeavesItsEqualsSignInFrontOfTheValueAndStopsTheReading", "KBEST=    3\n KGRID=    9\nKSMOO=    2\n",
     [](const ReadResult& r) {
       EXPECT_EQ(r.settings.KBEST, 3);
       EXPECT_EQ(r.settings.KGRID, kDefaults.KGRID);
       EXPECT_EQ(r.settings.KSMOO, kDefaults.KSMOO);
     }},
    {"LettersInAnIntegerStopTheReadingAndEarlierValuesStay", "Spacing Column=    7\nHeight Column=  abc\nKGRID=    9\n",
     [](const ReadResult& r) {
       EXPECT_EQ(r.settings.SpacingColumn, 7);
       EXPECT_EQ(r.settings.HeightColumn, kDefaults.HeightColumn);
       EXPECT_EQ(r.settings.KGRID, kDefaults.KGRID);
     }},
    {"AsterisksOfAValueTooWideStopTheReading", "Line Width=*****\nKGRID=    9\n",
     [](const ReadResult& r) {
       EXPECT_EQ(r.settings.LineWidth, kDefaults.LineWidth);
       EXPECT_EQ(r.settings.KGRID, kDefaults.KGRID);
     }},
    {"GarbageInARealStopsTheReading", "ZVMIN=1.0.0\nKGRID=    9\n",
     [](const ReadResult& r) {
       EXPECT_EQ(r.settings.ZVMIN, kDefaults.ZVMIN);
       EXPECT_EQ(r.settings.KGRID, kDefaults.KGRID);
     }},
    {"ALogicalOtherThanTOrFStopsTheReading", "LZOOM=Y\nKGRID=    9\n",
     [](const ReadResult& r) {
       EXPECT_FALSE(r.state.LZOOM);
       EXPECT_EQ(r.settings.KGRID, kDefaults.KGRID);
     }},
    {"AnIntegerTooLargeForThirtyTwoBitsStopsTheReading", "KGRID=9999999999\nKBEST=    3\n",
     [](const ReadResult& r) {
       EXPECT_EQ(r.settings.KGRID, kDefaults.KGRID);
       EXPECT_EQ(r.settings.KBEST, kDefaults.KBEST);
     }},
    {"AnIntegerIsReadFromTheFirstTenCharactersOfItsWord", "KGRID=12345678901\n",
     [](const ReadResult& r) { EXPECT_EQ(r.settings.KGRID, 1234567890); }},
    {"AnEmptyIntegerReadsAsZeroAndTheReadingGoesOn", "KGRID=\nKBEST=    3\n",
     [](const ReadResult& r) {
       EXPECT_EQ(r.settings.KGRID, 0);
       EXPECT_EQ(r.settings.KBEST, 3);
     }},
    {"AnEmptyLogicalReadsAsFalseAndTheReadingGoesOn", "LSplit=\nKGRID=    9\n",
     [](const ReadResult& r) {
       EXPECT_FALSE(r.settings.LSplit);
       EXPECT_EQ(r.settings.KGRID, 9);
     }},
    {"LogicalsReadEitherCaseFromTheFirstCharacter", "LZOOM=t\nLPINNED=false\n",
     [](const ReadResult& r) {
       EXPECT_TRUE(r.state.LZOOM);
       EXPECT_FALSE(r.settings.LPINNED);
     }},
    {"RealsReadIntegerFixedAndExponentForms", "ZVMIN=5\nZVMAX=  2.5E+02\nHICNAME=.5\nFWidth=  1.5D-2\n",
     [](const ReadResult& r) {
       EXPECT_EQ(r.settings.ZVMIN, 5.0f);
       EXPECT_EQ(r.settings.ZVMAX, 250.0f);
       EXPECT_EQ(r.settings.HICNAME, 0.5f);
       EXPECT_FLOAT_EQ(r.settings.FWidth, 0.015f);  // 0.015 has no exact binary form
     }},
    {"ATitleKeepsItsLeadingBlanksAndIsCutAtFortyCharacters",
     "CLRES=  Rho\nCLSPACE=0123456789012345678901234567890123456789ABCDE\n",
     [](const ReadResult& r) {
       EXPECT_EQ(axisTitle(r.settings.axisTitles, 38).trimmed(), "  Rho");
       EXPECT_EQ(axisTitle(r.settings.axisTitles, 28).view(), "0123456789012345678901234567890123456789");
     }},
    {"LsplineFalseSwitchesBothParameterSetsOff", "LSPLINE=F\n",
     [](const ReadResult& r) {
       EXPECT_FALSE(r.settings.LSPLINECoincidentLoop);
       EXPECT_FALSE(r.settings.LSPLINEOtherLoops);
     }},
    {"LpinnedAndLogcolorAreKeptApart", "LPINNED=F\nLOGCOLOR=T\n",
     [](const ReadResult& r) {
       EXPECT_FALSE(r.settings.LPINNED);
       EXPECT_TRUE(r.settings.LOGCOLOR);
     }},
    {"StationMapHeightsAndOffsetsAreNotReadBack", "HIMAPV=    0.5000\nHIMAPH=    0.5000\nOFFMAPV=    0.5000\nOFFMAPH=    0.5000\n",
     [](const ReadResult& r) {
       EXPECT_EQ(r.settings.HIMAPV, kDefaults.HIMAPV);
       EXPECT_EQ(r.settings.HIMAPH, kDefaults.HIMAPH);
       EXPECT_EQ(r.state.OFFMAPV, 0.0f);
       EXPECT_EQ(r.state.OFFMAPH, 0.0f);
     }},
    {"OffdatpIsReadWhenAFileHoldsIt", "OFFDATP=    0.2500\n",
     [](const ReadResult& r) { EXPECT_EQ(r.state.OFFDATP, 0.25f); }},
    {"AKeyMayStandAnywhereInTheFile", "[Font]\nSpacing Column=    8\nnonsense line\nIFont=  101\n",
     [](const ReadResult& r) {
       EXPECT_EQ(r.settings.SpacingColumn, 8);
       EXPECT_EQ(r.settings.IFont, 101);
     }},
    {"TheLineAfterDirectoriesIsExaminedWhenItIsNoLastDir", "[Directories]\nKGRID=    9\n",
     [](const ReadResult& r) { EXPECT_EQ(r.settings.KGRID, 9); }},
    {"CrLfAndLfLineEndsReadAlike", "LZOOM=T\r\nKGRID=    9\r\nKBEST=    3\nKSMOO=    2\r\n",
     [](const ReadResult& r) {
       EXPECT_TRUE(r.state.LZOOM);
       EXPECT_EQ(r.settings.KGRID, 9);
       EXPECT_EQ(r.settings.KBEST, 3);
       EXPECT_EQ(r.settings.KSMOO, 2);
     }},
    {"ALastLineWithoutALineEndIsRead", "KBEST=    3\nKGRID=    9",
     [](const ReadResult& r) { EXPECT_EQ(r.settings.KGRID, 9); }},
    {"ALineLongerThan256CharactersIsCutAndTheNextLineIsReadWhole",
     "KGRID=    9" + std::string(245, ' ') + "KBEST=    3\nKSMOO=    2\n",
     [](const ReadResult& r) {
       EXPECT_EQ(r.settings.KGRID, 9);
       EXPECT_EQ(r.settings.KBEST, kDefaults.KBEST);
       EXPECT_EQ(r.settings.KSMOO, 2);
     }},
    {"AKeyReachingPastColumn256IsNotSeen", std::string(251, ' ') + "KBEST=    3\nKSMOO=    2\n",
     [](const ReadResult& r) {
       EXPECT_EQ(r.settings.KBEST, kDefaults.KBEST);
       EXPECT_EQ(r.settings.KSMOO, 2);
     }},
    {"AKeyEndingAtColumn256IsSeenFurtherRightThanColumnOneAndStopsTheReading",
     std::string(250, ' ') + "KBEST=    3\nKSMOO=    2\n",
     [](const ReadResult& r) {
       EXPECT_EQ(r.settings.KBEST, kDefaults.KBEST);  // the shift leaves the key text as the value
       EXPECT_EQ(r.settings.KSMOO, kDefaults.KSMOO);
     }},
};

INSTANTIATE_TEST_SUITE_P(Rows, SettingsRead, ::testing::ValuesIn(kReadRows), testing_support::rowName<ReadRow>);

}  // namespace
}  // namespace orva
