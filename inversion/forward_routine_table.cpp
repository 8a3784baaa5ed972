#include "inversion/forward_routine_table.h"

#include "base/logical.h"
#include "data/data_type.h"
#include "forward/calc_clbz.h"
#include "forward/calc_dc.h"
#include "forward/calc_ems.h"
#include "forward/calc_max_min.h"
#include "forward/calc_mfem.h"
#include "forward/calc_mt.h"
#include "forward/calc_mtem.h"
#include "forward/calc_sbtem.h"
#include "forward/calc_tem.h"
#include "forward/column_misfit.h"
#include "forward/ip_response.h"
#include "forward/solver_frame.h"
#include "inversion/forward_geometry.h"
#include "inversion/no_number_response.h"

#include <algorithm>
#include <array>
#include <string>

namespace orva {
namespace {

constexpr std::array<std::string_view, 3> kFrequencyEmNames = {kHorizontalCoplanar, kVerticalCoplanar,
                                                               kVerticalCoaxial};
constexpr std::array<std::string_view, 1> kEmConductivityNames = {kEmConductivityData};
constexpr std::array<std::string_view, 1> kCircularLoopNames = {kCircularLoopHz};
// The MT and land TEM solvers also serve the sea-floor MT types and "Grounded Wire TEM Hz" (which
// the TEM solver computes as a fixed loop); without them in their rows, such soundings fell to the
// DC row, whose solver answers 0 for a type it does not know.
constexpr std::array<std::string_view, 4> kMtNames = {kMagnetotelluricData, kControlledSourceMT, kSeaFloorMTDataTE,
                                                      kSeaFloorMTDataTM};
constexpr std::array<std::string_view, 8> kLandTemNames = {kCentralLoopTEM,     kCoincidentLoopTEM, kFixedLoopTEM,
                                                           kSegmentedWireTEM,   kSegmentedWireLOTEM, kGroundedWireTEM,
                                                           kVerticalHFieldTEM, kGroundedWireTEMHz};
constexpr std::array<std::string_view, 4> kMarineTemNames = {kMarineTEMInlineE, kMarineTEMBroadsideE,
                                                             kMarineTEMCrosslineH, kMarineTEMEHData};
constexpr std::array<std::string_view, 2> kMarineFemNames = {kMarineFEMInlineE, kMarineFEMBroadsideE};
constexpr std::array<std::string_view, 2> kSurfaceBoreholeNames = {kSurfaceBoreholeEz, kSurfaceBoreholeHz};

constexpr int kDcRow = 9;

constexpr std::array<ForwardRoutineRow, kDcRow> kRows = {{
    {kFrequencyEmNames, "CalcMaxMin", &maxMinResidualScale},
    {kEmConductivityNames, "CalcEMS", &logRatioResidualScale},
    {kCircularLoopNames, "CalcClbz", &amplitudePhaseResidualScale},
    {kMtNames, "CalcMT", &amplitudePhaseResidualScale},
    {kLandTemNames, "CalcTEM", &temResidualScale},
    {kMarineTemNames, "CalcMTEM", &marineTemResidualScale},
    {kMarineFemNames, "CalcMFEM", &columnOneResidualScale},
    {kSurfaceBoreholeNames, "CalcSBTEM", &columnOneResidualScale},
    {{}, "CalcDC or IpResponse", &dcResidualScale},
}};

constexpr std::array<ForwardRoutine, kDcRow - 1> kSolvers = {
    &dispatchedRun<&CalcMaxMin>, &dispatchedRun<&CalcEMS>,  &dispatchedRun<&CalcClbz>, &dispatchedRun<&CalcMT>,
    &dispatchedRun<&CalcTEM>,    &dispatchedRun<&CalcMTEM>, &dispatchedRun<&CalcMFEM>, &dispatchedRun<&CalcSBTEM>,
};

// Parameters per layer from which a DC model carries IP values.
constexpr int kPropsWithIp = 2;

constexpr int kLandTemRow = 5;

// What the record's solver cannot compute with, told: its geometry, then the system response of a
// land TEM sounding; empty when it can compute.
std::string unusableInput(const SoundingRecord& record) {
  std::string fault = unusableGeometry(record);
  if (fault.empty() && record.NumPoints > 0 && forwardRoutineRowOf(record.DataType) == kLandTemRow) {
    fault = unusableSystemResponse(record);
  }
  return fault;
}

// The run of a sounding no solver can compute: the fault told, the invalid-model marks, no response.
void refuseInput(SoundingRecord& record, const SolverContext& context) {
  context.diagnostics.message(unusableInput(record));
  const int points = std::max(0, std::min(record.NumPoints, record.SVOLT.extent(1)));
  markInvalidModel(record, record.SVOLT.values().first(static_cast<std::size_t>(points)));
  record.ResponseValid = kFalse;
  record.InStep = kFalse;
}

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

namespace {

const ForwardRoutineRow& routineTableRow(const SoundingRecord& record) {
  return kRows[static_cast<std::size_t>(forwardRoutineRowOf(record.DataType) - 1)];
}

}  // namespace

ResidualRule residualRuleOf(const SoundingRecord& record) { return routineTableRow(record).residualRule; }

bool forwardSolverBuilt(int row) { return row >= 1 && row <= kDcRow; }

ForwardRoutine ForwardSolverFor(const SoundingRecord& record) {
  if (!unusableInput(record).empty()) return &refuseInput;
  const int row = forwardRoutineRowOf(record.DataType);
  if (row != kDcRow) return kSolvers[static_cast<std::size_t>(row - 1)];
  return record.PropsPerLayer < kPropsWithIp ? &dispatchedRun<&CalcDC> : &dispatchedRun<&IpResponse>;
}

void runDispatched(ForwardRoutine solver, SoundingRecord& record, const SolverContext& context) {
  (context.solverInPlace != nullptr ? context.solverInPlace : solver)(record, context);
  if (givesNoNumber(record)) markNoNumber(record);
}

}  // namespace orva
