#include "forward/tem_grid_refinement.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace orva {
namespace {

constexpr int kRefinementCoarseSamples = 40;               // samples of the coarse grid, e^0.2 apart, up to 10 ms
constexpr double kRefinementLastTime = 1e-2;        // s
constexpr double kRefinedFloatRounding = 5e-7;   // the samples are floats: 3.7e-7 on t^-2.5

struct RefinedGrid {
  std::vector<float> T, V;
  int n = 0;
};

RefinedGrid refinedGrid(const std::function<double(double)>& response, int coarse = kRefinementCoarseSamples) {
  RefinedGrid g;
  g.T.assign(kTemGridRefinement * kRefinementCoarseSamples, 0.0f);
  g.V.assign(g.T.size(), 0.0f);
  for (int j = 0; j < coarse; ++j) {
    const auto t = static_cast<float>(kRefinementLastTime * std::exp(-0.2 * (coarse - 1 - j)));
    g.T[static_cast<std::size_t>(j)] = t;
    g.V[static_cast<std::size_t>(j)] = static_cast<float>(response(t));
  }
  TemRefinementScratch scratch;
  g.n = refineStepResponse(g.T, g.V, coarse, scratch);
  return g;
}

// A decay whose log-log slope turns from -3 to -1 at 1 ms and back, about as fast as a layered
// earth's: a natural cubic spline of ln V in ln t through the coarse samples errs by 3.8e-5 inside
// the grid and 2.8e-4 at its free ends; the polynomials through eight samples by 4.6e-6.
double bentDecay(double t) { return std::pow(t, -3.0) * std::exp(2.0 * std::tanh(std::log(t / 1e-3))); }

struct RefinementCase {
  std::string name;
  double (*response)(double t);
  double tolerance;  // relative, at every refined sample
};

TEST(RefineStepResponse, FillsInSmoothDecaysBetweenTheCoarseSamples) {
  const RefinementCase cases[] = {
      {"a power law, which the log form follows exactly", [](double t) { return std::pow(t, -2.5); },
       kRefinedFloatRounding},
      {"a bent decay", bentDecay, 1e-5},
      {"a negative bent decay", [](double t) { return -bentDecay(t); }, 1e-5},
  };
  for (const RefinementCase& c : cases) {
    SCOPED_TRACE(c.name);
    const RefinedGrid g = refinedGrid(c.response);
    ASSERT_EQ(g.n, kTemGridRefinement * (kRefinementCoarseSamples - 1) + 1);
    for (int j = 0; j < g.n; ++j) {
      const auto at = static_cast<std::size_t>(j);
      SCOPED_TRACE(j);
      if (j > 0) {
        EXPECT_NEAR(std::log(g.T[at] / g.T[at - 1]), 0.2 / kTemGridRefinement, 1e-6) << "even steps";
      }
      const double exact = c.response(g.T[at]);
      EXPECT_NEAR(static_cast<double>(g.V[at]) / exact, 1.0, c.tolerance);
    }
    EXPECT_EQ(g.T[static_cast<std::size_t>(g.n - 1)], static_cast<float>(kRefinementLastTime)) << "the last sample stays";
  }
}

TEST(RefineStepResponse, ASignChangeKeepsTheLogFormAwayFromIt) {
  // A receiver outside the loop: the decay changes sign at 0.1 ms. Samples whose eight coarse
  // neighbours are of one sign keep the log form's accuracy; the few beside the change take the
  // polynomial through V itself, which stays within a percent of the largest value in reach.
  auto outside = [](double t) { return std::pow(t, -2.5) * (1.0 - 1e-4 / t); };
  const RefinedGrid g = refinedGrid(outside);
  const double change = std::log(1e-4);
  for (int j = 0; j < g.n; ++j) {
    const auto at = static_cast<std::size_t>(j);
    SCOPED_TRACE(j);
    const double t = g.T[at];
    const double v = g.V[at];
    const double exact = outside(t);
    const double stepsAway = std::abs(std::log(t) - change) / 0.2;
    if (stepsAway > 5.0) {
      EXPECT_NEAR(v / exact, 1.0, 2e-5);
    } else {
      EXPECT_NEAR(v, exact, 0.01 * std::abs(outside(t * std::exp(-1.0))));
    }
  }
}

TEST(RefineStepResponse, LeavesAGridOfFewerThanEightSamplesAsItIs) {
  auto inverse = [](double t) { return 1.0 / t; };
  const RefinedGrid g = refinedGrid(inverse, kTemRefinementStencil - 1);
  ASSERT_EQ(g.n, kTemRefinementStencil - 1);
  for (int j = 0; j < g.n; ++j) {
    const auto at = static_cast<std::size_t>(j);
    EXPECT_EQ(g.V[at], static_cast<float>(inverse(g.T[at]))) << j;
  }
}

}  // namespace
}  // namespace orva
