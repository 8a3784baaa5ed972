// The editor's printed pages and its font dialog (see editor_formats.h).

#include "platform/qt/editor_formats_qt.h"

#include "platform/qt/pdf_printer.h"
#include "platform/qt/qt_text.h"

#include <QFontDialog>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTextCursor>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>

namespace orva::platform {

namespace {

constexpr double kMarginThousandthsPerInch = 1000.0;
// The document is laid out at the screen's logical resolution and drawn scaled to the printer's.
constexpr double kLayoutPixelsPerInch = 96.0;

// Output goes to a PDF when a file is named, and also when no printer is installed.
bool printsToFile(const std::string& pdfFile) { return !pdfFile.empty() || QPrinterInfo::availablePrinters().isEmpty(); }

// An inch of 1440 twips becomes 96 layout pixels.
double layoutPixels(int twips) { return twips * kLayoutPixelsPerInch / kTwipsPerInch; }

// The one answer shared by setFontDialogAnswer and runFontDialog, created at first use.
FontDialogAnswer& fontDialogAnswer() {
  static FontDialogAnswer answer;
  return answer;
}

}  // namespace

// In thousandths of an inch, cut down to whole numbers: 0.1667 inch gives 166. Output to a file
// keeps the default margins and asks no printer.
PrinterMinimumMargins printerMinimumMargins(const std::string& pdfFile) {
  PrinterMinimumMargins margins;
  if (printsToFile(pdfFile)) return margins;
  QPrinter printer(QPrinter::HighResolution);
  QPageLayout layout = printer.pageLayout();
  layout.setUnits(QPageLayout::Inch);
  const QMarginsF inches = layout.minimumMargins();
  const auto thousandths = [](double value) { return static_cast<int>(value * kMarginThousandthsPerInch); };
  margins = {thousandths(inches.left()), thousandths(inches.top()), thousandths(inches.right()), thousandths(inches.bottom())};
  return margins;
}

// Works on a clone cut down to the requested range, so the editor's document stays as it is.
// Returns the number of pages, 0 for an empty range and -1 when the print area is empty or
// painting cannot begin or end.
int printDocument(const QTextDocument& document, const EditorPrintRequest& request) {
  std::unique_ptr<QTextDocument> pages(document.clone());
  const int length = pages->characterCount() - 1;
  const int start = std::clamp(request.start, 0, length);
  const int end = std::clamp(request.end, start, length);
  QTextCursor cursor(pages.get());
  // The tail goes first: removing the head would shift every later position, and end would no
  // longer fit.
  cursor.setPosition(end);
  cursor.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
  cursor.removeSelectedText();
  cursor.setPosition(0);
  cursor.setPosition(start, QTextCursor::KeepAnchor);
  cursor.removeSelectedText();
  // Pixel-sized fonts would not scale with the page: the default font in points.
  QFont font = pages->defaultFont();
  // A font set in pixels reports no positive point size; 16 pixels at 96 to the inch become 12
  // points.
  if (font.pointSizeF() <= 0) font.setPointSizeF(font.pixelSize() * 72.0 / kLayoutPixelsPerInch);
  pages->setDefaultFont(font);
  // The request's rectangle alone places the text, so the document adds no margin of its own.
  pages->setDocumentMargin(0);
  const QSizeF page(layoutPixels(request.right - request.left), layoutPixels(request.bottom - request.top));
  if (page.width() <= 0 || page.height() <= 0) return -1;
  pages->setPageSize(page);

  QPrinter printer(QPrinter::HighResolution);
  if (printsToFile(request.pdfFile)) {
    const std::string file = request.pdfFile.empty() ? request.documentName + ".pdf" : request.pdfFile;
    usePdfPrinter(printer, fromWindows1252(file));
  }
  printer.setDocName(fromWindows1252(request.documentName));
  // The page size is given upright and then turned by the orientation. Paper 15840 twips wide and
  // 12240 high becomes a 12240 by 15840 page in landscape.
  const bool landscape = request.paperWidth > request.paperHeight;
  const QSizeF inches(std::min(request.paperWidth, request.paperHeight) / kTwipsPerInch,
                      std::max(request.paperWidth, request.paperHeight) / kTwipsPerInch);
  printer.setPageSize(QPageSize(inches, QPageSize::Inch, QString(), QPageSize::ExactMatch));
  printer.setPageOrientation(landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
  // Puts the origin at the paper's corner, from which the request's left and top are measured.
  printer.setFullPage(true);
  printer.setPageMargins(QMarginsF(0, 0, 0, 0));
  QPainter painter;
  if (!painter.begin(&printer)) return -1;
  // A printer of 1200 dots per inch gives a scale of 12.5.
  const double scaleX = printer.logicalDpiX() / kLayoutPixelsPerInch;
  const double scaleY = printer.logicalDpiY() / kLayoutPixelsPerInch;
  // Even an empty document has one page, so an empty range is counted as 0 here.
  const int count = end > start ? pages->pageCount() : 0;
  for (int k = 0; k < count; ++k) {
    if (k > 0) printer.newPage();
    painter.save();
    painter.scale(scaleX, scaleY);
    // Pages lie below one another in the document. Moving up by k page heights brings page k to
    // the print area: with pages 900 pixels high, page 2 moves up 1800. The rectangle passed to
    // drawContents keeps the neighbouring pages out.
    painter.translate(layoutPixels(request.left), layoutPixels(request.top) - k * page.height());
    pages->drawContents(&painter, QRectF(QPointF(0, k * page.height()), page));
    painter.restore();
  }
  return painter.end() ? count : -1;
}

void setFontDialogAnswer(FontDialogAnswer answer) { fontDialogAnswer() = std::move(answer); }

namespace {

QFont qtFontOf(const EditorFontChoice& choice) {
  QFont font(fromWindows1252(choice.face));
  font.setPointSizeF(choice.twips / kTwipsPerPoint);
  font.setBold((choice.effects & kEffectBold) != 0);
  font.setItalic((choice.effects & kEffectItalic) != 0);
  font.setUnderline((choice.effects & kEffectUnderline) != 0);
  font.setStrikeOut((choice.effects & kEffectStrikeOut) != 0);
  return font;
}

// Rounded to the nearest twip, so 8.25 points give 165. The effects are replaced as a whole; no
// earlier bits remain.
void takeQtFont(const QFont& font, EditorFontChoice& choice) {
  choice.face = toWindows1252(font.family());
  choice.twips = static_cast<int>(std::lround(font.pointSizeF() * kTwipsPerPoint));
  choice.effects = (font.bold() ? kEffectBold : 0) | (font.italic() ? kEffectItalic : 0) |
                   (font.underline() ? kEffectUnderline : 0) | (font.strikeOut() ? kEffectStrikeOut : 0);
}

}  // namespace

// The handle must be the QFontDialog that runFontDialog passes to the answer; the functions below
// cast it unchecked too.
EditorFontChoice fontDialogFont(void* dialog) {
  EditorFontChoice choice;
  takeQtFont(static_cast<QFontDialog*>(dialog)->currentFont(), choice);
  return choice;
}

void setFontDialogFont(void* dialog, const EditorFontChoice& font) {
  static_cast<QFontDialog*>(dialog)->setCurrentFont(qtFontOf(font));
}

// Either call ends the exec() that runFontDialog is waiting in.
void endFontDialog(void* dialog, bool ok) {
  auto* fonts = static_cast<QFontDialog*>(dialog);
  if (ok) {
    fonts->accept();
  } else {
    fonts->reject();
  }
}

void fontDialogFrame(void* dialog, int& x, int& y, int& width, int& height) {
  const QRect frame = static_cast<QFontDialog*>(dialog)->frameGeometry();
  x = frame.x();
  y = frame.y();
  width = frame.width();
  height = frame.height();
}

// Changes choice only when the dialog is accepted. On the offscreen platform without an answer it
// returns false at once, as nobody could close the modal dialog.
bool runFontDialog(QWidget* owner, EditorFontChoice& choice) {
  // A copy, so that setting another answer while the dialog runs leaves this one intact.
  const FontDialogAnswer answer = fontDialogAnswer();
  if (!answer && QGuiApplication::platformName() == QLatin1String("offscreen")) return false;
  QFontDialog dialog(qtFontOf(choice), owner);
  dialog.setOption(QFontDialog::DontUseNativeDialog);
  dialog.setOption(QFontDialog::ScalableFonts);
  // Fires once exec() runs its event loop, when the dialog is already up. The captured locals
  // outlive it because exec() returns before they go.
  if (answer) QTimer::singleShot(0, &dialog, [&dialog, &answer] { answer(&dialog); });
  if (dialog.exec() != QDialog::Accepted) return false;
  takeQtFont(dialog.selectedFont(), choice);
  return true;
}

}  // namespace orva::platform
