/*
 * Checks how starting models are built, either estimated from a sounding's data or filled from the
 * database settings. An estimate goes from the raw depth range to the family's starting values,
 * which for some families need half-space fits, and from there to layers and boundary depths. The
 * tests follow that path from the bottom up, beginning with the depth root and ending with whole
 * smooth and layered models. TestRun bundles the workspace, observer and display that one estimate
 * needs, so the tests can count fits and see what was shown. Expected numbers are worked out by
 * hand or from the family's rule.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "data/data_type.h"
#include "data/ems_depth_root.h"
#include "inversion/layered_start.h"
#include "inversion/smooth_start.h"
#include "inversion/starting_depth_range.h"
#include "tests/forward/coil_sounding_fixture.h"
#include "tests/forward/marine_csem_sounding_fixture.h"
#include "tests/forward/marine_tem_sounding_fixture.h"
#include "tests/forward/tem_sounding_fixture.h"
#include "tests/inversion/recording_observer.h"
#include "tests/support/collecting_context.h"
#include "tests/support/inversion_ready.h"
#include "tests/inversion/toy_solvers.h"

namespace orva {
namespace {

using testing_support::makeToyRecord;
using testing_support::sameBits;

// Keeps the layer-count texts in the order they were shown and counts the models shown. The record
// passed to showStartingModel() is left untouched, so the display cannot influence a result.
class RecordingDisplay : public StartingModelDisplay {
 public:
  std::vector<std::string> texts;
  int modelsShown = 0;
  void showLayerCount(std::string_view text) override { texts.emplace_back(text); }
  void showStartingModel(SoundingRecord& /*record*/) override { ++modelsShown; }
};

// A run of the starting models with the shell's layered triple, an observer that records the
// half-space fits (and the messages: it is the context's sink) and a display that records what
// would be shown.
struct TestRun {
  IterationWorkspace work;
  testing_support::RecordingObserver fits;
  RecordingDisplay display;
  // Declared last because members are initialised in declaration order and run is built from the
  // workspace, the observer and the display above it.
  StartingModelRun run{InversionTriple{0.98f, 1.0f, 9}, work, fits, display, fits.context};
};

// A sounding of the type with abscissae column 1 and data columns (one vector per component).
SoundingRecord dataSounding(std::string_view type, const std::vector<float>& abscissae,
                            const std::vector<std::vector<float>>& data, int props = 1) {
  const int n = static_cast<int>(abscissae.size());
  const int c = static_cast<int>(data.size());
  SoundingRecord s = makeToyRecord(1, props, std::vector<float>(static_cast<std::size_t>(props), 1.0f), n, c);
  s.DataType.assign(type);
  // Three columns are allocated although just the first is filled here, because emsSounding()
  // writes its spacings and heights to columns 2 and 3 afterwards.
  s.TIME.allocate(n, 3);
  for (int i = 1; i <= n; ++i) {
    s.TIME(i, 1) = abscissae[static_cast<std::size_t>(i - 1)];
    // The record counts points and components from 1 and the vectors from 0. Each data vector must
    // be at least as long as the abscissae.
    for (int k = 1; k <= c; ++k) s.VOLTS(i, k) = data[static_cast<std::size_t>(k - 1)][static_cast<std::size_t>(i - 1)];
  }
  return s;
}

// An EM-conductivity sounding: coil spacings and heights in TIME columns 2 and 3, horizontal and
// vertical dipole readings (mS/m) in the two data columns.
SoundingRecord emsSounding(int mode, int readings) {
  std::vector<float> ones(static_cast<std::size_t>(readings), 1.0f);
  std::vector<float> horizontal;
  std::vector<float> vertical;
  // Reading i is 10 + i for the horizontal and 30 + i for the vertical dipoles, so 5 readings have
  // the means 13 and 33 and a test can tell which column was used.
  for (int i = 1; i <= readings; ++i) {
    horizontal.push_back(10.0f + static_cast<float>(i));
    vertical.push_back(30.0f + static_cast<float>(i));
  }
  SoundingRecord s = dataSounding(kEmConductivityData, ones, {horizontal, vertical});
  s.SoundingMode = mode;
  for (int i = 1; i <= readings; ++i) {
    s.TIME(i, 2) = 10.0f * static_cast<float>(i);  // spacing
    s.TIME(i, 3) = 1.0f;                           // height
  }
  return s;
}

// The boundaries follow the NumLayers * PropsPerLayer layer values in PAR. With 5 layers of one
// property they are parameters 6 to 9, and a half-space gives an empty list.
std::vector<float> boundaries(const ModelRecord& m) {
  std::vector<float> depths;
  for (int k = m.NumLayers * m.PropsPerLayer + 1; k <= m.NumParams; ++k) depths.push_back(m.PAR(k));
  return depths;
}

