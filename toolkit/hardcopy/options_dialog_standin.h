#pragma once
// Stand-in for the options dialog of the selected hardcopy driver until the drivers' dialogs exist.

namespace orva {

// The options dialog of the selected driver; its result (1 OK) is WDialogInfo code 4. Stand-in: no
// dialog; the options stay as they are, as when the person accepts them (result 1).
void WHardcopyOptions();

}  // namespace orva
