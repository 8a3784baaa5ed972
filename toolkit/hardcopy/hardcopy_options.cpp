/*
 * Checks hardcopy options before they reach their option words and carries out what has to follow
 * a change. IGrHardCopyOption picks the check by code, and a refused value is dropped silently.
 * After an accepted write the page aspect may be worked out again, an opcode sent through
 * YYHardCopyGate, or the default file name given a new extension. Several checks read the selected
 * driver, its types or the paper from the hardcopy state, so the driver has to be selected first.
 * IGrHardCopyInfo reads the same words back under shifted codes.
 */
#include "toolkit/hardcopy/hardcopy_options.h"

#include "base/fixed_text.h"
#include "toolkit/graphics/device.h"
#include "toolkit/graphics/graphics_state.h"
#include "toolkit/graphics/hardcopy_option_words.h"
#include "toolkit/graphics/printer_context.h"
#include "toolkit/hardcopy/hardcopy_state.h"

#include <algorithm>
#include <initializer_list>

namespace orva {

namespace {

bool inRange(int value, int low, int high) { return value >= low && value <= high; }
bool isOneOf(int value, std::initializer_list<int> values) {
  return std::find(values.begin(), values.end(), value) != values.end();
}

void store(int code, int value) { hardcopyOption(code) = value; }

void setPageSide(int code, int value) {
  if (!inRange(value, 1, kLargestPageSize)) return;
  store(code, value);
  YYPageAspect();
}

void setOrientation(int value) {
  if (!inRange(value, 0, 3)) return;
  store(5, value % 2);
  if (value < 2) return;
  // Both sizes are taken before either word is written, as the first write would lose one of them.
  // With 595 by 842 and value 3, option 5 becomes 1 and the page 842 by 595.
  const int smaller = std::min(hardcopyOption(1), hardcopyOption(2));
  const int larger = std::max(hardcopyOption(1), hardcopyOption(2));
  hardcopyOption(1) = value == 2 ? smaller : larger;
  hardcopyOption(2) = value == 2 ? larger : smaller;
}

void renameDefaultFile(int driver, std::string_view extension) {
  HardcopyState& hardcopy = hardcopyState();
  // An empty name stays empty; without this test it would turn into a bare extension such as .eps.
  if (hardcopy.DriverCode != driver || textLength(hardcopy.DefaultFileName) == 0) return;
  hardcopy.DefaultFileName = replacedExtension(hardcopy.DefaultFileName, extension);
}

std::string_view bitImageExtension(int format) {
  if (format == 1 || format == 2) return ".bmp";
  // Other format numbers, 0 and negative ones included, end up as .pcx, since option 26 is stored
  // without a range check.
  return format == 3 ? ".png" : ".pcx";
}

void setBitsPerPixel(int value) {
  const int driver = hardcopyState().DriverCode;
  if ((driver == kBitImageDevice && isOneOf(value, {1, 4, 8, 24})) || (driver == kDxfDevice && isOneOf(value, {3, 4, 8, 24}))) {
    store(23, value);
  }
}

// A margin of the printer (options 3 and 4) must leave paper to print on: less than the paper's
// side across it either way.
void setMargin(int code, int value) {
  const HardcopyState& h = hardcopyState();
  // With a paper side of 0 the test below would refuse every margin, so it is skipped until the
  // paper is known.
  if (h.DriverCode == kPrinterDevice && h.PaperShortSide > 0) {
    // Option 3 is measured along the long side in landscape, option 4 in portrait. On 595 by 842
    // paper in portrait, option 3 takes -594 to 594 and option 4 takes -841 to 841.
    const bool alongLongSide = (code == 3) == (hardcopyOption(5) == 1);
    const int side = alongLongSide ? h.PaperLongSide : h.PaperShortSide;
    if (value <= -side || value >= side) return;
  }
  store(code, value);
}

}  // namespace

void IGrHardCopyOption(int code, int value) {
  const DeviceTypes& types = hardcopyState().types;
  switch (code) {
    case 1:
    case 2: setPageSide(code, value); break;
    case 3:
    case 4: setMargin(code, value); break;
    case 7: case 15: case 17: case 18: case 19: case 20: case 25: case 27: case 28: case 29:
    case 106: case 107: case 109: store(code, value); break;
    case 5: setOrientation(value); break;
    case 6:
    case 10:
    case 11:
      if (!inRange(value, 0, 2)) break;
      store(code, value);
      // The word is stored first because a driver reads it when the opcode arrives, as
      // hpgl2LineAttribute does.
      if (code == 10) YYHardCopyGate(kLineJoinOpcode);
      if (code == 11) YYHardCopyGate(kLineCapOpcode);
      break;
    case 8:
    case 9:
      store(code, std::max(value, 1));
      if (code == 9) YYHardCopyGate(kOpPenWidth);
      break;
    case 12: store(code, std::max(value, 100)); break;
    case 13:
      // Resolution numbers start at 1, so a count of 0 refuses them all.
      if (!inRange(value, 1, types.resolutionCount)) break;
      store(code, value);
      hardcopyState().types.resolution = value;
      break;
    case 16: if (inRange(value, 10, 255)) store(code, value); break;
    case 21: if (inRange(value, 1, 127)) store(code, value); break;
    case 24: if (inRange(value, 0, types.option24Limit)) store(code, value); break;
    case 22:
      store(code, value);
      renameDefaultFile(kPostScriptDevice, value != 0 ? ".eps" : ".ps");
      break;
    case 23: setBitsPerPixel(value); break;
    case 26:
      store(code, value);
      renameDefaultFile(kBitImageDevice, bitImageExtension(value));
      break;
    case 101: case 102: case 103: case 104: case 108: if (value > 0) store(code, value); break;
    case 105: if (inRange(value, 1, 4)) store(code, value); break;
    default: break;
  }
}

int IGrHardCopyInfo(int code) {
  const HardcopyState& hardcopy = hardcopyState();
  const DeviceTypes& types = hardcopy.types;
  // Code 105 gives option 5 and code 205 gives option 105; codes 130 to 200 end in the default, 0.
  if (inRange(code, 101, 129) || inRange(code, 201, 209)) return hardcopyOption(code - 100);
  switch (code) {
    case 2: return types.resolutionCount;
    case 3: case 4: case 5: case 6: return types.resolutions[static_cast<std::size_t>(code - 3)];
    case 7: return hardcopy.PenCount;
    case 11: return types.printerType;
    case 12: return types.plotterType;
    case 15: return types.hpgl2Type;
    case 21: return types.printerGiven ? 1 : 0;
    case 22: return types.plotterGiven ? 1 : 0;
    case 25: return types.hpgl2Given ? 1 : 0;
    case 33: return printImagePage().printerAvailable;
    case 91: return hardcopy.PaperLongSide;
    case 92: return hardcopy.PaperShortSide;
    case 100: return hardcopy.DriverCode;
    default: return 0;
  }
}

void YYPageAspect() {
  const int width = hardcopyOption(1);
  const int height = hardcopyOption(2);
  if (width <= 0 || height <= 0) return;
  GraphicsState& s = graphicsState();
  // A page of 800 by 600 gives 1.333 upright and 0.75 when turned; pageWidth and pageHeight below
  // keep the unturned sides.
  const bool turned = s.orientation % 180 != 0;
  hardcopyState().PageAspect =
      turned ? static_cast<float>(height) / static_cast<float>(width) : static_cast<float>(width) / static_cast<float>(height);
  s.hardcopyInfo.pageWidth = static_cast<float>(width);
  s.hardcopyInfo.pageHeight = static_cast<float>(height);
}

std::string replacedExtension(std::string_view name, std::string_view extension) {
  const std::string_view used = name.substr(0, static_cast<std::size_t>(textLength(name)));
  const std::size_t dot = used.rfind('.');
  const std::size_t separator = used.find_last_of("/\\");
  // A dot inside a folder name is no extension: with .eps, a.b/plot becomes a.b/plot.eps, and
  // a.b/plot.ps gives the same name.
  const bool hasExtension = dot != std::string_view::npos && (separator == std::string_view::npos || dot > separator);
  return std::string(hasExtension ? used.substr(0, dot) : used).append(extension);
}

}  // namespace orva
