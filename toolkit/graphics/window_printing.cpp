/*
 * Prints an image of the screen surface through one job object kept between calls. The start
 * resets that object, obtains the printer and stores the page geometry; the image step stretches a
 * surface rectangle over that page; the end closes the document and drops the printer. The later
 * steps report failure while no printer is held, so a successful start has to come first.
 */
#include "toolkit/graphics/window_printing.h"

#include "toolkit/graphics/printer_context.h"
#include "toolkit/graphics/screen_routines.h"

#include <memory>
#include <string>

namespace orva {

namespace {

constexpr int kPointsPerInch = 72;

struct PrintJobState {
  std::unique_ptr<platform::PrinterDevice> printer;
  PrintableArea area;
  std::string pdfFile;
};

PrintJobState& printJob() {
  static PrintJobState job;
  return job;
}

}  // namespace

PrintableArea printableArea(int pageWidth, int pageHeight, int leftMargin, int topMargin, int dpiX, int dpiY,
                            int offsetX, int offsetY) {
  // Multiplying before dividing keeps fractions of an inch: a margin of 36 points at 600 dpi is
  // 21600 / 72 = 300 pixels, where 36 / 72 first would give 0. An offset of 100 then leaves 200.
  return {leftMargin * dpiX / kPointsPerInch - offsetX, topMargin * dpiY / kPointsPerInch - offsetY,
          pageWidth * dpiX / kPointsPerInch, pageHeight * dpiY / kPointsPerInch};
}

void YYPrintJobStart(int pageWidth, int pageHeight, int leftMargin, int topMargin, int& error, int landscape,
                     int copies, std::string_view documentName) {
  PrintJobState& job = printJob();
  // Drops a printer still held from an unfinished job, along with the previous page geometry and
  // PDF name.
  job = PrintJobState{};
  error = 1;
  job.printer = YYPrinterDC(landscape, copies);
  if (job.printer == nullptr) return;
  if (!job.printer->begin(documentName)) {
    job.printer->end();
    // Without a printer, later image and end calls fail instead of using a document that never
    // began.
    job.printer.reset();
    return;
  }
  platform::PrinterDevice& printer = *job.printer;
  job.area = printableArea(pageWidth, pageHeight, leftMargin, topMargin, printer.dpiX(), printer.dpiY(),
                           printer.offsetX(), printer.offsetY());
  printer.setOrigin(job.area.originX, job.area.originY);
  error = 0;
}

void YYPrintWindowImage(int left, int top, int right, int bottom, int& error) {
  PrintJobState& job = printJob();
  platform::Canvas* surface = screenSurface();
  error = 1;
  if (job.printer == nullptr || surface == nullptr) return;
  const platform::PixelBox source{left, top, right, bottom};
  // The destination starts at 0, 0 because the start has already moved the printer's origin to the
  // page corner.
  if (job.printer->drawCanvas(*surface, source, 0, 0, job.area.width, job.area.height)) error = 0;
}

bool YYPrintJobEnd() {
  PrintJobState& job = printJob();
  if (job.printer == nullptr) return false;
  const bool ended = job.printer->end();
  // Has to be read before the printer is released on the next line.
  job.pdfFile = ended ? job.printer->pdfFile() : std::string();
  job.printer.reset();
  return ended;
}

// The view points into the job's own string, so copy it before the next job starts or ends.
std::string_view lastPrintedPdf() { return printJob().pdfFile; }

int YYDibColourTableSize(int headerSize, int bitCount, int usedColours) {
  constexpr int kCoreHeader = 12;
  constexpr int kInfoHeader = 40;
  // With a 40-byte header a non-zero used count overrides the bit count: 8 bits with 16 used
  // colours give 16 x 4 = 64 bytes. A 12-byte header with 8 bits gives 256 x 3 = 768.
  const int bits = headerSize == kInfoHeader && usedColours != 0 ? 0 : bitCount;
  int entries = 0;
  switch (bits) {
    case 0: entries = usedColours; break;
    case 1: entries = 2; break;
    case 4: entries = 16; break;
    case 8: entries = 256; break;
    default: break;
  }
  return entries * (headerSize == kCoreHeader ? 3 : 4);
}

}  // namespace orva
