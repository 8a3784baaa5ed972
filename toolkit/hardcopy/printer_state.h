#pragma once
// The printer driver's state between requests and the pieces its files share (printer_driver.cpp,
// printer_drawing.cpp, printer_text.cpp).

#include "platform/qt/printer_device.h"
#include "toolkit/core/file_replacement.h"
#include "toolkit/graphics/screen_driver.h"
#include "toolkit/hardcopy/printer_rules.h"

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orva {

struct PrinterDriverState {
  std::unique_ptr<platform::PrinterDevice> device;  // the job's printer while a document is started
  bool pagePending = false;   // a page was ended; the next drawing starts the next one
  bool bracketOpen = false;   // the print bracket (printer_driver.h)
  bool bracketJob = false;    // the device holds the bracket's PDF, kept between hardcopies
  std::string bracketDocument;  // what the bracket prints: its untitled jobs' title; empty none
  std::string bracketFolder;    // where the bracket's unnamed PDF goes; empty the current folder
  std::string bracketNamedPdf;  // the PDF named in the print dialog for the bracket; empty none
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
  std::string pdfTarget;       // the PDF the job is to be (as named); empty when it prints no PDF
  FileReplacement pdfOutput;   // the work file the PDF job writes, which replaces pdfTarget when complete
};

PrinterDriverState& printerDriverState();

// The device point (y upwards) as a printer pixel.
platform::Pixel printerPixel(float x, float y);
// A length along x or y in printer pixels.
int printerLengthX(float length);
int printerLengthY(float length);
// Starts the pending page before a drawing; false when the job has failed.
bool printerPageReady();
// The pen of a colour, width and line type (0 solid, 1..7 the dash tables' patterns with square
// ends), and the printer's of its line type, width and drawing colour.
platform::PagePen ruledPen(int rgb, int width, int lineType, const DashTables& dashes);
platform::PagePen printerPen();
// A solid pen of one pixel in the drawing colour.
platform::PagePen printerOutlinePen();
// Reports error 2 once, abandons the job and closes the hardcopy.
void printerJobFailed();

// The request's pieces by the printer's rules, shared with the metafile driver (metafile_driver.h),
// which draws by them too: the polyline or polygon's points; the clip rectangle (edges included);
// the box of the ellipse about the centre with the radii, its right column and bottom row out;
// the box of a rectangle request within the clip rectangle, its right column and bottom row out;
// the box, start and end of an arc or pie request.
std::vector<platform::Pixel> printerVertices();
platform::PixelBox printerClipBox();
platform::PixelBox printerEllipseBox(platform::Pixel centre, int rx, int ry);
platform::PixelBox printerRectangleBox();
struct PrinterSector {
  platform::PixelBox box;
  platform::Pixel start;
  platform::Pixel end;
};
PrinterSector printerSector();
// A line or polyline of a pen; a solid pen ends on its end pixel (platform::solidLineEnd), and
// with endPixel the pixel that rule leaves for a thin pen is set on its own.
void drawRuledLine(platform::PagePainter& page, platform::Pixel from, platform::Pixel to, const platform::PagePen& pen,
                   bool solid, bool endPixel);
void drawRuledPolyline(platform::PagePainter& page, std::vector<platform::Pixel> points, const platform::PagePen& pen,
                       bool solid, bool endPixel);
// The shaded fill's pixels within the polygon's box and the clip (gradient mode as YYScanFill);
// nullopt when none.
std::optional<platform::GatheredPixels> printerShadedPixels(int gradientMode);
// The font of the text state in output pixels, the scales across and along the text (exchanged
// on a page turned by 90 or 270 degrees), where a text goes between its first and last anchor
// point, and the request's text.
platform::TextFontRequest printerFontRequest();
float printerTurnedScaleX();
float printerTurnedScaleY();
platform::TextPlacement printerPlacement(platform::Pixel first, platform::Pixel last, int rgb, int background);
std::string_view printerRequestText(int count);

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
