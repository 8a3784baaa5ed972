#include "toolkit/graphics/device_params.h"

namespace orva {

DeviceParams& deviceParams() {
  // Initialised at compile time: no first-call guard on every one of its calls (several a line drawn).
  static constinit DeviceParams params;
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
