// The model exports (see flat_model_files.h).

#include "base/fixed_format.h"
#include "data/data_type.h"
#include "data/settings_common.h"
#include "data/units.h"
#include "formats/flat/flat_model_files.h"
#include "formats/flat/flat_text_output.h"

#include <cmath>
#include <limits>
#include <span>
#include <string>
#include <vector>

namespace orva {
namespace {

// Writes layered models as fixed-width text tables: the current model of a sounding, its
// equivalent models one block after another, or the segments of a well log. The two sounding
// exports write heading, titles and layers through one layer writer, which takes the parameter
// vector apart from the sounding so that it serves both. The well log export builds its lines
// itself from cumulative curves. A cancelled dialog or a file that does not open ends an export
// before any line is written.
constexpr std::string_view kModelIndent = "        ";  // 8X
constexpr std::string_view kRhoUnitOhmFeet = "(Ohm-feet)";
constexpr float kModelMilliSiemensPerSiemens = 1000.0f;
constexpr int kModelNumberWidth = 13;
constexpr int kModelLayerWidth = 5;
constexpr int kModelLocationWidth = 12;
constexpr int kModelLocationDecimals = 2;
constexpr int kModelDecimals = 1;
constexpr int kModelConductanceDecimals = 3;  // S of the equivalent models
constexpr int kWellLogModelDecimals = 2;
constexpr float kModelNoNumber = std::numeric_limits<float>::quiet_NaN();

// Each number field is 13 characters wide and these five titles together fill 65, so a change of
// kModelNumberWidth needs them respaced.
constexpr std::string_view kModelColumnsAfterValue = "    THICKNESS        DEPTH    ELEVATION   LONG. COND.  T. RESIST.";

bool isConductivityModel(const SoundingRecord& s) { return sameDataType(s.DataType, kEmConductivityData); }

std::string number(double value, int decimals) { return formatFiniteFixed(value, kModelNumberWidth, decimals); }

// The DATASET line; set above 0 adds " SET:" and its number.
std::string headingLine(const SoundingRecord& s, int set) {
  std::string line = std::string(kModelIndent) + "DATASET: " + std::string(s.SoundingName.view());
  if (set > 0) line += " SET:" + formatInteger(set, kModelLayerWidth);
  return line + " NORTH: " + formatFixed(s.Northing, kModelLocationWidth, kModelLocationDecimals) +
         " EAST: " + formatFixed(s.Easting, kModelLocationWidth, kModelLocationDecimals) +
         " ELEVATION: " + formatFixed(s.Elevation, kModelLocationWidth, kModelLocationDecimals);
}

std::string titleLine(const SoundingRecord& s) {
  std::string titles(kModelIndent);
  if (s.PropsPerLayer == 2) return titles + "LAYER  RESISTIVITY   " + std::string(s.IpUnit.view()) + std::string(kModelColumnsAfterValue);
  if (isConductivityModel(s)) return titles + "LAYER CONDUCTIVITY" + std::string(kModelColumnsAfterValue);
  return titles + "LAYER  RESISTIVITY" + std::string(kModelColumnsAfterValue);
}

// How the layer lines of one export are written.
struct LayerStyle {
  bool unitCorrection = false;
  int conductanceDecimals = kModelDecimals;
};

// The layer lines of the parameter vector par (the PAR layout of the sounding's model).
void writeLayers(FlatTextOutput& out, const SoundingRecord& s, std::span<const float> par, const LayerStyle& style) {
  const int n = s.NumLayers;
  const int p = s.PropsPerLayer == 2 ? 2 : 1;
  // The vector holds the n values, then n second values when p is 2, then n - 1 distances: 3
  // layers with 2 properties need 6 + 2 = 8 numbers. A shorter vector writes no layer lines,
  // though the caller's heading and titles are already out.
  if (n < 1 || static_cast<int>(par.size()) < p * n + n - 1) return;
  const auto at = [&](int i) { return par[static_cast<std::size_t>(i - 1)]; };
  float conductanceFactor = 1.0f;
  float resistanceFactor = 1.0f;
  if (style.unitCorrection && lengthUnitIsFeet(s.LengthUnit)) {
    conductanceFactor *= kMetresPerFoot;
    resistanceFactor *= kMetresPerFoot;
  }
  // Ohm-feet times 0.3048 is ohm-m, so S, which divides by rho, takes the inverse factor. With
  // lengths in feet as well the two cancel for S, and T is multiplied by 0.3048 twice, about
  // 0.0929.
  if (style.unitCorrection && sameUnit(s.RhoUnit, kRhoUnitOhmFeet)) {
    conductanceFactor /= kMetresPerFoot;
    resistanceFactor *= kMetresPerFoot;
  }
  float depth = 0.0f;
  for (int i = 1; i < n; ++i) {
    const float boundary = at(p * n + i);
    float thickness = boundary;
    // Depths 5 and 12 give thicknesses 5 and 7; thicknesses 5 and 7 add up to depths 5 and 12.
    // Either way depth ends as the base of layer i.
    if (isTrue(s.UseDepths)) {
      thickness = boundary - depth;
      depth = boundary;
    } else {
      depth += thickness;
    }
    // The stored value is what gets printed, but S and T need a resistivity: 20 mS/m becomes 50
    // ohm-m, and 10 m of it gives S = 0.2 and T = 500.
    const float rho = isConductivityModel(s) ? kModelMilliSiemensPerSiemens / at(i) : at(i);
    const float conductance = thickness / rho * conductanceFactor;
    const float resistance = thickness * rho * resistanceFactor;
    std::string line = std::string(kModelIndent) + formatInteger(i, kModelLayerWidth) + number(at(i), kModelDecimals);
    if (p == 2) line += number(at(n + i), kModelDecimals);
    line += number(thickness, kModelDecimals) + number(depth, kModelDecimals) +
            number(s.Elevation - depth, kModelDecimals) + number(conductance, style.conductanceDecimals) +
            number(resistance, kModelDecimals);
    out.line(line);
  }
  std::string last = std::string(kModelIndent) + formatInteger(n, kModelLayerWidth) + number(at(n), kModelDecimals);
  if (p == 2) last += number(at(2 * n), kModelDecimals);
  out.line(last);
}

bool openModelFile(const SoundingRecord& s, FlatTextOutput& out) {
  const std::string_view title = isConductivityModel(s) ? kFlatConductivityModelTitle : kFlatModelTitle;
  FileNameField name;
  return chooseFlatExportFile(flatModelFilter(title), title, name) && out.open(name);
}

// Value i of the log's sample array, or no number outside it.
float sampleAt(const RecordArray<float>& values, int i) {
  // The NaN carries through the caller's differences and quotients, so an index out of range shows
  // as asterisks in the fields that depend on it.
  return i >= 1 && i <= values.size() ? values(i) : kModelNoNumber;
}

}  // namespace

std::string flatModelFilter(std::string_view title) { return std::string(title) + "|*.MDL;*.mdl|"; }

void ExportModelFile(const SoundingRecord& sounding) {
  FlatTextOutput out;
  if (!openModelFile(sounding, out)) return;
  out.line(headingLine(sounding, 0));
  out.line(titleLine(sounding));
  writeLayers(out, sounding, sounding.PAR.values(), LayerStyle{true, kModelDecimals});
  out.close();
}

void ExportModelFiles(const SoundingRecord& sounding) {
  const int np = sounding.NumParams;
  // Row k of EQUIVA is one model and column j its parameter j: 5 parameters mean 10 rows of 5. A
  // smaller array ends the export before the dialog, with no message.
  if (np < 1 || sounding.EQUIVA.extent(1) < 2 * np || sounding.EQUIVA.extent(2) < np) return;
  FlatTextOutput out;
  if (!openModelFile(sounding, out)) return;
  std::vector<float> model(static_cast<std::size_t>(np));
  for (int k = 1; k <= 2 * np; ++k) {
    for (int j = 1; j <= np; ++j) model[static_cast<std::size_t>(j - 1)] = sounding.EQUIVA(k, j);
    out.line(headingLine(sounding, k));
    out.line(titleLine(sounding));
    writeLayers(out, sounding, model, LayerStyle{false, kModelConductanceDecimals});
  }
  out.close();
}

void ExportAnisoModel(const WellLogRecord& log) {
  FileNameField name;
  FlatTextOutput out;
  if (!chooseFlatExportFile(flatModelFilter(kFlatModelTitle), kFlatModelTitle, name) || !out.open(name)) return;
  const int n = log.SampleCount;
  const bool vertical = settingsCommon().WellResistVColumn > 0 && settingsCommon().ShowResistanceSegments &&
                        log.RCUM.size() >= n;
  out.line(std::string(kModelIndent) + "DATASET: " + std::string(log.Name.view()));
  out.line(std::string(kModelIndent) + (vertical ? "LAYER     RHO-H       RHO-V     THICKNESS        DEPTH    ELEVATION"
                                            : "LAYER  RESISTIVITY    THICKNESS        DEPTH"));
  const int layers = std::min(log.BoundaryCount, log.IBOUND.size()) - 1;
  for (int k = 1; k <= layers; ++k) {
    const int b = log.IBOUND(k);
    const int c = log.IBOUND(k + 1);
    const float dz = sampleAt(log.DEPTH, c) - sampleAt(log.DEPTH, b);
    // Segment k runs from boundary sample b to c. With dz = 2 and SCUM rising by 0.04, rho-H is
    // 50; with RCUM rising by 160, rho-V is 80.
    const float rhoH = dz / (sampleAt(log.SCUM, c) - sampleAt(log.SCUM, b));
    std::string line = std::string(kModelIndent) + formatInteger(k, kModelLayerWidth) + number(rhoH, kWellLogModelDecimals);
    if (vertical) line += number((sampleAt(log.RCUM, c) - sampleAt(log.RCUM, b)) / dz, kWellLogModelDecimals);
    // The last segment is written without thickness, as a half-space. The first layer reaches up
    // to depth 0: boundaries at 0.5 and 2.5 give thickness 2.5, although its rho comes from the
    // 2.0 between them.
    if (k < layers) {
      const float thickness = k == 1 ? sampleAt(log.DEPTH, log.IBOUND(2)) : dz;
      line += number(thickness, kWellLogModelDecimals) + number(sampleAt(log.DEPTH, c), kWellLogModelDecimals);
    }
    out.line(line);
  }
  out.close();
}

}  // namespace orva
