// PointInfo (see point_info.h).

#include "dialogs/dataentry/point_info.h"

#include "base/fixed_format.h"
#include "base/logical.h"
#include "data/data_type.h"
#include "data/state_common.h"
#include "forward/tem_rhoa.h"
#include "toolkit/window/windows.h"
#include "util/library_messages.h"

#include <algorithm>
#include <array>
#include <span>
#include <vector>

namespace orva {
namespace {

// Builds a one-line description of a picked data point and shows it in the message box.
// pointInfoText checks the point against the arrays, then goes through the data types in turn; the
// first match decides the labels, field widths and columns, and a type that matches none gets the
// general spacing and resistivity line. InfoLine collects the pieces, each call returning the line
// so that calls can be chained. For the loop and vertical H-field time-domain types the
// resistivity is computed on demand from the sounding, unless the raw data view is on.
constexpr std::size_t kInfoLength = 120;
constexpr int kArrowPointer = 0;

// The types whose apparent resistivities are computed for the line.
constexpr std::array<std::string_view, 10> kRhoATypes = {
    kCentralLoopTEM,    kFixedLoopRadialH,  kFixedLoopHorizontalH, kCircularLoopRadialH, kCoincidentLoopTEM,
    kFixedLoopTEM,      kSegmentedWireTEM,  kSegmentedWireLOTEM,   kGroundedWireTEM,     kVerticalHFieldTEM};
constexpr std::array<std::string_view, 6> kLoopTemTypes = {kCentralLoopTEM,   kCoincidentLoopTEM,  kFixedLoopTEM,
                                                            kSegmentedWireTEM, kSegmentedWireLOTEM, kGroundedWireTEM};
constexpr std::array<std::string_view, 4> kMarineTemTypes = {kMarineTEMInlineE, kMarineTEMBroadsideE,
                                                              kMarineTEMCrosslineH, kMarineTEMEHData};

template <std::size_t N>
bool oneOf(std::string_view type, const std::array<std::string_view, N>& types) {
  return std::any_of(types.begin(), types.end(), [type](std::string_view t) { return sameDataType(type, t); });
}

// The line as a formatted write builds it.
class InfoLine {
 public:
  InfoLine& text(std::string_view t) {
    line_ += t;
    return *this;
  }
  InfoLine& integer(int value, int width) { return text(formatInteger(value, width)); }
  InfoLine& fixed(float value, int width, int decimals) { return text(formatFixed(value, width, decimals)); }
  InfoLine& masked(Logical flag) { return text(" Masked: ").text(formatLogical(isTrue(flag), 1)); }
  // The cut is made here and not while appending, so a long line loses its tail, where the mask
  // flags usually stand.
  std::string str() const { return line_.substr(0, kInfoLength); }

