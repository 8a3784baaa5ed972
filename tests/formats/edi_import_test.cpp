// The EDI import: the blocks of one data set read into the six preview curves (a hand-made file
// whose values can be worked out, and its variants), each bad file told once with nothing stored,
// and the real field files through ReadEDI with the rotation dialog answered, against the curves
// an independent script computed (fixtures/samples/mt/edi_oracle.py).

#include "formats/mt/edi_import.h"

#include "base/no_value.h"
#include "data/data_type.h"
#include "data/sounding_pair.h"
#include "tests/formats/mt_import_testing.h"
#include "tests/support/script_written_sites.h"
#include "tests/support/temporary_folder.h"
#include "toolkit/core/message_box.h"
#include "toolkit/dialog/dialog_script.h"
#include "toolkit/dialog/dialogs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace orva {
namespace {

namespace fs = std::filesystem;
using testing_support::kMtRotationDialog;
using testing_support::kMtXyButton;
using testing_support::valueAt;

// The hand-made file: four frequencies, Zxy = 1 + i and Zyx = -1 - i everywhere, variances 0.01.
constexpr std::string_view kSiteHead =
    ">HEAD\n  DATAID=\"SITE01\"\n  EMPTY=1.0E32\n>=MTSECT\n  NFREQ=4\n"
    ">FREQ NFREQ=4 ORDER=DEC //4\n  1.0E+02  1.0E+01  1.0E+00  1.0E-01\n>ZROT //4\n  0.0 0.0 0.0 0.0\n";
constexpr std::string_view kSiteImpedance =
    ">ZXYR ROT=ZROT //4\n  1.0 1.0 1.0 1.0\n>ZXYI ROT=ZROT //4\n  1.0 1.0 1.0 1.0\n"
    ">ZXY.VAR ROT=ZROT //4\n  0.01 0.01 0.01 0.01\n>ZYXR ROT=ZROT //4\n  -1.0 -1.0 -1.0 -1.0\n"
    ">ZYXI ROT=ZROT //4\n  -1.0 -1.0 -1.0 -1.0\n>ZYX.VAR ROT=ZROT //4\n  0.01 0.01 0.01 0.01\n";
constexpr std::string_view kSiteEnd = ">END\n";

std::string site() { return std::string(kSiteHead) + std::string(kSiteImpedance) + std::string(kSiteEnd); }

MtReading readText(const std::string& text, int set = 1) {
  std::istringstream stream(text);
  return readEdiCurves(stream, set);
}

TEST(EdiCurves, BothModesAreDerivedFromTheImpedanceInTheStandardsUnits) {
  const MtReading r = readText(site());
  ASSERT_EQ(r.message, "");
  ASSERT_EQ(r.curves.points, 4);
  const float frequencies[] = {100.0f, 10.0f, 1.0f, 0.1f};
  const float rhos[] = {0.004f, 0.04f, 0.4f, 4.0f};
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(valueAt(r.curves.frequency, i), frequencies[i]);
    EXPECT_NEAR(valueAt(r.curves.value[0], i), rhos[i], rhos[i] * 1e-5f);  // rho = |Z|^2 / (5 f)
    EXPECT_NEAR(valueAt(r.curves.value[2], i), rhos[i], rhos[i] * 1e-5f);
    EXPECT_NEAR(valueAt(r.curves.value[1], i), 45.0002f, 1e-3f);  // 57.296 * pi / 4
    // -135.0005, folded by 180 because the curve's mean is negative.
    EXPECT_NEAR(valueAt(r.curves.value[3], i), 44.9995f, 1e-3f);
    // Errors in the program's units: var 0.01 is 0.05 per real part, |Z| = sqrt 2: 7.07 % of rho
    // (twice the relative error of |Z|) and 2.026 degrees.
    EXPECT_NEAR(valueAt(r.curves.error[0], i), 200.0f * std::sqrt(0.005f) / std::sqrt(2.0f), 1e-3f);
    EXPECT_NEAR(valueAt(r.curves.error[1], i), 57.296f * std::sqrt(0.005f) / std::sqrt(2.0f), 1e-4f);
  }
  EXPECT_NEAR(valueAt(r.curves.value[4], 2), 0.4f, 1e-5f);
  EXPECT_NEAR(valueAt(r.curves.value[5], 2), 45.120f, 2e-3f);
}

