#pragma once
// The state inquiry by code: the public IGrStateQuery and the three lookups it reaches.

namespace orva {

// The device information a destination declared at its start: set 1 the screen side (screen
// driver or picture recorder), set 2 (device 2) the open hardcopy. 1..29 the digit of the
// capability string at that position; 30 the colours (screen: deviceColours, hardcopy: its colour
// count); 31 the second colour word (screen: windowColours, hardcopy 0); 38 device-text
// capability; 40 text rotation; 41 platform word; 42 true-colour flag; 47, 48 whole-string and
// text-box words; 49 gradient-fill word; any other code 0.
int YYInfoGraphics(int code, int device = 1);

// The drawing attributes: 1, 2 previous and current colour (palette number in palette mode, RGB
// value in RGB mode); 3 bits per colour (8 or 24); 4 line type; 5 draw mode; 6 fill style
// magnitude; 7 fill density; 8 fill direction; 9 outline flag; 10 1 while stroke text is selected,
// else 100 + the font family; 11 text style; 12 text quality; 13 horizontal justification; 14
// stacked (per-character) mode; 15 vertical justification; 16, 17 the text's aspect checks of the
// screen and the hardcopy; 18 the current stroke font's number (its character-set bits); 19, 20
// the device's average character width and height in pixels; any other code 0.
int YYInfoDrawing(int code);

// The destination: 1 kind, 2 number, 3 the child window's number when the destination is one
// (else 0), 4, 5 surface width and height in pixels; any other code 0.
int YYInfoDestination(int code);

// 1..31, 38, 40..42, 47..49 YYInfoGraphics of the screen set (31 windowColours); 32 textAspect
// truncated; 33 5; 34, 35 YYInfoDrawing 1, 2; 36, 37 YYInfoDrawing 4, 5; 39 YYInfoDrawing 18;
// 43, 44 YYInfoDestination 1, 2; 45, 46 WScreenQuery 6 and 7; any other code 0.
int IGrStateQuery(int code);

}  // namespace orva