// The tolerance is a fraction of each expected depth, so those depths have to be positive. A wrong
// number of depths ends this helper before it indexes past the shorter list, but the calling test
// goes on.
void expectDepths(const ModelRecord& m, const std::vector<float>& expected, float relative) {
  const std::vector<float> depths = boundaries(m);
  ASSERT_EQ(depths.size(), expected.size());
  for (std::size_t k = 0; k < depths.size(); ++k) EXPECT_NEAR(depths[k], expected[k], relative * expected[k]) << k;
}

TEST(EmsDepthRoot, IsWhereTheCumulativeResponseFallsToOneOverE) {
  // The vertical-dipole cumulative response 1 / sqrt(4 z^2 + 1) and the horizontal one
  // sqrt(4 z^2 + 1) - 2 z, z the depth below the instrument in coil spacings, fall to c times their
  // value at the instrument height at the depth EmsDepthRoot gives below ground.
  constexpr double c = 0.367879;
  auto vertical = [](double z) { return 1.0 / std::sqrt(4.0 * z * z + 1.0); };
  auto horizontal = [](double z) { return std::sqrt(4.0 * z * z + 1.0) - 2.0 * z; };
  for (const float spacing : {1.0f, 3.66f, 10.0f}) {
    for (const float height : {0.0f, 0.5f, 1.5f}) {
      const double r = double{height} / double{spacing};
      // At height 0 the vertical response reaches 1/e where 4 z^2 + 1 = e^2, at z = 1.264, and the
      // horizontal one at z = 0.588. A spacing of 10 therefore gives depths of about 12.6 and 5.9.
      const double dV = EmsDepthRoot(spacing, height, 'V');
      const double dH = EmsDepthRoot(spacing, height, 'H');
      EXPECT_NEAR(vertical((dV + double{height}) / double{spacing}), c * vertical(r), 1e-5);
      EXPECT_NEAR(horizontal((dH + double{height}) / double{spacing}), c * horizontal(r), 1e-5);
    }
  }
}

TEST(StartingModels, ShowTheirLayerCountInTwentyCharacters) {
  EXPECT_EQ(layerCountText(4, StartingModelUser::Smooth), "  4 Smooth Layers   ");
  EXPECT_EQ(layerCountText(3, StartingModelUser::Layered), "  3 Layers          ");
  // The count has three places, right-aligned. A count of 1000 does not fit and is shown as three
  // asterisks, so the text keeps its width of 20.
  EXPECT_EQ(layerCountText(1000, StartingModelUser::Smooth), "*** Smooth Layers   ");
}

TEST(StartingDepthRange, TakesTheAbscissaRangeOrTheDepthsOfTheDipoles) {
  const SoundingRecord dc = dataSounding(kSchlumbergerArray, {2, 5, 40}, {{10, 10, 10}});
  const DepthRange range = rawDepthRange(dc);
  // The raw range is half the smallest and half the largest abscissa: 2 and 40 become 1 and 20.
  EXPECT_EQ(range.smallest, 1.0f);
  EXPECT_EQ(range.largest, 20.0f);

  // EM conductivity: horizontal depths in modes 1 and 2, vertical depths in modes 1 and 3.
  struct Row {
    int mode;
    bool horizontal;
    bool vertical;
  };
  for (const Row row : {Row{1, true, true}, Row{2, true, false}, Row{3, false, true}}) {
    const SoundingRecord ems = emsSounding(row.mode, 3);
    // The limits start far outside any depth here, so the first dipole that counts replaces both
    // of them.
    float smallest = 1e30f;
    float largest = -1e30f;
    for (int i = 1; i <= 3; ++i) {
      for (const char orientation : {'H', 'V'}) {
        if ((orientation == 'H' && !row.horizontal) || (orientation == 'V' && !row.vertical)) continue;
        const float d = EmsDepthRoot(ems.TIME(i, 2), ems.TIME(i, 3), orientation);
        smallest = std::min(smallest, d);
        largest = std::max(largest, d);
      }
    }
    const DepthRange ems_range = rawDepthRange(ems);
    // The dipole depths are halved just as the abscissae are.
    EXPECT_FLOAT_EQ(ems_range.smallest, smallest / 2.0f) << row.mode;
    EXPECT_FLOAT_EQ(ems_range.largest, largest / 2.0f) << row.mode;
  }
}

