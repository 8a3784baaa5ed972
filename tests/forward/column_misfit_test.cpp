// The column-1 misfit of the marine FEM and surface-to-borehole solvers when the synthetic response
// gives no fit: it says which points and why, and the misfit words carry the marks; a fit, or no
// point with a datum to compare (the user's masks), says nothing.

#include "forward/column_misfit.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "base/logical.h"
#include "base/no_value.h"
#include "tests/support/collecting_context.h"

namespace orva {
namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

// Four points observed as 2, fitted on a log scale unless `linear`.
SoundingRecord fourPoints(const std::vector<float>& synthetic, bool linear = false) {
  SoundingRecord s;
  s.NumPoints = 4;
  s.NumComponents = 1;
  s.VOLTS.allocate(4, 1, 1, 2.0f);
  s.SVOLT.allocate(4, 1);
  s.LMASK.allocate(4, 1, 1, kFalse);
  s.LOGDAT.allocate(1, 1, 1, toLogical(!linear));
  for (int i = 1; i <= 4; ++i) s.SVOLT(i, 1) = synthetic[static_cast<std::size_t>(i - 1)];
  return s;
}

struct MisfitCase {
  std::string name;
  SoundingRecord sounding;
  FieldSign sign;
  std::string told;  // empty: the words measure a fit, or no point counts
  float misfit;      // the Misfit word after it
};

TEST(ColumnOneMisfit, AResponseThatGivesNoFitIsToldWithItsPoints) {
  SoundingRecord masked = fourPoints({2.0f, 2.0f, 2.0f, 2.0f});
  masked.UseMask = kTrue;
  for (int i = 1; i <= 4; ++i) masked.LMASK(i, 1) = kTrue;
  SoundingRecord partlyMasked = fourPoints({0.0f, 2.0f, 0.0f, 2.0f});
  partlyMasked.UseMask = kTrue;
  partlyMasked.LMASK(1, 1) = partlyMasked.LMASK(3, 1) = kTrue;
  const MisfitCase cases[] = {
      {"a fit", fourPoints({2.0f, 2.0f, 2.0f, 2.0f}), FieldSign::Positive, "", 0.0f},
      {"0 at every point", fourPoints({0.0f, 0.0f, 0.0f, 0.0f}), FieldSign::Changing,
       "The synthetic response is 0 at all 4 points, so the sounding has no fit", kInvalidMisfit},
      {"not a number at two points", fourPoints({2.0f, kNaN, kNaN, 2.0f}), FieldSign::Positive,
       "The synthetic response is not a finite number at points 2 and 3, so the sounding has no fit", kInvalidMisfit},
      {"not computed at every point", fourPoints({kMissingValue, kMissingValue, kMissingValue, kMissingValue}),
       FieldSign::Positive, "The synthetic response is not computed at all 4 points, so the sounding has no fit",
       kInvalidMisfit},
      {"not computed at some points: the others fit", fourPoints({kMissingValue, 2.0f, 2.0f, kMissingValue}),
       FieldSign::Positive, "", 0.0f},
      {"negative amplitudes and a 0", fourPoints({-1.0f, 0.0f, 2.0f, -3.0f}), FieldSign::Positive,
       "The synthetic response is 0 at point 2, and is negative at points 1 and 4, so the sounding has no fit",
       kInvalidMisfit},
      {"a field that changes sign fits by its magnitudes", fourPoints({-2.0f, 2.0f, -2.0f, 2.0f}), FieldSign::Changing,
       "", 0.0f},
      {"linear, not a number at one point", fourPoints({2.0f, kNaN, 2.0f, 2.0f}, true), FieldSign::Positive,
       "The misfit is not a finite number: the synthetic response is not a finite number at point 2, so the sounding "
       "has no fit",
       kNotANumberMisfit},
      {"linear, minus infinity at one point", fourPoints({2.0f, 2.0f, 2.0f, -std::numeric_limits<float>::infinity()}, true),
       FieldSign::Positive,
       "The misfit is not a finite number: the synthetic response is not a finite number at point 4, so the sounding "
       "has no fit",
       kNotANumberMisfit},
      {"every point masked: no fit, the user's choice", masked, FieldSign::Positive, "", kInvalidMisfit},
      {"the zeros masked", partlyMasked, FieldSign::Positive, "", 0.0f},
  };
  for (const MisfitCase& c : cases) {
    SCOPED_TRACE(c.name);
    SoundingRecord s = c.sounding;
    const testing_support::CollectingContext context;
    EXPECT_EQ(storeColumnOneMisfit(s, 4, c.sign, context.messages), c.told.empty());
    EXPECT_EQ(context.messages.texts(), c.told.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.told});
    EXPECT_NEAR(s.Misfit, c.misfit, 1e-6f);
  }
}

}  // namespace
}  // namespace orva
