// File > Export > CGM Graphics File of the sounding window of a TEM sounding imported through
// File > Import > ASCII Data File > TEM Data (met10_txt.tem as the instrument wrote it: a coincident
// loop, times in microseconds in column 2, E/I in column 3), through the program's own loop with
// the dialogs answered by script. Headless LibreOffice reads the file as written: it refused the
// whole file at the first text under a turned CHARACTER ORIENTATION (the axis titles), which the
// driver now leaves to the toolkit's strokes. Its slide overlaps the window's picture (at least 90 %
// of each one's ink within 3 pixels of the other's, texts masked: fonts differ).

#include "data/state_common.h"
#include "shell/shell.h"
#include "tests/shell/scripted_session.h"
#include "tests/support/cgm_walker.h"
#include "tests/support/text_boxes.h"
#include "tests/support/vector_readers.h"
#include "tests/support/window_image.h"
#include "toolkit/dialog/dialog_script.h"
#include "toolkit/dialog/dialogs.h"
#include "toolkit/graphics/device.h"
#include "toolkit/graphics/hardcopy_option_words.h"
#include "toolkit/hardcopy/hardcopy_control.h"
#include "toolkit/window/standard_dialogs.h"
#include "toolkit/window/window_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace orva {
namespace {

namespace fs = std::filesystem;
using namespace testing_support;

constexpr int kTemWindowWidth = 800;  // the sounding window whose drawing is compared, in pixels
constexpr int kTemWindowHeight = 640;

// The top rows of a picture.
GreyPage topRows(const GreyPage& page, int rows) {
  return {page.width, rows, page.pixels.substr(0, static_cast<std::size_t>(page.width * rows))};
}

TEST(CgmExportSession, TheCgmOfAnImportedTemSoundingIsReadByLibreOfficeAsTheWindowShowsIt) {
  // The paths from the tests' folder, before the session makes its own folder current.
  const fs::path examples = exampleDatabaseFile();
  const fs::path tem = fs::absolute("../examples/sources/met10_txt.tem");
  ScriptedSession session{{"EXAMPLES.OVP"}};
  fs::copy_file(examples, session.folder() / "EXAMPLES.OVP");
  ASSERT_TRUE(session.start());
  {
    StandardDialogScript files;
    files.chooseFiles({tem.string()});
    DialogScript answers;
    if (stateCommon().OpenSounding > 0) answers.next().press(kNo);  // the open sounding is left as it is
    answers.next().press(1225).press(1186).press(1336).press(kDialogButtonOk);  // coincident loop, V/A, us
    answers.whileShown(kTemColumnsDialog).type(1222, "2").type(1223, "3").press(kDialogButtonOk);
    answers.whileShown(kLoopEntryDialog).type(1227, "20.3").type(1228, "20.3").press(kDialogButtonOk);
    session.command(kImportTem, kRootWindow);
  }
  ASSERT_FALSE(session.shell().Cancelled) << ::testing::PrintToString(session.boxTexts());
  ASSERT_EQ(session.shell().WorkSounding.SoundingName.trimmed(), "met10_txt");
  const int window = stateCommon().SoundingWindow;
  ASSERT_GT(window, 0);
  windowSlot(window).native->place(0, 0, kTemWindowWidth, kTemWindowHeight);  // room for the texts' masks
  session.resize(window);
  ASSERT_EQ(windowCanvas(window)->width(), kTemWindowWidth);
  ASSERT_EQ(windowCanvas(window)->height(), kTemWindowHeight);

  const fs::path cgm = session.folder() / "met10_txt.CGM";
  StandardDialogScript files;
  files.chooseFiles({cgm.string()});
  TextBoxes boxes(graphicsDevices().screen);
  GraphicsDevice* const screen = std::exchange(graphicsDevices().screen, &boxes);
  const bool chosen = session.choose(kCgmExport, window);
  graphicsDevices().screen = screen;
  ASSERT_TRUE(chosen);
  const CgmWalk walk = walkCgm(fileContent(cgm));
  ASSERT_EQ(walk.error, "");
  EXPECT_EQ(cgmTurnedTexts(walk.elements), 0) << "the axis titles are strokes";
  EXPECT_GT(std::count_if(walk.elements.begin(), walk.elements.end(), [](const CgmElement& e) { return e.is(4, 4) || e.is(4, 5); }), 10)
      << "the upright texts stay texts";

  const GreyPage slide = libreOfficeCgmPicture(cgm);
  ASSERT_GT(slide.width, 0) << "LibreOffice did not read " << cgm;
  // LibreOffice fits the page's width to its slide and cuts the page at the slide's foot: the slide
  // shows the window's top rows.
  const int shownRows = std::min(kTemWindowHeight, kTemWindowHeight * slide.height * hardcopyOption(1) /
                                                        (slide.width * hardcopyOption(2)));
  ASSERT_GT(shownRows, kTemWindowHeight / 2);
  const GreyPage shown = topRows(windowGrey(window, kTemWindowWidth, kTemWindowHeight), shownRows);
  const GreyPage drawn = resampled(slide, kTemWindowWidth, shownRows);
  const std::vector<PixelBox> masks = boxes.masks(kTemWindowHeight, kLibreOfficeTextHang);
  const InkPicture screenInk = inkOf(shown, 250, masks);
  const InkPicture readerInk = inkOf(drawn, 250, masks);
  EXPECT_GT(screenInk.count(), 2000);
  EXPECT_GT(inkNear(screenInk, readerInk, 3), 0.9);
  EXPECT_GT(inkNear(readerInk, screenInk, 3), 0.9);
  EXPECT_TRUE(session.boxTexts().empty()) << session.boxTexts().front();
}

}  // namespace
}  // namespace orva
