// Profile picking on the station map (see profile_picking.h).

#include "plots/map/profile_picking.h"

#include "data/data_type.h"
#include "data/settings_common.h"
#include "plots/map/map_page.h"
#include "plots/profile/profile_building.h"
#include "toolkit/graphics/lines.h"
#include "util/penplot/pen_plotter.h"
#include "util/penplot/rubber_bands.h"
#include "util/penplot/window_units.h"
#include "util/plane_geometry.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <vector>

namespace orva {
namespace {

constexpr double kLineTolerance = 0.1;    // of the line's length
constexpr float kVertexSpacing = 0.2f;    // in: a dragged polygon takes a vertex this far apart
constexpr float kPolygonTolerance = 0.001f;
constexpr double kFlatLine = 0.25;        // the dialog offers the easting or northing below this slope

// A line from a to b in map coordinates.
struct MapLine {
  MapPoint a;
  MapPoint b;
  bool shallow() const { return std::fabs(b.easting - a.easting) > std::fabs(b.northing - a.northing); }
  // Orders the ends along the line's longer extent (equal extents count as steep).
  void order() {
    if (shallow() ? b.easting < a.easting : b.northing < a.northing) std::swap(a, b);
  }
  // The foot of the perpendicular from p; a line of no length has its one point as every foot.
  MapPoint foot(const MapPoint& p) const {
    // The factor t is not clamped, so a foot can lie beyond the ends: for a line from (0, 0) to
    // (10, 0) and p at (12, 3), t is 120 / 100 = 1.2 and the foot is (12, 0). between() is what
    // rejects such a foot.
    const double dx = b.easting - a.easting;
    const double dy = b.northing - a.northing;
    const double length2 = dx * dx + dy * dy;
    if (!(length2 > 0.0)) return a;
    const double t = ((p.easting - a.easting) * dx + (p.northing - a.northing) * dy) / length2;
    return {a.easting + t * dx, a.northing + t * dy};
  }
  // Needs order() first, since it expects a to hold the smaller value. One coordinate is enough
  // because f already lies on the line.
  bool between(const MapPoint& f) const {
    return shallow() ? a.easting <= f.easting && f.easting <= b.easting
                     : a.northing <= f.northing && f.northing <= b.northing;
  }
};

double distanceBetween(const MapPoint& p, const MapPoint& q) {
  return std::hypot(p.easting - q.easting, p.northing - q.northing);
}

MapPoint pointAt(const MapPage& page, int ix, int iy) {
  return {page.easting(windowToPageX(ix)), page.northing(windowToPageY(iy))};
}

MapPoint stationOf(const SoundingRecord& s) { return {s.Easting, s.Northing}; }

bool usableStation(const SoundingRecord& s) {
  return usableMapCoordinate(s.Easting) && usableMapCoordinate(s.Northing);
}

// A line between two map points through the frame, in the pen.
void drawMapLine(const MapPage& page, const MapPoint& p, const MapPoint& q, int pen) {
  NewPen(pen);
  penLine(static_cast<float>(page.x(p.easting)), static_cast<float>(page.y(p.northing)),
          static_cast<float>(page.x(q.easting)), static_cast<float>(page.y(q.northing)));
}

// The picked soundings along the line: database positions and distances from the line's start.
struct Picked {
  std::vector<std::int32_t> selection;
  std::vector<float> distances;

