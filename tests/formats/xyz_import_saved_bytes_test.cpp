// The database an XYZ import builds, as the database file stores it: generated surveys of every
// kind but TEM (lines that turn and are split, missing and masked readings, water columns) are
// imported and saved, and the saved bytes must stay those of the digests taken when the import was
// known to be right. Any change to how the readers build soundings and profiles that alters a
// stored byte shows here. (A TEM survey's saved bytes differ between the GCC and clang builds:
// no digest holds for both.)

#include "formats/xyz/xyz_import_buffer.h"

#include "data/data_type.h"
#include "data/database_file.h"
#include "data/settings_common.h"
#include "data/state_common.h"
#include "tests/support/temporary_folder.h"
#include "tests/support/xyz_generated_survey.h"
#include "tests/support/xyz_survey_columns.h"
#include "toolkit/core/message_box.h"
#include "util/byte_digest.h"
#include "util/record_file.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace orva {
namespace {

struct SavedSurvey {
  testing_support::XyzGeneratedSurvey survey;
  int soundings;
  int profiles;
  std::uint64_t digest;  // of the saved database file
};

// Lines of stations 10 m apart going north; from station `turnAt` of line 2 on they go east (a
// turn of 90 degrees, which the readers that split lines split at). Each row: easting, northing, the
// given leading columns, then the readings of the station.
std::string surveyRows(const std::string& head, int lines, int stations, int turnAt, const std::string& leading,
                       const std::function<std::string(int line, int station)>& readings) {
  std::string text = head;
  for (int line = 1; line <= lines; ++line) {
    text += "LINE " + std::to_string(100 * line) + "N\r\n";
    for (int i = 0; i < stations; ++i) {
      const bool turned = line == 2 && i >= turnAt;
      const int easting = 1000 * line + (turned ? 10 * (i - turnAt + 1) : 0);
      const int northing = 10 * (turned ? turnAt - 1 : i) - 25;
      text += std::to_string(easting) + "\t" + std::to_string(northing) + leading + readings(line, i) + "\r\n";
    }
  }
  return text;
}

// A reading that varies with the line, station and point, with a missing reading ("*") and a
// masked one (above 1e10) among them.
std::string reading(int line, int station, int point) {
  if (station == 3 && point == 2) return "*";
  if (station == 5 && point == 1) return "2.5E10";
  char value[32];
  std::snprintf(value, sizeof value, "%.3f", 4.98 - 0.9 * point + 0.013 * station - 0.07 * line);
  return value;
}

std::string readings(int line, int station, int points, const std::string& separator) {
  std::string text;
  for (int j = 0; j < points; ++j) text += separator + reading(line, station, j);
  return text;
}

std::vector<SavedSurvey> savedSurveys() {
  const auto readers = testing_support::xyzTextReaders(60);
  const auto dcType = [](std::string_view name) {
    return [name] {
      testing_support::useXyzExampleColumns();
      XyzImportTemplate().DataType.assign(name);
    };
  };
  return {
      {{"frequency EM",
        [] {
          testing_support::useMaxMinSurveyColumns();
          XyzImportTemplate().DataType.assign(kHorizontalCoplanar);
        },
        surveyRows("/COIL SEPARATION:50.0 METRES\r\n/FREQUENCIES: 110, 220, 440, 880 Hz\r\n", 3, 14, 8, "",
                   [](int line, int i) { return readings(line, i, 8, "\t"); }),
        readers.fem},
       42, 4, 0xe676e93234269474},  // the soundings and profiles named "Apex MaxMin"
      {{"Schlumberger with MN", dcType(kSchlumbergerArray),
        surveyRows("/AB/2: 1 2 5 10 20\r\n/MN: 0.5 0.5 1 1 2\r\n", 3, 12, 6, " 5 0",
                   [](int line, int i) { return readings(line, i, 5, " "); }),
        readers.dc},
       36, 3, 0x7c644d92cc3ee789},
      {{"floating Schlumberger",
        [dcType] {
          dcType(kFloatingSchlumberger)();
          settingsCommon().WellResistColumn = 8;
          settingsCommon().WellDepthColumn = 9;
        },
        surveyRows("/AB/2: 1 2 5\r\n", 2, 10, 4, " 5 0",
                   [](int line, int i) { return readings(line, i, 3, " ") + " 0." + std::to_string(i + 1) + " 1" + std::to_string(i); }),
        readers.dc},
       20, 2, 0x421dbd59d2c0eb0b},
      {{"EM conductivity",
        [] {
          testing_support::useXyzExampleColumns();
          xyzEmCondChoices() = {1, 1};
        },
        surveyRows("/FREQ: 14.6, 4.4\r\n/SPAC= 3.66 1.0\r\n/HEIGHTS, HMD : 1.0, 1.0\r\n/HEIGHTS, VMD : 1.5, 1.5\r\n", 2, 9, 4, " 5 0",
                   [](int line, int i) { return readings(line, i, 4, " "); }),
        readers.emConductivity},
       18, 3, 0x8df124fe91c7d679},
  };
}

TEST(XyzImportSavedBytes, EveryKindOfSurveySavesTheBytesItSavedBefore) {
  const testing_support::TemporaryFolder folder;
  for (const auto& [survey, soundings, profiles, savedDigest] : savedSurveys()) {
    SCOPED_TRACE(survey.kind);
    const MessageBoxScript boxes;
    const StateCommon state = stateCommon();
    const SettingsCommon settings = settingsCommon();
    // What the program starts with: nothing an earlier import or test left behind.
    XyzImportTemplate() = SoundingData{};
    XyzImportTemplate().SoundingMode = 1;
    xyzImportBuffer() = XyzImportBuffer{};
    settingsCommon().IPctPpmUnit = 1;
    SoundingDatabase database;
    ASSERT_TRUE(testing_support::importXyzSurvey(survey, database));
    EXPECT_TRUE(boxes.shown().empty()) << boxes.shown().front().text;
    EXPECT_EQ(database.NumSoundings, soundings);
    EXPECT_EQ(database.NumProfiles, profiles);
    const std::string name = (folder.path() / "SAVED.OVP").string();
    const std::int32_t handle = OpenBinaryCreate(name);
    ASSERT_GE(handle, 0);
    const bool written = writeDatabaseFile(handle, database, PlotFrame{}, InversionControls{}, name);
    ASSERT_TRUE(CloseBinaryFile(handle) == 0 && written);
    const std::string bytes = testing_support::fileContent(folder.path() / "SAVED.OVP");
    ByteDigest digest;
    digest.addValues(std::span<const char>(bytes));
    EXPECT_EQ(digest.value(), savedDigest) << std::hex << "0x" << digest.value() << std::dec << " of "
                                             << bytes.size() << " bytes";
    stateCommon() = state;
    settingsCommon() = settings;
  }
  xyzEmCondChoices() = {};
}

}  // namespace
}  // namespace orva
