#pragma once
// The metafile driver's state between requests and what its files share (metafile_driver.cpp,
// metafile_drawing.cpp).

#include "platform/qt/picture_clipboard.h"
#include "toolkit/graphics/screen_driver.h"
#include "toolkit/hardcopy/metafile_painter.h"
#include "toolkit/hardcopy/printer_rules.h"

#include <memory>

namespace orva {

inline constexpr int kPlainWmf = 0;
inline constexpr int kPlaceableWmf = 1;
inline constexpr int kEnhancedMetafile = 2;

struct MetafileDriverState {
  int kind = kPlainWmf;       // of the metafile being recorded; 0 after the end
  bool enhanced = false;
  bool toClipboard = false;
  bool stockDashes = false;   // option 29: an EMF's dashed pens take the stock styles
  int width = 0, height = 0;  // the page in output units
  int frameWidth = 0, frameHeight = 0;  // 0.01 mm
  double penWidthFactor = 1.0;          // EMF: reference pixels per 1/720 inch
  int referenceDpi = 0;
  std::unique_ptr<MetafilePainter> metafile;
  std::unique_ptr<platform::ClipboardPicture> clipboard;
  std::unique_ptr<platform::PagePainter> tee;  // metafile and clipboard picture at once
  PrinterRgb components{255, 255, 255};
  PrinterRgb savedComponents{255, 255, 255};
  int drawingColour = 0;
  int previousDrawingColour = 0;
  int lineType = 0;
  int penWidth = 1;  // output units
  DashTables dashes{};
  bool fontMade = false;
};

MetafileDriverState& metafileDriverState();

// Where the drawing goes while a metafile is recorded; nullptr when none is.
platform::PagePainter* metafilePage();
// The pen of the line type, width and drawing colour.
platform::PagePen metafilePen();

// Drawing (metafile_drawing.cpp).
void metafileLine();
void metafilePolyline();
void metafileArea(int opcode);
void metafileArc();
void metafilePoint();
void metafileScanFill();
void metafileFont();
void metafileText();
void metafileTextWidth();

}  // namespace orva
