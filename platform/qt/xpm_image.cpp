/*
 * Decodes XPM text held in memory through Qt's image loader.
 */
#include "platform/qt/xpm_image.h"

namespace orva::platform {

QImage readXpm(std::string_view xpm) {
  QImage image;
  image.loadFromData(reinterpret_cast<const uchar*>(xpm.data()), static_cast<int>(xpm.size()), "XPM");
  return image;
}

}  // namespace orva::platform
