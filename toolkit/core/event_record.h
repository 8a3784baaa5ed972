#pragma once
// The record that accompanies every toolkit event, and the message kinds.
//
// Sixteen 4-byte words in this order; words 8 to 11 (counted from 1) are reals, the others
// signed 32-bit integers. Relative units run 0..9999 across a window's client area (x from the
// left, y from the top).

#include <cstdint>

namespace orva {

struct EventRecord {
  std::int32_t Window = -1;     // 1: toolkit window number (0 root, 1..50 children), or the
                                //    dialog identifier for dialog events; -1 when none
  std::int32_t Value1 = -1;     // 2: per kind: key, command, push button, mouse button, field
  std::int32_t Value2 = -1;     // 3: per kind: modifier bits, previous field, height
  std::int32_t Origin = -1;     // 4: 0 a window's client area, 1 a dialog's graphic field,
                                //    2 a bitmap view, -1 no position
  std::int32_t Field = -1;      // 5: the graphic field's identifier for origin 1, else -1
  std::int32_t RelativeX = -1;  // 6: pointer x in relative units (graphic field: pixels)
  std::int32_t RelativeY = -1;  // 7: pointer y in relative units, from the top
  float ExposeWidth = 0.0f;     // 8: expose only: width of the exposed area, user units
  float ExposeHeight = 0.0f;    // 9: expose only: its height, user units
  float UserX = 0.0f;           // 10: keys and mouse: pointer x in the current user units
  float UserY = 0.0f;           // 11: pointer y in the current user units, upwards
  std::int32_t Time = -1;       // 12: time of the message, ms
  std::int32_t PixelX = -1;     // 13: pointer x in pixels of the client area
  std::int32_t PixelY = -1;     // 14: pointer y in pixels, from the top
  std::int32_t PixelWidth = 0;  // 15: expose and resize: width in pixels
  std::int32_t PixelHeight = 0;  // 16: expose and resize: height in pixels
};

static_assert(sizeof(EventRecord) == 16 * 4, "sixteen 4-byte words");

// Message kinds. The application dispatches kinds 1 to 10; -1 means that no event was pending.
enum EventKind : int {
  EvNone = -1,
  EvKey = 1,
  EvMenu = 2,
  EvButton = 3,  // a push button of a modeless dialog (the stop button of a progress dialog)
  EvMouseDown = 4,
  EvMouseUp = 5,
  EvMouseMove = 6,
  EvExpose = 7,
  EvResize = 8,
  EvClose = 9,
  EvFieldChange = 10,
  EvTabChange = 11,
  EvFrameClick = 12,
  EvTimer = 13,
  EvEditorNotice = 14,  // a rich-text editor window's notice (no such window is opened)
  EvBitmapView = 15,    // a bitmap viewer scrolled (Value1, Value2: its scroll positions)
  EvDoubleClick = 16,   // reported apart only while enabled; else a double click is a press
};

}  // namespace orva
