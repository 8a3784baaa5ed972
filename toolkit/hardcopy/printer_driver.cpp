/*
 * Carries out the opcodes of the printer device. Selecting it copies the default printer's page
 * settings into the hardcopy options; beginning a hardcopy opens a job or, when the open bracket
 * already has a PDF job, marks a page as pending; drawing opcodes first start a pending page and
 * then go to the painters. The functions share one PrinterDriverState, in which a null device
 * means that no job is open. A PDF is written to a work file that takes its target's place after
 * the job has ended without failure.
 */
#include "toolkit/hardcopy/printer_driver.h"

#include "platform/qt/print_job.h"
#include "toolkit/core/error_codes.h"
#include "toolkit/core/error_report.h"
#include "toolkit/core/error_state.h"
#include "toolkit/core/truncation.h"
#include "toolkit/graphics/device.h"
#include "toolkit/graphics/device_params.h"
#include "toolkit/graphics/graphics_state.h"
#include "toolkit/graphics/hardcopy_option_words.h"
#include "toolkit/graphics/printer_context.h"
#include "toolkit/graphics/screen_driver.h"
#include "toolkit/graphics/shaded_fill.h"
#include "toolkit/hardcopy/hardcopy_colours.h"
#include "toolkit/hardcopy/hardcopy_state.h"
#include "toolkit/hardcopy/picture_request.h"
#include "toolkit/hardcopy/printer_state.h"
#include "toolkit/hardcopy/vector_drivers.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace orva {

