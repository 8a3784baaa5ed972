// Writing and reading back: every field the file keeps returns, set first to a value other than
// its default so that a field that did not travel would show.
#include "data/settings_file.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "tests/data/settings_test_values.h"

namespace orva {
namespace {

using testing_support::kSuiteCurves;
using testing_support::setEveryKeyedField;

TEST(SettingsRoundTrip, ReturnsEveryFieldThatTheFileKeeps) {
  SettingsCommon written;
  StateCommon writtenState;
  setEveryKeyedField(SettingsRecords{written, writtenState});
  const Name24 lastFile("ABCDEFGHIJKLMNOPQRSTUVWX");  // 24 non-blank characters fill the field

  SettingsCommon read;
  StateCommon readState;
  Name24 readLastFile("something else");
  std::istringstream file(settingsFileText(written, writtenState, lastFile, ""));
  readSettingsLines(file, SettingsRecords{read, readState}, readLastFile);

  // What the file does not carry back: the station-map values are written but not read, and
  // OFFDATP is read but not written.
  SettingsCommon expected = written;
  StateCommon expectedState = writtenState;
  expected.HIMAPV = SettingsCommon{}.HIMAPV;
  expected.HIMAPH = SettingsCommon{}.HIMAPH;
  expectedState.OFFMAPV = 0.0f;
  expectedState.OFFMAPH = 0.0f;
  expectedState.OFFDATP = 0.0f;

  EXPECT_EQ(read, expected);
  EXPECT_EQ(readState, expectedState);
  EXPECT_EQ(readLastFile, lastFile);
  EXPECT_NE(read, SettingsCommon{});
  // A few by name, against values set by hand rather than through the table.
  EXPECT_EQ(read.KCALC, (std::array<int, 6>{21, 22, 23, 24, 25, 26}));
  EXPECT_EQ(read.VParam[6], 3.5f);
  EXPECT_EQ(read.VParam[7], 0.0f);
  EXPECT_EQ(read.WindowState, kWindowStateMaximised);
}

TEST(SettingsRoundTrip, AValueWrittenByOneRunIsInForceInTheNext) {
  SettingsCommon settings;
  StateCommon state;
  settings.HeightColumn = 11;
  state.LPWORK = true;
  settings.LPINNED = false;
  settings.LOGCOLOR = true;
  state.DialogX = -1;

  SettingsCommon next;
  StateCommon nextState;
  Name24 lastFile;
  std::istringstream file(settingsFileText(settings, state, Name24{}, ""));
  readSettingsLines(file, SettingsRecords{next, nextState}, lastFile);
  EXPECT_EQ(next.HeightColumn, 11);
  EXPECT_TRUE(nextState.LPWORK);
  EXPECT_FALSE(next.LPINNED);
  EXPECT_TRUE(next.LOGCOLOR);
  EXPECT_EQ(nextState.DialogX, -1);

  const std::string again = settingsFileText(next, nextState, Name24{}, "");
  EXPECT_NE(again.find("\r\nLPINNED=F\r\n"), std::string::npos);
  EXPECT_NE(again.find("\r\nLOGCOLOR=T\r\n"), std::string::npos);
}

}  // namespace
}  // namespace orva
