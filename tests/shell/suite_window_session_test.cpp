// The model-suite window's commands and mouse through the program's own loop on the example
// database, with MET1 (land TEM) as the suite's base and the members' responses filled in: the
// ASCII suite file written through File > Export (read back with its columns, apparent
// resistivities with Apparent Resistivity checked), Edit > Labels, the SEG-Y options, the linear
// vertical axis, Unzoom and View Properties over the suite's frames; and the pointer: the readout,
// a zoom box over the upper data panel, New Label from popup 30037 and a label dragged.

#include <gtest/gtest.h>

#include "base/logical.h"
#include "data/data_type.h"
#include "data/settings_common.h"
#include "data/state_common.h"
#include "dialogs/view/view_properties.h"
#include "platform/qt/input_simulation.h"
#include "plots/child_windows.h"
#include "plots/cursor_readout.h"
#include "plots/plot_data_types.h"
#include "plots/tem_plotted_values.h"
#include "plots/windows/menu_checks.h"
#include "shell/shell.h"
#include "suite/suite_plot.h"
#include "suite/suite_state.h"
#include "suite/suite_view.h"
#include "suite/suite_window.h"
#include "tests/shell/database_soundings.h"
#include "tests/shell/dialog_grid_look.h"
#include "tests/shell/message_reporting.h"
#include "tests/shell/recorded_sounding_window.h"
#include "tests/shell/scripted_session.h"
#include "tests/support/window_image.h"
#include "toolkit/dialog/dialogs.h"
#include "toolkit/graphics/clearing.h"
#include "toolkit/graphics/destination.h"
#include "toolkit/window/menus.h"
#include "toolkit/window/standard_dialogs.h"
#include "toolkit/window/window_table.h"
#include "util/penplot/frame_copy.h"
#include "util/penplot/frame_transforms.h"
#include "util/penplot/frame_zoom.h"
#include "util/plot_labels.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace orva {
namespace {

namespace fs = std::filesystem;
using platform::SimulatedMouse;

// Command numbers of the suite window. The tests send them in two ways: choose() goes through the
// window's menu and returns false when the item is not there, while command() delivers the number
// directly.
constexpr int kSuiteAsciiExport = 40041;
constexpr int kSuiteSegyExport = 40160;
constexpr int kSuiteApparentResistivity = 40227;
constexpr int kSuiteEditLabels = 40264;
constexpr int kSuiteLinearAxis = 40182;
constexpr int kSuiteLinearDepthAxis = 40098;
constexpr int kSuiteZoom = 40024;
constexpr int kSuiteUnzoom = 40025;
constexpr int kSuiteViewProperties = 40060;
constexpr int kSuiteNewLabel = 40244;
constexpr int kSuitePopupMenu = 30037;
// This and the next two are dialog and field numbers, not commands.
constexpr int kSuiteLabelsDialogShown = 300;
constexpr int kSuiteSegyDialog = 219;
constexpr int kSuiteLabelPrompt = 1136;
constexpr int kSuiteMembers = 3;
// pointer() adds its own time to this, so the tests pass small offsets that rise from event to
// event, such as 0, 10, 400.
constexpr unsigned long kSuiteClock = 200000;  // ms of the pointer clock at the first event

// The frames' placement and axes alike (the words the drawing writes, such as the extent of the
// axis labels, aside).
bool sameSuiteScales(const PlotFrame& a, const PlotFrame& b) {
  // Exact comparison of the floats is meant: scaling the same suite again repeats the same
  // arithmetic.
  return a.XOrigin == b.XOrigin && a.YOrigin == b.YOrigin && a.XInchesPerUnit == b.XInchesPerUnit &&
         a.YInchesPerUnit == b.YInchesPerUnit && a.XStart == b.XStart && a.YStart == b.YStart && a.XStep == b.XStep &&
         a.YStep == b.YStep && a.XDivisions == b.XDivisions && a.YDivisions == b.YDivisions &&
         a.XDecadeOrMinor == b.XDecadeOrMinor && a.YDecadeOrMinor == b.YDecadeOrMinor &&
         a.XLogarithmic == b.XLogarithmic && a.YLogarithmic == b.YLogarithmic;
}

// An item that is not in the menu counts as unchecked, so false alone does not prove that the item
// exists.
bool suiteItemChecked(int window, int command) {
  const auto state = windowSlot(window).menu->state(command);
  return state.has_value() && state->checked;
}

// A page point (inches, y upwards).
struct SuitePage {
  // From 0 at the left edge to 10 at the right edge of the client area.
  float x = 0.0f;
  // From 0 at the bottom to 8 at the top; pixels count the other way, and pointer() turns the
  // value over.
  float y = 0.0f;
};

// The numbers of a written table's lines after its heading, and the heading's 13-character columns.
struct SuiteTable {
  // The cells keep their blanks, so comparing them checks the placing of the titles as well as
  // their words.
  std::vector<std::string> heading;
  std::vector<std::vector<double>> rows;
};

// A file that cannot be opened or is empty gives an empty table, so callers compare the number of
// rows before they index any.
SuiteTable readSuiteTable(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  SuiteTable table;
  std::string line;
  if (!std::getline(in, line)) return table;
  // The file is read in binary mode, where a carriage return before the line feed stays in the
  // line and would end up in the last heading cell.
  if (!line.empty() && line.back() == '\r') line.pop_back();
  for (std::size_t at = 0; at < line.size(); at += 13) table.heading.push_back(line.substr(at, 13));
  while (std::getline(in, line)) {
    std::istringstream words(line);
    // Numbers are read with a decimal point whatever the global locale is.
    words.imbue(std::locale::classic());
    std::vector<double> numbers;
    // Reading stops at the first word that is not a number, which leaves a short row; the check of
    // the row's size catches that.
    for (double v = 0.0; words >> v;) numbers.push_back(v);
    table.rows.push_back(numbers);
  }
  return table;
}

// Each test begins with MET1 open in the sounding window and a computed three-member suite in the
// suite window. Labels and suite state are global and outlive a session, so both are emptied
// before and after.
class SuiteWindowSession : public ::testing::Test {
 protected:
  void SetUp() override {
    plotLabels() = PlotLabels{};
    suiteState() = SuiteState{};
    session_ = testing_support::startExampleSession();
    ASSERT_NE(session_, nullptr);
    const int met1 = testing_support::soundingNamed(shell().Database, "MET1");
    ASSERT_GT(met1, 0);
    // ShowDatabaseSounding() is given no number; it takes the sounding to show from here, so this
    // has to be set first. Zero stands for no open sounding.
    stateCommon().OpenSounding = met1;
    shell().ShowDatabaseSounding(true, true);
    shell().HandleWaitingMessages();
    ASSERT_GT(stateCommon().SoundingWindow, 0);
    ASSERT_TRUE(isLandTem(shell().WorkSounding.DataType.view()));
    computeSuite();
    // An ASSERT that fails inside computeSuite() only leaves that function, so SetUp needs its own
    // check that the window opened.
    ASSERT_GT(stateCommon().SuiteWindow, 0);
    shell().HandleWaitingMessages();
  }
  void TearDown() override {
    // The session goes first, while the labels and suite its windows draw from are still filled.
    session_.reset();
    plotLabels() = PlotLabels{};
    suiteState() = SuiteState{};
  }
  Shell& shell() { return session_->shell(); }
  int suiteWindow() const { return stateCommon().SuiteWindow; }

