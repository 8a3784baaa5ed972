#pragma once
// What the calculation commands keep from one command to the next while the program runs: where
// their progress dialogs last stood and the inversion's work storage (kept so that a command does
// not allocate it afresh). The shell owns one and hands it to every calculation command.

#include "inversion/iteration_workspace.h"
#include "shell/inversion_progress_dialog.h"

namespace orva {

struct CalculationState {
  ProgressDialogPlace inversionPlace;    // dialog 106 (and the batch dialogs 183, 190)
  ProgressDialogPlace equivalencePlace;  // dialog 108
  IterationWorkspace work;
};

}  // namespace orva
