// Decade labels with a raised exponent, in the program on an X server and on the page File > Print
// makes: a frequency-EM sounding of 110 Hz to 7 kHz, imported from a USF file (its frequency axis
// reads 100, 1000 and 10^4: only the highest decade is raised), and the MT sounding of a real EDI
// file (its frequency axis runs down to 10^-4 at its right end), each shown in the sounding window.
// The labels of the frequency axis are measured as the screen drew them
// (tests/support/drawn_text_boxes.h) and as pdftotext finds them on the printed page: each exponent
// stands over the right of its "10", 2h right of its start and 2.1h above its foot. And a long-period
// MT site written here, whose axis runs from 10^4 to 10^-5: a wide window draws every decade label
// the page draws. And the raised decades left of the voltage axis of a TEM sounding, at their offsets
// from the tick and from their exponents. Photographed, the pages drawn by pdftoppm (ORVA_X11_KEEP
// keeps them); skipped where Xvfb is not installed.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <regex>
#include <string>
#include <vector>

#include "data/settings_common.h"
#include "data/state_common.h"
#include "shell/shell.h"
#include "tests/shell/database_soundings.h"
#include "tests/shell/scripted_program_session.h"
#include "tests/support/drawn_text_boxes.h"
#include "tests/support/edi_blocks.h"
#include "tests/support/example_database.h"
#include "tests/support/vector_readers.h"
#include "tests/support/x_server.h"
#include "toolkit/core/message_box.h"
#include "toolkit/dialog/dialog_script.h"
#include "toolkit/hardcopy/page_setup.h"
#include "toolkit/hardcopy/printer_driver.h"
#include "toolkit/window/standard_dialogs.h"
#include "toolkit/window/window_table.h"
#include "toolkit/window/windows.h"

