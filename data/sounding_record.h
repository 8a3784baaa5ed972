#pragma once
// One sounding: its status (misfits and validity flags), its data (SoundingData: identification,
// counts, location and geometry, units, source waveform and the data arrays) and its model part
// (the layered model, the synthetic response and the resolution and equivalence results).
//
// Soundings are held in pairs: the sounding and its SmoothTwin, a second SoundingRecord whose model
// part carries the smooth model and whose data part is an image of the sounding's: the same fixed
// fields and the very same data arrays (shared storage, see record_array.h). Nothing ever releases a
// data array through the twin; the routines that make, size, copy and release pairs are in
// sounding_pair.h.
//
// Fields are listed in their stored order; the binary sounding file stores the status header, the
// fixed part of SoundingData and the model head as images of these fields in this order. Lengths
// are in the sounding's `LengthUnit`, resistivities in its `RhoUnit`, data in its `DataUnit`.

#include "data/data_type.h"
#include "data/model_record.h"
#include "data/record_array.h"
#include "base/fixed_text.h"
#include "base/logical.h"

#include <cstdint>

namespace orva {

using Text16 = FixedText<16>;
using Text20 = FixedText<20>;
using Text32 = FixedText<32>;

// Status header. The first nine fields are the image stored as LAYRHEAD (SMOOHEAD for the twin).
struct SoundingStatus {
  // RMS misfit of the synthetic response over the usable points; log-scale components use the
  // residual log10(|synthetic / data| + 1e-30). 1e10: the solver rejected the model; 1e20: an invalid
  // synthetic value; 0 when no point is usable.
  float Misfit = 0.0f;
  float MisfitPercent = 0.0f;     // the misfit in percent; 1e10 and 1e20 as for `Misfit`
  float WeightedMisfit = 0.0f;    // misfit weighted by 1 / uncertainty; only when `WeightMisfit`
  float EquivalenceDepth = 0.0f;  // deepest boundary of the equivalent models; 20 when none deeper than 0
  Logical ResponseValid = kFalse;       // SVOLT and the misfits belong to the current model
  Logical ResolutionPresent = kFalse;   // RESOLV holds the resolution of the current model
  Logical EquivalencePresent = kFalse;  // the equivalence arrays hold results
  Logical InStep = kFalse;              // the working copy equals the copy stored in the database
  Logical WeightMisfit = kFalse;        // misfit and inversion use `WeightedMisfit`
  Logical StatusSpare1 = kFalse;        // always false in this system
  std::int32_t StatusSpare2 = 0;        // carried and copied with the record
};

// The fixed part of SoundingData: the body of the DATAHEAD record (440 bytes).
struct SoundingDataHead {
  Name24 SoundingName;     // unique within a database
  DataTypeName DataType;   // decides solver, dialogs, plots and file layouts
  Text20 SystemName;       // instrument or system
  int NumComponents = 0;   // data components
  int NumPoints = 0;       // data points
  int NumAbscissae = 0;    // abscissa columns per point (columns of TIME)
  int NumSweeps = 0;       // sweeps (transmitter settings): length of the per-sweep arrays
  int AuxInt1 = 0;         // AuxInt1 .. AuxInt5: carried and copied with the record
  int AuxInt2 = 0;
  int AuxInt3 = 0;
  int AuxInt4 = 0;
  int AuxInt5 = 0;
  float Easting = 0.0f;    // station position
  float Northing = 0.0f;
  float Elevation = 0.0f;  // surface elevation
  float Azimuth = 0.0f;    // direction of the array, degrees clockwise from north
  float LoopSizeX = 0.0f;  // transmitter loop size along x (circular loop: the diameter)
  float LoopSizeY = 0.0f;  // along y
  float RxX = 0.0f;        // receiver relative to the loop (LOTEM: east; circular loop: the offset)
  float RxY = 0.0f;        // (LOTEM: north)
  float AuxReal1 = 0.0f;   // AuxReal1 .. AuxReal3: carried and copied with the record
  float AuxReal2 = 0.0f;
  float AuxReal3 = 0.0f;
  float SeaDepth = 0.0f;        // water depth
  float SeaResistivity = 0.0f;  // water resistivity
  float DipoleLength = 0.0f;    // dipole length (DC) or source length (marine EM)
  Logical CopiedFlag = kFalse;  // set in the destination by both fixed-part copies
  Logical AuxFlag1 = kFalse;    // AuxFlag1 .. AuxFlag7: carried and copied with the record
  Logical AuxFlag2 = kFalse;
  Logical AuxFlag3 = kFalse;
  Logical VoltCurrent = kFalse;  // voltages and currents: VOLTS, UVOLTS, LMASK get two more columns
  Logical UseMask = kFalse;      // masked points (LMASK) take no part in misfit and fitting
  int NumShifts = 0;             // Schlumberger segment shifts (length of the two SHIFTS arrays)
  Text10 RhoUnit;                // caption such as "(ohm-m)"; compared with sameUnit (units.h)
  Text10 LengthUnit;             // "(feet)" converts lengths by 0.3048; anything else is metres
  int SoundingMode = 0;  // what varies: frequency EM 1 frequency, 2 spacing, 3 height; marine TEM
                         // 1 time, 2 offset; outside 1..3 counts as 1
  int NumGraphs = 0;     // data graphs, 1 or 2; equal to `NumComponents`: one graph per component
  Text32 Reference;      // MT remote-reference text
  Text16 Rotation;       // MT rotation text
  float Statics = 0.0f;  // MT static-shift value
  Text10 IpUnit;         // "(pfe)", "(mSec)" or "(mRad)"; compared with sameUnit (units.h)
  Text10 DataUnit;       // such as "(uV/Amp)", "(nV/A-m^2)", "(nT/sec)"
  int Date = 0;          // date of the sounding
  float Time = 0.0f;     // time of day
  Text16 SourceMode;     // TEM: "STEP OFF", "STEP ON" or "IMPULSE"; MT: the mode text
  Logical AuxFlag4 = kFalse;
  Logical AuxFlag5 = kFalse;
  Logical AuxFlag6 = kFalse;
  Logical AuxFlag7 = kFalse;
  Logical TimeFromResponseEnd = kFalse;  // gate times count from the end of the system response
  std::int32_t DataSpare1 = 0;  // never set or read
  int ShiftMode = 0;    // DC segment shifts: which level is kept (data/segment_shift_codes.h)
  int ShiftSwitch = 0;  // DC segment shifts: data or synthetics shifted (data/segment_shift_codes.h)
  Logical AuxFlag9 = kFalse;  // passed by the land TEM solver to its calculation settings
  float KbElevation = 0.0f;   // kelly-bushing elevation
  int NumSystem = 0;          // length of SYSTEM and TSYSTEM; 0 = no system response
  int WaveformKind = 0;       // one waveform period: 1 on time, 2 on + off time, 3 twice (on + off)
  int NumPeriods = 0;         // preceding waveform periods that the response includes
  float OnTime = 0.0f;        // transmitter on time, s
  float OffTime = 0.0f;       // transmitter off time, s
  Logical WaveformPresent = kFalse;  // `WaveformKind`, `OnTime` and `OffTime` are given
  float TxNorthing1 = 0.0f;  // end points of a grounded transmitter wire
  float TxEasting1 = 0.0f;
  float TxNorthing2 = 0.0f;
  float TxEasting2 = 0.0f;
  float TxDepth = 0.0f;   // source depth (marine); depth of a submerged array
  float RxDepth = 0.0f;   // receiver depth (marine, surface-to-borehole)
  int NumSystemH = 0;     // length of SYSTEMH and TSYSTEMH; 0 = none
  float EOffset = 0.0f;   // receiver offset of the E field (joint marine E/H data)
  float HOffset = 0.0f;   // receiver offset of the H field
  Text16 Waveform;        // waveform name
  int NumCorners = 0;     // source corners (segmented sources)
  Logical ClosedSource = kFalse;  // the source segments form a closed loop
  std::int32_t AuxWord = 0;       // carried and copied with the record
  std::int32_t DataSpare2 = 0;    // never set, read or copied
};

// SoundingData: the fixed part, then the data arrays.
struct SoundingData : SoundingDataHead {
  // Data arrays. c = `NumComponents`, plus 2 when `VoltCurrent`.
  RecordArray<float> TIME;     // (NumPoints, NumAbscissae) abscissae: spacing, time, frequency, height
  RecordArray<float> VOLTS;    // (NumPoints, c) data values
  RecordArray<float> UVOLTS;   // (NumPoints, c) uncertainties
  RecordArray<float> AMPS;     // (NumSweeps) transmitter current
  RecordArray<float> RAMP;     // (NumSweeps) ramp time
  RecordArray<float> FREQ;     // (NumSweeps) base frequency
  RecordArray<float> AREA;     // (NumSweeps) receiver area
  RecordArray<float> TSHIFT;   // (NumSweeps) time shift
  RecordArray<std::int32_t> SHIFTS;  // (NumShifts) first SHIFTS array: last point of each segment
  RecordArray<float> SHIFTS2;  // (NumShifts) second SHIFTS array: shift factor of each segment
  RecordArray<std::int32_t> NSET;    // (NumSweeps) last point of each sweep
  RecordArray<float> SweepWork1;     // (NumSweeps) work array, not stored
  RecordArray<float> SweepWork2;     // (NumSweeps) work array, not stored
  RecordArray<std::int32_t> NTURNS;  // (NumSweeps) number of turns
  RecordArray<std::int32_t> KCALC;   // (max(NumComponents, NumSweeps)) one code per component
  RecordArray<Logical> LMASK;   // (NumPoints, c) point masked
  RecordArray<Logical> LOGDAT;  // (NumComponents) component plotted and fitted on a log scale
  RecordArray<float> SYSTEM;    // (NumSystem) system-response values
  RecordArray<float> TSYSTEM;   // (NumSystem) their times
  RecordArray<float> SYSTEMH;   // (NumSystemH) second system response
  RecordArray<float> TSYSTEMH;  // (NumSystemH) its times
  RecordArray<float> ECORNER;   // (NumCorners) source corner eastings
  RecordArray<float> NCORNER;   // (NumCorners) source corner northings
};

// Model part: the model head and parameter arrays (a ModelRecord image), then the results.
struct SoundingModelPart : ModelRecord {
  RecordArray<float> SVOLT;   // (NumPoints, NumComponents) synthetic response
  RecordArray<float> RESOLV;  // (NumParams * (NumParams + 1) / 2) packed parameter resolution
  RecordArray<float> EQUIVA;  // (2 * NumParams, NumParams) equivalence results
  RecordArray<float> PARMIN;  // (NumParams) least equivalent parameter values
  RecordArray<float> PARMAX;  // (NumParams) greatest equivalent parameter values
  RecordArray<float> ZNMIN;   // (NumLayers) least equivalent boundary depths
  RecordArray<float> ZNMAX;   // (NumLayers) greatest equivalent boundary depths
  RecordArray<float> ERER;    // (2 * NumParams) parameter error bounds
  RecordArray<float> ECURVE;  // (NumPoints, NumComponents, 2 * NumParams) extreme equivalent responses
};

struct SoundingRecord : SoundingStatus, SoundingData, SoundingModelPart {};

// The second record of a pair: a SoundingRecord whose model part is the smooth model and whose data
// part is the sounding's (see above).
using SmoothTwin = SoundingRecord;

}  // namespace orva
