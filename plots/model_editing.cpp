#include "plots/model_editing.h"

#include "base/allocation.h"
#include "base/logical.h"
#include "data/settings_common.h"
#include "data/state_common.h"
#include "data/units.h"
#include "plots/model_curves.h"
#include "plots/model_parameters.h"
#include "plots/model_staircase.h"
#include "plots/plot_data_types.h"
#include "toolkit/window/windows.h"
#include "util/penplot/frame_transforms.h"
#include "util/penplot/pen_plotter.h"
#include "util/penplot/window_units.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <initializer_list>
#include <limits>
#include <optional>
#include <utility>
#include <vector>

namespace orva {
namespace {

constexpr float kNotBeside = 99.0f;          // in: a candidate beside no part of its segment
constexpr float kOutsideSpan = 1.0e20f;      // in: a boundary of the model frames outside its span
constexpr float kBelowEverything = 1.0e30f;  // the bottom of the last layer, in metres
constexpr float kEditedDashRun = 0.03f;                // in
constexpr float kEditedSolidGap = 0.0001f;         // in: a continuous line
constexpr int kArrowCursor = 0;

float perFoot() { return stateCommon().LDInFeet ? kMetresPerFoot : 1.0f; }

bool between(float v, float a, float b) { return std::min(a, b) <= v && v <= std::max(a, b); }

// The types whose picked depths lie below the marine depth offset and the sea.
bool picksBelowSea(std::string_view type) {
  return stateCommon().LSEA && (isMarineTem(type) || isAnyOf(type, {kSurfaceBoreholeEz, kSurfaceBoreholeHz}));
}

// The pointer in one panel: inches from the frame's origin, w growing downward on a logarithmic
// depth axis of the model frames (which runs down from the origin).
struct PanelPointer {
  const PlotFrame* frame = nullptr;
  float u = 0.0f;
  float w = 0.0f;
};

std::optional<PanelPointer> pointerIn(std::span<const PlotFrame> frames, int number, float px, float py,
                                      bool logDown) {
  if (number < 1 || static_cast<std::size_t>(number) > frames.size()) return std::nullopt;
  const PlotFrame& f = frames[static_cast<std::size_t>(number - 1)];
  const float u = px - f.XOrigin;
  float w = py - f.YOrigin;
  const float width = static_cast<float>(f.XDivisions) * f.XInchesPerUnit;
  const float height = static_cast<float>(f.YDivisions) * f.YInchesPerUnit;
  if (!(0.0f <= u && u <= width)) return std::nullopt;
  if (logDown) {
    if (!(height <= w && w <= 0.0f)) return std::nullopt;
    w = -w;
  } else if (!(0.0f <= w && w <= height)) {
    return std::nullopt;
  }
  return PanelPointer{&f, u, w};
}

// Paper positions in one panel, in the pointer's sense.
struct PanelGeometry {
  PanelPointer at;
  bool onData = false;
  bool logDown = false;
  float offset = 0.0f;  // metres from the plotted zero to the model's surface

  // A depth (metres) on the depth axis: plain on the data plot; in the model frames below the
  // offset, in feet with depths in feet.
  float depthAt(float depth) const {
    if (onData) return DataToPaperX(depth, *at.frame);
    const float y = DataToPaperY((offset + depth) / perFoot(), *at.frame);
    return logDown ? -y : y;
  }
  float valueAt(float value) const {
    return onData ? DataToPaperY(value, *at.frame) : DataToPaperX(value, *at.frame);
  }
  float pointerAlongValues() const { return onData ? at.w : at.u; }
  float pointerAlongDepths() const { return onData ? at.u : at.w; }
};

// Parameter i (1-based) of the vector, NaN (never near) beyond it.
float entry(std::span<const float> p, int i) {
  return i >= 1 && static_cast<std::size_t>(i) <= p.size() ? p[static_cast<std::size_t>(i - 1)]
                                                           : std::numeric_limits<float>::quiet_NaN();
}

// The layers' top and bottom depths (metres) from the boundary entries.
struct LayerDepths {
  std::vector<float> bottoms;  // bottom of layer j at j - 1, j = 1..nl - 1

