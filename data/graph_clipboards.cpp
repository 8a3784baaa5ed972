/*
 * Keeps one shared pair of graph clipboards, created on first use.
 */
#include "data/graph_clipboards.h"

namespace orva {

GraphClipboards& graphClipboards() {
  static GraphClipboards clipboards;
  return clipboards;
}

bool holdsGraph(const GraphFrames& frames) { return frames[0].XOrigin > 0.0f; }

}  // namespace orva
