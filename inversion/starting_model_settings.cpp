/*
 * Copies the database's settings and repairs the depths and the starting value; the IP value and
 * layer counts pass unchanged.
 */
#include "inversion/starting_model_settings.h"

namespace orva {
namespace {

constexpr float kDefaultMinDepth = 1.0f;
constexpr float kDepthRangeFactor = 10.0f;
constexpr float kDefaultStartingValue = 10.0f;

}  // namespace

StartingModelSettings startingModelSettings(const SoundingDatabase& database) {
  StartingModelSettings settings;
  settings.minDepth = database.SmoothSetting1 > 0.0f ? database.SmoothSetting1 : kDefaultMinDepth;
  // Compared with the repaired minimum, so the range always increases: a stored 5 and 3 become 5
  // and 50.
  settings.maxDepth =
      database.SmoothSetting2 > settings.minDepth ? database.SmoothSetting2 : kDepthRangeFactor * settings.minDepth;
  settings.startingValue = database.SmoothSetting3 > 0.0f ? database.SmoothSetting3 : kDefaultStartingValue;
  settings.startingIp = database.StartingIpValue;
  settings.smoothLayers = database.SmoothCount;
  settings.layeredLayers = database.SmoothLayers;
  return settings;
}

}  // namespace orva
