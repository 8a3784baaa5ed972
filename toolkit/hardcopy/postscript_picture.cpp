// Opcode 38 of the PostScript driver: the picture as a colour image over the clip area, its
// pixels as hexadecimal records of 240 characters.

#include "toolkit/graphics/device_params.h"
#include "toolkit/graphics/graphics_state.h"
#include "toolkit/hardcopy/hardcopy_colours.h"
#include "toolkit/hardcopy/hardcopy_state.h"
#include "toolkit/hardcopy/picture_request.h"
#include "toolkit/hardcopy/postscript_records.h"
#include "toolkit/hardcopy/postscript_state.h"

#include <string>

namespace orva {

namespace {

// Must stay a multiple of the characters added per pixel, because the loop tests for equality and
// not for "at least"; with six hexadecimal digits a record holds 40 pixels. It must also stay
// within kPsRecordLength, or writeRecord would cut digits off.
constexpr std::size_t kHexRecord = 240;

// translate and scale of the clip area for the orientation; nothing for another.
void placeImage(int orientation) {
  const GraphicsState& s = graphicsState();
  const float x0 = s.clipX0, y0 = s.clipY0, x1 = s.clipX1, y1 = s.clipY1;
  switch (orientation) {
    case 0:
      YYPsWritePoint(x0, y0, "translate");
      YYPsWritePoint(x1 - x0, y1 - y0, "scale");
      return;
    // For 90 and 270 the y extent goes first and keeps its own ScaleY. A clip area of 0 to 400 by
    // 0 to 300 at scale 1 gives translate 0 -400 and scale 300 400.
    case 90:
      YYPsWritePointTurned(y0, -x1, "translate");
      YYPsWritePointTurned(y1 - y0, x1 - x0, "scale");
      return;
    case 180:
      YYPsWritePoint(-x1, -y1, "translate");
      YYPsWritePoint(x1 - x0, y1 - y0, "scale");
      return;
    case 270:
      YYPsWritePointTurned(-y1, x0, "translate");
      YYPsWritePointTurned(y1 - y0, x1 - x0, "scale");
      return;
    default: return;
  }
}

}  // namespace

void psPictureFile() {
  // Strokes the lines still waiting in the open path first; written later, they would be painted
  // over the picture. This happens even when no picture can be loaded.
  YYPsFlushPath(1);
  RequestedPicture picture;
  if (!loadRequestedPicture(picture)) return;
  hardcopyState().PageDirty = true;
  const std::string w = std::to_string(picture.width);
  const std::string h = std::to_string(picture.height);
  const int orientation = graphicsState().orientation;
  YYPsWrite("gsave");
  // One row of the picture, three bytes a pixel: a width of 100 needs 300.
  YYPsWrite("/picstr " + std::to_string(3 * picture.width) + " string def");
  YYPsWriteValue(static_cast<float>(orientation), "ro");
  placeImage(orientation);
  // The matrix maps the unit square made by placeImage to the picture, with its negative height
  // putting the first row at the top.
  YYPsWrite(w + " " + h + " 8 [" + w + " 0 0 -" + h + " 0 " + h + "]");
  // The data is read from the program text itself, so the hexadecimal records must follow
  // colorimage directly. readhexstring skips the line ends between them.
  YYPsWrite("{currentfile picstr readhexstring pop}");
  YYPsWrite("false 3");
  YYPsWrite("colorimage");
  std::string record;
  for (const std::int32_t rgb : picture.pixels) {
    record += YYHexTriplet(rgb & 0xFF, (rgb >> 8) & 0xFF, (rgb >> 16) & 0xFF);
    if (record.size() == kHexRecord) {
      YYPsWriteRaw(record);
      record.clear();
    }
  }
  if (!record.empty()) YYPsWriteRaw(record);
  YYPsWrite("grestore");
}

}  // namespace orva
