// The TEM data entry dialogs on an X server: Xvfb is started, this test program runs again on it
// (its child half, below) and opens the land TEM entry on the real coincident-loop sounding MET1
// (examples/sources/met1_txt.tem), the corner editor on a square source and the marine entry on a
// time series; each is photographed while it waits, then cancelled. Skipped where Xvfb is not
// installed (tools/setup installs it).

#include "dialogs/dataentry/edit_marine_tem.h"
#include "dialogs/dataentry/edit_segments.h"
#include "dialogs/dataentry/edit_tem.h"

#include "base/logical.h"
#include "data/data_type.h"
#include "data/sounding_pair.h"
#include "tests/dialogs/dialog_photographs.h"
#include "tests/support/tem_field_gates.h"
#include "toolkit/core/error_report.h"
#include "toolkit/resources/resource_bundle.h"
#include "toolkit/session/window_open.h"
#include "toolkit/window/windows.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <vector>

namespace orva {
namespace {

constexpr const char* kTemEntryScreenshotVariable = "ORVA_X11_TEM_ENTRY_SCREENSHOTS";

TEST(TemDataEntryOnX11, EachDialogIsPhotographedFilled) {
  testing_support::expectScreenshotsFromXServer("TemDataEntryOnX11.EachDialogIsPhotographedFilled",
                                                kTemEntryScreenshotVariable,
                                                {"entry_158.png", "entry_295.png", "entry_204.png"}, 5000);
}

// MET1 as the examples hold it: one sweep of the gates that hold data in a 20.3 m loop.
SoundingRecord met1Sounding(const std::vector<testing_support::TemFieldGate>& gates) {
  SoundingRecord s;
  s.DataType.assign(kCoincidentLoopTEM);
  s.SoundingName.assign("MET1");
  s.NumComponents = 1;
  s.NumAbscissae = 1;
  s.NumSweeps = 1;
  s.NumPoints = static_cast<int>(gates.size());
  s.LengthUnit.assign("(meters)");
  s.DataUnit.assign("(V/Amp)");
  s.LoopSizeX = s.LoopSizeY = 20.3f;
  s.UseMask = kTrue;
  int status = 0;
  AllocDataArrays(s, 1, 1, status);
  for (int i = 1; i <= s.NumPoints; ++i) {
    const testing_support::TemFieldGate& g = gates[static_cast<std::size_t>(i - 1)];
    s.TIME(i, 1) = static_cast<float>(g.time);
    s.VOLTS(i, 1) = static_cast<float>(g.value);
    s.UVOLTS(i, 1) = static_cast<float>(g.error);
    s.LMASK(i, 1) = toLogical(g.masked());
  }
  s.NSET(1) = s.NumPoints;
  s.FREQ(1) = 10.0f;
  s.AMPS(1) = 1.0f;
  s.NTURNS(1) = 1;
  return s;
}

SoundingRecord squareSource() {
  SoundingRecord s;
  s.DataType.assign(kSegmentedWireTEM);
  s.SoundingName.assign("Square source");
  s.LengthUnit.assign("(meters)");
  s.Easting = s.Northing = 110.15f;
  s.NumCorners = 4;
  s.ClosedSource = kTrue;
  s.ECORNER.allocate(4);
  s.NCORNER.allocate(4);
  const float east[] = {100.0f, 100.0f, 120.3f, 120.3f};
  const float north[] = {100.0f, 120.3f, 120.3f, 100.0f};
  for (int k = 1; k <= 4; ++k) {
    s.ECORNER(k) = east[k - 1];
    s.NCORNER(k) = north[k - 1];
  }
  return s;
}

SoundingRecord marineSeries() {
  SoundingRecord s;
  s.DataType.assign(kMarineTEMInlineE);
  s.SoundingName.assign("Inline 2 km");
  s.NumComponents = 1;
  s.NumAbscissae = 2;
  s.NumSweeps = 1;
  s.NumPoints = 12;
  s.SoundingMode = 1;
  s.LengthUnit.assign("(meters)");
  s.SourceMode.assign("STEP OFF");
  s.DipoleLength = 100.0f;
  s.TxDepth = 990.0f;
  s.RxDepth = 1000.0f;
  s.SeaDepth = 1000.0f;
  s.SeaResistivity = 0.3f;
  int status = 0;
  AllocDataArrays(s, 2, 1, status);
  for (int i = 1; i <= s.NumPoints; ++i) {
    s.TIME(i, 1) = 0.05f * std::pow(1.8f, static_cast<float>(i - 1));
    s.TIME(i, 2) = 2000.0f;
    s.VOLTS(i, 1) = 1.0f + 4.0f * static_cast<float>(i) / 12.0f;
  }
  s.LMASK(12, 1) = kTrue;
  return s;
}

// The child half: on the X server the parent started, each dialog as Edit > Data shows it.
int showTheTemEntryDialogsAndPhotographThem(const std::filesystem::path& folder) {
  installResources(programResources());
  WErrorMode(0);
  WindowOpen(kDefaultWindowFlags, 0, 0, 200, 100, 0);
  const std::vector<testing_support::TemFieldGate> gates = testing_support::temFieldGates("met1_txt.tem");
  if (gates.size() != 27) return 1;
  using testing_support::photographWhileShown;
  const auto cancelled = [](void (*edit)(SoundingData&, bool&), SoundingRecord s) {
    bool cancel = false;
    edit(s, cancel);
    return cancel;
  };
  if (!photographWhileShown(158, folder / "entry_158.png", [&] { return cancelled(EditTEM, met1Sounding(gates)); })) return 2;
  if (!photographWhileShown(kSegmentsDialog, folder / "entry_295.png", [&] { return cancelled(EditSegments, squareSource()); })) {
    return 3;
  }
  if (!photographWhileShown(kMarineTemEntryDialog, folder / "entry_204.png", [&] { return cancelled(EditMarineTEM, marineSeries()); })) {
    return 4;
  }
  WindowShutdown();
  return 0;
}

[[maybe_unused]] ::testing::Environment* const kTemEntryChildHalf = ::testing::AddGlobalTestEnvironment(
    new testing_support::ChildHalfOnXServer(kTemEntryScreenshotVariable, showTheTemEntryDialogsAndPhotographThem));

}  // namespace
}  // namespace orva
