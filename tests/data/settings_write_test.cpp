// The file written from the built-in defaults, checked against the formats of the file layout:
// its structure line by line, sampled key lines built from the stated formats, and a stored
// snapshot of the whole file.
#include "data/settings_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/temporary_folder.h"

namespace orva {
namespace {

constexpr std::string_view kWorkingDirectory = "/home/geo/survey";
constexpr std::string_view kLineEnd = "\r\n";

const std::vector<std::string_view> kSections = {"[Directories]", "[Windows]", "[Data Input]", "[Files]",
                                                 "[Flags]",       "[Graphs]",  "[Suite]",      "[Font]"};

std::string defaultFileText(std::string_view workingDirectory) {
  return settingsFileText(SettingsCommon{}, StateCommon{}, Name24{}, workingDirectory);
}

// The lines of a CR LF text; fails the test when a line ends otherwise.
std::vector<std::string> crLfLines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    const std::size_t end = text.find(kLineEnd, start);
    if (end == std::string::npos) {
      ADD_FAILURE() << "text after the last CR LF: " << text.substr(start);
      break;
    }
    const std::string line = text.substr(start, end - start);
    EXPECT_EQ(line.find_first_of("\r\n"), std::string::npos) << "a bare CR or LF in: " << line;
    lines.push_back(line);
    start = end + kLineEnd.size();
  }
  return lines;
}

bool isSectionLine(const std::string& line) { return !line.empty() && line.front() == '['; }

TEST(SettingsFileText, HasEightSectionsInOrderSeparatedByOneBlankLineAndNoneAfterTheLast) {
  const std::vector<std::string> lines = crLfLines(defaultFileText(kWorkingDirectory));
  std::vector<std::string_view> sections;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (!isSectionLine(lines[i])) continue;
    sections.push_back(lines[i]);
    if (i > 0) {
      EXPECT_EQ(lines[i - 1], " ") << "before " << lines[i];
    }
  }
  EXPECT_EQ(sections, kSections);
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines.back(), "IPRYSHIFT=   22");
}

TEST(SettingsFileText, HoldsTheKeyLineCountsOfEachSectionAndEveryKeyLineStartsWithItsKey) {
  const std::vector<std::string> lines = crLfLines(defaultFileText(kWorkingDirectory));
  const std::vector<int> expected = {1, 34, 44, 1, 60, 43, 22, 8};
  std::vector<int> counts;
  for (const std::string& line : lines) {
    if (isSectionLine(line)) {
      counts.push_back(0);
    } else if (line != " ") {
      ASSERT_FALSE(counts.empty()) << line;
      ++counts.back();
      EXPECT_NE(line.find('='), std::string::npos) << line;
    }
  }
  EXPECT_EQ(counts, expected);
  int total = 0;
  for (int count : counts) total += count;
  EXPECT_EQ(total, 213);
}

TEST(SettingsFileText, LeavesOutLastDirWhenTheWorkingDirectoryIsBlankOrHoldsALineBreak) {
  for (const std::string_view folder : {"/home/geo/a\nKGRID=    7", "/home/geo/b\r"}) {
    EXPECT_EQ(defaultFileText(folder).find("LastDir="), std::string::npos) << folder;
  }
  const std::string text = defaultFileText("   ");
  EXPECT_EQ(text.find("LastDir="), std::string::npos);
  EXPECT_EQ(text.substr(0, 21), "[Directories]\r\n \r\n[Wi");
  EXPECT_EQ(crLfLines(text).size(), crLfLines(defaultFileText(kWorkingDirectory)).size() - 1);
}

// Key lines built here from the stated layouts: I5 right-justified in 5 columns, L1 one letter,
// F10.4 and F10.6 fixed point in 10 columns, 1PE11.3 and 1PE13.4 with one digit before the point,
// A40 and A24 at full width, 6I5 without separators, the working directory at its own length.
TEST(SettingsFileText, WritesTheDefaultsInTheLayoutOfEachKey) {
  const std::string blanks24(24, ' ');
  const std::string resistivityTitle = std::string("Apparent Resistivity (Ohm-m)") + std::string(40 - 28, ' ');
  const std::vector<std::string> expectedLines = {
      "LastDir=/home/geo/survey",
      "Dialog X=    0",
      "Window X=  466",
      "Window State=    1",
      "WellLog X=   -1",
      "ProfLine Y=  435",
      "Soft Dialog Y=   -1",
      "Spacing Column=    2",
      "LX1000=F",
      "LSplit=T",
      "NPDEC=  -10",
      "System DT=  0.000000",
      "Method=    2",
      "Last File=" + blanks24,
      "LVSource=T",
      "LSPLINE=T",
      "Batch Group=    1",
      "CLRES=" + resistivityTitle,
      "HICNAME=    0.2700",
      "HIMAPV=    0.1800",
      "OFFMAPH=    0.0000",
      "ZVMIN=  1.000E-01",
      "ZVMAX=  1.000E+03",
      "KCALC=    2    4    6    8   10   12",
      "VParam=    0.0000    0.0000    0.0000    0.0000    0.0000",
      "RxLength=    1.0000",
      "AbEnd=   1.0000E+03",
      "FWidth=   2.2000E-02",
      "IFont=  103",
  };
  const std::vector<std::string> lines = crLfLines(defaultFileText(kWorkingDirectory));
  for (const std::string& expected : expectedLines) {
    EXPECT_NE(std::find(lines.begin(), lines.end(), expected), lines.end()) << "missing line: [" << expected << "]";
  }
  EXPECT_EQ(std::find(lines.begin(), lines.end(), std::string("OFFDATP=    0.0000")), lines.end());
}

