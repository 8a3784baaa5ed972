// The multi-sounding TEM import with its dialogs answered by script: stations split where frequency
// or place change, names and numbering, what every sounding gets from the template and the column
// dialog, the question about dropped rows, and the imports refused with nothing appended.

#include "base/logical.h"
#include "data/data_type.h"
#include "data/sounding_database.h"
#include "formats/tem/tem_xyz_import.h"
#include "tests/formats/flat_file_test.h"
#include "toolkit/dialog/dialogs.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace orva {
namespace {

namespace fs = std::filesystem;

constexpr int kCoincidentLoopButton = 1225;
constexpr int kVoltsPerAmpButton = 1186;
constexpr int kMicrosecondsButton = 1336;
constexpr int kGroundedWireButton = 1454;
constexpr int kConfirmOk = 1;
constexpr int kConfirmCancel = 0;

// Lines of n gates at one station: northing, easting, frequency, time (us), voltage, elevation.
std::string station(float north, float east, float frequency, int n, float elevation = 0.0f) {
  std::string text;
  for (int i = 1; i <= n; ++i)
    text += std::to_string(north) + "," + std::to_string(east) + "\t" + std::to_string(frequency) + " " +
            std::to_string(10 * i) + " " + std::to_string(1.0 / i) + " " + std::to_string(elevation) + "\r\n";
  return text;
}

class TemXyzImportTest : public testing_support::FlatFileTest {
 protected:
  void SetUp() override {
    FlatFileTest::SetUp();
    temXyzImportState() = TemXyzImportState{};
    ASSERT_EQ(allocateProfileStorage(database_), 0);
  }
  void TearDown() override {
    temXyzImportState() = TemXyzImportState{};
    FlatFileTest::TearDown();
  }
  // Imports the text as name; columns answers dialog 305 (OK pressed by it). The cancel flag.
  bool import(const std::string& text, const std::function<void(DialogScript&)>& columns,
              const std::string& name = "LINE1.XYZ") {
    StandardDialogScript files;
    files.chooseFiles({write(name, text).string()});
    DialogScript script;
    script.next()  // the modal New Sounding Parameters dialog
        .press(kCoincidentLoopButton)
        .press(kVoltsPerAmpButton)
        .press(kMicrosecondsButton)
        .press(kDialogButtonOk);
    columns(script.whileShown(kTemXyzColumnsDialog));
    bool cancel = false;
    ImportTemXyz(database_, cancel);
    shown_ = script.shown();
    return cancel;
  }
  bool import(const std::string& text, const std::string& name = "LINE1.XYZ") {
    return import(text, [](DialogScript& d) { d.type(1227, "20.3").type(1228, "20.3").press(kDialogButtonOk); }, name);
  }
  std::vector<int> gatesPerSounding() const {
    std::vector<int> gates;
    for (int k = 1; k <= database_.NumSoundings; ++k) gates.push_back(database_.Soundings(k).NumPoints);
    return gates;
  }

