#pragma once
// The forty plot markers of the presentation graphics, drawn with the toolkit's lines and fills,
// and the switch to the marker stroke font for a character drawn with it.

namespace orva {

// Marker n (1..40; any other number draws marker 1, the plus) around (x, y) in user units: a box
// of half width 0.375 x (user x range) x (character width) and half height 0.338 x (user y range)
// x (character height). Nothing is drawn when the box lies wholly outside the user-unit window;
// markers 11..38 are drawn with the fill style solid. The shapes:
//  1 plus, 2 diagonal cross, 3 square, 4 triangle up, 5 triangle down, 6 plus in square, 7 plus
//  and triangle up, 8 plus and triangle down, 9 cross in square, 10 six-pointed star, 11 pyramid,
//  12 cube, 13 filled square, 14 filled disc, 15..18 filled triangles up, down, right, left,
//  19 filled hourglass, 20 filled bow tie, 21 filled diamond, 22 filled hexagon, 23..26 filled
//  corners lower right, upper left, lower left, upper right, 27 eight-ray star, 28 star in square,
//  29 hourglass, 30 bow tie, 31 triangle right, 32 triangle left, 33 diamond, 34 hexagon, 35..38
//  corners as 23..26 in outline, 39 plus in diamond, 40 plus in hexagon.
void YYMarker(float x, float y, int n);
// Marker n at the pen position.
void YYMarkerRel(int n);

// Mode 1: makes the marker font "symbols.chr" current with stroke text on (the text state saved
// first), unless it is current with stroke text on already; any other mode undoes that switch.
void YYMarkerFont(int mode);

}  // namespace orva
