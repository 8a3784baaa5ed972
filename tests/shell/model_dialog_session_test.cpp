// Edit > Model through the program's own loop on the example database: the Resistivity Model
// dialog answered by script while the sounding window is open. A committed cell edit is applied at
// once and the window redrawn; Cancel gives the model back; the calculation buttons run the real
// solvers and the inversion, and what the dialog leaves is what OK keeps.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <memory>
#include <utility>
#include <vector>
#include <string>

#include "base/fixed_text.h"
#include "base/logical.h"
#include "data/state_common.h"
#include "dialogs/model/edit_model.h"
#include "dialogs/model/edit_soft_limits.h"
#include "dialogs/model/model_grid.h"
#include "shell/inversion_window_observer.h"
#include "shell/shell.h"
#include "tests/shell/recorded_sounding_window.h"
#include "tests/shell/scripted_session.h"
#include "tests/support/example_database.h"
#include "toolkit/dialog/dialog_fields.h"
#include "toolkit/dialog/dialogs.h"
#include "toolkit/graphics/destination.h"
#include "toolkit/window/menus.h"
#include "toolkit/window/windows.h"
#include "util/penplot/frame_transforms.h"
#include "toolkit/window/window_table.h"

namespace orva {
namespace {

constexpr int kEditModel = 40045;
using testing_support::kCancel;
using testing_support::kSoftModelLimits;

// A session on a copy of the example database with sounding `position` in the sounding window.
class ModelDialogSession : public ::testing::Test {
 protected:
  void open(int position) {
    session_ = testing_support::startExampleSession(position);
    ASSERT_NE(session_, nullptr);
    window_ = stateCommon().SoundingWindow;
    ASSERT_GT(window_, 0);
  }
  Shell& shell() { return session_->shell(); }
  DialogScript& script(int dialog = kModelDialog) { return session_->dialogs.whileShown(dialog); }
  void editModel() { session_->command(kEditModel, window_); }

