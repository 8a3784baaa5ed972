// The text of the settings file, built from the key table in file order.
#include <algorithm>
#include <cstddef>
#include <optional>

#include "data/settings_file.h"
#include "util/fixed_format.h"

namespace orva {

namespace {

constexpr std::string_view kLineEnd = "\r\n";
constexpr std::string_view kSectionSeparator = " ";  // a line holding one blank

constexpr int kIntegerColumns = 5;   // I5
constexpr int kLogicalColumns = 1;   // L1
constexpr int kFixedColumns = 10;    // F10.4 and F10.6

void appendLine(std::string& text, std::string_view line) {
  text += line;
  text += kLineEnd;
}

std::string formatRealValue(ValueLayout layout, float value) {
  const double v = static_cast<double>(value);
  switch (layout) {
    case ValueLayout::F10_4: return formatFixed(v, kFixedColumns, 4);
    case ValueLayout::F10_6: return formatFixed(v, kFixedColumns, 6);
    case ValueLayout::PE11_3: return formatExponent(v, 11, 3, 1);
    case ValueLayout::PE13_4: return formatExponent(v, 13, 4, 1);
    default: break;
  }
  return {};  // no other layout holds a plain real (the key table's test checks this)
}

// The value text of a key in its layout.
std::string valueText(const SettingsKey& key, const SettingsCommon& settings, const StateCommon& state,
                      const Name24& lastFile) {
  if (const int* integer = plainField<int>(key.field, settings, state)) return formatInteger(*integer, kIntegerColumns);
  if (const float* real = plainField<float>(key.field, settings, state)) return formatRealValue(key.layout, *real);
  if (const bool* flag = plainField<bool>(key.field, settings, state)) return formatLogical(*flag, kLogicalColumns);
  if (const auto* title = std::get_if<AxisTitleEntry>(&key.field)) {
    return formatText(axisTitle(settings.axisTitles, title->entry), Text40::width);
  }
  if (std::holds_alternative<LastFileName>(key.field)) return formatText(lastFile, Name24::width);
  if (std::holds_alternative<SplineOption>(key.field)) {
    return formatLogical(settings.LSPLINECoincidentLoop, kLogicalColumns);
  }
  std::string list;
  if (std::holds_alternative<CurveColourList>(key.field)) {
    for (int colour : settings.KCALC) list += formatInteger(colour, kIntegerColumns);
  }
  if (std::holds_alternative<SuiteParameterList>(key.field)) {
    const int count = std::clamp(settings.NSuite, 0, kSuiteParameterCount);
    for (int i = 0; i < count; ++i) {
      list += formatFixed(static_cast<double>(settings.VParam[static_cast<std::size_t>(i)]), kFixedColumns, 4);
    }
  }
  return list;
}

}  // namespace

std::string settingsFileText(const SettingsCommon& settings, const StateCommon& state, const Name24& lastFile,
                             std::string_view workingDirectory) {
  std::string text;
  std::optional<SettingsSection> section;
  for (const SettingsKey& key : settingsKeys()) {
    if (key.section != section) {
      if (section) appendLine(text, kSectionSeparator);
      section = key.section;
      appendLine(text, sectionLine(key.section));
    }
    if (key.use == KeyUse::ReadOnly) continue;
    if (std::holds_alternative<WorkingDirectory>(key.field)) {
      const std::string_view folder = trimmedText(workingDirectory);
      if (!folder.empty()) appendLine(text, std::string(key.text) + std::string(folder));
      continue;
    }
    appendLine(text, std::string(key.text) + valueText(key, settings, state, lastFile));
  }
  return text;
}

}  // namespace orva
