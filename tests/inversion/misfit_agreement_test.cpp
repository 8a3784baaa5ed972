// The residuals of the normal equations give back the misfit of the record's own solver, family by
// family, where the solver's measure is not what the log flags alone would say: the MT phase
// flagged logarithmic (the solver still takes the phase offset ratio), the IP column with a
// negative observed value (relative residuals over the observed values), EM conductivity flagged
// linear (the solver takes log ratios), land TEM and marine FEM on a linear scale (residuals
// relative to the datum, and to the mean of datum and synthetic value); with weighting off and on.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "data/data_type.h"
#include "forward/solver_frame.h"
#include "inversion/fit_data.h"
#include "inversion/forward_routine_table.h"
#include "inversion/normal_equations.h"
#include "tests/forward/coil_sounding_fixture.h"
#include "tests/forward/dc_sounding_fixture.h"
#include "tests/forward/marine_csem_sounding_fixture.h"
#include "tests/forward/mt_sounding_fixture.h"
#include "tests/forward/tem_sounding_fixture.h"
#include "tests/support/collecting_context.h"
#include "tests/support/inversion_ready.h"

namespace orva {
namespace {

// How a family states the rms r of its residuals in its misfit word (Misfit or MisfitPercent).
enum class Word { MisfitIsRms, PercentIsHundredRms, MisfitIsLogPercent };

struct FamilyRow {
  std::string name;
  std::function<SoundingRecord()> make;  // the sounding with its model, ready for inversion
  Word word;
};

// Data scattered around the model's response (5 % up, none, 5 % down in turn), error bars of 4 to
// 7 % (as a percent on a log scale, in the data's units on a linear one).
void scatterData(SoundingRecord& s) {
  testing_support::CollectingContext context;
  ForwardSolverFor(s)(s, context);
  for (int c = 1; c <= s.NumComponents; ++c) {
    for (int i = 1; i <= s.NumPoints; ++i) {
      const double response = s.SVOLT(i, c);
      s.VOLTS(i, c) = static_cast<float>(response * (1.0 + 0.05 * ((i + c) % 3 - 1)) + (response == 0.0 ? 1.0 : 0.0));
      const double percent = 4.0 + (i % 4);
      s.UVOLTS(i, c) = static_cast<float>(isOnLogScale(s, c) ? percent : percent / 100.0 * std::fabs(double{s.VOLTS(i, c)}));
    }
  }
}

TEST(MisfitAgreement, TheStepsResidualsGiveBackEachFamilysMisfit) {
  const std::vector<float> frequencies = {100.0f, 10.0f, 1.0f, 0.1f, 0.01f, 0.001f};
  const FamilyRow rows[] = {
      {"MT, phase flagged logarithmic",
       [&] {
         SoundingRecord s = testing_support::makeMtSounding({kMagnetotelluricData, frequencies, {100, 10, 1000}, {500, 2000}});
         testing_support::makeReadyForInversion(s, true);
         return s;
       },
       Word::MisfitIsRms},
      {"DC with IP, one IP value below 0",
       [] {
         SoundingRecord s = testing_support::makeDcSounding({.type = kSchlumbergerArray,
                                                             .spacings = {1, 2, 5, 10, 20, 50, 100},
                                                             .par = {100, 10, 300, 20, 40, 5, 3, 20},
                                                             .layers = 3, .props = 2, .components = 2});
         testing_support::makeReadyForInversion(s, true);
         s.LOGDAT(2) = kFalse;
         return s;
       },
       Word::PercentIsHundredRms},
      {"EM conductivity flagged linear",
       [] {
         SoundingRecord s = testing_support::makeCoilSounding(
             {kEmConductivityData, testing_support::logSpacedCoilReadings(6, 1000.0, 30000.0, 4.0f, 1.0f), {10, 100}, {3}});
         testing_support::makeReadyForInversion(s, false);
         return s;
       },
       Word::MisfitIsLogPercent},
      {"land TEM on a linear scale",
       [] {
         SoundingRecord s = testing_support::makeTemSounding(
             {.gatesMs = testing_support::logGates(0.01, 5.0, 12), .rho = {100, 10}, .thickness = {50}});
         testing_support::makeReadyForInversion(s, false);
         return s;
       },
       Word::MisfitIsRms},
      {"marine FEM on a linear scale",
       [] {
         SoundingRecord s = testing_support::makeCsemSounding(kMarineFEMInlineE, 1.0f, {1000, 2000, 3000, 4000});
         testing_support::makeReadyForInversion(s, false);
         return s;
       },
       Word::PercentIsHundredRms},
  };
  for (const FamilyRow& row : rows) {
    for (const bool weighted : {false, true}) {
      SCOPED_TRACE(row.name + (weighted ? ", weighted" : ""));
      SoundingRecord s = row.make();
      scatterData(s);
      if (row.name.starts_with("DC")) s.VOLTS(3, 2) = -2.0f;
      s.WeightMisfit = toLogical(weighted);
      testing_support::CollectingContext context;
      ForwardSolverFor(s)(s, context);
      ASSERT_TRUE(isTrue(s.ResponseValid));
      IterationWorkspace work;
      ASSERT_TRUE(sizeIterationWorkspace(work, dataCount(s), s.NumParams, false));
      fillResiduals(s, work);
      double squares = 0.0;
      double weights = 0.0;
      std::size_t k = 0;
      for (int c = 1; c <= s.NumComponents; ++c) {
        const ResidualScale rule = residualRuleOf(s)(s, c, 1.0, 1.0);
        for (int i = 1; i <= s.NumPoints; ++i, ++k) {
          if (rule.measure == ResidualMeasure::Unmeasured) continue;
          const double r = work.residuals[k];
          squares += r * r;
          if (!weighted) {
            weights += 1.0;
            continue;
          }
          const ResidualScale scale = residualRuleOf(s)(s, c, s.SVOLT(i, c), s.VOLTS(i, c));
          const double e = errorBarInMeasure(s, i, c, scale.measure, scale.errorBarDivisor);
          weights += 1.0 / (e * e);
        }
      }
      const double rms = std::sqrt(squares / weights);
      if (weighted) {
        EXPECT_NEAR(rms, double{s.WeightedMisfit}, 1e-5 * double{s.WeightedMisfit});
        continue;
      }
      switch (row.word) {
        case Word::MisfitIsRms:
          EXPECT_NEAR(rms, double{s.Misfit}, 1e-5 * double{s.Misfit});
          break;
        case Word::PercentIsHundredRms:
          EXPECT_NEAR(100.0 * rms, double{s.MisfitPercent}, 1e-5 * double{s.MisfitPercent});
          break;
        case Word::MisfitIsLogPercent:
          EXPECT_NEAR(100.0 * (std::pow(10.0, rms) - 1.0), double{s.Misfit}, 1e-4 * double{s.Misfit});
          break;
      }
    }
  }
}

}  // namespace
}  // namespace orva