  void add(int k, double distance) {
    selection.push_back(k);
    distances.push_back(static_cast<float>(distance));
  }
  // Stable order by distance.
  void sort() {
    // Sorts positions rather than values so that the two vectors stay matched. Distances 5, 2, 5
    // for soundings 1, 4, 7 give the order 1, 0, 2 and so soundings 4, 1, 7; equal distances keep
    // the order in which they were added.
    std::vector<std::size_t> order(selection.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::stable_sort(order.begin(), order.end(),
                     [this](std::size_t i, std::size_t j) { return distances[i] < distances[j]; });
    Picked sorted;
    for (const std::size_t i : order) sorted.add(selection[i], distances[i]);
    *this = std::move(sorted);
  }
};

// A line spanning 100 east and 20 north has slope 0.2 and gives 1, while 100 by 30 gives 0.
// shallow() guarantees dx above zero for the first division, and a line of no length falls through
// to 0.
int directionHint(const MapLine& line) {
  const double dx = std::fabs(line.b.easting - line.a.easting);
  const double dy = std::fabs(line.b.northing - line.a.northing);
  if (line.shallow() && dy / dx < kFlatLine) return 1;
  if (!line.shallow() && dy > 0.0 && dx / dy < kFlatLine) return -1;
  return 0;
}

// Asks for the name and the distances, builds the profile and gives it the fitted line; cancel is
// cleared only when the profile was built.
void finishPick(Picked& picked, const MapLine& drawn, int hint, const MapPage& page, SoundingDatabase& database,
                ProfileRecord& profile, bool& cancel, ProfileLineFinish finish) {
  // Distances and selection go to BuildProfile side by side, so they are put in line order first.
  picked.sort();
  startNewProfile(profile);
  // The dialog writes to its own flag, so accepting it does not yet clear the caller's cancel:
  // BuildProfile can still fail.
  bool dialogCancel = false;
  finish(profile.ProfileName, database, dialogCancel, hint);
  if (dialogCancel) return;
  const int count = static_cast<int>(picked.selection.size());
  if (BuildProfile(database, profile, picked.distances, picked.selection, count) != 0) return;
  // FitLine leaves its ends alone when no line can be fitted, so the drawn line serves as the
  // fallback for the profile.
  float x1 = static_cast<float>(drawn.a.easting);
  float y1 = static_cast<float>(drawn.a.northing);
  float x2 = static_cast<float>(drawn.b.easting);
  float y2 = static_cast<float>(drawn.b.northing);
  FitLine(profile.Easting.values(), profile.Northing.values(), positionCount(profile), x1, y1, x2, y2);
  drawMapLine(page, {x1, y1}, {x2, y2}, settingsCommon().KGRID);
  profile.LineStartEasting = x1;
  profile.LineStartNorthing = y1;
  profile.LineEndEasting = x2;
  profile.LineEndNorthing = y2;
  cancel = false;
}

// Exclusive-or lines through page points (absolute inches) on the toolkit.
void xorPagePath(std::span<const float> xs, std::span<const float> ys, int n) {
  // Drawing the same path a second time in exclusive-or mode removes it, and the saved mode is put
  // back so that later plotting is unaffected.
  SavePlotMode();
  XorModeOn();
  for (int k = 0; k < n; ++k) {
    const auto i = static_cast<std::size_t>(k);
    if (k == 0) {
      IGrPenMove(xs[i], ys[i]);
    } else {
      IGrPenDraw(xs[i], ys[i]);
    }
  }
  RestorePlotMode();
}

}  // namespace

ProfilePolygon& profilePolygon() {
  // One polygon lives for the whole run and is shared by the rubber-band routines and
  // PickProfilePolyline, so its count must be reset before a new drawing.
  static ProfilePolygon polygon;
  return polygon;
}

void addPolygonVertex(float x, float y) {
  ProfilePolygon& p = profilePolygon();
  // count is a public field, so it is brought into range before it serves as an index. From 0 it
  // becomes 1 and slot 0 is written; at 1000 it stays and slot 999 is overwritten.
  p.count = std::clamp(p.count, 0, kMostPolygonVertices);
  if (p.count < kMostPolygonVertices) ++p.count;
  p.x[static_cast<std::size_t>(p.count - 1)] = x;
  p.y[static_cast<std::size_t>(p.count - 1)] = y;
}

void FitLine(std::span<const float> eastings, std::span<const float> northings, int n, float& x1, float& y1, float& x2,
             float& y2) {
  n = std::min({n, static_cast<int>(eastings.size()), static_cast<int>(northings.size())});
  std::vector<MapPoint> stations;
  for (int i = 0; i < n; ++i) {
    const MapPoint p{eastings[static_cast<std::size_t>(i)], northings[static_cast<std::size_t>(i)]};
    if (usableMapCoordinate(p.easting) && usableMapCoordinate(p.northing)) stations.push_back(p);
  }
  if (stations.empty()) return;
  MapPoint low = stations.front();
  MapPoint high = stations.front();
  for (const MapPoint& p : stations) {
    low = {std::min(low.easting, p.easting), std::min(low.northing, p.northing)};
    high = {std::max(high.easting, p.easting), std::max(high.northing, p.northing)};
  }
  // Regress u on v, with u the easting when the eastings spread no wider than the northings.
  const bool eastingOnNorthing = high.easting - low.easting <= high.northing - low.northing;
  // Sums are taken from the low corner, since squares of northings near 1e7 would reach 1e14 and
  // cost digits in the differences below.
  double su = 0.0, sv = 0.0, suv = 0.0, svv = 0.0;
  for (const MapPoint& p : stations) {
    const double u = eastingOnNorthing ? p.easting - low.easting : p.northing - low.northing;
    const double v = eastingOnNorthing ? p.northing - low.northing : p.easting - low.easting;
    su += u;
    sv += v;
    suv += u * v;
    svv += v * v;
  }
  // Stations (0, 0), (2, 10) and (4, 20) regress easting on northing: su 6, sv 30, suv 100 and svv
  // 500 give denominator 200, slope 0.2 and u0 0, so the fitted line runs from (0, 0) to (4, 20).
  const double m = static_cast<double>(stations.size());
  const double denominator = svv - sv * sv / m;
  // v has the wider extent, so zero means that the stations all coincide, as a single station
  // does.
  if (!(denominator != 0.0) || !std::isfinite(denominator)) return;
  const double slope = (suv - su * sv / m) / denominator;
  const double u0 = (su - slope * sv) / m;
  const double vRange = eastingOnNorthing ? high.northing - low.northing : high.easting - low.easting;
  MapLine fitted;
  if (eastingOnNorthing) {
    fitted = {{low.easting + u0, low.northing}, {low.easting + u0 + slope * vRange, high.northing}};
  } else {
    fitted = {{low.easting, low.northing + u0}, {high.easting, low.northing + u0 + slope * vRange}};
  }
  auto along = [eastingOnNorthing](const MapPoint& p) { return eastingOnNorthing ? p.northing : p.easting; };
  MapPoint first = fitted.foot(stations.front());
  MapPoint last = first;
  for (const MapPoint& p : stations) {
    const MapPoint f = fitted.foot(p);
    if (along(f) < along(first)) first = f;
    if (along(f) > along(last)) last = f;
  }
  x1 = static_cast<float>(first.easting);
  y1 = static_cast<float>(first.northing);
  x2 = static_cast<float>(last.easting);
  y2 = static_cast<float>(last.northing);
}

void PickProfileLine(int ix1, int iy1, int ix2, int iy2, PlotFrame& mapFrame, SoundingDatabase& database,
                     ProfileRecord& profile, bool& cancel, ProfileLineFinish finish) {
  // Set first so that each early return below reports no profile.
  cancel = true;
  const MapPage page(mapFrame);
  MapLine line{pointAt(page, ix1, iy1), pointAt(page, ix2, iy2)};
  const double tolerance = kLineTolerance * distanceBetween(line.a, line.b);
  const int tiePen = settingsCommon().KPLIN;
  drawMapLine(page, line.a, line.b, tiePen);
  // Has to come before the loop, which uses between() and distances from a. A mostly east-west
  // line dragged from easting 900 to 100 is thereby measured from 100, whichever way it was drawn.
  line.order();
  Picked picked;
  for (int k = 1; k <= database.NumSoundings; ++k) {
    const SoundingRecord& s = database.Soundings(k);
    if (!usableStation(s)) continue;
    const MapPoint station = stationOf(s);
    const MapPoint foot = line.foot(station);
    if (!line.between(foot) || distanceBetween(station, foot) > tolerance) continue;
    // The last argument is true for the first sounding picked, so this call must stay ahead of
    // add().
    takeProfileNames(profile, s, picked.selection.empty());
    picked.add(k, distanceBetween(line.a, foot));
    drawMapLine(page, station, foot, tiePen);
  }
  if (picked.selection.size() < 2) return;
  finishPick(picked, line, directionHint(line), page, database, profile, cancel, finish);
}

void PickProfilePolyline(int ix1, int iy1, int ix2, int iy2, PlotFrame& mapFrame, SoundingDatabase& database,
                         ProfileRecord& profile, bool& cancel, ProfileLineFinish finish) {
  cancel = true;
  ProfilePolygon& polygon = profilePolygon();
  // These two calls also guarantee at least one vertex, which the reads of index 0 below need.
  addPolygonVertex(windowToPageX(ix1), windowToPageY(iy1));
  addPolygonVertex(windowToPageX(ix2), windowToPageY(iy2));
  const std::array<float, 2> closingX = {polygon.x[0], windowToPageX(ix2)};
  const std::array<float, 2> closingY = {polygon.y[0], windowToPageY(iy2)};
  xorPagePath(closingX, closingY, 2);

  // The vertices as map coordinates, relative to the first one so that single precision keeps
  // stations metres apart at large coordinates apart.
  const MapPage page(mapFrame);
  const int n = polygon.count;
  const MapPoint origin{page.easting(polygon.x[0]), page.northing(polygon.y[0])};
  std::vector<float> xs(static_cast<std::size_t>(n));
  std::vector<float> ys(xs.size());
  for (std::size_t k = 0; k < xs.size(); ++k) {
    xs[k] = static_cast<float>(page.easting(polygon.x[k]) - origin.easting);
    ys[k] = static_cast<float>(page.northing(polygon.y[k]) - origin.northing);
  }
  std::vector<int> inside;
  std::vector<float> eastings;
  std::vector<float> northings;
  for (int k = 1; k <= database.NumSoundings; ++k) {
    const SoundingRecord& s = database.Soundings(k);
    if (!usableStation(s)) continue;
    // Stations must be shifted by the same origin as the vertices, or the inside test would
    // compare different coordinate systems.
    const auto px = static_cast<float>(double{s.Easting} - origin.easting);
    const auto py = static_cast<float>(double{s.Northing} - origin.northing);
    if (!PointInPolygon(px, py, xs, ys, n, kPolygonTolerance)) continue;
    inside.push_back(k);
    eastings.push_back(s.Easting);
    northings.push_back(s.Northing);
  }
  if (inside.size() < 2) return;

  float x1 = 0.0f, y1 = 0.0f, x2 = 0.0f, y2 = 0.0f;
  FitLine(eastings, northings, static_cast<int>(inside.size()), x1, y1, x2, y2);
  MapLine line{{x1, y1}, {x2, y2}};
  const int tiePen = settingsCommon().KPLIN;
  drawMapLine(page, line.a, line.b, tiePen);
  line.order();
  Picked picked;
  int lowest = 1000;
  int highest = -1000;
  bool conductivity = false;
  bool others = false;
  for (const int k : inside) {
    const SoundingRecord& s = database.Soundings(k);
    const MapPoint station = stationOf(s);
    // No tolerance or between() test here: lying inside the polygon is enough, and the line only
    // orders the soundings.
    const MapPoint foot = line.foot(station);
    takeProfileNames(profile, s, picked.selection.empty());
    picked.add(k, distanceBetween(line.a, foot));
    drawMapLine(page, station, foot, tiePen);
    const int family = DataFamily(s.DataType.view());
    lowest = std::min(lowest, family);
    highest = std::max(highest, family);
    (family == kFamilyEmConductivity ? conductivity : others) = true;
  }
  // The lowest family present decides: conductivity together with a higher family gives 2, but one
  // lower family among them gives 1.
  profile.DataKindCode = lowest == kFamilyEmConductivity ? 2 : lowest < kFamilyEmConductivity ? 1 : 3;
  profile.ConductivityFlagCode = sameDataType(profile.ProfileDataType, kEmConductivityData) ? 2 : 1;
  // Needs at least one sounding of each sort; conductivity alone leaves it false.
  profile.MixedConductivity = toLogical(conductivity && others);
  finishPick(picked, line, kPolygonHint, page, database, profile, cancel, finish);
}

void RubberBandSegment(int& anchorX, int& anchorY, int x, int y) {
  XorLine(anchorX, anchorY, x, y);
  const float dx = windowToPageX(x) - windowToPageX(anchorX);
  const float dy = windowToPageY(y) - windowToPageY(anchorY);
  // The spacing is measured on the page: 0.15 inch across and 0.15 down is 0.212 and makes a
  // vertex, 0.1 by 0.1 is 0.141 and does not.
  if (std::hypot(dx, dy) <= kVertexSpacing) return;
  // The old anchor is stored, not the pointer, so it has to be saved before the next two lines
  // overwrite it.
  addPolygonVertex(windowToPageX(anchorX), windowToPageY(anchorY));
  anchorX = x;
  anchorY = y;
}

void RubberBandPolyline(int x, int y) {
  const ProfilePolygon& polygon = profilePolygon();
  const int n = std::clamp(polygon.count, 0, kMostPolygonVertices);
  // Works on copies so that the pointer can be appended without becoming a vertex.
  std::vector<float> xs(polygon.x.begin(), polygon.x.begin() + n);
  std::vector<float> ys(polygon.y.begin(), polygon.y.begin() + n);
  xs.push_back(windowToPageX(x));
  ys.push_back(windowToPageY(y));
  // With no vertices yet the path is a single move and draws nothing.
  xorPagePath(xs, ys, n + 1);
}

}  // namespace orva
