#pragma once
// The forward solver of marine controlled-source frequency-domain EM, "Marine FEM Inline E " and
// "Marine FEM B-Side E ": the horizontal electric field of an x-directed electric dipole in the sea
// at a receiver on the sea floor, in line with the dipole or broadside to it. One frequency for the
// sounding, TIME(1, 1) (Hz); point i at the offset TIME(i, 2). Below the sea of `SeaDepth` and
// `SeaResistivity` the sounding's layered model (forward/marine_model.h; the vertical resistivities
// of a two-property model act on the TM mode).
//
// Source: at `TxDepth` below the sea surface when that lies within the sea, else 1 m above the sea
// floor. Receiver: on the sea floor.
//
// For each point (CalcMFEMFields): the field per unit dipole moment by the dipole kernel
// (HedSeaKernel, forward/dipole_kernels.h), inline averaged over the dipole of `DipoleLength`
// (forward/dipole_average.h), broadside at the offset; SVOLT(i, 1) = |E| 2 pi r^3 (ohm-m) and,
// when the sounding has a second column, SVOLT(i, 2) = the phase in degrees (atan2, e^(iwt)). The
// kernel's integrand is tabulated once per run (forward/electric_field_table.h). Lengths in feet
// are converted throughout. A point whose offset is not positive (inline: not beyond half the
// dipole) or whose field is no number gets 1e20 in both columns and is left out.
//
// Method (the context's, the setting "Method="): 3 reports "Vessik method not yet implemented for
// FEM" and gives the invalid-model marks; 1 and 2 both compute the frequency-domain field as above (the
// Gaver-Stehfest drivers give time-domain values, which frequency-domain data cannot use).
//
// Misfit over column 1, each point once: the log10 ratio with LOGDAT(1) set (or no LOGDAT), else
// the relative difference 2 (s - d)/(d + s) in both words as 100 times its rms (1e12 when it is not a
// number); through the solver frame (no fit: the invalid-fit mark). A response that gives no fit
// (storeColumnOneMisfit: not computed at every counted point, not a finite number or 0 at points it
// names) is told and gives the invalid-model marks, no computed response. The invalid-model marks for a
// layering that cannot be computed (forward/marine_model.h, boundary depths that do not increase,
// a sea that cannot be computed, a negative frequency). `DipoleLength` <= 0 becomes 1 in the
// sounding. No layers or no points: nothing is touched.

#include <string>

#include "data/sounding_record.h"
#include "forward/dipole_kernels.h"
#include "forward/electric_field_table.h"
#include "forward/solver_context.h"

namespace orva {

struct MarineFemWork {
  DipoleKernelState kernel;
  ElectricFieldTable table;
};

void CalcMFEM(SoundingRecord& sounding, const SolverContext& context);

// With the caller's work area (its kernel counts the recursions).
void CalcMFEM(SoundingRecord& sounding, MarineFemWork& work, const SolverContext& context);

// The fields of every point into SVOLT columns 1 and 2, the work area's kernel state holding the
// layered earth and the source and receiver depths.
void CalcMFEMFields(SoundingRecord& sounding, MarineFemWork& work);

// Whether the field of point i can be computed at its offset: |TIME(i, 2)| positive and finite and,
// inline, beyond half the source dipole (`DipoleLength`, 1 when not positive).
bool offsetIsComputable(const SoundingRecord& sounding, int i);

// The points left out of a computed response at offsets where the field cannot be computed, when
// others are computed, told to the user with their count and offsets ("2 points (offsets 0.2 and
// 0.35 m) lie within half the source dipole's length (0.5 m) of the receiver and are not computed:
// ..."); only points that would otherwise take part in the fit (not masked, with a datum). Empty
// when there are none. The commands tell it once after they computed the sounding
// (forward/left_out_points.h).
std::string offsetsLeftOutNote(const SoundingRecord& sounding);

// Why no point holds a value, when every one that counts (every point of a modelled sounding
// without data) lies at an offset the field cannot be computed at; empty otherwise. (The forward
// routine table's dispatch refuses such a sounding before its solver runs: uncomputableOffsets.)
std::string marineFemNoPointReason(const SoundingRecord& sounding);

// Why no point of the sounding can be computed at its offset, told with the offsets and the rule
// ("The inline field cannot be computed at all 3 points, so the sounding has no fit: it is computed
// only at offsets beyond half the source dipole's length (0.5 m), and every offset is 0 m"); empty
// when some point can be, or there is none.
std::string uncomputableOffsets(const SoundingRecord& sounding);

}  // namespace orva
