// The models of a profile's sections (see section_models.h).

#include "plots/profile/section_models.h"

#include "base/logical.h"
#include "base/no_value.h"
#include "data/data_type.h"
#include "data/settings_common.h"
#include "util/library_messages.h"

#include <algorithm>
#include <cmath>

namespace orva {
namespace {

// Prepares station models for drawing and reads values from them by depth and by distance. The
// parameter array holds one block of layer values per property, followed by the interfaces, and
// this check is passed before a model's blocks are read. Building copies the model, turns
// thicknesses into depths and only then puts the water layer on top, since the sea depth is added
// to depths. The copies then serve the extent scan and the lookup at a depth, whose results per
// station can be interpolated across the stations.
bool usableModel(const ModelRecord& m) {
  return m.NumLayers >= 1 && m.PropsPerLayer >= 1 && m.NumParams >= m.NumLayers * m.PropsPerLayer &&
         m.PAR.size() >= m.NumParams;
}

// The parameters are left out because copying them can fail, which the callers handle by setting
// NumLayers to 0.
void copyHead(ModelRecord& to, const ModelRecord& from) {
  to.NumLayers = from.NumLayers;
  to.PropsPerLayer = from.PropsPerLayer;
  to.NumParams = from.NumParams;
  to.UseDepths = from.UseDepths;
  to.ModelInt1 = from.ModelInt1;
  to.ModelInt2 = from.ModelInt2;
}

// The model with its interfaces as depths; entries: properties per layer x layers when it was
// converted, else 0.
int depthFormCopy(const ModelRecord& from, ModelRecord& to) {
  copyHead(to, from);
  if (!to.PAR.copyFrom(from.PAR)) {
    to.NumLayers = 0;
    return 0;
  }
  if (isTrue(from.UseDepths)) return 0;
  const int k = from.NumLayers * from.PropsPerLayer;
  // A running sum in place: thicknesses 5, 10, 20 become depths 5, 15, 35. The first is already a
  // depth, and the loop must go upwards because each step needs the finished one before it.
  for (int j = k + 2; j <= std::min(from.NumParams, k + from.NumLayers - 1); ++j) to.PAR(j) += to.PAR(j - 1);
  to.UseDepths = kTrue;
  return k;
}

// The model with the water layer on top: one more layer, the sea's values first in each property
// block, the depths moved down by the sea depth and the sea depth the first interface.
void withWaterLayer(ModelRecord& m, float seaDepth, float seaResistivity) {
  const int nl = m.NumLayers;
  const int props = m.PropsPerLayer;
  const int k = nl * props;
  ModelRecord water;
  copyHead(water, m);
  water.NumLayers = nl + 1;
  // Two layers with two properties become three: 6 layer values and 2 interfaces, so 8 parameters.
  water.NumParams = (nl + 1) * props + nl;
  // If there is no room, the model stays as it was, without water.
  if (!water.PAR.allocate(water.NumParams)) return;
  for (int p = 1; p <= props; ++p) {
    const float sea = p == 1 || m.ModelInt1 > 0 ? seaResistivity : 0.0f;
    water.PAR((p - 1) * (nl + 1) + 1) = sea;
    for (int l = 1; l <= nl; ++l) water.PAR((p - 1) * (nl + 1) + 1 + l) = m.PAR((p - 1) * nl + l);
  }
  const int kw = (nl + 1) * props;
  water.PAR(kw + 1) = seaDepth;
  // With a sea depth of 3, depths 5 and 15 become 8 and 18 behind the new interface 3. Thicknesses
  // count from the layer above and need no shift.
  for (int j = 1; j <= nl - 1; ++j) water.PAR(kw + 1 + j) = m.PAR(k + j) + (isTrue(m.UseDepths) ? seaDepth : 0.0f);
  m = std::move(water);
}

}  // namespace

bool sectionShowsSmoothModels(const ProfileRecord& profile) {
  const SettingsCommon& settings = settingsCommon();
  if (!settings.LSMOOTHP) return false;
  // With the layered models off the answer is yes even if no station has a smooth model.
  if (!settings.LAYEREDP) return true;
  for (int i = 1; i <= copyCount(profile); ++i) {
    const SmoothTwin& twin = profile.TwinCopies(i);
    if (usableModel(twin) && isTrue(twin.ResponseValid)) return true;
  }
  return false;
}

SectionModels sectionModels(const ProfileRecord& profile, bool smooth, int n) {
  SectionModels out;
  n = std::clamp(n, 0, copyCount(profile));
  out.models.resize(static_cast<std::size_t>(n));
  const bool water = settingsCommon().LShowWater;
  for (int i = 1; i <= n; ++i) {
    const SoundingRecord& s = smooth ? profile.TwinCopies(i) : profile.SoundingCopies(i);
    ModelRecord& m = out.models[static_cast<std::size_t>(i - 1)];
    if (!usableModel(s) || (smooth && !isTrue(s.ResponseValid))) continue;
    if (smooth) {
      copyHead(m, s);
      if (!m.PAR.copyFrom(s.PAR)) m.NumLayers = 0;
    } else {
      out.convertedEntries = std::max(out.convertedEntries, depthFormCopy(s, m));
    }
    // The sea values and the type come from the sounding's own copy, also when the model is the
    // smooth one.
    const SoundingRecord& station = profile.SoundingCopies(i);
    if (m.NumLayers >= 1 && water && sameDataType(station.DataType.view(), kFloatingSchlumberger)) {
      withWaterLayer(m, station.SeaDepth, station.SeaResistivity);
    }
  }
  return out;
}

void ModelDepthRange(std::span<const ModelRecord> models, int n, ModelDepthExtent& e) {
  n = std::clamp(n, 0, static_cast<int>(models.size()));
  for (int i = 1; i <= n; ++i) {
    const ModelRecord& m = models[static_cast<std::size_t>(i - 1)];
    const int nl = m.NumLayers;
    if (nl <= 1 || !usableModel(m)) continue;
    e.maxLayers = std::max(e.maxLayers, nl);
    if (!isTrue(m.UseDepths)) {
      LibMessage("smooth model is not in terms of depth");
      e.maxLayers = 0;
      // Leaves before the fallback at the end, so the caller can tell this case by maxLayers 0.
      return;
    }
    const int k = m.PropsPerLayer * nl;
    const float last = m.PAR(k + nl - 1);
    float first = 0.0f;  // the first interface below the surface
    for (int j = k + 1; j <= k + nl - 1 && !(first > 0.0f); ++j) first = m.PAR(j);
    const float layers = static_cast<float>(nl - 1);
    // The deepest end is settled before the shallowest: for the first model shallowest is still
    // 1e20, so its ratio comes from the second block. Depths 10 to 80 with 4 layers give 8^(1/3) =
    // 2.
    if (last > e.deepest) {
      e.deepest = last;
      if (last > e.shallowest && e.shallowest > 0.0f) e.ratio = std::exp(std::log(last / e.shallowest) / layers);
    }
    if (first > 0.0f && first <= e.shallowest) {
      e.shallowest = first;
      if (e.deepest > first) e.ratio = std::exp(std::log(e.deepest / first) / layers);
    }
    if (e.firstModel < 1) {
      e.firstModel = i;
    } else if (e.sameDepths) {
      const ModelRecord& f = models[static_cast<std::size_t>(e.firstModel - 1)];
      e.sameDepths = nl == f.NumLayers && isTrue(f.UseDepths) && m.PropsPerLayer == f.PropsPerLayer;
      // Exact comparison; the first difference ends it for good.
      for (int j = k + 1; e.sameDepths && j <= m.NumParams; ++j) e.sameDepths = m.PAR(j) == f.PAR(j);
    }
  }
  if (e.maxLayers < 1 || e.shallowest > e.deepest) {
    e.maxLayers = 2;
    e.deepest = 1.0f;
    e.firstModel = 1;
    e.sameDepths = false;
  }
}

float sectionValueAtDepth(const ModelRecord& m, int property, float h) {
  if (!usableModel(m) || property < 1 || property > m.PropsPerLayer) return kMissingValue;
  const int nl = m.NumLayers;
  // Start of the property's block in the parameters.
  const int d = nl * (property - 1);
  if (nl == 1) return m.PAR(d + 1);
  const int first = m.PropsPerLayer * nl + 1;
  const int np = std::min(m.NumParams, first + nl - 2);
  if (np < first) return kMissingValue;
  // With interfaces 10, 30, 60, a depth of 10 is still layer 1, 30 is layer 3 and 60 is the bottom
  // layer.
  if (h <= m.PAR(first)) return m.PAR(d + 1);
  if (h >= m.PAR(np)) return m.PAR(d + nl);
  int j = 1;
  while (first + j < np && h >= m.PAR(first + j)) ++j;
  return m.PAR(d + 1 + j);
}

float sectionValueAcross(std::span<const float> distances, std::span<const float> values, double x,
                         std::size_t& hint) {
  const std::size_t n = std::min(distances.size(), values.size());
  if (n == 0) return kMissingValue;
  auto at = [&distances](std::size_t i) { return double{distances[i]}; };
  if (n == 1 || x <= at(0)) return values[0];
  if (x >= at(n - 1)) return values[n - 1];
  // A hint that is out of range or past x restarts the search, so any hint gives a valid interval.
  if (hint + 1 >= n || x < at(hint)) hint = 0;
  while (hint + 2 < n && x >= at(hint + 1)) ++hint;
  const double d1 = at(hint);
  const double d2 = at(hint + 1);
  // A missing 1e20 is deliberately not skipped: between 10 and 1e20, a tenth of the way gives
  // about 1e19, far above the 1e10 limit for a value.
  const double v1 = values[hint];
  const double v2 = values[hint + 1];
  if (!(d2 > d1)) return values[hint + 1];
  return static_cast<float>(v1 + (v2 - v1) * (x - d1) / (d2 - d1));
}

}  // namespace orva
