#pragma once
// The last FEM geometry: the frequency, coil spacing and height of the last frequency-EM coil
// sounding, kept for the program run. The sounding reader sets it from the first abscissae of a
// "Horizontal Coplanar", "Vertical Coplanar" or "Vertical Coaxial" sounding; the frequency-EM
// data entry, the new-sounding dialogs, the importers and the listings read and set it. It
// belongs to the run state and is not kept in the settings file.

namespace orva {

struct LastFemGeometry {
  float Frequency = 0.0f;    // Hz
  float CoilSpacing = 0.0f;  // length unit of the sounding
  float Height = 0.0f;       // coil height, length unit of the sounding
};

// The one process-wide instance, all zero at start-up.
LastFemGeometry& lastFemGeometry();

}  // namespace orva
