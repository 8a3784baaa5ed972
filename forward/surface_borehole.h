#pragma once
// The transient response of a grounded wire on the surface of a layered earth at a receiver in a
// borehole (StoBore), for the surface-to-borehole solver and the borehole vertical-H driver:
//
// - Ez (StoBoreIntegrand): the vertical electric field of the wire's two grounded ends, current 1,
//   by the TM transfer of the layered earth (LayerKernel, forward/dipole_kernels.h) less that of the
//   uniform half-space of the top layer, whose field is added in closed form; times the
//   normalisation W = 2 pi r1^3 r2^3 / (z (r2^3 - r1^3)) (r1, r2 the horizontal distances to the
//   wire's ends, z the receiver depth), an apparent resistivity;
// - Hz (StoBoreKernel): the vertical magnetic field of the wire, the J1 transform of the TE
//   transfer 2 l^2 T_E / (l + Y_1) lagged over radii 15 per decade from the nearest to the farthest
//   distance from the receiver to the wire, splined in ln r (forward/complex_index_spline.h) and
//   integrated along the wire by Simpson's rule (10 panels per nearest distance along its length);
//   in A/m per ampere divided by 4 pi for the data unit "Amp/M", else times 400 pi.
//
// Each kernel is transformed to a time grid of 15 points per decade over the data times (from an
// earlier start of a system response; to the largest plus the runon cycles' periods when runon is
// on) by FreqToTime: impulse for "IMPULSE", step-off for "STEP OFF", otherwise step-on. The
// response is splined and read at the data times, convolved with the system response
// (`NumSystem`, `SYSTEM`, `TSYSTEM`) when there is one, and with runon (`WaveformPresent`) the
// earlier pulses added (forward/waveform_integral.h; `WaveformKind`, `NumPeriods`, `OnTime`,
// `OffTime`, never the step-on form).
//
// Model: PAR(1..NL) the resistivities (further properties ignored), then the thicknesses or, with
// `UseDepths`, depths. Geometry: the borehole at (`Easting`, `Northing`), the receiver at `RxDepth`,
// the wire from (`TxEasting1`, `TxNorthing1`) to (`TxEasting2`, `TxNorthing2`). Lengths in feet are
// converted throughout.

#include <array>
#include <complex>
#include <string>

#include "data/sounding_record.h"
#include "forward/complex_index_spline.h"
#include "forward/dipole_kernels.h"
#include "forward/response_series.h"

namespace orva {

inline constexpr int kMostBoreholeRadii = 76;  // five decades

struct SurfaceBoreholeWork {
  DipoleKernelState kernel;    // the layers, the receiver depth (rxDepth), the filter
  double electrodeDist1 = 0.0;  // horizontal distances from the receiver to the wire's ends, m
  double electrodeDist2 = 0.0;
  double sourceCurrent = 1.0;  // A
  double wireLength = 0.0;     // m
  double along = 0.0;          // the receiver relative to the wire's midpoint: along the wire, m
  double across = 0.0;         // and across it (signed)
  int hzUnitCode = 1;          // 2: Hz in A/m per ampere over 4 pi; otherwise times 400 pi
  int receiverLayer = 1;
  // The Hz kernel's transforms at the radii and their spline.
  std::array<std::complex<double>, kMostBoreholeRadii> radiusField{};
  std::array<ComplexSplineCoefficients, kMostBoreholeRadii> radiusSpline{};
  ResponseSeriesWork series;  // the time series
};

// Where the receiver lies against the wire, in metres: its horizontal distances to the wire's ends,
// the wire's length, its place along the wire from the midpoint and across it (signed), and the Ez
// normalisation W = 2 pi r1^3 r2^3 / (z (r2^3 - r1^3)).
struct BoreholeGeometry {
  double electrodeDist1 = 0.0;
  double electrodeDist2 = 0.0;
  double wireLength = 0.0;
  double along = 0.0;
  double across = 0.0;
  float ezNormalisation = 0.0f;

  // Ez: a finite normalisation (not broadside of the wire, where r1 = r2 and Ez is 0 at every time,
  // nor at depth 0). Hz: the receiver not on the wire between its ends.
  bool ezComputable() const;
  bool hzComputable() const;
};
BoreholeGeometry boreholeGeometryOf(const SoundingRecord& sounding);

// Why StoBore can compute the component (hz: the vertical magnetic field) at none of the points,
// told with the receiver's place ("The vertical electric field is 0 at all 12 points, so the sounding
// has no fit: the receiver at east 0 m, north 150 m lies broadside of the wire, 180.3 m from both of
// its ends, where the fields of the two ends cancel", the distance to a tenth); empty when the
// geometry is computable.
std::string boreholeGeometryFault(const SoundingRecord& sounding, bool hz);

// SVOLT(., 1) for every point; hz: the vertical magnetic instead of the electric field. False, with
// SVOLT untouched, when no response can be formed: no positive data time, too many grid points
// ("Too many points in StoBore"), a geometry that is not computable (boreholeGeometryFault, told), a
// model that cannot be computed, no memory. The message goes to diagnostics.
bool StoBore(SoundingRecord& sounding, bool hz, SurfaceBoreholeWork& work, DiagnosticsSink& diagnostics);

// The two kernels at the angular frequency omega (rad/s), for the layers and geometry in the work.
std::complex<double> StoBoreIntegrand(SurfaceBoreholeWork& work, double omega);
std::complex<double> StoBoreKernel(SurfaceBoreholeWork& work, double omega);

}  // namespace orva
