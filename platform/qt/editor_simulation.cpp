// What the editor's tests and benchmark need of Qt (see editor_simulation.h).

#include "platform/qt/editor_simulation.h"

#include "platform/qt/gui_application.h"
#include "platform/qt/qt_text.h"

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

}  // namespace orva::platform
