#pragma once
// The program's child windows (sounding, profile, well-log, system-response and model-suite
// windows) opened and closed with their geometry kept in SettingsCommon, the root window's menu,
// and the sounding window's menu and toolbar by data type.

#include "data/sounding_record.h"
#include "plots/windows/child_window_geometry.h"
#include "toolkit/window/windows.h"

namespace orva {

// Every child window opens at its kept geometry held to the screen (plots/windows/
// child_window_geometry.h: width and height raised to 200 at least, position and size stored
// back; a state outside 1..2 taken as 1) with flags 295, or is only made current when it is open.
// Closing keeps its state, and its position and size in the normal state, for the next opening
// and the settings file.

// The sounding window, captioned "Tavrolen Limited Inversion", with a status bar of seven parts and
// no menu (SetSoundingMenu gives it one), activated. window: its number in and out.
void OpenInversionWindow(int& window, WindowDescription& description, int& x, int& y, int& width, int& height,
                         int& state);
// The profile window, captioned "Tavrolen Sounding Profile: " and the profile's name, four
// status-bar parts: menu 30040 in marine mode, else 30043 for a TEM profile, else 30008; toolbar
// 30114 for an EM-conductivity profile, else 30115 for a TEM profile, else 30108. The first
// opening measures the toolbar's height (StateCommon::ProfileToolbarHeight).
void OpenProfileWindow(int& window, WindowDescription& description, int& x, int& y, int& width, int& height,
                       int& state, const Text20& profileName, bool marineMode, bool emConductivity, bool tem);
// The system-response window at the "System ..." geometry: menu 30039, "Tavrolen Limited System
// Response", seven status-bar parts, activated (also when it was open).
void OpenSystemWindow(int& window);
// The model-suite window: menu 30024, toolbar 30111, "Tavrolen Limited Model Suite", seven
// status-bar parts, activated (also when it was open); its number is also StateCommon::SuiteWindow.
void OpenSuiteWindow(int& window, WindowDescription& description, int& x, int& y, int& width, int& height,
                     int& state);
// The well-log window of the open and import commands (StateCommon::WellLogWindow) at the
// "WellLog ..." geometry: menu 30009, "Tavrolen Limited Well Log Processing", five status-bar parts
// of the root window's widths. Outside marine mode the vertical-resistivity items (40162, 40163,
// 40154, 40161) are taken from its menu, also when it was open.
void OpenWellLogWindow();

// Closes the sounding window (and the model-suite window) when open: its number becomes -1, the
// root window current; the height kept adds the height its bars take
// (StateCommon::SoundingToolbarHeight).
void CloseSoundingWindow();
// Closes the profile window the same way (adding StateCommon::ProfileToolbarHeight): number -1.
void CloseProfileWindow();
// The same for the well-log (its number becomes 0), system-response and model-suite windows.
void CloseWellLogWindow();
void CloseSystemWindow();
// The kept geometry of both system-response windows (viewing and processing). A width or height
// never kept (0 or less, as the settings start) becomes 0.6 of the screen's, as the model-suite and
// well-log windows start: the least size of 200 pixels cuts the caption and squeezes the plot.
ChildGeometry SystemWindowGeometry();
void CloseSuiteWindow();

// Deletes "TEM Sounding" (40069 and 40073) from the current window's menu.
void DropMenuItems();

// Attaches the root menu of the mode words (StateCommon), first match: reduced mode 30045, marine
// mode 30022, surface-to-borehole mode 30033, else 30011.
void SetMainMenu(int unused);

// Gives the sounding window (number `window`, when open; it becomes current) the menu and toolbar
// of the sounding's data type and mode and deletes the menu items that do not apply to it. Menu,
// first match: reduced mode 30046, marine mode 30023, "Schlumberger Array  " 30013, TEM mode 30026,
// surface-to-borehole mode 30036, the seven land TEM types 30026, else 30013. Toolbar by type: MT
// and CSMT 30103 (30117 in reduced mode); EM conductivity 30105; land TEM 30104; the frequency EM
// coils and circular-loop Hz 30102; marine and surface-to-borehole types 30109; the DC arrays
// 30101. The first call in the normal state measures the height the bars take
// (StateCommon::SoundingToolbarHeight).
void SetSoundingMenu(SoundingRecord& sounding, int window);

}  // namespace orva
