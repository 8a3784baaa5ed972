#pragma once
// Devices and the numbered device commands (opcodes) that every primitive sends them.
//
// A primitive checks its arguments, converts user units to device pixels, fills DeviceParams
// (and the vertex buffers) and hands the opcode to two paths:
// - the screen side, YYDeviceDispatch: the picture recorder (YYCgmRecord) while `recording` is
//   set, else the screen device IGrPrintImage (which ignores everything while `screenOn` is 0);
// - the hardcopy side, YYHardCopyGate: the hardcopy driver dispatch (YYDriverDispatch,
//   toolkit/hardcopy/driver_table.h, which the hardcopy layer installs when it joins the
//   toolkit) while a hardcopy is open.
// Each of the three ends in a GraphicsDevice installed in graphicsDevices(). A device executes
// one opcode at a time, reading DeviceParams, the vertex buffers and the GraphicsState during
// the call; it may answer in DeviceParams and in its DeviceInformation (opcode 1). A device
// ignores an opcode it does not handle.

namespace orva {

enum Opcode : int {
  kOpStart = 1,             // (re)initialise for the selected surface; code: hardcopy selection
  kOpLine = 2,              // ix/iy[0] -> ix/iy[1] (screen), x/y[0] -> x/y[1] (hardcopy)
  kOpColour = 3,            // the current colour changed: read it from the state
  kOpEllipseOutline = 4,
  kOpEllipseTwoColour = 5,  // fill style 3
  kOpEllipseSolid = 6,      // fill style 4
  kOpParallelogramTwoColour = 7,
  kOpParallelogramSolid = 8,
  kOpRectangleTwoColour = 9,
  kOpRectangleSolid = 10,
  kOpTriangleTwoColour = 11,
  kOpTriangleSolid = 12,
  kOpPieTwoColour = 13,
  kOpPieSolid = 14,
  kOpPolygonTwoColour = 15,
  kOpPolygonSolid = 16,
  kOpClearSurface = 17,     // the whole surface to palette entry 0
  kOpBegin = 18,            // forget cached pens, brushes and font
  kOpEndHardcopy = 19,
  kOpEndPage = 20,          // code: option letter, count 0
  kOpPrintImage = 20,       // screen side: the surface's clip rectangle printed; text the document
  kOpFont = 21,
  kOpText = 22,
  kOpAreaCopy = 23,
  kOpClip = 24,             // the integer clip box of the state changed
  kOpTextExtent = 25,
  kOpPixel = 26,
  kOpDrawMode = 27,
  kOpPaletteEntry = 28,     // ix[0] RGB, ix[3] caller's flag, code device colour, count entry
  kOpLineType = 29,
  kOpPenWidth = 30,
  kOpReadPixel = 31,
  kOpPolyline = 32,         // count points in the vertex buffers
  kOpTextAngle = 33,
  kOpArc = 34,
  kOpReloadColours = 35,    // reload the colour table and the two current colours
  kOpPictureFile = 38,
  kOpBeginPicture = 39,     // recorder: the metafile and picture header
  kOpShadedPolygon = 40,    // a colour per vertex
};

class GraphicsDevice {
 public:
  virtual ~GraphicsDevice() = default;
  virtual void execute(int opcode) = 0;
};

// The installed devices; a null device receives nothing.
struct GraphicsDevices {
  GraphicsDevice* screen = nullptr;    // windows, memory bitmaps, dialog fields
  GraphicsDevice* recorder = nullptr;  // picture slots that record
  GraphicsDevice* hardcopy = nullptr;  // the dispatch to the selected hardcopy driver
};

GraphicsDevices& graphicsDevices();

// The screen side: the recorder while `recording` is set, else the screen device (IGrPrintImage,
// screen_driver.h), which receives nothing while `screenOn` is 0. Primitives that must not even
// prepare an opcode with the screen off test `screenOn` before sending.
void YYDeviceDispatch(int opcode);
// The hardcopy side: the hardcopy device while `hardcopyOpen` is 1 or more, else nothing.
void YYHardCopyGate(int opcode);

}  // namespace orva
