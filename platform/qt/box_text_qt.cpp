/*
 * Supplies a fixed 8-point font and estimates title bar width from the application's font.
 */
#include "platform/qt/box_text_qt.h"

#include <QApplication>
#include <QFontMetrics>

namespace orva::platform {

QFont dialogFont() {
  constexpr int kDialogFontPoints = 8;
  QFont font(QStringLiteral("DejaVu Sans"));
  font.setPointSize(kDialogFontPoints);
  return font;
}

int captionRoom(const QString& caption) {
  constexpr int kTitleBarButtonRoom = 9;  // of the font's height: icon, three buttons and margins
  if (caption.isEmpty()) return 0;
  QFont title = QApplication::font();
  title.setBold(true);
  const QFontMetrics metrics(title);
  // A caption 200 pixels wide in a font 20 high asks for 200 + 9 * 20 = 380.
  return metrics.horizontalAdvance(caption) + kTitleBarButtonRoom * metrics.height();
}

}  // namespace orva::platform
