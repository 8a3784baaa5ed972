#pragma once
// Stored pairs (database soundings and the open profile's working copies) and their frames, which
// live in (2, n) frame arrays beside them: a pair's two frames read and written, and a model put
// into a stored pair with its model frames laid out for it.

#include "data/graph_clipboards.h"
#include "data/model_record.h"
#include "data/record_array.h"
#include "data/sounding_record.h"
#include "util/plot_frame.h"

namespace orva {

// The two frames of stored pair k (1-based) of a (2, n) frame array, and the same written.
GraphFrames storedFrames(RecordArray<PlotFrame>& frames, int k);
void storeFrames(RecordArray<PlotFrame>& frames, int k, const GraphFrames& value);

// The model put into stored pair k (PutModel: its results are then out of date), its model frames
// laid out for it.
void putModelIntoStoredPair(const ModelRecord& model, SoundingRecord& sounding, SmoothTwin& twin,
                            RecordArray<PlotFrame>& dataFrames, RecordArray<PlotFrame>& modelFrames, int k);

}  // namespace orva
