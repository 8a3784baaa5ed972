#include "shell/core/well_log_model.h"

#include "data/data_type.h"
#include "data/units.h"
#include "util/array_elementwise.h"

#include <algorithm>
#include <array>

namespace orva {

namespace {

constexpr float kStartResistivity = 10.0f;

constexpr std::array<std::string_view, 6> kSeaDepthTypes = {kMarineTEMInlineE, kMarineTEMBroadsideE,
                                                             kMarineTEMCrosslineH, kMarineTEMEHData,
                                                             kMarineFEMInlineE, kMarineFEMBroadsideE};

WellLogModel refused(WellLogModelRefusal why, int layer = 0) {
  WellLogModel result;
  result.refusal = why;
  result.layer = layer;
  return result;
}

bool allocateParameters(ModelRecord& m, int np) {
  return m.PAR.allocate(np, 1, 1, kStartResistivity) && m.PARU.allocate(np) && m.PARD.allocate(np) &&
         m.LFIX.allocate(np, 1, 1, kFalse) && m.LMTP.allocate(np, 1, 1, kFalse);
}

}  // namespace

bool takesSeaDepthOffModel(std::string_view dataType) {
  return std::any_of(kSeaDepthTypes.begin(), kSeaDepthTypes.end(),
                     [dataType](std::string_view type) { return sameDataType(dataType, type); });
}

std::string wellLogModelRefusalText(const WellLogModel& made) {
  const std::string layer = std::to_string(made.layer);
  switch (made.refusal) {
    case WellLogModelRefusal::None: break;
    case WellLogModelRefusal::TooFewBoundaries:
      return "The well log has fewer than two segment boundaries: no layered model was made.";
    case WellLogModelRefusal::BoundaryOutsideLog:
      return "A segment boundary lies outside the well log's samples: no layered model was made.";
    case WellLogModelRefusal::LayerWithoutThickness:
      return "Segment " + layer + " of the well log has no thickness: no layered model was made.";
    case WellLogModelRefusal::LayerWithoutConductance:
      return "The conductance does not increase over segment " + layer +
             " of the well log, so its resistivity cannot be found: no layered model was made.";
    case WellLogModelRefusal::AllocationFailed: return "Allocation error in Set Layered Model";
  }
  return {};
}

WellLogModel layeredModelFromWellLog(const WellLogRecord& log, const WellLogModelTarget& target) {
  const int n = std::clamp(log.SampleCount, 0, std::min(log.DEPTH.size(), log.SCUM.size()));
  const int count = std::clamp(log.BoundaryCount, 0, log.IBOUND.size());
  if (count < 2) return refused(WellLogModelRefusal::TooFewBoundaries);
  for (int j = 1; j <= count; ++j) {
    if (log.IBOUND(j) < 1 || log.IBOUND(j) > n) return refused(WellLogModelRefusal::BoundaryOutsideLog);
  }
  const int nl = count - 1;
  const bool vertical = target.verticalColumn && log.RCUM.size() >= n;
  const int properties = vertical ? 2 : 1;
  const int np = nl * properties + nl - 1;

  WellLogModel result;
  ModelRecord& m = result.model;
  m.NumLayers = nl;
  m.PropsPerLayer = properties;
  m.NumParams = np;
  m.UseDepths = toLogical(target.useDepths);
  m.ModelInt1 = vertical ? nl : 0;
  if (!allocateParameters(m, np)) return refused(WellLogModelRefusal::AllocationFailed);

  const double toSoundingUnit = (lengthUnitIsFeet(log.LengthUnit.view()) ? double{kMetresPerFoot} : 1.0) *
                                (target.soundingInFeet ? double{kSoundingFeetPerMetre} : 1.0);
  for (int i = 1; i <= nl; ++i) {
    const int a = log.IBOUND(i);
    const int b = log.IBOUND(i + 1);
    const double dz = double{log.DEPTH(b)} - double{log.DEPTH(a)};
    const double ds = double{log.SCUM(b)} - double{log.SCUM(a)};
    if (!(dz > 0.0)) return refused(WellLogModelRefusal::LayerWithoutThickness, i);
    if (!(ds > 0.0)) return refused(WellLogModelRefusal::LayerWithoutConductance, i);
    m.PAR(i) = static_cast<float>(dz / ds);
    if (vertical) m.PAR(nl + i) = static_cast<float>((double{log.RCUM(b)} - double{log.RCUM(a)}) / dz);
    if (i < nl) {
      const double boundary = target.useDepths || i == 1 ? double{log.DEPTH(b)} : dz;
      m.PAR(nl * properties + i) = static_cast<float>(toSoundingUnit * boundary);
    }
  }

  const float sea = target.seaDepth + target.kbElevation;
  const int first = nl * properties + 1;
  if (nl > 1 && takesSeaDepthOffModel(target.dataType) && (target.seaDepth > 0.0f || target.kbElevation > 0.0f) &&
      m.PAR(first) > sea) {
    result.seaCorrected = true;
    if (target.useDepths) {
      AddClampArray(m.PAR.values().subspan(static_cast<std::size_t>(first - 1)), nl - 1, -sea, 0.0f);
    } else {
      m.PAR(first) -= sea;
    }
  }
  return result;
}

}  // namespace orva
