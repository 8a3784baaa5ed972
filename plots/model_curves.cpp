#include "plots/model_curves.h"

#include "base/logical.h"
#include "data/settings_common.h"
#include "data/state_common.h"
#include "plots/model_parameters.h"
#include "plots/model_staircase.h"
#include "plots/plot_data_types.h"
#include "plots/transformed_curves.h"
#include "toolkit/graphics/attributes.h"
#include "util/penplot/clipped_plot.h"
#include "util/penplot/pen_plotter.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <optional>
#include <vector>

namespace orva {
namespace {

constexpr float kCurvesClipMargin = 0.01f;  // in
constexpr float kRun = 0.03f;         // in: dash of every model line
constexpr float kSolidGap = 0.0001f;  // in: gap of a continuous line
constexpr float kDashedGap = 0.07f;   // in: gap of an equivalent model's line
constexpr int kCurvesHardcopyWidthFactor = 5;
constexpr int kBostickPen = 1;
constexpr int kNiblettPen = 7;

float powerOfTen(int exponent) { return static_cast<float>(std::pow(10.0, exponent)); }

// The look of one curve.
struct CurveLook {
  int pen = 0;
  float gap = kSolidGap;
};

// One panel's drawing: its frame, orientation and depth range, and whether the sea is shown.
struct Panel {
  const PlotFrame& frame;
  bool onData = false;
  bool sea = false;
  const SoundingData& sounding;  // the sea's depth, resistivity and offset
};

// The staircase of one property of a model, with the sea layer in front (withSea), drawn in the
// look given.
void drawStaircase(const Panel& panel, std::span<const float> properties, std::span<const float> boundaries, int nl,
                   bool depthForm, bool withSea, bool layeredPass, CurveLook look) {
  Staircase staircase = rangeStaircase(modelDepthRange(), properties, boundaries, nl, depthForm, panel.onData);
  if (staircase.count == 0) return;
  if (withSea && panel.sea) {
    addSeaLayer(staircase, panel.sounding, layeredPass ? SeaJoin::SeaFloor : SeaJoin::KeepFirstDepth);
  }
  NewPen(look.pen);
  plotStaircase(staircase, panel.onData, kRun, look.gap, panel.frame);
}

// Property k of a model and its equivalent models (the layered pass, or the twin's smooth pass).
struct ModelPass {
  const SoundingRecord& model;
  bool equivalents = false;
  bool layered = true;  // the sounding's layered model (else the twin's smooth model)
  CurveLook look;
};

void drawModelPass(const Panel& panel, const ModelPass& pass, int k) {
  const SoundingRecord& m = pass.model;
  const ModelLayout layout = modelLayout(m);
  const bool depthForm = layout.depthForm;
  const auto draw = [&](std::span<const float> parameters, CurveLook look) {
    drawStaircase(panel, propertyValues(layout, parameters, k), boundaryValues(layout, parameters), layout.layers,
                  depthForm, true, pass.layered, look);
  };
  if (pass.equivalents) {
    // Each row of EQUIVA is a whole parameter vector in the model's own boundary form.
    std::vector<float> row;
    for (int d = 1; d <= 2 * m.NumParams; ++d) {
      if (!parameterFixed(m, (d + 1) / 2) && equivalentRow(m, d, row)) draw(row, {settingsCommon().KEQUV, kDashedGap});
    }
  }
  draw(m.PAR.values(), pass.look);
}

// The transform models of an MT sounding, computed once per call.
struct TransformModels {
  std::optional<TransformedCurve> bostick;
  std::optional<TransformedCurve> niblett;
};

TransformModels transformModels(SoundingRecord& s) {
  TransformModels models;
  if (!isMtOrCsmt(s.DataType)) return models;
  TransformedCurve curve;
  if (stateCommon().LBOSTICK && transformedCurve(s, MtTransform::NiblettBostick, curve)) models.bostick = curve;
  if (stateCommon().LNIBLETT && transformedCurve(s, MtTransform::BostickPhase, curve)) models.niblett = curve;
  return models;
}

// A transform curve's points as layers, each reaching down to its depth (no sea layer).
void drawTransformModel(const Panel& panel, const std::optional<TransformedCurve>& curve, int pen) {
  if (!curve) return;
  const std::span<const float> all = curve->values;
  const auto m = static_cast<std::size_t>(curve->count);
  drawStaircase(panel, all.first(m), all.subspan(m, m - 1), curve->count, true, false, true, {pen, kSolidGap});
}

}  // namespace

PanelDepthRange& modelDepthRange() {
  static PanelDepthRange range;
  return range;
}

PanelDepthRange panelDepthRange(const PlotFrame& f, bool onData, bool withSpan) {
  if (onData) return {powerOfTen(f.XDecadeOrMinor), powerOfTen(f.XDecadeOrMinor + f.XDivisions)};
  if (isTrue(f.YLogarithmic)) return {powerOfTen(f.YDecadeOrMinor), powerOfTen(f.YDecadeOrMinor + f.YDivisions)};
  const float span = withSpan && f.YStep >= 0.0f ? static_cast<float>(f.YDivisions) * f.YStep : 0.0f;
  return {0.0f, f.YStart + span};
}

void setPanelClipWindow(const PlotFrame& f, bool onData) {
  const float x = static_cast<float>(f.XDivisions) * f.XInchesPerUnit;
  const float y = static_cast<float>(f.YDivisions) * f.YInchesPerUnit;
  if (onData || !isTrue(f.YLogarithmic)) {
    SetClipWindow(-kCurvesClipMargin, x + kCurvesClipMargin, -kCurvesClipMargin, y + kCurvesClipMargin);
  } else {
    SetClipWindow(-kCurvesClipMargin, x + kCurvesClipMargin, y - kCurvesClipMargin, kCurvesClipMargin);
  }
}

void PlotModelCurves(SoundingRecord& sounding, SmoothTwin& twin, std::span<PlotFrame> frames, bool showLayered,
                     bool showEquivalents, bool showSmooth, bool showSmoothEquivalents) {
  if (sounding.NumLayers < 1 && twin.NumLayers < 1) return;
  const StateCommon& state = stateCommon();
  const SettingsCommon& settings = settingsCommon();
  const TransformModels transforms = transformModels(sounding);
  IGrPenWidth(settings.LineWidth, kCurvesHardcopyWidthFactor * settings.LineWidth);
  NewPen(settings.KGRID);
  const bool onData = state.LMODONDAT;
  const bool sea = showsSea(sounding.DataType);
  const int panels = sounding.ModelInt2 > 0 ? sounding.PropsPerLayer : 1;
  const bool layered = showLayered && sounding.NumParams >= 1 && sounding.PAR.isAllocated();
  const bool smooth = showSmooth && isTrue(twin.ResponseValid) && twin.NumLayers >= 1 && twin.PAR.isAllocated();
  for (int k = 1; k <= sounding.PropsPerLayer; ++k) {
    const auto index = static_cast<std::size_t>(std::min(panels, k) - 1);
    if (index >= frames.size()) continue;
    const PlotFrame& f = frames[index];
    PlotPen(f.XOrigin, f.YOrigin, -kPenUp);
    setPanelClipWindow(f, onData);
    const Panel panel{f, onData, sea, sounding};
    if (layered) {
      modelDepthRange() = panelDepthRange(f, onData, true);
      const bool equivalents = showEquivalents && isTrue(sounding.EquivalencePresent);
      drawModelPass(panel, {sounding, equivalents, true, {settings.KBEST + k - 1, kSolidGap}}, k);
    }
    modelDepthRange() = panelDepthRange(f, onData, false);
    if (smooth && k <= twin.PropsPerLayer) {
      drawModelPass(panel, {twin, showSmoothEquivalents, false, {settings.KSMOO, kSolidGap}}, k);
    }
    drawTransformModel(panel, transforms.bostick, kBostickPen);
    drawTransformModel(panel, transforms.niblett, kNiblettPen);
  }
  PlotPen(0.0f, 0.0f, kPenUp);
}

}  // namespace orva
