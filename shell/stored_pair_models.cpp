/*
 * Moves the two frames of stored pair k between rows 1 and 2 of its column and a value indexed 0
 * and 1, and lays out the model frames when the pair gets a new model.
 */
#include "shell/stored_pair_models.h"

#include "plots/sounding_frames.h"

namespace orva {

GraphFrames storedFrames(RecordArray<PlotFrame>& frames, int k) { return {frames(1, k), frames(2, k)}; }

void storeFrames(RecordArray<PlotFrame>& frames, int k, const GraphFrames& value) {
  frames(1, k) = value[0];
  frames(2, k) = value[1];
}

void putModelIntoStoredPair(const ModelRecord& model, SoundingRecord& sounding, SmoothTwin& twin,
                            RecordArray<PlotFrame>& dataFrames, RecordArray<PlotFrame>& modelFrames, int k) {
  PutModel(sounding, model);
  GraphFrames data = storedFrames(dataFrames, k);
  GraphFrames frames = storedFrames(modelFrames, k);
  SetModelFrames(sounding, twin, data, frames);
  // Only the model frames are stored back.
  storeFrames(modelFrames, k, frames);
}

}  // namespace orva
