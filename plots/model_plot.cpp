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
#include "util/penplot/axis_labels.h"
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
constexpr float kPanelLabelGap = 0.05f;  // in: the x labels of panels side by side keep off their shared edge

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

// The room of the x labels of panel i of n, side by side from left to right: off the edges it
// shares with the panels beside it.
XLabelRoom labelRoom(float width, int panel, int panels) {
  XLabelRoom room;
  if (panel > 1) room.left = kPanelLabelGap;
  if (panel < panels) room.right = width - kPanelLabelGap;
  return room;
}

// The bottom title h high centred on frame-relative (x, y), moved as little as it takes into the
// room of the panel's labels (never across an edge the panel shares with another, nor off the
// page), and fitted into it where it is wider.
void drawBottomTitle(float x, float y, float h, const Text40& title, const XLabelRoom& room) {
  const RoomOnPage range = roomOnPage(room);
  const float width = PlotTextWidth(h, title.view(), 0.0f, title.length());
  if (width > range.right - range.left) {
    plotTitleFit(0.5f * (range.left + range.right), y, h, title, 0.0f, range.right - range.left);
  } else if (x - 0.5f * width >= range.left && x + 0.5f * width <= range.right) {
    plotTitle(x, y, h, title, 0.0f);
  } else {
    PlotTextLeft(placedLeft(x - 0.5f * width, width, range), y - 0.5f * h, h, title.view(), 0.0f, title.length());
  }
}

// Axes, titles and the depth axis's direction of model panel i of n, side by side.
void drawPanelAxes(PlotFrame& f, const SoundingRecord& s, const SmoothTwin& twin, int panel, int panels) {
  const SettingsCommon& settings = settingsCommon();
  const StateCommon& state = stateCommon();
  NewPen(settings.KGRID);
  f.LeftLabelExtent = f.RightLabelExtent = f.BottomLabelExtent = 0.0f;
  PlotPen(f.XOrigin, f.YOrigin, -kPenUp, f.XOrigin, f.YOrigin);
  const XLabelRoom room = labelRoom(std::fabs(static_cast<float>(f.XDivisions) * f.XInchesPerUnit), panel, panels);
  DrawAxes(f, room);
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
    drawBottomTitle(width / 2.0f, bottomTitleY(f, settings.HIMODH, state.OFFMODH), settings.HIMODH,
                    propertyTitle(s, twin, panel), room);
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
      drawPanelAxes(f, sounding, twin, i, panels);
    }
  }
  if (panels >= 1) {
    DrawReportTitle(frames[static_cast<std::size_t>(panels - 1)], stateCommon().PreparedForTitle);
    if (showsSea(sounding.DataType)) drawSeaLabel(frames[0], sounding.SeaResistivity);
  }
  PlotModelCurves(sounding, twin, frames, showLayered, showEquivalents, showSmooth, showSmoothEquivalents);
}

}  // namespace orva
