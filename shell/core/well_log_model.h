#pragma once
// File > Set Layered Model of the well-log window: the layered model made from the log's segments.
// Each segment between two boundaries becomes a layer whose resistivity is its thickness over its
// cumulative conductance (dZ / dS) and, with vertical resistivity, whose vertical resistivity is its
// transverse resistance over its thickness; its bottom becomes the layer's boundary, as a depth
// (the sounding's depth flag, and always for the first layer) or a thickness. Depths are turned
// into the sounding's unit: a log in feet by 0.3048, a sounding in feet by 3.2808 (the factor kept
// as the program has always used it, not 1 / 0.3048). Marine soundings have the sea depth and the
// kelly-bushing elevation taken off the model's depths. Pure routine.

#include "data/model_record.h"
#include "data/well_log_record.h"

#include <string>
#include <string_view>

namespace orva {

// Metres to feet for the sounding's unit.
inline constexpr float kSoundingFeetPerMetre = 3.2808f;

// What the model is made for.
struct WellLogModelTarget {
  bool verticalColumn = false;  // the well-log import reads vertical resistivity ("Well ResistV Column=" above 0)
  bool useDepths = false;       // the sounding's boundaries are depths, not thicknesses
  bool soundingInFeet = false;  // the sounding's length unit
  std::string_view dataType;    // the sounding's DataTypeName
  float seaDepth = 0.0f;        // the sounding's sea depth and kelly-bushing elevation
  float kbElevation = 0.0f;
};

// Why no model was made.
enum class WellLogModelRefusal {
  None,
  TooFewBoundaries,      // fewer than two boundaries: no layer
  BoundaryOutsideLog,    // a boundary is no sample of the log
  LayerWithoutThickness, // a segment whose depth does not increase (layer `layer`)
  LayerWithoutConductance,  // a segment whose conductance does not increase: no finite resistivity
  AllocationFailed,      // the parameter arrays could not be had
};

struct WellLogModel {
  WellLogModelRefusal refusal = WellLogModelRefusal::None;
  int layer = 0;             // the layer refused
  bool seaCorrected = false;  // the sea depth and KB elevation were taken off the depths
  ModelRecord model;         // with refusal None: the model, UseDepths as the target's, soft limits
                             // 0, no limit or parameter fixed
};

// The model of the log's segments. Two properties per layer when the target asks for vertical
// resistivity and the log holds its transverse resistance; else one.
WellLogModel layeredModelFromWellLog(const WellLogRecord& log, const WellLogModelTarget& target);

// The message that tells the user why no model was made (empty with refusal None).
std::string wellLogModelRefusalText(const WellLogModel& made);

// The marine types whose model depths start below the sea and the kelly bushing.
bool takesSeaDepthOffModel(std::string_view dataType);

}  // namespace orva
