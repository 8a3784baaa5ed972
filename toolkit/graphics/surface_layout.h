#pragma once
// The layout of the oblique 3-D box of surface plots: the projection coefficients A1..A7 that
// the surface renderer uses, from the presentation graphics' view values.

namespace orva {

// The view values the layout reads (presentation units for the plot's place and size).
struct SurfaceView {
  float plotWidth = 0.0f;     // Wp
  float plotHeight = 0.0f;    // Hp
  float plotLeft = 0.0f;      // X0
  float plotBottom = 0.0f;    // Y0
  float plotTop = 0.0f;       // Y1
  float verticalDivisor = 0.0f;  // Zs
  float baseFraction = 0.5f;     // e
  float viewCosine = 0.70710677f;  // c of the view angle
  float viewSine = 0.70710677f;    // s of the view angle
  float depthSplit = 0.5f;         // r
  int columnsLessOne = 0;          // NX: the grid's columns less one
  int rowsLessOne = 0;             // NY: its rows less one
};

struct SurfaceLayout {
  float A1 = 0.0f, A2 = 0.0f, A3 = 0.0f, A4 = 0.0f, A5 = 0.0f, A6 = 0.0f, A7 = 0.0f;
};

// With s = 1.4142, h = Hp / 2, c and n the view angle's cosine and sine:
// t = ((Y1 + Y0) - (1 - e) Hp) / 2 - Y0; A1 = r s c Wp / NX, A2 = Wp (1 - r) n s / NY,
// A3 = t s c / NY, A4 = h e n s / NX, A5 = h / Zs; A1..A4 are scaled down when the box's width
// would exceed Wp; A6 centres the box across, A7 places it in height.
// A grid of fewer than two columns or rows (NX or NY below 1), or a divisor Zs of 0, has no layout:
// the coefficients stay as they were.
void YYSurfaceLayout(const SurfaceView& view, SurfaceLayout& layout);
// Its name in other designs.
inline void YYSurfaceProjection(const SurfaceView& view, SurfaceLayout& layout) { YYSurfaceLayout(view, layout); }

}  // namespace orva
