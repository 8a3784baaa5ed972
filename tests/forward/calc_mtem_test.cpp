#include "forward/calc_mtem.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <latch>
#include <string>
#include <thread>
#include <vector>

#include "base/logical.h"
#include "base/no_value.h"
#include "data/data_type.h"
#include "data/settings_common.h"
#include "tests/forward/marine_tem_reference.h"
#include "tests/forward/marine_tem_sounding_fixture.h"
#include "tests/support/collecting_context.h"
#include "tests/support/temporary_folder.h"
#include "util/debug_log.h"

namespace orva {
namespace {

using testing_support::makeMarineTemSounding;
using testing_support::MarineTemSpec;

constexpr int kGaverStehfest = kGaverStehfestMethod;
constexpr int kMtemDigitalFilter = kDigitalFilterMethod;
constexpr int kSecondDigitalFilter = kVessikMethod;

// A 3-layer seabed under 1 km of sea, a point dipole, step-on, at three times and 1 km.
MarineTemSpec threeLayerSpec(std::string_view type) {
  return {type, {0.3f, 1.0f, 10.0f}, {1000.0f}, {1.0f, 50.0f, 1.0f}, {1000.0f, 100.0f}};
}

SoundingRecord mtemComputed(SoundingRecord s, int method = kGaverStehfest) {
  const testing_support::CollectingContext context(method);
  MarineTemWork work;
  CalcMTEM(s, work, context);
  return s;
}

// The largest relative difference from the reference a case may show:
// - step responses of a point dipole: 1 % (they show at most 0.3 %, at the earliest times);
// - impulse responses: 1.5 %, the resolution of twelve Gaver-Stehfest terms for a response that
//   turns over (they show 0.1 to 1.4 %);
// - a finite dipole: 2 %, from averaging the field over pieces that each grow by 10 % with the
//   field at their middle (0.42 % low at late times, 1.5 % at 0.1 s, where the field falls
//   fastest with the range).
// Beside it 0.1 % of the case's largest value, for the values near a sign change of a step-off
// response.
double relativeTolerance(const testing_support::MarineReferenceCase& c) {
  if (c.dipoleLength > 1.0f) return 0.02;
  return c.waveform == "IMPULSE" ? 0.015 : 0.01;
}

SoundingRecord referenceSounding(const testing_support::MarineReferenceCase& c) {
  const auto& model = testing_support::marineReferenceModels()[static_cast<std::size_t>(c.model)];
  MarineTemSpec spec{c.type, c.times, {c.range}, model.resistivities, model.thicknesses};
  if (model.vertical != model.resistivities) spec.vertical = model.vertical;
  spec.waveform = c.waveform;
  spec.dipoleLength = c.dipoleLength;
  spec.seaDepth = testing_support::kMarineReferenceSeaDepth;
  spec.seaResistivity = testing_support::kMarineReferenceSeaResistivity;
  SoundingRecord s = makeMarineTemSounding(spec);
  s.TxDepth = spec.seaDepth - c.sourceHeight;
  return s;
}

std::string caseName(const testing_support::MarineReferenceCase& c) {
  return std::string(testing_support::marineReferenceModels()[static_cast<std::size_t>(c.model)].name) + " " +
         std::string(c.type) + " " + std::string(c.waveform) + " r " + std::to_string(c.range) + " L " +
         std::to_string(c.dipoleLength) + " h " + std::to_string(c.sourceHeight);
}

double largestOf(const std::vector<double>& values) {
  double largest = 0.0;
  for (const double v : values) largest = std::max(largest, std::abs(v));
  return largest;
}

// Method 1 places the source on the sea floor: the cases with no source height.
TEST(CalcMTEM, ByGaverStehfestAgreesWithEmpymodForADipoleOnTheSeaFloor) {
  for (const auto& c : testing_support::marineReferenceCases()) {
    if (c.sourceHeight != 0.0f) continue;
    SCOPED_TRACE(caseName(c));
    MarineTemWork work;
    const testing_support::CollectingContext context(kGaverStehfest);
    SoundingRecord s = referenceSounding(c);
    CalcMTEM(s, work, context);
    const double largest = largestOf(c.values);
    for (std::size_t i = 0; i < c.times.size(); ++i) {
      const double expected = c.values[i];
      EXPECT_NEAR(s.SVOLT(static_cast<int>(i) + 1, 1), expected, relativeTolerance(c) * std::abs(expected) + 1e-3 * largest)
          << "t " << c.times[i];
    }
    EXPECT_EQ(work.stehfest.failures, 0);
    EXPECT_TRUE(isTrue(s.ResponseValid));
  }
}

// Method 2 places the source at TxDepth and keeps at least 1 m of sea below it: the cases with the
// source 1 m above the sea floor; they agree to 1e-4 (the check asks 0.1 %).
TEST(CalcMTEM, ByDigitalFilterAgreesWithEmpymodForADipoleJustAboveTheSeaFloor) {
  for (const auto& c : testing_support::marineReferenceCases()) {
    if (c.sourceHeight != 1.0f) continue;
    SCOPED_TRACE(caseName(c));
    SoundingRecord s = mtemComputed(referenceSounding(c), kMtemDigitalFilter);
    const double largest = largestOf(c.values);
    for (std::size_t i = 0; i < c.times.size(); ++i) {
      EXPECT_NEAR(s.SVOLT(static_cast<int>(i) + 1, 1), c.values[i], 1e-3 * std::abs(c.values[i]) + 1e-4 * largest)
          << "t " << c.times[i];
    }
    EXPECT_TRUE(isTrue(s.ResponseValid));
  }
}

// The two methods on the same survey (method 2's source 1 m above the floor, method 1's on it):
// within 1 % of each value (and 0.1 % of the largest, near a sign change), from 0.3 s on at 1 km
// (at 0.1 s the metre between the two sources alone makes 0.8 %) and from 0.1 s at 2 km.
TEST(CalcMTEM, TheTwoMethodsAgree) {
  struct Row {
    std::string_view type, waveform;
    float range;
    bool anisotropic;
  };
  const Row rows[] = {{kMarineTEMInlineE, "STEP ON", 1000.0f, false},  {kMarineTEMBroadsideE, "STEP ON", 1000.0f, false},
                      {kMarineTEMInlineE, "STEP OFF", 2000.0f, false}, {kMarineTEMBroadsideE, "STEP OFF", 2000.0f, false},
                      {kMarineTEMInlineE, "STEP ON", 1000.0f, true}};
  for (const Row& row : rows) {
    SCOPED_TRACE(std::string(row.type) + " " + std::string(row.waveform) + " " + std::to_string(row.range));
    std::vector<float> times;
    for (int k = row.range > 1500.0f ? 0 : 2; k <= 12; ++k) times.push_back(static_cast<float>(std::pow(10.0, -1.0 + k / 4.0)));
    MarineTemSpec spec{row.type, times, {row.range}, {1.0f, 50.0f, 1.0f}, {1000.0f, 100.0f}};
    if (row.anisotropic) spec.vertical = {2.0f, 50.0f, 4.0f};
    spec.waveform = row.waveform;
    SoundingRecord filter = makeMarineTemSounding(spec);
    filter.TxDepth = spec.seaDepth - 1.0f;
    filter = mtemComputed(std::move(filter), kMtemDigitalFilter);
    const SoundingRecord stehfest = mtemComputed(makeMarineTemSounding(spec), kGaverStehfest);
    double largest = 0.0;
    for (int i = 1; i <= static_cast<int>(times.size()); ++i) largest = std::max(largest, std::abs(double{stehfest.SVOLT(i, 1)}));
    for (int i = 1; i <= static_cast<int>(times.size()); ++i) {
      EXPECT_NEAR(filter.SVOLT(i, 1), stehfest.SVOLT(i, 1), 0.01 * std::abs(double{stehfest.SVOLT(i, 1)}) + 1e-3 * largest)
          << "t " << times[static_cast<std::size_t>(i - 1)];
    }
  }
}

// The method the context gives, unless the sounding forces one for its own run.
TEST(CalcMTEM, TheMethodIsChosenByTypeAndVariant) {
  struct Row {
    std::string name;
    std::string_view type;
    int soundingMode;
    int method;      // the context's
    int methodUsed;  // the run's: seen in the work the methods do
    bool computed;
    std::string message;  // "" for none
  };
  const Row rows[] = {
      {"inline by Gaver-Stehfest", kMarineTEMInlineE, 1, 1, 1, true, ""},
      {"points differing in range force Gaver-Stehfest", kMarineTEMInlineE, 2, 2, 1, true, ""},
      {"the joint type forces the digital filter", kMarineTEMEHData, 1, 1, 2, true, ""},
      {"the joint type wins over the range variant", kMarineTEMEHData, 2, 1, 2, true, ""},
      {"the second digital filter is disabled", kMarineTEMBroadsideE, 1, 3, 3, false, "Vessik method disabled for TEM"},
      {"crossline H has no Gaver-Stehfest form", kMarineTEMCrosslineH, 2, 2, 1, false,
       "Forward solution not available with Harlund code for Marine TEM XLine H"},
      {"the digital filter", kMarineTEMInlineE, 1, 2, 2, true, ""},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const testing_support::CollectingContext context(row.method);
    MarineTemSpec spec = threeLayerSpec(row.type);
    spec.times = {1.0f};
    spec.components = row.type == kMarineTEMEHData ? 2 : 1;
    SoundingRecord s = makeMarineTemSounding(spec);
    s.EOffset = s.HOffset = 1000.0f;
    s.SoundingMode = row.soundingMode;
    s.SVOLT.fill(7.0f);
    s.Misfit = 0.5f;
    MarineTemWork work;
    CalcMTEM(s, work, context);
    EXPECT_EQ(isTrue(s.ResponseValid), row.computed);
    if (row.computed) {
      EXPECT_EQ(work.stehfest.quadrature.transforms > 0, row.methodUsed == kGaverStehfest);
      EXPECT_EQ(work.series.kernel.recursions > 0, row.methodUsed == kMtemDigitalFilter);
      EXPECT_GT(s.SVOLT(1, 1), 0.0f);
      EXPECT_LT(s.SVOLT(1, 1), 1.0f);
    } else {
      // No response formed: the invalid-model marks, never the old response's misfit.
      EXPECT_EQ(s.SVOLT(1, 1), kMissingValue);
      EXPECT_EQ(s.Misfit, kInvalidMisfit);
      EXPECT_EQ(s.MisfitPercent, kInvalidMisfit);
    }
    if (row.message.empty()) {
      EXPECT_TRUE(context.messages.reports().empty());
    } else {
      EXPECT_EQ(context.messages.texts(), std::vector<std::string>{row.message});
    }
  }
}

TEST(CalcMTEM, TheDigitalFilterRefusesAnisotropicBroadsideModels) {
  const testing_support::CollectingContext context(kMtemDigitalFilter);
  MarineTemSpec spec = threeLayerSpec(kMarineTEMBroadsideE);
  spec.vertical = {2.0f, 50.0f, 2.0f};
  SoundingRecord s = makeMarineTemSounding(spec);
  CalcMTEM(s, context);
  EXPECT_EQ(context.messages.texts(),
            std::vector<std::string>{"Forward solution not available with Dresko MTEM code for Marine TEM B-Side E"});
  EXPECT_EQ(s.Misfit, kInvalidMisfit);
}

// Joint E/H data whose points differ in range (an offset series at one time): each point's two
// values are those of a joint time series at that point's range, E and H alike, whatever the
// first point's range.
TEST(CalcMTEM, AJointOffsetSeriesTakesEachPointsOwnRange) {
  MarineTemSpec spec = threeLayerSpec(kMarineTEMEHData);
  spec.waveform = "STEP OFF";
  spec.components = 2;
  const std::vector<float> ranges = {1000.0f, 2000.0f, 4000.0f};
  spec.times.assign(ranges.size(), 1.0f);
  spec.ranges = ranges;
  SoundingRecord series = makeMarineTemSounding(spec);
  series.SoundingMode = 2;
  series.EOffset = series.HOffset = ranges.front();
  series.TxDepth = 999.0f;
  series = mtemComputed(std::move(series), kGaverStehfest);
  ASSERT_TRUE(isTrue(series.ResponseValid));
  for (std::size_t k = 0; k < ranges.size(); ++k) {
    SCOPED_TRACE(ranges[k]);
    MarineTemSpec one = spec;
    one.times = {1.0f};
    one.ranges = {ranges[k]};
    SoundingRecord single = makeMarineTemSounding(one);
    single.EOffset = single.HOffset = ranges[k];
    single.TxDepth = 999.0f;
    single = mtemComputed(std::move(single), kMtemDigitalFilter);
    const int point = static_cast<int>(k) + 1;
    for (int c = 1; c <= 2; ++c) {
      EXPECT_NEAR(series.SVOLT(point, c), single.SVOLT(1, c), 1e-5f * std::abs(single.SVOLT(1, c))) << "component " << c;
    }
  }
  EXPECT_GT(std::abs(series.SVOLT(1, 1) - series.SVOLT(3, 1)), 1e-3f * std::abs(series.SVOLT(1, 1)));
}

// A method the joint type forces is a choice for its own run: neither the setting nor the next
// sounding of the same context sees it.
TEST(CalcMTEM, AMethodForcedForOneSoundingIsNotKept) {
  const int saved = settingsCommon().Method;
  settingsCommon().Method = kGaverStehfest;
  const testing_support::CollectingContext context(kGaverStehfest);
  SoundingRecord joint = makeMarineTemSounding(threeLayerSpec(kMarineTEMEHData));
  joint.EOffset = joint.HOffset = 1000.0f;
  MarineTemWork jointWork;
  CalcMTEM(joint, jointWork, context);
  EXPECT_GT(jointWork.series.kernel.recursions, 0) << "by the digital filter";
  EXPECT_EQ(settingsCommon().Method, kGaverStehfest);
  SoundingRecord inlineE = makeMarineTemSounding(threeLayerSpec(kMarineTEMInlineE));
  MarineTemWork inlineWork;
  CalcMTEM(inlineE, inlineWork, context);
  EXPECT_GT(inlineWork.stehfest.quadrature.transforms, 0) << "by Gaver-Stehfest, the context's method";
  EXPECT_EQ(inlineWork.series.kernel.recursions, 0);
  settingsCommon().Method = saved;
}

TEST(CalcMTEM, TheInlineDipoleIsAveragedOverItsLengthAndAPointWithinItGetsNoValue) {
  MarineTemSpec spec = threeLayerSpec(kMarineTEMInlineE);
  spec.times = {1.0f, 1.0f, 1.0f, 1.0f};
  spec.ranges = {400.0f, 500.0f, 510.0f, 1000.0f};
  spec.dipoleLength = 1000.0f;
  SoundingRecord s = makeMarineTemSounding(spec);
  s.VOLTS(4, 1) = 0.1f;
  s = mtemComputed(std::move(s));
  // r <= L/2: the source reaches the receiver; no value, and no endless averaging. Just beyond,
  // 48 pieces from 10 m out to 1010 m.
  EXPECT_EQ(s.SVOLT(1, 1), kMissingValue);
  EXPECT_EQ(s.SVOLT(2, 1), kMissingValue);
  EXPECT_GT(s.SVOLT(3, 1), 1.0f);
  EXPECT_LT(s.SVOLT(3, 1), 1e10f);
  // The long dipole's average differs from the point dipole's field at its centre.
  spec.times = {1.0f};
  spec.ranges = {1000.0f};
  spec.dipoleLength = 1.0f;
  const SoundingRecord point = mtemComputed(makeMarineTemSounding(spec));
  EXPECT_GT(std::abs(s.SVOLT(4, 1) / point.SVOLT(1, 1) - 1.0f), 0.05f);
  // The marks take no part in the misfit.
  const double expected = std::pow(std::log10(double{s.SVOLT(3, 1)}), 2) +
                          std::pow(std::log10(double{s.SVOLT(4, 1)} / double{0.1f}), 2);
  EXPECT_NEAR(s.Misfit, std::sqrt(expected / 2), 1e-6);
}

// The points the Gaver-Stehfest method leaves out for their offsets, told: among computed points as
// a note, once for the sounding; when they are every point that counts (or every point of a
// sounding without data, as a model suite's member is), as the reason no point is computed. The
// digital filter computes a point dipole's series at the first range and leaves none out.
TEST(CalcMTEM, TheOffsetsLeftOutAreToldAsANoteOrAsTheReasonNoPointIsComputed) {
  const std::string rest = " no part in the fit; the masks are unchanged, and the other offsets are computed.";
  const std::string inlineRule = "the inline field is computed only at offsets beyond half the dipole";
  struct Row {
    const char* name;
    std::string_view type;
    std::vector<float> ranges;
    float dipole;
    int masked;        // point masked, 0 none
    bool withoutData;  // no datum at any point
    int method;
    std::string note;
    std::string reason;
  };
  const std::vector<float> series = {0.1f, 0.3f, 1.0f, 3.0f};
  const Row rows[] = {
      {"every offset within a 250 m source", kMarineTEMInlineE, series, 250.0f, 0, false, kMtemDigitalFilter, "",
       "every offset (0.1 to 3 m) lies within half the source dipole's length (125 m) of the receiver, and " +
           inlineRule},
      {"a source length of 0, taken as 1 m", kMarineTEMInlineE, series, 0.0f, 0, false, kGaverStehfest,
       "2 points (offsets 0.1 and 0.3 m) lie within half the source dipole's length (0.5 m) of the receiver and are "
       "not computed: " + inlineRule + ". They take" + rest,
       ""},
      {"the nearest offset masked", kMarineTEMInlineE, series, 1.0f, 1, false, kGaverStehfest,
       "1 point (offset 0.3 m) lies within half the source dipole's length (0.5 m) of the receiver and is not "
       "computed: " + inlineRule + ". It takes" + rest,
       ""},
      {"every offset counted masked but one", kMarineTEMInlineE, {0.1f, 1.0f}, 1.0f, 2, false, kGaverStehfest, "",
       "its one offset (0.1 m) lies within half the source dipole's length (0.5 m) of the receiver, and " +
           inlineRule},
      {"no data: every point", kMarineTEMInlineE, {0.0f, 0.0f}, 250.0f, 0, true, kGaverStehfest, "",
       "every offset (0 m) lies within half the source dipole's length (125 m) of the receiver, and " + inlineRule},
      {"broadside at the receiver", kMarineTEMBroadsideE, {0.0f, 1000.0f, 2000.0f}, 250.0f, 0, false, kGaverStehfest,
       "1 point (offset 0 m) lies at the receiver and is not computed: the broadside field is computed only at "
       "offsets above 0 m. It takes" + rest,
       ""},
      {"every offset computed", kMarineTEMInlineE, {200.0f, 300.0f}, 250.0f, 0, false, kGaverStehfest, "", ""},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    MarineTemSpec spec = threeLayerSpec(row.type);
    spec.times = std::vector<float>(row.ranges.size(), 1.0f);
    spec.ranges = row.ranges;
    spec.dipoleLength = row.dipole;
    SoundingRecord s = makeMarineTemSounding(spec);
    s.SoundingMode = 2;  // an offset series: Gaver-Stehfest whatever the setting
    s.UseMask = kTrue;
    if (row.masked > 0) s.LMASK(row.masked, 1) = kTrue;
    if (row.withoutData) s.VOLTS.fill(kMissingValue);
    s = mtemComputed(std::move(s), row.method);
    EXPECT_TRUE(isTrue(s.ResponseValid));
    EXPECT_EQ(marineTemPointsLeftOutNote(s), row.note);
    EXPECT_EQ(marineTemNoPointReason(s), row.reason);
  }
  // A time series at 100 m from a 250 m source: the digital filter computes every point.
  MarineTemSpec spec = threeLayerSpec(kMarineTEMInlineE);
  spec.ranges = {100.0f};
  spec.dipoleLength = 250.0f;
  const SoundingRecord filtered = mtemComputed(makeMarineTemSounding(spec), kMtemDigitalFilter);
  for (int i = 1; i <= filtered.NumPoints; ++i) EXPECT_LT(filtered.SVOLT(i, 1), kInvalidMisfit);
  EXPECT_EQ(marineTemPointsLeftOutNote(filtered), "");
  EXPECT_EQ(marineTemNoPointReason(filtered), "");
}

TEST(CalcMTEM, ADipoleLengthThatIsNotPositiveBecomesOneMetre) {
  for (const float length : {0.0f, -5.0f}) {
    MarineTemSpec spec = threeLayerSpec(kMarineTEMInlineE);
    spec.dipoleLength = length;
    const SoundingRecord s = mtemComputed(makeMarineTemSounding(spec));
    EXPECT_EQ(s.DipoleLength, 1.0f);
    spec.dipoleLength = 1.0f;
    const SoundingRecord one = mtemComputed(makeMarineTemSounding(spec));
    for (int i = 1; i <= 3; ++i) EXPECT_EQ(s.SVOLT(i, 1), one.SVOLT(i, 1));
  }
}

TEST(CalcMTEM, FeetAreConvertedToMetresThroughout) {
  MarineTemSpec metres = threeLayerSpec(kMarineTEMInlineE);
  metres.dipoleLength = 200.0f;
  metres.waveform = "STEP OFF";
  MarineTemSpec feet = metres;
  const auto inFeet = [](float m) { return static_cast<float>(m / 0.3048f); };
  feet.ranges = {inFeet(1000.0f)};
  feet.boundaries = {inFeet(1000.0f), inFeet(100.0f)};
  feet.dipoleLength = inFeet(200.0f);
  feet.seaDepth = inFeet(1000.0f);
  SoundingRecord f = makeMarineTemSounding(feet);
  f.LengthUnit.assign("(feet)");
  f = mtemComputed(std::move(f));
  const SoundingRecord m = mtemComputed(makeMarineTemSounding(metres));
  for (int i = 1; i <= 3; ++i) EXPECT_NEAR(f.SVOLT(i, 1), m.SVOLT(i, 1), 1e-4 * std::abs(double{m.SVOLT(i, 1)}));
}

TEST(CalcMTEM, ModelsThatCannotBeComputedGetTheInvalidModelMarks) {
  struct Row {
    std::string name;
    void (*spoil)(SoundingRecord&);
  };
  const Row rows[] = {
      {"depths that do not increase",
       [](SoundingRecord& s) {
         s.UseDepths = kTrue;
         s.PAR(4) = 500.0f;
         s.PAR(5) = 500.0f;
       }},
      {"a resistivity of 0", [](SoundingRecord& s) { s.PAR(2) = 0.0f; }},
      {"a negative thickness", [](SoundingRecord& s) { s.PAR(5) = -1.0f; }},
      {"no sea resistivity", [](SoundingRecord& s) { s.SeaResistivity = 0.0f; }},
      {"a negative sea depth", [](SoundingRecord& s) { s.SeaDepth = -1.0f; }},
      {"a resistivity that is no number", [](SoundingRecord& s) { s.PAR(1) = std::nanf(""); }},
      {"a vertical resistivity of 0",
       [](SoundingRecord& s) {
         s.PropsPerLayer = 2;
         s.NumParams = 8;
         s.PAR.resize(8);
       }},
      {"a model shorter than its counts", [](SoundingRecord& s) { s.NumLayers = 4; }},
  };
  const testing_support::CollectingContext context(kGaverStehfest);
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    SoundingRecord s = makeMarineTemSounding(threeLayerSpec(kMarineTEMInlineE));
    s.ResponseValid = kTrue;
    s.InStep = kTrue;
    row.spoil(s);
    CalcMTEM(s, context);
    EXPECT_EQ(s.Misfit, kInvalidMisfit);
    EXPECT_EQ(s.MisfitPercent, kInvalidMisfit);
    for (int i = 1; i <= 3; ++i) EXPECT_EQ(s.SVOLT(i, 1), kMissingValue);
    EXPECT_TRUE(isTrue(s.ResponseValid));
    EXPECT_TRUE(isTrue(s.InStep));
  }
  EXPECT_TRUE(context.messages.reports().empty());
  // A sea depth of 0 is a source under the air: computed.
  SoundingRecord shallow = makeMarineTemSounding(threeLayerSpec(kMarineTEMInlineE));
  shallow.SeaDepth = 0.0f;
  shallow = mtemComputed(std::move(shallow));
  EXPECT_TRUE(isTrue(shallow.ResponseValid));
  EXPECT_GT(shallow.SVOLT(3, 1), 0.0f);
}

TEST(CalcMTEM, NoLayersOrNoPointsLeaveTheSoundingUntouched) {
  for (const bool noLayers : {true, false}) {
    SoundingRecord s = makeMarineTemSounding(threeLayerSpec(kMarineTEMInlineE));
    (noLayers ? s.NumLayers : s.NumPoints) = 0;
    s.SVOLT.fill(7.0f);
    s.Misfit = 3.0f;
    s = mtemComputed(std::move(s));
    EXPECT_EQ(s.SVOLT(1, 1), 7.0f);
    EXPECT_EQ(s.Misfit, 3.0f);
    EXPECT_FALSE(isTrue(s.ResponseValid));
  }
}

TEST(CalcMTEM, TheMisfitComparesLogarithmsOrRelativeDifferencesOverTheUsableValues) {
  SoundingRecord s = makeMarineTemSounding(threeLayerSpec(kMarineTEMBroadsideE));
  s.VOLTS(1, 1) = 0.0f;   // no ratio against 0: left out, and kept in the data
  s.VOLTS(2, 1) = 0.25f;
  s.VOLTS(3, 1) = 0.35f;
  s.WeightMisfit = kTrue;
  s.UVOLTS(2, 1) = 0.5f;
  s.UVOLTS(3, 1) = 0.25f;
  s = mtemComputed(std::move(s));
  EXPECT_EQ(s.VOLTS(1, 1), 0.0f);
  // The broadside field is negative: the magnitudes are compared.
  ASSERT_LT(s.SVOLT(2, 1), 0.0f);
  const double r2 = std::log10(std::abs(double{s.SVOLT(2, 1)}) / double{0.25f});
  const double r3 = std::log10(std::abs(double{s.SVOLT(3, 1)}) / double{0.35f});
  EXPECT_NEAR(s.Misfit, std::sqrt((r2 * r2 + r3 * r3) / 2), 1e-6);
  EXPECT_NEAR(s.MisfitPercent, (std::pow(10.0, s.Misfit) - 1) * 100, 1e-3);
  // Error bars of 0.5 % and 0.25 % on a log scale weigh by 1 / log10(1.005) and 1 / log10(1.0025).
  const double w2 = 1.0 / std::log10(1.005);
  const double w3 = 1.0 / std::log10(1.0025);
  EXPECT_NEAR(s.WeightedMisfit, std::sqrt((w2 * w2 * r2 * r2 + w3 * w3 * r3 * r3) / (w2 * w2 + w3 * w3)), 1e-6);

  // Linear scale: 100 sqrt(sum (s - d)^2 / sum (d + s)^2), the observed 0 counted as a datum.
  s.LOGDAT(1) = kFalse;
  s.LMASK(3, 1) = kTrue;
  s.UseMask = kTrue;
  s = mtemComputed(std::move(s));
  const double d1 = s.SVOLT(1, 1), d2 = double{s.SVOLT(2, 1)} - 0.25;
  const double m1 = s.SVOLT(1, 1), m2 = double{s.SVOLT(2, 1)} + 0.25;
  const double expected = 100 * std::sqrt((d1 * d1 + d2 * d2) / (m1 * m1 + m2 * m2));
  EXPECT_NEAR(s.Misfit, expected, 1e-4 * expected);
  EXPECT_EQ(s.MisfitPercent, s.Misfit);

  // The weighted word over the same relative residuals, (s - d) / rms(d + s).
  const double scale = std::sqrt((m1 * m1 + m2 * m2) / 2);
  EXPECT_NEAR(s.WeightedMisfit, std::abs(d2) / scale, 1e-6);  // only point 2 has an error bar

  // Nothing usable: no fit, the invalid-fit mark in every word; the response is still computed.
  s.VOLTS.fill(1e10f);
  s = mtemComputed(std::move(s));
  EXPECT_EQ(s.Misfit, kInvalidMisfit);
  EXPECT_EQ(s.MisfitPercent, kInvalidMisfit);
  EXPECT_EQ(s.WeightedMisfit, kInvalidMisfit);
  EXPECT_TRUE(isTrue(s.ResponseValid));
  EXPECT_FALSE(isTrue(s.InStep));
}

TEST(CalcMTEM, OnSeveralThreadsAtOnceGivesTheSingleThreadedResultsBitForBit) {
  std::vector<SoundingRecord> alone;
  for (const std::string_view type : {kMarineTEMInlineE, kMarineTEMBroadsideE}) {
    MarineTemSpec spec = threeLayerSpec(type);
    spec.waveform = "STEP OFF";
    alone.push_back(mtemComputed(makeMarineTemSounding(spec)));
  }
  constexpr std::size_t kThreads = 4;
  std::vector<SoundingRecord> threaded;
  for (std::size_t t = 0; t < kThreads; ++t) {
    MarineTemSpec spec = threeLayerSpec(t % 2 == 0 ? kMarineTEMInlineE : kMarineTEMBroadsideE);
    spec.waveform = "STEP OFF";
    threaded.push_back(makeMarineTemSounding(spec));
  }
  std::latch ready(static_cast<std::ptrdiff_t>(kThreads));
  std::vector<std::thread> threads;
  for (SoundingRecord& s : threaded) {
    threads.emplace_back([&ready, &s] {
      ready.arrive_and_wait();
      MarineTemWork work;
      const testing_support::CollectingContext context(kGaverStehfest);
      CalcMTEM(s, work, context);
    });
  }
  for (std::thread& t : threads) t.join();
  for (std::size_t t = 0; t < kThreads; ++t) {
    const RecordArray<float>& expected = alone[t % 2].SVOLT;
    EXPECT_EQ(std::memcmp(threaded[t].SVOLT.values().data(), expected.values().data(), expected.values().size_bytes()), 0);
  }
}

}  // namespace
}  // namespace orva
