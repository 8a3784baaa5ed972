/*
 * Turns the stations of one imported XYZ line into sounding pairs, each a record and its smooth
 * twin, at the end of the database, and lays a profile over them when the line's two ends differ.
 * AddXYZSounding grows the database once, settles the distances and the number of points, and then
 * builds the stations in order. The first station works out the abscissae and frames that the
 * later ones copy through SharedLineFrames, so it must be built first. The profile comes last
 * because it takes the final names and the plot ranges from the finished soundings. The import
 * buffer is changed on the way: its distances may be filled in and its abscissa list shortened.
 */
#include "formats/xyz/xyz_add_sounding.h"

#include "base/allocation.h"
#include "data/data_type.h"
#include "data/imported_sounding_name.h"
#include "data/names_in_files.h"
#include "data/profiles.h"
#include "data/sounding_pair.h"
#include "plots/abscissa_ranges.h"
#include "plots/profile/profile_ranges.h"
#include "plots/sounding_frames.h"
#include "util/library_messages.h"
#include "util/real_compare.h"

#include <array>
#include <cmath>
#include <span>
#include <string>

namespace orva {
namespace {

constexpr float kXyzStartResistivity = 50.0f;
// Readings above this are stored as they are but masked; a reading of exactly 1e10 is not masked.
constexpr float kXyzMaskAbove = 1e10f;
constexpr double kDegreesPerRadian = 57.296;

// Joins the line name without its trailing blanks and the station number padded to five digits:
// "L10  " and station 7 give "L10-00007". A number of more than five digits is not shortened
// before the name is cut to width.
std::string xyzSoundingName(std::string_view line, int station) {
  std::string digits = std::to_string(station);
  digits.insert(0, digits.size() < 5 ? 5 - digits.size() : 0, '0');
  std::string name(line.substr(0, line.find_last_not_of(' ') + 1));
  return std::string(nameCutToWidth(name + "-" + digits, Name24::width));
}

void computeDistances(XyzImportBuffer& b) {
  if (b.stationCount < 1) return;
  b.distance[0] = 0.0f;
  for (int i = 1; i < b.stationCount; ++i) {
    const auto k = static_cast<std::size_t>(i);
    // Adds up the straight distances between neighbours: stations at (0, 0), (3, 4) and (3, 10)
    // get 0, 5 and 11. The differences are taken in double so that large coordinates lose nothing
    // more in the subtraction.
    b.distance[k] = b.distance[k - 1] + static_cast<float>(std::hypot(double{b.easting[k]} - double{b.easting[k - 1]},
                                                                    double{b.northing[k]} - double{b.northing[k - 1]}));
  }
}

float stationAzimuth(const XyzImportBuffer& b, const XyzPositionColumns& columns, int i) {
  // When the distance column is one of the coordinate columns, the line's direction follows from
  // that choice and the coordinates are not consulted.
  if (columns.distance == columns.easting) return 90.0f;
  if (columns.distance == columns.northing) return 0.0f;
  if (b.stationCount < 2) return 0.0f;
  // Station 1 has no predecessor and uses the pair 1-2; station i from 2 on uses i - 1 and i. The
  // indices are 0-based, so station 5 compares elements 3 and 4.
  const auto later = static_cast<std::size_t>(i >= 2 ? i - 1 : 1);
  const std::size_t earlier = later - 1;
  // The easting difference comes first, which measures the angle from north. It points from the
  // later station back to the earlier one and lies between about -180 and 180 degrees.
  return static_cast<float>(std::atan2(double{b.easting[earlier]} - double{b.easting[later]},
                                       double{b.northing[earlier]} - double{b.northing[later]}) *
                            kDegreesPerRadian);
}

// The leading positive abscissae of the list, shortened in place after a message at the first that
// is not positive.
int positiveLeading(std::vector<float>& list, std::string_view message) {
  // Cuts at the first bad value even if good ones follow: 10, 20, 0, 40 becomes 10, 20 and the
  // answer is 2. The user is told once; an empty list gives 0 without a message.
  for (std::size_t j = 0; j < list.size(); ++j) {
    if (list[j] > 0.0f) continue;
    LibMessage(message);
    list.resize(j);
    break;
  }
  return static_cast<int>(list.size());
}

void fillAbscissae(SoundingRecord& s, const XyzImportBuffer& b, bool gates) {
  const int points = s.NumPoints;
  for (int j = 1; j <= points; ++j) {
    const auto k = static_cast<std::size_t>(j - 1);
    if (gates) {
      s.TIME(j, 1) = b.gateCentres[k];
      // The widths are not cut along with the gate centres and may be fewer; a gate without one
      // gets 0.
      if (s.NumAbscissae >= 2) s.TIME(j, 2) = k < b.gateWidths.size() ? b.gateWidths[k] : 0.0f;
      continue;
    }
    s.TIME(j, 1) = b.abscissa1[k];
    // A list shorter than the number of points is filled up with the fallback.
    const auto listed = [&](const std::vector<float>& list, float fallback) {
      return k < list.size() ? list[k] : fallback;
    };
    if (s.NumAbscissae >= 2) s.TIME(j, 2) = b.abscissa2Present ? listed(b.abscissa2, b.abscissa2Default) : b.abscissa2Default;
    // The third column takes list 3, else list 4, else the default, and the fourth takes list 4,
    // else the third. With only one of the two lists given, both columns therefore hold the same
    // values.
    const float third = b.abscissa3Present ? listed(b.abscissa3, b.abscissa34Default)
                        : b.abscissa4Present ? listed(b.abscissa4, b.abscissa34Default)
                                             : b.abscissa34Default;
    const float fourth = b.abscissa4Present ? listed(b.abscissa4, b.abscissa34Default) : third;
    if (s.NumAbscissae >= 3) s.TIME(j, 3) = third;
    if (s.NumAbscissae >= 4) s.TIME(j, 4) = fourth;
  }
}

void setDataUnit(SoundingRecord& s, int unitCode) {
  // A negative code leaves the record's unit untouched.
  if (unitCode < 0) return;
  s.DataUnit.assign(unitCode == 3 ? "(Ohm-m)" : unitCode == 2 ? "(ppm)" : "(percent)");
}

// What every station of a line shares, made with its first station: the abscissa axis of data
// frame 1 and the model frames follow the line's abscissae and the starting model, not the
// readings or the place; the pair's arrays follow the line's counts.
struct SharedLineFrames {
  // Set once the first station's frames are stored below; until then the frames here are blank and
  // must not be copied.
  bool made = false;
  PlotFrame dataAbscissae{};  // data frame 1 of a new pair with its abscissa axis only
  std::array<PlotFrame, 2> model{};
  PairBlockImage arrays;
  int firstPair = 0;  // the database position of the line's first station, once built
};

// The data and model frames of database pair k, which is new (its frames blank) and built.
void setStationFrames(SoundingDatabase& database, int k, SharedLineFrames& shared) {
  SoundingRecord& s = database.Soundings(k);
  SmoothTwin& twin = database.Twins(k);
  // The frames are worked on as copies and written back at the end of the function.
  std::array<PlotFrame, 2> dataFrames{database.DataFrames(1, k), database.DataFrames(2, k)};
  std::array<PlotFrame, 2> modelFrames{database.ModelFrames(1, k), database.ModelFrames(2, k)};
  if (!shared.made) {
    ModelValueRange(dataFrames[0], s, twin);
    // Saved before the readings are ranged over it, so the next station starts from the common
    // axis and not from this station's values.
    shared.dataAbscissae = dataFrames[0];
  } else {
    dataFrames[0] = shared.dataAbscissae;
  }
  // Done for every station, since the readings differ. It must come before the model frames, which
  // are made from the finished data frames.
  SetDataFramesOverAbscissae(s, twin, dataFrames);
  if (!shared.made) {
    SetModelFrames(s, twin, dataFrames, modelFrames);
    shared.model = modelFrames;
    shared.made = true;
  } else {
    modelFrames = shared.model;
  }
  for (int f = 1; f <= 2; ++f) {
    database.DataFrames(f, k) = dataFrames[static_cast<std::size_t>(f - 1)];
    database.ModelFrames(f, k) = modelFrames[static_cast<std::size_t>(f - 1)];
  }
}

// Builds station i's pair in place; false when its arrays cannot be had.
bool buildStation(SoundingDatabase& database, int k, XyzImportBuffer& b, const XyzLineTypes& types,
                  const XyzPositionColumns& columns, int i, bool gates, int points, SharedLineFrames& frames) {
  SoundingRecord& s = database.Soundings(k);
  SmoothTwin& twin = database.Twins(k);
  const auto at = static_cast<std::size_t>(i - 1);
  s.SoundingName.assign(xyzSoundingName(b.lineName, i));
  numberCutSoundingName(s.SoundingName, database, k);
  // Copied only after the name has been renumbered, because the profile later takes its station
  // names from this list.
  database.SoundingNames(k) = s.SoundingName;
  s.DataType.assign(types.dataType);
  s.SystemName.assign(types.systemName);
  s.NumComponents = types.components;
  s.NumGraphs = types.components;
  s.NumSweeps = 1;
  s.NumShifts = 0;
  s.VoltCurrent = kFalse;
  s.NumAbscissae = types.abscissaColumns;
  s.NumPoints = points;
  setDataUnit(s, types.unitCode);
  s.Azimuth = stationAzimuth(b, columns, i);
  s.Easting = b.easting[at];
  s.Northing = b.northing[at];
  s.Elevation = b.elevation[at];
  if (sameDataType(s.DataType.view(), kFloatingSchlumberger)) {
    s.SeaDepth = b.waterDepth[at];
    s.SeaResistivity = b.waterResistivity[at];
  }
  if (gates) {
    s.LoopSizeX = b.loopX;
    s.LoopSizeY = b.loopY;
    s.RxX = b.receiverX;
    s.RxY = b.receiverY;
    s.AuxFlag9 = b.geonics ? kTrue : kFalse;
  }
  // The starting model is one layer with a single parameter, the resistivity stored in PAR(1)
  // further down.
  s.NumLayers = 1;
  s.PropsPerLayer = 1;
  s.NumParams = 1;
  s.UseDepths = kFalse;
  s.ModelReal1 = s.Easting;
  s.ModelReal2 = s.Northing;
  s.ModelReal3 = s.Elevation;
  s.SoundingMode = b.dipoleMode;
  // The counts of points, components, abscissae and layers must be set before this call, since the
  // arrays follow them; the array elements are filled only after it. The block image is passed on
  // from station to station.
  if (AllocSounding(s, twin, frames.arrays) != 0) return false;
  s.KCALC(1) = 3;
  if (types.components >= 2) s.KCALC(2) = 5;
  for (int c = 1; c <= types.components; ++c) s.LOGDAT(c) = kFalse;
  s.NSET(1) = points;
  // Position 0 means that no station of the line is built yet, as database positions start at 1.
  // The copy fits because all stations of a line have the same numbers of points and abscissae.
  if (frames.firstPair == 0) {
    fillAbscissae(s, b, gates);
  } else {
    s.TIME.copyLeading(database.Soundings(frames.firstPair).TIME, s.TIME.size());  // the line's abscissae
  }
  if (gates) {
    s.AMPS(1) = b.current;
    s.RAMP(1) = b.ramp;
    s.AREA(1) = b.coilArea;
    s.FREQ(1) = b.baseFrequency;
    s.NTURNS(1) = b.turns;
  }
  // The readings column by column, straight into the arrays' values (point fastest).
  const int stored = std::min(points, b.pointsPerStation);
  const std::span<float> volts = s.VOLTS.values();
  const std::span<Logical> masks = s.LMASK.values();
  // Gate data has one column of readings even when the type has two components.
  const int readingColumns = types.components >= 2 && !gates ? 2 : 1;
  for (int c = 1; c <= readingColumns; ++c) {
    // Each component takes a full column of points, even if fewer readings are stored: with 20
    // points, the first reading of component 2 goes to element 20.
    const std::size_t column = static_cast<std::size_t>(c - 1) * static_cast<std::size_t>(points);
    for (int j = 1; j <= stored; ++j) {
      const float value = c == 1 ? b.value1(i, j) : b.value2(i, j);
      volts[column + static_cast<std::size_t>(j - 1)] = value;
      masks[column + static_cast<std::size_t>(j - 1)] = value > kXyzMaskAbove ? kTrue : kFalse;
    }
  }
  s.PAR(1) = kXyzStartResistivity;
  shareSoundingData(twin, s);
  twin.NumLayers = 1;
  twin.NumParams = 1;
  twin.PropsPerLayer = 1;
  twin.NumSystem = twin.NumSystemH = 0;
  // The starting model has no calculated response yet, in the record or in the twin.
  s.ResponseValid = twin.ResponseValid = kFalse;
  // Needs the abscissae, readings and masks in place, so it comes after all of them.
  setStationFrames(database, k, frames);
  // Set only now, when the first station's abscissae are complete and can be copied.
  if (frames.firstPair == 0) frames.firstPair = k;
  return true;
}

// The line's profile over database soundings first + 1 .. first + m; false when its storage cannot
// be had (no profile is then added).
bool addXyzProfile(SoundingDatabase& database, const XyzImportBuffer& b, const XyzLineTypes& types, int first,
                   int points) {
  const int m = b.stationCount;
  const std::size_t last = static_cast<std::size_t>(m - 1);
  // A line whose ends coincide gets no profile, and that is no failure. Only the two ends are
  // compared, so a line that returns to its start is passed over as well.
  if (RealsEqual(b.easting[0], b.easting[last]) && RealsEqual(b.northing[0], b.northing[last])) return true;
  // The record is filled in the slot just past the count, so it does not count as a profile while
  // it is incomplete. The caller has checked that such a slot exists.
  ProfileRecord& profile = database.Profiles(database.NumProfiles + 1);
  profile = ProfileRecord{};
  profile.ProfileName.assign(b.lineName);
  profile.ProfileDataType.assign(types.dataType);
  profile.SystemName.assign(types.systemName);
  profile.SoundingCount = m;
  profile.CurvePointCount = points;
  profile.DataPaneMode.assign("PROF");
  profile.DataPanelCount = 1;
  profile.ModelPanelCount = 1;
  profile.LineStartEasting = b.easting[0];
  profile.LineStartNorthing = b.northing[0];
  profile.LineEndEasting = b.easting[last];
  profile.LineEndNorthing = b.northing[last];
  if (AllocProfilePositions(profile) != 0) return false;
  const int family = DataFamily(types.dataType);
  for (int i = 1; i <= m; ++i) {
    const auto at = static_cast<std::size_t>(i - 1);
    profile.Easting(i) = b.easting[at];
    profile.Northing(i) = b.northing[at];
    profile.Elevation(i) = b.elevation[at];
    profile.Distance(i) = b.distance[at];
    profile.SoundingNames(i) = database.SoundingNames(first + i);
    profile.SoundingFamily(i) = family;
    // Ties profile position i to the database position of the same station, which relies on the
    // pairs lying one after another from first + 1.
    profile.DatabaseIndex(i) = first + i;
  }
  // The plot ranges only read the soundings: they are read where they lie in the database.
  const ProfileStations stations = stationsAt(database.Soundings, database.Twins, first + 1, positionCount(profile));
  // The ranges are emptied, then widened station by station, and only then turned into plot
  // ranges; the order matters.
  resetProfileRanges(profile);
  int status = 0;
  for (int i = 1; i <= stations.count(); ++i) widenProfileRanges(profile, stations, i, false, status);
  ProfilePlotRanges(profile, stations, false);
  database.NumProfiles += 1;
  database.ProfileNames(database.NumProfiles).assign(b.lineName);
  return status == 0;
}

}  // namespace

bool AddXYZSounding(SoundingDatabase& database, XyzImportBuffer& b, const XyzLineTypes& types,
                    const XyzPositionColumns& columns) {
  const int m = b.stationCount;
  if (m < 1) return true;
  // Taken before the database grows: station i goes to position first + i.
  const int first = database.NumSoundings;
  int status = 0;
  // Room for the whole line is made at once, so the loop below never grows the database while
  // references to its records are held.
  GrowDatabase(database, m, status);
  // Distance column 0 means the file gives no distances; otherwise those already in the buffer are
  // kept.
  if (columns.distance == 0) computeDistances(b);
  // Spacings or frequencies go before gates: if both lists are filled, the gates are ignored.
  const bool gates = b.abscissa1.empty() && !b.gateCentres.empty();
  int points = 0;
  if (!b.abscissa1.empty()) {
    points = positiveLeading(b.abscissa1, "Not enough Spacings specified in data header \"/SPACINGS\"");
  } else if (gates) {
    points = positiveLeading(b.gateCentres, "Not enough time gates specified in data header \"/TIMES\"");
  } else {
    // The import goes on after this message, with stations of 0 points.
    LibMessage("No spacing, time or frequency values found");
  }
  SharedLineFrames frames;
  for (int i = 1; status == 0 && i <= m; ++i) {
    if (!buildStation(database, first + i, b, types, columns, i, gates, points, frames)) status = kAllocationFailed;
  }
  // When the profile table is full the profile is left out without a message, and the soundings
  // alone count as success.
  if (status == 0 && database.NumProfiles < database.Profiles.size() &&
      !addXyzProfile(database, b, types, first, points))
    status = kAllocationFailed;
  if (status == 0) return true;
  LibMessage("Allocation error in AddXYZSounding");
  return false;
}

}  // namespace orva
