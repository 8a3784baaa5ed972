// Fuzz target of the RTF reader: any bytes must read without a crash, an overrun or a hang, and
// what they read as, written by the RTF writer, must read back to the same paragraphs and runs.
//
// With ORVA_FUZZ_SEEDS set to a folder, the start-up writes seeds there (the writer's RTF of every
// format, and RTF as other word processors write it: font and colour tables, list tables, Unicode
// with fallbacks, fields, a picture with binary data, a table) and ends.

#include "fuzz/fuzz_input.h"
#include "toolkit/editor/rtf_codec.h"

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>
#include <string_view>

namespace {

using namespace orva;
using platform::FaceFamily;
using platform::ParagraphAlignment;
using platform::RichTextRuns;

void writeSeeds(const std::string& folder) {
  const auto seed = [&folder](const char* name, std::string_view bytes) {
    std::ofstream(folder + "/" + name, std::ios::binary) << bytes;
  };
  RichTextRuns every;
  every.paragraphs = {
      {ParagraphAlignment::Centre, true, {{"bold", {.bold = true}}, {" it\tal\nic", {.italic = true, .underline = true}}}},
      {ParagraphAlignment::Right,
       false,
       {{"big red", {.strikeOut = true, .protectedText = true, .halfPoints = 36, .colour = 255, .background = 0xFFFF00}},
        {" {serif} caf\xE9", {.face = "Times New Roman", .family = FaceFamily::Serif, .fixedPitch = true}}}},
      {},
  };
  seed("every_format.rtf", WriteRtf(every));
  seed("word_processor.rtf",
       "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\froman\\fprq2\\fcharset0 Liberation Serif{\\*\\panose 0};}"
       "{\\f1\\fswiss Arial;}}{\\colortbl;\\red255\\green0\\blue0;}{\\stylesheet{\\s0 Normal;}}"
       "{\\*\\listtable{\\list{\\listlevel\\levelnfc23{\\leveltext\\'01\\u8226 ?;}}\\listid1}}"
       "{\\*\\listoverridetable{\\listoverride\\listid1\\ls1}}{\\info{\\title t}}"
       "\\pard\\plain\\qc\\f1\\fs28\\cf1 Head\\par\\pard\\ls1{\\listtext\\'95\\tab}item \\uc2\\u20320xy\\u233??\\par"
       "{\\field{\\*\\fldinst HYPERLINK \"x\"}{\\fldrslt link}}{\\pict\\pngblip\\bin4 {}\\}"
       "\\trowd\\cellx100 a\\cell b\\cell\\row\\pard{\\*\\pn\\pnlvlblt{\\pntxtb\\'b7}}old\\highlight1 x\\par}");
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzzing::startFuzzTarget({}, writeSeeds);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const RichTextRuns read = ReadRtf(std::string_view(reinterpret_cast<const char*>(data), size));
  if (ReadRtf(WriteRtf(read)) != read) std::abort();
  return 0;
}