TEST(StartingValues, FollowTheFamilyOfTheData) {
  TestRun t;
  const StartingModelSettings settings;
  bool cancel = false;
  // MT, first column 1..1000: L = 0.25, H = 500, v the mean apparent resistivity.
  SoundingRecord mt = dataSounding(kMagnetotelluricData, {1, 10, 100, 1000}, {{40, 60, 1e20f, 50}, {45, 45, 45, 45}});
  // The missing value 1e20 is left out, so v = (40 + 60 + 50) / 3 = 50, and the second column of
  // 45 does not enter. The depths come out as 3 * sqrt(0.1) = 0.95 and 200 * sqrt(50) = 1414.
  StartingValues values = familyStartingValues(mt, rawDepthRange(mt), StartingModelUser::Smooth, settings, t.run, cancel);
  EXPECT_FLOAT_EQ(values.v, 50.0f);
  EXPECT_FLOAT_EQ(values.dmin, 3.0f * std::sqrt(50.0f / 500.0f));
  EXPECT_FLOAT_EQ(values.dmax, 200.0f * std::sqrt(50.0f));

  // DC: one component gives its mean, two the mean of both columns and w the IP mean.
  SoundingRecord dc = dataSounding(kSchlumbergerArray, {4, 8, 16, 32}, {{10, 20, 30, 1e20f}});
  // The mean runs over 10, 20 and 30, without the missing fourth value. The shallow depth is a
  // quarter of the smallest abscissa, 4 / 4 = 1, and the deep one half of the largest, 32 / 2 =
  // 16.
  values = familyStartingValues(dc, rawDepthRange(dc), StartingModelUser::Smooth, settings, t.run, cancel);
  EXPECT_FLOAT_EQ(values.v, 20.0f);
  EXPECT_FLOAT_EQ(values.dmin, 1.0f);
  EXPECT_FLOAT_EQ(values.dmax, 16.0f);
  EXPECT_EQ(values.w, settings.startingIp) << "no IP data: the setting";
  SoundingRecord ip = dataSounding(kSchlumbergerArray, {4, 8, 16, 32}, {{10, 20, 30, 40}, {4, 6, 8, 10}}, 2);
  values = familyStartingValues(ip, rawDepthRange(ip), StartingModelUser::Smooth, settings, t.run, cancel);
  // The column means are 25 and 7, so v is 16 while w takes the second mean alone.
  EXPECT_FLOAT_EQ(values.v, 0.5f * (25.0f + 7.0f));
  EXPECT_FLOAT_EQ(values.w, 7.0f);

  // EM conductivity: the horizontal mean, the vertical mean, their average, 10 for another mode.
  struct Row {
    int mode;
    float v;
  };
  for (const Row row : {Row{2, 13.0f}, Row{3, 33.0f}, Row{1, 23.0f}, Row{7, 10.0f}}) {
    SoundingRecord ems = emsSounding(row.mode, 5);
    const DepthRange raw = rawDepthRange(ems);
    values = familyStartingValues(ems, raw, StartingModelUser::Layered, settings, t.run, cancel);
    EXPECT_FLOAT_EQ(values.v, row.v) << row.mode;
    // The depth checks cover modes 1 to 3, which have dipole depths. Mode 7 is there for its
    // default value of 10.
    if (row.mode <= 3) {
      EXPECT_FLOAT_EQ(values.dmin, raw.smallest / 2.0f) << row.mode;
      EXPECT_FLOAT_EQ(values.dmax, raw.largest) << row.mode;
    }
  }
  EXPECT_FALSE(cancel);
  // The same TestRun served all the calls above, so a count of zero covers each of them.
  EXPECT_EQ(t.fits.count("runStarted"), 0) << "these families run no half-space fit";
}

TEST(StartingValues, TakeTheSettingsWhereTheDataGiveNothing) {
  TestRun t;
  StartingModelSettings settings;
  settings.startingValue = 77.0f;
  settings.minDepth = 2.0f;
  settings.maxDepth = 200.0f;
  bool cancel = false;
  // Neither the data nor the abscissae are usable here: all values are missing and the abscissae
  // span no range. The value and both depths must therefore come from the settings, which are set
  // to distinct numbers to show which went where.
  SoundingRecord missing = dataSounding(kSchlumbergerArray, {0, 0, 0}, {{1e20f, 1e20f, 1e20f}});
  const StartingValues values =
      familyStartingValues(missing, rawDepthRange(missing), StartingModelUser::Smooth, settings, t.run, cancel);
  EXPECT_EQ(values.v, 77.0f);
  EXPECT_EQ(values.dmin, 2.0f);
  EXPECT_EQ(values.dmax, 200.0f);
}

// A sounding whose data are its solver's response to its own one-layer model (PAR(1)).
SoundingRecord observing(SoundingRecord s) {
  testing_support::makeReadyForInversion(s, true);
  const testing_support::CollectingContext context;
  ForwardSolverFor(s)(s, context);
  EXPECT_TRUE(isTrue(s.ResponseValid)) << s.DataType.view();
  for (int c = 1; c <= s.NumComponents; ++c) {
    // With the response copied into the data, a half-space with the resistivity in PAR(1) fits
    // exactly, so the scan has a known answer.
    for (int i = 1; i <= s.NumPoints; ++i) s.VOLTS(i, c) = s.SVOLT(i, c);
  }
  return s;
}

