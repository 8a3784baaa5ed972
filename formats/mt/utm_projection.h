#pragma once
// A station's geographic place (WGS84 latitude and longitude, degrees) as UTM metres, the zone
// taken from the longitude, so that stations of one survey lie on one map in metres.

#include <optional>
#include <string_view>

namespace orva {

struct UtmPlace {
  double easting = 0.0;   // metres, 500 km at the zone's central meridian
  double northing = 0.0;  // metres; south of the equator 10,000 km at the equator
  int zone = 0;           // 1..60
};

// The place in its zone; nullopt for a latitude outside -80..84 (where UTM does not reach), a
// longitude outside -180..180, or a value that is no number.
std::optional<UtmPlace> projectToUtm(double latitude, double longitude);

// An angle as a file writes it: decimal degrees ("-30.213338") or degrees, minutes and seconds
// joined by colons ("-30:55:49.026", the sign on the degrees counting for the whole). nullopt for
// anything else, and for minutes or seconds outside 0..60.
std::optional<double> readDegrees(std::string_view text);

}  // namespace orva
