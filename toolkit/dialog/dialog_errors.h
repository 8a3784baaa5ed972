#pragma once
// The catalogue codes the dialog and field routines report (texts in toolkit/core/error_catalogue.cpp).

namespace orva {

inline constexpr int kErrorNoCurrentDialog = 1005;  // "No dialog currently selected"
inline constexpr int kErrorInvalidField = 1006;     // "Invalid field identifier"
inline constexpr int kErrorOutOfRangeValue = 1009;  // "Attempt to store an out of range dialog field value"
inline constexpr int kErrorValueUndefined = 1010;   // "Field value undefined"
inline constexpr int kErrorInvalidImage = 1015;     // "Invalid bitmap/icon/metafile identifier"

// The codes that loading, showing and combining dialogs report.
inline constexpr int kErrorDialogNotPresent = 1007;  // "Dialog not present in resource - unable to load"
inline constexpr int kErrorCombinedDialog = 1047;    // "Current dialog which is combined with a window"
inline constexpr int kErrorSubDialog = 1069;         // "Cannot hide or unload a sub-dialog"
inline constexpr int kErrorTooManyDialogs = 1087;    // "Too many dialogs"
inline constexpr int kErrorCreation = 1088;          // "Error during dialog creation"

// The flags the field operations leave in the identifier variable.
inline constexpr int kFieldMissing = -1;  // no current dialog, no such field, or a class not handled
inline constexpr int kFieldRefused = -2;  // the value is out of range, or the field holds none

}  // namespace orva
