// The profile window in the root window on Qt's offscreen platform: the example database's
// Metzabok line redrawn with its depth and elevation sections and model graphs, the profile's
// models untouched by any of it, the mark of a sounding, the picking of a sounding, the status-bar
// readout of distance, depth and resistivity, and the answers to profiles without models.

#include "base/fixed_format.h"
#include "data/database_maintenance.h"
#include "data/profiles.h"
#include "data/settings_common.h"
#include "data/state_common.h"
#include "data/units.h"
#include "plots/profile/profile_pointer.h"
#include "plots/profile/profile_range_memo.h"
#include "plots/profile/profile_ranges.h"
#include "plots/profile/profile_window.h"
#include "tests/plots/profile/profile_fixture.h"
#include "tests/plots/plot_trace.h"
#include "tests/support/recording_device.h"
#include "toolkit/core/error_report.h"
#include "toolkit/core/message_box.h"
#include "toolkit/graphics/graphics_state.h"
#include "toolkit/session/window_open.h"
#include "toolkit/window/window_table.h"
#include "toolkit/window/windows.h"
#include "util/penplot/clipped_plot.h"
#include "util/penplot/frame_transforms.h"
#include "util/penplot/pen_plotter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace orva {
namespace {

using testing_support::MapDocument;

// These tests build a profile over the example database, set its pane modes and the shared
// settings, call the drawing, ranging or pointer functions, and read the outcome from pixels,
// recorded text, status parts, messages or the profile's own fields. Pane modes come first,
// because the layout step turns them into the frames from which the pointer tests work out their
// paper positions. The range tests compare the remembered ranges with a widening done without the
// memo. Settings, state and plotter are shared by the whole process, so the fixture puts them back
// between tests. The closing IP test needs no window and works on bare records.
constexpr int kMarkedPosition = 2;

class ProfileWindow : public ::testing::Test {
 protected:
  // Plotter and clip window are reset before the window opens, so nothing an earlier test left in
  // them enters the new one. The readout tests rely on the four status parts: distance in 1, depth
  // in 2, station name in 3 and resistivity in 4.
  void SetUp() override {
    WErrorMode(0);
    penPlotter() = PenPlotterState{};
    libraryClipWindow() = LibraryClipWindow{};
    WindowOpen(kDefaultWindowFlags | kWindowStatusBar, 0, 0, 1000, 800);
    const int widths[] = {150, 150, 150, -1};
    WindowStatusParts(4, widths, nullptr, 1);
  }
  // Tests switch feet, smooth models, raw data and the colour range in these shared structures and
  // do not switch them back themselves; without the resets here a later test would start with
  // those values.
  void TearDown() override {
    WindowShutdown();
    graphicsState() = GraphicsState{};  // the text font and attributes of the redraws
    stateCommon() = StateCommon{};
    settingsCommon() = SettingsCommon{};
  }

  // Metzabok opened as the window opens it, in the two pane modes given.
  ProfileRecord& metzabok(std::string_view data, std::string_view model) {
    // EXPECT rather than ASSERT, since a fatal assertion can only return from a void function and
    // this one returns a reference. The record belongs to the fixture's document, so the reference
    // is good for the length of one test.
    EXPECT_TRUE(doc.loadExamples());
    ProfileRecord& p = doc.database.Profiles(1);
    EXPECT_EQ(AllocProfileArrays(p, doc.database), 0);
    p.DataPaneMode.assign(data);
    p.ModelPaneMode.assign(model);
    p.SectionStyle = 4;
    // Has to follow the pane modes, as the frames are laid out for them. A test that picks other
    // panes and then uses their frames runs this again.
    ProfileAxisRanges(p);
    return p;
  }
  static std::string status(int part) { return windowSlot(kRootWindow).native->statusText(part); }
  static std::string caption() { return windowSlot(kRootWindow).native->title(); }
  static std::vector<int> image() { return testing_support::windowPixels(kRootWindow); }
  // What is drawn from now on is recorded instead of reaching the window's image.
  void record() { devices = std::make_unique<testing_support::RecordingDevices>(); }
  // Needs record() first, since devices is null until then. Only a whole string matches, and it
  // looks through everything drawn since the last clear(), so a test clears the devices before a
  // redraw whose labels it wants to judge alone.
  bool drew(std::string_view text) const {
    const auto all = testing_support::traceTexts(devices->screen);
    return std::any_of(all.begin(), all.end(), [text](const auto& t) { return t.text == text; });
  }
  std::vector<std::string> messages() const {
    std::vector<std::string> texts;
    for (const auto& m : boxes.shown()) texts.push_back(m.text);
    return texts;
  }

