#pragma once
// The choice of the block writer of a sounding by its data type.

#include "formats/usf/usf_block_writers.h"

#include <string_view>

namespace orva {

// The three coil types: UsfWriteFEM; "EM Conductivity Data": UsfWriteEMS; MT and CSMT: UsfWriteMT;
// "Circular Loop Hz    ": UsfWriteClHz; the four marine TEM types: UsfWriteMarineTEM; the six land
// TEM types: UsfWriteLandTEM; any other name: UsfWriteDC.
UsfBlockWriter usfBlockWriterFor(std::string_view dataType);

}  // namespace orva
