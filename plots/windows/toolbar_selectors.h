#pragma once
// The toolbar selectors of the root window: drop-down lists of the database's soundings and
// profiles (dialogs 179, 185 and 186, resources/start_dialogs.rc, which the shell loads at
// start-up), carried in the root window's toolbar right of its buttons (toolkit/dialog/
// toolbar_dialogs.h), through which the user opens a sounding or a profile.

#include "data/sounding_database.h"

namespace orva {

inline constexpr int kSoundingSelector = 179;           // combo 1258: the soundings
inline constexpr int kSoundingProfileSelector = 185;    // combos 1258 and 1289
inline constexpr int kProfileSelector = 186;            // combo 1289: the profiles
inline constexpr int kSoundingListField = 1258;
inline constexpr int kProfileListField = 1289;

// Shows the selector that fits the open sounding and profile, shown modeless at (0, 0) of its place
// in the toolbar; shown: the selector shown before (hidden first), then the one shown now (0
// none: an empty database, or selectors not loaded). Its lists are "no sounding selected" and the
// soundings' names, "no profile selected" and the profiles' names: a profile open gives 186 with the
// profile chosen; else a sounding open gives 179 with the sounding chosen; else 185 with the first
// entries chosen. The root window becomes current. Field changes, resizes and exposes (kinds 10, 8
// and 7) are not reported while the lists are made and are reported again on every way out.
void FillSoundingSelector(SoundingDatabase& database, int& shown);

// Hides the shown selector (shown 0); when the open profile holds soundings and the profile window
// is open, the profile window becomes current (field changes not reported meanwhile).
void FillProfileSelector(SoundingDatabase& database, int& shown);

}  // namespace orva
