/*
 * Checks the marine controlled-source response that CalcMFEM writes into a SoundingRecord:
 * normalised amplitude in column 1 of SVOLT and phase in degrees in column 2, one row per offset.
 * Most records come from makeCsemSounding and pass through the helper computed; tests that look at
 * the solver's inner state hand in their own MarineFemWork and read the kernel's depths and its
 * recursion count afterwards. The checks cover a reference table, the choice of method, source
 * geometry, units, invalid models and the misfit. The notes on points left out depend on a
 * finished run, since they are worked out from the computed record.
 */
#include "forward/calc_mfem.h"
#include "forward/left_out_points.h"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <numbers>
#include <string_view>
#include <string>
#include <vector>

#include "base/logical.h"
#include "base/no_value.h"
#include "data/data_type.h"
#include "tests/forward/marine_csem_reference.h"
#include "tests/forward/marine_csem_sounding_fixture.h"
#include "tests/support/collecting_context.h"

namespace orva {
namespace {

constexpr int kDigitalFilter = kDigitalFilterMethod;

// Takes the record by value and returns the computed copy, so a caller's record changes only when
// the result is assigned back. The work area is new on each call, so nothing carries over between
// two runs.
SoundingRecord computed(SoundingRecord s, int method = kDigitalFilter) {
  const testing_support::CollectingContext context(method);
  MarineFemWork work;
  CalcMFEM(s, work, context);
  return s;
}

// Amplitude (|E| 2 pi r^3) and phase against empymod for a point dipole 50 m above the sea floor;
// the difference stays below 1e-4 and 0.01 degree (the check asked of the solver is 0.5 % and
// 0.5 degree).
TEST(CalcMFEM, AgreesWithEmpymodInlineAndBroadside) {
  for (const std::string_view component : {"InlineE", "BroadsideE"}) {
    for (const double f : {0.5, 1.0}) {
      std::vector<float> offsets;
      std::vector<std::complex<double>> expected;
      for (const auto& row : testing_support::csemReferenceRows()) {
        // The exact comparison of frequencies is sound because 0.5 and 1.0 have exact binary
        // forms.
        if (row.component != component || row.frequency != f) continue;
        offsets.push_back(static_cast<float>(row.offset));
        expected.push_back(row.field);
      }
      SCOPED_TRACE(std::string(component) + " at " + std::to_string(f) + " Hz");
      const std::string_view type = component == "InlineE" ? kMarineFEMInlineE : kMarineFEMBroadsideE;
      const SoundingRecord s = computed(testing_support::makeCsemSounding(type, static_cast<float>(f), offsets));
      for (std::size_t k = 0; k < offsets.size(); ++k) {
        // SVOLT counts points from 1, the vectors from 0.
        const int i = static_cast<int>(k) + 1;
        const double r = offsets[k];
        // Turns the reference field into the solver's normalised amplitude, which takes out the
        // cubic fall with distance: at 1000 m the factor is 2 pi 1e9, about 6.28e9. The offset is
        // read back from its float, so the factor uses the distance the solver was given.
        const double amplitude = std::abs(expected[k]) * 2 * std::numbers::pi * r * r * r;
        EXPECT_NEAR(s.SVOLT(i, 1), amplitude, 1e-4 * amplitude) << r;
        EXPECT_NEAR(s.SVOLT(i, 2), std::arg(expected[k]) * 180 / std::numbers::pi, 0.01) << r;
      }
      EXPECT_TRUE(isTrue(s.ResponseValid));
    }
  }
}

// Many points read the integrand from a table (one recursion per node), a single point evaluates
// the kernel directly: the two agree.
TEST(CalcMFEM, TheTabulatedIntegrandGivesTheKernelsField) {
  const testing_support::CollectingContext context;
  std::vector<float> offsets;
  for (int k = 0; k < 12; ++k) offsets.push_back(600.0f * static_cast<float>(k + 1));
  SoundingRecord all = testing_support::makeCsemSounding(kMarineFEMInlineE, 1.0f, offsets);
  // A long dipole is averaged over several pieces, which multiplies the kernel calls and makes the
  // saving by the table visible.
  all.DipoleLength = 250.0f;
  MarineFemWork work;
  CalcMFEM(all, work, context);
  // The direct cost quoted here is 12 x 3 x 240, that is 240 recursions for each piece of each
  // point. The table has to stay below 1600 for all points together.
  EXPECT_LT(work.kernel.recursions, 1600);  // 12 points of 3 pieces directly: 8640
  for (std::size_t k = 0; k < offsets.size(); ++k) {
    SoundingRecord one = testing_support::makeCsemSounding(kMarineFEMInlineE, 1.0f, {offsets[k]});
    one.DipoleLength = 250.0f;
    // A work area of its own for each point keeps the count to that point and keeps out any table
    // filled by the run over all offsets.
    MarineFemWork direct;
    CalcMFEM(one, direct, context);
    EXPECT_GE(direct.kernel.recursions, 240);
    const int i = static_cast<int>(k) + 1;
    EXPECT_NEAR(all.SVOLT(i, 1), one.SVOLT(1, 1), 1e-6 * double{one.SVOLT(1, 1)}) << offsets[k];
    EXPECT_NEAR(all.SVOLT(i, 2), one.SVOLT(1, 2), 1e-4) << offsets[k];
  }
}

TEST(CalcMFEM, TheMethodsAndTheirMessages) {
  const SoundingRecord byFilter = computed(testing_support::makeCsemSounding(kMarineFEMBroadsideE, 1.0f, {1000.0f, 3000.0f}));
  const SoundingRecord byStehfest =
      computed(testing_support::makeCsemSounding(kMarineFEMBroadsideE, 1.0f, {1000.0f, 3000.0f}), kGaverStehfestMethod);
  // Equality to the last bit: choosing the Stehfest method must lead to the same computation as
  // the digital filter, not merely to a close value.
  EXPECT_EQ(byStehfest.SVOLT(2, 1), byFilter.SVOLT(2, 1));
  EXPECT_EQ(byStehfest.SVOLT(2, 2), byFilter.SVOLT(2, 2));
  const testing_support::CollectingContext vessik(kVessikMethod);
  SoundingRecord s = testing_support::makeCsemSounding(kMarineFEMInlineE, 1.0f, {1000.0f, 3000.0f});
  // Set before the run so that the last check can tell an untouched flag from one that was
  // cleared; the models that cannot be computed, further down, do end with a false flag.
  s.ResponseValid = kTrue;
  CalcMFEM(s, vessik);
  EXPECT_EQ(vessik.messages.texts(), std::vector<std::string>{"Vessik method not yet implemented for FEM"});
  EXPECT_EQ(s.Misfit, kInvalidMisfit);
  EXPECT_EQ(s.SVOLT(1, 1), kMissingValue);
  EXPECT_TRUE(isTrue(s.ResponseValid));  // untouched
}

TEST(CalcMFEM, TheSourceLiesAtItsDepthInTheSeaElseOneMetreAboveTheFloor) {
  const testing_support::CollectingContext context;
  // With the sea floor at 500 m none of these depths lies inside the sea: 0 is the surface, 700 is
  // below the floor and -3 is above the water. Each falls back to 500 - 1 = 499 m.
  for (const float txDepth : {0.0f, 700.0f, -3.0f}) {
    SoundingRecord s = testing_support::makeCsemSounding(kMarineFEMBroadsideE, 1.0f, {2000.0f});
    s.TxDepth = txDepth;
    MarineFemWork work;
    CalcMFEM(s, work, context);
    EXPECT_EQ(work.kernel.txDepth, 499.0) << txDepth;
    EXPECT_EQ(work.kernel.rxDepth, 500.0);
    EXPECT_EQ(work.kernel.thick[0], 1.0);
  }
  // The fixture's own source depth is inside the sea and is kept. The first kernel thickness is
  // then the water between source and floor, 500 - 450 = 50 m, where the fallback above gives 1 m.
  SoundingRecord s = testing_support::makeCsemSounding(kMarineFEMBroadsideE, 1.0f, {2000.0f});
  MarineFemWork work;
  CalcMFEM(s, work, context);
  EXPECT_EQ(work.kernel.txDepth, 450.0);
  EXPECT_EQ(work.kernel.thick[0], 50.0);
}

TEST(CalcMFEM, TheInlineDipoleIsAveragedAndAPointWithinItGetsNoValue) {
  // Half of the 250 m dipole is 125 m. The offset of 100 m lies within it and the one of 125 m
  // exactly on its end, and both go without a value, so the limit itself is excluded. Only 2000 m
  // is computed.
  SoundingRecord s = testing_support::makeCsemSounding(kMarineFEMInlineE, 1.0f, {100.0f, 125.0f, 2000.0f});
  s.DipoleLength = 250.0f;
  s = computed(std::move(s));
  EXPECT_EQ(s.SVOLT(1, 1), kMissingValue);
  EXPECT_EQ(s.SVOLT(2, 1), kMissingValue);
  EXPECT_EQ(s.SVOLT(2, 2), kMissingValue);
  const SoundingRecord point = computed(testing_support::makeCsemSounding(kMarineFEMInlineE, 1.0f, {2000.0f}));
  // At 2000 m averaging over the dipole shifts the amplitude by less than 2 percent, but it must
  // shift it; equality would mean that the length was ignored.
  EXPECT_NEAR(s.SVOLT(3, 1), point.SVOLT(1, 1), 0.02 * double{point.SVOLT(1, 1)});
  EXPECT_NE(s.SVOLT(3, 1), point.SVOLT(1, 1));
  // A length of 0 or below is replaced by 1 m in the record itself, and the result then equals
  // that of the fixture's default dipole exactly.
  for (const float length : {0.0f, -5.0f}) {
    SoundingRecord repaired = testing_support::makeCsemSounding(kMarineFEMInlineE, 1.0f, {2000.0f});
    repaired.DipoleLength = length;
    repaired = computed(std::move(repaired));
    EXPECT_EQ(repaired.DipoleLength, 1.0f);
    EXPECT_EQ(repaired.SVOLT(1, 1), point.SVOLT(1, 1));
  }
}

// The points left out at their offsets are told with their count and offsets once the response is
// computed; a masked point or one without a datum is not told, and nothing is told when every point
// is computed or none (the front door tells that), nor for a response not computed.
TEST(CalcMFEM, ThePointsLeftOutAtTheirOffsetsAreToldWithTheirCountAndOffsets) {
  // One sounding with the note expected for it; masked counts points from 1, and an empty note
  // means that nothing may be told.
  struct Row {
    std::string_view type;
    std::vector<float> offsets;
    float dipole;
    int masked;  // point masked, 0 none
    std::string note;
  };
  const std::string rest = " no part in the fit; the masks are unchanged, and the other offsets are computed.";
  // The first two rows use the inline limit of half the dipole: 0.5 m catches 0.2 and 0.35, and
  // 125 m catches 100 and 125, of which the masked 100 is not told. The broadside limit is 0 m, so
  // only the offset 0 is caught. In the last two rows every point is computed, or none.
  const Row rows[] = {
      {kMarineFEMInlineE, {0.2f, 0.35f, 800.0f}, 1.0f, 0,
       "2 points (offsets 0.2 and 0.35 m) lie within half the source dipole's length (0.5 m) of the receiver and "
       "are not computed: the inline field is computed only at offsets beyond half the dipole. They take" + rest},
      {kMarineFEMInlineE, {100.0f, 125.0f, 2000.0f}, 250.0f, 1,
       "1 point (offset 125 m) lies within half the source dipole's length (125 m) of the receiver and is not "
       "computed: the inline field is computed only at offsets beyond half the dipole. It takes" + rest},
      {kMarineFEMBroadsideE, {0.0f, 0.35f, 800.0f}, 1.0f, 0,
       "1 point (offset 0 m) lies at the receiver and is not computed: the broadside field is computed only at "
       "offsets above 0 m. It takes" + rest},
      {kMarineFEMBroadsideE, {0.2f, 0.35f, 800.0f}, 1.0f, 0, ""},
      {kMarineFEMInlineE, {0.2f, 0.35f}, 1.0f, 0, ""},
  };
  for (const Row& row : rows) {
    SoundingRecord s = testing_support::makeCsemSounding(row.type, 1.0f, row.offsets);
    s.DipoleLength = row.dipole;
    s.UseMask = kTrue;
    if (row.masked > 0) s.LMASK(row.masked, 1) = kTrue;
    s = computed(std::move(s));
    SCOPED_TRACE(row.note);
    // The note is built from the computed record; tellLeftOutPoints then has to pass on the same
    // text as a single message.
    EXPECT_EQ(offsetsLeftOutNote(s), row.note);
    testing_support::CollectingContext context;
    tellLeftOutPoints(s, context.messages);
    // An empty note must give no message at all, not one message with empty text.
    const std::vector<std::string> told = row.note.empty() ? std::vector<std::string>{} : std::vector{row.note};
    EXPECT_EQ(context.messages.texts(), told);
  }
  SoundingRecord notComputed = testing_support::makeCsemSounding(kMarineFEMInlineE, 1.0f, {0.2f, 800.0f});
  notComputed.VOLTS(1, 1) = kMissingValue;  // no datum: not told
  notComputed = computed(std::move(notComputed));
  EXPECT_EQ(offsetsLeftOutNote(notComputed), "");
  // The datum is put back so that only the cleared ResponseValid can keep the message away.
  notComputed.VOLTS(1, 1) = 1.0f;
  notComputed.ResponseValid = kFalse;
  testing_support::CollectingContext context;
  tellLeftOutPoints(notComputed, context.messages);
  EXPECT_TRUE(context.messages.texts().empty()) << "a response not computed tells nothing";
}

TEST(CalcMFEM, FeetAreConvertedToMetresThroughout) {
  // The inverse of the solver's conversion: 1000 m becomes about 3280.84 ft.
  const auto feet = [](float m) { return static_cast<float>(m / 0.3048f); };
  SoundingRecord f = testing_support::makeCsemSounding(kMarineFEMInlineE, 1.0f, {feet(1000.0f), feet(4000.0f)});
  f.LengthUnit.assign("(feet)");
  f.SeaDepth = feet(500.0f);
  f.TxDepth = feet(450.0f);
  f.DipoleLength = feet(150.0f);
  // PAR(4) and PAR(5) are the two layer thicknesses, behind three resistivities. Here they are
  // given in feet like every other length, whereas CalcMaxMin leaves thicknesses unconverted.
  f.PAR(4) = feet(800.0f);
  f.PAR(5) = feet(50.0f);
  f = computed(std::move(f));
  SoundingRecord m = testing_support::makeCsemSounding(kMarineFEMInlineE, 1.0f, {1000.0f, 4000.0f});
  m.DipoleLength = 150.0f;
  m = computed(std::move(m));
  for (int i = 1; i <= 2; ++i) {
    EXPECT_NEAR(f.SVOLT(i, 1), m.SVOLT(i, 1), 1e-4 * double{m.SVOLT(i, 1)});
    EXPECT_NEAR(f.SVOLT(i, 2), m.SVOLT(i, 2), 0.01);
  }
}

// Each row spoils one part of a model that is otherwise computable. The lambdas capture nothing,
// which is what lets them convert to the plain function pointer in Row.
TEST(CalcMFEM, ModelsThatCannotBeComputedGetTheInvalidModelMarks) {
  struct Row {
    std::string name;
    void (*spoil)(SoundingRecord&);
  };
  const Row rows[] = {
      {"depths that do not increase",
       [](SoundingRecord& s) {
         // Read as depths, the two equal values of 800 give the second layer no thickness; as
         // thicknesses they would be valid.
         s.UseDepths = kTrue;
         s.PAR(4) = s.PAR(5) = 800.0f;
       }},
      {"a resistivity of 0", [](SoundingRecord& s) { s.PAR(3) = 0.0f; }},
      {"no sea resistivity", [](SoundingRecord& s) { s.SeaResistivity = -1.0f; }},
      {"a negative frequency", [](SoundingRecord& s) { s.TIME(1, 1) = -1.0f; }},
  };
  const testing_support::CollectingContext context;
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    SoundingRecord s = testing_support::makeCsemSounding(kMarineFEMInlineE, 1.0f, {1000.0f, 2000.0f});
    row.spoil(s);
    CalcMFEM(s, context);
    EXPECT_EQ(s.Misfit, kInvalidMisfit);
    // The second point is checked because the mark has to reach beyond the first one.
    EXPECT_EQ(s.SVOLT(2, 1), kMissingValue);
    EXPECT_FALSE(isTrue(s.ResponseValid));
  }
  // An invalid model is told through its marks alone, and none of the four runs may leave a report
  // in the context.
  EXPECT_TRUE(context.messages.reports().empty());
}

TEST(CalcMFEM, TheMisfitComparesColumnOneOncePerPoint) {
  SoundingRecord s = testing_support::makeCsemSounding(kMarineFEMBroadsideE, 1.0f, {1000.0f, 2000.0f, 4000.0f});
  s = computed(std::move(s));
  // Kept from the first run, because the observations are now changed around them; the synthetic
  // values do not depend on the observations, so they hold for the later runs as well.
  const float a1 = s.SVOLT(1, 1), a2 = s.SVOLT(2, 1), a3 = s.SVOLT(3, 1);
  s.VOLTS(1, 1) = 0.0f;   // no ratio against 0: left out, and kept
  s.VOLTS(2, 1) = 0.2f;
  s.VOLTS(3, 1) = 0.02f;
  s.VOLTS(1, 2) = s.VOLTS(2, 2) = s.VOLTS(3, 2) = 500.0f;  // phases far off: not compared
  s = computed(std::move(s));
  // On the logarithmic scale a residual is log10 of computed over observed. Two points count, so
  // the mean below divides by 2.
  const double r2 = std::log10(double{a2} / double{0.2f}), r3 = std::log10(double{a3} / double{0.02f});
  EXPECT_NEAR(s.Misfit, std::sqrt((r2 * r2 + r3 * r3) / 2), 1e-6);
  EXPECT_EQ(s.VOLTS(1, 1), 0.0f);
  // Linear scale: 100 times the rms of 2 (s - d) / (d + s), the observed 0 counted.
  s.LOGDAT(1) = kFalse;
  s = computed(std::move(s));
  // Against an observed 0 this gives 2 whatever the computed value is. The first point therefore
  // adds 4 to the sum, and the misfit is at least 100 sqrt(4 / 3), about 115.5.
  const auto rel = [](double v, double d) { return 2 * (v - d) / (d + v); };
  const double q1 = rel(a1, 0.0), q2 = rel(a2, double{0.2f}), q3 = rel(a3, double{0.02f});
  EXPECT_NEAR(s.Misfit, 100 * std::sqrt((q1 * q1 + q2 * q2 + q3 * q3) / 3), 1e-3);
  EXPECT_EQ(s.MisfitPercent, s.Misfit);
}

}  // namespace
}  // namespace orva
