#pragma once
// What the calculation commands keep from one command to the next while the program runs: where
// their progress dialogs last stood, the inversion's work storage (kept so that a command does not
// allocate it afresh), the sink that shows the calculations' messages, and the status of the
// sounding window's last redraw after Calculate > Forward. The shell owns one and hands it to every
// calculation command.

#include "data/sounding_file_types.h"
#include "forward/solver_context.h"
#include "inversion/invert_loop.h"
#include "inversion/iteration_workspace.h"
#include "shell/inversion_progress_dialog.h"
#include "util/library_messages.h"

namespace orva {

struct CalculationState {
  ProgressDialogPlace inversionPlace;    // dialog 106 (and the batch dialogs 183, 190)
  ProgressDialogPlace equivalencePlace;  // dialog 108
  IterationWorkspace work;
  LibraryMessageSink messages;  // every message of the solvers and the inversion, as library boxes
  int forwardRedrawStatus = 0;  // the last redraw after Calculate > Forward; 0 until one reports a fault
  // Run in place of the forward routine table's solvers by every calculation of the commands, the
  // batch and profile runs included (SolverContext::solverInPlace); null in the program.
  ForwardRoutine solverInPlace = nullptr;
};

// The triple of an inversion run from the shell's control record (InversionParameters or
// SmoothInversionParameters).
inline InversionTriple tripleOf(const InversionControls& c) {
  return {c.ImprovementRatio, c.TargetMisfit, c.MaxIterations};
}

// The context of the commands' solver runs: the state's sink, the user's calculation method (the
// setting "Method=") and the state's solverInPlace.
SolverContext solverContext(CalculationState& state);

}  // namespace orva
