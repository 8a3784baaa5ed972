#pragma once
// The picture recorder: while a recording picture slot is the destination (picture_slots.h), the
// device dispatch hands it every opcode instead of the screen driver, and it writes the opcode as
// elements of a binary Computer Graphics Metafile (cgm_encoding.h) into the slot's store. An
// attribute element is written only when its value differs from the slot's cache. Opcode 38
// (picture files) writes nothing yet.

#include "toolkit/graphics/device.h"

#include <cstdint>
#include <span>

namespace orva {

// Encodes one opcode into the current slot's store.
void YYCgmRecord(int opcode);

// The recorder as installed in graphicsDevices().
GraphicsDevice& pictureRecorderDevice();

// Appends a whole element to the current slot's store. One that does not fit is left out: the
// picture is marked truncated and error 1062 "CGM memory metafile full" is reported under
// "YYGCGM1", once per picture.
void YYGCGM1(std::span<const std::uint8_t> bytes);

// CGM line types of the toolkit's line types 0..7.
int cgmLineType(int lineType);

}  // namespace orva
