// The flat data export (see flat_data_files.h).

#include "base/fixed_format.h"
#include "data/data_type.h"
#include "data/state_common.h"
#include "formats/flat/flat_data_files.h"
#include "formats/flat/flat_text_output.h"
#include "plots/plot_data_types.h"
#include "plots/tem_plotted_values.h"

#include <array>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace orva {
namespace {

constexpr std::string_view kDataIndent = "        ";   // 8X
constexpr std::string_view kHeadingIndent = "       ";  // 7X
constexpr int kDataNumberWidth = 5;
constexpr int kDataValueWidth = 13;
constexpr int kDataValueDecimals = 6;
constexpr int kTemWideDecimals = 2;
constexpr float kTemSixDecimalsLimit = 99999.0f;
constexpr int kDataLocationWidth = 12;
constexpr int kDataLocationDecimals = 2;
constexpr int kDipoleLengthWidth = 8;
constexpr int kDipoleLengthDecimals = 1;
constexpr float kNoValueHeld = std::numeric_limits<float>::quiet_NaN();

// Where a row's value comes from.
enum class Source { Abscissa, Data, Error, Synthetic, Rhoa };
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
bool isMtLayout(const DataTypeName& t) {
  return isAnyOf(t.view(), {kMagnetotelluricData, kControlledSourceMT, kMarineFEMInlineE, kMarineFEMBroadsideE});
}

Value x(int column) { return {Source::Abscissa, column}; }
Value v(int column) { return {Source::Data, column}; }
Value u(int column) { return {Source::Error, column}; }
Value s(int column) { return {Source::Synthetic, column, column}; }

// The layout of a DC (or any other) sounding.
Layout dcLayout(const SoundingRecord& r, bool synthetic) {
  const bool schlumberger = sameDataType(r.DataType, kSchlumbergerArray);
  const bool ip = r.ModelInt2 >= 1 && r.NumComponents >= 2;
  const bool voltCurrent = !synthetic && isTrue(r.VoltCurrent);
  Layout layout;
  layout.heading = schlumberger ? "NUMBER         AB/2           MN  RESISTIVITY" : "NUMBER      SPACING  RESISTIVITY";
  layout.values.push_back(x(1));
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
    return {"NUMBER      SPACING    FREQUENCY       HEIGHT     IN-PHASE   QUADRATURE",
            {x(1), x(2), x(3), synthetic ? s(1) : v(1), synthetic ? s(2) : v(2)}};
  }
  if (sameDataType(t, kEmConductivityData)) {
    return {"NUMBER    FREQUENCY      SPACING       HEIGHT          HMD          VMD",
            {x(1), x(2), x(3), synthetic ? s(1) : v(1), synthetic ? s(2) : v(2)}};
  }
  const bool mt = isMtLayout(t);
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

float held(const RecordArray<float>& a, int i, int column) {
  return column >= 1 && i <= a.extent(1) && column <= a.extent(2) ? a(i, column) : kNoValueHeld;
}

// Appends the value in its 13 characters (asterisks for no finite number) without a string of its own:
// the rows of a survey's exports are many.
void appendField(std::string& line, float value, int decimals) {
  std::array<char, kDataValueWidth> field{};
  if (std::isfinite(value)) {
    writeFixed(field, value, kDataValueWidth, decimals);
  } else {
    field.fill('*');
  }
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

}  // namespace

void ExportFlatData(const SoundingRecord& sounding, float noisePercent, bool synthetic, FlatExportNoise noise) {
  FileNameField name;
  FlatTextOutput out;
  const std::string filter = std::string(kFlatDataExportTitle) + "|*.DAT;*.dat|";
  if (!chooseFlatExportFile(filter, kFlatDataExportTitle, name) || !out.open(name)) return;
  const SoundingRecord& r = sounding;
  const bool tem = isLoopOrWireTem(r.DataType.view());
  const bool rhoa = tem && stateCommon().LRHOAExport;
  const Layout layout = layoutOf(r, synthetic, rhoa);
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
        case Source::Error: v = held(r.UVOLTS, i, value.column); break;
        case Source::Data: v = held(r.VOLTS, i, value.column); break;
        case Source::Synthetic: v = held(r.SVOLT, i, value.column) * (value.noise == 1 ? f1 : f2); break;
        case Source::Rhoa: v = converted[static_cast<std::size_t>(i - 1)]; break;
      }
      const bool wide = tem && !rhoa && &value == &layout.values.back() && std::fabs(v) > kTemSixDecimalsLimit;
      appendField(line, v, wide ? kTemWideDecimals : kDataValueDecimals);
      if (!wide) line += ' ';
    }
    out.line(line);
  }
  out.close();
}

}  // namespace orva
