// Making a dialog's controls by their class (see dialog_control.h).

#include "platform/qt/dialog_control_kinds.h"
#include "platform/qt/mouse_translation.h"
#include "platform/qt/qt_text.h"
#include "platform/qt/window_styles.h"

#include <QMouseEvent>

namespace orva::platform {

namespace {

std::unique_ptr<DialogControl> makeOfClass(const ControlTemplate& spec, QWidget* dialog,
                                           const DialogControl::Notify& notify, NumericTyping numericTyping) {
  // The numeric classes are picked out before the switch; they alone need numericTyping.
  if (isNumericClass(spec.controlClass)) return makeNumericControl(spec, dialog, notify, numericTyping);
  switch (spec.controlClass) {
    case ControlClass::Button: return makeButtonControl(spec, dialog, notify);
    case ControlClass::Static: return makeStaticControl(spec, dialog, notify);
    case ControlClass::Edit: return makeEditControl(spec, dialog, notify);
    case ControlClass::ComboBox: return makeComboControl(spec, dialog, notify);
    case ControlClass::ListBox: return makeListControl(spec, dialog, notify);
    case ControlClass::Tab: return makeTabControl(spec, dialog, notify);
    case ControlClass::Progress: return makeProgressControl(spec, dialog, notify);
    case ControlClass::Trackbar: return makeTrackbarControl(spec, dialog, notify);
    case ControlClass::TreeView: return makeTreeControl(spec, dialog, notify);
    case ControlClass::UpDown: return makeUpDownControl(spec, dialog, notify);
    case ControlClass::ScrollBar: return makeScrollBarControl(spec, dialog, notify);
    case ControlClass::Grid: return makeGridControl(spec, dialog, notify);
    // A class without a case of its own is shown as a static, so the result is never null for lack
    // of a match.
    default: return makeStaticControl(spec, dialog, notify);
  }
}

// Fields reached by Tab take the focus by keyboard and mouse; the others by the mouse only, and
// statics and group boxes never.
Qt::FocusPolicy focusPolicyOf(const ControlTemplate& spec) {
  // The tab stop is tested first, so even a static with that style can be given the focus.
  if ((spec.style & kWsTabStop) != 0) return Qt::StrongFocus;
  const bool label = spec.controlClass == ControlClass::Static || spec.controlClass == ControlClass::UpDown ||
                     (spec.controlClass == ControlClass::Button && (spec.style & kButtonTypeMask) == kBsGroupBox);
  return label ? Qt::NoFocus : Qt::ClickFocus;
}

}  // namespace

// The members not set here keep the defaults of DialogNotice; mouseNotice fills in more of them.
DialogNotice noticeOf(DialogNotice::Type type, int value, int previous) {
  DialogNotice notice;
  notice.type = type;
  notice.value = value;
  notice.previous = previous;
  return notice;
}

DialogNotice mouseNotice(DialogNotice::MouseAction action, const QMouseEvent& event) {
  DialogNotice notice = noticeOf(DialogNotice::Mouse);
  notice.action = action;
  // A move is not caused by a button, so it reports 0; buttons held down during it go into the
  // modifiers.
  notice.button = action == DialogNotice::MouseAction::Move ? 0 : buttonNumber(event.button());
  notice.modifiers = modifierBits(event.modifiers(), event.buttons());
  notice.x = static_cast<int>(event.position().x());
  notice.y = static_cast<int>(event.position().y());
  return notice;
}

// Each "&" is skipped and the character after it taken as it is: "&File" gives "File" and "A&&B"
// gives "A&B". A lone "&" at the very end has nothing to mark and is kept.
QString withoutMnemonics(const QString& text) {
  QString shown;
  for (qsizetype k = 0; k < text.size(); ++k) {
    if (text[k] == QLatin1Char('&') && k + 1 < text.size()) ++k;
    shown.append(text[k]);
  }
  return shown;
}

bool DialogControl::isPushButton() const {
  // The class has to be checked along with the type, because the same style bits mean other things
  // in other classes.
  const unsigned int type = spec_.style & kButtonTypeMask;
  return spec_.controlClass == ControlClass::Button && (type == kBsPushButton || type == kBsDefPushButton);
}

// Builds the control by its class, then applies what all classes share: place, text, focus,
// enabled and visible state. The control keeps a reference to spec, so the template must outlive
// it.
std::unique_ptr<DialogControl> createDialogControl(const ControlTemplate& spec, QWidget* dialog, const QRect& rect,
                                                   DialogControl::Notify notify, NumericTyping numericTyping) {
  std::unique_ptr<DialogControl> control = makeOfClass(spec, dialog, notify, numericTyping);
  QWidget* widget = control->widget();
  // Goes through the control, not the widget, since a class may place its widget in its own way.
  control->setGeometry(rect);
  control->setText(fromWindows1252(spec.text));
  // A composite widget hands the focus to an inner one by a focus proxy, and the policy must go to
  // the widget that really takes it.
  QWidget* focusTarget = widget->focusProxy() != nullptr ? widget->focusProxy() : widget;
  // A widget made with NoFocus keeps it whatever its style says, such as a group box with the tab
  // stop bit.
  if (focusTarget->focusPolicy() != Qt::NoFocus) focusTarget->setFocusPolicy(focusPolicyOf(spec));
  widget->setEnabled((spec.style & kWsDisabled) == 0);
  // Set explicitly and last: Qt leaves a child hidden when it is added to a parent already on
  // screen, and this way it appears with its place and text ready.
  widget->setVisible((spec.style & kWsVisible) != 0);
  return control;
}

}  // namespace orva::platform
