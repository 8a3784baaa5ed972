#pragma once
// The staircase polyline that every model curve of the sounding window is drawn from.

#include <span>

namespace orva {

// One property of an nl-layer model as 2 nl points (count; 0 when nl < 1 or an array is too short
// for it): layer i is the vertical run of its value properties(i) from its top depth to its bottom
// depth. The boundaries (nl - 1) are thicknesses summed from the surface, or with depthForm the
// depths themselves (the first boundary is a depth either way). Depths are held to top..bottom:
// each at least top, the running depth at most bottom (so later thicknesses stay at the bottom,
// while a depth-form boundary is taken as given), and the last point is the bottom itself. With
// LDInFeet every point but the first is in feet.
void ModelStaircase(float top, float bottom, std::span<float> values, std::span<float> depths, int& count,
                    std::span<const float> properties, std::span<const float> boundaries, int nl, bool depthForm);

}  // namespace orva
