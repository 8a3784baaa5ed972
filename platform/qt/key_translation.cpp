/*
 * Turns a Qt key event into the virtual-key code, character and modifier flags of a WindowInput.
 * translateKey tries the keypad codes first when Qt marks the key as a keypad key, and otherwise
 * uses the main lookup of key ranges and tables. The virtual key found then steers the character:
 * a key without a code gets character 0 as well. Nothing is kept between calls.
 */
#include "platform/qt/key_translation.h"

#include <QKeyEvent>

#include <array>
#include <utility>

namespace orva::platform {

namespace {

// Windows virtual-key codes used below.
constexpr int kVkBack = 0x08, kVkTab = 0x09, kVkClear = 0x0C, kVkReturn = 0x0D, kVkShift = 0x10,
              kVkControl = 0x11, kVkMenu = 0x12, kVkPause = 0x13, kVkCapital = 0x14, kVkEscape = 0x1B,
              kVkSpace = 0x20, kVkPrior = 0x21, kVkNext = 0x22, kVkEnd = 0x23, kVkHome = 0x24,
              kVkLeft = 0x25, kVkUp = 0x26, kVkRight = 0x27, kVkDown = 0x28, kVkSelect = 0x29,
              kVkSnapshot = 0x2C, kVkInsert = 0x2D, kVkDelete = 0x2E, kVkHelp = 0x2F, kVkApps = 0x5D,
              kVkNumpad0 = 0x60, kVkMultiply = 0x6A, kVkAdd = 0x6B, kVkSubtract = 0x6D,
              kVkDecimal = 0x6E, kVkDivide = 0x6F, kVkF1 = 0x70, kVkNumLock = 0x90, kVkScroll = 0x91;
constexpr int kFunctionKeys = 24;
constexpr char16_t kLastCharacter = 0xFF;

// plainVirtualKey searches this by Qt key, and several keys may share one code, as Return and
// Enter do. The size is fixed at 30, so adding a pair without raising it does not compile.
constexpr std::array<std::pair<int, int>, 30> kNamedKeys = {{
    {Qt::Key_Backspace, kVkBack}, {Qt::Key_Tab, kVkTab},         {Qt::Key_Backtab, kVkTab},
    {Qt::Key_Clear, kVkClear},    {Qt::Key_Return, kVkReturn},   {Qt::Key_Enter, kVkReturn},
    {Qt::Key_Shift, kVkShift},    {Qt::Key_Control, kVkControl}, {Qt::Key_Alt, kVkMenu},
    {Qt::Key_Pause, kVkPause},    {Qt::Key_CapsLock, kVkCapital}, {Qt::Key_Escape, kVkEscape},
    {Qt::Key_Space, kVkSpace},    {Qt::Key_PageUp, kVkPrior},    {Qt::Key_PageDown, kVkNext},
    {Qt::Key_End, kVkEnd},        {Qt::Key_Home, kVkHome},       {Qt::Key_Left, kVkLeft},
    {Qt::Key_Up, kVkUp},          {Qt::Key_Right, kVkRight},     {Qt::Key_Down, kVkDown},
    {Qt::Key_Select, kVkSelect},  {Qt::Key_Print, kVkSnapshot},  {Qt::Key_Insert, kVkInsert},
    {Qt::Key_Delete, kVkDelete},  {Qt::Key_Help, kVkHelp},       {Qt::Key_Menu, kVkApps},
    {Qt::Key_NumLock, kVkNumLock}, {Qt::Key_ScrollLock, kVkScroll}, {Qt::Key_Meta, 0},
}};

// Punctuation keys of a US keyboard and their Windows codes.
constexpr std::array<std::pair<int, int>, 11> kPunctuationKeys = {{
    {Qt::Key_Semicolon, 0xBA}, {Qt::Key_Equal, 0xBB}, {Qt::Key_Comma, 0xBC}, {Qt::Key_Minus, 0xBD},
    {Qt::Key_Period, 0xBE}, {Qt::Key_Slash, 0xBF}, {Qt::Key_QuoteLeft, 0xC0},
    {Qt::Key_BracketLeft, 0xDB}, {Qt::Key_Backslash, 0xDC}, {Qt::Key_BracketRight, 0xDD},
    {Qt::Key_Apostrophe, 0xDE},
}};

// Keys of the numeric keypad that type a character.
int keypadVirtualKey(int key) {
  // Qt numbers the digit keys consecutively, so Key_7 gives 0x60 + 7 = 0x67.
  if (key >= Qt::Key_0 && key <= Qt::Key_9) return kVkNumpad0 + (key - Qt::Key_0);
  switch (key) {
    case Qt::Key_Asterisk: return kVkMultiply;
    case Qt::Key_Plus: return kVkAdd;
    case Qt::Key_Minus: return kVkSubtract;
    case Qt::Key_Period:
    case Qt::Key_Comma: return kVkDecimal;
    case Qt::Key_Slash: return kVkDivide;
    default: return 0;
  }
}

int plainVirtualKey(int key) {
  if (key >= Qt::Key_A && key <= Qt::Key_Z) return 'A' + (key - Qt::Key_A);
  if (key >= Qt::Key_0 && key <= Qt::Key_9) return '0' + (key - Qt::Key_0);
  // F5 gives 0x70 + 4 = 0x74 and F24 gives 0x87; F25 falls through to the tables, matches nothing
  // and ends as 0.
  if (key >= Qt::Key_F1 && key < Qt::Key_F1 + kFunctionKeys) return kVkF1 + (key - Qt::Key_F1);
  for (const auto& [qtKey, code] : kNamedKeys) {
    if (qtKey == key) return code;
  }
  for (const auto& [qtKey, code] : kPunctuationKeys) {
    if (qtKey == key) return code;
  }
  return 0;
}

// The character a key typed, as Windows' character message gives it.
int typedCharacter(const QKeyEvent& event, int virtualKey) {
  // These keys get a fixed character from the virtual key alone, whatever text the event carries
  // and whichever modifiers are held.
  switch (virtualKey) {
    case kVkReturn: return '\r';
    case kVkTab: return '\t';
    case kVkBack: return '\b';
    case kVkEscape: return 0x1B;
    default: break;
  }
  const QString text = event.text();
  if (text.isEmpty()) return 0;
  const char16_t code = text.at(0).unicode();
  if (code == 0x7F || code > kLastCharacter) return 0;  // Delete types nothing on Windows
  // A control character counts only while Ctrl is held: Ctrl+A with the text 0x01 gives 1.
  if (code < 0x20) return event.modifiers().testFlag(Qt::ControlModifier) ? code : 0;
  return code;
}

}  // namespace

void translateKey(const QKeyEvent& event, WindowInput& input) {
  const int key = event.key();
  const Qt::KeyboardModifiers modifiers = event.modifiers();
  // Qt reports Shift+Tab as Key_Backtab, which the table maps to the same code as Tab, so the key
  // itself must also set shift.
  input.shift = modifiers.testFlag(Qt::ShiftModifier) || key == Qt::Key_Backtab;
  input.ctrl = modifiers.testFlag(Qt::ControlModifier);
  // Qt's modifier alone is not enough: with Num Lock off, Home on the keypad carries it but has no
  // keypad code, so it is handled as the main Home key with keypad false.
  input.keypad = modifiers.testFlag(Qt::KeypadModifier) && keypadVirtualKey(key) != 0;
  input.virtualKey = input.keypad ? keypadVirtualKey(key) : plainVirtualKey(key);
  input.character = input.virtualKey == 0 ? 0 : typedCharacter(event, input.virtualKey);
}

}  // namespace orva::platform
