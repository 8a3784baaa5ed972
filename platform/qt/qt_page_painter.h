#pragma once
// The page painting (page_painter.h) on a Qt painter: the printer's or a page image's.

#include "platform/qt/page_painter.h"

#include <QFont>
#include <QPainter>

#include <memory>

namespace orva::platform {

// Painting through the painter, which stays its owner's. Lines are drawn through pixel centres.
std::unique_ptr<PagePainter> createQtPagePainter(QPainter& painter);

}  // namespace orva::platform