// The frequencies cover four decades in steps of ten, and the model is one layer of resistivity
// rho with no thickness below it.
SoundingRecord frequencyEmOver(float rho) {
  std::vector<testing_support::CoilReadingSpec> readings;
  for (const float f : {10.0f, 100.0f, 1000.0f, 10000.0f, 100000.0f}) readings.push_back({f, 100.0f, 0.0f});
  SoundingRecord s = testing_support::makeCoilSounding({kHorizontalCoplanar, readings, {rho}, {}});
  s.LOGDAT.allocate(2, 1, 1, kFalse);
  return observing(s);
}

SoundingRecord circularLoopOver(float rho) {
  std::vector<testing_support::CoilReadingSpec> readings;
  for (const float f : {30.0f, 100.0f, 300.0f, 1000.0f, 3000.0f}) readings.push_back({f, 0.0f, 0.0f});
  SoundingRecord s = testing_support::makeCoilSounding({kCircularLoopHz, readings, {rho}, {}, false, 1});
  s.LoopSizeX = 200.0f;
  s.RxX = 300.0f;
  return observing(s);
}

// Serves both the central-loop and the coincident-loop rows, whose soundings differ in nothing but
// the type.
SoundingRecord landTemOver(std::string_view type, float rho) {
  return observing(testing_support::makeTemSounding(
      {.type = type, .gatesMs = testing_support::logGates(0.01, 10.0, 12), .rho = {rho}, .thickness = {}}));
}

// Points at ranges of their own (sounding mode 2), so the solver takes Gaver-Stehfest.
SoundingRecord marineTemOver(float rho) {
  SoundingRecord s = testing_support::makeMarineTemSounding(
      {kMarineTEMInlineE, {0.3f, 1.0f, 3.0f, 10.0f}, {500.0f, 1000.0f, 1500.0f, 2000.0f}, {rho}, {}});
  s.SoundingMode = 2;
  return observing(s);
}

// One frequency at four offsets (TIME column 2) over a half-space seabed.
SoundingRecord marineFemOver(float rho) {
  SoundingRecord s = testing_support::makeCsemSounding(kMarineFEMInlineE, 1.0f, {1000.0f, 2000.0f, 3000.0f, 4000.0f});
  // The layer count, the parameter count and PAR are set together, since a half-space has 1 * 1 +
  // 0 = 1 parameter. This has to happen before observing(), which computes the data from that
  // model.
  s.NumLayers = 1;
  s.NumParams = 1;
  s.PAR.allocate(1, 1, 1, rho);
  return observing(s);
}

TEST(StartingValues, FitAHalfSpaceWithTheSolverOfEachFamilyThatHasOne) {
  // Each family's data over a half-space: the scan's fits find its resistivity (they stop below a
  // misfit of 1 %), and the depth range follows the family's rule from it. Rows whose solver is not
  // built yet are passed over.
  struct Row {
    const char* name;
    SoundingRecord (*sounding)(float rho);
    float rho;
    // dmin and dmax from v, L (a quarter of the smallest abscissa depth), H (half the largest) and
    // the offsets' smallest and largest value, for the smooth and the layered user.
    float (*shallowEnd)(float v, float L, float H, float smallestOffset, bool smooth);
    float (*deepEnd)(float v, float L, float H, float largestOffset);
  };
  // With v = 30 and H = 500, sqrt(v / H) is 0.245, so the loop rules that tell the users apart
  // start a smooth model at 0.81 and a layered one ten times deeper at 8.1. The marine rules use
  // the offsets alone: 1000 to 4000 give depths from 50 to 3000.
  const Row rows[] = {
      {"frequency EM", frequencyEmOver, 30.0f,
       [](float v, float, float H, float, bool) { return 3.0f * std::sqrt(v / H); },
       [](float v, float L, float, float) { return 33.0f * std::sqrt(v / L); }},
      {"circular loop", circularLoopOver, 30.0f,
       [](float v, float, float H, float, bool smooth) { return (smooth ? 3.3f : 33.0f) * std::sqrt(v / H); },
       [](float v, float L, float, float) { return 33.0f * std::sqrt(v / L); }},
      {"central loop", [](float rho) { return landTemOver(kCentralLoopTEM, rho); }, 30.0f,
       [](float v, float, float H, float, bool smooth) { return (smooth ? 3.3f : 33.0f) * std::sqrt(v / H); },
       [](float v, float L, float, float) { return 33.0f * std::sqrt(v / L); }},
      {"coincident loop", [](float rho) { return landTemOver(kCoincidentLoopTEM, rho); }, 30.0f,
       [](float v, float, float H, float, bool) { return 0.1f * std::sqrt(v / H); },
       [](float v, float L, float, float) { return 3.0f * std::sqrt(v / L); }},
      {"marine TEM", marineTemOver, 2.0f, [](float, float, float, float smallest, bool) { return 0.05f * smallest; },
       [](float, float, float, float largest) { return 0.75f * largest; }},
      {"marine FEM", marineFemOver, 2.0f, [](float, float, float, float smallest, bool) { return 0.05f * smallest; },
       [](float, float, float, float largest) { return 0.75f * largest; }},
  };
  int familiesFitted = 0;
  for (const Row& row : rows) {
    SoundingRecord s = row.sounding(row.rho);
    if (!forwardSolverBuilt(forwardRoutineRowOf(s.DataType))) continue;
    ++familiesFitted;
    for (const StartingModelUser user : {StartingModelUser::Smooth, StartingModelUser::Layered}) {
      const bool smooth = user == StartingModelUser::Smooth;
      SCOPED_TRACE(std::string(row.name) + (smooth ? ", smooth" : ", layered"));
      // Each user gets a new TestRun, so the fit count below starts from zero and cannot be met by
      // the previous user's fits.
      TestRun t;
      bool cancel = false;
      const DepthRange raw = rawDepthRange(s);
      const StartingValues values = familyStartingValues(s, raw, user, {}, t.run, cancel);
      EXPECT_FALSE(cancel);
      EXPECT_GE(t.fits.count("runStarted"), 1);
      // The scan stops at a misfit under 1 % rather than at the exact minimum, so the resistivity
      // is recovered to within 5 % and not to rounding.
      EXPECT_NEAR(values.v / row.rho, 1.0f, 0.05f);
      float smallest = 1e20f;
      float largest = -1e20f;
      // A record with a single abscissa column skips the loop and leaves the start values in
      // place, which does no harm because the rules of the non-marine rows ignore the offsets.
      for (int i = 1; i <= s.NumPoints && s.TIME.extent(2) >= 2; ++i) {  // the offsets of the marine types
        smallest = std::min(smallest, s.TIME(i, 2));
        largest = std::max(largest, s.TIME(i, 2));
      }
      // The rules take the fitted value instead of row.rho, so the depths can be compared at float
      // precision whatever the fit's remaining error. Half of raw.smallest is L, and raw.largest
      // is H itself.
      EXPECT_FLOAT_EQ(values.dmin, row.shallowEnd(values.v, raw.smallest / 2.0f, raw.largest, smallest, smooth));
      EXPECT_FLOAT_EQ(values.dmax, row.deepEnd(values.v, raw.smallest / 2.0f, raw.largest, largest));
    }
  }
  EXPECT_GE(familiesFitted, 2) << "frequency EM and the circular loop have their solvers";
}

