// Every route that opens a file the user names, given a name that names no file: a named pipe
// (whose open would wait for a writer for ever), a device and a folder. Through the program's own
// routes (the menu item chosen in its window's menu with the dialogs before the file dialog
// answered by script, the name given in the file dialog; the name on the command line), each
// refuses at once with one box that says what the name names, and the database stays as it was.
//
// A route that waits would hang the test: the routes run in a fresh process of this program with
// a time limit, which reports each route's boxes as it goes, so that the routes that never
// answered are named.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "data/state_common.h"
#include "shell/shell.h"
#include "tests/support/not_a_file_names.h"
#include "tests/shell/scripted_session.h"
#include "tests/support/fresh_test_process.h"
#include "toolkit/dialog/dialog_script.h"
#include "toolkit/dialog/dialogs.h"
#include "toolkit/window/standard_dialogs.h"
#include "toolkit/window/window_table.h"

namespace orva {
namespace {
namespace not_a_file_routes {  // its own names beside the other tests' in one unity file

namespace fs = std::filesystem;
using testing_support::ScriptedSession;

using testing_support::kNotAFileKinds;
using testing_support::makeNotAFile;
using testing_support::NotAFileKind;
using testing_support::notAFileReportLine;

// How a route names the file in its messages: by the file's own name, or by the whole path.
enum class ShownName { Bare, Whole };

// One route: a menu item of a window (its dialogs before the file dialog answered by `answers`),
// or, with no command, the name as the program's command-line argument.
struct NotAFileRoute {
  std::string_view item;
  int command;  // 0: the command line
  std::string_view extension;
  ShownName shown;
  std::function<void(DialogScript&)> answers = [](DialogScript&) {};
  MenuMode menus = MenuMode::Land;
  int openSounding = 0;  // the example sounding open in the sounding window, whose menu is chosen
};

constexpr int kCommandLine = 0;
// Far more than all the routes take in the sanitizer build; a route that waits is killed after it.
constexpr std::chrono::minutes kLongestRouteRun{5};
// The New Sounding parameters dialogs the imports show before their file dialog.
constexpr int kNewFemDialog = 128;
constexpr int kNewMarineTemDialog = 202;
constexpr int kNewLoopDialog = 232;
constexpr int kNewMarineFemDialog = 237;
constexpr int kNewMtDialog = 257;
constexpr int kNewBoreholeTemDialog = 264;
constexpr int kNewHFieldTemDialog = 271;
constexpr int kVoltageCurrentButton = 1023;
constexpr int kAskIntegerField = 1167;
constexpr int kSchlumbergerRhoADialog = 110;  // Edit > Data of a Schlumberger sounding of apparent resistivities
constexpr int kOpenColumnFileButton = 1016;  // the data-entry grids' Open of a geometry or time-base file

void answerFemSounding(DialogScript& d) {
  d.whileShown(kNewFemDialog).press(1056).press(1120).press(1335).press(1127).type(1125, "50").type(1126, "0").press(
      kDialogButtonOk);
}
void answerTemSounding(DialogScript& d) { d.next().press(kDialogButtonOk); }  // modal
void answerOk(DialogScript& d) { d.next().press(kDialogButtonOk); }  // OK to a modal question
void answerDcSounding(DialogScript& d) {
  d.next().press(testing_support::kSchlumbergerButton).press(kVoltageCurrentButton).press(kDialogButtonOk);
}

const std::vector<NotAFileRoute>& notAFileRoutes() {
  static const std::vector<NotAFileRoute> routes = {
      {"command line: database", kCommandLine, ".OVP", ShownName::Whole},
      {"command line: USF file", kCommandLine, ".USF", ShownName::Whole},
      {"command line: EDI file", kCommandLine, ".EDI", ShownName::Whole},
      {"File > Open", 40028, ".OVP", ShownName::Bare},
      {"File > Load OVR files", 40055, ".OVR", ShownName::Whole},
      {"File > Open Well Log", 40268, ".WLX", ShownName::Bare},
      {"Batch > Compare Files", 40184, ".OVP", ShownName::Bare},
      {"Import > USF Data File", 40110, ".USF", ShownName::Whole},
      {"Import > MT/CSMT Data from SEG standard EDI file", 40040, ".EDI", ShownName::Whole},
      {"Import > MT/CSMT Data from RES file", 40271, ".RES", ShownName::Whole},
      {"Import > MT/CSMT Data from EMI Data file", 40063, ".LSG", ShownName::Whole},
      {"Import > MT/CSMT Data from Geotools TBL file", 40065, ".TBL", ShownName::Whole},
      {"Import > TEM Data from BRASK .TEM file", 40087, ".TEM", ShownName::Bare},
      {"Import > TEM Data from several BRASK .TEM files", 40208, ".TEM", ShownName::Bare},
      {"Import > Modall Data File", 40209, ".PRT", ShownName::Bare},
      {"Import > XYZ Data File > DC Resistivity Data", 40210, ".XYZ", ShownName::Whole, answerDcSounding},
      {"Import > XYZ Data File > Frequency EM Data", 40120, ".XYZ", ShownName::Whole, answerFemSounding},
      {"Import > XYZ Data File > EM Conductivity Data", 40141, ".XYZ", ShownName::Whole},
      {"Import > XYZ Data File > TEM Data", 40270, ".XYZ", ShownName::Whole, answerTemSounding},
      {"Import > ASCII Data File > DC Resistivity Data", 40015, ".DAT", ShownName::Bare, answerDcSounding},
      {"Import > ASCII Data File > Frequency EM Data", 40016, ".DAT", ShownName::Bare, answerFemSounding},
      {"Import > ASCII Data File > DC Resistivity/IP Data", 40066, ".DAT", ShownName::Bare,
       [](DialogScript& d) { d.next().press(testing_support::kSchlumbergerButton).press(kDialogButtonOk); }},
      {"Import > ASCII Data File > EM Conductivity Data", 40090, ".DAT", ShownName::Bare},
      {"Import > ASCII Data File > MT/CSMT Data", 40064, ".DAT", ShownName::Bare,
       [](DialogScript& d) { d.whileShown(kNewMtDialog).press(kDialogButtonOk); }},
      {"Import > ASCII Data File > Circular Loop Hz Data", 40168, ".DAT", ShownName::Bare,
       [](DialogScript& d) { d.whileShown(kNewLoopDialog).type(1419, "100").type(1417, "50").press(kDialogButtonOk); }},
      {"Import > ASCII Data File > Magnetic Field TEM Data", 40231, ".DAT", ShownName::Bare,
       [](DialogScript& d) { d.whileShown(kNewHFieldTemDialog).press(kDialogButtonOk); }},
      {"Import > ASCII Data File > TEM Data", 40086, ".DAT", ShownName::Bare, answerTemSounding},
      {"Import > ASCII Data File > TEM Data from multi-sounding ASCII file", 40269, ".DAT", ShownName::Bare,
       answerTemSounding},
      {"Import > ASCII Data File > Marine TEM Data", 40177, ".DAT", ShownName::Bare,
       [](DialogScript& d) { d.whileShown(kNewMarineTemDialog).press(kDialogButtonOk); }, MenuMode::Marine},
      {"Import > ASCII Data File > Marine FEM Data", 40178, ".DAT", ShownName::Bare,
       [](DialogScript& d) {
         d.whileShown(kNewMarineFemDialog).type(1125, "0.25").type(1346, "1000").type(1347, "0.3");
         d.press(kDialogButtonOk);
       },
       MenuMode::Marine},
      {"Import > ASCII Data File (surface-borehole TEM)", 40218, ".DAT", ShownName::Bare,
       [](DialogScript& d) {
         d.whileShown(kNewBoreholeTemDialog).press(1518).type(1509, "-300").type(1507, "-400").type(1506, "300");
         d.type(1510, "400").type(1520, "-200").type(1521, "700").type(1519, "60").press(kDialogButtonOk);
       },
       MenuMode::SurfaceToBorehole},
      {"Import > ASCII Data File > System Response", 40181, ".SYS", ShownName::Bare, [](DialogScript&) {},
       MenuMode::Marine},
      {"Import > Well Log File", 40074, ".LOG", ShownName::Bare},
      {"Import > Station locations", 40103, ".DAT", ShownName::Bare},
      {"Import > ASCII Model File", 40038, ".DAT", ShownName::Bare, answerOk},
      {"Import > ASCII Anisotropic Model File", 40170, ".DAT", ShownName::Bare, answerOk, MenuMode::Marine},
      {"Import > Surface File", 40199, ".DAT", ShownName::Bare,
       [](DialogScript& d) { d.next().type(kAskIntegerField, "1").press(kDialogButtonOk); }},
      {"Edit > Data: open a geometry file", testing_support::kEditDataCommand, ".GEO", ShownName::Whole,
       [](DialogScript& d) { d.whileShown(kSchlumbergerRhoADialog).press(kOpenColumnFileButton); }, MenuMode::Land,
       testing_support::kMawlamyine1},
      {"Edit > Data: open a time-base file", testing_support::kEditDataCommand, ".TIM", ShownName::Whole,
       [](DialogScript& d) { d.whileShown(testing_support::kLoopEntryDialog).press(kOpenColumnFileButton); },
       MenuMode::Land, testing_support::kMet1},
  };
  return routes;
}

std::string refusal(const fs::path& name, ShownName shown, std::string_view what) {
  const std::string named = shown == ShownName::Bare ? name.filename().string() : name.string();
  return "CANNOT OPEN FILE: " + named + "\r\nIT IS " + std::string(what) + ", NOT A FILE";
}

// The name made in the session's folder and given on the command line; "refused" when the start
// showed the refusal alone and left the database empty, else what it showed.
std::string runOnCommandLine(const NotAFileRoute& route, const NotAFileKind& kind) {
  const std::string name = std::string(kind.stem) + std::string(route.extension);
  ScriptedSession session({name});
  const fs::path path = session.folder() / name;
  if (!makeNotAFile(kind, path)) return "not made";
  if (!session.start()) return "the program ended at start-up";
  std::string shown;
  for (const std::string& box : session.boxTexts()) shown += box + " | ";
  shown += "soundings " + std::to_string(session.shell().Database.NumSoundings);
  return shown == refusal(path, route.shown, kind.what) + " | soundings 0" ? "refused" : shown;
}

// The route chosen in the session with the kind of name given in the file dialog; "refused" when
// a file dialog was shown, the one box naming the file was the refusal and the database kept its
// soundings, else what happened.
std::string chooseRoute(ScriptedSession& session, const NotAFileRoute& route, const NotAFileKind& kind, int window) {
  const fs::path path = session.folder() / (std::string(kind.stem) + std::string(route.extension));
  if (!makeNotAFile(kind, path)) return "not made";
  const std::size_t boxesBefore = session.boxTexts().size();
  const int soundings = session.shell().Database.NumSoundings;
  StandardDialogScript files;
  files.chooseFiles({path.string()});
  DialogScript script;
  route.answers(script);
  if (!session.choose(route.command, window)) return "no such menu item";
  if (files.fileDialogs().empty()) return "no file dialog";
  // The boxes that name the file; a route may tell something else first (Compare Files).
  const std::vector<std::string> boxes = session.boxTexts();
  std::vector<std::string> naming;
  for (std::size_t k = boxesBefore; k < boxes.size(); ++k) {
    if (boxes[k].find(kind.stem) != std::string::npos) naming.push_back(boxes[k]);
  }
  const bool kept = session.shell().Database.NumSoundings == soundings;
  if (naming == std::vector<std::string>{refusal(path, route.shown, kind.what)} && kept) return "refused";
  std::string shown;
  for (const std::string& box : naming) shown += box + " | ";
  return shown + (kept ? "soundings kept" : "soundings changed");
}

// The route in a session on the example database, once for each kind of name, each reported.
void runInMenus(const NotAFileRoute& route, std::string& report) {
  const std::unique_ptr<ScriptedSession> session =
      testing_support::startExampleSession(route.openSounding, route.menus);
  const int window = route.openSounding > 0 ? stateCommon().SoundingWindow : kRootWindow;
  // The root window's commands that open or import data are greyed while a profile is open.
  if (session != nullptr && window == kRootWindow) session->closeProfileWindow();
  for (const NotAFileKind& kind : kNotAFileKinds) {
    const std::string shown =
        session == nullptr ? "the program ended at start-up" : chooseRoute(*session, route, kind, window);
    report += notAFileReportLine(route.item, kind.stem, shown) + "\n";
    testing_support::reportToCaller(report);
  }
}

// Run only in the fresh process that the test below starts: every route and kind, the report
// written after each so that a route that waits leaves the ones before it reported.
TEST(NotAFileRoutesInChild, DISABLED_EveryRouteIsTriedWithEachKindOfName) {
  std::string report;
  for (const NotAFileRoute& route : notAFileRoutes()) {
    if (route.command != kCommandLine) {
      runInMenus(route, report);
      continue;
    }
    for (const NotAFileKind& kind : kNotAFileKinds) {
      report += notAFileReportLine(route.item, kind.stem, runOnCommandLine(route, kind)) + "\n";
      testing_support::reportToCaller(report);
    }
  }
}

TEST(NotAFileRoutes, EachRouteRefusesAPipeADeviceAndAFolderAtOnceSayingWhat) {
  const testing_support::FreshProcessEnd end = testing_support::runCaseInFreshProcess(
      "NotAFileRoutesInChild.DISABLED_EveryRouteIsTriedWithEachKindOfName", {}, kLongestRouteRun);
  EXPECT_FALSE(end.timedOut) << "a route waited (killed at the time limit); the routes that never answered are below";
  EXPECT_TRUE(end.timedOut || end.exitedWithZero()) << "the fresh process ended with wait status " << end.waitStatus;
  testing_support::expectEveryRouteRefused(end.report.value_or(""), notAFileRoutes());
}

}  // namespace not_a_file_routes
}  // namespace
}  // namespace orva
