#pragma once
// The horizontal axis of a data plot: the range of a sounding's abscissae (spacing, frequency,
// time, offset, height, or the depth of investigation of EM conductivity readings) and, when the
// model is drawn on the data plot, of its boundary depths.

#include "data/sounding_record.h"
#include "util/plot_frame.h"

namespace orva {

// The abscissa column a type plots: the coil types by their abscissa choice (SoundingMode 2 or 3,
// else 1), every marine TEM type by it (2 an offset series, else 1), marine FEM always 2, every
// other type 1.
int abscissaColumn(const SoundingData& sounding);

// Lowers min and raises max by the sounding's abscissae, never narrowing them: for "EM
// Conductivity Data" the depths of EmsDepthRoot of each point's spacing (column 2) and height
// (column 3, 0 without one), horizontal-dipole depths for abscissa choice 2, vertical ones for 3 or
// more, both otherwise (a spacing that is not positive gives no depth); for every other type the
// values of its abscissa column through ArrayRange. The caller sets the start values.
void DataValueRange(const SoundingData& sounding, float& min, float& max);

// The x axis of a data frame (words 4, 6, 20, 22, 27) and its unbroken-curve switch (word 31, set
// for EM conductivity data only) from the abscissa range, widened by the boundary depths of the
// layered model (LAYERED and LMODONDAT, nl > 1; with LEQUIV its equivalent models of parameters
// not held fixed) and of the twin's smooth model (LSMOOTH and LMODONDAT, the twin's resolution
// present, its nl > 1; with SmoothEquivalenceView its equivalent models), each model's range
// taken down by 0.9 and up by 1.1. Linear for marine FEM, with LinearTimeScale, and for marine
// TEM inline, broadside and crossline data plotted against offset (not the joint E/H data);
// logarithmic otherwise. Callers without a
// twin pass the sounding twice.
void ModelValueRange(PlotFrame& frame, const SoundingRecord& sounding, const SoundingRecord& twin);

}  // namespace orva
