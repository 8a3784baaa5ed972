// JoinMarineEH: an inline E and a crossline H marine TEM sounding of the database joined into one
// two-component sounding; the refusals with their messages, the joint sounding untouched by them.

#include "data/joint_marine_eh.h"

#include "data/data_type.h"
#include "data/model_record.h"
#include "data/state_common.h"
#include "tests/data/marine_eh_fixture.h"
#include "toolkit/core/message_box.h"

#include <gtest/gtest.h>

namespace orva {
namespace {

using testing_support::MarineSeries;
using testing_support::marineSounding;

// Joins soundings of its own database into the member joint. The model clipboard lives outside the
// fixture, so it is emptied both before and after each test. The one-layer default model has 10 as
// its parameter, a value no series here uses for its first layer, so PAR(1) shows which model a
// join took.
class JoinMarineEHTest : public ::testing::Test {
 protected:
  void SetUp() override {
    modelClipboard() = ModelRecord{};
    ASSERT_EQ(allocateProfileStorage(database), 0);
    defaultModel.NumLayers = 1;
    defaultModel.PropsPerLayer = 1;
    defaultModel.NumParams = 1;
    ASSERT_TRUE(defaultModel.PAR.allocate(1, 1, 1, 10.0f) && defaultModel.PARU.allocate(1) &&
                defaultModel.PARD.allocate(1) && defaultModel.LFIX.allocate(1) && defaultModel.LMTP.allocate(1));
    // Gives the joint sounding a known name before any join, so that a refused join can be shown
    // to have left it alone.
    joint.SoundingName.assign("New MTEM Data *");
    joint.NumComponents = 2;
  }
  void TearDown() override { modelClipboard() = ModelRecord{}; }

  // Adds the series as soundings 1, 2, ... of the database.
  void add(std::initializer_list<MarineSeries> series) {
    // Appends rather than replaces, so the numbers passed to join count every series added since
    // the database was last made new.
    for (const MarineSeries& s : series) testing_support::appendSounding(database, marineSounding(s));
  }
  // The result lands in the cancel member, which the tests read straight after the call.
  void join(int e, int h, int model) { JoinMarineEH(database, joint, defaultModel, {e, h, model}, cancel); }

