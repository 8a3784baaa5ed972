// The profile window's data pane drawn on Qt's offscreen platform and read back from the screen
// device: titles by data type and mode, the cover-crop transect's pseudosection cell by cell
// against its readings interpolated by hand, the colour bar, the line colours, and the pane's
// answers to bad profiles.

#include "data/ems_depth_root.h"
#include "data/profiles.h"
#include "plots/profile/profile_data_pane.h"
#include "plots/profile/profile_ranges.h"
#include "plots/profile/section_colours.h"
#include "tests/plots/drawing_fixture.h"
#include "tests/plots/profile/profile_fixture.h"
#include "toolkit/core/message_box.h"
#include "util/abs_range.h"
#include "util/penplot/frame_transforms.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace orva {
namespace {

using testing_support::MapDocument;
using testing_support::TraceLine;
using testing_support::TracePoint;

constexpr float kPixel = 1.0f / 80.0f;  // in: the test window's pixels

// Fixture for drawing tests: a test builds a profile in doc, draws it with draw and reads back the
// lines, texts and cells the screen device recorded. The profile references handed out point into
// doc's database, so they hold while doc lives. The message script is not emptied by draw, so
// message counts add up over the draws of one test.
class ProfilePane : public testing_support::SoundingDrawingTest {
 protected:
  // Draws pane 1 of the profile with its axes on a fresh page.
  void draw(ProfileRecord& p, bool axes = true) {
    // The fresh page drops what an earlier draw recorded, so a test that draws twice reads back
    // the second drawing alone.
    startPage();
    PlotProfile(p, 1, axes);
  }
  bool drew(std::string_view text) const {
    const auto all = texts();
    // The whole text must match, so a label "1000" does not count as "100".
    return std::any_of(all.begin(), all.end(), [text](const auto& t) { return t.text == text; });
  }
  // The cover-crop transect built along its eastings, in the data pane mode given.
  ProfileRecord& transect(std::string_view mode) {
    const auto positions = testing_support::addCoverCropTransect(doc.database);
    EXPECT_EQ(positions.size(), 30u);
    // The distances passed are zeros because coordinate choice 1 replaces them with the stations'
    // eastings.
    ProfileRecord& p = testing_support::builtProfile(doc.database, positions, std::vector<float>(positions.size()), 1);
    // builtProfile sets both panes to ZABO, so the modes are set after it, and ProfileAxisRanges
    // must follow to lay out the frames for the new modes.
    p.DataPaneMode.assign(mode);
    p.ModelPaneMode.assign("NONE");
    p.SectionStyle = 4;
    ProfileAxisRanges(p);
    return p;
  }
  std::vector<std::string> messages() const {
    std::vector<std::string> texts;
    for (const auto& m : boxes.shown()) texts.push_back(m.text);
    return texts;
  }

