// A layer split at a depth or deleted: exact models, with the entries beside each parameter
// travelling with it; and every example sounding's model split and deleted keeps a finite response.

#include "dialogs/model/layer_edit.h"

#include "base/diagnostics.h"
#include "base/logical.h"
#include "data/parameter_arrays.h"
#include "data/profiles.h"
#include "data/sounding_database.h"
#include "forward/solver_context.h"
#include "inversion/forward_routine_table.h"
#include "tests/support/example_database.h"
#include "tests/support/program_resources.h"
#include "toolkit/core/error_report.h"
#include "toolkit/core/message_box.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace orva {
namespace {

// A model of nl layers with p properties each has p * nl + nl - 1 parameters, since the half-space
// at the bottom has no boundary below it. With p = 1, {100, 20, 500, 10, 20} is three layers and
// two boundaries.
struct LayerModel {
  int properties = 1;
  bool depths = false;
  std::vector<float> parameters;  // properties of layers 1..nl (block by block), then the boundaries
};

// Builds a sounding from the model, giving each parameter limits and flags that depend on its
// value or place, so that a test can see where they end up after an edit.
SoundingRecord soundingWith(const LayerModel& m) {
  SoundingRecord s;
  ModelRecord model;
  model.PropsPerLayer = m.properties;
  model.NumParams = static_cast<int>(m.parameters.size());
  // Solves that count for the layers: 5 parameters give (5 + 1) / 2 = 3 layers with one property
  // and (5 + 1) / 3 = 2 layers with two.
  model.NumLayers = (model.NumParams + 1) / (m.properties + 1);
  model.UseDepths = toLogical(m.depths);
  EXPECT_TRUE(allocateParameterArrays(model, model.NumParams));
  for (int i = 1; i <= model.NumParams; ++i) {
    model.PAR(i) = m.parameters[static_cast<std::size_t>(i - 1)];
    model.PARD(i) = 0.5f * model.PAR(i);  // limits that tell each parameter's entries apart
    model.PARU(i) = 2.0f * model.PAR(i);
    model.LFIX(i) = toLogical(i % 2 == 0);
    model.LMTP(i) = toLogical(i % 3 == 0);
  }
  installParameters(s, model);
  // Set after the install, which gives the sounding its layer count. Two properties are taken as
  // an IP model here; a test of an anisotropic one changes the two counts itself.
  s.ModelInt2 = m.properties == 2 ? s.NumLayers : 0;
  return s;
}

std::vector<float> parametersOf(const SoundingRecord& s) {
  std::vector<float> values;
  for (int i = 1; i <= s.NumParams; ++i) values.push_back(s.PAR(i));
  return values;
}

// A positive operation splits that layer at the depth, a negative one deletes the layer, and 0 or
// a layer beyond the model changes nothing.
TEST(EditLayers, SplitsAndDeletesGiveTheExactModels) {
  struct Row {
    const char* name;
    LayerModel model;
    int operation;
    float depth;
    std::vector<float> expected;
  };
  // In the first row layer 2 reaches from 10 to 30, so a cut at 15 leaves thicknesses 5 and 15,
  // and the upper part takes 0.9 of the property. Deleting layer 1 shows how the boundaries
  // differ: thicknesses 10, 20 leave 20, so the layers below move up, while depths 10, 30 leave
  // 30, so the next layer grows to the surface. Deleting the bottom layer drops the boundary above
  // it.
  const Row rows[] = {
      {"split layer 2 of thicknesses 10, 20 at depth 15", {1, false, {100.0f, 20.0f, 500.0f, 10.0f, 20.0f}}, 2, 15.0f,
       {100.0f, 0.9f * 20.0f, 20.0f, 500.0f, 10.0f, 5.0f, 15.0f}},
      {"split the half-space below thickness 10 at depth 30", {1, false, {100.0f, 20.0f, 10.0f}}, 2, 30.0f,
       {100.0f, 0.9f * 20.0f, 20.0f, 10.0f, 20.0f}},
      {"depths: split layer 1 of depth 10 at depth 4", {1, true, {100.0f, 20.0f, 10.0f}}, 1, 4.0f,
       {0.9f * 100.0f, 100.0f, 20.0f, 4.0f, 10.0f}},
      {"delete layer 1 of thicknesses 10, 20", {1, false, {100.0f, 20.0f, 500.0f, 10.0f, 20.0f}}, -1, 0.0f,
       {20.0f, 500.0f, 20.0f}},
      {"depths: delete layer 1 of depths 10, 30", {1, true, {100.0f, 20.0f, 500.0f, 10.0f, 30.0f}}, -1, 0.0f,
       {20.0f, 500.0f, 30.0f}},
      {"delete the bottom layer of two: a half-space", {1, false, {100.0f, 20.0f, 10.0f}}, -2, 0.0f, {100.0f}},
      {"IP model: split layer 1", {2, false, {100.0f, 20.0f, 5.0f, 8.0f, 10.0f}}, 1, 4.0f,
       {0.9f * 100.0f, 100.0f, 20.0f, 0.9f * 5.0f, 5.0f, 8.0f, 4.0f, 6.0f}},
      {"IP model: delete layer 2", {2, false, {100.0f, 20.0f, 5.0f, 8.0f, 10.0f}}, -2, 0.0f, {100.0f, 5.0f}},
      {"operation 0 does nothing", {1, false, {100.0f, 20.0f, 10.0f}}, 0, 5.0f, {100.0f, 20.0f, 10.0f}},
      {"a layer outside the model does nothing", {1, false, {100.0f, 20.0f, 10.0f}}, 3, 5.0f, {100.0f, 20.0f, 10.0f}},
  };
  for (const Row& row : rows) {
    SoundingRecord s = soundingWith(row.model);
    EditLayers(s, row.operation, row.depth);
    // The floats are compared exactly, which is why the expected values are written as products
    // such as 0.9f * 20.0f and not as rounded decimals.
    EXPECT_EQ(parametersOf(s), row.expected) << row.name;
    const int nl = (static_cast<int>(row.expected.size()) + 1) / (row.model.properties + 1);
    EXPECT_EQ(s.NumLayers, nl) << row.name;
    EXPECT_EQ(s.NumParams, static_cast<int>(row.expected.size())) << row.name;
    EXPECT_EQ(s.ModelInt2, row.model.properties == 2 ? nl : 0) << row.name << ": the IP layers are the layers";
    EXPECT_EQ(s.ModelInt1, 0) << row.name;
  }
}

TEST(EditLayers, TheEntriesBesideEachParameterTravelWithIt) {
  // Of these five parameters, 2 and 4 are fixed and 3 is limited. After the split they stand at
  // places 1, 3, 4, 5 and 7, with the new entries at 2 and 6.
  SoundingRecord s = soundingWith({1, false, {100.0f, 20.0f, 500.0f, 10.0f, 20.0f}});
  EditLayers(s, 2, 15.0f);
  struct Entry {
    float lower, upper;
    bool fixed, limited;
    bool operator==(const Entry&) const = default;
  };
  std::vector<Entry> entries;
  for (int i = 1; i <= s.NumParams; ++i) entries.push_back({s.PARD(i), s.PARU(i), isTrue(s.LFIX(i)), isTrue(s.LMTP(i))});
  // Thickness 2 falls from 20 to 15 but keeps the limits 10 and 40 made from its old value; an
  // edit moves limits and does not work them out again.
  const std::vector<Entry> expected{
      {50.0f, 200.0f, false, false},  // rho 1 (parameter 1)
      {10.0f, 40.0f, false, false},   // the new upper part: the split layer's limits, neither fixed nor limited
      {10.0f, 40.0f, true, false},    // rho 2 (parameter 2)
      {250.0f, 1000.0f, false, true}, // rho 3 (parameter 3)
      {5.0f, 20.0f, true, false},     // thickness 1 (parameter 4)
      {5.0f, 5.0f, false, false},     // the new boundary: its value as both limits
      {10.0f, 40.0f, false, false},   // thickness 2 (parameter 5), reduced by the new layer's
  };
  EXPECT_EQ(entries, expected);
}

// The only layer is refused with a message, and the model stays as it was.
TEST(EditLayers, AOneLayerModelLosesNoLayer) {
  WErrorMode(0);
  SoundingRecord s = soundingWith({1, false, {100.0f}});
  // Takes the message box, so the test can read its text and does not wait for an answer.
  MessageBoxScript boxes;
  EditLayers(s, -1, 0.0f);
  ASSERT_EQ(boxes.shown().size(), 1u);
  EXPECT_EQ(boxes.shown()[0].text, "Cannot delete layer from single layer model");
  EXPECT_EQ(parametersOf(s), std::vector<float>{100.0f});
  EXPECT_EQ(s.NumLayers, 1);
}

TEST(EditLayers, AnAnisotropicModelStaysAnisotropic) {
  // Anisotropic and IP models both have two properties per layer; only ModelInt1 and ModelInt2
  // tell them apart. soundingWith marks this one as IP, so both are set again before the split,
  // which must raise ModelInt1 from 2 to 3 and leave ModelInt2 at 0.
  SoundingRecord s = soundingWith({2, false, {1.0f, 2.0f, 3.0f, 4.0f, 10.0f}});
  s.ModelInt1 = 2;
  s.ModelInt2 = 0;
  EditLayers(s, 1, 5.0f);
  EXPECT_EQ(s.ModelInt1, 3);
  EXPECT_EQ(s.ModelInt2, 0);
}

// The bottom of each layer but the half-space, as a depth.
std::vector<float> bottoms(const SoundingRecord& s) {
  // Makes both kinds of boundary comparable: thicknesses 10, 20 are summed to 10, 30, and depths
  // 10, 30 are taken as they are. A single layer gives an empty list.
  std::vector<float> depths;
  float depth = 0.0f;
  for (int i = 1; i < s.NumLayers; ++i) {
    // The boundaries follow all the property blocks: with three layers of one property, boundary 1
    // is parameter 4.
    const float entry = s.PAR(s.PropsPerLayer * s.NumLayers + i);
    depth = isTrue(s.UseDepths) ? entry : depth + entry;
    depths.push_back(depth);
  }
  return depths;
}

// Runs the forward solver that fits the sounding, which writes the response into the record, and
// then checks the flag, the misfit and each computed value.
bool responseIsFinite(SoundingRecord& s) {
  CollectedDiagnostics diagnostics;
  ForwardSolverFor(s)(s, SolverContext{diagnostics, kDigitalFilterMethod});
  // isfinite is needed beside the limit, because a NaN compares false with 1e10 and would slip
  // through; the limit refuses misfits that are finite but huge.
  if (!isTrue(s.ResponseValid) || !std::isfinite(s.MisfitPercent) || s.MisfitPercent >= 1e10f) return false;
  for (int component = 1; component <= s.NumComponents; ++component) {
    for (int point = 1; point <= s.NumPoints; ++point) {
      if (!std::isfinite(s.SVOLT(point, component))) return false;
    }
  }
  return true;
}

TEST(EditLayers, EveryExampleSoundingKeepsAFiniteResponseAfterASplitAndADelete) {
  WErrorMode(0);
  SoundingDatabase database;
  ASSERT_EQ(allocateProfileStorage(database), 0);
  PlotFrame mapFrame;
  bool cancel = true;
  testing_support::loadExampleDatabase(database, mapFrame, cancel);
  ASSERT_FALSE(cancel);
  ASSERT_GE(database.NumSoundings, 1);
  for (int k = 1; k <= database.NumSoundings; ++k) {
    SoundingRecord s = database.Soundings(k);
    SCOPED_TRACE(s.SoundingName.str());
    const int layers = s.NumLayers;
    // The test splits layer 2 and reads the first bottom, so a model needs at least two layers.
    ASSERT_GE(layers, 2);
    const std::vector<float> before = bottoms(s);
    // With bottoms at 10 and 30 this is 20, the middle of layer 2. In a two-layer model layer 2 is
    // the half-space and has no bottom, so the depth is 1.5 times the first one: 15 for 10.
    const float middle = 0.5f * (before.size() > 1 ? before[0] + before[1] : 3.0f * before[0]);  // inside layer 2
    EditLayers(s, 2, middle);
    EXPECT_EQ(s.NumLayers, layers + 1);
    std::vector<float> after = bottoms(s);
    EXPECT_FLOAT_EQ(after[1], middle) << "the new boundary lies where the layer was split";
    // Without the new boundary the list must match the old one again. The tolerance is relative,
    // since summing split thicknesses can round differently.
    after.erase(after.begin() + 1);
    for (std::size_t i = 0; i < before.size(); ++i) EXPECT_NEAR(after[i], before[i], 1e-4f * before[i]);
    EXPECT_TRUE(responseIsFinite(s)) << "after the split";
    // The delete works on the model already split, so the count returns to the first one, although
    // the layer removed is not the one added.
    EditLayers(s, -1, 0.0f);
    EXPECT_EQ(s.NumLayers, layers);
    EXPECT_TRUE(responseIsFinite(s)) << "after the delete";
  }
}

}  // namespace
}  // namespace orva
