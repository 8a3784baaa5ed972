#pragma once
// The HP-GL/2 driver's writers beside the shared instruction writer (hpgl_out.h): its
// PictureRecords, the encoded polyline, pen colours and raster fill patterns.

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace orva {

// Longest encoded polyline instruction, its ";" included.
inline constexpr std::size_t kHpgl2LongestPolyline = 255;

// The PictureRecord CO"..."; of the fields joined by blanks (compacted as every line). The
// semicolon ends the comment for readers that take everything up to one as its text (hp2xx).
void hpgl2Record(std::initializer_list<std::string> fields);

// The encoded polyline of the vertex buffers from point 2 to point count, relative to point 1 in
// user units (each point truncated on its own, so the deltas add up to the points): "PE7" and the
// base-32 characters of the x and y deltas, split into several instructions of at most 255
// characters, each ending with ";" and going on from the last point; fewer than two points write
// "PE7;".
void YYHpgl2Polyline(std::size_t count);

// "PC" with the pen and the colour, converted by option 6 (1 inverts each component, 2 inverts
// only near-black and near-white colours).
void YYHpgl2PenColour(int pen, int red, int green, int blue);

// The 32 cells of a raster fill of 8 x 4 as two lines of 16 values "0," or "1," (inked where the
// cell's bit is clear), the last value ending with ";".
void YYHpgl2PatternRows(std::int32_t pattern);

}  // namespace orva
