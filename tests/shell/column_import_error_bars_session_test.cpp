// Use Error Bars after a column-file import through the program's own loop, one route for every
// Flat File Columns dialog (DC, DC/IP, frequency EM, EM conductivity, MT, circular-loop Hz, marine
// CSEM, TEM, marine TEM), the file written by the test and the dialogs answered by script: a point
// in use whose error is 0 leaves the switch off and the user is told how many points lack one, as
// the EDI and USF imports do; the same point masked leaves it on and nothing is said.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/logical.h"
#include "data/state_common.h"
#include "tests/shell/column_import_routes.h"
#include "tests/shell/scripted_session.h"
#include "toolkit/window/menus.h"
#include "toolkit/window/window_table.h"

namespace orva {
namespace {

using testing_support::ColumnImportRoute;
using testing_support::ScriptedSession;

constexpr int kGapPoint = 3;

// The check mark of Calculate > Use Error Bars says the switch (the marine menus have no such item).
void expectSwitchShown(bool on) {
  const auto state = windowSlot(stateCommon().SoundingWindow).menu->state(testing_support::kUseErrorBars);
  if (state.has_value()) {
    EXPECT_EQ(state->checked, on);
  }
}

TEST(ColumnImportErrorBars, AnUnmaskedPointWithoutAnErrorLeavesUseErrorBarsOffAndIsToldAMaskedOneDoesNot) {
  for (const ColumnImportRoute& route : testing_support::columnImportRoutes()) {
    SCOPED_TRACE(std::string(route.name));
    ScriptedSession session(testing_support::menuModeArguments(route.mode));
    ASSERT_TRUE(session.start());
    Shell& shell = session.shell();
    const auto error = [](int i) { return i == kGapPoint ? 0.0f : 2.0f + 0.5f * static_cast<float>(i); };

    const std::filesystem::path gap = session.folder() / "GAP.DAT";
    testing_support::writeRouteFile(route, gap, error, [](int) { return false; });
    testing_support::importThrough(session, route, gap);
    ASSERT_FALSE(shell.Cancelled) << ::testing::PrintToString(session.boxTexts());
    ASSERT_EQ(shell.WorkSounding.NumPoints, testing_support::kRoutePoints);
    EXPECT_EQ(shell.WorkSounding.UVOLTS(kGapPoint, 1), 0.0f);
    EXPECT_GT(shell.WorkSounding.UVOLTS(kGapPoint + 1, 1), 0.0f);
    EXPECT_FALSE(isTrue(shell.WorkSounding.WeightMisfit));
    EXPECT_FALSE(isTrue(shell.WorkTwin.WeightMisfit));
    expectSwitchShown(false);
    const std::string told =
        "GAP: 1 of the 6 points in use has no error bar (0 or less), so Use Error Bars is left off.";
    EXPECT_EQ(session.boxTexts(), std::vector<std::string>{told});

    const std::filesystem::path masked = session.folder() / "MASKED.DAT";
    testing_support::writeRouteFile(route, masked, error, [](int i) { return i == kGapPoint; });
    testing_support::importThrough(session, route, masked);
    ASSERT_FALSE(shell.Cancelled) << ::testing::PrintToString(session.boxTexts());
    EXPECT_TRUE(isTrue(shell.WorkSounding.LMASK(kGapPoint, 1)));
    EXPECT_TRUE(isTrue(shell.WorkSounding.WeightMisfit));
    EXPECT_TRUE(isTrue(shell.WorkTwin.WeightMisfit));
    expectSwitchShown(true);
    EXPECT_EQ(session.boxTexts().size(), 1u) << "nothing more said: " << session.boxTexts().back();
  }
}

// A file whose error column holds no error at all was given errors all the same: the switch stays
// off and the user is told every point lacks one.
TEST(ColumnImportErrorBars, AnErrorColumnOfZerosIsToldForEveryPoint) {
  const ColumnImportRoute& route = testing_support::routeNamed("DC Schlumberger");
  ScriptedSession session;
  ASSERT_TRUE(session.start());
  const std::filesystem::path file = session.folder() / "ZEROS.DAT";
  testing_support::writeRouteFile(route, file, [](int) { return 0.0f; }, [](int) { return false; });
  testing_support::importThrough(session, route, file);
  ASSERT_FALSE(session.shell().Cancelled) << ::testing::PrintToString(session.boxTexts());
  EXPECT_FALSE(isTrue(session.shell().WorkSounding.WeightMisfit));
  const std::string told =
      "ZEROS: 6 of the 6 points in use have no error bar (0 or less), so Use Error Bars is left off.";
  EXPECT_EQ(session.boxTexts(), std::vector<std::string>{told});
}

}  // namespace
}  // namespace orva
