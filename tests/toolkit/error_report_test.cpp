/*
 * Checks how an error code becomes text, how that text becomes a report line, and where the line
 * goes under each error mode. A report reads the global state from toolkitErrors(), looks up the
 * text in a numbered sub-catalogue, may add a detail from the stored file or system error, and
 * then stays silent, prints, writes a file or opens a message box. As that state is shared by the
 * whole process, tests that change it reset it before and after. Paths that end the program run in
 * a child process through EXPECT_EXIT, and scripted answers stand in for a user at the message
 * boxes.
 */
#include "toolkit/core/abnormal_exit.h"
#include "toolkit/core/error_catalogue.h"
#include "toolkit/core/error_report.h"
#include "toolkit/core/error_state.h"
#include "toolkit/core/message_box.h"

#include "tests/support/row_name.h"
#include "tests/support/scoped_environment.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace orva {
namespace {

// Puts the error state back to its start values around every test.
class ErrorReport : public testing::Test {
 protected:
  // A fresh state has error mode 0, so a test that wants output has to call WErrorMode first.
  void SetUp() override { toolkitErrors() = ToolkitErrorState{}; }
  void TearDown() override { toolkitErrors() = ToolkitErrorState{}; }

  // Returns what one report wrote to standard output. Captures cannot be nested, so this must not
  // be called while another capture is open.
  static std::string printedBy(int code, const char* name) {
    testing::internal::CaptureStdout();
    WErrorReport(code, name);
    return testing::internal::GetCapturedStdout();
  }
};

// One lookup: the code is read within its sub-catalogue, so the same number can mean different
// things. Code 1 is a file error in sub-catalogue 1 and a cancelled dialog in 6.
struct CatalogueRow {
  const char* name;
  int code;
  int subCatalogue;
  const char* expected;
};

class CatalogueTable : public testing::TestWithParam<CatalogueRow> {};

TEST_P(CatalogueTable, GivesTheExactText) {
  const CatalogueRow& row = GetParam();
  EXPECT_EQ(errorText(row.code, row.subCatalogue), row.expected);
}

// Besides the first and last codes, the rows cover gaps: an unlisted code gives an empty text, not
// an error or a neighbour's text. Compression codes may be negative.
INSTANTIATE_TEST_SUITE_P(
    Rows, CatalogueTable,
    testing::Values(
        CatalogueRow{"FirstCode", 1, 1, "Error opening file or device"},
        CatalogueRow{"ProgramName", 23, 1, "No program name specified to IOsExecute"},
        CatalogueRow{"LastGeneralCode", 66, 1, "Invalid character code in WGrTextWidth"},
        CatalogueRow{"FeatureThisProgramLacks", 1035, 1, "Failed to enable OpenGL graphics"},
        CatalogueRow{"TextWithFullStops", 1073, 1, "3D model vertex limit exceeded. Increase MAXVERTEX."},
        CatalogueRow{"VariableTooSmall", 1023, 1, "Variable too small to receive text"},
        CatalogueRow{"LastWindowCode", 1112, 1, "Badly formed 3D model facet"},
        CatalogueRow{"UnlistedCodeIsBlank", 5, 1, ""},
        CatalogueRow{"UnlistedHighCodeIsBlank", 1113, 1, ""},
        CatalogueRow{"CompressionNeedsDictionary", 2, 3, "need dictionary"},
        CatalogueRow{"CompressionVersion", -6, 3, "incompatible version"},
        CatalogueRow{"CompressionUnlisted", 0, 3, ""},
        CatalogueRow{"MailCancelled", 1, 6,
                     "The user canceled one of the dialog boxes. No message was sent."},
        CatalogueRow{"MailUnresolved", 25, 6,
                     "One or more recipients were invalid or did not resolve to any address."},
        CatalogueRow{"SystemNumberZeroHasNoText", 0, 2, ""},
        CatalogueRow{"DatabaseIsAlwaysBlank", 1, 5, ""}),
    testing_support::rowName<CatalogueRow>);

TEST(Catalogue, SystemNumbersGetTheSystemsText) {
  // The text comes from the operating system, and both system sub-catalogues must give the same
  // one for ENOENT.
  EXPECT_EQ(errorText(ENOENT, kCatalogueSystem), "No such file or directory");
  EXPECT_EQ(errorText(ENOENT, kCatalogueSystemGraphics), "No such file or directory");
}

TEST(Catalogue, AnUnknownSubCatalogueLeavesTheTextAsItWas) {
  std::string text = "unchanged ";
  // The string is both input and output. For a sub-catalogue that does not exist it is not even
  // cleared or trimmed, as the trailing blank shows.
  WErrorText(1, text, 7);
  EXPECT_EQ(text, "unchanged ");
  WErrorText(1, text, 0);
  EXPECT_EQ(text, "unchanged ");
}

TEST(Catalogue, ALongTextIsCutToTheField) {
  // The length of the string passed in is the width of the field: ten characters let through
  // "Error open" out of "Error opening file or device".
  std::string text(10, 'x');
  WErrorText(1, text);
  EXPECT_EQ(text, "Error open");
}

TEST_F(ErrorReport, ModeZeroStoresTheCodeAndPrintsNothing) {
  // No mode has been set, so this is the behaviour of a program that never chooses one.
  EXPECT_EQ(printedBy(1002, "WMenu"), "");
  EXPECT_EQ(toolkitErrors().lastErrorCode, 1002);
}

TEST_F(ErrorReport, ModeOnePrintsTheLineOnStandardOutput) {
  WErrorMode(kErrorModeStandardOutput);
  // The code fills a field of four characters, so 1002 follows the equals sign directly, where 13
  // would have two blanks before it.
  EXPECT_EQ(printedBy(1002, "WMenu"), "Routine:WMenu Error=1002:Unable to load menu from resource\n");
  EXPECT_EQ(toolkitErrors().lastErrorCode, 1002);
  EXPECT_EQ(toolkitErrors().errorMode, kErrorModeStandardOutput);
}

// One report line with the state it is built from. The three error fields are copied into the
// global state before the call and decide whether a detail follows the text.
struct LineRow {
  const char* name;
  int code;
  const char* routine;
  int errorSource;
  int fileError;
  int osError;
  std::string expected;
};

class ReportLineTable : public testing::TestWithParam<LineRow> {};

TEST_P(ReportLineTable, BuildsTheLine) {
  const LineRow& row = GetParam();
  // This suite does not use the ErrorReport fixture, so it clears the state itself, both here and
  // after the check. EXPECT_EQ does not leave the function on a mismatch, so the second reset
  // still runs.
  toolkitErrors() = ToolkitErrorState{};
  toolkitErrors().errorSource = row.errorSource;
  toolkitErrors().fileErrorValue = row.fileError;
  toolkitErrors().osErrorValue = row.osError;
  EXPECT_EQ(errorReportLine(row.code, row.routine), row.expected);
  toolkitErrors() = ToolkitErrorState{};
}

// A name starting with YY, yy or XX is reported as internal, but the mixed "Yy" is not. A stored
// file error is added when the error source is 2 and left out when it is 0. For code 1044 the
// stored value -3 is looked up among the compression texts, not the system's. Code 12345 does not
// fit its four columns, so it prints as stars, and it has no text.
INSTANTIATE_TEST_SUITE_P(
    Rows, ReportLineTable,
    testing::Values(
        LineRow{"InternalUpperCase", 18, "YYthing", 0, 0, 0,
                "Internal routine:YYthing Error=  18:Numeric to string conversion error"},
        LineRow{"InternalLowerCase", 18, "yyint2st", 0, 0, 0,
                "Internal routine:yyint2st Error=  18:Numeric to string conversion error"},
        LineRow{"InternalXX", 18, "XXa", 0, 0, 0, "Internal routine:XXa Error=  18:Numeric to string conversion error"},
        LineRow{"MixedCaseIsPublic", 18, "Yyint", 0, 0, 0, "Routine:Yyint Error=  18:Numeric to string conversion error"},
        LineRow{"OperatingSystemDetail", 13, "X", 0, 0, ENOENT,
                "Routine:X Error=  13:Operating system error: No such file or directory"},
        LineRow{"FileErrorFromTheSystem", 1, "IFileOpen", 2, EACCES, 0,
                "Routine:IFileOpen Error=   1:Error opening file or device: Permission denied"},
        LineRow{"FileErrorWithoutSystemSource", 1, "IFileOpen", 0, EACCES, 0,
                "Routine:IFileOpen Error=   1:Error opening file or device"},
        LineRow{"CompressionDetail", 1044, "Zip", 0, 0, -3,
                "Routine:Zip Error=1044:Zlib compression/decompression error: data error"},
        LineRow{"FiveDigitCodeIsStars", 12345, "W", 0, 0, 0, "Routine:W Error=****:"},
        LineRow{"NameTrailingBlanksRemoved", 10, "IStringToInteger   ", 0, 0, 0,
                "Routine:IStringToInteger Error=  10:No substring found"}),
    testing_support::rowName<LineRow>);

TEST_F(ErrorReport, TheDetailIsAddedOnlyToALineShorterThan298) {
  // Without a stored system error there would be no detail to add, and both lines would end after
  // the text.
  toolkitErrors().osErrorValue = ENOENT;
  // "Routine:" + name + " Error=  13:" + "Operating system error" = 8 + n + 12 + 22 characters.
  const std::string shortEnough(255, 'N');
  // With 255 letters the line is 8 + 255 + 12 + 22 = 297 characters, so the detail is added and
  // then cut; one letter more makes 298 and the detail is left out.
  const std::string tooLong(256, 'N');
  const std::string cut = errorReportLine(13, shortEnough);
  EXPECT_EQ(cut.size(), kReportLineWidth);  // the detail starts and is cut with the line
  // Three characters of the detail fit after the first 297, which puts the full width at 300.
  EXPECT_EQ(cut.substr(297), ": N");
  const std::string line = errorReportLine(13, tooLong);
  EXPECT_EQ(line.size(), 298U);
  EXPECT_EQ(line.find("No such file"), std::string::npos);
}

TEST_F(ErrorReport, ModesOutsideZeroToFourAreIgnored) {
  WErrorMode(3);
  // A refused mode leaves the earlier one in force; it is neither clamped to 4 nor reset to 0. The
  // final call with 0 shows that valid modes are still accepted afterwards.
  WErrorMode(5);
  EXPECT_EQ(toolkitErrors().errorMode, 3);
  WErrorMode(-1);
  EXPECT_EQ(toolkitErrors().errorMode, 3);
  WErrorMode(0);
  EXPECT_EQ(toolkitErrors().errorMode, 0);
}

TEST_F(ErrorReport, ModeThreeStoresTheCodeWithoutPrinting) {
  WErrorMode(kErrorModeStatusBar);
  // The report stays off standard output, but the code is still stored for the caller to query.
  EXPECT_EQ(printedBy(1003, "WindowSelect"), "");
  EXPECT_EQ(toolkitErrors().lastErrorCode, 1003);
}

TEST_F(ErrorReport, ModeFourShowsTheLibraryErrorBoxAndOkGoesOn) {
  WErrorMode(kErrorModeMessageBox);
  // The script answers the box and records the request, so no window or user is needed. It has to
  // exist before the report is made.
  MessageBoxScript script;
  script.answer(kAnswerOk);
  toolkitErrors().osErrorValue = ENOENT;
  WErrorReport(13, "IOsDirChange");
  // front() on an empty list is undefined, so a missing box must stop the test here.
  ASSERT_EQ(script.shown().size(), 1U);
  const MessageBoxRequest& box = script.shown().front();
  EXPECT_EQ(box.title, "Library Error");
  // The box breaks the line with carriage returns where the printed form has a blank or a colon;
  // the code keeps its padding to four columns.
  EXPECT_EQ(box.text, "Routine:IOsDirChange\rError=  13\rOperating system error: No such file or directory");
  EXPECT_EQ(box.buttons, kButtonsOkCancel);
  EXPECT_EQ(box.icon, kIconExclamation);
  EXPECT_EQ(box.defaultPosition, 1);
  EXPECT_EQ(toolkitErrors().lastErrorCode, 13);
  EXPECT_EQ(toolkitErrors().errorMode, kErrorModeMessageBox);
}

TEST_F(ErrorReport, ABoxThatCannotBeShownDoesNotEndTheProgram) {
  WErrorMode(kErrorModeMessageBox);
  // A leftover Cancel from an earlier box must not be taken as the answer to one that was not
  // shown. If it were, the report would end the test program itself.
  dialogAnswers().lastResult = kAnswerCancel;
  MessageBoxScript script;
  script.answer(kAnswerNotShown);
  WErrorReport(1002, "WMenu");
  EXPECT_EQ(toolkitErrors().lastErrorCode, 1002);
  EXPECT_EQ(script.shown().size(), 1U);
}

TEST_F(ErrorReport, CancelInTheLibraryErrorBoxEndsTheProgramWithAFailureStatus) {
  // The statement runs in a child process, so its mode, script and exit do not touch this one.
  // Status 1 can be told from the 0 of the fallthrough.
  EXPECT_EXIT(
      {
        WErrorMode(kErrorModeMessageBox);
        MessageBoxScript script;
        script.answer(kAnswerCancel);
        WErrorReport(1002, "WMenu");
        std::exit(0);  // not reached when the box ends the program
      },
      testing::ExitedWithCode(1), "");
}

TEST_F(ErrorReport, ModeTwoWritesTheDebugFileInTheWorkingFolder) {
  // The folder belongs to the parent process, so the file is still there to read after the child
  // has exited. The change of working folder stays within the child.
  testing_support::ScopedFolder folder;
  EXPECT_EXIT(
      {
        testing_support::ScopedWorkingFolder here(folder.path());
        WErrorMode(kErrorModeDebugFile);
        WErrorReport(1002, "WMenu");
        WErrorReport(10, "IStringToInteger");
        std::exit(0);
      },
      testing::ExitedWithCode(0), "");
  // Binary mode keeps the carriage returns, so the comparison sees the exact line ends. Two lines
  // in one file show that the second report does not overwrite the first.
  std::ifstream file(folder / "debug", std::ios::binary);
  std::stringstream content;
  content << file.rdbuf();
  EXPECT_EQ(content.str(),
            "Routine:WMenu Error=1002:Unable to load menu from resource\r\n"
            "Routine:IStringToInteger Error=  10:No substring found\r\n");
}

TEST_F(ErrorReport, ADebugFileThatCannotBeCreatedLosesTheLinesQuietly) {
  testing_support::ScopedFolder folder;
  // Folders occupy these names, so opening a file under any of them fails, whatever rights the
  // user running the test has.
  for (const char* name : {"debug", "debug.txt", "debug.dat"}) std::filesystem::create_directory(folder / name);
  // The second report follows a failed open and must also return normally. The child passes its
  // result out through the exit status, as its state is not visible here.
  EXPECT_EXIT(
      {
        testing_support::ScopedWorkingFolder here(folder.path());
        WErrorMode(kErrorModeDebugFile);
        WErrorReport(1002, "WMenu");
        WErrorReport(1002, "WMenu");
        std::exit(toolkitErrors().lastErrorCode == 1002 ? 0 : 1);
      },
      testing::ExitedWithCode(0), "");
}

TEST_F(ErrorReport, ASilentCallHidesAndRestoresTheErrorState) {
  WErrorMode(kErrorModeStandardOutput);
  // Stores an earlier error without reporting it, so that there is something to hide and later
  // restore.
  YYErrorCodeStore(7);
  testing::internal::CaptureStdout();
  {
    // The guard works by scope: inside it the stored 7 does not count as a failure and the report
    // prints nothing despite mode 1. Leaving the block puts both back, so the inner code must be
    // read before the closing brace.
    SilentToolkitCall silent;
    EXPECT_FALSE(silent.failed());
    WErrorReport(1002, "WMenu");
    EXPECT_TRUE(silent.failed());
    EXPECT_EQ(silent.errorCode(), 1002);
  }
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
  EXPECT_EQ(toolkitErrors().lastErrorCode, 7);
  EXPECT_EQ(toolkitErrors().errorMode, kErrorModeStandardOutput);
}

struct ExitRow {
  const char* name;
  int code;
  int status;
};

class ExitStatusTable : public testing::TestWithParam<ExitRow> {};

TEST_P(ExitStatusTable, NeverReadsAsSuccess) {
  // A parent process sees the low eight bits of an exit status. 512 would arrive as 0 and look
  // like success, so it becomes 1; 258 arrives as 2 and -1 as 255.
  EXPECT_EQ(abnormalExitStatus(GetParam().code), GetParam().status);
}

INSTANTIATE_TEST_SUITE_P(Rows, ExitStatusTable,
                         testing::Values(ExitRow{"CodeKept", 7, 7}, ExitRow{"ZeroIsFailure", 0, 1},
                                         ExitRow{"MultipleOf256IsFailure", 512, 1},
                                         ExitRow{"LowByteKept", 258, 2}, ExitRow{"MinusOne", -1, 255}),
                         testing_support::rowName<ExitRow>);

// Unlike in the report line, the code is not padded, but more than four digits still give stars.
// Trailing blanks of the message are dropped.
TEST(AbnormalExit, TheBoxTextCarriesTheCodeWithoutLeadingBlanks) {
  EXPECT_EQ(abnormalExitText("boom", 7), "Abnormal exit (code 7) : boom");
  EXPECT_EQ(abnormalExitText("Strandoveil version 9.0k", 0), "Abnormal exit (code 0) : Strandoveil version 9.0k");
  EXPECT_EQ(abnormalExitText("x  ", 1234), "Abnormal exit (code 1234) : x");
  EXPECT_EQ(abnormalExitText("x", 12345), "Abnormal exit (code ****) : x");
}

// The answer is OK, yet the program ends: this box offers no way to go on, and the status is the
// code passed in.
TEST(AbnormalExit, ShowsTheFatalBoxAndExitsWithTheCode) {
  EXPECT_EXIT(
      {
        MessageBoxScript script;
        script.answer(kAnswerOk);
        WAbnormalExit("boom", 7);
      },
      testing::ExitedWithCode(7), "");
}

TEST(AbnormalExit, WithoutAScriptTheBoxGoesToStandardError) {
  // The last argument is a pattern matched against what the child wrote to standard error, so the
  // brackets are escaped.
  EXPECT_EXIT(WAbnormalExit("boom", 7), testing::ExitedWithCode(7), "Strandoveil.*Abnormal exit \\(code 7\\) : boom");
}

TEST(AbnormalExit, ABlankMessageShowsNoBox) {
  // A message of blanks counts as empty: nothing reaches standard error, which "^$" demands, but
  // the program still ends with the code.
  EXPECT_EXIT(WAbnormalExit("   ", 3), testing::ExitedWithCode(3), "^$");
}

}  // namespace
}  // namespace orva