 private:
  std::string line_;
};

// NSET holds the last point number of each sweep. With ends 20 and 35, point 20 is in sweep 1,
// point 21 in sweep 2, and point 36 gives 0. The smaller of the two counts keeps the index inside
// NSET.
int sweepOf(const SoundingRecord& s, int point) {
  for (int sweep = 1; sweep <= std::min(s.NumSweeps, s.NSET.size()); ++sweep) {
    if (point <= s.NSET(sweep)) return sweep;
  }
  return 0;
}

// Computes the whole sounding even though the caller shows one value, since TemRhoA works on all n
// points. Both first(n) calls require at least n stored values; the result is indexed from 0.
std::vector<float> apparentResistivities(SoundingRecord& s) {
  const int n = s.NumPoints;
  std::vector<float> rhoa(static_cast<std::size_t>(n), 0.0f);
  const std::span<const float> times = s.TIME.values().first(static_cast<std::size_t>(n));
  const std::span<const float> values = s.VOLTS.values().first(static_cast<std::size_t>(n));
  TemRhoA(times, values, rhoa, s.LoopSizeX, n, s, stateCommon().TemLateTime);
  return rhoa;
}

}  // namespace

std::string pointInfoText(int p, int c, SoundingRecord& s) {
  // This test makes row p valid in all three arrays, so the accessors below check the column
  // alone.
  if (p < 1 || p > s.NumPoints || s.TIME.extent(1) < p || s.VOLTS.extent(1) < p || s.LMASK.extent(1) < p) return {};
  const std::string_view type = s.DataType;
  const int abscissae = s.TIME.extent(2);
  const int columns = std::min(s.VOLTS.extent(2), s.LMASK.extent(2));
  // The three accessors stand in for columns the sounding does not have: a missing abscissa or
  // data value prints as 0 and a missing mask as not masked, instead of indexing outside the
  // array.
  const auto time = [&](int j) { return j <= abscissae ? s.TIME(p, j) : 0.0f; };
  const auto data = [&](int j) { return j <= columns ? s.VOLTS(p, j) : 0.0f; };
  const auto mask = [&](int j) { return j <= columns ? s.LMASK(p, j) : kFalse; };
  const bool rawView = stateCommon().RawDataPlot;
  InfoLine line;
  line.text("Point: ").integer(p, 4);
  const bool coils = sameDataType(type, kHorizontalCoplanar) || sameDataType(type, kVerticalCoplanar) ||
                     sameDataType(type, kVerticalCoaxial);
  if (coils || sameDataType(type, kEmConductivityData)) {
    // The component matters in this branch alone, where any value other than 1 selects the second
    // column. The other layouts ignore c and print fixed columns.
    const int j = c == 1 ? 1 : 2;
    const std::string_view name = coils ? (j == 1 ? " In-Phase: " : " Quad: ") : (j == 1 ? " HMD: " : " VMD: ");
    line.text(" Freq: ").fixed(time(1), 9, 1).text(" Spacing: ").fixed(time(2), 7, 1).text(" Height: ").fixed(time(3), 7, 1);
    return line.text(name).fixed(data(j), 6, 1).masked(mask(j)).str();
  }
  const bool ip = s.PropsPerLayer > 1;
  if (sameDataType(type, kSchlumbergerArray)) {
    line.text(" AB/2: ").fixed(time(1), 7, 1);
    // MN needs both the sounding's declared second abscissa and a second column in TIME; otherwise
    // the label is left out, not printed with a 0.
    if (s.NumAbscissae > 1 && abscissae >= 2) line.text(" MN: ").fixed(time(2), 7, 1);
    line.text(" Rho-A: ").fixed(data(1), 8, 2).masked(mask(1));
    if (ip) line.text(" IP: ").fixed(data(2), 8, 2).masked(mask(2));
    return line.str();
  }
  const bool mt = sameDataType(type, kMagnetotelluricData) || sameDataType(type, kControlledSourceMT);
  if (mt || sameDataType(type, kCircularLoopHz)) {
    line.text(" Frequency: ").fixed(time(1), 7, 1).text(mt ? " Rho-A: " : " Hz Amplitude: ").fixed(data(1), 8, 2);
    return line.masked(mask(1)).text(" Phase: ").fixed(data(2), 8, 2).masked(mask(2)).str();
  }
  if (oneOf(type, kLoopTemTypes)) {
    line.text(" Time: ").fixed(time(1), 10, 7).text(" nV/m**2: ").fixed(data(1), 12, 2);
    // Points count from 1 and the vector from 0, hence p - 1. The raw view skips the computation
    // as well as the label.
    if (!rawView) line.text(" Rho-A: ").fixed(apparentResistivities(s)[static_cast<std::size_t>(p - 1)], 8, 2);
    return line.text(" Sweep: ").integer(sweepOf(s, p), 4).masked(mask(1)).str();
  }
  // Kept apart from the loop types because its values are labelled nT and need nine decimals; this
  // line also has no sweep number.
  if (sameDataType(type, kVerticalHFieldTEM)) {
    line.text(" Time: ").fixed(time(1), 10, 3).text(" nT: ").fixed(data(1), 12, 9);
    if (!rawView) line.text(" Rho-A: ").fixed(apparentResistivities(s)[static_cast<std::size_t>(p - 1)], 8, 2);
    return line.masked(mask(1)).str();
  }
  if (oneOf(type, kMarineTemTypes)) {
    return line.text(" Time: ").fixed(time(1), 9, 3).text(" Rho-A: ").fixed(data(1), 8, 2).masked(mask(1)).str();
  }
  if (sameDataType(type, kMarineFEMInlineE) || sameDataType(type, kMarineFEMBroadsideE)) {
    // Both data values are printed, but the one mask flag that follows is the first column's.
    line.text(" Range: ").fixed(time(1), 9, 3).text(" Rho-A: ").fixed(data(1), 8, 2).text(" IP: ").fixed(data(2), 8, 2);
    return line.masked(mask(1)).str();
  }
  line.text(" Spacing: ").fixed(time(1), 7, 1).text(" Rho-A: ").fixed(data(1), 8, 2).masked(mask(1));
  if (ip) line.text(" IP: ").fixed(data(2), 8, 2).masked(mask(2));
  return line.str();
}

// The arrow is restored even when the line is empty and no message appears.
void PointInfo(int point, int component, SoundingRecord& sounding) {
  const std::string line = pointInfoText(point, component, sounding);
  if (!line.empty()) LibMessage(line);
  WCursorShape(kArrowPointer);
}

}  // namespace orva
