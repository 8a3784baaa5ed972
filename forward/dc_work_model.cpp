#include "forward/dc_work_model.h"

#include <cmath>

namespace orva {
namespace {

// Beyond this exponent the deeper layers no longer matter (e^-21 ~ 8e-10).
constexpr double kExponentClip = 21.0;

void repair(float& value) {
  if (value <= 0.0f) value = kDcRepairValue;
}

}  // namespace

double DcWorkModel::thickness(int j) const {
  if (useDepths && j > 1) return static_cast<double>(boundary(j)) - static_cast<double>(boundary(j - 1));
  return static_cast<double>(boundary(j));
}

bool DcWorkModel::isComplete() const {
  if (layers < 1 || propsPerLayer < 1) return false;
  return static_cast<long>(par.size()) >= static_cast<long>(layers) * propsPerLayer + layers - 1;
}

double ResistivityTransform(const DcWorkModel& model, double mu) {
  double ratio = 1.0;  // R = T / rho of the half-space below
  for (int j = model.layers - 1; j >= 1; --j) {
    repair(model.resistivity(j + 1));
    repair(model.resistivity(j));
    repair(model.boundary(j));
    const double upper = model.rho(j);
    const double lower = ratio * model.rho(j + 1);
    const double reflection = (upper - lower) / (lower + upper);
    const double exponent = -2.0 * mu * model.thickness(j);
    if (exponent <= -kExponentClip) {
      ratio = 1.0;
    } else if (exponent > kExponentClip) {
      ratio = -1.0;
    } else {
      const double u = std::exp(exponent) * reflection;
      ratio = (1.0 - u) / (1.0 + u);
    }
  }
  return ratio * model.rho(1);
}

}  // namespace orva
