/*
 * Reaches the presentation record held inside the graphics state, not separate storage.
 */
#include "toolkit/graphics/presentation_state.h"

#include "toolkit/graphics/graphics_state.h"

namespace orva {

PresentationState& presentationState() { return graphicsState().presentation; }

}  // namespace orva
