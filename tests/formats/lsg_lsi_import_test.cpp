// The LSG/LSI import: the blocks of the three curves read with their own quadrant folding, a curve
// printed in parts joined, the flags that mask points per curve, the station lines, each bad file
// told once with the sounding unchanged, and a real site's curves written in the layout reading
// back as its EDI import.

#include "formats/mt/lsg_lsi_import.h"

#include "base/no_value.h"
#include "data/data_type.h"
#include "data/sounding_pair.h"
#include "formats/mt/edi_import.h"
#include "formats/mt/mt_invariant.h"
#include "tests/support/mt_layouts.h"
#include "tests/formats/mt_import_testing.h"
#include "tests/support/script_written_sites.h"
#include "tests/support/temporary_folder.h"
#include "toolkit/core/message_box.h"
#include "toolkit/dialog/dialog_script.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace orva {
namespace {

namespace fs = std::filesystem;
using testing_support::valueAt;

using testing_support::kLsgHeaders;
using testing_support::lsgRow;
using LsgCurveKind = testing_support::LsgCurveKind;
constexpr LsgCurveKind kXy = testing_support::kLsgXy;
constexpr LsgCurveKind kYx = testing_support::kLsgYx;
constexpr LsgCurveKind kInvariant = testing_support::kLsgInvariant;

// A block of three frequencies with the curve's resistivity base and phases about `phase`.
std::string lsgBlock(LsgCurveKind kind, double rho, double phase, int flag = 0) {
  std::string text = "   " + std::string(kLsgHeaders[kind]) + " APPARENT RESISTIVITY AND PHASE\n"
                     "   FREQ      RHO       RHOMIN ERR    PHASE    PMIN   ERR   FLAG\n  ------------------\n";
  const double frequencies[] = {100.0, 10.0, 1.0};
  for (int k = 0; k < 3; ++k) {
    text += lsgRow(kind, frequencies[k], rho + k, 0.05, phase - k, 1.5, k == 1 ? flag : 0);
  }
  return text;
}

constexpr std::string_view kStationLines = "  SITE 7 EM DATA\nROTATION: 30.0 DEG\nSTATICS: 1.25\n";
constexpr std::string_view kTail = "COHERENCIES\n  1.0E+02 0.9 0.9\nTIPPER\n";

MtReading readLsgText(const std::string& text) {
  std::istringstream stream(text);
  return readLsgLsiCurves(stream);
}

// The site written by a script with its numbers in each style: the same curves from each (a row of
// such numbers runs past 80 characters, and each value past 20).
TEST(LsgLsiCurves, EveryScriptStyleOfNumbersGivesTheSameCurves) {
  for (const testing_support::ScriptNumberStyle style : testing_support::kScriptNumberStyles) {
    SCOPED_TRACE(testing_support::scriptNumberStyleName(style));
    testing_support::expectScriptMtSiteCurves(readLsgText(testing_support::scriptMtSiteLsg(style)), true);
  }
}

TEST(LsgLsiCurves, EachBlockIsFoldedByItsOwnMeanAndTheInvariantFormedOnlyWhereTheFileHasNone) {
  const std::string modes =
      std::string(kStationLines) + lsgBlock(kXy, 10.0, -45.0) + lsgBlock(kYx, 20.0, -135.0) + std::string(kTail);
  const MtReading r = readLsgText(modes);
  ASSERT_EQ(r.message, "");
  ASSERT_EQ(r.curves.points, 3);
  EXPECT_EQ(valueAt(r.curves.frequency, 2), 1.0f);
  EXPECT_EQ(valueAt(r.curves.value[0], 1), 11.0f);
  EXPECT_FLOAT_EQ(valueAt(r.curves.error[0], 1), 5.0f);  // a fraction, kept in percent
  EXPECT_EQ(valueAt(r.curves.value[1], 1), 44.0f);       // mean -46: +90
  EXPECT_EQ(valueAt(r.curves.error[1], 1), 1.5f);
  EXPECT_EQ(valueAt(r.curves.value[3], 1), 44.0f);       // mean -136: +180
  EXPECT_EQ(r.curves.station.rotation, "30.0");
  ASSERT_TRUE(r.curves.station.statics);
  EXPECT_EQ(*r.curves.station.statics, 1.25f);
  // The invariant is the program's of the two modes.
  std::vector<float> rinv(3), erinv(3), pinv(3), epinv(3);
  const auto column = [&](std::size_t c) { return std::span<const float>(r.curves.value[c].data(), 3); };
  const auto errors = [&](std::size_t c) { return std::span<const float>(r.curves.error[c].data(), 3); };
  MtInvariant(column(0), column(2), errors(0), errors(2), column(1), column(3), errors(1), errors(3), rinv, erinv, pinv,
              epinv, 3);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(valueAt(r.curves.value[4], i), rinv[static_cast<std::size_t>(i)]);
    EXPECT_EQ(valueAt(r.curves.value[5], i), pinv[static_cast<std::size_t>(i)]);
  }
  // With all three blocks the file's invariant stands, folded by its own mean (-90 gains 90).
  const std::string three = std::string(kStationLines) + lsgBlock(kXy, 10.0, 45.0) + lsgBlock(kYx, 20.0, -135.0) +
                            lsgBlock(kInvariant, 15.0, -89.0) + std::string(kTail);
  const MtReading all = readLsgText(three);
  ASSERT_EQ(all.message, "");
  EXPECT_EQ(valueAt(all.curves.value[1], 0), 45.0f);  // positive: unchanged
  EXPECT_EQ(valueAt(all.curves.value[4], 1), 16.0f);
  EXPECT_EQ(valueAt(all.curves.value[5], 1), 0.0f);  // mean -90: +90
}

