/*
 * Checks the model part of a sounding: which layer lies at a depth, how a model moves between a
 * sounding and the clipboard record, and how one model record is copied into another. Several
 * tests share a three-layer model whose parameter vector holds the layer properties first and the
 * boundaries after them, as thicknesses or as depths. The transfer tests look at which head fields
 * travel with the arrays, which stay with the receiver, and how arrays of another size are remade.
 */
#include "data/model_record.h"

#include "data/sounding_pair.h"

#include <gtest/gtest.h>

#include <vector>

namespace orva {
namespace {

// PAR gets the properties 100, 10 and 300 in elements 1 to 3 and the two boundaries in 4 and 5,
// hence NumParams = 3 * 1 + 2. Only PAR is allocated; the other parameter arrays stay unmade.
ModelRecord threeLayers(bool useDepths, float boundary1, float boundary2) {
  ModelRecord model;
  model.NumLayers = 3;
  model.PropsPerLayer = 1;
  model.NumParams = 5;
  model.UseDepths = toLogical(useDepths);
  EXPECT_TRUE(model.PAR.allocate(5));
  const float values[] = {100.0f, 10.0f, 300.0f, boundary1, boundary2};
  for (int k = 1; k <= 5; ++k) model.PAR(k) = values[k - 1];
  return model;
}

TEST(LayerAtDepth, FindsTheLayerWithABoundaryBelongingToTheLayerBelow) {
  struct Row {
    const char* name;
    float depth;
    int layer;
  };
  const Row rows[] = {
      {"negative depth", -1.0f, 0}, {"surface", 0.0f, 1},           {"first layer", 5.0f, 1},
      {"first boundary", 10.0f, 2}, {"just above second", 29.9f, 2}, {"second boundary", 30.0f, 3},
      {"half-space", 1000.0f, 3},
  };
  // Thicknesses 10 and 20 put the boundaries at 10 and 10 + 20 = 30, the same as depths 10 and 30,
  // so one table of expected layers serves both models.
  const ModelRecord byThickness = threeLayers(false, 10.0f, 20.0f);
  const ModelRecord byDepth = threeLayers(true, 10.0f, 30.0f);
  for (const auto& row : rows) {
    EXPECT_EQ(LayerAtDepth(byThickness, row.depth), row.layer) << row.name << " (thicknesses)";
    EXPECT_EQ(LayerAtDepth(byDepth, row.depth), row.layer) << row.name << " (depths)";
  }
}

TEST(LayerAtDepth, AOneLayerModelIsLayerOneAtAnyDepth) {
  ModelRecord model;
  // With one layer both elements of PAR are properties and there is no boundary to compare with;
  // only a negative depth gives 0.
  model.NumLayers = 1;
  model.PropsPerLayer = 2;
  model.NumParams = 2;
  ASSERT_TRUE(model.PAR.allocate(2));
  EXPECT_EQ(LayerAtDepth(model, 0.0f), 1);
  EXPECT_EQ(LayerAtDepth(model, 5000.0f), 1);
  EXPECT_EQ(LayerAtDepth(model, -0.5f), 0);
}

TEST(LayerAtDepth, NeverReadsBoundariesThatTheVectorDoesNotHold) {
  ModelRecord model = threeLayers(false, 10.0f, 20.0f);
  // PAR is both source and target here. NumParams still claims 5 values while PAR holds 4, so the
  // claim alone must not decide what is read.
  ASSERT_TRUE(copyResized(model.PAR, model.PAR, 4));  // the second boundary is missing
  EXPECT_EQ(LayerAtDepth(model, 5.0f), 1);
  EXPECT_EQ(LayerAtDepth(model, 50.0f), 3);
  model.NumParams = 4;  // and not claimed either
  EXPECT_EQ(LayerAtDepth(model, 50.0f), 3);
}

TEST(PutModel, ReplacesTheModelAndMarksEveryResultStale) {
  SoundingRecord sounding;
  SmoothTwin twin;
  NullifySounding(sounding, twin);
  sounding.NumPoints = 2;
  sounding.NumComponents = 1;
  sounding.NumParams = 1;
  sounding.ModelInt2 = 3;
  ASSERT_EQ(AllocSounding(sounding, twin), 0);
  // All four flags start true, so a flag that PutModel left alone would show.
  sounding.ResponseValid = kTrue;
  sounding.ResolutionPresent = kTrue;
  sounding.EquivalencePresent = kTrue;
  sounding.InStep = kTrue;

  const ModelRecord model = threeLayers(true, 10.0f, 30.0f);
  ASSERT_EQ(PutModel(sounding, model), 0);
  EXPECT_EQ(sounding.NumLayers, 3);
  EXPECT_EQ(sounding.NumParams, 5);
  EXPECT_TRUE(isTrue(sounding.UseDepths));
  EXPECT_EQ(sounding.PAR(5), 30.0f);
  // The sounding was allocated for one parameter and the model brings no LMTP, yet the array must
  // follow the new count.
  EXPECT_EQ(sounding.LMTP.size(), 5);
  EXPECT_FALSE(isTrue(sounding.ResponseValid));
  EXPECT_FALSE(isTrue(sounding.ResolutionPresent));
  EXPECT_FALSE(isTrue(sounding.EquivalencePresent));
  EXPECT_FALSE(isTrue(sounding.InStep));
  EXPECT_TRUE(sounding.SVOLT.isAllocated()) << "the stale response stays";
  EXPECT_EQ(sounding.ModelInt2, 3) << "head fields beyond the four stay the sounding's";
}

TEST(GetModel, ReplacesAClipboardModelOfAnotherSize) {
  ModelRecord& clipboard = modelClipboard();
  EXPECT_FALSE(holdsModel(clipboard)) << "empty at start-up";
  SoundingRecord sounding;
  sounding.NumLayers = 2;
  sounding.PropsPerLayer = 1;
  sounding.NumParams = 3;
  ASSERT_TRUE(sounding.PAR.allocate(3, 1, 1, 4.0f));
  ASSERT_TRUE(sounding.LFIX.allocate(3, 1, 1, kTrue));
  ASSERT_EQ(GetModel(sounding, clipboard), 0);
  EXPECT_TRUE(holdsModel(clipboard));
  EXPECT_EQ(clipboard.PAR.size(), 3);
  EXPECT_EQ(clipboard.LFIX(3), kTrue);
  EXPECT_EQ(clipboard.PARU.size(), 3) << "arrays the sounding lacks are made empty of values";

  // LFIX is left at three elements while NumParams grows to 7: the clipboard must keep flags 1 to
  // 3 and fill 4 to 7 with false.
  sounding.NumLayers = 4;
  sounding.NumParams = 7;
  ASSERT_TRUE(sounding.PAR.allocate(7, 1, 1, 9.0f));
  ASSERT_EQ(GetModel(sounding, clipboard), 0);
  EXPECT_EQ(clipboard.PAR.size(), 7);
  EXPECT_EQ(clipboard.PAR(7), 9.0f);
  EXPECT_EQ(clipboard.LFIX.size(), 7);
  EXPECT_EQ(clipboard.LFIX(3), kTrue);
  EXPECT_EQ(clipboard.LFIX(4), kFalse);
  // The clipboard outlives the test, so it is emptied again for tests that expect it empty.
  clipboard = ModelRecord{};
}

TEST(CopyModelRecord, CopiesTheShapeAndArraysButKeepsTheOtherHeadFields) {
  const ModelRecord source = threeLayers(false, 1.0f, 2.0f);
  ModelRecord destination;
  destination.OccamSwitch = kTrue;
  destination.ModelInt1 = 2;
  ASSERT_EQ(CopyModelRecord(destination, source), 0);
  EXPECT_EQ(destination.NumParams, 5);
  EXPECT_EQ(destination.PAR(4), 1.0f);
  EXPECT_TRUE(isTrue(destination.OccamSwitch));
  EXPECT_EQ(destination.ModelInt1, 2);
  ModelRecord copy = destination;
  copy.PAR(1) = -1.0f;
  EXPECT_EQ(destination.PAR(1), 100.0f) << "a record copy is deep";
}

}  // namespace
}  // namespace orva
