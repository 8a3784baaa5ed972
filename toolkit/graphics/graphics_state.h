#pragma once
// The graphics state: one record for the whole run that every public drawing routine works on.
// It is zero at start-up and given its defaults by IGrInitState. Devices read it while they
// execute an opcode (device.h). Other designs name some fields otherwise; docs/conventions.md
// lists those names beside these.
//
// Coordinates: user units inside the graphics area, which is given in fractions 0..1 of the
// drawing surface; device coordinates are real pixels with the origin at the bottom left and y
// upward. Reals are single precision, as the formulas and their worked values depend on it.

#include "base/fixed_text.h"
#include "toolkit/graphics/presentation_state.h"

#include <array>
#include <cstdint>

namespace orva {

// Destination kinds (destKind).
enum DestinationKind : int {
  kDestWindow = 1,
  kDestBitmap = 2,
  kDestDialogField = 3,
  kDestPicture = 4,
};

// The surface's last usable device position is its size less this (surfaceMaxX, surfaceMaxY).
inline constexpr float kSurfaceMargin = 0.01f;

// The default character cell as fractions of the area's width (1/75) and height (1/30).
inline constexpr float kDefaultCharWidth = 0.013333334f;
inline constexpr float kDefaultCharHeight = 0.033333331f;

// Colour models (colourModel).
enum ColourModel : int { kPaletteModel = 1, kRgbModel = 2 };

// What a device reports about itself when it receives opcode 1 (one set for the screen side, one
// for the hardcopy); the graphics layer only reads it.
struct DeviceInformation {
  FixedText<29> capabilities;     // digits "0"/"1"; position 27 "1": proportional device fonts
  std::int32_t textCapability = 0;  // 0: the device draws no text
  std::int32_t textRotation = 0;     // 0 no device text, 1 only unrotated text, else any angle
  std::int32_t platformWord = 0;
  std::int32_t directRgb = 0;        // 1: shows RGB values directly (more than 256 colours)
  std::int32_t wholeStringText = 0;  // non-zero: at quality 2 the device places a whole string
  std::int32_t wholeProportionalText = 0;  // non-zero: at quality 1 too, at its font's own spacing
  std::int32_t textBox = 0;          // zero: the toolkit draws a text background box itself
  std::int32_t gradientFill = 0;
  float textSizeThreshold = 0.0f;    // at 1.7e38 or more the device never falls back to strokes
  // Hardcopy only.
  float pageWidth = 0.0f;            // page size in the driver's device units
  float pageHeight = 0.0f;
  float softFillStep = 0.0f;         // the driver's line step when the toolkit fills for it
  std::int32_t colourCount = 0;      // the colours the driver shows (2: a plotter with two pens); 0 any
  float cellScaleX = 0.0f;           // device cell sizes to hardcopy units
  float cellScaleY = 0.0f;
};

// The attributes YYGraphicsStateSave(0) keeps and (1) puts back (one slot, not a stack).
struct SavedAttributes {
  std::int32_t prevIndex = 0, prevRgb = 0, prevDevColour = 0;
  std::int32_t curIndex = 0, curRgb = 0, curDevColour = 0;
  std::int32_t lineType = 0;
  std::int32_t stacked = 0;
  std::int32_t hatchStyle = 0, hatchDirection = 0, hatchDensity = 0;
};

struct GraphicsState {
  // 1. Destination and device.
  std::int32_t destKind = 0;        // DestinationKind
  std::int32_t destNumber = 0;      // window, bitmap, field identifier (0 the dialog) or slot
  std::int32_t destDialog = 0;      // the dialog whose field is drawn on (kind 3), else 0
  std::int32_t recording = 0;       // 1 while the destination is a picture slot that records
  std::int32_t surfaceWidth = 0;    // drawing surface, pixels
  std::int32_t surfaceHeight = 0;
  std::int32_t screenOn = 0;        // 1: the screen side receives drawing opcodes
  std::int32_t hardcopyOpen = 0;    // > 0 while a hardcopy is open
  std::int32_t selectingWindow = 0;  // set by the window layer while it switches windows
  std::int32_t deviceColours = 0;   // colours of the screen device: 0 (true colour) or 1..256
  std::int32_t windowColours = 0;   // colours of the main window's display, likewise
  std::int32_t contourColours = 0;  // the contour routines' copy of deviceColours
  DeviceInformation screenInfo;     // reported by the screen side at opcode 1
  DeviceInformation hardcopyInfo;   // reported by the hardcopy driver at opcode 1

  // 2. Colours: a two-deep history (previous, current) of palette index, RGB value and device
  // colour number. An RGB value is r + 256 g + 65536 b; index -1 is not yet resolved.
  std::int32_t colourModel = 0;     // ColourModel
  std::int32_t prevIndex = 0, curIndex = 0;
  std::int32_t prevRgb = 0, curRgb = 0;
  std::int32_t prevDevColour = 0, curDevColour = 0;

  // 3. Attributes.
  std::int32_t drawMode = 0;         // 0 copy, 1 or, 2 and, 3 exclusive-or
  std::int32_t lineType = 0;         // 0..7
  std::int32_t penWidthScreen = 0;   // pixels, >= 1
  std::int32_t penWidthPicture = 0;  // >= 1
  std::int32_t hatchStyle = 0;       // 0 outline only, 1 hatch, 2 cross hatch, 3 two-colour, 4 solid
  std::int32_t outlineFill = 0;      // 1: fills also draw their outline
  std::int32_t hatchDensity = 0;     // 1..5
  std::int32_t hatchDirection = 0;   // 1 rising, 2 falling, 3 horizontal, 4 vertical
  std::int32_t softFillScreen = 0;   // 0, 1 or 2: set by a device that leaves a fill to us
  std::int32_t softFillHardcopy = 0;

