// The editor's files, save prompt, paste, clearing and font (see editor_files.h).

#include "toolkit/editor/editor_files.h"

#include "base/fixed_text.h"
#include "platform/file_io.h"
#include "platform/file_system.h"
#include "toolkit/core/file_kind.h"
#include "toolkit/core/file_replacement.h"
#include "toolkit/core/message_box.h"
#include "toolkit/core/os_layer.h"
#include "toolkit/editor/editor_buffers.h"
#include "toolkit/editor/editor_formatting.h"
#include "toolkit/editor/editor_positions.h"
#include "toolkit/editor/rtf_codec.h"
#include "toolkit/editor/editor_window.h"
#include "toolkit/window/standard_dialogs.h"
#include "toolkit/window/window_table.h"

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace orva {

namespace {

constexpr char kEditorFileEnd = 26;
// Pixels an inch of the screen, for font sizes in points.
constexpr int kEditorScreenPixelsPerInch = 96;
constexpr int kEditorPointsPerInch = 72;
constexpr int kEditorDefaultPoints = 12;
// Transfers of at most this many bytes at a time (the platform counts them in 32 bits).
constexpr std::size_t kEditorMostBytesAtOnce = std::size_t{1} << 30;
// The file dialogs' name field: room for any path this system makes.
constexpr std::size_t kEditorNameFieldLength = 4096;

// Default filters: the texts the system shows, with patterns of either letter case.
constexpr std::string_view kEditorRichTextFilters =
    "Rich Text Files (*.RTF)|*.rtf;*.RTF|Text Files (*.TXT)|*.txt;*.TXT|All Files (*.*)|*|";
constexpr std::string_view kEditorTextFilters = "Text Files (*.TXT)|*.txt;*.TXT|All Files (*.*)|*|";

bool namesRichTextFile(const std::string& name) {
  if (name.size() < 4) return false;
  std::string ending = name.substr(name.size() - 4);
  std::transform(ending.begin(), ending.end(), ending.begin(), [](char c) { return c >= 'A' && c <= 'Z' ? c + 32 : c; });
  return ending == ".rtf";
}

bool editorHoldsRichTextFile(const EditorRecord& record) { return record.switches.richText && namesRichTextFile(record.fileName); }

std::string editorSystemText(int error) {
  std::string text;
  YYOsErrorText(error, text);
  return text;
}

void warnInEditor(const EditorRecord& record, const std::string& text, std::string_view caption) {
  editorMessageBox(record, kButtonsOk, kIconExclamation, text, caption);
}

// Reads the whole file; 0 or the system's error number, opened telling whether it was opened. A
// file that could not hold a text within the limit however its lines end is refused unread.
int readEditorFile(const std::string& name, int limit, std::string& bytes, bool& opened) {
  opened = false;
  int handle = -1;
  if (const int error = platform::openFile(name, platform::FileOpenMode::Read, handle); error != 0) return error;
  opened = true;
  std::int64_t size = 0;
  int error = platform::seekFile(handle, std::int64_t{0}, platform::SeekOrigin::End, size);
  std::int64_t start = 0;
  if (error == 0) error = platform::seekFile(handle, std::int64_t{0}, platform::SeekOrigin::Start, start);
  // Every character takes at most two bytes (CR LF), and a Ctrl+Z may end the file.
  if (error == 0 && size > 2 * static_cast<std::int64_t>(limit) + 1) {
    opened = false;
    error = EFBIG;
  }
  if (error == 0) {
    bytes.resize(static_cast<std::size_t>(size));
    std::size_t done = 0;
    while (error == 0 && done < bytes.size()) {
      std::int32_t count = 0;
      const std::size_t chunk = std::min(bytes.size() - done, kEditorMostBytesAtOnce);
      error = platform::readFile(handle, std::as_writable_bytes(std::span(bytes.data() + done, chunk)), count);
      if (error == 0 && count == 0) error = EIO;  // shorter than its size
      done += static_cast<std::size_t>(std::max(count, 0));
    }
  }
  platform::closeFile(handle);
  return error;
}

int writeEditorBytes(int handle, std::string_view bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    std::int32_t count = 0;
    const std::size_t chunk = std::min(bytes.size() - done, kEditorMostBytesAtOnce);
    if (const int error = platform::writeFile(handle, std::as_bytes(std::span(bytes.data() + done, chunk)), count); error != 0) {
      return error;
    }
    done += chunk;
  }
  return 0;
}

// Writes the bytes as the file's whole contents: into a work file beside it, renamed over it once
// complete, so a failure leaves the old file as it was. 0 or the system's error number, made
// telling whether the work file could be made.
int writeEditorFile(const std::string& name, std::string_view bytes, bool& made) {
  FileReplacement replacement;
  replacement.routine = "YYEditSave";
  made = beginFileReplacement(name, replacement);
  if (!made) return replacement.systemError != 0 ? replacement.systemError : EIO;
  int handle = -1;
  int error = platform::openFile(replacement.workName, platform::FileOpenMode::Write, handle);
  if (error == 0) {
    error = writeEditorBytes(handle, bytes);
    platform::closeFile(handle);
  }
  if (error != 0) {
    abandonFileReplacement(replacement);
    return error;
  }
  if (!commitFileReplacement(replacement)) return replacement.systemError != 0 ? replacement.systemError : EIO;
  return 0;
}

// The save dialog: the name chosen becomes the buffer's; false when cancelled.
bool chooseEditorSaveName(EditorRecord& record) {
  std::string name = record.fileName;
  if (!chooseEditorFile(record, true, name, bufferWord(record.filterIndex, record.currentBuffer))) return false;
  record.fileName = name;
  YYEditBufferSetName(record.window, record.currentBuffer, record.fileName);
  if (record.menus && record.switches.severalBuffers) {
    windowSlot(record.window).menu->setText(kEditViewPopup + record.currentBuffer,
                                           viewItemText(record.currentBuffer, record.fileName));
  }
  YYEditCaption(record.window);
  return true;
}

}  // namespace

