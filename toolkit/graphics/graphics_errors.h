#pragma once
// The toolkit's error codes that the graphics routines raise; their texts are in the catalogue.

namespace orva {

inline constexpr int kErrorUnitRange = 16;          // "Graphics unit range is invalid"
inline constexpr int kErrorEllipseSize = 20;        // "Circle/ellipse radius <=0, height ratio<=0 or arc angle=0"
inline constexpr int kErrorUnknownColour = 42;      // "Unknown colour name/number specified to IGrColour/IGrColourN"
inline constexpr int kErrorAreaRange = 44;          // "Invalid X and/or Y range in IGrArea/IGrViewport/IGrReplayArea"
inline constexpr int kErrorFillTooComplex = 49;     // "Fill too complex in IGrPolygonComplex"
inline constexpr int kErrorCharacterCode = 66;      // "Invalid character code in WGrTextWidth"
inline constexpr int kErrorWindowHandle = 1003;     // "Invalid window handle", raised by the window switch
inline constexpr int kErrorDrawingSurface = 1019;   // "Invalid target drawing surface"

}  // namespace orva
