#pragma once
// The makers of the dialog controls of each class (dialog_control_factory.cpp chooses by class).

#include "platform/qt/dialog_control.h"

namespace orva::platform {

// Push buttons, check boxes, radio buttons and group boxes, by the button style.
std::unique_ptr<DialogControl> makeButtonControl(const ControlTemplate& spec, QWidget* dialog,
                                                 const DialogControl::Notify& notify);
// Texts, frames, lines and images, by the static style; SS_OWNERDRAW is a graphics field.
std::unique_ptr<DialogControl> makeStaticControl(const ControlTemplate& spec, QWidget* dialog,
                                                 const DialogControl::Notify& notify);
// Plain edit fields (one line or, with ES_MULTILINE, several).
std::unique_ptr<DialogControl> makeEditControl(const ControlTemplate& spec, QWidget* dialog,
                                               const DialogControl::Notify& notify);
// The numeric fields, spin fields with their arrows, taking the keys typing allows.
std::unique_ptr<DialogControl> makeNumericControl(const ControlTemplate& spec, QWidget* dialog,
                                                  const DialogControl::Notify& notify, NumericTyping typing);
std::unique_ptr<DialogControl> makeListControl(const ControlTemplate& spec, QWidget* dialog,
                                               const DialogControl::Notify& notify);
std::unique_ptr<DialogControl> makeComboControl(const ControlTemplate& spec, QWidget* dialog,
                                                const DialogControl::Notify& notify);
std::unique_ptr<DialogControl> makeTreeControl(const ControlTemplate& spec, QWidget* dialog,
                                               const DialogControl::Notify& notify);
std::unique_ptr<DialogControl> makeTabControl(const ControlTemplate& spec, QWidget* dialog,
                                              const DialogControl::Notify& notify);
std::unique_ptr<DialogControl> makeProgressControl(const ControlTemplate& spec, QWidget* dialog,
                                                   const DialogControl::Notify& notify);
std::unique_ptr<DialogControl> makeTrackbarControl(const ControlTemplate& spec, QWidget* dialog,
                                                   const DialogControl::Notify& notify);
// Scroll bars (a size grip with SBS_SIZEGRIP) and up-down buttons.
std::unique_ptr<DialogControl> makeScrollBarControl(const ControlTemplate& spec, QWidget* dialog,
                                                    const DialogControl::Notify& notify);
std::unique_ptr<DialogControl> makeUpDownControl(const ControlTemplate& spec, QWidget* dialog,
                                                 const DialogControl::Notify& notify);
// The grid field (grid_widget.cpp).
std::unique_ptr<DialogControl> makeGridControl(const ControlTemplate& spec, QWidget* dialog,
                                               const DialogControl::Notify& notify);

// The two arrows of an up-down control (or a spin field), on top of each other, or on their
// side with UDS_HORZ.
QWidget* upDownArrows(QWidget* parent, unsigned int style);

}  // namespace orva::platform
