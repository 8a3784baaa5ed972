#pragma once
// A dialog's grid field on Qt: a window with an optional heading strip along its top, optional
// row-label strips down its left side, scroll bars and the cell area, which the grid toolkit
// paints. The toolkit drives it: it places the parts, fills the strips and tells it what to
// repaint and scroll; the native grid only shows them and reports what a person does, to the
// client the toolkit attaches (and which the grid owns and destroys with itself). All positions
// are pixels: of the grid's client area for its parts, of the cell area for cells. Header
// without Qt.

#include "platform/qt/native_dialog.h"
#include "platform/qt/native_menu.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orva::platform {

// What a scroll bar asks for.
enum class ScrollAction { LineBack, LineForward, PageBack, PageForward, ThumbPosition, ThumbTrack, EndScroll };

// The keys the grid's editor hands to the grid before it handles them itself.
enum class GridKey { Tab, Enter, Up, Down, Left, Right, PageUp, PageDown, Home, End, Escape, Insert, Delete, A, C, V, X, Other };

// Modifier bits of grid notices.
inline constexpr int kGridCtrl = 1;
inline constexpr int kGridShift = 2;

struct GridNotice {
  enum Type {
    Scroll,            // a scroll bar of the grid (vertical or not): action, value = the thumb position
    Wheel,             // the mouse wheel: value = its delta (120 a notch, forward positive)
    HeaderTrackBegin,  // a divider of a strip is grabbed: control, item; a nonzero answer refuses
    HeaderTrack,       // it is dragged: item, value = the width the item would take; answer: its width
    HeaderTrackEnd,    // it is let go
    HeaderClick,       // an item of a strip is clicked: control, item, modifiers
    Resized,           // the grid's client area has a new size: x, y = width, height
    GridFocusIn,       // the grid window itself took the focus
    EnabledChanged,    // the grid was enabled (value 1) or disabled (value 0)
    CellPress,         // a mouse button pressed on the cell area: x, y, value = button (1 left, 3 right), modifiers
    CellDrag,          // the pointer moved with the left button held over the cell area or the editor: x, y
    ContextMenu,       // a menu asked for over the cell area or the editor: x, y; value 1 over the editor
    EditorKey,         // a key in the editor: key, modifiers; a nonzero answer takes it from the editor
    EditorChanged,     // the user changed the editor's text
    EditorClicked,     // the user clicked the check-box editor
    EditorChosen,      // the user chose an option of the menu editor
    EditorSpin,        // an arrow of a spin editor: value +1 or -1, +5 or -5 once held
    EditorRefused,     // a key the numeric editor does not take
    EditorFocusIn,     // the editor took the focus: value 1 from inside the grid, else 0
    EditorFocusOut,    // the editor lost the focus: value 1 to inside the grid, else 0; y 1 when it stays in the window
  };
  Type type = Scroll;
  bool vertical = true;
  ScrollAction action = ScrollAction::EndScroll;
  int control = -1;   // strips: -1 the heading strip, k the row-label strip k
  int item = 0;
  int value = 0;
  int modifiers = 0;  // kGridCtrl, kGridShift
  GridKey key = GridKey::Other;
  int x = 0;
  int y = 0;
};

// The caret and selection of an edit-based editor, in characters.
struct EditorCaret {
  int position = 0;
  int selectionStart = 0;
  int selectionLength = 0;
  int length = 0;
};

// What the edit-based editor does with its own text (the context menu's text commands).
enum class EditorCommand { Undo, Cut, Copy, Paste, Clear, SelectAll };

// Where an edit field made from a control template shows the first character of a text, and the
// rectangle its text is clipped to, in pixels of the field (its top-left corner at 0, 0).
struct EditTextPlace {
  int x = 0;
  int y = 0;
  PixelRect clip;
};

// The drawing of the cell area in its pixels; colours are r + 256 g + 65536 b.
class GridPainter {
 public:
  virtual ~GridPainter() = default;
  // A grid line from (x1, y1) up to (x2, y2), the end excluded, in the default pen (black).
  virtual void line(int x1, int y1, int x2, int y2) = 0;
  virtual void fill(const PixelRect& rect, int rgb) = 0;
  // Text in the grid's font, its top-left corner at (x, y), without background, cut to clip.
  virtual void text(std::string_view text, int x, int y, const PixelRect& clip, int rgb) = 0;
  // A check box as a check-box control of the style shows itself on the background colour over
  // the whole cell, checked or not, greyed when disabled; with a highlight colour (not -1) every
  // pixel of the background colour turns into it (a selected cell).
  virtual void checkBox(const PixelRect& cell, bool checked, bool enabled, unsigned int style, int background,
                        int highlight) = 0;
  // Where an edit field of the control's class and style, width by height pixels in the grid's
  // font, would show the text.
  virtual EditTextPlace editTextPlace(const ControlTemplate& control, std::string_view text, int width,
                                      int height) = 0;
};

