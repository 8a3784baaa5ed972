// Building a profile and laying out its frames: distances by the station coordinate chosen, deep
// working copies, the pane heights and origins, the distance, depth, data and pseudosection axes.

#include "data/profiles.h"
#include "data/sounding_pair.h"
#include "plots/profile/profile_ranges.h"
#include "tests/plots/profile/profile_fixture.h"
#include "util/penplot/frame_transforms.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <tuple>

namespace orva {
namespace {

using testing_support::builtProfile;
using testing_support::linearDcSounding;
using testing_support::MapDocument;

// Three Schlumberger stations; the database positions 1..3.
void addThreeStations(SoundingDatabase& database) {
  // The eastings 100, 300, 200 and northings 500, 200, 900 are ordered differently from each other
  // and from the database, so each coordinate choice gives an order of its own. The names A, B, C
  // stand for positions 1, 2, 3, and the factors 1, 2, 3 make the readings tell the stations
  // apart.
  testing_support::addStation(database, linearDcSounding(100.0f, 500.0f, 1.0f), "A");
  testing_support::addStation(database, linearDcSounding(300.0f, 200.0f, 2.0f), "B");
  testing_support::addStation(database, linearDcSounding(200.0f, 900.0f, 3.0f), "C");
}

std::vector<std::string> namesOf(const ProfileRecord& p) {
  std::vector<std::string> names;
  for (int i = 1; i <= positionCount(p); ++i) names.push_back(p.SoundingNames(i).str());
  return names;
}

TEST(BuildProfile, TheDistancesFollowTheStationCoordinateChosenInTheFinishDialog) {
  struct Row {
    int choice;
    std::vector<std::string> order;
    std::vector<float> distances;
  };
  // Traced for choice 1: the eastings of A, B, C are 100, 300, 200, which sorted give A, C, B at
  // 100, 200, 300. The along-line distances 0, 10, 30 count for choice 3 alone.
  const Row rows[] = {
      {1, {"A", "C", "B"}, {100.0f, 200.0f, 300.0f}},
      {2, {"B", "A", "C"}, {200.0f, 500.0f, 900.0f}},
      {3, {"A", "B", "C"}, {50.0f, 60.0f, 80.0f}},  // the start value 50 plus the along-line distances
  };
  for (const Row& row : rows) {
    MapDocument doc;
    addThreeStations(doc.database);
    // The start value 50 is passed for every choice, but the rows expect it in the distances of
    // choice 3 only.
    const ProfileRecord& p = builtProfile(doc.database, {1, 2, 3}, {0.0f, 10.0f, 30.0f}, row.choice, 50.0f);
    SCOPED_TRACE(row.choice);
    EXPECT_EQ(namesOf(p), row.order);
    ASSERT_EQ(copyCount(p), 3);
    for (int i = 1; i <= 3; ++i) {
      EXPECT_FLOAT_EQ(p.Distance(i), row.distances[static_cast<std::size_t>(i - 1)]);
      EXPECT_EQ(p.SoundingCopies(i).SoundingName.str(), row.order[static_cast<std::size_t>(i - 1)]);
      // The letter gives the database position, as 'C' - 'A' + 1 = 3, so the index must have been
      // sorted along with the names and distances.
      EXPECT_EQ(p.DatabaseIndex(i), row.order[static_cast<std::size_t>(i - 1)][0] - 'A' + 1);
      EXPECT_FLOAT_EQ(p.SoundingCopies(i).Easting, p.Easting(i)) << "copy i is the sounding at position i";
      EXPECT_EQ(p.SoundingFamily(i), kFamilyDcResistivity);
    }
  }
}

TEST(BuildProfile, EqualDistancesKeepTheSelectionOrder) {
  MapDocument doc;
  // N and S share the easting 100 and are selected with the northern one first, so a tie broken by
  // northing or by name would show. W, selected last, must still move to the front.
  testing_support::addStation(doc.database, linearDcSounding(100.0f, 900.0f, 1.0f), "N");
  testing_support::addStation(doc.database, linearDcSounding(100.0f, 100.0f, 1.0f), "S");
  testing_support::addStation(doc.database, linearDcSounding(50.0f, 500.0f, 1.0f), "W");
  const ProfileRecord& p = builtProfile(doc.database, {1, 2, 3}, {0.0f, 1.0f, 2.0f}, 1);
  EXPECT_EQ(namesOf(p), (std::vector<std::string>{"W", "N", "S"}));
}

TEST(BuildProfile, TheWorkingCopiesAreDeepCopiesOfTheDatabaseSoundings) {
  MapDocument doc;
  addThreeStations(doc.database);
  ProfileRecord& p = builtProfile(doc.database, {1, 2, 3}, {0.0f, 10.0f, 30.0f});
  // The database is changed after the build, once by overwriting a reading and once by freeing a
  // whole record, so a copy that shared storage would show either change.
  doc.database.Soundings(1).VOLTS(2, 1) = 777.0f;
  FreeSounding(doc.database.Soundings(2), doc.database.Twins(2));
  EXPECT_FLOAT_EQ(p.SoundingCopies(1).VOLTS(2, 1), 10.0f) << "the database's change is not the profile's";
  // Station B has the factor 2, so its reading at 100 m is 200.
  EXPECT_FLOAT_EQ(p.SoundingCopies(2).VOLTS(3, 1), 200.0f) << "the copy outlives the database's record";
  EXPECT_FALSE(p.SoundingCopies(1).VOLTS.sharesStorageWith(doc.database.Soundings(1).VOLTS));
}

TEST(BuildProfile, AMixedProfileGivesEachFamilyItsOwnRangeOnALogarithmicAxis) {
  MapDocument doc;
  testing_support::addStation(doc.database, linearDcSounding(0.0f, 0.0f, 2.0f), "DC");
  SoundingRecord mt = testing_support::soundingOf(kMagnetotelluricData, {{1000.0f, 1.0f}}, {{5000.0f, 7000.0f}});
  mt.Easting = 100.0f;
  testing_support::addStation(doc.database, std::move(mt), "MT");
  // The profile is set up by hand because builtProfile takes the data type from the first
  // sounding, which would make this a DC profile.
  ProfileRecord& p = doc.database.Profiles(1);
  doc.database.NumProfiles = 1;
  p.ProfileDataType.assign(kMixedDataType);
  p.DataPaneMode.assign("PROF");
  p.ModelPaneMode.assign("NONE");
  const std::vector<std::int32_t> selection = {1, 2};
  const std::vector<float> distances = {0.0f, 100.0f};
  stateCommon().StationCoordinateChoice = 3;
  ASSERT_EQ(BuildProfile(doc.database, p, distances, selection, 2), 0);
  // Ranges are kept by family: the DC sounding fills element 0 with 2 * 1 to 2 * 100, and the
  // magnetotelluric one fills element 2, neither widening the other.
  EXPECT_FLOAT_EQ(p.DataMin[0], 2.0f);
  EXPECT_FLOAT_EQ(p.DataMax[0], 200.0f);
  EXPECT_FLOAT_EQ(p.DataMin[2], 5000.0f);
  EXPECT_FLOAT_EQ(p.DataMax[2], 7000.0f);
  EXPECT_FLOAT_EQ(p.AbscissaMin[2], 1.0f);
  EXPECT_FLOAT_EQ(p.AbscissaMax[2], 1000.0f);
  EXPECT_TRUE(isTrue(p.ProfileDataFrame[0].YLogarithmic)) << "a mixed profile's data axis is logarithmic";
  EXPECT_EQ(p.ProfileDataFrame[0].YDecadeOrMinor, 0) << "2 .. 7000 ohm-m: decades 1 to 10^4";
  EXPECT_EQ(p.ProfileDataFrame[0].YDivisions, 4);
}

// The stored head and every frame of a profile, as bytes.
std::string layoutBytes(const ProfileRecord& p) {
  // The cast cuts the record down to its head, leaving out the arrays, whose addresses would
  // differ between two equal layouts.
  std::string bytes(reinterpret_cast<const char*>(static_cast<const ProfileHead*>(&p)), sizeof(ProfileHead));
  const auto add = [&bytes](const auto& frames) {
    // The frames arrive by reference with their array type intact, so sizeof covers the whole
    // array and not a pointer.
    bytes.append(reinterpret_cast<const char*>(&frames), sizeof frames);
  };
  // These four frame arrays share one type and can go through one loop; the small graphs' frames
  // are added separately.
  for (const auto* frames : {&p.ProfileDataFrame, &p.ProfileModelFrame, &p.PseudosectionFrame, &p.ElevationFrame})
    add(*frames);
  add(p.ZaboDataFrames);
  add(p.ZaboModelFrame);
  return bytes;
}

// A profile being built reads the database pairs where they lie: its ranges and frames are those
// its working copies give, models, smooth models and small graphs included.
TEST(ProfilePlotRanges, TheDatabasePairsReadInPlaceGiveWhatTheWorkingCopiesGive) {
  MapDocument doc;
  addThreeStations(doc.database);
  // The values are the layer resistivities followed by the thicknesses: 30, 4 and 12 ohm-m over
  // boundaries at 5 and 5 + 20 = 25 m. That 25 is the depth expected below, times 1.1.
  testing_support::giveModel(doc.database.Soundings(2), 3, 1, {30.0f, 4.0f, 12.0f, 5.0f, 20.0f});
  // The model in the twin record is the smooth one; its 800 is the largest resistivity here, so
  // the maximum shows whether the twin was read.
  testing_support::giveModel(doc.database.Twins(3), 2, 1, {800.0f, 60.0f, 9.0f});
  doc.database.Twins(3).ResponseValid = kTrue;
  doc.database.Soundings(1).Elevation = 40.0f;
  for (const bool logarithmic : {false, true}) {
    SCOPED_TRACE(logarithmic);
    // The profile is built anew on each pass because the pass before ended by freeing its working
    // copies.
    ProfileRecord& p = builtProfile(doc.database, {1, 2, 3}, {0.0f, 10.0f, 30.0f});
    // Each pass starts from the same head and frames (a layout depends on the frames it starts from).
    const ProfileHead head = p;
    const auto frames = std::tuple(p.ProfileDataFrame, p.ProfileModelFrame, p.PseudosectionFrame, p.ElevationFrame,
                                   p.ZaboDataFrames, p.ZaboModelFrame);
    // Runs the gathering in its required order: restore the starting head and frames, empty the
    // ranges, widen them station by station, then lay out once. Laying out earlier would use
    // ranges that lack the later stations.
    const auto gather = [&, logarithmic](const ProfileStations& stations) {
      static_cast<ProfileHead&>(p) = head;
      std::tie(p.ProfileDataFrame, p.ProfileModelFrame, p.PseudosectionFrame, p.ElevationFrame, p.ZaboDataFrames,
               p.ZaboModelFrame) = frames;
      // Without emptying, the second run could keep the ranges found by the first and hide a
      // station it failed to read.
      resetProfileRanges(p);
      int status = 0;
      for (int i = 1; i <= stations.count(); ++i) widenProfileRanges(p, stations, i, logarithmic, status);
      EXPECT_EQ(status, 0);
      ProfilePlotRanges(p, stations, logarithmic);
      return layoutBytes(p);
    };
    const std::string fromCopies = gather(workingCopiesOf(p));
    EXPECT_FLOAT_EQ(p.PropertyMax[0], 800.0f) << "the smooth model is read";
    EXPECT_FLOAT_EQ(p.DepthMax, 1.1f * 25.0f) << "the layered model's deepest boundary is read";
    // The copies are freed before the second run, so its ranges can come only from the database
    // pairs.
    FreeProfileArrays(p);
    // The distances 0, 10, 30 rise in database order, so station i in place is the same sounding
    // as copy i was.
    const ProfileStations inPlace = stationsAt(doc.database.Soundings, doc.database.Twins, 1, 3);
    EXPECT_EQ(gather(inPlace), fromCopies);
  }
}

// Two stations 1000 m apart with the panes given, laid out afresh.
struct TwoStations {
  // The profile pointer leads into the database of the doc beside it, so it is valid only as long
  // as this struct.
  MapDocument doc;
  ProfileRecord* profile = nullptr;
  TwoStations(std::string_view dataPane, std::string_view modelPane, int choice = 1) {
    testing_support::addStation(doc.database, linearDcSounding(0.0f, 0.0f, 1.0f), "A");
    testing_support::addStation(doc.database, linearDcSounding(1000.0f, 0.0f, 1.0f), "B");
    profile = &builtProfile(doc.database, {1, 2}, {0.0f, 1000.0f});
    // The modes are replaced after the build, which sets both panes to ZABO, and the ranges
    // already gathered are then laid out again for the new panes.
    profile->DataPaneMode.assign(dataPane);
    profile->ModelPaneMode.assign(modelPane);
    profile->DataPanelChoice = choice;
    ProfilePlotRanges(*profile, true);
  }
};

TEST(ProfilePlotRanges, PanesAreSixInchesAloneAndThreeInchesEachTogether) {
  struct Row {
    std::string_view dataPane, modelPane;
    float height, dataOrigin;
  };
  // With a model pane below, the data frame's origin rises from 1.25 to 1.25 + 3 = 4.25 in. It
  // stays at 4.25 when the data pane is off and the model pane takes the full 6 in.
  const Row rows[] = {{"PROF", "NONE", 6.0f, 1.25f}, {"PROF", "ZABO", 3.0f, 4.25f}, {"NONE", "SECS", 6.0f, 4.25f}};
  for (const Row& row : rows) {
    SCOPED_TRACE(std::string(row.dataPane) + " over " + std::string(row.modelPane));
    TwoStations t(row.dataPane, row.modelPane);
    const PlotFrame& d = t.profile->ProfileDataFrame[0];
    EXPECT_FLOAT_EQ(profilePaneHeight(*t.profile), row.height);
    EXPECT_FLOAT_EQ(d.XOrigin, 1.25f);
    EXPECT_FLOAT_EQ(d.YOrigin, row.dataOrigin);
    // The sign of the inches per unit depends on the direction of the axis, so the height is
    // compared as a magnitude.
    EXPECT_NEAR(std::fabs(static_cast<float>(d.YDivisions) * d.YInchesPerUnit), row.height, 1e-5f);
    // The distance axis: 0 .. 1000 m over 7.5 in.
    EXPECT_FLOAT_EQ(d.XStart, 0.0f);
    EXPECT_FLOAT_EQ(static_cast<float>(d.XDivisions) * d.XStep, 1000.0f);
    EXPECT_NEAR(DataToPaperX(1000.0f, d), 7.5f, 1e-5f);
    const PlotFrame& m = t.profile->ProfileModelFrame[0];
    EXPECT_FLOAT_EQ(m.YOrigin, 1.25f);
    EXPECT_TRUE(isTrue(m.AnnotateBottom) && isTrue(m.AnnotateLeft));
  }
}

TEST(ProfilePlotRanges, WithoutModelsTheDepthAxisRunsDownFromZeroToATenthOfTheLength) {
  TwoStations t("PROF", "ZABO");
  const PlotFrame& m = t.profile->ProfileModelFrame[0];
  // The stations are 1000 m apart, and a tenth of that is 100 m.
  EXPECT_FLOAT_EQ(t.profile->DepthMax, 100.0f);
  // The axis starts at the deepest value at the pane's bottom and its step is negative, so the
  // start plus all the steps comes back to 0.
  EXPECT_FLOAT_EQ(m.YStart + m.YStep * static_cast<float>(m.YDivisions), 0.0f) << "0 at the pane's top";
  // The bottom may lie deeper than 100 m, since the axis is made of whole steps.
  EXPECT_GE(m.YStart, 100.0f);
  EXPECT_NEAR(DataToPaperY(0.0f, m), 3.0f, 1e-5f);
  EXPECT_NEAR(DataToPaperY(m.YStart, m), 0.0f, 1e-5f);
  // Laying out the frames changes the profile, which therefore no longer counts as saved.
  EXPECT_FALSE(t.profile->Saved);
}

TEST(ProfilePlotRanges, BothComponentsHalveThePseudosectionsOneBelowTheOther) {
  TwoStations both("SECS", "NONE", 3);
  const PlotFrame& s1 = both.profile->PseudosectionFrame[0];
  const PlotFrame& s2 = both.profile->PseudosectionFrame[1];
  // The origin is the top edge, 7.25 in, and the inches per unit are negative. Two components
  // share the 6 in, so the first runs down 3 in and the second starts at 4.25 in.
  EXPECT_FLOAT_EQ(s1.YOrigin, 1.25f + 6.0f) << "the section runs down from the pane's top";
  EXPECT_NEAR(static_cast<float>(s1.YDivisions) * s1.YInchesPerUnit, -3.0f, 1e-5f);
  EXPECT_FLOAT_EQ(s2.YOrigin, s1.YOrigin - 3.0f);
  EXPECT_TRUE(isTrue(s1.YLogarithmic));
  EXPECT_EQ(s1.YDecadeOrMinor, 0) << "spacings 1 .. 100 m";
  EXPECT_EQ(s1.YDivisions, 3);

  // An invalid choice is corrected in the record itself, and the one section then takes the full 6
  // in.
  TwoStations invalid("SECS", "NONE", 7);
  EXPECT_EQ(invalid.profile->DataPanelChoice, 1) << "a choice outside 1..3 becomes 1";
  const PlotFrame& whole = invalid.profile->PseudosectionFrame[0];
  EXPECT_NEAR(static_cast<float>(whole.YDivisions) * whole.YInchesPerUnit, -6.0f, 1e-5f);
}

TEST(ProfilePlotRanges, LogarithmicDataWithANegativeMinimumUseTheMagnitudes) {
  TwoStations t("PROF", "NONE");
  ProfileRecord& p = *t.profile;
  // Emptying the ranges first removes the stations' own readings, so the two values set by hand
  // are all that the layout sees.
  resetProfileRanges(p);
  // Taking magnitudes swaps the ends: -5 gives the minimum 5 and -50 the maximum 50, which round
  // outward to 1 and 100, two decades.
  p.DataMin[0] = -50.0f;
  p.DataMax[0] = -5.0f;
  ProfilePlotRanges(p, true);
  const PlotFrame& d = p.ProfileDataFrame[0];
  EXPECT_TRUE(isTrue(d.YLogarithmic));
  EXPECT_EQ(d.YDecadeOrMinor, 0) << "5 .. 50: the decades 1 .. 100";
  EXPECT_EQ(d.YDivisions, 2);
  EXPECT_FLOAT_EQ(d.YStep, 0.0f);
}

TEST(ProfileValueRange, TheColourRangeSpansTheLayerResistivitiesOfEveryModel) {
  TwoStations t("SECS", "SECS");
  ProfileRecord& p = *t.profile;
  ProfileValueRange(p);
  // The crossed bounds 1e20 and -1e20 mark an empty range; a caller must check for them before
  // taking a scale from it.
  EXPECT_FLOAT_EQ(settingsCommon().ZVMIN, 1e20f) << "no model: the range stays empty";
  EXPECT_FLOAT_EQ(settingsCommon().ZVMAX, -1e20f);
  // The lowest resistivity, 4, is in a sounding's model and the highest, 60, in another station's
  // twin, so the range is right only if both kinds of record and both stations are read.
  testing_support::giveModel(p.SoundingCopies.edit(1), 2, 1, {30.0f, 4.0f, 12.0f});
  testing_support::giveModel(p.TwinCopies.edit(2), 3, 1, {8.0f, 60.0f, 20.0f, 5.0f, 9.0f});
  ProfileValueRange(p);
  EXPECT_FLOAT_EQ(settingsCommon().ZVMIN, 4.0f);
  EXPECT_FLOAT_EQ(settingsCommon().ZVMAX, 60.0f) << "layer resistivities only, no boundaries";
}

}  // namespace
}  // namespace orva
