#pragma once
// The parameters of a SEG-Y trace output (dialog 254): the component (1 Ex, 2 Ey, 3 Ez, 4 Bx, 5 By,
// 6 Bz), the water depth, the sample interval in seconds, the numbers the stations and the sources
// start at; the numbers of times and of stations shown only. No command opens it yet: no SEG-Y trace
// writer exists.

namespace orva {

// Modal at the dialog's own place. OK writes back the first station and source numbers, the water
// depth, the component and the sample interval and clears cancel; Cancel sets cancel and writes
// nothing. A component outside 1..6 opens with none chosen.
void SegyParamsDialog(float& waterDepth, float& sampleInterval, int& component, int times, int stations,
                      int& firstStation, int& firstSource, bool& cancel);

}  // namespace orva
