#pragma once
// The Qt control of an editor (platform/qt/native_editor.h): Qt's rich-text or plain-text edit,
// with the editor's hooks put before its own handling of keys, pastes and drops, the context
// menu, focus and painting. One template serves both, since they share their interface's names.

#include <QAbstractScrollArea>
#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QPaintEvent>
#include <QPlainTextDocumentLayout>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextOption>

#include <type_traits>

namespace orva::platform {

// What the editor does before the control handles input.
class ControlHooks {
 public:
  virtual ~ControlHooks() = default;
  // True: the key is taken (the control does not see it).
  virtual bool keyTaken(QKeyEvent& event) = 0;
  // True when inserting so many characters in place of the selection is allowed.
  virtual bool insertAllowed(int characters) = 0;
  virtual void contextMenu(const QContextMenuEvent& event) = 0;
  virtual void focusTaken() = 0;
  // True when the editor painted the viewport itself.
  virtual bool painted(QWidget& viewport, const QPaintEvent& event) = 0;
};

// The control's interface as the editor uses it.
class TextControl {
 public:
  virtual ~TextControl() = default;
  virtual QAbstractScrollArea& area() = 0;
  virtual QTextDocument* document() const = 0;
  virtual void setDocument(QTextDocument* document) = 0;
  virtual QTextCursor textCursor() const = 0;
  virtual void setTextCursor(const QTextCursor& cursor) = 0;
  virtual void ensureCursorVisible() = 0;
  virtual QRect cursorRect() const = 0;
  virtual void setOverwriteMode(bool on) = 0;
  virtual bool overwriteMode() const = 0;
  virtual void setReadOnly(bool on) = 0;
  virtual void setWrapping(bool on) = 0;
  virtual void setPlainText(const QString& text) = 0;
  virtual int firstVisibleLine() const = 0;
  virtual void scrollToLine(int line) = 0;
  // The first visible line's top in viewport pixels.
  virtual int firstVisibleTop() const = 0;
  virtual void undo() = 0;
  virtual void redo() = 0;
  virtual void cut() = 0;
  virtual void copy() = 0;
  virtual void paste() = 0;
  // A fresh empty document of the control's kind (its layout, no parent).
  virtual QTextDocument* newDocument() const = 0;
};

template <class Base>
class EditorControl final : public Base, public TextControl {
  static constexpr bool kPlain = std::is_same_v<Base, QPlainTextEdit>;
  // The system control's tab stops: every half inch (720 twips) of a 96-pixel inch.
  static constexpr qreal kTabStopPixels = 48;

 public:
  EditorControl(ControlHooks& hooks, QWidget* parent) : Base(parent), hooks_(hooks) {
    Base::viewport()->installEventFilter(this);
  }

  QAbstractScrollArea& area() override { return *this; }
  QTextDocument* document() const override { return Base::document(); }
  void setDocument(QTextDocument* document) override { Base::setDocument(document); }
  QTextCursor textCursor() const override { return Base::textCursor(); }
  void setTextCursor(const QTextCursor& cursor) override { Base::setTextCursor(cursor); }
  void ensureCursorVisible() override { Base::ensureCursorVisible(); }
  QRect cursorRect() const override { return Base::cursorRect(); }
  void setOverwriteMode(bool on) override { Base::setOverwriteMode(on); }
  bool overwriteMode() const override { return Base::overwriteMode(); }
  void setReadOnly(bool on) override {
    Base::setReadOnly(on);
    if (on) Base::setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  }
  void setWrapping(bool on) override { Base::setLineWrapMode(on ? Base::WidgetWidth : Base::NoWrap); }
  void setPlainText(const QString& text) override { Base::setPlainText(text); }
  void undo() override { Base::undo(); }
  void redo() override { Base::redo(); }
  void cut() override { Base::cut(); }
  void copy() override { Base::copy(); }
  void paste() override { Base::paste(); }

  int firstVisibleLine() const override {
    if constexpr (kPlain) {
      return Base::firstVisibleBlock().blockNumber();
    } else {
      return Base::cursorForPosition(QPoint(0, 0)).blockNumber();
    }
  }

  int firstVisibleTop() const override {
    if constexpr (kPlain) {
      return static_cast<int>(Base::blockBoundingGeometry(Base::firstVisibleBlock()).translated(Base::contentOffset()).top());
    } else {
      const QTextBlock block = Base::cursorForPosition(QPoint(0, 0)).block();
      return static_cast<int>(document()->documentLayout()->blockBoundingRect(block).top()) -
             Base::verticalScrollBar()->value();
    }
  }

  void scrollToLine(int line) override {
    const QTextBlock block = document()->findBlockByNumber(line);
    if (!block.isValid()) return;
    if constexpr (kPlain) {
      Base::verticalScrollBar()->setValue(block.firstLineNumber());
    } else {
      Base::verticalScrollBar()->setValue(static_cast<int>(document()->documentLayout()->blockBoundingRect(block).top()));
    }
  }

  QTextDocument* newDocument() const override {
    auto* fresh = new QTextDocument();
    if constexpr (kPlain) fresh->setDocumentLayout(new QPlainTextDocumentLayout(fresh));
    fresh->setDefaultFont(Base::font());
    QTextOption option = fresh->defaultTextOption();
    option.setTabStopDistance(kTabStopPixels);
    fresh->setDefaultTextOption(option);
    return fresh;
  }

 protected:
  void keyPressEvent(QKeyEvent* event) override {
    if (!hooks_.keyTaken(*event)) Base::keyPressEvent(event);
  }
  void focusInEvent(QFocusEvent* event) override {
    Base::focusInEvent(event);
    hooks_.focusTaken();
  }
  void contextMenuEvent(QContextMenuEvent* event) override { hooks_.contextMenu(*event); }
  void insertFromMimeData(const QMimeData* source) override {
    if (hooks_.insertAllowed(static_cast<int>(source->text().size()))) Base::insertFromMimeData(source);
  }
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == Base::viewport() && event->type() == QEvent::Paint &&
        hooks_.painted(*Base::viewport(), *static_cast<QPaintEvent*>(event))) {
      return true;
    }
    return Base::eventFilter(watched, event);
  }

 private:
  ControlHooks& hooks_;
};

}  // namespace orva::platform
