#pragma once
// File > Import > XYZ Data File > Frequency EM Data through the program's own loop, its dialogs
// answered as for the MaxMin survey of the samples: in the New Sounding dialog horizontal
// coplanar, frequency sounding, percent, a coil separation of 50 m and a height of 0; in the XYZ
// File Columns dialog, over the head of the file, easting 1, northing 2, no elevation, the
// distances computed, data from column 3.

#include <filesystem>
#include <string>
#include <vector>

#include "tests/shell/scripted_session.h"
#include "toolkit/dialog/dialog_script.h"
#include "toolkit/dialog/dialogs.h"
#include "toolkit/window/standard_dialogs.h"
#include "toolkit/window/window_table.h"

namespace orva::testing_support {

inline constexpr int kImportXyzFemCommand = 40120;
inline constexpr int kXyzNewFemDialog = 128;

// The command's dialogs answered so.
inline void answerMaxMinSurveyDialogs(DialogScript& script) {
  script.whileShown(kXyzNewFemDialog)
      .press(1056)
      .press(1120)
      .press(1335)
      .press(1127)
      .type(1125, "50")
      .type(1126, "0")
      .press(kDialogButtonOk);
  script.next().type(1275, "1").type(1277, "2").type(1281, "0").type(1280, "0").type(1283, "3").press(kDialogButtonOk);
}

// Imports the file so; the dialogs shown (the columns dialog's among them, with its preview).
inline std::vector<DialogScript::Shown> importMaxMinSurvey(ScriptedSession& session, const std::filesystem::path& file) {
  StandardDialogScript files;
  files.chooseFiles({file.string()});
  DialogScript script;
  answerMaxMinSurveyDialogs(script);
  session.command(kImportXyzFemCommand, kRootWindow);
  return script.shown();
}

}  // namespace orva::testing_support
