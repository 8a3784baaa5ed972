// The data entry dialogs on an X server: Xvfb is started, this test program runs again on it (its
// child half, below) and opens each dialog through its member on a real field sounding (Mawlamyine
// 1, Schlumberger, and Aung San, Wenner, as apparent resistivities or as voltages and currents; the
// other kinds on the same readings); each is photographed while it waits, then cancelled. Skipped
// where Xvfb is not installed (tools/setup installs it).

#include "dialogs/dataentry/edit_rho_a.h"
#include "dialogs/dataentry/edit_volt_current.h"

#include "base/logical.h"
#include "data/data_type.h"
#include "data/sounding_pair.h"
#include "platform/qt/dialog_simulation.h"
#include "platform/qt/gui_application.h"
#include "tests/support/dc_field_readings.h"
#include "tests/support/x_server.h"
#include "toolkit/core/error_report.h"
#include "toolkit/dialog/dialog_manager.h"
#include "toolkit/resources/resource_bundle.h"
#include "toolkit/session/window_open.h"
#include "toolkit/window/windows.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

namespace orva {
namespace {

constexpr const char* kEntryScreenshotVariable = "ORVA_X11_DATA_ENTRY_SCREENSHOTS";
constexpr int kEntryMargin = 8;      // pixels of the screen kept around each dialog
constexpr int kEntryShowTries = 200;  // turns of the loop a dialog has to appear in

TEST(DataEntryOnX11, EachDialogIsPhotographedFilledWithAFieldSounding) {
  testing_support::expectScreenshotsFromXServer(
      "DataEntryOnX11.EachDialogIsPhotographedFilledWithAFieldSounding", kEntryScreenshotVariable,
      {"entry_104.png", "entry_110.png", "entry_112.png", "entry_117.png", "entry_146.png", "entry_148.png",
       "entry_150.png", "entry_152.png", "entry_296.png", "entry_309.png", "entry_311.png"},
      5000);
}

using testing_support::DcFieldReading;
using testing_support::dcFieldReadings;

// A sounding of the type from the readings: Schlumberger kinds take AB/2 and MN, others the Wenner
// spacing AB/2 - MN/2 (or n = 1, 2, ... for the dipole types); rhoA = K V/I; with IP a made-up
// chargeability.
SoundingRecord entrySounding(std::string_view type, int components, bool voltCurrent,
                             const std::vector<DcFieldReading>& readings) {
  SoundingRecord s;
  s.DataType.assign(type);
  s.SoundingName.assign(voltCurrent ? "Field readings" : "Field resistivities");
  s.NumComponents = components;
  s.NumPoints = static_cast<int>(readings.size());
  const bool schlumberger = type == kSchlumbergerArray || type == kFloatingSchlumberger || type == kSubmergedSchlumberger;
  const bool dipole = type == kSeaBedDipoleDipole || type == kDipoleDipoleArray;
  s.NumAbscissae = schlumberger ? 2 : 1;
  s.NumSweeps = 1;
  s.VoltCurrent = toLogical(voltCurrent);
  s.LengthUnit.assign("(m)");
  s.IpUnit.assign("(mSec)");
  s.DipoleLength = 5.0f;
  s.SeaDepth = 12.5f;
  s.SeaResistivity = 0.3f;
  s.TxDepth = 4.0f;
  s.Easting = 385210.0f;
  s.Northing = 1822450.0f;
  s.Elevation = 15.0f;
  int status = 0;
  AllocDataArrays(s, s.NumAbscissae, components + (voltCurrent ? 2 : 0), status);
  const int v = components >= 2 ? 3 : 2;
  for (int i = 1; i <= s.NumPoints; ++i) {
    const DcFieldReading& r = readings[static_cast<std::size_t>(i - 1)];
    const double a = schlumberger ? r.ab2 : (dipole ? i : r.ab2 - r.mn2);
    const double k = schlumberger ? std::numbers::pi * (r.ab2 * r.ab2 - r.mn2 * r.mn2) / (2 * r.mn2)
                                  : 2 * std::numbers::pi * a;
    s.TIME(i, 1) = static_cast<float>(a);
    if (schlumberger) s.TIME(i, 2) = static_cast<float>(2 * r.mn2);
    s.VOLTS(i, 1) = static_cast<float>(k * r.v / r.i);
    if (components >= 2) s.VOLTS(i, 2) = static_cast<float>(8.0 + i % 5);
    if (voltCurrent) {
      s.VOLTS(i, v) = static_cast<float>(r.v);
      s.VOLTS(i, v + 1) = static_cast<float>(r.i);
    }
  }
  s.LMASK(3, 1) = kTrue;
  return s;
}

// Runs the member on the sounding; once its dialog is shown it is painted, photographed and
// cancelled. True when it was photographed and the member came back cancelled.
bool photographEntry(int dialogId, const std::filesystem::path& file, SoundingRecord sounding) {
  bool photographed = false;
  int tries = 0;
  std::function<void()> look;
  look = [dialogId, file, &photographed, &tries, &look] {
    platform::NativeDialog* dialog = nativeDialog(dialogId);
    if (dialog == nullptr || !dialog->isShown()) {
      if (++tries < kEntryShowTries) platform::runInEventLoop(look);
      return;
    }
    testing_support::paintTheScreen();
    photographed = testing_support::photographDialogArea(*dialog, file, kEntryMargin);
    platform::simulateDialogKey(*dialog, platform::DialogKey::Escape);
  };
  platform::runInEventLoop(look);
  bool cancel = false;
  if (isTrue(sounding.VoltCurrent)) {
    EditVoltCurrent(sounding, cancel);
  } else {
    EditRhoA(sounding, cancel);
  }
  return photographed && cancel;
}

// The child half: on the X server the parent started, each dialog as Edit > Data shows it.
int showTheEntryDialogsAndPhotographThem(const std::filesystem::path& folder) {
  installResources(programResources());
  WErrorMode(0);
  WindowOpen(kDefaultWindowFlags, 0, 0, 200, 100, 0);
  const std::vector<DcFieldReading> schlumberger = dcFieldReadings("Mawlamyine_data_locations_1.csv");
  std::vector<DcFieldReading> wenner = dcFieldReadings("Aung_San_Feb_07_raw.csv");
  if (schlumberger.size() != 26 || wenner.size() != 24) return 1;
  wenner.pop_back();
  struct Shot {
    int dialog;
    std::string_view type;
    int components;
    bool voltCurrent;
    const std::vector<DcFieldReading>* readings;
  };
  const Shot shots[] = {
      {104, kWennerArray, 1, false, &wenner},         {110, kSchlumbergerArray, 1, false, &schlumberger},
      {112, kWennerArray, 1, true, &wenner},          {117, kSchlumbergerArray, 1, true, &schlumberger},
      {146, kDipoleDipoleArray, 2, false, &wenner},   {148, kSchlumbergerArray, 2, false, &schlumberger},
      {150, kWennerArray, 2, true, &wenner},          {152, kSchlumbergerArray, 2, true, &schlumberger},
      {296, kSeaBedDipoleDipole, 1, false, &wenner},  {309, kFloatingSchlumberger, 1, false, &schlumberger},
      {311, kSubmergedSchlumberger, 1, false, &schlumberger},
  };
  int step = 2;
  for (const Shot& shot : shots) {
    const SoundingRecord s = entrySounding(shot.type, shot.components, shot.voltCurrent, *shot.readings);
    if (!photographEntry(shot.dialog, folder / ("entry_" + std::to_string(shot.dialog) + ".png"), s)) return step;
    ++step;
  }
  WindowShutdown();
  return 0;
}

[[maybe_unused]] ::testing::Environment* const kDataEntryChildHalf = ::testing::AddGlobalTestEnvironment(
    new testing_support::ChildHalfOnXServer(kEntryScreenshotVariable, showTheEntryDialogsAndPhotographThem));

}  // namespace
}  // namespace orva
