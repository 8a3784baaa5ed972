// The flat data export (see flat_data_files.h).

#include "base/fixed_format.h"
#include "base/logical.h"
#include "data/data_type.h"
#include "data/state_common.h"
#include "formats/flat/flat_data_files.h"
#include "formats/flat/flat_text_output.h"
#include "forward/solver_frame.h"
#include "plots/plot_data_types.h"
#include "plots/tem_plotted_values.h"
#include "util/library_messages.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <span>
#include <string>
#include <vector>

namespace orva {
namespace {

constexpr std::string_view kDataIndent = "        ";   // 8X
constexpr std::string_view kHeadingIndent = "       ";  // 7X
constexpr int kDataNumberWidth = 5;
constexpr int kDataValueWidth = 13;
constexpr int kDataValueDecimals = 6;
constexpr int kMostExponentDecimals = 8;  // 9 significant digits give every float back
constexpr int kDataLocationWidth = 12;
constexpr int kDataLocationDecimals = 2;
constexpr int kDipoleLengthWidth = 8;
constexpr int kDipoleLengthDecimals = 1;
constexpr float kNoValueHeld = std::numeric_limits<float>::quiet_NaN();
constexpr int kOffsetSeries = 2;  // SoundingMode of a marine TEM sounding whose points differ in range

// Where a row's value comes from. Error: UVOLTS as the sounding keeps it; ErrorInDataUnit: in the
// data's unit (a percent of a datum on a log scale times the datum).
enum class Source { Abscissa, Data, Error, ErrorInDataUnit, Synthetic, Rhoa, Mask };
struct Value {
  Source source;
  int column;
  int noise = 0;  // 1 or 2: multiplied by f1 or f2 (synthetic values only)
};

struct Layout {
  std::string heading;
  std::vector<Value> values;
};

bool isFrequencyEm(const DataTypeName& t) { return isCoilType(t.view()); }

Value x(int column) { return {Source::Abscissa, column}; }
Value v(int column) { return {Source::Data, column}; }
Value u(int column) { return {Source::Error, column}; }
Value s(int column) { return {Source::Synthetic, column, column}; }
Value m(int column) { return {Source::Mask, column}; }

// The TIME column of the SPACING form: the offsets of a marine TEM sounding whose points differ in
// range (its column 1 holds the one time they share), else column 1.
int spacingColumn(const SoundingRecord& r) {
  return isMarineTem(r.DataType.view()) && r.SoundingMode == kOffsetSeries ? 2 : 1;
}

// The layout of a DC (or any other) sounding. The marine TEM and surface-to-borehole types write
// their first component alone: a second one is no IP value, whatever the model's IP word.
Layout dcLayout(const SoundingRecord& r, bool synthetic) {
  const bool schlumberger = sameDataType(r.DataType, kSchlumbergerArray);
  const bool dataWithoutIp = isMarineTem(r.DataType.view()) || isSurfaceBorehole(r.DataType.view());
  const bool ip = !dataWithoutIp && r.ModelInt2 >= 1 && r.NumComponents >= 2;
  const bool voltCurrent = !synthetic && isTrue(r.VoltCurrent);
  Layout layout;
  layout.heading = schlumberger ? "NUMBER         AB/2           MN  RESISTIVITY" : "NUMBER      SPACING  RESISTIVITY";
  layout.values.push_back(x(spacingColumn(r)));
  if (schlumberger) layout.values.push_back(x(2));
  layout.values.push_back(synthetic ? s(1) : v(1));
  if (voltCurrent) {
    // Voltage and current follow the components.
    const int voltage = r.NumComponents + 1;
    layout.heading += "      VOLTAGE      CURRENT";
    layout.values.push_back(v(voltage));
    layout.values.push_back(v(voltage + 1));
  }
  if (ip) {
    layout.heading += "     IP VALUE";
    layout.values.push_back(synthetic ? s(2) : v(2));
  }
  return layout;
}

Layout layoutOf(const SoundingRecord& r, bool synthetic, bool rhoa) {
  const DataTypeName& t = r.DataType;
  if (isFrequencyEm(t)) {
    return {"NUMBER    FREQUENCY      SPACING       HEIGHT     IN-PHASE   QUADRATURE",
            {x(1), x(2), x(3), synthetic ? s(1) : v(1), synthetic ? s(2) : v(2)}};
  }
  if (sameDataType(t, kEmConductivityData)) {
    return {"NUMBER    FREQUENCY      SPACING       HEIGHT          HMD          VMD",
            {x(1), x(2), x(3), synthetic ? s(1) : v(1), synthetic ? s(2) : v(2)}};
  }
  if (isMarineFem(t.view())) {  // one frequency, a point per offset
    const std::string curve = "NUMBER    FREQUENCY       OFFSET    AMPLITUDE        PHASE ";
    if (synthetic) return {curve, {x(1), x(2), s(1), s(2)}};
    return {curve + "   AMP ERROR  PHASE ERROR", {x(1), x(2), v(1), v(2), u(1), u(2)}};
  }
  const bool mt = isMtOrCsmt(t.view());
  if (mt || sameDataType(t, kCircularLoopHz)) {
    const std::string curve = mt ? "NUMBER    FREQUENCY  RESISTIVITY        PHASE " : "NUMBER    FREQUENCY  Hz Amplitude       PHASE ";
    if (synthetic) return {curve, {x(1), s(1), s(2)}};
    return {curve + (mt ? "   RES ERROR  PHASE ERROR" : "    Hz ERROR  PHASE ERROR"),
            {x(1), v(1), v(2), u(1), u(2)}};
  }
  if (isLoopOrWireTem(t.view())) {
    if (rhoa) return {"NUMBER         TIME  RESISTIVITY", {x(1), {Source::Rhoa, 1}}};
    return {"NUMBER         TIME      VOLTAGE", {x(1), synthetic ? s(1) : v(1)}};
  }
  return dcLayout(r, synthetic);
}

// The error and mask columns of a data export, after the layout's own: the error of each component
// the layout writes (unless the layout holds them), then its mask. The errors are written in one
// unit, which the heading names: in percent ("ERROR (%)") when the sounding keeps every one so (its
// components on a log scale), else in the data's unit ("ERROR"), as the flat imports read them.
void addErrorsAndMasks(Layout& layout, const SoundingRecord& r) {
  const auto has = [&](auto test) { return std::count_if(layout.values.begin(), layout.values.end(), test); };
  const bool errorsHeld = has([](const Value& value) { return value.source == Source::Error; }) > 0;
  const int components = static_cast<int>(
      has([&](const Value& value) { return value.source == Source::Data && value.column <= r.NumComponents; }));
  const auto numbered = [&](std::string_view name, int c, std::string_view unit = {}) {
    std::string text(name);
    if (components > 1) text += " " + std::to_string(c);
    return formatText(text + std::string(unit), kDataValueWidth);
  };
  if (!errorsHeld) {
    bool inPercent = true;
    for (int c = 1; c <= components; ++c) inPercent = inPercent && isOnLogScale(r, c);
    for (int c = 1; c <= components; ++c) {
      layout.heading += numbered("ERROR", c, inPercent ? " (%)" : "");
      layout.values.push_back({inPercent ? Source::Error : Source::ErrorInDataUnit, c});
    }
  }
  for (int c = 1; c <= components; ++c) {
    layout.heading += numbered("MASK", c);
    layout.values.push_back(m(c));
  }
}

template <class T>
bool holds(const RecordArray<T>& a, int i, int column) {
  return column >= 1 && i <= a.extent(1) && column <= a.extent(2);
}

float held(const RecordArray<float>& a, int i, int column) { return holds(a, i, column) ? a(i, column) : kNoValueHeld; }

// Error (i, c) in the data's unit: a percent of the datum (log scale) times the datum.
float errorInDataUnit(const SoundingRecord& r, int i, int c) {
  if (!holds(r.UVOLTS, i, c)) return 0.0f;
  if (!isOnLogScale(r, c)) return r.UVOLTS(i, c);
  return static_cast<float>(static_cast<double>(r.UVOLTS(i, c)) / 100.0 * std::fabs(static_cast<double>(held(r.VOLTS, i, c))));
}

// Whether the text of a field reads back as the value.
bool readsBackAs(std::span<const char> field, float value) {
  float read = 0.0f;
  return readReal(std::string_view(field.data(), field.size()), read) && read == value;
}

// Appends the value without a string of its own (the rows of a survey's exports are many): F13.6
// when that reads back as the value, else the exponent form 1PEw.d with the fewest decimals (6 to
// 8) that does, in 13 characters or, for 7 and 8 decimals, 14 and 15; asterisks for no finite
// number.
void appendField(std::string& line, float value) {
  std::array<char, kDataValueWidth + kMostExponentDecimals - kDataValueDecimals> field{};
  if (!std::isfinite(value)) {
    line.append(kDataValueWidth, '*');
    return;
  }
  const std::span<char> fixed(field.data(), kDataValueWidth);
  writeFixed(fixed, value, kDataValueWidth, kDataValueDecimals);
  if (readsBackAs(fixed, value)) {
    line.append(fixed.data(), fixed.size());
    return;
  }
  for (int decimals = kDataValueDecimals; decimals <= kMostExponentDecimals; ++decimals) {
    const int width = kDataValueWidth + decimals - kDataValueDecimals;
    const std::span<char> exponent(field.data(), static_cast<std::size_t>(width));
    writeExponent(exponent, value, width, decimals);
    if (readsBackAs(exponent, value) || decimals == kMostExponentDecimals) {
      line.append(exponent.data(), exponent.size());
      return;
    }
  }
}

// A mask as 1 (masked) or 0 in the value's 13 characters.
void appendMask(std::string& line, const RecordArray<Logical>& masks, int i, int column) {
  std::array<char, kDataValueWidth> field{};
  writeInteger(field, holds(masks, i, column) && isTrue(masks(i, column)) ? 1 : 0, kDataValueWidth);
  line.append(field.data(), field.size());
}

std::string datasetLine(const SoundingRecord& r) {
  return std::string(kDataIndent) + "DATASET: " + std::string(r.SoundingName.view()) + " NORTH: " +
         formatFiniteFixed(r.Northing, kDataLocationWidth, kDataLocationDecimals) +
         " EAST: " + formatFiniteFixed(r.Easting, kDataLocationWidth, kDataLocationDecimals) +
         " ELEVATION: " + formatFiniteFixed(r.Elevation, kDataLocationWidth, kDataLocationDecimals);
}

bool hasDipoleLine(const DataTypeName& t) {
  return isAnyOf(t.view(), {kDipoleDipoleArray, kSeaBedDipoleDipole, kPoleDipoleArray});
}

// The late-time (or early-time, as "LateRhoa=" says) apparent resistivity of column 1 of the
// values, converted as the sounding window converts TEM data, but never left as stored: the
// column is headed RESISTIVITY whatever the view shows. The view's switches are left as they were.
std::vector<float> apparentResistivities(const SoundingRecord& r, const RecordArray<float>& values) {
  std::vector<float> rhoa(static_cast<std::size_t>(std::max(r.NumPoints, 0)), kNoValueHeld);
  if (values.size() < r.NumPoints || r.NumPoints < 1) return rhoa;
  StateCommon& state = stateCommon();
  const bool raw = state.RawDataPlot;
  const bool lateTime = state.TemLateTime;
  state.RawDataPlot = false;
  state.TemLateTime = state.LateRhoa;
  SoundingRecord work = r;  // the conversion may repair the record's current
  TemApparentRes(rhoa, values.values(), r.NumPoints, 1, work);
  state.RawDataPlot = raw;
  state.TemLateTime = lateTime;
  return rhoa;
}

// The word after a joint E/H sounding was written: its first set alone.
std::string jointSetWrittenAlone(std::string_view file, std::string_view sounding, bool synthetic) {
  const std::string what = synthetic ? " response" : " data";
  const std::string_view bare = file.substr(file.find_last_of("/\\") + 1);
  return std::string(bare) + " holds the inline E" + what + " of " + std::string(sounding) +
         " alone: a data file holds one set, and the crossline H" + what + (synthetic ? " is" : " are") +
         " not written.";
}

}  // namespace

void ExportFlatData(const SoundingRecord& sounding, float noisePercent, bool synthetic, FlatExportNoise noise) {
  FileNameField name;
  FlatTextOutput out;
  const std::string filter = std::string(kFlatDataExportTitle) + "|*.DAT;*.dat|";
  if (!chooseFlatExportFile(filter, kFlatDataExportTitle, name) || !out.open(name)) return;
  const SoundingRecord& r = sounding;
  const bool tem = isLoopOrWireTem(r.DataType.view());
  const bool rhoa = tem && stateCommon().LRHOAExport;
  Layout layout = layoutOf(r, synthetic, rhoa);
  if (!synthetic && !rhoa) addErrorsAndMasks(layout, r);
  out.line(datasetLine(r));
  if (hasDipoleLine(r.DataType)) {
    out.line(std::string(kDataIndent) + "DIPOLE LENGTH: " +
             formatFiniteFixed(r.DipoleLength, kDipoleLengthWidth, kDipoleLengthDecimals));
  }
  out.line(std::string(kHeadingIndent) + layout.heading);
  const float p = static_cast<float>(static_cast<double>(noisePercent) / 100.0);
  const std::vector<float> converted = rhoa ? apparentResistivities(r, synthetic ? r.SVOLT : r.VOLTS) : std::vector<float>{};
  std::string line;
  for (int i = 1; i <= r.NumPoints; ++i) {
    const float f1 = 1.0f + GaussDev(noise.seed, noise.generator) * p;
    const float f2 = 1.0f + GaussDev(noise.seed, noise.generator) * p;
    line.assign(kDataIndent);
    std::array<char, kDataNumberWidth> number{};
    writeInteger(number, i, kDataNumberWidth);
    line.append(number.data(), number.size());
    for (const Value& value : layout.values) {
      float v = kNoValueHeld;
      switch (value.source) {
        case Source::Abscissa: v = held(r.TIME, i, value.column); break;
        case Source::Error: v = holds(r.UVOLTS, i, value.column) ? r.UVOLTS(i, value.column) : 0.0f; break;
        case Source::ErrorInDataUnit: v = errorInDataUnit(r, i, value.column); break;
        case Source::Data: v = held(r.VOLTS, i, value.column); break;
        case Source::Synthetic: v = held(r.SVOLT, i, value.column) * (value.noise == 1 ? f1 : f2); break;
        case Source::Rhoa: v = converted[static_cast<std::size_t>(i - 1)]; break;
        case Source::Mask: appendMask(line, r.LMASK, i, value.column); break;
      }
      if (value.source != Source::Mask) appendField(line, v);
      line += ' ';
    }
    out.line(line);
  }
  if (out.close() && sameDataType(r.DataType, kMarineTEMEHData)) {
    LibMessage(jointSetWrittenAlone(name.trimmed(), r.SoundingName.trimmed(), synthetic));
  }
}

}  // namespace orva
