// The MT pictures through the program's own loop on the example database, a real EDI file imported
// by File > Import > EDI (40040): the EDI preview beside "Choose MT Rotation" draws the xy, yx and
// invariant curves each in its own pen under a key naming them; the sounding window of the kept
// invariant pair draws phases beyond its fixed 0 to 90 degree axis on the axis end they passed,
// as triangles pointing out of the frame. ORVA_X11_KEEP names a folder that keeps both pictures.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "data/state_common.h"
#include "plots/data_curves.h"
#include "shell/shell.h"
#include "tests/plots/plot_trace.h"
#include "tests/shell/scripted_session.h"
#include "tests/support/drawn_text_boxes.h"
#include "tests/support/recording_device.h"
#include "toolkit/dialog/dialog_script.h"
#include "toolkit/dialog/dialogs.h"
#include "toolkit/graphics/destination.h"
#include "toolkit/pictures/area_saving.h"
#include "platform/qt/input_simulation.h"
#include "toolkit/window/standard_dialogs.h"
#include "toolkit/window/window_table.h"
#include "util/penplot/frame_transforms.h"

namespace orva {
namespace {

namespace fs = std::filesystem;

using testing_support::linesAround;
using testing_support::TraceLine;
using testing_support::TracePoint;
using testing_support::TraceText;

constexpr float kSymbolReach = 0.031f;  // in: the data symbols' half size and a little
constexpr float kLongestSymbolStroke = 0.09f;

// The window's picture kept as a PNG in the folder ORVA_X11_KEEP names (nothing when it names none).
void keepPicture(int window, const std::string& name) {
  const char* keep = std::getenv("ORVA_X11_KEEP");
  if (keep == nullptr || *keep == '\0') return;
  const platform::Canvas* canvas = windowCanvas(window);
  if (canvas == nullptr) return;
  IGrSelect(kDestWindow, window);
  int error = -1;
  int detail = -1;
  YYPngEncode(kSavePng, 0, 0, canvas->width() - 1, canvas->height() - 1, error, detail, (fs::path(keep) / name).string());
  EXPECT_EQ(error, 0) << name;
}

class MtPicturesSession : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::copy_file(examples / "EXAMPLES.OVP", session.folder() / "EXAMPLES.OVP");
    fs::copy_file(mtFixtures / "pb23c.edi", session.folder() / "pb23c.edi");
    ASSERT_TRUE(session.start());
  }

  // File > Import > EDI of the station, the rotation dialog looked at while the preview waits beside
  // it, then answered with the button.
  void importStation(const std::function<void()>& look, int button) {
    StandardDialogScript files;
    files.chooseFiles({(session.folder() / "pb23c.edi").string()});
    DialogScript script;
    script.next().press(kDialogButtonOk);  // "sequence number of data to read:"
    script.whileShown(testing_support::kRotationDialog).look(look).press(testing_support::kInvariantButton).press(button);
    session.command(testing_support::kImportEdi, kRootWindow);
  }

  // The fixtures, found from the test's working folder before the session moves to its own.
  const fs::path examples = fs::absolute("../examples");
  const fs::path mtFixtures = fs::absolute("fixtures/samples/mt");
  testing_support::ScriptedSession session{{"EXAMPLES.OVP"}};
};

TEST_F(MtPicturesSession, TheEdiPreviewDrawsEachPairInItsOwnPenUnderAKeyNamingThem) {
  std::vector<TraceLine> lines;
  std::vector<TraceText> texts;
  {
    testing_support::RecordingDevices devices;
    importStation(
        [&] {
          lines = testing_support::traceLines(devices.screen);
          texts = testing_support::traceTexts(devices.screen);
        },
        kDialogButtonCancel);
  }
  std::multiset<int> symbolPens;
  for (const TraceLine& line : lines) {
    if (line.length() < kLongestSymbolStroke) symbolPens.insert(line.pen);
  }
  // The key's names follow one another on one line (read back as one text, its end maybe cut by the
  // window's edge), each after its pair's symbol.
  const auto key = std::find_if(texts.begin(), texts.end(), [](const TraceText& t) { return t.text.starts_with("XYYXInv"); });
  ASSERT_NE(key, texts.end()) << "the key";
  for (int pair = 1; pair <= 3; ++pair) {
    SCOPED_TRACE("pair " + std::to_string(pair));
    EXPECT_GE(symbolPens.count(dataPairPen(pair)), 100u) << "the pair's symbols in its own pen";
    const auto inKey = [&](const TraceLine& line) {
      return line.pen == dataPairPen(pair) && line.length() < kLongestSymbolStroke && line.from.x > key->at.x - 0.3f &&
             std::fabs(line.from.y - key->at.y) < 0.2f;
    };
    EXPECT_GE(std::count_if(lines.begin(), lines.end(), inKey), 2) << "the key's symbol in the pair's pen";
  }
  EXPECT_NE(dataPairPen(1), dataPairPen(2));
  EXPECT_NE(dataPairPen(2), dataPairPen(3));
  EXPECT_NE(dataPairPen(1), dataPairPen(3));

  importStation([] { keepPicture(kRootWindow, "edi_preview_pairs_and_key.png"); }, kDialogButtonCancel);
}

