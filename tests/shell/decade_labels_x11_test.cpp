// Decade labels with a raised exponent, in the program on an X server and on the page File > Print
// makes: a frequency-EM sounding of 110 Hz to 7 kHz, imported from a USF file (its frequency axis
// reads 100, 1000 and 10^4: only the highest decade is raised), and the MT sounding of a real EDI
// file (its frequency axis runs down to 10^-4 at its right end), each shown in the sounding window.
// The labels of the frequency axis are measured as the screen drew them
// (tests/support/drawn_text_boxes.h) and as pdftotext finds them on the printed page: each "10"
// stands on the line of the plain numbers and its exponent at its upper right (right after it, its
// lower edge between the top and the middle of the "10"), so that the two read as one number.
// Photographed, the pages drawn by pdftoppm (ORVA_X11_KEEP keeps them); skipped where Xvfb is not
// installed.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include "data/settings_common.h"
#include "data/state_common.h"
#include "shell/shell.h"
#include "tests/shell/scripted_program_session.h"
#include "tests/support/drawn_text_boxes.h"
#include "tests/support/vector_readers.h"
#include "tests/support/x_server.h"
#include "toolkit/core/message_box.h"
#include "toolkit/dialog/dialog_script.h"
#include "toolkit/hardcopy/page_setup.h"
#include "toolkit/hardcopy/printer_driver.h"
#include "toolkit/window/standard_dialogs.h"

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
    "FEM screen: 10^4 on the labels' line, its exponent at its upper right\n"
    "FEM paper: 10^4 on the labels' line, its exponent at its upper right\n"
    "MT screen: 10^-4 on the labels' line, its exponent at its upper right\n"
    "MT paper: 10^-4 on the labels' line, its exponent at its upper right\n";

TEST(DecadeLabelsOnX11, EachExponentStandsAtTheUpperRightOfIts10OnTheLabelsLineOnScreenAndPaper) {
  if (!testing_support::xServerToolsInstalled()) GTEST_SKIP() << testing_support::kNoXServerTools;
  testing_support::TemporaryFolder folder;
  const testing_support::ChildOnXServer run = testing_support::runChildOnXServer(
      "DecadeLabelsOnX11.EachExponentStandsAtTheUpperRightOfIts10OnTheLabelsLineOnScreenAndPaper", kFolderVariable,
      folder.path());
  ASSERT_TRUE(run.serverStarted) << "Xvfb did not start on " << run.display;
  EXPECT_EQ(run.childStatus, 0) << "the child half failed on the X server (its exit status names the step)";
  EXPECT_EQ(fileContent(folder.path() / "report.txt"), kExpectedReport);
  for (const char* name : {"fem_screen.png", "fem_paper.png", "mt_screen.png", "mt_paper.png"}) {
    const std::filesystem::path picture = folder.path() / name;
    ASSERT_TRUE(std::filesystem::exists(picture)) << name;
    EXPECT_GT(std::filesystem::file_size(picture), testing_support::kLeastScreenshotBytes) << name;
    testing_support::keepScreenshot(picture);
  }
}

// A text and its box, rows counted downwards (screen pixels or page points).
struct Box {
  std::string text;
  double left = 0.0, top = 0.0, right = 0.0, bottom = 0.0;
  double middle() const { return 0.5 * (top + bottom); }
  double height() const { return bottom - top; }
  double centre() const { return 0.5 * (left + right); }
};

bool isNumber(const std::string& text) {
  return !text.empty() && text.find_first_not_of("-.0123456789") == std::string::npos;
}
bool isExponent(const std::string& text) {
  return !text.empty() && text.find_first_not_of("-0123456789") == std::string::npos;
}

// The exponent of a "10": an exponent starting within a quarter of its height of the end of the
// "10" and standing higher; nullptr when none does.
const Box* exponentOf(const Box& ten, const std::vector<Box>& boxes) {
  const Box* found = nullptr;
  for (const Box& b : boxes) {
    const bool after = std::fabs(b.left - ten.right) <= 0.25 * ten.height();
    if (&b != &ten && isExponent(b.text) && after && b.middle() < ten.middle()) found = &b;
  }
  return found;
}

