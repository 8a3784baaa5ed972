// A fit that cannot be computed says why, through the menus of the modes that offer the soundings
// (--marine, --borehole): a marine FEM sounding typed in with every offset 0, and a surface-to-
// borehole Ez sounding whose borehole lies broadside of the wire (where the fields of the wire's two
// ends cancel and Ez is 0). Calculate > Forward and Calculate > Inverse... > Multiple Iterations each
// tell the geometry and the points once, the fit's status part shows no row of asterisks, and
// nothing is kept as fitted: no computed response, the model as it was.

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "base/logical.h"
#include "base/no_value.h"
#include "data/data_type.h"
#include "data/parameter_arrays.h"
#include "data/state_common.h"
#include "shell/shell.h"
#include "tests/shell/scripted_session.h"
#include "tests/support/layered_model.h"
#include "toolkit/dialog/dialog_script.h"
#include "toolkit/dialog/dialogs.h"
#include "toolkit/window/window_table.h"

namespace orva {
namespace {
namespace unfit {  // its own names beside the other tests' in one unity file

using testing_support::kBoreholeDialog;
using testing_support::kBoreholeEntryDialog;
using testing_support::kBoreholeEzButton;
using testing_support::kMarineFemDialog;
using testing_support::kMarineFemEntryDialog;
using testing_support::kNewBoreholeSounding;
using testing_support::kNewMarineFem;
using testing_support::kPairsGrid;
using testing_support::kTimeSeriesGrid;
using testing_support::ScriptedSession;

constexpr int kFitPart = 3;

class UnfitSounding : public ::testing::Test {
 protected:
  void startIn(MenuMode mode) {
    session_ = std::make_unique<ScriptedSession>(std::vector<std::string>{std::string(menuModeOption(mode))});
    ASSERT_TRUE(session_->start());
  }
  SoundingRecord& sounding() { return session_->shell().WorkSounding; }
  static int soundingWindow() { return stateCommon().SoundingWindow; }
  static std::string fitShown() { return windowSlot(soundingWindow()).native->statusText(kFitPart); }
  static void nameTheSounding(DialogScript& script, const std::string& name) {
    script.next().type(testing_support::kSoundingNameField, name).press(kDialogButtonOk);
  }

  // Forward, then Multiple Iterations, from a model given (its thicknesses held when asked, for a
  // sounding of few points): each tells `told` once, shows no fit and keeps nothing as fitted.
  void expectEveryFitToSayWhy(const std::vector<float>& model, bool thicknessesHeld, const std::string& told) {
    const std::vector<int> held = thicknessesHeld ? testing_support::thicknessParameters(model) : std::vector<int>{};
    ASSERT_EQ(PutModel(sounding(), testing_support::layeredModel(model, held)), 0);
    const std::vector<float> before(&sounding().PAR(1), &sounding().PAR(1) + sounding().NumParams);
    struct Command {
      std::string name;
      int id;
      std::string fit;  // what the fit's status part shows after it (trailing blanks dropped)
    };
    const Command commands[] = {
        {"Forward", testing_support::kForwardCommand, ""},
        {"Multiple Iterations", testing_support::kMultipleIterationsCommand,
         "model not computed, 0 iterations, damping 0.000E+00"},
    };
    for (const Command& command : commands) {
      SCOPED_TRACE(command.name);
      const std::size_t shown = session_->boxTexts().size();
      ASSERT_TRUE(session_->choose(command.id, soundingWindow()));
      const std::vector<std::string> boxes = session_->boxTexts();
      EXPECT_EQ(std::vector<std::string>(boxes.begin() + static_cast<std::ptrdiff_t>(shown), boxes.end()),
                std::vector<std::string>{told});
      std::string fit = fitShown();
      fit.erase(fit.find_last_not_of(' ') + 1);
      EXPECT_EQ(fit, command.fit);
      EXPECT_EQ(fit.find('*'), std::string::npos);
      EXPECT_FALSE(isTrue(sounding().ResponseValid)) << "nothing kept as fitted";
      EXPECT_EQ(sounding().MisfitPercent, kInvalidMisfit);
      EXPECT_EQ(std::vector<float>(&sounding().PAR(1), &sounding().PAR(1) + sounding().NumParams), before);
    }
  }

