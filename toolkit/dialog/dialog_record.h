#pragma once
// The records the dialog toolkit keeps: one per loaded dialog (what the dialog procedure notes about
// its fields, tab pages and graphics events, and what the event layer reads when the dialog posts
// an event) and one per field.

#include <string>
#include <vector>

namespace orva {

// The grid cell value of column 1, row 1 (column x 2^18 + row).
inline constexpr int kFirstGridCell = (1 << 18) + 1;

// A window that can own a dialog or get the focus back: a loaded dialog or a toolkit window.
struct OwnerRef {
  int dialog = 0;   // dialog identifier, 0 none
  int window = -1;  // toolkit window number 0..50 when dialog is 0; -1 none
};

struct DialogRecord {
  int dialogId = 0;
  int shown = 0;          // 1 while shown
  int currentField = 0;   // the field of the latest field event or focus change
  int previousField = 0;  // what currentField held before its latest change; after a modal exit,
                          // the field that had the focus
  int currentPage = 0;    // dialog identifier of the tab page selected last
  int previousPage = 0;   // the page selected before it
  int displayMode = 0;    // of the last show: 1 modal, 2 modeless, 3 semi-modeless
  OwnerRef reactivate;    // gets the focus back when this dialog is hidden
  OwnerRef reenable;      // re-enabled when this dialog, shown semi-modeless, is hidden
  int shownBeside = 0;    // the semi-modeless dialog this one, asked for modeless, stands beside
                          // (both work while shown); 0 none
  int previousGridCell = kFirstGridCell;  // the cell a grid reported last
  int eventField = 0;     // the field of the latest mouse, expose or resize event (0 the dialog)
  int graphics = 0;       // set when the dialog is a drawing target: it posts mouse, expose, resize
  int mouseButton = 0;    // of the latest mouse event: 0 move, 1 left, 2 middle, 3 right
  int dialogFlag = 0;     // 1 when the first number of the [Dialog] extras line is not 0
  int combinedWindow = -1;  // the toolkit window this dialog is combined with, -1 none
  int childFocus = 0;     // the field to focus when a child dialog is activated
  int stretchField = 0;   // the field that grows with a resizable dialog; not 0: resizable
  int createdWidth = 0;   // client size in pixels at creation: the least a resizable dialog takes
  int createdHeight = 0;
  int exitButton = 0;     // of the last modal show
  int showNumber = 0;     // which show of any dialog its latest show from hidden was (DialogTable::shows)
};

// Field states (at load, and as the field routines set them).
enum FieldState : int { kFieldDisabled = 0, kFieldEnabled = 1, kFieldReadOnly = 2, kFieldHidden = 3 };

// Anchor bits of a resizable dialog's fields.
enum FieldAnchor : int { kAnchorLeft = 1, kAnchorRight = 2, kAnchorTop = 4, kAnchorBottom = 8 };

struct FieldRecord {
  double value = 0.0;        // the last number put into the field
  double minimum = 1000.0;   // a range is in force only while minimum <= maximum
  double maximum = -1000.0;
  double smallStep = 0.0;    // spin steps: the first two seconds of a held arrow, and afterwards
  double largeStep = 0.0;
  int spinBase = 0;          // an INTEGERSPIN value steps to the base plus a multiple of the step
  int defined = 0;           // 1 when the field's text was last given as a non-blank text
  int graphics = 0;          // set when the field is a drawing target: it posts mouse, expose, resize
  int textColour = -1;       // r + 256 g + 65536 b; -1 the system's
  int backgroundColour = -1;
  int tabFlag = 0;           // numeric fields: 1 while the focus leaves by Tab
  int textLimit = 0;
  int stateAtLoad = kFieldEnabled;
  int state = kFieldEnabled;  // the state last requested (WDialogFieldState); at first the state at load
  std::vector<int> tabStops;
  std::string format;        // a number format from [Formats]; empty: "(G15.5E2)"
  int reportChanges = 0;     // text changes post field-changed events only while set
  int rightMargin = 0;       // pixels from the field's right and bottom edges to the client's
  int bottomMargin = 0;
  int anchors = 0;           // FieldAnchor bits
  int flags = 0;             // from [Flags]; bit 0: a double click does not press the default button
  int cursor = 0;            // over a graphics field; 0 the toolkit's drawing cursor
};

}  // namespace orva
