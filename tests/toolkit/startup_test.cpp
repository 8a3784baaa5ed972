/*
 * Checks how WStartUp fills the process-wide records behind toolkitState() and toolkitErrors()
 * from a settings file, environment variables and its optional argument. The fixture gives each
 * test an empty working folder, a separate temporary folder and freshly reset records. A test
 * first sets its variables and writes its files, then calls WStartUp and reads the records,
 * because a call on a started toolkit takes in nothing new. Two table-driven suites cover the line
 * rules of the settings file and the debug variable, and single tests cover which file or folder
 * wins.
 */
#include "toolkit/core/startup.h"

#include "toolkit/core/error_state.h"
#include "toolkit/core/toolkit_state.h"

#include "tests/support/row_name.h"
#include "tests/support/scoped_environment.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

namespace orva {
namespace {

namespace fs = std::filesystem;
using testing_support::ScopedFolder;
using testing_support::ScopedVariable;
using testing_support::ScopedWorkingFolder;

// Runs WStartUp afresh in an empty working folder with a controlled environment.
class StartUp : public testing::Test {
 protected:
  void SetUp() override {
    // Values inherited from the shell that runs the tests would otherwise steer the start and make
    // the expected defaults depend on the machine.
    for (const char* name : {"QELVINIT", "QELVDEBUG", "QELVAR", "ZEDA", "TMP", "TMPDIR"}) {
      variables_.push_back(std::make_unique<ScopedVariable>(name, nullptr));
    }
    // TEMP points to a folder other than the working one, so a settings file written there is
    // found only when something names that folder.
    variables_.push_back(std::make_unique<ScopedVariable>("TEMP", temporary_.path().c_str()));
    here_ = std::make_unique<ScopedWorkingFolder>(work_.path());
    // The records outlive a test, so without this a test would find the toolkit started by the one
    // before it and its own call would change nothing.
    reset();
  }
  void TearDown() override {
    // The working folder is left here, while work_ still exists; the members are destroyed only
    // after TearDown.
    here_.reset();
    reset();
  }
  static void reset() {
    toolkitState() = ToolkitState{};
    toolkitErrors() = ToolkitErrorState{};
  }
  void setVariable(const char* name, const std::string& value) {
    variables_.push_back(std::make_unique<ScopedVariable>(name, value.c_str()));
  }
  void writeSettings(const std::string& path, const std::string& content) {
    std::ofstream(path, std::ios::binary) << content;
  }

