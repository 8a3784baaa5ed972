#pragma once
// File > Import > XYZ Data File > DC Resistivity Data (40210) run in a scripted session on a file:
// the New Sounding dialog answered Schlumberger, OK, and the XYZ File Columns dialog easting 1,
// northing 2, no elevation or profile column, data from column 3, OK.

#include <filesystem>

#include "tests/shell/scripted_session.h"
#include "toolkit/dialog/dialog_script.h"
#include "toolkit/dialog/dialogs.h"
#include "toolkit/window/standard_dialogs.h"
#include "toolkit/window/window_table.h"

namespace orva::testing_support {

inline constexpr int kImportXyzDc = 40210;

// The command's dialogs answered so.
inline void answerXyzDcDialogs(DialogScript& script) {
  script.next().press(kSchlumbergerButton).press(kDialogButtonOk);
  script.next().type(1275, "1").type(1277, "2").type(1281, "0").type(1280, "0").type(1283, "3").press(kDialogButtonOk);
}

inline void importXyzDc(ScriptedSession& session, const std::filesystem::path& file) {
  StandardDialogScript files;
  files.chooseFiles({file.string()});
  DialogScript script;
  answerXyzDcDialogs(script);
  session.command(kImportXyzDc, kRootWindow);
}

}  // namespace orva::testing_support
