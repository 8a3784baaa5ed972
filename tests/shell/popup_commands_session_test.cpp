// The data-point, layer and boundary popups of the sounding window, reached as a user reaches
// them: a right click by real pointer events on Mawlamyine 1 (a Schlumberger sounding) of the
// example database, the popup item chosen by script; and MET1 (a coincident-loop TEM sounding)
// inverted with its earliest gates masked from the point popup.

#include <gtest/gtest.h>

#include "data/state_common.h"
#include "plots/tem_plotted_values.h"
#include "shell/core/pointer_rules.h"
#include "shell/shell.h"
#include "tests/shell/popup_pointer.h"
#include "tests/shell/scripted_session.h"
#include "toolkit/window/menus.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace orva {
namespace {

using testing_support::PagePoint;
using testing_support::pagePointOf;
using testing_support::rightClickAt;
using testing_support::ScriptedSession;

class PopupCommandsSession : public ::testing::Test {
 protected:
  void SetUp() override {
    session_ = testing_support::startExampleSession(1);
    ASSERT_NE(session_, nullptr);
    ASSERT_EQ(shell().WorkSounding.SoundingName.str(), "Mawlamyine 1");
    ASSERT_TRUE(isTrue(shell().WorkSounding.ResponseValid));
  }
  Shell& shell() { return session_->shell(); }
  SoundingRecord& work() { return shell().WorkSounding; }
  int soundingWindow() const { return stateCommon().SoundingWindow; }

  // Right-clicks data point p of component 1 where the data plot draws it, choosing command.
  void choosePointCommand(int p, int command) {
    SoundingRecord& s = work();
    std::vector<float> shown(static_cast<std::size_t>(s.NumPoints));
    TemApparentRes(shown, s.VOLTS.values(), s.NumPoints, 1, s);
    FloatingMenuScript menus;
    menus.choose(command);
    rightClickAt(shell(), soundingWindow(), pagePointOf(s.TIME(p, 1), shown[static_cast<std::size_t>(p - 1)], shell().DataFrames[0]),
                 nextTime());
    ASSERT_EQ(menus.shown().size(), 1u);
    EXPECT_EQ(menus.shown()[0].menuId, kDataPointPopup);
    EXPECT_EQ(shell().Pointer.popupPoint, 0) << "the pick is spent";
  }

  // Right-clicks the model plot at the page point, choosing command from the popup expected.
  void chooseModelCommand(PagePoint at, int popup, int command) {
    FloatingMenuScript menus;
    menus.choose(command);
    rightClickAt(shell(), soundingWindow(), at, nextTime());
    ASSERT_EQ(menus.shown().size(), 1u);
    EXPECT_EQ(menus.shown()[0].menuId, popup);
    EXPECT_EQ(shell().Pointer.popupParameter, 0) << "the pick is spent";
  }
  // Layer k's resistivity halfway down the layer (the half-space: below its top).
  PagePoint layerAt(int k) {
    const SoundingRecord& s = work();
    const int boundaries = s.NumLayers * s.PropsPerLayer;
    const float top = k == 1 ? 0.2f * s.PAR(boundaries + 1) : s.PAR(boundaries + k - 1);
    const float bottom = k < s.NumLayers ? s.PAR(boundaries + k) : 2.0f * top;
    return pagePointOf(s.PAR(k), std::sqrt(top * bottom), shell().ModelFrames[0]);
  }
  PagePoint boundaryAt(int b) {
    const SoundingRecord& s = work();
    const int k = b - s.NumLayers * s.PropsPerLayer;
    return pagePointOf(std::sqrt(s.PAR(k) * s.PAR(k + 1)), s.PAR(b), shell().ModelFrames[0]);
  }
  unsigned long nextTime() { return clock_ += 1000; }