  // Both folders are declared before the guards that refer to them, so they are destroyed after
  // those guards.
  ScopedFolder work_;
  ScopedFolder temporary_;
  // Guards are held by pointer, so growth of the vector moves only pointers and never a guard
  // itself.
  std::vector<std::unique_ptr<ScopedVariable>> variables_;
  std::unique_ptr<ScopedWorkingFolder> here_;
};

// With neither QELVAR nor ZEDA the home folder stays empty, and so does the character set folder
// instead of becoming a bare "charsets/". The two blanks in "jqz00  .dmp" are part of the name,
// and 1 << 24 is 16777216.
TEST_F(StartUp, DefaultsWithoutSettingsFileOrEnvironment) {
  WStartUp();
  const ToolkitState& state = toolkitState();
  EXPECT_TRUE(state.started);
  EXPECT_EQ(state.generalFileNumber, 40);
  EXPECT_EQ(state.plotInputFileNumber, 42);
  EXPECT_EQ(state.homeDirectory, "");
  EXPECT_EQ(state.charsetDirectory, "");
  EXPECT_EQ(state.charsetFile, "standard.chr");
  EXPECT_EQ(state.pathSeparator, '/');
  EXPECT_EQ(state.beepOnInvalidInput, 1);
  EXPECT_EQ(toolkitErrors().errorMode, 0);
  EXPECT_EQ(toolkitErrors().lastErrorCode, 0);
  EXPECT_EQ(state.temporaryDirectory, temporary_.path() + "/");
  EXPECT_EQ(state.temporaryDumpFile, temporary_.path() + "/jqz00  .dmp");
  EXPECT_EQ(state.colourCount, 1 << 24);
  EXPECT_EQ(state.defaultPaletteSize, 256);
  EXPECT_EQ(state.ntFamily, 1);
}

// Each row states all five results, not just the one its line aims at, so a line that also
// disturbs another setting fails. Untouched columns hold the defaults 0, 0, 40, 42 and "". The
// content is a std::string because one row contains a NUL.
struct SettingsRow {
  const char* name;
  std::string content;
  int errorMode;
  int printerType;
  int generalFileNumber;
  int plotInputFileNumber;
  std::string charsetDirectory;
};

class SettingsLines : public StartUp, public testing::WithParamInterface<SettingsRow> {};

// The file must be in place before WStartUp, which picks up qelvar.ini from the working folder.
// The last error code is 0 for every row, so a line that cannot be used is passed over without a
// report.
TEST_P(SettingsLines, AreReadByTheirRules) {
  const SettingsRow& row = GetParam();
  writeSettings("qelvar.ini", row.content);
  WStartUp();
  EXPECT_EQ(toolkitErrors().errorMode, row.errorMode);
  EXPECT_EQ(toolkitState().printerType, row.printerType);
  EXPECT_EQ(toolkitState().generalFileNumber, row.generalFileNumber);
  EXPECT_EQ(toolkitState().plotInputFileNumber, row.plotInputFileNumber);
  EXPECT_EQ(toolkitState().charsetDirectory, row.charsetDirectory);
  EXPECT_EQ(toolkitErrors().lastErrorCode, 0);
}

// Keys are compared after a cut to eight letters: PRINTERTYPE becomes PRINTERT and matches
// nothing, while LFNPLOTIXYZ becomes LFNPLOTI. The two file numbers must differ, so LFNGEN=42 is
// ignored while the plot number is 42. Only 270 columns of a line count: 269 blanks put the equals
// sign at column 270, where it is skipped, and "PRINTER=7" with 261 blanks fills exactly 270, so
// "99" is not seen. The garbage row passes its length, 7, because its leading NUL would otherwise
// end the text at once.
INSTANTIATE_TEST_SUITE_P(
    Rows, SettingsLines,
    testing::Values(
        SettingsRow{"LowerCaseKeyWithBlanksAroundTheEquals", "debug = 1\n", 1, 0, 40, 42, ""},
        SettingsRow{"TabsAreBlanks", "\tDEBUG\t=\t3\r\n", 3, 0, 40, 42, ""},
        SettingsRow{"KeyCutToEightLettersIsNotPrinter", "PRINTERTYPE=5\n", 0, 0, 40, 42, ""},
        SettingsRow{"KeyCutToEightLettersActsAsLfnploti", "LFNPLOTIXYZ=50\n", 0, 0, 40, 50, ""},
        SettingsRow{"PrinterKey", "PRINTER=5\n", 0, 5, 40, 42, ""},
        SettingsRow{"LineStartingWithEquals", "=DEBUG=1\n", 0, 0, 40, 42, ""},
        SettingsRow{"NothingAfterTheEquals", "DEBUG=   \n", 0, 0, 40, 42, ""},
        SettingsRow{"TwoLetterKey", "DE=1\n", 0, 0, 40, 42, ""},
        SettingsRow{"NoEquals", "DEBUG 1\n", 0, 0, 40, 42, ""},
        SettingsRow{"GeneralNumberEqualToThePlotNumberIsIgnored", "LFNGEN=42\n", 0, 0, 40, 42, ""},
        SettingsRow{"PlotNumberEqualToTheGeneralNumberIsIgnored", "LFNPLOTI=40\n", 0, 0, 40, 42, ""},
        SettingsRow{"GeneralNumber", "LFNGEN=43\n", 0, 0, 43, 42, ""},
        SettingsRow{"ValueThatIsNoIntegerLeavesTheKey", "PRINTER=five\nDEBUG=2x\n", 0, 0, 40, 42, ""},
        SettingsRow{"DebugOutsideTheModesIsIgnored", "DEBUG=7\n", 0, 0, 40, 42, ""},
        SettingsRow{"CharsetFolderKeepsItsInnerBlank", "CHARDIR= my fonts\n", 0, 0, 40, 42, "my fonts/"},
        SettingsRow{"CharsetFolderEndingWithASlash", "chardir=/f/\n", 0, 0, 40, 42, "/f/"},
        SettingsRow{"LastLineWithoutNewline", "DEBUG=2", 2, 0, 40, 42, ""},
        SettingsRow{"BinaryGarbageKeepsTheDefaults", std::string("\0\x01\xff=\x80\n\n", 7), 0, 0, 40, 42, ""},
        SettingsRow{"EqualsAtColumn270IsSkipped", std::string(269, ' ') + "=1\nDEBUG=1\n", 1, 0, 40, 42, ""},
        SettingsRow{"TextBeyond270IsIgnored", "PRINTER=7" + std::string(261, ' ') + "99\n", 0, 7, 40, 42, ""}),
    testing_support::rowName<SettingsRow>);

// The variable and the file appear only between the two calls. Had the second call read them, the
// mode would be 3 and the printer type 9.
TEST_F(StartUp, ASecondCallChangesNothing) {
  WStartUp();
  setVariable("QELVDEBUG", "3");
  writeSettings("qelvar.ini", "PRINTER=9\n");
  WStartUp();
  EXPECT_EQ(toolkitErrors().errorMode, 0);
  EXPECT_EQ(toolkitState().printerType, 0);
}

struct DebugVariableRow {
  const char* name;
  const char* value;
  int mode;
};

class DebugVariable : public StartUp, public testing::WithParamInterface<DebugVariableRow> {};

// The value must be exactly one character long: "12" and "3 " both leave mode 0, although the
// settings file accepts blanks around its value. "5" has the right length but is not an accepted
// mode, and no refusal sets an error code.
TEST_P(DebugVariable, SetsTheModeOnlyForOneDigit) {
  setVariable("QELVDEBUG", GetParam().value);
  WStartUp();
  EXPECT_EQ(toolkitErrors().errorMode, GetParam().mode);
  EXPECT_EQ(toolkitErrors().lastErrorCode, 0);
}

INSTANTIATE_TEST_SUITE_P(Rows, DebugVariable,
                         testing::Values(DebugVariableRow{"Three", "3", 3}, DebugVariableRow{"TwoDigits", "12", 0},
                                         DebugVariableRow{"DigitAndBlank", "3 ", 0},
                                         DebugVariableRow{"Five", "5", 0}, DebugVariableRow{"Letter", "x", 0}),
                         testing_support::rowName<DebugVariableRow>);

// Both files exist and carry different printer types, so the number alone tells which one was
// read.
TEST_F(StartUp, TheSettingsFileOfQelvinitWinsOverTheWorkingFolder) {
  writeSettings("qelvar.ini", "PRINTER=1\n");
  writeSettings(temporary_ / "mine.ini", "PRINTER=2\n");
  setVariable("QELVINIT", temporary_ / "mine.ini");
  WStartUp();
  EXPECT_EQ(toolkitState().printerType, 2);
}

// The blanks around the argument must be removed before the file is opened; otherwise the name
// would not be found and the result would be 1.
TEST_F(StartUp, AGivenSettingsFileWinsOverAll) {
  writeSettings("qelvar.ini", "PRINTER=1\n");
  writeSettings(temporary_ / "given.ini", "PRINTER=3\n");
  WStartUp("  " + (temporary_ / "given.ini") + "  ");
  EXPECT_EQ(toolkitState().printerType, 3);
}

TEST_F(StartUp, AMissingGivenFileFallsBackToTheCandidate) {
  writeSettings("qelvar.ini", "PRINTER=1\n");
  WStartUp(temporary_ / "missing.ini");
  EXPECT_EQ(toolkitState().printerType, 1);
}

// The path exists but is a folder, so a mere test for existence would pick it and miss the file in
// the working folder.
TEST_F(StartUp, AQelvinitNamingAFolderIsPassedOver) {
  writeSettings("qelvar.ini", "PRINTER=1\n");
  setVariable("QELVINIT", temporary_.path());
  WStartUp();
  EXPECT_EQ(toolkitState().printerType, 1);
}

// No qelvar.ini is written to the working folder, so the search gets as far as the home folder.
// QELVAR is given without a final slash; the start adds it and derives the character set folder
// from the result.
TEST_F(StartUp, TheHomeFolderIsLookedInLast) {
  setVariable("QELVAR", temporary_.path());
  writeSettings(temporary_ / "qelvar.ini", "PRINTER=4\n");
  WStartUp();
  EXPECT_EQ(toolkitState().homeDirectory, temporary_.path() + "/");
  EXPECT_EQ(toolkitState().charsetDirectory, temporary_.path() + "/charsets/");
  EXPECT_EQ(toolkitState().printerType, 4);
}

// The cut falls right before "Zeda", so "tools/Zeda/bin" leaves "tools/" with its slash.
TEST_F(StartUp, ZedaIsCutBeforeItsLastZedaWithoutRegardToCase) {
  setVariable("ZEDA", "tools/Zeda/bin");
  WStartUp();
  EXPECT_EQ(toolkitState().homeDirectory, "tools/");
}

// Unlike QELVAR, a ZEDA taken whole gets no slash added.
TEST_F(StartUp, ZedaWithoutTheWordIsTakenWhole) {
  setVariable("ZEDA", "/opt/z");
  WStartUp();
  EXPECT_EQ(toolkitState().homeDirectory, "/opt/z");
}

// An empty file is enough to occupy a number, since only its existence counts.
TEST_F(StartUp, TemporaryNamesTakeTheFirstFreeNumber) {
  writeSettings(temporary_ / "jqz00  .dmp", "");
  WStartUp();
  EXPECT_EQ(toolkitState().temporaryDumpFile, temporary_.path() + "/jqz01  .dmp");
}

// All hundred names from 00 to 99 are occupied, with a zero put before single digits to match the
// two-digit form. The start then settles for 99 although that file exists, rather than failing.
TEST_F(StartUp, WhenAllTemporaryNumbersAreTakenNinetyNineIsUsed) {
  for (int n = 0; n <= 99; ++n) {
    writeSettings(temporary_ / ("jqz" + std::string(n < 10 ? "0" : "") + std::to_string(n) + "  .dmp"), "");
  }
  WStartUp();
  EXPECT_EQ(toolkitState().temporaryDumpFile, temporary_.path() + "/jqz99  .dmp");
}

// EXPECT_EXIT runs the call in a child process, so the exit does not end the test program. The
// exit status is 1 although the text says code 0. The pattern is a regular expression, hence the
// escaped brackets and dots.
TEST_F(StartUp, AVersionKeyEndsTheProgramWithTheVersionBox) {
  writeSettings("qelvar.ini", "VERSION=1\n");
  // The unattended box writes its caption and text to standard error.
  EXPECT_EXIT(WStartUp(), testing::ExitedWithCode(1),
              "\\[Strandoveil\\] Abnormal exit \\(code 0\\) : Strandoveil version 9\\.0k");
}

// The program name is not counted, so argument 1 is "a b" and there are two arguments. The text
// keeps its eight characters and is padded with blanks. A number past the end, such as 5, returns
// 2, as does -1.
TEST_F(StartUp, CommandWordsCountTheArguments) {
  setCommandWords({"prog", "a b", "c"});
  std::string text(8, 'x');
  EXPECT_EQ(YYCommandArg(1, text), 1);
  EXPECT_EQ(text, "a b     ");
  EXPECT_EQ(YYCommandArg(2, text), 2);
  EXPECT_EQ(text, "c       ");
  EXPECT_EQ(YYCommandArg(5, text), 2);
  EXPECT_EQ(text, "c       ");
  EXPECT_EQ(YYCommandArg(-1, text), 2);
}

}  // namespace
}  // namespace orva
