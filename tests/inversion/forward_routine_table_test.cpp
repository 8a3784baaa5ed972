/*
 * Checks how a sounding's data type leads to its forward solver. The type's name is first looked
 * up as a row number from 1 to 9, with the DC row 9 taking the names found nowhere else.
 * ForwardSolverFor then turns a record into a solver function, and in the DC row PropsPerLayer
 * decides between two of them. Solvers are compared by address, as instances of dispatchedRun, so
 * nothing is computed. Each row also carries the residual rule of its misfit, which is checked for
 * component 1.
 */
#include "inversion/forward_routine_table.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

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
#include "forward/ip_response.h"

namespace orva {
namespace {

// Types that share a solver share a row, so a new type belongs in the row of the solver that
// computes it. The order of this list means nothing; the sea-floor MT types, for instance, stand
// last but belong to row 4.
TEST(ForwardRoutineTable, EveryNamedDataTypeFindsItsRow) {
  struct Row {
    std::string_view name;
    int row;
  };
  const Row rows[] = {
      {kHorizontalCoplanar, 1},  {kVerticalCoplanar, 1},    {kVerticalCoaxial, 1},
      {kEmConductivityData, 2},  {kCircularLoopHz, 3},      {kMagnetotelluricData, 4},
      {kControlledSourceMT, 4},  {kCentralLoopTEM, 5},      {kCoincidentLoopTEM, 5},
      {kFixedLoopTEM, 5},        {kSegmentedWireTEM, 5},    {kSegmentedWireLOTEM, 5},
      {kGroundedWireTEM, 5},     {kVerticalHFieldTEM, 5},   {kMarineTEMInlineE, 6},
      {kMarineTEMBroadsideE, 6}, {kMarineTEMCrosslineH, 6}, {kMarineTEMEHData, 6},
      {kMarineFEMInlineE, 7},    {kMarineFEMBroadsideE, 7}, {kSurfaceBoreholeEz, 8},
      {kSurfaceBoreholeHz, 8},   {kSchlumbergerArray, 9},   {kWennerArray, 9},
      {kDipoleDipoleArray, 9},   {kGroundedWireTEMHz, 5},   {kSeaFloorMTDataTE, 4},
      {kSeaFloorMTDataTM, 4},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(std::string(row.name));
    EXPECT_EQ(forwardRoutineRowOf(row.name), row.row);
  }
}

// The whole name has to match, letter case included: a shortened or lower-case MT name is not
// taken for row 4. kFixedLoopRadialH is a named type without a row, so it lands in row 9 like an
// unknown name.
TEST(ForwardRoutineTable, NamesInNoRowTakeTheDcRow) {
  const std::string_view names[] = {"", "                    ", kFixedLoopRadialH, "magnetotelluric data",
                                    "Magnetotelluric"};
  for (const std::string_view name : names) {
    SCOPED_TRACE(std::string(name));
    EXPECT_EQ(forwardRoutineRowOf(name), 9);
  }
}

// One record is changed between the calls, which shows that the choice is made anew on each call
// and not remembered. A single property per layer means CalcDC; both 2 and 3 give IpResponse, so
// the test is for more than one property and not for exactly two.
TEST(ForwardRoutineTable, TheDcRowChoosesBetweenCalcDcAndIpResponseByPropertiesPerLayer) {
  SoundingRecord record;
  record.DataType.assign(kSchlumbergerArray);
  record.PropsPerLayer = 1;
  EXPECT_EQ(ForwardSolverFor(record), &dispatchedRun<&CalcDC>);
  record.PropsPerLayer = 2;
  EXPECT_EQ(ForwardSolverFor(record), &dispatchedRun<&IpResponse>);
  record.PropsPerLayer = 3;
  EXPECT_EQ(ForwardSolverFor(record), &dispatchedRun<&IpResponse>);
  // A name in no row takes the DC row together with its choice by properties per layer, so one
  // property gives CalcDC here too.
  record.DataType.assign("");
  record.PropsPerLayer = 1;
  EXPECT_EQ(ForwardSolverFor(record), &dispatchedRun<&CalcDC>);
}

// Just the data type is set, in this test and the next ones: outside the DC row the name is enough
// to settle the solver.
TEST(ForwardRoutineTable, MtAndCsmtAreComputedByCalcMT) {
  SoundingRecord record;
  for (const std::string_view name : {kMagnetotelluricData, kControlledSourceMT}) {
    record.DataType.assign(name);
    EXPECT_EQ(ForwardSolverFor(record), &dispatchedRun<&CalcMT>);
  }
}

TEST(ForwardRoutineTable, TheLandTemTypesAreComputedByCalcTEM) {
  SoundingRecord record;
  for (const std::string_view name : {kCentralLoopTEM, kCoincidentLoopTEM, kFixedLoopTEM, kSegmentedWireTEM,
                                      kSegmentedWireLOTEM, kGroundedWireTEM, kVerticalHFieldTEM}) {
    record.DataType.assign(name);
    EXPECT_EQ(ForwardSolverFor(record), &dispatchedRun<&CalcTEM>) << name;
  }
}

TEST(ForwardRoutineTable, TheSurfaceToBoreholeTypesAreComputedByCalcSBTEM) {
  SoundingRecord record;
  for (const std::string_view name : {kSurfaceBoreholeEz, kSurfaceBoreholeHz}) {
    record.DataType.assign(name);
    EXPECT_EQ(ForwardSolverFor(record), &dispatchedRun<&CalcSBTEM>);
  }
}

TEST(ForwardRoutineTable, TheMarineFemTypesAreComputedByCalcMFEM) {
  SoundingRecord record;
  for (const std::string_view name : {kMarineFEMInlineE, kMarineFEMBroadsideE}) {
    record.DataType.assign(name);
    EXPECT_EQ(ForwardSolverFor(record), &dispatchedRun<&CalcMFEM>);
  }
}

TEST(ForwardRoutineTable, TheMarineTemTypesAreComputedByCalcMTEM) {
  SoundingRecord record;
  for (const std::string_view name : {kMarineTEMInlineE, kMarineTEMBroadsideE, kMarineTEMCrosslineH, kMarineTEMEHData}) {
    record.DataType.assign(name);
    EXPECT_EQ(ForwardSolverFor(record), &dispatchedRun<&CalcMTEM>);
  }
}

// The five coil types are spread over three solvers, so each row names its own. The three coplanar
// and coaxial arrangements share CalcMaxMin.
TEST(ForwardRoutineTable, TheCoilTypesAreComputedByTheirSolvers) {
  struct Row {
    std::string_view name;
    ForwardRoutine solver;
  };
  const Row rows[] = {{kHorizontalCoplanar, &dispatchedRun<&CalcMaxMin>},
                      {kVerticalCoplanar, &dispatchedRun<&CalcMaxMin>},
                      {kVerticalCoaxial, &dispatchedRun<&CalcMaxMin>},
                      {kEmConductivityData, &dispatchedRun<&CalcEMS>},
                      {kCircularLoopHz, &dispatchedRun<&CalcClbz>}};
  SoundingRecord record;
  for (const Row& row : rows) {
    record.DataType.assign(row.name);
    EXPECT_EQ(ForwardSolverFor(record), row.solver) << row.name;
  }
}

// The dispatch's look at a response (inversion/no_number_response.h) takes component 1 as compared
// without asking the row.
TEST(ForwardRoutineTable, EveryRowsMisfitComparesComponentOne) {
  // Each row is tried with both log flags and with one and two properties per layer, since a rule
  // may choose its measure by either. Whichever measure it picks, component 1 must not come out as
  // Unmeasured.
  for (const ForwardRoutineRow& row : forwardRoutineRows()) {
    for (const bool logarithmic : {true, false}) {
      for (const int props : {1, 2}) {
        SCOPED_TRACE(std::string(row.solverName) + (logarithmic ? " log" : " linear") + " props " + std::to_string(props));
        SoundingRecord record;
        // A row may list no types, and front() of an empty list is undefined. Such a row is tried
        // with the Schlumberger name, which belongs to row 9.
        record.DataType.assign(row.dataTypes.empty() ? std::string_view(kSchlumbergerArray) : row.dataTypes.front());
        record.PropsPerLayer = props;
        record.LOGDAT.allocate(2, 1, 1, logarithmic ? kTrue : kFalse);
        // The frequency-EM misfit works with ppm scaled differences, so the record is given a unit
        // that its rule can use.
        record.DataUnit.assign("(ppm)");
        EXPECT_NE(row.residualRule(record, 1, 1.0, 1.0).measure, ResidualMeasure::Unmeasured);
      }
    }
  }
}

TEST(ForwardRoutineTable, KnowsWhichRowsRunTheirSolver) {
  for (int row = 1; row <= 9; ++row) EXPECT_TRUE(forwardSolverBuilt(row)) << row;
  // 0 and 10 lie just outside the rows 1 to 9 and must be answered with false.
  for (const int row : {0, 10}) EXPECT_FALSE(forwardSolverBuilt(row)) << row;
}

}  // namespace
}  // namespace orva
