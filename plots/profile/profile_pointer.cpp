// The pointer over the profile window (see profile_pointer.h).

#include "plots/profile/profile_pointer.h"

#include "base/fixed_format.h"
#include "base/logical.h"
#include "data/data_type.h"
#include "data/settings_common.h"
#include "data/state_common.h"
#include "plots/plot_data_types.h"
#include "plots/profile/depth_section.h"
#include "plots/profile/profile_ranges.h"
#include "toolkit/window/windows.h"
#include "util/penplot/frame_transforms.h"
#include "util/penplot/pen_plotter.h"

#include <cmath>
#include <string>

namespace orva {
namespace {

// Turns a pointer position over the profile window into a picked station and status texts.
// PickProfileSounding finds the station nearest the pointer, while ProfileCursorReadout converts
// the position to data values and writes distance, vertical value, name and model value to the
// four status parts. In the data pane the position is the nearest station; in the model pane it is
// the left one of the two stations around the pointer, between which the model value is
// interpolated. A position of 0 means no station.
constexpr float kProfileWindowUnits = 10000.0f;  // window units across the page
constexpr int kPickedPointer = 3;   // the cross
constexpr int kNoPickPointer = 0;   // the arrow
constexpr int kReadoutWidth = 20;
constexpr int kNameAndValueWidth = 21;

enum StatusPart { kDistancePart = 1, kVerticalPart = 2, kNamePart = 3, kValuePart = 4 };

std::string leftJustified(std::string text, int width) {
  // For text that is all blanks the search finds nothing, and the minimum turns this into the
  // whole length, leaving an empty string.
  text.erase(0, std::min(text.find_first_not_of(' '), text.size()));
  if (static_cast<int>(text.size()) > width) text.resize(static_cast<std::size_t>(width));
  return text;
}

std::string withUnit(float value, std::string_view unit) { return formatFixed(value, 8, 1) + std::string(unit); }

void replaceAll(std::string& text, std::string_view from, std::string_view to) {
  // The search goes on after the inserted text, so a replacement that contains the searched text
  // is not replaced again.
  for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
}

// The pseudo-depth unit of a pseudosection of the type.
std::string_view pseudoDepthUnit(std::string_view type) {
  if (isAnyOf(type, {kFixedLoopTEM, kSegmentedWireTEM, kSegmentedWireLOTEM, kGroundedWireTEM, kCentralLoopTEM,
                     kCoincidentLoopTEM})) {
    return " mSec";
  }
  if (sameDataType(type, kVerticalHFieldTEM)) return " Sec";
  if (isMtOrCsmt(type) || isCoilType(type)) return " Hz";
  return " m";
}

// Compares distances on paper, not along the profile, so the catch range looks the same at any
// scale. A station must be nearer than kProfilePickDistance; of two equally near, the first is
// kept, and 0 is returned if none is near enough.
int nearestStation(float pageX, const ProfileRecord& p, const PlotFrame& f) {
  const float px = pageX - f.XOrigin;
  int position = 0;
  float best = kProfilePickDistance;
  for (int i = 1; i <= positionCount(p); ++i) {
    const float d = std::fabs(px - DataToPaperX(p.Distance(i), f));
    if (d < best) {
      best = d;
      position = i;
    }
  }
  return position;
}

// Checked before PAR is read by layer number: the array must hold at least one value for each
// layer.
bool carriesModel(const SoundingRecord& s) { return s.NumLayers >= 1 && s.PAR.size() >= s.NumLayers; }

// The resistivity at the depth between stations i and i + 1, or blanks.
std::string modelValue(const ProfileRecord& p, int i, float xd, float depth) {
  // The smooth models are used only if both stations have one, so a smooth value is never
  // interpolated with a layered one. The index is tested first, before the twins are read.
  const bool smooth = settingsCommon().LSMOOTHP && i + 1 <= copyCount(p) && isTrue(p.TwinCopies(i).ResponseValid) &&
                      isTrue(p.TwinCopies(i + 1).ResponseValid) && carriesModel(p.TwinCopies(i)) &&
                      carriesModel(p.TwinCopies(i + 1));
  if (i + 1 > copyCount(p)) return std::string(kNameAndValueWidth, ' ');
  const SoundingRecord& m1 = smooth ? p.TwinCopies(i) : p.SoundingCopies(i);
  const SoundingRecord& m2 = smooth ? p.TwinCopies(i + 1) : p.SoundingCopies(i + 1);
  if (!carriesModel(m1) || !carriesModel(m2)) return std::string(kNameAndValueWidth, ' ');
  const int k1 = LayerAtDepth(m1, depth);
  const int k2 = LayerAtDepth(m2, depth);
  // A layer number below 1 has no resistivity to read, so the value is left blank.
  if (k1 < 1 || k2 < 1) return std::string(kNameAndValueWidth, ' ');
  const float r1 = m1.PAR(k1);
  const float r2 = m2.PAR(k2);
  const float d1 = p.Distance(i);
  const float d2 = p.Distance(i + 1);
  // Linear in distance: 100 at distance 0 and 200 at distance 50 give 140 at 20. Two stations at
  // the same distance would divide by zero, so the left value is taken.
  const float r = d2 != d1 ? r1 + (r2 - r1) * (xd - d1) / (d2 - d1) : r1;
  return formatFixed(r, 8, 2);
}

}  // namespace

void PickProfileSounding(int pointerX, int, const ProfileRecord& profile, const PlotFrame& frame, int& position) {
  // Without stations the caller's position and the pointer shape are left as they were.
  if (positionCount(profile) <= 0) return;
  // Window units are scaled to page units first: a pointer at 5000 of 10000 is half of kPageWidth.
  position = nearestStation(static_cast<float>(pointerX) * kPageWidth / kProfileWindowUnits, profile, frame);
  WCursorShape(position > 0 ? kPickedPointer : kNoPickPointer, 1);
}

void ProfileCursorReadout(float x, float y, const ProfileRecord& p, const PlotFrame& frame, bool modelPane,
                          int& position) {
  const StateCommon& state = stateCommon();
  const float xd = PaperToDataX(x, frame);
  const float yd = PaperToDataY(y, frame);
  WindowStatusText(kDistancePart, leftJustified(withUnit(xd, " m"), kReadoutWidth));
  const int n = positionCount(p);
  std::string vertical;
  if (!modelPane) {
    const std::string_view type = p.ProfileDataType.view();
    if (paneModeIs(p.DataPaneMode, "SECS")) {
      vertical = withUnit(yd, pseudoDepthUnit(type));
    } else if (!isTrue(frame.YLogarithmic)) {
      const std::string_view unit = copyCount(p) >= 1 ? p.SoundingCopies(1).DataUnit.view() : std::string_view();
      vertical = withUnit(yd, " " + std::string(unit));
      // Takes the brackets off the unit: "12.3 (mS/m)" becomes "12.3 mS/m", the last bracket being
      // removed separately because no blank follows it.
      replaceAll(vertical, " (", " ");
      replaceAll(vertical, ") ", " ");
      if (vertical.ends_with(')')) vertical.pop_back();
    } else {
      vertical = withUnit(yd, " ohm-m");
    }
    position = n > 0 ? nearestStation(x, p, frame) : 0;
  } else {
    vertical = withUnit(yd, state.LDInFeet ? " ft" : " m");
    position = 0;
    for (int i = 1; i <= n - 1; ++i) {
      // Relies on the positions being in order of distance. Both ends count, and the first match
      // wins: with stations at 0, 50 and 100, a pointer at 50 belongs to the first interval.
      if (p.Distance(i) <= xd && xd <= p.Distance(i + 1)) {
        position = i;
        break;
      }
    }
    WCursorShape(position > 0 ? kPickedPointer : kNoPickPointer, 1);
  }
  WindowStatusText(kVerticalPart, leftJustified(vertical, kReadoutWidth));
  const std::string blank(kNameAndValueWidth, ' ');
  // The name and value are overwritten with blanks, so those of an earlier pointer position do not
  // stay on show.
  if (position < 1 || position > n) {
    WindowStatusText(kNamePart, blank);
    WindowStatusText(kValuePart, blank);
    return;
  }
  WindowStatusText(kNamePart, p.SoundingNames(position).view());
  if (!modelPane) {
    WindowStatusText(kValuePart, blank);
    return;
  }
  // The depth below the ground in metres: read off a depth axis, or below the ground line
  // interpolated between the two stations on an elevation axis.
  const float metres = yd * profileLengthUnit();
  float depth = metres;
  if (paneModeIs(p.ModelPaneMode, "ELEV") && position + 1 <= copyCount(p)) {
    // Each difference is the depth below that station's ground. With elevations of 120 and 100 and
    // the pointer at 90, they are 30 and 10, so halfway between the stations the depth is 20.
    // Above the ground line the depth comes out negative.
    const float e1 = p.SoundingCopies(position).Elevation - metres;
    const float e2 = p.SoundingCopies(position + 1).Elevation - metres;
    const float d1 = p.Distance(position);
    const float d2 = p.Distance(position + 1);
    depth = d2 != d1 ? e1 + (e2 - e1) * (xd - d1) / (d2 - d1) : e1;
  }
  WindowStatusText(kValuePart, modelValue(p, position, xd, depth));
}

}  // namespace orva
