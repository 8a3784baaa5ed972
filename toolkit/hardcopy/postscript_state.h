#pragma once
// The PostScript driver's state between requests (from one begin to the next) and its drawing
// requests, which postscript_drawing.cpp holds.

#include <array>

namespace orva {

struct PsDriverState {
  int segments = 0;                                // segments in the open path; 0 none
  std::array<float, 3> wanted{};                   // the colour the next stroke, fill or text needs
  std::array<float, 3> written{-1.0f, -1.0f, -1.0f};  // the colour last written with "g"
  int colourValue = -1;                            // of the last colour request; -1 black
  bool fontChanged = true;                         // a font line comes before the next text
  int widthWritten = 0;                            // option 9 last written with "w"
  int lineTypeWritten = 0;                         // line type last written with "d"
  int page = 1;
};

PsDriverState& psDriverState();

// Whether the output is Encapsulated PostScript (option 22).
bool psIsEps();

// Drawing requests (postscript_drawing.cpp).
void psLine(float x1, float y1, float x2, float y2);
void psPolyline();
void psText();
void psShape(int opcode);
// Opcode 38 (postscript_picture.cpp).
void psPictureFile();

}  // namespace orva
