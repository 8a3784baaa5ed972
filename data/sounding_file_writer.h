#pragma once
// The writer of a sounding image: the single-sounding file (".OVR") and each sounding embedded
// in a profile database file. The image is the magic word "ORVA    " and then, each as a tagged
// record, the data header, both status headers, both model heads, the model-on-data switch, the
// inversion controls, the four plot frames, the data arrays, the layered model's arrays and
// results, the smooth model's (when its response is valid), the source corners of segmented
// wires, and the end record "ENDFILE ".

#include "data/sounding_file_types.h"
#include "data/sounding_record.h"
#include "base/logical.h"

#include <cstdint>
#include <string_view>

namespace orva {

// Writes the whole image at the file's current position and leaves the file open. A twin whose
// ResponseValid is false gets NumParams 0 in memory first (its smooth model is not stored).
// After the end record is written the sounding is in step (InStep true, the twin's untouched)
// and lastFile becomes the SoundingName. The first failed transfer ends the writing with
// "WRITE ERROR IN FILE " + fileName (trimmed) + " AT BYTE " + position (I8) + ": " + the
// system's reason (reportFileWriteError, data/record_sink.h); the file then has no end record and
// InStep and lastFile stay.
// Answers whether the end record was written.
bool WriteSoundingRecord(std::int32_t file, SoundingRecord& sounding, SmoothTwin& twin, FramesIn dataFrames, FramesIn modelFrames,
                         const InversionControls& controls, Logical modelOnData,
                         std::string_view fileName, Name24& lastFile);

}  // namespace orva
