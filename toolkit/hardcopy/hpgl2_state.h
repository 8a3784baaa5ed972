#pragma once
// The HP-GL/2 driver's own state, shared by its files: the printer type taken at selection and
// what the document has written so far (pens, fill patterns, font, label origin).

#include "toolkit/hardcopy/hpgl_common.h"

#include <array>
#include <string>
#include <utility>

namespace orva {

struct Hpgl2PrinterType {
  int pens;
  int width;   // plotter units
  int height;
  float widthFactor;  // of the character size
  char fontLetter;    // 'S' standard, 'A' alternate font definition
};

inline constexpr int kHpgl2DesignJet = 4;
inline constexpr int kHpgl2LaserJet3 = 1;
inline constexpr int kHpgl2NoColour = -1;

struct Hpgl2State {
  int type = 1;
  Hpgl2PrinterType printer{2, 10860, 7918, 1.5f, 'S'};
  HpglBox box;
  bool sizePending = true;
  char labelTerminator = 4;
  std::string currentPen;  // the pen last selected with SP, empty after begin
  std::string fillPen;     // the pen of a two-colour fill being drawn, else empty
  std::array<int, 256> penColour{};  // RGB value defined with PC since begin, or kHpgl2NoColour
  int fillType = -1;                 // -1 "FT2", 1 "FT11 1", 2 "FT11 2"
  int patternColour = kHpgl2NoColour;
  std::pair<int, int> patternPair{kHpgl2NoColour, kHpgl2NoColour};
  int lastFamily = -1, lastStyle = -1, lastKind = 0, lastJustification = -1;

  bool colourPrinter() const { return printer.pens > 2; }
};

Hpgl2State& hpgl2State();

// The drawing requests of the other files.
void hpgl2Text();
void hpgl2Shape(int opcode);
// The pie and the arc (hpgl_common.h's YYHpglArc): the page marked drawn, a pie of fill style 1
// or 2 an outline for the toolkit to hatch with its PictureRecord after the pen-up to the centre,
// "PD;" as the open arc's pen-down.
void YYHpgl2Arc(int opcode);

}  // namespace orva