  MapDocument doc;
  MessageBoxScript boxes;
};

TEST_F(ProfilePane, TitlesFollowTheDataTypeAndTheMode) {
  ProfileRecord& p = transect("PROF");
  draw(p);
  EXPECT_TRUE(drew("ApparentConductivity(mS/m)"));  // drawn texts hold no blanks
  EXPECT_TRUE(drew("ProfileDistance(m)"));
  EXPECT_TRUE(drew("LINE1"));
  // The same profile is drawn again in another mode; without the new call of ProfileAxisRanges the
  // frames would still be those of the curve pane.
  p.DataPaneMode.assign("SECS");
  ProfileAxisRanges(p);
  draw(p);
  EXPECT_TRUE(drew("EffectivePenetration(m)"));
  EXPECT_EQ(p.DataKindCode, 4);

  // A document of its own gives the coil soundings database positions 1 and 2 and leaves the
  // transect's profile in doc untouched.
  MapDocument fem;
  for (const float e : {0.0f, 50.0f}) {
    SoundingRecord s = testing_support::soundingOf(kHorizontalCoplanar, {{100.0f, 1000.0f}}, {{3.0f, 9.0f}, {1.0f, 2.0f}});
    s.Easting = e;
    s.DataUnit.assign("(ppm)");
    testing_support::addStation(fem.database, std::move(s), "F");
  }
  ProfileRecord& coils = testing_support::builtProfile(fem.database, {1, 2}, {0.0f, 50.0f});
  coils.DataPaneMode.assign("PROF");
  draw(coils);
  EXPECT_TRUE(drew("In-Phase&Quadrature(ppm)"));
}

// The transect's reading at pseudo-depth y and distance x, interpolated by hand: along each
// station's horizontal-dipole penetration depths, then linearly between the stations.
float handInterpolated(const ProfileRecord& p, float x, float y) {
  std::vector<float> distances;
  std::vector<float> values;
  for (int i = 1; i <= positionCount(p); ++i) {
    const SoundingRecord& s = p.SoundingCopies(i);
    std::vector<float> d, v;
    for (int j = 1; j <= 3; ++j) {
      // The depth comes from the coil spacing in column 2 and column 3, which the transect fills
      // with 0. 'H' belongs with component 1 read below, the horizontal dipoles; pairing it with
      // component 2 would set readings at the wrong depths.
      d.push_back(EmsDepthRoot(s.TIME(j, 2), s.TIME(j, 3), 'H'));
      v.push_back(s.VOLTS(j, 1));
    }
    // Above the first depth the first reading holds and below the third the last one does, so
    // nothing is extrapolated.
    float value = y <= d[0] ? v[0] : y >= d[2] ? v[2] : 0.0f;
    for (int j = 0; j < 2; ++j) {
      // Linear in depth: with readings 10 and 20 at depths 1 and 3, y = 1.5 gives 10 + 10 * 0.5 /
      // 2 = 12.5.
      if (y > d[j] && y < d[j + 1]) value = v[j] + (v[j + 1] - v[j]) * (y - d[j]) / (d[j + 1] - d[j]);
    }
    distances.push_back(p.Distance(i));
    values.push_back(value);
  }
  // The ends are handled first, so that the search below lands strictly inside the list and both k
  // - 1 and k are valid.
  if (x <= distances.front()) return values.front();
  if (x >= distances.back()) return values.back();
  // Needs ascending distances, which building by easting gives. upper_bound finds the first
  // station beyond x, so distances[k] > x >= distances[k - 1] and the divisor cannot be zero, even
  // with stations at one distance. For distances 0, 5, 10 and x = 5, k is 2 and the result is
  // values[1].
  const auto k = static_cast<std::size_t>(std::upper_bound(distances.begin(), distances.end(), x) - distances.begin());
  return values[k - 1] + (values[k] - values[k - 1]) * (x - distances[k - 1]) / (distances[k] - distances[k - 1]);
}

TEST_F(ProfilePane, EachCellOfTheConductivitySectionShowsTheReadingsInterpolatedAtItsPlace) {
  ProfileRecord& p = transect("SECS");
  draw(p);
  const PlotFrame& f = p.PseudosectionFrame[0];
  // The bounds start crossed, so the first reading sets both, and they are carried from station to
  // station.
  float lo = 1e30f;
  float hi = -1e30f;
  for (int i = 1; i <= positionCount(p); ++i) {
    // Six values are three spacings by two components: the colour scale spans both components,
    // though the cells are checked against component 1.
    AbsRange(p.SoundingCopies(i).VOLTS.values(), 6, lo, hi);
  }
  const float zmin = std::log10(lo);
  const float zmax = std::log10(hi);
  const auto cells = devices.screen.withOpcode(kOpRectangleSolid);
  ASSERT_GT(cells.size(), 1000u);
  int checked = 0;
  // Taking one cell in 37 keeps the test short; the more than 100 checks demanded at the end
  // therefore need over 3700 cells.
  for (std::size_t k = 0; k < cells.size(); k += 37) {
    const auto& c = cells[k];
    // The two corners may come in either order, hence the minima below to find the lower left one.
    const TracePoint a = testing_support::pageOf(c.params.x[0], c.params.y[0]);
    const TracePoint b = testing_support::pageOf(c.params.x[1], c.params.y[1]);
    // A cell takes its lower left node's colour; the node lies within a pixel (1/80 in) of the
    // cell's corner on the screen, so the colour is that of a place within a pixel of it.
    const float px = std::min(a.x, b.x);
    const float py = std::min(a.y, b.y);
    // DataToPaperX measures from the frame's origin, while px is a place on the page, so the
    // origin is added before comparing.
    if (px > f.XOrigin + DataToPaperX(29.0f, f)) continue;  // the colour bar's cells
    // Both limits start at the far end of the other, so the first colour computed replaces them.
    int least = 255;
    int most = 16;
    for (const float ox : {-kPixel, 0.0f, kPixel}) {
      for (const float oy : {-kPixel, 0.0f, kPixel}) {
        const float value = handInterpolated(p, PaperToDataX(px + ox, f), PaperToDataY(py + oy, f));
        const int colour = sectionColour(std::log10(value), zmin, zmax, true, true);
        least = std::min(least, colour);
        most = std::max(most, colour);
      }
    }
    // One colour index of slack on either side allows for rounding at the edge between two
    // colours.
    EXPECT_GE(c.curIndex, least - 1) << "cell at page " << px << ", " << py;
    EXPECT_LE(c.curIndex, most + 1) << "cell at page " << px << ", " << py;
    ++checked;
  }
  // Skipped cells are not counted, so the test cannot pass by skipping nearly everything.
  EXPECT_GT(checked, 100);
  EXPECT_TRUE(messages().empty());
}

TEST_F(ProfilePane, TheColourBarIsAsTallAsTheSectionBesideItsRightEdgeWithItsDecades) {
  ProfileRecord& p = testing_support::openMetzabok(doc, "SECS");
  p.SectionStyle = 4;
  draw(p);
  const PlotFrame& f = p.PseudosectionFrame[0];
  const float barLeft = f.XOrigin + f.ClipHighX;
  // A section runs down from its origin with negative inches per unit, so the magnitude is needed
  // for a height.
  const float height = std::fabs(static_cast<float>(f.YDivisions) * f.YInchesPerUnit);
  float longest = 0.0f;
  for (const TraceLine& l : lines()) {
    // The longest vertical within 0.002 in of the bar's right edge is kept, so shorter strokes
    // there do not matter; if no line is found the length stays 0 and the check fails.
    if (l.vertical() && std::fabs(l.from.x - (barLeft + 0.2f)) < 2e-3f) longest = std::max(longest, l.length());
  }
  EXPECT_NEAR(longest, height, 0.02f) << "the bar's outer edge runs the section's height";
  for (const char* label : {"0.1", "1", "10", "100", "1000", "ApparentResistivity(Ohm-m)", "Time(ms)"}) {
    EXPECT_TRUE(drew(label)) << label;
  }
  EXPECT_TRUE(messages().empty());
}

TEST_F(ProfilePane, LineColoursCycleThroughTheEvenPensAndADataLineIsBlack) {
  settingsCommon().KGRID = 1;
  settingsCommon().LAYEREDP = false;
  settingsCommon().LSMOOTHP = false;
  stateCommon().LINECOLORS = true;
  ProfileRecord& p = testing_support::openMetzabok(doc, "PROF");
  p.CurvePointCount = 8;
  // The axes are left out, because their lines would add pens of their own to the list.
  draw(p, false);
  std::vector<int> pens;
  for (const TraceLine& l : lines()) {
    // A pen is noted only when it differs from the previous line's, so a curve of many segments
    // counts once. The eight curves give seven even pens and then 2 again.
    if (pens.empty() || pens.back() != l.pen) pens.push_back(l.pen);
  }
  EXPECT_EQ(pens, (std::vector<int>{2, 4, 6, 8, 10, 12, 14, 2}));

  settingsCommon().LAYEREDP = true;
  stateCommon().LDATALINE = true;
  p.CurvePointCount = 1;
  draw(p, false);
  pens.clear();
  for (const TraceLine& l : lines()) {
    if (pens.empty() || pens.back() != l.pen) pens.push_back(l.pen);
  }
  // The black data line still uses up the first place in the cycle, so the curve after it gets pen
  // 4 and not 2.
  EXPECT_EQ(pens, (std::vector<int>{0, 4})) << "the data line, then the layered curve in the next colour";
}

TEST_F(ProfilePane, SmallGraphsOfNoStretchAreStretchedByOne) {
  ProfileRecord& p = testing_support::openMetzabok(doc, "ZABO");
  p.ZaboDataScale = 0.0f;
  draw(p);
  // The stretch used is written back into the profile, so the caller's record changes from 0 to 1.
  EXPECT_FLOAT_EQ(p.ZaboDataScale, 1.0f);
  EXPECT_GT(lines().size(), 100u);
}

TEST_F(ProfilePane, AnEmptyColourRangeFallsBackToTheDefaultsWithAMessage) {
  ProfileRecord& p = testing_support::openMetzabok(doc, "SECS");
  // Equal bounds are one empty range; the crossed pair is what ProfileValueRange leaves when no
  // sounding has a model.
  for (const auto& [lo, hi] : {std::pair{10.0f, 10.0f}, std::pair{1e20f, -1e20f}}) {
    settingsCommon().ZVMIN = lo;
    settingsCommon().ZVMAX = hi;
    draw(p);
    EXPECT_TRUE(drew("1000")) << "the bar of 0.1 .. 1000";
    EXPECT_FALSE(devices.screen.withOpcode(kOpRectangleSolid).empty());
  }
  // One message for each of the two draws.
  ASSERT_EQ(messages().size(), 2u);
  EXPECT_EQ(messages()[0], "Color fill range 10 to 10 is empty: 0.1 to 1000 used");
}

TEST_F(ProfilePane, APseudoDepthAxisFromZeroOrDataWithoutValuesDrawNoSection) {
  for (const float e : {0.0f, 50.0f}) {
    // The first abscissa is 0, which the pseudo-depth axis cannot start from; the two-coil
    // sounding of the titles test starts at 100 instead.
    SoundingRecord s = testing_support::soundingOf(kHorizontalCoplanar, {{0.0f, 1000.0f}}, {{3.0f, 9.0f}, {1.0f, 2.0f}});
    s.Easting = e;
    s.NumSweeps = 1;
    s.NSET.allocate(1);
    s.NSET(1) = 2;
    testing_support::addStation(doc.database, std::move(s), "F");
  }
  ProfileRecord& coils = testing_support::builtProfile(doc.database, {1, 2}, {0.0f, 50.0f});
  coils.DataPaneMode.assign("SECS");
  ProfileAxisRanges(coils);
  draw(coils);
  EXPECT_TRUE(devices.screen.withOpcode(kOpRectangleSolid).empty());
  ASSERT_EQ(messages().size(), 1u);
  EXPECT_EQ(messages()[0], "Pseudosection axis must start above 0");

  MapDocument missing;
  for (const float e : {0.0f, 50.0f}) {
    SoundingRecord s = testing_support::linearDcSounding(e, 0.0f, 1.0f);
    // A reading of 1e20 counts as missing, so with all three replaced nothing is left to scale the
    // colours by.
    for (int j = 1; j <= 3; ++j) s.VOLTS(j, 1) = 1e20f;
    testing_support::addStation(missing.database, std::move(s), "M");
  }
  ProfileRecord& dc = testing_support::builtProfile(missing.database, {1, 2}, {0.0f, 50.0f});
  dc.DataPaneMode.assign("SECS");
  ProfileAxisRanges(dc);
  draw(dc);
  EXPECT_TRUE(devices.screen.withOpcode(kOpRectangleSolid).empty());
  // The first message is still in the list, so the new one is the second.
  ASSERT_EQ(messages().size(), 2u);
  EXPECT_EQ(messages()[1], "NO VALID COLOR VALUES IN (PSEUDO)SECTION");
}

TEST_F(ProfilePane, StationsAtOneDistanceAndShortSoundingsDrawWhatTheyCan) {
  testing_support::addStation(doc.database, testing_support::linearDcSounding(0.0f, 0.0f, 1.0f), "A");
  // One spacing whose only reading is not a number: the station has a place on the line but no
  // value to draw.
  SoundingRecord shortOne = testing_support::soundingOf(kSchlumbergerArray, {{1.0f}}, {{std::nanf("")}});
  shortOne.NumSweeps = 1;
  shortOne.NSET.allocate(1);
  shortOne.NSET(1) = 1;
  testing_support::addStation(doc.database, std::move(shortOne), "B");
  // Both stations stand at 5 m, so the profile has no length and no interval to interpolate over.
  ProfileRecord& p = testing_support::builtProfile(doc.database, {1, 2}, {5.0f, 5.0f});
  for (const char* mode : {"SECS", "PROF", "ZABO"}) {
    p.DataPaneMode.assign(mode);
    p.CurvePointCount = 3;  // beyond the second sounding's points: missing there
    // Each mode needs its own layout before it is drawn.
    ProfileAxisRanges(p);
    draw(p);
    EXPECT_FALSE(lines().empty()) << mode;
    if (std::string_view(mode) == "SECS") {
      EXPECT_FALSE(devices.screen.withOpcode(kOpRectangleSolid).empty()) << "a section across the whole frame";
    }
  }
}

}  // namespace
}  // namespace orva
