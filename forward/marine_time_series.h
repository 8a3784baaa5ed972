#pragma once
// The marine time-domain responses by digital filter: MARINE2, one component of a marine TEM
// sounding (method 2 of CalcMTEM), and SurfaceH, the crossline magnetic field of the same pipeline.
//
// The stack of the dipole kernels (forward/dipole_kernels.h): layer 1 the sea between the source and
// the sea floor (`SeaResistivity`, thickness max(1, SeaDepth - TxDepth)), then the sounding's model
// (forward/marine_model.h); the source at `TxDepth`, the receiver on the sea floor at the range, in
// line with the dipole or (broadside) across it. Lengths in feet are converted throughout.
//
// The kernel (the crossline H field, or the E field with or without the vertical resistivities)
// becomes the response at the data times through forward/response_series.h ("Too many points in
// MARINE2" / "...SurfaceH"): impulse for "IMPULSE", step-on for "STEP ON", otherwise step-off
// (MARINE2: without the zero-frequency term for an E component with a system response), times
// 2 pi r^2 (H) or 2 pi r^3 (E); with a system response the H field is the convolution, the E field
// the response less it; the runon sum takes the step-on form when `SourceMode` is "STEP ON".
//
// The record fields of the runon and waveform: `WaveformPresent` (UseRunon), `WaveformKind`
// (RunonKind), `NumPeriods` (RunonCycles), `SourceMode` (the waveform of the first component),
// `Waveform` (of the H part of joint E/H data), `NumSystem`/`SYSTEM`/`TSYSTEM` and
// `NumSystemH`/`SYSTEMH`/`TSYSTEMH` (the system responses of the two components).

#include "data/sounding_record.h"
#include "forward/dipole_kernels.h"
#include "forward/response_series.h"

namespace orva {

struct MarineSeriesWork {
  DipoleKernelState kernel;
  ResponseSeriesWork series;
};

// What the marine TEM solver asks of MARINE2: one component of the sounding at one range.
struct Marine2Request {
  bool anisotropic = false;  // the E kernel reads the vertical resistivities
  bool hField = false;       // the crossline magnetic field instead of the electric field
  bool broadside = false;    // the electric field across the dipole
  double range = 0.0;        // source-receiver range, in the sounding's length unit
  int component = 1;         // the SVOLT column to fill
};

// Writes SVOLT(i, component) for every point. False, with the column untouched, when no response
// can be formed (no positive data time or range, too many grid points, a model or sea that cannot
// be computed, no memory). The message of too many grid points goes to diagnostics.
bool MARINE2(SoundingRecord& sounding, const Marine2Request& request, MarineSeriesWork& work,
             DiagnosticsSink& diagnostics);

// The step-off crossline H field at the range TIME(1, 2) into SVOLT(i, component): MARINE2's
// pipeline with no system response and always the step-off form. False as for MARINE2.
bool SurfaceH(SoundingRecord& sounding, int component, MarineSeriesWork& work, DiagnosticsSink& diagnostics);

}  // namespace orva
