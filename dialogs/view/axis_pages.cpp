// The axis pages of the View Properties dialogs (see axis_pages.h).

#include "dialogs/view/axis_pages.h"

#include "toolkit/dialog/dialogs.h"

#include <cmath>
#include <cstdint>

namespace orva {
namespace {

constexpr std::string_view kAxisValueFormat = "(F11.1)";
constexpr int kEnabled = 1;
constexpr int kGreyed = 0;
// The exponent of the lowest decade an axis may start at, and the most minor divisions.
constexpr int kLowestDecadeLimit = 100;
constexpr int kMostMinorDivisions = 500;

enum class Axis { X, Y };

// The words of one axis of a frame.
struct AxisWords {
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

// One size from the field of the chosen unit, converted into the other field; an emptied or
// unreadable field leaves the size as it was.
void getSize(int inchField, int cmField, float& size, bool inches) {
  float value = 0.0f;
  WDialogGetReal(inches ? inchField : cmField, value);
  if (value == kEmptyFieldValue || !std::isfinite(value)) return;
  size = inches ? value : value / kCmPerInch;
  WDialogPutReal(inches ? cmField : inchField, inches ? size * kCmPerInch : size, kSizeFieldFormat);
}

// An integer field into the word when it lies in low..high; else the word stays and the field
// shows it again.
bool getCount(int field, std::int32_t& word, int low, int high) {
  int value = 0;
  WDialogGetInteger(field, value);
  if (value < low || value > high) {
    WDialogPutInteger(field, word);
    return false;
  }
  word = value;
  return true;
}

bool getPage(const AxisPageFields& f, PlotFrame& frame, Axis axis, bool linear, Text40& title, AxisLabelSizes sizes,
             bool inches) {
  WDialogSelect(f.page);
  const AxisWords words = axisWords(frame, axis);
  if (linear) {
    float value = 0.0f;
    WDialogGetReal(f.start, value);
    if (std::isfinite(value) && value != kEmptyFieldValue) words.start = value;
    WDialogGetReal(f.step, value);
    if (std::isfinite(value) && value != kEmptyFieldValue && value != 0.0f) words.step = value;
  }
  WDialogGetString(f.title, title);
  if (sizes.height != nullptr) getSize(f.heightInch, f.heightCm, *sizes.height, inches);
  if (sizes.offset != nullptr) getSize(f.offsetInch, f.offsetCm, *sizes.offset, inches);
  bool taken = getCount(f.count, words.count, kFewestAxisCount, kMostAxisCount);
  if (linear) {
    taken = getCount(f.second, words.second, 0, kMostMinorDivisions) && taken;
  } else {
    taken = getCount(f.second, words.second, -kLowestDecadeLimit, kLowestDecadeLimit) && taken;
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

bool linearPageStepUsable(const AxisPageFields& f) {
  WDialogSelect(f.page);
  float step = 0.0f;
  WDialogGetReal(f.step, step);
  return std::isfinite(step) && step != 0.0f && step != kEmptyFieldValue;
}

void SetNameSizeUnits(int dialog, bool inches) {
  WDialogSelect(dialog);
  WDialogFieldState(kNameSizeInchField, inches ? kEnabled : kGreyed);
  WDialogFieldState(kNameSizeCmField, inches ? kGreyed : kEnabled);
  WDialogPutRadioButton(inches ? kInchesButton : kCmButton);
}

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
  if (count < kFewestAxisCount || count > kMostAxisCount) return;
  inchesPerUnit = noted.inches / static_cast<float>(count);
}

}  // namespace orva
