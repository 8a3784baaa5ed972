#pragma once
// The line spacing of hatching and software fills, per destination of the fill protocol.

namespace orva {

// The destinations of a fill: the screen side (window, memory bitmap or picture) and the open
// hardcopy.
inline constexpr int kScreenDestination = 1;
inline constexpr int kHardcopyDestination = 2;

// Line spacing for destination k (any value other than 2 is the screen side) and density 1..5
// (any other: 2), for the current fill style: the real spacings between lines along x and y, the
// integer steps their first lines are aligned to, the inset by which fill lines are shortened at
// both ends, and whether successive hatch lines alternate their direction. With the divisors
// Dy = 10 2^(d-1) + 20 and Dx = 10 2^d + 10 (d 1..5: Dy 30, 40, 60, 100, 180; Dx 30, 50, 90,
// 170, 330):
// - screen side, styles 0..2: y step max(2, surfaceHeight div Dy), x step max(2, surfaceWidth div
//   Dx); the spacings equal the steps;
// - screen side, styles 3 and 4: y step 2 for style 3 when the screen asks for a two-colour
//   software fill (softFillScreen 2), else 1; the x values are not set;
// - hardcopy, styles 0..2: spacings page height / Dy and page width / Dx of the hardcopy's report,
//   steps trunc(max(1, spacing));
// - hardcopy, styles 3 and 4: the spacing the driver asked for (hardcopyInfo.softFillStep), step
//   trunc(max(1, spacing)); the x values are not set.
// The inset is 1 on the screen side in a drawing mode other than copy, else 0; lines alternate on
// the hardcopy for styles below 3.
void YYHatchSpacing(int destination, int density, float& xSpacing, float& ySpacing, int& xStep, int& yStep,
                    float& inset, bool& alternate);

}  // namespace orva
