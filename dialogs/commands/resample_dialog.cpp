// The system response's resample (see model_choice_dialogs.h).

#include "dialogs/commands/choice_fields.h"
#include "dialogs/commands/dialog_loop.h"
#include "dialogs/commands/model_choice_dialogs.h"
#include "toolkit/dialog/dialogs.h"
#include "toolkit/dialog/field_numbers.h"

namespace orva {
namespace {

constexpr int kResampleDialog = 244;
constexpr int kFirstValueField = 1360;
constexpr int kCountField = 1361;
constexpr int kLastValueField = 1362;
constexpr int kLogSpacedBox = 1370;
constexpr int kLeastCount = 3;

// The values while the dialog runs; the caller's are written on OK only.
struct ResampleValues {
  float first;  // as at opening: shown again when log spacing is ticked
  float last;
  int count;
  bool logSpacing;

  float evenFirst() const { return count != 0 ? last / static_cast<float>(count) : last; }

  // Log spacing: the first value as it was and both value fields open; even spacing: the first
  // value last / count, both greyed.
  void showSpacing() const {
    WDialogPutReal(kFirstValueField, logSpacing ? first : evenFirst());
    WDialogFieldState(kFirstValueField, logSpacing ? 1 : 0);
    WDialogFieldState(kLastValueField, logSpacing ? 1 : 0);
  }
};

}  // namespace

void ResampleDialog(float& first, float last, int& count, int maxCount, bool& logSpacing, bool& cancel) {
  ResampleValues values{first, last, count, logSpacing};
  WDialogLoad(kResampleDialog);
  putCheckBox(kLogSpacedBox, values.logSpacing);
  WDialogPutInteger(kCountField, values.count);
  WDialogRangeInteger(kCountField, kLeastCount, maxCount);
  WDialogPutReal(kLastValueField, values.last);
  values.showSpacing();
  runDialogLoop(
      kResampleDialog,
      [&] {
        const bool ticked = checkBoxTicked(kLogSpacedBox);
        if (ticked != values.logSpacing) {
          values.logSpacing = ticked;
          values.showSpacing();
          return;
        }
        // A count being typed that is none yet changes nothing shown; OK tells it.
        if (!FieldNumbers().integer(kCountField, values.count).storeWhenTaken()) return;
        if (!values.logSpacing) WDialogPutReal(kFirstValueField, values.evenFirst());
      },
      [&] {
        FieldNumbers numbers;
        if (!numbers.integer(kCountField, count).real(kFirstValueField, first).store()) return false;
        logSpacing = checkBoxTicked(kLogSpacedBox);
        return true;
      },
      cancel);
  WDialogUnload();
}

}  // namespace orva
