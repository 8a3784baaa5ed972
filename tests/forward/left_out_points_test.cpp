// The points a solver leaves out (1e20) for a reason of the sounding's own, told: among computed
// points as a note naming how many and why; when they are every point that counts (or every point
// of a sounding without data, as a model suite's member is), as the reason no point is computed. A
// DC array's geometry its formula does not allow (a spacing not above 0, MN/2 not below AB/2, a
// dipole length not above 0), an MT frequency and a marine TEM time that are not above 0.

#include "forward/left_out_points.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "base/logical.h"
#include "base/no_value.h"
#include "data/data_type.h"
#include "forward/calc_dc.h"
#include "forward/calc_mt.h"
#include "forward/calc_mtem.h"
#include "forward/ip_response.h"
#include "tests/forward/dc_sounding_fixture.h"
#include "tests/forward/marine_tem_sounding_fixture.h"
#include "tests/forward/mt_sounding_fixture.h"
#include "tests/support/collecting_context.h"

namespace orva {
namespace {
namespace left_out_points {  // its own names beside the other tests' in one unity file

using testing_support::CollectingContext;

// Each expected note ends with this text. It opens with a space because it follows "It takes" for
// one point or "They take" for several. The notes are compared whole, so a change to the solver's
// wording fails every row that uses it.
const std::string kOthersComputed = " no part in the fit; the masks are unchanged, and the other points are computed.";

// A two-layer DC sounding of the type over the spacings, with an MN column when `mn` is given,
// computed by `solver`.
SoundingRecord dcComputed(std::string_view type, std::vector<float> spacings, std::vector<float> mn = {},
                          void (*solver)(SoundingRecord&, const SolverContext&) = &CalcDC) {
  SoundingRecord s = testing_support::makeDcSounding(
      {.type = type, .spacings = std::move(spacings), .par = {100.0f, 10.0f, 5.0f}, .layers = 2});
  // The second abscissa column holds the full MN, while the first holds AB/2: an MN of 3 at a
  // spacing of 1 is told as MN/2 1.5 m. An empty vector leaves the sounding as the fixture made
  // it, and a filled one needs a value for each point, since the index is not checked.
  if (!mn.empty()) {
    s.NumAbscissae = 2;
    for (int i = 1; i <= s.NumPoints; ++i) s.TIME(i, 2) = mn[static_cast<std::size_t>(i - 1)];
  }
  // The mask is switched on but no point is masked here, so rows that mask a point build their
  // sounding themselves.
  s.UseMask = kTrue;
  const CollectingContext context;
  solver(s, context);
  return s;
}

// The same with IP values: two properties per layer, computed by IpResponse.
SoundingRecord dcIpComputed(std::vector<float> spacings, std::vector<float> mn) {
  // The five parameters are two properties for each of two layers and one thickness.
  SoundingRecord s = testing_support::makeDcSounding({.type = kSchlumbergerArray,
                                                      .spacings = std::move(spacings),
                                                      .par = {100.0f, 10.0f, 5.0f, 20.0f, 5.0f},
                                                      .layers = 2,
                                                      .props = 2,
                                                      .components = 2});
  s.NumAbscissae = 2;
  for (int i = 1; i <= s.NumPoints; ++i) s.TIME(i, 2) = mn[static_cast<std::size_t>(i - 1)];
  const CollectingContext context;
  IpResponse(s, context);
  return s;
}

// The data are wiped after the solver has run and before the note and reason are asked for. The
// computed response stays, and the sounding then has no data by which to tell which points count.
SoundingRecord withoutData(SoundingRecord s) {
  s.VOLTS.fill(kMissingValue);
  return s;
}

SoundingRecord mtComputed(std::string_view type, std::vector<float> frequencies) {
  SoundingRecord s = testing_support::makeMtSounding({type, std::move(frequencies), {100.0f, 10.0f}, {500.0f}});
  const CollectingContext context;
  CalcMT(s, context);
  return s;
}

// An inline marine TEM sounding at 1 km from a point dipole, by the Gaver-Stehfest method.
SoundingRecord marineTemComputed(std::vector<float> times) {
  testing_support::MarineTemSpec spec{
      kMarineTEMInlineE, std::move(times), {1000.0f}, {1.0f, 50.0f, 1.0f}, {1000.0f, 100.0f}};
  SoundingRecord s = testing_support::makeMarineTemSounding(spec);
  // The method travels in the context, so it has to be chosen before the call; the other helpers
  // use the context's default.
  const CollectingContext context(kGaverStehfestMethod);
  CalcMTEM(s, context);
  return s;
}

// One case of the table. The sounding is made by a function so that it is computed inside the
// loop, under the row's own trace. No row expects both a note and a reason, and an empty string is
// itself an expectation: that text must not be told.
struct Row {
  const char* name;
  std::function<SoundingRecord()> computed;
  std::string note;
  std::string reason;
};

// Each row's sounding is solved, then its note and its reason are both compared. Notes list the
// points' values in their own order, repeats included ("0 and -1 m", "0 and 0 Hz"), whereas
// reasons give the range from lowest to highest ("-1 to 0 Hz") or a single value where all are
// equal.
TEST(LeftOutPoints, AreToldAsANoteOrAsTheReasonNoPointIsComputed) {
  // The clause has no capital or full stop because it stands after a colon in the notes and after
  // "and" in the reasons.
  const std::string mnRule = "the array is computed only where MN/2 lies below AB/2";
  // The first row holds the limit itself: AB/2 1 m with MN/2 1.5 m and AB/2 2 m with MN/2 2 m are
  // both left out, since equal is not below, while AB/2 4 m with MN/2 0.5 m is computed.
  const Row rows[] = {
      {"Schlumberger, MN/2 not below AB/2 at two points",
       [] { return dcComputed(kSchlumbergerArray, {1, 2, 4, 8, 16}, {3, 4, 1, 1, 1}); },
       "2 points (AB/2 1 and 2 m, MN/2 1.5 and 2 m) are not computed: " + mnRule + ". They take" + kOthersComputed,
       ""},
      {"Schlumberger, MN/2 beyond AB/2 at every point",
       [] { return dcComputed(kSchlumbergerArray, {1, 2, 4}, {500, 500, 500}); }, "",
       "every point's MN/2 (250 m) is not below its AB/2 (1 to 4 m), and " + mnRule},
      {"Schlumberger in feet, one point counted",
       [] {
         // Built by hand because the unit and the masked point must be set before CalcDC runs, and
         // dcComputed solves before it returns.
         SoundingRecord s = testing_support::makeDcSounding(
             {.type = kSchlumbergerArray, .spacings = {1, 2}, .par = {100.0f, 10.0f, 5.0f}, .layers = 2});
         s.NumAbscissae = 2;
         s.TIME(1, 2) = 3;
         s.TIME(2, 2) = 5;
         s.LengthUnit.assign("(feet)");
         s.UseMask = kTrue;
         // A true mask takes the point out of the count. Point 2 breaks the rule too (MN/2 2.5 ft
         // at AB/2 2 ft), but only point 1 counts, so the reason speaks of "its one point" and
         // gives 1.5 and 1 ft.
         s.LMASK(2, 1) = kTrue;
         CalcDC(s, CollectingContext());
         return s;
       },
       "", "its one point's MN/2 (1.5 ft) is not below its AB/2 (1 ft), and " + mnRule},
      {"floating Schlumberger, the point left out masked",
       [] {
         SoundingRecord s = testing_support::makeDcSounding(
             {.type = kFloatingSchlumberger, .spacings = {1, 2, 4}, .par = {100.0f, 10.0f, 5.0f}, .layers = 2});
         s.NumAbscissae = 2;
         s.TIME(1, 2) = 2;
         s.TIME(2, 2) = 0.5f;
         s.TIME(3, 2) = 0.5f;
         s.SeaResistivity = 0.3f;
         s.SeaDepth = 2.0f;
         s.UseMask = kTrue;
         // Point 1 is the one that breaks the rule, with MN/2 1 m at AB/2 1 m. As it is masked and
         // the other two are computed (MN/2 0.25 m at 2 and 4 m), neither a note nor a reason is
         // expected.
         s.LMASK(1, 1) = kTrue;
         CalcDC(s, CollectingContext());
         return s;
       },
       "", ""},
      {"Schlumberger with IP values",
       [] { return dcIpComputed({1, 2, 4}, {2, 0.5f, 0.5f}); },
       "1 point (AB/2 1 m, MN/2 1 m) is not computed: " + mnRule + ". It takes" + kOthersComputed, ""},
      {"dipole-dipole without a dipole length",
       [] {
         SoundingRecord s = testing_support::makeDcSounding(
             {.type = kDipoleDipoleArray, .spacings = {1, 2, 3}, .par = {100.0f, 10.0f, 5.0f}, .layers = 2});
         // The dipole length belongs to the whole sounding, so a 0 rules out every separation at
         // once and the reason names the length instead of the points.
         s.DipoleLength = 0.0f;
         CalcDC(s, CollectingContext());
         return s;
       },
       "",
       "the dipole length (0 m) is not a finite number above 0, and the array is computed only with a finite dipole "
       "length above 0"},
      {"Wenner without data, two spacings not above 0",
       [] { return withoutData(dcComputed(kWennerArray, {0, -1, 2})); },
       "2 points (spacings 0 and -1 m) are not computed: the array is computed only at finite spacings above 0. They "
       "take" + kOthersComputed,
       ""},
      {"pole-dipole without data, every separation 0",
       [] { return withoutData(dcComputed(kPoleDipoleArray, {0, 0})); }, "",
       "every separation n (0) is not a finite number above 0, and the array is computed only at finite separations "
       "n above 0"},
      {"Schlumberger without data, a spacing of 0 and MN/2 beyond AB/2",
       [] { return withoutData(dcComputed(kSchlumbergerArray, {0, 1, 2}, {4, 4, 4})); }, "",
       "1 point (AB/2 0 m) and 2 points (AB/2 1 to 2 m, MN/2 2 m) lie outside where the array is computed: only at "
       "finite AB/2 above 0 and only where MN/2 lies below AB/2"},
      {"Schlumberger computed at every point", [] { return dcComputed(kSchlumbergerArray, {1, 2, 4}, {1, 1, 1}); },
       "", ""},
      {"MT, a frequency of 0", [] { return mtComputed(kMagnetotelluricData, {0, 1, 10}); },
       "1 point (frequency 0 Hz) is not computed: the response is computed only at finite frequencies above 0. It "
       "takes" + kOthersComputed,
       ""},
      {"controlled-source MT, no frequency above 0", [] { return mtComputed(kControlledSourceMT, {0, -1}); }, "",
       "every frequency (-1 to 0 Hz) is not a finite number above 0, and the response is computed only at finite "
       "frequencies above 0"},
      {"sea-floor MT, two frequencies of 0", [] { return mtComputed(kSeaFloorMTDataTE, {0, 0, 1}); },
       "2 points (frequencies 0 and 0 Hz) are not computed: the response is computed only at finite frequencies "
       "above 0. They take" + kOthersComputed,
       ""},
      {"marine TEM, a time of 0", [] { return marineTemComputed({0, 1, 10}); },
       "1 point (time 0 s) is not computed: the response is computed only at finite times above 0. It takes" +
           kOthersComputed,
       ""},
      {"marine TEM, no time above 0", [] { return marineTemComputed({0, -1}); }, "",
       "every time (-1 to 0 s) is not a finite number above 0, and the response is computed only at finite times "
       "above 0"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const SoundingRecord s = row.computed();
    // The response must be marked valid even where no point could be computed. A failure here ends
    // the whole test, so later rows are not run, while a wrong text below lets the loop go on.
    ASSERT_TRUE(isTrue(s.ResponseValid));
    EXPECT_EQ(leftOutPointsNote(s), row.note);
    EXPECT_EQ(noPointComputedReason(s), row.reason);
  }
}

}  // namespace left_out_points
}  // namespace
}  // namespace orva
