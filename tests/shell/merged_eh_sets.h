#pragma once
// The two marine TEM data sets the joint E/H sounding tests join, as a person makes them in the
// marine menus (--marine): column files of an inline E and a crossline H series (time series at
// one offset, or offset series at one time), errors in percent and one point of each masked, read
// by File > Import > ASCII Data File > Marine TEM Data and joined by File > New > Sounding > Merge
// E and H Soundings, the dialogs answered by script.

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "dialogs/commands/select_joint_eh.h"
#include "shell/shell.h"
#include "tests/shell/column_import_routes.h"
#include "tests/shell/scripted_session.h"
#include "toolkit/dialog/dialog_script.h"
#include "toolkit/dialog/dialogs.h"
#include "toolkit/window/standard_dialogs.h"
#include "toolkit/window/window_table.h"

namespace orva::testing_support::merged_eh {

inline constexpr int kImportMarineTem = 40177;
inline constexpr int kMergeEH = 40238;
inline constexpr int kMarineTemParameters = 202;
inline constexpr int kInlineEButton = 1340;
inline constexpr int kCrosslineHButton = 1502;
inline constexpr int kTimeSeriesButton = 1342;
inline constexpr int kOffsetSeriesButton = 1121;
inline constexpr int kFixedValueField = 1125;  // the offset of a time series, the time of an offset series
inline constexpr int kMarineTemColumns = 275;
inline constexpr int kPoints = 8;
inline constexpr float kOffset = 2000.0f;  // m, of the time series
inline constexpr float kSharedTime = 1.0f;  // s, of the offset series

struct Series {
  const char* name;
  bool offsets;  // an offset series: the abscissa the offset, the time fixed
};

// The abscissa of point i (times in s, or offsets in m), the values of each field, the error
// (percent) and the masked point of each set.
inline float abscissa(const Series& series, int i) {
  return series.offsets ? 250.0f * std::pow(2.0f, static_cast<float>(i - 1)) : 0.05f * std::pow(2.0f, static_cast<float>(i - 1));
}
inline float eValue(int i) { return 3.0f / static_cast<float>(i) + 0.5f; }
inline float hValue(int i) { return 2e-3f * std::pow(0.6f, static_cast<float>(i)); }
inline float percentOf(bool hField, int i) { return (hField ? 4.0f : 3.0f) + 0.25f * static_cast<float>(i % 5); }
inline int maskedPoint(bool hField) { return hField ? 6 : 2; }

// The set's file: the abscissae, the values given (by default the field's own), the errors and
// the masked point.
inline std::filesystem::path writeSet(ScriptedSession& session, const Series& series, bool hField, const std::string& name,
                                    const std::vector<float>& values = {}) {
  const std::filesystem::path file = session.folder() / (name + ".txt");
  std::ofstream out(file, std::ios::binary);
  out << "abscissa value error mask\r\n";
  for (int i = 1; i <= kPoints; ++i) {
    const float value = values.empty() ? (hField ? hValue(i) : eValue(i)) : values[static_cast<std::size_t>(i - 1)];
    out << lineOf(abscissa(series, i), value, percentOf(hField, i), i == maskedPoint(hField) ? 1 : 0);
  }
  return file;
}

// File > Import > ASCII Data File > Marine TEM Data of a set: its type and kind, the sea, the
// offset of a time series (kOffset unless given) or the time of an offset series, the columns,
// errors in percent.
inline bool importSet(ScriptedSession& session, const Series& series, bool hField, const std::filesystem::path& file,
                      float offset = kOffset) {
  StandardDialogScript files;
  files.chooseFiles({file.string()});
  DialogScript script;
  declineStoringOpenSounding(session.shell(), script);
  script.whileShown(kMarineTemParameters)
      .press(hField ? kCrosslineHButton : kInlineEButton)
      .press(series.offsets ? kOffsetSeriesButton : kTimeSeriesButton)
      .type(kFixedValueField, std::to_string(series.offsets ? kSharedTime : offset))
      .type(1346, "100")  // a sea 100 m deep of 0.3 ohm-m, the source 5 m above its floor
      .type(1516, "95")
      .type(1519, "100")
      .type(1347, "0.3")
      .press(kDialogButtonOk);
  script.whileShown(kMarineTemColumns)
      .type(1222, "1")
      .type(1223, "2")
      .type(kErrorsField, "3")
      .type(kMasksField, "4")
      .press(kErrorsInPercent)
      .press(kDialogButtonOk);
  session.command(kImportMarineTem, kRootWindow);
  return !session.shell().Cancelled;
}

// File > New > Sounding > Merge E and H Soundings of database soundings e and h, the model of the
// E set, the joint sounding named name.
inline bool merge(ScriptedSession& session, int e, int h, const std::string& name) {
  DialogScript script;
  declineStoringOpenSounding(session.shell(), script);
  script.next()
      .choose(kJointEList, e - 1)
      .choose(kJointHList, h - 1)
      .press(kModelFromEButton)
      .press(kDialogButtonOk);
  script.next().type(kSoundingNameField, name).press(kDialogButtonOk);
  return session.choose(kMergeEH, kRootWindow) && !session.shell().Cancelled;
}

}  // namespace orva::testing_support::merged_eh
