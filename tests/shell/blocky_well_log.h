#pragma once
// A blocky borehole log written as a flat column file, and the answers that read it through File >
// Import > Well Log File: beds of 10, 100 and 10 ohm-m with their bases at 5, 15 and 30 m, a
// sample every half metre from 0.5 m (a depth of 0 is no sample to the reader), each sample on a
// bed's base belonging to the bed above, so that every bed's thickness over its conductance is its
// resistivity.

#include "toolkit/dialog/dialog_script.h"
#include "toolkit/dialog/dialogs.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace orva::testing_support {

inline constexpr int kImportWellLogCommand = 40074;
inline constexpr int kWellLogColumnsDialog = 157;
inline constexpr float kBlockyLogStep = 0.5f;
inline constexpr int kBlockyLogSamples = 60;  // 0.5 .. 30 m

// The resistivity of the bed a depth lies in (a base belongs to the bed above).
inline float blockyLogResistivity(float depth) { return depth <= 5.0f ? 10.0f : depth <= 15.0f ? 100.0f : 10.0f; }

inline void writeBlockyLog(const std::filesystem::path& file) {
  std::ostringstream text;
  text << "DEPTH(M)  RES\n";
  for (int i = 1; i <= kBlockyLogSamples; ++i) {
    const float depth = kBlockyLogStep * static_cast<float>(i);
    text << depth << "  " << blockyLogResistivity(depth) << "\n";
  }
  std::ofstream(file, std::ios::binary) << text.str();
}

// The column dialog answered: depth in column 1, resistivity in 2, no vertical resistivity, metres.
inline void answerBlockyLogColumns(DialogScript& dialogs) {
  dialogs.whileShown(kWellLogColumnsDialog)
      .type(1077, "1")
      .type(1045, "2")
      .type(1389, "0")
      .press(1127)
      .press(kDialogButtonOk);
}

}  // namespace orva::testing_support
