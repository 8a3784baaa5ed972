/*
 * Checks the in-place elimination of a linear system held in one flat array, matrix rows first and
 * right-hand-side rows after them, and the helper that subtracts a multiple of one array from
 * another. Worked cases compare the whole array after the call, including what a failed call
 * leaves in it. Larger systems are judged by multiplying the result with a copy of the matrix kept
 * from before the call, because the call overwrites its input. The random systems come from fixed
 * seeds, so a failure can be repeated.
 */
#include "tests/support/special_floats.h"
#include "util/linear_solver.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace orva {
namespace {

using testing_support::kNaN;

// A handful of single-precision operations on values of order 1.
constexpr float kHandTolerance = 1e-6f;
// Elimination of a well-conditioned system of order 4 or 5 in single precision: errors of a few
// units in 1e-7 per operation, times the order and the condition number (below 10 here).
constexpr float kSolveTolerance = 2e-5f;


struct SolveCase {
  std::string name;
  // The array holds n * n matrix elements and then n * m right-hand-side elements: n = 2 and m = 1
  // take 4 + 2 = 6 floats.
  int n;
  int m;
  std::vector<float> system;    // M row by row, then B row by row
  std::vector<float> expected;  // the whole array after the call
  // 0 when the elimination finished; -1 when it met a pivot that was too small or NaN, or the
  // array was too short for n and m.
  int status;
};

class InvertMatrixRows : public testing::TestWithParam<SolveCase> {};

TEST_P(InvertMatrixRows, LeaveTheExpectedArrayAndStatus) {
  const SolveCase& c = GetParam();
  std::vector<float> a = c.system;
  EXPECT_EQ(InvertMatrix(a, c.n, c.m), c.status);
  // Stops the test on a size mismatch, since the loop below indexes expected by positions in a.
  ASSERT_EQ(a.size(), c.expected.size());
  for (std::size_t i = 0; i < a.size(); ++i) {
    // NaN differs from every number, itself included, so EXPECT_NEAR would fail even where NaN is
    // the right answer.
    if (std::isnan(c.expected[i])) {
      EXPECT_TRUE(std::isnan(a[i])) << "element " << i;
    } else {
      EXPECT_NEAR(a[i], c.expected[i], kHandTolerance) << "element " << i;
    }
  }
}

// TwoByTwoWithOneRightHandSide by hand: row (2 1 | 3) over 2 is (1 0.5 | 1.5); subtracting it from
// (1 3 | 5) leaves (0 2.5 | 3.5), so the second unknown is 1.4 and the first 1.5 - 0.5 * 1.4 =
// 0.8. The two tiny pivots bracket the limit: 1e-11 is refused and 1e-10 still used. The short
// array has 7 elements where n = 2 and m = 2 need 8.
INSTANTIATE_TEST_SUITE_P(
    InvertMatrix, InvertMatrixRows,
    testing::Values(
        SolveCase{"DiagonalWithIdentityGivesTheInverse", 2, 2, {2, 0, 0, 4, 1, 0, 0, 1}, {1, 0, 0, 1, 0.5f, 0, 0, 0.25f}, 0},
        SolveCase{"TinyFirstPivotStopsBeforeTouchingAnything",
                  2,
                  2,
                  {1e-11f, 0, 0, 4, 1, 0, 0, 1},
                  {1e-11f, 0, 0, 4, 1, 0, 0, 1},
                  -1},
        SolveCase{"PivotOfTenToTheMinusTenIsUsed", 1, 1, {1e-10f, 1e-10f}, {1, 1}, 0},
        // Row 1 is reduced, then row 2 has nothing left for its pivot.
        SolveCase{"SingularMatrixStopsWithTheRowsAboveReduced",
                  2,
                  1,
                  {2, 4, 1, 2, 6, 3},
                  {1, 2, 0, 0, 3, 0},
                  -1},
        SolveCase{"NaNPivotFails", 2, 1, {kNaN, 1, 1, 1, 1, 1}, {kNaN, 1, 1, 1, 1, 1}, -1},
        SolveCase{"TwoByTwoWithOneRightHandSide", 2, 1, {2, 1, 1, 3, 3, 5}, {1, 0, 0, 1, 0.8f, 1.4f}, 0},
        SolveCase{"NoRightHandSidesReducesTheMatrix", 2, 0, {2, 1, 1, 3}, {1, 0, 0, 1}, 0},
        SolveCase{"OrderZeroDoesNothing", 0, 1, {5, 6}, {5, 6}, 0},
        SolveCase{"ArrayShorterThanTheSystemIsLeftAlone", 2, 2, {2, 0, 0, 4, 1, 0, 0}, {2, 0, 0, 4, 1, 0, 0}, -1}),
    [](const testing::TestParamInfo<SolveCase>& row) { return row.param.name; });

// Element (i, j) of a matrix of order n held row by row, 0-based.
float& at(std::vector<float>& a, int n, int i, int j) { return a[static_cast<std::size_t>(i * n + j)]; }

// A random matrix whose diagonal outweighs the rest of its row, so elimination needs no row
// exchange.
std::vector<float> diagonallyDominant(int n, std::mt19937& random) {
  std::uniform_real_distribution<float> offDiagonal(-1.0f, 1.0f);
  std::vector<float> a(static_cast<std::size_t>(n * n));
  for (int i = 0; i < n; ++i) {
    float rowSum = 0.0f;
    for (int j = 0; j < n; ++j) {
      // The diagonal has to wait until the magnitudes of the rest of the row are summed.
      if (i == j) continue;
      at(a, n, i, j) = offDiagonal(random);
      rowSum += std::fabs(at(a, n, i, j));
    }
    // Exceeds the rest of the row by at least 1: a rowSum of 2.3 and a draw of -0.4 give 3.7. The
    // sign alternates from row to row, so negative pivots are exercised too.
    at(a, n, i, i) = (i % 2 == 0 ? 1.0f : -1.0f) * (rowSum + 1.0f + std::fabs(offDiagonal(random)));
  }
  return a;
}

TEST(InvertMatrix, SolvesRandomDiagonallyDominantSystemsOfOrderFive) {
  constexpr int n = 5;
  constexpr int m = 3;
  constexpr float kLargestRightHandSide = 10.0f;  // the residual tolerance scales with it
  for (unsigned seed : {1u, 2u, 3u, 4u, 5u}) {
    std::mt19937 random(seed);
    std::vector<float> matrix = diagonallyDominant(n, random);
    std::uniform_real_distribution<float> value(-kLargestRightHandSide, kLargestRightHandSide);
    std::vector<float> rhs(n * m);
    for (float& b : rhs) b = value(random);

    // The solver gets a joined copy; matrix and rhs stay untouched as the reference for the
    // residual.
    std::vector<float> system(matrix);
    system.insert(system.end(), rhs.begin(), rhs.end());
    ASSERT_EQ(InvertMatrix(system, n, m), 0) << "seed " << seed;

    // A·X must give back B, column by column.
    for (int column = 0; column < m; ++column) {
      for (int i = 0; i < n; ++i) {
        double product = 0.0;
        for (int j = 0; j < n; ++j) {
          // X stands where B stood, so its element (j, column) is at n * n + j * m + column: (2,
          // 1) is at 25 + 6 + 1 = 32. Summing in double keeps the check's own rounding out of the
          // residual.
          product += static_cast<double>(at(matrix, n, i, j)) *
                     static_cast<double>(system[static_cast<std::size_t>(n * n + j * m + column)]);
        }
        EXPECT_NEAR(product, static_cast<double>(rhs[static_cast<std::size_t>(i * m + column)]),
                    static_cast<double>(kSolveTolerance * kLargestRightHandSide))
            << "seed " << seed << " row " << i << " column " << column;
      }
    }
    // Compared exactly: the matrix part must end as true ones and zeros, not as values rounded
    // close to them.
    for (int i = 0; i < n; ++i) {
      for (int j = 0; j < n; ++j) EXPECT_EQ(at(system, n, i, j), i == j ? 1.0f : 0.0f) << "M(" << i << ", " << j << ")";
    }
  }
}

TEST(InvertMatrix, TheInverseOfASymmetricMatrixTimesTheMatrixIsTheIdentity) {
  constexpr int n = 4;
  // Each diagonal element outweighs the rest of its row, as 6 does against 0.5 + 1 + 2 = 3.5 in
  // the third.
  const std::vector<float> matrix{4, 1, 0.5f, 0, 1, 5, 1, 0.25f, 0.5f, 1, 6, 2, 0, 0.25f, 2, 7};
  std::vector<float> system(matrix);
  for (int i = 0; i < n; ++i) {
    for (int j = 0; j < n; ++j) system.push_back(i == j ? 1.0f : 0.0f);
  }
  ASSERT_EQ(InvertMatrix(system, n, n), 0);
  // The first 16 elements now hold the reduced matrix; the solution for the identity, which is the
  // inverse, follows them.
  const std::vector<float> inverse(system.begin() + n * n, system.end());
  for (int i = 0; i < n; ++i) {
    for (int j = 0; j < n; ++j) {
      double inverseTimesMatrix = 0.0;
      double matrixTimesInverse = 0.0;
      for (int k = 0; k < n; ++k) {
        inverseTimesMatrix += static_cast<double>(inverse[i * n + k]) * static_cast<double>(matrix[k * n + j]);
        matrixTimesInverse += static_cast<double>(matrix[i * n + k]) * static_cast<double>(inverse[k * n + j]);
      }
      const double identity = i == j ? 1.0 : 0.0;
      EXPECT_NEAR(inverseTimesMatrix, identity, static_cast<double>(kSolveTolerance)) << "(" << i << ", " << j << ")";
      EXPECT_NEAR(matrixTimesInverse, identity, static_cast<double>(kSolveTolerance)) << "(" << i << ", " << j << ")";
    }
  }
}

struct SubtractCase {
  std::string name;
  std::vector<float> y;
  float f;
  std::vector<float> x;
  // May be negative or larger than the arrays; with 9 asked for and lengths 3 and 2, two elements
  // change.
  int n;
  std::vector<float> expected;
};

class SubtractScaledRows : public testing::TestWithParam<SubtractCase> {};

TEST_P(SubtractScaledRows, SubtractFTimesXFromTheFirstNElements) {
  const SubtractCase& c = GetParam();
  std::vector<float> y = c.y;
  SubtractScaled(y, c.f, c.x, c.n);
  // Exact equality is possible because the values and products in the table are exact in single
  // precision, such as 1 - (-0.5 * 4) = 3.
  EXPECT_EQ(y, c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    SubtractScaled, SubtractScaledRows,
    testing::Values(SubtractCase{"AllElements", {10, 20, 30}, 2, {1, 2, 3}, 3, {8, 16, 24}},
                    SubtractCase{"FirstTwoOnly", {10, 20, 30}, 2, {1, 2, 3}, 2, {8, 16, 30}},
                    SubtractCase{"NegativeFactorAdds", {1, 1}, -0.5f, {2, 4}, 2, {2, 3}},
                    SubtractCase{"ZeroCountChangesNothing", {10, 20}, 2, {1, 2}, 0, {10, 20}},
                    SubtractCase{"NegativeCountChangesNothing", {10, 20}, 2, {1, 2}, -3, {10, 20}},
                    SubtractCase{"CountBeyondTheShorterArrayStopsThere", {10, 20, 30}, 1, {1, 2}, 9, {9, 18, 30}}),
    [](const testing::TestParamInfo<SubtractCase>& row) { return row.param.name; });

}  // namespace
}  // namespace orva
