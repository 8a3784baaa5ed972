#include "plots/model_plot.h"

#include "base/logical.h"
#include "data/axis_titles.h"
#include "data/settings_common.h"
#include "data/state_common.h"
#include "data/units.h"
#include "plots/model_curves.h"
#include "plots/panel_titles.h"
#include "plots/plot_data_types.h"
#include "plots/report_title.h"
#include "toolkit/graphics/attributes.h"
#include "util/penplot/clipped_plot.h"
#include "util/penplot/frame_axes.h"
#include "util/penplot/frame_transforms.h"
#include "util/penplot/pen_plotter.h"
#include "util/penplot/plotted_text.h"
#include "util/text_edit.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string_view>

namespace orva {
namespace {

constexpr float kModelPlotClipMargin = 0.01f;
constexpr float kSeaLabelDrop = 0.3f;
constexpr float kSeaLabelInset = 0.18f;
constexpr float kSeaLabelHeight = 0.18f;
constexpr std::string_view kSeaLabel = "SeaWater";
constexpr int kModelPlotHardcopyWidthFactor = 5;

enum TitleEntry : int { kConductivity = 19, kModelIpEffect = 24, kResistivity = 31, kDepth = 32 };

Text40 depthTitle(const SoundingData& s) {
  Text40 text = axisTitle(settingsCommon().axisTitles, kDepth);
  if (lengthUnitIsFeet(s.LengthUnit) || stateCommon().LDInFeet) {
    ReplaceSubstring(text, static_cast<int>(Text40::width), "(m)", 3, "(ft)", 4);
  }
  return text;
}

Text40 propertyTitle(const SoundingRecord& s, const SmoothTwin& twin, int panel) {
  int entry = kResistivity;
  if (sameDataType(twin.DataType, kEmConductivityData)) {
    entry = kConductivity;
  } else if (panel == 2 && s.ModelInt1 < 1) {
    entry = kModelIpEffect;
  }
  return axisTitle(settingsCommon().axisTitles, entry);
}

// Axes, titles and the depth axis's direction of model panel i.
void drawPanelAxes(PlotFrame& f, const SoundingRecord& s, const SmoothTwin& twin, int panel) {
  const SettingsCommon& settings = settingsCommon();
  const StateCommon& state = stateCommon();
  NewPen(settings.KGRID);
  f.LeftLabelExtent = f.RightLabelExtent = f.BottomLabelExtent = 0.0f;
  PlotPen(f.XOrigin, f.YOrigin, -kPenUp, f.XOrigin, f.YOrigin);
  DrawAxes(f);
  SetPlotScales(f);
  const float width = static_cast<float>(f.XDivisions) * f.XInchesPerUnit;
  const float height = static_cast<float>(f.YDivisions) * f.YInchesPerUnit;
  const Text40 depth = depthTitle(s);
  if (isTrue(f.AnnotateLeft)) {
    plotTitle(f.LeftLabelExtent - settings.HIMODV / 2.0f + state.OFFMODV, height / 2.0f, settings.HIMODV, depth,
              kVerticalTitleAngle);
  }
  if (isTrue(f.AnnotateRight)) {
    plotTitle(settings.HIMODV / 2.0f - state.OFFMODV + f.RightLabelExtent, height / 2.0f, settings.HIMODV, depth,
              kVerticalTitleAngle);
  }
  if (isTrue(f.AnnotateBottom)) {
    plotTitle(width / 2.0f, bottomTitleY(f, settings.HIMODH, state.OFFMODH), settings.HIMODH, propertyTitle(s, twin, panel),
              0.0f);
  }
  if (isTrue(f.YLogarithmic)) {
    f.YInchesPerUnit = -std::fabs(f.YInchesPerUnit);
    SetFrameScaleY(f);
    const float down = static_cast<float>(f.YDivisions) * f.YInchesPerUnit;
    SetClipWindow(-kModelPlotClipMargin, width + kModelPlotClipMargin, down - kModelPlotClipMargin, kModelPlotClipMargin);
  }
}

// "SeaWater" on the side of the first panel away from the sea's resistivity.
void drawSeaLabel(const PlotFrame& f, float seaResistivity) {
  const float y = f.ClipHighY - kSeaLabelDrop;
  const int n = static_cast<int>(kSeaLabel.size());
  if (DataToPaperX(seaResistivity, f) >= f.ClipHighX / 2.0f) {
    PlotTextLeft(f.ClipLowX + kSeaLabelInset, y, kSeaLabelHeight, kSeaLabel, 0.0f, n);
  } else {
    PlotTextRight(f.ClipHighX - kSeaLabelInset, y, kSeaLabelHeight, kSeaLabel, 0.0f, n);
  }
}

}  // namespace

int modelPanelCount(const SoundingRecord& s) {
  return s.ModelInt2 < 1 || s.PropsPerLayer > 2 ? 1 : s.PropsPerLayer;
}

void PlotModel(SoundingRecord& sounding, SmoothTwin& twin, std::span<PlotFrame> frames, bool showLayered,
               bool showEquivalents, bool showSmooth, bool showSmoothEquivalents) {
  if (sounding.NumLayers < 1 && twin.NumLayers < 1) return;
  const int lineWidth = settingsCommon().LineWidth;
  IGrPenWidth(lineWidth, kModelPlotHardcopyWidthFactor * lineWidth);
  setIpPanels(sounding);
  const int panels = std::min(modelPanelCount(sounding), static_cast<int>(frames.size()));
  for (int i = 1; i <= panels; ++i) {
    PlotFrame& f = frames[static_cast<std::size_t>(i - 1)];
    f.TickLengthLimit = kTickLimit;
    f.LimitTicks = kTrue;
    if (stateCommon().LMODONDAT) {
      PlotPen(f.XOrigin, f.YOrigin, -kPenUp, f.XOrigin, f.YOrigin);
    } else {
      drawPanelAxes(f, sounding, twin, i);
    }
  }
  if (panels >= 1) {
    DrawReportTitle(frames[static_cast<std::size_t>(panels - 1)], stateCommon().PreparedForTitle);
    if (showsSea(sounding.DataType)) drawSeaLabel(frames[0], sounding.SeaResistivity);
  }
  PlotModelCurves(sounding, twin, frames, showLayered, showEquivalents, showSmooth, showSmoothEquivalents);
}

}  // namespace orva
