#pragma once
// The printer's side of the toolkit: which printer there is (YYDefaultPrinter), its page in
// points, a printer configured for a job (YYPrinterDC) and the page words of printing a window's
// picture (PrintImagePage). The printer is the system's default printer, or without one the PDF
// printer (platform/qt/printer_device.h).

#include "platform/qt/printer_device.h"

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

namespace orva {

// The printer as "device,driver,port" names it: each part after a comma without its leading
// blanks; the scan stops at the second comma, so a third comma stays in the port.
struct PrinterProfile {
  std::string device;
  std::string driver;
  std::string port;
};
PrinterProfile parsePrinterProfile(std::string_view text);

// The settings chosen in the toolkit's page set-up or print dialog, valid until the printer is
// read again. Paper width and height of the page set-up are thousandths of an inch when
// setupInThousandths is set, else hundredths of a millimetre.
struct SavedPrinterSettings {
  platform::PrinterModeFields mode;
  std::int32_t setupPaperWidth = 0;
  std::int32_t setupPaperHeight = 0;
  std::int32_t setupInThousandths = 0;
  std::int32_t valid = 0;
};
SavedPrinterSettings& savedPrinterSettings();

// The printer last read: its names and whether one is known.
struct PrinterIdentity {
  PrinterProfile names;
  bool known = false;
};
PrinterIdentity& printerIdentity();

// The page of printing a window's picture, in points: filled at start-up (YYPrintImageDefaults),
// read by the print job. printerAvailable is 1 when the default printer was found.
struct PrintImagePage {
  std::int32_t pageWidth = 0;
  std::int32_t pageHeight = 0;
  std::int32_t leftMargin = 0;
  std::int32_t topMargin = 0;
  std::int32_t landscape = 0;
  std::int32_t copies = 0;
  std::int32_t longSide = 0;   // the paper's sides
  std::int32_t shortSide = 0;
  std::int32_t printerAvailable = 0;
  std::array<std::int32_t, 6> imageSettings{};  // the further settings of window-image printing
  std::string dumpFile;                          // the PostScript page's dump file
};
PrintImagePage& printImagePage();

// The page a printer gives in points: the saved page set-up's paper while the saved settings are
// valid, else the paper's size in points as the system names it, else the paper's pixels at its
// resolution (integer arithmetic). Long side first.
struct PaperPoints {
  int longSide = 0;
  int shortSide = 0;
};
PaperPoints paperPoints(const platform::PrinterFigures& figures, const SavedPrinterSettings& saved);

// Reads the default printer (again when reread is 1 or none is known yet) and measures it: the
// paper described as landscape, its page one inch inside it all round. error is 0 when a printer
// was found, else non-zero (every output 0).
struct DefaultPrinterResult {
  int longSide = 0;
  int shortSide = 0;
  int pageWidth = 0;
  int pageHeight = 0;
  int leftMargin = 0;
  int topMargin = 0;
  int landscape = 0;
  int copies = 0;
  int colours = 0;
  int error = 0;
};
DefaultPrinterResult YYDefaultPrinter(int reread);

// The default printer configured for a job: orientation, copies and, while the saved settings are
// valid, their fields that the printer knows; nullptr when there is none.
std::unique_ptr<platform::PrinterDevice> YYPrinterDC(int landscape, int copies);

// Code 4: the device name, 5: the port into text (blank-padded); other codes leave it alone.
void YYPrinterDeviceString(int code, std::span<char> text);

// The page words of window-image printing: code 2 a PostScript page of 756 x 540 points with
// margins 42 and -20 and the dump file "qelvdump.ps", any other code the default printer's page;
// the further settings 1, 3, 0, 0, 0 and printerTypeDigit (at most 2).
void YYPrintImageDefaults(int code, int printerTypeDigit);

}  // namespace orva
