#pragma once
// The drawing destination: a window, a memory bitmap, a dialog field or a picture slot. It stays
// the current window (following WindowChoose) until IGrSelect names another; a failed selection
// falls back to the current window.

#include <optional>

namespace orva {

// Makes destination `kind` number `number` current (absent: the current window, bitmap 1, the
// dialog itself, picture slot 1) and sends opcode 1 to the screen side; when a recording picture
// slot is or was the destination, the new device also receives the attribute state (opcodes 18,
// 30, 29, 35, 24, and 21 while the window layer switches windows). An invalid destination
// falls back to the current window with error 1019.
void IGrSelect(int kind, std::optional<int> number = std::nullopt);

// Makes window 0..50 the current window (YYWINSEL) and, while the destination is a window, the
// destination.
void WindowChoose(int window);
// Makes the window current, shows it and every window it lives in that is hidden or minimised,
// and gives it the focus.
void WindowActivate(int window);

// The graphics side of the window layer's YYDeviceResize: when (kind, number) is the current
// destination, its surface takes the new size, the hardcopy side is told (opcode 18), refLock is
// cleared and the current area is applied again, so the clip rectangle and the transform
// follow. Otherwise nothing happens.
void resizeDrawingSurface(int kind, int number, int width, int height);

// A window's new client size (the window layer's resize): when it is the current window, the
// current size follows, the window-text font is sized afresh (YYWindowTextSize) and the surface
// takes the size (YYDeviceResize kind 1); otherwise nothing happens.
void YYWindowResized(int window, int width, int height);
// A dialog field's (child 0: the dialog's) new size: when that field of that dialog is the
// current destination, the window-text font is sized afresh and the surface takes the size
// (YYDeviceResize kind 3); otherwise nothing happens.
void YYChildResized(int window, int child, int width, int height);

// Connects the graphics layer to the window layer: surface, window and dialog-field resizes, and
// pointer positions of events converted into the current user units.
void connectToWindowLayer();

}  // namespace orva