// What the toolkit attaches to a native grid: it hears the grid's notices and paints its cells.
class GridClient {
 public:
  virtual ~GridClient() = default;
  // The answer as the notice's type says (0 where it says nothing).
  virtual int notice(const GridNotice& notice) = 0;
  // Paints the part of the cell area that needs it.
  virtual void paintCells(const PixelRect& area, GridPainter& painter) = 0;
};

struct HeaderItem {
  std::string text;  // Windows-1252
  int width = 0;     // pixels; 0 hides the item
  bool centred = false;
};

class NativeGrid {
 public:
  virtual ~NativeGrid() = default;

  // The client, owned from now on (nullptr drops it: the grid then shows an empty cell area).
  virtual void attach(std::unique_ptr<GridClient> client) = 0;
  virtual GridClient* client() const = 0;
  // The field goes from its dialog: hidden, its client dropped, its parts left empty.
  virtual void remove() = 0;
  virtual bool removed() const = 0;

  // The grid window: its style (the template's, with the toolkit's changes), client area and
  // height, the height a drop-down combo box has in its font, the average character width and
  // the character height of that font, the width of a vertical scroll bar.
  virtual unsigned int style() const = 0;
  virtual void setStyle(unsigned int style) = 0;
  virtual int clientWidth() const = 0;
  virtual int clientHeight() const = 0;
  virtual int windowHeight() const = 0;
  virtual void setWindowHeight(int height) = 0;
  virtual int comboBoxHeight() const = 0;
  virtual int averageCharacterWidth() const = 0;
  virtual int characterHeight() const = 0;
  virtual int scrollBarWidth() const = 0;
  virtual bool isEnabled() const = 0;
  virtual bool isShown() const = 0;

  // The heading strip (made on the first call), its place and items.
  virtual void placeHeading(const PixelRect& rect) = 0;
  virtual void setHeadingItems(const std::vector<HeaderItem>& items) = 0;
  virtual bool hasHeading() const = 0;
  // The row-label strips: count of them, each one item.
  virtual void setRowLabelStrips(int count) = 0;
  virtual int rowLabelStrips() const = 0;
  virtual void placeRowLabelStrip(int strip, const PixelRect& rect, std::string_view text, bool visible) = 0;

  // The cell area: its place, parts to repaint (at once with updateCells), and moving what it
  // shows by dx, dy pixels (the parts uncovered are repainted).
  virtual void placeCellArea(const PixelRect& rect) = 0;
  virtual void invalidateCells(const PixelRect& rect) = 0;
  virtual void updateCells() = 0;
  virtual void scrollCells(int dx, int dy) = 0;

  // A scroll bar: range 0..maximum, page size and position; disabled while the page holds the
  // whole range. Nothing for a bar the grid's style does not have.
  virtual void setScrollBar(bool vertical, int maximum, int page, int position) = 0;

  // Whether the keyboard focus is on the grid or inside it; giving the grid the focus.
  virtual bool hasFocusInside() const = 0;
  virtual void takeFocus() = 0;

  // The in-place editor over the current cell: a control of the template's class and style made
  // in the cell area at rect (cell-area pixels), in the grid's font, numeric editors taking the
  // decimal character; false when it cannot be made. Closing it while it has the focus gives the
  // focus to the grid.
  virtual bool openEditor(const ControlTemplate& control, const PixelRect& rect, char decimal) = 0;
  virtual void closeEditor() = 0;
  virtual bool hasEditor() const = 0;
  virtual void placeEditor(const PixelRect& rect) = 0;
  virtual void setEditorText(std::string_view text) = 0;
  virtual std::string editorText() const = 0;
  virtual void setEditorTextLimit(int limit) = 0;
  // The edit-based editor's mark of a change by the user.
  virtual bool editorModified() const = 0;
  virtual void setEditorModified(bool modified) = 0;
  virtual void setEditorCheck(int state) = 0;
  virtual int editorCheck() const = 0;
  virtual void setEditorItems(const std::vector<std::string>& items) = 0;
  virtual void setEditorSelection(int item) = 0;
  virtual int editorSelection() const = 0;
  // Read-only: edit-based editors take no typing and their arrows do nothing.
  virtual void setEditorReadOnly(bool readOnly) = 0;
  // Colours r + 256 g + 65536 b, -1 the system's.
  virtual void setEditorColours(int text, int background) = 0;
  virtual EditorCaret editorCaret() const = 0;
  virtual void placeEditorCaret(int position) = 0;
  virtual void editorCommand(EditorCommand command) = 0;
  virtual bool editorCanUndo() const = 0;
  virtual void focusEditor() = 0;
  virtual bool editorHasFocus() const = 0;
  // A mouse press at (x, y) of the cell area given to the editor, as if it had been pressed there.
  virtual void pressEditor(int x, int y) = 0;
  // Shows the menu at (x, y) of the cell area and returns the command chosen (0 none).
  virtual int popupMenu(const std::vector<MenuItemSpec>& items, int x, int y) = 0;
};

// The clipboard's text (Windows-1252), nullopt when it holds none; and putting a text there
// (false when the system refuses it).
std::optional<std::string> clipboardText();
bool setClipboardText(std::string_view text);

}  // namespace orva::platform
