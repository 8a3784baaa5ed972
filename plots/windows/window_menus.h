#pragma once
// The root window's menu bar by the root menu set, and the sounding window's menu bar and toolbar
// by the data type of the sounding it shows.

#include "data/sounding_record.h"

namespace orva {

// Attaches the root menu of the mode words (StateCommon), first match: reduced mode 30045, marine
// mode 30022, surface-to-borehole mode 30033, else 30011.
void SetMainMenu(int unused);

// Gives the sounding window (number `window`, when open; it becomes current) the menu and toolbar
// of the sounding's data type and mode and deletes the menu items that do not apply to it. Menu,
// first match: reduced mode 30046, marine mode 30023, "Schlumberger Array  " 30013, TEM mode 30026,
// surface-to-borehole mode 30036, the seven land TEM types 30026, else 30013. Toolbar and items
// deleted, by type: MT and CSMT 30103 (30117 in reduced mode); EM conductivity 30105; land TEM
// 30104; the frequency EM coils and circular-loop Hz 30102; marine and surface-to-borehole types
// 30109; the DC arrays 30101. The first call in the normal state measures the height the bars take
// (StateCommon::SoundingToolbarHeight).
void SetSoundingMenu(SoundingRecord& sounding, int window);

// Deletes "TEM Sounding" (40069 and 40073) from the current window's menu.
void DropMenuItems();

}  // namespace orva
