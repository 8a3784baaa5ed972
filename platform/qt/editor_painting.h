#pragma once
// The editor's custom-painted mode (platform/qt/native_editor.h): its viewport painted line by
// line by the editor itself, each line's coloured runs asked of the listener.

#include "platform/qt/native_editor.h"

#include <QPaintEvent>
#include <QTextDocument>
#include <QWidget>

#include <functional>
#include <vector>

namespace orva::platform {

// The coloured runs of a line given its selected characters (from 1; -1 none).
using LineColourSource = std::function<std::vector<EditorColourRange>(int line, int first, int last)>;

// Where the lines go: the first visible line and its top in viewport pixels, the horizontal scroll
// offset, and the selection in control positions.
struct PaintedLines {
  int firstLine = 0;
  int firstTop = 0;
  int scrollX = 0;
  int selectionStart = 0;
  int selectionEnd = 0;
};

// Fills the viewport with the window colour, then draws each visible line in the document's
// default font from one pixel right of the edge: runs in their colours (a colour of -1 in the
// highlight colours), other text in window colours, a tab as blanks to the next tab stop whose
// cell is highlighted when selected, a selected line end as one highlighted blank. With the whole
// text selected every line is drawn highlighted.
void paintEditorLines(QWidget& viewport, const QPaintEvent& event, const QTextDocument& document,
                      const PaintedLines& lines, const LineColourSource& colours);

}  // namespace orva::platform