bool chooseEditorFile(EditorRecord& record, bool save, std::string& name, int& filterIndex) {
  std::string field = name;
  field.resize(std::max(kEditorNameFieldLength, field.size()), ' ');
  const std::string_view filters =
      record.filterList.empty() ? (record.switches.richText ? kEditorRichTextFilters : kEditorTextFilters) : record.filterList;
  const int flags = save ? kFileSave | kFileAskReplaceOrCreate : kFileMustExist;
  int index = filterIndex;
  WSelectFile(-1, filters, flags, field, save ? "Save As" : "Open", index, 0, static_cast<int>(filters.size()));
  if (dialogAnswers().lastResult != 1) return false;
  name = std::string(trimmedText(field));
  filterIndex = index;
  return true;
}

int YYEditLoad(EditorRecord& record, bool initial) {
  const bool richText = editorHoldsRichTextFile(record);
  const bool quiet = initial && record.switches.quietLoad;
  std::string bytes;
  bool opened = false;
  int error = readEditorFile(record.fileName, record.textLimit, bytes, opened);
  if (error == 0 && !richText) {
    if (!bytes.empty() && bytes.back() == kEditorFileEnd) bytes.pop_back();
    std::replace(bytes.begin(), bytes.end(), '\0', ' ');
    std::size_t breaks = 0;
    for (std::size_t k = 0; k + 1 < bytes.size(); ++k) breaks += bytes[k] == '\r' && bytes[k + 1] == '\n' ? 1 : 0;
    if (bytes.size() - breaks > static_cast<std::size_t>(record.textLimit)) error = EFBIG;
  }
  if (error != 0) {
    if (opened && error != EFBIG) {
      warnInEditor(record, editorSystemText(error), "Read Error");
    } else if (!quiet) {
      warnInEditor(record, editorSystemText(error) + "\n" + record.fileName, "Open Error");
    }
    return 0;
  }
  record.protection = 0;
  YYEditClear(record);
  if (richText) {
    record.control->loadRuns(ReadRtf(bytes));
  } else {
    // The control never reads a text as RTF, so a text starting "{\rtf1" shows as it is.
    record.control->loadText(bytes);
  }
  invalidatePositionCache(record);
  record.control->scrollCaretIntoView();
  YYEditResetUndo(record);
  YYEditSetModified(record, 1, 0);
  YYEditCaption(record.window);
  bufferWord(record.bookmark, record.currentBuffer) = -1;
  record.protection = 1;
  YYEditFormatButtons(record);
  return 1;
}

