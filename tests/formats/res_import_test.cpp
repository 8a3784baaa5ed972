// The RES import: the header's station and the groups' columns, the folding of a phase column,
// each bad file told once, and a real site's curves written in the RES layout reading back as its
// EDI import gives them.

#include "formats/mt/res_import.h"

#include "base/no_value.h"
#include "data/sounding_pair.h"
#include "formats/mt/edi_import.h"
#include "tests/formats/mt_import_testing.h"
#include "tests/support/temporary_folder.h"
#include "toolkit/core/message_box.h"
#include "toolkit/dialog/dialog_script.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace orva {
namespace {

namespace fs = std::filesystem;
using testing_support::valueAt;

constexpr std::string_view kResHeader = "ST D:19990412 XX E:431000.5 N:6512000. Z:12.75 AA BB A:12.5\n";

// A group of three lines: frequency, rho and phase of xy and of yx in ten-character columns.
std::string resGroup(double f, double rxy, double pxy, double ryx, double pyx) {
  char line[128];
  std::snprintf(line, sizeof line, "%10.4E%10s%10.4E%10.3f%10s%10.4E%10.3f\n", f, "", rxy, pxy, "", ryx, pyx);
  return std::string(line) + "   second line of the group\n   third line\n";
}

MtReading readResText(const std::string& text) {
  std::istringstream stream(text);
  return readResCurves(stream);
}

// A header written by a script: each number is read whole after its prefix, whatever its length.
TEST(ResCurves, TheHeaderNumbersAreReadWhole) {
  const std::string header =
      "ST D:0000000019990412 XX E:4.310005000000000000e+05 N:6512000.25 Z:1.275000000000000000e+01 AA BB "
      "A:3.162277660168379e-05\n";
  const MtReading r = readResText(header + resGroup(100.0, 50.0, 40.0, 60.0, -140.0));
  ASSERT_EQ(r.message, "");
  EXPECT_EQ(r.curves.station.date, 19990412);
  EXPECT_EQ(r.curves.station.easting, 431000.5f);
  EXPECT_EQ(r.curves.station.northing, 6512000.25f);
  EXPECT_EQ(r.curves.station.elevation, 12.75f);
  EXPECT_EQ(r.curves.station.azimuth, 3.162277660168379e-05f);
}

TEST(ResCurves, TheHeaderGivesTheStationAndEachGroupAPoint) {
  const std::string text = std::string(kResHeader) + resGroup(100.0, 50.0, 40.0, 60.0, -140.0) +
                           resGroup(10.0, 55.0, 42.0, 65.0, -138.0) + resGroup(1.0, 70.0, 45.0, 80.0, -130.0);
  const MtReading r = readResText(text);
  ASSERT_EQ(r.message, "");
  ASSERT_EQ(r.curves.points, 3);
  EXPECT_EQ(r.curves.station.date, 19990412);
  EXPECT_FLOAT_EQ(r.curves.station.easting, 431000.5f);
  EXPECT_FLOAT_EQ(r.curves.station.northing, 6512000.0f);
  EXPECT_FLOAT_EQ(r.curves.station.elevation, 12.75f);  // the whole word, not its first four characters
  EXPECT_FLOAT_EQ(r.curves.station.azimuth, 12.5f);
  EXPECT_FLOAT_EQ(valueAt(r.curves.frequency, 1), 10.0f);
  EXPECT_FLOAT_EQ(valueAt(r.curves.value[0], 1), 55.0f);
  EXPECT_FLOAT_EQ(valueAt(r.curves.value[1], 1), 42.0f);
  EXPECT_FLOAT_EQ(valueAt(r.curves.value[3], 1), 42.0f);  // the yx column's mean was negative: +180
  EXPECT_EQ(valueAt(r.curves.error[0], 1), 0.0f);       // the file has no errors
  // A file that ends after a group's first line keeps that group.
  const std::string cut = std::string(kResHeader) + resGroup(100.0, 50.0, 40.0, 60.0, 30.0) + "1.0000E+01          5.0000E+01    40.000          6.0000E+01    30.000\n";
  EXPECT_EQ(readResText(cut).curves.points, 2);
}

TEST(ResCurves, EachBadFileIsToldOnce) {
  struct Case {
    std::string name;
    std::string text;
    std::string message;
  };
  std::string letter = std::string(kResHeader) + resGroup(100.0, 50.0, 40.0, 60.0, 30.0);
  letter.replace(letter.find("40.000"), 6, "4X.000");
  std::string badHeader(kResHeader);
  badHeader.replace(badHeader.find("Z:12.75"), 7, "Z:HIGH ");
  const std::vector<Case> cases = {
      {"empty file", "", "PREMATURE END OF FILE AT LINE    1"},
      {"header only", std::string(kResHeader), "PREMATURE END OF FILE AT LINE    2"},
      {"letter in a column", letter, "READ ERROR AT LINE    2:     4X.000          "},
      {"header word that is no number", badHeader + resGroup(1.0, 1.0, 1.0, 1.0, 1.0),
       "READ ERROR AT LINE    1: Z:HIGH              "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(readResText(c.text).message, c.message);
  }
  std::string many(kResHeader);
  for (int k = 0; k <= 1000; ++k) many += resGroup(1.0 + k, 1.0, 1.0, 1.0, 1.0);
  EXPECT_EQ(readResText(many).message, "MORE THAN 1000 FREQUENCIES AT LINE 3002");
}

TEST(ResImport, ARealSitesCurvesWrittenInTheResLayoutReadBackAsItsEdiImport) {
  testing_support::TemporaryFolder folder;
  MessageBoxScript boxes;
  SoundingRecord edi, res;
  SmoothTwin ediTwin, resTwin;
  NullifySounding(edi, ediTwin);
  NullifySounding(res, resTwin);
  // The EDI import of both modes, then the same curves in the RES layout.
  std::vector<std::vector<float>> modes;
  for (int choice = 1; choice <= 2; ++choice) {
    DialogScript dialogs;
    dialogs.whileShown(132).press(1143 + choice).press(1);
    FileNameField name("fixtures/samples/mt/pb23c.edi");
    bool cancel = true;
    ReadEDI(edi, ediTwin, name, cancel);
    ASSERT_FALSE(cancel);
    std::vector<float> frequency, rho, phase;
    for (int i = 1; i <= edi.NumPoints; ++i) {
      frequency.push_back(edi.TIME(i, 1));
      rho.push_back(edi.VOLTS(i, 1));
      phase.push_back(edi.VOLTS(i, 2));
    }
    if (choice == 1) modes.push_back(frequency);
    modes.push_back(rho);
    modes.push_back(phase);
  }
  std::string text(kResHeader);
  for (std::size_t i = 0; i < modes[0].size(); ++i) {
    text += resGroup(modes[0][i], modes[1][i], modes[2][i], modes[3][i], modes[4][i]);
  }
  const fs::path file = folder.path() / "PB23C.RES";
  testing_support::writeWholeFile(file, text);
  for (int choice = 1; choice <= 3; ++choice) {
    SCOPED_TRACE(choice);
    DialogScript dialogs;
    dialogs.whileShown(132).press(1143 + choice).press(1);
    FileNameField name(file.string());
    bool cancel = true;
    ReadRES(res, resTwin, name, cancel);
    ASSERT_FALSE(cancel);
    FileNameField ediName("fixtures/samples/mt/pb23c.edi");
    DialogScript again;
    again.whileShown(132).press(1143 + choice).press(1);
    ReadEDI(edi, ediTwin, ediName, cancel);
    ASSERT_EQ(res.NumPoints, edi.NumPoints);
    for (int i = 1; i <= res.NumPoints; ++i) {
      EXPECT_NEAR(res.TIME(i, 1), edi.TIME(i, 1), edi.TIME(i, 1) * 1e-4f);
      EXPECT_NEAR(res.VOLTS(i, 1), edi.VOLTS(i, 1), edi.VOLTS(i, 1) * 2e-4f);  // 5 digits written
      EXPECT_NEAR(res.VOLTS(i, 2), edi.VOLTS(i, 2), 2e-3f);
    }
    EXPECT_EQ(res.WeightMisfit, kFalse);
    EXPECT_FLOAT_EQ(res.Easting, 431000.5f);
    // The EDI file's own place (139.7 E in UTM zone 54), not the RES file's.
    EXPECT_GT(edi.Easting, 350000.0f);
    EXPECT_LT(edi.Easting, 400000.0f);
  }
  EXPECT_TRUE(boxes.shown().empty());
  FreeSounding(edi, ediTwin);
  FreeSounding(res, resTwin);
  releaseMtPreview(resImportPreview());
  releaseMtPreview(ediImportMemory().preview);
}

}  // namespace
}  // namespace orva
