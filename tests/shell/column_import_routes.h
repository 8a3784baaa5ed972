#pragma once
// The column-file imports of one sounding as a person runs them: the menu command, its New Sounding
// Parameters dialog, the Flat File Columns dialog with every column typed (the errors' and masks'
// too), a dialog the command shows after the file is read; and the rows of a file of six points
// each route reads, which the test writes itself. One route per Flat File Columns dialog, and the
// DC arrays of each layout of dialog 102.

#include <gtest/gtest.h>

#include "base/logical.h"
#include "data/state_common.h"
#include "shell/core/menu_mode_option.h"
#include "shell/shell.h"
#include "tests/shell/dc_import_script.h"
#include "tests/shell/scripted_session.h"
#include "toolkit/dialog/dialog_script.h"
#include "toolkit/dialog/dialogs.h"
#include "toolkit/window/standard_dialogs.h"
#include "toolkit/window/window_table.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <locale>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace orva::testing_support {

inline constexpr int kRoutePoints = 6;

struct ColumnImportRoute {
  std::string_view name;
  MenuMode mode;
  int command;
  std::function<void(DialogScript&)> parameters;  // the New Sounding Parameters dialog answered
  int columnsDialog;
  std::vector<std::pair<int, std::string>> columns;  // typed into the Flat File Columns dialog
  int errorUnit;  // the errors' unit button pressed there; 0: the dialog names its error columns
  std::function<void(DialogScript&)> after;  // a dialog the command shows after reading, or none
  // Line `point` (1 to kRoutePoints) of the file: the values, every error of the point and its
  // masks (1 masked).
  std::function<std::string(int point, float error, bool masked)> row;
};

// The words of a line, in the C locale, numbers with nine digits.
template <class... Values>
std::string lineOf(const Values&... values) {
  std::ostringstream text;
  text.imbue(std::locale::classic());
  text.precision(9);
  ((text << values << ' '), ...);
  text << "\r\n";
  return text.str();
}

inline double twoTo(int power) { return std::pow(2.0, power); }

// Buttons and fields of the parameters and columns dialogs.
namespace route_fields {
inline constexpr int kDipoleDipoleButton = 1010;
inline constexpr int kPercentFrequencyEffect = 1176;
inline constexpr int kMetres = 1127;
inline constexpr int kResistivityIpOnly = 1174;
inline constexpr int kMasks = 1592;
}  // namespace route_fields

