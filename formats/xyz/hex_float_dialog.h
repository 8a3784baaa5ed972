#pragma once
// Hex/Float Conversion (dialog 252): a single-precision real and the 8 hexadecimal digits of its 32
// bits, most significant first (1.0 is 3F800000, -2.0 is C0000000), each converted into the other.

#include <cstdint>
#include <string>
#include <string_view>

namespace orva {

// The first 8 characters of the text read as a hexadecimal number, blanks ignored (so fewer digits
// are the low-order ones: "3F8" is 000003F8), upper or lower case; false, bits untouched, when a
// character among them is no hexadecimal digit.
bool readHexWord(std::string_view text, std::uint32_t& bits);

// The 8 upper-case hexadecimal digits of the bits.
std::string hexWordText(std::uint32_t bits);

// The dialog at the top-left corner of the screen, semi-modeless, on a loop of its own until OK
// (or its close box, or Escape). "Hex->Float" puts the real whose bits the hex field spells into the real
// field (a text that is not hexadecimal leaves the real as it was); "Float->Hex" the real field's
// bits into the hex field. The dialog stays loaded, so the next showing opens on the last texts,
// and the real converted last is kept while the program runs. Push-button and field-change messages
// are reported afterwards as they were before.
void HexFloatDialog();

}  // namespace orva
