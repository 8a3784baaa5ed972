// The geometry box of the frequency-EM entry dialogs (see fem_geometry_box.h).

#include "dialogs/dataentry/fem_geometry_box.h"

#include "base/fixed_format.h"
#include "toolkit/dialog/dialog_fields.h"
#include "util/dialog_grid_fields.h"

#include <string>

namespace orva {
namespace {

// Shows and reads back the two quantities that the selector holds fixed. slotsFor picks the labels
// and members for both directions, so a read needs the same selector as the put before it, or the
// values land in the wrong quantities.
constexpr int kFirstLabel = 1123;
constexpr int kSecondLabel = 1124;
constexpr int kFirstField = 1125;
constexpr int kSecondField = 1126;
constexpr int kBoxWidth = 6;
constexpr int kBoxDecimals = 3;

struct BoxSlots {
  const char* firstLabel;
  float FemGeometry::*first;
  const char* secondLabel;
  float FemGeometry::*second;
};

BoxSlots slotsFor(int selector) {
  if (selector == 3) return {"Frequency:", &FemGeometry::frequency, "Spacing:", &FemGeometry::spacing};
  if (selector == 2) return {"Height:", &FemGeometry::height, "Frequency:", &FemGeometry::frequency};
  return {"Spacing:", &FemGeometry::spacing, "Height:", &FemGeometry::height};
}

void putSecondField(float value) {
  // Six characters with three decimals hold 12.500, but 1000.000 needs eight and comes out as
  // asterisks, which sends the value to the other format.
  if (formatFixed(value, kBoxWidth, kBoxDecimals).find('*') == std::string::npos) {
    WDialogPutReal(kSecondField, value);
  } else {
    DialogPutRealAuto(kSecondField, value);
  }
}

}  // namespace

void putFemGeometryBox(int selector, const FemGeometry& geometry) {
  const BoxSlots slots = slotsFor(selector);
  WDialogPutString(kFirstLabel, slots.firstLabel);
  WDialogPutString(kSecondLabel, slots.secondLabel);
  WDialogPutReal(kFirstField, geometry.*slots.first);
  putSecondField(geometry.*slots.second);
}

void readFemGeometryBox(int selector, FemGeometry& geometry, FieldNumbers& numbers) {
  const BoxSlots slots = slotsFor(selector);
  numbers.real(kFirstField, geometry.*slots.first, NumberNeed::NotNegative);
  // Only this field accepts the unknown text, as only it can be put through DialogPutRealAuto. The
  // quantity without a field keeps its value.
  numbers.realOrNoValue(kSecondField, geometry.*slots.second, kUnknownText, NumberNeed::NotNegative);
}

}  // namespace orva
