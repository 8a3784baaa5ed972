#pragma once
// A print job on Qt's print support: pages of text and lines in printer pixels. It goes to the
// system's default printer, or, when the system has none or a file is named, to a PDF file at a
// fixed resolution. Header without Qt.

#include "platform/qt/native_grid.h"

#include <memory>
#include <string>
#include <string_view>

namespace orva::platform {

// The page as the job is asked for: paper and margins in thousandths of an inch.
struct PrintPageRequest {
  int paperWidth = 8500;
  int paperHeight = 11000;
  bool landscape = false;
  std::string pdfFile;  // empty: the default printer, or "<document>.pdf" without one
};

// The paper a printer gives by default (thousandths of an inch), and whether it prints colours.
struct DefaultPaper {
  int width = 8500;
  int height = 11000;
  bool colour = true;
};
DefaultPaper defaultPaper();

// Text alignment at x.
enum class PrintAlign { Left, Centre, Right };

class PrintJob {
 public:
  virtual ~PrintJob() = default;
  // The grid's font on the screen: its em height in pixels at the screen's logical 96 per inch.
  virtual int screenFontPixels() const = 0;
  virtual int dpiX() const = 0;
  virtual int dpiY() const = 0;
  // The paper in printer pixels (width and height as printed, landscape turned).
  virtual int paperWidth() const = 0;
  virtual int paperHeight() const = 0;
  // The text font: the grid's font face at a height in printer pixels; its line height and
  // average character width.
  virtual void setTextHeight(int pixels) = 0;
  virtual int lineHeight() const = 0;
  virtual int averageCharacterWidth() const = 0;
  // Width of a Windows-1252 text (symbol: the check glyphs 252 and 251 as check mark and cross).
  virtual int textWidth(std::string_view text, bool symbol) const = 0;
  // The text at (x, y) (its top), aligned there, cut to clip; the clip filled first when
  // background is not -1. Colours r + 256 g + 65536 b.
  virtual void text(std::string_view text, int x, int y, PrintAlign align, const PixelRect& clip, int rgb,
                    int background, bool symbol) = 0;
  // A black line from (x1, y1) to (x2, y2).
  virtual void line(int x1, int y1, int x2, int y2) = 0;
  virtual void newPage() = 0;
  // Ends the job; false when it could not be written.
  virtual bool finish() = 0;
};

// Starts a job named documentName with the grid's font; nullptr when no job could be started.
std::unique_ptr<PrintJob> startPrintJob(NativeGrid& grid, std::string_view documentName,
                                        const PrintPageRequest& page);

// The resolution of PDF output, and the screen's logical resolution, pixels per inch.
inline constexpr int kPdfResolution = 300;
inline constexpr int kScreenResolution = 96;

}  // namespace orva::platform
