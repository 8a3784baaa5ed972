#pragma once
// File > Import > ASCII Data File > DC Resistivity (40015) run in a scripted session on a file,
// its dialogs answered as a person answers them: the array and data kind, then the columns of the
// "Flat File Columns" dialog.

#include <filesystem>
#include <string>

#include "tests/shell/scripted_session.h"
#include "toolkit/dialog/dialog_script.h"
#include "toolkit/dialog/dialogs.h"
#include "toolkit/window/standard_dialogs.h"
#include "toolkit/window/window_table.h"

namespace orva::testing_support {

inline constexpr int kVoltageCurrentButton = 1023;

struct DcAnswers {
  int arrayButton = kSchlumbergerButton;
  bool voltCurrent = true;
  int spacing = 1;
  int resistivity = 4;
  int mn = 2;  // typed only for Schlumberger
  int current = 5;  // typed only with voltages
  int stopRow = 0;  // ticked and typed when above 0
  int saveChanges = 0;  // the button that answers the question about the open sounding, 0 none asked
};

// Runs 40015 on the file with the dialogs answered as a person would.
inline void importDc(ScriptedSession& session, const std::filesystem::path& file, const DcAnswers& a) {
  StandardDialogScript files;
  files.chooseFiles({file.string()});
  DialogScript script;  // of its own: a modeless answer ends only at a wait after its dialog has gone
  if (a.saveChanges != 0) script.next().press(a.saveChanges);
  script.next().press(a.arrayButton).press(a.voltCurrent ? kVoltageCurrentButton : kResistivityOnlyButton).press(kDialogButtonOk);
  DialogScript& columns = script.whileShown(kColumnsDialog);
  columns.type(1044, std::to_string(a.spacing)).type(1045, std::to_string(a.resistivity));
  if (a.arrayButton == kSchlumbergerButton) columns.type(1068, std::to_string(a.mn));
  if (a.voltCurrent) columns.type(1070, std::to_string(a.current));
  if (a.stopRow > 0) columns.press(1048).type(1049, std::to_string(a.stopRow));
  columns.press(kDialogButtonOk);
  session.command(kImportDc, kRootWindow);
}

}  // namespace orva::testing_support
