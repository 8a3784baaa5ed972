#pragma once
// The writers of the soundings of a USF file, one per family of data types. Each writes one
// sounding: its header lines, "/END", a line holding one blank, the column line, one line per data
// point, "/END" and a line holding one blank. usf_writer_dispatch.h chooses the writer of a
// sounding by its data type.

#include "data/sounding_record.h"
#include "formats/usf/usf_output.h"

namespace orva {

using UsfBlockWriter = void (*)(const SoundingData& sounding, UsfOutput& channel);

void UsfWriteDC(const SoundingData& sounding, UsfOutput& channel);         // DC resistivity and IP
void UsfWriteEMS(const SoundingData& sounding, UsfOutput& channel);        // EM conductivity
void UsfWriteFEM(const SoundingData& sounding, UsfOutput& channel);        // frequency-EM coils
void UsfWriteMT(const SoundingData& sounding, UsfOutput& channel);         // MT and CSMT
void UsfWriteLandTEM(const SoundingData& sounding, UsfOutput& channel);    // land TEM
void UsfWriteMarineTEM(const SoundingData& sounding, UsfOutput& channel);  // marine TEM
void UsfWriteClHz(const SoundingData& sounding, UsfOutput& channel);       // circular-loop Hz

}  // namespace orva
