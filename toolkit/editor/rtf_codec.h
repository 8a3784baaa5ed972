#pragma once
// The editor's rich text files: a reader and a writer of RTF for the formats the editor has (bold,
// italic, underline, strike-out, size, colour, background, face, alignment, bullets, protection).
// No Qt.
//
// Reading never fails: what it cannot use it skips. Unknown control words and {\*...} groups are
// passed over, so files of other word processors load their text and these formats; pictures are
// dropped; table cells and rows keep their text as tabs and paragraphs; text beyond code page 1252
// takes the fallback the file gives for it; unbalanced braces end or close what they can.
// Writing gives RTF that this reader and other word processors read back to the same runs.

#include "platform/rich_text_runs.h"

#include <string>
#include <string_view>

namespace orva {

platform::RichTextRuns ReadRtf(std::string_view bytes);
std::string WriteRtf(const platform::RichTextRuns& runs);

}  // namespace orva
