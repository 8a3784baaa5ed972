#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "data/data_type.h"
#include "inversion/fit_data.h"
#include "tests/inversion/toy_solvers.h"

namespace orva {
namespace {

// Each component is compared in the measure its solver's misfit uses, whatever the log flags say
// where the solver ignores them: the MT and circular-loop solvers take the amplitude's log ratio and
// the phase offset ratio, the DC and EM-conductivity solvers log ratios, the IP column a relative
// residual once an observed IP value is 0 or below (NegIP), the land TEM and the marine FEM and
// borehole solvers their log ratio or relative difference by LOGDAT(1), the marine TEM solver a
// log ratio or a difference, the frequency-EM solver in ppm scaled differences; a column the solver
// leaves out of its misfit is not measured.
TEST(FitMeasure, EachComponentIsMeasuredAsItsSolverMeasuresIt) {
  using enum ResidualMeasure;
  struct Row {
    std::string name;
    std::string_view type;
    std::vector<Logical> logFlags;  // empty: the record has none
    ResidualMeasure first;
    ResidualMeasure second;
    int propsPerLayer = 1;
    float secondDatum = 3.0f;  // component 2's observed values
  };
  const Row rows[] = {
      {"MT as stored: resistivity on a log scale, phase linear", kMagnetotelluricData, {kTrue, kFalse}, LogRatio,
       PhaseOffset},
      {"controlled-source MT, both linear", kControlledSourceMT, {kFalse, kFalse}, LogRatio, PhaseOffset},
      {"MT with its phase flagged logarithmic: the solver still takes the phase offset ratio", kMagnetotelluricData,
       {kTrue, kTrue}, LogRatio, PhaseOffset},
      {"MT without log flags", kMagnetotelluricData, {}, LogRatio, PhaseOffset},
      {"circular loop, both linear", kCircularLoopHz, {kFalse, kFalse}, LogRatio, PhaseOffset},
      {"DC with IP, IP flagged linear: log ratios", kSchlumbergerArray, {kTrue, kFalse}, LogRatio, LogRatio, 2},
      {"DC with IP and an IP value below 0: relative", kSchlumbergerArray, {kTrue, kFalse}, LogRatio, Relative, 2,
       -1.0f},
      {"DC without IP: column 2 is no part of the misfit", kSchlumbergerArray, {kTrue, kTrue}, LogRatio, Unmeasured},
      {"frequency EM in percent", kHorizontalCoplanar, {kFalse, kFalse}, Difference, Difference},
      {"EM conductivity flagged linear: log ratios", kEmConductivityData, {kFalse, kFalse}, LogRatio, LogRatio},
      {"land TEM on a log scale", kCentralLoopTEM, {kTrue, kTrue}, LogRatio, Unmeasured},
      {"land TEM linear: relative to the datum", kCentralLoopTEM, {kFalse, kFalse}, Relative, Unmeasured},
      {"marine TEM linear: differences", kMarineTEMInlineE, {kFalse, kFalse}, Difference, Difference},
      {"marine TEM on a log scale", kMarineTEMInlineE, {kTrue, kTrue}, LogRatio, LogRatio},
      {"marine FEM linear: relative, column 1 only", kMarineFEMInlineE, {kFalse, kFalse}, Relative, Unmeasured},
      {"surface-to-borehole on a log scale", kSurfaceBoreholeEz, {kTrue, kTrue}, LogRatio, Unmeasured},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    SoundingRecord record = testing_support::makeToyRecord(1, 1, {10.0f}, 3, 2);
    record.DataType.assign(row.type);
    record.PropsPerLayer = row.propsPerLayer;
    for (int i = 1; i <= record.NumPoints; ++i) record.VOLTS(i, 2) = row.secondDatum;
    record.LOGDAT.release();
    if (!row.logFlags.empty()) {
      record.LOGDAT.allocate(2);
      record.LOGDAT(1) = row.logFlags[0];
      record.LOGDAT(2) = row.logFlags[1];
    }
    EXPECT_EQ(fitMeasureOf(record, 1), row.first);
    EXPECT_EQ(fitMeasureOf(record, 2), row.second);
  }
}

TEST(FitMeasure, ChangesOfTheMeasures) {
  constexpr double kExact = 1e-15;
  EXPECT_NEAR(measureChange(ResidualMeasure::LogRatio, 10.0, 1000.0), 2.0, kExact);
  EXPECT_NEAR(measureChange(ResidualMeasure::LogRatio, -10.0, 1.0), -1.0, kExact) << "by magnitude";
  // Phases of 15 and 75 degrees: (75 + 45) / (15 + 45) = 2.
  EXPECT_NEAR(measureChange(ResidualMeasure::PhaseOffset, 15.0, 75.0), std::log10(2.0), kExact);
  EXPECT_NEAR(measureChange(ResidualMeasure::PhaseOffset, -15.0, 75.0), std::log10(2.0), kExact) << "by magnitude";
  EXPECT_EQ(measureChange(ResidualMeasure::Difference, 3.0, 5.5), 2.5);
  EXPECT_EQ(measureChange(ResidualMeasure::Relative, 3.0, 5.5), 2.5) << "its scale is the divisor's";
  EXPECT_EQ(measureChange(ResidualMeasure::Unmeasured, 3.0, 5.5), 0.0);
}

}  // namespace
}  // namespace orva
