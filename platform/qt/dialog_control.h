#pragma once
// One control of a dialog on Qt: its widget and what the dialog toolkit can do with it. Each class
// of control answers the operations that apply to it; the others do nothing (texts read empty,
// selections -1). Made by createDialogControl (dialog_control_factory.cpp).

#include "platform/qt/native_dialog.h"

#include <QPixmap>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QWidget>

class QMouseEvent;

#include <functional>
#include <memory>
#include <vector>

namespace orva::platform {

class DialogControl {
 public:
  // Reports what the user did; the dialog fills in the field and its position.
  using Notify = std::function<void(DialogNotice notice)>;

  DialogControl(const ControlTemplate& spec, QWidget* widget) : spec_(spec), widget_(widget) {}
  virtual ~DialogControl() = default;
  DialogControl(const DialogControl&) = delete;
  DialogControl& operator=(const DialogControl&) = delete;

  const ControlTemplate& spec() const { return spec_; }
  QWidget* widget() const { return widget_; }
  // Whether the widget w is this control or a part of it.
  bool holds(const QWidget* w) const { return w != nullptr && (w == widget_ || widget_->isAncestorOf(w)); }
  bool isPushButton() const;

  // The window text: a caption, a label, an edit field's text, a combo box's edit text.
  virtual void setText(const QString& text) { text_ = text; }
  virtual QString text() const { return text_; }
  virtual void setCheck(int /*state*/) {}
  virtual int check() const { return 0; }
  virtual void setItems(const QStringList& /*items*/) {}
  virtual void setItemText(int /*item*/, const QString& /*text*/) {}
  virtual int itemCount() const { return 0; }
  virtual QString itemText(int /*item*/) const { return {}; }
  virtual void setSelection(int /*item*/) {}
  virtual int selection() const { return -1; }
  virtual void setItemSelected(int /*item*/, bool /*selected*/) {}
  virtual bool isItemSelected(int /*item*/) const { return false; }
  virtual void setItemEnabled(int /*item*/, bool /*enabled*/) {}
  virtual void setRange(int /*low*/, int /*high*/) {}
  virtual void range(int& low, int& high) const { low = high = 0; }
  virtual void setPosition(int /*position*/) {}
  virtual int position() const { return 0; }
  virtual void setTrackbarSteps(int /*tickFrequency*/, int /*lineSize*/, int /*pageSize*/) {}
  virtual void trackbarSteps(int& tickFrequency, int& lineSize, int& pageSize) const {
    tickFrequency = lineSize = pageSize = 0;
  }
  virtual void setTrackbarSelection(int /*start*/, int /*end*/) {}
  virtual void trackbarSelection(int& start, int& end) const { start = end = 0; }
  virtual NativeTree* tree() { return nullptr; }
  virtual void setTextLimit(int /*limit*/) {}
  // The text's tab stops (tab_stops.h); false for a control whose text has none.
  virtual bool setTabStops(const std::vector<int>& /*stops*/) { return false; }
  virtual std::vector<int> tabStops() const { return {}; }
  virtual void selectAll() {}
  virtual void deselect() {}
  virtual bool readOnly() const { return false; }
  virtual void setReadOnly(bool /*readOnly*/) {}
  virtual bool modified() const { return false; }
  virtual void setModified(bool /*modified*/) {}
  virtual void placeCaret(int /*position*/) {}
  virtual Canvas* canvas() { return nullptr; }
  virtual NativeGrid* grid() { return nullptr; }
  virtual bool setImage(const QPixmap& /*image*/) { return false; }
  virtual QPixmap image() const { return {}; }
  // A tab field's page area, in the coordinates of the widget's parent.
  virtual QRect pageArea() const { return {}; }
  // The widget the control's geometry is given to (it may differ from what takes the focus).
  virtual void setGeometry(const QRect& rect) { widget_->setGeometry(rect); }

 private:
  const ControlTemplate& spec_;
  QWidget* widget_;
  QString text_;
};

// The keys a numeric field takes: those of its class alone (digits and signs; a real's decimal
// point and E, a double's D too), as the grid's cell editors take them; or, asWritten (a dialog's
// fields), every character a written number holds in any notation (digits, signs, ".", ",", E
// and D), so that nothing typed between digits is dropped and a number the field cannot take is
// refused by name when it is read. decimal is the decimal point of the class's keys.
struct NumericTyping {
  char decimal = '.';
  bool asWritten = false;
};

// The widget of a control, made a child of the dialog's widget, in pixels of its client area.
std::unique_ptr<DialogControl> createDialogControl(const ControlTemplate& spec, QWidget* dialog, const QRect& rect,
                                                   DialogControl::Notify notify, NumericTyping numericTyping);

// A control's text and background colours (r + 256 g + 65536 b; -1 the system's).
void applyFieldColours(QWidget* widget, int text, int background);

// The average character width and the height of a font, as dialog units measure them.
DialogBaseUnits baseUnitsOf(const QFont& font);

// The widget of a dialog's field (for the simulated input).
QWidget* fieldWidget(NativeDialog& dialog, int index);

// A notice of a type with its value.
DialogNotice noticeOf(DialogNotice::Type type, int value = 0, int previous = 0);
// The notice of a mouse event in a field or the dialog.
DialogNotice mouseNotice(DialogNotice::MouseAction action, const QMouseEvent& event);

// A caption as a label shows it: "&x" marks a mnemonic (dropped), "&&" is one "&".
QString withoutMnemonics(const QString& text);

}  // namespace orva::platform
