/*
 * Turns a profile's working copies into text lines, a header and then one or more records per
 * position, and passes them to the text file writer. xyzLineText builds the lines without touching
 * a file, and WriteXYZLine adds only the writing. A profile without positions gives an empty list,
 * which is still handed to the writer.
 */
#include "formats/xyz/xyz_line_export.h"

#include "base/fixed_format.h"
#include "formats/xyz/xyz_text_file.h"

#include <algorithm>

namespace orva {
namespace {

constexpr int kCoordinateWidth = 9;
constexpr int kReadingWidth = 5;

// The points whose in-phase and quadrature pair the array holds.
int pairedPoints(const RecordArray<float>& values, int points) {
  // Readings without a second column count as 0 pairs, so such a position is written with its
  // coordinates alone.
  return values.extent(2) >= 2 ? std::clamp(points, 0, values.extent(1)) : 0;
}

// A position's records: the coordinates, then the readings, a new record after every 20 values.
void appendPosition(std::vector<std::string>& lines, const ProfileRecord& profile, int i, bool elevation,
                    bool synthetic) {
  std::string record;
  for (const float coordinate : {profile.Easting(i), profile.Northing(i), profile.Distance(i)})
    record += formatFixed(coordinate, kCoordinateWidth, 1) + ' ';
  if (elevation) record += formatFixed(profile.Elevation(i), kCoordinateWidth, 1) + ' ';
  const SoundingRecord& sounding = profile.SoundingCopies(i);
  const RecordArray<float>& readings = synthetic ? sounding.SVOLT : sounding.VOLTS;
  int inRecord = 0;
  for (int j = 1; j <= pairedPoints(readings, sounding.NumPoints); ++j) {
    for (int component = 1; component <= 2; ++component) {
      // The test stands before the append, so exactly 20 readings leave no empty record behind.
      // Coordinates are not counted: 12 points give 24 readings, 20 behind the coordinates and 4
      // in a second record that has no coordinates.
      if (inRecord == kXyzLineValuesPerRecord) {
        lines.push_back(std::move(record));
        record.clear();
        inRecord = 0;
      }
      record += formatFixed(readings(j, component), kReadingWidth, 1) + ' ';
      ++inRecord;
    }
  }
  lines.push_back(std::move(record));
}

}  // namespace

std::vector<std::string> xyzLineText(const ProfileRecord& profile, bool elevation, bool synthetic) {
  const int positions = copyCount(profile);
  if (positions < 1) return {};
  const SoundingRecord& first = profile.SoundingCopies(1);
  // A first sounding without a second abscissa column gives a separation of 0.0.
  const float spacing = first.NumPoints >= 1 && first.TIME.extent(2) >= 2 ? first.TIME(1, 2) : 0.0f;
  std::vector<std::string> lines = {"/ COIL SEPARATION: " + formatFixed(spacing, 6, 1) + ' ' +
                                    std::string(first.LengthUnit.trimmed())};
  for (int i = 1; i <= positions; ++i) appendPosition(lines, profile, i, elevation, synthetic);
  return lines;
}

bool WriteXYZLine(const FileNameField& fileName, const ProfileRecord& profile, bool elevation, bool synthetic) {
  return writeXyzTextFile(fileName, xyzLineText(profile, elevation, synthetic));
}

}  // namespace orva