TEST(SettingsFileText, WritesAsManySuiteParametersAsNSuiteSaysAtMostTen) {
  struct Row {
    int nSuite;
    std::string expected;
  };
  const Row rows[] = {
      {0, "VParam="},
      {-3, "VParam="},
      {2, "VParam=    0.5000    1.5000"},
      {12, "VParam=" + std::string("    0.5000    1.5000    2.5000    3.5000    4.5000") +
               "    5.5000    6.5000    7.5000    8.5000    9.5000"},
  };
  for (const Row& row : rows) {
    SettingsCommon settings;
    settings.NSuite = row.nSuite;
    for (int i = 0; i < kSuiteParameterCount; ++i) settings.VParam[static_cast<std::size_t>(i)] = 0.5f + static_cast<float>(i);
    const std::vector<std::string> lines = crLfLines(settingsFileText(settings, StateCommon{}, Name24{}, ""));
    EXPECT_NE(std::find(lines.begin(), lines.end(), row.expected), lines.end()) << "NSuite " << row.nSuite;
  }
}

// A value its layout cannot hold is never written as asterisks, which the reader would refuse: an
// integer or real too wide is written at its own width (a real in exponent form with every digit a
// float needs), set off by a blank in a list; a value no text gives back is held to the nearest
// one that does, or, not being a number, written as the key's start value. Each line reads back.
TEST(SettingsFileText, WritesAValueTooWideForItsLayoutSoThatItReadsBack) {
  constexpr float kLargestFloat = std::numeric_limits<float>::max();
  SettingsCommon settings;
  StateCommon state;
  settings.DataColumn = 123456;
  settings.NPDEC = -10000;
  settings.KGRID = std::numeric_limits<int>::min();
  settings.TxLength = 123456.5f;
  settings.ZVMIN = -kLargestFloat;
  settings.ZVMAX = std::numeric_limits<float>::infinity();
  settings.HICNAME = std::numeric_limits<float>::quiet_NaN();
  settings.KCALC = {123456, 4, -12345, 8, 10, 12};
  settings.NSuite = 2;
  settings.VParam[0] = 12345.5f;
  settings.VParam[1] = -0.5f;
  const std::string text = settingsFileText(settings, state, Name24{}, "");
  const std::vector<std::string> lines = crLfLines(text);
  const std::vector<std::string> expectedLines = {
      "Data Column=123456",
      "NPDEC=-10000",
      "KGRID=-999999999",
      "TxLength= 1.23456500E+05",
      "ZVMIN=-3.40282347E+38",
      "ZVMAX= 3.40282347E+38",
      "HICNAME=    0.2700",
      "KCALC= 123456    4 -12345    8   10   12",
      "VParam= 12345.5000   -0.5000",
  };
  for (const std::string& expected : expectedLines) {
    EXPECT_NE(std::find(lines.begin(), lines.end(), expected), lines.end()) << "missing line: [" << expected << "]";
  }
  EXPECT_EQ(text.find('*'), std::string::npos);

  SettingsCommon read;
  StateCommon readState;
  Name24 lastFile;
  std::istringstream file(text);
  EXPECT_TRUE(readSettingsLines(file, SettingsRecords{read, readState}, lastFile).empty());
  EXPECT_EQ(read.DataColumn, 123456);
  EXPECT_EQ(read.NPDEC, -10000);
  EXPECT_EQ(read.KGRID, -999999999);
  EXPECT_EQ(read.TxLength, 123456.5f);
  EXPECT_EQ(read.ZVMIN, -kLargestFloat);
  EXPECT_EQ(read.ZVMAX, kLargestFloat);
  EXPECT_EQ(read.HICNAME, SettingsCommon{}.HICNAME);
  EXPECT_EQ(read.KCALC, settings.KCALC);
  EXPECT_EQ(read.VParam[0], 12345.5f);
  EXPECT_EQ(read.VParam[1], -0.5f);
}

// Regression snapshot, not a truth: the whole default file as this code wrote it when its lines
// were checked by hand against the layouts. A change here must be a deliberate format change.
TEST(SettingsFileText, DefaultFileMatchesTheStoredSnapshot) {
  const std::string snapshot = testing_support::fileContent("fixtures/settings_defaults_snapshot.ini");
  ASSERT_FALSE(snapshot.empty()) << "fixtures/settings_defaults_snapshot.ini";
  EXPECT_EQ(defaultFileText(kWorkingDirectory), snapshot);
}

}  // namespace
}  // namespace orva
