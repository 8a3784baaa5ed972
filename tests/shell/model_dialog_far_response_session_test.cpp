// A response computed far from the data is drawn, by every route of the Resistivity Model dialog
// that computes one, as Calculate > Forward draws it: the data frames scaled afresh so that the
// synthetic curve lies in them. Through the program's own loop, the dialog answered by real keys
// (every layer's resistivity typed as 1 ohm-m) on four kinds of sounding: Mawlamyine 1 (DC) and
// MET1 (land TEM) of a copy of the example database, a surface-to-borehole Ez sounding typed in
// (--borehole), and the raw field amplitudes of a marine FEM sounding (--marine). The dialog's
// Forward and One Iteration each leave the curve inside the frames with the fit's RMS in the status
// bar, and so do OK, which the sounding window's redraw follows, and Calculate > Inverse... > One
// Iteration on the model typed; Calculate > Forward over a profile leaves each position's stored
// frames so.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/logical.h"
#include "data/data_type.h"
#include "data/profile_record.h"
#include "data/state_common.h"
#include "dialogs/model/edit_model.h"
#include "plots/sounding_frames.h"
#include "shell/shell.h"
#include "tests/shell/marine_fem_far_data.h"
#include "tests/shell/scripted_session.h"
#include "tests/support/layered_model.h"
#include "toolkit/dialog/dialog_script.h"
#include "toolkit/dialog/dialogs.h"
#include "toolkit/window/window_table.h"