// A toy whose one datum is 1 and whose response is 1.03 below a value of 5 and 1.008 from 5 on,
// flat on both sides: a fit from 1 ends at 3 %, one from 10 at 0.8 %.
struct SteppedSolver {
  int runs = 0;
  void operator()(SoundingRecord& r, const SolverContext& /*context*/) {
    ++runs;
    // As the response is flat on each side of 5, small changes of PAR(1) do not alter it and a fit
    // cannot improve its start by following a slope.
    r.SVOLT(1, 1) = r.PAR(1) < 5.0f ? 1.03f : 1.008f;
    testing_support::storeToyMisfit(r);
  }
};

TEST(HalfSpaceScan, EndsAtTheFirstFitUnderOnePercentAndRestoresTheCounts) {
  SoundingRecord r = makeToyRecord(3, 1, {1, 1, 1, 1, 1}, 1, 1);
  SteppedSolver solver;
  TestRun t;
  bool cancel = false;
  // The fit from 1 ends at 3 %, which is not enough, and the fit from 10 ends at 0.8 % and stops
  // the scan. Hence two runs and a result of 10.
  const float v = HalfSpaceScan(r, ForwardSolver(solver), StartingModelUser::Smooth, t.run, -1.0f, cancel);
  EXPECT_EQ(v, 10.0f);
  EXPECT_EQ(t.fits.count("runStarted"), 2);
  EXPECT_EQ(t.display.texts, std::vector<std::string>{"  1 Smooth Layers   "});
  // The scan works with one layer, as the text above shows, and has to put back the 3 layers and 5
  // parameters of the caller's model. The response is marked invalid because it does not belong to
  // that model.
  EXPECT_EQ(r.NumLayers, 3);
  EXPECT_EQ(r.NumParams, 5);
  EXPECT_FALSE(isTrue(r.ResponseValid));
  EXPECT_FALSE(cancel);
}

