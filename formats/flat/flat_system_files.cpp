// The system response files (see flat_system_files.h).

#include "formats/flat/flat_system_files.h"

#include "base/fixed_format.h"
#include "base/logical.h"
#include "data/state_common.h"
#include "dialogs/commands/choice_fields.h"
#include "dialogs/commands/dialog_loop.h"
#include "formats/flat/flat_dialog_steps.h"
#include "formats/flat/flat_progress.h"
#include "formats/flat/flat_text_output.h"
#include "toolkit/dialog/dialogs.h"
#include "toolkit/dialog/field_numbers.h"
#include "util/dialog_grid_fields.h"
#include "util/library_messages.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <span>
#include <string>
#include <vector>

namespace orva {
namespace {

constexpr int kSystemColumnsDialog = 235;
constexpr int kSystemProgressDialog = 243;
constexpr int kSystemTimeField = 1428;
constexpr int kSystemResponseField = 1429;
constexpr int kSystemIntervalField = 1426;
constexpr int kSystemIntervalLabel = 1427;
constexpr int kSystemStopField = 1049;
// Shown as the last row when the settings hold 0 there, in place of a bare 0.
constexpr int kSystemStopTemplate = 1000;
constexpr int kTimeFromEndBox = 1562;
constexpr int kSystemProgressLimit = 65000;
constexpr int kSystemLinesPerStep = 100;

constexpr std::string_view kSystemIndent = "        ";  // 8X
constexpr int kSystemNumberWidth = 5;
constexpr int kSystemValueWidth = 13;
constexpr int kSystemValueDecimals = 6;

bool magnetic(int kind) { return kind == kMagneticSystemKind; }

// References into the sounding's own data, so an assignment or release through them changes the
// sounding itself. The count has to change together with the two arrays.
struct SystemArrays {
  RecordArray<float>& times;
  RecordArray<float>& values;
  int& count;
};

// Any kind but the magnetic one gets the ordinary response's arrays, so an unknown kind is no
// error.
SystemArrays arraysOf(SoundingData& data, int kind) {
  if (magnetic(kind)) return {data.TSYSTEMH, data.SYSTEMH, data.NumSystemH};
  return {data.TSYSTEM, data.SYSTEM, data.NumSystem};
}

// Scales the response to unit area, r n / (S T(n)); false, the response as read, when the sum or
// the last time is 0 or the factor no finite number.
bool scaleToUnitArea(std::span<const float> times, std::span<float> values) {
  // Needs at least one sample, since the last time is taken from the back. For values 1, 2, 1 at
  // times 1, 2, 4 the sum is 4, n is 3 and the last time 4, so the factor is 3 / 16 and the values
  // become 0.1875, 0.375, 0.1875. Their sum 0.75 times the mean step 4 / 3 is 1.
  float sum = 0.0f;
  for (const float v : values) sum += v;
  const float last = times.back();
  const float n = static_cast<float>(values.size());
  if (sum == 0.0f || last == 0.0f) return false;
  const auto scaled = [&](float v) { return v * n / (sum * last); };
  // The whole response is tested before any value is written, so a refusal leaves it entirely as
  // read. A sum that is no number passes the test for 0 above but is caught here.
  if (!std::all_of(values.begin(), values.end(), [&](float v) { return std::isfinite(scaled(v)); })) return false;
  for (float& v : values) v = scaled(v);
  return true;
}

}  // namespace

// The columns struct is passed by value but holds references, so what OK stores lands in the
// caller's settings.
void GTCOLSSYS(SystemColumns columns, const FlatFile& file, Logical& timeFromEnd, bool& cancel) {
  flat_dialog::loadColumnDialog(kSystemColumnsDialog, file, columns.firstRow, columns.lastRow);
  if (columns.lastRow == 0) WDialogPutInteger(kSystemStopField, kSystemStopTemplate);
  // Columns never chosen (a response column below 1, as the settings start) and an interval not
  // above 0 leave the template's time column 1, response column 2 and interval, which OK accepts.
  if (columns.response >= 1) {
    // A negative time column also means none and is shown as 0.
    WDialogPutInteger(kSystemTimeField, std::max(columns.time, 0));
    WDialogPutInteger(kSystemResponseField, columns.response);
  }
  if (columns.interval > 0.0f) WDialogPutReal(kSystemIntervalField, columns.interval);
  putCheckBox(kTimeFromEndBox, isTrue(timeFromEnd));
  const auto showInterval = [] {
    // A column being typed that is none yet changes nothing shown; OK tells it.
    int time = 0;
    if (!FieldNumbers().integerOrEmpty(kSystemTimeField, time, 0).storeWhenTaken()) return;
    flat_dialog::showField(kSystemIntervalField, kSystemIntervalLabel, time <= 0);
  };
  // Run once by hand after the fields are filled, so the interval field already fits the time
  // column when the dialog loop starts.
  showInterval();
  runDialogLoop(kSystemColumnsDialog, showInterval,
                [&] {
                  // The flag marks the response as a column that must be given; the time may stay
                  // 0, which the interval check below handles.
                  std::vector<flat_dialog::ColumnField> fields = {{kSystemTimeField, "the time", false},
                                                                  {kSystemResponseField, "the response", true}};
                  if (!flat_dialog::readColumnFields(fields)) return false;
                  if (!flat_dialog::readRowRange(columns.firstRow, columns.lastRow)) return false;
                  // Worked on as a copy, so a refused interval leaves the setting alone. With a
                  // time column the field is not read and the old interval is stored back
                  // unchanged.
                  float interval = columns.interval;
                  if (fields[0].value <= 0) {
                    if (!FieldNumbers().real(kSystemIntervalField, interval).store()) return false;
                    // Written as a negation so that a value that is no number is refused too.
                    if (!(interval > 0.0f)) {
                      LibMessage("The sample interval must be greater than 0");
                      return false;
                    }
                  }
                  // The columns, interval and flag are stored only once all checks have passed.
                  columns.time = fields[0].value;
                  columns.response = fields[1].value;
                  columns.interval = interval;
                  timeFromEnd = toLogical(checkBoxTicked(kTimeFromEndBox));
                  return true;
                },
                cancel);
  WDialogUnload();
}

// Cancel is set at the start and cleared only on the last line, so each early return counts as
// cancelled.
void FlatSystem(SoundingData& data, FileNameField& fileName, int kind, bool& cancel) {
  cancel = true;
  fileName.clear();
  const std::string_view title = magnetic(kind) ? kFlatMagneticSystemTitle : kFlatSystemTitle;
  const std::string filter = std::string(title) + "|*.SYS;*.DAT;*.TXT;*.sys;*.dat;*.txt|";
  FlatFile file;
  if (!chooseFlatFile(filter, kFlatSystemTitle, file)) return;
  fileName.assign(file.bareName);
  StateCommon& state = stateCommon();
  // A separate flag, so that OK in the dialog does not clear cancel before the file has been read.
  bool dialogCancel = true;
  GTCOLSSYS({state.SystemTimeColumn, state.SystemResponseColumn, state.SystemDT, state.FirstRow, state.LastRow},
            file, data.TimeFromResponseEnd, dialogCancel);
  if (dialogCancel) return;
  const bool timed = state.SystemTimeColumn > 0;
  const float interval = state.SystemDT;
  FlatLayout layout;
  // The time keeps its place even when its column is 0 or less, so the response is values[1] in
  // both cases.
  layout.columns = {state.SystemTimeColumn, state.SystemResponseColumn};
  layout.firstRow = state.FirstRow;
  layout.lastRow = state.LastRow;
  // Read straight into the new arrays, a sample a line at most; the sounding's own arrays change
  // only when the whole file was taken.
  const int lines = lineEndsOf(file);
  // One element more than the line ends, as the last line may lack one.
  RecordArray<float> newTimes;
  RecordArray<float> newValues;
  if (!newTimes.allocate(lines + 1) || !newValues.allocate(lines + 1)) {
    LibMessage("Allocation error in FlatSystem");
    return;
  }
  std::ifstream stream;
  int n = 0;
  int rows = 0;
  // Carries a failed growth out of the row callback, to be told after the scan.
  bool grown = true;
  {
    // The block ends the progress display's life before the messages below.
    FlatProgress progress(kSystemProgressDialog, lines, kSystemProgressLimit, kSystemLinesPerStep);
    float t = 0.0f;
    rows = flat_detail::scanRowsAsked(
        file, layout, stream,
        [&](const FlatScanRow& row) {
          progress.reached(row.line);
          // Without a time column the times build up from 0 by one interval per sample taken: 0.02
          // gives 0.02, 0.04, 0.06.
          t = timed ? row.values[0] : t + interval;
          // More lines than were counted only when the file grew since: the arrays grow too.
          if (n == newTimes.size() && !(newTimes.resize(2 * n + 1) && newValues.resize(2 * n + 1))) {
            grown = false;
            return false;
          }
          // Counted first because the arrays are indexed from 1.
          ++n;
          newTimes(n) = t;
          newValues(n) = row.values[1];
          return true;
        },
        "No system response found");
  }
  const SystemArrays arrays = arraysOf(data, kind);
  if (rows < 0) {
    // Only a file that was opened and gave no sample clears the old response. If it could not be
    // opened, or the reading stopped after samples were taken, the sounding keeps its arrays.
    if (stream.is_open() && n == 0) {  // a file without a complete sample
      arrays.times.release();
      arrays.values.release();
      arrays.count = 0;
    }
    return;
  }
  if (!grown) {
    LibMessage("Allocation error in FlatSystem");
    return;
  }
  // Must come before the scaling, which takes the sample count from the array's size and the last
  // time from its end; spare elements would falsify both.
  newTimes.resize(n);  // within the room: nothing moves
  newValues.resize(n);
  // A refused scaling is only reported; the import goes on with the values as read.
  if (!scaleToUnitArea(newTimes.values(), newValues.values())) {
    LibMessage("The system response sums to 0 or ends at time 0: it cannot be scaled to unit area and is kept as read");
  }
  // The sounding's response changes only here, arrays and count together, after the last step that
  // can fail.
  arrays.times = std::move(newTimes);
  arrays.values = std::move(newValues);
  arrays.count = n;
  cancel = false;
}

void ExportSystemFile(const SoundingData& data, int kind) {
  FileNameField name;
  const std::string filter = std::string(kFlatSystemTitle) + "|*.SYS;*.sys|";
  if (!chooseFlatExportFile(filter, kFlatSystemTitle, name)) return;
  const bool h = magnetic(kind);
  const int n = h ? data.NumSystemH : data.NumSystem;
  const RecordArray<float>& times = h ? data.TSYSTEMH : data.TSYSTEM;
  const RecordArray<float>& values = h ? data.SYSTEMH : data.SYSTEM;
  // Checked before the output is opened, so a missing response leaves the chosen file untouched.
  if (n <= 0) {
    LibMessage(h ? "Magnetic Field System Response not available" : "System Response not available");
    return;
  }
  FlatTextOutput out;
  if (!out.open(name)) return;
  out.line("       NUMBER         TIME  RESSPONSE");
  // The count is kept apart from the arrays, so the shortest of the three limits the loop: a count
  // of 50 over arrays of 40 writes 40 lines.
  const int held = std::min({n, times.size(), values.size()});
  for (int i = 1; i <= held; ++i) {
    out.line(std::string(kSystemIndent) + formatInteger(i, kSystemNumberWidth) +
             formatFiniteFixed(times(i), kSystemValueWidth, kSystemValueDecimals) + " " +
             formatFiniteFixed(values(i), kSystemValueWidth, kSystemValueDecimals));
  }
  out.close();
}

}  // namespace orva