  std::unique_ptr<ScriptedSession> session_;
};

TEST_F(UnfitSounding, AMarineFemSoundingWithEveryOffset0SaysWhyItHasNoFit) {
  startIn(MenuMode::Marine);
  DialogScript script;
  // The field at 1 Hz in a 500 m sea of 0.3 ohm-m (a new sounding's source dipole is 1 m long),
  // typed at offsets of 0.
  script.whileShown(kMarineFemDialog).type(1125, "1").type(1346, "500").type(1347, "0.3").press(kDialogButtonOk);
  DialogScript& grid = script.whileShown(kMarineFemEntryDialog);
  const char* const amplitudes[] = {"0.17", "0.15", "0.07"};
  for (int row = 1; row <= 3; ++row) {
    grid.cell(kPairsGrid, 2, row, "0").cell(kPairsGrid, 3, row, amplitudes[row - 1]).cell(kPairsGrid, 4, row, "1");
    grid.cell(kPairsGrid, 6, row, "-40").cell(kPairsGrid, 7, row, "1");
  }
  grid.moveTo(kPairsGrid, 2, 1).press(kDialogButtonOk);
  nameTheSounding(script, "SEA ZERO");
  ASSERT_TRUE(session_->choose(kNewMarineFem, kRootWindow));
  ASSERT_TRUE(session_->boxTexts().empty()) << session_->boxTexts().front();
  ASSERT_EQ(sounding().DataType.view(), kMarineFEMInlineE);
  ASSERT_EQ(sounding().NumPoints, 3);
  expectEveryFitToSayWhy({2.0f, 50.0f, 2.0f, 800.0f, 50.0f}, false,
                         "The inline field cannot be computed at all 3 points, so the sounding has no fit: it is "
                         "computed only at offsets beyond half the source dipole's length (0.5 m), and every offset "
                         "is 0 m");
}

TEST_F(UnfitSounding, ASurfaceToBoreholeEzSoundingBroadsideOfTheWireSaysWhyItHasNoFit) {
  startIn(MenuMode::SurfaceToBorehole);
  DialogScript script;
  // The wire from (-400, -300) to (400, 300) m, the borehole at (300, -400) m on its perpendicular
  // bisector, the receiver 150 m down.
  script.whileShown(kBoreholeDialog)
      .press(kBoreholeEzButton)
      .type(1507, "-400")
      .type(1509, "-300")
      .type(1510, "400")
      .type(1506, "300")
      .type(1521, "300")
      .type(1520, "-400")
      .type(1519, "150")
      .press(kDialogButtonOk);
  DialogScript& grid = script.whileShown(kBoreholeEntryDialog);
  const char* const times[] = {"0.0001", "0.001", "0.01", "0.1"};
  const char* const values[] = {"-3.1", "-2.2", "-0.7", "-0.05"};
  for (int row = 1; row <= 4; ++row) {
    grid.cell(kTimeSeriesGrid, 2, row, times[row - 1]).cell(kTimeSeriesGrid, 3, row, values[row - 1]);
  }
  grid.moveTo(kTimeSeriesGrid, 2, 1).press(kDialogButtonOk);
  nameTheSounding(script, "HOLE MID");
  ASSERT_TRUE(session_->choose(kNewBoreholeSounding, kRootWindow));
  ASSERT_TRUE(session_->boxTexts().empty()) << session_->boxTexts().front();
  ASSERT_EQ(sounding().DataType.view(), kSurfaceBoreholeEz);
  ASSERT_EQ(sounding().NumPoints, 4);
  expectEveryFitToSayWhy({100.0f, 10.0f, 100.0f, 200.0f, 200.0f}, true,
                         "The vertical electric field is 0 at all 4 points, so the sounding has no fit: the receiver "
                         "at east 300 m, north -400 m lies broadside of the wire, 707.1 m from both of its ends, "
                         "where the fields of the two ends cancel");
}

}  // namespace unfit
}  // namespace
}  // namespace orva
