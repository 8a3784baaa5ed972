// SetModelArrays: the model's properties per layer follow the data, the frames are laid out when
// the shape changed or when they never were.

#include "plots/model_arrays.h"

#include "tests/plots/drawing_fixture.h"
#include "tests/plots/plot_sounding.h"
#include "toolkit/core/message_box.h"

#include <gtest/gtest.h>

#include <vector>

namespace orva {
namespace {

using testing_support::giveModel;
using testing_support::ShownPair;
using testing_support::soundingOf;

// Marks a missing reading. In the first row below the second component is 10, kDummy, 30, and the
// expected value is (10 + 30) / 2 = 20; counting the dummy in would give about 3.3e10.
constexpr float kDummy = 1.0e11f;

class ModelArraysTest : public testing_support::SoundingDrawingTest {
 protected:
  // A sounding of the type with three points per component, the data given by column.
  static ShownPair pairOf(std::string_view type, const std::vector<std::vector<float>>& data) {
    // Sized from the first column, so data must hold at least one, and further columns need the
    // same length. Three readings give the spacings 10, 20 and 30.
    std::vector<float> spacings(data[0].size());
    for (std::size_t i = 0; i < spacings.size(); ++i) spacings[i] = 10.0f * static_cast<float>(i + 1);
    return ShownPair(soundingOf(type, {spacings}, data));
  }

