/*
 * Finds the canvas of a dialog's graphics field, either to report its size and mark it as drawn on
 * or to hand out the canvas itself. Both routes share one lookup, which rejects a field without a
 * canvas.
 */
#include "toolkit/graphics/field_surface.h"

#include "toolkit/dialog/dialog_table.h"

namespace orva {

namespace {

// The position of the graphics field among the dialog's fields, -1 when it is none.
int graphicsFieldIndex(const LoadedDialog& dialog, int identifier) {
  if (identifier == 0 || dialog.native == nullptr) return -1;
  const int index = dialog.native->fieldIndex(identifier);
  if (index < 0 || dialog.native->fieldCanvas(index) == nullptr) return -1;
  return index;
}

}  // namespace

void YYFieldSurface(int& identifier, int& width, int& height) {
  width = height = 0;
  LoadedDialog* dialog = currentDialog();
  const int index = dialog == nullptr ? -1 : graphicsFieldIndex(*dialog, identifier);
  if (index < 0) {
    identifier = -1;
    return;
  }
  const platform::Canvas& canvas = *dialog->native->fieldCanvas(index);
  width = canvas.width();
  height = canvas.height();
  // The native index also selects the entry in fields, so both must keep the same order; at throws
  // if the index is out of range.
  dialog->fields.at(static_cast<std::size_t>(index)).graphics = 1;
}

platform::Canvas* fieldCanvas(int dialog, int identifier) {
  LoadedDialog* loaded = loadedDialog(dialog);
  const int index = loaded == nullptr ? -1 : graphicsFieldIndex(*loaded, identifier);
  return index < 0 ? nullptr : loaded->native->fieldCanvas(index);
}

}  // namespace orva