  std::unique_ptr<ScriptedSession> session_;
  unsigned long clock_ = 100000;
};

TEST_F(PopupCommandsSession, MaskingFromThePointPopupChangesOnlyThoseMasksAndTheFit) {
  const int n = work().NumPoints;
  choosePointCommand(3, 40223);  // MaskPoints Begin to Here
  for (int i = 1; i <= n; ++i) EXPECT_EQ(isTrue(work().LMASK(i, 1)), i <= 3) << i;
  EXPECT_FALSE(isTrue(work().ResponseValid));
  EXPECT_FALSE(isTrue(work().InStep)) << "a change to be stored";
  EXPECT_EQ(work().NumPoints, n);

  choosePointCommand(2, 40137);  // Unmask Point
  EXPECT_FALSE(isTrue(work().LMASK(2, 1)));
  EXPECT_TRUE(isTrue(work().LMASK(1, 1)));
  choosePointCommand(n - 1, 40224);  // Mask Points Here to End
  EXPECT_TRUE(isTrue(work().LMASK(n - 1, 1)));
  EXPECT_TRUE(isTrue(work().LMASK(n, 1)));
  EXPECT_FALSE(isTrue(work().LMASK(n - 2, 1)));
}

TEST_F(PopupCommandsSession, DeletingPointsKeepsTheTwinAndTheSegmentsInStepAndClearsTheFit) {
  SoundingRecord& s = work();
  const int n = s.NumPoints;
  const float third = s.TIME(3, 1);
  const float last = s.TIME(n, 1);
  choosePointCommand(2, 40114);  // Delete Point
  ASSERT_EQ(s.NumPoints, n - 1);
  EXPECT_EQ(s.TIME(2, 1), third);
  EXPECT_EQ(s.VOLTS.extent(1), n - 1);
  EXPECT_FALSE(isTrue(s.ResponseValid));
  EXPECT_FALSE(isTrue(s.InStep));
  EXPECT_TRUE(shell().WorkTwin.VOLTS.sharesStorageWith(s.VOLTS)) << "the twin shows the same data";
  EXPECT_EQ(shell().WorkTwin.NumPoints, n - 1);
  for (int k = 1; k <= s.NumShifts; ++k) EXPECT_LE(s.SHIFTS(k), n - 1) << "segments recounted";

  // The last point too leaves a response of other data behind.
  session_->command(testing_support::kForwardCommand, soundingWindow());
  ASSERT_TRUE(isTrue(s.ResponseValid));
  choosePointCommand(n - 1, 40114);
  EXPECT_EQ(s.NumPoints, n - 2);
  EXPECT_NE(s.TIME(n - 2, 1), last);
  EXPECT_FALSE(isTrue(s.ResponseValid));

  // Here to End on the first point removes nothing.
  choosePointCommand(1, 40157);
  EXPECT_EQ(s.NumPoints, n - 2);
}

TEST_F(PopupCommandsSession, LayerPopupsFixFreeSplitAndDeleteThePickedLayer) {
  SoundingRecord& s = work();
  const int layers = s.NumLayers;
  ASSERT_GE(layers, 3);
  ASSERT_EQ(s.PropsPerLayer, 1);
  chooseModelCommand(layerAt(2), kLayerPopup, 40146);  // Fix Layer Resistivity
  EXPECT_TRUE(isTrue(s.LFIX(2)));
  EXPECT_TRUE(isTrue(s.ResponseValid)) << "fixing recomputes nothing";
  EXPECT_FALSE(isTrue(s.InStep)) << "a change to be stored";
  chooseModelCommand(layerAt(2), kLayerPopup, 40149);  // Free Layer Resistivity
  EXPECT_FALSE(isTrue(s.LFIX(2)));
  const int b = layers + 1;
  chooseModelCommand(boundaryAt(b), kBoundaryPopup, 40147);  // Fix Layer Thickness/Depth
  EXPECT_TRUE(isTrue(s.LFIX(b)));

  const std::vector<float> response(s.SVOLT.values().begin(), s.SVOLT.values().end());
  chooseModelCommand(layerAt(2), kLayerPopup, 40036);  // Split Layer
  EXPECT_EQ(s.NumLayers, layers + 1);
  EXPECT_EQ(s.NumParams, 2 * (layers + 1) - 1);
  EXPECT_TRUE(isTrue(s.ResponseValid)) << "the response of the new model";
  EXPECT_FALSE(std::equal(response.begin(), response.end(), s.SVOLT.values().begin()));

  chooseModelCommand(layerAt(1), kLayerPopup, 40031);  // Delete Layer
  EXPECT_EQ(s.NumLayers, layers);
  EXPECT_TRUE(isTrue(s.ResponseValid));
}

// MET1 opened from the example database, and its inversion from a given model.
class Met1MaskSession : public PopupCommandsSession {
 protected:
  void SetUp() override {
    session_ = testing_support::startExampleSession(4);
    ASSERT_NE(session_, nullptr);
    ASSERT_EQ(work().SoundingName.trimmed(), "MET1");
  }
  struct Inverted {
    std::vector<float> model;
    float misfit = 0.0f;
  };
  // Calculate > Inverse... > Multiple Iterations from the model given.
  Inverted invertFrom(const std::vector<float>& start) {
    SoundingRecord& s = work();
    std::copy(start.begin(), start.end(), s.PAR.values().begin());
    s.ResponseValid = kFalse;
    session_->command(testing_support::kMultipleIterationsCommand, soundingWindow());
    EXPECT_TRUE(isTrue(s.ResponseValid));
    return {{s.PAR.values().begin(), s.PAR.values().end()}, s.MisfitPercent};
  }
};

TEST_F(Met1MaskSession, TheEarliestGatesMaskedFromThePointPopupTakeNoPartInTheInversion) {
  SoundingRecord& s = work();
  const int n = s.NumPoints;
  int first = 1;
  while (first <= n && isTrue(s.LMASK(first, 1))) ++first;
  const int last = first + 2;  // three gates more
  ASSERT_LT(last, n);
  std::vector<bool> masks;
  for (int i = 1; i <= n; ++i) masks.push_back(isTrue(s.LMASK(i, 1)));
  const std::vector<float> start(s.PAR.values().begin(), s.PAR.values().end());
  const Inverted unmasked = invertFrom(start);

  choosePointCommand(last, 40223);  // MaskPoints Begin to Here
  for (int i = 1; i <= n; ++i) {
    EXPECT_EQ(isTrue(s.LMASK(i, 1)), i <= last || masks[static_cast<std::size_t>(i - 1)]) << "gate " << i;
  }
  const Inverted masked = invertFrom(start);
  EXPECT_NE(masked.model, unmasked.model);
  EXPECT_NE(masked.misfit, unmasked.misfit);

  // Whatever the masked gates hold, the inversion ends where it did.
  for (int i = first; i <= last; ++i) s.VOLTS(i, 1) *= 10.0f;
  const Inverted changed = invertFrom(start);
  EXPECT_EQ(changed.model, masked.model);
  EXPECT_EQ(changed.misfit, masked.misfit);
}

}  // namespace
}  // namespace orva
