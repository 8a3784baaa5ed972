#pragma once
// Settings values for the tests: every keyed field set away from its default, and one key's value
// copied from one set of records to another.

#include <cstddef>
#include <string>

#include "data/settings_keys.h"

namespace orva::testing_support {

inline constexpr int kSuiteCurves = 7;  // fewer than the ten the file can hold, so the count matters

// Values each layout writes without loss: dyadic fractions within the digits the layout keeps.
inline float distinctReal(ValueLayout layout, int row) {
  const auto r = static_cast<float>(row);
  switch (layout) {
    case ValueLayout::F10_4: return r + 0.25f;
    case ValueLayout::F10_6: return 0.125f + r / 64.0f;    // 1/64 has six decimals
    case ValueLayout::PE11_3: return (r + 1.0f) * 100.0f;  // four significant digits
    case ValueLayout::PE13_4: return r * 10.0f + 0.5f;     // five significant digits
    default: return r;
  }
}

// Gives every field a key stands for a value different from its default and from every other
// key's value.
inline void setEveryKeyedField(SettingsRecords records) {
  int row = 0;
  for (const SettingsKey& key : settingsKeys()) {
    ++row;
    if (int* integer = plainField<int>(key.field, records)) {
      *integer = key.windowState ? kWindowStateMaximised : 1000 + row;
    } else if (float* real = plainField<float>(key.field, records)) {
      *real = distinctReal(key.layout, row);
    } else if (bool* flag = plainField<bool>(key.field, records)) {
      *flag = !*flag;
    } else if (const auto* title = std::get_if<AxisTitleEntry>(&key.field)) {
      axisTitle(records.settings.axisTitles, title->entry).assign(" Edited title " + std::to_string(row));
    }
  }
  records.settings.NSuite = kSuiteCurves;
  for (int i = 0; i < kSuiteCurves; ++i) {
    records.settings.VParam[static_cast<std::size_t>(i)] = 0.5f * static_cast<float>(i + 1);
  }
  records.settings.KCALC = {21, 22, 23, 24, 25, 26};
  records.settings.LSPLINECoincidentLoop = false;
  records.settings.LSPLINEOtherLoops = false;
}

// Copies what one key sets from `from` to `to`.
inline void copyKeyedValue(const SettingsKey& key, SettingsRecords from, const Name24& fromLastFile,
                           SettingsRecords to, Name24& toLastFile) {
  std::visit(Overloaded{
                 [&](AxisTitleEntry title) {
                   axisTitle(to.settings.axisTitles, title.entry) = axisTitle(from.settings.axisTitles, title.entry);
                 },
                 [&](LastFileName) { toLastFile = fromLastFile; },
                 [&](SplineOption) {
                   to.settings.LSPLINECoincidentLoop = from.settings.LSPLINECoincidentLoop;
                   to.settings.LSPLINEOtherLoops = from.settings.LSPLINEOtherLoops;
                 },
                 [&](CurveColourList) { to.settings.KCALC = from.settings.KCALC; },
                 [&](SuiteParameterList) { to.settings.VParam = from.settings.VParam; },
                 [&](WorkingDirectory) {},
                 [&](auto member) { fieldIn(member, to) = fieldIn(member, from); },
             },
             key.field);
}

}  // namespace orva::testing_support
