/*
 * Checks a picked parameter against its kind's range: with 3 layers and 2 properties, pick 2 as
 * VerticalResistivity gives 5, while Boundary accepts just 7 and 8.
 */
#include "shell/core/layer_picks.h"

namespace orva {

int layerCommandParameter(LayerParameterKind kind, int p, int layers, int properties) {
  if (layers < 1 || properties < 1 || p < 1) return 0;
  switch (kind) {
    case LayerParameterKind::Resistivity:
      return p <= layers ? p : 0;
    case LayerParameterKind::VerticalResistivity:
      if (properties < 2) return 0;
      if (p <= layers) return layers + p;
      return p <= 2 * layers ? p : 0;
    case LayerParameterKind::Boundary:
      return p > properties * layers && p < (properties + 1) * layers ? p : 0;
  }
  return 0;
}

}  // namespace orva