inline const std::vector<ColumnImportRoute>& columnImportRoutes() {
  using namespace route_fields;
  const auto dcParameters = [](int array, int data) {
    return [array, data](DialogScript& d) { d.next().press(array).press(data).press(kDialogButtonOk); };
  };
  const auto mask = [](bool masked) { return masked ? 1 : 0; };
  static const std::vector<ColumnImportRoute> routes = {
      {"DC Schlumberger", MenuMode::Land, kImportDc, dcParameters(kSchlumbergerButton, kResistivityOnlyButton), 102,
       {{1044, "1"}, {1068, "2"}, {1045, "3"}, {kErrorsField, "4"}, {kMasksField, "5"}}, kErrorsInPercent, nullptr,
       [=](int i, float e, bool m) { return lineOf(1.5 * twoTo(i - 1), 0.5, 100 + 17 * i, e, mask(m)); }},
      {"DC dipole-dipole", MenuMode::Land, kImportDc, dcParameters(kDipoleDipoleButton, kResistivityOnlyButton), 102,
       {{1044, "1"}, {1045, "2"}, {1060, "10"}, {kErrorsField, "3"}, {kMasksField, "4"}}, kErrorsInPercent, nullptr,
       [=](int i, float e, bool m) { return lineOf(i, 50 + 5 * i, e, mask(m)); }},
      {"DC voltage and current", MenuMode::Land, kImportDc,
       dcParameters(kSchlumbergerButton, kVoltageCurrentButton), 102,
       {{1044, "1"}, {1068, "2"}, {1045, "3"}, {1070, "4"}, {kErrorsField, "5"}, {kMasksField, "6"}}, kErrorsInPercent,
       nullptr,
       [=](int i, float e, bool m) { return lineOf(1.5 * twoTo(i - 1), 0.5, 800.0 / twoTo(2 * i), 50, e, mask(m)); }},
      {"DC/IP", MenuMode::Land, kImportDcIp,
       [](DialogScript& d) {
         d.next().press(kSchlumbergerButton).press(kPercentFrequencyEffect).press(kMetres).press(kResistivityIpOnly);
         d.press(kDialogButtonOk);
       },
       142, {{1044, "1"}, {1068, "2"}, {1045, "3"}, {1172, "4"}, {kErrorsField, "5"}, {kMasksField, "7"}},
       kErrorsInPercent, nullptr,
       [=](int i, float e, bool m) {
         return lineOf(1.5 * twoTo(i - 1), 0.5, 100 + 17 * i, 5 + i, e, e, mask(m), mask(m));
       }},
      {"frequency EM", MenuMode::Land, kImportFem,
       [](DialogScript& d) {
         d.whileShown(128).press(1056).press(1120).press(1335).press(kMetres).type(1125, "50").type(1126, "0");
         d.press(kDialogButtonOk);
       },
       131, {{1133, "1"}, {1134, "2"}, {1135, "3"}, {kErrorsField, "4"}, {kMasksField, "6"}}, kErrorsInDataUnit,
       nullptr,
       [=](int i, float e, bool m) { return lineOf(100 * twoTo(i - 1), 2 + i, 3 + 0.5 * i, e, e, mask(m), mask(m)); }},
      {"EM conductivity", MenuMode::Land, kImportEms, nullptr, 170,
       {{1133, "1"}, {1044, "2"}, {1245, "3"}, {1244, "4"}, {1135, "5"}, {kErrorsField, "6"}, {kMasksField, "8"}},
       kErrorsInDataUnit, nullptr,
       [=](int i, float e, bool m) { return lineOf(9800, 3.66, 0.25 * i, 20 + i, 25 + i, e, e, mask(m), mask(m)); }},
      {"MT", MenuMode::Land, 40064, [](DialogScript& d) { d.whileShown(257).press(1503).press(kDialogButtonOk); }, 141,
       {{1133, "1"}, {1169, "2"}, {1168, "3"}, {1170, "4"}, {1171, "5"}, {kMasksField, "6"}}, 0, nullptr,
       [=](int i, float e, bool m) {
         return lineOf(1000 / twoTo(2 * (i - 1)), 100 + 10 * i, 45 + i, e, e, mask(m), mask(m));
       }},
      {"circular-loop Hz", MenuMode::Land, 40168,
       [](DialogScript& d) { d.whileShown(232).type(1419, "100").type(1417, "50").press(kDialogButtonOk); }, 229,
       {{1133, "1"}, {1169, "2"}, {1168, "3"}, {1170, "4"}, {1171, "5"}, {kMasksField, "6"}}, 0, nullptr,
       [=](int i, float e, bool m) {
         return lineOf(10 * twoTo(i - 1), 0.5 + 0.1 * i, 10 + i, e, e, mask(m), mask(m));
       }},
      {"marine CSEM", MenuMode::Marine, 40178,
       [](DialogScript& d) {
         d.whileShown(237).press(1340).type(1125, "0.25").type(1346, "1000").type(1347, "0.3").press(kDialogButtonOk);
       },
       229, {{1133, "1"}, {1169, "2"}, {1168, "3"}, {1170, "4"}, {1171, "5"}, {kMasksField, "6"}}, 0, nullptr,
       [=](int i, float e, bool m) { return lineOf(1000 * i, 0.2 / i, -40 * i, e, e, mask(m), mask(m)); }},
      {"TEM", MenuMode::Land, kImportTem,
       [](DialogScript& d) { d.next().press(1225).press(1186).press(1337).press(kDialogButtonOk); }, 161,
       {{1222, "1"}, {1223, "2"}, {kErrorsField, "3"}, {kMasksField, "4"}}, kErrorsInPercent,
       [](DialogScript& d) { d.whileShown(kLoopEntryDialog).type(1227, "50").type(1228, "50").press(kDialogButtonOk); },
       [=](int i, float e, bool m) { return lineOf(0.01 * twoTo(i - 1), 1e-3 / twoTo(i), e, mask(m)); }},
      {"marine TEM", MenuMode::Marine, 40177,
       [](DialogScript& d) {
         d.whileShown(202).press(1340).press(1342).type(1125, "2000").type(1346, "1000").type(1516, "990");
         d.type(1519, "1000").type(1347, "0.3").press(kDialogButtonOk);
       },
       275, {{1222, "1"}, {1223, "2"}, {kErrorsField, "3"}, {kMasksField, "4"}}, kErrorsInDataUnit, nullptr,
       [=](int i, float e, bool m) { return lineOf(0.05 * twoTo(i - 1), 1 + 0.1 * i, e, mask(m)); }},
  };
  return routes;
}

// The program's arguments that give a session the route's menus.
inline std::vector<std::string> menuModeArguments(MenuMode mode) {
  if (mode == MenuMode::Land) return {};
  return {std::string(menuModeOption(mode))};
}

inline const ColumnImportRoute& routeNamed(std::string_view name) {
  for (const ColumnImportRoute& route : columnImportRoutes()) {
    if (route.name == name) return route;
  }
  ADD_FAILURE() << "no route " << name;
  return columnImportRoutes().front();
}

// Writes the route's file of kRoutePoints rows: point i with error(i) and masked(i).
inline void writeRouteFile(const ColumnImportRoute& route, const std::filesystem::path& file,
                           const std::function<float(int)>& error, const std::function<bool(int)>& masked) {
  std::ofstream out(file, std::ios::binary);
  out << "a column file written for the test\r\n";
  for (int i = 1; i <= kRoutePoints; ++i) out << route.row(i, error(i), masked(i));
}

// Runs the route's command on the file from the root window, the open sounding (when one is open
// and changed) not stored; the dialogs shown.
inline std::vector<DialogScript::Shown> importThrough(ScriptedSession& session, const ColumnImportRoute& route,
                                                      const std::filesystem::path& file) {
  StandardDialogScript files;
  files.chooseFiles({file.string()});
  DialogScript script;
  if (stateCommon().OpenSounding > 0 && !isTrue(session.shell().WorkSounding.InStep)) script.next().press(kNo);
  if (route.parameters) route.parameters(script);
  DialogScript& columns = script.whileShown(route.columnsDialog);
  if (stateCommon().FirstRow > 0) columns.press(1046);
  if (stateCommon().LastRow > 0) columns.press(1048);
  for (const auto& [field, text] : route.columns) columns.type(field, text);
  if (route.errorUnit != 0) columns.press(route.errorUnit);
  columns.press(kDialogButtonOk);
  if (route.after) route.after(script);
  session.command(route.command, kRootWindow);
  return script.shown();
}

}  // namespace orva::testing_support