TEST(HalfSpaceScan, KeepsTheBestFitSoFarWhenTheUserStops) {
  SoundingRecord r = makeToyRecord(1, 1, {1}, 1, 1);
  SteppedSolver solver;
  TestRun t;
  // The user asks to stop as the second fit starts; the request holds through the fit's polls.
  struct StoppingObserver : testing_support::RecordingObserver {
    int fits = 0;
    void runStarted() override {
      // The base version still runs, so the fit is recorded before the stop is requested.
      RecordingObserver::runStarted();
      if (++fits == 2) requestStop();
    }
    // Records the call in place of the base version, so nothing at this point can withdraw the
    // request made in runStarted().
    void iterationsStarting() override { calls.emplace_back("iterationsStarting"); }
  } observer;
  // A run of its own is needed because t.run reports to t.fits. The workspace and the display are
  // still those of t.
  StartingModelRun run{InversionTriple{0.98f, 1.0f, 9}, t.work, observer, t.display, observer.context};
  bool cancel = false;
  const float v = HalfSpaceScan(r, ForwardSolver(solver), StartingModelUser::Layered, run, -1.0f, cancel);
  // The first fit, from 1, ended at 3 % and is the best one completed. The interrupted second fit
  // from 10 must not replace it.
  EXPECT_EQ(v, 1.0f);
  EXPECT_EQ(observer.fits, 2);
  EXPECT_EQ(t.display.texts, std::vector<std::string>{"  1 Layers          "});
}

TEST(HalfSpaceScan, GivesItsNoFitValueWhenNoFitIsBelow1e20) {
  SoundingRecord r = makeToyRecord(1, 1, {1}, 1, 1);
  auto invalid = [](SoundingRecord& record, const SolverContext&) {
    // A misfit of 1e20 stands for no fit at all. With none below it, the scan returns the -1
    // passed in, which cannot be mistaken for a resistivity.
    record.Misfit = record.MisfitPercent = 1e20f;
    record.ResponseValid = kFalse;
  };
  TestRun t;
  bool cancel = false;
  EXPECT_EQ(HalfSpaceScan(r, invalid, StartingModelUser::Smooth, t.run, -1.0f, cancel), -1.0f);
}

TEST(StartSmooth, GivesEveryDataValueALayerBetweenFixedGeometricDepths) {
  // Spacings 4..32: L = 1 and H = 16, so 5 layers have the depths 1, 2, 4, 8.
  SmoothTwin twin = dataSounding(kSchlumbergerArray, {4, 8, 12, 16, 32}, {{10, 20, 30, 40, 50}});
  TestRun t;
  bool cancel = true;
  StartSmooth(twin, t.run, {}, cancel);
  EXPECT_FALSE(cancel);
  ASSERT_EQ(twin.NumLayers, 5);
  EXPECT_EQ(twin.NumParams, 9);
  EXPECT_TRUE(isTrue(twin.UseDepths));
  // Neighbouring depths have the ratio (16 / 1)^(1/4) = 2, the exponent being one over the layer
  // count less one. The four boundaries stop at 8, since the next step would reach the deep end of
  // 16 itself.
  expectDepths(twin, {1, 2, 4, 8}, 1e-5f);
  for (int k = 1; k <= 5; ++k) {
    // Each layer starts at the data mean of 30. The resistivities are free and the depths fixed,
    // so the inversion changes values in a given layering.
    EXPECT_EQ(twin.PAR(k), 30.0f) << k;
    EXPECT_FALSE(isTrue(twin.LFIX(k))) << k;
  }
  for (int k = 6; k <= 9; ++k) EXPECT_TRUE(isTrue(twin.LFIX(k))) << k;
  for (int k = 1; k <= 9; ++k) EXPECT_FALSE(isTrue(twin.LMTP(k))) << k;
  EXPECT_FALSE(isTrue(twin.ResponseValid));
  EXPECT_EQ(t.display.texts, std::vector<std::string>{"  5 Smooth Layers   "});
  EXPECT_EQ(t.display.modelsShown, 1);
}

TEST(StartSmooth, CountsALayerPerValueOfEachComponentForCoilsAndBothDipoles) {
  struct Row {
    const char* name;
    SmoothTwin twin;
    int layers;
  };
  SmoothTwin fem = dataSounding(kVerticalCoplanar, std::vector<float>(10, 100.0f),
                                {std::vector<float>(10, 1.0f), std::vector<float>(10, 2.0f)});
  // Both dipoles give 2 * 12 = 24 layers and one orientation 12. The IP column adds a property to
  // each layer but no layers, so 4 points remain 4 layers with 4 * 3 - 1 = 11 parameters.
  Row rows[] = {
      {"EM conductivity, both dipoles", emsSounding(1, 12), 24},
      {"EM conductivity, horizontal dipoles", emsSounding(2, 12), 12},
      {"EM conductivity, vertical dipoles", emsSounding(3, 12), 12},
      {"DC with IP", dataSounding(kSchlumbergerArray, {1, 2, 4, 8}, {{10, 10, 10, 10}, {5, 5, 5, 5}}, 2), 4},
  };
  for (Row& row : rows) {
    TestRun t;
    bool cancel = true;
    StartSmooth(row.twin, t.run, {}, cancel);
    EXPECT_FALSE(cancel) << row.name;
    EXPECT_EQ(row.twin.NumLayers, row.layers) << row.name;
    EXPECT_EQ(row.twin.NumParams, row.layers * (row.twin.PropsPerLayer + 1) - 1) << row.name;
  }
  // The IP values follow the four resistivities in PAR, so index 5 is that of the first layer.
  EXPECT_EQ(rows[3].twin.PAR(5), 5.0f) << "the IP value of every layer";
  // A frequency-EM sounding of 10 frequencies and 2 components gets 20 layers (its half-space fits
  // run CalcMaxMin).
  TestRun t;
  bool cancel = true;
  StartSmooth(fem, t.run, {}, cancel);
  EXPECT_EQ(fem.NumLayers, 20);
}

