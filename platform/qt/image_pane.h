#pragma once
// A scrollable view of an image over a window's client area (the toolkit's bitmap viewer): both
// scroll bars always shown; scrolled by the bars, by the arrow and page keys (with Control the
// page keys scroll across) and by dragging with the left button (a four-arrow cursor meanwhile).
// Mouse buttons and scroll changes go to the owner's handlers, and so does the pane's end when its
// window goes. Header without Qt.

#include "platform/qt/native_window.h"

#include <functional>
#include <memory>

namespace orva::platform {

struct ImagePaneEvents {
  // A button pressed (1 left, 2 right, 3 middle) at an image pixel (x from the left, y from the
  // top), or double-clicked.
  std::function<void(int button, int x, int y, bool doubleClick)> mouse;
  // The scroll positions after they changed (pixels of the image at the view's top-left corner).
  std::function<void(int x, int y)> scrolled;
  // The pane went with its window.
  std::function<void()> gone;
};

class ImagePane {
 public:
  virtual ~ImagePane() = default;
  // Shows the image (kept by the caller while it is shown), scrolled to (x, y); a negative
  // position keeps that axis where it is.
  virtual void show(Canvas& image, int x, int y) = 0;
  // The scroll positions; the visible part's width and height; the scroll range of each axis as
  // the bars count it (the image's width or height less 1).
  virtual int scrollX() const = 0;
  virtual int scrollY() const = 0;
  virtual int pageWidth() const = 0;
  virtual int pageHeight() const = 0;
  virtual int rangeX() const = 0;
  virtual int rangeY() const = 0;
  // The height of the horizontal scroll bar, pixels.
  virtual int horizontalBarHeight() const = 0;
};

// A pane over the window's client area that follows its size; nullptr when none can be made.
std::unique_ptr<ImagePane> createImagePane(NativeWindow& window, ImagePaneEvents events);

}  // namespace orva::platform
