/*
 * Decides which part of which label the pointer picks, by letting the tests of body, sides,
 * corners and arrow tip compete for one shared distance. Each test that wins writes the caller's
 * variables at once through LabelHits, and the distance it leaves is what the next test has to
 * beat. The order of tests and of labels therefore matters. The caller must set index and distance
 * before the call, and they keep their values when nothing wins.
 */
#include "plots/labels/label_hit_test.h"

#include "data/state_common.h"
#include "plots/labels/label_geometry.h"
#include "util/library_messages.h"
#include "util/penplot/window_units.h"
#include "util/plot_labels.h"

#include <array>
#include <cmath>
#include <cstddef>

namespace orva {
namespace {

// A pointer exactly on a point gets 1e-5 inch, so a distance is never 0.
constexpr float kDistanceFloor = 1e-10f;  // added under the root of every distance

struct Offset {
  float fx;
  float fy;
};
constexpr std::array<Offset, 4> kSides = {{{-0.5f, 0.0f}, {0.5f, 0.0f}, {0.0f, -0.5f}, {0.0f, 0.5f}}};
constexpr std::array<Offset, 4> kCorners = {{{-0.5f, -0.5f}, {-0.5f, 0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}}};

class LabelHits {
 public:
  LabelHits(int& index, float& distance, const PlotFrame& frame, PlotFrame& frameCopy, int& tipHit, int& handle)
      : index_(index), distance_(distance), frame_(frame), frameCopy_(frameCopy), tipHit_(tipHit), handle_(handle) {}

  // Writes all five results together, so a later side hit clears the tipHit left by an earlier
  // arrow tip.
  void take(int label, float d, int handle, int tipHit) {
    index_ = label;
    distance_ = d;
    frameCopy_ = frame_;
    tipHit_ = tipHit;
    handle_ = handle;
  }
  bool nearer(float d) const { return d < distance_; }
  // Labels are numbered from 1, which leaves 0 free to mean none.
  bool noneTaken() const { return index_ == 0; }
  float distance() const { return distance_; }

 private:
  int& index_;
  float& distance_;
  const PlotFrame& frame_;
  PlotFrame& frameCopy_;
  int& tipHit_;
  int& handle_;
};

}  // namespace

void testlab(int& index, float& distance, int ix, int iy, const PlotFrame& frame, PlotFrame& frameCopy, int& tipHit,
             int& handle, int owner) {
  const PlotLabels& labels = plotLabels();
  if (labelsInUse(labels) <= 0 || !stateCommon().LabelsShown) return;
  // The pointer in frame-relative inches, where the labels' points are.
  const float px = windowToPageX(ix) - frame.XOrigin;
  const float py = windowToPageY(iy) - frame.YOrigin;
  const auto distanceTo = [&](LabelPoint p) {
    const float dx = px - p.x;
    const float dy = py - p.y;
    return std::sqrt(dx * dx + kDistanceFloor + dy * dy);
  };
  LabelHits hits(index, distance, frame, frameCopy, tipHit, handle);
  const bool yReversed = frame.YStep < 0.0f;
  for (int i = 0; i < labelsInUse(labels); ++i) {
    const auto k = static_cast<std::size_t>(i);
    if (labels.IWINDOW[k] != owner) continue;
    if (std::isnan(labels.XCLAB[k]) || std::isnan(labels.YCLAB[k])) {
      LibMessage("nan in testlab 1");
      continue;
    }
    const LabelPoint centre = labelPoint(labels, i, 0.0f, 0.0f, frame);
    if (std::isnan(centre.x) || std::isnan(centre.y)) {
      LibMessage("nan in testlab 2");
      continue;
    }
    const int label = i + 1;
    const float d = distanceTo(centre);
    const bool inside = std::fabs(px - centre.x) < labelHalfWidth(labels, i, frame) &&
                        std::fabs(py - centre.y) < labelHeight(labels, i, frame) / 2.0f;
    // With a start of 0.05, a pointer 0.4 inch from the centre of the first label it is inside
    // takes that label but leaves distance at 0.05. Storing 0.4 would let a side midpoint 0.2 inch
    // away turn the body hit into a side hit.
    if (inside && (hits.noneTaken() || hits.nearer(d))) hits.take(label, std::fmin(d, hits.distance()), kLabelBodyHit, 0);

    int nearestSide = -1;
    float sideDistance = 0.0f;
    for (std::size_t s = 0; s < kSides.size(); ++s) {
      const float ds = distanceTo(labelPoint(labels, i, kSides[s].fx, kSides[s].fy, frame));
      if (nearestSide < 0 || ds < sideDistance) {
        nearestSide = static_cast<int>(s);
        sideDistance = ds;
      }
    }
    if (hits.nearer(sideDistance)) {
      hits.take(label, sideDistance, kSides[static_cast<std::size_t>(nearestSide)].fy == 0.0f ? kLabelSideHit : kLabelEdgeHit, 0);
    }

    for (const Offset corner : kCorners) {
      const float dc = distanceTo(labelPoint(labels, i, corner.fx, corner.fy, frame));
      // Each corner taken lowers the distance, so the last one taken is the nearest corner.
      if (!hits.nearer(dc)) continue;
      const int sameSigns = corner.fx == corner.fy ? 1 : -1;
      hits.take(label, dc, yReversed ? -sameSigns : sameSigns, 0);
    }

    if (labelHasArrow(labels, i)) {
      const float dt = distanceTo(labelTip(labels, i, frame));
      if (hits.nearer(dt)) hits.take(label, dt, kLabelBodyHit, kArrowTipHit);
    }
  }
}

}  // namespace orva