TEST(StartSmooth, RefusesThreeLayersOrFewerAndLeavesTheSmoothModelAsItWas) {
  SmoothTwin twin = dataSounding(kSchlumbergerArray, {4, 8, 16}, {{10, 20, 30}});
  // All flags start fixed, so a refusal that came after the resistivities had been freed would
  // show in the comparison below.
  twin.LFIX.fill(kTrue);
  const SmoothTwin before = twin;
  TestRun t;
  bool cancel = false;
  StartSmooth(twin, t.run, {}, cancel);
  EXPECT_TRUE(cancel);
  // The observer also receives the context's messages, so this list shows both that the refusal
  // was reported and that nothing ran before it.
  EXPECT_EQ(t.fits.calls, std::vector<std::string>{"message: " + std::string(kInsufficientSmoothData)})
      << "no half-space fit for a model that is refused";
  EXPECT_EQ(twin.NumLayers, before.NumLayers);
  EXPECT_EQ(twin.NumParams, before.NumParams);
  EXPECT_TRUE(sameBits(twin.PAR, before.PAR));
  EXPECT_TRUE(sameBits(twin.LFIX, before.LFIX));

  // Without points nothing changes, the cancel flag included.
  SmoothTwin empty = dataSounding(kSchlumbergerArray, {}, {{}});
  // Set to true on purpose: the call must return without clearing the flag as a successful start
  // does.
  cancel = true;
  StartSmooth(empty, t.run, {}, cancel);
  EXPECT_TRUE(cancel);
  EXPECT_EQ(empty.NumLayers, 1);
}

SoundingDatabase databaseWithSettings(float minDepth, float maxDepth, float value, float ip, int smooth, int layered) {
  SoundingDatabase database;
  database.SmoothSetting1 = minDepth;
  database.SmoothSetting2 = maxDepth;
  database.SmoothSetting3 = value;
  database.StartingIpValue = ip;
  // SmoothCount is the number of layers FillSmooth() uses, while SmoothLayers, despite its name,
  // is the one for FillLayered().
  database.SmoothCount = smooth;
  database.SmoothLayers = layered;
  return database;
}

TEST(FillSmooth, BuildsTheModelOfTheSettings) {
  const SoundingDatabase database = databaseWithSettings(1.0f, 1000.0f, 25.0f, 8.0f, 10, 2);
  // The sounding has two points but the model gets 10 layers, because the count comes from the
  // settings and not from the data.
  SmoothTwin twin = dataSounding(kSchlumbergerArray, {1, 2}, {{1, 1}}, 2);
  CollectedDiagnostics messages;
  bool cancel = true;
  FillSmooth(database, twin, messages, cancel);
  EXPECT_FALSE(cancel);
  EXPECT_TRUE(messages.reports().empty());
  ASSERT_EQ(twin.NumLayers, 10);
  EXPECT_EQ(twin.NumParams, 29);
  // The ratio is (1000 / 1)^(1/9) = 2.154, so three steps make a factor of 10. The nine depths end
  // at 464, one step short of the largest.
  expectDepths(twin, {1, 2.154f, 4.642f, 10, 21.54f, 46.42f, 100, 215.4f, 464.2f}, 1e-3f);
  for (int k = 1; k <= 10; ++k) {
    EXPECT_EQ(twin.PAR(k), 25.0f);
    EXPECT_EQ(twin.PAR(10 + k), 8.0f);
  }
  for (int k = 21; k <= 29; ++k) EXPECT_TRUE(isTrue(twin.LFIX(k))) << k;
}

TEST(FillSmooth, RefusesThreeLayersOrFewerSoTheSmoothInversionDoesNotRun) {
  // The sounding has four points, so the refusal here comes from the layer count of 3 in the
  // settings.
  const SoundingDatabase database = databaseWithSettings(1.0f, 100.0f, 25.0f, 0.0f, 3, 2);
  SmoothTwin twin = dataSounding(kSchlumbergerArray, {1, 2, 3, 4}, {{1, 1, 1, 1}});
  const SmoothTwin before = twin;
  CollectedDiagnostics messages;
  bool cancel = false;
  FillSmooth(database, twin, messages, cancel);
  EXPECT_TRUE(cancel);
  EXPECT_EQ(messages.texts(), std::vector<std::string>{std::string(kInsufficientSmoothData)});
  EXPECT_EQ(twin.NumParams, before.NumParams);
  EXPECT_TRUE(sameBits(twin.PAR, before.PAR));
}

