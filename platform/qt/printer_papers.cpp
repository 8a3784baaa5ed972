// The default printer's papers and sources, and the system's print dialog (see printer_papers.h).

#include "platform/qt/printer_papers.h"

#include "platform/qt/pdf_printer.h"
#include "platform/qt/printer_device.h"
#include "platform/qt/qt_text.h"

#include <QPageSize>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

#include <array>
#include <utility>

namespace orva::platform {

namespace {

// The standard papers the PDF printer offers.
constexpr std::array<QPageSize::PageSizeId, 12> kPdfPapers{
    QPageSize::A3,     QPageSize::A4,        QPageSize::A5,      QPageSize::B4,
    QPageSize::B5,     QPageSize::Letter,    QPageSize::Legal,   QPageSize::Executive,
    QPageSize::Tabloid, QPageSize::EnvelopeDL, QPageSize::EnvelopeC5, QPageSize::Comm10E};

constexpr int kPrinterOwnPaper = 256;

PrinterPaper paperOf(const QPageSize& size) {
  const QSizeF millimetres = size.size(QPageSize::Millimeter);
  PrinterPaper paper;
  paper.name = toWindows1252(size.name());
  paper.code = size.windowsId() > 0 ? size.windowsId() : kPrinterOwnPaper;
  paper.width = qRound(millimetres.width() * 10.0);
  paper.height = qRound(millimetres.height() * 10.0);
  return paper;
}

// The system's default printer, or a null one when the PDF printer stands in.
QPrinterInfo systemPrinter() { return QPrinterInfo::defaultPrinter(); }

// The printer made the default printer, or the PDF printer without one.
void useDefaultPrinter(QPrinter& printer) {
  const QPrinterInfo info = systemPrinter();
  if (info.isNull()) {
    usePdfPrinter(printer, QString());
  } else {
    printer.setPrinterName(info.printerName());
  }
}

}  // namespace

std::vector<PrinterPaper> printerPapers() {
  std::vector<PrinterPaper> papers;
  if (!defaultPrinterFigures().found) return papers;
  const QPrinterInfo info = systemPrinter();
  if (info.isNull()) {
    for (const QPageSize::PageSizeId id : kPdfPapers) papers.push_back(paperOf(QPageSize(id)));
    return papers;
  }
  for (const QPageSize& size : info.supportedPageSizes()) papers.push_back(paperOf(size));
  return papers;
}

// Qt lists a printer's paper bins only on Windows: here every printer has no sources to offer.
std::vector<PrinterSource> printerSources() { return {}; }

int defaultPaperCode() {
  if (!defaultPrinterFigures().found) return 0;
  QPrinter printer(QPrinter::HighResolution);
  useDefaultPrinter(printer);
  return paperOf(printer.pageLayout().pageSize()).code;
}

bool runNativePrintDialog(bool& landscape, int& copies, std::string& pdfFile) {
  if (!defaultPrinterFigures().found) return false;
  QPrinter printer(QPrinter::HighResolution);
  useDefaultPrinter(printer);
  if (printer.outputFormat() == QPrinter::PdfFormat && !pdfFile.empty()) {
    printer.setOutputFileName(fromWindows1252(pdfFile));
  }
  printer.setPageOrientation(landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
  printer.setCopyCount(std::max(copies, 1));
  QPrintDialog dialog(&printer);
  dialog.setWindowTitle(QStringLiteral("Printer"));
  if (dialog.exec() != QDialog::Accepted) return false;
  landscape = printer.pageLayout().orientation() == QPageLayout::Landscape;
  copies = printer.copyCount();
  const bool toFile = printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty();
  pdfFile = toFile ? toWindows1252(printer.outputFileName()) : std::string();
  return true;
}

}  // namespace orva::platform
