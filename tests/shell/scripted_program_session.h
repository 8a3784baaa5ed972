#pragma once
// A person's session with the program, scripted, for the tests that run the program in a process of
// its own: the program's start-up and message loop on the example database copied into a folder,
// the arrow keys, Home and End through the soundings of its profile, Calculate > Inverse... >
// Multiple Iterations on one of them, and the root window's close box with No to the question about
// the changed profile. What the session saw goes to a report.

#include "data/state_common.h"
#include "shell/inversion_window_observer.h"
#include "shell/shell.h"
#include "tests/shell/scripted_session.h"
#include "toolkit/core/message_box.h"
#include "toolkit/core/startup.h"
#include "toolkit/dialog/dialog_script.h"
#include "toolkit/resources/resource_bundle.h"
#include "toolkit/window/events.h"
#include "toolkit/window/window_table.h"

#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace orva::testing_support {

// What the session reports when all goes as a person expects.
inline constexpr std::string_view kExpectedSessionReport =
    "profile window 1\n"
    "position 4 MET20\n"
    "position 3 MET10\n"
    "position 1 MET1\n"
    "position 2 MET5\n"
    "inverted 1 1 in step 0\n"
    "fit shown 1\n"
    "question 127 Metzabok\n"
    "boxes 0\n";

inline void sendMessage(Shell& shell, int kind, int window, int value1 = -1) {
  EventRecord event;
  event.Window = window;
  event.Value1 = value1;
  queueEvent(kind, event);
  shell.HandleWaitingMessages();
}

// Prepares a process to run the program in the folder: the folder current and the home and settings
// folder, the command line (the program in the folder, then the words), the program's resources.
inline void prepareProgramIn(const std::filesystem::path& folder, const std::vector<std::string>& words = {}) {
  std::filesystem::current_path(folder);
  setenv("HOME", folder.c_str(), 1);
  setenv("XDG_CONFIG_HOME", (folder / "config").c_str(), 1);
  std::vector<std::string> commandLine{(folder / "orva").string()};
  commandLine.insert(commandLine.end(), words.begin(), words.end());
  setCommandWords(commandLine);
  installResources(programResources());
}

// The same on folder/EXAMPLES.OVP.
inline void prepareProgramOnExamples(const std::filesystem::path& folder) { prepareProgramIn(folder, {"EXAMPLES.OVP"}); }

// Closes the root window and runs the message loop to the program's end; its exit status.
inline int leaveProgram(Shell& shell) {
  EventRecord close;
  close.Window = kRootWindow;
  queueEvent(EvClose, close);
  return shell.MessageLoop();
}

// Runs the session on folder/EXAMPLES.OVP with the folder as the current, home and settings folder;
// beforeLeaving runs just before the close box (the windows show the inverted sounding then).
// Returns the program's exit status, 100 and above when it ended in its start-up.
inline int runScriptedSession(const std::filesystem::path& folder, std::ostream& report,
                              const std::function<void(Shell&)>& beforeLeaving) {
  std::filesystem::current_path(folder);
  setenv("HOME", folder.c_str(), 1);
  setenv("XDG_CONFIG_HOME", (folder / "config").c_str(), 1);
  MessageBoxScript boxes;
  DialogScript dialogs;
  dialogs.next().press(kNo);

  setCommandWords({(folder / "orva").string(), "EXAMPLES.OVP"});
  installResources(programResources());
  Shell shell;
  if (!shell.StartUp()) return 100 + shell.exitStatus();
  shell.HandleWaitingMessages();
  report << "profile window " << (stateCommon().ProfileWindow > 0) << "\n";
  for (const int key : {kKeyEnd, kKeyLeft, kKeyHome, kKeyRight}) {
    sendMessage(shell, EvKey, stateCommon().ProfileWindow, key);
    report << "position " << shell.ProfilePosition << " " << shell.WorkSounding.SoundingName.str() << "\n";
  }
  const float before = shell.WorkSounding.MisfitPercent;
  shell.WorkSounding.ResponseValid = kFalse;  // so that the fit shown is the inversion's own
  sendMessage(shell, EvMenu, stateCommon().SoundingWindow, kMultipleIterationsCommand);
  report << "inverted " << isTrue(shell.WorkSounding.ResponseValid) << " "
         << (shell.WorkSounding.MisfitPercent <= before + 1e-3f) << " in step " << isTrue(shell.WorkSounding.InStep)
         << "\n";
  // The fit, then how the run ended.
  const std::string shown = windowSlot(stateCommon().SoundingWindow).native->statusText(3);
  const std::string fit(trimmedText(fitStatusText(shell.WorkSounding.MisfitPercent)));
  report << "fit shown " << (shown.starts_with(fit + ", ") && shown.find(" iteration") != std::string::npos) << "\n";
  beforeLeaving(shell);

  EventRecord close;
  close.Window = kRootWindow;
  queueEvent(EvClose, close);
  const int status = shell.MessageLoop();
  for (const DialogScript::Shown& question : dialogs.shown()) {
    report << "question " << question.dialog << " " << question.texts.at(1002) << "\n";
  }
  report << "boxes " << boxes.shown().size() << "\n";
  return status;
}

}  // namespace orva::testing_support
