// The axis pages of the View Properties dialogs (see axis_pages.h).

#include "dialogs/view/axis_pages.h"

#include "toolkit/dialog/dialogs.h"
#include "toolkit/dialog/field_numbers.h"

#include <cmath>
#include <cstdint>

namespace orva {
namespace {

// Moves one plot axis's settings between a frame and the tab page that edits them. The Put and Get
// routines only choose axis and scale for putPage and getPage, which reach the frame's x or y
// words through axisWords. Reading has two stages: readPageNumbers collects the number fields, and
// only if that succeeds does getPage change the frame, title and sizes. Sizes are held in inches;
// cm values exist only in the fields. The page is selected before its fields are touched, since
// the field calls name no dialog.
constexpr std::string_view kAxisValueFormat = "(F11.1)";
constexpr int kEnabled = 1;
constexpr int kGreyed = 0;
// The exponent of the lowest decade an axis may start at, and the most minor divisions.
constexpr int kLowestDecadeLimit = 100;
constexpr int kMostMinorDivisions = 500;

enum class Axis { X, Y };

// The words of one axis of a frame.
struct AxisWords {
  // The members refer into the frame given to axisWords, so assigning to one writes that frame,
  // which must outlive this object.
  float& start;
  float& step;
  std::int32_t& count;
  std::int32_t& second;
};

AxisWords axisWords(PlotFrame& frame, Axis axis) {
  if (axis == Axis::X) return {frame.XStart, frame.XStep, frame.XDivisions, frame.XDecadeOrMinor};
  return {frame.YStart, frame.YStep, frame.YDivisions, frame.YDecadeOrMinor};
}

void putSizes(const AxisPageFields& f, float height, float offset) {
  WDialogPutReal(f.heightInch, height, kSizeFieldFormat);
  WDialogPutReal(f.heightCm, height * kCmPerInch, kSizeFieldFormat);
  WDialogPutReal(f.offsetInch, offset, kSizeFieldFormat);
  WDialogPutReal(f.offsetCm, offset * kCmPerInch, kSizeFieldFormat);
}

void putPage(const AxisPageFields& f, const PlotFrame& frame, Axis axis, bool linear, const Text40& title, float height,
             float offset) {
  WDialogSelect(f.page);
  // axisWords hands out writable references and so needs a frame that is not const; the copy lets
  // it serve here too.
  PlotFrame copy = frame;
  const AxisWords words = axisWords(copy, axis);
  if (linear) {
    WDialogPutReal(f.start, words.start, kAxisValueFormat);
    WDialogPutReal(f.step, words.step, kAxisValueFormat);
  }
  WDialogPutString(f.title, title.view());
  putSizes(f, height, offset);
  WDialogPutInteger(f.count, words.count);
  WDialogPutInteger(f.second, words.second);
}

// One size, typed in the field of the chosen unit, into the size and the other unit's field.
void takeSize(int inchField, int cmField, float typed, float& size, bool inches) {
  // Typed as 5.08 cm, the size becomes 2 inches and the inch field shows 2; typed as 1 inch, it
  // stays 1 and the cm field shows 2.54.
  size = inches ? typed : typed / kCmPerInch;
  WDialogPutReal(inches ? cmField : inchField, inches ? size * kCmPerInch : size, kSizeFieldFormat);
}

// A count into the word when it lies in low..high; else the word stays and the field shows it
// again.
bool takeCount(int field, int value, std::int32_t& word, int low, int high) {
  if (value < low || value > high) {
    WDialogPutInteger(field, word);
    return false;
  }
  word = value;
  return true;
}

// The numbers a page shows, as typed.
struct PageNumbers {
  float start = 0.0f;
  float step = 0.0f;
  float height = 0.0f;
  float offset = 0.0f;
  int count = 0;
  int second = 0;
};

// The page's numbers as typed, through the rule of its number fields: false after one refused.
bool readPageNumbers(const AxisPageFields& f, bool linear, AxisLabelSizes sizes, bool inches, PageNumbers& typed) {
  WDialogSelect(f.page);
  FieldNumbers numbers;
  if (linear) numbers.real(f.start, typed.start).real(f.step, typed.step);
  // A null pointer means the caller does not edit that size: its field is not read here, and
  // getPage passes over it.
  if (sizes.height != nullptr) numbers.real(inches ? f.heightInch : f.heightCm, typed.height);
  if (sizes.offset != nullptr) numbers.real(inches ? f.offsetInch : f.offsetCm, typed.offset);
  numbers.integer(f.count, typed.count).integer(f.second, typed.second);
  return numbers.store();
}

bool getPage(const AxisPageFields& f, PlotFrame& frame, Axis axis, bool linear, Text40& title, AxisLabelSizes sizes,
             bool inches) {
  PageNumbers typed;
  // Leaves before the first write, so a refused field keeps frame, title and sizes as they were.
  if (!readPageNumbers(f, linear, sizes, inches, typed)) return false;
  const AxisWords words = axisWords(frame, axis);
  if (linear) {
    words.start = typed.start;
    // A typed 0 is passed over and the frame keeps its step.
    if (typed.step != 0.0f) words.step = typed.step;
  }
  WDialogGetString(f.title, title);
  if (sizes.height != nullptr) takeSize(f.heightInch, f.heightCm, typed.height, *sizes.height, inches);
  if (sizes.offset != nullptr) takeSize(f.offsetInch, f.offsetCm, typed.offset, *sizes.offset, inches);
  // From here a refusal undoes nothing: title, sizes and any accepted count stay taken although
  // the result is false.
  bool taken = takeCount(f.count, typed.count, words.count, kFewestAxisCount, kMostAxisCount);
  if (linear) {
    // takeCount stands left of && so that it runs even after the first count was refused. With 600
    // divisions and 5 minor ones typed, the 600 is put back, the 5 is stored and the result is
    // false.
    taken = takeCount(f.second, typed.second, words.second, 0, kMostMinorDivisions) && taken;
  } else {
    // The exponent may be negative: -2 starts the axis at 0.01, while -101 is refused.
    taken = takeCount(f.second, typed.second, words.second, -kLowestDecadeLimit, kLowestDecadeLimit) && taken;
  }
  return taken;
}

}  // namespace

void PutLogAxisPageX(const AxisPageFields& f, const PlotFrame& frame, const Text40& title, float height, float offset) {
  putPage(f, frame, Axis::X, false, title, height, offset);
}
void PutLogAxisPageY(const AxisPageFields& f, const PlotFrame& frame, const Text40& title, float height, float offset) {
  putPage(f, frame, Axis::Y, false, title, height, offset);
}
void PutLinearAxisPageX(const AxisPageFields& f, const PlotFrame& frame, const Text40& title, float height,
                        float offset) {
  putPage(f, frame, Axis::X, true, title, height, offset);
}
void PutLinearAxisPageY(const AxisPageFields& f, const PlotFrame& frame, const Text40& title, float height,
                        float offset) {
  putPage(f, frame, Axis::Y, true, title, height, offset);
}

bool GetLogAxisPageX(const AxisPageFields& f, PlotFrame& frame, Text40& title, AxisLabelSizes sizes, bool inches) {
  return getPage(f, frame, Axis::X, false, title, sizes, inches);
}
bool GetLogAxisPageY(const AxisPageFields& f, PlotFrame& frame, Text40& title, AxisLabelSizes sizes, bool inches) {
  return getPage(f, frame, Axis::Y, false, title, sizes, inches);
}
bool GetLinearAxisPageX(const AxisPageFields& f, PlotFrame& frame, Text40& title, AxisLabelSizes sizes, bool inches) {
  return getPage(f, frame, Axis::X, true, title, sizes, inches);
}
bool GetLinearAxisPageY(const AxisPageFields& f, PlotFrame& frame, Text40& title, AxisLabelSizes sizes, bool inches) {
  return getPage(f, frame, Axis::Y, true, title, sizes, inches);
}

// A trial of the first stage of getPage: the numbers go into a local and are dropped. A count of
// 600 passes here, because ranges are tested only in takeCount.
bool axisPageNumbersTaken(const AxisPageFields& f, bool linear, AxisLabelSizes sizes, bool inches) {
  PageNumbers typed;
  return readPageNumbers(f, linear, sizes, inches, typed);
}

bool linearPageStepUsable(const AxisPageFields& f) {
  WDialogSelect(f.page);
  float step = 0.0f;
  // Only a step that was read and is 0 gives false; one that could not be read gives true.
  return !FieldNumbers().real(f.step, step).storeWhenTaken() || step != 0.0f;
}

void SetNameSizeUnits(int dialog, bool inches) {
  WDialogSelect(dialog);
  WDialogFieldState(kNameSizeInchField, inches ? kEnabled : kGreyed);
  WDialogFieldState(kNameSizeCmField, inches ? kGreyed : kEnabled);
  WDialogPutRadioButton(inches ? kInchesButton : kCmButton);
}

// The unit enabled here must be the one later passed to the Get routine, which reads only that
// unit's fields.
void EnablePageUnitFields(const AxisPageFields& f, bool inches) {
  WDialogSelect(f.page);
  const int inchState = inches ? kEnabled : kGreyed;
  const int cmState = inches ? kGreyed : kEnabled;
  WDialogFieldState(f.heightInch, inchState);
  WDialogFieldState(f.offsetInch, inchState);
  WDialogFieldState(f.heightCm, cmState);
  WDialogFieldState(f.offsetCm, cmState);
}

void keepAxisLength(float& inchesPerUnit, NotedAxisLength noted, int count) {
  // Tested before the division, so a count of 0 never becomes a divisor.
  if (count < kFewestAxisCount || count > kMostAxisCount) return;
  // Four decades of 1.5 inches were noted as 6 inches; with three decades each becomes 2. Dividing
  // the noted length, not the present one, keeps rounding from building up over repeated changes.
  inchesPerUnit = noted.inches / static_cast<float>(count);
}

}  // namespace orva
