#include "toolkit/graphics/presentation_standin.h"

namespace orva {

void IPgArea(float /*x1*/, float /*y1*/, float /*x2*/, float /*y2*/) {}

void IPgPlotSetup(int /*type*/, int /*sets*/, int /*points*/, int /*option1*/, int /*option2*/) {}

}  // namespace orva
