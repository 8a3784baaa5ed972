// What the editor's tests and benchmark need of Qt (see editor_simulation.h).

#include "platform/qt/editor_simulation.h"

#include "platform/qt/gui_application.h"
#include "platform/qt/qt_text.h"

#include <QImage>
#include <QPixmap>
#include <QPlainTextEdit>

namespace orva::platform {

void loadIntoBarePlainTextControl(std::string_view bytes, int width, int height) {
  if (!ensureGuiApplication()) return;
  QPlainTextEdit control;
  control.resize(width, height);
  control.show();
  control.setPlainText(fromWindows1252(bytes));
  processPendingEvents();
}

std::vector<long> widgetPixels(void* widget, int x, int y, int width, int height) {
  const QImage image = static_cast<QWidget*>(widget)->grab().toImage();
  std::vector<long> pixels;
  for (int row = y; row < y + height; ++row) {
    for (int column = x; column < x + width; ++column) {
      pixels.push_back(image.valid(column, row) ? static_cast<long>(image.pixel(column, row) & 0xFFFFFFu) : -1);
    }
  }
  return pixels;
}

}  // namespace orva::platform