  // A suite of MET1's fitted model with layer 2's resistivity at half, once and twice its value,
  // computed over MET1's own times and shown as voltages: the suite window opens and draws it.
  void computeSuite() {
    // Needs MET1 and its twin already in the shell's working records, as SetUp arranges. The
    // family comes before the choice count, which is derived from it.
    SuiteState& suite = suiteState();
    SoundingRecord& met1 = shell().WorkSounding;
    suite.family = SuiteFamily::LandTem;
    suite.NSuiteChoices = suiteChoiceCount(suite.family);
    // Base, second and air-wave soundings are all MET1 with its twin, so none stays at the values
    // of a fresh SuiteState.
    suite.SuiteBase = met1;
    suite.SuiteBaseTwin = shell().WorkTwin;
    suite.SuiteSecond = met1;
    suite.SuiteSecondTwin = shell().WorkTwin;
    suite.SuiteAirWave = met1;
    suite.SuiteAirWaveTwin = shell().WorkTwin;
    SettingsCommon& settings = settingsCommon();
    settings.NSuite = kSuiteMembers;
    settings.ISuiteType = kVaryLayerResistivity;
    settings.ILayer = 2;
    settings.IAbscissa = 1;
    settings.LRhoaDisplay = false;
    settings.LDifference = false;
    settings.LDataDisplay = false;
    // Gains of 1, 2 and 4 divided by 2 give members at 0.5, 1 and 2 times the layer's resistivity.
    // Member 2 is therefore the fitted model itself, which the apparent-resistivity test relies
    // on. Members count from 1, the array from 0.
    for (int m = 1; m <= kSuiteMembers; ++m) suite.VParam[static_cast<std::size_t>(m - 1)] = met1.PAR(2) * memberGain(m) / 2.0f;
    // It starts false, so it cannot show by itself that the run got through; the count of computed
    // members does.
    bool cancel = false;
    ComputeSuiteMembers(suite, met1, shell().WorkTwin, cancel);
    ASSERT_FALSE(cancel);
    ASSERT_EQ(suite.computedMembers, kSuiteMembers);
  }
  static float memberGain(int m) { return static_cast<float>(1 << (m - 1)); }
  // The suite window's image covered with one colour, so that a redraw shows.
  void scribble() {
    // Clearing paints the chosen window, so the suite window is chosen first, and it stays chosen
    // afterwards.
    WindowChoose(suiteWindow());
    IGrClearToColour(0, 0, kAbsent, kAbsent, 12);
    marked_ = testing_support::windowImage(suiteWindow());
  }
  // True if a single pixel differs from the last scribble(). A test that expects a second redraw
  // has to scribble again, since the first one already changed the image.
  bool redrawn() const { return testing_support::windowImage(suiteWindow()) != marked_; }

