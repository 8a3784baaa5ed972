#pragma once
// The Qt side of widget pictures (widget_picture.h).

#include "platform/qt/widget_picture.h"

class QWidget;

namespace orva::platform {

WidgetPicture pictureOf(QWidget& widget);

}  // namespace orva::platform
