#pragma once
// The editor's printing: two page set-ups shared by every editor window (slot 1 for the Print
// commands, slot 0 for printing a program asks for), each a paper with margins in thousandths of
// an inch or hundredths of a millimetre and the printer's unprintable edges; the text printed page
// by page inside the margins, each page laid out by the system's text layout.

#include "toolkit/editor/editor_record.h"
#include "toolkit/grid/grid_print_settings.h"

#include <array>
#include <string_view>

namespace orva {

inline constexpr int kThousandthsOfInch = 1000;
inline constexpr int kHundredthsOfMillimetre = 2540;

struct EditorPageSlot {
  GridPrintSettings page;        // paper and margins in its units (unitsPerInch 1000 or 2540)
  std::array<int, 4> minimum{};  // the printer's unprintable left, top, right, bottom
};

// The slot (0 or 1; others take 0), its defaults fetched first.
EditorPageSlot& editorPageSlot(int slot);
// Once per run: both slots from the default printer's paper, margins an inch.
void YYEditPageDefaults();
// The page set-up dialog for a slot in units (-1 the locale's measurement system, 0 or 1
// thousandths of an inch, 2 or more hundredths of a millimetre; margins and paper converted when
// the units change): result 1 OK, 0 cancelled.
void YYEditPageSetupDialog(int units, int slot, int& result);
// Margins and orientation of a slot in points, as YYGridPageInfo and YYGridPageSetInfo give them.
void YYEditPageInfo(int code, int& value, int slot);
void YYEditPageSetInfo(int code, int value, int slot);

// Where the text goes: the rendering rectangle in twips from the printable area's corner, and the
// page (the paper) in twips.
struct EditorRenderRect {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
  int pageWidth = 0;
  int pageHeight = 0;
};
EditorRenderRect editorRenderRect(const EditorPageSlot& slot);

// Prints the current buffer: 1 printed, 0 not. Slot 1 (the Print commands): the page set-up dialog
// first, the whole text or the selection, the buffer's name as the document's, "Unable to print
// text" when no job starts. Slot 0: no dialog, the control range start..end when selectionOnly,
// the given document name, no box. A document without name is "Untitled".
int YYEditPrint(EditorRecord& record, bool selectionOnly, int slot, int start, int end, std::string_view documentName);

}  // namespace orva