namespace {

constexpr int kPrinterPointsPerInch = 72;  // page options are points
// Upper bound of the colour count reported, and the count used when the printer gives zero or
// less.
constexpr int kPrinterMostColours = 256;
constexpr int kPrinterWhite = 0xFFFFFF;

// The dash patterns at the printer's resolution, gaps widened for the square ends of a wide pen
// (the screen driver's rule at the printer's dots per inch).
void scalePrinterDashes() {
  PrinterDriverState& st = printerDriverState();
  // A negative dpi would become a huge value in the unsigned cast, so it is held at 0. The result
  // depends on both dotsX and penWidth, so the dashes are scaled again whenever a document starts
  // or the pen width changes.
  st.dashes = YYDashScale(static_cast<std::uint32_t>(std::max(st.dotsX, 0)), platform::kScreenResolution, st.penWidth);
}

// With kKeepSettingsCode the printer is not asked again: the option list stays empty, and the
// paper sides and printerError keep the values of the earlier selection. An error found here is
// only stored; startPrinterDocument reports it when a hardcopy begins.
void printerSelect() {
  DeviceParams& p = deviceParams();
  PrinterDriverState& st = printerDriverState();
  std::vector<std::pair<int, int>> options;
  int colours = kPrinterMostColours;
  if (p.code != kKeepSettingsCode) {
    const DefaultPrinterResult printer = YYDefaultPrinter(0);
    HardcopyState& h = hardcopyState();
    h.PaperLongSide = printer.longSide;
    h.PaperShortSide = printer.shortSide;
    printImagePage().printerAvailable = printer.error == 0 ? 1 : 0;
    st.printerError = printer.error;
    // Option 7 follows from this count and makes printerColour draw in monochrome. A printer
    // giving 2 colours gets option 7 = 1; one giving 0 is taken as 256 colours and gets 0.
    colours = printer.colours <= 0 ? kPrinterMostColours : std::min(printer.colours, kPrinterMostColours);
    options = {{1, printer.pageWidth}, {2, printer.pageHeight}, {3, printer.leftMargin}, {4, printer.topMargin},
               {5, printer.landscape}, {8, std::max(printer.copies, 1)}, {7, colours <= 2 ? 1 : 0}};
  }
  const std::string defaultName = hardcopyState().DefaultFileName;
  selectVectorDriver(kPrinterDevice, options, defaultName, false);
  DeviceInformation& info = graphicsState().hardcopyInfo;
  info.colourCount = colours;
  info.gradientFill = YYHasGradientFill();
  info.textBox = 1;
}

// The name of the PDF asked for: the hardcopy's file name when one was given at the start, else
// the one named in the print dialog for the open bracket.
std::string printerNamedPdf() {
  const DeviceParams& p = deviceParams();
  // The start's text counts as a file name only with a parameter count of 0, and blank text falls
  // through to the bracket's name.
  if (p.count == 0 && !p.text.trimmed().empty()) return std::string(p.text.trimmed());
  const PrinterDriverState& st = printerDriverState();
  return st.bracketOpen ? st.bracketNamedPdf : std::string();
}

// A job that could not start (reported): the hardcopy is closed, a PDF work file dropped.
void closeUnstartedPrinterJob() {
  PrinterDriverState& st = printerDriverState();
  // Unlike printerJobFailed, this drops the device without calling end(), as its job never began.
  abandonFileReplacement(st.pdfOutput);
  st.pdfTarget.clear();
  graphicsState().hardcopyOpen = 0;
  st.device.reset();
}

// Error 1 under the routine that began the hardcopy, with the code as the system's reason; the
// hardcopy is closed.
void printerBeginFailed(int code) {
  ToolkitErrorState& errors = toolkitErrors();
  // Both fields are written even for code 0, so the reason of an earlier error does not show up in
  // this report.
  errors.errorSource = code != 0 ? kErrorSourceSystem : 0;
  errors.fileErrorValue = code;
  WErrorReport(kErrorOpeningFile, routineName().str());
  closeUnstartedPrinterJob();
}

// A PDF job writes a work file beside the PDF it is to be (the name asked for, or a fresh one after
// the document), which takes that file's place only when the job is complete: a failed print leaves
// an old file of that name as it was. False when the work file cannot be made (reported, error 1
// under the routine that began the hardcopy, with the system's reason).
bool beginPrinterPdf(PrinterDriverState& st, std::string_view document) {
  st.pdfTarget.clear();
  if (!st.device->printsPdf()) return true;
  const std::string named = printerNamedPdf();
  const std::string target = named.empty() ? platform::pdfFileFor(document, st.bracketFolder) : named;
  st.pdfOutput.routine = routineName().str();
  if (!beginFileReplacement(platform::pdfFileOnDisk(target), st.pdfOutput)) return false;
  // Set only once the work file exists: endPrinterDevice takes a non-empty pdfTarget as the sign
  // that there is a file to commit.
  st.pdfTarget = target;
  st.device->setPdfFile(platform::pdfFileFromDisk(st.pdfOutput.workName));
  return true;
}

// Printer pixels per surface unit. A page 576 points wide at 300 dpi has 576 * 300 / 72 = 2400
// pixels, so a surface 800 wide gives ScaleX 3.0. The lower bound of 1 keeps an empty surface from
// dividing by zero.
void setPrinterScales() {
  const GraphicsState& s = graphicsState();
  const PrinterDriverState& st = printerDriverState();
  HardcopyState& h = hardcopyState();
  h.ScaleX = static_cast<float>(st.pagePixelsX) / static_cast<float>(std::max(s.surfaceWidth, 1));
  h.ScaleY = static_cast<float>(st.pagePixelsY) / static_cast<float>(std::max(s.surfaceHeight, 1));
}

// A new document on the printer (or the bracket's PDF); false when it failed (reported).
bool startPrinterDocument() {
  PrinterDriverState& st = printerDriverState();
  HardcopyState& h = hardcopyState();
  if (st.printerError != 0) {
    printerBeginFailed(st.printerError);
    return false;
  }
  if (deviceParams().ix[0] == 0) h.Title = st.bracketDocument.empty() ? kUntitledHardcopy : st.bracketDocument;
  const std::string document(h.Title.trimmed());
  // A device is still here with bracketJob set when printerEnd left the bracket's PDF open; the
  // job is then reused and no new one begins.
  if (st.device != nullptr && st.bracketJob) {
    st.pagePending = true;  // the next hardcopy of the bracket: its own page
  } else {
    st.device = YYPrinterDC(hardcopyOption(5) == 1 ? 1 : 0, hardcopyOption(8));
    if (st.device == nullptr) {
      printerBeginFailed(kErrorReadingWritingFile);
      return false;
    }
    const std::string pdf = printerNamedPdf();
    // Done before beginPrinterPdf, which asks the device whether it prints to a PDF and then
    // points it at the work file instead of this name.
    if (!pdf.empty()) st.device->setPdfFile(pdf);
    if (!beginPrinterPdf(st, document)) {
      closeUnstartedPrinterJob();
      return false;
    }
    if (!st.device->begin(document)) {
      printerBeginFailed(st.device->beginError());
      return false;
    }
    // A job on a real printer has no PDF file, so it does not become the bracket's job and is
    // ended with its own hardcopy.
    st.bracketJob = st.bracketOpen && !st.device->pdfFile().empty();
    st.pagePending = false;
  }
  platform::PrinterDevice& device = *st.device;
  st.dotsX = device.dpiX();
  st.dotsY = device.dpiY();
  scalePrinterDashes();
  // Margins go from points to dots, less the device's own offset: 36 points at 300 dpi is 150
  // dots, and an offset of 50 leaves 100. Multiplying before the integer division matters, since
  // 300 / 72 cut to 4 first would give 144.
  st.originX = hardcopyOption(3) * st.dotsX / kPrinterPointsPerInch - device.offsetX();
  st.originY = hardcopyOption(4) * st.dotsY / kPrinterPointsPerInch - device.offsetY();
  // For a pending page the origin waits until printerPageReady has started that page.
  if (!st.pagePending) device.setOrigin(st.originX, st.originY);
  st.clip.reset();
  device.page().setClip(nullptr);
  st.fontMade = false;
  st.pagePixelsX = hardcopyOption(1) * st.dotsX / kPrinterPointsPerInch;
  st.pagePixelsY = hardcopyOption(2) * st.dotsY / kPrinterPointsPerInch;
  st.components = st.savedComponents = PrinterRgb{255, 255, 255};
  return true;
}

void printerBegin() {
  // A code of 0 or less opens no document, but the scales are still worked out again if a job is
  // open.
  if (deviceParams().code > 0 && !startPrinterDocument()) return;
  if (printerDriverState().device != nullptr) setPrinterScales();
}

// Ends the document, its PDF put in place: false when the printer failed (reported, error 2, the
// hardcopy closed) or the PDF could not take the old file's place (reported by the replacement).
bool endPrinterDevice(PrinterDriverState& st) {
  // failed() is asked even after a successful end(), so an error the device noted while drawing
  // also counts.
  if (!st.device->end() || st.device->failed()) {
    printerJobFailed();
    return false;
  }
  // The device is released before the commit that puts its work file in place.
  st.device.reset();
  st.bracketJob = false;
  st.printedPdf.clear();
  // No target means the job went to a printer; printedPdf has just been cleared and stays empty.
  if (st.pdfTarget.empty()) return true;
  st.pdfOutput.routine = routineName().str();
  if (!commitFileReplacement(st.pdfOutput)) {
    st.pdfTarget.clear();
    return false;
  }
  // Moving the name out leaves pdfTarget empty, so the next job does not take it for its own.
  st.printedPdf = std::exchange(st.pdfTarget, std::string());
  return true;
}

void printerEnd() {
  PrinterDriverState& st = printerDriverState();
  if (st.device == nullptr) return;
  st.clip.reset();
  st.device->page().setClip(nullptr);
  // If the bracket was closed while this hardcopy was still open, bracketOpen is already false and
  // the PDF is finished here instead.
  if (st.bracketJob && st.bracketOpen) return;  // the bracket's PDF goes on
  endPrinterDevice(st);
}

void printerEndPage() {
  hardcopyState().PageDirty = false;
  // The page is not ejected now, so ending a page just before the hardcopy ends adds no blank
  // sheet.
  printerDriverState().pagePending = true;
}

void printerColour() {
  PrinterDriverState& st = printerDriverState();
  const GraphicsState& s = graphicsState();
  st.savedComponents = st.components;
  if (hardcopyOption(7) != 0) {
    // The argument is true for white: 0xFFFFFF under the RGB model, where bits above the low 24
    // are masked off, or index 0 under the others. 0xFFFF00 counts as not white.
    st.components = monochrome(s.colourModel == kRgbModel ? (s.curRgb & kPrinterWhite) == kPrinterWhite : s.curIndex == 0);
  } else {
    const std::array<int, 3> rgb = colourComponents(currentColourValue());
    st.components = applyColourMode(hardcopyOption(6), PrinterRgb{rgb[0], rgb[1], rgb[2]});
  }
  // The old value is kept in previousDrawingColour, as savedComponents keeps the old components.
  st.previousDrawingColour = std::exchange(st.drawingColour, printerRgbValue(st.components));
}

void printerLineWidth() {
  PrinterDriverState& st = printerDriverState();
  st.penWidth = printerPenWidth(hardcopyOption(9), st.dotsX, st.dotsY);
  // The dash gaps depend on the pen width just set, so they must be scaled after it.
  scalePrinterDashes();
}

void printerClip() {
  PrinterDriverState& st = printerDriverState();
  if (st.device == nullptr) return;
  // The box is kept in the state, not only passed to the page, because printerPageReady has to set
  // it again on the next page.
  st.clip = printerClipBox();
  st.device->page().setClip(&*st.clip);
}

}  // namespace

