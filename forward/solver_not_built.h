#pragma once
// What a forward solver that is not built yet does in its place: the invalid-model marks (misfits
// 1e10, 1e20 in the first response column), ResponseValid and InStep false, and the debug-log line
// "Forward solver <name> is not built yet: sounding "<name>" (<type>) left uncomputed with the
// invalid-model marks", so that every command that runs it sees an uncomputable model.

#include <string_view>

#include "data/sounding_record.h"

namespace orva {

void markSolverNotBuilt(SoundingRecord& record, std::string_view solverName);

}  // namespace orva
