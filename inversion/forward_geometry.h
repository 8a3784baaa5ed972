#pragma once
// The geometry a forward solver divides by or needs positive, checked once at the front door of
// every forward run (the ForwardRoutineTable's dispatch, so Calculate > Forward, the inversions, the
// equivalence analysis and a batch alike) and by the imports before a sounding is added. A solver
// handed such a sounding would leave no response (a loop of size 0 has no area) or a plot on
// 1e30 axes and say nothing; this says which field is wrong. The solvers trust what passes.
//
// Checked, where the sounding has points to compute:
// - central and coincident loop TEM: loop size X; fixed loop TEM: loop sizes X and Y; grounded
//   wire TEM: the wire's length (loop size X); segmented sources: two corners, three when closed;
// - frequency-domain coils and EM conductivity meters: the frequency and the coil spacing of every
//   point;
// - circular loop Hz: the frequency of every point and the Tx-Rx offset;
// - DC arrays: the spacing of every point and, for the dipole arrays, the dipole length;
// - marine FEM: some point's offset at which the field can be computed (uncomputableOffsets);
// - joint marine E/H TEM data: both components (an E/H sounding of one component has no H set),
//   and the offsets of both fields (EOffset, HOffset) or, for an offset series, every point's;
// - surface to borehole: a receiver off the wire's perpendicular bisector (Ez, where the fields of
//   the wire's ends cancel) or off the wire itself (Hz) (boreholeGeometryFault).
// (The marine solvers of one set take each point's offset as its magnitude and leave out a point
// they cannot compute; the surface-to-borehole solver tells a receiver depth of 0 itself.)

#include "data/sounding_record.h"

#include <string>

namespace orva {

// The first field no solver can use, as "Loop size X must be positive (it is 0)" (with " at point
// i" for a point's value); empty when the geometry is usable or there is nothing to compute.
std::string unusableGeometry(const SoundingRecord& sounding);

}  // namespace orva
