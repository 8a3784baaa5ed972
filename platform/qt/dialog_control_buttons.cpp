// Button controls: push buttons, check boxes, radio buttons and group boxes.

#include "platform/qt/dialog_control_kinds.h"
#include "platform/qt/window_styles.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QIcon>
#include <QPushButton>
#include <QRadioButton>

namespace orva::platform {

namespace {

// The toolkit's numbers are 1 checked and 2 undetermined; any other number leaves the box
// unchecked. checkStateOf is the way back.
Qt::CheckState qtCheckState(int state) {
  if (state == 1) return Qt::Checked;
  if (state == 2) return Qt::PartiallyChecked;
  return Qt::Unchecked;
}

int checkStateOf(Qt::CheckState state) {
  if (state == Qt::Checked) return 1;
  if (state == Qt::PartiallyChecked) return 2;
  return 0;
}

// What every button has: a caption and an image.
class ButtonControl : public DialogControl {
 public:
  // The widget pointer is kept twice, as QWidget in the base and as QAbstractButton here, to reach
  // the caption, icon and check without casts.
  ButtonControl(const ControlTemplate& spec, QAbstractButton* button) : DialogControl(spec, button), button_(button) {}
  void setText(const QString& text) override { button_->setText(text); }
  QString text() const override { return button_->text(); }
  bool setImage(const QPixmap& image) override {
    image_ = image;
    button_->setIcon(QIcon(image));
    // Qt would otherwise shrink a larger image to the style's icon size.
    button_->setIconSize(image.size());
    return true;
  }
  // The pixmap is handed back as it was set, not as the icon would render it.
  QPixmap image() const override { return image_; }

 protected:
  QAbstractButton* button() const { return button_; }

 private:
  QAbstractButton* button_;
  QPixmap image_;
};

class PushControl final : public ButtonControl {
 public:
  PushControl(const ControlTemplate& spec, QPushButton* button, const Notify& notify) : ButtonControl(spec, button) {
    // Inside a QDialog, Qt makes push buttons auto-default, and the focused one would then take
    // over as default button. Switched off, only the button whose style says so is the default.
    button->setAutoDefault(false);
    button->setDefault((spec.style & kButtonTypeMask) == kBsDefPushButton);
    // The lambda holds its own copy of notify, since the reference ends with the constructor's
    // caller.
    QObject::connect(button, &QPushButton::clicked, [notify] { notify(noticeOf(DialogNotice::Command)); });
  }
};

// Check boxes and radio buttons: the toolkit makes them automatic (a click sets the check), the
// dialog keeps the radio groups.
class CheckControl final : public ButtonControl {
 public:
  CheckControl(const ControlTemplate& spec, QAbstractButton* button, const Notify& notify) : ButtonControl(spec, button) {
    // Qt emits clicked for a user's click but not for setChecked or setCheckState, so setCheck
    // causes no notice. The check has already changed when the notice goes out.
    QObject::connect(button, &QAbstractButton::clicked, [notify] { notify(noticeOf(DialogNotice::Clicked)); });
  }
  void setCheck(int state) override {
    if (auto* box = qobject_cast<QCheckBox*>(button())) {
      // State 2 needs a three-state box, so a two-state one is turned into one first.
      if (state == 2) box->setTristate(true);
      box->setCheckState(qtCheckState(state));
    } else {
      // A radio button has no third state: 1 checks it, and 0 as well as 2 uncheck it.
      button()->setChecked(state == 1);
    }
  }
  int check() const override {
    if (const auto* box = qobject_cast<const QCheckBox*>(button())) return checkStateOf(box->checkState());
    return button()->isChecked() ? 1 : 0;
  }
};

class GroupControl final : public DialogControl {
 public:
  GroupControl(const ControlTemplate& spec, QGroupBox* box) : DialogControl(spec, box), box_(box) {
    // The frame encloses other controls but is not their parent, so it must let the mouse through
    // to what lies beneath it.
    box->setAttribute(Qt::WA_TransparentForMouseEvents);
    // createDialogControl leaves a widget with NoFocus as it is, so the box keeps out of the focus
    // order.
    box->setFocusPolicy(Qt::NoFocus);
  }
  void setText(const QString& text) override { box_->setTitle(text); }
  QString text() const override { return box_->title(); }

 private:
  QGroupBox* box_;
};

}  // namespace

std::unique_ptr<DialogControl> makeButtonControl(const ControlTemplate& spec, QWidget* dialog,
                                                 const DialogControl::Notify& notify) {
  // The type is a number within the style's low bits, not a set of flags, so it is masked out and
  // compared whole. The new widgets are children of the dialog, which deletes them; the control
  // only points to them.
  switch (spec.style & kButtonTypeMask) {
    case kBsCheckBox:
    case kBsAutoCheckBox:
    case kBs3State:
    case kBsAuto3State: {
      auto* box = new QCheckBox(dialog);
      const unsigned int type = spec.style & kButtonTypeMask;
      box->setTristate(type == kBs3State || type == kBsAuto3State);
      return std::make_unique<CheckControl>(spec, box, notify);
    }
    case kBsRadioButton:
    case kBsAutoRadioButton: {
      auto* radio = new QRadioButton(dialog);
      // Qt would otherwise treat all radio buttons with the same parent as one group, and checking
      // one would uncheck those of the dialog's other groups.
      radio->setAutoExclusive(false);
      return std::make_unique<CheckControl>(spec, radio, notify);
    }
    case kBsGroupBox: return std::make_unique<GroupControl>(spec, new QGroupBox(dialog));
    // Any type not named above becomes a push button as well, though isPushButton answers true
    // only for the plain and the default type.
    default: return std::make_unique<PushControl>(spec, new QPushButton(dialog), notify);
  }
}

}  // namespace orva::platform
