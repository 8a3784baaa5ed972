/*
 * Hands out references to two stateless strategies, built on the first call and shared by all
 * callers afterwards.
 */
#include "inversion/damping_strategy.h"

#include "inversion/occam_damping.h"
#include "inversion/ridge_damping.h"
#include "base/logical.h"

namespace orva {

const DampingStrategy& dampingStrategyFor(const ModelRecord& model) {
  static const RidgeDamping ridge;
  static const OccamDamping occam;
  if (isTrue(model.OccamSwitch)) return occam;
  return ridge;
}

}  // namespace orva
