#pragma once
// The forward solver of the magnetotelluric family: "Magnetotelluric Data" (plane-wave MT on
// land; also every name not listed here), "Controlled Source MT" (a grounded wire at a finite
// distance), "Sea Floor MT data TE" and "Sea Floor MT data TM" (plane-wave MT on the sea floor).
//
// For every point i (frequency TIME(i, 1) in Hz) it writes the apparent resistivity (ohm-m) into
// SVOLT(i, 1) and the phase (degrees) into SVOLT(i, 2):
// - land: the surface impedance of the model (`MtImpedance`, `MtPhase`);
// - sea floor: the impedance at the sea floor, which for plane waves is that of the sub-seafloor
//   model alone: the sea layer above does not change E/H there, so a uniform seabed gives its own
//   resistivity and 45 degrees whatever the sea;
// - controlled source: the ratio X of the electric field along the wire to the magnetic field
//   across it at the receiver (a point dipole at the wire's midpoint, `CsmtSurfaceWireCoefficients`,
//   in double precision), rho = omega mu0 |X|^2 and phase arg X + 90, which tend to the plane-wave
//   values far from the wire at every angle; a point whose source field is unusable takes the
//   plane-wave values. The fields at the receiver weigh the wire's broadside and in-line fields by
//   sin^2 and cos^2 of the angle between the wire and the direction from its midpoint to the
//   receiver.
// A point with a frequency that is not a finite number above 0 gets 1e20 in both components and is
// left out.
//
// Misfit over components 1 and 2: log10 ratio for the resistivity, log10((|syn| + 45)/(|obs| + 45))
// for the phase. Left out: a masked value (whatever `UseMask` says), an observed value of 1e10 or
// more or exactly 0 (no datum: the user's data are never changed), and a synthetic value that is
// not a number or above 1e10, which is stored as 1e20. With `WeightMisfit` also the weighted
// misfit. No value left, or a counted apparent resistivity of 0 or less: the invalid-fit mark.
// With depths and more than two layers the depths must increase strictly, else the invalid-model
// marks. No layers or no points: the record is not touched. Non-positive layer values are
// repaired to 10 in the sounding's model by the land kernels.

#include <string>

#include "data/sounding_record.h"
#include "forward/solver_context.h"

namespace orva {

void CalcMT(SoundingRecord& sounding, const SolverContext& context);

// The points of a computed response left out for their frequency, when other points are computed:
// "1 point (frequency 0 Hz) is not computed: the response is computed only at finite frequencies
// above 0. It takes no part in the fit; the masks are unchanged, and the other points are
// computed."; only points that would otherwise take part in the fit (forEachPointLookedAt,
// forward/left_out_groups.h). Empty when there are none. The commands tell it once after they
// computed the sounding (forward/left_out_points.h).
std::string mtFrequenciesLeftOutNote(const SoundingRecord& sounding);

// Why no point holds a value, when every one was left out so: "every frequency (-1 to 0 Hz) is not
// a finite number above 0, and the response is computed only at finite frequencies above 0". Empty
// otherwise.
std::string mtNoPointReason(const SoundingRecord& sounding);

}  // namespace orva
