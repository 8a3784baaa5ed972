#pragma once
// Picture slots 1..20: a slot holds a picture the screen driver draws (type 3, a QPicture of Qt's
// own format, platform/qt/slot_picture.h) or a picture the picture recorder records (type 6, a
// binary CGM in the slot's store, picture_recorder.h). IGrSelect makes a slot the destination
// through YYPictureSlotSelect. The metafile routines number the slots 0..19.

#include "platform/qt/slot_picture.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace orva {

inline constexpr int kPictureSlots = 20;
inline constexpr int kDrawnPicture = 3;
inline constexpr int kRecordedPicture = 6;
inline constexpr int kRecorderCacheSize = 10;

struct PictureSlot {
  std::int32_t sizeX = 0;           // the picture's size words (points)
  std::int32_t sizeY = 0;
  std::int32_t drawingWidth = 0;    // its drawing surface, device units
  std::int32_t drawingHeight = 0;
  std::int32_t type = 0;            // 0 free, kDrawnPicture, kRecordedPicture
  std::int32_t present = 0;         // non-zero while the slot holds a picture
  std::int32_t storeCapacity = 0;   // recorded pictures: bytes the store may hold
  std::vector<std::uint8_t> store;  // recorded pictures: the CGM (its size is the store length)
  bool truncated = false;           // an element did not fit the store and was left out
  std::array<std::int32_t, kRecorderCacheSize> cache{};  // the recorder's attributes, -1 unknown
  std::unique_ptr<platform::SlotPicture> picture;        // drawn pictures
};

std::array<PictureSlot, kPictureSlots>& pictureSlots();
// The slot of the current destination (graphicsState().destNumber), nullptr when it is none.
PictureSlot* currentPictureSlot();

// Makes slot 1..20 the destination: error 1 for a slot outside 1..20, not present or free; a
// drawn picture is drawn by the screen driver (YYEmfSelect decides the error), a recorded one by
// the recorder (the recording flag set).
void YYPictureSlotSelect(int slot, int& error, int& width, int& height);

// The reference device of a new picture: the printer's resolution and size when one is known,
// else the screen's.
struct PictureReference {
  int dpiX = 0;
  int dpiY = 0;
  int widthMillimetres = 0;
  int heightMillimetres = 0;
};
// The reference device of pictures and enhanced metafiles.
PictureReference YYReferenceDevice();
// Creates slot index's picture, open for drawing, of width x height points.
PictureReference YYEmfCreate(int index, int width, int height);
// Makes the open picture of slot index the drawing surface of width x height pixels (a picture
// still empty is made again at that size); error 1 when it is not open.
void YYEmfSelect(int index, int width, int height, int& error);
// Plays the slot's picture over the box (image pixels of the current surface) within the screen
// driver's clip; the picture is closed first.
void YYEmfPlay(int index, int left, int top, int right, int bottom);
// Writes the picture to a file: error 0, or 1 and the system's errno.
void YYEmfSave(int index, int& error, int& systemError, std::string_view file);
// Reads byteCount bytes of a picture file into the slot, closed: error 0; 1 and errno when the
// file cannot be opened or holds no picture; 2 and errno on a short read.
void YYEmfLoad(int index, int byteCount, int& error, int& systemError, std::string_view file);
// Closes and deletes the slot's picture.
void YYEmfDestroy(int index);

}  // namespace orva
