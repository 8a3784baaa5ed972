// Static controls: texts, frames, etched lines and images. A graphics field (SS_OWNERDRAW) is made
// in graphics_field.cpp.

#include "platform/qt/dialog_control_kinds.h"
#include "platform/qt/window_styles.h"

#include <QFrame>
#include <QLabel>

namespace orva::platform {

// Declared here because dialog_control_kinds.h does not list it; it must match the definition in
// graphics_field.cpp, or the program will not link.
std::unique_ptr<DialogControl> makeGraphicsField(const ControlTemplate& spec, QWidget* dialog,
                                                 const DialogControl::Notify& notify);

namespace {

class LabelControl final : public DialogControl {
 public:
  LabelControl(const ControlTemplate& spec, QLabel* label) : DialogControl(spec, label), label_(label) {
    // The type is one number in the masked bits, not a set of flags, so it is compared as a whole.
    const unsigned int type = spec.style & kStaticTypeMask;
    Qt::Alignment alignment = Qt::AlignLeft;
    if (type == kSsCenter) alignment = Qt::AlignHCenter;
    if (type == kSsRight) alignment = Qt::AlignRight;
    label->setAlignment(alignment | Qt::AlignTop);
    label->setWordWrap(type != kSsLeftNoWordWrap && type != kSsSimple);
    // Without this QLabel guesses the format, and a text that looks like HTML would be shown as
    // markup.
    label->setTextFormat(Qt::PlainText);
  }
  void setText(const QString& text) override {
    DialogControl::setText(text);
    // The base class gets the text as given; the copy shown goes through withoutMnemonics() unless
    // kSsNoPrefix asks for it untouched.
    label_->setText((spec().style & kSsNoPrefix) != 0 ? text : withoutMnemonics(text));
  }
  // A text given an image shows the image instead.
  bool setImage(const QPixmap& image) override {
    label_->setPixmap(image);
    return true;
  }
  QPixmap image() const override { return label_->pixmap(); }

 private:
  QLabel* label_;
};

// Rectangles, frames and etched lines.
class FrameControl final : public DialogControl {
 public:
  FrameControl(const ControlTemplate& spec, QFrame* frame) : DialogControl(spec, frame) {
    // Mouse events pass through, so a frame lying over other controls does not keep clicks from
    // them.
    frame->setAttribute(Qt::WA_TransparentForMouseEvents);
    const unsigned int type = spec.style & kStaticTypeMask;
    // It stays invalid for the types drawn as a line or a box, which is what the test after the
    // switch relies on.
    QColor fill;
    switch (type) {
      case kSsBlackRect: fill = Qt::black; break;
      case kSsGrayRect: fill = Qt::gray; break;
      case kSsWhiteRect: fill = Qt::white; break;
      case kSsEtchedHorz: frame->setFrameStyle(QFrame::HLine | QFrame::Sunken); break;
      case kSsEtchedVert: frame->setFrameStyle(QFrame::VLine | QFrame::Sunken); break;
      case kSsEtchedFrame: frame->setFrameStyle(QFrame::Box | QFrame::Sunken); break;
      default: frame->setFrameStyle(QFrame::Box | QFrame::Plain); break;
    }
    if (fill.isValid()) {
      // A child widget does not paint its own background by default, so the colour put in the
      // palette would not show without this.
      frame->setAutoFillBackground(true);
      QPalette palette = frame->palette();
      palette.setColor(QPalette::Window, fill);
      frame->setPalette(palette);
    }
  }
};

class ImageControl final : public DialogControl {
 public:
  ImageControl(const ControlTemplate& spec, QLabel* label) : DialogControl(spec, label), label_(label) {
    label->setAlignment(Qt::AlignCenter);
  }
  bool setImage(const QPixmap& image) override {
    label_->setPixmap(image);
    return true;
  }
  QPixmap image() const override { return label_->pixmap(); }

 private:
  QLabel* label_;
};

}  // namespace

std::unique_ptr<DialogControl> makeStaticControl(const ControlTemplate& spec, QWidget* dialog,
                                                 const DialogControl::Notify& notify) {
  // Types without a case here become texts, and LabelControl reads the same masked type again for
  // alignment and wrapping.
  switch (spec.style & kStaticTypeMask) {
    // The graphics field is the one kind here that is given notify; the other controls are made
    // without it and report nothing.
    case kSsOwnerDraw: return makeGraphicsField(spec, dialog, notify);
    case kSsIcon:
    case kSsBitmap:
    case kSsEnhMetaFile: return std::make_unique<ImageControl>(spec, new QLabel(dialog));
    case kSsBlackRect:
    case kSsGrayRect:
    case kSsWhiteRect:
    case kSsBlackFrame:
    case kSsGrayFrame:
    case kSsWhiteFrame:
    case kSsEtchedHorz:
    case kSsEtchedVert:
    case kSsEtchedFrame: return std::make_unique<FrameControl>(spec, new QFrame(dialog));
    default: return std::make_unique<LabelControl>(spec, new QLabel(dialog));
  }
}

}  // namespace orva::platform
