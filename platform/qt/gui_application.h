#pragma once
// The one GUI application object of the process and its event loop. The window layer creates it
// on first need; with no display (neither DISPLAY nor WAYLAND_DISPLAY set) and no platform chosen
// through QT_QPA_PLATFORM, Qt's offscreen platform is used, so unattended runs never need a screen.

#include <functional>

namespace orva::platform {

// Creates the application object once; true when it exists. A window system that cannot be
// started ends the process with its reason and status 1.
bool ensureGuiApplication();

// Deletes the application object at the program's end, after every window, menu, dialog and font
// made with it: Qt's objects must not outlive it, nor be left to the process's exit.
void endGuiApplication();

// At the process's end, when the program has not deleted the application object itself (a bench's
// or a test's main returning): `end` closes what the layers above made with it (windows, menus,
// dialogs, fonts, images) and ends it. It runs as the thread that made the application object exits,
// before any static object is destroyed: the layers' tables of windows and Qt's own objects are
// static, and Qt's went first, so a menu deleted with its table afterwards used a font cache that
// was gone. Not in a forked child, which leaves its parent's objects be.
void setGuiEndAtExit(std::function<void()> end);

// True when the application object exists.
bool guiApplicationExists();

// True when windows can be shown to a person: a display is named and the platform chosen (if
// any) is not the offscreen one.
bool displayAvailable();

// True when the process names a window system: a display (DISPLAY or WAYLAND_DISPLAY) or a platform
// chosen through QT_QPA_PLATFORM (the offscreen one too, chosen on purpose). Without either the
// application object takes Qt's offscreen platform, whose windows nobody sees.
bool windowSystemNamed();

// True on the offscreen platform: nobody sees the windows, so nobody can answer a box.
bool guiIsHeadless();

// Handles every event already queued (painting included) and returns without waiting.
void processPendingEvents();

// Handles the queued events, first waiting for at least one when none is queued.
void waitForEvents();

// Handles events until every shown window that is not minimised is on the screen, waiting at most
// `longestMilliseconds` for the window system to show them, then paints each shown window as it
// stands and sends the drawing to the window system: for tests and scripts that photograph the
// screen.
void paintShownWindows(int longestMilliseconds);

// Runs the action once from inside the event loop, at its next pass (a wait, a poll or a modal
// loop) once `afterMilliseconds` have passed: for scripts and tests that act while the program
// waits.
void runInEventLoop(std::function<void()> action, int afterMilliseconds = 0);

// Wakes a wait for events (waitForEvents) once the descriptor can be read (a process descriptor:
// once its process has ended). The descriptor is taken over: closed then, or when the application
// object ends. False when no application object can be made (the caller keeps the descriptor).
bool wakeWhenReadable(int descriptor);

// The primary screen, in pixels, with its colour depth and horizontal density.
struct ScreenInfo {
  int width = 0;
  int height = 0;
  int depth = 0;          // bits per pixel
  int pixelsPerInch = 0;  // logical, horizontal
};
ScreenInfo primaryScreen();

}  // namespace orva::platform