// The preview's panels are small: its axis titles stand clear of the numbers, or are left out where
// the screen's smallest text cannot fit them, but never run over another text.
TEST_F(MtPicturesSession, TheEdiPreviewsTextsRunOverNoOtherText) {
  std::vector<testing_support::DrawnText> texts;
  {
    testing_support::DrawnTextBoxes boxes;
    importStation([&] { texts = boxes.texts; }, kDialogButtonCancel);
  }
  ASSERT_FALSE(texts.empty());
  for (std::size_t i = 0; i < texts.size(); ++i) {
    for (std::size_t j = i + 1; j < texts.size(); ++j) {
      EXPECT_FALSE(testing_support::textsOverlap(texts[i], texts[j])) << texts[i].text << " runs over " << texts[j].text;
    }
  }
}

// The MT sounding window's menu items tell what they do in the status bar while the pointer is on
// them: View > Bostick Model, the calculation and the export items.
TEST_F(MtPicturesSession, TheSoundingMenuItemsShowTheirHelpTexts) {
  importStation([] {}, kDialogButtonOk);
  const int window = stateCommon().SoundingWindow;
  ASSERT_GT(window, 0);
  platform::NativeWindow& native = *windowSlot(window).native;
  const std::pair<int, std::string> items[] = {
      {30106, "Display Bostick Model on Mode plot"},
      {40005, "Generate Synthetic from Model"},
      {40011, "Multiple iterations of least squares inversion"},
      {40041, "Export data to ASCII file"},
      {40017, "Export synthetics from layered model to ASCII file"},
      {40049, "Export layered model to ASCII file"},
      {40112, "Export This sounding to USF format file"},
      {40022, "Print graphics or text listings"},
  };
  for (const auto& [command, help] : items) {
    ASSERT_TRUE(platform::simulateMenuHover(native, command)) << command;
    EXPECT_EQ(native.statusSimpleText(), help) << command;
  }
  platform::simulateMenuClose(native);
}

TEST_F(MtPicturesSession, PhasesBeyondTheAxisAreDrawnOnItsEndsAsTrianglesPointingOut) {
  importStation([] {}, kDialogButtonOk);
  Shell& shell = session.shell();
  SoundingRecord& s = shell.WorkSounding;
  ASSERT_GE(s.NumPoints, 10);
  s.VOLTS(3, 2) = 97.0f;
  s.VOLTS(7, 2) = -12.0f;
  const int window = stateCommon().SoundingWindow;
  std::vector<TraceLine> lines;
  {
    testing_support::RecordingDevices devices;
    session.expose(window);
    lines = testing_support::traceLines(devices.screen);
  }
  const PlotFrame& phases = shell.DataFrames[1];
  const auto pageX = [&](int p) { return phases.XOrigin + DataToPaperX(s.TIME(p, 1), phases); };
  const float top = phases.YOrigin + DataToPaperY(90.0f, phases);
  const float bottom = phases.YOrigin + DataToPaperY(0.0f, phases);
  struct Beyond {
    int point;
    float apexY;
    float centreY;
  };
  for (const Beyond& b : {Beyond{3, top, top - 0.03f}, Beyond{7, bottom, bottom + 0.03f}}) {
    SCOPED_TRACE("point " + std::to_string(b.point));
    const std::vector<TraceLine> mark = linesAround(lines, TracePoint{pageX(b.point), b.centreY}, kSymbolReach);
    ASSERT_EQ(mark.size(), 3u) << "a triangle";
    int apexEnds = 0;
    for (const TraceLine& side : mark) {
      for (const TracePoint& end : {side.from, side.to}) {
        if (std::fabs(end.x - pageX(b.point)) < 2e-3f && std::fabs(end.y - b.apexY) < 2e-3f) ++apexEnds;
      }
    }
    EXPECT_EQ(apexEnds, 2) << "its apex on the axis end, pointing out";
  }
  session.expose(window);
  keepPicture(window, "mt_phases_beyond_the_axis.png");
}

}  // namespace
}  // namespace orva
