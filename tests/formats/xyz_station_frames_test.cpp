// The frames of the soundings an XYZ import builds: the stations of a line share what follows the
// line's abscissae and starting model, so every station's data and model frames must be those its
// own pair gives when laid out afresh, for every kind of survey.

#include "formats/xyz/xyz_import_buffer.h"

#include "data/data_type.h"
#include "data/settings_common.h"
#include "data/state_common.h"
#include "plots/sounding_frames.h"
#include "tests/support/xyz_generated_survey.h"
#include "tests/support/xyz_survey_columns.h"
#include "toolkit/core/message_box.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <set>
#include <string>

namespace orva {
namespace {

using Survey = testing_support::XyzGeneratedSurvey;

std::string bytesOf(const std::array<PlotFrame, 2>& frames) {
  return {reinterpret_cast<const char*>(frames.data()), sizeof frames};
}

// Two lines of stations whose readings grow along the line, so that their value axes differ.
std::string rowsOf(int stations, const std::string& head, const std::function<std::string(int)>& readings) {
  std::string text = head;
  for (int line = 1; line <= 2; ++line) {
    text += "LINE " + std::to_string(100 * line) + "\r\n";
    for (int i = 0; i < stations; ++i)
      text += std::to_string(line) + " " + std::to_string(10 * i) + " 5 " + std::to_string(10 * i) + " " +
              readings(i) + "\r\n";
  }
  return text;
}

// 10^i written out: readings whose logarithmic axes differ from station to station.
std::string decade(int i) { return "1" + std::string(static_cast<std::size_t>(i), '0'); }

std::vector<Survey> surveys() {
  const auto [fem, dc, tem, ems] = testing_support::xyzTextReaders(20);
  const auto type = [](std::string_view name) { return [name] { XyzImportTemplate().DataType.assign(name); }; };
  return {
      {"frequency EM", type(kHorizontalCoplanar),
       rowsOf(6, "/COIL: 3.66\r\n/FREQ: 450 1350 4050\r\n",
              [](int i) { return std::to_string(i + 1) + ".5 -" + std::to_string(3 * i) + " 2 -1 " + std::to_string(i * i) + " 3"; }),
       fem},
      {"Schlumberger with MN", type(kSchlumbergerArray),
       rowsOf(6, "/AB/2: 1 2 5 10\r\n/MN: 0.5 0.5 1 1\r\n",
              [](int i) { return decade(i) + " 11 12 " + std::to_string(1 + i); }),
       dc},
      {"floating Schlumberger", type(kFloatingSchlumberger),
       rowsOf(6, "/AB/2: 1 2 5\r\n", [](int i) { return decade(i) + " 20 30 0." + std::to_string(i + 1); }),
       dc},
      {"central-loop TEM",
       [] {
         XyzImportTemplate().DataType.assign(kCentralLoopTEM);
         stateCommon().ColumnIncrement = 1;
         stateCommon().RawDataPlot = true;  // the voltages on the value axis
       },
       rowsOf(5, "/TIMESSTART: 0.1 0.2 0.4\r\n/TIMESEND: 0.2 0.4 0.8\r\n",
              [](int i) { return decade(i) + " x 2.5 x 3." + std::to_string(i) + " x"; }),
       tem},
      {"EM conductivity",
       [] {
         xyzEmCondChoices() = {1, 2};
         stateCommon().ColumnIncrement = 1;
       },
       rowsOf(5, "/FREQ: 14.6, 4.4\r\n/SPAC= 3.66 1.0\r\n/HEIGHTS, HMD : 1.0, 1.0\r\n",
              [](int i) { return std::to_string(5 * i) + " 0.6 9 0.7 0." + std::to_string(i) + " 9"; }),
       ems},
  };
}

TEST(XyzStationFrames, EveryStationHasTheFramesItsOwnPairGivesForEveryKindOfSurvey) {
  for (const Survey& survey : surveys()) {
    SCOPED_TRACE(survey.kind);
    const MessageBoxScript boxes;
    const StateCommon state = stateCommon();
    testing_support::useXyzExampleColumns();
    settingsCommon().WellResistColumn = 8;  // read by the floating soundings only
    settingsCommon().IPctPpmUnit = 1;
    SoundingDatabase database;
    ASSERT_TRUE(testing_support::importXyzSurvey(survey, database));
    ASSERT_GE(database.NumSoundings, 10);
    std::set<std::string> dataFrames;
    for (int k = 1; k <= database.NumSoundings; ++k) {
      SCOPED_TRACE(k);
      std::array<PlotFrame, 2> data{}, model{};
      SetDataFrames(database.Soundings(k), database.Twins(k), data, model);
      SetModelFrames(database.Soundings(k), database.Twins(k), data, model);
      EXPECT_EQ(bytesOf({database.DataFrames(1, k), database.DataFrames(2, k)}), bytesOf(data));
      EXPECT_EQ(bytesOf({database.ModelFrames(1, k), database.ModelFrames(2, k)}), bytesOf(model));
      dataFrames.insert(bytesOf(data));
    }
    EXPECT_GT(dataFrames.size(), 2u) << "the stations' value axes differ: they are not shared";
    stateCommon() = state;
  }
  xyzEmCondChoices() = {};
}

}  // namespace
}  // namespace orva
