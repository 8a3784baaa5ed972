#pragma once
// The picture routines of the pictures layer, which the drivers below it call for the
// picture-file request (opcode 38): the picture drawing (YYPngDraw) and the image loading
// (IGrLoadImageData). The pictures layer hands them down when the root window opens
// (joinPicturesLayer); until then they are empty and the request answers error 27.

#include <cstdint>
#include <span>
#include <string_view>

namespace orva {

// kind, device, x0, y0, x1, y1, stretch, stretch mode, orientation, origin x, origin y, error out,
// detail out, file name.
using PictureDrawRoutine = void (*)(int, int, int, int, int, int, int, int, int, int, int, int&, int&, std::string_view);
// file name, image, palette, transparent.
using PictureLoadRoutine = void (*)(std::string_view, std::span<std::int32_t>, std::span<std::int32_t>, bool);

struct PictureRoutines {
  PictureDrawRoutine draw = nullptr;
  PictureLoadRoutine load = nullptr;
};

PictureRoutines& pictureRoutines();

}  // namespace orva