// One instance for the whole program, made at the first call, so settings carry over from one
// opcode to the next.
PrinterDriverState& printerDriverState() {
  static PrinterDriverState state;
  return state;
}

// Turns a point with y counted upwards into a pixel with y counted downwards. With a surface
// height of 600 and ScaleY 4, y = 599 gives row 0 and y = 0 gives row 2396.
platform::Pixel printerPixel(float x, float y) {
  const HardcopyState& h = hardcopyState();
  const float top = static_cast<float>(graphicsState().surfaceHeight - 1);
  return {truncToInt(x * h.ScaleX), truncToInt((top - y) * h.ScaleY)};
}

// The upper clip edge clipY1 becomes the top row because y is flipped. Right and bottom are
// inclusive: adding 0.99 rounds nearly all fractions up, and 1 is then taken off. At ScaleX 2.5,
// clipX1 = 100 gives 250 - 1 = 249, and 101 gives 252.5, rounded up to 253, less 1 = 252.
platform::PixelBox printerClipBox() {
  const GraphicsState& s = graphicsState();
  const HardcopyState& h = hardcopyState();
  const float top = static_cast<float>(s.surfaceHeight - 1);
  return {truncToInt(s.clipX0 * h.ScaleX), truncToInt((top - s.clipY1) * h.ScaleY),
          truncToInt(s.clipX1 * h.ScaleX + 0.99f) - 1, truncToInt((top - s.clipY0) * h.ScaleY + 0.99f) - 1};
}

