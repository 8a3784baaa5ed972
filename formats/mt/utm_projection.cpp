/*
 * Reads geographic coordinates from text and projects them to UTM easting, northing and zone
 * through PROJ. The two steps are independent: the text reader limits only minutes and seconds, so
 * a latitude of 95 passes it and is refused by the projection's range check. Both return nullopt
 * on failure instead of a partial result.
 */
#include "formats/mt/utm_projection.h"

#include "base/fixed_format.h"

#include <proj.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

namespace orva {
namespace {

constexpr int kUtmZones = 60;
constexpr double kUtmSouthLimit = -80.0;
constexpr double kUtmNorthLimit = 84.0;

struct ContextDeleter {
  void operator()(PJ_CONTEXT* context) const { proj_context_destroy(context); }
};
struct TransformDeleter {
  void operator()(PJ* transform) const { proj_destroy(transform); }
};

// Zones are uniform strips of six degrees: longitude 9 gives floor(189 / 6) + 1 = 32. The caller
// checks the range first, so the cast gets a small finite number.
int zoneOf(double longitude) {
  const int zone = static_cast<int>(std::floor((longitude + 180.0) / 6.0)) + 1;
  return std::min(zone, kUtmZones);  // 180 degrees east belongs to zone 60
}

}  // namespace

std::optional<UtmPlace> projectToUtm(double latitude, double longitude) {
  // Written as negated ranges so that NaN is refused as well.
  if (!(latitude >= kUtmSouthLimit && latitude <= kUtmNorthLimit) || !(longitude >= -180.0 && longitude <= 180.0)) {
    return std::nullopt;
  }
  // A context of its own per call: nothing shared between threads or calls, no log on stderr.
  const std::unique_ptr<PJ_CONTEXT, ContextDeleter> context(proj_context_create());
  if (!context) return std::nullopt;
  proj_log_level(context.get(), PJ_LOG_NONE);
  const int zone = zoneOf(longitude);
  // Degrees in, metres out, on the WGS84 ellipsoid: no grid and no database needed.
  const std::string definition = "+proj=pipeline +step +proj=unitconvert +xy_in=deg +xy_out=rad +step +proj=utm +zone=" +
                                 std::to_string(zone) + (latitude < 0.0 ? " +south" : "") + " +ellps=WGS84";
  // Declared after the context, so it is destroyed before the context it was created in.
  const std::unique_ptr<PJ, TransformDeleter> transform(proj_create(context.get(), definition.c_str()));
  if (!transform) return std::nullopt;
  // Longitude goes first, as x. Southern northings count from 10,000,000 m at the equator;
  // latitude 0 itself is projected as north.
  const PJ_COORD place = proj_trans(transform.get(), PJ_FWD, proj_coord(longitude, latitude, 0.0, 0.0));
  // PROJ marks a failed transformation with infinite coordinates.
  if (!std::isfinite(place.xy.x) || !std::isfinite(place.xy.y)) return std::nullopt;
  return UtmPlace{place.xy.x, place.xy.y, zone};
}

std::optional<double> readDegrees(std::string_view text) {
  // readReal takes a blank field as 0, which would pass for a real coordinate.
  if (text.find_first_not_of(' ') == std::string_view::npos) return std::nullopt;
  const std::size_t first = text.find(':');
  double degrees = 0.0;
  if (first == std::string_view::npos) {
    if (!readReal(text, degrees)) return std::nullopt;
    return degrees;
  }
  const std::size_t second = text.find(':', first + 1);
  const std::string_view degreeText = text.substr(0, first);
  const std::string_view minuteText = text.substr(first + 1, second == std::string_view::npos ? std::string_view::npos
                                                                                               : second - first - 1);
  const std::string_view secondText = second == std::string_view::npos ? std::string_view() : text.substr(second + 1);
  double minutes = 0.0;
  double seconds = 0.0;
  // Blank degrees are refused, but blank minutes read as 0, so "45:" gives 45.
  if (degreeText.find_first_not_of(' ') == std::string_view::npos || !readReal(degreeText, degrees) || !readReal(minuteText, minutes) ||
      (!secondText.empty() && !readReal(secondText, seconds))) {
    return std::nullopt;
  }
  if (minutes < 0.0 || minutes >= 60.0 || seconds < 0.0 || seconds >= 60.0) return std::nullopt;
  // The sign comes from the text because "-0:30" has zero degrees and would lose it; it gives
  // -0.5. The parts are added as magnitudes, so "-12:30:36" is -(12 + 0.5 + 0.01) = -12.51.
  const bool negative = degreeText.find('-') != std::string_view::npos;
  const double magnitude = std::fabs(degrees) + minutes / 60.0 + seconds / 3600.0;
  return negative ? -magnitude : magnitude;
}

}  // namespace orva
