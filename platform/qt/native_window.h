#pragma once
// A toolkit window on the desktop: a frame with caption, menu bar, toolbars on four sides and a
// status bar of up to 255 parts, around a client area that draws from a persistent image. The
// header holds no Qt: the toolkit sees windows, menus and drawing surfaces only through it.
//
// Input from a window (mouse, keys, close box, menu commands, menu-item hovering) goes to one
// sink that the toolkit installs, tagged with the number the toolkit gave the window.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace orva::platform {

class NativeDialog;
class NativeMenu;

// One input message of a window. Positions are client pixels from the top-left corner.
struct WindowInput {
  enum Type {
    MousePress,    // button 1 left, 2 middle, 3 right (a double click is a second press)
    MouseRelease,  // button 1..3
    MouseMove,
    Wheel,         // button 4 turned forward, 5 backward
    Key,           // virtualKey, character (0 when the key gives none), shift, ctrl
    Expose,        // x, y, width, height of the area the image could not answer for
    Resize,        // width, height of the new client area
    Close,         // the close box
    Command,       // command id of a menu item or toolbar button
    MenuHover,     // command id of the menu item under the pointer (0 for none)
    MenuClosed,    // a menu of the window closed
    MenuOpening,   // command id of the menu-bar popup about to show its items
  };
  Type type = MouseMove;
  int button = 0;
  int modifiers = 0;  // 1 Ctrl, 2 Shift, 4 left, 8 middle, 16 right button held
  int x = -1;
  int y = -1;
  int width = 0;
  int height = 0;
  int virtualKey = 0;  // the key's code in the Windows virtual-key numbering
  int character = 0;   // Windows-1252 character the key typed, 0 for none
  bool keypad = false;
  bool shift = false;
  bool ctrl = false;
  int command = 0;
  int time = 0;  // ms
};

using WindowInputSink = std::function<void(int tag, const WindowInput& input)>;

// Installs the sink for every window's input; returns the previous one.
WindowInputSink setWindowInputSink(WindowInputSink sink);

// How drawing combines with the image.
enum class RasterMode { Copy, Xor };

// The persistent drawing surface of a client area: an RGB image of the client's size. Colours are
// r + 256 g + 65536 b. Drawing never needs a paint event; show() puts the image on the screen.
class Canvas {
 public:
  virtual ~Canvas() = default;
  virtual int width() const = 0;
  virtual int height() const = 0;
  // Fills the rectangle with corners (x1, y1) and (x2, y2), both included, clipped to the image.
  virtual void fillRect(int x1, int y1, int x2, int y2, int rgb) = 0;
  // A one-pixel line from (x1, y1) to (x2, y2), both ends included.
  virtual void drawLine(int x1, int y1, int x2, int y2, int rgb, RasterMode mode) = 0;
  // The colour of a pixel, -1 outside the image.
  virtual int pixel(int x, int y) const = 0;
  virtual void show() = 0;
};

// A toolbar: images of imageWidth x imageHeight side by side in an XPM bitmap, one per button
// in order; command 0 is a separator (it takes no image). Without a bitmap the buttons show only
// their theme images.
struct ToolbarSpec {
  int imageWidth = 0;
  int imageHeight = 0;
  std::string_view bitmapXpm;  // empty: none
  std::vector<int> commands;
  std::vector<std::string> tips;  // tooltip per command (empty: none), in the order of commands
  // Per command, the icon theme's name of its image (empty: none); the strip's image stands in
  // where the theme has no image of that name.
  std::vector<std::string> themeIcons;
};

// Toolbar sides; kSideAboveTop is a second bar along the top, above the top bar (a special
// window's own toolbar).
enum ToolbarSide : int { kSideTop = 0, kSideLeft = 1, kSideRight = 2, kSideBottom = 3, kSideAboveTop = 4 };
inline constexpr int kToolbarSides = 5;

// A key that chooses a command wherever the focus is inside the window (before the widget with
// the focus sees the key): a Windows virtual-key code with the modifiers that must be held.
struct Accelerator {
  int virtualKey = 0;
  bool shift = false;
  bool ctrl = false;
  int command = 0;
};

// Window states.
enum WindowState : int { kStateMinimised = 0, kStateNormal = 1, kStateMaximised = 2, kStateHidden = 3 };

class NativeWindow {
 public:
  struct Options {
    int tag = 0;              // the toolkit's number, passed back with every input
    std::string title;        // Windows-1252
    bool systemMenu = true;
    bool minimiseBox = true;
    bool maximiseBox = true;
    bool fixedSize = false;
    bool alwaysOnTop = false;
    bool toolWindow = false;
    NativeWindow* owner = nullptr;     // a top-level window kept above this one
    NativeWindow* insideOf = nullptr;  // lives inside that window's client area
    int background = -1;               // client colour, -1 white
  };

