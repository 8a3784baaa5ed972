#pragma once
// The picture of a picture slot on Qt's QPicture: drawn while open through an image of the slot's
// drawing size (the screen driver's pixel rules need one), made a QPicture when it is closed, and
// kept, saved and loaded in Qt's own picture format (no metafile exchange format). Header without
// Qt.

#include "platform/qt/canvas_drawing.h"

#include <memory>
#include <span>
#include <string>

namespace orva::platform {

class SlotPicture {
 public:
  virtual ~SlotPicture() = default;
  // The surface drawn on while the picture is open, else nullptr.
  virtual Canvas* canvas() = 0;
  // Ends the drawing: what was drawn becomes the picture.
  virtual void close() = 0;
  // Plays the picture stretched over the box of the target, within the clip box when one is given.
  virtual void play(Canvas& target, const PixelBox& box, const PixelBox* clip) = 0;
  // Writes the picture to the file; false when it could not (errno tells why).
  virtual bool save(const std::string& file) = 0;
};

// An open picture of width x height pixels (at least 1 x 1), white.
std::unique_ptr<SlotPicture> createSlotPicture(int width, int height);
// A closed picture from the bytes of a picture file; nullptr when they are no picture.
std::unique_ptr<SlotPicture> slotPictureFromBytes(std::span<const char> bytes);

}  // namespace orva::platform
