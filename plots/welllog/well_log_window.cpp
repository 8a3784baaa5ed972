#include "plots/welllog/well_log_window.h"

#include "base/logical.h"
#include "base/no_value.h"
#include "data/axis_titles.h"
#include "data/settings_common.h"
#include "data/state_common.h"
#include "plots/frame_grid.h"
#include "plots/report_title.h"
#include "plots/welllog/well_log_layers.h"
#include "toolkit/graphics/attributes.h"
#include "util/abs_range.h"
#include "util/array_statistics.h"
#include "util/line_fit.h"
#include "util/penplot/clipped_plot.h"
#include "util/penplot/frame_axes.h"
#include "util/penplot/frame_curves.h"
#include "util/penplot/frame_range_scales.h"
#include "util/penplot/frame_transforms.h"
#include "util/penplot/pen_plotter.h"
#include "util/penplot/plotted_text.h"
#include "util/text_edit.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <span>
#include <string>

namespace orva {
namespace {

enum WellLogFrame : std::size_t { kLogPanel = 0, kConductancePanel = 1, kResistanceFrame = 2 };

constexpr float kLogPanelX = 1.25f;  // in
constexpr float kLogPanelY = 7.25f;
constexpr float kMarineLogPanelY = 7.1f;
constexpr float kPanelDepth = 6.0f;  // in, downward
constexpr float kMarinePanelDepth = 5.85f;
constexpr float kPanelWidth = 4.0f;
constexpr float kConductancePanelX = 5.25f;
constexpr float kClipMargin = 0.01f;
constexpr float kPlaceholderClipX = 8.01f;  // clip words until the frames are drawn
constexpr float kPlaceholderClipY = 3.01f;
constexpr float kTickLimit = 0.12f;
constexpr float kNameRaise = 0.75f;     // the log's name: heights above the origin
constexpr float kTitleDrop = 1.5f;      // bottom titles: heights below the labels
constexpr float kResistanceTitleRaise = 3.0f;  // heights above the conductance panel
constexpr float kVerticalAngle = 90.0f;
constexpr float kCurveLabelHeight = 0.28f;
constexpr float kHorizontalLabelRaise = 0.05f;
constexpr float kVerticalLabelRaise = 0.19f;
constexpr std::string_view kHorizontalLabel = " RH";
constexpr std::string_view kVerticalLabel = "RV  ";
constexpr int kMinorGridPen = 13;
constexpr int kHardcopyWidthFactor = 5;
constexpr int kLayeredThickness = 3;
enum TitleEntry : int { kResistanceTitle = 22, kConductanceTitle = 23, kResistivityTitle = 31, kDepthTitle = 32 };

PlotFrame& frameOf(WellLogFramesOut frames, WellLogFrame k) { return frames[k]; }

float panelWidth(const PlotFrame& f) { return static_cast<float>(f.XDivisions) * f.XInchesPerUnit; }
float panelHeight(const PlotFrame& f) { return static_cast<float>(f.YDivisions) * f.YInchesPerUnit; }

void setWidth(PlotFrame& f, float width) {
  if (f.XDivisions != 0) f.XInchesPerUnit = width / static_cast<float>(f.XDivisions);
}

// The magnitudes' range of a sample array, from 1e30 down and -1e30 up.
void magnitudeRange(const RecordArray<float>& values, int n, float& lo, float& hi) {
  lo = 1e30f;
  hi = -1e30f;
  AbsRange(values.values(), n, lo, hi);
}

Text40 titleText(int entry) { return axisTitle(settingsCommon().axisTitles, entry); }

// "Depth (m)" with "(m)" replaced by the log's depth unit.
Text40 depthTitle(const WellLogRecord& log) {
  Text40 title = titleText(kDepthTitle);
  const std::string_view unit = log.LengthUnit.trimmed();
  if (!unit.empty()) {
    ReplaceSubstring(title.span(), static_cast<int>(Text40::width), "(m)", 3, unit, static_cast<int>(unit.size()));
  }
  return title;
}

void plotTitle(float x, float y, float height, const Text40& title, float angle) {
  PlotText(x, y, height, title.view(), angle, title.length());
}

// The panel's axes from its origin: ticks held to 0.12 in, labels' extents measured afresh.
void drawPanelAxes(PlotFrame& f) {
  f.LimitTicks = kTrue;
  f.TickLengthLimit = kTickLimit;
  NewPen(settingsCommon().KGRID);
  f.LeftLabelExtent = f.RightLabelExtent = f.BottomLabelExtent = 0.0f;
  PlotPen(f.XOrigin, f.YOrigin, -kPenUp, f.XOrigin, f.YOrigin);
  DrawAxes(f);
  SetPlotScales(f);
}

// The depth titles of an annotated side; leftShift and rightShift in title heights.
void drawDepthTitles(const PlotFrame& f, const Text40& title, float leftShift, float rightShift) {
  const SettingsCommon& settings = settingsCommon();
  const float h = settings.WellDepthTitleHeight;
  const float offset = settings.WellDepthTitleOffset;
  const float y = panelHeight(f) / 2.0f;
  if (isTrue(f.AnnotateLeft)) plotTitle(f.LeftLabelExtent - leftShift * h + offset, y, h, title, kVerticalAngle);
  if (isTrue(f.AnnotateRight)) plotTitle(rightShift * h - offset + f.RightLabelExtent, y, h, title, kVerticalAngle);
}

void drawBottomTitle(const PlotFrame& f, int entry, float height, float offset) {
  plotTitle(panelWidth(f) / 2.0f, f.BottomLabelExtent - kTitleDrop * height + offset, height, titleText(entry), 0.0f);
}

// The panel's clip window (frame words and the library window) around its box, whichever way its
// depth runs.
void clipToPanel(PlotFrame& f) {
  const float height = panelHeight(f);
  f.ClipLowX = -kClipMargin;
  f.ClipHighX = panelWidth(f) + kClipMargin;
  f.ClipLowY = std::min(height, 0.0f) - kClipMargin;
  f.ClipHighY = std::max(height, 0.0f) + kClipMargin;
  SetClipWindow(f.ClipLowX, f.ClipHighX, f.ClipLowY, f.ClipHighY);
}

void drawGrid(PlotFrame& f, bool major, bool minor) {
  const int minorPen = minor ? kMinorGridPen : 0;
  DrawFrameGrid(std::span<PlotFrame>(&f, 1), major, minorPen, minorPen, false, 1);
  PlotPen(f.XOrigin, f.YOrigin, -kPenUp, f.XOrigin, f.YOrigin);
}

void drawCurve(const RecordArray<float>& values, const RecordArray<float>& depths, int n, int pen, PlotFrame& f) {
  NewPen(pen);
  PlotPolyline(values.values(), depths.values(), n, false, f);
}

void drawStaircase(const Staircase& stairs, int pen, PlotFrame& f) {
  NewPen(pen);
  PlotPolyline(stairs.values, stairs.depths, static_cast<int>(stairs.values.size()), false, f);
}

// Per layer the straight line fitted to the cumulative values of its samples against depth, from
// its top to its bottom depth.
void drawSegments(const WellLogRecord& log, const RecordArray<float>& cumulative, int pen, PlotFrame& f) {
  NewPen(pen);
  const std::span<const float> depths = log.DEPTH.values();
  const std::span<const float> values = cumulative.values();
  for (const WellLogLayer& layer : wellLogLayers(log)) {
    if (layer.bottom > cumulative.size()) continue;
    const auto first = static_cast<std::size_t>(layer.top - 1);
    const int count = layer.bottom - layer.top + 1;
    float intercept = 0.0f;
    float slope = 0.0f;
    float rms = 0.0f;
    LinearFit(depths.subspan(first), values.subspan(first), count, intercept, slope, rms);
    const float top = log.DEPTH(layer.top);
    const float bottom = log.DEPTH(layer.bottom);
    MoveToData(intercept + slope * top, top, f);
    DrawToData(intercept + slope * bottom, bottom, f);
  }
}

}  // namespace

bool isMarineWellLog(const WellLogRecord& log) {
  return stateCommon().MarineMode && settingsCommon().WellResistVColumn > 0 && log.RHOV.size() >= log.SampleCount &&
         log.RCUM.size() >= log.SampleCount;
}

void ScaleWellLog(WellLogFramesOut frames, const WellLogRecord& log) {
  const int n = log.SampleCount;
  if (n <= 0) return;
  const bool marine = isMarineWellLog(log);
  float rhoLow = 0.0f;
  float rhoHigh = 0.0f;
  magnitudeRange(log.RHO, n, rhoLow, rhoHigh);
  if (marine) AbsRange(log.RHOV.values(), n, rhoLow, rhoHigh);
  float depthLow = kRangeStart;
  float depthHigh = 0.0f;
  ArrayRange(log.DEPTH.values(), n, depthLow, depthHigh);

  PlotFrame& logPanel = frameOf(frames, kLogPanel);
  logPanel.XLogarithmic = kTrue;
  logPanel.YLogarithmic = kFalse;
  ScaleFrameRangeX(rhoLow, rhoHigh, logPanel);
  ScaleFrameRangeY(depthLow, depthHigh, logPanel);
  logPanel.UnbrokenCurves = kTrue;
  logPanel.AnnotateBottom = kTrue;
  logPanel.AnnotateLeft = kTrue;
  logPanel.AnnotateRight = kFalse;
  logPanel.AnnotateTop = kFalse;
  logPanel.XOrigin = kLogPanelX;
  logPanel.YOrigin = marine ? kMarineLogPanelY : kLogPanelY;
  const float depth = marine ? kMarinePanelDepth : kPanelDepth;
  logPanel.YInchesPerUnit = -depth / static_cast<float>(std::max(logPanel.YDivisions, 1));
  logPanel.XInchesPerUnit = kPanelWidth / static_cast<float>(std::max(logPanel.XDivisions, 1));
  logPanel.ClipLowX = -kClipMargin;
  logPanel.ClipHighX = kPlaceholderClipX;
  logPanel.ClipLowY = -kClipMargin;
  logPanel.ClipHighY = kPlaceholderClipY;

  PlotFrame& conductance = frameOf(frames, kConductancePanel);
  conductance = logPanel;
  conductance.XOrigin = kConductancePanelX;
  conductance.AnnotateLeft = kFalse;
  conductance.XLogarithmic = kFalse;
  float low = 0.0f;
  float high = 0.0f;
  magnitudeRange(log.SCUM, n, low, high);
  ScaleFrameRangeX(low, high, conductance);
  conductance.XInchesPerUnit = kPanelWidth / static_cast<float>(std::max(conductance.XDivisions, 1));

  if (!marine) return;
  PlotFrame& resistance = frameOf(frames, kResistanceFrame);
  resistance = conductance;
  resistance.AnnotateBottom = kFalse;
  resistance.AnnotateTop = kTrue;
  magnitudeRange(log.RCUM, n, low, high);
  ScaleFrameRangeX(low, high, resistance);
  resistance.XInchesPerUnit = kPanelWidth / static_cast<float>(std::max(resistance.XDivisions, 1));
}

void PlotWellLog(WellLogRecord& log, WellLogFramesOut frames) {
  PlotPen(1.0f, 0.0f, kPenInitialise);
  const int n = log.SampleCount;
  if (n <= 0) return;
  const SettingsCommon& settings = settingsCommon();
  StateCommon& state = stateCommon();
  const bool marine = isMarineWellLog(log);
  PlotFrame& logPanel = frameOf(frames, kLogPanel);
  PlotFrame& conductance = frameOf(frames, kConductancePanel);
  PlotFrame& resistance = frameOf(frames, kResistanceFrame);
  const float logWidth = panelWidth(logPanel);
  const float conductanceWidth = panelWidth(conductance);
  IGrPenWidth(1, kHardcopyWidthFactor);

  const bool horizontal = settings.ShowHorizontalLog || settings.ShowHorizontalLayered;
  const bool logShown = horizontal || (marine && (settings.ShowVerticalLog || settings.ShowVerticalLayered));
  const bool conductanceShown = settings.ShowConductance || settings.ShowConductanceSegments;
  const Text40 depth = depthTitle(log);

  if (logShown) {
    if (!conductanceShown) setWidth(logPanel, logWidth + conductanceWidth);
    drawPanelAxes(logPanel);
    const float width = panelWidth(logPanel);
    PlotText(width / 2.0f, kNameRaise * settings.HICNAME, settings.HICNAME, log.Name.view(), 0.0f, log.Name.length());
    drawDepthTitles(logPanel, depth, 1.0f, 1.0f);
    drawBottomTitle(logPanel, kResistivityTitle, settings.HIMODH, state.OFFMODH);
    clipToPanel(logPanel);
    if (!conductanceShown) DrawReportTitle(logPanel, state.ReportTitle);
    drawGrid(logPanel, state.LGRIDJL, state.LGRIDNL);
    if (settings.ShowHorizontalLog) drawCurve(log.RHO, log.DEPTH, n, settings.LogPen, logPanel);
    if (marine && settings.ShowVerticalLog) {
      PlotTextLeft(0.0f, logPanel.ClipHighY + kHorizontalLabelRaise, kCurveLabelHeight, kHorizontalLabel, 0.0f,
                   static_cast<int>(kHorizontalLabel.size()));
      drawCurve(log.RHOV, log.DEPTH, n, settings.LogPen + 3, logPanel);
      PlotTextRight(logPanel.ClipHighX, logPanel.ClipHighY + kVerticalLabelRaise, kCurveLabelHeight, kVerticalLabel,
                    0.0f, static_cast<int>(kVerticalLabel.size()));
    }
    IGrPenWidth(kLayeredThickness, kHardcopyWidthFactor * kLayeredThickness);
    if (settings.ShowHorizontalLayered) drawStaircase(layerStaircase(log, layerResistivity), settings.KEQUV, logPanel);
    if (marine && settings.ShowVerticalLayered) {
      drawStaircase(layerStaircase(log, layerVerticalResistivity), settings.KEQUV - 1, logPanel);
    }
    IGrPenWidth(1, kHardcopyWidthFactor);
  }

  if (conductanceShown) {
    if (horizontal) {
      conductance.XOrigin = kConductancePanelX;
      conductance.AnnotateLeft = kFalse;
    } else {
      conductance.XOrigin = logPanel.XOrigin;
      conductance.AnnotateLeft = kTrue;
      setWidth(conductance, logWidth + conductanceWidth);
    }
    drawPanelAxes(conductance);
    drawDepthTitles(conductance, depth, 0.5f, 0.5f);
    drawBottomTitle(conductance, kConductanceTitle, settings.WellConductanceTitleHeight,
                    settings.WellConductanceTitleOffset);
    clipToPanel(conductance);
    if (!marine) DrawReportTitle(conductance, state.ReportTitle);
    drawGrid(conductance, state.LGRIDJC, state.LGRIDNC);
    if (settings.ShowConductance) drawCurve(log.SCUM, log.DEPTH, n, settings.LogPen, conductance);
    if (settings.ShowConductanceSegments) drawSegments(log, log.SCUM, settings.LogPen, conductance);
    if (marine) {
      // The resistance frame lies over the conductance panel wherever that is drawn.
      resistance.XOrigin = conductance.XOrigin;
      setWidth(resistance, panelWidth(conductance));
      if (settings.ShowResistance) {
        drawPanelAxes(resistance);
        const float h = settings.WellConductanceTitleHeight;
        plotTitle(panelWidth(resistance) / 2.0f,
                  conductance.ClipHighY + kResistanceTitleRaise * h + settings.WellConductanceTitleOffset, h,
                  titleText(kResistanceTitle), 0.0f);
        clipToPanel(resistance);
        drawCurve(log.RCUM, log.DEPTH, n, settings.LogPen + 3, resistance);
      }
      if (settings.ShowResistanceSegments) {
        PlotPen(resistance.XOrigin, resistance.YOrigin, -kPenUp, resistance.XOrigin, resistance.YOrigin);
        SetPlotScales(resistance);
        drawSegments(log, log.RCUM, settings.KEQUV + 1, resistance);
      }
    }
  }
  ClearClipWindow();
  setWidth(logPanel, logWidth);
  setWidth(conductance, conductanceWidth);
}

}  // namespace orva
