#pragma once
// Making, sizing, copying and releasing sounding pairs (a sounding and its SmoothTwin).
//
// A pair is created by NullifySounding, sized by AllocSounding or AllocDataArrays (importers set
// the counts first, then allocate, then fill), copied into and out of the database by
// CopySounding and ended by FreeSounding. Before smooth-model, forward or new-sounding work on a
// pair, the caller gives the twin the sounding's current data again with shareSoundingData.
//
// Allocation failure is a status (0 success, kAllocationFailed otherwise), never an abort.

#include "data/sounding_record.h"

namespace orva {

// Makes a fresh pair safe to use: the sounding has no arrays, the twin no model-part arrays; the
// sounding's point, system-response and corner counts and its waveform are zero and its flags
// false; the twin has one property per layer, no valid response and is in step. The twin's data
// part is left unchanged.
void NullifySounding(SoundingRecord& sounding, SmoothTwin& twin);

// Allocates the sounding's data arrays from its counts and its five parameter arrays from its
// `NumParams`, and SVOLT in both records, with their initial values. `NumShifts` greater than
// `NumPoints` becomes 0. The twin's data part is not touched. The arrays share one block of
// memory (one allocation per pair, for the importers that build thousands of pairs).
int AllocSounding(SoundingRecord& sounding, SmoothTwin& twin);
// The counts that decide the arrays AllocSounding makes.
struct PairCounts {
  int points, abscissae, dataColumns, components, sweeps, corners, system, systemH, shifts, parameters;
  bool operator==(const PairCounts&) const = default;
};

// The block AllocSounding made for a pair and the counts it was made for: the next pair of the same
// counts gets its block as a copy of it (a survey line's stations, which share their counts).
struct PairBlockImage {
  PairCounts counts{};
  RecordArrayBlockImage block;
};

// AllocSounding, the arrays and their values the same, made by a copy of the image when the pair's
// counts are those of the image, else made anew and kept in the image.
int AllocSounding(SoundingRecord& sounding, SmoothTwin& twin, PairBlockImage& image);

// The same, each array in storage of its own: for a copy that replaces most arrays right away
// (the replaced ones go back at once instead of holding a shared block).
int AllocSoundingArrayByArray(SoundingRecord& sounding, SmoothTwin& twin);

// Releases every array of the sounding and the model-part arrays of the twin (never the twin's
// data part, which is the sounding's); then the sounding's response, resolution and equivalence
// flags are false and it is in step.
void FreeSounding(SoundingRecord& sounding, SmoothTwin& twin);

// Gives the twin the sounding's SoundingData image: its fixed fields and the very same data arrays.
void shareSoundingData(SmoothTwin& twin, SoundingRecord& sounding);

// A pair has one error-bar switch (Calculate > Use Error Bars, whose check mark shows the
// sounding's `WeightMisfit`): the twin's smooth fit weighs by the error bars exactly when the
// sounding's layered fit does. Every route that sets the sounding's switch (imports, data entry,
// new soundings, conversions, the menu item) gives the twin the same value; a stored pair whose
// twin says otherwise takes the sounding's when it becomes the working pair.
void shareErrorBarSwitch(SmoothTwin& twin, const SoundingRecord& sounding);
// Both switches of the pair on or off.
void setErrorBarSwitch(SoundingRecord& sounding, SmoothTwin& twin, bool on);

// Copies the fixed fields of SoundingData (not the two spare words; `CopiedFlag` becomes true in
// the destination), the status fields from the first spare word on and the model head from
// `NumLayers` through `ModelInt1`. First clears the source's `ResolutionPresent` when its RESOLV is
// not allocated.
void CopySoundingFixed(SoundingRecord& destination, SoundingRecord& source);

// Copies every fixed field of SoundingData except the two spare words; `CopiedFlag` becomes true.
void CopyDataHeader(SoundingData& destination, const SoundingData& source);

// Deep copy of a pair: the destination pair is released and rebuilt from the source pair. Data,
// parameters and status always; SVOLT, RESOLV and the equivalence results when the source's flags
// say they are valid; the twin's smooth model when its response is valid. The destination twin
// shares the destination sounding's data arrays, and both destination records are in step.
int CopySounding(SoundingRecord& destinationSounding, SmoothTwin& destinationTwin,
                 SoundingRecord& sourceSounding, SmoothTwin& sourceTwin);

// Releases and re-allocates the data arrays of a sounding for its present counts, with
// abscissaColumns columns of TIME and dataColumns columns of VOLTS, UVOLTS and LMASK. The system
// responses, corners and shift arrays are kept. status is 0, or kAllocationFailed with the arrays
// from the failing one on not allocated.
void AllocDataArrays(SoundingData& data, int abscissaColumns, int dataColumns, int& status);

// The same for the per-point arrays only (TIME, VOLTS, UVOLTS, LMASK, LOGDAT), when only the
// number of points changes.
void ReallocPointArrays(SoundingData& data, int abscissaColumns, int dataColumns, int& status);

}  // namespace orva
