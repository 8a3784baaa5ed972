#pragma once
// A text editor filling a toolkit window's client area: a rich-text control (formats kept) or a
// plain-text one, and below it an optional command line (a plain one-line field, or one with a
// drop-down history). The client area stays, hidden, behind it. Header without Qt: texts are Windows-1252, positions count characters of the
// control (a line break is one), lines are the text's paragraphs, all from 0.
//
// What the person does reaches one listener: keys before the control or command line takes them,
// text and selection changes, the context-menu request, focus. Changes made through this
// interface give no text-change notice; selection changes are noticed whoever makes them.
//
// Protected text has no equivalent in the system's control: it is a character property here, and
// a key, paste or drop that would change protected text asks the listener first and is dropped
// when refused. The control refuses input that would take its text beyond the text limit.

#include "platform/qt/editor_formats.h"
#include "platform/rich_text_runs.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace orva::platform {

class NativeWindow;

enum class EditorPart { Text, CommandLine };

struct EditorKey {
  int virtualKey = 0;  // Windows virtual-key code
  int character = 0;   // Windows-1252 character the key types, 0 none
  bool shift = false;
  bool ctrl = false;
  bool alt = false;
};

// A run of a line drawn in a colour of its own in the custom-painted mode: characters first..last
// of the line (from 1), colour r + 256 g + 65536 b, or -1 for the highlight colours.
struct EditorColourRange {
  int first = 0;
  int last = 0;
  int colour = -1;
};

class EditorListener {
 public:
  virtual ~EditorListener() = default;
  // A key pressed in the text or the command line; true swallows it.
  virtual bool keyPressed(EditorPart part, const EditorKey& key) = 0;
  virtual void textChanged() = 0;
  virtual void selectionChanged() = 0;
  // The context menu asked for: by the mouse at screen pixels, or by the keyboard (the caret's
  // top-left corner in screen pixels).
  virtual void contextMenuRequested(int screenX, int screenY, bool byKeyboard) = 0;
  virtual void focusTaken(EditorPart part) = 0;
  // The person is about to change protected text: false refuses.
  virtual bool protectedChangeAllowed() = 0;
  // Custom-painted mode: the coloured runs of a line, given the selected part of it (characters
  // from 1; -1 when none of the line is selected).
  virtual std::vector<EditorColourRange> lineColours(int line, int selectedFirst, int selectedLast) = 0;
};

// A buffer's text kept aside while another is shown: the control's document with its formats
// and modified flag.
class EditorDocument {
 public:
  virtual ~EditorDocument() = default;
};

struct EditorOptions {
  bool richText = false;
  bool readOnly = false;
  bool wrapLines = false;  // no horizontal scrolling: lines wrap at the control's width
  int commandLine = 0;     // 0 none, 1 a plain line, 2 a line with a history list
};

// Faces: 0 the system font, 1 the fixed system font, 2 serif, 3 sans serif, 4 monospace.
struct EditorFontRequest {
  int face = 0;
  int pixelHeight = 0;  // 0: the face's default
};

struct EditorFontMetrics {
  int lineHeight = 0;  // pixels
  int textHeight = 0;  // the line height without the internal leading
};

class NativeEditor {
 public:
  // Puts an editor over the window's client area; nullptr when that cannot be done.
  static std::unique_ptr<NativeEditor> create(NativeWindow& window, const EditorOptions& options,
                                              EditorListener& listener);
  // Gives the window its client area back.
  virtual ~NativeEditor() = default;

  // The whole text replaced by Windows-1252 text (CR LF, CR and LF break lines), the caret at 0,
  // nothing to undo, not modified.
  virtual void loadText(std::string_view text) = 0;
  // Empties the text in the editor font, paragraph formats back to their defaults.
  virtual void clear() = 0;
  // The text with lineEnd after every line but the last.
  virtual std::string text(std::string_view lineEnd) const = 0;
  // The whole text replaced by formatted text (in rich text; a plain control takes its text), as
  // loadText does: the caret at 0, nothing to undo, not modified. Faces show in the bundled face of
  // their kind; the names are kept for runs().
  virtual void loadRuns(const RichTextRuns& runs) = 0;
  // The whole document as formatted text.
  virtual RichTextRuns runs() const = 0;
  virtual int length() const = 0;
  virtual int lineCount() const = 0;
  virtual int lineOf(int position) const = 0;
  virtual int lineStart(int line) const = 0;
  // Replaces the selection by the text as an undoable step (the limit and protection apply); false
  // when refused.
  virtual bool replaceSelection(std::string_view text) = 0;