  SoundingDatabase database_;
};

TEST_F(TemXyzImportTest, StationsEndWhereFrequencyOrPlaceChanges) {
  struct Case {
    const char* name;
    std::string text;
    std::vector<int> gates;
    int elevationColumn = 0;
  };
  const std::string a = station(100.0f, 200.0f, 25.0f, 3);
  for (const Case& c :
       {Case{"interleaved A B A", a + station(100.0f, 300.0f, 25.0f, 2) + a, {3, 2, 3}},
        Case{"same place, other frequency", a + station(100.0f, 200.0f, 75.0f, 4), {3, 4}},
        Case{"elevation 0.01 apart", station(1.0f, 2.0f, 25.0f, 2, 5.0f) + station(1.0f, 2.0f, 25.0f, 2, 5.01f), {2, 2}, 6},
        Case{"elevation not read", station(1.0f, 2.0f, 25.0f, 2, 5.0f) + station(1.0f, 2.0f, 25.0f, 2, 5.01f), {4}, 0},
        Case{"heading and blank lines", "NORTH EAST FREQ TIME VOLT\r\n\r\n" + a + "\r\n", {3}}}) {
    SCOPED_TRACE(c.name);
    SoundingDatabase fresh;
    ASSERT_EQ(allocateProfileStorage(fresh), 0);
    std::swap(database_, fresh);
    EXPECT_FALSE(import(c.text, [&](DialogScript& d) {
      d.type(1281, std::to_string(c.elevationColumn)).type(1227, "20.3").type(1228, "20.3").press(kDialogButtonOk);
    }));
    EXPECT_EQ(gatesPerSounding(), c.gates);
  }
  EXPECT_TRUE(messages().empty()) << messages()[0];
}

TEST_F(TemXyzImportTest, SoundingsAreNamedAfterTheFileAndTakeTheTemplate) {
  EXPECT_FALSE(import(station(100.0f, 200.0f, 25.0f, 3) + station(110.0f, 200.0f, 25.0f, 2), [](DialogScript& d) {
    d.type(1573, "2.5").type(1574, "4").type(1575, "412.09").type(1577, "2").type(1227, "20.3").type(1228, "20.3");
    d.press(kDialogButtonOk);
  }));
  ASSERT_EQ(database_.NumSoundings, 2);
  EXPECT_EQ(database_.DatabaseName.trimmed(), "LINE1");
  const SoundingRecord& s = database_.Soundings(1);
  EXPECT_EQ(s.SoundingName.trimmed(), "LINE1-00001");
  EXPECT_EQ(database_.SoundingNames(2).trimmed(), "LINE1-00002");
  EXPECT_TRUE(sameDataType(s.DataType, kCoincidentLoopTEM));
  EXPECT_EQ(s.Northing, 100.0f);
  EXPECT_EQ(s.Easting, 200.0f);
  EXPECT_EQ(s.LoopSizeX, 20.3f);
  EXPECT_EQ(s.NumSweeps, 1);
  EXPECT_EQ(s.NSET(1), 3);
  EXPECT_EQ(s.KCALC(1), 3);
  EXPECT_EQ(s.FREQ(1), 25.0f);
  EXPECT_EQ(s.AMPS(1), 4.0f);
  EXPECT_EQ(s.RAMP(1), 2.5f);
  EXPECT_FLOAT_EQ(s.AREA(1), 412.09f);
  EXPECT_EQ(s.NTURNS(1), 2);
  EXPECT_FLOAT_EQ(s.TIME(2, 1), 0.02f);  // 20 us in ms
  EXPECT_FLOAT_EQ(s.VOLTS(2, 1), 0.5f);
  EXPECT_TRUE(isTrue(s.LOGDAT(1)));
  EXPECT_TRUE(isTrue(s.AuxFlag7));  // made from a file
  EXPECT_EQ(s.NumLayers, 1);
  EXPECT_EQ(s.PAR(1), 50.0f);
  // The twin shares the data.
  EXPECT_EQ(database_.Twins(1).VOLTS.values().data(), s.VOLTS.values().data());

  // A second file continues the numbering; the dialog offers what the first import chose.
  EXPECT_FALSE(import(station(5.0f, 6.0f, 25.0f, 2), [](DialogScript& d) { d.press(kDialogButtonOk); }, "OTHER.XYZ"));
  ASSERT_EQ(database_.NumSoundings, 3);
  EXPECT_EQ(database_.Soundings(3).SoundingName.trimmed(), "LINE1-00003");
  EXPECT_EQ(database_.Soundings(3).NTURNS(1), 2);
  EXPECT_EQ(database_.Soundings(3).LoopSizeY, 20.3f);

  // Time and voltage in one column: the voltage is not read.
  EXPECT_FALSE(import(station(7.0f, 8.0f, 25.0f, 2), [](DialogScript& d) { d.type(1223, "4").press(kDialogButtonOk); }));
  EXPECT_EQ(database_.Soundings(4).VOLTS(1, 1), 0.0f);
}

TEST_F(TemXyzImportTest, RowsDroppedAfterTheFirstAreAskedAbout) {
  const std::string text = station(1.0f, 2.0f, 25.0f, 2) + "1 2 25 30 nan\r\n1 2 25 40\r\n" + std::string(10'000'000, '7') +
                           "\r\n" + station(1.0f, 3.0f, 25.0f, 2);
  boxes_.answer(kConfirmCancel);
  EXPECT_TRUE(import(text));
  EXPECT_EQ(database_.NumSoundings, 0);
  EXPECT_EQ(database_.DatabaseName.trimmed(), "");
  ASSERT_EQ(messages().size(), 1u);
  EXPECT_NE(messages()[0].find("Lines not read from LINE1.XYZ:"), std::string::npos) << messages()[0];
  for (const char* line : {"line 3", "line 4", "line 5"}) EXPECT_NE(messages()[0].find(line), std::string::npos) << line;

  boxes_.answer(kConfirmOk);
  EXPECT_FALSE(import(text));
  EXPECT_EQ(gatesPerSounding(), (std::vector<int>{2, 2}));
}

TEST_F(TemXyzImportTest, RefusedImportsAppendNothing) {
  // A station of more than 1000 gates.
  EXPECT_FALSE(import(station(1.0f, 2.0f, 25.0f, 2)));
  ASSERT_EQ(database_.NumSoundings, 1);
  EXPECT_TRUE(import(station(1.0f, 2.0f, 25.0f, 3) + station(4.0f, 2.0f, 25.0f, kTemXyzGates + 1)));
  EXPECT_EQ(database_.NumSoundings, 1);
  ASSERT_EQ(messages().size(), 1u);
  EXPECT_EQ(messages()[0], "Line 1004 of LINE1.XYZ: a station holds at most 1000 gates. Nothing was imported.");

  // A loop of no size: the message and the dialog again; Cancel there imports nothing.
  EXPECT_TRUE(import(station(1.0f, 2.0f, 25.0f, 2), [](DialogScript& d) {
    d.type(1227, "0").press(kDialogButtonOk).press(kDialogButtonCancel);
  }));
  EXPECT_EQ(messages().back(), "Both loop dimensions must be positive");
  EXPECT_EQ(database_.NumSoundings, 1);

  // Grounded wire: one loop field, labelled as the wire's length; the hidden second size must still
  // be positive.
  temXyzImportState().station.LoopSizeY = 0.0f;
  StandardDialogScript files;
  files.chooseFiles({write("WIRE.XYZ", station(1.0f, 2.0f, 25.0f, 2)).string()});
  DialogScript script;
  script.next().press(kGroundedWireButton).press(kDialogButtonOk);
  script.whileShown(kTemXyzColumnsDialog).type(1227, "100").press(kDialogButtonOk).press(kDialogButtonCancel);
  bool cancel = false;
  ImportTemXyz(database_, cancel);
  EXPECT_TRUE(cancel);
  const DialogScript::Shown& columns = script.shown().back();
  EXPECT_EQ(columns.dialog, kTemXyzColumnsDialog);
  EXPECT_EQ(columns.texts.at(1129), "Wire Length:");
  EXPECT_EQ(messages().back(), "Both loop dimensions must be positive");
  EXPECT_EQ(database_.NumSoundings, 1);

  // No row at all.
  EXPECT_TRUE(import("TIME VOLT\r\n"));
  EXPECT_EQ(messages().back(), "No data found in file: LINE1.XYZ\rFirst line not read: line 1, word 1: not a number");
  EXPECT_EQ(database_.NumSoundings, 1);
}

}  // namespace
}  // namespace orva
