#include "toolkit/graphics/device_params.h"

namespace orva {

DeviceParams& deviceParams() {
  static DeviceParams params;
  return params;
}

VertexBuffers& vertexBuffers() {
  static VertexBuffers buffers;
  return buffers;
}

RoutineName& routineName() {
  static RoutineName name;
  return name;
}

void setRoutineName(std::string_view name) { routineName().assign(name); }

}  // namespace orva
