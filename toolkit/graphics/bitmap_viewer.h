#pragma once
// The bitmap viewer: a child window turned into a scrollable view of a memory bitmap
// (YYBitmapView), and what the event handling and the program ask of a viewer. Nothing in the
// program opens one yet.

#include "platform/qt/image_pane.h"

#include <memory>

namespace orva {

inline constexpr int kViewerModal = 1;
inline constexpr int kViewerModeless = 2;
inline constexpr int kViewerCounted = 3;  // modeless, the other windows kept still while it is shown

// What a viewer keeps for its window (BitmapViewerRecord).
struct BitmapViewerRecord {
  int slot = -1;      // the bitmap shown (slot from 0); -1: the window is no viewer
  int mode = 0;       // kViewerModal, kViewerModeless or kViewerCounted
  bool closed = false;  // its window went
  int option = 0;     // the caller's option word
  std::unique_ptr<platform::ImagePane> pane;  // the view over the window's client area
};

// The record of window 1..50 (another number gets an empty record of its own).
BitmapViewerRecord& bitmapViewer(int window);

// Turns the current window into a view of bitmap slot (from 0), scrolled to (x, y) (a negative
// position keeps that axis at 0), in the mode given: 1 modal (the other windows are kept still
// until the window's close is asked, which stays in the queue for the caller; then the owner is
// activated), 2 modeless, 3 modeless with the other windows kept still until the window goes. A
// window larger than the bitmap and its scroll bars is made that small. The view posts mouse
// buttons as kind 4 (double clicks as 16 while enabled) and scroll changes as kind 15 with both
// positions, at the view's client pixels. result: 0; 1 the current window is the root window; 2 no
// bitmap in the slot; 4 a dialog fills the window; 5 a window inside its parent cannot be modal (it
// becomes modeless and the conversion goes on); 6 the view cannot be made; 9 the window has
// windows of its own. A window that is a viewer already shows the new bitmap at the new positions.
void YYBitmapView(int slot, int x, int y, int mode, int option, int& result);

// The window (1..50) whose viewer shows the slot's bitmap, 0 when none.
int YYBitmapViewerOf(int slot);

// Viewer facts by code (0 when the window is no viewer or the code is unknown): 3 the handle of
// the bitmap shown (0 when its slot is empty), 4 and 5 the horizontal and vertical scroll
// position, 101 and 102 the bitmap's width and height, 103 the vertical position plus the visible
// height, plus the horizontal bar's height when the horizontal range is at least the visible width.
void YYWindowScrollInfo(int window, int code, int& result);
// A pointer position in a viewer (pixel centre, y counted upwards from the bottom) in the graphics
// area's user units: x = ux0 + (h - x0 W + x) (ux1 - ux0) / (W aw), y = uy0 + (H - m - y0 H + y)
// (uy1 - uy0) / (H ah), with the bitmap's W x H, h code 4 and m code 103.
void YYScrolledPixelToUnits(float x, float y, float& xUnits, float& yUnits, int window);

}  // namespace orva
