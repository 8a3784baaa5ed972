/*
 * Sizes, grows, shifts and empties the per-station arrays that hold one survey line while it is
 * read, and owns the two objects shared between imports. makeStations fixes the number of values
 * per station and has to come first, since roomForStation grows by that number and the index
 * arithmetic rests on it. A failed allocation leaves the arrays empty.
 */
#include "formats/xyz/xyz_import_buffer.h"

#include "data/data_type.h"

#include <algorithm>
#include <new>

namespace orva {

bool XyzImportBuffer::sizeStations(std::size_t stations) {
  try {
    for (std::vector<float>* list : {&easting, &northing, &elevation, &distance, &waterDepth, &waterResistivity})
      list->resize(stations, 0.0f);
    const std::size_t values = stations * static_cast<std::size_t>(std::max(pointsPerStation, 0));
    component1.resize(values, 0.0f);
    component2.resize(values, 0.0f);
    return true;
  } catch (const std::bad_alloc&) {
    releaseStations();
    return false;
  }
}

bool XyzImportBuffer::makeStations(int points) {
  // resize fills only new elements with zero, so the old values have to go first for the storage
  // to start from zeros.
  releaseStations();
  pointsPerStation = std::max(points, 0);
  return sizeStations(kXyzStationBlock);
}

bool XyzImportBuffer::roomForStation() {
  if (static_cast<std::size_t>(stationCount) < easting.size()) return true;
  return sizeStations(easting.size() + kXyzStationBlock);
}

void XyzImportBuffer::releaseStations() {
  for (std::vector<float>* list :
       {&easting, &northing, &elevation, &distance, &waterDepth, &waterResistivity, &component1, &component2})
    std::vector<float>().swap(*list);
  stationCount = 0;
}

// from is 1-based: with 10 stations, from = 4 gives a shift of 3, stations 4 to 10 become 1 to 7
// and stationCount is 7. The arrays keep their size, and slots behind the count keep old values.
void XyzImportBuffer::dropLeadingStations(int from) {
  const int shift = std::clamp(from - 1, 0, stationCount);
  for (std::vector<float>* list : {&easting, &northing, &elevation, &distance, &waterDepth, &waterResistivity})
    std::copy(list->begin() + shift, list->begin() + stationCount, list->begin());
  const std::size_t points = static_cast<std::size_t>(pointsPerStation);
  for (std::vector<float>* list : {&component1, &component2})
    std::copy(list->begin() + static_cast<std::ptrdiff_t>(shift * points),
              list->begin() + static_cast<std::ptrdiff_t>(stationCount * points), list->begin());
  stationCount -= shift;
}

void XyzImportBuffer::clearLists() {
  for (std::vector<float>* list : {&abscissa1, &abscissa2, &abscissa3, &abscissa4, &gateCentres, &gateWidths})
    list->clear();
  // abscissa2Default is not reset here, so the coil separation outlives the import.
  abscissa2Present = abscissa3Present = abscissa4Present = false;
  abscissa34Default = 0.0f;
  geonics = false;
}

SoundingData& XyzImportTemplate() {
  static SoundingData sounding = [] {
    SoundingData s;
    s.DataType.assign(kHorizontalCoplanar);
    s.SoundingMode = 1;
    return s;
  }();
  return sounding;
}

XyzImportBuffer& xyzImportBuffer() {
  static XyzImportBuffer buffer;
  return buffer;
}

}  // namespace orva