int printerLengthX(float length) { return truncToInt(length * hardcopyState().ScaleX); }
int printerLengthY(float length) { return truncToInt(length * hardcopyState().ScaleY); }

// To be called before painting; on false there is no page to paint on, either because no job is
// open or because the job has just failed and been closed.
bool printerPageReady() {
  PrinterDriverState& st = printerDriverState();
  if (st.device == nullptr) return false;
  if (!st.pagePending) return true;
  st.pagePending = false;
  if (!st.device->newPage(hardcopyOption(5) == 1)) {
    printerJobFailed();
    return false;
  }
  // Origin and clip are set again after newPage, since they were held back or set for the page
  // before.
  st.device->setOrigin(st.originX, st.originY);
  st.device->page().setClip(st.clip ? &*st.clip : nullptr);
  return true;
}

// Line types 1 to 7 take the table one place lower, so type 3 uses dashes[2]; type 0 or anything
// outside the range gives a solid pen without square caps. The count is clamped so that the copy
// stays inside the table.
platform::PagePen ruledPen(int rgb, int width, int lineType, const DashTables& dashes) {
  platform::PagePen pen;
  pen.rgb = rgb;
  pen.width = width;
  if (lineType >= 1 && lineType <= 7) {
    const DashTable& table = dashes[static_cast<std::size_t>(lineType - 1)];
    pen.dashes.assign(table.entries.begin(), table.entries.begin() + std::clamp(table.count, 0, kLongestDashTable));
    pen.squareCaps = true;
  }
  return pen;
}

platform::PagePen printerPen() {
  const PrinterDriverState& st = printerDriverState();
  return ruledPen(st.drawingColour, st.penWidth, st.lineType, st.dashes);
}

// Takes over the colour alone; width and dashes keep the defaults of PagePen, whatever line type
// and pen width are set.
platform::PagePen printerOutlinePen() {
  platform::PagePen pen;
  pen.rgb = printerDriverState().drawingColour;
  return pen;
}