  std::unique_ptr<testing_support::ScriptedSession> session_;
  int window_ = 0;
};

TEST_F(ModelDialogSession, ACommittedCellIsAppliedAndDrawnAtOnceAndOkKeepsIt) {
  open(1);  // Mawlamyine 1, a Schlumberger sounding
  SoundingRecord& s = shell().WorkSounding;
  ASSERT_GE(s.NumLayers, 3);
  const float thickness1 = s.PAR(s.NumLayers + 1);
  // The window's redraws of a dialog left at once (the menu bar going and coming back resizes it).
  script().press(kDialogButtonOk);
  testing_support::SoundingWindowDrawings drawings;
  editModel();
  const int unchanged = drawings.redraws();
  DialogScript edit;  // a script of its own: an answer ends once a wait sees its dialog gone
  edit.whileShown(kModelDialog).cell(kModelGrid, 2, 2, "50").moveTo(kModelGrid, 4, 1).press(kDialogButtonOk);
  drawings.forget();
  editModel();
  EXPECT_EQ(s.PAR(2), 50.0f);
  EXPECT_EQ(s.PAR(s.NumLayers + 1), thickness1);
  EXPECT_FALSE(isTrue(s.ResponseValid)) << "the response belongs to the old model";
  EXPECT_FALSE(isTrue(s.InStep)) << "the database's copy differs";
  EXPECT_EQ(drawings.redraws(), unchanged + 1) << "once more when the cell was committed";
  ASSERT_EQ(edit.shown().size(), 1u);
  EXPECT_EQ(edit.shown()[0].caption, "Resistivity Model");
  EXPECT_EQ(edit.shown()[0].texts.at(kModelUnitsField), s.LengthUnit.trimmed());
  EXPECT_NE(windowSlot(window_).menu, nullptr) << "the window has its menu back";
  EXPECT_TRUE(session_->boxTexts().empty());
}

TEST_F(ModelDialogSession, CancelGivesTheModelBackAsItWasAtOpening) {
  open(1);
  SoundingRecord& s = shell().WorkSounding;
  const SoundingRecord before = s;
  script().cell(kModelGrid, 2, 1, "7").moveTo(kModelGrid, 2, 2).type(kSurfaceElevationField, "55")
      .press(kCancel);
  testing_support::SoundingWindowDrawings drawings;
  editModel();
  EXPECT_EQ(s.PAR(1), before.PAR(1));
  EXPECT_EQ(s.Elevation, before.Elevation);
  EXPECT_EQ(isTrue(s.ResponseValid), isTrue(before.ResponseValid));
  EXPECT_EQ(isTrue(s.InStep), isTrue(before.InStep));
  EXPECT_GE(drawings.redraws(), 2) << "the edit drawn, then the model given back drawn";
}

TEST_F(ModelDialogSession, MoreIterationsFitTheModelHideCancelAndOkKeepsTheFittedModel) {
  open(1);
  SoundingRecord& s = shell().WorkSounding;
  // A start far from the fit: every resistivity doubled.
  for (int i = 1; i <= s.NumLayers; ++i) s.PAR(i) *= 2.0f;
  s.ResponseValid = kFalse;
  const float start = s.PAR(1);
  script().press(kForwardButton).press(kMoreIterationsButton).press(kCancel);
  editModel();
  // Cancel is gone after a calculation: the toolkit's Cancel is then the close box, which applies.
  EXPECT_NE(s.PAR(1), start) << "the grid showed the fitted model, so applying it kept the fit";
  EXPECT_TRUE(isTrue(s.ResponseValid));
  EXPECT_LT(s.MisfitPercent, 20.0f);
  EXPECT_TRUE(session_->boxTexts().empty());
}

TEST_F(ModelDialogSession, AnOkOnAChangedModelMakesTheProgramAskToStoreAndSaveOnExit) {
  open(1);
  script().cell(kModelGrid, 2, 2, "50").press(kDialogButtonOk);
  editModel();
  session_->dialogs.next().press(testing_support::kYes);  // store the sounding into the database
  session_->dialogs.next().press(testing_support::kNo);   // save the database file: no
  session_->closeBox(0);
  const std::vector<int> shown = session_->dialogsShown();
  EXPECT_EQ(std::count(shown.begin(), shown.end(), testing_support::kSaveChangesDialog), 2);
  EXPECT_TRUE(session_->ended());
}

TEST_F(ModelDialogSession, AFixedTopLayerOfATemSoundingNeverMovesInMoreIterations) {
  open(4);  // MET1, a coincident-loop TEM sounding
  SoundingRecord& s = shell().WorkSounding;
  ASSERT_GE(s.NumLayers, 2);
  s.LFIX(1) = kTrue;  // shown ticked in the grid's Fix? column
  for (int i = 2; i <= s.NumLayers; ++i) s.PAR(i) *= 1.5f;
  const float top = s.PAR(1);
  const float misfitBefore = s.MisfitPercent;
  script().press(kForwardButton).press(kMoreIterationsButton).press(kDialogButtonOk);
  editModel();
  EXPECT_EQ(s.PAR(1), top);
  EXPECT_TRUE(isTrue(s.LFIX(1))) << "the grid gave the flag back";
  EXPECT_TRUE(isTrue(s.ResponseValid));
  EXPECT_LE(s.MisfitPercent, misfitBefore * 1.5f + 1.0f);
  EXPECT_TRUE(session_->boxTexts().empty());
}

TEST_F(ModelDialogSession, SoftLimitsTypedInTheirDialogHoldInTheNextMoreIterations) {
  open(1);
  SoundingRecord& s = shell().WorkSounding;
  const float fitted = s.PAR(1);
  s.LMTP(1) = kTrue;  // Limit? ticked: the limits typed now are in force
  const std::string lower = std::to_string(1.5f * fitted);
  const std::string value = std::to_string(1.6f * fitted);
  const std::string upper = std::to_string(2.0f * fitted);
  script(kSoftLimitsDialog).cell(kSoftLimitsGrid, 2, 1, lower).cell(kSoftLimitsGrid, 3, 1, value)
      .cell(kSoftLimitsGrid, 4, 1, upper).moveTo(kSoftLimitsGrid, 2, 2).press(kDialogButtonOk);
  session_->command(kSoftModelLimits, window_);
  EXPECT_NEAR(s.PAR(1), 1.6f * fitted, 1e-3f * fitted);
  EXPECT_NEAR(s.PARD(1), 1.5f * fitted, 1e-3f * fitted);
  EXPECT_FALSE(isTrue(s.InStep)) << "the limits differ from the database's copy";
  EXPECT_NE(windowSlot(window_).menu, nullptr) << "the window has its menu back";
  DialogScript iterate;
  iterate.whileShown(kModelDialog).press(kMoreIterationsButton).press(kDialogButtonOk);
  editModel();
  EXPECT_GE(s.PAR(1), 1.5f * fitted * 0.999f);
  EXPECT_LE(s.PAR(1), 2.0f * fitted * 1.001f);
  EXPECT_TRUE(session_->boxTexts().empty());
}

// What the Fitting Error field shows, without blanks.
std::string fittingErrorText() {
  WDialogSelect(kModelDialog);
  std::array<char, 32> text{};
  WDialogGetString(kFittingErrorField, text);
  return std::string(trimmedText(std::string_view(text.data(), text.size())));
}

// The Fitting Error field and the status bar show the misfit of the model as it stands: a
// value just after a calculation, blank once the model changed after it.
void expectFitShown(const SoundingRecord& s, int window, bool shown, const char* after) {
  const std::string status(trimmedText(windowSlot(window).native->statusText(kLayeredFitStatusPart)));
  if (!shown) {
    EXPECT_EQ(fittingErrorText(), "") << after;
    EXPECT_EQ(status, "") << after;
    return;
  }
  ASSERT_TRUE(isTrue(s.ResponseValid)) << after;
  float field = 0.0f;
  WDialogSelect(kModelDialog);
  WDialogGetReal(kFittingErrorField, field);
  EXPECT_NEAR(field, s.MisfitPercent, 1e-5f * s.MisfitPercent) << after;
  EXPECT_NE(status.find("% RMS"), std::string::npos) << after;
}

TEST_F(ModelDialogSession, TheFittingErrorGoesBlankWhenColumnMathChangesTheModelAndShowsTheNextFit) {
  open(1);
  SoundingRecord& s = shell().WorkSounding;
  float firstFit = 0.0f;
  float secondFit = 0.0f;
  DialogScript& dialog = script();
  dialog.press(kForwardButton)
      .look([&] {
        expectFitShown(s, window_, true, "Forward");
        firstFit = s.MisfitPercent;
      })
      .moveTo(kModelGrid, 2, 2)
      .press(kAddToButton)
      .look([&] { expectFitShown(s, window_, false, "Add To"); })
      .press(kForwardButton)
      .look([&] {
        expectFitShown(s, window_, true, "Forward after Add To");
        secondFit = s.MisfitPercent;
      })
      .press(kMultiplyByButton)
      .look([&] { expectFitShown(s, window_, false, "Multiply By"); })
      .press(kDialogButtonOk);
  session_->dialogs.next().type(testing_support::kAskRealField, "40").press(kDialogButtonOk);
  session_->dialogs.next().type(testing_support::kAskRealField, "3").press(kDialogButtonOk);
  const float second = s.PAR(2);
  editModel();
  EXPECT_NE(firstFit, secondFit) << "Add To changed the model the second fit belongs to";
  EXPECT_FLOAT_EQ(s.PAR(2), 3.0f * (second + 40.0f)) << "Add To, then Multiply By changed layer 2";
  EXPECT_FALSE(isTrue(s.ResponseValid));
  EXPECT_TRUE(session_->boxTexts().empty());
}

TEST_F(ModelDialogSession, ABoundaryDraggedInTheSoundingWindowMovesInTheGridAndTheModel) {
  open(1);
  SoundingRecord& s = shell().WorkSounding;
  const int nl = s.NumLayers;
  const float depth = s.PAR(nl + 1);  // the first boundary (a thickness model)
  ASSERT_FALSE(isTrue(s.UseDepths));
  const PlotFrame& f = shell().ModelFrames[0];
  // The boundary's middle in window pixels, and a point twice as deep.
  const auto pixelAt = [&f](float value, float d) {
    const float x = f.XOrigin + DataToPaperX(value, f);
    const float y = f.YOrigin + DataToPaperY(d, f);
    int px = 0;
    int py = 0;
    YYRelToPixels(static_cast<int>(x * 1000.0f), static_cast<int>(10000.0f - y * 1250.0f), px, py);
    return std::pair{px, py};
  };
  // The window as the dialog leaves it: without its menu bar and toolbar (a taller client area).
  WMenu(0, window_);
  WMenuToolbar(0, window_);
  shell().HandleWaitingMessages();
  WindowChoose(window_);
  const float middle = std::sqrt(s.PAR(1) * s.PAR(2));
  const auto [x0, y0] = pixelAt(middle, depth);
  const auto [x1, y1] = pixelAt(middle, 2.0f * depth);
  using platform::SimulatedMouse;
  script().mouse(window_, SimulatedMouse::Move, 0, x0, y0).mouse(window_, SimulatedMouse::Press, 1, x0, y0)
      .mouse(window_, SimulatedMouse::Move, 1, x1, (y0 + y1) / 2).mouse(window_, SimulatedMouse::Move, 1, x1, y1)
      .mouse(window_, SimulatedMouse::Release, 1, x1, y1)
      .look([&] { expectFitShown(s, window_, true, "the drag's release"); })
      .press(kDialogButtonOk);
  editModel();
  EXPECT_NEAR(s.PAR(nl + 1), 2.0f * depth, 0.1f * depth) << "OK applied the grid, which followed the drag";
  EXPECT_TRUE(isTrue(s.ResponseValid)) << "the response was computed on release";
}

}  // namespace
}  // namespace orva
