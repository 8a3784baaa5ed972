// The text of the settings file, built from the key table in file order.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>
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
// The reader reads an integer from the first 10 characters of its word: the least integer it
// takes back is the least of 10 characters.
constexpr int kLeastIntegerRead = -999999999;
// A real in exponent form with the nine significant digits that give every float back exactly.
constexpr int kExactColumns = 15;
constexpr int kExactDecimals = 8;

void appendLine(std::string& text, std::string_view line) {
  text += line;
  text += kLineEnd;
}

// An integer in I5, or, when I5 cannot hold it, at its own width (held to what the reader takes).
std::string integerText(int value) {
  const std::string inLayout = formatInteger(value, kIntegerColumns);
  if (inLayout.find('*') == std::string::npos) return inLayout;
  return std::to_string(std::max(value, kLeastIntegerRead));
}

// A real in its layout, or, when the reader would not take that text back (asterisks of a value
// too wide, a rounding beyond the largest float), in exponent form with every digit a float
// needs. An infinite value is held to the largest float.
std::string realText(float value, ValueLayout layout) {
  const double v = std::clamp(static_cast<double>(value), -double{std::numeric_limits<float>::max()},
                              double{std::numeric_limits<float>::max()});
  std::string text;
  switch (layout) {
    case ValueLayout::F10_4:
    case ValueLayout::UpToTenF10_4: text = formatFixed(v, kFixedColumns, 4); break;
    case ValueLayout::F10_6: text = formatFixed(v, kFixedColumns, 6); break;
    case ValueLayout::PE11_3: text = formatExponent(v, 11, 3, 1); break;
    case ValueLayout::PE13_4: text = formatExponent(v, 13, 4, 1); break;
    default: break;  // no other layout holds a real (the key table's test checks this)
  }
  float readBack = 0.0f;
  return readReal(text, readBack) ? text : formatExponent(v, kExactColumns, kExactDecimals, 1);
}

// A value of a list, set off from the one before it by a blank.
std::string listEntry(std::string text) { return text.starts_with(' ') ? text : ' ' + text; }

// A plain field in its layout; a real that is no number is written as the field's start value.
std::string formatPlain(int value, ValueLayout, int) { return integerText(value); }
std::string formatPlain(bool value, ValueLayout, bool) { return formatLogical(value, kLogicalColumns); }
std::string formatPlain(float value, ValueLayout layout, float startValue) {
  return realText(std::isnan(value) ? startValue : value, layout);
}

// The value text of a key in its layout; none for "LastDir=" with a blank working directory or one
// whose name holds a line break.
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
            for (int colour : settings.KCALC) list += listEntry(integerText(colour));
            return list;
          },
          [&](SuiteParameterList) -> std::optional<std::string> {
            std::string list;
            const int count = std::clamp(settings.NSuite, 0, kSuiteParameterCount);
            for (int i = 0; i < count; ++i) {
              list += listEntry(formatPlain(settings.VParam[static_cast<std::size_t>(i)], key.layout, 0.0f));
            }
            return list;
          },
          [&](WorkingDirectory) -> std::optional<std::string> {
            const std::string_view folder = trimmedText(workingDirectory);
            // A line break in the name would end the line there: the reader could not take it back.
            if (folder.empty() || folder.find_first_of("\r\n") != std::string_view::npos) return std::nullopt;
            return std::string(folder);
          },
          [&](auto member) -> std::optional<std::string> {
            return formatPlain(fieldIn(member, settings, state), key.layout,
                               fieldIn(member, SettingsCommon{}, StateCommon{}));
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
