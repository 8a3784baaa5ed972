#pragma once
// Stand-ins for the software geometry of the graphics toolkit until it exists: the segment
// clipper YYClipTest, the clipped polyline YYPolyline, and the ellipse and polygon engines
// YYEllipse and YYPolygon, with the behaviour their callers rely on: clipping, runs of visible
// points as opcode 32, the error checks, the device-fill opcodes and the hardcopy bracket, and
// where the pen ends. The stand-ins draw no software fills or hatching (the devices' own fills
// only) and outline a polygon with lines. The software geometry replaces this file and
// geometry_standin.cpp.

#include <span>

namespace orva {

// Clips a segment in real device pixels, in place, to the clip rectangle widened by 0.001
// pixel; visible is false when nothing of it lies inside (or a coordinate is not finite).
void YYClipTest(float& x1, float& y1, float& x2, float& y2, bool& visible);

// The connected line through the first n points (cut to the arrays), clipped: each visible run
// of consecutive points goes to both paths as opcode 32 with its points in the vertex buffers.
// deviceFlag 0: user units, and the pen ends at the last point; else device pixels.
void YYPolyline(std::span<const float> x, std::span<const float> y, int n, int deviceFlag);

// An ellipse around (x, y) in user units: radius is the horizontal semi-axis in user x units,
// ratio its height over its width. A radius or ratio that is not above 0 reports error 20 under
// the name in the routine-name buffer and draws nothing; otherwise the pen ends at the centre.
void YYEllipse(float x, float y, float radius, float ratio);

// The closed polygon of the first n points (a last point equal to the first is dropped), filled
// with the current fill attributes and outlined as outlineFill says. deviceFlag 0: user units,
// and the pen ends at the first point; else device pixels.
void YYPolygon(std::span<const float> x, std::span<const float> y, int n, int deviceFlag);

// For fill style 3: the style-4 opcode replaces opcode when the previous and current colours are
// equal (device colour numbers when there are 3 or more device colours, else the colour model's
// index or RGB value).
void YYFillOpcode(int style4Opcode, int& opcode);

}  // namespace orva
