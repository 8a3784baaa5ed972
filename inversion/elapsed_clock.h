#pragma once
// The elapsed-seconds clock of the long calculations: seconds since its first call in the process,
// which returns 0. The inversion engine and the equivalence analysis time their first step with it
// to decide whether a progress dialog is worth showing.

namespace orva {

double elapsedSeconds();

}  // namespace orva
