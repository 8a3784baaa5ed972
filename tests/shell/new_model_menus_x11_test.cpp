// The model items of the sounding and profile windows' File menus under a person's mouse, on an X
// server (x_server.h, x_input.h): the program's own loop runs on the example database and xdotool
// clicks a window's File title, moves the pointer onto an item, which fills the status bar with its
// text, and clicks it.
// - Land methods: File > New Model of the sounding window opens the one-property model dialog with
//   no layers; cancelled, the sounding keeps its model. File > New Model of the profile window opens
//   the same dialog.
// - Marine methods: the sounding window's File > New Anisotropic Model opens the two-property dialog
//   and File > New Isotropic Model the one-property one; File > Export shows its own smooth-model
//   items with their texts.
// Skipped where Xvfb or xdotool is not installed; ORVA_X11_KEEP names a folder that keeps the
// screenshots.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <ostream>
#include <string>

#include "data/state_common.h"
#include "dialogs/model/edit_model.h"
#include "shell/core/menu_mode_option.h"
#include "tests/shell/real_input_session.h"
#include "tests/support/temporary_folder.h"
#include "toolkit/dialog/dialogs.h"
#include "toolkit/window/window_table.h"

// Its own namespace: the unity build joins this file with the other tests of its folder.
namespace orva::new_model_menus_x11 {
namespace {

using testing_support::clickDialogButton;
using testing_support::dialogOnScreen;
using testing_support::LoopSteps;
using testing_support::runUntilFileExit;
using testing_support::xClick;
using testing_support::xInput;

constexpr const char* kLandVariable = "ORVA_X11_LAND_NEW_MODEL";
constexpr const char* kMarineVariable = "ORVA_X11_MARINE_SOUNDING_MODELS";
constexpr int kWennerSounding = 3;  // of the example database
constexpr int kNewModel = 40034;
constexpr int kNewAnisotropicModel = 40164;
constexpr int kSmoothSynthetics = 40018;
constexpr int kSmoothModelFile = 40058;

// Where the item is in the window's menu bar and how many of the menus on its way are open.
std::optional<platform::MenuStep> itemStep(int window, int command) {
  if (!windowIsOpen(window)) return std::nullopt;
  return platform::menuStepOnScreen(*windowSlot(window).native, command);
}

// What the pointer on a menu item writes in the report: the item's text and the window's status bar.
class MenuPointer {
 public:
  MenuPointer(LoopSteps& steps, std::ostream& report) : steps_(steps), report_(report) {}

  // Steps that click the titles of the menus on the way to the item that are not open yet (from the
  // menu bar's title on, `menus` in all), then move the pointer onto the item and, once the status
  // bar shows a new text, write the item's text and that text; `clicked`: the item is then clicked.
  MenuPointer& point(int window, int command, int menus, bool clicked) {
    for (int level = 0; level < menus; ++level) {
      steps_.then([=] { return itemStep(window, command) && itemStep(window, command)->level >= level; },
                  [=] {
                    if (itemStep(window, command)->level == level) xClick(itemStep(window, command)->at);
                  });
    }
    steps_
        .then([=] { return itemStep(window, command) && itemStep(window, command)->level == menus; },
              [=] {
                const platform::ScreenPoint at = itemStep(window, command)->at;
                xInput({"mousemove", "--sync", std::to_string(at.x), std::to_string(at.y)});
              })
        .then(
            [=, shown = shown_] {
              const std::string text = windowSlot(window).native->statusSimpleText();
              return !text.empty() && text != *shown;
            },
            [=, shown = shown_, &report = report_] {
              *shown = windowSlot(window).native->statusSimpleText();
              report << windowSlot(window).menu->state(command)->text << " | " << *shown << "\n";
              if (clicked) xInput({"click", "1"});  // where the pointer is (a move there would wait in vain)
            });
    return *this;
  }

