// Edit > Font Type (40167), the same in every window: the Font Parameters dialog. Nothing is
// redrawn; the next redraw or listing takes the new font.

#include "listings/font_parameters.h"
#include "shell/shell.h"

namespace orva {

void Shell::FontTypeCommand() {
  FontParameters(Cancelled);
  EndHandler();
}

}  // namespace orva
