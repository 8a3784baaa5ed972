#pragma once
// The pen position and lines. Lines are clipped to the clip rectangle and sent as opcode 2 to the
// screen side (while the screen is on) and to the hardcopy side (while one is open); a line
// wholly outside sends nothing, and the pen still moves.

namespace orva {

// Set or shift the pen position (user units); nothing is drawn.
void IGrPenMove(float x, float y);
void IGrPenMoveRel(float dx, float dy);
// A line from the pen position; the pen moves to the (unclipped) end point.
void IGrPenDraw(float x, float y);
void IGrPenDrawRel(float dx, float dy);
// A line between two points; the pen moves to the end point.
void IGrLineDraw(float x1, float y1, float x2, float y2);
void IGrLineDrawRel(float x, float y, float dx, float dy);

// A line in user units: transformed, clipped, sent.
void YYLineDraw(float x1, float y1, float x2, float y2);
// A line in real device pixels: clipped, sent (hatching and text).
void YYLineDrawDevice(float x1, float y1, float x2, float y2);

}  // namespace orva
