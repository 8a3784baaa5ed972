// The model pane of a DC sounding with IP through the program's own loop: a Schlumberger sounding
// with IP typed in by File > New > Sounding > DC Resistivity/IP Data (three points) and Calculate >
// Forward. The pane's two panels stand side by side, resistivity beside IP effect, their axes
// meeting. In the sounding window, at the size it opens at on a screen of 1024 x 768 (the smallest
// screen the program's windows are laid out for), at the size the layout tests start from and at a
// full screen's, every text the window drew (tests/support/drawn_text_boxes.h) is whole, inside the
// window and clear of every other, both titles among them; File > Print writes a page whose words
// (pdftotext -bbox) are the titles apart and no word over another. ORVA_LAYOUT_KEEP names a folder
// that keeps a PNG of each size and the PDF.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include "data/settings_common.h"
#include "data/state_common.h"
#include "tests/shell/scripted_session.h"
#include "tests/support/drawn_text_boxes.h"
#include "tests/support/vector_readers.h"
#include "toolkit/dialog/dialog_script.h"
#include "toolkit/dialog/dialogs.h"
#include "toolkit/graphics/destination.h"
#include "toolkit/hardcopy/page_setup.h"
#include "toolkit/hardcopy/printer_driver.h"
#include "toolkit/pictures/area_saving.h"
#include "toolkit/window/window_table.h"

// Its own namespace: the unity build joins this file with the other tests of its folder.
namespace orva::ip_model_pane {
namespace {

namespace fs = std::filesystem;
using testing_support::DrawnText;
using testing_support::DrawnTextBoxes;
using testing_support::describe;

constexpr int kNewDcIpCommand = 40067;
constexpr int kResistivityIpButton = 1174;
constexpr int kShiftOptionsDialog = 201;
constexpr int kSchlumbergerIpEntry = 148;
constexpr int kSchlumbergerIpGrid = 1180;
constexpr const char* kTitles[] = {"Resistivity (Ohm-m)", "IP Effect"};

struct TypedPoint {
  const char* spacing;  // AB/2, m
  const char* mn;       // m
  const char* rho;      // ohm-m
  const char* ip;       // pfe
};
constexpr TypedPoint kPoints[] = {{"2", "1", "85", "2.2"}, {"10", "1", "42", "3.1"}, {"50", "5", "120", "2.6"}};

struct ClientSize {
  int width, height;
};
// The sounding window opens at 0.45 of the screen's width and half its height: 461 x 384 on a
// screen of 1024 x 768. The layout tests start at 720 x 520; a full screen of 1920 x 1080 leaves
// about 1000 pixels for the client area under the bars.
constexpr ClientSize kSizes[] = {{461, 384}, {720, 520}, {1920, 1000}};

// A word pdftotext found on the printed page and its box (points).
struct PrintedWord {
  std::string text;
  double left, top, right, bottom;
};

std::vector<PrintedWord> printedWords(const fs::path& pdf) {
  const testing_support::ToolRun run = testing_support::runTool("pdftotext -bbox " + testing_support::quoted(pdf) + " -", pdf.parent_path());
  EXPECT_EQ(run.status, 0) << run.err;
  const std::regex word(R"re(<word xMin="([0-9.]+)" yMin="([0-9.]+)" xMax="([0-9.]+)" yMax="([0-9.]+)">([^<]*)</word>)re");
  std::vector<PrintedWord> words;
  for (auto it = std::sregex_iterator(run.out.begin(), run.out.end(), word); it != std::sregex_iterator(); ++it) {
    words.push_back({(*it)[5], std::stod((*it)[1]), std::stod((*it)[2]), std::stod((*it)[3]), std::stod((*it)[4])});
  }
  return words;
}

class IpModelPane : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(session_.start()); }
  Shell& shell() { return session_.shell(); }
  int soundingWindow() const { return stateCommon().SoundingWindow; }

  void typeInAndForward() {
    DialogScript script;
    script.next().press(testing_support::kSchlumbergerButton).press(kResistivityIpButton).press(kDialogButtonOk);
    DialogScript& grid = script.whileShown(kSchlumbergerIpEntry);
    int row = 0;
    for (const TypedPoint& p : kPoints) {
      ++row;
      grid.cell(kSchlumbergerIpGrid, 2, row, p.spacing)
          .cell(kSchlumbergerIpGrid, 3, row, p.mn)
          .cell(kSchlumbergerIpGrid, 4, row, p.rho)
          .cell(kSchlumbergerIpGrid, 6, row, p.ip);
    }
    grid.press(kDialogButtonOk);
    script.next().type(testing_support::kSoundingNameField, "VES IP").press(kDialogButtonOk);
    script.whileShown(kShiftOptionsDialog).press(kDialogButtonOk);  // the segment shifts as offered
    ASSERT_TRUE(session_.choose(kNewDcIpCommand, kRootWindow));
    ASSERT_FALSE(shell().Cancelled) << ::testing::PrintToString(session_.boxTexts());
    ASSERT_GT(soundingWindow(), 0);
    ASSERT_EQ(shell().WorkSounding.NumComponents, 2);
    ASSERT_TRUE(session_.choose(testing_support::kForwardCommand, soundingWindow()));
    ASSERT_GE(shell().WorkSounding.ModelInt2, 1) << "the model pane shows the IP panel";
    ASSERT_EQ(shell().WorkSounding.PropsPerLayer, 2);
  }

