#pragma once
// The Qt image behind a window's drawing surface, for the drawing layers that paint with Qt.

#include "platform/qt/native_window.h"

#include <QImage>

namespace orva::platform {

// The RGB32 image of a canvas; draw into it, then call Canvas::show.
QImage& canvasImage(Canvas& canvas);

}  // namespace orva::platform
