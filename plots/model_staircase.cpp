/*
 * Turns layer properties and boundaries into the points of a depth curve, either with vertical
 * runs and horizontal steps or with one point inside each middle layer. For the stepped form,
 * rangeStaircase allocates and fills the points, addSeaLayer may then put a sea layer in front,
 * and plotStaircase draws the result. The sea must go in before drawing, as plotStaircase merges
 * points in place and draws what it finds. A count of 0 means there is no curve.
 */
#include "plots/model_staircase.h"

#include "base/allocation.h"
#include "data/state_common.h"
#include "data/units.h"
#include "util/penplot/dashed_curve.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace orva {
namespace {

// Every depth point but the first from metres to feet.
void depthsInFeet(std::span<float> depths) {
  for (std::size_t i = 1; i < depths.size(); ++i) depths[i] /= kMetresPerFoot;
}

}  // namespace

// Each layer gives two points, its top and its bottom, both held to the range. With thicknesses 10
// and 20, three layers, top 1 and bottom 100, the depths are 1, 10, 10, 30, 30, 100.
void ModelStaircase(float top, float bottom, std::span<float> values, std::span<float> depths, int& count,
                    std::span<const float> properties, std::span<const float> boundaries, int nl, bool depthForm,
                    bool inFeet) {
  count = 0;
  if (nl < 1) return;
  const auto layers = static_cast<std::size_t>(nl);
  // Tested before anything is written, so short arrays leave the output untouched with a count of
  // 0.
  if (values.size() < 2 * layers || depths.size() < 2 * layers || properties.size() < layers ||
      boundaries.size() < layers - 1) {
    return;
  }
  float z = 0.0f;
  for (std::size_t i = 0; i + 1 < layers; ++i) {
    values[2 * i] = values[2 * i + 1] = properties[i];
    depths[2 * i] = std::max(top, z);
    // The first boundary is the same number in both forms, so it is added to z = 0 either way;
    // later ones replace z in depth form and add to it otherwise.
    z = depthForm && i > 0 ? boundaries[i] : z + boundaries[i];
    z = std::min(bottom, z);
    depths[2 * i + 1] = std::max(top, z);
  }
  const std::size_t last = 2 * layers - 1;
  values[last - 1] = values[last] = properties[layers - 1];
  depths[last - 1] = std::max(top, z);
  depths[last] = std::max(top, bottom);
  if (inFeet) depthsInFeet(depths.first(last + 1));
  count = 2 * nl;
}

// Expects one property per layer followed directly by the boundaries, 2 nl - 1 entries. The arrays
// need room for nl + 2 points even for a half-space, which fills only two.
void ModelStaircase2(float bottom, std::span<float> values, std::span<float> depths, int& count,
                     std::span<const float> parameters, int nl, bool depthForm) {
  count = 0;
  if (nl < 1) return;
  const auto layers = static_cast<std::size_t>(nl);
  const std::size_t points = layers + 2;
  if (values.size() < points || depths.size() < points || parameters.size() < 2 * layers - 1) return;
  const std::span<const float> boundaries = parameters.subspan(layers);
  values[0] = values[1] = parameters[0];
  depths[0] = 0.0f;
  if (layers == 1) {
    depths[1] = bottom;
    if (stateCommon().LDInFeet) depthsInFeet(depths.first(2));
    count = 2;
    return;
  }
  depths[1] = 0.5f * boundaries[0];
  float top = boundaries[0];  // of layer i (0-based) in the loop, then of the last layer
  for (std::size_t i = 1; i + 1 < layers; ++i) {
    const float bottomOfLayer = depthForm ? boundaries[i] : top + boundaries[i];
    values[i + 1] = parameters[i];
    // A middle layer's point is the geometric mean of its boundaries in depth form (100 and 400
    // give 200), and its arithmetic middle in thickness form.
    depths[i + 1] = depthForm ? std::sqrt(top * bottomOfLayer) : top + 0.5f * boundaries[i];
    top = bottomOfLayer;
  }
  values[layers] = values[layers + 1] = parameters[layers - 1];
  depths[layers] = top + depths[layers - 1];
  depths[layers + 1] = bottom;
  if (stateCommon().LDInFeet) depthsInFeet(depths.first(points));
  count = static_cast<int>(points);
}

