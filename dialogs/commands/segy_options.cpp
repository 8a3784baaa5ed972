// The SEG-Y output options dialog (see segy_options.h).

#include "dialogs/commands/segy_options.h"

#include "dialogs/commands/dialog_loop.h"
#include "dialogs/commands/new_sounding_steps.h"
#include "toolkit/core/event_record.h"
#include "toolkit/dialog/dialogs.h"
#include "toolkit/window/events.h"
#include "toolkit/window/reporting_kept.h"

namespace orva {
namespace {

// Offers sample format, byte order and header code, and keeps IBM floating point from being paired
// with little endian. The rule is applied when the dialog opens, while it runs and once more when
// the fields are read.
constexpr int kSegyDialog = 219;
constexpr int kEbcdicButton = 1173;
constexpr int kAsciiButton = 1178;
constexpr int kLittleEndianButton = 1174;
constexpr int kBigEndianButton = 1175;
constexpr int kIbmFloatButton = 1169;
constexpr int kInteger32Button = 1170;
constexpr int kInteger16Button = 1171;
constexpr int kIeeeFloatButton = 1242;
constexpr int kIbmFloatCode = 1;

bool littleEndianChosen() { return radioPlace(kLittleEndianButton) == 1; }
bool ibmFloatChosen() { return radioPlace(kIbmFloatButton) == kIbmFloatCode; }

}  // namespace

void SegyOptions(int& formatCode, bool& bigEndian, bool& ebcdicHeader, bool& cancel) {
  const ReportingKept reporting{EvFieldChange};
  WDialogLoad(kSegyDialog);
  // A code of 1 or less opens as IBM floating point, which brings big endian with it.
  if (formatCode <= kIbmFloatCode) {
    WDialogPutRadioButton(kIbmFloatButton);
    bigEndian = true;
  } else {
    WDialogPutRadioButton(formatCode == 2 ? kInteger32Button : kInteger16Button);
  }
  WDialogPutRadioButton(bigEndian ? kBigEndianButton : kLittleEndianButton);
  WDialogPutRadioButton(ebcdicHeader ? kEbcdicButton : kAsciiButton);
  // Which of the two moved last decides: IBM floating point chosen moves the byte order, little
  // endian chosen moves the format.
  bool wasIbm = ibmFloatChosen();
  runDialogLoop(
      kSegyDialog,
      [&] {
        const bool ibm = ibmFloatChosen();
        const bool little = littleEndianChosen();
        // With little endian set, choosing IBM makes ibm differ from wasIbm, so the order moves to
        // big endian; with IBM set, choosing little endian leaves them equal, so the format moves
        // to IEEE.
        if (ibm && little) WDialogPutRadioButton(ibm != wasIbm ? kBigEndianButton : kIeeeFloatButton);
        // Asked again because the line above may have moved the format.
        wasIbm = ibmFloatChosen();
      },
      [&] {
        formatCode = radioPlace(kIbmFloatButton);
        // Little endian is place 1, so a higher place means big endian.
        bigEndian = radioPlace(kLittleEndianButton) > 1 || formatCode == kIbmFloatCode;
        ebcdicHeader = radioPlace(kEbcdicButton) <= 1;
        return true;
      },
      cancel);
}

}  // namespace orva