  static std::vector<float> parameters(const SoundingRecord& s) {
    // Copied into a vector because a span has no operator== for the comparisons below.
    const std::span<const float> all = s.PAR.values();
    return {all.begin(), all.end()};
  }
};

TEST_F(ModelArraysTest, TheModelTakesTheShapeTheDataAsk) {
  const std::vector<float> onePropertyModel{100, 10, 1000, 5, 20};
  // Values are grouped by property, not by layer: three of the first property, three of the second
  // (7, 8, 9), then two for the boundaries between layers. With n layers and p properties that
  // makes n * (p + 1) - 1 values: 5 for one property, 8 for two.
  const std::vector<float> twoPropertyModel{100, 10, 1000, 7, 8, 9, 5, 20};
  struct Row {
    const char* name;
    std::string_view type;
    std::vector<std::vector<float>> data;
    std::vector<float> model;
    // Properties per layer of the starting model, which must agree with the length of model.
    int properties;
    std::vector<float> expected;
  };
  const std::vector<Row> rows = {
      // The IP values are the mean of the second component, its dummy left out.
      {"DC with IP data gets a second property", kSchlumbergerArray, {{50, 60, 70}, {10, kDummy, 30}},
       onePropertyModel, 1, {100, 10, 1000, 20, 20, 20, 5, 20}},
      {"DC without IP data goes back to one", kSchlumbergerArray, {{50, 60, 70}}, twoPropertyModel, 2,
       onePropertyModel},
      {"MT is reduced whatever its components", kMagnetotelluricData, {{50, 60, 70}, {40, 45, 50}},
       twoPropertyModel, 2, onePropertyModel},
      {"a coil type is reduced", kHorizontalCoplanar, {{50, 60, 70}}, twoPropertyModel, 2, onePropertyModel},
      {"a marine model is never changed", kMarineTEMInlineE, {{50, 60, 70}}, twoPropertyModel, 2, twoPropertyModel},
      {"a marine one-property model with two components stays", kMarineFEMInlineE, {{50, 60, 70}, {1, 2, 3}},
       onePropertyModel, 1, onePropertyModel},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    ShownPair pair = pairOf(row.type, row.data);
    giveModel(pair.sounding, 3, row.properties, row.model);
    // The fixed flag and the limits of 5000 are markers: they survive only if the model's arrays
    // are not rebuilt. They are set after giveModel because the limits are sized by the NumParams
    // it leaves.
    pair.sounding.LFIX(2) = kTrue;
    pair.sounding.PARU.allocate(pair.sounding.NumParams, 1, 1, 5000.0f);
    SetModelArrays(pair.sounding, pair.twin, pair.dataFrames, pair.modelFrames);
    const SoundingRecord& s = pair.sounding;
    EXPECT_EQ(parameters(s), row.expected);
    const int np = static_cast<int>(row.expected.size());
    EXPECT_EQ(s.NumParams, np);
    // Telling the property count from the length works only because each row has three layers.
    EXPECT_EQ(s.PropsPerLayer, np == 8 ? 2 : 1);
    EXPECT_EQ(s.NumLayers, 3);
    const bool changed = row.model != row.expected;
    // A changed model has no fixed parameter and no limits left.
    for (int k = 1; k <= np; ++k) {
      EXPECT_EQ(isTrue(s.LFIX(k)), !changed && k == 2) << k;
      // LFIX counts from 1 but the span from 0, hence k - 1.
      EXPECT_EQ(s.PARU.values()[static_cast<std::size_t>(k - 1)], changed ? 0.0f : 5000.0f) << k;
    }
    // Holds for the unchanged marine rows too: a new pair's frames have no divisions yet, which is
    // reason enough to lay them out.
    EXPECT_NE(pair.modelFrames[0].XDivisions, 0) << "the model frames are laid out";
  }
}

TEST_F(ModelArraysTest, LaidOutFramesOfAMatchingModelAreLeftAlone) {
  struct Row {
    const char* name;
    std::string_view type;
    std::vector<std::vector<float>> data;
    // Each row sets the two fields to opposite answers, so a type that consulted the wrong one
    // would fail: MT with 3 divisions and length 0 must be left alone, DC with the same values
    // must be laid out.
    int divisions;        // model frame 1's x divisions before
    float inchesPerUnit;  // and its x length per division
    bool layOut;
  };
  // One-property and marine types look at the division count, other types at the length.
  const std::vector<Row> rows = {
      {"MT laid out", kMagnetotelluricData, {{50, 60, 70}}, 3, 0.0f, false},
      {"MT without divisions", kMagnetotelluricData, {{50, 60, 70}}, 0, 1.0f, true},
      {"DC laid out", kSchlumbergerArray, {{50, 60, 70}}, 0, 1.0f, false},
      {"DC without a length per division", kSchlumbergerArray, {{50, 60, 70}}, 3, 0.0f, true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    ShownPair pair = pairOf(row.type, row.data);
    // One property suits single-component data, so the shape gives no cause for a layout and the
    // frame fields alone decide.
    giveModel(pair.sounding, 3, 1, {100, 10, 1000, 5, 20});
    pair.modelFrames[0].XDivisions = row.divisions;
    pair.modelFrames[0].XInchesPerUnit = row.inchesPerUnit;
    // An origin no layout is expected to produce; if it is still there after the call, the frame
    // was not touched.
    pair.modelFrames[0].XOrigin = -7.0f;
    SetModelArrays(pair.sounding, pair.twin, pair.dataFrames, pair.modelFrames);
    EXPECT_EQ(pair.modelFrames[0].XOrigin != -7.0f, row.layOut);
    EXPECT_EQ(parameters(pair.sounding), (std::vector<float>{100, 10, 1000, 5, 20}));
  }
}

TEST_F(ModelArraysTest, ArraysThatCannotBeHadLeaveTheModelAsItWasWithAMessage) {
  ShownPair pair = pairOf(kSchlumbergerArray, {{50, 60, 70}, {10, 20, 30}});
  giveModel(pair.sounding, 3, 1, {100, 10, 1000, 5, 20});
  // Set after giveModel, so the arrays still hold five values. The second component asks for two
  // properties, hence 400,000,000 * 3 - 1 parameters, a count that still fits an int, so it is the
  // allocation that fails and not the arithmetic.
  pair.sounding.NumLayers = 400'000'000;  // 1.2e9 parameters: more than an array may hold
  MessageBoxScript script;
  SetModelArrays(pair.sounding, pair.twin, pair.dataFrames, pair.modelFrames);
  ASSERT_EQ(script.shown().size(), 1u);
  EXPECT_EQ(script.shown()[0].text, "Allocation error in SetModelArrays");
  // The counts and the values have to stay in step: a new NumParams beside the old five values
  // would send later loops past the end of PAR.
  EXPECT_EQ(pair.sounding.PropsPerLayer, 1);
  EXPECT_EQ(pair.sounding.NumParams, 5);
  EXPECT_EQ(parameters(pair.sounding), (std::vector<float>{100, 10, 1000, 5, 20}));
  EXPECT_EQ(pair.modelFrames[0].XDivisions, 0) << "no frame laid out";
}

TEST_F(ModelArraysTest, ASoundingWithoutLayersKeepsItsEmptyModel) {
  // No giveModel here. The data would ask for a second property, but for zero layers the count
  // formula gives 0 * 3 - 1 = -1, so this case must end with 0 parameters and no array.
  ShownPair pair = pairOf(kSchlumbergerArray, {{50, 60, 70}, {10, 20, 30}});
  SetModelArrays(pair.sounding, pair.twin, pair.dataFrames, pair.modelFrames);
  EXPECT_EQ(pair.sounding.NumParams, 0);
  EXPECT_FALSE(pair.sounding.PAR.isAllocated());
}

}  // namespace
}  // namespace orva