TEST(FillLayered, SpacesEmConductivityDepthsEvenlyAndOthersGeometrically) {
  const SoundingDatabase database = databaseWithSettings(1.0f, 11.0f, 25.0f, 0.0f, 10, 3);
  SoundingRecord ems = emsSounding(1, 3);
  SoundingRecord dc = dataSounding(kSchlumbergerArray, {1, 2, 3}, {{1, 1, 1}});
  CollectedDiagnostics messages;
  bool cancel = true;
  FillLayered(database, ems, messages, cancel);
  EXPECT_FALSE(cancel);
  // Even spacing starts at half the smallest depth, 0.5, and steps by (11 - 1) / (2 * 2) = 2.5,
  // where the second 2 is the layer count less one.
  expectDepths(ems, {0.5f, 3.0f}, 1e-6f);
  FillLayered(database, dc, messages, cancel);
  // Geometric spacing has the ratio (11 / 1)^(1/2), so the second depth is sqrt(11) = 3.32.
  expectDepths(dc, {1.0f, std::sqrt(11.0f)}, 1e-6f);
  for (int k = 1; k <= dc.NumParams; ++k) EXPECT_FALSE(isTrue(dc.LFIX(k))) << "every depth of a layered model is free";

  // One layer: a half-space without depths.
  SoundingRecord half = dataSounding(kSchlumbergerArray, {1, 2, 3}, {{1, 1, 1}}, 2);
  FillLayered(databaseWithSettings(1.0f, 11.0f, 25.0f, 4.0f, 10, 1), half, messages, cancel);
  EXPECT_EQ(half.NumLayers, 1);
  EXPECT_EQ(half.NumParams, 2);
  EXPECT_EQ(half.PAR(2), 4.0f);

  // No layers (a count from a file): refused, the model as it was.
  const SoundingRecord before = dc;
  // The earlier calls reported nothing, so the single message expected below belongs to the
  // refusal.
  EXPECT_TRUE(messages.reports().empty());
  FillLayered(databaseWithSettings(1.0f, 11.0f, 25.0f, 0.0f, 10, 0), dc, messages, cancel);
  EXPECT_TRUE(cancel);
  EXPECT_EQ(messages.texts(), std::vector<std::string>{std::string(kTooFewLayers)});
  EXPECT_TRUE(sameBits(dc.PAR, before.PAR));
}

TEST(FillLayered, RepairsSettingsThatWouldGiveNoIncreasingDepths) {
  SoundingRecord dc = dataSounding(kSchlumbergerArray, {1, 2, 3}, {{1, 1, 1}});
  CollectedDiagnostics messages;
  bool cancel = true;
  FillLayered(databaseWithSettings(0.0f, -5.0f, 0.0f, 0.0f, 10, 3), dc, messages, cancel);
  EXPECT_FALSE(cancel);
  // The smallest depth of 0 is replaced by 1 and the largest of -5 by 10, which puts the second of
  // the two depths at sqrt(1 * 10). The starting value of 0 becomes 10.
  expectDepths(dc, {1.0f, std::sqrt(10.0f)}, 1e-6f);
  EXPECT_EQ(dc.PAR(1), 10.0f);
}

TEST(EstimateLayeredStart, SpacesTheDepthsOfHorizontalDipolesEvenly) {
  SoundingRecord ems = emsSounding(2, 6);
  // The layer count is an input here and is kept, whereas StartSmooth() derives its own from the
  // data. Six readings would otherwise suggest six layers.
  ems.NumLayers = 4;
  TestRun t;
  bool cancel = true;
  EstimateLayeredStart(ems, t.run, {}, cancel);
  EXPECT_FALSE(cancel);
  ASSERT_EQ(ems.NumLayers, 4);
  EXPECT_EQ(ems.NumParams, 7);
  const DepthRange raw = rawDepthRange(ems);
  const float dmin = raw.smallest / 2.0f;
  const float dmax = raw.largest;
  // The divisor is twice the layer count less one, 2 * 3 = 6, the same even spacing FillLayered()
  // uses. The depths start at dmin / 2 and cover a third of the range from dmin to dmax in two
  // steps.
  const float s = (dmax - dmin) / 6.0f;
  expectDepths(ems, {dmin / 2.0f, dmin / 2.0f + s, dmin / 2.0f + 2.0f * s}, 1e-5f);
  for (int k = 1; k <= 7; ++k) EXPECT_FALSE(isTrue(ems.LFIX(k))) << k;
  // The horizontal readings 11 to 16 have the mean 13.5. Mode 2 leaves the vertical column out.
  EXPECT_EQ(ems.PAR(1), 13.5f);
  EXPECT_EQ(t.display.texts, std::vector<std::string>{"  4 Layers          "});
  EXPECT_EQ(t.display.modelsShown, 1);
}

}  // namespace
}  // namespace orva
