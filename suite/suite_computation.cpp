// The model suite's computation (see suite_computation.h).

#include "suite/suite_computation.h"

#include "base/diagnostics.h"
#include "base/logical.h"
#include "base/no_value.h"
#include "base/ordered_run.h"
#include "data/settings_common.h"
#include "data/sounding_pair.h"
#include "data/state_common.h"
#include "forward/left_out_points.h"
#include "forward/solver_frame.h"
#include "plots/abscissa_ranges.h"
#include "plots/sounding_model_ranges.h"
#include "plots/sounding_value_ranges.h"
#include "plots/value_range.h"
#include "suite/suite_members.h"
#include "util/abs_range.h"
#include "util/library_messages.h"

#include <algorithm>
#include <cmath>
#include <new>
#include <optional>
#include <vector>

namespace orva {
namespace {

// The shape of the suite's points: their count, the sweeps' last points and the varied abscissa.
struct SuitePoints {
  int column = 1;
  std::vector<float> abscissae;
  std::vector<std::int32_t> sweepEnds;
};

SuitePoints suitePoints(const SuiteState& suite, const SoundingRecord& open) {
  const SettingsCommon& settings = settingsCommon();
  SuitePoints points;
  points.column = suiteAbscissaKind(suite.family, suite.seriesColumn, settings.ISuiteType);
  if (settings.IAbscissa == 2) {
    const bool logarithmic = settings.LogAbscissa || suite.family == SuiteFamily::LandTem;
    points.abscissae = generatedAbscissae(settings.AbStart, settings.AbEnd, settings.NAbscissa, logarithmic);
    points.sweepEnds = {static_cast<std::int32_t>(points.abscissae.size())};
    return points;
  }
  const int n = std::max(open.NumPoints, 0);
  const bool hasColumn = open.TIME.isAllocated() && open.NumAbscissae >= points.column && open.TIME.extent(1) >= n;
  for (int i = 1; i <= n; ++i) points.abscissae.push_back(hasColumn ? open.TIME(i, points.column) : 0.0f);
  for (int k = 1; k <= open.NumSweeps && k <= open.NSET.size(); ++k) points.sweepEnds.push_back(open.NSET(k));
  if (points.sweepEnds.empty()) points.sweepEnds = {n};
  return points;
}

// Gives the sounding the suite's points: per-point arrays made again, its synthetic response sized,
// the varied abscissa written. On the open sounding's own points (open given) the points keep its
// data, uncertainties and masks, so that the solver sees the points as they are in the sounding;
// generated points have no data (the no-value mark).
bool shapeSuiteSounding(SoundingRecord& s, const SuitePoints& points, const SoundingRecord* open) {
  std::vector<Logical> logData(s.LOGDAT.values().begin(), s.LOGDAT.values().end());
  s.NumPoints = static_cast<int>(points.abscissae.size());
  s.NumSweeps = static_cast<int>(points.sweepEnds.size());
  s.NumAbscissae = std::max(s.NumAbscissae, points.column);
  if (s.NSET.size() < s.NumSweeps && !s.NSET.resize(s.NumSweeps)) return false;
  for (int k = 1; k <= s.NumSweeps; ++k) s.NSET(k) = points.sweepEnds[static_cast<std::size_t>(k - 1)];
  const int dataColumns = s.NumComponents + (isTrue(s.VoltCurrent) ? 2 : 0);
  int status = 0;
  ReallocPointArrays(s, s.NumAbscissae, dataColumns, status);
  if (status != 0 || !s.SVOLT.allocate(std::max(s.NumPoints, 1), std::max(s.NumComponents, 1), 1, kMissingValue)) {
    return false;
  }
  s.VOLTS.fill(kMissingValue);
  if (open != nullptr) {
    s.VOLTS.copyLeading(open->VOLTS, s.VOLTS.size());
    s.UVOLTS.copyLeading(open->UVOLTS, s.UVOLTS.size());
    s.LMASK.copyLeading(open->LMASK, s.LMASK.size());
  }
  for (std::size_t i = 0; i < logData.size() && i < s.LOGDAT.values().size(); ++i) s.LOGDAT.values()[i] = logData[i];
  for (int i = 1; i <= s.NumPoints; ++i) s.TIME(i, points.column) = points.abscissae[static_cast<std::size_t>(i - 1)];
  s.ResponseValid = kFalse;
  return true;
}

// The other abscissa of the marine families, fixed for every point.
void setFixedColumn(SoundingRecord& s, int column, float value) {
  if (s.NumAbscissae < column) return;
  for (int i = 1; i <= s.NumPoints; ++i) s.TIME(i, column) = value;
}

// Whether the moments of a voltage display or of a noise level are needed (and so must not be 0).
bool momentsNeeded(const SuiteRunSettings& run, bool noise) {
  const bool marine = run.family == SuiteFamily::MarineTem || run.family == SuiteFamily::MarineFem;
  if (marine) {
    const bool normalized = run.family == SuiteFamily::MarineFem && run.normVolt;
    return (!run.rhoaDisplay && !normalized) || (noise && run.rhoaDisplay);
  }
  return run.family == SuiteFamily::SurfaceBorehole && (!run.rhoaDisplay || noise);
}

bool momentsZero(const SuiteRunSettings& run) {
  const bool borehole = run.family == SuiteFamily::SurfaceBorehole;
  return run.txAmps == 0.0f || run.rxLength == 0.0f || (!borehole && run.txLength == 0.0f);
}

// Boundaries as depths (running sums) or as thicknesses, marked either way.
void boundariesAsDepths(SoundingRecord& s, bool depths) {
  const int np0 = s.NumLayers * s.PropsPerLayer;
  const int boundaries = s.NumLayers - 1;
  if (boundaries >= 2 && isTrue(s.UseDepths) != depths && np0 + boundaries <= s.PAR.size()) {
    if (depths) {
      for (int i = 2; i <= boundaries; ++i) s.PAR(np0 + i) += s.PAR(np0 + i - 1);
    } else {
      for (int i = boundaries; i >= 2; --i) s.PAR(np0 + i) -= s.PAR(np0 + i - 1);
    }
  }
  s.UseDepths = depths ? kTrue : kFalse;
}

void keepBaseValue(SuiteState& suite, const SuiteRunSettings& run) {
  SoundingRecord& base = suite.SuiteBase;
  const int np0 = base.NumLayers * base.PropsPerLayer;
  suite.SuiteFixedValue = 0.0f;
  suite.SuiteFixedValue2 = 0.0f;
  if (run.kind == kVaryLayerResistivity && run.layer >= 1 && run.layer <= base.NumParams) {
    suite.SuiteFixedValue = base.PAR(run.layer);
  } else if ((run.kind == kVaryLayerThickness || run.kind == kVaryLayerDepth) && np0 + run.layer <= base.NumParams) {
    suite.SuiteFixedValue = base.PAR(np0 + run.layer);
  } else if (run.family == SuiteFamily::LandTem && run.kind == kVaryLoopSize) {
    suite.SuiteFixedValue = base.LoopSizeX;
    suite.SuiteFixedValue2 = base.LoopSizeY;
  }
  if (run.kind == kVaryLayerThickness || run.kind == kVaryLayerDepth || run.kind == run.choices) {
    GetModel(base, suite.SuiteBaseModel);
  }
  if (run.kind == kVaryLayerDepth) boundariesAsDepths(base, true);
  if (run.kind == kVaryLayerThickness) boundariesAsDepths(base, false);
}

void widenByOpenSounding(SuiteState& suite, SoundingRecord& open) {
  SuiteRanges& r = suite.ranges;
  const int panels = std::clamp(open.NumGraphs, 1, 2);
  const bool logarithmic = settingsCommon().LogData;
  for (int p = 1; p <= panels; ++p) {
    int status = 0;
    SoundingPlotRanges(open, r.dataLow[static_cast<std::size_t>(p - 1)], r.dataHigh[static_cast<std::size_t>(p - 1)], p,
                       open.NumComponents, panels, logarithmic, status);
  }
  DataValueRange(open, r.abscissaLow, r.abscissaHigh);
  DataRanges(open, false, r.propertyLow, r.propertyHigh, r.depthLow, r.depthHigh, r.elevationLow, r.elevationHigh);
}

// A member's own ranges (from the empty range), its displayed response put in its synthetic array:
// made on the member's worker. lateTime stands for TemLateTime: as it stands before, as the
// member's passes leave it after.
SuiteRanges memberRanges(SoundingRecord& member, const std::vector<float>& response, bool& lateTime) {
  std::copy(response.begin(), response.end(), member.SVOLT.values().begin());
  member.VOLTS.fill(kMissingValue);  // the ranges are the members' (the data's are taken by choice)
  member.ResponseValid = kTrue;
  SuiteRanges r;
  const int panels = std::clamp(member.NumGraphs, 1, 2);
  const bool logarithmic = settingsCommon().LogData;
  for (int p = 1; p <= panels; ++p) {
    int status = 0;
    SoundingPlotRanges(member, r.dataLow[static_cast<std::size_t>(p - 1)], r.dataHigh[static_cast<std::size_t>(p - 1)],
                       p, member.NumComponents, panels, logarithmic, status, lateTime);
  }
  DataValueRange(member, r.abscissaLow, r.abscissaHigh);
  DataRanges(member, false, r.propertyLow, r.propertyHigh, r.depthLow, r.depthHigh, r.elevationLow, r.elevationHigh);
  return r;
}

// The suite's ranges widened by a member's own: the ranges are minima and maxima, so taking the
// members' in member order leaves what widening by each member's values in turn leaves.
void widenByMember(SuiteRanges& suite, const SuiteRanges& member) {
  for (std::size_t p = 0; p < 2; ++p) {
    lowerTo(member.dataLow[p], suite.dataLow[p]);
    raiseTo(member.dataHigh[p], suite.dataHigh[p]);
    lowerTo(member.propertyLow[p], suite.propertyLow[p]);
    raiseTo(member.propertyHigh[p], suite.propertyHigh[p]);
  }
  lowerTo(member.abscissaLow, suite.abscissaLow);
  raiseTo(member.abscissaHigh, suite.abscissaHigh);
  lowerTo(member.depthLow, suite.depthLow);
  raiseTo(member.depthHigh, suite.depthHigh);
  lowerTo(member.elevationLow, suite.elevationLow);
  raiseTo(member.elevationHigh, suite.elevationHigh);
}

std::string suiteNoValueText(const std::string& reason) {
  return "No member of the suite has a value at any point" + (reason.empty() ? std::string() : ", as " + reason) +
         ": no response is drawn or exported";
}

void reportAll(const CollectedDiagnostics& messages) {
  LibraryMessageSink sink;
  for (const Diagnostic& d : messages.reports()) sink.report(d.kind, d.text);
}

// The response of the second model (a copy), converted as a member's is.
std::vector<float> secondResponse(const SuiteRunSettings& run, SoundingRecord& second, float v,
                                  DiagnosticsSink& messages) {
  second.ResponseValid = kFalse;
  solveSuiteSounding(run.family, second, SolverContext{messages, run.method, true});
  return displayedResponse(run, second, v);
}

}  // namespace

bool prepareSuite(SuiteState& suite, SoundingRecord& open) {
  const SettingsCommon& settings = settingsCommon();
  const SuiteRunSettings run = suiteRunSettings(suite);
  if (momentsNeeded(run, suite.LSuiteNoise) && momentsZero(run)) {
    LibMessage(kSuiteZeroMoment);
    return false;
  }
  stateCommon().RawDataPlot = !settings.LRhoaDisplay;
  SoundingRecord& base = suite.SuiteBase;
  suite.NSuiteComps = base.NumComponents;
  const SuitePoints points = suitePoints(suite, open);
  suite.NSuitePoints = static_cast<int>(points.abscissae.size());
  const bool airWave = suite.family == SuiteFamily::MarineFem && settings.LAirWave;
  if (suite.family == SuiteFamily::MarineTem) {
    base.SoundingMode = points.column;
    suite.SuiteSecond.SoundingMode = points.column;
  }
  if (run.difference && suite.family == SuiteFamily::SurfaceBorehole) {
    SoundingRecord& second = suite.SuiteSecond;
    second.TxEasting1 = base.TxEasting1;
    second.TxNorthing1 = base.TxNorthing1;
    second.TxEasting2 = base.TxEasting2;
    second.TxNorthing2 = base.TxNorthing2;
    second.RxDepth = base.RxDepth;
  }
  // The marine and surface-to-borehole soundings show voltages by their voltage flag.
  if (suite.family != SuiteFamily::LandTem) {
    for (SoundingRecord* s : {&base, &suite.SuiteSecond, &suite.SuiteAirWave}) {
      s->VoltCurrent = settings.LRhoaDisplay ? kFalse : kTrue;
    }
  }
  const SoundingRecord* ownPoints = settings.IAbscissa == 2 ? nullptr : &open;
  bool shaped = shapeSuiteSounding(base, points, ownPoints);
  if (run.difference) shaped = shaped && shapeSuiteSounding(suite.SuiteSecond, points, ownPoints);
  if (airWave) shaped = shaped && shapeSuiteSounding(suite.SuiteAirWave, points, ownPoints);
  if (!shaped) {
    LibMessage(kSuiteAllocationFailed);
    return false;
  }
  const bool generatedLog = settings.LogAbscissa || suite.family == SuiteFamily::LandTem;
  const bool marine = suite.family == SuiteFamily::MarineTem || suite.family == SuiteFamily::MarineFem;
  suite.segyExport = settings.IAbscissa == 2 && suite.family != SuiteFamily::LandTem &&
                     (!generatedLog || (settings.NAbscissa < 99 && (!marine || settings.Method != 2)));
  for (SoundingRecord* s : {&base, &suite.SuiteSecond, &suite.SuiteAirWave}) {
    if (suite.family == SuiteFamily::MarineTem) {
      setFixedColumn(*s, points.column == 1 ? 2 : 1, points.column == 1 ? settings.SpacingCS : settings.TimeCS);
    } else if (suite.family == SuiteFamily::MarineFem) {
      setFixedColumn(*s, 1, settings.TimeCS);
    }
  }
  try {
    const auto members = static_cast<std::size_t>(settings.NSuite);
    suite.SuiteResponse.assign(static_cast<std::size_t>(suite.NSuitePoints) *
                                   static_cast<std::size_t>(std::max(suite.NSuiteComps, 1)) * members,
                               kMissingValue);
    suite.SuiteNoiseLevel.assign(static_cast<std::size_t>(suite.NSuitePoints), 0.0f);
    suite.SuiteValue.assign(members, 0.0f);
  } catch (const std::bad_alloc&) {
    suite.SuiteResponse.clear();
    LibMessage(kSuiteAllocationFailed);
    return false;
  }
  suite.computedMembers = 0;
  ++suite.generation;
  suite.ranges = SuiteRanges{};
  if (settings.LDataDisplay) widenByOpenSounding(suite, open);
  keepBaseValue(suite, run);
  if (suite.LSuiteNoise) {
    suite.SuiteNoiseLevel = suiteNoiseLevel(run, base, settings.VNoise);
    AbsRange(suite.SuiteNoiseLevel, suite.NSuitePoints, suite.ranges.dataLow[0], suite.ranges.dataHigh[0]);
  }
  if (airWave) {
    computeAirWave(suite.SuiteAirWave);
  }
  return true;
}

bool computeSuiteMembers(SuiteState& suite, int workers, SuiteRunHooks hooks) {
  const SuiteRunSettings run = suiteRunSettings(suite);
  const int members = run.members;
  const int points = suite.NSuitePoints;
  const int components = suite.NSuiteComps;
  const bool perMemberSecond = run.difference && members >= 2 && variesGeometry(run);
  const bool combined = run.difference && members >= 2;
  // The second model once, unless each member changes its geometry too.
  std::vector<float> fixedSecond;
  if (run.difference) {
    CollectedDiagnostics messages;
    suite.SuiteSecond.ResponseValid = kFalse;
    SoundingRecord second = suite.SuiteSecond;
    fixedSecond = secondResponse(run, second, 0.0f, messages);
    std::copy(fixedSecond.begin(), fixedSecond.end(), suite.SuiteSecond.SVOLT.values().begin());
    suite.SuiteSecond.ResponseValid = kTrue;
    reportAll(messages);
  }
  // What a member's worker leaves for its commit (the member's copy stays on the worker), on cache
  // lines of its own: the workers write theirs side by side.
  struct alignas(64) Outcome {
    std::vector<float> response;
    SuiteRanges ranges;
    bool lateTime = false;  // TemLateTime as the member's ranges leave it
    std::optional<float> firstOffset;  // the member's offset, for the SEG-Y export
    CollectedDiagnostics messages;
    bool valueless = false;  // points, none of which holds a value
    std::string reason;      // why, where the solver knows it
  };
  std::vector<Outcome> outcomes(static_cast<std::size_t>(members));
  const bool lateTimeBefore = stateCommon().TemLateTime;
  const auto task = [&](int k, const std::atomic<bool>&) {
    Outcome& o = outcomes[static_cast<std::size_t>(k - 1)];
    const float v = suite.VParam[static_cast<std::size_t>(k - 1)];
    SoundingRecord member = suite.SuiteBase;
    SoundingRecord second;
    if (perMemberSecond) second = suite.SuiteSecond;
    applyMemberValue(run, v, member, perMemberSecond ? &second : nullptr, suite.SuiteBaseModel, suite.SuiteSecond,
                     suite.SuiteFixedValue, suite.SuiteFixedValue2);
    member.ResponseValid = kFalse;
    solveSuiteSounding(run.family, member, SolverContext{o.messages, run.method, true});
    o.response = displayedResponse(run, member, v);
    if (combined) {
      const std::vector<float> s = perMemberSecond ? secondResponse(run, second, v, o.messages) : fixedSecond;
      combineWithSecond(run, o.response, s, points, components);
    }
    o.valueless = !o.response.empty() && std::none_of(o.response.begin(), o.response.end(), [](float value) {
      return std::isfinite(value) && !isResponseMark(value);
    });
    if (o.valueless) o.reason = noPointComputedReason(member);
    if (suite.segyExport && member.NumAbscissae >= 2 && member.NumPoints >= 1) o.firstOffset = member.TIME(1, 2);
    o.lateTime = lateTimeBefore;
    o.ranges = memberRanges(member, o.response, o.lateTime);
  };
  bool valueless = true;  // every member taken over so far
  std::optional<std::string> reason;  // theirs, while they share it
  const auto commit = [&](int k, bool ran) {
    if (!ran) return true;
    Outcome& o = outcomes[static_cast<std::size_t>(k - 1)];
    valueless = valueless && o.valueless;
    if (!reason) reason = o.reason;
    if (*reason != o.reason) reason->clear();
    std::copy(o.response.begin(), o.response.end(),
              suite.SuiteResponse.begin() + static_cast<std::ptrdiff_t>(suite.responseIndex(1, 1, k)));
    if (o.firstOffset) suite.SuiteValue[static_cast<std::size_t>(k - 1)] = *o.firstOffset;
    widenByMember(suite.ranges, o.ranges);
    stateCommon().TemLateTime = o.lateTime;
    reportAll(o.messages);
    o = Outcome{};
    suite.computedMembers = k;
    hooks.committed(k);
    return true;
  };
  const auto burstDone = [] { return true; };
  // The members are short (well under a millisecond each): the caller's thread computes them too.
  const OrderedRunEnd end = runInTaskOrder(members, workers, OrderedRunHost{task, hooks.stopPolled, commit, burstDone},
                                           CallerWork::TakesTasksToo);
  suite.noValue.clear();
  if (!end.stopPolled && members >= 1 && valueless) suite.noValue = suiteNoValueText(reason.value_or(""));
  return end.stopPolled;
}

void restoreSuiteBase(SuiteState& suite) {
  const SettingsCommon& settings = settingsCommon();
  const int kind = settings.ISuiteType;
  if (kind == kVaryLayerThickness || kind == kVaryLayerDepth || kind == suite.NSuiteChoices) {
    PutModel(suite.SuiteBase, suite.SuiteBaseModel);
  }
}

}  // namespace orva
