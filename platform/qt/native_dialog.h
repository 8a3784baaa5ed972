#pragma once
// A dialog window built from its template: one widget per control, each keeping its identifier
// and style. It is a top-level window owned by a toolkit window or another dialog, or a child
// inside a toolkit window's client area or inside another dialog (a tab page). Header without Qt.
//
// What a person does in a dialog goes as notices to one sink that the dialog toolkit installs,
// tagged with the number the toolkit gave the dialog. Changes the toolkit makes through this
// interface (texts, items, selections, checks, focus) give no notice, except that a focus change
// is noticed when the field takes the focus and when a field loses it to another place in the
// same window. A field that has the focus again once its FocusOut notice is handled keeps it: the
// focus change goes no further.
//
// Numeric fields (INTEGEREDIT ... DOUBLESPIN) take only the characters of their kind of number
// (digits, signs; reals also E, doubles also D, both upper-cased, and the decimal character)
// and the control characters Ctrl+A (select all), Ctrl+C, Ctrl+V, Ctrl+X, Ctrl+Z, Backspace,
// Tab, Enter and Escape; anything else is dropped with an InputRefused notice. A spin field's
// arrows (and the Up and Down keys in it) give SpinStep notices and keep no value of their own.

#include "platform/qt/dialog_template.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace orva::platform {

class Canvas;
class NativeGrid;
class NativeWindow;

// Pixels per 4 horizontal and per 8 vertical dialog units of the dialog font.
struct DialogBaseUnits {
  int x = 0;
  int y = 0;
};
DialogBaseUnits dialogBaseUnits();

// The beep of refused input, and how many have sounded (for tests).
void soundInputBeep();
int inputBeepCount();

struct PixelRect {
  int left = 0;
  int top = 0;
  int right = 0;   // excluded
  int bottom = 0;  // excluded
};

struct DialogNotice {
  enum Type {
    Command,           // a push button pressed; Escape and the close box give field 2 (index -1)
    Help,              // F1
    Clicked,           // a check box or radio button clicked
    SelectionChanged,  // the user changed a list's or combo box's selection
    DoubleClicked,     // a double click in a list or combo box
    TextEdited,        // the user changed the text of an edit field or combo box
    FocusIn,           // a field took the focus
    EnterKey,          // Enter in a field that does not take it (no push button, no ES_WANTRETURN)
    TabSelected,       // the user selected a tab: value the new item, previous the old one
    TreeChanged,       // the user changed a tree view's selection or expanded an item
    TreeDoubleClicked,
    TrackbarMoved,     // the user moved a trackbar: value the position
    Mouse,             // in a graphics field (field) or on the dialog itself (field 0)
    Painted,           // a graphics field was painted
    Resized,           // the dialog's client area (field 0) or a graphics field: x, y = width, height
    Activated,
    Deactivated,
    FocusOut,        // a field lost the focus to another field or the dialog (peer) of its window
    InputRefused,    // a key a numeric field does not take
    SpinStep,        // a spin field's arrow: value +1 or -1, +5 or -5 once held for two seconds
    PressAbandoned,  // a push button pressed with the mouse was released outside it
    GridCellChanged,   // a grid field announces its current cell: value = column x 2^18 + row
  };
  enum class MouseAction { Press, Release, Move, DoubleClick };
  Type type = Command;
  int field = 0;   // the control's identifier (0: the dialog itself)
  int index = -1;  // its position in the template, -1 for the dialog
  int value = 0;
  int previous = 0;
  MouseAction action = MouseAction::Move;
  int button = 0;     // 1 left, 2 middle, 3 right, 0 none
  int modifiers = 0;  // 1 Ctrl, 2 Shift, 4 left, 8 middle, 16 right button held
  int x = 0;          // Mouse: position in pixels of the field; Resized: the new width
  int y = 0;          //                                          and height
  int peerDialog = 0;    // FocusOut: the dialog (tag) holding what takes the focus, 0 none
  int peerIndex = -1;    //           its field, -1 the dialog itself
  bool byTab = false;    //           the focus moves by Tab or Shift+Tab
};

