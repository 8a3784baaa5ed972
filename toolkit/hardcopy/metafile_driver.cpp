/*
 * Turns numbered driver requests into one metafile, whose settings, painter and output choice live
 * in a single shared state. Selecting the device stores its options, and a begin request with a
 * positive code resets the state, works out the page size and opens the output. Colour, line and
 * font requests then change what later drawings read, so their order matters. The end request
 * finishes the records, sends them to the plot file or the clipboard and resets the state. Drawing
 * requests outside begin and end find no page and are ignored. Freeing a picture slot is separate
 * and does not touch that state.
 */
#include "toolkit/hardcopy/metafile_driver.h"

#include "platform/qt/print_job.h"
#include "platform/qt/unicode_text.h"
#include "toolkit/core/error_report.h"
#include "toolkit/core/truncation.h"
#include "toolkit/graphics/device.h"
#include "toolkit/graphics/device_params.h"
#include "toolkit/graphics/graphics_state.h"
#include "toolkit/graphics/hardcopy_option_words.h"
#include "toolkit/graphics/picture_slots.h"
#include "toolkit/graphics/shaded_fill.h"
#include "toolkit/hardcopy/hardcopy_colours.h"
#include "toolkit/hardcopy/hardcopy_state.h"
#include "toolkit/hardcopy/metafile_state.h"
#include "toolkit/hardcopy/picture_request.h"
#include "toolkit/hardcopy/plot_file.h"
#include "toolkit/hardcopy/printer_state.h"
#include "toolkit/hardcopy/tee_painter.h"
#include "toolkit/hardcopy/vector_drivers.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <string>
#include <utility>

