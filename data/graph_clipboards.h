#pragma once
// The data-graph and model-graph clipboards: the sounding window's two data frames and two model
// frames as Edit > Copy Data Graph and Copy Model Graph keep them, for pasting into other
// soundings. Process-wide like the model clipboard (data/model_record.h), empty at start-up.

#include "util/plot_frame.h"

#include <array>

namespace orva {

using GraphFrames = std::array<PlotFrame, 2>;

struct GraphClipboards {
  GraphFrames dataGraph{};
  GraphFrames modelGraph{};
};

// The one process-wide pair of graph clipboards.
GraphClipboards& graphClipboards();

// A graph clipboard holds frames while its first frame's x origin is above 0.
bool holdsGraph(const GraphFrames& frames);

}  // namespace orva
