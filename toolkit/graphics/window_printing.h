#pragma once
// Printing the current drawing surface as a picture: a print job of one page on the default
// printer (printer_context.h), the surface's rectangle stretched over the page.

#include <cstdint>
#include <span>
#include <string_view>

namespace orva {

// The page in printer pixels and where the page's corner lies (printer_context's page words in
// points, integer arithmetic): origin = margin x dpi / 72 less the printable area's offset.
struct PrintableArea {
  int originX = 0;
  int originY = 0;
  int width = 0;
  int height = 0;
};
PrintableArea printableArea(int pageWidth, int pageHeight, int leftMargin, int topMargin, int dpiX, int dpiY,
                            int offsetX, int offsetY);

// Starts the job: the printer (YYPrinterDC), the document and its page; error 1 when any fails.
void YYPrintJobStart(int pageWidth, int pageHeight, int leftMargin, int topMargin, int& error, int landscape,
                     int copies, std::string_view documentName);
// Copies the rectangle left..right, top..bottom (image pixels of the current surface, edges
// included) onto the page; error 1 when it could not.
void YYPrintWindowImage(int left, int top, int right, int bottom, int& error);
// Ends the page and the document; false when the printer failed at the end.
bool YYPrintJobEnd();
// The PDF the last job wrote when the printer was the PDF printer, else empty.
std::string_view lastPrintedPdf();

// Bytes of a bitmap header's colour table: the header's size (12 or 40), its bit count and its
// used-colour count.
int YYDibColourTableSize(int headerSize, int bitCount, int usedColours);

}  // namespace orva
