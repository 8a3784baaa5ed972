#pragma once
// The protocol every area fill follows with its two destinations, the screen side and the open
// hardcopy. A destination that can fill a shape gets it as a fill opcode; hatching, and solid or
// two-colour fills that a destination leaves to the toolkit (its software-fill request,
// softFillScreen or softFillHardcopy: 1 lines, 2 lines in two colours), are drawn as lines. This
// header holds the protocol's parts that the shapes share.

#include "base/function_ref.h"

namespace orva {

// Fill styles (hatchStyle): 0 outline only, 1 hatched, 2 cross-hatched, 3 two-colour, 4 solid.
inline constexpr int kCrossHatch = 2;
inline constexpr int kTwoColourFill = 3;  // the first style a device may fill by itself

// The software-fill request for lines in two colours (softFillScreen, softFillHardcopy).
inline constexpr int kTwoColourSoftFill = 2;

// The code of a fill opcode to the hardcopy before the software part of the fill, and after it.
inline constexpr int kOpeningBracket = 1;
inline constexpr int kClosingBracket = -1;

// Lines between consecutive vertices 1..n of the vertex buffers (cut to their size) and, when
// closed, from vertex n back to 1, while the outline flag is set.
void YYPolygonOutline(int n, bool closed);

// For fill style 3: the solid opcode replaces opcode when the current and previous colours are
// equal (device colour numbers when the screen shows 3 colours or more, else the colour model's
// palette index or RGB value).
void YYMixedFillOpcode(int solidOpcode, int& opcode);

// The two-colour pass of fill style 3 for a destination that asks for a two-colour software fill
// (request 2). pass starts at 1: on pass 1, unless the destination shows a single colour, the
// colours are kept aside and the destination draws in the previous colour (in colour 0 when it
// shows two colours and the current colour is not palette entry 0), and pass becomes 2: the
// caller draws a second set of lines half a line spacing after the first. On pass 2 the colours
// are put back for the destination and pass becomes 3. Otherwise nothing changes.
void YYMixedFillPass(int destination, int& pass);

// Their names in other designs.
inline void YYVertexOutline(int n, bool closed) { YYPolygonOutline(n, closed); }
inline void YYFillOpcode(int solidOpcode, int& opcode) { YYMixedFillOpcode(solidOpcode, opcode); }
inline void YYHatchSecondSet(int destination, int& pass) { YYMixedFillPass(destination, pass); }

// Runs the software part of a fill for each destination in turn, screen side then hardcopy: for a
// destination that is active (screen output on; a hardcopy open) and, with fill styles 3 and 4,
// asks for a software fill. During a destination's part the other one is switched off, so that
// every line reaches only the destination being drawn; afterwards its request is cleared. A part
// that returns false stops the fill. Both destinations are restored and both requests cleared at
// the end.
void drawSoftwareParts(FunctionRef<bool(int destination)> part);

}  // namespace orva