  // The window's client area made width x height and redrawn as a resize redraws it; the size it
  // took and the texts of that redraw.
  ClientSize resizedTo(const ClientSize& size, std::vector<DrawnText>& texts) {
    const int window = soundingWindow();
    windowSlot(window).native->place(0, 0, size.width, size.height);
    session_.resize(window);
    DrawnTextBoxes boxes;
    session_.resize(window);
    texts = boxes.texts;
    return {windowCanvas(window)->width(), windowCanvas(window)->height()};
  }

  // Every text inside the window, as long as its font's own word and clear of every other; both
  // panel titles drawn whole.
  void expectClearWindow(const std::vector<DrawnText>& texts, const ClientSize& size) {
    const std::string name = "ip_model_pane_" + std::to_string(size.width) + "x" + std::to_string(size.height);
    SCOPED_TRACE(name);
    if (const char* keep = std::getenv("ORVA_LAYOUT_KEEP")) {
      IGrSelect(kDestWindow, soundingWindow());
      int error = 0, detail = 0;
      YYPngEncode(kSavePng, 0, 0, size.width - 1, size.height - 1, error, detail, (fs::path(keep) / (name + ".png")).string());
    }
    for (const char* title : kTitles) {
      EXPECT_TRUE(std::any_of(texts.begin(), texts.end(), [&](const DrawnText& t) { return t.text == title; }))
          << "the title \"" << title << "\" drawn whole";
    }
    for (std::size_t i = 0; i < texts.size(); ++i) {
      const DrawnText& a = texts[i];
      EXPECT_TRUE(a.left >= 0 && a.top >= 0 && a.right <= size.width && a.bottom <= size.height)
          << describe(a) << " leaves the window";
      EXPECT_LE(a.length(), a.fontWidth + testing_support::kDrawnLengthRounding) << describe(a) << " is letter-spaced";
      for (std::size_t j = i + 1; j < texts.size(); ++j) {
        EXPECT_FALSE(testing_support::textsOverlap(a, texts[j])) << describe(a) << " runs over " << describe(texts[j]);
      }
    }
  }

  // File > Print of the plot page alone, the Print Selection and the page set-up as offered; the PDF.
  fs::path printed() {
    SettingsCommon& settings = settingsCommon();
    settings.LPGRAPH = true;
    settings.LPDATA = settings.LPMODEL = settings.LPBOUND = settings.LPRESOLV = settings.LPMODELS = false;
    DialogScript script;
    script.next().press(kDialogButtonOk);
    script.whileShown(kPageSetupDialog).press(kDialogButtonOk);
    EXPECT_TRUE(session_.choose(testing_support::kPrint, soundingWindow()));
    const fs::path pdf = printedPdfFile();
    if (const char* keep = std::getenv("ORVA_LAYOUT_KEEP"); keep != nullptr && fs::exists(pdf)) {
      fs::copy_file(pdf, fs::path(keep) / "ip_model_pane.pdf", fs::copy_options::overwrite_existing);
    }
    return pdf;
  }

  testing_support::ScriptedSession session_;
};

TEST_F(IpModelPane, TitlesAndLabelsStandApartOnScreenAtEverySizeAndInPrint) {
  typeInAndForward();
  for (const ClientSize& size : kSizes) {
    std::vector<DrawnText> texts;
    const ClientSize got = resizedTo(size, texts);
    ASSERT_EQ(got.width, size.width);
    ASSERT_EQ(got.height, size.height);
    expectClearWindow(texts, got);
  }

  const fs::path pdf = printed();
  ASSERT_TRUE(fs::exists(pdf)) << ::testing::PrintToString(session_.boxTexts());
  const std::vector<PrintedWord> words = printedWords(pdf);
  for (const char* word : {"Resistivity", "(Ohm-m)"}) {
    EXPECT_TRUE(std::any_of(words.begin(), words.end(), [&](const PrintedWord& w) { return w.text == word; }))
        << "the printed word \"" << word << "\" stands alone";
  }
  for (std::size_t i = 0; i < words.size(); ++i) {
    for (std::size_t j = i + 1; j < words.size(); ++j) {
      const PrintedWord& a = words[i];
      const PrintedWord& b = words[j];
      const bool apart = a.right <= b.left || b.right <= a.left || a.bottom <= b.top || b.bottom <= a.top;
      EXPECT_TRUE(apart) << "printed \"" << a.text << "\" runs over \"" << b.text << "\"";
    }
  }
  EXPECT_TRUE(session_.boxTexts().empty()) << session_.boxTexts()[0];
}

}  // namespace
}  // namespace orva::ip_model_pane
