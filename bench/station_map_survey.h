#pragma once
// The survey the map benches draw: 10,000 soundings on 100 east-west profiles, 20 m apart on lines
// 100 m apart, each profile's stations a little off its line; four kinds of sounding in turn
// (Schlumberger lines, central loops, coil pairs, MT stations), each with the geometry its outline
// is drawn from.

#include "data/data_type.h"
#include "data/profiles.h"
#include "data/sounding_database.h"
#include "plots/map/station_map_window.h"

#include <string>

namespace orva::bench_support {

constexpr int kSurveyProfiles = 100;
constexpr int kSurveyStationsPerProfile = 100;
constexpr float kSurveyLineSpacing = 100.0f;    // m between profiles (northing)
constexpr float kSurveyStationSpacing = 20.0f;  // m between stations (easting)
constexpr float kSurveyFirstEasting = 431000.0f;
constexpr float kSurveyFirstNorthing = 6512000.0f;

// Station k of a line: one of four kinds of sounding in turn, with its geometry.
inline SoundingRecord surveyStation(int line, int k) {
  SoundingRecord s;
  s.Easting = kSurveyFirstEasting + static_cast<float>(k) * kSurveyStationSpacing;
  s.Northing = kSurveyFirstNorthing + static_cast<float>(line) * kSurveyLineSpacing;
  s.Azimuth = 90.0f;
  switch (k % 4) {
    case 0:
      s.DataType = kSchlumbergerArray;
      s.NumPoints = 12;
      s.NumAbscissae = 1;
      s.TIME.allocate(12, 1);
      for (int i = 1; i <= 12; ++i) s.TIME(i, 1) = 1.5f * static_cast<float>(i);
      break;
    case 1:
      s.DataType = kCentralLoopTEM;
      s.LoopSizeX = s.LoopSizeY = 15.0f;
      break;
    case 2:
      s.DataType = kHorizontalCoplanar;
      s.NumPoints = 3;
      s.NumAbscissae = 2;
      s.TIME.allocate(3, 2);
      for (int i = 1; i <= 3; ++i) s.TIME(i, 2) = 5.0f * static_cast<float>(i);
      break;
    default:
      s.DataType = kMagnetotelluricData;
      break;
  }
  return s;
}

// The survey of `profiles` lines of `stationsPerProfile` stations each (by default 100 of 100).
inline SoundingDatabase makeStationSurvey(int profiles = kSurveyProfiles,
                                          int stationsPerProfile = kSurveyStationsPerProfile) {
  SoundingDatabase d;
  allocateProfileStorage(d);
  int status = 0;
  GrowDatabase(d, profiles * stationsPerProfile, status);
  for (int line = 0; line < profiles; ++line) {
    ProfileRecord& profile = d.Profiles(line + 1);
    profile.ProfileName.assign("LINE " + std::to_string(line + 1));
    profile.SoundingCount = stationsPerProfile;
    AllocProfilePositions(profile);
    for (int k = 0; k < stationsPerProfile; ++k) {
      const int position = line * stationsPerProfile + k + 1;
      d.Soundings(position) = surveyStation(line, k);
      d.Soundings(position).SoundingName.assign("S" + std::to_string(position));
      d.SoundingNames(position) = d.Soundings(position).SoundingName;
      profile.DatabaseIndex(k + 1) = position;
      profile.Easting(k + 1) = d.Soundings(position).Easting;
      profile.Northing(k + 1) = d.Soundings(position).Northing + 5.0f;  // a little off the line
    }
    profile.LineStartEasting = profile.Easting(1);
    profile.LineStartNorthing = d.Soundings(line * stationsPerProfile + 1).Northing;
    profile.LineEndEasting = profile.Easting(stationsPerProfile);
    profile.LineEndNorthing = profile.LineStartNorthing;
  }
  d.NumProfiles = profiles;
  d.DatabaseName = "Benchmark survey";
  return d;
}

// The survey, made once for all rows of a program, and its map fitted to the current window.
inline SoundingDatabase& stationSurvey() {
  static SoundingDatabase database = makeStationSurvey();
  return database;
}
inline PlotFrame& stationSurveyMap() {
  static PlotFrame frame = [] {
    PlotFrame f;
    AutoScaleMap(stationSurvey(), f);
    return f;
  }();
  return frame;
}

}  // namespace orva::bench_support
