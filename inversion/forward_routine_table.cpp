#include "inversion/forward_routine_table.h"

#include "data/data_type.h"
#include "forward/calc_clbz.h"
#include "forward/calc_dc.h"
#include "forward/calc_ems.h"
#include "forward/calc_max_min.h"
#include "forward/calc_mfem.h"
#include "forward/calc_mt.h"
#include "forward/calc_mtem.h"
#include "forward/calc_tem.h"
#include "forward/ip_response.h"
#include "forward/solver_not_built.h"
#include "util/debug_log.h"
#include "base/logical.h"

#include <algorithm>
#include <array>
#include <string>

namespace orva {
namespace {

constexpr std::array<std::string_view, 3> kFrequencyEmNames = {kHorizontalCoplanar, kVerticalCoplanar,
                                                               kVerticalCoaxial};
constexpr std::array<std::string_view, 1> kEmConductivityNames = {kEmConductivityData};
constexpr std::array<std::string_view, 1> kCircularLoopNames = {kCircularLoopHz};
constexpr std::array<std::string_view, 2> kMtNames = {kMagnetotelluricData, kControlledSourceMT};
constexpr std::array<std::string_view, 7> kLandTemNames = {kCentralLoopTEM,     kCoincidentLoopTEM,
                                                           kFixedLoopTEM,       kSegmentedWireTEM,
                                                           kSegmentedWireLOTEM, kGroundedWireTEM,
                                                           kVerticalHFieldTEM};
constexpr std::array<std::string_view, 4> kMarineTemNames = {kMarineTEMInlineE, kMarineTEMBroadsideE,
                                                             kMarineTEMCrosslineH, kMarineTEMEHData};
constexpr std::array<std::string_view, 2> kMarineFemNames = {kMarineFEMInlineE, kMarineFEMBroadsideE};
constexpr std::array<std::string_view, 2> kSurfaceBoreholeNames = {kSurfaceBoreholeEz, kSurfaceBoreholeHz};

constexpr int kDcRow = 9;

constexpr std::array<ForwardRoutineRow, kDcRow> kRows = {{
    {kFrequencyEmNames, "CalcMaxMin"},
    {kEmConductivityNames, "CalcEMS"},
    {kCircularLoopNames, "CalcClbz", true},
    {kMtNames, "CalcMT", true},
    {kLandTemNames, "CalcTEM"},
    {kMarineTemNames, "CalcMTEM"},
    {kMarineFemNames, "CalcMFEM"},
    {kSurfaceBoreholeNames, "CalcSBTEM"},
    {{}, "CalcDC or IpResponse"},
}};

template <int Row>
void solverNotBuilt(SoundingRecord& record) {
  markSolverNotBuilt(record, kRows[Row - 1].solverName);
}

constexpr std::array<ForwardRoutine, kDcRow - 1> kSolvers = {
    &CalcMaxMin, &CalcEMS,  &CalcClbz, &CalcMT,
    &CalcTEM,    &CalcMTEM, &CalcMFEM, solverNotBuilt<8>,
};

// Parameters per layer from which a DC model carries IP values.
constexpr int kPropsWithIp = 2;

}  // namespace

std::span<const ForwardRoutineRow> forwardRoutineRows() { return kRows; }

int forwardRoutineRowOf(std::string_view dataType) {
  for (int row = 1; row < kDcRow; ++row) {
    for (const std::string_view name : kRows[row - 1].dataTypes) {
      if (sameDataType(dataType, name)) return row;
    }
  }
  return kDcRow;
}

bool solverMeasuresLogarithmically(const SoundingRecord& record) {
  return kRows[static_cast<std::size_t>(forwardRoutineRowOf(record.DataType) - 1)].logarithmicMisfit;
}

bool forwardSolverBuilt(int row) {
  if (row < 1 || row >= kDcRow) return row == kDcRow;
  constexpr std::array<ForwardRoutine, kDcRow - 1> kStandIns = {
      solverNotBuilt<1>, solverNotBuilt<2>, solverNotBuilt<3>, solverNotBuilt<4>,
      solverNotBuilt<5>, solverNotBuilt<6>, solverNotBuilt<7>, solverNotBuilt<8>,
  };
  const auto index = static_cast<std::size_t>(row - 1);
  return kSolvers[index] != kStandIns[index];
}

ForwardRoutine ForwardSolverFor(const SoundingRecord& record) {
  const int row = forwardRoutineRowOf(record.DataType);
  if (row != kDcRow) return kSolvers[static_cast<std::size_t>(row - 1)];
  return record.PropsPerLayer < kPropsWithIp ? &CalcDC : &IpResponse;
}

}  // namespace orva
