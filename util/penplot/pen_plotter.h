#pragma once
// The pen plotter: a pen on a page of 10 x 8 inches (y upwards) with a movable plotting origin,
// sixteen numbered pen colours and exclusive-or drawing, on the graphics toolkit. Initialisation
// makes the toolkit's user units the page, so a page inch is a toolkit unit. Every plot reaches
// the toolkit through these routines and the ones built on them (util/penplot/).
//
// One plotter state for the whole process (penPlotter()); single-threaded, not re-entrant. A
// device point is ((x + ox) fx, (y + oy) fy) for page point (x, y), origin (ox, oy) and plotting
// factor (fx, fy) (1, 1 unless SetFactor changed it). A point that is not finite never reaches the
// toolkit.

#include <array>
#include <string_view>

namespace orva {

inline constexpr float kPageWidth = 10.0f;   // in
inline constexpr float kPageHeight = 8.0f;   // in
inline constexpr int kPenCount = 16;         // pens 0..15 are palette entries 0..15
inline constexpr int kWhitePen = 15;

// The pen commands of PlotPen (a negative command first moves the origin, see PlotPen).
inline constexpr int kPenInitialise = 1;
inline constexpr int kPenInitialiseToo = 16;  // the same as 1
inline constexpr int kPenDown = 2;
inline constexpr int kPenUp = 3;

struct PenPlotterState {
  float originX = 0.0f;        // plotting origin, page inches, added to every pen and fill point
  float originY = 0.0f;
  float factorX = 1.0f;        // plotting factor, multiplies a pen or fill point after the origin
  float factorY = 1.0f;
  int pen = kWhitePen;         // colour of pen-down moves, 0..15
  bool xorMode = false;        // drawing mode exclusive-or ("E") instead of normal ("N")
  bool savedXorMode = false;   // one-level slot of SavePlotMode / RestorePlotMode
  bool whiteMode = false;      // WhiteMode: pen-down moves in palette entry 0, no XOR re-draw
  bool pixelScaleOn = false;   // SetPixelScale: page points are scaled by pixelScaleX/Y
  float pixelScaleX = 1.0f;
  float pixelScaleY = 1.0f;
  float lastX = 0.0f;          // last pen point, toolkit units (origin added)
  float lastY = 0.0f;
  bool palettePending = true;  // pens 0..15 not yet defined in this process
};

PenPlotterState& penPlotter();

// A pen's name as the colour lists show it, and its colour in the toolkit's HLS convention (hue
// 0 blue, 120 red, 240 green; lightness and saturation 0..100). Pen 14 keeps the toolkit's own
// palette entry 14 (redefined false).
struct PenColour {
  std::string_view name;
  int hue = 0;
  int lightness = 0;
  int saturation = 0;
  bool redefined = true;
};
const std::array<PenColour, kPenCount>& penColours();

// The pen command at page point (x, y), inches relative to the plotting origin:
// - 1 or 16 initialise: XOR and white mode off; with y > 0 the graphics state is reset for a hardcopy
//   (IGrInitState "HP") and a hardcopy started (IGrHardCopy " "); with x > 0 the pens are defined
//   (once per process) and the whole surface cleared to white; then the page units 0..10 x 0..8,
//   the plotting font, origin (0, 0), factor (1, 1). Nothing is drawn and the pen colour stays.
// - 2 draws to the point in the pen colour (selected before every draw); in XOR mode a draw to
//   the last pen point comes first. In white mode it draws in palette entry 0 without that
//   re-draw. 3 moves there with the pen up.
// - a negative command makes (x, y) the origin (absolute, not added to the old one), writes it
//   into the origin pair and carries out the command's magnitude at the new origin: -3 moves
//   there, -2 draws there; -1 and -16 only set the origin.
// - any other command does nothing.
void PlotPen(float x, float y, int pen, float& originX, float& originY);
// The same for commands that write no origin pair (a negative command still moves the origin).
void PlotPen(float x, float y, int pen);
// A line from (x1, y1) to (x2, y2): a move to the first point with the pen up, a draw to the second.
void penLine(float x1, float y1, float x2, float y2);

// Pen n (0..15) becomes the pen colour and is selected at once; any other n is ignored.
void NewPen(int n);
// The pen colour.
void CurrentPen(int& n);

// The XOR flag into and back out of its one save slot; restoring sets the drawing mode.
void SavePlotMode();
void RestorePlotMode();
// XOR drawing on or off: the flag, the pen colour selected, drawing mode "E" or "N". In white
// mode XorModeOff selects the colour "WHITE" and palette entry 15 instead of the pen colour.
void XorModeOn();
void XorModeOff();
bool IsXorMode();

// White mode on: the colour "WHITE", then palette entry 15, drawing mode "N". Off: the pen colour,
// drawing mode "E" or "N" by the XOR flag.
void WhiteMode();
void EndWhiteMode();
bool IsWhiteMode();

// The plotting factor (fx, fy) multiplying every pen and fill point after the origin is added
// (text is placed with the origin alone). Initialisation makes it (1, 1) again.
void SetFactor(float fx, float fy);

// The pen's last point (pen-up or pen-down move of PlotPen) as a page point relative to the
// plotting origin, and the plotting factor (its x factor).
void WherePen(float& x, float& y, float& factor);

// The toolkit point of a pen or fill point: ((x + ox) fx, (y + oy) fy).
float penDeviceX(float x);
float penDeviceY(float y);
// The toolkit point of a page point placed without the factor (text, EraseBox): x + ox, y + oy.
float deviceX(float x);
float deviceY(float y);
// True when both coordinates are finite numbers (what the plotter hands the toolkit).
bool finitePoint(float x, float y);

}  // namespace orva
