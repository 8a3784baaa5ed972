// The default printer and its jobs on QPrinter (see printer_device.h).

#include "platform/qt/printer_device.h"

#include "platform/qt/canvas_image.h"
#include "platform/qt/pdf_printer.h"
#include "platform/qt/print_job.h"
#include "platform/qt/qt_text.h"

#include <QFileInfo>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

#include <array>

namespace orva::platform {

namespace {

bool& noPrinter() {
  static bool none = false;
  return none;
}

constexpr int kTrueColours = 1 << 24;
constexpr int kMonochromeColours = 2;
constexpr double kTenthsOfMillimetrePerMillimetre = 10.0;

// The system's paper-bin numbers 1..15 as Qt's paper sources (12 and 13 have none).
QPrinter::PaperSource paperSourceOf(int bin) {
  static constexpr std::array<QPrinter::PaperSource, 15> kSources{
      QPrinter::OnlyOne,     QPrinter::Lower,          QPrinter::Middle,      QPrinter::Manual,
      QPrinter::Envelope,    QPrinter::EnvelopeManual, QPrinter::Auto,        QPrinter::Tractor,
      QPrinter::SmallFormat, QPrinter::LargeFormat,    QPrinter::LargeCapacity, QPrinter::Auto,
      QPrinter::Auto,        QPrinter::Cassette,       QPrinter::FormSource};
  return bin >= 1 && bin <= static_cast<int>(kSources.size()) ? kSources[static_cast<std::size_t>(bin - 1)] : QPrinter::Auto;
}

QPrinter::DuplexMode duplexOf(int duplex) {
  switch (duplex) {
    case 2: return QPrinter::DuplexLongSide;
    case 3: return QPrinter::DuplexShortSide;
    default: return QPrinter::DuplexNone;
  }
}

// The saved mode fields that Qt knows onto the printer.
void applySavedFields(QPrinter& printer, const PrinterModeFields& saved) {
  if (saved.paperLength > 0 && saved.paperWidth > 0) {
    const QSizeF millimetres(saved.paperWidth / kTenthsOfMillimetrePerMillimetre,
                             saved.paperLength / kTenthsOfMillimetrePerMillimetre);
    printer.setPageSize(QPageSize(millimetres, QPageSize::Millimeter));
  } else if (saved.paperSize > 0) {
    const QPageSize::PageSizeId id = QPageSize::id(saved.paperSize);
    if (id != QPageSize::Custom) printer.setPageSize(QPageSize(id));
  }
  if (saved.defaultSource > 0) printer.setPaperSource(paperSourceOf(saved.defaultSource));
  if (saved.printQuality > 0) printer.setResolution(saved.printQuality);
  if (saved.colour > 0) printer.setColorMode(saved.colour == 2 ? QPrinter::Color : QPrinter::GrayScale);
  if (saved.duplex > 0) printer.setDuplex(duplexOf(saved.duplex));
  printer.setCollateCopies(saved.collate == 1);
}

class QtPrinterDevice final : public PrinterDevice {
 public:
  explicit QtPrinterDevice(const PrinterSetup& setup) {
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull()) {
      pdf_ = true;
    } else {
      printer_.setPrinterName(info.printerName());
    }
    if (pdf_) usePdfPrinter(printer_, QString());
    printer_.setPageOrientation(setup.landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
    printer_.setCopyCount(std::max(setup.copies, 1));
    if (setup.saved != nullptr) applySavedFields(printer_, *setup.saved);
    if (pdf_) printer_.setPageMargins(QMarginsF(0, 0, 0, 0));
  }

  int dpiX() const override { return printer_.logicalDpiX(); }
  int dpiY() const override { return printer_.logicalDpiY(); }
  int offsetX() const override { return printableArea().left(); }
  int offsetY() const override { return printableArea().top(); }
  bool landscape() const override { return printer_.pageLayout().orientation() == QPageLayout::Landscape; }
  int copies() const override { return printer_.copyCount(); }
  bool colour() const override { return printer_.colorMode() == QPrinter::Color; }
  std::string pdfFile() const override { return pdfFile_; }

  bool begin(std::string_view documentName) override {
    printer_.setDocName(fromWindows1252(documentName));
    if (pdf_) {
      pdfFile_ = pdfFileFor(documentName);
      printer_.setOutputFileName(QString::fromStdString(pdfFile_));
    }
    return painter_.begin(&printer_) && printer_.printerState() != QPrinter::Error;
  }

  void setOrigin(int x, int y) override {
    painter_.resetTransform();
    painter_.translate(x, y);
  }

  bool drawCanvas(Canvas& canvas, const PixelBox& source, int x, int y, int width, int height) override {
    const QImage& image = canvasImage(canvas);
    const QRect from(QPoint(source.left, source.top), QPoint(source.right, source.bottom));
    if (!painter_.isActive() || from.isEmpty() || !image.rect().contains(from)) return false;
    painter_.drawImage(QRect(x, y, width, height), image, from);
    return printer_.printerState() != QPrinter::Error;
  }

  bool end() override {
    if (!painter_.isActive()) return false;
    return painter_.end() && printer_.printerState() != QPrinter::Error;
  }

 private:
  QRect printableArea() const { return printer_.pageLayout().paintRectPixels(printer_.resolution()); }

  QPrinter printer_{QPrinter::HighResolution};
  QPainter painter_;
  bool pdf_ = false;
  std::string pdfFile_;
};

}  // namespace

void setNoPrinterForTests(bool none) { noPrinter() = none; }

PrinterFigures defaultPrinterFigures() {
  PrinterFigures figures;
  if (noPrinter()) return figures;
  const QPrinterInfo info = QPrinterInfo::defaultPrinter();
  QPrinter printer(QPrinter::HighResolution);
  figures.found = true;
  figures.pdf = info.isNull();
  if (figures.pdf) {
    usePdfPrinter(printer, QString());
    figures.device = "PDF";
    figures.port = "FILE:";
  } else {
    printer.setPrinterName(info.printerName());
    figures.device = toWindows1252(info.printerName());
    figures.driver = toWindows1252(info.makeAndModel());
    figures.port = figures.device;
  }
  printer.setPageOrientation(QPageLayout::Portrait);
  const QRect paper = printer.pageLayout().fullRectPixels(printer.resolution());
  figures.paperWidthPixels = paper.width();
  figures.paperHeightPixels = paper.height();
  figures.dpiX = printer.logicalDpiX();
  figures.dpiY = printer.logicalDpiY();
  figures.colours = printer.colorMode() == QPrinter::Color ? kTrueColours : kMonochromeColours;
  return figures;
}

std::unique_ptr<PrinterDevice> createPrinterDevice(const PrinterSetup& setup) {
  if (noPrinter()) return nullptr;
  return std::make_unique<QtPrinterDevice>(setup);
}

std::string pdfFileFor(std::string_view documentName) {
  std::string base(documentName.empty() ? std::string_view("print") : documentName);
  for (char& c : base) {
    if (c == '/' || static_cast<unsigned char>(c) < ' ') c = '_';
  }
  std::string file = base + ".pdf";
  for (int n = 2; QFileInfo::exists(QString::fromStdString(file)); ++n) file = base + "-" + std::to_string(n) + ".pdf";
  return file;
}

}  // namespace orva::platform