  // Selects from anchor to caret (clamped to the text) without scrolling.
  virtual void select(int anchor, int caret) = 0;
  virtual int selectionStart() const = 0;
  virtual int selectionEnd() const = 0;
  virtual void scrollCaretIntoView() = 0;
  virtual int firstVisibleLine() const = 0;
  // Scrolls so that the line is the first visible one (as far as the text allows).
  virtual void scrollToLine(int line) = 0;
  // Scrolls by lines or pages (negative: up), as the scroll bar's arrows and page areas do.
  virtual void scrollBy(int steps, bool pages) = 0;
  virtual bool isShown() const = 0;

  virtual bool isModified() const = 0;
  virtual void setModified(bool modified) = 0;
  virtual bool canUndo() const = 0;
  virtual bool canRedo() const = 0;
  virtual void resetUndo() = 0;
  virtual void undo() = 0;
  virtual void redo() = 0;
  virtual void cut() = 0;
  virtual void copy() = 0;
  virtual void deleteSelection() = 0;
  // The control's own paste: formats kept in rich text.
  virtual void paste() = 0;
  virtual bool clipboardHasText() const = 0;
  virtual std::string clipboardText() const = 0;

  // True when no character of the selection (or, with none, the caret's format) is protected.
  virtual bool selectionUnprotected() const = 0;
  virtual void setProtected(int start, int end, bool on) = 0;
  virtual void setOverwrite(bool on) = 0;
  virtual bool overwrite() const = 0;
  virtual void setTextLimit(int characters) = 0;
  virtual EditorFontMetrics setFont(const EditorFontRequest& request) = 0;

  // Takes the shown document away (the control starts an empty one in the editor font), and puts
  // a kept one back (the shown one is dropped).
  virtual std::unique_ptr<EditorDocument> takeDocument() = 0;
  virtual void putDocument(std::unique_ptr<EditorDocument> document) = 0;

  virtual void focus(EditorPart part) = 0;
  // Custom-painted mode: every visible line drawn by the editor itself (listener's lineColours).
  virtual void setCustomPainted(bool on) = 0;

  // The command line (nothing without one).
  virtual void setCommandText(std::string_view text, int caret) = 0;
  virtual std::string commandText() const = 0;
  virtual void selectCommandText() = 0;
  virtual int historyCount() const = 0;
  virtual std::string historyEntry(int index) const = 0;
  virtual void insertHistory(int index, std::string_view text) = 0;
  virtual void removeHistory(int index) = 0;
  // The entry shown (-1 none: the line is emptied when an entry was shown).
  virtual void selectHistory(int index) = 0;
  virtual int historySelection() const = 0;
  // The first entry that begins with the text (any letter case), -1 none.
  virtual int findHistory(std::string_view prefix) const = 0;
  virtual bool historyDropped() const = 0;

  // Opaque handles of the widgets that take keys and mouse input (for tests): the text control,
  // its viewport, the command line.
  virtual void* handle(EditorPart part) const = 0;
  virtual void* viewportHandle() const = 0;

  // Formats, search and printing (editor_formats.h). Formats are those of rich text; an empty
  // range's character format is what is typed there (at the caret: what is typed next).
  virtual EditorCharFormat charFormat(int start, int end) const = 0;
  virtual void setCharFormat(int start, int end, const EditorCharFormat& change) = 0;
  virtual EditorParaFormat paraFormat(int start, int end) const = 0;
  virtual void setParaFormat(int start, int end, const EditorParaFormat& change) = 0;
  // Searching down: the first match starting at or after from; up: the last one ending at or
  // before from. Its start, -1 when none.
  virtual int find(std::string_view text, int from, const EditorFindOptions& options) const = 0;
  // The characters start..end - 1 (clamped to the text), lineEnd after each line break.
  virtual std::string rangeText(int start, int end, std::string_view lineEnd) const = 0;
  // Prints a range of the text: the number of pages, -1 when no job could be started.
  virtual int print(const EditorPrintRequest& request) const = 0;
  // The font dialog, owned by the editor's window; false when cancelled.
  virtual bool chooseFont(EditorFontChoice& choice) = 0;
  // The prompt left of the command line (empty: none); nothing without a command line.
  virtual void setPrompt(std::string_view text) = 0;
  virtual std::string prompt() const = 0;
  virtual void repaint() = 0;
  // Height of the text's visible area, pixels.
  virtual int visibleHeight() const = 0;
};

}  // namespace orva::platform
