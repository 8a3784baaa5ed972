// The layout of the sounding window's frames on the page: data panels, model panels, the leftward
// MT axis, the model on the data plot, the turned linear depth axis.

#include "plots/sounding_frames.h"

#include "data/sounding_pair.h"
#include "tests/plots/plot_sounding.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>

namespace orva {
namespace {

using testing_support::giveModel;
using testing_support::soundingOf;

// Checks where the data and model frames land on the page, in inches, and which sides carry
// annotation. Most tests build a sounding with soundingWith and pass it to layOut, which shares
// the data with the smooth twin and then sets the data frames before the model frames. The frames
// are members, so tests that loop over rows clear the ones they check. Signed widths and heights
// tell the direction of an axis.
constexpr float kFramesTolerance = 1e-5f;

// Divisions times inches per unit, with the sign kept: an axis running leftward has a negative
// width, and height does the same for one running down.
float width(const PlotFrame& f) { return static_cast<float>(f.XDivisions) * f.XInchesPerUnit; }
float height(const PlotFrame& f) { return static_cast<float>(f.YDivisions) * f.YInchesPerUnit; }

class SoundingFrames : public testing_support::PlotRangeTest {
 protected:
  void layOut(SoundingRecord& s) {
    shareSoundingData(twin, s);
    SetDataFrames(s, twin, data, model);
    SetModelFrames(s, twin, data, model);
  }
  SmoothTwin twin;
  std::array<PlotFrame, 2> data{};
  std::array<PlotFrame, 2> model{};
};

// A sounding of the type with rising values over spacings (frequencies) 1 .. 1000, the given
// components and panels, and a 3-layer model.
SoundingRecord soundingWith(std::string_view type, int components, int panels) {
  testing_support::Columns values(static_cast<std::size_t>(components), {10.0f, 20.0f, 40.0f, 80.0f});
  if (components >= 2) values[1] = {10.0f, 30.0f, 45.0f, 60.0f};
  SoundingRecord s = soundingOf(type, {{1.0f, 10.0f, 100.0f, 1000.0f}}, values);
  s.NumGraphs = panels;
  s.LOGDAT.allocate(components, 1, 1, kTrue);
  if (components >= 2) s.LOGDAT(2) = kFalse;
  // Three resistivities followed by two thicknesses, as the bottom layer has none: 2 x 3 - 1 = 5
  // parameters.
  giveModel(s, 3, 1, {100.0f, 10.0f, 1000.0f, 5.0f, 20.0f});
  return s;
}

TEST_F(SoundingFrames, DataPanelsFollowTheirCountTypeAndView) {
  struct Row {
    std::string name;
    std::string_view type;
    int components;
    int panels;
    bool modelOnData;
    float x0, y0, width0, height0;  // frame 1
    bool bottom0;
    float y1, height1;  // frame 2 when laid out
  };
  // All the layouts fill the 6 inches above y = 1.25. Two panels split them as 2 below and 4
  // above, so the upper one starts at 1.25 + 2 = 3.25. The leftward MT axis covers the same strip
  // as a 5 inch axis from 1.25, starting at its far end: 6.25 - 5 = 1.25.
  const Row rows[] = {
      {"Schlumberger, one panel", kSchlumbergerArray, 1, 1, false, 1.25f, 1.25f, 5.0f, 6.0f, true, 0, 0},
      {"DC and IP in two panels", kSchlumbergerArray, 2, 2, false, 1.25f, 3.25f, 5.0f, 4.0f, false, 1.25f, 2.0f},
      {"MT: the x axis runs leftward from 6.25", kMagnetotelluricData, 2, 2, false, 6.25f, 3.25f, -5.0f, 4.0f, false,
       1.25f, 2.0f},
      {"MT with the model on the data plot: 8.5 in, not reversed", kMagnetotelluricData, 2, 2, true, 1.25f, 3.25f,
       8.5f, 4.0f, false, 1.25f, 2.0f},
      {"Schlumberger, model on the data plot", kSchlumbergerArray, 1, 1, true, 1.25f, 1.25f, 8.5f, 6.0f, true, 0, 0},
      {"panels and components differ: all in frame 1", kSchlumbergerArray, 2, 1, false, 1.25f, 1.25f, 5.0f, 6.0f, true,
       0, 0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // GoogleTest runs SetUp once per test, so each row calls it again, before setting its own
    // switch.
    SetUp();
    state().LMODONDAT = row.modelOnData;
    data = {};
    SoundingRecord s = soundingWith(row.type, row.components, row.panels);
    layOut(s);
    EXPECT_EQ(data[0].XOrigin, row.x0);
    EXPECT_EQ(data[0].YOrigin, row.y0);
    EXPECT_NEAR(width(data[0]), row.width0, kFramesTolerance);
    EXPECT_NEAR(height(data[0]), row.height0, kFramesTolerance);
    EXPECT_EQ(isTrue(data[0].AnnotateBottom), row.bottom0);
    EXPECT_TRUE(isTrue(data[0].AnnotateLeft));
    EXPECT_FALSE(isTrue(data[0].AnnotateRight) || isTrue(data[0].AnnotateTop));
    if (row.panels == 2) {
      EXPECT_EQ(data[1].YOrigin, row.y1);
      EXPECT_NEAR(height(data[1]), row.height1, kFramesTolerance);
      EXPECT_EQ(data[1].XOrigin, data[0].XOrigin) << "the lower panel shares the upper one's x axis";
      EXPECT_EQ(data[1].XInchesPerUnit, data[0].XInchesPerUnit);
      EXPECT_TRUE(isTrue(data[1].AnnotateBottom) && isTrue(data[1].AnnotateLeft));
    }
  }
}

TEST_F(SoundingFrames, TheMtPhasePanelIsTheFixedLinearPhaseAxis) {
  SoundingRecord s = soundingWith(kMagnetotelluricData, 2, 2);
  layOut(s);
  EXPECT_FALSE(isTrue(data[1].YLogarithmic));
  EXPECT_EQ(data[1].YStart, 0.0f);
  // The values run only from 10 to 60, so an end at 90 shows that the axis does not come from the
  // data.
  EXPECT_EQ(data[1].YStep * static_cast<float>(data[1].YDivisions), 90.0f);
  EXPECT_TRUE(isTrue(data[0].YLogarithmic));
}

TEST_F(SoundingFrames, ModelPanelsOneOrTwoWithTheDepthAxisDownward) {
  struct Row {
    std::string name;
    int properties;
    int ipLayers;
    int panels;
  };
  // A second property alone does not open a second panel: ModelInt2 must hold a layer count too.
  // The 2.5 inches are then halved, and panel 2 starts at 7.25 + 1.25 = 8.5.
  const Row rows[] = {{"one property", 1, 0, 1}, {"two properties, IP panel", 2, 3, 2}, {"two, no IP count", 2, 0, 1}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    SetUp();
    model = {};
    SoundingRecord s = soundingWith(kWennerArray, 1, 1);
    if (row.properties == 2) giveModel(s, 3, 2, {100.0f, 10.0f, 1000.0f, 5.0f, 6.0f, 7.0f, 5.0f, 20.0f});
    // Set after giveModel, so that the row's count is the one that holds.
    s.ModelInt2 = row.ipLayers;
    layOut(s);
    EXPECT_EQ(model[0].XOrigin, 7.25f);
    EXPECT_NEAR(width(model[0]), row.panels == 2 ? 1.25f : 2.5f, kFramesTolerance);
    EXPECT_TRUE(isTrue(model[0].YLogarithmic));
    EXPECT_LT(model[0].YInchesPerUnit, 0.0f);
    // The depth axis starts at the top, 1.25 + 6 = 7.25, and its negative scale carries it down 6
    // inches to 1.25.
    EXPECT_NEAR(model[0].YOrigin, 7.25f, kFramesTolerance);
    EXPECT_NEAR(height(model[0]), -6.0f, kFramesTolerance);
    EXPECT_TRUE(isTrue(model[0].AnnotateBottom) && isTrue(model[0].AnnotateLeft));
    if (row.panels == 2) {
      EXPECT_EQ(model[1].XOrigin, 8.5f);
      EXPECT_NEAR(width(model[1]), 1.25f, kFramesTolerance);
      EXPECT_NEAR(model[1].YOrigin, 7.25f, kFramesTolerance);
      EXPECT_TRUE(isTrue(model[1].AnnotateBottom));
      EXPECT_FALSE(isTrue(model[1].AnnotateLeft));
    } else {
      EXPECT_EQ(model[1].XOrigin, 0.0f) << "frame 2 is not touched";
    }
  }
}

TEST_F(SoundingFrames, ALinearDepthAxisIsTurnedInPlace) {
  PlotFrame frames[1]{};
  frames[0].YStart = 0.0f;
  frames[0].YStep = 50.0f;
  frames[0].YDivisions = 4;
  frames[0].XDivisions = 2;
  LayoutModelFrames(frames, 1);
  // The linear axis is reversed through its labels, not its scale: it starts at 0 + 4 x 50 = 200
  // and steps by -50, while the inches per unit stay positive at 6 / 4 = 1.5.
  EXPECT_EQ(frames[0].YStart, 200.0f);
  EXPECT_EQ(frames[0].YStep, -50.0f);
  EXPECT_EQ(frames[0].YOrigin, 1.25f);
  EXPECT_EQ(frames[0].YInchesPerUnit, 1.5f);
  EXPECT_EQ(frames[0].XInchesPerUnit, 1.25f);
}

TEST_F(SoundingFrames, NoParametersAreRaisedToOneAndFramesWithoutCountsStayFinite) {
  SoundingRecord s = soundingWith(kSchlumbergerArray, 1, 1);
  s.NumParams = 0;
  s.NumPoints = 0;
  twin.NumParams = -3;
  SetDataFrames(s, twin, data, model);
  EXPECT_EQ(s.NumParams, 1);
  EXPECT_EQ(twin.NumParams, 1);
  for (const PlotFrame& f : data) {
    EXPECT_TRUE(std::isfinite(f.XInchesPerUnit) && std::isfinite(f.YInchesPerUnit));
  }
  LayoutModelFrames(std::span<PlotFrame>{}, 2);  // no frames: nothing to lay out
}

}  // namespace
}  // namespace orva
