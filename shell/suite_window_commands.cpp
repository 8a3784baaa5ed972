// The model-suite window's Edit > Labels (40264): every plot label in the grid of dialog 300, the
// window drawn again after OK; and File > Export > SEG-Y Suite Data File (40160): the SEG-Y Output
// Parameters dialog, whose choices are kept for the run, and nothing else.

#include "data/state_common.h"
#include "dialogs/commands/segy_options.h"
#include "shell/shell.h"
#include "suite/suite_labels.h"

namespace orva {

void Shell::EditSuiteLabelsCommand() {
  EditSuiteLabels(Cancelled);
  if (!Cancelled) {
    ExposeWindow();
    Database.Saved = false;  // the labels are kept with the database
  }
  EndHandler();
}

void Shell::SuiteSegyOptionsCommand() {
  const int suite = stateCommon().SuiteWindow;
  if (suite > 0 && CurrentWindow == suite) {
    SegyOptions(SegyOptionsKept.formatCode, SegyOptionsKept.bigEndian, SegyOptionsKept.ebcdicHeader, Cancelled);
  }
  EndHandler();
}

}  // namespace orva
