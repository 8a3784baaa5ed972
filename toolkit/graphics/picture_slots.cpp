/*
 * Keeps the twenty picture slots in one shared array and creates, selects, plays, saves, loads and
 * deletes the pictures in them. Selecting a slot sets the recording flag in graphicsState(), which
 * tells drawn pictures from recorded ones. YYPictureSlotSelect and destNumber count slots from 1
 * and subtract one on the way in, while the YYEmf routines take 0..19. A drawn picture needs an
 * open canvas, as YYEmfCreate makes it, before YYEmfSelect accepts it.
 */
#include "toolkit/graphics/picture_slots.h"

#include "base/fixed_text.h"
#include "platform/qt/printer_device.h"
#include "toolkit/graphics/graphics_state.h"
#include "toolkit/graphics/printer_context.h"
#include "toolkit/graphics/screen_driver.h"
#include "toolkit/graphics/screen_routines.h"
#include "toolkit/window/windows.h"

#include <algorithm>
#include <cerrno>
#include <fstream>
#include <string>
#include <vector>

namespace orva {

namespace {

constexpr double kMillimetresPerInch = 25.4;
constexpr int kScreenDpi = 96;
constexpr int kScreenWidthQuery = 1;
constexpr int kScreenHeightQuery = 2;

// Takes the index counted from 0; nullptr for one out of range is what the callers turn into an
// error or a no-op.
PictureSlot* slotAt(int index) {
  if (index < 0 || index >= kPictureSlots) return nullptr;
  return &pictureSlots()[static_cast<std::size_t>(index)];
}

// The fraction is cut off: 1920 pixels at 96 dpi give 508 mm. A resolution of 0 or less gives 0
// instead of a division by zero.
int millimetres(int pixels, int dpi) { return dpi > 0 ? static_cast<int>(pixels * kMillimetresPerInch / dpi) : 0; }

}  // namespace

std::array<PictureSlot, kPictureSlots>& pictureSlots() {
  static std::array<PictureSlot, kPictureSlots> slots{};
  return slots;
}

PictureSlot* currentPictureSlot() {
  const GraphicsState& state = graphicsState();
  if (state.destKind != kDestPicture) return nullptr;
  return slotAt(state.destNumber - 1);
}

void YYPictureSlotSelect(int slot, int& error, int& width, int& height) {
  error = 1;
  const PictureSlot* picture = slotAt(slot - 1);
  // Width and height keep the caller's values on this exit, and the recording flag stays as it
  // was.
  if (picture == nullptr || picture->present == 0 || picture->type == 0) return;
  if (picture->type == kDrawnPicture) {
    width = picture->drawingWidth;
    height = picture->drawingHeight;
    // Cleared before the canvas is checked, so it stays cleared even when YYEmfSelect answers
    // error 1.
    graphicsState().recording = 0;
    YYEmfSelect(slot - 1, width, height, error);
  } else if (picture->type == kRecordedPicture) {
    width = picture->drawingWidth;
    height = picture->drawingHeight;
    graphicsState().recording = 1;
    error = 0;
  }
}

PictureReference YYReferenceDevice() {
  if (printerIdentity().known) {
    const platform::PrinterFigures printer = platform::defaultPrinterFigures();
    if (printer.found) {
      return {printer.dpiX, printer.dpiY, millimetres(printer.paperWidthPixels, printer.dpiX),
              millimetres(printer.paperHeightPixels, printer.dpiY)};
    }
  }
  return {kScreenDpi, kScreenDpi, millimetres(WScreenQuery(kScreenWidthQuery), kScreenDpi),
          millimetres(WScreenQuery(kScreenHeightQuery), kScreenDpi)};
}

PictureReference YYEmfCreate(int index, int width, int height) {
  const PictureReference reference = YYReferenceDevice();
  PictureSlot* slot = slotAt(index);
  if (slot == nullptr) return reference;
  constexpr int kPointsPerInch = 72;
  // Multiplying before the integer division keeps precision: 100 points at 96 dpi give 9600 / 72 =
  // 133 units, where dividing first would give 96.
  slot->picture = platform::createSlotPicture(width * reference.dpiX / kPointsPerInch,
                                              height * reference.dpiY / kPointsPerInch);
  return reference;
}

void YYEmfSelect(int index, int width, int height, int& error) {
  PictureSlot* slot = slotAt(index);
  error = 1;
  if (slot == nullptr || slot->picture == nullptr || slot->picture->canvas() == nullptr) return;
  const platform::Canvas& canvas = *slot->picture->canvas();
  // The canvas is compared with at least 1 x 1, so a requested size of 0 matches a one-unit
  // canvas. A matching size keeps the picture; any other replaces it, after which the canvas
  // reference must not be used.
  if (canvas.width() != std::max(width, 1) || canvas.height() != std::max(height, 1)) {
    slot->picture = platform::createSlotPicture(width, height);  // the drawing in the units it is drawn in
  }
  slot->drawingWidth = width;
  slot->drawingHeight = height;
  error = 0;
}

void YYEmfPlay(int index, int left, int top, int right, int bottom) {
  PictureSlot* slot = slotAt(index);
  platform::Canvas* target = screenSurface();
  if (slot == nullptr || slot->picture == nullptr || target == nullptr) return;
  const ScreenDriverState& driver = screenDriverState();
  // A null clip pointer stands for drawing without the driver's clip box.
  slot->picture->play(*target, {left, top, right, bottom}, driver.clipOn ? &driver.clipBox : nullptr);
}

void YYEmfSave(int index, int& error, int& systemError, std::string_view file) {
  PictureSlot* slot = slotAt(index);
  error = 1;
  systemError = 0;
  if (slot == nullptr || slot->picture == nullptr) return;
  // Cleared first so that a value left by an earlier call is not reported as this failure's cause.
  errno = 0;
  if (slot->picture->save(std::string(trimmedText(file)))) {
    error = 0;
  } else {
    systemError = errno;
  }
}

void YYEmfLoad(int index, int byteCount, int& error, int& systemError, std::string_view file) {
  PictureSlot* slot = slotAt(index);
  error = 1;
  systemError = 0;
  if (slot == nullptr) return;
  // The old picture goes before the file is opened, so a failed load leaves the slot without one.
  slot->picture.reset();
  errno = 0;
  std::ifstream in(std::string(trimmedText(file)), std::ios::binary);
  if (!in) {
    systemError = errno;
    return;
  }
  // A negative count becomes 0: nothing is read, the length check passes and the empty buffer goes
  // on to the decoder.
  std::vector<char> bytes(static_cast<std::size_t>(std::max(byteCount, 0)));
  in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  // A 300-byte file with byteCount 500 ends here with error 2; bytes beyond byteCount in a longer
  // file are left unread.
  if (static_cast<std::size_t>(in.gcount()) != bytes.size()) {
    error = 2;
    systemError = errno;
    return;
  }
  slot->picture = platform::slotPictureFromBytes(bytes);
  if (slot->picture == nullptr) {
    // The bytes were read in full, so errno has no cause to give; EINVAL is set by hand and error
    // is still 1.
    systemError = EINVAL;
    return;
  }
  error = 0;
}

void YYEmfDestroy(int index) {
  // Only the picture is dropped; type, present and the sizes keep their values.
  if (PictureSlot* slot = slotAt(index)) slot->picture.reset();
}

}  // namespace orva