// Its own namespace: the unity build joins this file with the other tests of its folder.
namespace orva::decade_labels_on_x11 {
namespace {

using testing_support::fileContent;

constexpr const char* kFolderVariable = "ORVA_X11_DECADE_LABELS";
constexpr int kUsfImportCommand = 40110;
constexpr int kEdiImportCommand = 40040;
constexpr int kPrintCommand = 40022;
constexpr const char* kModelAxisTitle = "Depth";  // the model plot's, upright left of it

// A Horizontal Coplanar sounding at four frequencies, 110 Hz to 7040 Hz.
constexpr std::string_view kFemUsf =
    "//USF: Universal Sounding Format\r\n"
    "//SOUNDINGS: 1\r\n"
    "//END\r\n"
    "/ARRAY: HORIZONTAL COPLANAR\r\n"
    "/SOUNDING_NAME: 'HCP 1'\r\n"
    "/LOCATION: 1000.0, 2000.0, 0.0\r\n"
    "/POINTS: 4\r\n"
    "/SPACING: 50.0\r\n"
    "/HEIGHT: 0.0\r\n"
    "/END\r\n"
    "INDEX, FREQUENCY, INPHASE, QUADRATURE\r\n"
    "1, 110.0, 0.5, 1.5\r\n"
    "2, 440.0, 2.0, 4.5\r\n"
    "3, 1760.0, 6.0, 9.0\r\n"
    "4, 7040.0, 14.0, 12.0\r\n"
    "/END\r\n";

constexpr std::string_view kExpectedReport =
    "FEM screen: 10^4, its exponent over the right of its 10\n"
    "FEM paper: 10^4, its exponent over the right of its 10\n"
    "MT screen: 10^-4, its exponent over the right of its 10\n"
    "MT paper: 10^-4, its exponent over the right of its 10\n";

// Runs the test's child half on an X server (the test named by `testName`, `variable` naming a fresh
// folder) and checks that it ended well and photographed each picture (kept where ORVA_X11_KEEP
// says); the report it wrote ("" when none).
std::string reportOfChildOnXServer(const std::string& testName, const char* variable,
                                   std::initializer_list<const char*> pictures) {
  testing_support::TemporaryFolder folder;
  const testing_support::ChildOnXServer run = testing_support::runChildOnXServer(testName, variable, folder.path());
  EXPECT_TRUE(run.serverStarted) << "Xvfb did not start on " << run.display;
  EXPECT_EQ(run.childStatus, 0) << "the child half failed on the X server (its exit status names the step)";
  for (const char* name : pictures) {
    const std::filesystem::path picture = folder.path() / name;
    EXPECT_TRUE(std::filesystem::exists(picture)) << name;
    if (!std::filesystem::exists(picture)) continue;
    EXPECT_GT(std::filesystem::file_size(picture), testing_support::kLeastScreenshotBytes) << name;
    testing_support::keepScreenshot(picture);
  }
  return std::filesystem::exists(folder.path() / "report.txt") ? fileContent(folder.path() / "report.txt") : "";
}

TEST(DecadeLabelsOnX11, EachExponentStandsOverTheRightOfIts10OnScreenAndPaper) {
  if (!testing_support::xServerToolsInstalled()) GTEST_SKIP() << testing_support::kNoXServerTools;
  EXPECT_EQ(reportOfChildOnXServer("DecadeLabelsOnX11.EachExponentStandsOverTheRightOfIts10OnScreenAndPaper",
                                   kFolderVariable,
                                   {"fem_screen.png", "fem_paper.png", "mt_screen.png", "mt_paper.png"}),
            kExpectedReport);
}

// A text and its box, rows counted downwards (screen pixels or page points).
struct Box {
  std::string text;
  double left = 0.0, top = 0.0, right = 0.0, bottom = 0.0;
  double middle() const { return 0.5 * (top + bottom); }
  double height() const { return bottom - top; }
  double centre() const { return 0.5 * (left + right); }
};

bool isExponent(const std::string& text) {
  return !text.empty() && text.find_first_not_of("-0123456789") == std::string::npos;
}

// The exponent of a "10": an exponent whose middle stands between half and one and a half of the
// 10's heights above the 10's middle and that starts after the 10's start, within twice its height
// of it; nullptr when none does.
const Box* exponentOf(const Box& ten, const std::vector<Box>& boxes) {
  const Box* found = nullptr;
  for (const Box& b : boxes) {
    const double rise = ten.middle() - b.middle();
    const bool raised = rise >= 0.5 * ten.height() && rise <= 1.5 * ten.height();
    const bool after = b.left > ten.left && b.left - ten.left <= 2.0 * ten.height();
    if (&b != &ten && isExponent(b.text) && raised && after) found = &b;
  }
  return found;
}

// "<what>: 10^e, its exponent over the right of its 10" for each raised decade of the data plot's x
// axis (left of the model plot's upright title), or where the exponent stands otherwise. Drawn at
// their offsets, the exponent starts 2h right of the start of its 10 and its foot stands 2.1h above
// the 10's foot (their middles 1.85h apart): it begins beyond the 10 (a fifteenth of the 10's height
// for the rounding of the boxes), and on paper, where the texts keep the sizes asked for, the two
// offsets keep their ratio 2 : 1.85 (within 15 %: the boxes of small text are whole points). The
// screen draws small text larger than asked, so there only the order is checked.
std::string decadeLook(const std::string& what, const std::vector<Box>& boxes, bool paper) {
  const auto modelTitle =
      std::find_if(boxes.begin(), boxes.end(), [](const Box& b) { return b.text.starts_with(kModelAxisTitle); });
  if (modelTitle == boxes.end()) return what + ": no model plot\n";
  std::string look;
  for (const Box& ten : boxes) {
    if (ten.text != "10" || ten.centre() >= modelTitle->centre()) continue;
    const Box* exponent = exponentOf(ten, boxes);
    if (exponent == nullptr) continue;
    const double across = exponent->left - ten.left;
    const double up = ten.middle() - exponent->middle();
    const bool beyond = exponent->left >= ten.right - ten.height() / 15.0;
    const bool offsets = !paper || std::fabs(across / up / (2.0 / 1.85) - 1.0) <= 0.15;
    look += what + ": 10^" + exponent->text;
    if (beyond && offsets) {
      look += ", its exponent over the right of its 10\n";
    } else {
      look += ", its exponent " + std::to_string(std::lround(across)) + " right of the start of its 10 (which ends at " +
              std::to_string(std::lround(ten.right - ten.left)) + ") and " + std::to_string(std::lround(up)) +
              " above it\n";
    }
  }
  return look.empty() ? what + ": no raised decade\n" : look;
}

// The texts the screen drew in the window.
std::vector<Box> screenBoxes(const testing_support::DrawnTextBoxes& drawn, int window) {
  std::vector<Box> boxes;
  for (const testing_support::DrawnText& t : drawn.texts) {
    if (t.window != window) continue;
    boxes.push_back({t.text, static_cast<double>(t.left), static_cast<double>(t.top), static_cast<double>(t.right),
                     static_cast<double>(t.bottom)});
  }
  return boxes;
}

// The words of the PDF's first page, as pdftotext finds them.
std::vector<Box> paperBoxes(const std::filesystem::path& pdf) {
  const testing_support::ToolRun words =
      testing_support::runTool("pdftotext -f 1 -l 1 -bbox " + testing_support::quoted(pdf) + " -", pdf.parent_path());
  std::vector<Box> boxes;
  const std::regex word(
      R"re(<word xMin="([0-9.]+)" yMin="([0-9.]+)" xMax="([0-9.]+)" yMax="([0-9.]+)">([^<]*)</word>)re");
  for (auto it = std::sregex_iterator(words.out.begin(), words.out.end(), word); it != std::sregex_iterator(); ++it) {
    boxes.push_back({(*it)[5], std::stod((*it)[1]), std::stod((*it)[2]), std::stod((*it)[3]), std::stod((*it)[4])});
  }
  return boxes;
}

// File > Print of the window to a PDF in the folder, its first page drawn into <page>.png by
// pdftoppm; the PDF, or an empty path when a step failed.
std::filesystem::path printedPage(Shell& shell, int window, const std::filesystem::path& folder, const std::string& page) {
  settingsCommon().LPGRAPH = true;
  DialogScript dialogs;
  dialogs.next().press(kDialogButtonOk);  // Print Selection
  dialogs.whileShown(kPageSetupDialog).press(kDialogButtonOk);
  testing_support::sendMessage(shell, EvMenu, window, kPrintCommand);
  if (printedPdfFile().empty()) return {};
  const std::filesystem::path pdf = folder / printedPdfFile();
  const bool drawn = testing_support::runTool("pdftoppm -r 100 -png -singlefile -f 1 -l 1 " + testing_support::quoted(pdf) +
                                                  " " + testing_support::quoted(folder / page),
                                              folder)
                         .status == 0;
  return drawn ? pdf : std::filesystem::path();
}

// The sounding in the sounding window looked at on screen (drawn afresh when exposed) and on the
// page of File > Print, both photographed; the looks go to the report. False when a step failed.
bool lookAtSounding(Shell& shell, const std::string& what, const std::filesystem::path& folder, std::ostream& report) {
  const int window = stateCommon().SoundingWindow;
  if (window <= 0) return false;
  {
    testing_support::DrawnTextBoxes drawn;
    testing_support::sendMessage(shell, EvExpose, window);  // drawn afresh
    testing_support::letTheServerPaint();
    report << decadeLook(what + " screen", screenBoxes(drawn, window), false);
  }
  if (!testing_support::photograph(folder / (what == "FEM" ? "fem_screen.png" : "mt_screen.png"))) return false;
  const std::filesystem::path pdf = printedPage(shell, window, folder, what == "FEM" ? "fem_paper" : "mt_paper");
  if (pdf.empty()) return false;
  report << decadeLook(what + " paper", paperBoxes(pdf), true);
  return true;
}

// File > Import EDI of the file: its first data sequence, not rotated.
void importEdi(Shell& shell, const std::filesystem::path& file) {
  StandardDialogScript files;
  files.chooseFiles({file.string()});
  DialogScript dialogs;
  dialogs.next().press(kDialogButtonOk);  // "sequence number of data to read": the first
  dialogs.whileShown(testing_support::kRotationDialog).press(kDialogButtonOk);
  testing_support::sendMessage(shell, EvMenu, kRootWindow, kEdiImportCommand);
}

// The child half: 0 when all was done, else the step that failed.
int lookAtDecadeLabels(const std::filesystem::path& folder) {
  std::ofstream(folder / "HCP.USF", std::ios::binary) << kFemUsf;
  std::filesystem::copy_file(std::filesystem::absolute("fixtures/samples/mt/tf_edi_cgg.edi"), folder / "CGG.EDI");
  testing_support::prepareProgramIn(folder);
  MessageBoxScript boxes;
  Shell shell;
  if (!shell.StartUp()) return 1;
  shell.HandleWaitingMessages();
  std::ofstream report(folder / "report.txt");
  report << std::unitbuf;  // what was seen stays written should a later step hang
  {
    StandardDialogScript files;
    files.chooseFiles({(folder / "HCP.USF").string()});
    testing_support::sendMessage(shell, EvMenu, kRootWindow, kUsfImportCommand);
  }
  if (shell.Database.NumSoundings != 1) return 2;
  if (stateCommon().SoundingWindow <= 0) {
    stateCommon().OpenSounding = 1;
    shell.ShowDatabaseSounding(true, true);
    shell.HandleWaitingMessages();
  }
  if (!lookAtSounding(shell, "FEM", folder, report)) return 3;
  importEdi(shell, folder / "CGG.EDI");
  if (shell.WorkSounding.DataType.view() != "Magnetotelluric Data") return 4;
  if (!lookAtSounding(shell, "MT", folder, report)) return 5;
  report.close();
  DialogScript leaving;  // neither the open sounding nor the database is saved
  leaving.next().press(testing_support::kNo);
  leaving.next().press(testing_support::kNo);
  return testing_support::leaveProgram(shell);
}

[[maybe_unused]] ::testing::Environment* const kChildHalf =
    ::testing::AddGlobalTestEnvironment(new testing_support::ChildHalfOnXServer(kFolderVariable, lookAtDecadeLabels));

// A long-period MT site, 1 kHz down to 0.1 mHz: its frequency axis runs from 10^4 down to 10^-5,
// with 10^-4 between 0.001 and 10^-5. In a sounding window wide enough for them (the client 1000
// and 1600 pixels wide) the screen draws every decade label of that axis, as the printed page does:
// 10^4 beside 1000 too, whose number stands below the exponent, not beside it. (In a narrower
// window the screen's text floor makes labels run into each other, and some are left out.)
constexpr const char* kLongPeriodFolderVariable = "ORVA_X11_LONG_PERIOD_DECADES";
constexpr int kLongPeriodFrequencies = 36;  // 10^3 ... 10^-4 Hz, five to a decade
constexpr std::array<int, 2> kWideClients = {1000, 1600};

TEST(DecadeLabelsOnX11, AWideSoundingWindowDrawsEveryDecadeLabelOfALongPeriodAxisThatThePageDraws) {
  if (!testing_support::xServerToolsInstalled()) GTEST_SKIP() << testing_support::kNoXServerTools;
  EXPECT_EQ(reportOfChildOnXServer(
                "DecadeLabelsOnX11.AWideSoundingWindowDrawsEveryDecadeLabelOfALongPeriodAxisThatThePageDraws",
                kLongPeriodFolderVariable, {"long_screen.png", "long_paper.png"}),
            "screen 1000x700: 10^4 1000 100 10 1 0.1 0.01 0.001 10^-4 10^-5\n"
            "screen 1600x1120: 10^4 1000 100 10 1 0.1 0.01 0.001 10^-4 10^-5\n"
            "paper: 10^4 1000 100 10 1 0.1 0.01 0.001 10^-4 10^-5\n");
}

bool isNumber(const std::string& text) {
  return !text.empty() && text.find_first_not_of("-.0123456789") == std::string::npos;
}

// The labels of the data plot's frequency axis from left to right, a "10" with its exponent as
// "10^e": the numbers below the phase axis's lowest label ("0") and left of the model plot's
// upright title.
std::string frequencyAxisLabels(const std::vector<Box>& boxes) {
  const auto modelTitle =
      std::find_if(boxes.begin(), boxes.end(), [](const Box& b) { return b.text.starts_with(kModelAxisTitle); });
  if (modelTitle == boxes.end()) return "no model plot";
  const auto onDataPlot = [&](const Box& b) { return b.centre() < modelTitle->centre(); };
  double below = 0.0;
  for (const Box& b : boxes) {
    if (b.text == "0" && onDataPlot(b)) below = std::max(below, b.bottom);
  }
  std::vector<const Box*> axis;
  for (const Box& b : boxes) {
    if (isNumber(b.text) && onDataPlot(b) && b.top >= below) axis.push_back(&b);
  }
  std::vector<const Box*> exponents;
  for (const Box* b : axis) {
    const Box* exponent = b->text == "10" ? exponentOf(*b, boxes) : nullptr;
    if (exponent != nullptr) exponents.push_back(exponent);
  }
  std::vector<std::pair<double, std::string>> labels;
  for (const Box* b : axis) {
    if (std::find(exponents.begin(), exponents.end(), b) != exponents.end()) continue;
    const Box* exponent = b->text == "10" ? exponentOf(*b, boxes) : nullptr;
    labels.emplace_back(b->left, exponent != nullptr ? "10^" + exponent->text : b->text);
  }
  std::sort(labels.begin(), labels.end());
  std::string line;
  for (const auto& [left, text] : labels) line += (line.empty() ? "" : " ") + text;
  return line;
}

// The child half: 0 when all was done, else the step that failed.
int lookAtLongPeriodAxis(const std::filesystem::path& folder) {
  std::ofstream(folder / "LONG.EDI", std::ios::binary)
      << testing_support::ediSite("DATAID=\"LONG\"\n", testing_support::longPeriodCurve(kLongPeriodFrequencies));
  testing_support::prepareProgramIn(folder);
  MessageBoxScript boxes;
  Shell shell;
  if (!shell.StartUp()) return 1;
  shell.HandleWaitingMessages();
  importEdi(shell, folder / "LONG.EDI");
  const int window = stateCommon().SoundingWindow;
  if (window <= 0) return 2;
  std::ofstream report(folder / "report.txt");
  report << std::unitbuf;
  for (const int width : kWideClients) {
    WindowChoose(window);
    WindowChildSettings(width, width * 7 / 10);
    shell.HandleWaitingMessages();
    testing_support::DrawnTextBoxes drawn;
    testing_support::sendMessage(shell, EvExpose, window);  // drawn afresh
    testing_support::letTheServerPaint();
    const platform::NativeWindow& client = *windowSlot(window).native;
    report << "screen " << client.clientWidth() << "x" << client.clientHeight() << ": "
           << frequencyAxisLabels(screenBoxes(drawn, window)) << "\n";
    if (width == kWideClients[0] && !testing_support::photograph(folder / "long_screen.png")) return 3;
  }
  const std::filesystem::path pdf = printedPage(shell, window, folder, "long_paper");
  if (pdf.empty()) return 4;
  report << "paper: " << frequencyAxisLabels(paperBoxes(pdf)) << "\n";
  report.close();
  DialogScript leaving;  // neither the open sounding nor the database is saved
  leaving.next().press(testing_support::kNo);
  leaving.next().press(testing_support::kNo);
  return testing_support::leaveProgram(shell);
}

[[maybe_unused]] ::testing::Environment* const kLongPeriodChildHalf = ::testing::AddGlobalTestEnvironment(
    new testing_support::ChildHalfOnXServer(kLongPeriodFolderVariable, lookAtLongPeriodAxis));

// Raised decades left of a y axis: MET1 of the example database, a coincident-loop TEM sounding,
// shown as voltages (View > Voltage), whose axis runs through decades below 10^-3. Left of the axis
// each exponent starts 1.25h left of the tick's end (two characters: "-5"), its "10" 0.9h left of
// the exponent and 1.1h lower (their middles 0.975h apart): measured on the printed page as
// pdftotext finds the words. The screen draws small text larger than asked, so there the exponent
// is only seen above its 10 and after its start. Photographed (ORVA_X11_KEEP keeps the pictures).
constexpr const char* kYAxisFolderVariable = "ORVA_X11_Y_AXIS_DECADES";
constexpr int kVoltageView = 40071;

TEST(DecadeLabelsOnX11, RaisedDecadesLeftOfAYAxisStandAtTheirOffsetsOnScreenAndPaper) {
  if (!testing_support::xServerToolsInstalled()) GTEST_SKIP() << testing_support::kNoXServerTools;
  EXPECT_EQ(reportOfChildOnXServer("DecadeLabelsOnX11.RaisedDecadesLeftOfAYAxisStandAtTheirOffsetsOnScreenAndPaper",
                                   kYAxisFolderVariable, {"y_screen.png", "y_paper.png"}),
            "screen: 10^-4, its exponent above its 10 and after its start\n"
            "screen: 10^-6, its exponent above its 10 and after its start\n"
            "screen: 10^-8, its exponent above its 10 and after its start\n"
            "paper: 10^-4, its 10 and the tick at their offsets\n"
            "paper: 10^-5, its 10 and the tick at their offsets\n"
            "paper: 10^-6, its 10 and the tick at their offsets\n"
            "paper: 10^-7, its 10 and the tick at their offsets\n"
            "paper: 10^-8, its 10 and the tick at their offsets\n");
}

// The exponent of a "10" left of a y axis: an exponent that starts after the 10's start, within
// twice its height of it, and whose middle stands above the 10's middle, less than its height;
// nullptr when none does.
const Box* yExponentOf(const Box& ten, const std::vector<Box>& boxes) {
  const Box* found = nullptr;
  for (const Box& b : boxes) {
    const double rise = ten.middle() - b.middle();
    const bool after = b.left > ten.left && b.left - ten.left <= 2.0 * ten.height();
    if (&b != &ten && isExponent(b.text) && rise > 0.0 && rise < ten.height() && after) found = &b;
  }
  return found;
}

bool isPlainDecade(const std::string& text) {
  for (const char* plain : {"0.001", "0.01", "0.1", "1", "10", "100", "1000"}) {
    if (text == plain) return true;
  }
  return false;
}

// The raised decades of the leftmost column of "10"s (the data plot's y axis), top to bottom:
// on the screen "<what>: 10^e, its exponent above its 10 and after its start"; on paper "<what>:
// 10^e, its 10 and the tick at their offsets" when, with h the rise of their middles over 0.975, the
// exponent starts 0.9h right of the 10's start and 1.15h left of the right end of the axis's plain
// labels (1.25h from the tick, which they end 0.1h before), each within 15 %; else what was seen.
std::string yDecadeLook(const std::string& what, const std::vector<Box>& boxes, bool paper) {
  double column = 1e9;
  for (const Box& ten : boxes) {
    if (ten.text == "10" && yExponentOf(ten, boxes) != nullptr) column = std::min(column, ten.left);
  }
  std::vector<std::pair<double, std::string>> looks;
  for (const Box& ten : boxes) {
    if (ten.text != "10" || ten.left > column + 0.5 * ten.height()) continue;
    const Box* exponent = yExponentOf(ten, boxes);
    if (exponent == nullptr) continue;
    const double across = exponent->left - ten.left;
    const double up = ten.middle() - exponent->middle();
    const double h = up / 0.975;
    double plainEnd = -1.0;  // the right end of the plain labels beside the column
    for (const Box& b : boxes) {
      if (isPlainDecade(b.text) && &b != &ten && b.right > exponent->left && b.right < exponent->left + 3.0 * h)
        plainEnd = std::max(plainEnd, b.right);
    }
    const double toTick = plainEnd - exponent->left;
    const auto near = [](double seen, double meant) { return std::fabs(seen / meant - 1.0) <= 0.15; };
    std::string line = what + ": 10^" + exponent->text;
    if (!paper) {
      line += ", its exponent above its 10 and after its start\n";
    } else if (near(across, 0.9 * h) && near(toTick, 1.15 * h)) {
      line += ", its 10 and the tick at their offsets\n";
    } else {
      line += ": the exponent " + std::to_string(across) + " right of its 10's start, " + std::to_string(toTick) +
              " left of the plain labels' end, h " + std::to_string(h) + "\n";
    }
    looks.emplace_back(ten.top, line);
  }
  std::sort(looks.begin(), looks.end());
  std::string look;
  for (const auto& [top, line] : looks) look += line;
  return look.empty() ? what + ": no raised decade left of a y axis\n" : look;
}

// The child half: 0 when all was done, else the step that failed.
int lookAtYAxisDecades(const std::filesystem::path& folder) {
  std::filesystem::copy_file(testing_support::exampleDatabaseFile(), folder / "EXAMPLES.OVP");
  testing_support::prepareProgramOnExamples(folder);
  MessageBoxScript boxes;
  Shell shell;
  if (!shell.StartUp()) return 1;
  shell.HandleWaitingMessages();
  stateCommon().OpenSounding = testing_support::soundingNamed(shell.Database, "MET1");
  shell.ShowDatabaseSounding(true, true);
  shell.HandleWaitingMessages();
  const int window = stateCommon().SoundingWindow;
  if (window <= 0) return 2;
  testing_support::sendMessage(shell, EvMenu, window, kVoltageView);
  std::ofstream report(folder / "report.txt");
  report << std::unitbuf;
  {
    testing_support::DrawnTextBoxes drawn;
    testing_support::sendMessage(shell, EvExpose, window);
    testing_support::letTheServerPaint();
    report << yDecadeLook("screen", screenBoxes(drawn, window), false);
  }
  if (!testing_support::photograph(folder / "y_screen.png")) return 3;
  const std::filesystem::path pdf = printedPage(shell, window, folder, "y_paper");
  if (pdf.empty()) return 4;
  report << yDecadeLook("paper", paperBoxes(pdf), true);
  report.close();
  DialogScript leaving;
  leaving.next().press(testing_support::kNo);
  leaving.next().press(testing_support::kNo);
  return testing_support::leaveProgram(shell);
}

[[maybe_unused]] ::testing::Environment* const kYAxisChildHalf = ::testing::AddGlobalTestEnvironment(
    new testing_support::ChildHalfOnXServer(kYAxisFolderVariable, lookAtYAxisDecades));

}  // namespace
}  // namespace orva::decade_labels_on_x11