// The items of a tree view, each with its text, an identifier the program chooses and whether it
// shows its children. Items are reached by handles that stay valid while the item exists
// (nullptr: the invisible root above the top items). Changes made here give no notice.
class NativeTree {
 public:
  using Item = const void*;
  struct ItemInfo {
    std::string text;
    int id = 0;
    bool expanded = false;
  };
  virtual ~NativeTree() = default;
  virtual int childCount(Item parent) const = 0;
  virtual Item child(Item parent, int position) const = 0;  // nullptr when there is none
  virtual Item parent(Item item) const = 0;
  virtual int position(Item item) const = 0;  // among its siblings, from 0
  // A new item under parent at position (from 0; -1 or beyond the end: last).
  virtual Item insert(Item parent, int position, std::string_view text, int id) = 0;
  virtual void remove(Item item) = 0;  // with its children; nullptr: every item
  virtual ItemInfo info(Item item) const = 0;
  virtual void setText(Item item, std::string_view text) = 0;
  virtual void setExpanded(Item item, bool expanded) = 0;
  virtual void select(Item item) = 0;  // nullptr: none
  virtual Item selected() const = 0;
};

// What an image put into a field is: a bitmap (on a button its corner colour becomes the button's
// face), an icon, or a picture.
enum class FieldImageKind { Bitmap, Icon, Picture };

using DialogNoticeSink = std::function<void(int tag, const DialogNotice& notice)>;
// Installs the sink for every dialog's notices; returns the previous one.
DialogNoticeSink setDialogNoticeSink(DialogNoticeSink sink);

class NativeDialog {
 public:
  struct Options {
    const DialogTemplate* dialogTemplate = nullptr;  // kept by the caller while the dialog lives
    int tag = 0;
    NativeWindow* window = nullptr;  // a child dialog lives in its client area; owns a top-level one
    NativeDialog* owner = nullptr;   // owns a top-level dialog (before window)
    char numericDecimal = '.';       // the decimal character numeric fields take
  };

  // Creates the dialog hidden; nullptr when the system refuses it.
  static std::unique_ptr<NativeDialog> create(const Options& options);
  virtual ~NativeDialog() = default;

  virtual int tag() const = 0;
  virtual bool isChild() const = 0;  // WS_CHILD: inside a window's or a dialog's client area
  virtual void setCaption(std::string_view text) = 0;
  virtual std::string caption() const = 0;
  // The dialog's icon from an XPM text; false when unreadable.
  virtual bool setIcon(std::string_view xpm) = 0;
  virtual void copyIcon(const NativeDialog& from) = 0;

  // Geometry in pixels: the frame's corner on the screen (top level) or in the parent's client area.
  virtual void move(int x, int y) = 0;
  virtual int x() const = 0;
  virtual int y() const = 0;
  virtual int frameWidth() const = 0;
  virtual int frameHeight() const = 0;
  virtual int clientWidth() const = 0;
  virtual int clientHeight() const = 0;
  virtual void resizeClient(int width, int height) = 0;
  // A resizable dialog: it cannot be made smaller than this; a size grip in its corner.
  virtual void setResizable(int minimumWidth, int minimumHeight) = 0;
  virtual bool hasSizeGrip() const = 0;
  // Puts a child dialog into another dialog's client area (a tab page), or back where it was made
  // (nullptr). It stays hidden.
  virtual void placeIn(NativeDialog* dialog) = 0;

  virtual void show(bool activate) = 0;
  virtual void hide() = 0;
  virtual bool isShown() const = 0;
  virtual void raise() = 0;
  virtual void setEnabled(bool enabled) = 0;
  virtual bool isEnabled() const = 0;

  // Shows the dialog modal and returns once endModal was called.
  virtual void runModal() = 0;
  virtual void endModal() = 0;

