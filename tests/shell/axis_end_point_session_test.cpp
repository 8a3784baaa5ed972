// A magnetotelluric station at 100, 10 and 1 Hz imported from a Geotools TBL file through
// File > Import (40065) on the example database, the rotation dialog answered as a person
// answers it: the frequency axis runs leftwards over the decades 0 to 3, so 1 Hz lies on the
// axis origin at the right end of both data panels. Its resistivity and its phase are drawn there
// in the sounding window and on the page File > Print writes (a PDF, drawn back by pdftoppm and
// placed by the axis labels pdftotext finds on it).

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <regex>
#include <string>
#include <vector>

#include "base/logical.h"
#include "data/settings_common.h"
#include "data/state_common.h"
#include "shell/shell.h"
#include "tests/shell/scripted_session.h"
#include "tests/support/grey_image.h"
#include "tests/support/mt_layouts.h"
#include "tests/support/temporary_folder.h"
#include "tests/support/vector_readers.h"
#include "tests/support/window_image.h"
#include "toolkit/dialog/dialog_script.h"
#include "toolkit/dialog/dialogs.h"
#include "toolkit/hardcopy/page_setup.h"
#include "toolkit/hardcopy/printer_driver.h"
#include "toolkit/window/standard_dialogs.h"
#include "toolkit/window/window_table.h"
#include "util/penplot/frame_transforms.h"

