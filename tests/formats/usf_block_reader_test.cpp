// The data-block readers on hand-made blocks: the column rules, the edge cases of each family, and
// bad input, each reported once at its line without losing the soundings around it.

#include "data/state_common.h"
#include "formats/usf/usf_block_readers.h"
#include "tests/formats/usf_soundings.h"
#include "tests/formats/usf_text.h"
#include "toolkit/core/message_box.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace orva {
namespace {

using testing_support::readFirstUsfSounding;
using testing_support::UsfText;

// A file of one sounding: the ARRAY word, the other sounding-header lines and the block.
std::string usfFileOf(std::string_view array, std::string_view header, std::string_view block) {
  return "//USF: Universal Sounding Format\n//SOUNDINGS: 1\n//END\n/ARRAY: " + std::string(array) + "\n" +
         std::string(header) + "/END\n" + std::string(block);
}

// The messages of the "USF File Error" boxes, then those of the "USF File Notice" boxes, without
// their line numbers.
std::vector<std::string> usfMessages(const MessageBoxScript& boxes) {
  std::vector<std::string> texts;
  // Errors come first whatever the order on screen, so a row that expects both kinds must list its
  // errors before its notices.
  for (const auto& boxTexts : {testing_support::usfErrors(boxes), testing_support::usfNotices(boxes)}) {
    // Cuts through the first CR LF, which every text must therefore hold. Later ones stay, as in
    // the "Requested data not available" message, which has two of its own.
    for (const std::string& text : boxTexts) texts.push_back(text.substr(text.find("\r\n") + 2));
  }
  return texts;
}

// One hand-made block and what reading it must give. The text members are views, so they must
// point at text that outlives the run, as the string literals of the rows do.
struct BlockRow {
  const char* name;
  std::string_view array;
  std::string_view header;
  std::string_view block;
  std::vector<std::string> messages;
  // The expected return value of the read: true when the sounding is given up, false when it is
  // kept, with or without messages.
  bool cancel;
  // May be left empty. It also runs after a cancelled read, where it can look at what was stored
  // before the stop.
  std::function<void(const SoundingData&)> check;
  // Stands last so that rows of the other families can leave it out; the MT rows use it to choose
  // the curve.
  int rotation = kUsfRotationInvariant;
};

// Each row starts from a fresh shared state and its own message script, so rows do not depend on
// their order. The state is reset after the check, not before it, because some checks read what
// the block left in stateCommon().
void runBlockRows(const std::vector<BlockRow>& rows) {
  for (const BlockRow& row : rows) {
    SCOPED_TRACE(row.name);
    stateCommon() = StateCommon{};
    MessageBoxScript boxes;
    UsfText text(usfFileOf(row.array, row.header, row.block));
    SoundingData s;
    EXPECT_EQ(readFirstUsfSounding(text, s, row.rotation), row.cancel);
    EXPECT_EQ(usfMessages(boxes), row.messages);
    if (row.check) row.check(s);
  }
  stateCommon() = StateCommon{};
}

// In these rows TIME(i, 1) holds the spacing and VOLTS(i, 1) the resistivity of point i. A heading
// word that is reported and ignored still takes up its word on each data line: in "1, 10.0, 1,
// 5.0" under ERRORBAR, SPACING, MASK, RESISTIVITY the resistivity is the fourth word, 5.0.
TEST(UsfBlockReaders, DcBlocks) {
  runBlockRows({
      {"numbers are read whole, whatever their length", "WENNER", "/POINTS: 2\n",
       "INDEX SPACING RESISTIVITY\n1 1.257694000000000045e+02 3.162277660168379e-05\n"
       "2 125.7694 0.000000000000000000000000000000000031622776601683790\n/END\n",
       {}, false,
       [](const SoundingData& s) {
         // Compared exactly: the long and the short way of writing 125.7694 must give the same
         // float. The second resistivity has its first nonzero digit far to the right, so reading
         // a fixed number of characters would turn it into 0.
         EXPECT_EQ(s.TIME(1, 1), 125.7694f);
         EXPECT_EQ(s.VOLTS(1, 1), 3.162277660168379e-05f);
         EXPECT_EQ(s.TIME(2, 1), 125.7694f);
         EXPECT_EQ(s.VOLTS(2, 1), 3.162277660168379e-35f);
       }},
      {"a number without a point reads as written", "WENNER", "/POINTS: 1\n",
       "INDEX SPACING RESISTIVITY\n1 100 25\n/END\n", {}, false,
       [](const SoundingData& s) {
         EXPECT_EQ(s.TIME(1, 1), 100.0f);
         EXPECT_EQ(s.VOLTS(1, 1), 25.0f);
       }},
      {"a value that is no number stops the sounding", "WENNER", "/POINTS: 2\n",
       "INDEX, SPACING, RESISTIVITY\n1, 10.0, 5.0\n2, 20.0, 5x\n/END\n", {"Error reading data value: 5x"}, true,
       [](const SoundingData& s) { EXPECT_EQ(s.VOLTS(1, 1), 5.0f); }},
      {"a mask that is no number stops the sounding", "WENNER", "/POINTS: 1\n",
       "INDEX, SPACING, RESISTIVITY, MASK\n1, 10.0, 5.0, yes\n/END\n", {"Error reading data value: yes"}, true, {}},
      {"MN outside a Schlumberger array is ignored", "WENNER", "/POINTS: 1\n",
       "INDEX, SPACING, RESISTIVITY, MN\n1, 10.0, 5.0, 2.0\n/END\n",
       {"MN column ignored: only a Schlumberger array has MN"}, false,
       [](const SoundingData& s) {
         // The ignored MN column leaves no trace in the layout: one abscissa, and a TIME array
         // with a second extent of 1.
         EXPECT_EQ(s.NumAbscissae, 1);
         EXPECT_EQ(s.TIME.extent(2), 1);
       }},
      {"a Schlumberger block without MN gets a tenth of AB/2", "SCHLUMBERGER", "/POINTS: 2\n",
       "INDEX, SPACING, RESISTIVITY, ERROR_BAR, MASK\n1, 10.0, 5.0, 1.0, 1\n2, 30.0, 6.0, 1.0, 0\n/END\n", {}, false,
       [](const SoundingData& s) {
         // The second abscissa is MN, here 30.0 / 10 = 3.0 for the second point.
         EXPECT_FLOAT_EQ(s.TIME(2, 2), 3.0f);
         // The file and the sounding use opposite senses: MASK 1 in the file means the point is
         // used and gives kFalse, MASK 0 gives kTrue.
         EXPECT_EQ(s.LMASK(1, 1), kFalse);
         EXPECT_EQ(s.LMASK(2, 1), kTrue);
       }},
      {"mask before error bar, a missing mask word masks, INDEX values unused", "WENNER", "/POINTS: 3\n",
       "INDEX SPACING RESISTIVITY MASK ERROR_BAR\n9 10.0 55.0 1 2.5\n8 20.0 61.5\n/END\n", {}, false,
       [](const SoundingData& s) {
         EXPECT_EQ(s.UVOLTS(1, 1), 2.5f);
         EXPECT_EQ(s.LMASK(1, 1), kFalse);
         // The second line stops after the resistivity although the heading names a MASK column,
         // so the point counts as masked.
         EXPECT_EQ(s.LMASK(2, 1), kTrue);
         // Points are stored in the order of their lines: the line with INDEX 8 becomes point 2.
         EXPECT_EQ(s.TIME(2, 1), 20.0f);
         EXPECT_EQ(s.NumPoints, 3);  // not reduced; point 3 stays 0 and unmasked
         EXPECT_EQ(s.LMASK(3, 1), kFalse);
       }},
      {"voltage and current need both columns", "WENNER", "/POINTS: 1\n",
       "INDEX, SPACING, RESISTIVITY, PFE, VOLTAGE, CURRENT\n1, 10.0, 5.0, 3.0, 0.25, 2.0\n/END\n", {}, false,
       [](const SoundingData& s) {
         EXPECT_EQ(s.VoltCurrent, kTrue);
         // Counts resistivity and PFE. Voltage and current are stored behind them, in columns 3
         // and 4 of VOLTS, without being counted.
         EXPECT_EQ(s.NumComponents, 2);
         EXPECT_EQ(s.VOLTS(1, 2), 3.0f);
         EXPECT_EQ(s.VOLTS(1, 3), 0.25f);
         EXPECT_EQ(s.VOLTS(1, 4), 2.0f);
       }},
      {"column words out of place are reported and ignored", "WENNER", "/POINTS: 1\n",
       "ERRORBAR, SPACING, MASK, RESISTIVITY\n1, 10.0, 1, 5.0\n/END\n",
       {"Unrecognized data header keyword: ERRORBAR", "Mask does not follow data value or error bar"}, false,
       [](const SoundingData& s) { EXPECT_EQ(s.VOLTS(1, 1), 5.0f); }},
      {"more lines than points", "WENNER", "/POINTS: 1\n", "SPACING RESISTIVITY\n10 5\n20 6\n/END\n",
       {"Too many data values"}, true, {}},
      {"a point count no file of this size could give", "WENNER", "/POINTS: 200000000\n",
       "SPACING RESISTIVITY\n10 5\n/END\n", {"Cannot allocate data arrays"}, true,
       [](const SoundingData& s) { EXPECT_FALSE(s.VOLTS.isAllocated()); }},
      {"the end of the file inside the block", "WENNER", "/POINTS: 2\n", "SPACING RESISTIVITY\n10 5\n",
       {"end of file while trying to read DC data"}, true, {}},
      {"a comment holding END ends nothing", "WENNER", "/POINTS: 1\n", "SPACING RESISTIVITY\n! the END\n10 5\n/END\n",
       {}, false, [](const SoundingData& s) { EXPECT_EQ(s.VOLTS(1, 1), 5.0f); }},
  });
}

TEST(UsfBlockReaders, MtBlocks) {
  // An error bar or mask belongs to the value column it follows, so 4.0 and 5.0 here are errors of
  // RHOYX and not of RHOXY.
  constexpr std::string_view kFourCurves =
      "INDEX, FREQUENCY, RHOXY, PHASEXY, RHOYX, ERROR_BAR, MASK, PHASEYX\n1, 100.0, 80.0, 45.0, 95.0, 4.0, 0, 50.0\n"
      "2, 10.0, 120.0, 48.0, 130.0, 5.0, 1, 52.0\n/END\n";
  // The columns carry no direction, so they serve the invariant rotation; asking for XY finds no
  // data and cancels the read.
  constexpr std::string_view kWriterColumns =
      "INDEX, FREQUENCY, RESISTIVITY, ERROR_BAR, MASK, PHASE, ERROR_BAR, MASK\n"
      "1, 10.0, 85.0, 4.0, 1, -47.0, 1.0, 1\n2, 1.0, 140.0, 7.0, 1, 20.0, 1.0, 1\n/END\n";
  runBlockRows({
      {"the yx rotation keeps the yx curve", "MAGNETOTELLURICS", "/SOUNDING_NAME: \"MT 5\"\n/POINTS: 2\n", kFourCurves,
       {}, false,
       [](const SoundingData& s) {
         // The chosen direction is added to the name once its quotes are gone. The yx values then
         // fill the same places any single curve would: RHOYX in column 1 and PHASEYX in column 2.
         EXPECT_EQ(s.SoundingName.trimmed(), "MT 5YX");
         EXPECT_EQ(s.SourceMode.trimmed(), "Z-yx");
         EXPECT_EQ(s.VOLTS(2, 1), 130.0f);
         EXPECT_EQ(s.UVOLTS(2, 1), 5.0f);
         EXPECT_EQ(s.LMASK(1, 1), kTrue);
         EXPECT_EQ(s.VOLTS(2, 2), 52.0f);
         EXPECT_EQ(s.SoundingMode, 1);
       },
       kUsfRotationYX},
      {"the writer's columns are the invariant's", "MAGNETOTELLURICS", "/POINTS: 2\n", kWriterColumns,
       {"Requested data not available\r\n\r\nXY, YX, INVARIANT"}, true, {}, kUsfRotationXY},
      {"a mean phase below 0 turns every phase by 180", "MAGNETOTELLURICS",
       "/SOUNDING_NAME: \"ABCDEFGHIJKLMNOPQRSTUV\"\n/POINTS: 2\n", kWriterColumns, {}, false,
       [](const SoundingData& s) {
         // The mean of -47 and 20 is -13.5, below 0, so both phases gain 180: -47 becomes 133 and
         // 20 becomes 200, though 20 was positive by itself.
         EXPECT_EQ(s.VOLTS(1, 2), 133.0f);
         EXPECT_EQ(s.VOLTS(2, 2), 200.0f);
         EXPECT_EQ(s.SoundingName.trimmed(), "ABCDEFGHIJKLMNOPQRSTUV");  // "Inv" does not fit
       }},
      {"a mean phase of 0 changes nothing; XY fits 22 characters", "MAGNETOTELLURICS",
       "/SOUNDING_NAME: \"ABCDEFGHIJKLMNOPQRSTUV\"\n/POINTS: 2\n",
       "FREQUENCY RHOXY PHASEXY\n10 5 -20\n1 5 20\n/END\n", {}, false,
       [](const SoundingData& s) {
         // The mean of -20 and 20 is exactly 0, which is not below 0, so the negative phase stays.
         EXPECT_EQ(s.VOLTS(1, 2), -20.0f);
         // 22 characters and "XY" make 24, which fits; with "Inv" in the row above they would make
         // 25, and the name is left without a suffix rather than with part of one.
         EXPECT_EQ(s.SoundingName.trimmed(), "ABCDEFGHIJKLMNOPQRSTUVXY");
       },
       kUsfRotationXY},
  });
}

TEST(UsfBlockReaders, CoilAndLoopBlocks) {
  runBlockRows({
      {"a frequency sounding takes spacing and height from its header", "HORIZONTAL COPLANAR",
       "/POINTS: 2\n/SPACING: 10.0\n/HEIGHT: 1.5\n",
       "INDEX, FREQUENCY, INPHASE, ERROR_BAR, MASK, QUADRATURE, ERROR_BAR, MASK\n1, 440.0, 1.0, 0.1, 1, 2.0, 0.2, 1\n"
       "2, 1760.0, 3.0, 0.1, 1, 4.0, 0.2, 0\n/END\n",
       {}, false,
       [](const SoundingData& s) {
         EXPECT_EQ(s.SoundingMode, 1);
         // The block has no SPACING or HEIGHT column, so each point gets the header's values:
         // spacing in column 2 of TIME, height in column 3.
         EXPECT_EQ(s.TIME(2, 2), 10.0f);
         EXPECT_EQ(s.TIME(2, 3), 1.5f);
         // Each channel has its own mask. This 0 follows the second QUADRATURE value, so it lands
         // in column 2.
         EXPECT_EQ(s.LMASK(2, 2), kTrue);
         EXPECT_EQ(stateCommon().LastFemSpacing, 10.0f);
       }},
      {"the FEM geometry is kept even when the block fails", "VERTICAL COAXIAL",
       "/POINTS: 2\n/SPACING: 20.0\n/HEIGHT: 2.5\n/FREQUENCY: 880\n", "INDEX, SPACING, INPHASE\n",
       {"end of file while trying to read EM frequency data"}, true,
       [](const SoundingData&) {
         // The file ends right after the heading line and the read is cancelled, yet the header's
         // spacing and frequency have already reached the shared state.
         EXPECT_EQ(stateCommon().LastFemSpacing, 20.0f);
         EXPECT_EQ(stateCommon().LastFemFrequency, 880.0f);
       }},
      {"VMD readings only", "EM CONDUCTIVITY", "/POINTS: 1\n",
       "INDEX FREQUENCY SPACING HEIGHT VMD ERROR_BAR MASK\n1 9800 3.66 1 25.5 1.5 1\n/END\n", {}, false,
       [](const SoundingData& s) {
         EXPECT_EQ(s.SoundingMode, 3);
         // VMD readings go to column 2 even when they are the only ones, and column 1 stays 0.
         EXPECT_EQ(s.VOLTS(1, 2), 25.5f);
         EXPECT_EQ(s.UVOLTS(1, 2), 1.5f);
         EXPECT_EQ(s.VOLTS(1, 1), 0.0f);
       }},
      {"circular-loop phases with mask before error bar", "CIRCULAR LOOP HZ", "/POINTS: 1\n",
       "INDEX, FREQUENCY, PHASE, MASK, ERROR_BAR\n1, 100.0, -45.5, 0, 2.0\n/END\n", {}, false,
       [](const SoundingData& s) {
         // A block with phases alone keeps them in column 2 as well, so the column tells what a
         // value is, whatever else was read.
         EXPECT_EQ(s.SoundingMode, 3);
         EXPECT_EQ(s.VOLTS(1, 2), -45.5f);
         EXPECT_EQ(s.UVOLTS(1, 2), 2.0f);
         EXPECT_EQ(s.LMASK(1, 2), kTrue);
         EXPECT_EQ(s.VOLTS(1, 1), 0.0f);
       }},
  });
}

// Promises 2 sweeps and 3 points; several rows below deliver less or break the sweep order. The
// ramp of 0.00002 s is 0.02 ms in the stored times.
constexpr std::string_view kTemHeader = "/SWEEPS: 2\n/POINTS: 3\n/VOLTAGE_UNITS: V/AMP\n/RAMP_TIME: 0.00002\n";

// Files give seconds and V/AMP. Stored times are in ms with the ramp taken off and the delay
// added, voltages are a million times the V/AMP value, and error bars are percentages of the
// voltage.
TEST(UsfBlockReaders, TemBlocks) {
  runBlockRows({
      {"sweep sections convert each group's times with its own ramp", "COINCIDENT LOOP TEM",
       "/SWEEPS: 3\n/POINTS: 3\n/VOLTAGE_UNITS: V/AMP\n/RAMP_TIME: 0.00002\n",
       "INDEX, TIME, VOLTAGE, ERROR_BAR, MASK\n1, 0.12E-3, 0.1E-2, 0.3E-4, 1\n\n/SWEEP_NUMBER: 2\n"
       "/RAMP_TIME: 0.00005\n/TIME_DELAY: 0.001\n/END\n2, 0.00105, 0.1E-3, 0.5E-5, 0\n/SWEEP_NUMBER: 3\n/END\n"
       "3, 0.002, 0.1E-4, 0.1E-5, 1\n/END\n",
       {}, false,
       [](const SoundingData& s) {
         // NSET holds the number of the last point of each sweep, not the sweep's own count: with
         // one point in each of three sweeps it runs 1, 2, 3.
         EXPECT_EQ(s.NSET(1), 1);
         EXPECT_EQ(s.NSET(2), 2);
         EXPECT_EQ(s.NSET(3), 3);
         // 0.12E-3 s is 0.12 ms; less the ramp of 0.02 ms that leaves 0.1.
         EXPECT_NEAR(s.TIME(1, 1), 0.1f, 1e-6f);
         // 0.00105 s is 1.05 ms; the section of sweep 2 adds a delay of 1 ms and has a ramp of
         // 0.05 ms, which gives 2.0.
         EXPECT_NEAR(s.TIME(2, 1), 1.05f + 1.0f - 0.05f, 1e-5f);
         EXPECT_NEAR(s.TIME(3, 1), 2.0f - 0.02f, 1e-5f);  // sweep 3 keeps sweep 1's values
         EXPECT_NEAR(s.VOLTS(1, 1), 1000.0f, 1e-3f);
         // 0.3E-4 / 0.1E-2 is 0.03, stored as 3 percent.
         EXPECT_NEAR(s.UVOLTS(1, 1), 3.0f, 1e-5f);
         EXPECT_EQ(s.LMASK(2, 1), kTrue);
       }},
      {"missing sweep sections end the block at its end line", "COINCIDENT LOOP TEM", kTemHeader,
       "TIME VOLTAGE\n0.001 0.001\n0.002 0.0005\n/END\n/ARRAY: WENNER\n",
       {"TEM data end before sweep 2 of 2: the sweeps after 1 have no points"}, false,
       [](const SoundingData& s) {
         // Unlike the DC block that runs short, a TEM block cuts the sounding down to the points
         // it found, arrays included. NSET(2) equal to NSET(1) is how an empty sweep looks.
         EXPECT_EQ(s.NumPoints, 2);
         EXPECT_EQ(s.NSET(1), 2);
         EXPECT_EQ(s.NSET(2), 2);
         EXPECT_EQ(s.TIME.extent(1), 2);
       }},
      {"a sweep section without its end line ends at the next data line", "COINCIDENT LOOP TEM", kTemHeader,
       "TIME VOLTAGE\n0.001 0.001\n/SWEEP_NUMBER: 2\n/CURRENT: 5\n0.002 0.0005\n0.003 0.0004\n/END\n",
       {"Sweep section without END: it ends at this data line"}, false,
       [](const SoundingData& s) {
         // The data line that ends the open section is itself kept as a point, so sweep 2 holds
         // points 2 and 3 and the CURRENT read before it still applies.
         EXPECT_EQ(s.NumPoints, 3);
         EXPECT_EQ(s.AMPS(2), 5.0f);
         EXPECT_EQ(s.NSET(1), 1);
         EXPECT_EQ(s.NSET(2), 3);
       }},
      {"a sweep number beyond the sweeps", "COINCIDENT LOOP TEM", kTemHeader,
       "TIME VOLTAGE\n0.001 0.001\n/SWEEP_NUMBER: 3\n/END\n0.002 0.001\n/END\n",
       {"Sweep number out of range 1 to 2: 3"}, true, {}},
      {"a sounding without a unit is reported once for the block", "COINCIDENT LOOP TEM",
       "/SWEEPS: 1\n/POINTS: 2\n", "TIME VOLTAGE\n0.001 2.0\n0.002 1.0\n/END\n",
       {"Voltage units not recognized:"}, false,
       [](const SoundingData& s) { EXPECT_EQ(s.VOLTS(2, 1), 1.0f); }},
      {"a zero voltage gets error bar 0 and leaves the others alone", "COINCIDENT LOOP TEM",
       "/SWEEPS: 1\n/POINTS: 2\n/VOLTAGE_UNITS: V/AMP\n",
       "TIME VOLTAGE ERROR_BAR\n0.001 0.0 0.00001\n0.002 0.0001 0.000005\n/END\n",
       {"Voltage of 0 at 1 points: their error bars are set to 0"}, false,
       [](const SoundingData& s) {
         // A percentage of a zero voltage has no value, so the error bar becomes 0. The other
         // point is converted as usual: 0.000005 / 0.0001 is 5 percent.
         EXPECT_EQ(s.UVOLTS(1, 1), 0.0f);
         EXPECT_NEAR(s.UVOLTS(2, 1), 5.0f, 1e-4f);
       }},
      {"error bars in the sounding's unit are put right", "COINCIDENT LOOP TEM",
       "/SWEEPS: 1\n/POINTS: 1\n/VOLTAGE_UNITS: V/AMP\n", "TIME VOLTAGE ERROR_BAR\n0.001 0.0001 5.0\n/END\n", {},
       false, [](const SoundingData& s) { EXPECT_NEAR(s.UVOLTS(1, 1), 5.0f, 1e-4f); }},
      {"one line too many ends the block softly, read to its end", "COINCIDENT LOOP TEM",
       "/SWEEPS: 1\n/POINTS: 1\n/VOLTAGE_UNITS: V/AMP\n",
       "TIME VOLTAGE\nTIME VOLTAGE\n0.001 0.001\n0.002 0.001\n0.003 0.001\n/END\n",
       {"Attempt to read beyond allocated data"}, false, [](const SoundingData& s) { EXPECT_EQ(s.NumPoints, 1); }},
      {"an open segmented wire", "SEGMENTED WIRE TEM",
       "/SWEEPS: 1\n/POINTS: 1\n/VOLTAGE_UNITS: V/AMP\n/NO_TX_CORNERS: 2\n/TX_CORNER: 1, 0.0, 0.0\n/TX_CORNER: 2, 100.0, 0.0\n"
       "/LOCATION: 50.0, 30.0, 0.0\n",
       "TIME VOLTAGE\n0.001 0.001\n/END\n", {}, false,
       [](const SoundingData& s) {
         // Two corners make an open wire: its length of 100 is the first size and the second is 0.
         // The receiver is placed relative to the wire's middle at (50, 0), so LOCATION (50, 30)
         // gives 0 along it and 30 off it.
         EXPECT_FLOAT_EQ(s.LoopSizeX, 100.0f);
         EXPECT_EQ(s.LoopSizeY, 0.0f);
         EXPECT_EQ(s.RxX, 0.0f);
         EXPECT_FLOAT_EQ(s.RxY, 30.0f);
       }},
      {"a closed square loop", "SEGMENTED LOOP TEM",
       "/SWEEPS: 1\n/POINTS: 1\n/VOLTAGE_UNITS: V/AMP\n/NO_TX_CORNERS: 4\n/TX_CORNER: 1, 0.0, 0.0\n/TX_CORNER: 2, 0.0, 100.0\n"
       "/TX_CORNER: 3, 100.0, 100.0\n/TX_CORNER: 4, 100.0, 0.0\n/LOCATION: 50.0, 80.0, 0.0\n",
       "TIME VOLTAGE\n0.001 0.001\n/END\n", {}, false,
       [](const SoundingData& s) {
         // Four corners make a closed loop with two sizes. Its centre is (50, 50), so a LOCATION
         // with 80 as its second coordinate lies 80 - 50 = 30 from the centre.
         EXPECT_FLOAT_EQ(s.LoopSizeX, 100.0f);
         EXPECT_FLOAT_EQ(s.LoopSizeY, 100.0f);
         EXPECT_FLOAT_EQ(s.RxY, 30.0f);
       }},
  });
}

}  // namespace
}  // namespace orva
