#include "forward/dc_work_model.h"

namespace orva {

double DcWorkModel::thickness(int j) const {
  if (useDepths && j > 1) return static_cast<double>(boundary(j)) - static_cast<double>(boundary(j - 1));
  return static_cast<double>(boundary(j));
}

bool DcWorkModel::isComplete() const {
  if (layers < 1 || propsPerLayer < 1) return false;
  return static_cast<long>(par.size()) >= static_cast<long>(layers) * propsPerLayer + layers - 1;
}

void repairDcWorkModel(const DcWorkModel& model) {
  auto repair = [](float& value) {
    if (value <= 0.0f) value = kDcRepairValue;
  };
  // The transform of a one-layer earth is its resistivity as it stands: nothing to repair.
  if (model.layers < 2) return;
  for (int j = 1; j <= model.layers; ++j) repair(model.resistivity(j));
  for (int j = 1; j < model.layers; ++j) repair(model.boundary(j));
}

}  // namespace orva
