// The example database (examples/EXAMPLES.OVP, made by tools/make_examples from the field data in
// examples/sources): read through the program's reader, it holds the real soundings as their
// sources give them, each with a fitted model, and the profile it opens with.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "data/data_type.h"
#include "data/profile_file.h"
#include "data/profiles.h"
#include "data/sounding_database.h"
#include "data/state_common.h"
#include "tests/shell/scripted_session.h"
#include "tests/support/example_database.h"

namespace orva {
namespace {

TEST(ExampleDatabase, HoldsTheFieldSoundingsWithFittedModelsAndOpensWithTheProfile) {
  const std::filesystem::path file = testing_support::exampleDatabaseFile();
  ASSERT_TRUE(std::filesystem::exists(file)) << file;
  testing_support::resetProgramState();
  SoundingDatabase database;
  ASSERT_EQ(allocateProfileStorage(database), 0);
  PlotFrame mapFrame;
  bool cancel = true;
  MessageBoxScript boxes;
  testing_support::loadExampleDatabase(database, mapFrame, cancel);
  ASSERT_FALSE(cancel);
  EXPECT_TRUE(boxes.shown().empty());

  struct Row {
    std::string name;
    std::string_view type;
    int points;
    float firstAbscissa;  // m (DC), ms (TEM)
    float firstValue;     // ohm-m (DC), V/A (TEM)
  };
  const Row rows[] = {
      // K V / I of the first rows: 37.6991 x 1441.82 mV / 38.81 mA and 37.6991 x 402.15 mV / 21.04 mA
      {"Mawlamyine 1", kSchlumbergerArray, 26, 5.0f, 1400.54f},
      {"Mawlamyine 2", kSchlumbergerArray, 29, 5.0f, 720.56f},
      // a = AB/2 - MN/2 = 4 m; the file's last row is no Wenner geometry and is left out
      {"Aung San", kWennerArray, 23, 4.0f, 289.83f},
      // the gates that hold data, from the first of them (ms, V/A)
      {"MET1", kCoincidentLoopTEM, 27, 0.01053f, 0.4473f},
      {"MET5", kCoincidentLoopTEM, 28, 0.00852f, -0.04566f},
      {"MET10", kCoincidentLoopTEM, 28, 0.00852f, 0.04154f},
      {"MET20", kCoincidentLoopTEM, 29, 0.00607f, 2.650f},
  };
  ASSERT_EQ(database.NumSoundings, 7);
  for (int k = 1; k <= 7; ++k) {
    const Row& row = rows[k - 1];
    const SoundingRecord& s = database.Soundings(k);
    SCOPED_TRACE(row.name);
    EXPECT_EQ(s.SoundingName.str(), row.name);
    EXPECT_TRUE(sameDataType(s.DataType, row.type));
    EXPECT_EQ(s.NumPoints, row.points);
    EXPECT_FLOAT_EQ(s.TIME(1, 1), row.firstAbscissa);
    EXPECT_NEAR(s.VOLTS(1, 1), row.firstValue, 1e-4f * std::fabs(row.firstValue));
    EXPECT_GE(s.NumLayers, 2);
    EXPECT_TRUE(isTrue(s.ResponseValid)) << "the model's response is computed";
    EXPECT_LT(s.MisfitPercent, 50.0f);
  }
  EXPECT_EQ(stateCommon().OpenSounding, 0);
  EXPECT_EQ(stateCommon().OpenProfile, 1);
  ASSERT_EQ(database.NumProfiles, 1);
  const ProfileRecord& profile = database.Profiles(1);
  EXPECT_EQ(profile.ProfileName.str(), "Metzabok");
  ASSERT_EQ(positionCount(profile), 4);
  for (int i = 1; i <= 4; ++i) {
    EXPECT_EQ(profile.DatabaseIndex(i), 3 + i);
    if (i > 1) {
      EXPECT_GT(profile.Distance(i), profile.Distance(i - 1)) << "ordered along the line";
    }
  }
  testing_support::resetProgramState();
}

}  // namespace
}  // namespace orva
