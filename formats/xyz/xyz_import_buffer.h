#pragma once
// The storage the XYZ data readers fill for the survey line being read, and that AddXYZSounding
// turns into one sounding per station and one profile per line. The same buffer serves every XYZ
// reader (frequency EM, EM conductivity, TEM and DC): the DC reader's second abscissa list is the
// MN list, its water depths and resistivities are per station.

#include "data/sounding_file_types.h"
#include "data/sounding_record.h"

#include <string>
#include <vector>

namespace orva {

inline constexpr int kXyzStationBlock = 1000;  // per-station storage is made and grown by this many

struct XyzImportBuffer {
  // The line being collected.
  int stationCount = 0;
  std::string lineName;  // at most 20 characters (kXyzLineNameWidth)
  std::vector<float> easting, northing, elevation, distance;  // per station
  std::vector<float> waterDepth, waterResistivity;            // per station (floating Schlumberger)
  int pointsPerStation = 0;         // values of each component the storage holds per station
  std::vector<float> component1;    // (point, station): station s, point j at (s-1)·points + j-1
  std::vector<float> component2;

  // The abscissae.
  std::vector<float> abscissa1;     // spacings or frequencies; empty: none
  std::vector<float> abscissa2;     // second column (coil separations, MN)
  bool abscissa2Present = false;
  float abscissa2Default = 0.0f;
  std::vector<float> abscissa3, abscissa4;  // heights of the horizontal and vertical dipoles
  bool abscissa3Present = false;
  bool abscissa4Present = false;
  float abscissa34Default = 0.0f;
  std::vector<float> gateCentres, gateWidths;  // TEM gates, used when abscissa1 is empty

  // TEM system values and geometry.
  float ramp = 0.0f, current = 0.0f, coilArea = 0.0f, baseFrequency = 0.0f;
  int turns = 0;
  float loopX = 0.0f, loopY = 0.0f, receiverX = 0.0f, receiverY = 0.0f;
  bool geonics = false;
  int dipoleMode = 0;  // the sounding kind given to every new sounding

  // Makes the per-station storage for 1000 stations of `points` values each, empty. False when the
  // memory cannot be had (the storage is then released).
  bool makeStations(int points);
  // Room for one more station, growing by 1000 and keeping what the storage holds. False when the
  // memory cannot be had.
  bool roomForStation();
  void releaseStations();
  float& value1(int station, int point) { return component1[index(station, point)]; }
  float& value2(int station, int point) { return component2[index(station, point)]; }
  float value1(int station, int point) const { return component1[index(station, point)]; }
  float value2(int station, int point) const { return component2[index(station, point)]; }
  // Moves stations from..stationCount to the front; stationCount shrinks by from - 1.
  void dropLeadingStations(int from);
  // Every abscissa list emptied and their flags cleared, at the start of an import.
  void clearLists();

 private:
  std::size_t index(int station, int point) const {
    return static_cast<std::size_t>(station - 1) * static_cast<std::size_t>(pointsPerStation) +
           static_cast<std::size_t>(point - 1);
  }
  bool sizeStations(std::size_t stations);
};

// The template of the XYZ imports, kept between commands ("Horizontal Coplanar " at start-up): the
// New Sounding dialog edits it before each import; the readers take its data type and sounding kind,
// the column dialog its TEM configuration.
SoundingData& XyzImportTemplate();

// The one buffer of the readers: the values that stay in force from one import to the next (the
// coil separation) live here between commands.
XyzImportBuffer& xyzImportBuffer();

}  // namespace orva
