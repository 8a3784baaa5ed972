#pragma once
// The value a field of the current dialog holds, for the surface tools' dialogs that read a field
// where they test it.

#include "toolkit/dialog/dialog_fields.h"

namespace orva {

inline float dialogRealOf(int field) {
  float value = 0.0f;
  WDialogGetReal(field, value);
  return value;
}

inline int dialogIntegerOf(int field) {
  int value = 0;
  WDialogGetInteger(field, value);
  return value;
}

}  // namespace orva
