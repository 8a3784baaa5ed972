// File > Import > Convert TEM3DE to SEGY (40206): the SEG-Y Output Parameters dialog and nothing
// else, whatever the answer; the options it sets are kept for the run.

#include "dialogs/commands/segy_options.h"
#include "shell/shell.h"

namespace orva {

void Shell::ConvertTem3deToSegy() {
  SegyOptions(SegyOptionsKept.formatCode, SegyOptionsKept.bigEndian, SegyOptionsKept.ebcdicHeader, Cancelled);
  EndHandler();
}

}  // namespace orva
