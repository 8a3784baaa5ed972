#pragma once
// Which flat-file reader reads the data of the open sounding again (the sounding window's File >
// Import > ASCII Data File), by its data type. A pure routine.

#include <string_view>

namespace orva {

enum class FlatReaderChoice {
  Res,    // DC apparent resistivities (or voltages and currents)
  ResIP,  // DC with IP
  Fem,    // the frequency-EM coils
  Ems,    // the conductivity meters
  Mt,     // MT, CSMT, circular-loop Hz, marine frequency EM
  Tem,    // the six land loop and wire TEM types
  HTem,   // magnetic-field TEM, the marine TEM series and the joint E/H data, surface-to-borehole
  None,   // a type that no flat file holds
};

// The reader of a sounding of the data type whose model has propsPerLayer properties per layer:
// the DC arrays read resistivity and IP when the model has more than one property per layer.
// The marine E/H and surface-to-borehole types are read as their import commands read them; any
// type no flat file holds gets None, never a DC reader that would give it data of another method.
FlatReaderChoice rereadReaderFor(std::string_view dataType, int propsPerLayer);

}  // namespace orva