  // Creates a hidden window; nullptr when the system refuses it.
  static std::unique_ptr<NativeWindow> create(const Options& options);
  virtual ~NativeWindow() = default;

  virtual int tag() const = 0;
  virtual void setTitle(std::string_view title) = 0;
  virtual std::string title() const = 0;  // the caption, Windows-1252
  virtual int titlesSet() const = 0;      // setTitle calls so far, for tests
  // Sets the icon from an XPM image; false when the image cannot be read.
  virtual bool setIcon(std::string_view xpm) = 0;

  // Places the frame's top-left corner (screen pixels, or client pixels of the window it lives
  // in) and sizes the client area; negative sizes keep the present ones.
  virtual void place(int x, int y, int clientWidth, int clientHeight) = 0;
  virtual int clientWidth() const = 0;
  virtual int clientHeight() const = 0;
  virtual int frameWidth() const = 0;  // outer size of the frame
  virtual int frameHeight() const = 0;
  virtual int frameX() const = 0;
  virtual int frameY() const = 0;
  virtual int clientScreenX() const = 0;
  virtual int clientScreenY() const = 0;
  // Geometry in the normal state (the one a maximised or minimised window returns to).
  virtual int normalFrameX() const = 0;
  virtual int normalFrameY() const = 0;
  virtual int normalClientWidth() const = 0;
  virtual int normalClientHeight() const = 0;
  virtual void setState(int state) = 0;
  virtual int state() const = 0;
  virtual void activate() = 0;
  // A disabled window takes no input (while a semi-modeless dialog is up).
  virtual void setEnabled(bool enabled) = 0;
  virtual bool isEnabled() const = 0;

  // Menu bar (not owned; nullptr removes it).
  virtual void setMenu(NativeMenu* menu) = 0;
  // Toolbar of a side (nullptr removes it); the initial button states follow the menu's items
  // of the same ids. False when the bitmap cannot be read (the old toolbar is gone then).
  virtual bool setToolbar(int side, const ToolbarSpec* spec, const NativeMenu* states) = 0;
  virtual bool hasToolbar(int side) const = 0;
  // Carries a child dialog of this window at the end of the top toolbar, right of its buttons,
  // instead of in the client area: the toolbar keeps room for the largest dialog it carries, the
  // dialog keeps its own showing, hiding and position (from the room's corner) and moves with the
  // window, and a new top toolbar takes the dialogs over. A window without a top toolbar keeps the
  // dialog where it is until it gets one.
  virtual void carryInToolbar(NativeDialog& dialog) = 0;
  virtual int toolbarThickness(int side) const = 0;
  // Buttons with the command id: option 1 enables (value), 2 checks; true when one exists.
  virtual bool setToolbarButtons(int command, int option, bool value) = 0;
  // The window's accelerators (replacing the former ones); each delivers a Command input.
  virtual void setAccelerators(const std::vector<Accelerator>& accelerators) = 0;

  // Status bar along the bottom, with a size grip unless the window has a fixed size.
  virtual void createStatusBar() = 0;
  virtual bool hasStatusBar() const = 0;
  // Part widths in pixels (-1 the one stretching part) and styles (0x100 none, 0 sunken,
  // 0x200 raised).
  virtual void setStatusParts(const std::vector<int>& widths, const std::vector<int>& styles) = 0;
  // Text of part 1..255, shown at once.
  virtual void setStatusText(int part, std::string_view text) = 0;
  // Text of part 1..255 painted with the window's next paint: for a readout that follows each key,
  // such as the caret's line and column, which painted at once would make the window paint every
  // pending change (a whole text control's layout) on each key.
  virtual void setStatusTextWithNextPaint(int part, std::string_view text) = 0;
  virtual std::string statusText(int part) const = 0;
  // Simple mode: one text over the whole bar, for menu help; off restores the parts.
  virtual void setStatusSimple(bool on, std::string_view text) = 0;
  virtual bool statusSimple() const = 0;
  virtual std::string statusSimpleText() const = 0;
  // Right edges of the parts as laid out now.
  virtual std::vector<int> statusEdges() const = 0;

  virtual Canvas& canvas() = 0;

  // Cursor over the client area: a shape code 0..11, or an XPM image with its hot spot; code -1
  // with an empty image goes back to the arrow.
  virtual void setClientCursor(int shape, std::string_view xpm, int hotX, int hotY) = 0;
  virtual int clientCursorShape() const = 0;  // the Qt shape number, for tests

  // Lets a floating menu choose: shows the menu at screen pixels and returns the chosen command
  // id (0 when nothing was chosen).
  virtual int popupMenu(const NativeMenu& menu, int screenX, int screenY) = 0;

  // Opaque handles of the frame and client widgets (what tests and the dialog layer reach).
  virtual void* frameHandle() const = 0;
  virtual void* clientHandle() const = 0;
};

}  // namespace orva::platform
