#pragma once
// The words the inversion engine keeps from one iteration and one run to the next.

namespace orva {

struct InversionEngineWords {
  double referenceTime = 0.0;  // s on the elapsed-seconds clock: set when a run starts and after
                               // each derivative phase; the progress-dialog decision measures from it
  bool progressShown = false;  // the progress dialog is shown for the running iteration
  int dialogX = -1;            // remembered progress-dialog position, relative units (-1: the
  int dialogY = -1;            // toolkit's default place)
};

// The one process-wide instance.
InversionEngineWords& inversionEngineWords();

}  // namespace orva
