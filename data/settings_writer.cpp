// The text of the settings file, built from the key table in file order.
#include <algorithm>
#include <cstddef>
#include <optional>

#include "data/settings_file.h"
#include "base/fixed_format.h"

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

// A plain field in its layout.
std::string formatPlain(int value, ValueLayout) { return formatInteger(value, kIntegerColumns); }
std::string formatPlain(bool value, ValueLayout) { return formatLogical(value, kLogicalColumns); }
std::string formatPlain(float value, ValueLayout layout) {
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

// The value text of a key in its layout; none for "LastDir=" with a blank working directory.
std::optional<std::string> valueText(const SettingsKey& key, const SettingsCommon& settings, const StateCommon& state,
                                     const Name24& lastFile, std::string_view workingDirectory) {
  return std::visit(
      Overloaded{
          [&](AxisTitleEntry title) -> std::optional<std::string> {
            return formatText(axisTitle(settings.axisTitles, title.entry), Text40::width);
          },
          [&](LastFileName) -> std::optional<std::string> { return formatText(lastFile, Name24::width); },
          [&](SplineOption) -> std::optional<std::string> {
            return formatLogical(settings.LSPLINECoincidentLoop, kLogicalColumns);
          },
          [&](CurveColourList) -> std::optional<std::string> {
            std::string list;
            for (int colour : settings.KCALC) list += formatInteger(colour, kIntegerColumns);
            return list;
          },
          [&](SuiteParameterList) -> std::optional<std::string> {
            std::string list;
            const int count = std::clamp(settings.NSuite, 0, kSuiteParameterCount);
            for (int i = 0; i < count; ++i) {
              list += formatFixed(static_cast<double>(settings.VParam[static_cast<std::size_t>(i)]), kFixedColumns, 4);
            }
            return list;
          },
          [&](WorkingDirectory) -> std::optional<std::string> {
            const std::string_view folder = trimmedText(workingDirectory);
            if (folder.empty()) return std::nullopt;
            return std::string(folder);
          },
          [&](auto member) -> std::optional<std::string> {
            return formatPlain(fieldIn(member, settings, state), key.layout);
          },
      },
      key.field);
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
    if (const auto value = valueText(key, settings, state, lastFile, workingDirectory)) {
      appendLine(text, std::string(key.text) + *value);
    }
  }
  return text;
}

}  // namespace orva