int YYEditSave(EditorRecord& record, bool ask) {
  if ((ask || record.fileName.empty()) && !chooseEditorSaveName(record)) return 0;
  // Nothing is copied from or written to a name that names no file (a pipe would wait for ever).
  if (const std::string_view kind = notAFileKind(record.fileName); !kind.empty()) {
    warnInEditor(record, notAFileLine(kind) + "\n" + record.fileName, "Open Error");
    return 0;
  }
  const std::string bytes = editorHoldsRichTextFile(record) ? WriteRtf(record.control->runs()) : record.control->text("\r\n");
  if (record.switches.backup) YYFileCopy(record.fileName, record.fileName + ".bak");
  bool made = false;
  if (const int error = writeEditorFile(record.fileName, bytes, made); error != 0) {
    if (made) {
      warnInEditor(record, editorSystemText(error), "Write Error");
    } else {
      warnInEditor(record, editorSystemText(error) + "\n" + record.fileName, "Open Error");
    }
    return 0;
  }
  record.control->setModified(false);
  if (record.switches.modifiedMark) YYEditCaption(record.window);
  return 1;
}

int YYEditSavePrompt(EditorRecord& record) {
  if (record.switches.readOnly || !record.switches.saveAllowed || !record.control->isModified()) return 1;
  const std::string text = record.fileName.empty() || record.switches.hideName
                               ? std::string("Do you want to save changes?")
                               : "Do you want to save changes to " + record.fileName + "?";
  const int answer = editorMessageBox(record, kButtonsYesNoCancel, kIconExclamation, text, record.savedCaption);
  if (answer == kAnswerOk) return YYEditSave(record, false);
  return answer == kAnswerNo ? 1 : 0;
}

void YYEditPaste(EditorRecord& record) {
  if (record.switches.readOnly) return;
  if (record.switches.richText) {
    record.control->paste();
  } else if (record.control->clipboardHasText()) {
    record.control->replaceSelection(record.control->clipboardText());
  }
}

void YYEditClear(EditorRecord& record) { record.control->clear(); }

void YYEditMakeFont(EditorRecord& record, int fontIndex, int fontSize) {
  platform::EditorFontRequest request;
  const int points = fontSize > 0 ? fontSize : kEditorDefaultPoints;
  const auto pixels = [](int size) { return (size * kEditorScreenPixelsPerInch + kEditorPointsPerInch / 2) / kEditorPointsPerInch; };
  switch (fontIndex) {
    case 1: request.face = 1; break;
    case 2:
    case 3:
    case 4:
      request.face = fontIndex;
      request.pixelHeight = pixels(points);
      break;
    case 7: request = {4, pixels(10)}; break;
    case 8: request = {4, pixels(11)}; break;
    case 9: request = {4, pixels(13)}; break;
    case 10: request = {4, pixels(14)}; break;
    default: break;
  }
  const platform::EditorFontMetrics metrics = record.control->setFont(request);
  record.fontIndex = fontIndex;
  record.fontSize = fontSize;
  record.lineHeight = metrics.lineHeight;
  record.textHeight = metrics.textHeight;
}

}  // namespace orva