// Its own namespace: the unity build joins this file with the other tests of its folder.
namespace orva::axis_end_point_session {
namespace {

namespace fs = std::filesystem;
using namespace testing_support;

constexpr int kWindowWidth = 1000;  // 100 pixels a page inch
constexpr int kWindowHeight = 800;
constexpr int kPrintDotsPerInch = 150;
constexpr float kSymbolHalfSize = 0.03f;  // page inches, as the data curves draw every symbol
constexpr int kInk = 200;                 // darker than this is ink

// The station: frequencies (Hz), resistivities (ohm-m, away from the decades and their ticks),
// phases (degrees) and errors, both directions alike.
std::string stationFile() {
  const float frequencies[] = {100.0f, 10.0f, 1.0f};
  const float resistivities[] = {150.0f, 75.0f, 35.0f};
  std::string text = "AXIS END\n  FREQ  RHOXY  RHOYX  PHSXY  PHSYX\nN= 3\n";
  for (int i = 0; i < 3; ++i) text += tblRow(frequencies[i], resistivities[i], resistivities[i], 45.0, -135.0);
  text += "  FREQ  ERRXY  ERRYX  EPHXY  EPHYX\nN= 3\n";
  for (const float f : frequencies) text += tblRow(f, 0.05, 0.05, 1.5, 1.5);
  return text;
}

// The symbols drawn across the column x (pixels) of the picture above the row `above`: runs of
// rows with ink both half a symbol (h pixels) left and right of the column, where the sides of a
// symbol stand; an axis ending at the column has ink on one side only.
int symbolsAcross(const GreyPage& page, int x, int h, int above) {
  const auto ink = [&](int at, int row) {
    for (int dx = -1; dx <= 1; ++dx) {
      if (at + dx >= 0 && at + dx < page.width && page.grey(at + dx, row) < kInk) return true;
    }
    return false;
  };
  int runs = 0;
  bool inRun = false;
  for (int row = 0; row < std::min(above, page.height); ++row) {
    const bool both = ink(x - h, row) && ink(x + h, row);
    if (both && !inRun) ++runs;
    inRun = both;
  }
  return runs;
}

// A word pdftotext finds on a page, in points.
struct Word {
  std::string text;
  double left, top, right, bottom;
};

std::vector<Word> pdfWords(const fs::path& pdf) {
  const ToolRun words = runTool("pdftotext -f 1 -l 1 -bbox " + quoted(pdf) + " -", pdf.parent_path());
  const std::regex word(R"re(<word xMin="([0-9.]+)" yMin="([0-9.]+)" xMax="([0-9.]+)" yMax="([0-9.]+)">([^<]*)</word>)re");
  std::vector<Word> found;
  for (auto it = std::sregex_iterator(words.out.begin(), words.out.end(), word); it != std::sregex_iterator(); ++it) {
    found.push_back({(*it)[5], std::stod((*it)[1]), std::stod((*it)[2]), std::stod((*it)[3]), std::stod((*it)[4])});
  }
  return found;
}

// The labels 1 and 100 of the frequency axis: "100", "10" and "1" on one row from left to right
// (a model panel's axis runs the other way); false when the page has none.
bool frequencyLabels(const std::vector<Word>& words, Word& one, Word& hundred) {
  const auto centre = [](const Word& w) { return (w.left + w.right) / 2.0; };
  const auto onRowBefore = [&](const Word& w, const char* text, const Word& after) {
    return w.text == text && std::fabs(w.top - after.top) <= 2.0 && centre(w) < centre(after);
  };
  for (const Word& a : words) {
    if (a.text != "1") continue;
    for (const Word& b : words) {
      if (!onRowBefore(b, "10", a)) continue;
      for (const Word& c : words) {
        if (!onRowBefore(c, "100", b)) continue;
        one = a;
        hundred = c;
        return true;
      }
    }
  }
  return false;
}

// The column within `reach` of x with the longest run of ink down the rows above `above`: the
// axis line there.
int axisLineNear(const GreyPage& page, int x, int reach, int above) {
  int best = x;
  int longest = 0;
  for (int column = std::max(x - reach, 0); column <= std::min(x + reach, page.width - 1); ++column) {
    int run = 0;
    for (int row = 0; row < std::min(above, page.height); ++row) {
      run = page.grey(column, row) < kInk ? run + 1 : 0;
      if (run > longest) {
        longest = run;
        best = column;
      }
    }
  }
  return best;
}

TEST(AxisEndPointSession, AStationDownTo1HzImportedFromATblFileShowsItsLowestFrequencyOnScreenAndOnPaper) {
  const std::unique_ptr<ScriptedSession> session = startExampleSession();
  ASSERT_NE(session, nullptr);
  Shell& shell = session->shell();
  const fs::path file = session->folder() / "AXISEND.TBL";
  writeWholeFile(file, stationFile());
  StandardDialogScript files;
  files.chooseFiles({file.string()});
  DialogScript script;
  script.whileShown(kRotationDialog).press(kInvariantButton).press(kDialogButtonOk);
  session->command(kImportTbl, kRootWindow);
  ASSERT_FALSE(shell.Cancelled);
  const SoundingRecord& s = shell.WorkSounding;
  ASSERT_EQ(s.NumPoints, 3) << "Edit > Data lists three points";
  ASSERT_FLOAT_EQ(s.TIME(3, 1), 1.0f);

  const int window = stateCommon().SoundingWindow;
  ASSERT_GT(window, 0);
  windowSlot(window).native->place(0, 0, kWindowWidth, kWindowHeight);
  session->resize(window);
  const PlotFrame& rho = shell.DataFrames[0];
  ASSERT_TRUE(isTrue(rho.XLogarithmic));
  ASSERT_EQ(rho.XDecadeOrMinor, 0);
  ASSERT_EQ(rho.XDivisions, 3);
  ASSERT_LT(rho.XInchesPerUnit, 0.0f) << "the frequencies run leftwards from the axis origin";
  ASSERT_FLOAT_EQ(DataToPaperX(1.0f, rho), 0.0f) << "1 Hz lies on the axis origin";

  // On screen: the window shows the page, 100 pixels an inch.
  const float end = rho.XOrigin;
  const int x = static_cast<int>(std::lround(end / 10.0f * kWindowWidth - 0.5f));
  const int h = static_cast<int>(std::lround(kSymbolHalfSize * kWindowWidth / 10.0f));
  const GreyPage screen = windowGrey(window, kWindowWidth, kWindowHeight);
  ASSERT_EQ(screen.width, kWindowWidth);
  const int frequencyLabelsTop = static_cast<int>((1.0f - (shell.DataFrames[1].YOrigin - 0.05f) / 8.0f) * kWindowHeight);
  EXPECT_EQ(symbolsAcross(screen, x, h, frequencyLabelsTop), 2) << "the resistivity and the phase at 1 Hz";

  // On paper: File > Print, its Print Selection and page set-up answered with OK.
  settingsCommon().LPGRAPH = true;
  settingsCommon().LPDATA = settingsCommon().LPMODEL = false;
  DialogScript printing;
  printing.next().press(kDialogButtonOk);
  printing.whileShown(kPageSetupDialog).press(kDialogButtonOk);
  ASSERT_TRUE(session->choose(kPrint, window));
  ASSERT_FALSE(printedPdfFile().empty());
  const fs::path pdf = printedPdfFile();
  const ToolRun drawn = runTool("pdftoppm -gray -r " + std::to_string(kPrintDotsPerInch) + " -f 1 -l 1 -singlefile " +
                                    quoted(pdf) + " " + quoted(pdf.parent_path() / "page"),
                                pdf.parent_path());
  ASSERT_EQ(drawn.status, 0) << drawn.err;
  const GreyPage paper = readPgm(pdf.parent_path() / "page.pgm");
  ASSERT_GT(paper.width, 0);
  Word one;
  Word hundred;
  ASSERT_TRUE(frequencyLabels(pdfWords(pdf), one, hundred)) << "the labels 100, 10 and 1 of the frequency axis";
  // Points a page inch: two decades of the axis are twice |inches per decade| page inches. The
  // labels only show where the axis end is: the column is its line.
  const double centreOfOne = (one.left + one.right) / 2.0;
  const double pointsPerInch =
      (centreOfOne - (hundred.left + hundred.right) / 2.0) / (2.0 * std::fabs(static_cast<double>(rho.XInchesPerUnit)));
  const double scale = kPrintDotsPerInch / 72.0;
  const int labelsTop = static_cast<int>(one.top * scale) - 2;
  const int paperX = axisLineNear(paper, static_cast<int>(std::lround(centreOfOne * scale)), kPrintDotsPerInch / 6, labelsTop);
  const int paperH = static_cast<int>(std::lround(static_cast<double>(kSymbolHalfSize) * pointsPerInch * scale));
  EXPECT_EQ(symbolsAcross(paper, paperX, paperH, labelsTop), 2)
      << "the resistivity and the phase at 1 Hz";
}

}  // namespace
}  // namespace orva::axis_end_point_session
