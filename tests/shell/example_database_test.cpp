// The example database (examples/EXAMPLES.OVP, made by tools/make_examples from the field data in
// examples/sources): read through the program's reader, it holds the real soundings as their
// sources give them, each with a fitted model, and the profile it opens with.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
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

// The example database read through the program's reader, with nothing said.
class ExampleDatabase : public ::testing::Test {
 protected:
  void SetUp() override {
    const std::filesystem::path file = testing_support::exampleDatabaseFile();
    ASSERT_TRUE(std::filesystem::exists(file)) << file;
    testing_support::resetProgramState();
    ASSERT_EQ(allocateProfileStorage(database), 0);
    PlotFrame mapFrame;
    bool cancel = true;
    MessageBoxScript boxes;
    testing_support::loadExampleDatabase(database, mapFrame, cancel);
    ASSERT_FALSE(cancel);
    EXPECT_TRUE(boxes.shown().empty());
  }
  void TearDown() override { testing_support::resetProgramState(); }

  SoundingDatabase database;
};

TEST_F(ExampleDatabase, HoldsTheFieldSoundingsWithFittedModelsAndOpensWithTheProfile) {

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
  // The TEM line, which the database opens with, and the DC soundings' line.
  struct ProfileRow {
    std::string name;
    std::string_view type;
    int firstSounding;
    int count;
  };
  const ProfileRow profiles[] = {{"Metzabok", kCoincidentLoopTEM, 4, 4}, {"Myanmar", kMixedDataType, 1, 3}};
  ASSERT_EQ(database.NumProfiles, 2);
  for (int p = 1; p <= 2; ++p) {
    const ProfileRow& row = profiles[p - 1];
    const ProfileRecord& profile = database.Profiles(p);
    SCOPED_TRACE(row.name);
    EXPECT_EQ(profile.ProfileName.str(), row.name);
    EXPECT_TRUE(sameDataType(profile.ProfileDataType, row.type));
    ASSERT_EQ(positionCount(profile), row.count);
    for (int i = 1; i <= row.count; ++i) {
      EXPECT_EQ(profile.DatabaseIndex(i), row.firstSounding + i - 1);
      if (i > 1) {
        EXPECT_GT(profile.Distance(i), profile.Distance(i - 1)) << "ordered along the line, stations apart";
      }
    }
  }
}

// The potential of a unit current at distance r on a layered earth, by quadrature of the
// resistivity transform (the Pekeris recursion) against J0, the half-space part in closed form.
double layeredPotential(const std::vector<double>& rho, const std::vector<double>& thickness, double r) {
  const auto transform = [&](double lambda) {
    double t = rho.back();
    for (std::size_t j = thickness.size(); j-- > 0;) {
      const double th = std::tanh(lambda * thickness[j]);
      t = (t + rho[j] * th) / (1.0 + t * th / rho[j]);
    }
    return t;
  };
  double depth = 0.0;
  for (const double h : thickness) depth += h;
  const double last = 25.0 / thickness.front();  // the transform is rho1 to e^-50 beyond
  const double width = std::min(std::numbers::pi / r, 0.25 / depth);
  // 8-point Gauss-Legendre on each panel.
  const double nodes[] = {0.1834346424956498, 0.5255324099163290, 0.7966664774136267, 0.9602898564975363};
  const double weights[] = {0.3626837833783620, 0.3137066458778873, 0.2223810344533745, 0.1012285362903763};
  double integral = 0.0;
  for (double a = 0.0; a < last; a += width) {
    const double mid = a + 0.5 * width;
    for (int q = 0; q < 4; ++q) {
      for (const double sign : {-1.0, 1.0}) {
        const double lambda = mid + sign * 0.5 * width * nodes[q];
        integral += weights[q] * 0.5 * width * (transform(lambda) - rho.front()) * std::cyl_bessel_j(0.0, lambda * r);
      }
    }
  }
  return (rho.front() / r + integral) / (2.0 * std::numbers::pi);
}

// Mawlamyine 1 was measured in four segments (MN/2 1, 5, 10 and 20 m); the data keep their levels
// and the synthetic curve is shifted to them, the last (long-spacing) segment keeping its own level:
// each point's response is multiplied by the level ratios, at the repeated spacings, of all the
// segment ends after it. The stored synthetic curve equals the stored model's Schlumberger response
// computed here independently, times those products taken from the data.
TEST_F(ExampleDatabase, MawlamyineOnesSyntheticIsItsModelsResponseShiftedToTheDataSegments) {
  const SoundingRecord& s = database.Soundings(1);
  ASSERT_EQ(s.SoundingName.str(), "Mawlamyine 1");
  ASSERT_TRUE(isTrue(s.ResponseValid));
  const int layers = s.NumLayers;
  std::vector<double> rho, thickness;
  for (int j = 1; j <= layers; ++j) rho.push_back(s.PAR(j));
  for (int j = 1; j < layers; ++j) thickness.push_back(s.PAR(layers + j));

  // The segment ends and their level ratios, from the data.
  const int n = s.NumPoints;
  std::vector<double> shift(static_cast<std::size_t>(n + 1), 1.0);  // the product after each point
  std::vector<double> ratios;
  for (int i = n - 1; i >= 1; --i) {
    shift[static_cast<std::size_t>(i)] = shift[static_cast<std::size_t>(i + 1)];
    if (s.TIME(i + 1, 1) > s.TIME(i, 1)) continue;
    double ratio = 1.0;
    for (int l = 1; l <= i; ++l) {
      for (int m = i + 1; m <= n && (m == i + 1 || s.TIME(m, 1) > s.TIME(m - 1, 1)); ++m) {
        if (s.TIME(l, 1) == s.TIME(m, 1)) ratio = double{s.VOLTS(l, 1)} / double{s.VOLTS(m, 1)};
      }
    }
    ratios.push_back(ratio);
    shift[static_cast<std::size_t>(i)] *= ratio;
  }
  ASSERT_EQ(ratios.size(), 3u) << "the MN changes at AB/2 40, 100 and 200 m";
  EXPECT_NEAR(shift[1], (102.23 / 407.28) * (287.21 / 520.2) * (605.24 / 1059.74), 0.002);

  for (int i = 1; i <= n; ++i) {
    const double L = s.TIME(i, 1);
    const double l = 0.5 * double{s.TIME(i, 2)};
    const double k = std::numbers::pi * (L * L - l * l) / (2.0 * l);
    const double response = 2.0 * k * (layeredPotential(rho, thickness, L - l) - layeredPotential(rho, thickness, L + l));
    const double shifted = response * shift[static_cast<std::size_t>(i)];
    EXPECT_NEAR(double{s.SVOLT(i, 1)}, shifted, 0.005 * shifted) << "AB/2 " << L << " m, MN " << s.TIME(i, 2) << " m";
    if (i == 1) {
      EXPECT_NEAR(response, 19750.0, 400.0) << "the unshifted response at 5 m";
    }
  }
}

}  // namespace
}  // namespace orva
