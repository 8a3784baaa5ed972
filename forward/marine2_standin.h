#pragma once
// Stand-in for MARINE2, the marine time-domain response by digital filter, until it is built: it
// computes nothing, writes one line to the debug log and answers false, so that its caller gives
// the sounding the invalid-model marks instead of a response.

#include "data/sounding_record.h"

namespace orva {

// What the marine TEM solver asks of MARINE2: one component of the sounding at one range.
struct Marine2Request {
  bool anisotropic = false;  // the model carries vertical resistivities
  bool hField = false;       // the crossline magnetic field instead of the inline electric field
  bool broadside = false;    // the broadside electric field
  double range = 0.0;        // source-receiver range, in the sounding's length unit
  int component = 1;         // the SVOLT column to fill
};

// True when the component's column was filled.
bool MARINE2(SoundingRecord& sounding, const Marine2Request& request);

}  // namespace orva