namespace orva {

namespace {

constexpr int kMetafilePageWidth = 756;   // points: a page of 10.5 x 7.5 inches
constexpr int kMetafilePageHeight = 540;
constexpr int kTenthsOfPointPerPoint = 10;
constexpr int kTenthsOfPointPerInch = 720;
constexpr int kMetafilePointsPerInch = 72;
constexpr int kTenthsOfMmPerInch = 254;  // with points x 10: the frame in 0.01 mm
constexpr int kKindOption = 27;
constexpr int kStockDashesOption = 29;
constexpr int kErrorInvalidMetafile = 1060;
constexpr int kErrorClipboard = 1094;
constexpr int kClipboardDpi = 96;  // the PNG beside a metafile on the clipboard
constexpr std::string_view kMetafileDescription = "JQZ metafile driver";

// The stock pen style of each line type: solid, dot, dash, dash-dot, dash-dot-dot.
constexpr std::array<int, 8> kStockStyles = {0, 2, 1, 3, 4, 3, 1, 4};

// Options 1 and 2 hold the page size in points; startMetafile reads them back, so values changed
// between selection and begin take effect.
void metafileSelect() {
  selectVectorDriver(kMetafileDevice,
                     std::to_array<std::pair<int, int>>(
                         {{1, kMetafilePageWidth}, {2, kMetafilePageHeight}, {kKindOption, kPlaceableWmf},
                          {kStockDashesOption, 0}}),
                     "", false);
  DeviceInformation& info = graphicsState().hardcopyInfo;
  info.gradientFill = YYHasGradientFill();
  info.textBox = 1;
  // Proportional text a character at a time: libwmf places a whole centred or right-aligned text
  // by a width other than the one it draws, and draws it without the font's width.
  info.wholeProportionalText = 0;
}

// Dash lengths depend on the resolution and, in an enhanced metafile, on the pen width, so this
// must run again after either changes. A WMF counts the width as 1, and its dashes do not grow
// with the pen. The resolution passed on is at least 1.
void rescaleMetafileDashes() {
  MetafileDriverState& st = metafileDriverState();
  const int dpi = st.enhanced ? st.referenceDpi : kTenthsOfPointPerInch;
  st.dashes = YYDashScale(static_cast<std::uint32_t>(std::max(dpi, 1)), platform::kScreenResolution,
                          st.enhanced ? st.penWidth : 1);
}

// The description of an enhanced metafile: the driver, a NUL, the title, two NULs.
std::u16string metafileDescription() {
  // Joining std::string objects keeps the NUL as an ordinary character in the middle; a C string
  // would end there and lose the title.
  const std::string text = std::string(kMetafileDescription) + '\0' + std::string(hardcopyState().Title.trimmed());
  std::u16string description = platform::utf16Text(text, false);
  description.append(2, u'\0');
  return description;
}

// The placeable header goes to the file at once; false (reported, the file dropped) when it could
// not be written.
bool writePlaceableHeader() {
  // The header has to reach the file before the records, which metafileEnd appends only when the
  // hardcopy closes.
  const MetafileBytes header = placeableHeader(hardcopyOption(1), hardcopyOption(2));
  YYPlotBytes(kPlotFileSlot, std::as_bytes(std::span(header)), static_cast<int>(header.size()));
  if (outputFailed() == 0) return true;
  YYPlotFileClose(kPlotFileSlot);
  graphicsState().hardcopyOpen = 0;
  return false;
}

// Returns false when the output cannot be opened or the header cannot be written. The painter has
// not been made by then, so metafilePage stays null and later drawings and the end request do
// nothing.
bool startMetafile() {
  const DeviceParams& p = deviceParams();
  MetafileDriverState& st = metafileDriverState();
  // Assigning a fresh state destroys a painter or clipboard picture left from before and clears
  // fontMade, so the first text makes its font anew.
  st = MetafileDriverState{};
  // An option outside the known kinds is drawn to the nearest one: 5 becomes an enhanced metafile,
  // -1 a plain WMF.
  st.kind = std::clamp(hardcopyOption(kKindOption), kPlainWmf, kEnhancedMetafile);
  st.enhanced = st.kind == kEnhancedMetafile;
  st.toClipboard = p.count != 0;
  st.stockDashes = hardcopyOption(kStockDashesOption) != 0;
  if (p.ix[0] == 0) hardcopyState().Title = kUntitledHardcopy;
  // The products are formed in 64 bits, so a large page option does not overflow before the
  // division.
  const std::int64_t pageWidth = std::int64_t{hardcopyOption(1)} * kTenthsOfPointPerPoint;
  const std::int64_t pageHeight = std::int64_t{hardcopyOption(2)} * kTenthsOfPointPerPoint;
  // For the page of 756 points, 7560 x 254 / 72 gives 26670 hundredths of a millimetre, which is
  // 10.5 inches.
  st.frameWidth = static_cast<int>(pageWidth * kTenthsOfMmPerInch / kMetafilePointsPerInch);
  st.frameHeight = static_cast<int>(pageHeight * kTenthsOfMmPerInch / kMetafilePointsPerInch);
  st.width = static_cast<int>(pageWidth);
  st.height = static_cast<int>(pageHeight);
  if (st.enhanced) {
    const PictureReference reference = YYReferenceDevice();
    st.referenceDpi = reference.dpiX;
    // An enhanced metafile replaces the 1/720 inch size with reference pixels: at 96 dpi, 7560 x
    // 96 / 720 gives 1008. The pen factor below is then 1008 / 7560, about 0.133; a page without
    // width takes 1.
    st.width = static_cast<int>(pageWidth * reference.dpiX / kTenthsOfPointPerInch);
    st.height = static_cast<int>(pageHeight * reference.dpiY / kTenthsOfPointPerInch);
    st.penWidthFactor = pageWidth > 0 ? static_cast<double>(st.width) / static_cast<double>(pageWidth) : 1.0;
  }
  if (!st.toClipboard) {
    // Only a file needs opening; for the clipboard the bytes stay in memory until the end request.
    if (!openVectorOutput()) return false;
    if (st.kind == kPlaceableWmf && !writePlaceableHeader()) return false;
  }
  st.metafile = std::make_unique<MetafilePainter>(st.enhanced);
  MetafileRecords& records = st.metafile->records();
  records.setMapModeAnisotropic();
  // One more than the size in each direction, so that coordinate 0 and coordinate width both lie
  // inside the window. These settings come first because they govern the records after them, and
  // the transparent background matches the state in which the painter starts.
  records.setWindowExtent(st.width + 1, st.height + 1);
  records.setBackgroundMode(false);
  records.setAlternateFill();
  if (st.toClipboard) {
    // The picture beside the metafile is sized at 96 dpi: 756 points become 756 x 96 / 72 = 1008
    // pixels. Multiplying before dividing keeps the fraction from being lost early.
    st.clipboard = platform::createClipboardPicture(st.width, st.height, hardcopyOption(1) * kClipboardDpi / kMetafilePointsPerInch,
                                                    hardcopyOption(2) * kClipboardDpi / kMetafilePointsPerInch);
    // With a clipboard picture, metafilePage returns the tee, so one drawing call reaches both the
    // records and the picture.
    st.tee = std::make_unique<TeePainter>(*st.metafile, st.clipboard->page());
  }
  rescaleMetafileDashes();
  return true;
}

void metafileBegin() {
  // A code of zero or less starts no new metafile and only works out the scales again. When the
  // start fails, the old scales stay.
  if (deviceParams().code > 0 && !startMetafile()) return;
  const MetafileDriverState& st = metafileDriverState();
  const GraphicsState& s = graphicsState();
  HardcopyState& h = hardcopyState();
  // Page units for each surface pixel: a WMF 7560 units wide over a surface of 1000 pixels scales
  // by 7.56. A surface of zero size counts as 1, which avoids dividing by zero.
  h.ScaleX = static_cast<float>(st.width) / static_cast<float>(std::max(s.surfaceWidth, 1));
  h.ScaleY = static_cast<float>(st.height) / static_cast<float>(std::max(s.surfaceHeight, 1));
}

void metafileEnd() {
  MetafileDriverState& st = metafileDriverState();
  if (st.metafile == nullptr) return;
  // Dropping the font adds a record of its own, so it must come before finish closes the record
  // list.
  st.metafile->dropFont();
  const MetafileBytes bytes = st.metafile->records().finish(
      {st.frameWidth, st.frameHeight, st.width, st.height, metafileDescription()});
  if (st.toClipboard) {
    if (!st.clipboard->deliver(st.enhanced ? "image/x-emf" : "image/x-wmf", bytes)) {
      WErrorReport(kErrorClipboard, routineName().str());
    }
  } else {
    YYPlotBytes(kPlotFileSlot, std::as_bytes(std::span(bytes)), static_cast<int>(bytes.size()));
    YYPlotFileClose(kPlotFileSlot);
  }
  // Frees the painter, the tee and the clipboard picture, and makes a second end request return at
  // once.
  st = MetafileDriverState{};
}

void metafileColour() {
  MetafileDriverState& st = metafileDriverState();
  // The old components are saved before they are overwritten; metafileArea needs both sets to
  // bring the two colours back after a fill.
  st.savedComponents = st.components;
  const std::array<int, 3> rgb = colourComponents(currentColourValue());
  st.components = applyColourMode(hardcopyOption(6), PrinterRgb{rgb[0], rgb[1], rgb[2]});
  st.previousDrawingColour = std::exchange(st.drawingColour, printerRgbValue(st.components));
}

void metafileLineType() {
  MetafileDriverState& st = metafileDriverState();
  // The range matches the eight entries of kStockStyles, so the index below stays inside the
  // table: a line type of 9 is taken as 7, stock style 4.
  st.lineType = std::clamp(graphicsState().lineType, 0, 7);
  if (st.metafile != nullptr) {
    st.metafile->setDashStyle(kStockStyles[static_cast<std::size_t>(st.lineType)], st.stockDashes);
  }
}

void metafileLineWidth() {
  MetafileDriverState& st = metafileDriverState();
  const int option = hardcopyOption(kHardcopyLineWidthOption);
  // With a factor of 0.133 a width option of 20 gives 2.67, cut to 2 pixels. A WMF takes the
  // option unchanged, since its unit is already 1/720 inch.
  st.penWidth = st.enhanced ? truncToInt(static_cast<float>(option * st.penWidthFactor)) : option;
  rescaleMetafileDashes();
}

void metafileClip() {
  MetafileDriverState& st = metafileDriverState();
  if (!st.enhanced || metafilePage() == nullptr) return;
  const platform::PixelBox box = printerClipBox();
  metafilePage()->setClip(&box);
}

}  // namespace

MetafileDriverState& metafileDriverState() {
  static MetafileDriverState state;
  return state;
}

platform::PagePainter* metafilePage() {
  MetafileDriverState& st = metafileDriverState();
  // The tee comes first because it draws on the metafile as well; returning the metafile alone
  // would leave the clipboard picture empty.
  if (st.tee != nullptr) return st.tee.get();
  return st.metafile.get();
}

platform::PagePen metafilePen() {
  const MetafileDriverState& st = metafileDriverState();
  return ruledPen(st.drawingColour, st.penWidth, st.lineType, st.dashes);
}

void YYMetafileDriver(int opcode) {
  DeviceParams& params = deviceParams();
  switch (opcode) {
    case kOpStart:
      // A probe is answered with the device number in count and selects nothing, so the current
      // device's options survive it.
      if (params.count == kProbeCount) {
        params.count = kMetafileDevice;
      } else {
        metafileSelect();
      }
      return;
    case kOpBegin: metafileBegin(); return;
    case kOpEndHardcopy: metafileEnd(); return;
    case kOpEndPage: hardcopyState().PageDirty = false; return;
    case kOpColour:
    case kOpReloadColours: metafileColour(); return;
    case kOpLineType: metafileLineType(); return;
    case kOpPenWidth: metafileLineWidth(); return;
    case kOpClip: metafileClip(); return;
    case kOpFont:
    case kOpTextAngle: metafileFont(); return;
    case kOpTextExtent: metafileTextWidth(); return;
    default: break;
  }
  // The requests above either need no page or test for one themselves. The drawings below use the
  // page directly, so none may be moved above this test.
  if (metafilePage() == nullptr) return;
  switch (opcode) {
    case kOpLine: metafileLine(); return;
    case kOpPolyline: metafilePolyline(); return;
    case kOpEllipseTwoColour:
    case kOpParallelogramTwoColour:
    case kOpRectangleTwoColour:
    case kOpTriangleTwoColour:
    case kOpPieTwoColour:
    case kOpPolygonTwoColour: metafileArea(opcode); return;
    case kOpArc: metafileArc(); return;
    case kOpPixel: metafilePoint(); return;
    case kOpText: metafileText(); return;
    case kOpShadedPolygon: metafileScanFill(); return;
    case kOpPictureFile: pagePictureFile(kMetafileDevice); return;
    default: return;
  }
}

void WMetafileDestroy(int slot) {
  constexpr std::string_view kRoutine = "WMetafileDestroy";
  if (slot < 1 || slot > kPictureSlots) {
    WErrorReport(kErrorInvalidMetafile, kRoutine);
    return;
  }
  PictureSlot& picture = pictureSlots()[static_cast<std::size_t>(slot - 1)];
  if (picture.type == 0) WErrorReport(kErrorInvalidMetafile, kRoutine);
  // YYEmfDestroy takes the index from zero, while callers count slots from 1. Both tests of the
  // type must run before it is set to 0 below.
  if (picture.type == kDrawnPicture) YYEmfDestroy(slot - 1);
  if (picture.type == kRecordedPicture) {
    picture.store.clear();
    // Clearing alone keeps the vector's capacity; this asks for the memory to be given back.
    picture.store.shrink_to_fit();
  }
  picture.type = 0;
  picture.present = 0;
  picture.sizeX = picture.sizeY = 0;
  picture.drawingWidth = picture.drawingHeight = 0;
}

}  // namespace orva
