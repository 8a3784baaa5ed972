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

// Each component is compared in the measure its solver's misfit uses: what a log scale fixes stays,
// and on a linear scale the MT and circular-loop solvers measure amplitude and phase
// logarithmically, the frequency-EM solver by differences scaled as its data unit says, every other
// family by plain differences.
TEST(FitMeasure, EachComponentIsMeasuredAsItsSolverMeasuresIt) {
  using enum FitMeasure;
  struct Row {
    std::string name;
    std::string_view type;
    std::vector<Logical> logFlags;  // empty: the record has none
    FitMeasure first;
    FitMeasure second;
  };
  const Row rows[] = {
      {"MT as stored: resistivity on a log scale, phase linear", kMagnetotelluricData, {kTrue, kFalse}, LogRatio,
       PhaseOffset},
      {"controlled-source MT, both linear", kControlledSourceMT, {kFalse, kFalse}, LogRatio, PhaseOffset},
      {"MT with its phase on a log scale keeps the log ratio", kMagnetotelluricData, {kTrue, kTrue}, LogRatio,
       LogRatio},
      {"circular loop, both linear", kCircularLoopHz, {kFalse, kFalse}, LogRatio, PhaseOffset},
      {"DC with IP: IP linear", kSchlumbergerArray, {kTrue, kFalse}, LogRatio, Difference},
      {"frequency EM in-phase and quadrature", kHorizontalCoplanar, {kFalse, kFalse}, ScaledDifference,
       ScaledDifference},
      {"EM conductivity, both linear", kEmConductivityData, {kFalse, kFalse}, Difference, Difference},
      {"no log flags: log scales", kMagnetotelluricData, {}, LogRatio, LogRatio},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    SoundingRecord record = testing_support::makeToyRecord(1, 1, {10.0f}, 3, 2);
    record.DataType.assign(row.type);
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
  EXPECT_NEAR(measureChange(FitMeasure::LogRatio, 10.0, 1000.0), 2.0, kExact);
  EXPECT_NEAR(measureChange(FitMeasure::LogRatio, -10.0, 1.0), -1.0, kExact) << "by magnitude";
  // Phases of 15 and 75 degrees: (75 + 45) / (15 + 45) = 2.
  EXPECT_NEAR(measureChange(FitMeasure::PhaseOffset, 15.0, 75.0), std::log10(2.0), kExact);
  EXPECT_NEAR(measureChange(FitMeasure::PhaseOffset, -15.0, 75.0), std::log10(2.0), kExact) << "by magnitude";
  EXPECT_EQ(measureChange(FitMeasure::Difference, 3.0, 5.5), 2.5);
  EXPECT_EQ(measureChange(FitMeasure::ScaledDifference, 3.0, 5.5), 2.5) << "its scale is the divisor's";
}

}  // namespace
}  // namespace orva
