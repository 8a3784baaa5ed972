// Numeric fields: INTEGEREDIT, REALEDIT and DOUBLEEDIT, and with up and down arrows beside their
// text INTEGERSPIN, REALSPIN and DOUBLESPIN. They take only the characters of a number: of their
// kind of number, or of any written number (NumericTyping, dialog_control.h); the arrows ask the
// toolkit for a step (see native_dialog.h).

#include "platform/qt/dialog_control_kinds.h"
#include "platform/qt/line_edit_control.h"

#include <QAbstractButton>
#include <QElapsedTimer>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QStyle>

namespace orva::platform {

namespace {

// A held arrow steps by the large step once it has been held this long.
constexpr qint64 kAccelerationMilliseconds = 2000;
constexpr int kSmallDelta = 1;
constexpr int kLargeDelta = 5;

bool isDoubleClass(ControlClass c) { return c == ControlClass::DoubleEdit || c == ControlClass::DoubleSpin; }

class NumericControl final : public LineEditControl, public QObject {
 public:
  NumericControl(const ControlTemplate& spec, QWidget* widget, QLineEdit* edit, QWidget* arrows, const Notify& notify,
                 NumericTyping typing)
      : LineEditControl(spec, widget, edit, notify),
        arrows_(arrows),
        notify_(notify),
        decimal_(QChar::fromLatin1(typing.decimal)),
        asWritten_(typing.asWritten) {
    edit->installEventFilter(this);
    if (arrows == nullptr) return;
    const auto buttons = arrows->findChildren<QAbstractButton*>();
    for (int k = 0; k < buttons.size(); ++k) {
      QAbstractButton* arrow = buttons[k];
      const int sign = k == 0 ? 1 : -1;  // the up arrow first
      QObject::connect(arrow, &QAbstractButton::pressed, [this, sign] { arrowPressed(sign); });
      QObject::connect(arrow, &QAbstractButton::released, [this, arrow] {
        if (!arrow->isDown()) holding_ = false;  // a repeat releases the arrow while it stays down
      });
    }
    setReadOnly(edit->isReadOnly());
  }

  void setReadOnly(bool readOnly) override {
    LineEditControl::setReadOnly(readOnly);
    if (arrows_ != nullptr) arrows_->setEnabled(!readOnly);
  }

 protected:
  bool eventFilter(QObject* /*watched*/, QEvent* event) override {
    if (event->type() != QEvent::KeyPress) return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    if (arrows_ != nullptr && (key->key() == Qt::Key_Up || key->key() == Qt::Key_Down)) {
      if (!edit()->isReadOnly()) step(key->key() == Qt::Key_Up ? kSmallDelta : -kSmallDelta);
      return true;
    }
    if ((key->modifiers() & Qt::AltModifier) != 0) return false;
    if ((key->modifiers() & Qt::ControlModifier) != 0) return controlKey(key->key());
    const QString text = key->text();
    if (text.isEmpty() || text.front().unicode() < 0x20 || text.front().unicode() == 0x7F) return false;
    const QChar taken = takenAs(text.front());
    if (taken.isNull()) {
      notify_(noticeOf(DialogNotice::InputRefused));
      return true;
    }
    if (taken == text.front()) return false;
    edit()->insert(QString(taken));
    edit()->setModified(true);
    return true;
  }

 private:
  // Ctrl with a letter: A selects the whole text, C, V, X and Z go to the field, others are refused.
  bool controlKey(int key) {
    if (key < Qt::Key_A || key > Qt::Key_Z) return false;
    switch (key) {
      case Qt::Key_A: edit()->selectAll(); return true;
      case Qt::Key_C:
      case Qt::Key_V:
      case Qt::Key_X:
      case Qt::Key_Z: return false;
      default: notify_(noticeOf(DialogNotice::InputRefused)); return true;
    }
  }

  // The character a typed one becomes in the field; null when the field does not take it.
  QChar takenAs(QChar c) const {
    if (c.isDigit() && c.unicode() < 0x80) return c;
    if (c == QLatin1Char('+') || c == QLatin1Char('-')) return c;
    if (asWritten_) return c == decimal_ ? c : writtenNumberCharacter(c);
    const ControlClass kind = spec().controlClass;
    if (kind == ControlClass::IntegerEdit || kind == ControlClass::IntegerSpin) return {};
    if (c == decimal_) return c;
    if (c == QLatin1Char('E') || c == QLatin1Char('e')) return QLatin1Char('E');
    if (isDoubleClass(kind) && (c == QLatin1Char('D') || c == QLatin1Char('d'))) return QLatin1Char('D');
    return {};
  }

  // A point, a comma or an exponent letter (E and D taken upper-case), null for any other.
  static QChar writtenNumberCharacter(QChar c) {
    if (c == QLatin1Char('.') || c == QLatin1Char(',')) return c;
    if (c == QLatin1Char('E') || c == QLatin1Char('e')) return QLatin1Char('E');
    if (c == QLatin1Char('D') || c == QLatin1Char('d')) return QLatin1Char('D');
    return {};
  }

  // An arrow pressed (or repeating while held): the field takes the focus first, so that the
  // field left is checked.
  void arrowPressed(int sign) {
    if (!holding_) {
      holding_ = true;
      held_.start();
      edit()->setFocus(Qt::MouseFocusReason);
    }
    step(sign * (held_.elapsed() >= kAccelerationMilliseconds ? kLargeDelta : kSmallDelta));
  }

  void step(int delta) { notify_(noticeOf(DialogNotice::SpinStep, delta)); }

  QWidget* arrows_;
  Notify notify_;
  QChar decimal_;
  bool asWritten_;
  QElapsedTimer held_;
  bool holding_ = false;
};

}  // namespace

std::unique_ptr<DialogControl> makeNumericControl(const ControlTemplate& spec, QWidget* dialog,
                                                  const DialogControl::Notify& notify, NumericTyping typing) {
  if (!isSpinClass(spec.controlClass)) {
    auto* edit = new QLineEdit(dialog);
    return std::make_unique<NumericControl>(spec, edit, edit, nullptr, notify, typing);
  }
  auto* field = new QWidget(dialog);
  auto* row = new QHBoxLayout(field);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(0);
  auto* edit = new QLineEdit(field);
  row->addWidget(edit, 1);
  QWidget* arrows = upDownArrows(field, 0);
  arrows->setFixedWidth(field->style()->pixelMetric(QStyle::PM_ScrollBarExtent));
  row->addWidget(arrows);
  field->setFocusProxy(edit);
  return std::make_unique<NumericControl>(spec, field, edit, arrows, notify, typing);
}

}  // namespace orva::platform
