// The fixed-column .TEM files: the writer's lines against a golden written out by hand from the
// layout, the round trip, how reading ends (90 gates, the third sweep, a sweep without current, a
// trailing sweep without gates), the tagged forms and their codes (each naming its instrument, held
// and written back unchanged), the overwrite question, and the bad files that leave the sounding as
// it was.

#include "base/logical.h"
#include "data/data_type.h"
#include "data/sounding_pair.h"
#include "formats/tem/tem_file.h"
#include "tests/formats/flat_file_test.h"
#include "tests/formats/text_lines.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace orva {
namespace {

namespace fs = std::filesystem;
constexpr int kYes = 1;  // the message box's answers
constexpr int kNo = 2;

// A coincident-loop sounding of two sweeps (gates 1-3 and 4-5) with error bars.
SoundingRecord twoSweepSounding(int gates = 5) {
  SoundingRecord s;
  s.SoundingName.assign("lake1");
  s.DataType.assign(kCoincidentLoopTEM);
  s.Elevation = 12.5f;
  s.Easting = 1000.25f;
  s.Northing = 2000.5f;
  s.LoopSizeX = s.LoopSizeY = 20.3f;
  s.NumComponents = s.NumAbscissae = 1;
  s.NumSweeps = 2;
  s.NumPoints = gates;
  int status = 0;
  AllocDataArrays(s, 1, 1, status);
  EXPECT_EQ(status, 0);
  for (int i = 1; i <= gates; ++i) {
    s.TIME(i, 1) = 0.01f * static_cast<float>(i);
    s.VOLTS(i, 1) = 1.5e-3f / static_cast<float>(i);
    s.UVOLTS(i, 1) = 5.0f;  // percent
  }
  s.AMPS(1) = 2.5f;
  s.AMPS(2) = 3.0f;
  s.NTURNS(1) = 1;
  s.NTURNS(2) = 2;
  for (int k = 1; k <= 2; ++k) {
    s.RAMP(k) = 0.1f * static_cast<float>(k);
    s.FREQ(k) = 25.0f;
    s.AREA(k) = 100.0f;
  }
  s.NSET(1) = 3;
  s.NSET(2) = gates;
  s.SweepWork1(1) = 12.0f;
  s.SweepWork2(1) = 60.0f;
  s.SweepWork1(2) = 40.0f;
  s.SweepWork2(2) = 41.0f;
  s.AuxFlag4 = kTrue;
  s.WeightMisfit = kTrue;
  return s;
}

std::string joined(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\r\n";
  return text;
}

class TemFileTest : public testing_support::FlatFileTest {
 protected:
  void SetUp() override {
    FlatFileTest::SetUp();
    temFileCodes() = TemFileCodes{"GEON", "", "FIRST HEADER TEXT", "SECOND", false};
  }
  void TearDown() override {
    temFileCodes() = TemFileCodes{};
    FlatFileTest::TearDown();
  }
  // Reads the file into s; the status flag as the reader leaves it.
  bool read(SoundingRecord& s, const fs::path& path) {
    bool status = false;
    AscioTEM(s, path.string(), false, status);
    return status;
  }
};

TEST_F(TemFileTest, WriterWritesTheStandardFormColumnByColumn) {
  SoundingRecord s = twoSweepSounding();
  const fs::path path = folder_.path() / "LAKE1.TEM";
  bool status = false;
  AscioTEM(s, path.string(), true, status);
  const std::vector<std::string> expected = {
      "     lake1     COHZ    12.500  GEON      1000.2500    2000.5000",
      std::string(55, ' '),
      std::string(50, ' '),
      "     FIRST HEADER TEXT                  SECOND                        ",
      "          2.500     0.100    25.000   100.000     0.000    0   58 T F",
      "         20.300     0.000     0.000    20.300",
      "   No.      TIME (msec)     nV/m**2",
      "    1   1.0000E-02   1.5000E-03   5.0000E+00",
      "    2   2.0000E-02   7.5000E-04   5.0000E+00",
      "    3   3.0000E-02   5.0000E-04   5.0000E+00",
      "",
      "          6.000     0.200    25.000   100.000     0.000   40   41",
      "    4   4.0000E-02   3.7500E-04   5.0000E+00",
      "    5   5.0000E-02   3.0000E-04   5.0000E+00",
  };
  EXPECT_EQ(testing_support::textFileLines(path), expected);
  // The codes are brought into range in the file only: the sounding keeps its own.
  EXPECT_EQ(s.SweepWork1(1), 12.0f);
  EXPECT_EQ(s.SweepWork2(1), 60.0f);
  EXPECT_TRUE(messages().empty());

  // The heading of the instruments that write microvolts per ampere, and no error column without
  // error bars.
  temFileCodes().instrument = "ZONG";
  s.WeightMisfit = kFalse;
  const std::vector<std::string> lines = temFileLines(s, temFileCodes());
  EXPECT_EQ(lines[6], "      No.    TIME (msec)      muV/AMP");
  EXPECT_EQ(lines[7], "    1   1.0000E-02   1.5000E-03");
}

TEST_F(TemFileTest, WrittenFileReadsBackWithTurnsFoldedIntoTheCurrent) {
  SoundingRecord s = twoSweepSounding();
  const fs::path path = folder_.path() / "LAKE1.TEM";
  bool status = false;
  AscioTEM(s, path.string(), true, status);
  SoundingRecord back;
  back.DataType.assign(kFixedLoopTEM);
  EXPECT_FALSE(read(back, path));
  EXPECT_TRUE(messages().empty()) << messages()[0];
  EXPECT_EQ(back.SoundingName.trimmed(), "LAKE1");
  EXPECT_TRUE(sameDataType(back.DataType, kCoincidentLoopTEM));
  EXPECT_EQ(back.SystemName.trimmed(), "Geonics");
  EXPECT_EQ(back.DataUnit.trimmed(), "(nV/m^2)");
  EXPECT_TRUE(isTrue(back.AuxFlag9));
  EXPECT_EQ(back.Elevation, 12.5f);
  EXPECT_EQ(back.Easting, 1000.25f);
  EXPECT_EQ(back.Northing, 2000.5f);
  EXPECT_EQ(back.LoopSizeX, 20.3f);
  EXPECT_EQ(back.LoopSizeY, 20.3f);
  ASSERT_EQ(back.NumPoints, 5);
  ASSERT_EQ(back.NumSweeps, 2);
  EXPECT_EQ(back.NSET(1), 3);
  EXPECT_EQ(back.NSET(2), 5);
  EXPECT_EQ(back.AMPS(1), 2.5f);
  EXPECT_EQ(back.AMPS(2), 6.0f);  // NTURNS x AMPS
  EXPECT_EQ(back.NTURNS(2), 1);
  EXPECT_FLOAT_EQ(back.RAMP(2), 0.2f);
  EXPECT_EQ(back.SweepWork1(1), 0.0f);
  EXPECT_EQ(back.SweepWork2(1), 58.0f);
  EXPECT_EQ(back.SweepWork1(2), 40.0f);
  EXPECT_TRUE(isTrue(back.AuxFlag4));
  EXPECT_TRUE(isTrue(back.WeightMisfit));
  for (int i = 1; i <= 5; ++i) {
    EXPECT_FLOAT_EQ(back.TIME(i, 1), s.TIME(i, 1));
    EXPECT_NEAR(back.VOLTS(i, 1), s.VOLTS(i, 1), 5e-5f * s.VOLTS(i, 1));  // E13.4 keeps five digits
    EXPECT_EQ(back.UVOLTS(i, 1), 5.0f);  // percent both ways
  }
  EXPECT_EQ(back.KCALC(1), 2);
  EXPECT_EQ(back.KCALC(2), 4);
}

// The error column in percent: a gate without an error (written 0) turns Use Error Bars off, and
// the reader says so; a file without the column reads with it off and says nothing.
TEST_F(TemFileTest, AGateWithoutAnErrorLeavesUseErrorBarsOffAndIsTold) {
  SoundingRecord s = twoSweepSounding();
  s.UVOLTS(4, 1) = 0.0f;
  const fs::path path = folder_.path() / "GAP.TEM";
  bool status = false;
  AscioTEM(s, path.string(), true, status);
  SoundingRecord back;
  EXPECT_FALSE(read(back, path));
  EXPECT_FALSE(isTrue(back.WeightMisfit));
  EXPECT_EQ(back.UVOLTS(3, 1), 5.0f);
  EXPECT_EQ(messages(), std::vector<std::string>{
                            "LAKE1: 1 of the 5 points in use has no error bar (0 or less), so Use Error Bars is left off."});

  s.WeightMisfit = kFalse;  // written without the column
  AscioTEM(s, (folder_.path() / "NONE.TEM").string(), true, status);
  EXPECT_FALSE(read(back, folder_.path() / "NONE.TEM"));
  EXPECT_FALSE(isTrue(back.WeightMisfit));
  EXPECT_EQ(messages().size(), 1u);
}

TEST_F(TemFileTest, ReadingEndsAtNinetyGatesTheThirdSweepOrASweepWithoutCurrent) {
  // 95 gates written, 90 read.
  SoundingRecord many = twoSweepSounding(95);
  const fs::path manyPath = folder_.path() / "MANY.TEM";
  bool status = false;
  AscioTEM(many, manyPath.string(), true, status);
  EXPECT_EQ(testing_support::textFileLines(manyPath).size(), 7u + 95u + 2u);
  SoundingRecord back;
  EXPECT_FALSE(read(back, manyPath));
  EXPECT_EQ(back.NumPoints, kTemFileGates);

  std::vector<std::string> lines = temFileLines(twoSweepSounding(), temFileCodes());
  const std::string sweep = lines[11];
  struct Case {
    const char* name;
    std::vector<std::string> tail;  // after the five gates
    int points;
    int sweeps;
  };
  const std::string gate6 = "    6   6.0000E-02   2.0000E-04   5.0000E+00";
  const std::string gate7 = "    7   7.0000E-02   1.0000E-04   5.0000E+00";
  std::string noCurrent = sweep;
  noCurrent.replace(5, 10, "     0.000");
  for (const Case& c : {Case{"third sweep", {"", sweep, gate6, "", sweep, gate7}, 6, 3},
                        Case{"fourth separator ends", {"", sweep, gate6, "", sweep, gate7, "", sweep}, 6, 3},
                        Case{"no current", {"", noCurrent, gate6}, 5, 2},
                        Case{"trailing sweep without gates", {"", sweep}, 5, 2}}) {
    SCOPED_TRACE(c.name);
    std::vector<std::string> all = lines;
    all.insert(all.end(), c.tail.begin(), c.tail.end());
    SoundingRecord r;
    EXPECT_FALSE(read(r, write("CASE.TEM", joined(all))));
    EXPECT_EQ(r.NumPoints, c.points);
    EXPECT_EQ(r.NumSweeps, c.sweeps);
    EXPECT_EQ(r.NSET(r.NumSweeps), r.NumPoints);
  }
  EXPECT_TRUE(messages().empty());
}

TEST_F(TemFileTest, BadFilesLeaveTheSoundingAsItWas) {
  const std::vector<std::string> lines = temFileLines(twoSweepSounding(), temFileCodes());
  const std::vector<std::string> head(lines.begin(), lines.begin() + 7);
  std::vector<std::string> cutInSweep(lines.begin(), lines.begin() + 11);  // the separator, then the end
  std::vector<std::string> badGate = lines;
  badGate[8] = "    2   2.0000E-0x   7.5000E-04";
  std::vector<std::string> badHeader = lines;
  badHeader[0].replace(20, 9, "    x.500");
  struct Case {
    const char* name;
    std::string text;
    std::string message;
    bool status;
  };
  for (const Case& c : {Case{"empty", "", "PREMATURE END OF FILE AT LINE;    2: BAD.TEM", true},
                        Case{"cut in a sweep", joined(cutInSweep), "PREMATURE END OF FILE AT LINE;   12: BAD.TEM", true},
                        Case{"header without gates", joined(head), "No data found in file: BAD.TEM", true},
                        Case{"bad gate", joined(badGate), "READ ERROR AT LINE     9: BAD.TEM", true},
                        Case{"bad elevation", joined(badHeader), "READ ERROR AT LINE     1: BAD.TEM", true},
                        Case{"no such file", "", "FILE NOT FOUND: " + (folder_.path() / "NONE.TEM").string(), true}}) {
    SCOPED_TRACE(c.name);
    SoundingRecord s = twoSweepSounding();
    const std::size_t before = messages().size();
    const fs::path path = std::string(c.name) == "no such file" ? folder_.path() / "NONE.TEM" : write("BAD.TEM", c.text);
    EXPECT_EQ(read(s, path), c.status);
    ASSERT_EQ(messages().size(), before + 1);
    EXPECT_EQ(messages().back(), c.message);
    EXPECT_EQ(s.SoundingName.trimmed(), "lake1");
    EXPECT_EQ(s.NumPoints, 5);
    EXPECT_EQ(s.Elevation, 12.5f);
    EXPECT_EQ(s.VOLTS(2, 1), 7.5e-4f);
  }
}

TEST_F(TemFileTest, TaggedFormsAndCodes) {
  const std::string gates = "   No.      TIME (msec)     nV/m**2\r\n    1   1.0000E-02   1.5000E-03   5.0000E+00\r\n";
  const std::string blank2 = "\r\n\r\n";
  // The Geonics form (DWELK wins over BRASK-Z): place from the line, area and frequency from lines
  // 4 and 5, the sweep codes completed.
  const std::string geonics = "     st 7      TLHZ     3.250DWELK     1500.125     2500.750 T BRASK-Z\r\n" + blank2 +
                              "     TEXT ONE                                100.00\r\n"
                              "     TEXT TWO                                 30.00\r\n"
                              "          4.000     1.000     0.050     0.000     0.000    0    0\r\n"
                              "         40.000    10.000     5.000    40.000\r\n" + gates;
  SoundingRecord g;
  g.DataUnit.assign("(uV/Amp)");
  EXPECT_FALSE(read(g, write("G.TEM", geonics)));
  EXPECT_EQ(g.SoundingName.trimmed(), "ST 7");
  EXPECT_TRUE(sameDataType(g.DataType, kFixedLoopTEM));
  EXPECT_EQ(g.SystemName.trimmed(), "Geonics");
  EXPECT_EQ(g.DataUnit.trimmed(), "(nV/m^2)");
  EXPECT_TRUE(isTrue(g.AuxFlag9));
  EXPECT_EQ(g.Elevation, 3.25f);
  EXPECT_EQ(g.Easting, 1500.125f);
  EXPECT_EQ(g.Northing, 2500.75f);
  EXPECT_EQ(g.AREA(1), 100.0f);
  EXPECT_EQ(g.FREQ(1), 30.0f);
  EXPECT_EQ(g.AMPS(1), 4.0f);
  EXPECT_EQ(g.RAMP(1), 0.05f);
  EXPECT_EQ(g.SweepWork1(1), 1.0f);   // x > 0
  EXPECT_EQ(g.SweepWork2(1), 37.0f);  // <= 0
  EXPECT_EQ(g.RxX, 10.0f);
  EXPECT_EQ(g.LoopSizeY, 40.0f);
  EXPECT_EQ(temFileCodes().text1, std::string("TEXT ONE") + std::string(22, ' '));

  // The Sirotem form: two sweep lines of F11.3, no geometry, the place unchanged.
  const std::string sirotem = "     S2        CLHZ     1.000     2.000MOLVERT " + std::string(26, ' ') + "MK-2 1\r\n" + blank2 +
                              "     A                                        50.00\r\n"
                              "     B                                        25.00\r\n"
                              "           3.000      0.100     25.000     50.000      0.000   1   2\r\n"
                              "           3.000      0.100     25.000     50.000      0.000   1   2\r\n" + gates;
  SoundingRecord r;
  r.Easting = 7.0f;
  EXPECT_FALSE(read(r, write("S.TEM", sirotem)));
  EXPECT_TRUE(sameDataType(r.DataType, kCentralLoopTEM));
  EXPECT_EQ(r.SystemName.trimmed(), "Sirotem MK-2");
  EXPECT_FALSE(isTrue(r.AuxFlag9));
  EXPECT_EQ(r.Easting, 7.0f);
  EXPECT_EQ(r.AMPS(1), 3.0f);
  EXPECT_EQ(r.AREA(1), 50.0f);

  // The Zonge form: geometry in the order loop x, loop y, coil x, coil y.
  const std::string zonge = "     Z1        COHZ     1.000  BRASK-Z\r\n" + blank2 +
                            "     A                                        50.00\r\n"
                            "     B                                        25.00\r\n"
                            "          2.000     9.000     0.300\r\n"
                            "         50.000    60.000     1.000     2.000\r\n" + gates;
  SoundingRecord z;
  EXPECT_FALSE(read(z, write("Z.TEM", zonge)));
  EXPECT_EQ(z.SystemName.trimmed(), "Zonge GDP-16");
  EXPECT_EQ(z.LoopSizeX, 50.0f);
  EXPECT_EQ(z.LoopSizeY, 60.0f);
  EXPECT_EQ(z.RxX, 1.0f);
  EXPECT_EQ(z.RxY, 2.0f);
  EXPECT_EQ(z.RAMP(1), 0.3f);
  EXPECT_TRUE(messages().empty());

  // An unknown instrument code: a warning, and the file is read on.
  std::vector<std::string> lines = temFileLines(twoSweepSounding(), temFileCodes());
  lines[0].replace(31, 4, "ABCD");
  SoundingRecord u;
  u.SystemName.assign("kept");
  EXPECT_FALSE(read(u, write("U.TEM", joined(lines))));
  ASSERT_EQ(messages().size(), 1u);
  EXPECT_EQ(messages()[0], "FILE MAY NOT BE BRASK COMPATIBLE\r\nWILL CONTINUE TO ATTEMPT READING: U.TEM");
  EXPECT_EQ(u.SystemName.trimmed(), "kept");
  EXPECT_EQ(u.NumPoints, 5);
}

// The files the writer writes keep their layout: the first line carries the instrument's four-letter
// code, which names the instrument when read and is held, so the file written after the read is the
// file read, byte for byte. A file whose code is blank (as the writer writes before any read) reads
// without a word and keeps the system name the sounding had.
TEST_F(TemFileTest, EachInstrumentCodeNamesItsInstrumentAndIsWrittenBackAsItWasRead) {
  struct Row {
    const char* code;
    const char* systemName;
    const char* dataUnit;  // after a read into a sounding in "(uV/Amp)"
  };
  const Row rows[] = {{"GEON", "Geonics", "(nV/m^2)"},     {"PHOE", "Phoenix", "(uV/Amp)"},
                      {"CRON", "Crone", "(uV/Amp)"},       {"SIRO", "Sirotem MK-3", "(uV/Amp)"},
                      {"ZONG", "Zonge GDP-16", "(uV/Amp)"}, {"LOTM", "Lotem", "(uV/Amp)"},
                      {"BISN", "Bison", "(uV/Amp)"},       {"    ", "stored name", "(uV/Amp)"}};
  SoundingRecord written = twoSweepSounding();
  written.SoundingName.assign("LAKE1");  // as the reader names it
  int n = 0;
  for (const Row& row : rows) {
    SCOPED_TRACE(row.code);
    TemFileCodes codes = temFileCodes();
    codes.instrument = row.code;
    const fs::path path = write("CODE" + std::to_string(++n) + ".TEM", joined(temFileLines(written, codes)));
    SoundingRecord s;
    s.SystemName.assign("stored name");
    s.DataUnit.assign("(uV/Amp)");
    EXPECT_FALSE(read(s, path));
    EXPECT_TRUE(messages().empty()) << messages()[0];
    EXPECT_EQ(s.SystemName.trimmed(), row.systemName);
    EXPECT_EQ(s.DataUnit.trimmed(), row.dataUnit);
    EXPECT_EQ(temFileCodes().instrument, row.code);
    bool status = false;
    const fs::path again = folder_.path() / ("AGAIN" + std::to_string(n) + ".TEM");
    AscioTEM(s, again.string(), true, status);
    EXPECT_EQ(testing_support::textFileLines(again), testing_support::textFileLines(path));
  }
}

TEST_F(TemFileTest, AnExistingFileIsReplacedOnlyWhenTheUserSaysSo) {
  SoundingRecord s = twoSweepSounding();
  const fs::path path = write("LAKE1.TEM", "old\r\n");
  bool status = false;
  boxes_.answer(kNo);
  StandardDialogScript files;
  files.cancelFileDialog();
  AscioTEM(s, path.string(), true, status);
  ASSERT_EQ(messages().size(), 1u);
  EXPECT_EQ(messages()[0], "File LAKE1.TEM exists. Overwrite?");
  EXPECT_EQ(testing_support::textFileLines(path), std::vector<std::string>{"old"});
  boxes_.answer(kYes);
  AscioTEM(s, path.string(), true, status);
  EXPECT_EQ(testing_support::textFileLines(path).size(), 14u);
}

}  // namespace
}  // namespace orva