  MapDocument doc;
  MessageBoxScript boxes;
  // Empty until record() is called, so a test that compares pixels simply never calls it and its
  // drawing reaches the window's image.
  std::unique_ptr<testing_support::RecordingDevices> devices;
};

// Every byte of every layered and smooth model of the profile.
std::vector<unsigned char> modelBytes(const ProfileRecord& p) {
  std::vector<unsigned char> bytes;
  auto add = [&bytes](const void* at, std::size_t size) {
    const auto* b = static_cast<const unsigned char*>(at);
    bytes.insert(bytes.end(), b, b + size);
  };
  for (int i = 1; i <= copyCount(p); ++i) {
    for (const SoundingRecord* s : {&p.SoundingCopies(i), &p.TwinCopies(i)}) {
      // Narrows the sounding to its model head, so the comparison covers the head and the
      // parameter array but not the sounding's data. Comparing raw bytes also catches a change too
      // small for a tolerance to show.
      const ModelHead& head = *s;
      add(&head, sizeof(ModelHead));
      add(s->PAR.values().data(), s->PAR.values().size_bytes());
    }
  }
  return bytes;
}

TEST_F(ProfileWindow, TheMetzabokLineIsDrawnWithEachModelPaneAndItsModelsStayAsTheyWere) {
  ProfileRecord& p = metzabok("ZABO", "SECS");
  // Taken before the first drawing, so every later comparison is with the models as they were
  // opened and not with what a redraw may have made of them.
  const std::vector<unsigned char> before = modelBytes(p);
  record();
  DrawProfileWindow(p, 0);
  EXPECT_EQ(caption(), "Profile: [Metzabok]");
  EXPECT_TRUE(drew("Depth(m)"));
  EXPECT_TRUE(drew("ProfileDistance(m)"));
  EXPECT_TRUE(drew("Resistivity(Ohm-m)")) << "the colour bar's title";
  EXPECT_EQ(p.SectionColumns, 4);
  // The streamed front() is evaluated only when the check fails, which is when the list has at
  // least one entry; with no messages it is never reached.
  EXPECT_TRUE(messages().empty()) << messages().front();
  EXPECT_EQ(modelBytes(p), before);

  for (const bool smooth : {false, true}) {
    settingsCommon().LSMOOTHP = smooth;  // without smooth models the layered ones are shown either way
    // ZABO stands last on purpose: the devices are cleared before each redraw, so after both
    // rounds the recording holds just the ZABO drawing with smooth models on, and the depth axis
    // check after the loops is about that one.
    for (const char* mode : {"ELEV", "SECS", "ZABO"}) {
      p.ModelPaneMode.assign(mode);
      ProfileAxisRanges(p);
      devices->clear();
      DrawProfileWindow(p, 1);
      EXPECT_EQ(modelBytes(p), before) << mode;
    }
  }
  EXPECT_TRUE(drew("Depth(m)")) << "the small model graphs hang from the depth axis";
  settingsCommon().LSMOOTHP = false;
  p.ModelPaneMode.assign("ELEV");
  ProfileAxisRanges(p);
  devices->clear();
  DrawProfileWindow(p, 0);
  EXPECT_TRUE(drew("Elevation(m)"));

  // The model pane has a section style of its own: contour lines alone draw no colour bar.
  p.DataPaneMode.assign("NONE");
  // With the data pane off, a colour bar can come only from the model pane. SectionStyle stays at
  // 4 beside a ModelSectionStyle of 1, so a model pane that took the wrong one of the two would
  // show the bar and fail.
  p.ModelPaneMode.assign("SECS");
  p.SectionStyle = 4;
  p.ModelSectionStyle = 1;
  ProfileAxisRanges(p);
  devices->clear();
  DrawProfileWindow(p, 0);
  EXPECT_TRUE(drew("Depth(m)"));
  EXPECT_FALSE(drew("Resistivity(Ohm-m)"));
  p.ModelSectionStyle = 0;  // taken as coloured cells
  devices->clear();
  DrawProfileWindow(p, 0);
  EXPECT_TRUE(drew("Resistivity(Ohm-m)"));
}

TEST_F(ProfileWindow, TheMarkDrawnTwiceLeavesTheWindowAsItWas) {
  ProfileRecord& p = metzabok("SECS", "SECS");
  DrawProfileWindow(p, 0);
  const std::vector<int> drawn = image();
  // Marking works as a toggle: the first call changes pixels and the second, at the same position,
  // restores them exactly. It must therefore be called in pairs on an otherwise unchanged image.
  MarkProfileSounding(p, kMarkedPosition);
  EXPECT_NE(image(), drawn);
  MarkProfileSounding(p, kMarkedPosition);
  EXPECT_EQ(image(), drawn);
  MarkProfileSounding(p, 0);
  MarkProfileSounding(p, 99);
  EXPECT_EQ(image(), drawn) << "no position, no mark";
  DrawProfileWindow(p, kMarkedPosition);
  EXPECT_NE(image(), drawn) << "the redraw marks the selected position";
}

TEST_F(ProfileWindow, APointerWithinATenthOfAnInchOfAStationPicksIt) {
  ProfileRecord& p = metzabok("PROF", "SECS");
  const PlotFrame& f = p.ProfileDataFrame[0];
  const float station = f.XOrigin + DataToPaperX(p.Distance(3), f);
  // Offsets lie on both sides of the station. 0.09 inch still picks position 3 and sets cursor
  // shape 3, while 0.1 itself is already out of reach, giving position 0 and the arrow, shape 0.
  const struct {
    float inches;
    int position;
    int cursor;
  } rows[] = {{0.0f, 3, 3}, {0.09f, 3, 3}, {-0.09f, 3, 3}, {0.1f, 0, 0}, {0.11f, 0, 0}};
  for (const auto& row : rows) {
    // Starts at a value the pick never gives here, so a result of 0 shows that the function wrote
    // it.
    int position = -1;
    // The pointer is given in thousandths of an inch: a station at 2.345 inches with an offset of
    // 0.09 becomes 2435. Rounding keeps float error from moving it a whole unit, which would
    // matter close to the limit.
    const int pointer = static_cast<int>(std::lround((station + row.inches) * 1000.0f));
    PickProfileSounding(pointer, 0, p, f, position);
    EXPECT_EQ(position, row.position) << row.inches;
    EXPECT_EQ(windowSlot(kRootWindow).cursorShape, row.cursor) << row.inches;
  }
}

// The resistivity of the copy's model at the depth, by its own layers.
float resistivityAt(const SoundingRecord& s, float depth) { return s.PAR(LayerAtDepth(s, depth)); }

TEST_F(ProfileWindow, TheReadoutInTheDepthSectionGivesTheResistivityBetweenTheTwoStations) {
  // With smooth models off the readout takes its values from the layered copies, the same ones the
  // expected values below are looked up in.
  settingsCommon().LSMOOTHP = false;
  ProfileRecord& p = metzabok("SECS", "SECS");
  ASSERT_EQ(p.SoundingNames(2).trimmed(), "MET5");
  ASSERT_EQ(p.SoundingNames(3).trimmed(), "MET10");
  const PlotFrame& f = p.ProfileModelFrame[0];
  const float d1 = p.Distance(2);
  const float d2 = p.Distance(3);
  // A quarter of the way from station 2 to station 3, so the two models weigh unequally:
  // resistivities of 10 and 30 would read 10 + 20 * 0.25 = 15, and swapped stations would give 25.
  const float xd = d1 + 0.25f * (d2 - d1);
  const float x = f.XOrigin + DataToPaperX(xd, f);
  const float y = f.YOrigin + DataToPaperY(20.0f, f);
  int position = 0;
  ProfileCursorReadout(x, y, p, f, true, position);
  EXPECT_EQ(position, 2);
  EXPECT_EQ(status(2), "20.0 m");
  EXPECT_EQ(status(3), "MET5");
  // The expected distance goes through paper coordinates and back, because the readout is handed
  // only the paper position. It is then written with one decimal and stripped of the blanks that
  // pad it to width 8.
  EXPECT_EQ(status(1), formatFixed(PaperToDataX(x, f), 8, 1).substr(formatFixed(PaperToDataX(x, f), 8, 1).find_first_not_of(' ')) + " m");
  const float r1 = resistivityAt(p.SoundingCopies(2), 20.0f);
  const float r2 = resistivityAt(p.SoundingCopies(3), 20.0f);
  const float shown = std::stof(status(4));
  EXPECT_NEAR(shown, r1 + (r2 - r1) * (PaperToDataX(x, f) - d1) / (d2 - d1), 0.01f);
  // Guards the check above: with equal resistivities any weighting would pass.
  EXPECT_NE(r1, r2) << "the two models differ at 20 m";
  EXPECT_EQ(windowSlot(kRootWindow).cursorShape, 3);

  // Beyond the last station: no interval, blanks and the arrow.
  ProfileCursorReadout(f.XOrigin + DataToPaperX(p.Distance(4), f) + 0.3f, y, p, f, true, position);
  EXPECT_EQ(position, 0);
  EXPECT_EQ(status(3), "");
  EXPECT_EQ(status(4), "");
  EXPECT_EQ(windowSlot(kRootWindow).cursorShape, 0);
}

TEST_F(ProfileWindow, FeetAreConvertedAndTwoStationsAtOneDistanceShowTheFirstValue) {
  settingsCommon().LSMOOTHP = false;
  ProfileRecord& p = metzabok("SECS", "SECS");
  stateCommon().LDInFeet = true;
  // The frames must be laid out again after the switch to feet, since the depth axis is now scaled
  // in feet. 20 m is 20 / 0.3048 = 65.6 ft, which is where the pointer is put.
  ProfileAxisRanges(p);
  const PlotFrame& f = p.ProfileModelFrame[0];
  const float x = f.XOrigin + DataToPaperX(p.Distance(2) + 1.0f, f);
  int position = 0;
  ProfileCursorReadout(x, f.YOrigin + DataToPaperY(20.0f / kMetresPerFoot, f), p, f, true, position);
  ASSERT_EQ(position, 2);
  EXPECT_EQ(status(2), "65.6 ft");
  const float r1 = resistivityAt(p.SoundingCopies(2), 20.0f);
  const float r2 = resistivityAt(p.SoundingCopies(3), 20.0f);
  const float t = (PaperToDataX(x, f) - p.Distance(2)) / (p.Distance(3) - p.Distance(2));
  EXPECT_NEAR(std::stof(status(4)), r1 + (r2 - r1) * t, 0.01f) << "the depth looked up in metres";

  stateCommon().LDInFeet = false;
  // Makes the first interval zero long, so the interpolation weight would be 0 / 0. The expected
  // value is written with two decimals and read back, to carry the same rounding as the status
  // text.
  p.Distance(2) = p.Distance(1);  // two stations at one place
  ProfileAxisRanges(p);
  const PlotFrame& g = p.ProfileModelFrame[0];
  ProfileCursorReadout(g.XOrigin + DataToPaperX(p.Distance(1), g), g.YOrigin + DataToPaperY(20.0f, g), p, g, true,
                       position);
  ASSERT_EQ(position, 1);
  EXPECT_FLOAT_EQ(std::stof(status(4)), std::stof(formatFixed(resistivityAt(p.SoundingCopies(1), 20.0f), 8, 2)))
      << "the first station's value, no division by the distance between them";
}

TEST_F(ProfileWindow, OnAnElevationSectionTheGroundIsDepthZeroAtEachStation) {
  settingsCommon().LSMOOTHP = false;
  ProfileRecord& p = metzabok("SECS", "ELEV");
  const PlotFrame& f = p.ElevationFrame[0];
  // Station 4 is left out because it is the last and starts no interval. The pointer stands
  // exactly on station i, where the neighbour has no weight, so the first layer's own resistivity
  // must appear.
  for (const int i : {1, 2, 3}) {
    const SoundingRecord& s = p.SoundingCopies(i);
    int position = 0;
    ProfileCursorReadout(f.XOrigin + DataToPaperX(p.Distance(i), f), f.YOrigin + DataToPaperY(s.Elevation, f), p, f,
                         true, position);
    ASSERT_EQ(position, i);
    EXPECT_NEAR(std::stof(status(4)), s.PAR(1), 0.01f) << "the water at the surface of station " << i;
  }
}

TEST_F(ProfileWindow, ProfilesWithoutModelsSayWhichModelsAreMissing) {
  ProfileRecord& p = metzabok("NONE", "SECS");
  for (int i = 1; i <= copyCount(p); ++i) {
    p.SoundingCopies.edit(i).NumLayers = 0;
    p.TwinCopies.edit(i).NumLayers = 0;
  }
  settingsCommon().LSMOOTHP = false;
  DrawProfileWindow(p, 0);
  settingsCommon().LSMOOTHP = true;  // no smooth model: the layered ones are looked for
  DrawProfileWindow(p, 0);
  // With layered models switched off as well there is nothing to fall back on, so this third
  // drawing names the smooth models. The messages are compared in order, one for each of the three
  // drawings.
  settingsCommon().LAYEREDP = false;
  p.ModelPaneMode.assign("ELEV");
  DrawProfileWindow(p, 0);
  EXPECT_EQ(messages(), (std::vector<std::string>{"No Layered models Found", "No Layered models Found",
                                                  "No Smooth models Found"}));
  EXPECT_EQ(caption(), "Profile: [Metzabok]");
}

TEST_F(ProfileWindow, AnEmptyColourRangeIsToldAndTheDefaultsDrawn) {
  settingsCommon().LSMOOTHP = false;
  ProfileRecord& p = metzabok("NONE", "SECS");
  settingsCommon().ZVMIN = 10.0f;
  settingsCommon().ZVMAX = 10.0f;
  DrawProfileWindow(p, 0);
  ASSERT_EQ(messages().size(), 1u);
  EXPECT_NE(messages()[0].find("0.1 to 1000 used"), std::string::npos) << messages()[0];
}

TEST_F(ProfileWindow, TheDataRangesAreWidenedNotResetAndTheFramesLaidOutAfresh) {
  ProfileRecord& p = metzabok("ZABO", "ZABO");
  ASSERT_FLOAT_EQ(p.ProfileDataFrame[0].YOrigin, 4.25f) << "above the model pane";
  const int g = p.SoundingFamily(1);
  const float lowest = p.DataMin[static_cast<std::size_t>(g - 1)];
  // Planted below anything the soundings hold, which the later check on lowest confirms. A reset
  // followed by a fresh gathering would lose it; a widening keeps it. Families count from 1 and
  // the array from 0, hence g - 1.
  p.DataMin[static_cast<std::size_t>(g - 1)] = 1e-12f;  // a range gathered before, wider than the soundings'
  p.DataPaneMode.assign("SECS");
  p.ModelPaneMode.assign("NONE");
  p.Saved = true;
  ProfileDataRanges(p);
  EXPECT_EQ(p.DataMin[static_cast<std::size_t>(g - 1)], 1e-12f);
  EXPECT_GT(lowest, 1e-12f);
  EXPECT_FLOAT_EQ(p.ProfileDataFrame[0].YOrigin, 1.25f) << "the data pane alone starts at the lower pane's origin";
  EXPECT_FALSE(p.Saved) << "a new layout is a change of the profile";
}

using DataAndAbscissaRanges = std::array<std::array<float, kProfileRangeSlots>, 4>;

DataAndAbscissaRanges dataAndAbscissaRanges(const ProfileRecord& p) {
  return {p.DataMin, p.DataMax, p.AbscissaMin, p.AbscissaMax};
}

// What one widening by every copy makes of the ranges as they are, without the memo (the profile
// is left as it was).
DataAndAbscissaRanges widenedWithoutMemo(ProfileRecord& p) {
  // Copies just the head part of the profile, where the widening leaves its results. Assigning it
  // back through the base puts the ranges back without touching the lists of copies.
  const ProfileHead kept = p;
  const bool logarithmic = profileDataAxisLogarithmic(p);
  for (int i = 1; i <= copyCount(p); ++i) {
    int status = 0;
    widenProfileRanges(p, i, logarithmic, status);
  }
  const DataAndAbscissaRanges widened = dataAndAbscissaRanges(p);
  static_cast<ProfileHead&>(p) = kept;
  return widened;
}

// The ranges are widened once for as long as nothing they are read from changes; every edit after
// that is seen.
TEST_F(ProfileWindow, TheDataRangesFollowEveryEditMadeAfterTheyWereGathered) {
  ProfileRecord& p = metzabok("PROF", "SECS");
  ProfileDataRanges(p);
  const auto g = static_cast<std::size_t>(p.SoundingFamily(1) - 1);
  const float highest = p.DataMax[g];
  const float widest = p.AbscissaMax[g];
  const PlotFrame laidOut = p.ProfileDataFrame[0];
  ProfileDataRanges(p);
  EXPECT_EQ(p.DataMax[g], highest) << "nothing changed";
  EXPECT_EQ(std::memcmp(&p.ProfileDataFrame[0], &laidOut, sizeof laidOut), 0);

  SoundingRecord& s = p.SoundingCopies.edit(2);
  const DataAndAbscissaRanges before = dataAndAbscissaRanges(p);
  s.VOLTS(3, 1) *= 1e-9f;
  // Worked out before ProfileDataRanges runs, because afterwards the profile's ranges would
  // already hold the edit and the comparison would prove nothing. The ASSERT_NE makes sure the
  // edit really reaches beyond the old ranges.
  DataAndAbscissaRanges expected = widenedWithoutMemo(p);
  ASSERT_NE(expected, before) << "the edit widens the ranges";
  ProfileDataRanges(p);
  EXPECT_EQ(dataAndAbscissaRanges(p), expected) << "a data value edited";
  p.SoundingCopies.edit(2).TIME(s.NumPoints, 1) = 10.0f * widest;  // each edit reaches its copy anew
  ProfileDataRanges(p);
  EXPECT_FLOAT_EQ(p.AbscissaMax[g], 10.0f * widest) << "an abscissa edited";
  resetProfileRanges(p);
  expected = widenedWithoutMemo(p);
  ProfileDataRanges(p);
  EXPECT_EQ(dataAndAbscissaRanges(p), expected) << "ranges reset since are gathered again";
  EXPECT_LT(p.DataMin[g], p.DataMax[g]);

  // What else the shown values are read from changes the digest the widening is remembered by.
  const bool logarithmic = profileDataAxisLogarithmic(p);
  const std::uint64_t gathered = profileDataRangeKey(p, logarithmic);
  ASSERT_TRUE(s.SVOLT.isAllocated());
  EXPECT_NE(profileDataRangeKey(p, !logarithmic), gathered);
  StateCommon& state = stateCommon();
  SoundingRecord& last = p.SoundingCopies.edit(p.SoundingCount);
  // Each edit made (true) and undone (false), back to the value kept when the edit was listed.
  const auto toggle = [](auto& value, auto changed) {
    // Holds the edited value by reference and its old content by copy, taken when the list is
    // built, so make(false) restores exactly what was there before any edit ran.
    return [&value, kept = value, changed](bool on) { value = on ? changed : kept; };
  };
  const struct {
    const char* edit;
    std::function<void(bool)> make;
  } edits[] = {
      {"a mask", toggle(s.LMASK(2, 1), toLogical(!isTrue(s.LMASK(2, 1))))},
      {"the response", toggle(s.ResponseValid, toLogical(!isTrue(s.ResponseValid)))},
      {"a synthetic value", toggle(s.SVOLT(1, 1), s.SVOLT(1, 1) + 1.0f)},
      {"the raw-data switch", toggle(state.RawDataPlot, !state.RawDataPlot)},
      {"the early-time switch", toggle(state.LEarlyRhoa, !state.LEarlyRhoa)},
      {"a family", toggle(p.SoundingFamily(p.SoundingCount), p.SoundingFamily(p.SoundingCount) + 1)},
      {"the last copy's position", toggle(last.Easting, last.Easting + 100.0f)},
  };
  for (const auto& e : edits) {
    e.make(true);
    EXPECT_NE(profileDataRangeKey(p, logarithmic), gathered) << e.edit;
    // Undoing each edit and finding the first digest again keeps the edits from piling up, so
    // every inequality is owed to its own edit alone. It also shows that the digest depends on
    // contents and not on how often they were written.
    e.make(false);
    EXPECT_EQ(profileDataRangeKey(p, logarithmic), gathered) << e.edit;
  }
}

// The copies are read again for the remembered ranges only when they were written since: no
// display switch or redraw of any pane mode writes them, and every write, through either list (a
// twin shares its sounding's data), every removed station, copies made afresh (as reopening a
// profile that gained a station makes them) and every switch of the shown values is seen.
TEST_F(ProfileWindow, TheCopiesAreReadAgainForTheRangesOnlyAfterTheyWereWritten) {
  ProfileRecord& p = metzabok("PROF", "SECS");
  ProfileDataRanges(p);
  const auto writes = [&p] { return std::array{p.SoundingCopies.writeCount(), p.TwinCopies.writeCount()}; };
  const auto unwritten = writes();
  const std::pair<const char*, const char*> modes[] = {
      {"PROF", "ELEV"}, {"ZABO", "ZABO"}, {"SECS", "SECS"}, {"NONE", "ELEV"}, {"PROF", "NONE"}};
  for (const auto& [data, model] : modes) {
    p.DataPaneMode.assign(data);
    p.ModelPaneMode.assign(model);
    ProfileDataRanges(p);
    DrawProfileWindow(p, kMarkedPosition);
    EXPECT_EQ(writes(), unwritten) << data << " over " << model;
  }

  p.DataPaneMode.assign("PROF");
  // Looked up before any change, as removing station 1 moves the later stations to other
  // positions, while the database index still names the same sounding.
  const int reopened = p.DatabaseIndex(2);
  const struct {
    const char* change;
    std::function<void()> make;
  } changes[] = {
      {"a station's data", [&p] { p.SoundingCopies.edit(2).VOLTS(3, 1) *= 1e-6f; }},
      {"the data through a twin", [&p] { p.TwinCopies.edit(3).VOLTS(2, 1) *= 1e6f; }},
      {"a station removed", [&p] {
         int status = 0;
         DropProfileSounding(p, 1, status);
       }},
      {"the copies made afresh", [&] {
         // Edits the sounding in the database, not the profile's copy. The change reaches the
         // ranges only through the new copies that AllocProfileArrays makes from it.
         doc.database.Soundings(reopened).VOLTS(4, 1) *= 1e-9f;
         EXPECT_EQ(AllocProfileArrays(p, doc.database), 0);
       }},
      {"the raw-data switch", [] { stateCommon().RawDataPlot = !stateCommon().RawDataPlot; }},
  };
  // These changes are not undone and build on one another, so their order counts. The expected
  // ranges are worked out anew after each, from the profile as it then stands.
  for (const auto& c : changes) {
    c.make();
    const DataAndAbscissaRanges expected = widenedWithoutMemo(p);
    ProfileDataRanges(p);
    EXPECT_EQ(dataAndAbscissaRanges(p), expected) << c.change;
    // Ranges only widen, so an edit that stays inside them would leave them equal whether or not
    // it was noticed. The remembered key matching a freshly computed one shows that the copies
    // were read again.
    EXPECT_EQ(p.DataRangeMemo.key, profileDataRangeKey(p, profileDataAxisLogarithmic(p)))
        << c.change << ": the copies as they are now";
  }
}

// One sounding of another type, or one with a single property per layer, is enough to make the
// answer false. An empty profile answers true, as nothing in it speaks against it.
TEST(ProfileHasIP, OnlyDcSoundingsWithASecondPropertyMakeAnIpProfile) {
  auto withModel = [](std::string_view type, int props) {
    SoundingRecord s;
    s.DataType = type;
    s.NumLayers = 2;
    s.PropsPerLayer = props;
    return s;
  };
  const struct {
    std::vector<SoundingRecord> soundings;
    bool allHaveIP;
  } rows[] = {
      {{withModel(kSchlumbergerArray, 2), withModel(kWennerArray, 2)}, true},
      {{withModel(kSchlumbergerArray, 2), withModel(kCentralLoopTEM, 2)}, false},
      {{withModel(kSchlumbergerArray, 2), withModel(kSchlumbergerArray, 1)}, false},
      {{}, true},
  };
  for (const auto& row : rows) {
    ProfileRecord p;
    ASSERT_TRUE(p.SoundingCopies.allocate(static_cast<int>(row.soundings.size())));
    for (std::size_t i = 0; i < row.soundings.size(); ++i) {
      p.SoundingCopies.edit(static_cast<int>(i + 1)) = row.soundings[i];
    }
    // Set to the opposite of the expected answer, so the test passes only if ProfileHasIP writes
    // the flag in every case, the empty profile included.
    p.AllHaveIP = !row.allHaveIP;
    ProfileHasIP(p);
    EXPECT_EQ(p.AllHaveIP, row.allHaveIP) << row.soundings.size();
  }
}

}  // namespace
}  // namespace orva