  float top(int layer) const { return layer <= 1 ? 0.0f : bottoms[static_cast<std::size_t>(layer - 2)]; }
  float bottom(int layer) const {
    return static_cast<std::size_t>(layer) > bottoms.size() ? kBelowEverything
                                                            : bottoms[static_cast<std::size_t>(layer - 1)];
  }
};

bool layerDepths(const ModelLayout& layout, std::span<const float> p, LayerDepths& depths) {
  if (!tryResize(depths.bottoms, static_cast<std::size_t>(std::max(layout.layers - 1, 0)))) return false;
  const int first = layout.layers * layout.propertiesPerLayer;
  float z = 0.0f;
  for (int j = 1; j < layout.layers; ++j) {
    z = layout.depthForm && j > 1 ? entry(p, first + j) : z + entry(p, first + j);
    depths.bottoms[static_cast<std::size_t>(j - 1)] = z;
  }
  return true;
}

// The parameter vector of model number `model`.
bool modelVector(const SoundingRecord& s, int model, std::vector<float>& p) {
  if (model != 0) return equivalentRow(s, model, p);
  const std::span<const float> par = s.PAR.values();
  if (!tryResize(p, par.size())) return false;
  std::copy(par.begin(), par.end(), p.begin());
  return true;
}

// Distance of candidate i from the pointer.
float candidateDistance(const PanelGeometry& g, const ModelLayout& layout, std::span<const float> p,
                        const LayerDepths& depths, int i) {
  const int nl = layout.layers;
  const int values = nl * layout.propertiesPerLayer;
  if (i <= values) {
    const int layer = (i - 1) % nl + 1;
    const bool beside =
        between(g.pointerAlongDepths(), g.depthAt(depths.top(layer)), g.depthAt(depths.bottom(layer)));
    return beside ? std::fabs(g.pointerAlongValues() - g.valueAt(entry(p, i))) : kNotBeside;
  }
  const int j = i - values;
  const float upper = entry(p, j);
  const float lower = entry(p, j + 1);
  // In the model frames two equal values span the whole panel.
  const bool within =
      (!g.onData && upper == lower) || between(g.pointerAlongValues(), g.valueAt(upper), g.valueAt(lower));
  if (!within) return g.onData ? kNotBeside : kOutsideSpan;
  return std::fabs(g.pointerAlongDepths() - g.depthAt(depths.bottom(j)));
}

int cursorFor(int parameter, int values, bool onData) {
  if (parameter == 0) return kArrowCursor;
  const bool value = parameter <= values;
  return value != onData ? kResizeLeftRightCursor : kResizeUpDownCursor;
}

// Gives parameter e the value or depth at the pointer, as far as the model allows it.
void setParameter(SoundingRecord& s, const ModelLayout& layout, int e, float value, float depth) {
  const int nl = layout.layers;
  const int values = nl * layout.propertiesPerLayer;
  const auto at = [&s](int i) -> float& { return s.PAR(i); };
  if (e <= values) {
    const int property = (e - 1) / nl + 1;
    const bool resistivity = property == 1 || (property == 2 && (isMarineType(s.DataType) || s.ModelInt1 >= 1));
    if (std::isfinite(value) && (!resistivity || value > 0.0f)) at(e) = value;
    return;
  }
  const int first = values + 1;
  const int last = layout.parameters;
  if (layout.depthForm && nl > 2) {
    const bool above = e == last || depth < at(e + 1);
    const bool below = e == first ? depth > 0.0f : depth > at(e - 1);
    if (above && below) at(e) = depth;
  } else if (!layout.depthForm && e != first) {
    float overlying = 0.0f;
    for (int k = first; k < e; ++k) overlying += at(k);
    const float thickness = depth - overlying;
    if (thickness > 0.0f) at(e) = thickness;
  } else if (depth > 0.0f) {
    at(e) = depth;
  }
}

// The staircase of the parameter's property as it is now, in exclusive-or mode.
void drawBand(const SoundingRecord& s, const ModelLayout& layout, int e, const PlotFrame& frame, bool onData) {
  const int property = e <= layout.layers * layout.propertiesPerLayer ? (e - 1) / layout.layers + 1 : 1;
  const std::span<const float> par = s.PAR.values();
  Staircase staircase = rangeStaircase(panelDepthRange(frame, onData, false), propertyValues(layout, par, property),
                                       boundaryValues(layout, par), layout.layers, layout.depthForm, onData);
  if (staircase.count == 0) return;
  if (showsSea(s.DataType)) addSeaLayer(staircase, s, SeaJoin::FirstDepth);
  NewPen(settingsCommon().KEQUV);
  plotStaircase(staircase, onData, kEditedDashRun, kEditedSolidGap, frame);
}

}  // namespace

void PickModelParam(int x, int y, std::span<const PlotFrame> dataFrames, std::span<const PlotFrame> modelFrames,
                    const SoundingRecord& sounding, int model, int& parameter, int& panel, float& distance) {
  parameter = 0;
  const ModelLayout layout = modelLayout(sounding);
  std::vector<float> p;
  LayerDepths depths;
  if (layout.layers <= 0 || !modelVector(sounding, model, p) || !layerDepths(layout, p, depths)) return;
  const bool onData = stateCommon().LMODONDAT;
  const std::span<const PlotFrame> frames = onData ? dataFrames : modelFrames;
  const bool logDown = !onData && !modelFrames.empty() && isTrue(modelFrames[0].YLogarithmic);
  const float px = windowToPageX(x);
  const float py = windowToPageY(y);
  std::optional<PanelPointer> at = pointerIn(frames, 1, px, py, logDown);
  panel = 1;
  if (!at) {
    // The second panel; the types with a sea keep both properties in the first.
    const int other = picksBelowSea(sounding.DataType) ? 1 : 2;
    if (layout.propertiesPerLayer >= 2) at = pointerIn(frames, other, px, py, logDown);
    if (!at) {
      WCursorShape(kArrowCursor);
      return;
    }
    panel = other;
  }
  const float offset = picksBelowSea(sounding.DataType) ? sounding.KbElevation + sounding.SeaDepth : 0.0f;
  const PanelGeometry geometry{*at, onData, logDown, offset};
  const int values = layout.layers * layout.propertiesPerLayer;
  const int np = std::min(layout.parameters, static_cast<int>(p.size()));
  for (int i = 1; i <= np; ++i) {
    const bool value = i <= values;
    const bool inPanel = panel == 1 ? (!value || i <= layout.layers) : (value && i > layout.layers);
    if (!inPanel) continue;
    const float d = candidateDistance(geometry, layout, p, depths, i);
    if (d < distance) {
      distance = d;
      parameter = i;
    }
  }
  WCursorShape(cursorFor(parameter, values, onData));
}

namespace {

// The model's layout cut to the parameters the sounding holds; nullopt when the parameter is
// outside them or the model has no layer.
std::optional<ModelLayout> draggedLayout(const SoundingRecord& sounding, int parameter) {
  ModelLayout layout = modelLayout(sounding);
  layout.parameters = std::min(layout.parameters, static_cast<int>(sounding.PAR.values().size()));
  if (parameter < 1 || parameter > layout.parameters || layout.layers < 1) return std::nullopt;
  return layout;
}

// Gives the parameter the value at the pointer and draws its band; exclusive-or mode and the clip
// are the caller's.
void dragTo(SoundingRecord& sounding, const ModelLayout& layout, int parameter, int x, int y, const PlotFrame& frame,
            bool onData) {
  const float px = windowToPageX(x);
  const float py = windowToPageY(y);
  float depth = onData ? PaperToDataX(px, frame) : PaperToDataY(py, frame) * perFoot();
  const float value = onData ? PaperToDataY(py, frame) : PaperToDataX(px, frame);
  if (showsSea(sounding.DataType)) depth -= sounding.KbElevation + sounding.SeaDepth;
  setParameter(sounding, layout, parameter, value, depth);
  drawBand(sounding, layout, parameter, frame, onData);
}

// Gives the parameter the value at each pointer position in turn, drawing its band at each, under
// one switch to exclusive-or mode and the panel's clip.
void dragThrough(SoundingRecord& sounding, int parameter, std::initializer_list<std::pair<int, int>> positions,
                 const PlotFrame& dataFrame, const PlotFrame& modelFrame) {
  const std::optional<ModelLayout> layout = draggedLayout(sounding, parameter);
  if (!layout) return;
  const bool onData = stateCommon().LMODONDAT;
  const PlotFrame& frame = onData ? dataFrame : modelFrame;
  SavePlotMode();
  XorModeOn();
  setPanelClipWindow(frame, onData);
  for (const auto& [x, y] : positions) dragTo(sounding, *layout, parameter, x, y, frame, onData);
  RestorePlotMode();
}

}  // namespace

void DragModel(SoundingRecord& sounding, int parameter, int x, int y, const PlotFrame& dataFrame,
               const PlotFrame& modelFrame) {
  dragThrough(sounding, parameter, {{x, y}}, dataFrame, modelFrame);
}

void DragModelStep(SoundingRecord& sounding, int parameter, int fromX, int fromY, int x, int y,
                   const PlotFrame& dataFrame, const PlotFrame& modelFrame) {
  dragThrough(sounding, parameter, {{fromX, fromY}, {x, y}}, dataFrame, modelFrame);
}

}  // namespace orva
