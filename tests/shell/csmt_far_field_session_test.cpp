// A controlled-source MT sounding far from its wire, computed by Calculate > Forward in the program's
// own loop: 25 km broadside of the wire, from 1 to 10 kHz, over 1 ohm-m, where the field is the plane
// wave's (1 ohm-m and 45 degrees, |k R| from 2200 to 7000). Observed so, the one-layer model and the
// same earth written as two or three equal layers fit it alike: the transform over the layers' kernels
// had given 288 % RMS for the two layers (one layer: 0 %).

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/logical.h"
#include "data/data_type.h"
#include "data/state_common.h"
#include "shell/shell.h"
#include "tests/shell/data_entry_session.h"
#include "tests/shell/scripted_session.h"
#include "toolkit/dialog/dialog_script.h"
#include "toolkit/dialog/dialogs.h"

namespace orva {
namespace {
namespace csmt_far_field {  // its own names beside the other tests' in one unity file

using testing_support::DataEntrySession;

constexpr int kControlledSourceEntryDialog = 260;  // Edit > Data of a controlled-source MT sounding
constexpr float kFrequencies[] = {1000.0f, 3162.2776f, 10000.0f};  // Hz
constexpr float kDistance = 25000.0f;                               // m, broadside of a wire along east
// The plane wave's 1 ohm-m and 45 degrees differ from the field at 25 km by less than 1e-4 in
// apparent resistivity and 0.01 degrees: the fit's RMS stays below a hundredth of a per cent.
constexpr float kFitsItsOwnEarth = 0.01f;  // per cent

struct Writing {
  std::string name;
  std::vector<float> par;  // resistivities (ohm-m), then thicknesses (m)
  int layers;
};

TEST_F(DataEntrySession, AFarFieldControlledSourceSoundingFitsItsHalfSpaceWrittenAsOneTwoOrThreeLayers) {
  startWith(1);
  Shell& shell = session_->shell();
  const Writing writings[] = {
      {"one layer", {1.0f}, 1}, {"two equal layers", {1.0f, 1.0f, 50.0f}, 2},
      {"three equal layers", {1.0f, 1.0f, 1.0f, 7.0f, 300.0f}, 3}};
  for (const Writing& writing : writings) {
    SCOPED_TRACE(writing.name);
    testing_support::makeEveryTypeSounding(shell, kControlledSourceMT, 2);
    SoundingRecord& s = shell.WorkSounding;
    s.Easting = 0.0f;  // the wire runs from -100 to 100 m east at northing 0
    s.Northing = kDistance;
    for (int p = 1; p <= s.NumPoints; ++p) {
      s.TIME(p, 1) = kFrequencies[p - 1];
      s.VOLTS(p, 1) = 1.0f;
      s.VOLTS(p, 2) = 45.0f;
    }
    const int params = 2 * writing.layers - 1;
    s.NumLayers = writing.layers;
    s.NumParams = params;
    ASSERT_TRUE(s.PAR.allocate(params) && s.PARU.allocate(params) && s.PARD.allocate(params) &&
                s.LFIX.allocate(params, 1, 1, kFalse) && s.LMTP.allocate(params, 1, 1, kFalse));
    for (int j = 1; j <= params; ++j) s.PAR(j) = writing.par[static_cast<std::size_t>(j - 1)];
    shareSoundingData(shell.WorkTwin, s);

    {  // Edit > Data shows the sounding as typed; OK keeps it.
      DialogScript script;
      script.whileShown(kControlledSourceEntryDialog).press(kDialogButtonOk);
      session_->command(testing_support::kEditDataCommand, stateCommon().SoundingWindow);
    }
    const std::size_t shown = session_->boxTexts().size();
    session_->command(testing_support::kForwardCommand, stateCommon().SoundingWindow);
    EXPECT_EQ(session_->boxTextsSince(shown), std::vector<std::string>{});
    EXPECT_TRUE(isTrue(s.ResponseValid));
    EXPECT_LT(s.MisfitPercent, kFitsItsOwnEarth);
    for (int p = 1; p <= s.NumPoints; ++p) {
      EXPECT_NEAR(s.SVOLT(p, 1), 1.0f, 1e-4f) << p;
      EXPECT_NEAR(s.SVOLT(p, 2), 45.0f, 0.01f) << p;
    }
  }
}

}  // namespace csmt_far_field
}  // namespace
}  // namespace orva
