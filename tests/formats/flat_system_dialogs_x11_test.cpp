// The system-response dialogs on an X server: Xvfb is started, this test program runs again on it
// (its child half, below), and a system-response file of 150,000 samples is read as FlatSystem reads
// it: dialog 235 with the head of the file and the sample interval shown (no time column), then the
// progress dialog 243 half-way through the file's lines, each photographed at its natural size.
// Skipped where Xvfb is not installed (tools/setup installs it).

#include "base/logical.h"
#include "formats/flat/flat_progress.h"
#include "formats/flat/flat_system_files.h"
#include "tests/dialogs/dialog_photographs.h"
#include "toolkit/core/error_report.h"
#include "toolkit/resources/resource_bundle.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace orva {
namespace {

constexpr const char* kSystemScreenshotVariable = "ORVA_X11_SYSTEM_DIALOG_SCREENSHOTS";
constexpr int kSamples = 150000;

TEST(FlatSystemDialogsOnX11, TheColumnsAndProgressDialogsArePhotographedWhileAFileIsRead) {
  testing_support::expectScreenshotsFromXServer(
      "FlatSystemDialogsOnX11.TheColumnsAndProgressDialogsArePhotographedWhileAFileIsRead", kSystemScreenshotVariable,
      {"system_columns.png", "system_progress.png"}, 500);
}

int showTheSystemDialogsAndPhotographThem(const std::filesystem::path& folder) {
  installResources(programResources());
  WErrorMode(0);
  const std::filesystem::path path = folder / "PULSE.TXT";
  {
    std::ofstream out(path, std::ios::binary);
    out << "Transmitter current pulse, 20 us samples\r\n";
    for (int i = 1; i <= kSamples; ++i) out << "  " << (i < 500 ? i * 2 : 1000) << "\r\n";
  }
  FlatFile file;
  file.path.assign(path.string());
  file.bareName = "PULSE.TXT";
  std::ifstream in(path, std::ios::binary);
  file.preview.assign(kFlatPreviewBytes, ' ');
  in.read(file.preview.data(), static_cast<std::streamsize>(kFlatPreviewBytes));
  file.preview.resize(static_cast<std::size_t>(in.gcount()));

  int time = 0, response = 1, first = 2, last = -1;
  float interval = 0.02f;
  Logical fromEnd = kFalse;
  bool cancel = false;
  const bool columns = testing_support::photographWhileShown(235, folder / "system_columns.png", [&] {
    GTCOLSSYS({time, response, interval, first, last}, file, fromEnd, cancel);
    return cancel;
  });
  if (!columns) return 2;

  const int lines = lineEndsOf(file);
  if (lines != kSamples + 1) return 3;
  FlatProgress progress(243, lines, 65000, 100);
  if (progress.scale() != 10) return 4;
  progress.reached(lines / 2);
  testing_support::paintTheScreen();
  platform::NativeDialog* shown = nativeDialog(243);
  if (shown == nullptr || !shown->isShown()) return 5;
  return testing_support::photographDialog(*shown, folder / "system_progress.png") ? 0 : 6;
}

[[maybe_unused]] ::testing::Environment* const kSystemDialogsChildHalf = ::testing::AddGlobalTestEnvironment(
    new testing_support::ChildHalfOnXServer(kSystemScreenshotVariable, showTheSystemDialogsAndPhotographThem));

}  // namespace
}  // namespace orva