TEST(EdiCurves, TheFilesOwnCurvesAreKeptUnlessAModeLacksOneOfThem) {
  // Resistivity without phase: the mode comes from the impedance.
  std::string rhoOnly = site();
  rhoOnly.insert(rhoOnly.find(">END"), ">RHOXY //4\n 7 7 7 7\n");
  EXPECT_NEAR(valueAt(readText(rhoOnly).curves.value[0], 0), 0.004f, 1e-8f);
  // Both: the file's, with its resistivity error in percent.
  std::string both = rhoOnly;
  both.insert(both.find(">END"), ">PHSXY //4\n 30 30 30 30\n>RHOXY.ERR //4\n 0.7 0.7 0.7 0.7\n");
  const MtReading r = readText(both);
  EXPECT_EQ(valueAt(r.curves.value[0], 0), 7.0f);
  EXPECT_EQ(valueAt(r.curves.value[1], 0), 30.0f);
  EXPECT_NEAR(valueAt(r.curves.error[0], 0), 10.0f, 1e-5f);
  // A mode with neither its curves nor its impedance stays missing (no overflowing derivation).
  const std::string noYx = std::string(kSiteHead) + ">ZXYR //4\n1 1 1 1\n>ZXYI //4\n1 1 1 1\n>END\n";
  const MtReading xyOnly = readText(noYx);
  EXPECT_EQ(xyOnly.message, "");
  EXPECT_EQ(valueAt(xyOnly.curves.value[2], 0), kMissingValue);
  EXPECT_EQ(valueAt(xyOnly.curves.value[4], 0), kMissingValue);
}

TEST(EdiCurves, TheChosenSetIsTheNthOccurrenceOfEachKeyword) {
  std::string two = site();
  two.insert(two.find(">END"),
             ">FREQ //2\n 5 50\n>ZXYR //2\n 2 2\n>ZXYI //2\n 0 0\n>ZYXR //2\n 2 2\n>ZYXI //2\n 0 0\n");
  const MtReading second = readText(two, 2);
  ASSERT_EQ(second.message, "");
  ASSERT_EQ(second.curves.points, 2);
  EXPECT_EQ(valueAt(second.curves.frequency, 1), 50.0f);
  EXPECT_NEAR(valueAt(second.curves.value[0], 0), 4.0f / 25.0f, 1e-6f);
  EXPECT_EQ(readText(two, 1).curves.points, 4);
}

TEST(EdiCurves, TheEmptyMarkerLeavesItsPointsMissing) {
  for (const std::string_view marker : {"  EMPTY=1.0E32", "EMPTY=  1.000000e+032", "  EMPTY=-999"}) {
    SCOPED_TRACE(marker);
    std::string text = site();
    text.replace(text.find("  EMPTY=1.0E32"), 14, marker);
    const std::string value = marker.find("-999") != std::string_view::npos ? "-999" : "1.0E32";
    text.replace(text.find("1.0 1.0 1.0 1.0"), 15, "1.0 " + value + " 1.0 1.0");  // Zxy real, point 2
    const MtReading r = readText(text);
    ASSERT_EQ(r.message, "");
    EXPECT_EQ(valueAt(r.curves.value[0], 1), kMissingValue);
    EXPECT_EQ(valueAt(r.curves.value[4], 1), kMissingValue);
    EXPECT_NEAR(valueAt(r.curves.value[0], 0), 0.004f, 1e-8f);
  }
}

// An EDI file written by a script stores the same curves whatever the style of its numbers: every
// value is read whole, and a line of many values is not cut at 256 characters. Cut to 20
// characters, %.18e lost its exponent (all the frequencies between 1 and 10 Hz, all resistivities
// between 1 and 3 ohm-m) and %.16e made the whole file a read error.
TEST(EdiCurves, EveryScriptStyleOfNumbersGivesTheSameCurves) {
  using testing_support::ScriptNumberStyle;
  EXPECT_EQ(testing_support::scriptNumberText(125.7694, ScriptNumberStyle::kNumpyDefault), "1.257694000000000045e+02");
  EXPECT_EQ(testing_support::scriptNumberText(3.162277660168379e-05, ScriptNumberStyle::kPythonRepr),
            "3.162277660168379e-05");
  EXPECT_EQ(testing_support::scriptNumberText(1000.0, ScriptNumberStyle::kPythonRepr), "1000.0");
  EXPECT_EQ(testing_support::scriptNumberText(575.5414, ScriptNumberStyle::kSixteenDecimals), "5.7554139999999995e+02");
  for (const ScriptNumberStyle style : testing_support::kScriptNumberStyles) {
    SCOPED_TRACE(testing_support::scriptNumberStyleName(style));
    testing_support::expectScriptMtSiteCurves(readText(testing_support::scriptMtSiteEdi(style)), false);
  }
}

