#pragma once
// The picture-file request (opcode 38) of the hardcopy drivers: for those that write the picture
// into their own format (PostScript, CGM) the file named by the request is loaded into an image of
// the request's size (IntX[2] x IntY[2], ix[1] and iy[1]) by the pictures layer, silently; the
// printer and the metafile hand it to the pictures layer's drawing.

#include <cstdint>
#include <vector>

namespace orva {

// The request's picture: width x height RGB values (red in the low byte), top row first.
struct RequestedPicture {
  int width = 0;
  int height = 0;
  std::vector<std::int32_t> pixels;
  std::int32_t at(int column, int row) const {
    return pixels[static_cast<std::size_t>(row) * static_cast<std::size_t>(width) + static_cast<std::size_t>(column)];
  }
};

// Loads the request's picture. On a failure the request's code (Mode) receives the error, its
// count (Count) the detail (zlib's code or the system's error number), and the result is false;
// nothing is shown, and the toolkit's last error and error mode are as they were.
bool loadRequestedPicture(RequestedPicture& picture);

// The request on the printer's or the metafile's page (device 10 or 11): the picture stretched
// over the clip area by the pictures layer's drawing, its result in the request's code and count.
void pagePictureFile(int device);

}  // namespace orva
