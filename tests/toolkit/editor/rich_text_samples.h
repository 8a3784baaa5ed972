#pragma once
// Formatted texts the rich-text tests share.

#include "platform/rich_text_runs.h"

#include <string>

namespace orva::testing_support {

// A text with every format of the editor, alone and together, on every alignment, with bullets
// in a row, an empty paragraph inside and at the end, and every byte RTF must escape.
inline platform::RichTextRuns everyRichTextFormat() {
  using platform::FaceFamily;
  using platform::ParagraphAlignment;
  using platform::RunFormat;
  const RunFormat serif{.face = "Times New Roman", .family = FaceFamily::Serif};
  const RunFormat console{.halfPoints = 20, .face = "Lucida Console", .family = FaceFamily::Any, .fixedPitch = true};
  platform::RichTextRuns runs;
  runs.paragraphs = {
      {ParagraphAlignment::Left,
       false,
       {{"plain ", {}},
        {"bold ", {.bold = true}},
        {"italic ", {.italic = true}},
        {"underlined ", {.underline = true}},
        {"struck ", {.strikeOut = true}},
        {"protected ", {.protectedText = true}},
        {"all", {.bold = true, .italic = true, .underline = true, .strikeOut = true, .protectedText = true}}}},
      {ParagraphAlignment::Centre,
       false,
       {{"big", {.halfPoints = 36}},
        {" red", {.colour = 0x0000FF}},
        {" on yellow", {.background = 0x00FFFF}},
        {" blue on grey", {.colour = 0xFF0000, .background = 0x808080}}}},
      {ParagraphAlignment::Right,
       false,
       {{"serif", serif}, {" console", console}, {" sans", {.face = "Arial", .family = FaceFamily::Sans}}}},
      {ParagraphAlignment::Left, true, {{"first bullet", {}}}},
      {ParagraphAlignment::Centre, true, {{"second bullet", {.bold = true}}}},
      {ParagraphAlignment::Left, false, {}},
      {ParagraphAlignment::Left,
       false,
       {{"tab\there, line\nbreak, braces {} and \\ backslash", {}},
        {" caf\xE9 \x80 \x93quoted\x94 \xFF", {.italic = true}}}},
      {ParagraphAlignment::Right, false, {}},
  };
  return runs;
}

// The paragraphs' texts, a line feed after each.
inline std::string richTextPlain(const platform::RichTextRuns& runs) {
  std::string text;
  for (const platform::RichParagraph& paragraph : runs.paragraphs) {
    for (const platform::TextRun& run : paragraph.runs) text += run.text;
    text += '\n';
  }
  return text;
}

}  // namespace orva::testing_support