TEST(EdiCurves, EachBadFileIsToldOnceAndGivesNoCurves) {
  struct Case {
    std::string name;
    std::string text;
    std::string message;
  };
  std::string shortBlock = site();
  shortBlock.replace(shortBlock.find("  1.0 1.0 1.0 1.0\n>ZXYI"), 17, "  1.0 1.0 1.0\n");
  std::string badValue = site();
  badValue.replace(badValue.find("-1.0 -1.0 -1.0 -1.0\n>ZYXI"), 19, "-1.0 1.0x -1.0 -1.0");
  std::string tooMany = site();
  tooMany.replace(tooMany.find("//4\n  1.0E+02"), 3, "//1001");
  std::string lowerCase = site();
  lowerCase.replace(lowerCase.find(">FREQ"), 5, ">freq");
  std::string badMarker = site();
  badMarker.replace(badMarker.find("EMPTY=1.0E32"), 12, "EMPTY=ABC");
  std::string binary(4096, '\0');
  for (std::size_t i = 0; i < binary.size(); ++i) binary[i] = static_cast<char>((i * 37) % 256);
  const std::string longLine = std::string(kSiteHead) + std::string(10'000'000, '7') + "\n" + std::string(kSiteEnd);
  const std::vector<Case> cases = {
      {"block short of its count", shortBlock,
       "INSUFFICIENT DATA POINTS TO FILL ARRAY: >ZXYR ENDS AT LINE    12 OF THE FILE"},
      {"word that is no number", badValue, "READ ERROR AT LINE    17 IN >ZYXR OF THE FILE;:1.0x                "},
      {"more than 1000 frequencies", tooMany, "MORE THAN 1000 DATA POINTS AT LINE     6 IN >FREQ OF THE FILE"},
      {"lower-case keyword", lowerCase, "NO >FREQ BLOCK IN DATA SET 1 OF THE FILE"},
      {"marker that is no number", badMarker, "READ ERROR AT LINE    3 OF THE FILE;EMPTY=ABC           "},
      // Counted one past the last line: the line the end of the file was met on.
      {"binary file", binary, "PREMATURE END OF FILE AT LINE   18 OF THE FILE"},
      {"10 MB line and no data", longLine, "PREMATURE END OF FILE AT LINE   12 OF THE FILE"},
      {"no blocks after the frequencies", std::string(kSiteHead) + std::string(kSiteEnd),
       "PREMATURE END OF FILE AT LINE   11 OF THE FILE"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(readText(c.text).message, c.message);
  }
}

TEST(EdiCurves, NaNAndInfAreReadAsMissingAndNamedByBlockAndFrequency) {
  struct Case {
    std::string name;
    std::string block, from, to;  // the block's line replaced
    std::string note;
    int points = 4;
  };
  const std::vector<Case> cases = {
      {"a NaN variance", ">ZXY.VAR", "0.01 0.01 0.01 0.01", "0.01 0.01 NaN 0.01",
       "NaN OR Inf READ AS MISSING OF SITE01.EDI: >ZXY.VAR AT 1.0000 HZ"},
      {"an impedance of the Windows run-time and an Inf", ">ZYXI", "-1.0 -1.0 -1.0 -1.0", "-1.#IND -1.0 -1.0 -inf",
       "NaN OR Inf READ AS MISSING OF SITE01.EDI: >ZYXI AT 100.00 HZ, >ZYXI AT 0.10000 HZ"},
      {"the C library's NaN and numbers beyond every real", ">ZYXR", "-1.0 -1.0 -1.0 -1.0",
       "nan(0x7ff) 1e999 -1e400 0x1p+1024",
       "NaN OR Inf READ AS MISSING OF SITE01.EDI: >ZYXR AT 100.00 HZ, >ZYXR AT 10.000 HZ, >ZYXR AT 1.0000 HZ, "
       ">ZYXR AT 0.10000 HZ"},
      // A point without a frequency has no place on the axis: it is left out.
      {"a frequency", ">FREQ", "1.0E+02  1.0E+01", "nan  1.0E+01",
       "NaN OR Inf READ AS MISSING OF SITE01.EDI: >FREQ AT POINT 1", 3},
      {"beyond single precision", ">ZXYR", "1.0 1.0 1.0 1.0", "1.0 1.0 1.0 5E38",
       "NaN OR Inf READ AS MISSING OF SITE01.EDI: >ZXYR AT 0.10000 HZ"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string text = site();
    const std::size_t block = text.find(c.block + " ");
    text.replace(text.find(c.from, block), c.from.size(), c.to);
    std::istringstream stream(text);
    const MtReading r = readEdiCurves(stream, 1, "SITE01.EDI");
    ASSERT_EQ(r.message, "");
    EXPECT_EQ(r.note, c.note);
    EXPECT_EQ(r.curves.points, c.points);
  }
  // The value missing, and what follows from it: no error bar where the variance is missing, no
  // curve where the impedance or the frequency is.
  std::string variance = site();
  variance.replace(variance.find("0.01 0.01 0.01 0.01"), 19, "0.01 0.01 NaN 0.01");
  const MtReading r = readText(variance);
  EXPECT_NEAR(valueAt(r.curves.value[0], 2), 0.4f, 1e-5f);
  EXPECT_EQ(valueAt(r.curves.error[0], 2), 0.0f);
  EXPECT_GT(valueAt(r.curves.error[0], 1), 0.0f);
  std::string impedance = site();
  impedance.replace(impedance.find("1.0 1.0 1.0 1.0"), 15, "1.0 NaN 1.0 1.0");
  EXPECT_EQ(valueAt(readText(impedance).curves.value[0], 1), kMissingValue);
  // Past ten the note counts the rest.
  std::string nans;
  for (int k = 0; k < 12; ++k) nans += " NaN";
  const std::string many = ">FREQ //12\n 1 2 3 4 5 6 7 8 9 10 11 12\n>ZXYR //12\n" + nans +
                           "\n>ZXYI //12\n 1 1 1 1 1 1 1 1 1 1 1 1\n>END\n";
  const std::string note = readText(many).note;
  EXPECT_TRUE(note.ends_with(">ZXYR AT 10.000 HZ AND 2 MORE")) << note;
}

TEST(EdiCurves, ASpectraFileIsToldThatItHoldsSpectraOnly) {
  std::ifstream file("fixtures/samples/mt/tf_edi_quantec.edi", std::ios::binary);
  ASSERT_TRUE(file);
  EXPECT_EQ(readEdiCurves(file, 1).message,
            "THE FILE HOLDS SPECTRA ONLY, WHICH THIS IMPORT DOES NOT CONVERT TO IMPEDANCES");
}

constexpr int kCancel = 2;

// The expected curves of a real file: frequency, then rho and phase of xy, yx and invariant.
std::vector<std::vector<double>> expectedCurves(const fs::path& edi) {
  fs::path csv = edi;
  csv.replace_extension(".expected.csv");
  std::istringstream text(testing_support::fileContent(csv));
  std::vector<std::vector<double>> rows;
  std::string line;
  std::getline(text, line);  // the column names
  while (std::getline(text, line)) {
    std::vector<double> row;
    std::istringstream fields(line);
    std::string field;
    while (std::getline(fields, field, ',')) row.push_back(std::stod(field));
    rows.push_back(row);
  }
  return rows;
}

class EdiImport : public testing_support::MtImportTest {
 protected:
  void SetUp() override {
    ediImportMemory() = EdiImportMemory{};
    MtImportTest::SetUp();
  }
  bool import(const fs::path& file, int choice) { return importWith(ReadEDI, file, choice); }
};

TEST_F(EdiImport, EveryRealFileGivesTheIndependentScriptsCurvesForEachChoice) {
  const std::vector<std::string> files = {"pb23c", "pb25c", "pb27c", "tf_edi_empower", "tf_edi_cgg",
                                          "tf_edi_rho_only"};
  const std::vector<int> frequencies = {43, 43, 43, 98, 73, 28};
  for (std::size_t f = 0; f < files.size(); ++f) {
    const fs::path file = "fixtures/samples/mt/" + files[f] + ".edi";
    const std::vector<std::vector<double>> expected = expectedCurves(file);
    ASSERT_EQ(expected.size(), static_cast<std::size_t>(frequencies[f])) << file;
    // Read from its resistivity and phase blocks, written to 7 digits.
    const double tolerance = files[f] == "tf_edi_cgg" ? 1e-3 : 1e-5;
    for (int choice = 1; choice <= 3; ++choice) {
      SCOPED_TRACE(file.string() + " choice " + std::to_string(choice));
      ASSERT_TRUE(import(file, choice));
      ASSERT_EQ(sounding_.NumPoints, frequencies[f]);
      EXPECT_EQ(sounding_.DataType.trimmed(), kMagnetotelluricData);
      EXPECT_EQ(sounding_.NumComponents, 2);
      const std::string suffixes[] = {"XY", "YX", "Inv"};
      EXPECT_EQ(sounding_.SoundingName.trimmed(), files[f] + suffixes[choice - 1]);
      for (int i = 1; i <= sounding_.NumPoints; ++i) {
        const std::vector<double>& row = expected[static_cast<std::size_t>(i - 1)];
        EXPECT_NEAR(sounding_.TIME(i, 1), row[0], row[0] * 1e-6);
        const double rho = row[static_cast<std::size_t>(2 * choice - 1)];
        const double phase = row[static_cast<std::size_t>(2 * choice)];
        EXPECT_NEAR(sounding_.VOLTS(i, 1), rho, std::fabs(rho) * tolerance) << "point " << i;
        EXPECT_NEAR(sounding_.VOLTS(i, 2), phase, std::max(std::fabs(phase), 1.0) * tolerance) << "point " << i;
        EXPECT_EQ(sounding_.LMASK(i, 1), kFalse);
      }
    }
  }
  EXPECT_TRUE(messages().empty());
}

TEST_F(EdiImport, CancelStoresNothingAndTheChoiceBeforeItIsOfferedNextTime) {
  const fs::path file = "fixtures/samples/mt/pb23c.edi";
  ASSERT_TRUE(import(file, 3));
  const float kept = sounding_.VOLTS(1, 1);
  DialogScript dialogs;
  dialogs.whileShown(kMtRotationDialog).press(kMtXyButton + 1).press(kCancel);
  FileNameField name(file.string());
  bool cancel = false;
  ReadEDI(sounding_, twin_, name, cancel);
  EXPECT_TRUE(cancel);
  EXPECT_EQ(sounding_.VOLTS(1, 1), kept);
  EXPECT_EQ(sounding_.SoundingName.trimmed(), "pb23cInv");
  EXPECT_EQ(ediImportMemory().preview.choice, 2);
  // OK without touching the buttons keeps yx.
  DialogScript again;
  again.whileShown(kMtRotationDialog).press(kDialogButtonOk);
  ReadEDI(sounding_, twin_, name, cancel);
  EXPECT_FALSE(cancel);
  EXPECT_EQ(sounding_.SoundingName.trimmed(), "pb23cYX");
}

TEST_F(EdiImport, TheSuffixIsAddedOnlyWhereItFits) {
  struct Case {
    std::string stem;
    int choice;
    std::string name;
  };
  const std::vector<Case> cases = {
      {"SITE01", 2, "SITE01YX"},
      {std::string(22, 'A'), 1, std::string(22, 'A') + "XY"},
      {std::string(23, 'B'), 1, std::string(23, 'B')},
      {std::string(21, 'C'), 3, std::string(21, 'C') + "Inv"},
      {std::string(22, 'D'), 3, std::string(22, 'D')},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stem);
    const fs::path file = folder_.path() / (c.stem + ".EDI");
    testing_support::writeWholeFile(file, site());
    ASSERT_TRUE(import(file, c.choice));
    EXPECT_EQ(sounding_.SoundingName.trimmed(), c.name);
  }
}

TEST_F(EdiImport, FailuresAreToldOnceAndLeaveTheSoundingAsItWas) {
  ASSERT_TRUE(import("fixtures/samples/mt/pb25c.edi", 1));
  const std::string before = std::string(sounding_.SoundingName.trimmed());
  // A mode without its curves or impedance cannot be kept; the other can.
  const fs::path xyOnly = folder_.path() / "XYONLY.EDI";
  testing_support::writeWholeFile(xyOnly, std::string(kSiteHead) + ">ZXYR //4\n1 1 1 1\n>ZXYI //4\n1 1 1 1\n>END\n");
  EXPECT_FALSE(import(xyOnly, 2));
  EXPECT_FALSE(import(xyOnly, 3));
  EXPECT_FALSE(import("fixtures/samples/mt/tf_edi_quantec.edi", 1));
  EXPECT_FALSE(import(folder_.path() / "ABSENT.EDI", 1));
  EXPECT_EQ(sounding_.SoundingName.trimmed(), before);
  EXPECT_EQ(sounding_.NumPoints, 43);
  const std::vector<std::string> expected = {
      "NO YX APPARENT RESISTIVITY AT POINT 1 (100 HZ)", "NO INVARIANT APPARENT RESISTIVITY AT POINT 1 (100 HZ)",
      "THE FILE HOLDS SPECTRA ONLY, WHICH THIS IMPORT DOES NOT CONVERT TO IMPEDANCES",
      "FILE NOT FOUND: " + (folder_.path() / "ABSENT.EDI").string()};
  EXPECT_EQ(messages(), expected);
  EXPECT_TRUE(import(xyOnly, 1));
  EXPECT_EQ(sounding_.SoundingName.trimmed(), "XYONLYXY");
}

}  // namespace
}  // namespace orva
