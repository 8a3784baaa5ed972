#pragma once
// The toolkit's own error codes that this layer raises; their texts are in the catalogue
// (WErrorText, sub-catalogue 1).

namespace orva {

inline constexpr int kErrorOpeningFile = 1;            // "Error opening file or device"
inline constexpr int kErrorReadingWritingFile = 2;     // "Error reading/writing file or device"
inline constexpr int kErrorNumberTooLarge = 4;         // string to number: too large
inline constexpr int kErrorNoSubstring = 10;           // string to number: blank text
inline constexpr int kErrorSecondDecimalPoint = 11;    // string to real: two decimal points
inline constexpr int kErrorInvalidCharacter = 12;      // string to number: not a digit
inline constexpr int kErrorOperatingSystem = 13;       // system failure; the system's text follows
inline constexpr int kErrorNumberToString = 18;        // number to text failed
inline constexpr int kErrorNoProgramName = 23;         // a process without a program
inline constexpr int kErrorInvalidWindow = 1003;        // no such window, or not open
inline constexpr int kErrorCommonDialog = 1004;        // a box or system dialog failed
inline constexpr int kErrorVariableTooSmall = 1023;    // a result does not fit the caller's text
inline constexpr int kErrorHelpViewer = 1030;          // help viewer cannot be started
inline constexpr int kErrorHelpExtension = 1031;       // not a known kind of help file

}  // namespace orva