  SoundingDatabase database;
  SoundingRecord joint;
  ModelRecord defaultModel;
  bool cancel = false;
  MessageBoxScript boxes;
};

// The two sets differ in offset, base value and first layer, so each checked value can be traced
// to one of them.
TEST_F(JoinMarineEHTest, TheElectricSetGivesHeaderAndTimesAndEachSetItsComponentAndMasks) {
  add({{kMarineTEMInlineE, "E line", 20, 0.01f, 1000.0f, 1.0f, 3.0f},
       {kMarineTEMCrosslineH, "H line", 20, 0.01f, 1250.0f, -2.0f, 5.0f}});
  SoundingRecord& h = database.Soundings(2);
  // Replaces the fixture's "STEP OFF", which the E set keeps, so the joint waveform can only have
  // come from the H set.
  h.SourceMode.assign("IMPULSE");
  // Only the H set gets a system response. The joint sounding keeps the two apart, so NumSystem
  // stays 0 while NumSystemH becomes 3.
  h.NumSystem = 3;
  ASSERT_TRUE(h.SYSTEM.allocate(3, 1, 1, 0.5f) && h.TSYSTEM.allocate(3, 1, 1, 0.25f));
  join(1, 2, kModelFromH);
  ASSERT_FALSE(cancel);
  EXPECT_TRUE(boxes.shown().empty());
  EXPECT_EQ(joint.SoundingName.trimmed(), "Merged*");
  EXPECT_EQ(joint.DataType.view(), kMarineTEMInlineE) << "the caller names the type";
  EXPECT_EQ(joint.NumPoints, 20);
  EXPECT_EQ(joint.NumComponents, 2);
  EXPECT_EQ(joint.NumSweeps, 1);
  EXPECT_EQ(joint.NumAbscissae, 2);
  EXPECT_EQ(joint.NumGraphs, 1);
  EXPECT_FALSE(isTrue(joint.VoltCurrent));
  EXPECT_FLOAT_EQ(joint.Easting, 500.0f);
  EXPECT_EQ(joint.NSET(1), 20);
  EXPECT_TRUE(isTrue(joint.LOGDAT(1))) << "error bars kept as percents";
  EXPECT_TRUE(isTrue(joint.LOGDAT(2)));
  EXPECT_EQ(joint.Waveform.trimmed(), "IMPULSE") << "the H set's source mode";
  EXPECT_FLOAT_EQ(joint.EOffset, 1000.0f);
  // The second abscissa column has room for the E offset only, so the H set's 1250 survives in
  // this field alone.
  EXPECT_FLOAT_EQ(joint.HOffset, 1250.0f);
  for (int i = 1; i <= 20; ++i) {
    EXPECT_FLOAT_EQ(joint.TIME(i, 1), database.Soundings(1).TIME(i, 1));
    EXPECT_FLOAT_EQ(joint.TIME(i, 2), 1000.0f) << "the E set's offset";
    EXPECT_FLOAT_EQ(joint.VOLTS(i, 1), 1.0f * i);
    EXPECT_FLOAT_EQ(joint.VOLTS(i, 2), -2.0f * i);
    // The fixture masks each third point, and the joint sounding keeps one mask per component.
    EXPECT_EQ(isTrue(joint.LMASK(i, 1)), i % 3 == 0);
    EXPECT_EQ(isTrue(joint.LMASK(i, 2)), i % 3 == 0);
  }
  EXPECT_EQ(joint.NumSystem, 0) << "the E set has no system response";
  ASSERT_EQ(joint.NumSystemH, 3);
  EXPECT_FLOAT_EQ(joint.SYSTEMH(2), 0.5f);
  EXPECT_FLOAT_EQ(joint.TSYSTEMH(3), 0.25f);
  EXPECT_EQ(joint.NumLayers, 3);
  EXPECT_FLOAT_EQ(joint.PAR(1), 5.0f) << "the model of the H set";
  EXPECT_FALSE(isTrue(joint.ResponseValid));
}

// Each set's error bars become the joint sounding's as a percent of each value, from the unit the
// set keeps them in; the misfit is weighed by them when both sets were and every point in use has
// one.
TEST_F(JoinMarineEHTest, EachSetsErrorBarsBecomePercentsAndWeighTheMisfitWhenBothSetsDid) {
  struct Row {
    const char* name;
    bool eWeighs, hWeighs;
    int eGap;  // a point of the E set in use without an error bar; 0 none
    bool weighs;
  };
  // The gap falls on point 4, which is in use, or on point 3, which the fixture masks. Only a gap
  // at a point in use stops the weighting, and a single unweighted set stops it too.
  const Row rows[] = {{"both weigh", true, true, 0, true},
                      {"only E weighs", true, false, 0, false},
                      {"a point in use without its error bar", true, true, 4, false},
                      {"a masked point without its error bar", true, true, 3, true}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // A new database for each row: add appends, so without this the join would keep reading the
    // first row's soundings as numbers 1 and 2.
    database = SoundingDatabase{};
    ASSERT_EQ(allocateProfileStorage(database), 0);
    add({{kMarineTEMInlineE, "E", 6, 0.01f, 1000.0f, 2.0f, 3.0f}, {kMarineTEMCrosslineH, "H", 6, 0.01f, 1000.0f, -0.5f, 5.0f}});
    SoundingRecord& e = database.Soundings(1);
    SoundingRecord& h = database.Soundings(2);
    e.LOGDAT(1) = kFalse;  // errors in the data's unit
    h.LOGDAT(1) = kTrue;   // in percent
    for (int i = 1; i <= 6; ++i) {
      // The error is a quarter of the value in the data's own unit, so it must come out as 25
      // percent: at point 2 the value is 4, the error 1, and 100 * 1 / 4 = 25. The H set's 4 is
      // already a percent and passes through unchanged, although its values are negative.
      e.UVOLTS(i, 1) = i == row.eGap ? 0.0f : 0.25f * e.VOLTS(i, 1);
      h.UVOLTS(i, 1) = 4.0f;
    }
    // Masking has to be switched on for the masked points to count as out of use.
    e.UseMask = h.UseMask = kTrue;
    e.WeightMisfit = toLogical(row.eWeighs);
    h.WeightMisfit = toLogical(row.hWeighs);
    joint = SoundingRecord{};
    join(1, 2, kModelFromE);
    ASSERT_FALSE(cancel);
    for (int i = 1; i <= 6; ++i) {
      // A missing error bar stays 0 in the joint sounding, whether or not its point is masked.
      EXPECT_FLOAT_EQ(joint.UVOLTS(i, 1), i == row.eGap ? 0.0f : 25.0f) << i;
      EXPECT_FLOAT_EQ(joint.UVOLTS(i, 2), 4.0f) << i;
    }
    EXPECT_EQ(isTrue(joint.WeightMisfit), row.weighs);
    EXPECT_TRUE(isTrue(joint.UseMask));
  }
}

TEST_F(JoinMarineEHTest, TheModelComesFromTheChoiceAndAnEmptyClipboardGivesTheDefault) {
  add({{kMarineTEMInlineE, "E", 20, 0.01f, 1000.0f, 1.0f, 3.0f},
       {kMarineTEMCrosslineH, "H", 20, 0.01f, 1000.0f, 1.0f, 5.0f}});
  struct Row {
    int choice;
    bool clipboard;
    int layers;
    float first;
  };
  // The first value names the source: 3 for E, 5 for H, 7 for the clipboard, 10 for the default. A
  // choice of 0 matches none of the named sources and gives the default, as does kDefaultModel
  // even when the clipboard is full.
  const Row rows[] = {{kModelFromE, false, 3, 3.0f},        {kModelFromH, false, 3, 5.0f},
                      {kModelFromClipboard, false, 1, 10.0f}, {kModelFromClipboard, true, 3, 7.0f},
                      {kDefaultModel, true, 1, 10.0f},       {0, false, 1, 10.0f}};
  for (const Row& row : rows) {
    // Empties the clipboard left by the row before, so that the rows do not depend on their order.
    modelClipboard() = ModelRecord{};
    if (row.clipboard) {
      ASSERT_EQ(GetModel(marineSounding({kMarineTEMInlineE, "C", 2, 0.01f, 0.0f, 1.0f, 7.0f}), modelClipboard()), 0);
    }
    // Starts from an empty record, so a model left by the previous join cannot satisfy the checks.
    joint = SoundingRecord{};
    join(1, 2, row.choice);
    ASSERT_FALSE(cancel) << row.choice;
    EXPECT_EQ(joint.NumLayers, row.layers) << row.choice;
    EXPECT_FLOAT_EQ(joint.PAR(1), row.first) << row.choice << (row.clipboard ? " with a clipboard" : "");
  }
}

TEST_F(JoinMarineEHTest, WrongTypesAndLengthsAreToldAndLeaveTheJointSoundingAlone) {
  add({{kMarineTEMInlineE, "E20", 20}, {kMarineTEMCrosslineH, "H20", 20}, {kMarineTEMCrosslineH, "H21", 21},
       {kMarineTEMBroadsideE, "B20", 20}, {kMarineTEMInlineE, "E OFFSETS", 20}});
  // Type and length of sounding 5 fit those of sounding 2, which leaves the differing mode as the
  // only reason to refuse the pair 5 and 2.
  database.Soundings(5).SoundingMode = 2;  // an offset series
  struct Row {
    int e;
    int h;
    std::string message;
  };
  // Each row breaks one rule, except the pair 4 and 4, which shows that the E choice is checked
  // before the H choice. The last row asks for sounding 9 when the database holds five.
  const Row rows[] = {
      {2, 1,
       "First selected array is not \"Marine TEM Inline E \"\r\n\r\nBut instead is \"Marine TEM XLine H  \""},
      {4, 4,  // both wrong: only the E choice is told
       "First selected array is not \"Marine TEM Inline E \"\r\n\r\nBut instead is \"Marine TEM B-Side E \""},
      {1, 4,
       "First selected array is not \"Marine TEM XLine H  \"\r\n\r\nBut instead is \"Marine TEM B-Side E \""},
      {1, 3, "Data sets have different lengths"},
      {5, 2, std::string(kJointKindsDiffer)},
      {1, 9, "No Soundings!"},
  };
  for (const Row& row : rows) {
    // A script for this row alone, so the count of one covers just this join.
    MessageBoxScript told;
    join(row.e, row.h, kModelFromE);
    EXPECT_TRUE(cancel) << row.message;
    ASSERT_EQ(told.shown().size(), 1u) << row.message;
    EXPECT_EQ(told.shown()[0].text, row.message);
    EXPECT_EQ(joint.SoundingName.trimmed(), "New MTEM Data *");
    // The same joint record goes through all the rows, so anything a refusal wrote into it would
    // also show in the rows that follow.
    EXPECT_EQ(joint.NumPoints, 0);
    EXPECT_FALSE(joint.VOLTS.isAllocated());
  }
  // The type names are padded to 20 characters and the line breaks count as well: 50 for the first
  // sentence, 4 for the two CR LF pairs and 37 for the second, 91 in all.
  EXPECT_EQ(rows[0].message.size(), 91u) << "the message's length as the program has always had it";
}

TEST_F(JoinMarineEHTest, DifferentTimesJoinWithAWarningAndOneAbscissaColumnGivesNoOffset) {
  // The H times start one step later, at 0.02 s, so they differ from the E times at each point. An
  // offset of 0 makes the fixture leave out the second abscissa column.
  add({{kMarineTEMInlineE, "E", 20, 0.01f, 0.0f}, {kMarineTEMCrosslineH, "H", 20, 0.02f, 0.0f}});
  join(1, 2, kModelFromE);
  // Differing times are told but do not refuse the join, unlike differing lengths.
  ASSERT_FALSE(cancel);
  ASSERT_EQ(boxes.shown().size(), 1u);
  EXPECT_EQ(boxes.shown()[0].text, kJointTimesDifferWarning);
  EXPECT_FLOAT_EQ(joint.TIME(1, 1), 0.01f) << "the E set's times";
  EXPECT_FLOAT_EQ(joint.EOffset, 0.0f) << "no second abscissa column: no offset";
  EXPECT_FLOAT_EQ(joint.HOffset, 0.0f);
}

// An offset series: the E set's offsets per point in the second abscissa column, the time they
// share in the first; H offsets that differ are told, and the joint sounding takes the E offsets.
TEST_F(JoinMarineEHTest, AnOffsetSeriesKeepsTheEOffsetsAndDifferentHOffsetsAreTold) {
  add({{kMarineTEMInlineE, "E", 5, 1.0f, 500.0f}, {kMarineTEMCrosslineH, "H", 5, 1.0f, 500.0f}});
  for (int k = 1; k <= 2; ++k) {
    SoundingRecord& set = database.Soundings(k);
    set.SoundingMode = 2;
    for (int i = 1; i <= 5; ++i) {
      set.TIME(i, 1) = 1.0f;
      // The offsets run from 500 to 2500 in both sets except at the third point, where the H set
      // has 1510 against 1500. That single difference is enough for the warning.
      set.TIME(i, 2) = 500.0f * static_cast<float>(i) + (k == 2 && i == 3 ? 10.0f : 0.0f);
    }
  }
  join(1, 2, kModelFromE);
  ASSERT_FALSE(cancel);
  ASSERT_EQ(boxes.shown().size(), 1u);
  EXPECT_EQ(boxes.shown()[0].text, kJointOffsetsDifferWarning);
  EXPECT_EQ(joint.SoundingMode, 2);
  EXPECT_EQ(joint.NumAbscissae, 2);
  for (int i = 1; i <= 5; ++i) {
    EXPECT_FLOAT_EQ(joint.TIME(i, 1), 1.0f);
    EXPECT_FLOAT_EQ(joint.TIME(i, 2), 500.0f * static_cast<float>(i)) << "the E set's offsets";
  }
}

}  // namespace
}  // namespace orva