 private:
  LoopSteps& steps_;
  std::ostream& report_;
  std::shared_ptr<std::string> shown_ = std::make_shared<std::string>();
};

// Steps that wait for the dialog, write its number to the report (photographed into the file when
// one is named) and cancel it, then wait until it has gone.
void cancelDialog(LoopSteps& steps, int dialog, std::ostream& report, const std::filesystem::path& photo = {}) {
  steps
      .then([=] { return dialogOnScreen(dialog) != nullptr; },
            [=, &report] {
              report << "dialog " << dialog << "\n";
              if (!photo.empty()) {
                testing_support::paintTheScreen();
                testing_support::photograph(photo);
              }
              clickDialogButton(dialog, kDialogButtonCancel);
            })
      .then([=] { return dialogOnScreen(dialog) == nullptr; }, [] {});
}

int newModelsOfTheLandWindows(const std::filesystem::path& folder) {
  std::ofstream report(folder / "report.txt");
  report << std::unitbuf;  // each line is kept, also when a step ends the process
  const auto session = testing_support::startExampleSession(kWennerSounding);
  if (session == nullptr) return 1;
  const int sounding = stateCommon().SoundingWindow;
  const int profile = stateCommon().ProfileWindow;
  const int layers = session->shell().WorkSounding.NumLayers;
  LoopSteps steps(folder);
  MenuPointer pointer(steps, report);
  pointer.point(sounding, kNewModel, 1, true);
  steps.then([] { return dialogOnScreen(kModelDialog) != nullptr; },
             [&] { report << "layers in the dialog " << session->shell().WorkSounding.NumLayers << "\n"; });
  cancelDialog(steps, kModelDialog, report, folder / "sounding_new_model.png");
  // The cancelled command gives the model back once the dialog has ended.
  steps.then([&] { return session->shell().WorkSounding.NumLayers == layers; },
             [&] { report << "layers " << layers << " kept\n"; });
  pointer.point(profile, kNewModel, 1, true);
  cancelDialog(steps, kModelDialog, report);
  runUntilFileExit(*session, steps);
  report << "questions" << testing_support::questionsAsked(*session) << ", boxes " << session->boxes.shown().size()
         << "\n";
  return 0;
}

TEST(NewModelMenusOnX11, TheLandSoundingAndProfileWindowsOfferNewModelInTheirFileMenus) {
  testing_support::expectRealInputRun("NewModelMenusOnX11.TheLandSoundingAndProfileWindowsOfferNewModelInTheirFileMenus",
                                      kLandVariable,
                                      "New Model | Create  model\n"
                                      "layers in the dialog 0\n"
                                      "dialog 101\n"
                                      "layers 3 kept\n"
                                      "New Model | Create new Model\n"
                                      "dialog 101\n"
                                      "questions, boxes 0\n",
                                      "sounding_new_model.png");
}

[[maybe_unused]] ::testing::Environment* const kLandChildHalf =
    ::testing::AddGlobalTestEnvironment(new testing_support::ChildHalfOnXServer(kLandVariable, newModelsOfTheLandWindows));

int modelsOfTheMarineSoundingWindow(const std::filesystem::path& folder) {
  std::ofstream report(folder / "report.txt");
  report << std::unitbuf;  // each line is kept, also when a step ends the process
  const auto session = testing_support::startExampleSession(kWennerSounding, MenuMode::Marine);
  if (session == nullptr) return 1;
  const int sounding = stateCommon().SoundingWindow;
  LoopSteps steps(folder);
  MenuPointer pointer(steps, report);
  pointer.point(sounding, kNewAnisotropicModel, 1, true);
  cancelDialog(steps, kTwoPropertyModelDialog, report, folder / "anisotropic_model.png");
  pointer.point(sounding, kNewModel, 1, true);
  cancelDialog(steps, kModelDialog, report);
  pointer.point(sounding, kSmoothSynthetics, 2, false);
  pointer.point(sounding, kSmoothModelFile, 2, false);
  steps.then([&] {
    testing_support::paintTheScreen();
    testing_support::photograph(folder / "marine_export_menu.png");
    testing_support::xKeys({"Escape", "Escape"});
  });
  steps.then([=] { return itemStep(sounding, kNewModel) && itemStep(sounding, kNewModel)->level == 0; }, [] {});
  runUntilFileExit(*session, steps);
  report << "questions" << testing_support::questionsAsked(*session) << ", boxes " << session->boxes.shown().size()
         << "\n";
  return 0;
}

TEST(NewModelMenusOnX11, TheMarineSoundingWindowOffersItsOwnModelItems) {
  testing_support::expectRealInputRun("NewModelMenusOnX11.TheMarineSoundingWindowOffersItsOwnModelItems", kMarineVariable,
                                      "New &Anisotropic Model | Create new Anisotropic Model\n"
                                      "dialog 154\n"
                                      "New &Isotropic Model | Create new isotropic model\n"
                                      "dialog 101\n"
                                      "ASCII Smoot&h Synthetics File | Export synthetic from smooth model to ASCII file\n"
                                      "Sm&ooth Model File | Export Smooth model to ASCII file\n"
                                      "questions, boxes 0\n",
                                      "marine_export_menu.png");
}

[[maybe_unused]] ::testing::Environment* const kMarineChildHalf = ::testing::AddGlobalTestEnvironment(
    new testing_support::ChildHalfOnXServer(kMarineVariable, modelsOfTheMarineSoundingWindow));

}  // namespace
}  // namespace orva::new_model_menus_x11
