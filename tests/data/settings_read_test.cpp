// The reader's rules on hand-made files: where keys are found, how values convert, and that a line
// whose value does not convert is passed over (its field kept, the line noted) while the lines
// after it are read.
#include "data/settings_file.h"

#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/row_name.h"

namespace orva {
namespace {

struct ReadResult {
  SettingsCommon settings;
  StateCommon state;
  // Not blank, so that a row can see the reader blank it when the text names no last file.
  Name24 lastFile{"PASSED IN"};
  std::vector<int> linesPassedOver;  // their numbers, from 1
};

// SettingsRecords is built on the members of result, so the reader fills them in place. Of each
// line passed over, just the number is kept; the rows compare those numbers.
ReadResult readText(const std::string& text) {
  ReadResult result;
  std::istringstream file(text);
  for (const SettingsLinePassedOver& line :
       readSettingsLines(file, SettingsRecords{result.settings, result.state}, result.lastFile)) {
    result.linesPassedOver.push_back(line.number);
  }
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

// The check receives the finished result. A row that leaves linesPassedOver out thereby demands
// that no line be passed over.
struct ReadRow {
  std::string name;
  std::string text;
  std::function<void(const ReadResult&)> check;
  std::vector<int> linesPassedOver = {};
};

// GoogleTest finds this function through the namespace of ReadRow and prints the name; otherwise
// it would show the bytes of the struct.
void PrintTo(const ReadRow& row, std::ostream* out) { *out << row.name; }

class SettingsRead : public ::testing::TestWithParam<ReadRow> {};

TEST_P(SettingsRead, GivesTheExpectedFields) {
  const ReadResult result = readText(GetParam().text);
  GetParam().check(result);
  EXPECT_EQ(result.linesPassedOver, GetParam().linesPassedOver);
}

// Constants without an initialiser compile only while the classes supply their own initial values.
// The rows compare with these, so a changed default needs no change in the rows.
const SettingsCommon kDefaults;
const StateCommon kStateStart;

const ReadRow kReadRows[] = {
    {"WindowsChainEndsAtALineWithoutItsKeyWhichIsThenReadAsAnOrdinaryLine",
     windowLines(2) + "Height Column=    9\nWindow X=  300\n",
     [](const ReadResult& r) {
       // The third line lacks the third window key, which ends the chain, and is then read as
       // Height Column. "Window X=" on the line after comes too late, since window keys are not
       // known outside the chain.
       EXPECT_EQ(r.state.DialogX, 101);
       EXPECT_EQ(r.state.DialogY, 102);
       EXPECT_EQ(r.settings.HeightColumn, 9);
       EXPECT_EQ(r.settings.WindowX, kDefaults.WindowX);
     }},
    {"WindowsSectionMissingItsFirstKeyLeavesEveryWindowValue", "[Windows]\nWindow X=  300\nWindow Y=  301\n",
     [](const ReadResult& r) {
       // The chain has to start with "Dialog X=". The first line does not hold it, so the chain
       // ends at once and neither window line sets a field.
       EXPECT_EQ(r.settings, kDefaults);
       EXPECT_EQ(r.state, kStateStart);
     }},
    {"AllThirtyFourWindowKeysAreReadAndTheLineAfterThemToo", windowLines(34) + "KGRID=    9\n",
     [](const ReadResult& r) {
       // Each value tells its key's place in the chain: Window X is third, Suite H thirty-first
       // and Soft Dialog Y last. Moving a key in the chain changes these numbers.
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
    {"SoftDialogXInPlaceOfDialogXIsPassedOverAndTheChainEndsAtTheNextLine",
     "[Windows]\nSoft Dialog X=   -5\nKGRID=    9\n",
     [](const ReadResult& r) {
       // "Dialog X=" is found inside "Soft Dialog X=", but the value is cut after nine characters
       // from the start of the line. That leaves "og X=   -5", which is no integer. The chain then
       // expects "Dialog Y=", and the KGRID line ends it.
       EXPECT_EQ(r.state.DialogX, 0);
       EXPECT_EQ(r.settings.SoftDialogX, -1);
       EXPECT_EQ(r.settings.KGRID, 9);
     },
     {2}},
    {"AWindowValueThatDoesNotConvertIsPassedOverAndTheChainGoesOn",
     "[Windows]\nDialog X=  abc\nDialog Y=  102\n",
     [](const ReadResult& r) {
       // A bad value does not end the chain; a missing key does. The next key is still looked for
       // on the next line.
       EXPECT_EQ(r.state.DialogX, 0);
       EXPECT_EQ(r.state.DialogY, 102);
     },
     {2}},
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
       // "IP Data Column=" also contains "Data Column=". The line must go to the longer key: cut
       // after the twelve characters of the shorter one, the value would be "mn=    8".
       EXPECT_EQ(r.settings.IPDataColumn, 8);
       EXPECT_EQ(r.settings.DataColumn, kDefaults.DataColumn);
     }},
    {"SystemTimeColumnSetsOnlyTheSystemTimeColumn", "System Time Column=    8\n",
     [](const ReadResult& r) {
       // The same holds here, as "System Time Column=" contains "Time Column=".
       EXPECT_EQ(r.state.SystemTimeColumn, 8);
       EXPECT_EQ(r.settings.TimeColumn, kDefaults.TimeColumn);
     }},
    {"ATitleHoldingAnEarlierKeyIsTheTitlesKeysWhenThatKeyStandsAtColumnOne",
     "KBEST=    3\nCLRES=Data Column= of the sounding\nKGRID=    9\n",
     [](const ReadResult& r) {
       // A key at column one takes precedence over a key further right, so the line belongs to
       // CLRES and its title may hold the text of another key.
       EXPECT_EQ(r.settings.KBEST, 3);
       EXPECT_EQ(r.settings.DataColumn, kDefaults.DataColumn);
       EXPECT_EQ(axisTitle(r.settings.axisTitles, 38).trimmed(), "Data Column= of the sounding");
       EXPECT_EQ(r.settings.KGRID, 9);
     }},
    {"AnIndentedTitleHoldingAnEarlierKeyIsTakenByThatKeyAndPassedOver",
     "KBEST=    3\n CLRES=Data Column= of the sounding\nKGRID=    9\n",
     [](const ReadResult& r) {
       // With a blank in front, no key stands at column one and "Data Column=" is the first found.
       // Dropping twelve characters leaves "Column= of the sounding", which does not convert, so
       // neither the column nor the title changes.
       EXPECT_EQ(r.settings.DataColumn, kDefaults.DataColumn);
       EXPECT_EQ(r.settings.axisTitles, kDefaults.axisTitles);
       EXPECT_EQ(r.settings.KGRID, 9);
     },
     {2}},
    {"KcalcWithTwoValuesSetsTwoAndKeepsTheOtherFour", "KCALC=    7    9\n",
     [](const ReadResult& r) { EXPECT_EQ(r.settings.KCALC, (std::array<int, 6>{7, 9, 6, 8, 10, 12})); }},
    {"KcalcWithALetterIsPassedOverWholeAndKeepsItsSixColours", "KCALC=    7    x    3\nKGRID=    9\n",
     [](const ReadResult& r) {
       // The 7 in front of the letter is not stored either: all the colours of a line are taken,
       // or none.
       EXPECT_EQ(r.settings.KCALC, kDefaults.KCALC);
       EXPECT_EQ(r.settings.KGRID, 9);
     },
     {1}},
    {"KcalcValuesOfAnyWidthSetOffByBlanksAreRead", "KCALC= 123456 -99999    3\n",
     [](const ReadResult& r) { EXPECT_EQ(r.settings.KCALC, (std::array<int, 6>{123456, -99999, 3, 8, 10, 12})); }},
    {"VParamReadsAsManyValuesAsNSuiteAtMostTen",
     "NSuite=   12\nVParam= 1 2 3 4 5 6 7 8 9 10 11 12\nNSuite=    3\nVParam= 21 22 23 24\n",
     [](const ReadResult& r) {
       // NSuite is 12, but VParam has ten entries, so 1 to 10 are stored. With NSuite at 3, the
       // second line replaces the first three and ignores the 24. NSuite must come before VParam
       // in the file to have this effect.
       EXPECT_EQ(r.settings.VParam,
                 (std::array<float, 10>{21.0f, 22.0f, 23.0f, 4.0f, 5.0f, 6.0f, 7.0f, 8.0f, 9.0f, 10.0f}));
     }},
    {"VParamWithFewerValuesThanNSuiteGivesZeroForTheMissingOnes", "NSuite=    3\nVParam= 7 7 7\nVParam=  1.5\n",
     [](const ReadResult& r) {
       // The second VParam line replaces all three sevens. Missing values become zero here, while
       // a short KCALC line keeps the old ones.
       EXPECT_EQ(r.settings.VParam[0], 1.5f);
       EXPECT_EQ(r.settings.VParam[1], 0.0f);
       EXPECT_EQ(r.settings.VParam[2], 0.0f);
     }},
    {"VParamWithNSuiteZeroReadsNothing", "NSuite=    0\nVParam= 7 7 7\nKGRID=    9\n",
     [](const ReadResult& r) {
       // With a count of zero the line is accepted without a look at its values, so it is not
       // reported as passed over.
       EXPECT_EQ(r.settings.VParam[0], 0.0f);
       EXPECT_EQ(r.settings.KGRID, 9);
     }},
    {"VParamIsPassedOverOnlyWhenItsLastValueFailsAndThenKeepsItsValues",
     "NSuite=    3\nVParam= x 2 3\nVParam= 1 2 x\nKGRID=    9\n",
     [](const ReadResult& r) {
       EXPECT_EQ(r.settings.VParam[0], 0.0f) << "an earlier value that fails keeps its entry";
       EXPECT_EQ(r.settings.VParam[1], 2.0f);
       EXPECT_EQ(r.settings.VParam[2], 3.0f);
       EXPECT_EQ(r.settings.KGRID, 9);
     },
     {3}},
    {"LastFileOfThirtyCharactersKeepsTheFirstTwentyFour", "Last File=ABCDEFGHIJKLMNOPQRSTUVWXYZ1234\n",
     [](const ReadResult& r) { EXPECT_EQ(r.lastFile.view(), "ABCDEFGHIJKLMNOPQRSTUVWX"); }},
    {"LastFileIsBlankWhenTheFileDoesNotNameOne", "KGRID=    9\n",
     [](const ReadResult& r) { EXPECT_TRUE(r.lastFile.isBlank()); }},
    {"AnEmptyFileBlanksLastFileAndSetsNothing", "",
     [](const ReadResult& r) {
       // The name is blanked before any line is read, so even a text without lines does it.
       EXPECT_TRUE(r.lastFile.isBlank());
       EXPECT_EQ(r.settings, kDefaults);
     }},
    {"AKeyThatOccursTwiceTakesTheLaterValue", "KGRID=    9\nKBEST=    3\nKGRID=   12\n",
     [](const ReadResult& r) { EXPECT_EQ(r.settings.KGRID, 12); }},
    {"AnIndentedKeyLeavesItsEqualsSignInFrontOfTheValueAndIsPassedOver", "KBEST=    3\n KGRID=    9\nKSMOO=    2\n",
     [](const ReadResult& r) {
       // " KGRID=    9" loses as many characters as the key is long, six, counted from the start
       // of the line. What remains is "=    9", which is no integer.
       EXPECT_EQ(r.settings.KBEST, 3);
       EXPECT_EQ(r.settings.KGRID, kDefaults.KGRID);
       EXPECT_EQ(r.settings.KSMOO, 2);
     },
     {2}},
    {"LettersInAnIntegerPassTheLineOverAndTheLinesAroundItAreRead",
     "Spacing Column=    7\nHeight Column=  abc\nKGRID=    9\n",
     [](const ReadResult& r) {
       EXPECT_EQ(r.settings.SpacingColumn, 7);
       EXPECT_EQ(r.settings.HeightColumn, kDefaults.HeightColumn);
       EXPECT_EQ(r.settings.KGRID, 9);
     },
     {2}},
    {"AsterisksOfAValueTooWidePassTheLineOver", "Line Width=*****\nKGRID=    9\n",
     [](const ReadResult& r) {
       EXPECT_EQ(r.settings.LineWidth, kDefaults.LineWidth);
       EXPECT_EQ(r.settings.KGRID, 9);
     },
     {1}},
    {"AnIntegerWiderThanItsLayoutIsReadWhole", "Data Column=123456\nTxLength=   25.0000\nLast File=AREA1\n",
     [](const ReadResult& r) {
       // The value runs to the end of the line and is not limited to five places. A cut after five
       // would give 12345.
       EXPECT_EQ(r.settings.DataColumn, 123456);
       EXPECT_EQ(r.settings.TxLength, 25.0f);
       EXPECT_EQ(r.lastFile, Name24("AREA1"));
     }},
    {"GarbageInARealPassesTheLineOver", "ZVMIN=1.0.0\nKGRID=    9\n",
     [](const ReadResult& r) {
       // The whole value has to convert; reading "1.0" and ignoring the second point is not
       // allowed.
       EXPECT_EQ(r.settings.ZVMIN, kDefaults.ZVMIN);
       EXPECT_EQ(r.settings.KGRID, 9);
     },
     {1}},
    {"ALogicalOtherThanTOrFPassesTheLineOver", "LZOOM=Y\nKGRID=    9\n",
     [](const ReadResult& r) {
       // False is also the default, so the expected line number is what shows that the value was
       // refused and not read as false.
       EXPECT_FALSE(r.state.LZOOM);
       EXPECT_EQ(r.settings.KGRID, 9);
     },
     {1}},
    {"AnIntegerTooLargeForThirtyTwoBitsPassesTheLineOver", "KGRID=9999999999\nKBEST=    3\n",
     [](const ReadResult& r) {
       // 9999999999 is above 2147483647, the largest 32-bit integer. The value is neither wrapped
       // nor clipped.
       EXPECT_EQ(r.settings.KGRID, kDefaults.KGRID);
       EXPECT_EQ(r.settings.KBEST, 3);
     },
     {1}},
    {"AnIntegerBeyond32BitsIsPassedOverNotReadFromItsFirstTenCharacters", "KGRID=12345678901\nKBEST=    3\n",
     [](const ReadResult& r) {
       // The first ten characters, 1234567890, would fit into 32 bits, so a reader that cut the
       // value there would store a wrong number without a note.
       EXPECT_EQ(r.settings.KGRID, kDefaults.KGRID);
       EXPECT_EQ(r.settings.KBEST, 3);
     },
     {1}},
    {"AnEmptyIntegerReadsAsZeroAndTheReadingGoesOn", "KGRID=\nKBEST=    3\n",
     [](const ReadResult& r) {
       // An empty value counts as zero and not as one that fails, so the line is not passed over
       // and the default is replaced.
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
       // Just the first letter decides, so "false" reads like "F".
       EXPECT_TRUE(r.state.LZOOM);
       EXPECT_FALSE(r.settings.LPINNED);
     }},
    {"RealsReadIntegerFixedAndExponentForms", "ZVMIN=5\nZVMAX=  2.5E+02\nHICNAME=.5\nFWidth=  1.5D-2\n",
     [](const ReadResult& r) {
       // A value without a point is taken as it stands, and "D" marks an exponent just as "E"
       // does: 1.5D-2 is 0.015.
       EXPECT_EQ(r.settings.ZVMIN, 5.0f);
       EXPECT_EQ(r.settings.ZVMAX, 250.0f);
       EXPECT_EQ(r.settings.HICNAME, 0.5f);
       EXPECT_FLOAT_EQ(r.settings.FWidth, 0.015f);  // 0.015 has no exact binary form
     }},
    // A value written with all its digits, by a script or by hand, is read whole: never its
    // first 20 characters (the exponent lost) nor an integer's first 10.
    {"NumbersAreReadWholeWhateverTheirLength",
     "ZVMIN=1.257694000000000045e+02\nZVMAX=3.162277660168379e-05\nFWidth=5.7554140000000001e+02\n"
     "KGRID=000000000009\nVParam=1.257694000000000045e+02 2.5\n",
     [](const ReadResult& r) {
       // The first 20 characters are "1.257694000000000045"; without the exponent the value would
       // be about 1.26 and not 125.7694.
       EXPECT_EQ(r.settings.ZVMIN, 125.7694f);
       EXPECT_EQ(r.settings.ZVMAX, 3.162277660168379e-05f);
       EXPECT_EQ(r.settings.FWidth, 575.5414f);
       // The first ten of these twelve characters are all zeros, so a cut would give 0.
       EXPECT_EQ(r.settings.KGRID, 9);
       EXPECT_EQ(r.settings.VParam[0], 125.7694f);
       // The text sets no NSuite, so this relies on a default of at least two.
       EXPECT_EQ(r.settings.VParam[1], 2.5f);
     }},
    {"ATitleKeepsItsLeadingBlanksAndIsCutAtFortyCharacters",
     "CLRES=  Rho\nCLSPACE=0123456789012345678901234567890123456789ABCDE\n",
     [](const ReadResult& r) {
       // Blanks after the equals sign belong to a title, whereas numbers skip them.
       EXPECT_EQ(axisTitle(r.settings.axisTitles, 38).trimmed(), "  Rho");
       // The text has 45 characters; the final "ABCDE" is dropped and the line still counts as
       // read.
       EXPECT_EQ(axisTitle(r.settings.axisTitles, 28).view(), "0123456789012345678901234567890123456789");
     }},
    {"LsplineFalseSwitchesBothParameterSetsOff", "LSPLINE=F\n",
     [](const ReadResult& r) {
       // One key sets both fields, so the file cannot switch the two parameter sets separately.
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
       // The four lines leave their fields alone and are not reported either, which sets them
       // apart from values that fail to convert.
       EXPECT_EQ(r.settings.HIMAPV, kDefaults.HIMAPV);
       EXPECT_EQ(r.settings.HIMAPH, kDefaults.HIMAPH);
       EXPECT_EQ(r.state.OFFMAPV, 0.0f);
       EXPECT_EQ(r.state.OFFMAPH, 0.0f);
     }},
    {"OffdatpIsReadWhenAFileHoldsIt", "OFFDATP=    0.2500\n",
     [](const ReadResult& r) { EXPECT_EQ(r.state.OFFDATP, 0.25f); }},
    {"AKeyMayStandAnywhereInTheFile", "[Font]\nSpacing Column=    8\nnonsense line\nIFont=  101\n",
     [](const ReadResult& r) {
       // Section headers other than [Windows] do not limit where a key may stand. A line without a
       // known key is skipped and does not count as passed over.
       EXPECT_EQ(r.settings.SpacingColumn, 8);
       EXPECT_EQ(r.settings.IFont, 101);
     }},
    {"TheLineAfterDirectoriesIsExaminedWhenItIsNoLastDir", "[Directories]\nKGRID=    9\n",
     [](const ReadResult& r) { EXPECT_EQ(r.settings.KGRID, 9); }},
    {"CrLfAndLfLineEndsReadAlike", "LZOOM=T\r\nKGRID=    9\r\nKBEST=    3\nKSMOO=    2\r\n",
     [](const ReadResult& r) {
       // The carriage return must not reach the value: "9" followed by it would be no clean
       // integer. Both line ends may be mixed in one file.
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
       // "KGRID=    9" has 11 characters and 245 blanks bring the line to 256, so KBEST starts at
       // column 257 and is cut off. The rest must be discarded up to the line end, or it would be
       // read as a line of its own.
       EXPECT_EQ(r.settings.KGRID, 9);
       EXPECT_EQ(r.settings.KBEST, kDefaults.KBEST);
       EXPECT_EQ(r.settings.KSMOO, 2);
     }},
    {"AKeyReachingPastColumn256IsNotSeen", std::string(251, ' ') + "KBEST=    3\nKSMOO=    2\n",
     [](const ReadResult& r) {
       // After 251 blanks the key would fill columns 252 to 257. Its equals sign is cut off, so no
       // key is found and the line is not reported.
       EXPECT_EQ(r.settings.KBEST, kDefaults.KBEST);
       EXPECT_EQ(r.settings.KSMOO, 2);
     }},
    {"AKeyEndingAtColumn256IsSeenFurtherRightThanColumnOneAndPassedOver",
     std::string(250, ' ') + "KBEST=    3\nKSMOO=    2\n",
     [](const ReadResult& r) {
       // After 250 blanks the key ends exactly at column 256. Dropping six characters removes
       // blanks only, and 244 blanks with "KBEST=" remain.
       EXPECT_EQ(r.settings.KBEST, kDefaults.KBEST);  // the shift leaves the key text as the value
       EXPECT_EQ(r.settings.KSMOO, 2);
     },
     {1}},
};

INSTANTIATE_TEST_SUITE_P(Rows, SettingsRead, ::testing::ValuesIn(kReadRows), testing_support::rowName<ReadRow>);

}  // namespace
}  // namespace orva
