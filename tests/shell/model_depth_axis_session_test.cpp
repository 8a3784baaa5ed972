// The model plot's depth axis of each sounding as the program's own loop lays it out: a
// frequency-EM sounding imported from an ASCII file after the MT sounding of a real EDI file takes
// its own depth decades, not the MT sounding's kilometres.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <string_view>

#include "data/state_common.h"
#include "shell/shell.h"
#include "tests/shell/scripted_session.h"
#include "toolkit/dialog/dialog_script.h"
#include "toolkit/dialog/dialogs.h"
#include "toolkit/window/standard_dialogs.h"

namespace orva {
namespace {

namespace fs = std::filesystem;

// A Horizontal Coplanar station of 50 m spacing at four frequencies (Hz, in-phase, quadrature %).
constexpr std::string_view kCoplanarReadings =
    "110\t0.5\t1.5\r\n"
    "440\t2.0\t4.5\r\n"
    "1760\t6.0\t9.0\r\n"
    "7040\t14.0\t12.0\r\n";

// The depth decades of the model plot: "10^a to 10^b".
std::string depthDecades(const PlotFrame& frame) {
  return "10^" + std::to_string(frame.YDecadeOrMinor) + " to 10^" + std::to_string(frame.YDecadeOrMinor + frame.YDivisions);
}

// File > Import > ASCII Data File > Frequency EM Data after File > Import > EDI: the new sounding
// starts from the MT sounding's 10 ohm-m half-space, which reaches a quarter of its coil spacing,
// 12.5 m; with the margins its depth axis runs from 0.9 x 0.9 x 12.5 to 1.1 x 12.5 m, the decade
// 10 to 100 m, not the MT sounding's hundreds of kilometres.
TEST(ModelDepthAxisSession, AFrequencyEmSoundingImportedAfterAnMtSoundingTakesItsOwnDepthDecades) {
  const fs::path edi = fs::absolute("fixtures/samples/mt/tf_edi_cgg.edi");  // before the session's folder is current
  testing_support::ScriptedSession session;
  testing_support::writeWholeFile(session.folder() / "HCP.TXT", std::string(kCoplanarReadings));
  fs::copy_file(edi, session.folder() / "CGG.EDI");
  ASSERT_TRUE(session.start());
  Shell& shell = session.shell();
  {
    StandardDialogScript files;
    files.chooseFiles({(session.folder() / "CGG.EDI").string()});
    session.dialogs.next().press(kDialogButtonOk);  // "sequence number of data to read": the first
    session.dialogs.whileShown(testing_support::kRotationDialog).press(kDialogButtonOk);
    session.command(testing_support::kImportEdi, kRootWindow);
  }
  ASSERT_EQ(shell.WorkSounding.DataType.view(), "Magnetotelluric Data");
  const std::string mtDecades = depthDecades(shell.ModelFrames[0]);
  {
    StandardDialogScript files;
    files.chooseFiles({(session.folder() / "HCP.TXT").string()});
    // Horizontal coplanar, percent, 50 m spacing at height 0; the columns frequency, in-phase, quadrature.
    DialogScript script;
    script.next().press(testing_support::kNo);  // Save Changes: the MT sounding as imported
    script.whileShown(128).press(1056).press(1120).press(1335).press(1127).type(1125, "50").type(1126, "0").press(
        kDialogButtonOk);
    script.whileShown(131).type(1133, "1").type(1134, "2").type(1135, "3").press(kDialogButtonOk);
    session.command(testing_support::kImportFem, kRootWindow);
  }
  ASSERT_EQ(shell.WorkSounding.DataType.view(), "Horizontal Coplanar ") << ::testing::PrintToString(session.boxTexts());
  ASSERT_EQ(shell.WorkSounding.NumLayers, 1);
  EXPECT_EQ(shell.WorkSounding.PAR(1), 10.0f) << "the MT sounding's half-space carried over";
  EXPECT_EQ(depthDecades(shell.ModelFrames[0]), "10^1 to 10^2") << "the MT sounding's were " << mtDecades;
  EXPECT_EQ(depthDecades(shell.ModelFramesHome[0]), "10^1 to 10^2") << "and Last Zoom gives them back";
  // As the window shows it when it is drawn again, and as the database keeps it.
  session.expose(stateCommon().SoundingWindow);
  EXPECT_EQ(depthDecades(shell.Database.ModelFrames(1, shell.Database.NumSoundings)), "10^1 to 10^2");
  EXPECT_TRUE(session.boxTexts().empty());
}

}  // namespace
}  // namespace orva
