#pragma once
// A grid's column-template dialog: a dialog resource whose controls, in order, are the columns a
// grid can have (a control with up and down arrows, or followed by an up-down control, is one).
// It is made hidden, outside the dialog table, with its own extras applied (ranges, formats,
// lengths, options), read and destroyed.

#include "toolkit/dialog/dialog_table.h"

#include <memory>
#include <vector>

namespace orva {

// One column template: the control's position in the template dialog, its width in pixels (to
// the right edge of its up-down control) and whether it has up and down arrows.
struct ColumnTemplate {
  int index = 0;
  int width = 0;
  bool upDown = false;
};

struct GridTemplateDialog {
  std::unique_ptr<LoadedDialog> dialog;
  std::vector<ColumnTemplate> templates;
};

// Makes the template dialog of the resource; its dialog is nullptr when there is none.
GridTemplateDialog gridTemplateDialog(int resourceId);

}  // namespace orva
