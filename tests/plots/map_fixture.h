#pragma once
// Station-map databases built in code: soundings of any type at a station with their geometry,
// profiles over given stations, and the map switches put back after each test.

#include "data/document_view.h"
#include "data/profile_file.h"
#include "data/profiles.h"
#include "data/settings_common.h"
#include "data/sounding_database.h"
#include "data/state_common.h"
#include "tests/plots/plot_sounding.h"
#include "toolkit/core/message_box.h"
#include "toolkit/window/window_table.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string_view>
#include <utility>
#include <vector>

namespace orva::testing_support {

// A sounding of the type at (easting, northing) with the azimuth and abscissa columns given.
inline SoundingRecord stationOf(std::string_view type, float easting, float northing, float azimuth = 0.0f,
                                const Columns& abscissae = {}) {
  Columns data;
  if (!abscissae.empty()) data.assign(1, std::vector<float>(abscissae[0].size(), 1.0f));
  SoundingRecord s = soundingOf(type, abscissae, data);
  s.Easting = easting;
  s.Northing = northing;
  s.Azimuth = azimuth;
  return s;
}

// Gives the sounding its source corners.
inline void setCorners(SoundingRecord& s, const std::vector<std::pair<float, float>>& corners, bool closed) {
  s.NumCorners = static_cast<int>(corners.size());
  s.ECORNER.allocate(s.NumCorners);
  s.NCORNER.allocate(s.NumCorners);
  for (int k = 1; k <= s.NumCorners; ++k) {
    s.ECORNER(k) = corners[static_cast<std::size_t>(k - 1)].first;
    s.NCORNER(k) = corners[static_cast<std::size_t>(k - 1)].second;
  }
  s.ClosedSource = toLogical(closed);
}

// Every pixel of window n's image, row by row.
inline std::vector<int> windowPixels(int n) {
  const platform::Canvas& canvas = *windowCanvas(n);
  std::vector<int> pixels;
  for (int y = 0; y < canvas.height(); ++y) {
    for (int x = 0; x < canvas.width(); ++x) pixels.push_back(canvas.pixel(x, y));
  }
  return pixels;
}

// Appends the sounding to the database under the name; its position.
inline int addStation(SoundingDatabase& database, SoundingRecord sounding, std::string_view name) {
  int status = 0;
  GrowDatabase(database, 1, status);
  EXPECT_EQ(status, 0);
  const int k = database.NumSoundings;
  sounding.SoundingName = name;
  database.Soundings(k) = std::move(sounding);
  database.SoundingNames(k) = name;
  return k;
}

// Appends a profile with its line from (e1, n1) to (e2, n2) over the database positions given;
// its stations' coordinates are the soundings'.
inline ProfileRecord& addMapProfile(SoundingDatabase& database, std::string_view name, float e1, float n1, float e2,
                                    float n2, const std::vector<int>& positions) {
  const int p = ++database.NumProfiles;
  ProfileRecord& profile = database.Profiles(p);
  profile = ProfileRecord{};
  profile.ProfileName = name;
  database.ProfileNames(p) = name;
  profile.LineStartEasting = e1;
  profile.LineStartNorthing = n1;
  profile.LineEndEasting = e2;
  profile.LineEndNorthing = n2;
  profile.SoundingCount = static_cast<int>(positions.size());
  EXPECT_EQ(AllocProfilePositions(profile), 0);
  for (int i = 1; i <= profile.SoundingCount; ++i) {
    const int j = positions[static_cast<std::size_t>(i - 1)];
    profile.DatabaseIndex(i) = j;
    profile.Easting(i) = database.Soundings(j).Easting;
    profile.Northing(i) = database.Soundings(j).Northing;
  }
  return profile;
}

// An empty database with its profile storage, and the map's settings and state as at start-up,
// for the test's lifetime.
class MapDocument {
 public:
  MapDocument() {
    EXPECT_EQ(allocateProfileStorage(database), 0);
    reset();
  }
  ~MapDocument() { reset(); }
  MapDocument(const MapDocument&) = delete;
  MapDocument& operator=(const MapDocument&) = delete;

  SoundingDatabase database;
  PlotFrame mapFrame{};

  // Reads the example database (examples/EXAMPLES.OVP, from the tests' folder) as the program
  // does; false when it could not be read whole.
  bool loadExamples() {
    InversionControls controls;
    bool cancel = true;
    MessageBoxScript boxes;
    WindowlessView view;
    ProfileFileIO(view, database, mapFrame, controls, "LOAD      ",
                  std::filesystem::absolute("../examples/EXAMPLES.OVP").string(), cancel);
    return !cancel && database.NumSoundings == 7;
  }

 private:
  static void reset() {
    stateCommon() = StateCommon{};
    settingsCommon() = SettingsCommon{};
  }
};

}  // namespace orva::testing_support
