/*
 * Checks the time grid, transform code and output columns that MARINE2 produces, and holds
 * SurfaceH and CalcMTEM to the same numbers. Each test builds a sounding in memory, adjusts its
 * waveform or system-response fields, and only then calls the routine, which writes its response
 * into SVOLT of that same record. The work object exposes the grid and the chosen code afterwards
 * and may be reused between calls. Failures are read from the returned bool and the collected
 * messages.
 */
#include "forward/marine_time_series.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "base/logical.h"
#include "base/no_value.h"
#include "data/data_type.h"
#include "forward/calc_mtem.h"
#include "forward/freq_to_time.h"
#include "tests/forward/marine_tem_sounding_fixture.h"
#include "tests/support/collecting_context.h"

namespace orva {
namespace {

using testing_support::makeMarineTemSounding;
using testing_support::MarineTemSpec;

// The one range serves every point, and three layers take two thicknesses. TxDepth of 950 m puts
// the source 50 m above the fixture's default 1000 m sea floor. The record has a single component,
// so joint-type tests must widen its arrays themselves.
SoundingRecord survey(std::string_view type, std::vector<float> times, std::string_view waveform = "STEP OFF") {
  MarineTemSpec spec{type, std::move(times), {1500.0f}, {1.0f, 50.0f, 1.0f}, {1000.0f, 100.0f}};
  spec.waveform = waveform;
  SoundingRecord s = makeMarineTemSounding(spec);
  s.TxDepth = 950.0f;
  return s;
}

TEST(MARINE2, TheGridRunsFifteenPointsPerDecadeOverTheDataTimes) {
  CollectedDiagnostics messages;
  SoundingRecord s = survey(kMarineTEMInlineE, {1.0f, 10.0f, 100.0f});
  // Runon off: its cycles do not widen the grid.
  s.NumPeriods = 5;
  s.WaveformKind = 2;
  s.OnTime = s.OffTime = 50.0f;
  MarineSeriesWork work;
  ASSERT_TRUE(MARINE2(s, {false, false, false, 1500.0, 1}, work, messages));
  // The count is int(2 + 15 log10(100 / 1)) = 32, so the last grid time, 10^(31/15) or about 117
  // s, lies beyond the last data time of 100 s.
  EXPECT_EQ(work.series.gridPoints, 32);
  EXPECT_NEAR(work.series.times[0], 1.0, 1e-12);
  EXPECT_NEAR(work.series.times[31], std::pow(10.0, 31.0 / 15.0), 1e-9);
  // With runon on they do: 5 periods of 100 s.
  s.WaveformPresent = kTrue;
  ASSERT_TRUE(MARINE2(s, {false, false, false, 1500.0, 1}, work, messages));
  // 600 is the last data time plus the cycles, 100 + 5 * 100, over a first time of 1 s: int(2 +
  // 41.67) = 43 points.
  EXPECT_EQ(work.series.gridPoints, static_cast<int>(2.0f + 15.0f * std::log10(600.0f)));
}

TEST(MARINE2, TheWaveformChoosesTheFormOfTheTransform) {
  CollectedDiagnostics messages;
  struct Row {
    std::string name;
    std::string_view mode;
    bool system;
    int component;
    int code;
  };
  const Row rows[] = {
      {"impulse", "IMPULSE", false, 1, kImpulseCode},
      {"step on", "STEP ON", true, 1, kStepOnCode},
      {"step off", "STEP OFF", false, 1, kStepOffCode},
      {"another name is step off", "RAMP", false, 1, kStepOffCode},
      {"step off with a system response", "STEP OFF", true, 1, kStepOffWithoutDcCode},
      {"the H part never leaves out the zero frequency", "STEP OFF", true, 2, kStepOffCode},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // IMPULSE is a decoy for the last row: component 2 takes its name from Waveform, so reading
    // SourceMode by mistake would give the impulse code.
    SoundingRecord s = survey(kMarineTEMEHData, {0.5f, 2.0f}, "IMPULSE");
    s.NumComponents = 2;
    s.SVOLT.allocate(2, 2);
    (row.component == 1 ? s.SourceMode : s.Waveform).assign(row.mode);
    // Both the E and the H response are filled, so the last row's plain step-off code comes from
    // the component and not from an absent response.
    if (row.system) {
      s.NumSystem = s.NumSystemH = 2;
      for (RecordArray<float>* a : {&s.SYSTEM, &s.SYSTEMH}) a->allocate(2, 1, 1, 1.0f);
      for (RecordArray<float>* t : {&s.TSYSTEM, &s.TSYSTEMH}) {
        t->allocate(2);
        (*t)(1) = 0.01f;
        (*t)(2) = 0.02f;
      }
    }
    MarineSeriesWork work;
    ASSERT_TRUE(MARINE2(s, {false, row.component == 2, false, 1500.0, row.component}, work, messages));
    EXPECT_EQ(work.series.waveformCode, row.code);
    // The system response starts the grid earlier.
    if (row.system) {
      EXPECT_NEAR(work.series.times[0], 0.01, 1e-9);
    }
  }
}

TEST(MARINE2, TheJointTypeFillsColumnOneThenColumnTwoAndLeavesTheOtherAlone) {
  CollectedDiagnostics messages;
  SoundingRecord s = survey(kMarineTEMEHData, {0.5f, 2.0f});
  s.NumComponents = 2;
  // 7 marks untouched cells, which shows that a call for one column leaves the other as it was.
  s.SVOLT.allocate(2, 2, 1, 7.0f);
  s.EOffset = 1500.0f;
  s.HOffset = 2500.0f;
  MarineSeriesWork work;
  ASSERT_TRUE(MARINE2(s, {false, false, false, s.EOffset, 1}, work, messages));
  EXPECT_NE(s.SVOLT(1, 1), 7.0f);
  EXPECT_EQ(s.SVOLT(1, 2), 7.0f);
  ASSERT_TRUE(MARINE2(s, {false, true, false, s.HOffset, 2}, work, messages));
  EXPECT_NE(s.SVOLT(2, 2), 7.0f);
  // Through the solver: the same columns.
  SoundingRecord joint = survey(kMarineTEMEHData, {0.5f, 2.0f});
  joint.NumComponents = 2;
  joint.VOLTS.allocate(2, 2, 1, 1.0f);
  joint.SVOLT.allocate(2, 2);
  joint.LMASK.allocate(2, 2, 1, kFalse);
  joint.EOffset = 1500.0f;
  joint.HOffset = 2500.0f;
  MarineTemWork solverWork;
  const testing_support::CollectingContext gaverStehfest(kGaverStehfestMethod);  // the joint type overrides it
  CalcMTEM(joint, solverWork, gaverStehfest);
  // Exact equality is intended: the solver must reach the same floats as the two direct calls,
  // each with its own offset.
  EXPECT_EQ(joint.SVOLT(2, 1), s.SVOLT(2, 1));
  EXPECT_EQ(joint.SVOLT(2, 2), s.SVOLT(2, 2));
  EXPECT_TRUE(isTrue(joint.ResponseValid));
}

TEST(SurfaceH, IsTheStepOffCrosslineFieldOfMarine2) {
  CollectedDiagnostics messages;
  SoundingRecord s = survey(kMarineTEMCrosslineH, {0.2f, 1.0f, 5.0f}, "STEP OFF");
  MarineSeriesWork work;
  ASSERT_TRUE(MARINE2(s, {false, true, false, 1500.0, 1}, work, messages));
  // Copied out first, because SurfaceH writes to the same SVOLT column.
  const std::vector<float> fromMarine2 = {s.SVOLT(1, 1), s.SVOLT(2, 1), s.SVOLT(3, 1)};
  s.SourceMode.assign("STEP ON");  // SurfaceH forms the step-off response whatever the name
  s.SVOLT.fill(0.0f);
  // SurfaceH is passed no offset; the match relies on the 1500 m given to MARINE2 being the range
  // that survey stores with each point.
  ASSERT_TRUE(SurfaceH(s, 1, work, messages));
  for (int i = 1; i <= 3; ++i) EXPECT_EQ(s.SVOLT(i, 1), fromMarine2[static_cast<std::size_t>(i - 1)]);
}

TEST(MARINE2, AGridBeyondItsArraysOrNoUsableTimeFormsNoResponse) {
  CollectedDiagnostics messages;
  SoundingRecord s = survey(kMarineTEMInlineE, {1.0f});
  s.SVOLT.fill(7.0f);
  s.WaveformPresent = kTrue;
  s.WaveformKind = 1;
  // Times a billion periods this is 1e39, above the largest float (about 3.4e38), so the size must
  // be refused before the grid is filled.
  s.OnTime = 1e30f;
  s.NumPeriods = 1000000000;
  MarineSeriesWork work;
  EXPECT_FALSE(MARINE2(s, {false, false, false, 1500.0, 1}, work, messages));
  EXPECT_FALSE(SurfaceH(s, 1, work, messages));
  ASSERT_EQ(messages.reports().size(), 2u);
  EXPECT_EQ(messages.reports()[0].text, "Too many points in MARINE2");
  EXPECT_EQ(messages.reports()[1].text, "Too many points in SurfaceH");
  EXPECT_EQ(s.SVOLT(1, 1), 7.0f);
  // Neither time is positive, so a logarithmic grid has no starting point.
  SoundingRecord noTime = survey(kMarineTEMInlineE, {0.0f, -1e-20f});
  EXPECT_FALSE(MARINE2(noTime, {false, false, false, 1500.0, 1}, work, messages));
  // A single time still gets a response (the grid keeps a spline's three knots).
  SoundingRecord one = survey(kMarineTEMInlineE, {1.0f});
  ASSERT_TRUE(MARINE2(one, {false, false, false, 1500.0, 1}, work, messages));
  // With first and last time equal the formula gives int(2 + 15 log10(1)) = 2, which is raised to
  // 3.
  EXPECT_EQ(work.series.gridPoints, 3);
  EXPECT_GT(one.SVOLT(1, 1), 0.0f);
}

}  // namespace
}  // namespace orva
