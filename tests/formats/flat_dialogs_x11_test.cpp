// The Flat File Columns dialogs on an X server: Xvfb is started, this test program runs again
// on it (its child half, below) and each dialog is shown as its reader shows it, the head of a real
// field file in the preview; each is photographed at its natural size while it waits, then
// cancelled. Skipped where Xvfb is not installed (tools/setup installs it).

#include "base/logical.h"
#include "data/data_type.h"
#include "data/state_common.h"
#include "formats/flat/flat_column_dialogs.h"
#include "tests/dialogs/dialog_photographs.h"
#include "toolkit/core/error_report.h"
#include "toolkit/resources/resource_bundle.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <tuple>
#include <string>
#include <vector>

namespace orva {
namespace {

constexpr const char* kFlatScreenshotVariable = "ORVA_X11_FLAT_DIALOG_SCREENSHOTS";

TEST(FlatDialogsOnX11, EachColumnsDialogIsPhotographedWithTheHeadOfItsFile) {
  testing_support::expectScreenshotsFromXServer("FlatDialogsOnX11.EachColumnsDialogIsPhotographedWithTheHeadOfItsFile",
                                                kFlatScreenshotVariable,
                                                {"flat_dc.png", "flat_dc_ip.png", "flat_fem.png", "flat_ems.png", "flat_tem.png",
                                                 "flat_htem.png", "flat_mt.png", "flat_amplitude_phase.png",
                                                 "flat_marine_offsets.png"},
                                                500);
}

// The head of a real field file (in the samples, or in the examples' sources), as the reader gives
// it to its dialog.
FlatFile headOf(const char* name, const std::filesystem::path& folder = "fixtures/samples") {
  FlatFile file;
  file.bareName = name;
  std::ifstream in(folder / name, std::ios::binary);
  file.preview.assign(kFlatPreviewBytes, ' ');
  in.read(file.preview.data(), static_cast<std::streamsize>(kFlatPreviewBytes));
  file.preview.resize(static_cast<std::size_t>(in.gcount()));
  return file;
}

DataTypeName typeName(std::string_view type) {
  DataTypeName name;
  name.assign(type);
  return name;
}

int showTheColumnsDialogsAndPhotographThem(const std::filesystem::path& folder) {
  installResources(programResources());
  WErrorMode(0);
  int spacing = 1, resistivity = 4, mn = 2, current = 5, ip = 0, first = 2, last = -1;
  float dipole = 10.0f;
  bool cancel = false;
  const DcColumns dc{spacing, resistivity, mn, current, first, last};
  const FlatFile dcFile = headOf("Mawlamyine_data_locations_1.csv");
  int frequency = 1, inPhase = 3, quadrature = 4, space = 2, height = 3, hmd = 4, vmd = 5;
  int time = 2, voltage = 3, perDecade = 5, rho = 2, phase = 4, rhoError = 3, phaseError = 5;
  bool difference = true;
  bool periods = true;
  const TimeSeriesColumns series{time, voltage, first, last, perDecade};
  const MtColumns mt{frequency, rho, phase, rhoError, phaseError, first, last};
  const FlatFile temFile = headOf("met10_txt.tem", "../examples/sources");
  const std::vector<std::tuple<int, const char*, std::function<void()>>> shots = {
      {102, "flat_dc.png", [&] { GTCOLSRES(dc, dipole, typeName(kSchlumbergerArray), dcFile, true, "the voltage's unit", cancel); }},
      {142, "flat_dc_ip.png",
       [&] {
         Logical voltCurrent = kTrue;
         GTCOLSRESIP(dc, ip, dipole, typeName(kDipoleDipoleArray), dcFile, voltCurrent, "the voltage's unit and (mRad)",
                     cancel);
       }},
      {131, "flat_fem.png",
       [&] { GTCOLSMM(frequency, inPhase, quadrature, first, last, headOf("example.xyz"), 1, "the data's unit (percent)", cancel); }},
      {170, "flat_ems.png",
       [&] { GTCOLSEMS(frequency, space, height, hmd, vmd, first, last, headOf("eca_raw.csv"), "the data's unit (mS/m)", cancel); }},
      {161, "flat_tem.png", [&] { GTCOLSTEM(series, temFile, "the data's unit (V/Amp)", cancel); }},
      {275, "flat_htem.png", [&] { GTCOLSHTEM(series, difference, temFile, "the data's unit (nT/sec)", cancel); }},
      {141, "flat_mt.png",
       [&] { GTCOLSMT(mt, periods, MtAbscissa::FrequencyOrPeriod, "(meters)  ", headOf("aushield.dat"), cancel); }},
      {229, "flat_amplitude_phase.png",
       [&] { GTCOLSMT(mt, periods, MtAbscissa::Frequency, "(meters)  ", headOf("aushield.dat"), cancel); }},
      {229, "flat_marine_offsets.png",
       [&] { GTCOLSMT(mt, periods, MtAbscissa::Offset, "(meters)  ", headOf("aushield.dat"), cancel); }},
  };
  int step = 2;
  for (const auto& [dialog, file, show] : shots) {
    const auto shown = [&run = show, &cancel] {
      cancel = false;
      run();
      return cancel;
    };
    if (!testing_support::photographWhileShown(dialog, folder / file, shown)) return step;
    ++step;
  }
  return 0;
}

[[maybe_unused]] ::testing::Environment* const kFlatDialogsChildHalf = ::testing::AddGlobalTestEnvironment(
    new testing_support::ChildHalfOnXServer(kFlatScreenshotVariable, showTheColumnsDialogsAndPhotographThem));

}  // namespace
}  // namespace orva
