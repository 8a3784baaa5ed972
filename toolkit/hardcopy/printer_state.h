#pragma once
// The printer driver's state between requests and the pieces its files share (printer_driver.cpp,
// printer_drawing.cpp, printer_text.cpp).

#include "platform/qt/printer_device.h"
#include "toolkit/graphics/screen_driver.h"
#include "toolkit/hardcopy/printer_rules.h"

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace orva {

struct PrinterDriverState {
  std::unique_ptr<platform::PrinterDevice> device;  // the job's printer while a document is started
  bool pagePending = false;   // a page was ended; the next drawing starts the next one
  bool bracketOpen = false;   // the print bracket (printer_driver.h)
  bool bracketJob = false;    // the device holds the bracket's PDF, kept between hardcopies
  int printerError = 0;       // error of the last printer lookup; 0 found
  int originX = 0, originY = 0;  // the drawing origin within the printable area, printer pixels
  int dotsX = 0, dotsY = 0;
  int pagePixelsX = 0, pagePixelsY = 0;
  PrinterRgb components{255, 255, 255};
  PrinterRgb savedComponents{255, 255, 255};
  int drawingColour = 0;          // r + 256 g + 65536 b
  int previousDrawingColour = 0;  // the opaque text background
  int lineType = 0;
  int penWidth = 1;               // printer pixels; 0 the thinnest
  DashTables dashes{};        // line types 1..7, scaled to the printer
  bool fontMade = false;
  int fontAscent = 0, fontHeight = 0;
  std::optional<platform::PixelBox> clip;  // the clip rectangle, edges included
  std::string printedPdf;
};

PrinterDriverState& printerDriverState();

// The device point (y upwards) as a printer pixel.
platform::Pixel printerPixel(float x, float y);
// A length along x or y in printer pixels.
int printerLengthX(float length);
int printerLengthY(float length);
// Starts the pending page before a drawing; false when the job has failed.
bool printerPageReady();
// The pen of the line type, width and drawing colour.
platform::PagePen printerPen();
// A solid pen of one pixel in the drawing colour.
platform::PagePen printerOutlinePen();
// Reports error 2 once, abandons the job and closes the hardcopy.
void printerJobFailed();

// Drawing (printer_drawing.cpp).
void printerLine();
void printerPolyline();
void printerArea(int opcode);
void printerArc(int opcode);
void printerPoint();
void printerScanFill();

// Text (printer_text.cpp).
void printerFont();
void printerText();
void printerTextWidth();

}  // namespace orva