bool staircaseInFeet(bool onData) { return stateCommon().LDInFeet && !onData; }

Staircase rangeStaircase(const PanelDepthRange& range, std::span<const float> properties,
                         std::span<const float> boundaries, int nl, bool depthForm, bool onData) {
  Staircase staircase;
  staircase.inFeet = staircaseInFeet(onData);
  // Two points more than the layers need, the room addSeaLayer requires to insert its own.
  const auto room = 2 * static_cast<std::size_t>(std::max(nl, 0)) + 2;
  if (!tryResize(staircase.values, room) || !tryResize(staircase.depths, room)) return staircase;
  ModelStaircase(range.top, range.bottom, staircase.values, staircase.depths, staircase.count, properties, boundaries,
                 nl, depthForm, staircase.inFeet);
  // Puts the end point back on the range's own bottom, which the conversion to feet would
  // otherwise have divided.
  if (staircase.count > 0) staircase.depths[static_cast<std::size_t>(staircase.count - 1)] = range.bottom;
  return staircase;
}

void plotStaircase(Staircase& staircase, bool onData, float run, float gap, const PlotFrame& frame) {
  std::vector<float>& values = staircase.values;
  std::vector<float>& depths = staircase.depths;
  const std::size_t count =
      std::min({static_cast<std::size_t>(std::max(staircase.count, 0)), values.size(), depths.size()});
  std::size_t kept = 0;
  for (std::size_t i = 0; i < count; ++i) {
    // Drops a point equal to the last one kept, such as a layer squeezed to no height by the range
    // or the joint between two layers of equal value. As kept never passes i, no unread point is
    // overwritten.
    if (kept > 0 && values[i] == values[kept - 1] && depths[i] == depths[kept - 1]) continue;
    values[kept] = values[i];
    depths[kept] = depths[i];
    ++kept;
  }
  staircase.count = static_cast<int>(kept);
  if (onData) {
    // On the data plot depth runs along x, so the two arrays change places.
    PlotDashed(depths, values, staircase.count, run, gap, frame);
  } else {
    PlotDashed(values, depths, staircase.count, run, gap, frame);
  }
}

void addSeaLayer(Staircase& staircase, const SoundingData& s, SeaJoin join) {
  std::vector<float>& values = staircase.values;
  std::vector<float>& depths = staircase.depths;
  const auto n = static_cast<std::ptrdiff_t>(staircase.count);
  // Without a curve, or without room for two more points, the staircase stays as it was.
  if (n == 0 || values.size() < static_cast<std::size_t>(n) + 2) return;
  // Copied from the back because source and destination overlap.
  std::copy_backward(values.begin(), values.begin() + n, values.begin() + n + 2);
  std::copy_backward(depths.begin(), depths.begin() + n, depths.begin() + n + 2);
  staircase.count += 2;
  // The offsets are lengths like the model's depths: in feet with them.
  const float perFoot = staircase.inFeet ? kMetresPerFoot : 1.0f;
  const float firstDepth = depths[2];
  values[0] = values[1] = s.SeaResistivity;
  depths[0] = s.KbElevation / perFoot;
  depths[1] = join == SeaJoin::FirstDepth ? firstDepth : 0.0f;
  // Both the sea's lower end and the model's first point are then 0, and the loop below moves them
  // together to the sea floor.
  if (join == SeaJoin::SeaFloor) depths[2] = 0.0f;
  const float offset = (s.SeaDepth + s.KbElevation) / perFoot;
  // Starts at 1 because the sea's top already holds its final depth. With an elevation of 5 and a
  // sea depth of 100, in metres, the top stays at 5, the sea floor comes to 105 and a boundary at
  // 20 to 125.
  for (std::size_t i = 1; i < static_cast<std::size_t>(staircase.count); ++i) {
    depths[i] = std::max(depths[i] + offset, 0.0f);
  }
}

}  // namespace orva
