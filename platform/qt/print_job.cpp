// Print jobs on QPrinter (see print_job.h).

#include "platform/qt/print_job.h"

#include "platform/qt/grid_widget.h"
#include "platform/qt/pdf_printer.h"
#include "platform/qt/qt_text.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

namespace orva::platform {

namespace {

constexpr double kThousandthsPerInch = 1000.0;
// Cast to char so the comparison with text bytes holds whether char is signed or not.
constexpr char kCheckMark = static_cast<char>(252);
constexpr char kCross = static_cast<char>(251);


// Check glyphs of a symbol font as Unicode: 252 a check mark, 251 a cross.
QString printedText(std::string_view text, bool symbol) {
  if (!symbol) return fromWindows1252(text);
  QString out;
  for (const char c : text) {
    if (c == kCheckMark) {
      out += QChar(0x2713);
    } else if (c == kCross) {
      out += QChar(0x2717);
    } else {
      out += fromWindows1252(std::string_view(&c, 1));
    }
  }
  return out;
}

// One job from the first page to the last. The constructor settles printer and paper and then
// begins painting, so a job is usable only if started() is true. Measuring and drawing share
// font_, which setTextHeight changes.
class QtPrintJob final : public PrintJob {
 public:
  // QFontInfo gives the pixel size of the font really used, also for a font set in points, where
  // QFont::pixelSize() is -1.
  QtPrintJob(const QFont& font, std::string_view documentName, const PrintPageRequest& page)
      : font_(font), screenFontPixels_(QFontInfo(font).pixelSize()) {
    // A named file wins; without one, a system lacking printers gets a file named after the
    // document: "Report" becomes "Report.pdf".
    const bool toFile = !page.pdfFile.empty() || QPrinterInfo::availablePrinters().isEmpty();
    if (toFile) {
      const std::string file = page.pdfFile.empty() ? std::string(documentName) + ".pdf" : page.pdfFile;
      usePdfPrinter(printer_, QString::fromStdString(file));
    }
    printer_.setDocName(fromWindows1252(documentName));
    const QSizeF inches(page.paperWidth / kThousandthsPerInch, page.paperHeight / kThousandthsPerInch);
    // ExactMatch keeps the size as given instead of swapping in a near standard one. 8500 x 11000
    // is 8.5 x 11 inches, and landscape then turns that sheet.
    printer_.setPageSize(QPageSize(inches, QPageSize::Inch, QString(), QPageSize::ExactMatch));
    printer_.setPageOrientation(page.landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
    // Puts the origin at the paper's corner, not at that of the printable area.
    printer_.setFullPage(true);
    printer_.setPageMargins(QMarginsF(0, 0, 0, 0));
    // Comes last, since Qt refuses changes such as the output format or resolution while the
    // printer is active.
    started_ = painter_.begin(&printer_);
  }

  bool started() const { return started_; }

  int screenFontPixels() const override { return screenFontPixels_; }
  int dpiX() const override { return printer_.logicalDpiX(); }
  int dpiY() const override { return printer_.logicalDpiY(); }
  int paperWidth() const override { return printer_.paperRect(QPrinter::DevicePixel).toRect().width(); }
  int paperHeight() const override { return printer_.paperRect(QPrinter::DevicePixel).toRect().height(); }

  // Call it before the first text: only here does the painter receive font_. Heights below 1
  // become 1, as Qt rejects them.
  void setTextHeight(int pixels) override {
    font_.setPixelSize(std::max(pixels, 1));
    painter_.setFont(font_);
  }
  // Measured against the printer, so the result is in its pixels and not the screen's.
  int lineHeight() const override { return QFontMetrics(font_, &printer_).height(); }
  int averageCharacterWidth() const override { return QFontMetrics(font_, &printer_).averageCharWidth(); }
  int textWidth(std::string_view text, bool symbol) const override {
    return QFontMetrics(font_, &printer_).horizontalAdvance(printedText(text, symbol));
  }

  void text(std::string_view text, int x, int y, PrintAlign align, const PixelRect& clip, int rgb, int background,
            bool symbol) override {
    // Right and bottom lie outside this clip, so there is no + 1: 100 to 300 is 200 pixels.
    const QRect area(clip.left, clip.top, clip.right - clip.left, clip.bottom - clip.top);
    if (background != -1) painter_.fillRect(area, qtColour(background));
    const QString shown = printedText(text, symbol);
    const int width = QFontMetrics(font_, &printer_).horizontalAdvance(shown);
    // For x 200 and a text 81 wide, Left starts at 200, Centre at 160 and Right at 119.
    const int left = align == PrintAlign::Left ? x : (align == PrintAlign::Centre ? x - width / 2 : x - width);
    // Saved and restored so that the clip and pen do not reach later drawing.
    painter_.save();
    painter_.setClipRect(area);
    painter_.setPen(qtColour(rgb));
    // drawText takes the baseline; adding the ascent makes y the top of the text line.
    painter_.drawText(left, y + QFontMetrics(font_, &printer_).ascent(), shown);
    painter_.restore();
  }

  void line(int x1, int y1, int x2, int y2) override {
    // Width 0 is Qt's cosmetic pen, one device pixel wide at any resolution.
    painter_.setPen(QPen(Qt::black, 0));
    painter_.drawLine(x1, y1, x2, y2);
  }

  void newPage() override { printer_.newPage(); }

  bool finish() override { return painter_.end(); }

 private:
  // Declared before painter_, so the painter is destroyed, and ends if still active, while its
  // printer exists.
  QPrinter printer_{QPrinter::HighResolution};
  QPainter painter_;
  QFont font_;
  int screenFontPixels_;
  bool started_ = false;
};

}  // namespace

void usePdfPrinter(QPrinter& printer, const QString& file) {
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setResolution(kPdfResolution);
  printer.setOutputFileName(file);
}

DefaultPaper defaultPaper() {
  const QPrinterInfo printer = QPrinterInfo::defaultPrinter();
  DefaultPaper paper;
  // Without a default printer the caller gets DefaultPaper's initial values.
  if (printer.isNull()) return paper;
  const QSizeF inches = printer.defaultPageSize().size(QPageSize::Inch);
  // The cast drops any fraction of a thousandth.
  paper.width = static_cast<int>(inches.width() * kThousandthsPerInch);
  paper.height = static_cast<int>(inches.height() * kThousandthsPerInch);
  paper.colour = printer.defaultColorMode() == QPrinter::Color;
  return paper;
}

std::unique_ptr<PrintJob> startPrintJob(NativeGrid& grid, std::string_view documentName, const PrintPageRequest& page) {
  const auto* widget = dynamic_cast<GridWidget*>(&grid);
  // A grid that is not a GridWidget prints in the application's default font.
  const QFont font = widget != nullptr ? widget->font() : QFont();
  auto job = std::make_unique<QtPrintJob>(font, documentName, page);
  // Painting could not begin, so the job is discarded and the caller must handle nullptr.
  if (!job->started()) return nullptr;
  return job;
}

}  // namespace orva::platform