  // 4. Units, area, clip rectangle, surface limits, pen position and orientation.
  float areaX0 = 0.0f, areaY0 = 0.0f, areaX1 = 0.0f, areaY1 = 0.0f;  // fractions of the surface
  float areaWidth = 0.0f, areaHeight = 0.0f;  // kept while refLock is 0
  float unitsX0 = 0.0f, unitsY0 = 0.0f, unitsX1 = 0.0f, unitsY1 = 0.0f;  // at left, bottom, right, top
  float unitsWidth = 0.0f, unitsHeight = 0.0f;
  float refUnitsWidth = 0.0f, refUnitsHeight = 0.0f;  // unit sizes taken while refLock is 0
  std::int32_t refLock = 0;          // 1: IGrUnits and IGrArea leave the reference sizes alone
  float penX = 0.0f, penY = 0.0f;    // user units
  float clipX0 = 0.0f, clipY0 = 0.0f, clipX1 = 0.0f, clipY1 = 0.0f;  // real device pixels
  float clipTestX0 = 0.0f, clipTestY0 = 0.0f, clipTestX1 = 0.0f, clipTestY1 = 0.0f;  // widened 0.001
  std::int32_t clipIX0 = 0, clipIY0 = 0, clipIX1 = 0, clipIY1 = 0;  // truncated, read at opcode 24
  std::int32_t clipIWidth = 0, clipIHeight = 0;
  float clipWidth = 0.0f, clipHeight = 0.0f;
  float surfaceMaxX = 0.0f, surfaceMaxY = 0.0f;  // surface size less 0.01
  std::int32_t orientation = 0;      // 0, 90, 180 or 270 degrees
  float textAspect = 0.0f;           // surface width over height in orientation order
  // Text reference sizes of YYTextRescale, each pair in orientation order.
  float textRefSurfaceX = 0.0f, textRefSurfaceY = 0.0f;  // surfaceMaxX, surfaceMaxY
  float textRefPageX = 0.0f, textRefPageY = 0.0f;        // the hardcopy page
  float textRefAreaX = 0.0f, textRefAreaY = 0.0f;        // clipWidth, clipHeight
  SavedAttributes savedAttributes;                       // YYGraphicsStateSave 0 and 1
  std::array<float, 4> savedArea{};                      // YYGraphicsStateSave 2, 3 and 4

  // 5. Text state.
  float charWidth = 0.0f;            // cell width, fraction of the area's width
  float charHeight = 0.0f;           // cell height, fraction of the area's height
  float slant = 0.0f;                // shear of stroke glyphs: 0, or 0.4663 for italic
  float cellsAcross = 0.0f;          // surface width over the device's real cell width
  float cellsDown = 0.0f;
  float screenTextWidening = 1.0f;   // the screen font's width over the cell's (its text floor)
  std::int32_t deviceCellWidth = 0;  // pixels, reported for families 101..103
  std::int32_t deviceCellHeight = 0;
  std::int32_t fontFamily = 0;       // requested: 0 typeface, 1 fixed, 2 swiss, 3 roman, 4 symbol, 101..103
  std::int32_t effectiveFamily = 0;  // the family, or for 0: 1 at quality 0, else 2
  std::int32_t textStyle = 0;        // 1 bold, 2 italic, 4 underline, 8 background box
  std::int32_t textQuality = 0;      // 0 fixed pitch, 1 proportional, 2 device proportional
  std::int32_t strokeMode = 0;       // 1: all text in the current stroke font
  std::int32_t loadedBoldness = 0;   // bold flag with which the family stroke font was loaded
  FixedText<100> typeface;           // for family 0
  std::int32_t justifyHorizontal = 0;  // 0 left, 1 centre, 2 right
  std::int32_t stacked = 0;          // non-zero: characters stacked downwards
  std::int32_t justifyVertical = 0;  // 0..2, for the devices
  float textAngle = 0.0f;            // degrees, 0 <= angle < 360
  float totalAngle = 0.0f;           // text angle plus orientation, modulo 360
  std::array<float, 3> textDirection{};   // cos a, sin a x r, sin a / r (r the aspect ratio)
  std::array<float, 3> totalDirection{};  // the same of the total angle
  std::int32_t aspectCheckScreen = 0;     // non-zero: the width and size tests of the font choice
  std::int32_t aspectCheckHardcopy = 0;
  // Set by text output before each text request, read by the devices (device units).
  float textCellWidth = 0.0f;            // c
  float textCellHeight = 0.0f;           // h
  std::array<float, 2> textAdvance{};    // A = c b, b the baseline unit (cos t, sin t x r)
  std::array<float, 2> textUp{};         // U = h u, u the up unit (-sin t / r, cos t)
  std::int32_t glyphFill = 0;            // 1 while a filled stroke glyph is being filled

  // 6. Presentation graphics.
  std::int32_t contourLabelDecimals = 0;  // decimals of contour labels; -1 automatic
  PresentationState presentation;
};

GraphicsState& graphicsState();

}  // namespace orva
