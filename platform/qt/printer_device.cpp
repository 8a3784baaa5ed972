// The default printer and its jobs on QPrinter (see printer_device.h).

#include "platform/qt/printer_device.h"

#include "platform/qt/canvas_image.h"
#include "platform/qt/pdf_printer.h"
#include "platform/qt/print_job.h"
#include "platform/qt/qt_page_painter.h"
#include "platform/qt/qt_text.h"

#include <QFile>
#include <QFileInfo>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

#include <array>
#include <cerrno>
#include <cstdio>
#include <vector>

namespace orva::platform {

namespace {

bool& noPrinter() {
  static bool none = false;
  return none;
}

std::vector<QImage>& pageImages() {
  static std::vector<QImage> pages;
  return pages;
}

bool& onPageImages() {
  static bool images = false;
  return images;
}

// Whether the file (named in Windows-1252) can be written; otherwise the system's reason. A file
// made by the test only is removed again.
int writableError(const std::string& file) {
  const QString name = fromWindows1252(file);
  const bool existed = QFileInfo::exists(name);
  const QByteArray systemName = QFile::encodeName(name);
  std::FILE* stream = std::fopen(systemName.constData(), "ab");
  if (stream == nullptr) return errno != 0 ? errno : EACCES;
  std::fclose(stream);
  if (!existed) std::remove(systemName.constData());
  return 0;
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
  bool printsPdf() const override { return pdf_; }

  bool begin(std::string_view documentName) override {
    printer_.setDocName(fromWindows1252(documentName));
    if (pdf_) {
      if (pdfFile_.empty()) pdfFile_ = pdfFileFor(documentName);
      beginError_ = writableError(pdfFile_);
      if (beginError_ != 0) return false;
      printer_.setOutputFileName(fromWindows1252(pdfFile_));
    }
    if (!painter_.begin(&printer_) || printer_.printerState() == QPrinter::Error) return false;
    page_ = createQtPagePainter(painter_);
    return true;
  }

  void setPdfFile(const std::string& file) override {
    if (!pdf_) {
      const QPageLayout layout = printer_.pageLayout();
      usePdfPrinter(printer_, QString());
      printer_.setPageLayout(layout);
      pdf_ = true;
    }
    printer_.setPageMargins(QMarginsF(0, 0, 0, 0));
    pdfFile_ = file;
  }

  int beginError() const override { return beginError_; }
  PagePainter& page() override { return *page_; }
  bool newPage(bool landscape) override {
    printer_.setPageOrientation(landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
    return printer_.newPage() && !failed();
  }
  bool failed() const override { return printer_.printerState() == QPrinter::Error; }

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
    const bool ended = painter_.end() && printer_.printerState() != QPrinter::Error;
    return ended && (!pdf_ || pdfComplete(pdfFile_));
  }

 private:
  QRect printableArea() const { return printer_.pageLayout().paintRectPixels(printer_.resolution()); }

  QPrinter printer_{QPrinter::HighResolution};
  QPainter painter_;
  std::unique_ptr<PagePainter> page_;
  bool pdf_ = false;
  std::string pdfFile_;
  int beginError_ = 0;
};

// A job that paints images of its pages, the PDF printer's paper at its resolution.
class PageImageDevice final : public PrinterDevice {
 public:
  explicit PageImageDevice(const PrinterSetup& setup) : landscape_(setup.landscape), copies_(std::max(setup.copies, 1)) {
    QPrinter printer(QPrinter::HighResolution);
    usePdfPrinter(printer, QString());
    printer.setPageOrientation(setup.landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
    if (setup.saved != nullptr) applySavedFields(printer, *setup.saved);
    paper_ = printer.pageLayout().fullRectPixels(printer.resolution()).size();
    dpi_ = printer.resolution();
  }

  int dpiX() const override { return dpi_; }
  int dpiY() const override { return dpi_; }
  int offsetX() const override { return 0; }
  int offsetY() const override { return 0; }
  bool landscape() const override { return landscape_; }
  int copies() const override { return copies_; }
  bool colour() const override { return true; }
  std::string pdfFile() const override { return {}; }
  bool printsPdf() const override { return false; }
  bool begin(std::string_view) override { return startPage(); }
  void setOrigin(int x, int y) override {
    painter_.resetTransform();
    painter_.translate(x, y);
  }
  bool drawCanvas(Canvas& canvas, const PixelBox& source, int x, int y, int width, int height) override {
    const QRect from(QPoint(source.left, source.top), QPoint(source.right, source.bottom));
    painter_.drawImage(QRect(x, y, width, height), canvasImage(canvas), from);
    return true;
  }
  bool end() override {
    if (!painter_.isActive()) return false;
    return painter_.end();
  }
  void setPdfFile(const std::string&) override {}
  int beginError() const override { return 0; }
  PagePainter& page() override { return *page_; }
  bool newPage(bool landscape) override {
    const QTransform origin = painter_.transform();
    painter_.end();
    if (landscape != landscape_) paper_.transpose();
    landscape_ = landscape;
    if (!startPage()) return false;
    painter_.setTransform(origin);
    return true;
  }
  bool failed() const override { return false; }

 private:
  bool startPage() {
    std::vector<QImage>& pages = pageImages();
    pages.emplace_back(paper_, QImage::Format_RGB32);
    pages.back().fill(Qt::white);
    if (!painter_.begin(&pages.back())) return false;
    page_ = createQtPagePainter(painter_);
    return true;
  }

  bool landscape_ = false;
  int copies_ = 1;
  QSize paper_;
  int dpi_ = kPdfResolution;
  QPainter painter_;
  std::unique_ptr<PagePainter> page_;
};

}  // namespace

// Qt's PDF writer does not tell when its writes fail: a PDF counts as written when it reads back
// with its header and, for a plain file, its end-of-file mark.
bool pdfComplete(const std::string& file) {
  QFile pdf(fromWindows1252(file));
  if (!pdf.open(QIODevice::ReadOnly) || !pdf.read(5).startsWith("%PDF-")) return false;
  if (!QFileInfo(pdf).isFile()) return true;
  constexpr qint64 kTail = 32;
  if (pdf.size() < kTail || !pdf.seek(pdf.size() - kTail)) return false;
  return pdf.read(kTail).contains("%%EOF");
}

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
  const QRect paint = printer.pageLayout().paintRectPixels(printer.resolution());
  figures.offsetLeft = paint.left() - paper.left();
  figures.offsetTop = paint.top() - paper.top();
  figures.offsetRight = paper.right() - paint.right();
  figures.offsetBottom = paper.bottom() - paint.bottom();
  const QSize points = printer.pageLayout().pageSize().sizePoints();
  figures.paperWidthPoints = points.width();
  figures.paperHeightPoints = points.height();
  figures.dpiX = printer.logicalDpiX();
  figures.dpiY = printer.logicalDpiY();
  figures.colours = printer.colorMode() == QPrinter::Color ? kTrueColours : kMonochromeColours;
  return figures;
}

void printOnPageImagesForTests(bool on) { onPageImages() = on; }

int pageImageCount() { return static_cast<int>(pageImages().size()); }

int pageImagePixel(int page, int x, int y) {
  if (page < 0 || page >= pageImageCount()) return -1;
  const QImage& image = pageImages()[static_cast<std::size_t>(page)];
  if (!image.valid(x, y)) return -1;
  const QRgb c = image.pixel(x, y);
  return qRed(c) + 256 * qGreen(c) + 65536 * qBlue(c);
}

bool savePageImage(int page, const std::string& file) {
  if (page < 0 || page >= pageImageCount()) return false;
  return pageImages()[static_cast<std::size_t>(page)].save(QString::fromStdString(file));
}

void clearPageImages() { pageImages().clear(); }

std::unique_ptr<PrinterDevice> createPrinterDevice(const PrinterSetup& setup) {
  if (noPrinter()) return nullptr;
  if (onPageImages()) return std::make_unique<PageImageDevice>(setup);
  return std::make_unique<QtPrinterDevice>(setup);
}

std::string pdfFileFor(std::string_view documentName, std::string_view folder) {
  std::string base(documentName.empty() ? std::string_view("print") : documentName);
  for (char& c : base) {
    if (c == '/' || static_cast<unsigned char>(c) < ' ') c = '_';
  }
  if (!folder.empty()) base = std::string(folder) + (folder.back() == '/' ? "" : "/") + base;
  std::string file = base + ".pdf";
  for (int n = 2; QFileInfo::exists(fromWindows1252(file)); ++n) file = base + "-" + std::to_string(n) + ".pdf";
  return file;
}

std::string pdfFileOnDisk(std::string_view file) { return QFile::encodeName(fromWindows1252(file)).toStdString(); }

std::string pdfFileFromDisk(std::string_view diskName) {
  return toWindows1252(QFile::decodeName(QByteArray(diskName.data(), static_cast<qsizetype>(diskName.size()))));
}

}  // namespace orva::platform
