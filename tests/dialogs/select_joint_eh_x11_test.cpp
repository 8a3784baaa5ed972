// Dialog 282 "Joint E and H Sounding Selection" on an X server: Xvfb is started, this test program
// runs again on it (its child half, below) and shows the dialog through SelectJointEH on a database
// of marine soundings, the clipboard empty so "Model from Clipboard" is greyed; it is photographed
// while it waits, then cancelled. Skipped where Xvfb is not installed (tools/setup installs it).

#include "data/sounding_database.h"
#include "data/state_common.h"
#include "dialogs/commands/select_joint_eh.h"
#include "tests/dialogs/dialog_photographs.h"
#include "toolkit/core/error_report.h"
#include "toolkit/resources/resource_bundle.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace orva {
namespace {

constexpr const char* kJointScreenshotVariable = "ORVA_X11_JOINT_EH_SCREENSHOTS";

TEST(JointEHSelectionOnX11, TheDialogIsPhotographedWithTheDatabasesSoundings) {
  testing_support::expectScreenshotsFromXServer("JointEHSelectionOnX11.TheDialogIsPhotographedWithTheDatabasesSoundings",
                                                kJointScreenshotVariable, {"joint_eh_selection.png"}, 500);
}

int showTheSelectionAndPhotographIt(const std::filesystem::path& folder) {
  installResources(programResources());
  WErrorMode(0);
  SoundingDatabase database;
  if (allocateProfileStorage(database) != 0) return 2;
  int status = 0;
  GrowDatabase(database, 4, status);
  if (status != 0) return 3;
  const char* names[] = {"LINE 4 INLINE E 0120", "LINE 4 XLINE H 0120", "LINE 4 INLINE E 0140", "LINE 4 XLINE H 0140"};
  for (int k = 1; k <= 4; ++k) database.SoundingNames(k).assign(names[k - 1]);
  stateCommon().JointEChoice = 3;
  stateCommon().JointHChoice = 4;
  stateCommon().JointModelChoice = 2;
  const bool shot = testing_support::photographWhileShown(kJointSelectionDialog, folder / "joint_eh_selection.png", [&] {
    bool cancel = false;
    SelectJointEH(database, cancel);
    return cancel;
  });
  return shot ? 0 : 4;
}

[[maybe_unused]] ::testing::Environment* const kJointSelectionChildHalf = ::testing::AddGlobalTestEnvironment(
    new testing_support::ChildHalfOnXServer(kJointScreenshotVariable, showTheSelectionAndPhotographIt));

}  // namespace
}  // namespace orva
