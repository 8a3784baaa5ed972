#pragma once
// The staircase polyline that every model curve of the sounding window is drawn from, and the sea
// layer a marine sounding's curves begin with.

#include "data/sounding_record.h"
#include "util/plot_frame.h"

#include <span>
#include <vector>

namespace orva {

// One property of an nl-layer model as 2 nl points (count; 0 when nl < 1 or an array is too short
// for it): layer i is the vertical run of its value properties(i) from its top depth to its bottom
// depth. The boundaries (nl - 1) are thicknesses summed from the surface, or with depthForm the
// depths themselves (the first boundary is a depth either way). Depths are held to top..bottom:
// each at least top, the running depth at most bottom (so later thicknesses stay at the bottom,
// while a depth-form boundary is taken as given), and the last point is the bottom itself. With
// inFeet every point but the first is in feet.
void ModelStaircase(float top, float bottom, std::span<float> values, std::span<float> depths, int& count,
                    std::span<const float> properties, std::span<const float> boundaries, int nl, bool depthForm,
                    bool inFeet);

// A model of nl layers as a curve through mid-layer points (count = nl + 2; 0 when nl < 1 or an
// array is too short): parameters holds the nl values, then the nl - 1 boundaries (thicknesses, or
// with depthForm the depths of the layer bottoms). The curve starts at the first value at depth 0
// and at half the first boundary; each inner layer i gives its value at its middle (with depthForm
// the geometric mean of its top and bottom depth, else its top plus half its thickness); the last
// value is placed at the top of the last layer plus the depth of the point before (half the first
// boundary for two layers) and at the bottom. A single layer is its value from 0 to the bottom.
// With LDInFeet every point but the first is in feet.
void ModelStaircase2(float bottom, std::span<float> values, std::span<float> depths, int& count,
                     std::span<const float> parameters, int nl, bool depthForm);

// Whether a model's depths are drawn in feet: with depths in feet (LDInFeet) in the model frames; on
// the data plot (onData) a model stands on the data's abscissa and keeps the sounding's own unit.
bool staircaseInFeet(bool onData);

// The depth range of a model panel (metres, or feet with depths in feet).
struct PanelDepthRange {
  float top = 0.0f;
  float bottom = 0.0f;
};

// A staircase to draw, with room for the sea layer in front.
struct Staircase {
  std::vector<float> values;
  std::vector<float> depths;
  int count = 0;
  bool inFeet = false;  // the depths are in feet
};

// ModelStaircase over the range, in the unit of staircaseInFeet(onData), with its last depth point
// set to the bottom of the range (which replaces what the feet conversion left there); count 0 when
// there is none or no room for it.
Staircase rangeStaircase(const PanelDepthRange& range, std::span<const float> properties,
                         std::span<const float> boundaries, int nl, bool depthForm, bool onData);

// Draws the staircase as a dashed curve (run and gap in inches) in the frame: values along x and
// depths along y, or the other way round on the data plot (onData). A repeated point would end a
// dashed curve, so the points that repeat the one before (a layer held to the top or the bottom of
// the range, two layers of one value) are first taken out of the staircase.
void plotStaircase(Staircase& staircase, bool onData, float run, float gap, const PlotFrame& frame);

// Where the sea layer's run ends and the model's first layer begins.
enum class SeaJoin {
  SeaFloor,        // the first layer starts at the sea floor (the layered model)
  KeepFirstDepth,  // the first layer starts at its own first depth below the sea (the smooth model)
  FirstDepth,      // the sea's run ends, and the first layer starts, at the first depth below the sea
};

// Puts the sea layer in front of the staircase: two points more, at the sea's resistivity from the
// marine depth offset (KbElevation) down; every later depth moved down by the offset and the sea
// depth and held at 0 or more. With the staircase in feet the offset and the sea depth are
// converted too, as the model's depths are, so the drawing, the picking and the dragging of a
// boundary agree.
void addSeaLayer(Staircase& staircase, const SoundingData& sounding, SeaJoin join);

}  // namespace orva
