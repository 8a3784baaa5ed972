// The root window's menu under a person's mouse and keyboard, on an X server (x_server.h,
// x_input.h): the program's own loop runs and xdotool clicks the menu bar's titles and items.
// - With the example database, which opens with its profile in the profile window, the root menu's
//   commands that open or import data are greyed and Sort Soundings is enabled (it says why it
//   cannot sort while a profile is open).
// - In the marine methods' root menu File > New > Anisotropic Model shows the two-property model dialog
//   with the template's model (a resistivity given as both), takes a vertical resistivity typed in
//   it, and File > New > Isotropic Model after it shows the one-property dialog with the same layers.
// The questions the program asks are answered by script. Skipped where Xvfb or xdotool is not
// installed; ORVA_X11_KEEP names a folder that keeps the screenshots.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>

#include "data/state_common.h"
#include "dialogs/model/edit_model.h"
#include "tests/shell/real_input_session.h"
#include "tests/support/temporary_folder.h"
#include "toolkit/dialog/dialogs.h"
#include "toolkit/window/window_table.h"

namespace orva {
namespace {

using testing_support::clickDialogButton;
using testing_support::dialogOnScreen;
using testing_support::gridEditorOpen;
using testing_support::gridOnScreen;
using testing_support::LoopSteps;
using testing_support::runUntilFileExit;
using testing_support::ScriptedSession;
using testing_support::xClick;
using testing_support::xKeys;
using testing_support::xType;

constexpr const char* kProfileVariable = "ORVA_X11_ROOT_MENU_PROFILE";
constexpr const char* kMarineModelVariable = "ORVA_X11_MARINE_NEW_MODEL";
constexpr int kRootSortSoundings = 40261;
constexpr int kMarineNewIsotropicModel = 40034;
constexpr int kMarineNewAnisotropicModel = 40164;
constexpr int kMenusToAMarineModel = 2;  // File > New
// The root window's commands that open or import data, as the root menu and toolbar carry them.
constexpr std::pair<const char*, int> kDataCommands[] = {{"Open", 40028},
                                                         {"Load OVR files", 40055},
                                                         {"ASCII Data File", 40033},
                                                         {"USF Data File", 40110},
                                                         {"Station locations", 40103},
                                                         {"Station Locations", 40106},
                                                         {"Start Batch Process", 40133},
                                                         {"Sort Soundings", 40261}};

// Whether the root window's menu or toolbar offers the command enabled (-1: carries none).
int rootEnabled(int command) {
  WindowSlot& root = windowSlot(kRootWindow);
  if (const auto state = root.menu->state(command)) return state->enabled ? 1 : 0;
  const int button = platform::toolbarButtonState(*root.native, command);
  return button < 0 ? -1 : (button & 1);
}

bool menuOpenAt(int command, int level) {
  const auto step = platform::menuStepOnScreen(*windowSlot(kRootWindow).native, command);
  return step.has_value() && step->level == level;
}

int rootMenuWhileAProfileIsOpen(const std::filesystem::path& folder) {
  std::ofstream report(folder / "report.txt");
  report << std::unitbuf;  // each line is kept, also when a step ends the process
  const auto session = testing_support::startExampleSession();
  if (session == nullptr) return 1;
  for (int k = 0; k < 2; ++k) session->dialogs.next().press(testing_support::kNo);  // nothing saved at the exit
  report << "profile window open " << (stateCommon().ProfileWindow > 0) << "\n";
  LoopSteps steps(folder);
  steps
      .then([] { return menuOpenAt(testing_support::kFileOpen, 0); },
            [] { xClick(platform::menuStepOnScreen(*windowSlot(kRootWindow).native, testing_support::kFileOpen)->at); })
      .then([] { return menuOpenAt(testing_support::kFileOpen, 1); },
            [&] {
              testing_support::paintTheScreen();
              testing_support::photograph(folder / "root_file_menu.png");
              for (const auto& [name, command] : kDataCommands) report << name << " " << rootEnabled(command) << "\n";
              xKeys({"Escape"});
            })
      .then([] { return menuOpenAt(testing_support::kFileOpen, 0); }, [] {})
      .chooseFromMenuBar(kRootWindow, kRootSortSoundings, 1)
      .then([&] { return !session->boxes.shown().empty(); }, [&] { report << session->boxTexts().front() << "\n"; });
  runUntilFileExit(*session, steps);
  report << "boxes " << session->boxes.shown().size() << "\n";
  return 0;
}

TEST(RootMenuOnX11, WhileAProfileIsOpenTheRootMenusDataCommandsAreGreyedAndSortSaysWhyItCannot) {
  testing_support::expectRealInputRun(
      "RootMenuOnX11.WhileAProfileIsOpenTheRootMenusDataCommandsAreGreyedAndSortSaysWhyItCannot", kProfileVariable,
      "profile window open 1\n"
      "Open 0\nLoad OVR files 0\nASCII Data File 0\nUSF Data File 0\nStation locations 0\n"
      "Station Locations 0\nStart Batch Process 0\nSort Soundings 1\n"
      "Cannot sort soundings with profile or sounding open\n"
      "boxes 1\n",
      "root_file_menu.png");
}

[[maybe_unused]] ::testing::Environment* const kRootMenuProfileChildHalf = ::testing::AddGlobalTestEnvironment(
    new testing_support::ChildHalfOnXServer(kProfileVariable, rootMenuWhileAProfileIsOpen));

// The model dialog's headings of its value columns and the numbers of its first row.
std::string firstRow(int dialog, int grid) {
  platform::NativeGrid& native = *gridOnScreen(dialog, grid);
  const GridRecord& record = gridWindowOf(&native)->record;
  const std::vector<platform::HeaderItem> headings = platform::gridHeadingItems(native);
  std::string row;
  for (std::size_t column = 0; column < record.columns.size() && column + 1 < headings.size(); ++column) {
    const std::string& heading = headings[column + 1].text;
    if (heading.starts_with("Rho")) row += " " + heading + " " + std::to_string(record.columns[column].numbers[0]);
  }
  return row;
}

int newModelsOfTheMarineRoot(const std::filesystem::path& folder) {
  std::ofstream report(folder / "report.txt");
  report << std::unitbuf;  // each line is kept, also when a step ends the process
  ScriptedSession session({"--marine"});
  if (!session.start()) return 1;
  session.dialogs.next().press(kDialogButtonOk);  // "Proceed?" to replace every sounding's model
  LoopSteps steps(folder);
  steps.chooseFromMenuBar(kRootWindow, kMarineNewAnisotropicModel, kMenusToAMarineModel)
      .then([] { return gridEditorOpen(kTwoPropertyModelDialog, kTwoPropertyModelGrid); },
            [&] {
              report << "Anisotropic Model:" << firstRow(kTwoPropertyModelDialog, kTwoPropertyModelGrid) << "\n";
              testing_support::paintTheScreen();
              testing_support::photograph(folder / "anisotropic_model.png");
              // Rho-V, two columns right of Rho-H beyond its Fix? box, given a value of its own.
              xClick(platform::widgetOnScreen(
                  platform::gridKeyTarget(*gridOnScreen(kTwoPropertyModelDialog, kTwoPropertyModelGrid))));
              xKeys({"End", "Right", "Right", "ctrl+a"});
              xType("30");
              clickDialogButton(kTwoPropertyModelDialog, kDialogButtonOk);
            })
      .then([] { return dialogOnScreen(kTwoPropertyModelDialog) == nullptr; },
            [&] {
              const SoundingRecord& typed = session.shell().NewSounding;
              report << "typed: " << typed.PAR(1) << " " << typed.PAR(2) << "\n";
            })
      .chooseFromMenuBar(kRootWindow, kMarineNewIsotropicModel, kMenusToAMarineModel)
      .then([] { return gridEditorOpen(kModelDialog, kModelGrid); },
            [&] {
              report << "Isotropic Model:" << firstRow(kModelDialog, kModelGrid) << "\n";
              clickDialogButton(kModelDialog, kDialogButtonCancel);
            })
      .then([] { return dialogOnScreen(kModelDialog) == nullptr; }, [] {});
  runUntilFileExit(session, steps);
  const SoundingRecord& typed = session.shell().NewSounding;
  report << "the model kept for the next: " << typed.NumLayers << " layer, " << typed.PropsPerLayer << " properties\n";
  report << "questions" << testing_support::questionsAsked(session) << ", boxes " << session.boxes.shown().size()
         << "\n";
  return 0;
}

TEST(RootMenuOnX11, TheMarineRootsNewAnisotropicModelShowsTheTwoPropertyDialogWithTheModelTypedLast) {
  testing_support::expectRealInputRun(
      "RootMenuOnX11.TheMarineRootsNewAnisotropicModelShowsTheTwoPropertyDialogWithTheModelTypedLast",
      kMarineModelVariable,
      "Anisotropic Model: Rho-H 10.000000 Rho-V 10.000000\n"
      "typed: 10 30\n"
      "Isotropic Model: Rho 10.000000\n"
      "the model kept for the next: 1 layer, 1 properties\n"
      "questions 192, boxes 0\n",
      "anisotropic_model.png");
}

[[maybe_unused]] ::testing::Environment* const kMarineModelChildHalf = ::testing::AddGlobalTestEnvironment(
    new testing_support::ChildHalfOnXServer(kMarineModelVariable, newModelsOfTheMarineRoot));

}  // namespace
}  // namespace orva
