// The marine menus' tools: Edit > Hex/Float Conversion (40205), the dialog on its own loop; File >
// Import > Convert TEM3DE to SEGY (40206), the SEG-Y Output Parameters dialog and nothing else,
// whatever the answer, the options it sets kept for the run; and File > Import > Surface File
// (40199), depth surfaces to a 3-D TEM model file (the document is not touched).

#include "dialogs/commands/segy_options.h"
#include "formats/xyz/hex_float_dialog.h"
#include "formats/xyz/surface_grid.h"
#include "shell/shell.h"

namespace orva {

void Shell::HexFloatConversion() {
  HexFloatDialog();
  EndHandler();
}

void Shell::SurfaceFileToGrid() {
  SurfToGrid3D();
  EndHandler();
}

void Shell::ConvertTem3deToSegy() {
  SegyOptions(SegyOptionsKept.formatCode, SegyOptionsKept.bigEndian, SegyOptionsKept.ebcdicHeader, Cancelled);
  EndHandler();
}

}  // namespace orva
