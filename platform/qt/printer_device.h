#pragma once
// The system's printer on Qt's print support: which printer there is and how big its paper is, a
// printer configured for a job, and a job that prints images of drawing surfaces in printer
// pixels. Without a system printer the PDF printer stands in (PDF at kPdfResolution, the grid's
// printing uses it too), so a machine without a print server still prints. Header without Qt.

#include "platform/qt/canvas_drawing.h"
#include "platform/qt/page_painter.h"

#include <memory>
#include <string>
#include <string_view>

namespace orva::platform {

// The default printer as measured in portrait: its names, paper in pixels at its resolution and
// the colours it shows. found is false only when there is no printer at all (the test switch).
struct PrinterFigures {
  bool found = false;
  bool pdf = false;  // the PDF printer stands in for a system printer
  std::string device;
  std::string driver;
  std::string port;
  int paperWidthPixels = 0;
  int paperHeightPixels = 0;
  int paperWidthPoints = 0;  // the paper as the system names its size, points (0: not known)
  int paperHeightPoints = 0;
  int dpiX = 0;
  int dpiY = 0;
  int colours = 0;
  // How far the printable area lies inside the paper's edges (portrait), pixels.
  int offsetLeft = 0;
  int offsetTop = 0;
  int offsetRight = 0;
  int offsetBottom = 0;
};
PrinterFigures defaultPrinterFigures();

// Test switch: with it on the system has no printer, not even the PDF printer.
void setNoPrinterForTests(bool noPrinter);

// The fields of a printer's mode that a job may set, as the system's printer modes number them
// (paper sizes, sources, colour 1 mono 2 colour, duplex 1 simplex 2 long edge 3 short edge). Of
// these Qt has no counterpart of scale, yResolution, trueTypeOption, mediaType and ditherType: they
// are kept and ignored.
struct PrinterModeFields {
  int paperSize = 0;     // the system's paper number (9 A4, 1 letter, ...); 0 none
  int paperLength = 0;   // tenths of a millimetre; with paperWidth a paper of its own
  int paperWidth = 0;
  int scale = 0;
  int defaultSource = 0;  // the system's paper-bin number
  int printQuality = 0;   // dots per inch when positive
  int colour = 0;
  int duplex = 0;
  int yResolution = 0;
  int trueTypeOption = 0;
  int collate = 0;        // 1 collated
  int mediaType = 0;
  int ditherType = 0;
};

// What a job asks of the printer.
struct PrinterSetup {
  bool landscape = false;
  int copies = 1;
  const PrinterModeFields* saved = nullptr;  // the saved settings when they are valid
};

// A printer configured for one job, and the job on it: begin() starts the document and its first
// page; the pixels are those of the printer, (0, 0) the top left of its printable area.
class PrinterDevice {
 public:
  virtual ~PrinterDevice() = default;
  virtual int dpiX() const = 0;
  virtual int dpiY() const = 0;
  // The printable area's top left on the paper, printer pixels.
  virtual int offsetX() const = 0;
  virtual int offsetY() const = 0;
  virtual bool landscape() const = 0;
  virtual int copies() const = 0;
  virtual bool colour() const = 0;
  // The PDF written when the printer is the PDF printer, else empty.
  virtual std::string pdfFile() const = 0;
  // Whether the job goes to a PDF file (the PDF printer, or a file asked for by setPdfFile).
  virtual bool printsPdf() const = 0;
  // Starts the document named documentName (Windows-1252); false when it could not start.
  virtual bool begin(std::string_view documentName) = 0;
  // Moves the drawing origin to (x, y) of the printable area.
  virtual void setOrigin(int x, int y) = 0;
  // The block source of the canvas (image pixels, edges included) stretched onto the box of
  // width x height at (x, y); false when nothing could be drawn.
  virtual bool drawCanvas(Canvas& canvas, const PixelBox& source, int x, int y, int width, int height) = 0;
  // Ends the page and the document; false when the printer failed.
  virtual bool end() = 0;

  // Writes the job to this PDF file rather than to the printer (before begin).
  virtual void setPdfFile(const std::string& file) = 0;
  // The system's reason (an errno) why begin failed, 0 when it gave none.
  virtual int beginError() const = 0;
  // The painting of the current page, from the origin (setOrigin); valid from begin to end.
  virtual PagePainter& page() = 0;
  // Ends the page and starts the next, landscape or portrait (a job's pages may differ, as a plot
  // and its portrait listing pages do); false when the printer failed.
  virtual bool newPage(bool landscape) = 0;
  // Whether the printer reports a failure.
  virtual bool failed() const = 0;
};

// Test switch: with it on, the printer's jobs paint images of their pages instead of printing:
// the PDF printer's paper at its resolution, its printable area the whole paper. The pages are
// kept in order until cleared: their count, a pixel's colour (r + 256 g + 65536 b; -1 outside)
// and a page saved as an image file (false when it could not be written).
void printOnPageImagesForTests(bool on);
int pageImageCount();
int pageImagePixel(int page, int x, int y);
bool savePageImage(int page, const std::string& file);
void clearPageImages();

// The default printer configured as asked; nullptr when there is none.
std::unique_ptr<PrinterDevice> createPrinterDevice(const PrinterSetup& setup);

// Whether the PDF file reads back whole (Qt's PDF writer does not report failed writes).
bool pdfComplete(const std::string& file);

// The PDF a job named documentName writes without a printer: the name, its "/" and control
// characters made "_", with ".pdf", in the folder (the current folder when it is empty);
// "name-2.pdf", "name-3.pdf", ... when that file exists. Names are Windows-1252, as the file
// names of PDF jobs and pdfComplete's are; the files are made under the names' Unicode spelling.
std::string pdfFileFor(std::string_view documentName, std::string_view folder = {});

// The name a PDF job's file (Windows-1252) has on disk: its Unicode spelling in the system's
// encoding; and back, the Windows-1252 name of a file on disk whose name that encoding gives.
std::string pdfFileOnDisk(std::string_view file);
std::string pdfFileFromDisk(std::string_view diskName);

}  // namespace orva::platform
