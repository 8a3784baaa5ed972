// The abscissae of generated data (see option_dialogs.h).

#include "dialogs/commands/choice_fields.h"
#include "dialogs/commands/dialog_loop.h"
#include "dialogs/commands/option_dialogs.h"
#include "toolkit/dialog/dialogs.h"
#include "toolkit/dialog/field_numbers.h"

namespace orva {
namespace {

constexpr int kDataGenDialog = 221;
constexpr int kCountField = 1361;
constexpr int kFirstValueField = 1360;
constexpr int kIncrementField = 1399;
constexpr int kLogSpacedBox = 1370;
constexpr int kLastValueField = 1362;

// The values as the dialog holds them while it runs; the caller's are written on OK only.
struct GeneratedAbscissae {
  float first;
  float last;
  float increment;
  int count;
  bool logSpacing;

  float evenLast() const { return static_cast<float>(count - 1) * increment + first; }
};

// Log spacing: the last value is typed and the increment greyed; even spacing: the reverse, and the
// last value shown is the one the count, first value and increment give.
void showSpacing(const GeneratedAbscissae& values) {
  putCheckBox(kLogSpacedBox, values.logSpacing);
  WDialogFieldState(kLastValueField, values.logSpacing ? 1 : 0);
  WDialogFieldState(kIncrementField, values.logSpacing ? 0 : 1);
  WDialogPutReal(kLastValueField, values.logSpacing ? values.last : values.evenLast());
}

void readEvenFields(GeneratedAbscissae& values, FieldNumbers& numbers) {
  numbers.integer(kCountField, values.count).real(kFirstValueField, values.first).real(kIncrementField, values.increment);
}

}  // namespace

void DataGenParams(float& first, float& last, float& increment, int& count, bool& logSpacing, bool& cancel) {
  GeneratedAbscissae values{first, last, increment, count, logSpacing};
  WDialogLoad(kDataGenDialog);
  WDialogPutReal(kFirstValueField, values.first);
  WDialogPutReal(kIncrementField, values.increment);
  WDialogPutInteger(kCountField, values.count);
  showSpacing(values);
  runDialogLoop(
      kDataGenDialog,
      [&] {
        // Numbers being typed that are none yet change nothing shown; OK tells them.
        FieldNumbers numbers;
        readEvenFields(values, numbers);
        if (values.logSpacing) numbers.real(kLastValueField, values.last);
        if (!numbers.storeWhenTaken()) return;
        const bool ticked = checkBoxTicked(kLogSpacedBox);
        if (ticked != values.logSpacing) {
          values.logSpacing = ticked;
          showSpacing(values);
        } else if (!values.logSpacing) {
          WDialogPutReal(kLastValueField, values.evenLast());
        }
      },
      [&] {
        FieldNumbers numbers;
        readEvenFields(values, numbers);
        const bool logSpaced = checkBoxTicked(kLogSpacedBox);
        if (logSpaced) numbers.real(kLastValueField, values.last);
        if (!numbers.store()) return false;
        values.logSpacing = logSpaced;
        first = values.first;
        last = values.last;
        increment = values.increment;
        count = values.count;
        logSpacing = values.logSpacing;
        return true;
      },
      cancel);
  WDialogUnload();
}

}  // namespace orva
