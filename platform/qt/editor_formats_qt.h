#pragma once
// The editor's formats, search and printing on Qt's text document (see editor_formats.h).

#include "platform/qt/editor_formats.h"
#include "platform/qt/rich_text_document.h"

#include <QTextCharFormat>
#include <QTextDocument>
#include <QTextFormat>
#include <QWidget>

#include <string_view>

namespace orva::platform {

inline constexpr double kTwipsPerPoint = 20.0;
inline constexpr double kTwipsPerInch = 1440.0;


// The format of the range's characters (start == end: typing, the format typed there).
EditorCharFormat rangeCharFormat(const QTextDocument& document, int start, int end, const QTextCharFormat& typing);
// A character format with the change's properties set.
QTextCharFormat changedCharFormat(QTextCharFormat format, const EditorCharFormat& change);
// Sets the change's properties on every character of the range, keeping the others.
void applyCharFormat(QTextDocument& document, int start, int end, const EditorCharFormat& change);
EditorParaFormat rangeParaFormat(const QTextDocument& document, int start, int end);
void applyParaFormat(QTextDocument& document, int start, int end, const EditorParaFormat& change);
// The search of NativeEditor::find.
int findInDocument(const QTextDocument& document, std::string_view text, int from, const EditorFindOptions& options);
// Prints the range: the number of pages, -1 when no job could be started.
int printDocument(const QTextDocument& document, const EditorPrintRequest& request);
// Qt's font dialog owned by owner; false when cancelled.
bool runFontDialog(QWidget* owner, EditorFontChoice& choice);

}  // namespace orva::platform
