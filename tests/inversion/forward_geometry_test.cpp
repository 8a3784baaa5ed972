// The front door of the forward runs: a sounding whose geometry no solver can use is told by its
// field, once per run, and left with no response; the inversion stops before its first step.
// Geometry a solver can use (a central loop's unused second side) passes.

#include "inversion/forward_geometry.h"

#include "base/logical.h"
#include "data/data_type.h"
#include "forward/calc_tem.h"
#include "inversion/calc_forward.h"
#include "inversion/forward_routine_table.h"
#include "inversion/invert_loop.h"
#include "tests/forward/borehole_sounding_fixture.h"
#include "tests/forward/coil_sounding_fixture.h"
#include "tests/forward/dc_sounding_fixture.h"
#include "tests/forward/marine_csem_sounding_fixture.h"
#include "tests/forward/marine_tem_sounding_fixture.h"
#include "tests/forward/tem_sounding_fixture.h"
#include "tests/support/collecting_context.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace orva {
namespace {

using testing_support::CollectingContext;

// Builds a two-layer land TEM sounding with usable times and layers, so the loop size is the one
// value that can make it unusable. Cases that need a different second side overwrite LoopSizeY
// afterwards.
SoundingRecord temSounding(std::string_view type, float loopSize) {
  return testing_support::makeTemSounding({type, {0.01f, 0.1f, 1.0f}, {100.0f, 10.0f}, {50.0f}, loopSize});
}

// The spacing under test goes to the second of three readings while the first and third keep 50.
// The message therefore has to find the offending reading and name it as point 2.
SoundingRecord coilSounding(std::string_view type, float secondSpacing) {
  return testing_support::makeCoilSounding(
      {type, {{1000.0f, 50.0f}, {2000.0f, secondSpacing}, {4000.0f, 50.0f}}, {100.0f, 10.0f}, {20.0f}});
}

// The same with the second reading at the frequency.
SoundingRecord coilSoundingAt(std::string_view type, float secondFrequency) {
  SoundingRecord s = coilSounding(type, 50.0f);
  // For the coil types the first TIME column holds the reading's frequency. Reading 2 drops its
  // 2000 for the value under test, and its spacing stays at a usable 50, so the frequency alone
  // decides the message.
  s.TIME(2, 1) = secondFrequency;
  return s;
}

// Each offset makes one point, and the messages count them: {0, 0, 0} is told as "all 3 points",
// {0} as "point 1".
SoundingRecord csemSounding(std::string_view type, std::vector<float> offsets) {
  return testing_support::makeCsemSounding(type, 1.0f, offsets);
}

// A surface-to-borehole sounding with the receiver at east, north (the wire from (-400, -300) to
// (400, 300) m).
SoundingRecord boreholeSounding(std::string_view type, float east, float north, float depth = 150.0f) {
  // The receiver is placed relative to the fixture's wire. East 300, north -400 is at right angles
  // to the wire's direction (800, 600), since 300*800 - 400*600 = 0, and sqrt(700² + 100²) = 707.1
  // m from either end. East -200, north -150 is halfway from the wire's middle to its first end.
  SoundingRecord s = testing_support::boreholeSounding(type, depth);
  s.Easting = east;
  s.Northing = north;
  return s;
}

// Joint E/H data of the components: a time series at offsets of 1000 m (E) and hOffset (H), or
// (ranges given) an offset series at 1 s.
SoundingRecord jointSounding(int components, float hOffset, std::vector<float> ranges = {}) {
  // Leaving out the ranges selects the time series, so an offset series must bring at least one
  // range.
  const bool offsets = !ranges.empty();
  // An offset series needs a time for each of its ranges, so the 1 s is repeated to the same
  // count. The time series has three times and a single range.
  const std::vector<float> times = offsets ? std::vector<float>(ranges.size(), 1.0f) : std::vector<float>{1.0f, 2.0f, 4.0f};
  SoundingRecord s = testing_support::makeMarineTemSounding({.type = kMarineTEMEHData,
                                                             .times = times,
                                                             .ranges = offsets ? ranges : std::vector<float>{1000.0f},
                                                             .rho = {1.0f, 10.0f},
                                                             .boundaries = {500.0f},
                                                             .components = components});
  // The mode tells the check which offsets count: in mode 1 an HOffset of 0 is refused, while in
  // mode 2 the ranges are judged and the same HOffset of 0 passes, as the last case of the table
  // shows.
  s.SoundingMode = offsets ? 2 : 1;
  s.EOffset = 1000.0f;
  s.HOffset = hOffset;
  return s;
}

// The spacing under test is the third of four, so a refused one must be named as point 3. The
// parameters are two resistivities followed by one thickness, matching the two layers.
SoundingRecord dcSounding(std::string_view type, float thirdSpacing) {
  return testing_support::makeDcSounding({.type = type, .spacings = {1.0f, 3.0f, thirdSpacing, 30.0f},
                                          .par = {100.0f, 10.0f, 5.0f}, .layers = 2});
}

// One sounding and the exact text expected for it. The sounding is held as a function, so each row
// gets a fresh record when its turn comes and no change made by a run can reach another row.
struct Case {
  std::string name;
  std::function<SoundingRecord()> make;
  std::string message;  // empty: usable
};

// The table is built on the first call and kept. Most rows spoil one field of an otherwise usable
// sounding, and the rows with an empty message mark where the refusal ends, such as one usable
// offset among zeros.
const std::vector<Case>& cases() {
  static const std::vector<Case> table = {
      {"coincident loop of size 0", [] { return temSounding(kCoincidentLoopTEM, 0.0f); },
       "Loop size X must be positive (it is 0)"},
      {"central loop of negative size", [] { return temSounding(kCentralLoopTEM, -20.0f); },
       "Loop size X must be positive (it is -20)"},
      {"central loop with no second side (a square of side X)",
       [] {
         // A second side of 0 is accepted here, because a central loop is then a square of side X.
         // The fixed loop below has the same sizes and is refused, so the rule depends on the data
         // type.
         SoundingRecord s = temSounding(kCentralLoopTEM, 100.0f);
         s.LoopSizeY = 0.0f;
         return s;
       },
       ""},
      {"fixed loop with no second side",
       [] {
         SoundingRecord s = temSounding(kFixedLoopTEM, 100.0f);
         s.LoopSizeY = 0.0f;
         return s;
       },
       "Loop size Y must be positive (it is 0)"},
      {"grounded wire of no length", [] { return temSounding(kGroundedWireTEM, 0.0f); },
       "Wire length (loop size X) must be positive (it is 0)"},
      {"segmented wire of one corner",
       [] {
         // The loop size stays at a usable 100, so the refusal can come from the corner count
         // alone.
         SoundingRecord s = temSounding(kSegmentedWireTEM, 100.0f);
         s.NumCorners = 1;
         return s;
       },
       "The source needs 2 corners (it has 1)"},
      {"coils 0 apart at the second reading", [] { return coilSounding(kHorizontalCoplanar, 0.0f); },
       "Coil spacing must be positive (it is 0 at point 2)"},
      {"conductivity meter with a negative spacing", [] { return coilSounding(kEmConductivityData, -1.5f); },
       "Coil spacing must be positive (it is -1.5 at point 2)"},
      {"circular loop with the receiver at its centre",
       [] {
         // Spacings and frequencies are all usable here; what fails is the receiver's RxX of 0.
         // The offset belongs to the whole sounding, so its message names no point.
         SoundingRecord s = coilSounding(kCircularLoopHz, 50.0f);
         s.LoopSizeX = 10.0f;
         s.RxX = 0.0f;
         return s;
       },
       "Tx-Rx offset must be positive (it is 0)"},
      {"coils at a frequency of 0 at the second reading", [] { return coilSoundingAt(kVerticalCoplanar, 0.0f); },
       "Frequency must be positive (it is 0 at point 2)"},
      {"conductivity meter at a negative frequency", [] { return coilSoundingAt(kEmConductivityData, -1000.0f); },
       "Frequency must be positive (it is -1000 at point 2)"},
      {"circular loop at a frequency of 0",
       [] {
         // The loop size of 10 and receiver offset of 50 are filled in so that neither is refused
         // first and the frequency is the field told.
         SoundingRecord s = coilSoundingAt(kCircularLoopHz, 0.0f);
         s.LoopSizeX = 10.0f;
         s.RxX = 50.0f;
         return s;
       },
       "Frequency must be positive (it is 0 at point 2)"},
      {"Schlumberger spacing of 0", [] { return dcSounding(kSchlumbergerArray, 0.0f); },
       "Electrode spacing must be positive (it is 0 at point 3)"},
      {"dipole-dipole without a dipole length",
       [] {
         // All four spacings are positive, so the zero dipole length is what gets told, without a
         // point number.
         SoundingRecord s = dcSounding(kDipoleDipoleArray, 10.0f);
         s.DipoleLength = 0.0f;
         return s;
       },
       "Dipole length must be positive (it is 0)"},
      {"usable Schlumberger sounding", [] { return dcSounding(kSchlumbergerArray, 10.0f); }, ""},
      {"marine FEM inline, every offset 0", [] { return csemSounding(kMarineFEMInlineE, {0.0f, 0.0f, 0.0f}); },
       "The inline field cannot be computed at all 3 points, so the sounding has no fit: it is computed only at "
       "offsets beyond half the source dipole's length (0.5 m), and every offset is 0 m"},
      {"marine FEM inline, every offset within half the dipole in feet",
       [] {
         // Offsets count by magnitude. With a 100 ft dipole the limit is 50 ft, and both 20 and 30
         // fall short of it, so the message gives 30 as the largest. The record's length unit has
         // to carry through to the "ft" of the text.
         SoundingRecord s = csemSounding(kMarineFEMInlineE, {-20.0f, 30.0f});
         s.DipoleLength = 100.0f;
         s.LengthUnit.assign("(feet)");
         return s;
       },
       "The inline field cannot be computed at all 2 points, so the sounding has no fit: it is computed only at "
       "offsets beyond half the source dipole's length (50 ft), and no offset is beyond 50 ft (the largest is 30 ft)"},
      {"marine FEM broadside, one offset 0", [] { return csemSounding(kMarineFEMBroadsideE, {0.0f}); },
       "The broadside field cannot be computed at point 1, so the sounding has no fit: it is computed only at "
       "offsets above 0 m, and every offset is 0 m"},
      {"marine FEM with one offset it can compute",
       [] { return csemSounding(kMarineFEMInlineE, {0.0f, 1000.0f, 0.0f}); }, ""},
      {"borehole Ez broadside of the wire",
       [] { return boreholeSounding(kSurfaceBoreholeEz, 300.0f, -400.0f); },
       "The vertical electric field is 0 at all 4 points, so the sounding has no fit: the receiver at east 300 m, "
       "north -400 m lies broadside of the wire, 707.1 m from both of its ends, where the fields of the two ends cancel"},
      {"borehole Hz on the wire", [] { return boreholeSounding(kSurfaceBoreholeHz, -200.0f, -150.0f); },
       "The vertical magnetic field cannot be computed at all 4 points, so the sounding has no fit: the receiver at "
       "east -200 m, north -150 m lies on the wire, between its ends"},
      {"borehole Hz broadside of the wire", [] { return boreholeSounding(kSurfaceBoreholeHz, 300.0f, -400.0f); }, ""},
      {"joint E/H data of the E set alone", [] { return jointSounding(1, 1000.0f); },
       "Joint E/H data need two components, the inline E and the crossline H data (it holds 1)"},
      {"joint E/H time series without an H offset", [] { return jointSounding(2, 0.0f); },
       "H - Offset must be a finite number other than 0 (it is 0)"},
      {"joint E/H offset series with an offset of 0", [] { return jointSounding(2, 0.0f, {1000.0f, 0.0f, 3000.0f}); },
       "Offset must be a finite number other than 0 (it is 0 at point 2)"},
      {"joint E/H time series", [] { return jointSounding(2, 1500.0f); }, ""},
      {"joint E/H offset series, the offsets on the negative side",
       [] { return jointSounding(2, 0.0f, {-1000.0f, -2000.0f}); }, ""},
  };
  return table;
}

// The inversion of a sounding its solver cannot compute: stopped before its first step, the one
// message told once, the model as it was and no response.
void expectInversionStopsBeforeItsFirstStep(SoundingRecord& s, const std::string& told) {
  // The parameters are copied before the run and compared exactly afterwards, so even a tiny step
  // followed by a step back would show. Taking the range from the address of PAR(1) relies on the
  // parameters lying next to each other.
  const std::vector<float> model(&s.PAR(1), &s.PAR(1) + s.NumParams);
  const CollectingContext context;
  InversionObserver quiet;
  IterationWorkspace work;
  int reuse = 0;
  const InversionSummary summary = InvertLoop(s, ForwardSolverFor(s), context, InversionTriple{}, reuse, work, quiet);
  // InvertLoop gives this stop when its entry run leaves no valid response, before any iteration
  // is started.
  EXPECT_EQ(summary.stop, InversionStop::ModelNotComputed);
  // Comparing the whole list checks the count as well as the text: a second telling of the same
  // message would fail.
  EXPECT_EQ(context.messages.texts(), std::vector<std::string>{told});
  EXPECT_EQ(std::vector<float>(&s.PAR(1), &s.PAR(1) + s.NumParams), model);
  // Both callers set ResponseValid to true beforehand, so this shows that the run cleared an older
  // response's flag and did not merely leave it unset.
  EXPECT_FALSE(isTrue(s.ResponseValid));
}

// Each case is judged twice: directly by unusableGeometry, then through CalcForward, which must
// pass on the same text. A refused sounding must also end with its response marked invalid and its
// misfit set to kInvalidMisfit.
TEST(ForwardGeometry, EachUnusableFieldIsToldByNameAndNothingIsComputed) {
  for (const Case& c : cases()) {
    SCOPED_TRACE(c.name);
    SoundingRecord s = c.make();
    EXPECT_EQ(unusableGeometry(s), c.message);
    const CollectingContext context;
    CalcForward(s, context);
    // The usable cases run their real solver, so a quiet context and a valid response show that
    // the geometry passed the check and could also be computed.
    if (c.message.empty()) {
      EXPECT_TRUE(context.messages.texts().empty());
      EXPECT_TRUE(isTrue(s.ResponseValid));
      continue;
    }
    EXPECT_EQ(context.messages.texts(), std::vector<std::string>{c.message});
    EXPECT_FALSE(isTrue(s.ResponseValid));
    EXPECT_EQ(s.Misfit, kInvalidMisfit);
  }
}

TEST(ForwardGeometry, TheInversionStopsBeforeItsFirstStepWithTheFieldToldOnce) {
  SoundingRecord s = temSounding(kCoincidentLoopTEM, 0.0f);
  s.ResponseValid = kTrue;  // a response from before the loop was changed
  expectInversionStopsBeforeItsFirstStep(s, "Loop size X must be positive (it is 0)");
}

// The loop size of 0 would be refused if there were points to compute. With none, the text is
// empty and the sounding gets the ordinary solver of its type.
TEST(ForwardGeometry, ASoundingWithoutPointsHasNothingToComputeAndGetsItsSolver) {
  SoundingRecord s = temSounding(kCoincidentLoopTEM, 0.0f);
  s.NumPoints = 0;
  EXPECT_EQ(unusableGeometry(s), "");
  EXPECT_EQ(ForwardSolverFor(s), &dispatchedRun<&CalcTEM>);
}

// The same front door for a land TEM sounding whose system response its solver cannot use (one
// recorded with the other sign): told once, no response, the inversion stops before its first step.
TEST(ForwardGeometry, ASystemResponseTheSolverCannotUseIsToldOnceAndStopsTheInversion) {
  SoundingRecord s = temSounding(kCentralLoopTEM, 100.0f);
  s.NumSystem = 3;
  s.TSYSTEM.allocate(3);
  s.SYSTEM.allocate(3);
  // The middle one of the three samples carries the sign under test: -1 is refused here, and
  // changing that one value to 1 at the end gives the sounding its solver.
  s.TSYSTEM(2) = 0.01f;
  s.TSYSTEM(3) = 0.02f;
  s.SYSTEM(2) = -1.0f;
  const std::string told = unusableSystemResponse(s);
  // Everything below compares against this text, so an empty one ends the test here.
  ASSERT_FALSE(told.empty());
  EXPECT_EQ(unusableGeometry(s), "") << "not the geometry: an import still takes such a sounding";
  {
    // This block has a context of its own, so the message of the single forward run is not counted
    // with those of the inversion that follows.
    const CollectingContext context;
    s.ResponseValid = kTrue;
    CalcForward(s, context);
    EXPECT_EQ(context.messages.texts(), std::vector<std::string>{told});
    EXPECT_FALSE(isTrue(s.ResponseValid));
  }
  s.ResponseValid = kTrue;  // a response from before the system response came
  expectInversionStopsBeforeItsFirstStep(s, told);

  s.SYSTEM(2) = 1.0f;  // the same response the right way up is computed
  EXPECT_EQ(ForwardSolverFor(s), &dispatchedRun<&CalcTEM>);
}

}  // namespace
}  // namespace orva