// "<what>: 10^e on the labels' line, its exponent at its upper right" for the raised decades of the
// data plot's x axis, or what stands otherwise: the labels of that axis are the numbers in the row
// of each "10" left of the model plot's upright title. Tolerances: a seventh of a label's height
// for the line, a quarter of the 10's height for the exponent's start (the rounding of the pixels
// and the fonts' bearings).
std::string decadeLook(const std::string& what, const std::vector<Box>& boxes) {
  const auto modelTitle =
      std::find_if(boxes.begin(), boxes.end(), [](const Box& b) { return b.text.starts_with(kModelAxisTitle); });
  if (modelTitle == boxes.end()) return what + ": no model plot\n";
  const auto ofTheAxis = [&](const Box& label) { return label.centre() < modelTitle->centre(); };
  std::string look;
  for (const Box& ten : boxes) {
    if (ten.text != "10" || !ofTheAxis(ten)) continue;
    const Box* exponent = exponentOf(ten, boxes);
    if (exponent == nullptr) continue;
    double plainMiddles = 0.0;
    double plainHeight = 0.0;
    int plain = 0;
    for (const Box& b : boxes) {
      const bool inTheRow = b.top < ten.bottom && b.bottom > ten.top;
      const bool plainNumber = isNumber(b.text) && &b != &ten && &b != exponent && exponentOf(b, boxes) == nullptr;
      if (!plainNumber || !inTheRow || !ofTheAxis(b)) continue;
      plainMiddles += b.middle();
      plainHeight = std::max(plainHeight, b.height());
      ++plain;
    }
    look += what + ": 10^" + exponent->text;
    const double offLine = plain > 0 ? ten.middle() - plainMiddles / plain : 0.0;
    if (plain == 0) {
      look += " without plain labels";
    } else if (std::fabs(offLine) <= plainHeight / 7.0) {
      look += " on the labels' line";
    } else {
      look += " " + std::to_string(std::lround(std::fabs(offLine))) + (offLine > 0 ? " below" : " above") +
              " the labels' line";
    }
    const bool rightAfter = std::fabs(exponent->left - ten.right) <= 0.25 * ten.height();
    const bool lowerEdge = exponent->bottom > ten.top && exponent->bottom <= ten.middle() + ten.height() / 7.0;
    if (rightAfter && exponent->top < ten.top && lowerEdge) {
      look += ", its exponent at its upper right\n";
    } else {
      look += ", its exponent " + std::to_string(std::lround(exponent->left - ten.right)) +
              " right of its 10 and from " +
              std::to_string(std::lround(exponent->top - ten.top)) + " to " +
              std::to_string(std::lround(exponent->bottom - ten.top)) + " below its top (the 10 " +
              std::to_string(std::lround(ten.height())) + " high)\n";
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

// The sounding in the sounding window looked at on screen (drawn afresh when exposed) and on the
// page of File > Print, both photographed; the looks go to the report. False when a step failed.
bool lookAtSounding(Shell& shell, const std::string& what, const std::filesystem::path& folder, std::ostream& report) {
  const int window = stateCommon().SoundingWindow;
  if (window <= 0) return false;
  {
    testing_support::DrawnTextBoxes drawn;
    testing_support::sendMessage(shell, EvExpose, window);  // drawn afresh
    testing_support::letTheServerPaint();
    report << decadeLook(what + " screen", screenBoxes(drawn, window));
  }
  if (!testing_support::photograph(folder / (what == "FEM" ? "fem_screen.png" : "mt_screen.png"))) return false;
  settingsCommon().LPGRAPH = true;
  DialogScript dialogs;
  dialogs.next().press(kDialogButtonOk);  // Print Selection
  dialogs.whileShown(kPageSetupDialog).press(kDialogButtonOk);
  testing_support::sendMessage(shell, EvMenu, window, kPrintCommand);
  if (printedPdfFile().empty()) return false;
  const std::filesystem::path pdf = folder / printedPdfFile();
  report << decadeLook(what + " paper", paperBoxes(pdf));
  const std::string page = what == "FEM" ? "fem_paper" : "mt_paper";
  return testing_support::runTool("pdftoppm -r 100 -png -singlefile -f 1 -l 1 " + testing_support::quoted(pdf) + " " +
                                      testing_support::quoted(folder / page),
                                  folder)
             .status == 0;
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
  {
    StandardDialogScript files;
    files.chooseFiles({(folder / "CGG.EDI").string()});
    DialogScript dialogs;
    dialogs.next().press(kDialogButtonOk);  // "sequence number of data to read": the first
    dialogs.whileShown(testing_support::kRotationDialog).press(kDialogButtonOk);
    testing_support::sendMessage(shell, EvMenu, kRootWindow, kEdiImportCommand);
  }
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

}  // namespace
}  // namespace orva::decade_labels_on_x11
