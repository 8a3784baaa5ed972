// The process-wide plot labels (see plot_labels.h).

#include "util/plot_labels.h"

namespace orva {

PlotLabels& plotLabels() {
  static PlotLabels labels;
  return labels;
}

}  // namespace orva