TEST(LsgLsiCurves, ACurveInPartsIsOneAndTheLayoutsVariantsReadAlike) {
  // Two xy headers in a row, each with points: one curve folded once (its mean -45: +90).
  std::string parts = "   ZXY MODE\n" + lsgRow(kXy, 100.0, 10.0, 0.05, -44.0, 1.0) + "   ZXY MODE (CONTINUED)\n" +
                      lsgRow(kXy, 10.0, 11.0, 0.05, -46.0, 1.0);
  MtReading r = readLsgText(parts);
  ASSERT_EQ(r.message, "");
  ASSERT_EQ(r.curves.points, 2);
  EXPECT_EQ(valueAt(r.curves.value[1], 0), 46.0f);
  EXPECT_EQ(valueAt(r.curves.value[1], 1), 44.0f);
  // Lower case, a minus sign apart from its number on the first line too, text lines inside a
  // block, and a flag beyond column 80, which is read: lines are read whole, so that no number
  // written with all its digits is cut at the 80th character.
  std::string beyond = "  1.0000E+01 1.1000E+01  0.900  0.050  -46.000   0.00   1.50   0";
  beyond.resize(81, ' ');
  const std::string variants = "   zxy mode\n  1.0000E+02 1.0000E+01  0.900  0.050 - 44.000   0.00   1.50   0   1\n"
                               "  a remark inside the block\n" + beyond + "3\n";
  r = readLsgText(variants);
  ASSERT_EQ(r.message, "");
  ASSERT_EQ(r.curves.points, 2);
  EXPECT_EQ(valueAt(r.curves.value[1], 0), 46.0f);
  EXPECT_EQ(valueAt(r.curves.error[1], 0), 1.5f);
  EXPECT_EQ(r.curves.masked[0][0], 1);  // flag 1
  EXPECT_EQ(r.curves.masked[0][1], 1);  // flag 3, beyond column 80
}

TEST(LsgLsiCurves, FlagsMaskThePointsOfTheirOwnCurve) {
  const std::string text = lsgBlock(kXy, 10.0, 45.0, 3) + lsgBlock(kYx, 20.0, 45.0, 2) + std::string(kTail);
  const MtReading r = readLsgText(text);
  ASSERT_EQ(r.message, "");
  const std::vector<unsigned char> xy(r.curves.masked[0].begin(), r.curves.masked[0].begin() + 3);
  const std::vector<unsigned char> yx(r.curves.masked[1].begin(), r.curves.masked[1].begin() + 3);
  const std::vector<unsigned char> invariant(r.curves.masked[2].begin(), r.curves.masked[2].begin() + 3);
  EXPECT_EQ(xy, (std::vector<unsigned char>{0, 1, 0}));
  EXPECT_EQ(yx, (std::vector<unsigned char>{0, 0, 0}));  // flag 2 marks nothing
  EXPECT_EQ(invariant, xy);                              // formed from a masked point
}

