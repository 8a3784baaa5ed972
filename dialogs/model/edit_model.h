#pragma once
// EditModel: the Resistivity Model dialog, the table editor of a sounding's layered model. Every
// layer is a row of the grid (dialog 101 for one property per layer, 154 for two; model_grid.h has
// the columns); a committed cell edit is applied to the sounding at once and the sounding window
// redrawn, so the window follows the table. Forward, One Iteration and More Iterations compute
// without leaving the dialog, and the sounding window keeps answering exposure and resizing while
// it is up. In the window the pointer's values are read out, and a layer value or boundary under
// the pointer can be dragged with the first mouse button (the grid follows; the response is
// computed on release). The dialog runs its own loop on the toolkit's wait.

#include "dialogs/grid_edit_buttons.h"
#include "data/sounding_record.h"
#include "forward/solver_context.h"
#include "inversion/forward_routine_table.h"
#include "inversion/inversion_observer.h"
#include "inversion/invert_loop.h"
#include "inversion/iteration_workspace.h"
#include "util/plot_frame.h"

#include <span>

namespace orva {

inline constexpr int kModelDialog = 101;            // one property per layer, grid 1006
inline constexpr int kTwoPropertyModelDialog = 154;  // two properties per layer, grid 1184
inline constexpr int kModelGrid = 1006;
inline constexpr int kTwoPropertyModelGrid = 1184;
inline constexpr int kFittingErrorField = 1042;
inline constexpr int kModelUnitsField = 1255;
inline constexpr int kForwardButton = 40005;
inline constexpr int kOneIterationButton = 40010;
inline constexpr int kMoreIterationsButton = 40011;

// The solver of a record: the ForwardRoutineTable's choice (ForwardSolverFor) in the program.
using ForwardSolverChoice = ForwardRoutine (*)(const SoundingRecord& record);

// What the calculation buttons run with, owned by the caller.
struct ModelCalculation {
  SolverContext context;        // the sink of the solvers' and the inversion's messages, the method
  InversionTriple triple;       // More Iterations: ratio, target and iteration budget
  int& jacobianReuse;           // the inversion's work counter: 0 at opening (the run starts afresh)
  IterationWorkspace& work;
  InversionObserver& observer;  // follows the iterations (the shell's window observer, dialog 106)
  ForwardSolverChoice solverFor = ForwardSolverFor;
};

// Edits the layered model of the sounding (data and model frames: the sounding window's, drawn
// into StateCommon::SoundingWindow). calculationsShown: the three calculation buttons are shown
// (hidden otherwise). cancel: false when the dialog ended with OK or the close box, true with
// Cancel.
//
// Decided beyond the letter of the dialog's description:
// - Cancel (only offered before the first calculation) gives the sounding back its model, station
//   elevation, fit and header flags as they were at opening and redraws the window.
// - A model of more than 1000 layers is refused (model_grid.h) and the dialog not shown (cancel).
// - Row and cell insertion into a column whose row 1000 holds a value is refused with a message,
//   and insertion or deletion below a column's last filled row leaves the column as it is.
// - A calculation that ends with a nonzero status, or leaves a misfit that is not a number, is
//   written to the debug log ("ERROR:" and the status, 1 for the misfit) and its model taken back:
//   the sounding keeps the model it had before the button. A model whose forward run gives no
//   number is kept as it was (inversion/no_number_response.h) and that sentence told to the
//   context's sink once the window is redrawn.
// - A press with no parameter under the pointer starts no drag, whatever its length; the third
//   button never drags.
// - The window's menu bar and toolbar are removed while the dialog is up and given back after.
// - The position ("Dialog X=", "Dialog Y=", screen pixels) is clamped so the dialog lies on the screen.
void EditModel(SoundingRecord& sounding, SmoothTwin& twin, std::span<PlotFrame> dataFrames,
               std::span<PlotFrame> modelFrames, ModelCalculation& calculation, bool calculationsShown, bool& cancel);

}  // namespace orva
