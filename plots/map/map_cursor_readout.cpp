/*
 * Converts the pointer to a map coordinate, writes it to the status bar and finds the item beneath
 * it. Profiles are tried first and soundings second against the same best distance, so the two
 * searches leave at most one of sounding and profile set. The outcome then selects the cursor, the
 * third status text and the highlight. Busy clears the pick last, so the status still names an
 * item while the caller receives none.
 */
#include "plots/map/map_cursor_readout.h"

#include "base/fixed_format.h"
#include "base/fixed_text.h"
#include "data/profiles.h"
#include "data/state_common.h"
#include "plots/map/map_page.h"
#include "plots/map/station_map_window.h"
#include "toolkit/graphics/destination.h"
#include "toolkit/window/window_table.h"
#include "toolkit/window/windows.h"
#include "util/penplot/frame_transforms.h"
#include "util/plane_geometry.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>

namespace orva {
namespace {

// The 0.1 inch limit applies to weighted distances, so a station is reached from about 0.111 inch
// and a profile from about 0.091 inch. A station 0.06 inch away (0.054) beats a profile 0.05 inch
// away (0.055).
constexpr double kProfileWeight = 1.1;
constexpr double kSoundingWeight = 0.9;
constexpr double kCursorDistanceFloor = 1e-20;
constexpr int kCoordinateWidth = 10;
constexpr int kCoordinateDecimals = 1;

struct Pointer {
  double x = 0.0;  // frame-relative page inches
  double y = 0.0;
  double distanceTo(double px, double py) const {
    const double dx = x - px;
    const double dy = y - py;
    return std::sqrt(dx * dx + kCursorDistanceFloor + dy * dy);
  }
};

std::string coordinatePart(std::string_view axis, double value) {
  return std::string(axis) + formatFixed(value, kCoordinateWidth, kCoordinateDecimals);
}

void showParts(std::string_view easting, std::string_view northing, std::string_view item) {
  WindowStatusText(1, easting);
  WindowStatusText(2, northing);
  WindowStatusText(3, item);
}

}  // namespace

void MapCursorReadout(SoundingDatabase& database, float x, float y, PlotFrame& f, int& sounding, int& profile,
                      bool busy) {
  if (windowIsOpen(kRootWindow)) WindowChoose(kRootWindow);
  const MapPage page(f);
  const double easting = page.easting(x);
  const double northing = page.northing(y);
  if (!InPlotRange(static_cast<float>(easting), static_cast<float>(northing), f)) {
    WCursorShape(kArrowCursor, 1);
    showParts(" ", " ", " ");
  } else {
    const StateCommon& state = stateCommon();
    // MapPage::x and y give positions relative to the frame, so the origin comes off the pointer
    // before the two are compared.
    const Pointer pointer{x - f.XOrigin, y - f.YOrigin};
    sounding = 0;
    profile = 0;
    double best = kMapPickDistance;
    if (state.SelectProfiles) {
      for (int k = 1; k <= database.NumProfiles; ++k) {
        const ProfileRecord* candidate = profileAt(database, k);
        // Only a record that exists can become the pick, which is why the result is dereferenced
        // further down without another test.
        if (candidate == nullptr || k == state.OpenProfile || positionCount(*candidate) <= 0) continue;
        float footEasting = 0.0f;
        float footNorthing = 0.0f;
        ProjectOntoSegment(static_cast<float>(easting), static_cast<float>(northing), candidate->LineStartEasting,
                           candidate->LineStartNorthing, candidate->LineEndEasting, candidate->LineEndNorthing,
                           footEasting, footNorthing);
        const double d = kProfileWeight * pointer.distanceTo(page.x(footEasting), page.y(footNorthing));
        if (d < best) {
          profile = k;
          best = d;
        }
      }
    }
    if (state.SelectSoundings) {
      // Bounded by the array as well as by the stated count, so a count that is too large cannot
      // index past its end.
      const int count = std::min(database.NumSoundings, database.Soundings.size());
      for (int k = 1; k <= count; ++k) {
        const SoundingRecord& station = database.Soundings(k);
        const double d = kSoundingWeight * pointer.distanceTo(page.x(station.Easting), page.y(station.Northing));
        if (d < best) {
          sounding = k;
          profile = 0;
          best = d;
        }
      }
    }
    const std::string eastingPart = coordinatePart("E: ", easting);
    const std::string northingPart = coordinatePart("N: ", northing);
    if (sounding > 0) {
      WCursorShape(kCrossCursor, 1);
      showParts(eastingPart, northingPart, "Sounding: " + std::string(database.Soundings(sounding).SoundingName.trimmed()));
    } else if (profile > 0) {
      WCursorShape(kArrowCursor, 1);
      const ProfileRecord& found = *profileAt(database, profile);
      showParts(eastingPart, northingPart, "Profile: " + std::string(found.ProfileName.trimmed()));
      if (!busy) MarkMapProfile(found, f, kProfileHighlightPen);
    } else {
      WCursorShape(kArrowCursor, 1);
      showParts(eastingPart, northingPart, " ");
    }
  }
  // Applies outside the plot range too, where the pick would otherwise keep its earlier values.
  if (busy) {
    sounding = 0;
    profile = 0;
  }
}

}  // namespace orva