namespace orva {
namespace {
namespace far_response {  // its own names beside the other tests' in one unity file

using testing_support::ScriptedSession;

constexpr int kEditModel = 40045;
constexpr int kFitPart = 3;
constexpr int kMawlamyine1 = 1;

int soundingWindow() { return stateCommon().SoundingWindow; }

// A surface-to-borehole Ez sounding typed in through File > New, its readings far above any
// response of a 1 A wire: the wire from (-400, -300) to (400, 300) m, the receiver 150 m down a
// borehole at (800, 0) m; its model's thicknesses held, so that its six readings can be fitted.
std::unique_ptr<ScriptedSession> boreholeSession() {
  auto session = std::make_unique<ScriptedSession>(
      std::vector<std::string>{std::string(menuModeOption(MenuMode::SurfaceToBorehole))});
  if (!session->start()) return nullptr;
  DialogScript script;
  script.whileShown(testing_support::kBoreholeDialog)
      .press(testing_support::kBoreholeEzButton)
      .type(1507, "-400")
      .type(1509, "-300")
      .type(1510, "400")
      .type(1506, "300")
      .type(1521, "0")
      .type(1520, "800")
      .type(1519, "150")
      .press(kDialogButtonOk);
  DialogScript& grid = script.whileShown(testing_support::kBoreholeEntryDialog);
  const char* const times[] = {"0.0001", "0.0003", "0.001", "0.003", "0.01", "0.03"};
  const char* const values[] = {"6e5", "5e5", "4e5", "3e5", "2e5", "1e5"};
  for (int row = 1; row <= 6; ++row) {
    grid.cell(testing_support::kTimeSeriesGrid, 2, row, times[row - 1])
        .cell(testing_support::kTimeSeriesGrid, 3, row, values[row - 1]);
  }
  grid.moveTo(testing_support::kTimeSeriesGrid, 2, 1).press(kDialogButtonOk);
  script.next().type(testing_support::kSoundingNameField, "HOLE FAR").press(kDialogButtonOk);
  if (!session->choose(testing_support::kNewBoreholeSounding, kRootWindow) || !session->boxTexts().empty()) {
    return nullptr;
  }
  if (PutModel(session->shell().WorkSounding, testing_support::layeredModel({100, 100, 100, 50, 100}, {4, 5})) != 0) {
    return nullptr;
  }
  return session;
}

std::unique_ptr<ScriptedSession> marineFemSession() {
  auto session =
      std::make_unique<ScriptedSession>(std::vector<std::string>{std::string(menuModeOption(MenuMode::Marine))});
  if (!session->start() || !testing_support::importMarineFem(*session, testing_support::kRawFieldAmplitudes,
                                                              testing_support::kMarineFemBroadsideButton)) {
    return nullptr;
  }
  return session;
}

struct Sounding {
  std::string name;
  std::function<std::unique_ptr<ScriptedSession>()> start;
  std::string resistivity;  // typed for every layer, ohm-m
};

const Sounding kSoundings[] = {
    {"Mawlamyine 1, DC", [] { return testing_support::startExampleSession(kMawlamyine1); }, "1"},
    {"MET1, land TEM", [] { return testing_support::startExampleSession(testing_support::kMet1); }, "10000"},
    {"a surface-to-borehole Ez sounding", boreholeSession, "1"},
    {"raw marine FEM field amplitudes", marineFemSession, "1"},
};

// The synthetic curve of a computed response lies in the data frames and the fit is shown.
void expectCurveInTheFrames(Shell& shell, const char* when) {
  SCOPED_TRACE(when);
  ASSERT_TRUE(isTrue(shell.WorkSounding.ResponseValid));
  EXPECT_FALSE(syntheticOutsideDataFrames(shell.WorkSounding, shell.DataFrames));
  const std::string fit = windowSlot(soundingWindow()).native->statusText(kFitPart);
  EXPECT_NE(fit.find("% RMS"), std::string::npos) << fit;
}

// Where the response is computed: a button of the dialog (the far model typed, the button, OK), or
// a command of the Calculate menu after the far model was typed and OK pressed.
struct Route {
  std::string name;
  int button;   // of the dialog, 0 none
  int command;  // of the Calculate menu, 0 none
};

const Route kRoutes[] = {
    {"the dialog's Forward", kForwardButton, 0},
    {"the dialog's One Iteration", kOneIterationButton, 0},
    {"Calculate > Inverse... > One Iteration", 0, kOneIterationButton},
};

TEST(ModelDialogFarResponse, EveryRouteDrawsTheCurveOnEveryKindOfSounding) {
  for (const Sounding& sounding : kSoundings) {
    for (const Route& route : kRoutes) {
      SCOPED_TRACE(sounding.name + ", " + route.name);
      auto session = sounding.start();
      ASSERT_NE(session, nullptr);
      Shell& shell = session->shell();
      const int layers = shell.WorkSounding.NumLayers;
      ASSERT_GE(layers, 1);
      DialogScript script;
      DialogScript& answer = script.whileShown(kModelDialog);
      for (int row = 1; row <= layers; ++row) answer.cell(kModelGrid, 2, row, sounding.resistivity);
      answer.moveTo(kModelGrid, 2, 1);
      if (route.button != 0) {
        answer.press(route.button).look([&shell] { expectCurveInTheFrames(shell, "in the dialog"); });
      }
      answer.press(kDialogButtonOk);
      ASSERT_TRUE(session->choose(kEditModel, soundingWindow()));
      ASSERT_EQ(script.shown().size(), 1u);
      if (route.button == kForwardButton) {
        for (int i = 1; i <= layers; ++i) {
          EXPECT_EQ(shell.WorkSounding.PAR(i), std::stof(sounding.resistivity)) << "layer " << i;
        }
      }
      if (route.command != 0) {
        ASSERT_TRUE(session->choose(route.command, soundingWindow()));
      }
      EXPECT_TRUE(session->boxTexts().empty()) << ::testing::PrintToString(session->boxTexts());
      expectCurveInTheFrames(shell, route.command != 0 ? "after the command" : "after OK");
    }
  }
}

// Calculate > Forward in the profile window over the profile "Metzabok", each position's model
// made 10,000 ohm-m in every layer: each position's stored data frames take its curve in.
TEST(ModelDialogFarResponse, AProfileForwardRunTakesEachFarCurveIn) {
  auto session = testing_support::startExampleSession();
  ASSERT_NE(session, nullptr);
  ASSERT_GT(stateCommon().OpenProfile, 0);
  ProfileRecord& profile = session->shell().Database.Profiles(stateCommon().OpenProfile);
  ASSERT_EQ(profile.ProfileName.trimmed(), "Metzabok");
  const int positions = profile.SoundingCount;
  ASSERT_GE(positions, 1);
  for (int k = 1; k <= positions; ++k) {
    SoundingRecord& s = profile.SoundingCopies.edit(k);
    for (int i = 1; i <= s.NumLayers; ++i) s.PAR(i) = 1.0e4f;
    s.ResponseValid = kFalse;
  }
  ASSERT_TRUE(session->choose(testing_support::kForwardCommand, stateCommon().ProfileWindow));
  for (int k = 1; k <= positions; ++k) {
    SCOPED_TRACE(k);
    SoundingRecord s = profile.SoundingCopies(k);
    ASSERT_TRUE(isTrue(s.ResponseValid));
    const PlotFrame frames[] = {profile.DataFrameCopies(1, k), profile.DataFrameCopies(2, k)};
    EXPECT_FALSE(syntheticOutsideDataFrames(s, frames));
  }
}

}  // namespace far_response
}  // namespace
}  // namespace orva
