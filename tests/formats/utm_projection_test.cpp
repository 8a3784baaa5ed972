// Stations placed in UTM metres: on a zone's central meridian the northing is 0.9996 times the
// meridian arc of the WGS84 ellipsoid (its series worked out apart from the program), and angles
// are read as the MT files write them. Places UTM does not reach and text that is no angle give
// nothing.

#include "formats/mt/utm_projection.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace orva {
namespace {

TEST(UtmProjection, OnTheCentralMeridianTheNorthingIsTheScaledMeridianArc) {
  struct Case {
    double latitude, longitude;
    int zone;
    double easting, northing;
  };
  const std::vector<Case> cases = {
      {45.0, 9.0, 32, 500000.0, 4982950.400},     // arc to 45 degrees 4984944.378 m
      {-30.0, 141.0, 54, 500000.0, 6681214.647},  // south: 10,000 km less the arc to 30 degrees
      {0.0, 3.0, 31, 500000.0, 0.0},
      {10.0, 180.0, 60, 0.0, 0.0},  // 180 east lies in zone 60 (easting checked by sign only)
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.latitude) + " " + std::to_string(c.longitude));
    const std::optional<UtmPlace> place = projectToUtm(c.latitude, c.longitude);
    ASSERT_TRUE(place);
    EXPECT_EQ(place->zone, c.zone);
    if (c.easting == 0.0) {
      EXPECT_GT(place->easting, 500000.0);
      continue;
    }
    EXPECT_NEAR(place->easting, c.easting, 1e-3);
    EXPECT_NEAR(place->northing, c.northing, 1e-3);
  }
  // East of the meridian the easting grows: 0.01 degree of longitude at 30 S is about 964 m.
  const std::optional<UtmPlace> east = projectToUtm(-30.0, 141.01);
  ASSERT_TRUE(east);
  EXPECT_NEAR(east->easting - 500000.0, 0.9996 * 6378137.0 * std::cos(30.0 * M_PI / 180.0) * 0.01 * M_PI / 180.0, 2.0);
}

TEST(UtmProjection, PlacesOutsideTheGridAndNumbersThatAreNoneGiveNothing) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  const std::vector<std::pair<double, double>> outside = {{85.0, 10.0}, {-80.5, 10.0}, {10.0, 180.5}, {10.0, -181.0},
                                                          {nan, 10.0},  {10.0, nan},   {inf, 0.0},   {0.0, -inf}};
  for (const auto& [latitude, longitude] : outside) {
    SCOPED_TRACE(std::to_string(latitude) + " " + std::to_string(longitude));
    EXPECT_FALSE(projectToUtm(latitude, longitude));
  }
}

TEST(UtmProjection, AnglesAreReadInDecimalDegreesOrDegreesMinutesAndSeconds) {
  struct Case {
    std::string text;
    std::optional<double> degrees;
  };
  const std::vector<Case> cases = {
      {"-30.213338", -30.213338},
      {"139.73099", 139.73099},
      {"-30:55:49.026", -(30.0 + 55.0 / 60.0 + 49.026 / 3600.0)},
      {"+127:13:45.228", 127.0 + 13.0 / 60.0 + 45.228 / 3600.0},
      {"-0:30:00", -0.5},  // the sign of a zero degree still counts
      {"40:38", 40.0 + 38.0 / 60.0},
      {"", std::nullopt},
      {"ABC", std::nullopt},
      {"NAN", std::nullopt},
      {"30:61:00", std::nullopt},
      {"30:10:75", std::nullopt},
      {"1:2:3:4", std::nullopt},
      {":10:00", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const std::optional<double> read = readDegrees(c.text);
    ASSERT_EQ(read.has_value(), c.degrees.has_value());
    if (read) {
      EXPECT_NEAR(*read, *c.degrees, 1e-9);
    }
  }
}

}  // namespace
}  // namespace orva
