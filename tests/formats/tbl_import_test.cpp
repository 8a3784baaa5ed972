// The TBL import: the two tables read into the curves (titles and column names passed over, rows
// that do not read replaced by the next), the quadrant folding, the ends a file may have, each bad
// file told once with the sounding unchanged, and a real site's curves written in the TBL layout
// reading back as its EDI import.

#include "formats/mt/tbl_import.h"

#include "base/no_value.h"
#include "data/data_type.h"
#include "data/sounding_pair.h"
#include "formats/mt/edi_import.h"
#include "tests/support/mt_layouts.h"
#include "tests/formats/mt_import_testing.h"
#include "tests/support/script_written_sites.h"
#include "tests/support/temporary_folder.h"
#include "toolkit/core/message_box.h"
#include "toolkit/dialog/dialog_script.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace orva {
namespace {

namespace fs = std::filesystem;
using testing_support::valueAt;

using testing_support::tblRow;

// Three frequencies; xy phases about -45, yx phases about -135, as some programs write them.
std::string threeRows() {
  return "SITE 12 MT TABLE\n FREQ RHOXY RHOYX PHSXY PHSYX\nN= 3\n" + tblRow(100.0, 10.0, 20.0, -44.0, -134.0) +
         tblRow(10.0, 11.0, 21.0, -45.0, -135.0) + tblRow(1.0, 12.0, 22.0, -46.0, -136.0) +
         " FREQ ERXY ERYX EPXY EPYX\nN= 3\n" + tblRow(100.0, 0.05, 0.06, 2.5, 3.0) + tblRow(10.0, 0.05, 0.06, 2.5, 3.0) +
         tblRow(1.0, 0.05, 0.06, 2.5, 3.0);
}

MtReading readTblText(const std::string& text) {
  std::istringstream stream(text);
  return readTblCurves(stream);
}

TEST(TblCurves, TheTwoTablesGiveTheCurvesFoldedIntoTheFirstQuadrantAndTheirErrors) {
  const MtReading r = readTblText(threeRows());
  ASSERT_EQ(r.message, "");
  ASSERT_EQ(r.curves.points, 3);
  EXPECT_EQ(valueAt(r.curves.frequency, 1), 10.0f);
  EXPECT_EQ(valueAt(r.curves.value[0], 1), 11.0f);
  EXPECT_EQ(valueAt(r.curves.value[2], 1), 21.0f);
  EXPECT_EQ(valueAt(r.curves.value[1], 1), 45.0f);  // mean -45: +90
  EXPECT_EQ(valueAt(r.curves.value[3], 1), 45.0f);  // mean -135: +180
  EXPECT_FLOAT_EQ(valueAt(r.curves.error[0], 1), 5.0f);  // a fraction, kept in percent
  EXPECT_FLOAT_EQ(valueAt(r.curves.error[2], 1), 6.0f);
  EXPECT_EQ(valueAt(r.curves.error[1], 1), 2.5f);  // degrees as they stand
  EXPECT_EQ(valueAt(r.curves.error[3], 1), 3.0f);
  // The invariant of equal phases: 1.00268 times the phase, resistivity near the geometric mean.
  EXPECT_NEAR(valueAt(r.curves.value[5], 1), 45.1206f, 1e-3f);
  EXPECT_NEAR(valueAt(r.curves.value[4], 1), 0.25f * (11.0f + 21.0f + 2.0f * std::sqrt(11.0f * 21.0f)), 1e-3f);
}

// The site written by a script with its numbers in each style: the same curves from each (a row of
// such numbers runs past 80 characters, and each value past 20).
TEST(TblCurves, EveryScriptStyleOfNumbersGivesTheSameCurves) {
  for (const testing_support::ScriptNumberStyle style : testing_support::kScriptNumberStyles) {
    SCOPED_TRACE(testing_support::scriptNumberStyleName(style));
    testing_support::expectScriptMtSiteCurves(readTblText(testing_support::scriptMtSiteTbl(style)), true);
  }
}

TEST(TblCurves, TheTablesAreFoundAsTheirVariantsWriteThem) {
  struct Case {
    std::string name;
    std::string from, to;  // in threeRows()
    int points;
    int point;  // whose xy resistivity and phase are checked
    float rho, phase;
  };
  const std::vector<Case> cases = {
      {"lower-case count line", "N= 3\n", "n= 3\n", 3, 0, 10.0f, 46.0f},
      {"count joined to N=, taken from the next word", "N= 3\n", "N=7 3\n", 3, 0, 10.0f, 46.0f},
      // (0, then 90 with the curve: the xy mean is -30)
      {"a row of three words has phases 0", tblRow(10.0, 11.0, 21.0, -45.0, -135.0), "1.0E+01 11.0 21.0\n", 3, 1,
       11.0f, 90.0f},
      {"a row with a word that is no number gives its place to the next",
       tblRow(10.0, 11.0, 21.0, -45.0, -135.0), "1.0E+01 11.0 ABC -45 -135\n" + tblRow(10.0, 13.0, 21.0, -45.0, -135.0),
       3, 1, 13.0f, 45.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string text = threeRows();
    text.replace(text.find(c.from), c.from.size(), c.to);
    const MtReading r = readTblText(text);
    ASSERT_EQ(r.message, "");
    EXPECT_EQ(r.curves.points, c.points);
    EXPECT_FLOAT_EQ(valueAt(r.curves.value[0], c.point), c.rho);
    EXPECT_NEAR(valueAt(r.curves.value[1], c.point), c.phase, 1e-4f);
  }
}

TEST(TblCurves, TheReadingEndsOnlyInsideACompleteErrorTableOrAtAThirdTable) {
  struct Case {
    std::string name;
    std::string text;
    std::string message;
    int points;
  };
  const std::string rows = threeRows();
  const std::string dataOnly = rows.substr(0, rows.find(" FREQ ERXY"));
  const std::string shortErrors = rows.substr(0, rows.rfind(tblRow(1.0, 0.05, 0.06, 2.5, 3.0)));
  std::string longerErrors = rows + tblRow(0.1, 0.05, 0.06, 2.5, 3.0);
  longerErrors.replace(longerErrors.rfind("N= 3"), 4, "N= 4");
  std::string binary = "\x7f" "ELF\x01\x01\x00\x00\x00\x00\x13\x88\xff\xfe";
  binary += std::string(3000, '\0');
  std::string many = "N= 1001\n";
  for (int k = 0; k <= 1000; ++k) many += tblRow(1.0 + k, 1.0, 1.0, 1.0, 1.0);
  const std::vector<Case> cases = {
      {"end after the data table", dataOnly, "PREMATURE END OF FILE AT LINE    7", 0},
      {"end one error row short", shortErrors, "PREMATURE END OF FILE AT LINE   11", 0},
      {"a third table ends the reading unread", rows + "N= XX\nGARBAGE\n", "", 3},
      {"no N= line at all", "RHO AND PHASE\n1 2 3 4 5\n", "PREMATURE END OF FILE AT LINE    3", 0},
      {"more error rows than data rows: the rows both have", longerErrors, "", 3},
      {"a count that is no whole number", "N= THREE\n", "ROW COUNT AFTER N= IS NO WHOLE NUMBER AT LINE    1: THREE               ", 0},
      {"an error table without rows", "N= 1\n1 1 1 1 1\nN= 0\n", "NO ROW IN BOTH THE DATA AND THE ERROR TABLE", 0},
      {"NaN words are no numbers", "N= 1\nNAN 1 1 1 1\nN= 1\n1 1 1 1 1\n", "NO ROW IN BOTH THE DATA AND THE ERROR TABLE", 0},
      {"a binary file", binary, "PREMATURE END OF FILE AT LINE    2", 0},
      {"more than 1000 rows", many, "MORE THAN 1000 ROWS IN A TABLE AT LINE 1002", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const MtReading r = readTblText(c.text);
    EXPECT_EQ(r.message, c.message);
    if (c.message.empty()) {
      EXPECT_EQ(r.curves.points, c.points);
    }
  }
}

class TblImport : public testing_support::MtImportTest {
 protected:
  bool importTbl(const fs::path& file, int choice) { return importWith(ReadTBL, file, choice); }
};

TEST_F(TblImport, AFileBecomesATwoComponentSoundingNamedAfterItOrIsToldOnceAndChangesNothing) {
  const fs::path file = folder_.path() / "SITE12.TBL";
  testing_support::writeWholeFile(file, threeRows());
  ASSERT_TRUE(importTbl(file, 1));
  EXPECT_EQ(sounding_.SoundingName.trimmed(), "SITE12XY");
  EXPECT_EQ(sounding_.DataType.trimmed(), kMagnetotelluricData);
  EXPECT_EQ(sounding_.NumComponents, 2);
  EXPECT_EQ(sounding_.NumPoints, 3);
  EXPECT_EQ(sounding_.WeightMisfit, kTrue);
  EXPECT_EQ(sounding_.Easting, 0.0f);  // the file names no place
  EXPECT_FLOAT_EQ(sounding_.UVOLTS(2, 1), 5.0f);
  EXPECT_EQ(sounding_.VOLTS(3, 2), 44.0f);

  const fs::path cut = folder_.path() / "CUT.TBL";
  testing_support::writeWholeFile(cut, threeRows().substr(0, threeRows().find(" FREQ ERXY")));
  EXPECT_FALSE(importTbl(cut, 2));
  EXPECT_FALSE(importTbl(folder_.path() / "ABSENT.TBL", 2));
  EXPECT_EQ(sounding_.SoundingName.trimmed(), "SITE12XY");
  EXPECT_EQ(sounding_.NumPoints, 3);
  const std::vector<std::string> expected = {"PREMATURE END OF FILE AT LINE    7",
                                             "FILE NOT FOUND: " + (folder_.path() / "ABSENT.TBL").string()};
  EXPECT_EQ(messages(), expected);
}

TEST_F(TblImport, ARealSitesCurvesWrittenInTheTblLayoutReadBackAsItsEdiImport) {
  // 6 digits of resistivity, 4 decimals of phase and error written.
  expectReadsAsEdi(ReadTBL, testing_support::tblFileOf, "fixtures/samples/mt/pb23c.edi", "PB23C.TBL",
                   {1e-5f, 2e-5f, 2e-4f, 1e-3f, 2e-4f});
}

}  // namespace
}  // namespace orva
