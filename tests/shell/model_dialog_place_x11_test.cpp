// Where the model dialog opens, on an X server whose window manager (openbox) frames the windows
// (x_server.h, x_input.h): the program's own loop runs and xdotool chooses File > New > Model in the
// root window's menu bar, clicks Cancel and drags the dialog by its title bar. Each show stands
// where the dialog was left: opened again it has not moved, and dragged away it opens again where
// it was dropped. Skipped where Xvfb, openbox or xdotool is not installed.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "dialogs/model/edit_model.h"
#include "tests/shell/real_input_session.h"
#include "tests/support/temporary_folder.h"
#include "toolkit/dialog/dialogs.h"

namespace orva {
namespace {

using testing_support::LoopSteps;
using testing_support::xInput;

constexpr const char* kPlaceVariable = "ORVA_X11_MODEL_DIALOG_PLACE";
constexpr int kPlaceNewModel = 40034;
constexpr int kMenusToAPlacedModel = 2;  // File > New
// The drag of the title bar, in pixels, and how far into the frame it is grabbed.
constexpr int kDragX = -120;
constexpr int kDragY = -90;
constexpr int kTitleBarDepth = 8;
constexpr const char* kDragPause = "0.2";  // seconds

platform::NativeDialog* shownModelDialog() { return testing_support::dialogOnScreen(kModelDialog); }

// Where the dialog's OK button is on the screen, as the X server shows it.
platform::ScreenPoint okButton() {
  platform::NativeDialog& dialog = *shownModelDialog();
  return platform::fieldOnScreen(dialog, dialog.fieldIndex(kDialogButtonOk));
}

std::string movedBy(platform::ScreenPoint from, platform::ScreenPoint to) {
  return std::to_string(to.x - from.x) + " " + std::to_string(to.y - from.y);
}

int openTheModelDialogThrice(const std::filesystem::path& folder) {
  std::ofstream report(folder / "report.txt");
  report << std::unitbuf;  // each line is kept, also when a step ends the process
  testing_support::ScriptedSession session;
  if (!session.start()) return 1;
  platform::ScreenPoint first;
  platform::ScreenPoint dropped;
  LoopSteps steps(folder);
  const auto cancel = [] { testing_support::clickDialogButton(kModelDialog, kDialogButtonCancel); };
  const auto shown = [] { return testing_support::dialogSteady(kModelDialog, true); };
  const auto gone = [] { return shownModelDialog() == nullptr; };
  steps.chooseFromMenuBar(kRootWindow, kPlaceNewModel, kMenusToAPlacedModel)
      .then(shown,
            [&] {
              first = okButton();
              cancel();
            })
      .then(gone, [] {})
      .chooseFromMenuBar(kRootWindow, kPlaceNewModel, kMenusToAPlacedModel)
      .then(shown,
            [&] {
              report << "opened again: moved by " << movedBy(first, okButton()) << "\n";
              const platform::NativeDialog& dialog = *shownModelDialog();
              const int x = dialog.x() + dialog.frameWidth() / 2;
              const int y = dialog.y() + kTitleBarDepth;
              // A person's drag takes its time: the window manager moves the frame with the pointer.
              xInput({"mousemove",
                      "--sync",
                      std::to_string(x),
                      std::to_string(y),
                      "mousedown",
                      "1",
                      "sleep",
                      kDragPause,
                      "mousemove",
                      "--sync",
                      std::to_string(x + kDragX / 2),
                      std::to_string(y + kDragY / 2),
                      "sleep",
                      kDragPause,
                      "mousemove",
                      "--sync",
                      std::to_string(x + kDragX),
                      std::to_string(y + kDragY),
                      "sleep",
                      kDragPause,
                      "mouseup",
                      "1"});
            })
      .then([&] { return shown() && movedBy(first, okButton()) != "0 0"; },
            [&] {
              dropped = okButton();
              report << "dragged by " << movedBy(first, dropped) << "\n";
              cancel();
            })
      .then(gone, [] {})
      .chooseFromMenuBar(kRootWindow, kPlaceNewModel, kMenusToAPlacedModel)
      .then(shown,
            [&] {
              report << "opened after the drag: moved by " << movedBy(dropped, okButton()) << "\n";
              testing_support::paintTheScreen();
              testing_support::photograph(folder / "model_dialog_placed.png");
              cancel();
            })
      .then(gone, [] {});
  testing_support::runUntilFileExit(session, steps);
  return 0;
}

TEST(ModelDialogPlaceOnX11, TheModelDialogOpensWhereItWasLeftInAFramedWindow) {
  testing_support::expectRealInputRun("ModelDialogPlaceOnX11.TheModelDialogOpensWhereItWasLeftInAFramedWindow",
                                      kPlaceVariable,
                                      "opened again: moved by 0 0\n"
                                      "dragged by " +
                                          std::to_string(kDragX) + " " + std::to_string(kDragY) +
                                          "\n"
                                          "opened after the drag: moved by 0 0\n",
                                      "model_dialog_placed.png", true);
}

[[maybe_unused]] ::testing::Environment* const kPlaceChildHalf = ::testing::AddGlobalTestEnvironment(
    new testing_support::ChildHalfOnXServer(kPlaceVariable, openTheModelDialogThrice));

}  // namespace
}  // namespace orva
