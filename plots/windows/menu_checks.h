#pragma once
// Check marks and enable states of the windows' menus (and their toolbar buttons), brought in line
// with the view switches, modes, clipboards and the shown sounding or profile. The shell and the
// calculations call them after every change of a switch and whenever a window's menu bar has been
// loaded. Each acts on the current window's menu (plots/windows/menu_items.h: an item the menu does
// not carry is passed over), unless said otherwise.

#include "data/profile_record.h"
#include "data/sounding_record.h"

namespace orva {

// The sounding window's menu for the pair: view switches (LZOOM, LEQUIV, which sets LAYERED, LSMOOTH,
// LAYERED, LDATALINE, LINEARMOD, the grid words, where LGRIDJD off clears LGRIDND, calculate while
// moving), the type's own items (error bars for MT, CSMT, land TEM and surface-to-borehole; the
// Bostick, Niblett and red-line views for MT and CSMT; voltage, linear time scale and apparent
// resistivity export for land TEM, where a linear time scale sets the voltage view; early and late
// time for land TEM but the coincident loop; model on data for the types without their own data
// plot of the model), the marine items in marine mode (linear data axis, the calculation method of
// Method 2 or 3, else the first), Occam's switch of the twin, Analyze Equivalence enabled with a
// resolution matrix, Depth in Feet checked and greyed for a sounding in feet, and the paste items
// enabled by what the clipboards hold.
void SetSoundingMenuChecks(SoundingRecord& sounding, SmoothTwin& twin);

// The root window's menu (it becomes current first): the map grid, the source (not in
// surface-to-borehole mode), the paste-to-all items, exactly one of zoom and the three ways of
// picking a profile (zoom when LZOOM, which clears both polygon words; else drag and draw, which
// clears point and click; else point and click, which clears drag and draw; else line
// projection), the selection switches (not in surface-to-borehole mode), and Sort Soundings
// enabled only while no profile and no sounding is open.
void SetMapMenuChecks();
// The root window's data commands (open, load, import, station locations, batch) enabled or greyed
// (enable 0); Sort Soundings always enabled; in the reduced mode the toolbar's buttons that create,
// open or import data always greyed. The root window becomes current first, so a profile window
// opened just before keeps its own menu as it is.
void SetMapMenuEnable(int enable);

// The profile window's menu for the profile: grids (LGRIDJPD off clears LGRIDNPD), Depth in Feet by
// the first sounding's length unit, linear data axis in marine mode, the paste-to-all items,
// zoom, layered (off clears LEQUIVP), the early, late and voltage views for land TEM profiles,
// equivalence, smooth, data as line, line colours, the pane modes as radio marks with the items
// that follow them, and the IP view (cleared for a profile without IP data).
void SetProfileMenuChecks(ProfileRecord& profile);

// The well-log window's menu: zoom, the log and conductance grids (a major grid off clears its
// minor grid) and the eight panel switches.
void SetWellLogMenuChecks();
// The model-suite window's menu: zoom, labels, linear depth axis, linear vertical axis (LogData
// off); its grid items unchecked, as no switch sets them.
void SetSuiteMenuChecks();
// The system-response window's menu: zoom; its grid items unchecked, as no switch sets them.
void SetSystemMenuChecks();

}  // namespace orva