// Reports first, then clears the job. With the device gone, the drawing opcodes that still follow
// in this hardcopy are ignored by YYPrinterDriver.
void printerJobFailed() {
  PrinterDriverState& st = printerDriverState();
  ToolkitErrorState& errors = toolkitErrors();
  errors.errorSource = 0;
  errors.fileErrorValue = 0;
  WErrorReport(kErrorReadingWritingFile, routineName().str());
  if (st.device != nullptr) {
    st.device->end();
    st.device.reset();
  }
  abandonFileReplacement(st.pdfOutput);  // the failed PDF goes; a file it was to replace stays
  st.pdfTarget.clear();
  st.bracketJob = false;
  st.printedPdf.clear();
  graphicsState().hardcopyOpen = 0;
  hardcopyState().PageDirty = false;
}

void YYPrintBracketOpen(std::string_view document, std::string_view folder) {
  PrinterDriverState& st = printerDriverState();
  if (st.bracketOpen) return;
  st.bracketOpen = true;
  st.bracketDocument = document;
  st.bracketFolder = folder;
  st.bracketNamedPdf.clear();
}

std::string bracketPdfFile() {
  const PrinterDriverState& st = printerDriverState();
  if (!st.bracketOpen) return {};
  if (!st.bracketNamedPdf.empty()) return st.bracketNamedPdf;
  return platform::pdfFileFor(st.bracketDocument.empty() ? kUntitledHardcopy : st.bracketDocument, st.bracketFolder);
}

void nameBracketPdf(std::string_view file) {
  PrinterDriverState& st = printerDriverState();
  // The name is read when a device is opened, so it does not move a PDF that the bracket's job has
  // already begun.
  if (st.bracketOpen) st.bracketNamedPdf = file;
}

bool YYPrintBracketClose() {
  PrinterDriverState& st = printerDriverState();
  st.bracketOpen = false;
  st.bracketDocument.clear();
  st.bracketFolder.clear();
  st.bracketNamedPdf.clear();
  // With a hardcopy still open the PDF is left alone and true is returned; printerEnd then
  // completes it, as bracketOpen is now false.
  if (st.device == nullptr || !st.bracketJob || graphicsState().hardcopyOpen > 0) return true;
  return endPrinterDevice(st);
}

const std::string& printedPdfFile() { return printerDriverState().printedPdf; }

void YYPrinterDriver(int opcode) {
  DeviceParams& params = deviceParams();
  PrinterDriverState& st = printerDriverState();
  switch (opcode) {
    case kOpStart:
      // A probe only wants the device number back in count; nothing is selected.
      if (params.count == kProbeCount) {
        params.count = kPrinterDevice;
      } else {
        printerSelect();
      }
      return;
    case kOpBegin: printerBegin(); return;
    case kOpEndHardcopy: printerEnd(); return;
    case kOpEndPage: printerEndPage(); return;
    case kOpColour:
    case kOpReloadColours: printerColour(); return;
    // The range matches ruledPen, where 0 is solid and 1 to 7 pick a dash table.
    case kOpLineType: st.lineType = std::clamp(graphicsState().lineType, 0, 7); return;
    case kOpPenWidth: printerLineWidth(); return;
    case kOpClip: printerClip(); return;
    case kOpFont:
    case kOpTextAngle: printerFont(); return;
    case kOpTextExtent: printerTextWidth(); return;
    case kOpShadedPolygon: printerScanFill(); return;
    default: break;
  }
  // The opcodes above set state or look after themselves and return before this point, so changing
  // a colour or pen does not start a pending page.
  if (st.device == nullptr || !printerPageReady()) return;
  switch (opcode) {
    case kOpLine: printerLine(); return;
    case kOpPolyline: printerPolyline(); return;
    case kOpEllipseTwoColour:
    case kOpParallelogramTwoColour:
    case kOpRectangleTwoColour:
    case kOpTriangleTwoColour:
    case kOpPieTwoColour:
    case kOpPolygonTwoColour: printerArea(opcode); return;
    case kOpArc: printerArc(opcode); return;
    case kOpPixel: printerPoint(); return;
    case kOpText: printerText(); return;
    case kOpPictureFile: pagePictureFile(kPrinterDevice); return;
    default: return;
  }
}

}  // namespace orva
