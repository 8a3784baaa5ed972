#pragma once
// The members of a model suite, one at a time: the varied quantity applied to a member's own copy
// of the suite soundings, its response computed with the family's solver and turned into what the
// window shows, and combined with the second model's. Nothing here touches a setting, a window or
// the suite state, so members may be computed on several threads at once.

#include "data/sounding_record.h"
#include "forward/solver_context.h"
#include "suite/suite_state.h"

#include <vector>

namespace orva {

// What a member's computation reads of the settings, taken once before the members run.
struct SuiteRunSettings {
  SuiteFamily family = SuiteFamily::None;
  int members = 1;         // NSuite
  int kind = 0;            // ISuiteType
  int choices = 0;         // NSuiteChoices: the fade-in entry
  int layer = 1;           // ILayer
  int diffMode = 1;        // IDiffMode
  bool rhoaDisplay = true;
  bool normVolt = false;
  bool dataPercent = false;
  bool difference = false;
  bool normLoop = false;
  float txAmps = 0.0f;
  float txLength = 0.0f;
  float rxLength = 1.0f;
  int method = 1;          // the marine solvers' calculation method
};

SuiteRunSettings suiteRunSettings(const SuiteState& suite);

// The abscissa column that varies along a member's points: 2 (offset) for marine FEM; for marine
// TEM the sounding's own (seriesColumn: 2 for an offset series, 1 for a time series) unless the
// members vary that very quantity (4 the offset, 5 the time), then the other; 1 for the others.
int suiteAbscissaKind(SuiteFamily family, int seriesColumn, int kind);

// Generated abscissae: n values from start, each the one before times
// 10^(log10(end / start) / (n - 1)) when logarithmic, else plus start.
std::vector<float> generatedAbscissae(float start, float end, int n, bool logarithmic);

// The exponent of the offset in the marine conversions: 2 for "Marine TEM XLine H  ", else 3.
int marineOffsetPower(std::string_view dataType);

// Whether the varied quantity is one of the geometry or system values (4 up to the entry before
// fade-in), which the second model takes too.
bool variesGeometry(const SuiteRunSettings& run);

// Puts member value v into the member's copy (and, for the geometry the second model shares, into
// the second model's copy when there is one). base: the base model (SuiteBaseModel), used by the
// fade-in with second's parameters. fixedX, fixedY: the base loop size of a loop-size suite.
void applyMemberValue(const SuiteRunSettings& run, float v, SoundingRecord& member, SoundingRecord* second,
                      const ModelRecord& base, const SoundingRecord& secondModel, float fixedX, float fixedY);

// Runs the family's solver on the record.
void solveSuiteSounding(SuiteFamily family, SoundingRecord& sounding, const SolverContext& context);

// The record's synthetic response as the window shows it, points x components (point fastest):
// the marine families' apparent resistivities turned into voltages (or normalized voltages), the
// surface-to-borehole response into voltages, the land TEM response as the solver left it (divided
// by the loop's area ratio with LNormLoop on a voltage display of a loop-size suite). No-value
// marks (1e20 and above) and values that cannot be formed are 1e20. v: the member value.
std::vector<float> displayedResponse(const SuiteRunSettings& run, const SoundingRecord& sounding, float v);

// The member's response combined with the second model's, point by point (both points x
// components): marine FEM by IDiffMode (amplitude and phase in degrees), the others by difference
// or percent difference. A value that cannot be formed is 1e20.
void combineWithSecond(const SuiteRunSettings& run, std::vector<float>& member, const std::vector<float>& second,
                       int points, int components);

// The noise level at each point of the base sounding (its abscissa column 2 the offset for the
// marine families); empty when the moments it divides by are zero.
std::vector<float> suiteNoiseLevel(const SuiteRunSettings& run, const SoundingRecord& base, float noise);

// The air wave of a marine FEM suite into the record's synthetic response: component 1
// e^(-2h/delta) 6.2832 rho_w / r^p / 39.5 with delta^2 = 2 rho_w / (7.89568e-6 f), component 2 0.
void computeAirWave(SoundingRecord& airWave);

}  // namespace orva
