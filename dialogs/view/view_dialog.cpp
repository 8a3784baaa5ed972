// The loop and pages the View Properties dialogs share (see view_dialog.h).

#include "dialogs/view/view_dialog.h"

#include "data/state_common.h"
#include "toolkit/core/error_state.h"
#include "toolkit/core/event_record.h"
#include "toolkit/dialog/dialogs.h"
#include "toolkit/dialog/field_numbers.h"
#include "toolkit/window/events.h"
#include "toolkit/window/reporting_kept.h"
#include "util/library_messages.h"

#include <cmath>

namespace orva {
namespace {

constexpr int kLineWidthField = 1256;
constexpr int kFewestLineWidth = 1;
constexpr int kMostLineWidth = 100;
constexpr std::string_view kCountNotTaken =
    "Decades and divisions must be 1 to 500 (minor divisions 0 to 500): an axis given another count keeps its own.";
constexpr std::string_view kZeroStep = "The step of a linear axis must not be 0.";

// A size in two fields of one dialog.
struct SizePair {
  int dialog;
  int inchField;
  int cmField;
  float* inches;
};

void setApply(int dialog, bool enabled) {
  WDialogSelect(dialog);
  WDialogFieldState(kViewApplyButton, enabled ? 1 : 0);
}

void applySizeUnit(const ViewDialog& view) {
  const bool inches = stateCommon().ViewSizeInches;
  SetNameSizeUnits(view.dialog, inches);
  for (const AxisPageUse& use : view.pages) EnablePageUnitFields(use.fields, inches);
}

std::vector<SizePair> sizePairsOf(const ViewDialog& view) {
  std::vector<SizePair> pairs;
  if (view.nameSize != nullptr) pairs.push_back({view.dialog, kNameSizeInchField, kNameSizeCmField, view.nameSize});
  for (const AxisPageUse& use : view.pages) {
    const AxisPageFields& f = use.fields;
    if (use.height != nullptr) pairs.push_back({f.page, f.heightInch, f.heightCm, use.height});
    if (use.offset != nullptr) pairs.push_back({f.page, f.offsetInch, f.offsetCm, use.offset});
  }
  return pairs;
}

// A typed size stored at once into its value, its partner field showing it in the other unit. A
// text that is no size yet changes nothing; OK tells it.
bool sizeChanged(const std::vector<SizePair>& pairs, int dialog, int field) {
  for (const SizePair& pair : pairs) {
    if (pair.dialog != dialog || (field != pair.inchField && field != pair.cmField)) continue;
    WDialogSelect(dialog);
    float value = 0.0f;
    if (!FieldNumbers().real(field, value).storeWhenTaken()) return false;
    const bool inchTyped = field == pair.inchField;
    *pair.inches = inchTyped ? value : value / kCmPerInch;
    WDialogPutReal(inchTyped ? pair.cmField : pair.inchField, inchTyped ? value * kCmPerInch : *pair.inches,
                   kSizeFieldFormat);
    return true;
  }
  return false;
}

// A title edit stored at once into the entry its page shows.
bool titleChanged(const ViewDialog& view, int dialog, int field) {
  for (const AxisPageUse& use : view.pages) {
    if (use.fields.page != dialog || use.fields.title != field || use.title == nullptr) continue;
    WDialogSelect(dialog);
    WDialogGetString(field, *use.title);
    return true;
  }
  return false;
}

bool lineWidthChanged(const ViewDialog& view, int dialog, int field) {
  if (view.lineWidth == nullptr || dialog != view.dialog || field != kLineWidthField) return false;
  WDialogSelect(dialog);
  int width = 0;
  if (!FieldNumbers().integer(kLineWidthField, width).storeWhenTaken()) return false;
  if (width < kFewestLineWidth || width > kMostLineWidth) return false;
  *view.lineWidth = width;
  return true;
}

// The main dialog's name size (the field of the chosen unit) and line width, as OK and Apply read
// them: false after one that holds no number is told.
bool mainNumbersTaken(const ViewDialog& view) {
  WDialogSelect(view.dialog);
  FieldNumbers numbers;
  float size = 0.0f;
  int width = 0;
  if (view.nameSize != nullptr) numbers.real(stateCommon().ViewSizeInches ? kNameSizeInchField : kNameSizeCmField, size);
  if (view.lineWidth != nullptr) numbers.integer(kLineWidthField, width);
  return numbers.store();
}

// The unit buttons: a change of the chosen one switches the enabled size fields.
void unitChosen(const ViewDialog& view, int dialog) {
  if (dialog != view.dialog) return;
  WDialogSelect(dialog);
  int place = 0;
  WDialogGetRadioButton(kInchesButton, place);
  const bool inches = place == 1;
  if (place < 1 || inches == stateCommon().ViewSizeInches) return;
  stateCommon().ViewSizeInches = inches;
  applySizeUnit(view);
}

// A count, start, step or check box of a page: taken at OK or Apply.
bool axisFieldChanged(const ViewDialog& view, int dialog, int field) {
  if (field == kShowSeaCheckBox) return true;
  for (const AxisPageUse& use : view.pages) {
    const AxisPageFields& f = use.fields;
    if (f.page != dialog) continue;
    if (field == f.count || field == f.second || (use.linear && (field == f.start || field == f.step))) return true;
  }
  return false;
}

// Every edit field reports its text as it is typed, so that Apply is offered at once.
void reportTyping(const ViewDialog& view) {
  constexpr int kReportChanges = 3;
  for (const AxisPageUse& use : view.pages) {
    const AxisPageFields& f = use.fields;
    WDialogSelect(f.page);
    for (const int field : {f.title, f.heightInch, f.heightCm, f.offsetInch, f.offsetCm, f.count, f.second}) {
      WDialogFieldOptions(field, kReportChanges, 1);
    }
    if (use.linear) {
      WDialogFieldOptions(f.start, kReportChanges, 1);
      WDialogFieldOptions(f.step, kReportChanges, 1);
    }
  }
  WDialogSelect(view.dialog);
  if (view.nameSize != nullptr) {
    WDialogFieldOptions(kNameSizeInchField, kReportChanges, 1);
    WDialogFieldOptions(kNameSizeCmField, kReportChanges, 1);
  }
  if (view.lineWidth != nullptr) WDialogFieldOptions(kLineWidthField, kReportChanges, 1);
}

bool isDialogOf(const ViewDialog& view, int dialog) {
  if (dialog == view.dialog) return true;
  for (const AxisPageUse& use : view.pages) {
    if (use.fields.page == dialog) return true;
  }
  return false;
}

}  // namespace

void putAxisPage(const AxisPageUse& use) {
  const float height = use.height != nullptr ? *use.height : 0.0f;
  const float offset = use.offset != nullptr ? *use.offset : 0.0f;
  const Text40 title = use.title != nullptr ? *use.title : Text40{};
  if (use.linear) {
    (use.xAxis ? PutLinearAxisPageX : PutLinearAxisPageY)(use.fields, *use.frame, title, height, offset);
  } else {
    (use.xAxis ? PutLogAxisPageX : PutLogAxisPageY)(use.fields, *use.frame, title, height, offset);
  }
}

bool getAxisPage(const AxisPageUse& use, bool inches) {
  Text40 unused;
  Text40& title = use.title != nullptr ? *use.title : unused;
  const AxisLabelSizes sizes{use.height, use.offset};
  if (use.linear) {
    return (use.xAxis ? GetLinearAxisPageX : GetLinearAxisPageY)(use.fields, *use.frame, title, sizes, inches);
  }
  return (use.xAxis ? GetLogAxisPageX : GetLogAxisPageY)(use.fields, *use.frame, title, sizes, inches);
}

bool readAxisPages(const std::vector<AxisPageUse>& pages) {
  const bool inches = stateCommon().ViewSizeInches;
  for (const AxisPageUse& use : pages) {
    if (!axisPageNumbersTaken(use.fields, use.linear, {use.height, use.offset}, inches)) return false;
  }
  for (const AxisPageUse& use : pages) {
    if (use.linear && !linearPageStepUsable(use.fields)) {
      LibMessage(kZeroStep);
      WDialogSelect(use.fields.page);
      WDialogSetField(use.fields.step);
      return false;
    }
  }
  bool taken = true;
  for (const AxisPageUse& use : pages) taken = getAxisPage(use, inches) && taken;
  if (!taken) LibMessage(kCountNotTaken);
  return true;
}

void runViewDialog(const ViewDialog& view, const ViewDialogActions& actions, bool& cancel) {
  WDialogSelect(view.dialog);
  if (view.nameSize != nullptr) {
    WDialogPutReal(kNameSizeInchField, *view.nameSize, kSizeFieldFormat);
    WDialogPutReal(kNameSizeCmField, *view.nameSize * kCmPerInch, kSizeFieldFormat);
  }
  if (view.lineWidth != nullptr) WDialogPutInteger(kLineWidthField, *view.lineWidth);
  WDialogShow(-1, -1, 0, kDialogSemiModeless);
  if (view.rememberedTab != nullptr && *view.rememberedTab > 0) {
    SilentToolkitCall quiet;  // a remembered page this variant has not, or has disabled, is passed over
    WDialogSelect(view.dialog);
    WDialogSetTab(kViewTabField, *view.rememberedTab);
  }
  const ReportingKept reporting{EvFieldChange, EvButton};
  WEventEnable(EvFieldChange, 1);
  WEventEnable(EvButton, 1);
  setApply(view.dialog, false);
  applySizeUnit(view);
  reportTyping(view);
  const std::vector<SizePair> sizes = sizePairsOf(view);
  for (;;) {
    int kind = 0;
    EventRecord event;
    WEventWait(kind, event);
    if (kind == EvExpose || kind == EvResize) {
      if (view.window >= 0 && event.Window == view.window) actions.redraw();
      continue;
    }
    if (!isDialogOf(view, event.Window)) continue;
    if (kind == EvFieldChange) {
      SilentToolkitCall quiet;  // a field emptied while it is typed into reads as undefined
      // The field left (the first value) holds what was typed; a click chooses a unit.
      const int dialog = event.Window;
      const int field = event.Value1;
      if (titleChanged(view, dialog, field) || sizeChanged(sizes, dialog, field) ||
          lineWidthChanged(view, dialog, field) || axisFieldChanged(view, dialog, field)) {
        setApply(view.dialog, true);
      }
      unitChosen(view, dialog);
    } else if (kind == EvButton && event.Value1 == kDialogButtonOk) {
      if (!mainNumbersTaken(view) || !actions.accept(false)) continue;
      if (view.rememberedTab != nullptr) {
        WDialogSelect(view.dialog);
        WDialogGetTab(kViewTabField, *view.rememberedTab);
      }
      cancel = false;
      break;
    } else if (kind == EvButton && event.Value1 == kViewApplyButton) {
      if (!mainNumbersTaken(view) || !actions.accept(true)) continue;
      WDialogSelect(view.dialog);
      WDialogSetField(kDialogButtonOk);
      setApply(view.dialog, false);
    } else if ((kind == EvButton && event.Value1 == kDialogButtonCancel) || kind == EvClose) {
      cancel = true;
      actions.cancelled();
      break;
    }
  }
  WDialogSelect(view.dialog);
}

}  // namespace orva
