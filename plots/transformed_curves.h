#pragma once
// The Bostick and Niblett views of MT data as they widen the model plot ranges: the transformed
// curve of the data is taken as a layered model, its MT response computed and transformed again.

#include "data/sounding_record.h"

#include <span>
#include <vector>

namespace orva {

enum class MtTransform {
  NiblettBostick,  // the Bostick model view (LBOSTICK)
  BostickPhase,    // the Niblett model view (LNIBLETT)
};

// A transformed curve: count resistivities (ohm-m), then count depths (m), the depths those of a
// staircase whose deepest boundary is the last but one depth.
struct TransformedCurve {
  std::vector<float> values;
  int count = 0;

  std::span<const float> resistivities() const;
  float firstDepth() const;
  float deepestBoundary() const;
};

// The transform of the sounding's data (frequencies in abscissa column 1, apparent resistivity and
// phase in data columns 1 and 2; masked points left out while UseMask is set); its c points as a
// c-layer model in depth form (the c resistivities, the first c - 1 depths as boundaries) whose
// response CalcMT computes on a scratch record sharing the sounding's data; the same transform of
// that response (Niblett-Bostick over its first c points). True with the final curve when it keeps
// more than two points; false when a step keeps two or fewer or the work arrays cannot be had.
bool transformedCurve(SoundingRecord& sounding, MtTransform transform, TransformedCurve& curve);

}  // namespace orva
