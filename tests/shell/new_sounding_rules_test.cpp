// The new-sounding family's rules as pure routines: the model carried over between unit systems,
// the codes of new TEM sweeps, the IP model reduced to resistivities, the member table's default
// names, and the reader that reads an open sounding's data again.

#include "shell/core/data_file_reader_choice.h"
#include "shell/core/new_sounding_rules.h"

#include "data/data_type.h"
#include "tests/dialogs/model_record_fixture.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace orva {
namespace {

// The code of sweep k is 2k modulo 14. The seventh is 14, which wraps to 0, and the eighth is 16,
// which comes out as 2 again; a count of 0 gives an empty vector. The session test of a new TEM
// sounding expects these same codes in KCALC.
TEST(NewSweepCodes, CountTwoFourTwelveThenWrapAtFourteen) {
  EXPECT_EQ(newSweepCodes(3), (std::vector<int>{2, 4, 6}));
  EXPECT_EQ(newSweepCodes(8), (std::vector<int>{2, 4, 6, 8, 10, 12, 0, 2}));
  EXPECT_TRUE(newSweepCodes(0).empty());
}

// Values convert when exactly one of the two names equals kEmConductivityData. A name one letter
// short therefore counts as another type and still converts against the full name, and so does the
// empty name.
TEST(CarriedModel, ChangesUnitsOnlyBetweenConductivityMetersAndTheRest) {
  struct Row {
    std::string_view previous;
    std::string_view now;
    bool converts;
  };
  const Row rows[] = {
      {kEmConductivityData, kSchlumbergerArray, true},  {kSchlumbergerArray, kEmConductivityData, true},
      {kEmConductivityData, kEmConductivityData, false}, {kSchlumbergerArray, kCentralLoopTEM, false},
      {"EM Conductivity Dat", kEmConductivityData, true},  // the whole name is compared
      {"", kEmConductivityData, true},
  };
  for (const Row& row : rows) {
    EXPECT_EQ(carriedModelChangesUnits(row.previous, row.now), row.converts)
        << "'" << row.previous << "' -> '" << row.now << "'";
  }
}

TEST(CarriedModel, LayerValuesBecomeThousandOverThemAndBoundariesStay) {
  // One property per layer, so five values are three layers (50, 20, 0) followed by two boundaries
  // (7, 30). Turning the boundaries too would change the geometry along with the units.
  ModelRecord model = testing_support::modelRecordOf(1, {50.0f, 20.0f, 0.0f, 7.0f, 30.0f});
  convertLayerValues(model);
  EXPECT_FLOAT_EQ(model.PAR(1), 20.0f) << "50 mS/m is 20 ohm-m";
  EXPECT_FLOAT_EQ(model.PAR(2), 50.0f);
  // Dividing 1000 by this 0 would give infinity, so such a layer value is passed over.
  EXPECT_FLOAT_EQ(model.PAR(3), 0.0f) << "a value not above 0 is no conductivity to turn";
  EXPECT_FLOAT_EQ(model.PAR(4), 7.0f);
  EXPECT_FLOAT_EQ(model.PAR(5), 30.0f);
  // The conversion is its own inverse: 1000 / (1000 / 50) is 50 again, so one routine serves both
  // directions.
  convertLayerValues(model);
  EXPECT_FLOAT_EQ(model.PAR(1), 50.0f) << "and back";
}

ModelRecord ipModel() {
  // Three layers, resistivity and IP: r1 r2 r3 ip1 ip2 ip3 t1 t2.
  ModelRecord model = testing_support::modelRecordOf(2, {1, 2, 3, 4, 5, 6, 7, 8});
  // Each side array holds its own offset plus the index it was filled at, so an entry that has
  // moved still tells where it came from. The flags are set on the two boundaries, one in each
  // flag array.
  for (int k = 1; k <= 8; ++k) {
    model.PARU(k) = 100.0f + k;
    model.PARD(k) = 200.0f + k;
    model.LFIX(k) = toLogical(k == 7);
    model.LMTP(k) = toLogical(k == 8);
  }
  return model;
}

// Three layers with two properties take 3 * 2 + 2 = 8 parameters; with one property they take 3 +
// 2 = 5. Slots 7 and 8 must therefore move down to 4 and 5, over the IP values, in every array
// that runs parallel to PAR.
TEST(KeepResistivitiesOnly, MovesTheBoundariesOfAllFiveArraysAndCountsTwoLayersLessOne) {
  ModelRecord model = ipModel();
  ASSERT_TRUE(keepResistivitiesOnly(model));
  EXPECT_EQ(model.PropsPerLayer, 1);
  EXPECT_EQ(model.NumParams, 5);
  // ipModel stores k in PAR(k), so these numbers are both the expected values and the slots they
  // came from: kept[3] is 7, hence PARU(4) is 107 and PARD(4) is 207.
  const float kept[] = {1, 2, 3, 7, 8};
  for (int k = 1; k <= 5; ++k) {
    EXPECT_FLOAT_EQ(model.PAR(k), kept[k - 1]) << k;
    EXPECT_FLOAT_EQ(model.PARU(k), 100.0f + kept[k - 1]) << k;
    EXPECT_FLOAT_EQ(model.PARD(k), 200.0f + kept[k - 1]) << k;
  }
  EXPECT_TRUE(isTrue(model.LFIX(4))) << "the first thickness stays fixed";
  EXPECT_FALSE(isTrue(model.LFIX(5)));
  EXPECT_TRUE(isTrue(model.LMTP(5))) << "the second thickness keeps its limit";
}

// A false return means the model was left as it was. With room for six flags the boundaries at 7
// and 8 have none to move, so the routine has to refuse before it overwrites PAR(4), still the
// first IP value here.
TEST(KeepResistivitiesOnly, LeavesModelsOfOnePropertyOrShortArraysAlone) {
  ModelRecord single = ipModel();
  single.PropsPerLayer = 1;
  EXPECT_FALSE(keepResistivitiesOnly(single));
  EXPECT_EQ(single.NumParams, 8);

  ModelRecord shortArrays = ipModel();
  ASSERT_TRUE(shortArrays.LMTP.allocate(6));  // the flags end before the boundaries
  EXPECT_FALSE(keepResistivitiesOnly(shortArrays));
  EXPECT_EQ(shortArrays.PropsPerLayer, 2);
  EXPECT_FLOAT_EQ(shortArrays.PAR(4), 4.0f);
}

TEST(NewSoundingMembers, ElevenMembersWithTheirDefaultNames) {
  const std::pair<int, std::string_view> names[] = {
      {40037, "New DC Data *"},    {40067, "New DC/IP Data *"}, {40039, "New MaxMin Data *"},
      {40088, "New EMS Data *"},   {40062, "New MT Data *"},    {40073, "New TEM Data *"},
      {40230, "New H TEM Data *"}, {40169, "New CLBZ Data *"},  {40179, "New MTEM Data *"},
      {40180, "New mFEM Data *"},  {40222, "New SBTEM Data *"},
  };
  // The size check and the lookups work together: a member added to the table without a row here
  // fails the first, a renamed or renumbered one fails the second.
  EXPECT_EQ(newSoundingMembers().size(), std::size(names));
  for (const auto& [id, name] : names) {
    const NewSoundingMember* member = newSoundingMember(id);
    // The lookup answers an unknown number with a null pointer, so the result is tested before it
    // is used.
    ASSERT_NE(member, nullptr) << id;
    EXPECT_EQ(member->defaultName, name) << id;
    EXPECT_NE(name.find('*'), std::string_view::npos) << "the name question is always asked";
  }
  EXPECT_EQ(newSoundingMember(40238), nullptr) << "the merge is a command of its own";
  // The TEM members keep their model and their sweep arrays until the sweep count changes.
  for (const int id : {40073, 40230}) {
    EXPECT_FALSE(newSoundingMember(id)->putsModel) << id;
    EXPECT_TRUE(newSoundingMember(id)->asksSweeps) << id;
    EXPECT_EQ(newSoundingMember(id)->reset, PointReset::ZeroPointsBeforeDialog) << id;
  }
}

TEST(RereadReader, FollowsTheDataTypeAndNeverGivesAnotherMethodDcData) {
  struct Row {
    std::string_view type;
    int props;
    FlatReaderChoice reader;
  };
  // The number of properties decides between the two DC readers, Res for one and ResIP for two.
  // The marine rows with two properties still get the reader of their own method, and types
  // without a flat reader give None.
  const Row rows[] = {
      {kSchlumbergerArray, 1, FlatReaderChoice::Res},   {kWennerArray, 2, FlatReaderChoice::ResIP},
      {kVerticalCoaxial, 1, FlatReaderChoice::Fem},     {kEmConductivityData, 1, FlatReaderChoice::Ems},
      {kCircularLoopHz, 1, FlatReaderChoice::Mt},       {kMarineFEMInlineE, 2, FlatReaderChoice::Mt},
      {kSegmentedWireLOTEM, 1, FlatReaderChoice::Tem},  {kVerticalHFieldTEM, 1, FlatReaderChoice::HTem},
      {kMarineTEMEHData, 2, FlatReaderChoice::HTem},    {kSurfaceBoreholeHz, 1, FlatReaderChoice::HTem},
      {kSeaFloorMTDataTE, 1, FlatReaderChoice::None},   {kGroundingImpedance, 1, FlatReaderChoice::None},
  };
  for (const Row& row : rows) EXPECT_EQ(rereadReaderFor(row.type, row.props), row.reader) << row.type;
}

}  // namespace
}  // namespace orva