TEST(LsgLsiCurves, EachBadFileIsToldOnce) {
  struct Case {
    std::string name;
    std::string text;
    std::string message;
  };
  std::string zero = lsgBlock(kXy, 10.0, 45.0);
  zero.replace(zero.find("\n 1.0000E+01") + 1, 11, "          0");
  std::string letter = lsgBlock(kXy, 10.0, 45.0);
  letter.replace(letter.find("45.000"), 6, "4X.000");
  std::string shorter = lsgBlock(kYx, 20.0, 45.0);
  shorter.erase(shorter.rfind(" 1.0000E+00"));
  std::string otherFrequency = lsgBlock(kYx, 20.0, 45.0);
  otherFrequency.replace(otherFrequency.rfind("1.0000E+00"), 10, "2.0000E+00");
  std::string many = "ZXY MODE\n";
  for (int k = 0; k <= 1000; ++k) many += lsgRow(kXy, 1.0 + k, 1.0, 0.05, 45.0, 1.0);
  const std::vector<Case> cases = {
      {"a frequency of 0", zero, "ILLEGAL DATA VALUE 0                   ;AT LINE    5"},
      {"a phase that is no number", letter, "ILLEGAL DATA VALUE 4X.000              ;AT LINE    4"},
      {"a curve with fewer points", lsgBlock(kXy, 10.0, 45.0) + shorter,
       "ALL DATA SETS, XY, YX, INV., MUST HAVE SAME;NUMBER OF POINTS AND SAME FREQUENCIES"},
      {"a curve at other frequencies", lsgBlock(kXy, 10.0, 45.0) + otherFrequency,
       "ALL DATA SETS, XY, YX, INV., MUST HAVE SAME;NUMBER OF POINTS AND SAME FREQUENCIES"},
      {"no header", "SITE 7\n" + lsgRow(kXy, 1.0, 1.0, 0.05, 45.0, 1.0), "NO ZXY, ZYX OR ZINV. MODE DATA IN THE FILE"},
      {"the tipper before any header", "TIPPER\n" + lsgBlock(kXy, 10.0, 45.0), "NO ZXY, ZYX OR ZINV. MODE DATA IN THE FILE"},
      {"a binary file", std::string("\x7f" "ELF\x02\x01\x00\x00ZXY\x00MODE\xff\xfe", 18) + std::string(5000, '\x01'),
       "NO ZXY, ZYX OR ZINV. MODE DATA IN THE FILE"},
      {"more than 1000 points", many, "MORE THAN 1000 FREQUENCIES IN A CURVE AT LINE 1002"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(readLsgText(c.text).message, c.message);
  }
}

class LsgLsiImport : public testing_support::MtImportTest {
 protected:
  bool importLsg(const fs::path& file, int choice) { return importWith(ReadEMIMT, file, choice); }
};

TEST_F(LsgLsiImport, TheChosenCurveKeepsItsMasksAndTheStationLinesOrABadFileChangesNothing) {
  const fs::path file = folder_.path() / "SITE07.LSG";
  testing_support::writeWholeFile(file, std::string(kStationLines) + lsgBlock(kXy, 10.0, 45.0, 1) +
                                            lsgBlock(kYx, 20.0, -135.0, 2) + std::string(kTail));
  ASSERT_TRUE(importLsg(file, 1));
  EXPECT_EQ(sounding_.SoundingName.trimmed(), "SITE07XY");
  EXPECT_EQ(sounding_.DataType.trimmed(), kMagnetotelluricData);
  EXPECT_EQ(sounding_.NumComponents, 2);
  EXPECT_EQ(sounding_.WeightMisfit, kTrue);
  EXPECT_EQ(sounding_.Rotation.trimmed(), "30.0");
  EXPECT_EQ(sounding_.Statics, 1.25f);
  EXPECT_EQ(sounding_.LMASK(2, 1), kTrue);
  EXPECT_EQ(sounding_.LMASK(2, 2), kTrue);
  EXPECT_EQ(sounding_.LMASK(1, 1), kFalse);
  ASSERT_TRUE(importLsg(file, 2));
  EXPECT_EQ(sounding_.SoundingName.trimmed(), "SITE07YX");
  EXPECT_EQ(sounding_.LMASK(2, 1), kFalse);  // the yx curve's own flags

  // A file with an xy curve only: the other pairs cannot be kept; a bad file is told once. Neither
  // the sounding nor its rotation text changes.
  const fs::path xyOnly = folder_.path() / "XYONLY.LSI";
  testing_support::writeWholeFile(xyOnly, "ROTATION: 99\n" + lsgBlock(kXy, 10.0, 45.0));
  const fs::path bad = folder_.path() / "BAD.LSG";
  std::string zero = "ROTATION: 77\n" + lsgBlock(kXy, 10.0, 45.0);
  zero.replace(zero.find("\n 1.0000E+01") + 1, 11, "          0");
  testing_support::writeWholeFile(bad, zero);
  EXPECT_FALSE(importLsg(xyOnly, 2));
  EXPECT_FALSE(importLsg(bad, 1));
  EXPECT_EQ(sounding_.SoundingName.trimmed(), "SITE07YX");
  EXPECT_EQ(sounding_.Rotation.trimmed(), "30.0");
  EXPECT_EQ(sounding_.NumPoints, 3);
  const std::vector<std::string> expected = {"NO YX APPARENT RESISTIVITY AT POINT 1 (100 HZ)",
                                             "ILLEGAL DATA VALUE 0                   ;AT LINE    6"};
  EXPECT_EQ(messages(), expected);
  // A file without a static shift gives none: nothing of the sounding before stays.
  ASSERT_TRUE(importLsg(xyOnly, 1));
  EXPECT_EQ(sounding_.Rotation.trimmed(), "99");
  EXPECT_EQ(sounding_.Statics, 1.0f);
}

TEST_F(LsgLsiImport, ARealSitesCurvesWrittenInTheLayoutReadBackAsItsEdiImport) {
  // 5 digits of resistivity, 3 decimals of phase and of the error fraction, 2 of the phase error.
  expectReadsAsEdi(ReadEMIMT, testing_support::lsgFileOf, "fixtures/samples/mt/pb25c.edi", "PB25C.LSG",
                   {1e-4f, 1e-4f, 1e-3f, 0.1f, 0.01f});
}

}  // namespace
}  // namespace orva
