#pragma once
// The group writers of the DXF driver: every item of a DXF file is a group, a line holding the
// group code and a line holding its value, each a record of the output file ending in CR LF.

#include <string>
#include <string_view>

namespace orva {

// Option 23's form of true colours (group 420).
inline constexpr int kDxfTrueColourForm = 24;
// Drawing units are inches, the page options points.
inline constexpr float kDxfPointsPerInch = 72.0f;

// An integer as DXF writes it: no blanks ("7", "-12"); values beyond 8 digits are limited to them.
std::string dxfIntegerText(int value);
// A real with 6 decimals, without blanks and trailing zeros ("10.5", "3.", "0.", "-0.25"); values
// beyond the 15-character field are limited to it (a DXF reader refuses asterisks).
std::string dxfRealText(float value);

// A code and a text value, both written as they are.
void YYDxfPair(std::string_view code, std::string_view value);
void YYDxfInteger(std::string_view code, int value);
void YYDxfReal(std::string_view code, float value);
// A device point as drawing inches: x × ScaleX under xCode, y × ScaleY under yCode.
void YYDxfPoint(std::string_view xCode, std::string_view yCode, float x, float y);
// The start of an entity on layer "1" in the colour of the next entities (group 62, or 420 for
// true colours, option 23 = 24).
void YYDxfEntity(std::string_view name, int colour);

}  // namespace orva
