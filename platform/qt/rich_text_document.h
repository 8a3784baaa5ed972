#pragma once
// Formatted text (platform/rich_text_runs.h) into a Qt text document and back. Faces show in the
// bundled face of their kind; the face's own name, kind and pitch ride along as properties of the
// character format, so the text gives back the names it was given while its face is unchanged.
// Protected text is a property too (Qt has no such format). Bullets are disc lists.

#include "platform/rich_text_runs.h"

#include <QTextFormat>

class QTextDocument;

namespace orva::platform {

// Character properties the editor adds to Qt's formats.
inline constexpr int kEditorProtectedProperty = QTextFormat::UserProperty + 1;
inline constexpr int kEditorFaceNameProperty = QTextFormat::UserProperty + 2;
inline constexpr int kEditorFaceFamilyProperty = QTextFormat::UserProperty + 3;
inline constexpr int kEditorFixedPitchProperty = QTextFormat::UserProperty + 4;

// A run's format as Qt's character format (the face shown in its bundled face), and back (a face
// chosen since keeps the name Qt shows).
QTextCharFormat qtCharFormat(const RunFormat& run);
RunFormat runFormat(const QTextCharFormat& format);

// Replaces the document's text by the runs (one block per paragraph), as one step of its undo
// history.
void putRichTextRuns(QTextDocument& document, const RichTextRuns& runs);
// The document's text and formats: one paragraph per block.
RichTextRuns richTextRunsOf(const QTextDocument& document);

}  // namespace orva::platform
