#pragma once
// Where the model dialogs open: their remembered place ("Dialog X=", "Soft Dialog X=" and their Y,
// screen pixels) kept on the screen, so a place saved on a larger screen never opens a dialog out
// of sight; and how their loop begins beside the sounding window.

namespace orva {

struct DialogPlace {
  int x = -1;
  int y = -1;
};

// The place of the current dialog (loaded, its size known): a negative coordinate becomes -1 (the
// toolkit's default place for it); any other is clamped so that the whole dialog lies on the
// primary screen (at 0 when the dialog is larger than the screen).
DialogPlace placeOnScreen(int x, int y);

// Takes the sounding window's menu bar and toolbar away while the dialog is up (its caller gives
// them back), makes the grid's cell (column, row) current in the dialog and switches field-changed
// and push-button messages on.
void beginModelDialogLoop(int dialog, int grid, int column, int row);

}  // namespace orva
