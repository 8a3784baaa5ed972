#include "inversion/jacobian_update.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "inversion/fit_data.h"
#include "inversion/normal_equations.h"
#include "tests/inversion/toy_solvers.h"

namespace orva {
namespace {

using testing_support::makeToyRecord;
using testing_support::PowerLawSolver;

// Sums of a few single-precision products.
constexpr double kUpdateTolerance = 1e-5;

// A record of a two-parameter power law whose workspace holds the Jacobian `jacobian` (columns)
// and the response of the parameters `before` (its residuals measured with the error bar
// `firstErrorBar` on datum 1 and weighting on where it is above 0, as an iteration measures them at
// its start); the record then holds `after` and its response.
struct UpdatedStep {
  SoundingRecord record;
  IterationWorkspace work;
};

UpdatedStep prepare(const std::vector<float>& jacobian, const std::vector<float>& before, const std::vector<float>& after,
                    float firstErrorBar = 0.0f) {
  const std::vector<std::vector<double>> exponents = {{1, 0}, {0, 1}, {1, 1}};
  UpdatedStep s{makeToyRecord(1, 2, before, 3, 1), {}};
  if (firstErrorBar > 0.0f) {
    s.record.WeightMisfit = kTrue;
    s.record.UVOLTS(1, 1) = firstErrorBar;
  }
  PowerLawSolver solver{exponents};
  solver(s.record);
  EXPECT_TRUE(sizeIterationWorkspace(s.work, 3, 2, false));
  fillResiduals(s.record, s.work);
  s.work.parametersBefore = before;
  s.work.jacobian = jacobian;
  for (int i = 1; i <= 2; ++i) s.record.PAR(i) = after[static_cast<std::size_t>(i - 1)];
  solver(s.record);
  return s;
}

TEST(JacobianUpdate, AnExactJacobianOfALogLinearModelStaysAsItIs) {
  const std::vector<float> exact = {1, 0, 1, 0, 1, 1};  // column 1, then column 2
  UpdatedStep s = prepare(exact, {10.0f, 10.0f}, {20.0f, 5.0f});
  updateJacobian(s.record, s.work);
  for (std::size_t k = 0; k < exact.size(); ++k) EXPECT_NEAR(s.work.jacobian[k], exact[k], kUpdateTolerance) << k;
}

TEST(JacobianUpdate, AnExactWeightedJacobianStaysAsItIs) {
  // Datum 1 has an error bar of 216.2 %, log10(1 + 2.162) = 0.5 in its log measure: its row of the
  // weighted Jacobian is twice the plain one, and so is the change its synthetic value made.
  const std::vector<float> exact = {2, 0, 1, 0, 1, 1};  // column 1, then column 2
  UpdatedStep s = prepare(exact, {10.0f, 10.0f}, {20.0f, 5.0f}, 216.227766f);
  updateJacobian(s.record, s.work);
  for (std::size_t k = 0; k < exact.size(); ++k) EXPECT_NEAR(s.work.jacobian[k], exact[k], kUpdateTolerance) << k;
}

TEST(JacobianUpdate, AWrongJacobianIsCorrectedAlongTheStep) {
  // The step changes only parameter 1, by a factor 10: afterwards J·dp equals the observed change.
  UpdatedStep s = prepare({0, 0, 0, 0, 1, 1}, {10.0f, 10.0f}, {100.0f, 10.0f});
  updateJacobian(s.record, s.work);
  const double observed[] = {1.0, 0.0, 1.0};  // log10 changes of the three data
  for (std::size_t k = 0; k < 3; ++k) EXPECT_NEAR(s.work.jacobian[k], observed[k], kUpdateTolerance) << k;
  for (std::size_t k = 3; k < 6; ++k) EXPECT_EQ(s.work.jacobian[k], k == 3 ? 0.0f : 1.0f) << "column 2 untouched";
}

TEST(JacobianUpdate, AStepThatChangedNoFreeParameterLeavesTheJacobian) {
  const std::vector<float> wrong = {3, 3, 3, 3, 3, 3};
  UpdatedStep s = prepare(wrong, {10.0f, 10.0f}, {10.0f, 10.0f});
  updateJacobian(s.record, s.work);
  EXPECT_EQ(s.work.jacobian, wrong);
  UpdatedStep fixed = prepare(wrong, {10.0f, 10.0f}, {10.0f, 50.0f});
  fixed.record.LFIX(2) = kTrue;
  updateJacobian(fixed.record, fixed.work);
  EXPECT_EQ(fixed.work.jacobian, wrong) << "only a fixed parameter moved";
}

}  // namespace
}  // namespace orva
