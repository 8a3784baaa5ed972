#pragma once
// The CGM driver's state between requests and the pieces its element writers share
// (cgm_driver.cpp, cgm_text.cpp, cgm_shapes.cpp).

#include <array>

namespace orva {

inline constexpr int kCgmUnwritten = -1;

// The CGM line type (LINE TYPE, EDGE TYPE) by toolkit line type 0..7.
inline constexpr std::array<int, 8> kCgmLineTypes = {1, 3, 2, 4, 5, 10, 12, 13};

struct CgmDriverState {
  int vdcWidth = 0;   // the VDC extent of the pages
  int vdcHeight = 0;
  std::array<int, 3> colour{};  // the current colour after the colour mode
  bool pictureOpen = false;     // BEGIN PICTURE BODY written, END PICTURE not yet
  // The attributes last written (kCgmUnwritten: none since the picture began); colours packed as
  // red + 256 green + 65536 blue.
  int lineColour = kCgmUnwritten, textColour = kCgmUnwritten, fillColour = kCgmUnwritten;
  int edgeColour = kCgmUnwritten, auxiliaryColour = kCgmUnwritten;
  int fontIndex = kCgmUnwritten, characterHeight = kCgmUnwritten, alignment = kCgmUnwritten;
  int edgeType = kCgmUnwritten, edgeWidth = kCgmUnwritten;
  int lineJoin = 0, lineCap = 0;
};

CgmDriverState& cgmState();

// Packs red, green and blue into one value for comparisons.
int cgmPacked(const std::array<int, 3>& rgb);
// Writes a colour element of the id when the colour differs from the one remembered, and remembers it.
void cgmLazyColour(int elementClass, int id, const std::array<int, 3>& rgb, int& last);
// Writes BEGIN PICTURE and the picture's descriptor up to BEGIN PICTURE BODY when no picture is
// open (the first drawing after a page end starts the next picture).
void cgmOpenPicture();
// The line width of option 9 (tenths of a point) in VDC units.
int cgmLineWidth();
// The scale in drawing orientation (x along the text's page width).
float cgmTurnedScaleX();
float cgmTurnedScaleY();

// The requests of cgm_text.cpp and cgm_shapes.cpp.
void cgmFont();
void cgmTextDirection();
void cgmText();
void cgmShape(int opcode);
void cgmShadedPolygon();
// Opcode 38 (cgm_picture.cpp).
void cgmPictureFile();

}  // namespace orva
