#pragma once
// What a field of the current dialog is: its type code, its state, the kind of list it is, where
// it lies, and a trackbar's range. The operations follow field_operations.h: a missing field (or
// no current dialog) flags -1 in the identifier variable.

#include "platform/qt/native_dialog.h"

namespace orva {

// Field type codes.
enum FieldType : int {
  kFieldTypeOther = 0,
  kFieldTypeText = 1,         // STATIC text, left, centred or left without word wrap
  kFieldTypeStatic = 2,       // any other STATIC: right-aligned text, images, frames
  kFieldTypeGroupBox = 3,
  kFieldTypeEdit = 4,
  kFieldTypeInteger = 5,      // INTEGEREDIT, INTEGERSPIN
  kFieldTypeReal = 6,         // REALEDIT, REALSPIN
  kFieldTypeDouble = 7,       // DOUBLEEDIT, DOUBLESPIN
  kFieldTypeButton = 8,       // push buttons and any other button
  kFieldTypeCheckBox = 9,
  kFieldTypeRadioButton = 10,
  kFieldTypeComboBox = 11,
  kFieldTypeList = 12,
  kFieldTypeTab = 13,
  kFieldTypeProgress = 14,
  kFieldTypeGrid = 15,
  kFieldTypeTrackbar = 16,
  kFieldTypeTree = 17,
};

// List kinds of the menu routines; -1 for a field that is no list.
enum ListKind : int { kListSingle = 1, kListDropDown = 2, kListEditable = 3, kListMultiple = 4 };

// The type code of a field's template (its check boxes and radio buttons count as automatic, as
// the dialog makes them).
int fieldTypeOf(const platform::ControlTemplate& spec);
// 3 hidden, else 0 disabled, else 2 a read-only edit, numeric or grid field, else 1.
int fieldStateOf(const platform::NativeDialog& native, int index);
int listKindOf(const platform::ControlTemplate& spec);

// The same for a field of the current dialog by identifier; -1 for a missing field.
void YYFieldType(int field, int& code);
void YYFieldStateGet(int& field, int& state);
void YYListKind(int field, int& kind);
// Mode 1: the part inside the field's frame; other modes: the whole field; in the dialog's client
// pixels.
void YYFieldRect(int& field, int& x, int& y, int& width, int& height, int mode);
// A trackbar's range; -1 for another field.
void YYTrackbarRange(int& field, int& minimum, int& maximum);
// Pixels per 4 horizontal and per 8 vertical dialog units.
void YYDialogBaseUnits(int& x, int& y);
// 1..4 the field's left, top, width and height, 5 its type code, 6 its state, 7 and 8 a
// trackbar's range; 0 without a current dialog or the field, and for other codes.
int YYDialogFieldInfo(int field, int code);

}  // namespace orva
