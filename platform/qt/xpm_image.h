#pragma once
// Images of the resources: XPM texts.

#include <QImage>

#include <string_view>

namespace orva::platform {

// The image of an XPM text; a null image when it cannot be read.
QImage readXpm(std::string_view xpm);

}  // namespace orva::platform
