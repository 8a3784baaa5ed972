// Every route that writes a file the user names, or one the program names after the database or a
// sounding, given a name that names no file: a named pipe (whose open would wait for a reader for
// ever), a device (a link to /dev/null, which took every byte and reported success) and a folder.
// Each refuses at once with one box (or, in an unattended run, one line) that ends with what the
// name names, and writes nothing: the name stays what it was and no other file is left.
//
// A route that waits would hang the test: the menu routes run in a fresh process of this program
// with a time limit, which reports each route as it goes so that a route that never answered is
// named; the command-line routes run the program's own executable under a time limit.

#include <gmock/gmock.h>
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
#include "tests/shell/program_file_run.h"
#include "tests/shell/scripted_session.h"
#include "tests/support/example_database.h"
#include "tests/support/fresh_test_process.h"
#include "tests/support/temporary_folder.h"
#include "toolkit/dialog/dialog_script.h"
#include "toolkit/window/standard_dialogs.h"
#include "toolkit/window/window_table.h"

namespace orva {
namespace {
namespace not_a_file_write_routes {  // its own names beside the other tests' in one unity file

namespace fs = std::filesystem;
using testing_support::kNotAFileKinds;
using testing_support::makeNotAFile;
using testing_support::NotAFileKind;
using testing_support::notAFileReportLine;
using testing_support::ScriptedSession;

// The window a menu route is chosen in: the root window (the map), or the sounding window with an
// example sounding shown.
enum class RouteWindow { Root, Sounding };

// One menu route: the item of the window, the extension of the name given in its save dialog (or,
// for a route that names its files itself, the whole name), and the sounding shown for the
// sounding window's routes.
struct WriteRoute {
  std::string_view item;
  int command;
  std::string_view extension;
  RouteWindow window = RouteWindow::Root;
  int openSounding = 0;
  std::string_view ownName = {};  // a file the route names itself (no dialog): made as the kind, not by stem
  std::function<void(DialogScript&)> answers = [](DialogScript&) {};
  bool replaceAsked = false;  // the route asks before it replaces a file: answered Yes
};

// Far more than all the routes take in the sanitizer build; a route that waits is killed after it.
constexpr std::chrono::minutes kLongestRouteRun{5};
constexpr int kMawlamyine1 = testing_support::kMawlamyine1;  // a Schlumberger DC sounding
constexpr int kMet1 = testing_support::kMet1;                // a coincident-loop TEM sounding

void answerOk(DialogScript& d) { d.next().press(kDialogButtonOk); }

const std::vector<WriteRoute>& writeRoutes() {
  static const std::vector<WriteRoute> routes = {
      {"File > Save As (the database)", 40021, ".OVP"},
      {"File > Export > USF format ASCII file", 40112, ".USF"},
      {"File > Export > CGM Graphics File (the map)", 40029, ".CGM"},
      {"File > Export > WMF Graphics File (the map)", 40030, ".WMF"},
      {"File > Export > DXF Graphics File (the map)", 40059, ".DXF"},
      {"File > Export > RMS Error Values", 40201, ".TXT"},
      {"Batch > Batch Graphics Export > DXF Graphics File", 40247, "", RouteWindow::Root, 0, "MET5.DXF",
       [](DialogScript& d) { d.next().press(kDialogButtonOk); }},
      {"File > Export > ASCII Data File", 40041, ".DAT", RouteWindow::Sounding, kMawlamyine1},
      {"File > Export > ASCII Model File", 40049, ".MDL", RouteWindow::Sounding, kMawlamyine1},
      {"File > Export > ASCII Synthetics File", 40017, ".DAT", RouteWindow::Sounding, kMawlamyine1, {}, answerOk},
      {"File > Export > Printer Listing", 40234, ".TXT", RouteWindow::Sounding, kMawlamyine1, {}, answerOk},
      {"File > Export > CGM Graphics File (the sounding)", 40029, ".CGM", RouteWindow::Sounding, kMawlamyine1},
      {"File > Export > TEM Data Files", 40235, "", RouteWindow::Root, 0, "MET1.TEM", [](DialogScript&) {}, true},
  };
  return routes;
}

int windowOf(const WriteRoute& route) {
  return route.window == RouteWindow::Sounding ? stateCommon().SoundingWindow : kRootWindow;
}

std::set<std::string> entriesOf(const fs::path& folder) {
  std::set<std::string> names;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
    names.insert(entry.path().filename().string());
  }
  return names;
}

// The route chosen in the session with the kind of name given (in its save dialog, or where the
// route names its file itself); "refused" when one box named the file and ended with what it
// names, the name is what it was and no file was added, else what happened.
std::string chooseRoute(ScriptedSession& session, const WriteRoute& route, const NotAFileKind& kind) {
  const std::string name =
      route.ownName.empty() ? std::string(kind.stem) + std::string(route.extension) : std::string(route.ownName);
  const fs::path path = session.folder() / name;
  fs::remove_all(path);
  if (!makeNotAFile(kind, path)) return "not made";
  const std::set<std::string> before = entriesOf(session.folder());
  const std::size_t boxesBefore = session.boxTexts().size();
  StandardDialogScript files;
  if (route.ownName.empty()) files.chooseFiles({path.string()});
  DialogScript script;
  route.answers(script);
  if (route.replaceAsked) session.boxes.answer(kAnswerOk);
  if (!session.choose(route.command, windowOf(route))) return "no such menu item";
  if (route.ownName.empty() && files.fileDialogs().empty()) return "no file dialog";
  const std::vector<std::string> boxes = session.boxTexts();
  std::vector<std::string> naming;
  for (std::size_t k = boxesBefore; k < boxes.size(); ++k) {
    const bool question = boxes[k].ends_with("?");  // asked before the file is replaced
    if (boxes[k].find(name) != std::string::npos && !question) naming.push_back(boxes[k]);
  }
  const bool refused = naming.size() == 1 && naming[0].ends_with(testing_support::notAFileReasonOf(kind));
  const bool untouched = testing_support::stillNotAFile(kind, path);
  std::set<std::string> added;
  for (const std::string& entry : entriesOf(session.folder())) {
    if (!before.contains(entry)) added.insert(entry);
  }
  // A route over every sounding writes the other soundings' files: only the refused name's matters.
  const std::string extension = fs::path(name).extension().string();
  if (!route.ownName.empty()) std::erase_if(added, [&](const std::string& e) { return e.ends_with(extension); });
  if (refused && untouched && added.empty()) return "refused";
  std::string shown;
  for (const std::string& box : naming) shown += box + " | ";
  for (const std::string& entry : added) shown += "added " + entry + " | ";
  return shown + (untouched ? "name kept" : "name changed");
}

// Run only in the fresh process that the test below starts: every route and kind, each in a
// session of its own on the example database, the report written after each so that a route that
// waits leaves the ones before it reported.
TEST(NotAFileWriteRoutesInChild, DISABLED_EveryRouteIsTriedWithEachKindOfName) {
  std::string report;
  for (const WriteRoute& route : writeRoutes()) {
    for (const NotAFileKind& kind : kNotAFileKinds) {
      const std::unique_ptr<ScriptedSession> session = testing_support::startExampleSession(route.openSounding);
      const std::string shown =
          session == nullptr ? "the program ended at start-up" : chooseRoute(*session, route, kind);
      report += notAFileReportLine(route.item, kind.stem, shown) + "\n";
      testing_support::reportToCaller(report);
    }
  }
}

TEST(NotAFileWriteRoutes, EachMenuRouteRefusesAPipeADeviceAndAFolderAtOnceSayingWhat) {
  const testing_support::FreshProcessEnd end = testing_support::runCaseInFreshProcess(
      "NotAFileWriteRoutesInChild.DISABLED_EveryRouteIsTriedWithEachKindOfName", {}, kLongestRouteRun);
  EXPECT_FALSE(end.timedOut) << "a route waited (killed at the time limit); the routes that never answered are below";
  EXPECT_TRUE(end.timedOut || end.exitedWithZero()) << "the fresh process ended with wait status " << end.waitStatus;
  testing_support::expectEveryRouteRefused(end.report.value_or(""), writeRoutes());
}

// The files an unattended run writes, named after the database: the database a USF file's import
// makes, the run log, and the models EXPORTSMOOTH exports. Each run ends at once, says why on
// standard error or in its log, and leaves the name as it was.
TEST(NotAFileWriteRoutes, EachFileAnUnattendedRunWritesRefusesAPipeADeviceAndAFolderAtOnce) {
  struct Row {
    std::string_view route;
    std::string_view name;                  // the name that names no file
    std::vector<std::string> arguments;
    int status;
    std::string_view said;                  // what standard error or the log says before the reason
    bool inLog;                             // said in the log, naming the file with its folder
  };
  const Row rows[] = {
      {"the database of a USF import", "LINE1.OVP", {"LINE1.USF", "EXIT"}, 1, "CANNOT OPEN FILE: LINE1.OVP", false},
      {"the run log", "DB.LOG", {"DB.OVP", "EXIT"}, 2, "the run log DB.LOG cannot be written: IT IS", false},
      {"EXPORTSMOOTH's models", "DB.XYZ", {"DB.OVP", "SMOOTH,4,10,100,1000", "EXPORTSMOOTH", "EXIT"}, 5,
       "CANNOT OPEN FILE: ", true},
  };
  for (const Row& row : rows) {
    for (const NotAFileKind& kind : kNotAFileKinds) {
      SCOPED_TRACE(std::string(row.route) + " [" + std::string(kind.stem) + "]");
      const testing_support::TemporaryFolder folder;
      const fs::path work = folder.path() / "work";
      fs::create_directories(work);
      fs::create_directories(folder.path() / "home");
      fs::copy_file(fs::absolute("fixtures/usf/hand_made.USF"), work / "LINE1.USF");
      fs::copy_file(testing_support::exampleDatabaseFile(), work / "DB.OVP");
      ASSERT_TRUE(makeNotAFile(kind, work / row.name));
      const testing_support::ProgramEnding ending = testing_support::runProgramFile(
          row.arguments, {work, folder.path() / "home", folder.path() / "errors.txt", nullptr, nullptr,
                          std::chrono::seconds(120)});
      EXPECT_FALSE(ending.timedOut);
      EXPECT_EQ(ending.status, row.status);
      const std::string said =
          testing_support::fileContent(row.inLog ? work / "DB.LOG" : folder.path() / "errors.txt");
      const std::string reason = "IT IS " + std::string(kind.what) + ", NOT A FILE";
      EXPECT_THAT(said, ::testing::HasSubstr(std::string(row.said) + (row.inLog ? (work / row.name).string() : "")));
      EXPECT_THAT(said, ::testing::HasSubstr(reason));
      EXPECT_TRUE(testing_support::stillNotAFile(kind, work / row.name));
      std::set<std::string> expected = {"LINE1.USF", "DB.OVP", std::string(row.name)};
      if (row.inLog) expected.insert("DB.LOG");
      EXPECT_EQ(entriesOf(work), expected) << "nothing else written";
    }
  }
}

}  // namespace not_a_file_write_routes
}  // namespace
}  // namespace orva
