// The suite window's legend (see suite_legend.h).

#include "suite/suite_legend.h"

#include "data/settings_common.h"
#include "data/state_common.h"
#include "plots/abscissa_ranges.h"
#include "plots/labels/label_drawing.h"
#include "plots/labels/label_editing.h"
#include "plots/labels/label_geometry.h"
#include "plots/tem_plotted_values.h"
#include "util/library_messages.h"
#include "util/penplot/frame_axes.h"
#include "util/penplot/frame_transforms.h"
#include "util/penplot/plotted_numbers.h"
#include "util/plot_labels.h"

#include <array>
#include <cmath>
#include <vector>

namespace orva {
namespace {

// Builds the suite's legend from the curves already computed. The members' points are mapped to
// page inches in the data frame, the emptiest corner is chosen from them, and the labels are then
// placed in the label frame's own data units. The scales must be set before the points are mapped,
// and the owner's old labels are deleted before new ones are appended to the shared label arrays.
// The chosen corner is kept in the suite state and serves as the starting choice next time.
constexpr std::string_view kVaryPrefix = "Parameter to vary is ";
// Multiplying by 0.8 lowers a label by about 0.097 of a decade, the same distance on paper
// wherever it stands on a logarithmic axis.
constexpr float kLogStep = 0.8f;
// The value labels' centres and widths: a tenth of the frame's width from its side.
constexpr float kValueShare = 0.1f;
// A title of six or more characters is a fiftieth of the frame's width per character.
constexpr float kTitleSharePerCharacter = 0.02f;

// Where the legend's first label goes and how each next one steps, in the frame's data units.
struct LegendPlace {
  float x = 0.0f;
  float y = 0.0f;
  float step = 0.0f;  // a factor on a logarithmic y axis, an addition on a linear one
  float height = 0.0f;
  float width = 0.0f;
};

bool leftCorner(int corner) { return corner == 1 || corner == 2; }

// The abscissa at a share (0 left .. 1 right) of the frame's width.
float legendAbscissa(const PlotFrame& f, float share) {
  if (isTrue(f.XLogarithmic)) {
    // On a logarithmic axis the share is taken of the exponent: from decade -2 with 3 divisions,
    // share 0.1 gives 10^-1.7, about 0.02.
    return std::pow(10.0f, static_cast<float>(f.XDecadeOrMinor) + share * static_cast<float>(f.XDivisions));
  }
  return f.XStart + share * static_cast<float>(f.XDivisions) * f.XStep;
}

// Rows run downwards from the returned place, so a bottom corner has to start high enough for the
// title and all members to fit above the axis.
LegendPlace legendPlace(const PlotFrame& f, int corner, int members) {
  LegendPlace place;
  const bool top = corner == 2 || corner == 3;
  place.x = legendAbscissa(f, leftCorner(corner) ? kValueShare : 1.0f - kValueShare);
  // The width is in decades on a logarithmic axis and in data units on a linear one, where the
  // step may be negative and its size is taken.
  place.width = isTrue(f.XLogarithmic) ? kValueShare * static_cast<float>(f.XDivisions)
                                       : kValueShare * std::fabs(static_cast<float>(f.XDivisions) * f.XStep);
  const auto rows = static_cast<float>(members + 1);
  if (isTrue(f.YLogarithmic)) {
    const float lowest = std::pow(10.0f, static_cast<float>(f.YDecadeOrMinor));
    // With 4 members there are 5 rows, and the title starts at lowest / 0.8^5, about 3.05 times
    // the lowest value. Four steps later the last label stands at 1.25 times it, one step above
    // the axis.
    place.y = top ? std::pow(10.0f, static_cast<float>(f.YDecadeOrMinor + f.YDivisions)) * kLogStep
                  : lowest / std::pow(kLogStep, rows);
    place.step = kLogStep;
    place.height = 0.08f * static_cast<float>(f.YDivisions);
  } else {
    const float unit = std::fabs(f.YStep);
    // With YStart 0, YStep 10 and 5 divisions the title goes to 48 at the top. At the bottom, with
    // 5 rows, it goes to 10 and the last label ends at 2.
    place.y = top ? f.YStart + static_cast<float>(f.YDivisions) * f.YStep - 0.2f * unit : f.YStart + 0.2f * unit * rows;
    place.step = -0.2f * unit;
    place.height = 0.2f * unit;
  }
  return place;
}

// Every shown point of every computed member, in page inches from the frame's origin.
std::vector<PagePoint> memberPoints(SuiteState& suite, const PlotFrame& frame) {
  std::vector<PagePoint> points;
  SoundingRecord& base = suite.SuiteBase;
  const int np = suite.NSuitePoints;
  const int column = abscissaColumn(base);
  if (np < 1 || base.NumAbscissae < column) return points;
  std::vector<float> shown(static_cast<std::size_t>(np));
  for (int m = 1; m <= suite.computedMembers; ++m) {
    for (int c = 1; c <= suite.NSuiteComps; ++c) {
      // The span covers all components of member m; the component wanted is passed to
      // TemApparentRes separately.
      const std::span<const float> values(suite.SuiteResponse.data() + suite.responseIndex(1, 1, m),
                                          static_cast<std::size_t>(np) * static_cast<std::size_t>(suite.NSuiteComps));
      // Refilled for each curve, so an entry left unwritten is dropped by the size test below and
      // cannot repeat the curve before.
      std::fill(shown.begin(), shown.end(), 1e20f);
      TemApparentRes(shown, values, np, c, base);
      for (int i = 1; i <= np; ++i) {
        const float y = shown[static_cast<std::size_t>(i - 1)];
        if (!std::isfinite(y) || std::fabs(y) > 1e10f) continue;
        points.push_back({DataToPaperX(base.TIME(i, column), frame), DataToPaperY(y, frame)});
      }
    }
  }
  return points;
}

// Appends one label behind those in use and raises the count last. When the arrays are full it
// tells the user, changes nothing and returns false.
bool addLegendLabel(const std::string& text, const LegendPlace& place, float y, float width, int owner, int member,
                    int pen) {
  PlotLabels& labels = plotLabels();
  const int count = labelsInUse(labels);
  if (count >= kMaxPlotLabels) {
    LibMessage("Too many labels");
    return false;
  }
  const auto k = static_cast<std::size_t>(count);
  labels.Texts[k] = Text50(text);
  // The arrow tip is put on the label's centre, which is how a label without an arrow is stored.
  labels.XCLAB[k] = labels.XARRO[k] = place.x;
  labels.YCLAB[k] = labels.YARRO[k] = y;
  labels.WDLAB[k] = width;
  labels.HILAB[k] = place.height;
  labels.IWINDOW[k] = owner;
  // The title is stored with 0, a value label with its member number from 1.
  labels.IPARAM[k] = member;
  labels.Pens[k] = pen;
  labels.LabelCount = count + 1;
  return true;
}

}  // namespace

int legendCorner(std::span<const PagePoint> points, float w, float h, int previous) {
  std::array<float, 4> nearest = {1e20f, 1e20f, 1e20f, 1e20f};
  // Distances are in page inches, so both directions weigh the same. On a 10 x 8 area with points
  // (1, 1) and (9, 7) the nearest distances are about 1.41, 7.07, 1.41 and 7.07, and corner 2 wins
  // because corner 4 only equals it.
  for (const PagePoint& p : points) {
    nearest[0] = std::min(nearest[0], std::hypot(p.x, p.y));
    nearest[1] = std::min(nearest[1], std::hypot(p.x, p.y - h));
    nearest[2] = std::min(nearest[2], std::hypot(p.x - w, p.y - h));
    nearest[3] = std::min(nearest[3], std::hypot(p.x - w, p.y));
  }
  int corner = 1;
  // The range test also protects the array index below, as a previous corner outside 1..4 is
  // ignored. With no points at all every distance stays 1e20 and corner 1 is returned.
  if (nearest[0] == 0.0f && previous >= 1 && previous <= 4) corner = previous;
  for (int c = 1; c <= 4; ++c) {
    if (nearest[static_cast<std::size_t>(c - 1)] > nearest[static_cast<std::size_t>(corner - 1)]) corner = c;
  }
  return corner;
}

std::string legendTitle(std::string_view description) {
  if (description.substr(0, kVaryPrefix.size()) == kVaryPrefix) description.remove_prefix(kVaryPrefix.size());
  std::string title;
  for (const char c : description) {
    // Dropping a blank at the start or after another blank turns "  Layer   Depth" into "Layer
    // Depth" in one pass.
    if (c == ' ' && (title.empty() || title.back() == ' ')) continue;
    title += c;
  }
  while (!title.empty() && title.back() == ' ') title.pop_back();
  if (title.size() > 50) title.resize(50);
  return title;
}

std::string legendValueText(float value) {
  std::array<char, 24> buffer{};
  int decimals = NumberDecimals(value) + 1;
  const int length = FormatNumber(value, buffer, decimals);
  std::string text(buffer.data(), static_cast<std::size_t>(std::max(length, 0)));
  // Zeros are stripped only behind a decimal point: "12.50" becomes "12.5" and "3.00" becomes "3",
  // while "100" keeps its zeros.
  if (text.find('.') != std::string::npos) {
    while (!text.empty() && text.back() == '0') text.pop_back();
    if (!text.empty() && text.back() == '.') text.pop_back();
  }
  return text + " ";
}

void buildSuiteLegend(SuiteState& suite, int owner) {
  const SettingsCommon& settings = settingsCommon();
  PlotFrame& frame = suite.frames.data[0];
  SetPlotScales(frame);
  const std::vector<PagePoint> points = memberPoints(suite, frame);
  const float w = static_cast<float>(frame.XDivisions) * frame.XInchesPerUnit;
  const float h = static_cast<float>(frame.YDivisions) * frame.YInchesPerUnit;
  suite.legendCorner = legendCorner(points, w, h, suite.legendCorner);
  // Deleted first so that the old legend's places are free again and a repeated call does not pile
  // up labels.
  DeleteOwnerLabels(owner);
  const PlotFrame& labelFrame = suite.frames.label[0];
  // Room is reserved for NSuite members, the number of value labels created below, not for
  // computedMembers.
  const LegendPlace place = legendPlace(labelFrame, suite.legendCorner, settings.NSuite);
  const bool logY = isTrue(labelFrame.YLogarithmic);
  float y = place.y;
  const std::string title = legendTitle(suite.SuiteVaryText);
  // The title's box stays within the frame, on the legend's side: centred over the values it
  // reached past the frame's edge, its white box over the axis labels beside the frame.
  const float titleShare =
      title.size() >= 6 ? std::min(kTitleSharePerCharacter * static_cast<float>(title.size()), 1.0f) : kValueShare;
  // Dividing by kValueShare turns the value width into the full frame width. A title of 20
  // characters has share 0.4 and is four times as wide as a value label.
  const float titleWidth = place.width * titleShare / kValueShare;
  LegendPlace titlePlace = place;
  // The centre is at least half a title from the side: share 0.4 puts it at 0.2 on the left or 0.8
  // on the right. A short title keeps the value labels' centre at 0.1.
  const float centreShare = std::max(kValueShare, 0.5f * titleShare);
  titlePlace.x = legendAbscissa(labelFrame, leftCorner(suite.legendCorner) ? centreShare : 1.0f - centreShare);
  addLegendLabel(title, titlePlace, y, titleWidth, owner, 0, kNewLabelPen);
  int pen = settings.KCALC[0];
  for (int m = 1; m <= settings.NSuite; ++m) {
    // Stepped before the label is added, since the title already occupies the first row.
    y = logY ? y * place.step : y + place.step;
    addLegendLabel(legendValueText(suite.VParam[static_cast<std::size_t>(m - 1)]), place, y, place.width, owner, m, pen);
    pen += 2;
    // The pens go up by two and start again at 2 after 14: starting from 9 they are 9, 11, 13, 2,
    // 4.
    if (pen > 14) pen = 2;
  }
  stateCommon().LabelsShown = true;
}

}  // namespace orva