  // Fields by their position in the template.
  virtual int fieldCount() const = 0;
  virtual const ControlTemplate& fieldTemplate(int index) const = 0;
  // The first field with the identifier, -1 for none.
  virtual int fieldIndex(int id) const = 0;
  virtual void setFieldText(int index, std::string_view text) = 0;
  virtual std::string fieldText(int index) const = 0;
  virtual void setCheck(int index, int state) = 0;  // 0 clear, 1 checked, 2 indeterminate
  virtual int check(int index) const = 0;
  // Items of a list, combo box or tab field, and the selected one (-1 none).
  virtual void setItems(int index, const std::vector<std::string>& items) = 0;
  virtual void setItemText(int index, int item, std::string_view text) = 0;  // tab fields
  virtual int itemCount(int index) const = 0;
  virtual std::string itemText(int index, int item) const = 0;
  virtual void setSelection(int index, int item) = 0;
  virtual int selection(int index) const = 0;
  // Lists that take several items: each item's selection.
  virtual void setItemSelected(int index, int item, bool selected) = 0;
  virtual bool isItemSelected(int index, int item) const = 0;
  // Tab fields: whether a tab can be chosen.
  virtual void setItemEnabled(int index, int item, bool enabled) = 0;
  // Progress bars and trackbars.
  virtual void setRange(int index, int low, int high) = 0;
  virtual void range(int index, int& low, int& high) const = 0;
  virtual void setPosition(int index, int position) = 0;  // held to the range
  virtual int position(int index) const = 0;
  virtual void setTrackbarSteps(int index, int tickFrequency, int lineSize, int pageSize) = 0;
  virtual void trackbarSteps(int index, int& tickFrequency, int& lineSize, int& pageSize) const = 0;
  virtual void setTrackbarSelection(int index, int start, int end) = 0;  // start = end: none
  virtual void trackbarSelection(int index, int& start, int& end) const = 0;
  // A tree view's items, nullptr for any other field.
  virtual NativeTree* tree(int index) = 0;
  virtual void setTextLimit(int index, int limit) = 0;  // 0 or less: none
  // The tab stops of a multi-line edit or list field, in pixels from the text's left edge: none
  // the default, one a stop at every multiple of it, more those stops. False for other fields.
  virtual bool setTabStops(int index, const std::vector<int>& stops) = 0;
  // The stops the field's text is laid out with (empty: the default).
  virtual std::vector<int> tabStops(int index) const = 0;
  virtual void setFieldFont(int index, int pointSize, std::string_view face, int weight, bool italic) = 0;
  struct FieldFont {
    std::string face;
    int pointSize = 0;
    int weight = 0;  // 400 normal, 700 bold
    bool italic = false;
  };
  virtual FieldFont fieldFont(int index) const = 0;
  // Colours r + 256 g + 65536 b; -1 the system's.
  virtual void setFieldColours(int index, int text, int background) = 0;
  virtual void setFieldEnabled(int index, bool enabled) = 0;
  virtual bool isFieldEnabled(int index) const = 0;
  virtual void setFieldVisible(int index, bool visible) = 0;
  virtual bool isFieldVisible(int index) const = 0;
  virtual bool isFieldReadOnly(int index) const = 0;
  // Edit and numeric fields: read-only (a spin field's arrows then disabled); the user's changes
  // since the mark was cleared (setting the text clears it).
  virtual void setFieldReadOnly(int index, bool readOnly) = 0;
  virtual bool isFieldModified(int index) const = 0;
  virtual void setFieldModified(int index, bool modified) = 0;
  // The focus: a field, or the dialog itself (-1); the field that has it, -1 none.
  virtual void focusField(int index) = 0;
  virtual int focusedField() const = 0;
  virtual void selectAllText(int index) = 0;
  virtual void deselectText(int index) = 0;
  // The caret before character position (from 0) of an edit field or combo box, nothing selected.
  virtual void placeCaret(int index, int position) = 0;
  // The field holding the focus of the dialog's window (also while the window is not active):
  // the dialog (tag) it belongs to and its position; false when no field of a dialog has it.
  virtual bool focusInWindow(int& tag, int& index) const = 0;
  // A field's rectangle in the dialog's client pixels, and moving it there.
  virtual PixelRect fieldRect(int index) const = 0;
  // The part of the field inside its frame, in the dialog's client pixels.
  virtual PixelRect fieldClientRect(int index) const = 0;
  virtual void setFieldRect(int index, const PixelRect& rect) = 0;
  // The area of a tab field where its pages are shown, in client pixels.
  virtual PixelRect tabPageArea(int index) const = 0;
  // The drawing surface of a graphics field (a STATIC with SS_OWNERDRAW), else nullptr.
  virtual Canvas* fieldCanvas(int index) = 0;
  // The grid of a grid field (JQZGRID), else nullptr.
  virtual NativeGrid* fieldGrid(int index) = 0;
  // An image shown by a static or a button, from an XPM text or a copy of a drawing surface; false
  // when unreadable or the field shows no images.
  virtual bool setFieldImage(int index, std::string_view xpm, FieldImageKind kind) = 0;
  virtual bool setFieldImage(int index, const Canvas& canvas) = 0;
  // The image another field (of a dialog of the same template) shows.
  virtual void copyFieldImage(int index, const NativeDialog& from, int fromIndex) = 0;

  // The dialog's widget, for tests and the simulated input.
  virtual void* handle() const = 0;
};

}  // namespace orva::platform
