// What the editor's tests and benchmark need of Qt (see editor_simulation.h).

#include "platform/qt/editor_simulation.h"

#include "platform/qt/gui_application.h"
#include "platform/qt/qt_text.h"

#include <QFontInfo>
#include <QImage>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QTextEdit>

#include <algorithm>

namespace orva::platform {

// The control lives only for this call, so its creation, layout and destruction all fall within
// the time a caller measures. Without a GUI application nothing is loaded.
void loadIntoBarePlainTextControl(std::string_view bytes, int width, int height) {
  if (!ensureGuiApplication()) return;
  QPlainTextEdit control;
  control.resize(width, height);
  control.show();
  control.setPlainText(fromWindows1252(bytes));
  processPendingEvents();
}

void loadIntoBareRichTextControl(std::string_view html, int width, int height) {
  if (!ensureGuiApplication()) return;
  QTextEdit control;
  control.resize(width, height);
  control.show();
  control.setHtml(QString::fromUtf8(html.data(), static_cast<qsizetype>(html.size())));
  processPendingEvents();
}

struct BareRichTextDocument::Held {
  QTextDocument document;
};

BareRichTextDocument::BareRichTextDocument(std::string_view html) : held_(std::make_unique<Held>()) {
  held_->document.setHtml(QString::fromUtf8(html.data(), static_cast<qsizetype>(html.size())));
}

// Defined here because unique_ptr needs the complete Held to delete it.
BareRichTextDocument::~BareRichTextDocument() = default;

std::string BareRichTextDocument::html() const { return held_->document.toHtml().toStdString(); }

// Gives an empty string when the handle is not a QTextEdit.
std::string shownFaceAt(void* textWidget, int position) {
  const auto* control = qobject_cast<QTextEdit*>(static_cast<QWidget*>(textWidget));
  if (control == nullptr) return {};
  QTextCursor cursor(control->document());
  // A cursor reports the format of the character before it, so it stands one past the position,
  // held within the text.
  cursor.setPosition(std::clamp(position + 1, 0, control->document()->characterCount() - 1));
  // What the character's format leaves open comes from the default font; QFontInfo then names the
  // face really used, which may be a substitute.
  const QFont shown = cursor.charFormat().font().resolve(control->document()->defaultFont());
  return QFontInfo(shown).family().toStdString();
}

std::vector<long> widgetPixels(void* widget, int x, int y, int width, int height) {
  const QImage image = static_cast<QWidget*>(widget)->grab().toImage();
  std::vector<long> pixels;
  for (int row = y; row < y + height; ++row) {
    for (int column = x; column < x + width; ++column) {
      // The mask drops the alpha byte, which would otherwise sit above the red.
      pixels.push_back(image.valid(column, row) ? static_cast<long>(image.pixel(column, row) & 0xFFFFFFu) : -1);
    }
  }
  return pixels;
}

}  // namespace orva::platform
