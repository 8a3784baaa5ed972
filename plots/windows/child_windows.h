#pragma once
// The program's child windows (sounding, profile, well-log, system-response and model-suite
// windows): opened with the menu, toolbar, caption and status bar of their kind, or only made
// current when open; closed with their geometry kept (SettingsCommon and StateCommon) for the next
// opening and the settings file.
//
// Opening raises a kept width or height below 200 to 200 and holds the window on the screen (a
// client area no larger than the screen, its corner where the window fits: saved geometry from
// another screen, or negative or huge values, never put a window out of reach); the geometry words
// are stored back. A kept state outside 1..2 opens the window normal (1). Closing keeps the state
// always and the position and size only in the normal state; the sounding and profile windows add
// the height their bars take (StateCommon::SoundingToolbarHeight, ProfileToolbarHeight).

#include "data/sounding_record.h"
#include "toolkit/window/windows.h"

namespace orva {

// A child window's geometry words, wherever they are kept: screen pixels (the client area's size),
// and the state (1 normal, 2 maximised).
struct ChildGeometry {
  int& x;
  int& y;
  int& width;
  int& height;
  int& state;
};

// Opens the child window (flags 295) with the menu (0 none) and caption at the geometry, held to
// the screen as above, and fills the description's flags, position, size, menu and caption; true
// when it was opened now. A window already open is only made current and keeps its place.
bool openChildWindow(int& window, WindowDescription& description, ChildGeometry geometry, int menu,
                     std::string_view caption);
// Keeps the geometry of the open child window (the height plus heightAdded), closes it and makes
// the root window current; window becomes closedNumber.
void closeChildWindow(int& window, ChildGeometry geometry, int heightAdded, int closedNumber);

// The sounding window (no menu: SetSoundingMenu gives it one), captioned "Tavrolen Limited
// Inversion", seven status-bar parts, activated. window: its number in and out.
void OpenInversionWindow(int& window, WindowDescription& description, int& x, int& y, int& width, int& height,
                         int& state);
// The system-response window at the "System ..." geometry: menu 30039, "Tavrolen Limited System
// Response", seven status-bar parts, activated (also when it was open).
void OpenSystemWindow(int& window);
// The model-suite window: menu 30024, toolbar 30111, "Tavrolen Limited Model Suite", seven
// status-bar parts, activated (also when it was open); its number is also StateCommon::SuiteWindow.
void OpenSuiteWindow(int& window, WindowDescription& description, int& x, int& y, int& width, int& height,
                     int& state);
// The profile window, captioned "Tavrolen Sounding Profile: " and the profile's name, four
// status-bar parts: menu 30040 in marine mode, else 30043 for a TEM profile, else 30008; toolbar
// 30114 for an EM-conductivity profile, else 30115 for a TEM profile, else 30108. The first
// opening measures the toolbar's height (StateCommon::ProfileToolbarHeight).
void OpenProfileWindow(int& window, WindowDescription& description, int& x, int& y, int& width, int& height,
                       int& state, const Text20& profileName, bool marineMode, bool emConductivity, bool tem);
// The well-log window of the open and import commands (StateCommon::WellLogWindow): menu 30009,
// "Tavrolen Limited Well Log Processing", five status-bar parts of the root window's widths, at the
// "WellLog ..." geometry; made current when open. Outside marine mode the vertical-log items
// (40162, 40163, 40154, 40161) are taken from its menu.
void OpenWellLogWindow();

// Close the windows as said above: the sounding window (with the model-suite window), the profile
// window (numbers -1), the well-log window (0), the system-response and model-suite windows (-1).
void CloseSoundingWindow();
void CloseProfileWindow();
void CloseWellLogWindow();
void CloseSystemWindow();
void CloseSuiteWindow();

}  // namespace orva
