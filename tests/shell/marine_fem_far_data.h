#pragma once
// Marine FEM data no model fits, for the session and X server tests: the rows of two files (raw
// broadside field amplitudes where the program's amplitude is the normalised 2 pi r^3 |E|, and inline
// offsets within half a 1 m dipole) and their import through File > Import > ASCII Data File >
// Marine FEM Data of the marine menus, its parameters and columns dialogs answered by script.

#include "base/logical.h"
#include "data/state_common.h"
#include "shell/shell.h"
#include "tests/shell/scripted_session.h"
#include "toolkit/dialog/dialog_script.h"
#include "toolkit/dialog/dialogs.h"
#include "toolkit/window/standard_dialogs.h"
#include "toolkit/window/window_table.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <vector>

namespace orva::testing_support {

inline constexpr int kImportMarineFemData = 40178;
inline constexpr int kMarineFemInlineButton = 1340;
inline constexpr int kMarineFemBroadsideButton = 1341;

struct MarineFemRow {
  double offset, amplitude, phase;
};

// Raw broadside field amplitudes of a 1 Am source (V/Am^2) at 0.4 Hz, 0.5 to 6 km.
inline const std::vector<MarineFemRow> kRawFieldAmplitudes = {{500, 1e-11, -30},    {1000, 2e-12, -70},
                                                              {2000, 1.5e-13, -110}, {3000, 2e-14, -150},
                                                              {4000, 3e-15, -190},  {6000, 6e-16, -230}};

// Normalised amplitudes at offsets of 0.2, 0.35 and 800 m (the first two within half of 1 m).
inline const std::vector<MarineFemRow> kOffsetsNearTheSource = {{0.2, 1.2, -10}, {0.35, 1.3, -12}, {800, 1.0, -40}};

// The rows written to folder/CSEM.DAT, then the import at 0.4 Hz in a sea of 1000 m and 0.3 ohm-m,
// the columns offset, amplitude and phase, no error or mask columns; false when the sounding window
// does not show the sounding of the rows.
inline bool importMarineFem(ScriptedSession& session, const std::vector<MarineFemRow>& rows, int typeButton) {
  const std::filesystem::path file = session.folder() / "CSEM.DAT";
  {
    std::ofstream out(file);
    out.precision(9);
    for (const MarineFemRow& row : rows) out << row.offset << ' ' << row.amplitude << ' ' << row.phase << "\r\n";
  }
  StandardDialogScript files;
  files.chooseFiles({file.string()});
  DialogScript script;
  script.whileShown(237)
      .press(typeButton)
      .type(1125, "0.4")   // the frequency
      .type(1346, "1000")  // the sea's depth
      .type(1347, "0.3")   // the sea's resistivity
      .press(kDialogButtonOk);
  script.whileShown(229)
      .type(1133, "1")
      .type(1169, "2")
      .type(1168, "3")
      .type(1170, "0")
      .type(1171, "0")
      .type(kMasksField, "0")
      .press(kDialogButtonOk);
  return session.choose(kImportMarineFemData, kRootWindow) && !session.shell().Cancelled &&
         stateCommon().SoundingWindow > 0 && session.shell().WorkSounding.NumPoints == static_cast<int>(rows.size());
}

// Whether v lies on the logarithmic axis from 10^decade over `decades` decades.
inline bool onLogAxis(double v, int decade, int decades) {
  return v >= std::pow(10.0, decade) && v <= std::pow(10.0, decade + decades);
}

}  // namespace orva::testing_support
