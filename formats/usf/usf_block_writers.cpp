// The block writers of usf_block_writers.h.

#include "formats/usf/usf_block_writers.h"

#include "data/data_type.h"
#include "formats/usf/usf_sounding_writer.h"

#include <algorithm>
#include <cmath>
#include <string_view>

namespace orva {
namespace {

constexpr double kUsfSecondsPerMicrosecond = 1.0e-6;
constexpr double kUsfSecondsPerMillisecond = 1.0e-3;
constexpr double kUsfMillisecondsPerMicrosecond = 1.0e-3;
constexpr double kUsfPercentShare = 0.01;

// The IP column word of a DC sounding, by its IP unit.
std::string_view usfIpWordOf(const SoundingData& s) {
  // Any unit other than the two tested, a blank one included, is written as PFE.
  const std::string_view unit = s.IpUnit.trimmed();
  if (unit == "(mSec)") return "CHARGEABILITY";
  if (unit == "(mRad)") return "PHASE";
  return "PFE";
}

// The three sounding kinds of the frequency-EM coils.
constexpr int kUsfFrequencyKind = 1;
// The kind numbers do double duty in UsfWriteFEM: each is also the TIME column of the abscissa
// that varies and the index of its column word, so they cannot be renumbered alone.
constexpr int kUsfSpacingKind = 2;
constexpr int kUsfHeightKind = 3;

// A reading pair of columns 1 and 2: value, error bar and mask of each.
void addUsfReadings(UsfSoundingWriter::Fields& line, const SoundingData& s, int j, int column) {
  line.real(s.VOLTS(j, column)).real(s.UVOLTS(j, column)).mask(s.LMASK(j, column));
}

// The column line, the data lines (the point number, the abscissae, then two readings) and the
// block's end: EMS, FEM, MT and circular-loop Hz.
void writeUsfTwoCurveBlock(const SoundingData& s, UsfSoundingWriter& out, std::initializer_list<std::string_view> columns,
                           std::initializer_list<int> abscissae) {
  // The words must match the fields of the data lines: one for the point number, one per abscissa
  // and six for the two readings. MT has one abscissa and so 8 words; the full EMS and FEM blocks
  // have three and so 10.
  out.columns(columns);
  for (int j = 1; j <= s.NumPoints; ++j) {
    UsfSoundingWriter::Fields line = out.fields();
    line.integer(j);
    for (const int column : abscissae) line.real(s.TIME(j, column));
    addUsfReadings(line, s, j, 1);
    addUsfReadings(line, s, j, 2);
    out.line(line);
  }
  out.end();
}

// The TEM sweep values of sweep k as the file holds them.
double usfRampSeconds(const SoundingData& s, int k) { return usfDecimalOf(s.RAMP(k)) * kUsfSecondsPerMicrosecond; }
// The two times are held in different units: a ramp of 4 microseconds is written as 4e-6 s, a
// delay of 0.5 ms as 5e-4 s.
double usfDelaySeconds(const SoundingData& s, int k) { return usfDecimalOf(s.TSHIFT(k)) * kUsfSecondsPerMillisecond; }

// Pairs the unit a sounding holds with the file's unit word and the factor between them: 250
// uV/Amp is written as 2.5e-4 under V/AMP.
struct UsfTemUnit {
  std::string_view unit;
  std::string_view word;
  double factor;
};

// Volts per ampere are the file's own V/AMP: they read back as microvolts per ampere, the same data
// (rather than as nanovolts per ampere-square-metre, which any other unit becomes).
constexpr UsfTemUnit kUsfTemUnits[] = {
    {"(uV/Amp)", "V/AMP", 1.0e-6}, {"(nV/A-m^2)", "V/AM2", 1.0e-9}, {"(nV/m^2)", "V/M2", 1.0e-9},
    {"(nT/sec)", "T/SEC", 1.0e-9}, {"(V/Amp)", "V/AMP", 1.0}};
// Used when no table entry matches, so the voltages are then scaled as nanovolts per
// ampere-square-metre.
constexpr UsfTemUnit kUsfOtherTemUnit = {"", "V/AM2", 1.0e-9};

const UsfTemUnit& usfTemUnitOf(const SoundingData& s) {
  for (const UsfTemUnit& unit : kUsfTemUnits) {
    // The table word is put into a Text10 as well, so both sides are compared in the same
    // fixed-length form.
    if (s.DataUnit.view() == Text10(unit.unit).view()) return unit;
  }
  return kUsfOtherTemUnit;
}

// Repeats for sweep k the six values that the header gives for sweep 1, closed by an end line of
// its own. The caller must keep k within the per-sweep arrays, as nothing is checked here.
void writeUsfSweepSection(const SoundingData& s, UsfSoundingWriter& out, int k) {
  out.blankLine();
  out.keywordInteger(UsfKeyword::SWEEP_NUMBER, k);
  out.keywordReal(UsfKeyword::COIL_SIZE, s.AREA(k));
  out.keywordReal(UsfKeyword::CURRENT, s.AMPS(k));
  out.keywordInteger(UsfKeyword::LOOP_TURNS, s.NTURNS(k));
  out.keywordReal(UsfKeyword::RAMP_TIME, usfRampSeconds(s, k));
  out.keywordReal(UsfKeyword::FREQUENCY, s.FREQ(k));
  out.keywordReal(UsfKeyword::TIME_DELAY, usfDelaySeconds(s, k));
  out.end();
}

bool isUsfSegmentedType(const SoundingData& s) {
  return sameDataType(s.DataType, kSegmentedWireTEM) || sameDataType(s.DataType, kSegmentedWireLOTEM);
}

}  // namespace

void UsfWriteDC(const SoundingData& s, UsfOutput& channel) {
  UsfSoundingWriter out(s, channel);
  out.opening();
  if (sameDataType(s.DataType, kDipoleDipoleArray) || sameDataType(s.DataType, kPoleDipoleArray) ||
      sameDataType(s.DataType, kSeaBedDipoleDipole)) {
    out.keywordReal(UsfKeyword::DIPOLE_LENGTH, s.DipoleLength);
  }
  out.location();
  out.lengthUnits();
  out.points();
  out.name();
  out.end();
  // The MN column needs the second abscissa, so the array type alone is not enough. mn and ip
  // steer both the column line and the data lines below; testing them differently in the two
  // places would shift the columns.
  const bool mn = sameDataType(s.DataType, kSchlumbergerArray) && s.NumAbscissae >= 2;
  const bool ip = s.NumComponents >= 2;
  UsfSoundingWriter::Fields columns = out.fields();
  columns.text("INDEX").text("SPACING").text("RESISTIVITY").text("ERROR_BAR").text("MASK");
  if (ip) columns.text(usfIpWordOf(s)).text("ERROR_BAR").text("MASK");
  if (mn) columns.text("MN");
  out.line(columns);
  for (int j = 1; j <= s.NumPoints; ++j) {
    UsfSoundingWriter::Fields line = out.fields();
    line.integer(j).real(s.TIME(j, 1));
    addUsfReadings(line, s, j, 1);
    if (ip) addUsfReadings(line, s, j, 2);
    // MN is the second abscissa but stands last on the line, after the IP readings, matching its
    // place in the column line.
    if (mn) line.real(s.TIME(j, 2));
    out.line(line);
  }
  out.end();
}

void UsfWriteEMS(const SoundingData& s, UsfOutput& channel) {
  UsfSoundingWriter out(s, channel);
  out.opening();
  out.station();
  out.end();
  const int kind = s.SoundingMode;
  // A spacing or height sounding has a single curve here: HMD from column 1 for spacing, VMD from
  // column 2 for height. Any other kind writes both curves, and all three abscissae appear on each
  // line either way.
  if (kind == kUsfSpacingKind || kind == kUsfHeightKind) {
    const int column = kind == kUsfSpacingKind ? 1 : 2;
    out.columns({"INDEX", "FREQUENCY", "SPACING", "HEIGHT", column == 1 ? "HMD" : "VMD", "ERROR_BAR", "MASK"});
    for (int j = 1; j <= s.NumPoints; ++j) {
      UsfSoundingWriter::Fields line = out.fields();
      line.integer(j).real(s.TIME(j, 1)).real(s.TIME(j, 2)).real(s.TIME(j, 3));
      addUsfReadings(line, s, j, column);
      out.line(line);
    }
    out.end();
    return;
  }
  writeUsfTwoCurveBlock(s, out, {"INDEX", "FREQUENCY", "SPACING", "HEIGHT", "HMD", "ERROR_BAR", "MASK", "VMD",
                                 "ERROR_BAR", "MASK"},
                        {1, 2, 3});
}

void UsfWriteFEM(const SoundingData& s, UsfOutput& channel) {
  UsfSoundingWriter out(s, channel);
  out.opening();
  out.station();
  const int kind = s.SoundingMode;
  // When a single abscissa varies, the other two are constant and move to the header, leaving one
  // abscissa column. A spacing sounding thus has FREQUENCY and HEIGHT in the header and only
  // SPACING in its lines.
  const bool oneAbscissa = kind == kUsfFrequencyKind || kind == kUsfSpacingKind || kind == kUsfHeightKind;
  // The constants are taken from point 1, so a sounding without points has none to write.
  if (oneAbscissa && s.NumPoints >= 1) {
    // The two fixed abscissae, from point 1.
    if (kind != kUsfFrequencyKind) out.keywordReal(UsfKeyword::FREQUENCY, s.TIME(1, 1));
    if (kind != kUsfSpacingKind) out.keywordReal(UsfKeyword::SPACING, s.TIME(1, 2));
    if (kind != kUsfHeightKind) out.keywordReal(UsfKeyword::HEIGHT, s.TIME(1, 3));
  }
  out.end();
  // For any other kind all three abscissae may change from point to point, so each line carries
  // them. The return also keeps such a kind away from the word table below.
  if (!oneAbscissa) {
    writeUsfTwoCurveBlock(s, out, {"INDEX", "FREQUENCY", "SPACING", "HEIGHT", "INPHASE", "ERROR_BAR", "MASK",
                                   "QUADRATURE", "ERROR_BAR", "MASK"},
                          {1, 2, 3});
    return;
  }
  // The empty first word only shifts the index, since kind is 1 to 3 here. The same kind picks the
  // TIME column in the call below, so word and values stay together.
  constexpr std::string_view kAbscissaWords[] = {"", "FREQUENCY", "SPACING", "HEIGHT"};
  writeUsfTwoCurveBlock(s, out, {"INDEX", kAbscissaWords[kind], "INPHASE", "ERROR_BAR", "MASK", "QUADRATURE",
                                 "ERROR_BAR", "MASK"},
                        {kind});
}

void UsfWriteMT(const SoundingData& s, UsfOutput& channel) {
  UsfSoundingWriter out(s, channel);
  out.opening();
  out.location();
  out.mode();
  out.points();
  out.name();
  out.keywordReal(UsfKeyword::STATIC, s.Statics);
  out.lengthUnits();
  out.end();
  // Apparent resistivity comes from data column 1 and phase from column 2, against the one
  // abscissa in TIME column 1.
  writeUsfTwoCurveBlock(s, out, {"INDEX", "FREQUENCY", "RESISTIVITY", "ERROR_BAR", "MASK", "PHASE", "ERROR_BAR", "MASK"},
                        {1});
}

void UsfWriteClHz(const SoundingData& s, UsfOutput& channel) {
  UsfSoundingWriter out(s, channel);
  out.opening();
  out.keywordReal(UsfKeyword::LOOP_SIZE, s.LoopSizeX);
  out.keywordReal(UsfKeyword::OFFSET, s.RxX);
  out.station();
  out.end();
  writeUsfTwoCurveBlock(s, out, {"INDEX", "FREQUENCY", "AMPLITUDE", "ERROR_BAR", "MASK", "PHASE", "ERROR_BAR", "MASK"},
                        {1});
}

void UsfWriteLandTEM(const SoundingData& s, UsfOutput& channel) {
  UsfSoundingWriter out(s, channel);
  const UsfTemUnit& unit = usfTemUnitOf(s);
  // The smallest of the sweep count and the array lengths, so an index up to sweeps is valid in
  // each of these arrays. If one of them is empty the result is 0, and neither sweep values nor
  // data lines are written.
  const int sweeps = std::min({s.NumSweeps, s.AREA.size(), s.AMPS.size(), s.NTURNS.size(), s.RAMP.size(),
                               s.FREQ.size(), s.TSHIFT.size(), s.NSET.size()});
  out.opening();
  if (isUsfSegmentedType(s)) {
    out.keywordInteger(UsfKeyword::NO_TX_CORNERS, s.NumCorners);
    // Limits the corner lines to the coordinates actually held, so a large NumCorners cannot read
    // past the arrays.
    const int corners = std::min({s.NumCorners, s.ECORNER.size(), s.NCORNER.size()});
    for (int c = 1; c <= corners; ++c) {
      out.keyword(UsfKeyword::TX_CORNER, out.fields().integer(c).real(s.ECORNER(c)).real(s.NCORNER(c)));
    }
  } else {
    out.keyword(UsfKeyword::COIL_LOCATION, out.fields().real(s.RxX).real(s.RxY));
    out.keyword(UsfKeyword::LOOP_SIZE, out.fields().real(s.LoopSizeX).real(s.LoopSizeY));
  }
  out.keywordInteger(UsfKeyword::SWEEPS, s.NumSweeps);
  // The header carries the values of sweep 1; later sweeps get a section of their own among the
  // data lines.
  if (sweeps >= 1) {
    out.keywordReal(UsfKeyword::COIL_SIZE, s.AREA(1));
    out.keywordReal(UsfKeyword::CURRENT, s.AMPS(1));
    out.keywordInteger(UsfKeyword::LOOP_TURNS, s.NTURNS(1));
    out.keywordReal(UsfKeyword::RAMP_TIME, usfRampSeconds(s, 1));
    out.keywordReal(UsfKeyword::FREQUENCY, s.FREQ(1));
    out.keywordReal(UsfKeyword::TIME_DELAY, usfDelaySeconds(s, 1));
  }
  out.station();
  out.keyword(UsfKeyword::VOLTAGE_UNITS, unit.word);
  out.end();
  out.columns({"INDEX", "TIME", "VOLTAGE", "ERROR_BAR", "MASK"});
  // NSET(k) is the number of the last point of sweep k, counted over the whole sounding. With NSET
  // of 20 and 45, the section of sweep 2 comes before point 21 and that of sweep 3 before point
  // 46. k is raised as the section is written, so the lines after it use the new sweep's ramp and
  // delay.
  int k = 1;
  for (int j = 1; j <= s.NumPoints && sweeps >= 1; ++j) {
    // A sweep's section before its first point; at most one before a line, none after the last.
    if (k < sweeps && j - 1 == s.NSET(k)) writeUsfSweepSection(s, out, ++k);
    // Puts back the ramp and delay that the held time leaves out, working in milliseconds before
    // the change to seconds. A time of 1 ms with a ramp of 100 microseconds and a delay of 0.05 ms
    // gives 1 + 0.1 - 0.05 = 1.05 ms, written as 1.05e-3.
    const double seconds = (usfDecimalOf(s.TIME(j, 1)) + usfDecimalOf(s.RAMP(k)) * kUsfMillisecondsPerMicrosecond -
                            usfDecimalOf(s.TSHIFT(k))) *
                           kUsfSecondsPerMillisecond;
    const double volts = usfDecimalOf(s.VOLTS(j, 1)) * unit.factor;
    UsfSoundingWriter::Fields line = out.fields();
    line.integer(j).exponent(seconds).exponent(volts);
    // The error bar is held in percent and written as an absolute value in the voltage's unit: 5
    // percent of -2e-4 gives 1e-5. The magnitude of the voltage keeps it from turning negative.
    line.exponent(usfDecimalOf(s.UVOLTS(j, 1)) * kUsfPercentShare * std::abs(volts));
    line.mask(s.LMASK(j, 1));
    out.line(line);
  }
  out.end();
}

void UsfWriteMarineTEM(const SoundingData& s, UsfOutput& channel) {
  UsfSoundingWriter out(s, channel);
  out.opening();
  out.mode();
  out.keywordReal(UsfKeyword::DIPOLE_LENGTH, s.DipoleLength);
  // The offset comes from the second abscissa of point 1, and is 0 when there is no such point or
  // column. CURRENT and FREQUENCY fall back to 0 in the same way when their arrays are empty.
  out.keywordReal(UsfKeyword::OFFSET, s.NumPoints >= 1 && s.NumAbscissae >= 2 ? s.TIME(1, 2) : 0.0f);
  out.keywordReal(UsfKeyword::SEA_DEPTH, s.SeaDepth);
  out.keywordReal(UsfKeyword::SEA_RESISTIVITY, s.SeaResistivity);
  out.keywordReal(UsfKeyword::TX_DEPTH, s.TxDepth);
  out.keywordReal(UsfKeyword::CURRENT, s.AMPS.size() >= 1 ? s.AMPS(1) : 0.0f);
  out.keyword(UsfKeyword::ON_AND_OFF_TIME, out.fields().real(s.OnTime).real(s.OffTime));
  out.keywordReal(UsfKeyword::FREQUENCY, s.FREQ.size() >= 1 ? s.FREQ(1) : 0.0f);
  out.station();
  out.end();
  out.columns({"INDEX", "TIME", "RESISTIVITY", "ERROR_BAR", "MASK"});
  for (int j = 1; j <= s.NumPoints; ++j) {
    UsfSoundingWriter::Fields line = out.fields();
    // Unlike the land TEM block, times, values and error bars go out as held, with no change of
    // unit and no ramp or delay added.
    line.integer(j).exponent(usfDecimalOf(s.TIME(j, 1))).exponent(usfDecimalOf(s.VOLTS(j, 1)));
    line.exponent(usfDecimalOf(s.UVOLTS(j, 1))).mask(s.LMASK(j, 1));
    out.line(line);
  }
  out.end();
}

}  // namespace orva
