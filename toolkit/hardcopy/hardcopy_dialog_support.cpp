// What the hardcopy dialogs share (see hardcopy_dialog_support.h and hardcopy_dialogs.h).

#include "toolkit/hardcopy/hardcopy_dialog_support.h"

#include "toolkit/dialog/dialog_manager.h"
#include "toolkit/dialog/dialog_table.h"
#include "toolkit/dialog/dialogs.h"
#include "toolkit/dialog/field_numbers.h"
#include "toolkit/dialog/field_queries.h"
#include "toolkit/dialog/semi_modeless_loop.h"
#include "toolkit/hardcopy/hardcopy_dialogs.h"
#include "toolkit/window/events.h"
#include "toolkit/window/reporting_kept.h"
#include "toolkit/window/standard_dialogs.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <limits>

namespace orva {

namespace {

// Units per point, indexed by HardcopyUnits like the two name tables below, so the three must keep
// the same order. 72 points give 1 inch, 2.54 cm or 25.4 mm.
constexpr std::array<double, 4> kUnitFactors{1.0, 1.0 / 72.0, 2.54 / 72.0, 25.4 / 72.0};
constexpr std::array<std::string_view, 4> kUnitNames{"points", "inches", "cm", "mm"};
constexpr std::array<std::string_view, 4> kShortUnitNames{"pts", "ins", "cm", "mm"};
constexpr std::string_view kLengthFormat = "(F10.2)";
constexpr int kSaveAskingFlags = 35;  // save mode, asking before an existing file is replaced
constexpr std::size_t kFieldTextRoom = 4096;

// Units outside 0 to 3 take the nearest valid entry: -1 means points and 7 millimetres.
std::size_t unitIndex(int units) { return static_cast<std::size_t>(std::clamp(units, 0, 3)); }

}  // namespace

double pointsToUnits(int points, int units) { return points * kUnitFactors[unitIndex(units)]; }

// Half a point is added away from zero and the cast then cuts: 8.27 inches are 595.44 points,
// 595.94 after the addition and 595 as the result. The limit has to come before the cast, because
// converting a double beyond the range of int is undefined.
int unitsToPoints(double value, int units) {
  const double points = value / kUnitFactors[unitIndex(units)];
  const double rounded = points >= 0.0 ? points + 0.5 : points - 0.5;
  constexpr double kMost = std::numeric_limits<int>::max();
  return static_cast<int>(std::clamp(rounded, -kMost, kMost));
}

// Starting one point below the largest int and rounding down keeps the bound convertible back to
// points. In inches 2147483646 / 72 is 29826161.75, so the bound is 29826161.
NumberBounds lengthBounds(int units) {
  const double most = std::floor(pointsToUnits(std::numeric_limits<int>::max() - 1, units));
  return {-most, most};
}

std::string_view unitName(int units) { return kUnitNames[unitIndex(units)]; }
std::string_view shortUnitName(int units) { return kShortUnitNames[unitIndex(units)]; }

std::string dialogFieldText(int field) {
  std::string text(kFieldTextRoom, ' ');
  WDialogGetString(field, text);
  // For an all-blank field the search gives npos, and npos + 1 wraps to 0, so the whole text is
  // erased and the result is empty.
  text.erase(text.find_last_not_of(' ') + 1);
  return text;
}

bool dialogHasField(int field) { return YYDialogFieldInfo(field, 5) != 0; }

int chosenMenuEntry(int field) {
  int entry = 0;
  WDialogGetMenu(field, entry);
  return std::max(entry, 0);
}

int chosenOrientation(int portraitButton) {
  int place = 0;
  WDialogGetRadioButton(portraitButton, place);
  return place == 2 ? 1 : 0;
}

bool loadHardcopyDialog(int dialog) {
  WDialogLoad(dialog);
  // Both tests are needed: the dialog must be loaded and also be the current one, since the field
  // routines here work on the current dialog.
  return loadedDialog(dialog) != nullptr && WDialogInfo(3) == dialog;
}

void reselectDialog(int dialog) {
  if (dialog != 0 && loadedDialog(dialog) != nullptr) WDialogSelect(dialog);
}

void putLengthField(int field, int points, int units) {
  WDialogPutReal(field, static_cast<float>(pointsToUnits(points, units)), kLengthFormat);
}

bool readNumberField(int field, double& value) { return FieldNumbers().number(field, value).storeWhenTaken(); }

void YYDialogShowAt(int field, int mode, int /*window*/) { WDialogShow(-1, -1, field, mode); }

void runHardcopyDialog(int dialog, int focusField, FunctionRef<bool(int, const EventRecord&)> handle) {
  // Holds the message settings for the length of this function; its destructor puts them back
  // after the loop has ended, so it must stay a named local.
  const ReportingKept changes{EvFieldChange};
  runSemiModelessDialog(dialog, -1, -1, focusField, handle);
}

bool browseForOutput(std::string_view filter, std::string_view title, int& filterIndex) {
  std::string name = dialogFieldText(kFileField);
  // The name is padded with blanks to at least 4096 characters to give the selection room for a
  // longer path; a longer text is not cut. The blanks are trimmed again before the name goes back
  // into the field.
  name.resize(std::max(name.size(), kFieldTextRoom), ' ');
  WSelectFile(-1, filter, kSaveAskingFlags, name, title, filterIndex, 0, static_cast<int>(filter.size()));
  // Unless the selection ended with OK, the file field is left untouched.
  if (WDialogInfo(4) != 1) return false;
  name.erase(name.find_last_not_of(' ') + 1);
  WDialogPutString(kFileField, name);
  return true;
}

// Stricter than the test for a print command at the start of a hardcopy: an "@" anywhere, even
// without blanks around it, keeps the name as it is.
bool extensionMayChange(std::string_view name) {
  return name.find_first_not_of(' ') != std::string_view::npos && name.find('@') == std::string_view::npos;
}

// Names shorter than three characters are taken whole. The dot may be among the letters:
// "PLOT.SVG" gives "svg", but "a.ps" gives ".ps".
std::string lastThreeLetters(std::string_view name) {
  std::string letters(name.substr(name.size() < 3 ? 0 : name.size() - 3));
  // The cast to unsigned char is required, as tolower is undefined for negative values other than
  // EOF.
  for (char& c : letters) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return letters;
}

}  // namespace orva
