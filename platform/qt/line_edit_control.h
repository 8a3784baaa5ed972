#pragma once
// A one-line edit field as a dialog control (dialog_control_edits.cpp); the numeric fields build
// on it (dialog_control_numeric.cpp).

#include "platform/qt/dialog_control.h"

#include <QLineEdit>

namespace orva::platform {

class LineEditControl : public DialogControl {
 public:
  // widget is the field as placed in the dialog: the edit itself, or a frame around it.
  LineEditControl(const ControlTemplate& spec, QWidget* widget, QLineEdit* edit, const Notify& notify);

  void setText(const QString& text) override { edit_->setText(text); }
  QString text() const override { return edit_->text(); }
  void setTextLimit(int limit) override { edit_->setMaxLength(limit); }
  void selectAll() override { edit_->selectAll(); }
  void deselect() override { edit_->deselect(); }
  bool readOnly() const override { return edit_->isReadOnly(); }
  void setReadOnly(bool readOnly) override { edit_->setReadOnly(readOnly); }
  bool modified() const override { return edit_->isModified(); }
  void setModified(bool modified) override { edit_->setModified(modified); }
  void placeCaret(int position) override {
    edit_->deselect();
    edit_->setCursorPosition(position);
  }

 protected:
  QLineEdit* edit() const { return edit_; }

 private:
  QLineEdit* edit_;
};

}  // namespace orva::platform