  // Turns a page point on the 10 x 8 inch page into a client pixel. The half pixel is taken off
  // because pixel p has its centre at p + 0.5: in a client 1000 wide, x = 2.505 gives 250.5 - 0.5
  // = 250. In a client 800 high, y = 6.005 gives 199.5 - 0.5 = 199 from the top.
  void pointer(SimulatedMouse action, int button, SuitePage at, unsigned long t) {
    platform::NativeWindow& client = *windowSlot(suiteWindow()).native;
    const int x = static_cast<int>(std::lround(at.x / 10.0f * static_cast<float>(client.clientWidth()) - 0.5f));
    const int y = static_cast<int>(std::lround((1.0f - at.y / 8.0f) * static_cast<float>(client.clientHeight()) - 0.5f));
    // A move carries no button of its own, as in Qt, so the 1 that the drags pass with their moves
    // is replaced by 0.
    platform::simulateMouse(client, action, action == SimulatedMouse::Move ? 0 : button, x, y, false, false,
                            kSuiteClock + t);
    // The event is worked off before returning, so a test can look at its effect straight away.
    shell().HandleWaitingMessages();
  }
  // The page point of a fraction of data frame 1's plotting area.
  SuitePage inDataFrame(float fx, float fy) const {
    // Uses the frame as it stands at the call, so the same fractions mean another point after a
    // zoom. With an origin at 1.5 and 4 divisions of 1.2 inches, 0.5 gives 1.5 + 2.4 = 3.9 inches.
    const PlotFrame& f = suiteState().frames.data[0];
    return {f.XOrigin + fx * static_cast<float>(f.XDivisions) * f.XInchesPerUnit,
            f.YOrigin + fy * static_cast<float>(f.YDivisions) * f.YInchesPerUnit};
  }
  fs::path exportTable(const std::string& name) {
    const fs::path file = session_->folder() / name;
    StandardDialogScript files;
    // The answer has to be waiting before the command, because the file dialog is asked for while
    // choose() runs.
    files.chooseFiles({file.string()});
    // EXPECT, not ASSERT: an ASSERT cannot be used in a function that returns a value.
    EXPECT_TRUE(session_->choose(kSuiteAsciiExport, suiteWindow()));
    return file;
  }
  std::string status(int part) const { return windowSlot(suiteWindow()).native->statusText(part); }
  std::unique_ptr<testing_support::ScriptedSession> session_;
  // The window's pixels right after the last scribble(). Empty until then, when redrawn() would be
  // true for no reason.
  std::vector<int> marked_;
};

TEST_F(SuiteWindowSession, TheAsciiSuiteFileReadsBackWithTheTimesAndEveryMembersResponse) {
  const SoundingRecord& met1 = shell().WorkSounding;
  const SuiteTable table = readSuiteTable(exportTable("MET1SUITE.TXT"));
  EXPECT_EQ(table.heading,
            (std::vector<std::string>{"     TIME    ", "      IMP01  ", "      IMP02  ", "      IMP03  "}));
  ASSERT_EQ(static_cast<int>(table.rows.size()), met1.NumPoints);
  for (int k = 1; k <= met1.NumPoints; ++k) {
    const std::vector<double>& row = table.rows[static_cast<std::size_t>(k - 1)];
    ASSERT_EQ(row.size(), 4u) << k;
    const double time = met1.TIME(k, 1);
    // The most that rounding to six significant digits can change a number, relative to its size:
    // 1.000005 may be written as 1.00000. A relative bound is needed because the responses are
    // small and differ widely.
    EXPECT_NEAR(row[0], time, 5e-6 * std::fabs(time)) << k;
    for (int m = 1; m <= kSuiteMembers; ++m) {
      const double expected = suiteState().response(k, 1, m);
      // Column 0 holds the time, so member m is in column m.
      EXPECT_NEAR(row[static_cast<std::size_t>(m)], expected, 5e-6 * std::fabs(expected)) << k << " " << m;
    }
  }
  EXPECT_TRUE(session_->boxTexts().empty());
  EXPECT_TRUE(shell().Database.Saved) << "an export changes no document";
}

TEST_F(SuiteWindowSession, WithApparentResistivityCheckedLandTemMembersAreWrittenAsTheSoundingWindowShowsThem) {
  ASSERT_TRUE(session_->choose(kSuiteApparentResistivity, suiteWindow()));
  EXPECT_TRUE(stateCommon().LRHOAExport);
  EXPECT_TRUE(suiteItemChecked(suiteWindow(), kSuiteApparentResistivity));
  const SuiteTable table = readSuiteTable(exportTable("MET1RHOA.TXT"));
  // Member 2 (the fitted model itself) as the sounding window would show its voltages.
  SoundingRecord met1 = shell().WorkSounding;
  // The switch is global. It is turned off for the conversion only, then put back so that the
  // commands further down find the user's setting.
  const bool raw = stateCommon().RawDataPlot;
  stateCommon().RawDataPlot = false;
  std::vector<float> volts(static_cast<std::size_t>(met1.NumPoints));
  for (int k = 1; k <= met1.NumPoints; ++k) volts[static_cast<std::size_t>(k - 1)] = suiteState().response(k, 1, 2);
  std::vector<float> shown(volts.size());
  TemApparentRes(shown, volts, met1.NumPoints, 1, met1);
  stateCommon().RawDataPlot = raw;
  ASSERT_EQ(static_cast<int>(table.rows.size()), met1.NumPoints);
  int compared = 0;
  for (int k = 1; k <= met1.NumPoints; ++k) {
    const double expected = shown[static_cast<std::size_t>(k - 1)];
    // Points without a usable value are passed over. Written as a negation, the test also skips a
    // NaN, which compares false with everything.
    if (!(expected < 1e10)) continue;
    EXPECT_NEAR(table.rows[static_cast<std::size_t>(k - 1)][2], expected, 5e-6 * std::fabs(expected)) << k;
    ++compared;
  }
  // Keeps the test from passing by skipping: with 20 points, at least 11 must have been compared.
  EXPECT_GT(compared, met1.NumPoints / 2);
  // The command is a switch: choosing it a second time takes the check mark and the export setting
  // back.
  ASSERT_TRUE(session_->choose(kSuiteApparentResistivity, suiteWindow()));
  EXPECT_FALSE(stateCommon().LRHOAExport);
  EXPECT_FALSE(suiteItemChecked(suiteWindow(), kSuiteApparentResistivity));
}

TEST_F(SuiteWindowSession, EditLabelsEditsTheGridAndDrawsTheWindowAgain) {
  plotLabels() = PlotLabels{};  // the legend gone
  // Set explicitly, so that the checks below show whether the command itself marked the database
  // as changed.
  shell().Database.Saved = true;
  scribble();
  ASSERT_TRUE(session_->choose(kSuiteEditLabels, suiteWindow()));
  EXPECT_EQ(session_->boxTexts(), std::vector<std::string>{"No Labels!"});
  // The window is still covered, so the image marked here also serves for the second half of the
  // test.
  EXPECT_FALSE(redrawn());
  EXPECT_TRUE(shell().Database.Saved);

  PlotLabels& labels = plotLabels();
  labels.LabelCount = 1;
  labels.Texts[0].assign("Layer 2");
  // A label whose tip lies on its own position has no arrow. Editing the position must move the
  // tip along, or an arrow would appear.
  labels.XCLAB[0] = labels.XARRO[0] = -2.0f;
  labels.YCLAB[0] = labels.YARRO[0] = 1.0f;
  labels.IWINDOW[0] = suiteWindow();
  // The cells are given as field, column, row: column 2 is the label's text and column 4 its
  // vertical position.
  session_->dialogs.next().cell(1259, 2, 1, "Layer 2 (ohm-m)").cell(1259, 4, 1, "1.5").press(kDialogButtonOk);
  ASSERT_TRUE(session_->choose(kSuiteEditLabels, suiteWindow()));
  EXPECT_EQ(session_->dialogsShown().back(), kSuiteLabelsDialogShown);
  EXPECT_EQ(labels.Texts[0].trimmed(), "Layer 2 (ohm-m)");
  EXPECT_FLOAT_EQ(labels.YCLAB[0], 1.5f);
  EXPECT_FLOAT_EQ(labels.YARRO[0], 1.5f) << "still without an arrow";
  EXPECT_TRUE(redrawn());
  EXPECT_FALSE(shell().Database.Saved);
}

TEST_F(SuiteWindowSession, TheLabelsGridHasAVerticalBarAndABorderAndBringsItsLastColumnIntoView) {
  PlotLabels& labels = plotLabels();
  labels.LabelCount = 1;
  labels.Texts[0].assign("Layer 2");
  labels.IWINDOW[0] = suiteWindow();
  // Filled while the dialog is up, that is during choose(), so it has to outlive that call and is
  // read only after it.
  std::string seen;
  testing_support::lookAtTheGridColumns(session_->dialogs.next(), kSuiteLabelsDialogShown, 1259, 6, seen);
  ASSERT_TRUE(session_->choose(kSuiteEditLabels, suiteWindow()));
  EXPECT_EQ(seen,
            "frame: a vertical bar, a border, no horizontal bar\n"
            "at the start: column 3 current, columns 1 to 6 in view\n"
            "at the last column: column 6 current, columns 1 to 6 in view\n");
}

TEST_F(SuiteWindowSession, SegyExportAsksTheOptionsOnlyInTheSuiteWindowAndWritesNothing) {
  // Counts the entries of the session's folder, so a file written under any name would show.
  const auto filesIn = [&] {
    return std::distance(fs::directory_iterator(session_->folder()), fs::directory_iterator{});
  };
  const auto before = filesIn();
  // Sent to the root window, the command must do nothing, not even ask for the options.
  session_->command(kSuiteSegyExport, kRootWindow);
  EXPECT_TRUE(session_->dialogsShown().empty());
  // This answer stays waiting through the choose() that fails and is used by the command after it.
  session_->dialogs.whileShown(kSuiteSegyDialog).press(kDialogButtonOk);
  EXPECT_FALSE(session_->choose(kSuiteSegyExport, suiteWindow())) << "a land TEM suite's menu has no such item";
  session_->command(kSuiteSegyExport, suiteWindow());
  EXPECT_EQ(session_->dialogsShown(), std::vector<int>{kSuiteSegyDialog});
  EXPECT_EQ(filesIn(), before);
  EXPECT_TRUE(session_->boxTexts().empty()) << "no longer a command that is not there";
}

// However the SEG-Y options end, every message kind is reported afterwards as before: the toolbar
// selector opens the sounding chosen in it at once.
TEST_F(SuiteWindowSession, AfterTheSegyOptionsTheSelectorOpensTheSoundingChosen) {
  using testing_support::DialogEnding;
  struct Row {
    DialogEnding ending;
    // One more than the sounding's number, because the first entry selects none: item 6 opens
    // sounding 5.
    int item;  // in the sounding selector: "no sounding selected", then the soundings
    const char* sounding;
  };
  // Every row opens another sounding, so a selector that did nothing would leave the last one open
  // and fail the row.
  const Row rows[] = {{DialogEnding::Ok, 6, "MET5"}, {DialogEnding::Cancel, 7, "MET10"}, {DialogEnding::Escape, 8, "MET20"}};
  session_->closeProfileWindow();  // the selector then lists the soundings
  for (const Row& row : rows) {
    SCOPED_TRACE(testing_support::endingName(row.ending));
    // The suite window has to survive the opening of another sounding in the row before.
    ASSERT_GT(suiteWindow(), 0);
    const std::array<int, kEventKinds> before = testing_support::reportedKinds();
    testing_support::endDialog(session_->dialogs.whileShown(kSuiteSegyDialog), row.ending);
    // The list of shown dialogs grows over all rows, so each row looks only for one more.
    const std::size_t shown = session_->dialogs.shown().size();
    session_->command(kSuiteSegyExport, suiteWindow());
    ASSERT_EQ(session_->dialogs.shown().size(), shown + 1) << "the options were asked";
    EXPECT_EQ(testing_support::reportedKinds(), before) << "every kind is reported as before the command";
    ASSERT_TRUE(testing_support::chooseInSelector(*session_, kSoundingListField, row.item));
    EXPECT_EQ(stateCommon().OpenSounding, row.item - 1);
    EXPECT_EQ(shell().WorkSounding.SoundingName.trimmed(), row.sounding);
  }
  EXPECT_TRUE(session_->boxTexts().empty());
}

TEST_F(SuiteWindowSession, TheLinearVerticalAxisTwiceReturnsToTheFirstScalingAndCheckMark) {
  const bool logData = settingsCommon().LogData;
  const bool checked = suiteItemChecked(suiteWindow(), kSuiteLinearAxis);
  const SuiteFrames first = suiteState().frames;
  // The menu item names the linear axis while the setting holds the logarithmic one, so the check
  // mark is always the opposite of LogData.
  EXPECT_EQ(checked, !logData);
  EXPECT_EQ(first.data[0].YLogarithmic != 0, logData);
  scribble();
  ASSERT_TRUE(session_->choose(kSuiteLinearAxis, suiteWindow()));
  EXPECT_EQ(settingsCommon().LogData, !logData);
  EXPECT_EQ(suiteItemChecked(suiteWindow(), kSuiteLinearAxis), !checked);
  EXPECT_EQ(suiteState().frames.data[0].YLogarithmic != 0, !logData) << "the value axis scaled afresh";
  EXPECT_TRUE(redrawn());
  ASSERT_TRUE(session_->choose(kSuiteLinearAxis, suiteWindow()));
  EXPECT_EQ(settingsCommon().LogData, logData);
  EXPECT_EQ(suiteItemChecked(suiteWindow(), kSuiteLinearAxis), checked);
  // Compares every byte of the data frames, including the words that drawing writes; both sets
  // have been through a drawing.
  EXPECT_EQ(std::memcmp(suiteState().frames.data.data(), first.data.data(), sizeof(first.data)), 0)
      << "the first scaling again";
  EXPECT_EQ(stateCommon().LinearDataAxis, false) << "the sounding window's own switch is not the suite's";
}

TEST_F(SuiteWindowSession, TheLinearDepthAxisRescalesAndDrawsTheSuite) {
  const bool linear = stateCommon().LINEARMOD;
  ASSERT_TRUE(session_->choose(kSuiteLinearDepthAxis, suiteWindow()));
  EXPECT_EQ(stateCommon().LINEARMOD, !linear);
  EXPECT_EQ(suiteItemChecked(suiteWindow(), kSuiteLinearDepthAxis), !linear);
  // YLogarithmic is zero on a linear axis, so the comparison is true exactly when the switch has
  // just gone to linear.
  EXPECT_EQ(suiteState().frames.model[0].YLogarithmic == 0, !linear) << "the depth axis scaled afresh";
}

TEST_F(SuiteWindowSession, UnzoomScalesTheSuiteAfreshAndViewPropertiesDrawsTheSuiteNotTheSoundingWindow) {
  const SuiteFrames scaled = suiteState().frames;
  ZoomSuite(2000, 2000, 4000, 4000);
  // Without this, an unzoom that did nothing would pass whenever the zoom had not changed the
  // frames either.
  ASSERT_NE(std::memcmp(suiteState().frames.data.data(), scaled.data.data(), sizeof(scaled.data)), 0);
  scribble();
  ASSERT_TRUE(session_->choose(kSuiteUnzoom, suiteWindow()));
  // MET1 has one data panel: the frame it is drawn in.
  EXPECT_TRUE(sameSuiteScales(suiteState().frames.data[0], scaled.data[0]));
  EXPECT_TRUE(redrawn());

  // The unzoom has painted over the first marking, so the window is covered afresh before the next
  // command.
  scribble();
  // The number of the dialog depends on the sounding, so it is asked for with the suite's base,
  // not written out.
  const int dialog = viewPropertiesDialogOf(suiteState().SuiteBase);
  const std::array<PlotFrame, 2> sounding = shell().DataFrames;
  // Has to exist before the command, since it counts the sounding window's redraws from here on.
  testing_support::SoundingWindowDrawings drawings;
  session_->dialogs.whileShown(dialog).press(kDialogButtonOk);
  ASSERT_TRUE(session_->choose(kSuiteViewProperties, suiteWindow()));
  EXPECT_TRUE(redrawn());
  EXPECT_EQ(drawings.redraws(), 0) << "the sounding window is not drawn with the suite's frames";
  EXPECT_EQ(std::memcmp(shell().DataFrames.data(), sounding.data(), sizeof(sounding)), 0);
}

TEST_F(SuiteWindowSession, TheReadoutShowsTheValuesUnderThePointer) {
  const SuitePage at = inDataFrame(0.5f, 0.5f);
  pointer(SimulatedMouse::Move, 0, at, 0);
  EXPECT_FALSE(status(kReadoutXPart).empty());
  EXPECT_NE(status(kReadoutXPart).find_first_not_of(' '), std::string::npos) << "a time under the pointer";
  EXPECT_NE(status(kReadoutYPart).find_first_not_of(' '), std::string::npos);
  // The same texts as the readout gives for that page point of the suite's frames.
  const std::string x = status(kReadoutXPart);
  const std::string y = status(kReadoutYPart);
  // The readout goes to the status bar of the chosen window. The call uses the page position the
  // shell recorded, which comes from a whole pixel and may differ slightly from the point asked
  // for.
  WindowChoose(suiteWindow());
  SoundingCursorReadout(shell().Pointer.pageX, shell().Pointer.pageY, shell().WorkSounding, suiteState().frames.data,
                        suiteState().frames.model);
  EXPECT_EQ(status(kReadoutXPart), x);
  EXPECT_EQ(status(kReadoutYPart), y);
}

TEST_F(SuiteWindowSession, AZoomBoxOverTheUpperDataPanelZoomsItAndDrawsTheSuite) {
  ASSERT_TRUE(session_->choose(kSuiteZoom, suiteWindow()));
  ASSERT_TRUE(stateCommon().LZOOM);
  plotLabels() = PlotLabels{};  // no legend label under the press
  const SuiteFrames before = suiteState().frames;
  const WorkingFrames sounding = shell().DataFrames;
  scribble();
  // The pointer is moved to the corner first, then pressed and dragged; the box must be there
  // during the drag and gone after the release.
  pointer(SimulatedMouse::Move, 0, inDataFrame(0.2f, 0.3f), 0);
  pointer(SimulatedMouse::Press, 1, inDataFrame(0.2f, 0.3f), 10);
  pointer(SimulatedMouse::Move, 1, inDataFrame(0.6f, 0.8f), 400);
  EXPECT_TRUE(shell().ZoomBoxShown);
  pointer(SimulatedMouse::Release, 1, inDataFrame(0.6f, 0.8f), 500);
  EXPECT_FALSE(shell().ZoomBoxShown);
  const SuiteState& s = suiteState();
  PlotFrame expected = before.data[0];
  // The same zoom applied to a copy of the old frame with the corners the shell recorded. The test
  // therefore checks which frame is zoomed and with which box, not the arithmetic of the zoom.
  ZoomFrame(shell().Band.x1, shell().Band.y1, shell().Band.x2, shell().Band.y2, expected);
  EXPECT_EQ(std::memcmp(&s.frames.data[0], &expected, sizeof(PlotFrame)), 0);
  // The second data panel follows along the horizontal axis, and the model frames must not change
  // at all.
  EXPECT_EQ(s.frames.data[1].XDecadeOrMinor, s.frames.data[0].XDecadeOrMinor);
  EXPECT_EQ(s.frames.data[1].XDivisions, s.frames.data[0].XDivisions);
  EXPECT_EQ(std::memcmp(s.frames.model.data(), before.model.data(), sizeof(s.frames.model)), 0);
  EXPECT_TRUE(redrawn());
  EXPECT_EQ(std::memcmp(shell().DataFrames.data(), sounding.data(), sizeof(sounding)), 0)
      << "the sounding window's frames stay";
}

TEST_F(SuiteWindowSession, NewLabelFromThePopupIsTheSuiteWindowsAndTheMouseDragsIt) {
  plotLabels() = PlotLabels{};  // the legend gone: the new label is the only one
  const SuitePage at = inDataFrame(0.3f, 0.7f);
  pointer(SimulatedMouse::Move, 0, at, 0);
  {
    // Lives only in this block, so the menu script is gone before the label is dragged with the
    // left button.
    FloatingMenuScript menus;
    menus.choose(kSuiteNewLabel);
    // Prepared before the press, because the prompt opens while pointer() works off the messages
    // of the click.
    session_->dialogs.next().type(kSuiteLabelPrompt, "Layer 2: 10 ohm-m").press(kDialogButtonOk);
    pointer(SimulatedMouse::Press, 3, at, 10);
    pointer(SimulatedMouse::Release, 3, at, 100);
    ASSERT_EQ(menus.shown().size(), 1u);
    EXPECT_EQ(menus.shown()[0].menuId, kSuitePopupMenu);
  }
  // A reference, like the frame below it, so the checks after the drag see the label where it then
  // is.
  const PlotLabels& labels = plotLabels();
  ASSERT_EQ(labels.LabelCount, 1);
  EXPECT_EQ(labels.Texts[0].trimmed(), "Layer 2: 10 ohm-m");
  EXPECT_EQ(labels.IWINDOW[0], suiteWindow());
  const PlotFrame& frame = suiteState().frames.label[0];
  // An allowance of 0.02 inch turned into the frame's units: at 2 inches a decade it is 0.01
  // decade. Whole pixels make it necessary; in a client 1000 wide, half a pixel is 0.005 inch.
  const float slack = 0.02f / std::fabs(frame.XScale);
  EXPECT_NEAR(labels.XCLAB[0], PaperToDataX(at.x, frame), slack) << "in the label frame's decades";
  EXPECT_NEAR(labels.YCLAB[0], PaperToDataY(at.y, frame), 0.02f / std::fabs(frame.YScale));
  EXPECT_TRUE(stateCommon().LabelsShown);
  EXPECT_FALSE(shell().Database.Saved);

  // Hover over it, take it with the left button and drag it: it follows the pointer.
  const SuitePage to = inDataFrame(0.6f, 0.4f);
  // The hover is needed before the press: it is the move that finds the label under the pointer.
  // Labels count from 1 there.
  pointer(SimulatedMouse::Move, 0, at, 1000);
  ASSERT_EQ(shell().LabelUnderCursor, 1);
  pointer(SimulatedMouse::Press, 1, at, 1010);
  pointer(SimulatedMouse::Move, 1, to, 1400);
  // Checked before the release, so a label that jumped to its place only at the end would fail.
  EXPECT_NEAR(labels.XCLAB[0], PaperToDataX(to.x, frame), slack) << "shown where it goes while dragged";
  pointer(SimulatedMouse::Release, 1, to, 1500);
  EXPECT_NEAR(labels.XCLAB[0], PaperToDataX(to.x, frame), slack);
  EXPECT_NEAR(labels.YCLAB[0], PaperToDataY(to.y, frame), 0.02f / std::fabs(frame.YScale));
  EXPECT_EQ(labels.XARRO[0], labels.XCLAB[0]) << "its hidden tip went along";
  EXPECT_FALSE(shell().LabelDragging);
}

}  // namespace
}  // namespace orva
